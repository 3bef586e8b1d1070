// The quote order with the Display Option panel, the panel modes and the words per box.
#include "QuotesWindow.h"

#include "Announcement.h"
#include "GridControl.h"
#include "OptionGroup.h"
#include "Panel3D.h"
#include "QuoteRules.h"
#include "Twips.h"
#include "WordBox.h"

#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

// The random service is handed to the rules for the orders that need it. Only option index 2 lets
// the player step through quote numbers.
void QuotesWindow::SetQuoteOrder(int index) {
    QuoteRules::setQuoteOrder(state_, index, services_.random);
    const bool select = index == 2;
    increaseButton->setEnabled(select);
    decreaseButton->setEnabled(select);
    quoteNumberPanel->setEnabled(select);
}

// Puts the quote order back to its first option and the Start caption back. The number panel shows
// "1" again.
void QuotesWindow::ResetDisplayOptions() {
    ResetQuoteState();
    quoteOrderOptions->select(0);
    setStartCaption("&Start");
    reportPanel->hide();
    quoteNumberPanel->setCaption("1");
}

void QuotesWindow::ToggleDisplayOptions() {
    if (displayOptionPanel->isVisible()) {
        CloseDisplayOptions();
        return;
    }
    displayOptionAction->setChecked(true);
    displayOptionPanel->show();
    displayOptionPanel->raise();
    // Tab goes round the panel alone, and the word boxes it covers are out of reach. First, so
    // that the focus is in the panel before the window's controls are disabled, and goes back
    // to the one that had it when the panel closes.
    displayOptionModality_.open(*displayOptionPanel, *displayOptionOkButton);
    setCancelButton(displayOptionOkButton);
    // Its access keys are its own, as a dialog's: Alt+O is its "&OK", not the "&Options" menu of
    // the window under it: the menu bar waits, as under a dialog.
    menuBar()->setEnabled(false);
    reportPanel->hide();
    reportAction->setChecked(false);
    // SetQuoteControls also disables the mode menu, which CloseDisplayOptions enables again only
    // in two-panel mode.
    SetQuoteControls(false);
    checkButton->setEnabled(false);
    wordsFrame->setEnabled(false);
    // The focus on OK tells nothing of the panel: what it offers is told as it opens.
    QStringList offered{displayOptionPanel->accessibleName(),
                        QString(quotesFrame->title()).remove('&').trimmed()};
    for (int option = 0; option < quoteOrderOptions->count(); ++option) {
        offered << quoteOrderOptions->button(option)->text();
    }
    Announcement::announce(*displayOptionPanel, offered.join(". "));
}

// The check button comes back only once a quote has been started, that is, once the start button
// no longer reads "&Start".
void QuotesWindow::CloseDisplayOptions() {
    setCancelButton(exitButton);
    if (startButton->text() != "&Start") {
        checkButton->setEnabled(true);
    }
    SetQuoteControls(true);
    wordsFrame->setEnabled(panelMode_ != QuoteRules::WordEntry);
    // Must follow SetQuoteControls(true), which always disables the mode menu; the menu is enabled
    // again only for two panels.
    if (panelMode_ == QuoteRules::TwoPanels) {
        modeMenu->setEnabled(true);
    }
    SetOptionMenus(true);
    // Last, so that the focus goes back to the control that had it, now usable again.
    hideDisplayOptionPanel();
}

// Can run when the panel is not open: the modality is closed only if it is open. ApplyPanelMode
// and the mode switches call it that way.
void QuotesWindow::hideDisplayOptionPanel() {
    if (displayOptionModality_.isOpen()) {
        displayOptionModality_.close();
    }
    displayOptionPanel->hide();
    displayOptionAction->setChecked(false);
    menuBar()->setEnabled(true);
}

void QuotesWindow::IncreaseQuoteNumber() {
    // Quote numbers wrap within 1 to 42: from 42, and from anything above it, the next number is
    // 1; from 5 it is 6.
    state_.QuoteNumber = state_.QuoteNumber >= 42 ? 1 : state_.QuoteNumber + 1;
    quoteNumberPanel->setCaption(QString::number(state_.QuoteNumber));
}

void QuotesWindow::DecreaseQuoteNumber() {
    // Below 1 the number wraps to 42: from 1 the previous number is 42.
    state_.QuoteNumber = state_.QuoteNumber <= 1 ? 42 : state_.QuoteNumber - 1;
    quoteNumberPanel->setCaption(QString::number(state_.QuoteNumber));
}

// Enables or disables the controls used during play. The mode menu is disabled whichever way this
// goes, and the words menu is left alone in word entry. The report item changes only once a quote
// has started.
void QuotesWindow::SetQuoteControls(bool on) {
    modeMenu->setEnabled(false);
    if (startButton->text() != "&Start") {
        reportAction->setEnabled(on);
    }
    timerAction->setEnabled(on);
    if (panelMode_ != QuoteRules::WordEntry) {
        wordsMenu->setEnabled(on);
    }
    for (QPushButton* command :
         {startButton, exitButton, checkButton, closeReportButton, displayOptionButton}) {
        setInTabOrder(command, on);
    }
    displayOptionButton->setEnabled(on);
    timerFrame->setEnabled(on);
    if (panelMode_ == QuoteRules::TwoPanels) {
        modeFrame->setEnabled(on);
    }
}

