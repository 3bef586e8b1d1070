#pragma once

// Sets, by hand in the desktop's Page Setup as the print preview runs it, every paper the dialog
// offers (its custom paper typed wider than tall, taller than wide and square), in each
// orientation and with margins of its own in inches and in millimetres; then opens Page Setup
// again and leaves it with OK alone. Expects each page set as chosen, Page Setup to show it again
// as set, and OK alone to change no paper, orientation or margin. A paper too small for a
// readable page is refused when set, and left out.
void expectOkAloneKeepsEveryPaperSetInPageSetup();
