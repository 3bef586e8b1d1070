// The display font command of the general window: the font dialog, the colour check and the
// shrinking of a font too large for the display.
#include "ThoughtsWindow.h"

#include "ColorNumber.h"
#include "Panel3D.h"

#include <QLabel>

// The status line shows "Display Font" while the dialog is open and goes back to the window title
// on every path, cancel included. The dialog starts from the current font and label colour. A
// cancelled dialog changes nothing.
void ThoughtsWindow::ChooseDisplayFont() {
    showStatus("Display Font");
    const QFont current = displayFont();
    const std::optional<Dialogs::FontChoice> chosen =
        services_.dialogs.chooseFont({current.family(), current.pointSizeF(), current.bold(),
                                      current.italic(), current.underline(), current.strikeOut(),
                                      thoughtLabel->palette().color(QPalette::WindowText)},
                                     Dialogs::FontList::ScreenAndPrinterFonts);
    if (chosen.has_value()) {
        // rgb() ignores alpha, so a colour that matches the panel background in red, green and
        // blue is refused and nothing is applied.
        if (chosen->colour.rgb() == displayArea->backColour().rgb()) {
            ColorConflictMessage();
        } else {
            applyDisplayFont(*chosen);
        }
    }
    showStatus(windowTitle());
}

// The label is hidden and its text set aside while a fixed test line is measured at the chosen
// size, so the fit is judged on the same text whatever thought is showing. If the test line is too
// large in either direction, for example 900 wide in an 800-wide panel, the size is shrunk and the
// last size that fit is kept in DisplayFitSize. Which of the two messages is shown depends on
// whether the shrink got stuck. The thought text is then restored and recentred.
void ThoughtsWindow::applyDisplayFont(const Dialogs::FontChoice& chosen) {
    DisplaySettingsChanged = 1;
    thoughtLabel->hide();
    const QString kept = thoughtLabel->text();
    thoughtLabel->clear();
    setDisplayFont(chosen.font());
    QPalette palette = thoughtLabel->palette();
    palette.setColor(QPalette::WindowText, chosen.colour);
    thoughtLabel->setPalette(palette);

    thoughtLabel->setText(DisplayFontFit::kTestLine);
    const DisplayFontFit::Measured start = measureLabel(chosen.size);
    const DisplayFontFit::Panel panel = displayPanel();
    if (start.width > panel.width || start.height > panel.height) {
        program_.BusyPointer();
        const DisplayFontFit::Shrunk shrunk = DisplayFontFit::shrinkUntilFits(
            chosen.size, 0, panel, [this](double size) { return measureLabel(size); });
        DisplayFitSize = shrunk.lastFitSize;
        program_.NormalPointer();
        if (shrunk.stuck) {
            services_.sound.beep();
            services_.dialogs.message({"Too large a font size selected for a non-scalable font.\r"
                                       "Program will reduce font size.",
                                       "Font Display", Dialogs::Icon::Information,
                                       Dialogs::Buttons::Ok});
        } else {
            services_.dialogs.message({"Selected font size is too large for thoughts to display "
                                       "properly.\rFont size will be reduced.",
                                       "Font Size Reduction Routine", Dialogs::Icon::Information,
                                       Dialogs::Buttons::Ok});
        }
    }
    thoughtLabel->setText(kept);
    CenterThought();
    // The print colour follows the display text colour, as a number.
    program_.PrintSettings.PrintFontColour = qint32(ColorNumber::fromColor(chosen.colour));
}

// Only beeps and warns. The caller applies nothing in this case.
void ThoughtsWindow::ColorConflictMessage() {
    services_.sound.beep();
    services_.dialogs.message({"Color selected will cause both the\rPanel and Font color to be "
                               "the same.\rThis would make the words disappear.",
                               "Color Conflict", Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
}
