// Starting and ending a quote: the board, the timer question, the boxes and the reveal.
#include "QuotesWindow.h"

#include "Announcement.h"
#include "ColorNumber.h"
#include "GridControl.h"
#include "HallOfFame.h"
#include "InWindowDrag.h"
#include "NumericValue.h"
#include "OptionGroup.h"
#include "Panel3D.h"
#include "QuoteRules.h"
#include "StatusBar.h"
#include "Twips.h"
#include "WordBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

// The Start button's caption doubles as game state: "&End" while a quote is in play and "&Next"
// after it ends. StartNextQuote, FirstEntryBox and the typing handlers all test it.
void QuotesWindow::setStartCaption(const QString& caption) {
    startButton->setText(caption);
}

void QuotesWindow::activityDirections(const QString& text) {
    services_.sound.beep();
    services_.dialogs.message(
        {text, "Activity Directions", Dialogs::Icon::Exclamation, Dialogs::Buttons::Ok});
}

void QuotesWindow::DirectionsContinueMessage() {
    activityDirections("Please Click Continue to Resume Activity");
}

void QuotesWindow::DirectionsNextMessage() {
    activityDirections("Please Click Next to Resume Activity");
}

// Index 66 is included here, unlike HideBoxes. That box serves as the directions label in
// ShowPanelDirections, and ClearBoard hides it too. Upper boxes reset to back code 11 and lower
// boxes to 15.
void QuotesWindow::ClearBoard() {
    upperPanel->setCaption({});
    lowerPanel->setCaption({});
    timerGauge->setCaption({});
    services_.random.Randomize();
    for (int i = 0; i <= 66; ++i) {
        WordBox* upper = upperBoxes.at(std::size_t(i));
        WordBox* lower = lowerBoxes.at(std::size_t(i));
        lower->setForeCode(0);
        upper->setEntry(false);
        upper->hide();
        lower->hide();
        upper->setBackCode(11);
        lower->setBackCode(15);
    }
}

// The Display Option panel is closed here the same way its own OK button would close it. Cancel
// goes back to Exit, the commands rejoin the tab order, and in two-panel mode the mode menu and
// frame are enabled again.
void QuotesWindow::PrepareStart() {
    if (displayOptionPanel->isVisible()) {
        // A start closes the Display Option panel: its mark goes and Esc is the exit's again, as
        // its "&OK" would leave them; the options stay as the start sets them.
        hideDisplayOptionPanel();
        setCancelButton(exitButton);
        for (QPushButton* command :
             {startButton, exitButton, checkButton, closeReportButton, displayOptionButton}) {
            setInTabOrder(command, true);
        }
        if (panelMode_ == QuoteRules::TwoPanels) {
            modeMenu->setEnabled(true);
            modeFrame->setEnabled(true);
        }
    }
    // Box 66 carries the mode directions, which give way to the quote.
    upperBoxes[66]->hide();
    lowerBoxes[66]->hide();
    if (panelMode_ == QuoteRules::WordEntry) {
        viewErrorsButton->hide();
    }
    gameOptionsMenu->setEnabled(false);
}

void QuotesWindow::ResetCheckButton() {
    ShowAccuracyFlood(0);
    displayOptionButton->setEnabled(false);
    selectionPanel->setCaption({});
    // An open report is hidden so the new quote starts on a clean board.
    if (reportPanel->isVisible()) {
        hideReport();
    }
    offerCheck();
}

void QuotesWindow::FocusStartButton() {
    if (startButton->isVisible() && startButton->isEnabled()) {
        startButton->setFocus(Qt::OtherFocusReason);
    }
}

void QuotesWindow::ShowStartMenu() {
    startAction->setVisible(true);
    nextAction->setVisible(false);
    endAction->setVisible(false);
    FocusStartButton();
}

// Only the first kBoxes boxes are hidden here. Box 66, the directions label, is left to ClearBoard
// and PrepareStart.
void QuotesWindow::HideBoxes() {
    for (int i = 0; i < QuoteState::kBoxes; ++i) {
        upperBoxes.at(std::size_t(i))->hide();
        lowerBoxes.at(std::size_t(i))->hide();
    }
}

