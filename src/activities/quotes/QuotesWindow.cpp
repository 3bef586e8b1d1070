// The quotes window: load, activation, the exits, colours, Sound Information and the keys.
#include "QuotesWindow.h"

#include "ColorNumber.h"
#include "FocusMoves.h"
#include "GridControl.h"
#include "InWindowDrag.h"
#include "OptionGroup.h"
#include "Panel3D.h"
#include "PanelColours.h"
#include "PressKeysIgnoredWhile.h"
#include "QuoteRules.h"
#include "StatusBar.h"
#include "Twips.h"
#include "WindowKeys.h"
#include "WordBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace {

// Builds the constant settings this activity hands to ActivityWindow's constructor; a new copy is
// made for each window.
ActivityConstants quotesConstants() {
    ActivityConstants constants;
    constants.ownButton = 3;
    constants.disabledButtons = {16};
    constants.helpContext = 2020;
    constants.restoreLayoutOnResize = true;
    constants.activationOffset = 130;
    constants.restoreOffset = -30;
    return constants;
}

// The designed size in twips; the constructor turns it into pixels with Twips::toPixels for the
// first resize.
constexpr int kDesignedWidth = 12800; // the main panel and both side toolbars
constexpr int kDesignedHeight = 9000;

} // namespace

// The order matters: the controls must exist before the menus, the side toolbar, the default and
// cancel keys and the handlers refer to them. Form_Load runs last because it uses secondTimer,
// timerOptions, the panels and performanceGrid.
QuotesWindow::QuotesWindow(Services& services)
    : ActivityWindow(services, quotesConstants(), kCaption) {
    setObjectName("Form44");
    buildControls();
    buildMenus();
    buildSideToolbar();
    windowKeys().setDefaultButton(startButton);
    windowKeys().setCancelButton(exitButton);
    // Space or Enter meant for the quote in play must not end it where the focus rests on Exit.
    new PressKeysIgnoredWhile(*exitButton, [this] { return checkButton->isEnabled(); });
    drag_ = new InWindowDrag(this);
    connectHandlers();
    attachPopupToControls();
    // Key presses on the Start button reach eventFilter, which hands them to StartButtonKeyDown.
    startButton->installEventFilter(this);
    resize(Twips::toPixels(kDesignedWidth, kDesignedHeight));
    Form_Load();
}

QuotesWindow::~QuotesWindow() = default;

QWidget* QuotesWindow::mainPanel() const {
    return mainPanelFrame;
}

// Keeps panelMode_ and SharedState in step. windowOverSelfClosed copies panelMode_ back into
// SharedState after another window has borrowed it.
void QuotesWindow::setPanelMode(int mode) {
    panelMode_ = mode;
    program_.SharedState = mode;
}

void QuotesWindow::Form_Load() {
    LoadFormServices();
    secondTimer->stop();
    timerOptions->select(0); // timer off
    SetWordsPerBox(2);
    SetQuoteOrder(0);
    QuoteRules::loadQuoteTable(state_);
    QCoreApplication::processEvents();
    SetOnePanel();
    const QColor face = ColorNumber::toColor(ColorNumber::kButtonFace);
    for (Panel3D* panel : {mainPanelFrame, upperPanel, lowerPanel, buttonBar, timerGauge,
                           selectionPanel, movesHeading, reportPanel, moveCount, accuracyHeading,
                           accuracyGauge, correctResult, wrongResult, blankResult, upperPanelHolder,
                           lowerPanelHolder, modeBanner, displayOptionPanel, quoteNumberPanel}) {
        panel->setBackColour(face);
    }
    // This runs after the loop has filled every panel with the button face, so the loop cannot
    // overwrite the panel colours it loads.
    colours_->LoadPanelColour();
    performanceGrid->setBackColour(Qt::white);
    performanceGrid->setForeColour(Qt::black);
    program_.PrintSettings.PrintFontUnderline = false;
    program_.PrintSettings.PrintFontStrikethru = false;
}

void QuotesWindow::Form_Activate() {
    ActivateFormServices();
    MeasurePanelHeights();
    // The grid's five columns each get a fifth of its width, rounded to the nearest twip. For
    // example, a 4,803-twip grid gives 960.6, so each column is 961 twips.
    const int share = int(std::nearbyint(performanceGrid->widthTwips() * 0.2));
    for (int col = 0; col < 5; ++col) {
        performanceGrid->setColWidth(col, share);
    }
    // The focus moves only while the button reads "&Start" and shows. During "&End" or "&Next",
    // the focus stays where it is.
    if (startButton->text() == "&Start" && startButton->isVisible()) {
        startButton->setFocus(Qt::OtherFocusReason);
    }
    program_.NormalPointer();
}

// Only the three table fields are carried over. Assigning a default QuoteState clears every other
// field of the quote that was in play.
void QuotesWindow::ResetQuoteState() {
    // The table stays: it is the window's content, not the state of a quote.
    QuoteState fresh;
    fresh.QuoteText = state_.QuoteText;
    fresh.QuoteWordCount = state_.QuoteWordCount;
    fresh.QuoteAuthor = state_.QuoteAuthor;
    state_ = fresh;
    program_.PrintSettings.PrintFontColour = QString();
    program_.SharedText.clear();
}

