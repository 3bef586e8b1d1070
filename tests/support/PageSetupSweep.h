#pragma once

// Sets, by hand in the desktop's Page Setup as the print preview runs it, every paper the dialog
// offers (its custom paper typed wider than tall, taller than wide and square, in inches and in
// millimetres, of sizes the other unit shows only rounded), in each orientation and with margins
// of its own in inches and in millimetres; then opens Page Setup again and leaves it with OK
// alone, then with only its unit changed. Expects each page set as chosen, Page Setup to show it
// again as set, and neither to change any paper, orientation or margin by a twip; a custom
// paper's width typed a step from the one shown is taken as typed. A paper too small for a
// readable page is refused when set, and left out.
void expectOkAloneKeepsEveryPaperSetInPageSetup();
