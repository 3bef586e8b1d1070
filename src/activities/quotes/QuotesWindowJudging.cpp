// Judging a quote, the one-second timer and the performance report.
#include "QuotesWindow.h"

#include "Announcement.h"
#include "ColorNumber.h"
#include "GridControl.h"
#include "NumericValue.h"
#include "OptionGroup.h"
#include "Panel3D.h"
#include "QuoteRules.h"
#include "Twips.h"
#include "WordBox.h"

#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

// Shows or hides the Correct, Wrong and Blank panels as one set; only on showing is each raised,
// so that it sits above the sibling widgets it overlaps, while hiding needs no change of stacking.
void QuotesWindow::ShowResultPanels(bool show) {
    for (Panel3D* result : {correctResult, wrongResult, blankResult}) {
        result->setVisible(show);
        if (show) {
            result->raise();
        }
    }
}

// Judges every upper box in play: its text and tag go to QuoteRules::judgeBoxes with both colour
// fields at -1, and the rules fill in colours and a new tag and return the number correct, which
// this method then applies to the boxes and reports in the result panels.
void QuotesWindow::CheckEntries() {
    std::vector<QuoteRules::JudgedBox> boxes;
    for (int i = 0; i < state_.BoxCount; ++i) {
        const WordBox* box = upperBoxes.at(std::size_t(i));
        boxes.push_back({box->text(), box->tag, -1, -1});
    }
    const int correct = QuoteRules::judgeBoxes(state_, panelMode_, boxes);
    // The boxes shown wrong, in red, are told by their place and text with the count.
    QStringList wrong;
    for (int i = 0; i < state_.BoxCount; ++i) {
        WordBox* box = upperBoxes.at(std::size_t(i));
        const QuoteRules::JudgedBox& judged = boxes.at(std::size_t(i));
        if (judged.foreColour == QuoteRules::kWrongColour) {
            wrong.append(box->placeAndText());
        }
        if (judged.foreColour >= 0) {
            box->setForeCode(judged.foreColour);
        }
        if (judged.backColour >= 0) {
            box->setBackCode(judged.backColour);
        }
        box->tag = judged.tag;
    }
    // The guard keeps at() from being reached with BoxCount - 1 = -1 when no box is in play.
    if (state_.BoxCount > 0) {
        upperBoxes.at(std::size_t(state_.BoxCount - 1))->repaint();
    }
    // Read before the caption is replaced below, so completeAccuracy gets the error count that was
    // shown before this check.
    const int errorsShown = numericValue(accuracyGauge->caption());
    // In two panels the gauge's caption stays empty and its flood shows the accuracy instead, so
    // only the other modes show entry errors as a number.
    if (panelMode_ != QuoteRules::TwoPanels && state_.EntryErrors > 0) {
        accuracyGauge->setCaption(QString::number(state_.EntryErrors));
    }
    // A finished quote skips the continue state and the result panels: completeQuote takes over.
    if (QuoteRules::isComplete(state_, panelMode_, correct)) {
        QuoteRules::completeAccuracy(state_, panelMode_, errorsShown);
        completeQuote();
        return;
    }
    // EndJudging == 1 lets one check end without the "&Cont." state; it is set back to 0 further
    // down, so only that one check is affected.
    if (state_.EndJudging != 1) {
        SavedSelectionText = selectionPanel->caption();
        timerOptions->button(0)->setEnabled(true);
        checkButton->setText("&Cont.");
        checkAction->setVisible(false);
        continueAction->setVisible(true);
        // CheckPending tells leaveContinueState to put SavedSelectionText back in the selection
        // panel once play goes on.
        state_.CheckPending = 1;
    }
    // The beep sounds only when time has run out and no box was judged wrong.
    if (state_.TimeUp == 1 && state_.WrongCount == 0) {
        services_.sound.beep();
    }
    // WrongCount and BlankCount are read after judgeBoxes has run, so the captions show this
    // check's counts.
    correctResult->setCaption("Correct = " + QString::number(correct));
    wrongResult->setCaption("Wrong = " + QString::number(state_.WrongCount));
    blankResult->setCaption("Blank = " + QString::number(state_.BlankCount));
    ShowResultPanels(true);
    // Told once they show: the focus stays on the buttons or the entry boxes.
    const QString wrongTold = wrong.isEmpty() ? wrongResult->shownText()
                                              : wrongResult->shownText() + ": " + wrong.join("; ");
    Announcement::announce(
        *correctResult,
        QStringList{correctResult->shownText(), wrongTold, blankResult->shownText()}.join('\n'));
    if (state_.EndJudging == 1) {
        state_.EndJudging = 0;
    }
    if (panelMode_ == QuoteRules::WordEntry) {
        FirstEntryBox(false);
    }
}