void QuotesWindow::SetOptionMenus(bool enabled) {
    // In word entry the Words menu keeps its current state, whatever `enabled` is.
    if (panelMode_ < QuoteRules::WordEntry) {
        wordsMenu->setEnabled(enabled);
    }
    timerAction->setEnabled(enabled);
    displayOptionAction->setEnabled(enabled);
    leftToolbarButton(1)->setEnabled(enabled);
}

void QuotesWindow::ClearWordsChecks() {
    for (QAction* item : wordsPerBoxActions) {
        item->setChecked(false);
    }
}

void QuotesWindow::ExitCommand() {
    close();
}

// Returns true after the colour prompt, whatever the player answers.
bool QuotesWindow::ExitQuestions() {
    colours_->PromptSaveColours();
    return true;
}

// Stops the timer first so that no tick runs against the state being reset. setPanelMode(0) clears
// SharedState as well as panelMode_.
void QuotesWindow::Form_Unload() {
    secondTimer->stop();
    EndAllDrags();
    ResetQuoteState();
    TwoPanelHeight = 0;
    OnePanelHeight = 0;
    setPanelMode(0);
    program_.CorrectSoundTest = 0;
}

void QuotesWindow::resizeEvent(QResizeEvent* event) {
    ActivityWindow::resizeEvent(event);
    if (startButton->text() == "&Start" && startButton->isVisible()) {
        startButton->setFocus(Qt::OtherFocusReason);
    }
}

void QuotesWindow::OpenSoundInformation() {
    ShowWindowOverSelf(17);
}

void QuotesWindow::windowOverSelfOpening(int) {
    // The clock stands still while the player is away; the window keeps its own mode.
    timerPaused_ = secondTimer->isActive();
    secondTimer->stop();
}

void QuotesWindow::windowOverSelfClosed(int) {
    program_.SharedState = panelMode_;
    if (timerPaused_) {
        // 1000 ms gives one CountOneSecond-style tick per second, as before the pause.
        secondTimer->start(1000);
    }
    timerPaused_ = false;
}

void QuotesWindow::setCancelButton(QPushButton* button) {
    windowKeys().setCancelButton(button);
}

void QuotesWindow::setInTabOrder(QWidget* control, bool inTabOrder) {
    // ClickFocus still lets a click focus the control but takes it out of the Tab order.
    control->setFocusPolicy(inTabOrder ? Qt::StrongFocus : Qt::ClickFocus);
}

void QuotesWindow::keysLeave(const QWidget& hiding, QWidget& to) {
    const QWidget* focused = QApplication::focusWidget();
    // The focus moves only when it rests on the hiding control or inside it. When no widget has
    // the focus, nothing happens.
    if (focused != nullptr && (focused == &hiding || hiding.isAncestorOf(focused))) {
        to.setFocus(Qt::OtherFocusReason);
    }
}

void QuotesWindow::StartButtonGotFocus() {
    if (reportPanel->isVisible()) {
        hideReport();
    }
    // The keyboard comes back only on "&Next" in word entry after entry errors, so the next quote
    // can be typed.
    if (startButton->text() == "&Next" && state_.EntryErrors > 0 &&
        panelMode_ == QuoteRules::WordEntry) {
        keyboard->show();
    }
}

// Handled key presses return the handler's result directly and skip the base filter. Every other
// event, a FocusIn included, goes on to ActivityWindow::eventFilter.
bool QuotesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (watched == startButton) {
            return StartButtonKeyDown(key);
        }
        if (std::find(keyButtons.begin(), keyButtons.end(), watched) != keyButtons.end()) {
            return TypePhysicalKey(key);
        }
        // In word entry, only word boxes that are children of the upper panel type. Other children
        // of the upper panel fall through.
        if (panelMode_ == QuoteRules::WordEntry && watched->parent() == upperPanel &&
            qobject_cast<WordBox*>(watched) != nullptr) {
            return TypeOnEntryBox(key);
        }
    }
    if (event->type() == QEvent::FocusIn && panelMode_ == QuoteRules::WordEntry &&
        watched->parent() == upperPanel) {
        if (auto* box = qobject_cast<WordBox*>(watched)) {
            EntryBoxReached(box->index());
        }
    }
    if (watched == leftToolbar && event->type() == QEvent::MouseMove) {
        const double y =
            Twips::fromPixels(static_cast<QMouseEvent*>(event)->position().toPoint().y());
        // Pointer heights are compared in twips, from the toolbar's top. The tooltip of toolbar
        // button 3 is refreshed only within the 690 to 990 band.
        if (y >= 690 && y <= 990) {
            // The tooltip names what a click would do.
            leftToolbarButton(3)->setToolTip(showErrorsAction->isChecked() ? "Show Errors - OFF"
                                                                           : "Show Errors - ON");
        }
    }
    return ActivityWindow::eventFilter(watched, event);
}
