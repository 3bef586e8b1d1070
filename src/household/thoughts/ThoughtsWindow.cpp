// The thoughts window: load, activation, layout, exits and the side toolbar.
#include "ThoughtsWindow.h"

#include "ElasticResizer.h"

#include "ColorNumber.h"
#include "FocusMoves.h"
#include "Panel3D.h"
#include "PanelColours.h"
#include "PrintPreviewPanel.h"
#include "StatusBar.h"
#include "Toolbar.h"
#include "Twips.h"
#include "WindowKeys.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

ActivityConstants thoughtsConstants(bool humorous) {
    ActivityConstants constants =
        ActivityConstants::household(humorous ? 11 : 10, ThoughtsWindow::kHelpContext);
    constants.restoreLayoutOnResize = true;
    return constants;
}

// The window as designed, the size of the main window's smaller display.
constexpr int kDesignedWidth = 12000;
constexpr int kDesignedHeight = 9000;

} // namespace

// A non-zero ThoughtKind selects the humorous window, for the constants, the caption and humorous_
// alike.
ThoughtsWindow::ThoughtsWindow(Services& services)
    : ActivityWindow(services, thoughtsConstants(services.program.ThoughtKind != 0),
                     services.program.ThoughtKind != 0 ? kHumorousCaption : kGeneralCaption),
      humorous_(services.program.ThoughtKind != 0) {
    setObjectName("Form10");
    buildControls();
    buildMenus();
    buildSideToolbar();
    buildDisplayColours();
    // Needs exitButton, so it has to come after buildControls; connectCommands likewise needs the
    // controls and menus to exist.
    windowKeys().setCancelButton(exitButton);
    connectCommands();
    buildPrintPreview();
    // The window takes its designed size before Form_Load, because the centring there uses the
    // panels' widths.
    resize(Twips::toPixels(kDesignedWidth, kDesignedHeight));
    Form_Load();
}

ThoughtsWindow::~ThoughtsWindow() = default;

QWidget* ThoughtsWindow::mainPanel() const {
    return thoughtsPanel;
}

void ThoughtsWindow::Form_Load() {
    LoadFormServices();
    ResetThoughtsState();
    if (humorous_) {
        // The humorous window hides the copy separator, uses its own icon, and hides side buttons
        // 1 to 5, leaving Help and Exit.
        copySeparator->setVisible(false);
        setWindowIcon(QIcon(services_.folder.file("2.ico")));
        LoadHumorousThoughts();
        for (int n = 1; n <= 5; ++n) {
            leftToolbarButton(n)->setVisible(false);
        }
    } else if (!LoadGeneralThoughts()) {
        // When the general thoughts fail to load, the rest of the setup (randomizing, centring and
        // print settings) is skipped.
        return;
    }
    services_.random.Randomize();
    CenterThought();
    displayFrame->move(thoughtsPanel->width() / 2 - displayFrame->width() / 2, displayFrame->y());
    punchLinePanel->setForeColour(ColorNumber::palette(9));
    // Printing starts without underline or strikethrough, in the label's text colour converted to
    // a colour number.
    program_.PrintSettings.PrintFontUnderline = false;
    program_.PrintSettings.PrintFontStrikethru = false;
    program_.PrintSettings.PrintFontColour =
        qint32(ColorNumber::fromColor(thoughtLabel->palette().color(QPalette::WindowText)));
    printPreview->loadGuideLineChoice();
}

void ThoughtsWindow::Form_Activate() {
    ActivateFormServices();
    printPreview->activate();
    LoadThoughtDisplaySettings();
    FitDisplayFont();
    LayOutButtons();
    showStatus(windowTitle());
    // A SharedState of 19 closes the window on activation; in every case SharedState is reset to
    // 0.
    if (program_.SharedState == 19) {
        program_.SharedState = 0;
        close();
        return;
    }
    program_.SharedState = 0;
    if (startButton->isVisible()) {
        startButton->setFocus(Qt::OtherFocusReason);
    }
    program_.NormalPointer();
}

void ThoughtsWindow::FitDisplayFont() {
    // Measures with the test line in place of the thought and then puts the thought back; the
    // fitted size is kept in DisplayFitSize.
    const QString kept = thoughtLabel->text();
    thoughtLabel->setText(DisplayFontFit::kTestLine);
    const DisplayFontFit::Fitted fitted =
        DisplayFontFit::fitAtActivation(displayFont().pointSizeF(), DisplayFitSize, displayPanel(),
                                        [this](double size) { return measureLabel(size); });
    DisplayFitSize = fitted.fitSize;
    thoughtLabel->setText(kept);
    thoughtLabel->resize(thoughtLabel->sizeHint());
    CenterThought();
}

DisplayFontFit::Measured ThoughtsWindow::measureLabel(double size) {
    QFont font = displayFont();
    font.setPointSizeF(size);
    // Each call leaves the label in the font it measured, so the font that remains is the last one
    // fitAtActivation asked for.
    setDisplayFont(font);
    thoughtLabel->resize(thoughtLabel->sizeHint());
    const double scale = displayScale();
    // Dividing by the resizer's factor gives the design's units: a label 1200 twips wide at a
    // factor of 1.5 reports 800.
    return {QFontInfo(thoughtLabel->font()).pointSizeF() / scale,
            Twips::fromPixels(thoughtLabel->width()) / scale,
            Twips::fromPixels(thoughtLabel->height()) / scale};
}