void QuotesWindow::ClearGameOptionChecks() {
    onePanelAction->setChecked(false);
    twoPanelsAction->setChecked(false);
    ClearGroupingChecks();
    keyboard->hide();
}

void QuotesWindow::headAccuracyColumn(const QString& heading) {
    accuracyHeading->setCaption(heading);
    accuracyGauge->setAccessibleName(heading);
}

void QuotesWindow::SetErrorsColumn() {
    // The gauge shows an error count, not a flood. So the flood is cleared before the heading
    // changes.
    accuracyGauge->setFloodPercent(Panel3D::kNoFlood);
    headAccuracyColumn("# Errors");
    clickModeAction->setEnabled(false);
    if (panelMode_ == QuoteRules::WordEntry) {
        placeModeOptions->button(0)->setEnabled(false);
    }
    HideBoxes();
}

void QuotesWindow::StartNextQuote() {
    showStatus(windowTitle());
    // While View Errors is open no start or end happens. The player is told to close it first.
    if (viewErrorsPanel->isVisible()) {
        DirectionsViewErrorsMessage();
        return;
    }
    leftToolbarButton(3)->setEnabled(panelMode_ == QuoteRules::OnePanel);
    PrepareStart();
    // These resets run before the End test below. So an end through this method also starts from
    // cleared timer and judging flags.
    state_.QuoteOver = 0;
    state_.TimerSeconds = 0;
    state_.TimerMinutes = 0;
    state_.EndJudging = 0;
    state_.AnswersShown = 0;
    ShowResultPanels(false);
    ResetCheckButton();
    // The same button ends the quote while its caption is "&End", or when the time has run out
    // (TimeUp 1). In that case nothing of a new quote is set up.
    if (startButton->text() == "&End" || state_.TimeUp == 1) {
        EndQuote();
        return;
    }

    program_.BusyPointer();
    setStartCaption("&End");
    startAction->setVisible(false);
    nextAction->setVisible(false);
    endAction->setVisible(true);
    modeBanner->show();
    modeBanner->raise();
    state_.EntryErrors = 0;
    state_.EntryCount = 0;
    state_.MoveCount = 0;
    state_.Accuracy = 0;
    moveCount->setCaption({});
    accuracyGauge->setCaption(panelMode_ == QuoteRules::TwoPanels ? QString() : QString("0"));
    for (int i = 0; i < QuoteState::kBoxes; ++i) {
        upperBoxes.at(std::size_t(i))->tag.clear();
    }
    // The boxes go; Check is where the keys go in the end, but in word entry.
    checkButton->setEnabled(true);
    keysLeave(*upperPanel, *checkButton);
    keysLeave(*lowerPanel, *checkButton);
    ClearBoard();
    // With the timer option 2, a cancelled question leaves the board cleared but with no quote.
    // AskTimerQuestion has already put back the "&Next" state.
    if (state_.TimerOption == 2 && !AskTimerQuestion()) {
        return;
    }

    state_.ShuffledText.fill({});
    state_.CorrectText.fill({});
    if (QuoteRules::allShownTest(state_)) {
        program_.AllDisplayedMessage("Quotes");
    }
    QuoteRules::chooseNextQuote(state_, services_.random);
    const int quote = state_.QuoteNumber;
    quoteNumberPanel->setCaption(QString::number(quote));
    setWindowTitle(QString("Famous Quotes - Quote ") + QString::number(quote));

    // The stored word count is text and goes through numericValue.
    const int n = numericValue(state_.QuoteWordCount.at(std::size_t(quote)));
    const int panelWidth = Twips::fromPixelsRounded(upperPanel->width());
    const bool wordEntry = panelMode_ == QuoteRules::WordEntry;
    // The record is taken before word entry forces one word per box. So the record follows the
    // grouping the player chose.
    state_.HallOfFameRecord = HallOfFame::recordOf(quote, state_.WordsPerBox);
    if (wordEntry) {
        state_.WordsPerBox = 1;
    }
    // The quote is split into its n words and then grouped WordsPerBox to a box. BoxCount is the
    // number of groups, and CorrectText keeps them in order.
    const QStringList boxes = QuoteRules::groupWords(
        QuoteRules::splitWords(state_.QuoteText.at(std::size_t(quote)), n), state_.WordsPerBox);
    state_.BoxCount = int(boxes.size());
    for (int box = 0; box < state_.BoxCount; ++box) {
        state_.CorrectText.at(std::size_t(box)) = boxes.at(box);
    }
    state_.BoxesPerRow = QuoteRules::boxesPerRow(state_.WordsPerBox);
    state_.BoxWidth = QuoteRules::boxWidth(panelWidth, state_.WordsPerBox);
    // In two-panel mode quotes 7, 16 and 35 start at 345 twips down instead of 800.
    const bool higher =
        panelMode_ == QuoteRules::TwoPanels && (quote == 7 || quote == 16 || quote == 35);
    int firstLeft = 100;
    int firstTop = higher ? 345 : 800;
    // Word entry builds its entry boxes instead of shuffling. BuildEntryBoxes sets its own width
    // and five boxes per row, and its boxes start at 175, 100.
    if (wordEntry) {
        BuildEntryBoxes();
        firstLeft = 175;
        firstTop = 100;
    } else {
        QuoteRules::shuffle(state_, services_.random);
    }
    // Box height is 3.5% of the main frame's height in twips. For example, 6000 twips give 210.
    state_.BoxHeight =
        int(std::nearbyint(Twips::fromPixelsRounded(mainPanelFrame->height()) * 0.035));
    // Quote 42 overrides the computed layout. With one word per box, word entry included, it gets
    // 5 per row at 19.2% of the panel width. With two words per box it gets 3 per row at 32.2%.
    if (quote == 42 && state_.WordsPerBox == 1) {
        state_.BoxWidth = int(std::nearbyint(panelWidth * 0.192));
        state_.BoxesPerRow = 5;
    } else if (quote == 42 && state_.WordsPerBox == 2) {
        state_.BoxWidth = int(std::nearbyint(panelWidth * 0.322));
        state_.BoxesPerRow = 3;
    }
    LayOutBoxes(firstLeft, firstTop);

    // Only the timer option 2 runs the one-second tick. Any other option stops it.
    if (state_.TimerOption == 2) {
        timerGauge->show();
        timerFrame->setEnabled(false);
        secondTimer->start(1000);
    } else {
        timerFrame->setEnabled(false);
        secondTimer->stop();
    }
    SetOptionMenus(false);
    wordsFrame->setEnabled(false);
    selectionPanel->setForeColour(ColorNumber::palette(0));
    checkButton->setEnabled(true);
    checkAction->setEnabled(true);
    leftToolbarButton(2)->setEnabled(true);
    if (wordEntry) {
        keyboard->show();
    } else {
        checkButton->setFocus(Qt::OtherFocusReason);
    }
    state_.TimeUp = 0;
    state_.CheckPending = 0;
    state_.ResultText.clear();
    if (wordEntry) {
        // Word entry highlights and focuses its first open box. Otherwise the boxes holding the
        // shuffled words are reordered so the quote does not start already solved: the upper boxes
        // in one-panel mode and the lower boxes in two-panel mode.
        FirstEntryBox(true);
    } else {
        AvoidCorrectStart(panelMode_ == QuoteRules::OnePanel ? upperBoxes : lowerBoxes);
    }
    showAuthorLabels();
    announceBoxesToPlace();
    // Pending events run before the pointer returns to normal.
    QCoreApplication::processEvents();
    program_.NormalPointer();
}