// Runs once: a TwoPanelHeight of 0 means the heights have not been measured. The two-panel height
// is the upper holder's height in twips, and the one-panel height adds the lower holder's and
// takes off 15. For example, 3,000 and 2,500 twips give 5,485, with the inner panel 145 twips
// shorter at 5,340.
void QuotesWindow::MeasurePanelHeights() {
    if (TwoPanelHeight != 0) {
        return;
    }
    TwoPanelHeight = Twips::fromPixelsRounded(upperPanelHolder->height());
    const int grown = TwoPanelHeight + Twips::fromPixelsRounded(lowerPanelHolder->height()) - 15;
    upperPanelHolder->resize(upperPanelHolder->width(), Twips::toPixels(grown));
    upperPanel->resize(upperPanel->width(), Twips::toPixels(grown - 145));
    OnePanelHeight = grown;
}

void QuotesWindow::SetOnePanel() {
    hideDisplayOptionPanel();
    // Without a measured height (0), the panels keep their size and the lower holder is not hidden
    // here.
    if (OnePanelHeight >= 1) {
        upperPanelHolder->resize(upperPanelHolder->width(), Twips::toPixels(OnePanelHeight));
        upperPanel->resize(upperPanel->width(), Twips::toPixels(OnePanelHeight - 145));
        lowerPanelHolder->hide();
    }
    ResetDisplayOptions();
    setPanelMode(QuoteRules::OnePanel);
    ApplyPanelMode();
    onePanelAction->setChecked(true);
    program_.SharedText = "2";
    // Option 1 is Drag mode: SetPlaceMode(1) turns it on, as it does for two panels.
    placeModeOptions->select(1);
    SetPlaceMode(1);
    ShowStartMenu();
    upperAuthor->hide();
    lowerAuthor->hide();
    clickModeAction->setEnabled(true);
}

void QuotesWindow::SetTwoPanels() {
    // Choosing Two Panels while already in it only keeps its menu item checked; nothing is reset.
    if (panelMode_ == QuoteRules::TwoPanels) {
        twoPanelsAction->setChecked(true);
        return;
    }
    hideDisplayOptionPanel();
    ResetDisplayOptions();
    setPanelMode(QuoteRules::TwoPanels);
    ApplyPanelMode();
    accuracyGauge->setFloodPercent(0);
    headAccuracyColumn("Accuracy");
    HideBoxes();
    upperAuthor->hide();
    lowerAuthor->hide();
    clickModeAction->setEnabled(true);
    twoPanelsAction->setChecked(true);
    if (TwoPanelHeight >= 1) {
        upperPanelHolder->resize(upperPanelHolder->width(), Twips::toPixels(TwoPanelHeight));
        upperPanel->resize(upperPanel->width(), Twips::toPixels(TwoPanelHeight - 145));
    }
    placeModeOptions->button(0)->setEnabled(true);
    program_.SharedText = "2";
    placeModeOptions->select(1);
    SetPlaceMode(1);
    ShowStartMenu();
}

// Resets the window to the current panel mode. Counts, accuracy, the clock, the timer option and
// the report table go back to their starting values. Word entry uses one word per box with the
// words frame disabled, and the other modes use three words per box.
void QuotesWindow::ApplyPanelMode() {
    const bool twoPanels = panelMode_ == QuoteRules::TwoPanels;
    const bool wordEntry = panelMode_ == QuoteRules::WordEntry;
    placeModeOptions->button(0)->setEnabled(true);
    placeModeOptions->button(1)->setEnabled(!wordEntry);
    wordsMenu->setEnabled(!wordEntry);
    // Two panels show accuracy as a flood starting at 0, so their caption is left empty below. The
    // other modes show no flood and a count starting at "0".
    accuracyGauge->setFloodPercent(twoPanels ? 0 : Panel3D::kNoFlood);
    reportAction->setEnabled(false);
    hideDisplayOptionPanel();
    moveCount->setCaption("0");
    accuracyGauge->setCaption(twoPanels ? QString() : QString("0"));
    state_.Accuracy = 0;
    clockLabel->clear();
    timerGauge->setFloodPercent(0);
    checkButton->setEnabled(false);
    setCancelButton(exitButton);
    ShowResultPanels(false);
    ClearGameOptionChecks();
    state_.TimerOption = 1;
    timerOptions->select(0);
    QuoteRules::clearReportTable(state_);
    setBoxesKeyboardPlay();
    if (wordEntry) {
        movesHeading->setCaption("# Entries");
        state_.WordsPerBox = 1;
        wordsPerBoxOptions->select(0);
        wordsFrame->setEnabled(false);
        // The grouping item that chose word entry shows its own text after this.
        ShowWordEntryBanner({});
        ShowModeBanner();
    } else {
        movesHeading->setCaption("# Moves");
        state_.WordsPerBox = 3;
        wordsPerBoxOptions->select(2);
        wordsFrame->setEnabled(true);
    }
    if (twoPanels) {
        lowerPanelHolder->show();
        upperBoxes[66]->hide();
        lowerPanelColourAction->setEnabled(true);
        modeMenu->setEnabled(true);
        modeFrame->setEnabled(true);
    } else {
        lowerPanelHolder->hide();
        SetErrorsColumn();
        lowerPanelColourAction->setEnabled(false);
        modeMenu->setEnabled(!wordEntry);
        modeFrame->setEnabled(!wordEntry);
    }
    // Show Errors appears only in one-panel mode, the only mode in which DropOnUpperBox reads
    // ErrorsHidden.
    showErrorsAction->setVisible(panelMode_ == QuoteRules::OnePanel);
    if (panelMode_ != QuoteRules::OnePanel) {
        leftToolbarButton(3)->setEnabled(false);
    }
    ShowPanelDirections();
}

void QuotesWindow::SetWordsPerBox(int index) {
    // The 0-based index becomes a word count: index 2 gives 3 words. All word actions are
    // unchecked first, so that just one stays checked.
    state_.WordsPerBox = index + 1;
    ClearWordsChecks();
    wordsPerBoxActions.at(std::size_t(index))->setChecked(true);
}