DisplayFontFit::Panel ThoughtsWindow::displayPanel() const {
    const double scale = displayScale();
    return {Twips::fromPixels(displayArea->width()) / scale,
            Twips::fromPixels(displayArea->height()) / scale};
}

double ThoughtsWindow::displayScale() const {
    // With no resizer the scale is 1 and the label's own font is used.
    return resizer != nullptr ? resizer->factor(*thoughtLabel) : 1.0;
}

QFont ThoughtsWindow::displayFont() const {
    return resizer != nullptr ? resizer->designedFont(*thoughtLabel) : thoughtLabel->font();
}

void ThoughtsWindow::setDisplayFont(const QFont& font) {
    if (resizer != nullptr) {
        resizer->setDesignedFont(*thoughtLabel, font);
    } else {
        thoughtLabel->setFont(font);
    }
}

void ThoughtsWindow::LayOutButtons() {
    const double width = Twips::fromPixels(thoughtsPanel->width());
    const double height = Twips::fromPixels(thoughtsPanel->height());
    const auto setLeft = [](QWidget* control, double left) {
        control->move(Twips::toPixels(left), control->y());
    };
    const auto setTop = [](QWidget* control, double top) {
        control->move(control->x(), Twips::toPixels(top));
    };
    // The fractions reproduce the design: in a panel 9818 twips wide, 0.124 gives 1217 twips and
    // 0.33 gives 3240, the buttons' designed lefts.
    setLeft(startButton, 0.124 * width);
    setLeft(searchButton, 0.33 * width);
    setLeft(printButton, 0.53 * width);
    setLeft(exitButton, 0.73 * width);
    SearchPanel->move(startButton->x(), SearchPanel->y());
    punchLineFrame->move(displayFrame->x(), punchLineFrame->y());
    double buttonsTop = 0;
    if (!humorous_) {
        // General window: the display frame sits 10% of the panel's height down, and the buttons
        // sit 500 twips below it.
        setTop(displayFrame, height / 2 * 0.2);
        buttonsTop = Twips::fromPixels(displayFrame->y() + displayFrame->height()) + 500;
    } else {
        // Humorous window: the display is at 15% of the height and the punch line at 55%. Search
        // is widened to 30% of the width and centred, with Start and Exit 200 twips to either
        // side; Print keeps its fractional place.
        setTop(displayFrame, 0.15 * height);
        setTop(punchLineFrame, 0.55 * height);
        buttonsTop = Twips::fromPixels(punchLineFrame->y() + punchLineFrame->height()) + 500;
        searchButton->resize(Twips::toPixels(0.3 * width), searchButton->height());
        searchButton->move(thoughtsPanel->width() / 2 - searchButton->width() / 2,
                           searchButton->y());
        startButton->move(searchButton->x() - startButton->width() - Twips::toPixels(200),
                          startButton->y());
        exitButton->move(searchButton->x() + searchButton->width() + Twips::toPixels(200),
                         exitButton->y());
    }
    for (QPushButton* command : {startButton, searchButton, printButton, exitButton}) {
        setTop(command, buttonsTop);
    }
    // 190 twips above the button row, as designed (6168 against 6358), so the search panel lies
    // over the row.
    SearchPanel->move(SearchPanel->x(), startButton->y() - Twips::toPixels(190));
}

void ThoughtsWindow::resizeEvent(QResizeEvent* event) {
    ActivityWindow::resizeEvent(event);
    // startButton starts out null, so a resize that comes before the controls are built is passed
    // over.
    if (startButton != nullptr && startButton->isVisible()) {
        startButton->setFocus(Qt::OtherFocusReason);
    }
}

void ThoughtsWindow::ExitCommand() {
    if (close()) {
        // Set only when the close succeeds; afterOptionsPopup reads the flag and clears it.
        ClosedByExit = 9;
    }
}

bool ThoughtsWindow::ExitQuestions() {
    // Always returns true, so exiting is never refused here; it only offers to save display
    // settings that have changed.
    program_.SignalValue = 0;
    if (DisplaySettingsChanged == 1) {
        AskSaveDisplaySettings();
    }
    return true;
}

void ThoughtsWindow::Form_Unload() {
    ResetThoughtsState();
    DisplaySettingsChanged = 0;
}

void ThoughtsWindow::SideButton(int n) {
    // While the print preview is open, every side button only beeps.
    if (printPreview->isOpen()) {
        services_.sound.beep();
        return;
    }
    switch (n) {
    case 1:
        ChooseDisplayFont();
        break;
    case 2:
        // Triggering the action rather than calling its slot means a disabled action, such as
        // Print before a thought shows, does nothing.
        displayColourAction->trigger();
        break;
    case 3:
        searchAction->trigger();
        break;
    case 4:
        CopyThoughtToClipboard();
        break;
    case 5:
        printAction->trigger();
        break;
    case 6:
        ShowHelpTopic();
        break;
    case 7:
        ExitCommand();
        break;
    default:
        break;
    }
}

void ThoughtsWindow::setCopyAndPrintOffered(bool offered) {
    // beforeOptionsPopup reads copyAction's enabled state to decide whether Options shows Copy.
    copyAction->setEnabled(offered);
    leftToolbarButton(4)->setEnabled(offered);
    printAction->setEnabled(offered);
}