bool QuotesWindow::AskTimerQuestion() {
    clockLabel->clear();
    timerGauge->setFloodPercent(0);
    // Values of 9 or less, below the 10 to 300 second range the prompt offers, are shown as "0",
    // the option that only keeps track of time.
    if (numericValue(state_.TimerEntry) <= 9) {
        state_.TimerEntry = "0";
    }
    // The question is asked only when AskTimer is 9. AskTimer is zeroed just after, so later
    // starts reuse TimerEntry without asking until something sets it to 9 again.
    if (state_.AskTimer == 9) {
        program_.NormalPointer();
        state_.TimerEntry =
            services_.dialogs
                .input("There are 2 choices: To count down to 0 and then check your selections, "
                       "enter total number of Seconds (From 10 to 300) and click OK or press "
                       "Enter. To just keep tract of time enter 0 and click OK or press Enter.",
                       "Timer Options", state_.TimerEntry)
                .value_or(QString());
    }
    state_.AskTimer = 0;
    // Either a cancel or a blank answer leaves the entry empty.
    if (state_.TimerEntry.isEmpty()) {
        // Cancelled: the timer goes off and no quote starts.
        timerOptions->select(0);
        state_.CountDown = 0;
        checkButton->setEnabled(false);
        checkAction->setEnabled(false);
        displayOptionButton->setEnabled(true);
        leftToolbarButton(2)->setEnabled(false);
        nextAction->setVisible(true);
        endAction->setVisible(false);
        gameOptionsMenu->setEnabled(true);
        modeBanner->hide();
        setStartCaption("&Next");
        startButton->setFocus(Qt::OtherFocusReason);
        program_.NormalPointer();
        return false;
    }
    // applyTimerAnswer decides CountDown from the entry. A countdown starts with the gauge full.
    QuoteRules::applyTimerAnswer(state_);
    if (state_.CountDown == 1) {
        timerGauge->setFloodPercent(100);
    }
    return true;
}