// Ends a quote. It stops the one-second timer, gives back the controls that play disabled, shows
// the result text in large type, turns Start into "&Next" and adds the row to the report.
void QuotesWindow::completeQuote() {
    secondTimer->stop();
    displayOptionButton->setEnabled(true);
    timerOptions->button(0)->setEnabled(true);
    startButton->setEnabled(true);
    timerFrame->setEnabled(true);
    wordsFrame->setEnabled(panelMode_ != QuoteRules::WordEntry);
    gameOptionsMenu->setEnabled(true);
    SetOptionMenus(true);
    QFont font = selectionPanel->font();
    font.setPointSize(24);
    selectionPanel->setFont(font);
    selectionPanel->setForeColour(ColorNumber::palette(1));
    setStartCaption("&Next");
    if (panelMode_ == QuoteRules::WordEntry) {
        keysLeave(*keyboard, *startButton);
        keyboard->hide();
        markEntryBox(false);
    }
    selectionPanel->setCaption(QuoteRules::resultText(state_.Accuracy));
    Announcement::announce(*selectionPanel, selectionPanel->shownText());
    modeBanner->hide();
    program_.PlayCorrectSound();
    endAction->setVisible(false);
    nextAction->setVisible(true);
    // Set before AddReportRow, which reads QuoteOver == 1 to treat the row as a finished quote and
    // so keeps the one-panel gauge from being overwritten with WrongCount.
    state_.QuoteOver = 1;
    AddReportRow();
    if (state_.TimerOption == 2 && state_.CountDown == 0) {
        CheckHallOfFame();
    }
    if (panelMode_ == QuoteRules::WordEntry) {
        // The word-entry gauge keeps this quote's final error count, while the counter starts
        // again at 0 for the next quote.
        accuracyGauge->setCaption(QString::number(state_.EntryErrors));
        state_.EntryErrors = 0;
    }
    FocusStartButton();
}

// Puts the check button back to "&Check". The report stays disabled until AddReportRow enables it
// again.
void QuotesWindow::offerCheck() {
    checkButton->setText("&Check");
    continueAction->setVisible(false);
    checkAction->setVisible(true);
    checkAction->setEnabled(true);
    leftToolbarButton(2)->setEnabled(true);
    reportAction->setEnabled(false);
}

// Leaves the state shown after a check. A fore code of 1 goes back to 0, and a back code of 13
// goes to 15 in word entry or 11 otherwise; any other colour on a box stays as it was.
void QuotesWindow::continueAfterCheck() {
    offerCheck();
    ShowResultPanels(false);
    for (int i = 0; i < state_.BoxCount; ++i) {
        WordBox* box = upperBoxes.at(std::size_t(i));
        if (box->foreCode() == 1) {
            box->setForeCode(0);
        }
        if (box->backCode() == 13) {
            box->setBackCode(panelMode_ == QuoteRules::WordEntry ? 15 : 11);
        }
    }
    if (selectionPanel->caption().isEmpty()) {
        ShowModeBanner();
    }
    if (panelMode_ == QuoteRules::WordEntry) {
        keyboard->show();
        markEntryBox(true);
        focusCurrentEntryBox();
    }
}

// One button does four jobs, chosen by its caption: "&Check" judges, "&Cont." goes on, and the
// "Perf&Rp" caption set by AddReportRow opens the report or, when the report shows, closes it. The
// captions compared here must match the ones set elsewhere exactly.
void QuotesWindow::CheckContinueOrReport() {
    if (viewErrorsPanel->isVisible()) {
        DirectionsViewErrorsMessage();
        return;
    }
    HideModeBanner();
    const QString caption = checkButton->text();
    if (caption == "&Check") {
        CheckEntries();
        if (state_.WrongCount > 0) {
            program_.PlayIncorrectSound();
        }
        // Whatever box was held for a drag is let go, so nothing can be dropped after the check.
        DragSource = 0;
        EndAllDrags();
        if (panelMode_ == QuoteRules::WordEntry) {
            keysLeave(*keyboard, *checkButton); // "&Cont." now
            keyboard->hide();
        }
    } else if (caption == "&Cont.") {
        continueAfterCheck();
    } else if (reportPanel->isVisible()) {
        CloseReport();
    } else {
        reportAction->setChecked(true);
        setCancelButton(closeReportButton);
        ShowPerformanceGrid();
        reportPanel->show();
        reportPanel->raise();
        closeReportButton->setFocus(Qt::OtherFocusReason);
        tellReport();
        // With the keys on Close already.
        if (panelMode_ == QuoteRules::WordEntry) {
            keyboard->hide();
        }
        // The Hall of Fame button is shown only in two-panel mode.
        hallOfFameButton->setVisible(panelMode_ == QuoteRules::TwoPanels);
    }
}

void QuotesWindow::CloseReport() {
    if (viewErrorsPanel->isVisible()) {
        DirectionsViewErrorsMessage();
        return;
    }
    hideReport();
    quotesFrame->setEnabled(true);
}