// Boxes are laid out row by row in twips. The gap between boxes is 15 in word entry and 50
// otherwise, and each new row starts BoxHeight + 40 lower, back at firstLeft. For example, width
// 1000 from left 100 puts the second box at 1150.
void QuotesWindow::LayOutBoxes(int firstLeft, int firstTop) {
    int left = firstLeft;
    int top = firstTop;
    int column = 0;
    const bool twoPanels = panelMode_ == QuoteRules::TwoPanels;
    const bool wordEntry = panelMode_ == QuoteRules::WordEntry;
    for (int i = 0; i < state_.BoxCount; ++i) {
        ++column;
        WordBox* upper = upperBoxes.at(std::size_t(i));
        const QRect at = Twips::toPixels(left, top, state_.BoxWidth, state_.BoxHeight);
        upper->setGeometry(at);
        if (!wordEntry) {
            // An entry box keeps the text it was built with.
            upper->setText(twoPanels ? QString() : state_.ShuffledText.at(std::size_t(i)));
        }
        upper->setBackCode(twoPanels ? 11 : 15);
        upper->setForeCode(0);
        upper->show();
        if (twoPanels) {
            WordBox* lower = lowerBoxes.at(std::size_t(i));
            lower->setGeometry(at);
            lower->setText(state_.ShuffledText.at(std::size_t(i)));
            lower->setForeCode(0);
            lower->show();
        }
        left += state_.BoxWidth + (wordEntry ? 15 : 50);
        if (column == state_.BoxesPerRow) {
            column = 0;
            left = firstLeft;
            top += state_.BoxHeight + 40;
        }
    }
}

// The captions are read out, reordered by QuoteRules::avoidCorrectStart, and written back to the
// same boxes in order. Only the first BoxCount boxes are touched.
void QuotesWindow::AvoidCorrectStart(const std::array<WordBox*, 67>& boxes) {
    QStringList captions;
    for (int i = 0; i < state_.BoxCount; ++i) {
        captions.append(boxes.at(std::size_t(i))->text());
    }
    QuoteRules::avoidCorrectStart(captions, state_);
    for (int i = 0; i < state_.BoxCount; ++i) {
        boxes.at(std::size_t(i))->setText(captions.at(i));
    }
}