// Escape goes back to the exit button once the report is gone.
void QuotesWindow::hideReport() {
    reportAction->setChecked(false);
    setCancelButton(exitButton);
    // Back to the button that showed it.
    keysLeave(*reportPanel, *checkButton);
    reportPanel->hide();
}

void QuotesWindow::ToggleShowErrors() {
    // ErrorsHidden is 0 when Show Errors is checked and 1 when it is not; DropOnUpperBox reads it
    // before it marks a wrong drop.
    ErrorsHidden = showErrorsAction->isChecked() ? 0 : 1;
}

void QuotesWindow::AddReportRow() {
    const bool complete = state_.QuoteOver == 1;
    QuoteRules::addReportRow(state_, panelMode_, moveCount->caption(), accuracyGauge->caption());
    // Only a one-panel quote still in play gets its gauge set to the wrong count; a finished quote
    // keeps what completeQuote shows.
    if (!complete && panelMode_ == QuoteRules::OnePanel) {
        accuracyGauge->setCaption(QString::number(state_.WrongCount));
    }
    ShowAccuracyFlood(state_.Accuracy);
    checkButton->setText("Perf&Rp");
    checkAction->setEnabled(false);
    leftToolbarButton(2)->setEnabled(false);
    reportAction->setEnabled(true);
}

void QuotesWindow::ShowPerformanceGrid() {
    if (reportPanel->caption() == "Hall of Fame") {
        reportPanel->setCaption("Performance Report");
        hallOfFameButton->setText("&View Hall of Fame");
        deleteAllButton->hide();
    }
    // Each of the five columns gets a fifth of the grid width, rounded to the nearest twip: a
    // width of 7,503 twips gives 1,500.6, so each column is 1,501.
    const int share = int(std::nearbyint(performanceGrid->widthTwips() * 0.2));
    const QStringList headings = QuoteRules::reportHeadings(panelMode_);
    // Two rows first, so that row 0 can take the headings. The grid then grows to 14 rows: the
    // heading row and 13 rows for data.
    performanceGrid->setRows(2);
    performanceGrid->setRow(0);
    for (int col = 0; col < 5; ++col) {
        performanceGrid->setColWidth(col, share);
        performanceGrid->setColAlignment(col, GridControl::Centre);
        performanceGrid->setFixedAlignment(col, GridControl::Centre);
        performanceGrid->setCol(col);
        performanceGrid->setText(headings.at(col));
    }
    performanceGrid->setRows(14);
    // Report rows are read from index 1 up, and reading stops at the first row whose column 1 is
    // empty, so the rows must be filled without gaps.
    for (int row = 1; row <= 100; ++row) {
        const auto& cells = state_.PerfData.at(std::size_t(row));
        if (cells[1].isEmpty()) {
            break;
        }
        // Past 13 data rows the grid grows one row at a time: row 14 makes it 15 rows.
        if (row > 13) {
            performanceGrid->setRows(row + 1);
        }
        performanceGrid->setRowText(
            row, QStringList{cells[1], cells[2], cells[3], cells[4], cells[5]}.join('\t'));
    }
}

// The 0-based option index becomes a 1-based TimerOption. Option 2 (index 1) is the one that shows
// the timer gauge and sets AskTimer to 9; the other options hide the gauge.
void QuotesWindow::SetTimerOption(int index) {
    state_.TimerOption = index + 1;
    state_.AskTimer = 0;
    state_.CountDown = 0;
    if (state_.TimerOption == 2) {
        timerGauge->show();
        state_.AskTimer = 9;
    } else {
        timerGauge->hide();
    }
    clockLabel->clear();
    timerGauge->setFloodPercent(0);
    timerAction->setChecked(state_.TimerOption == 2);
}

// Runs on each one-second tick. QuoteRules::tick gives the clock text, a flood percent (negative
// leaves the gauge as it is) and whether the count reached zero.
void QuotesWindow::CountOneSecond() {
    const QuoteRules::Tick tick = QuoteRules::tick(state_);
    QFont font = timerGauge->font();
    font.setPointSize(14);
    timerGauge->setFont(font);
    clockLabel->setText(tick.label);
    if (tick.floodPercent >= 0) {
        timerGauge->setFloodPercent(tick.floodPercent);
    }
    if (!tick.reachedZero) {
        return;
    }
    state_.TimeUp = 1;
    const QString shown = selectionPanel->caption();
    // At zero, StartNextQuote runs unless the panel shows one of the three result captions. In
    // that case the quote is already over, so TimeUp is cleared again.
    if (shown != "Correct!" && shown != "Well Done!" && shown != "Perfect!") {
        StartNextQuote();
    } else {
        state_.TimeUp = 0;
    }
    // The timer stops and the controls come back whichever branch ran above.
    secondTimer->stop();
    timerFrame->setEnabled(true);
    wordsFrame->setEnabled(panelMode_ != QuoteRules::WordEntry);
    startButton->setEnabled(true);
    SetOptionMenus(true);
    FocusStartButton();
}