void QuotesWindow::showAuthorLabels() {
    // The padding spaces stay on the label. Its spoken forms trim them.
    const QString label = "   " + state_.QuoteAuthor.at(std::size_t(state_.QuoteNumber)) + "    ";
    const int height = Twips::fromPixelsRounded(upperPanel->height());
    for (QLabel* author : {upperAuthor, lowerAuthor}) {
        author->setText(label);
        // The label sits at 85% of the panel height in twips, for example 3400 of 4000. In word
        // entry it moves up to 65%, because SetupWordEntry places the keyboard at the foot of the
        // upper panel.
        author->move(author->x(), Twips::toPixels(height * 0.85));
        author->show();
    }
    if (panelMode_ == QuoteRules::WordEntry) {
        upperAuthor->move(upperAuthor->x(), Twips::toPixels(height * 0.65));
    }
    upperAuthor->setVisible(true);
    lowerAuthor->setVisible(panelMode_ == QuoteRules::TwoPanels);
}

void QuotesWindow::announceBoxesToPlace() {
    // The focus goes to Check, or to the keyboard of word entry, which tell nothing of the quote:
    // a screen reader hears that its boxes are there to place or fill, and where, the keys
    // reaching them by Tab, and what they show in the order Tab reaches them (a word, or an entry
    // box's place and length), as a sighted player reads them over before playing.
    const bool upper = panelMode_ != QuoteRules::TwoPanels;
    QWidget* panel = upper ? upperPanel : lowerPanel;
    const std::array<WordBox*, 67>& boxes = upper ? upperBoxes : lowerBoxes;
    QStringList words;
    for (int box = 0; box < state_.BoxCount; ++box) {
        words << boxes.at(std::size_t(box))->shownText().trimmed();
    }
    // The focus entering the panel (word entry's box typed into) reads its author there.
    const QWidget* focused = QApplication::focusWidget();
    const QString author = focused != nullptr && panel->isAncestorOf(focused)
                               ? QString()
                               : upperAuthor->text().trimmed() + ": ";
    Announcement::announce(*panel, QString("%1%2 word boxes in the %3: %4.")
                                       .arg(author)
                                       .arg(state_.BoxCount)
                                       .arg(panel->accessibleName(), words.join(". ")));
}

// Announcing is skipped only when the sender is a menu action and the focus is inside the main
// panel frame. Any other caller or focus place gets the announcement.
void QuotesWindow::tellUnlessReadOnReturn(QWidget& shown, const QString& text) {
    const bool fromMenu = qobject_cast<QAction*>(sender()) != nullptr;
    const QWidget* focused = QApplication::focusWidget();
    if (fromMenu && focused != nullptr && mainPanelFrame->isAncestorOf(focused)) {
        return;
    }
    Announcement::announce(shown, text);
}

void QuotesWindow::EndQuote() {
    setStartCaption("&Next");
    nextAction->setVisible(true);
    endAction->setVisible(false);
    if (state_.PlaceMode == 1) {
        // Drags in progress are ended before judging when PlaceMode is 1.
        EndAllDrags();
    }
    modeBanner->hide();
    state_.EndJudging = 1;
    // EndJudging is set to 1 before CheckEntries. If it is still 1 afterwards, the quote was
    // complete and the judging has finished the quote itself.
    CheckEntries();
    if (state_.WrongCount > 0) {
        program_.PlayIncorrectSound();
    }
    // This runs before the early return, so the keyboard and View Errors are settled on either
    // path.
    if (panelMode_ == QuoteRules::WordEntry) {
        wordEntryEnd();
    }
    if (state_.EndJudging == 1) {
        // The quote was complete: the judging has shown its result already.
        state_.EndJudging = 0;
        return;
    }
    secondTimer->stop();
    timerOptions->button(0)->setEnabled(true);
    wordsFrame->setEnabled(panelMode_ != QuoteRules::WordEntry);
    displayOptionButton->setEnabled(true);
    gameOptionsMenu->setEnabled(true);
    // The report row is added before RevealAnswers writes the answers over the player's
    // placements.
    AddReportRow();
    selectionPanel->setForeColour(ColorNumber::palette(1));
    RevealAnswers();
    state_.AnswersShown = 1;
    checkButton->setText("Perf&Rp");
    checkAction->setEnabled(false);
    leftToolbarButton(2)->setEnabled(false);
    reportAction->setEnabled(true);
    timerFrame->setEnabled(true);
    SetOptionMenus(true);
    state_.ResultText.clear();
    // The time-out has been reported; "&Next" starts the next quote instead of ending this again.
    state_.TimeUp = 0;
}

void QuotesWindow::wordEntryEnd() {
    // The keyboard stays for its View Errors button while there are errors to view.
    if (state_.WrongCount > 0 || state_.EntryErrors > 0) {
        keyboard->show();
    }
    // View Errors is filled now, while the upper boxes still hold what was typed.
    if (state_.EntryErrors > 0) {
        viewErrorsButton->show();
        ShowViewErrors(true);
        viewErrorsButton->raise();
    } else {
        keysLeave(*keyboard, *startButton);
        keyboard->hide();
    }
}

// In two-panel mode the lower boxes are recoloured to show the answer. In one-panel mode the upper
// boxes take the words as stored. In word entry they take them upper-cased, matching View Errors.
void QuotesWindow::RevealAnswers() {
    // The quote shows whole, in its boxes in order, and is told so: the words a player got
    // wrong or left out are heard in their places.
    QWidget* shownIn = panelMode_ == QuoteRules::TwoPanels ? lowerPanel : upperPanel;
    QStringList quote;
    for (int i = 0; i < state_.BoxCount; ++i) {
        const QString correct = state_.CorrectText.at(std::size_t(i));
        if (panelMode_ == QuoteRules::TwoPanels) {
            WordBox* lower = lowerBoxes.at(std::size_t(i));
            lower->setForeCode(1);
            lower->setBackCode(15);
            lower->setText(correct);
            lower->show();
        } else if (panelMode_ == QuoteRules::OnePanel) {
            upperBoxes.at(std::size_t(i))->setText(correct);
        } else {
            upperBoxes.at(std::size_t(i))->setText(correct.toUpper());
        }
        quote.append(correct.trimmed());
    }
    Announcement::announce(
        *shownIn,
        QString("The quote by %1: %2").arg(upperAuthor->text().trimmed(), quote.join(' ')));
}

// Box 66 of each panel serves as the directions label. In two-panel mode the lower directions are
// kept in ResultText, which StartNextQuote clears.
void QuotesWindow::ShowPanelDirections() {
    upperPanel->setCaption({});
    upperBoxes[66]->hide();
    lowerBoxes[66]->hide();
    upperPanelHolder->setCaption({});
    QString upper;
    int top = 600;
    if (panelMode_ == QuoteRules::WordEntry) {
        upper = "Depending on words selected," + kCR + "Word Boxes will appear in which" + kCR +
                "you type the correct word, with" + kCR + "correct punctuation if required.";
        top = 2190;
    } else if (panelMode_ == QuoteRules::OnePanel) {
        upper = "In this Panel You Click or Drag" + kCR + "the Word Box to" + kCR +
                " Where You Desire the Word(s) " + kCR + "to be Displayed.";
        top = 2015;
    } else {
        upper = "In this Panel You Drag or Click" + kCR + "the Word Box From Below to" + kCR +
                "Where You Desire the Word(s)" + kCR + "to be Displayed.";
        state_.ResultText =
            "In this Panel Word(s) of the Quote" + kCR + "Will Appear in Random Order." + kCR +
            "If in Drag Mode, Place the Arrow Over Label and" + kCR + "Drag to Desired Box above." +
            kCR + "If in Click Mode, Click Appropriate Box" + kCR + "then Click Desired Box Above.";
    }
    const auto showDirections = [&](WordBox* label, QWidget* panel, const QString& text, int at) {
        QString shown = text;
        // Carriage returns in the text become line breaks for the label.
        label->setText(shown.replace(QChar(13), QChar('\n')));
        // Each label is centred across its panel, with its top given in twips.
        label->move(panel->width() / 2 - label->width() / 2, Twips::toPixels(at));
        label->show();
    };
    showDirections(upperBoxes[66], upperPanel, upper, top);
    QString told = upperBoxes[66]->text();
    if (panelMode_ == QuoteRules::TwoPanels) {
        showDirections(lowerBoxes[66], lowerPanel, state_.ResultText, 600);
        told += '\n' + lowerBoxes[66]->text();
    }
    // The directions of the mode are read as they show.
    tellUnlessReadOnReturn(*upperBoxes[66], told);
}
