// Word Help writes the selected clue's answer into the grid, a limited number of times per
// puzzle; the Word Help Option panel sets that limit. "&View Puzzle Words" gives the puzzle up.
#include "CrosswordWindow.h"

#include "AccessibleTable.h"
#include "Announcement.h"
#include "CrosswordPuzzle.h"
#include "EntryCells.h"
#include "ListBox.h"
#include "Panel3D.h"
#include "QueuedKeystroke.h"
#include "WordEntryBox.h"
#include "WordHelpCount.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

// When the Word Help button shows this caption, a press opens the option panel instead of giving a
// word.
constexpr const char* kOptionCaption = "&Word Help Op";

} // namespace

// True only while PrintFontColour holds the string "S". Any other string, or any other alternative
// of the variant, counts as no puzzle drawn. ViewPuzzleWords clears it to an empty string, so
// after giving up this reads false.
bool CrosswordWindow::puzzleDrawn() const {
    const auto* marker = std::get_if<QString>(&program_.PrintSettings.PrintFontColour);
    return marker != nullptr && *marker == "S";
}

void CrosswordWindow::ToggleWordHelpOptionCheck() {
    wordHelpOptionAction->setChecked(!wordHelpOptionAction->isChecked());
}

void CrosswordWindow::GiveWordHelp() {
    // Under the option caption, the press opens the limit panel. Next, Start and both puzzle
    // commands are disabled until CloseWordHelpOption enables them again.
    if (wordHelpButton->text() == kOptionCaption) {
        ToggleWordHelpOptionCheck();
        ClearTabStops();
        for (QAction* item : {nextAction, startAction, nextPuzzleAction, usePuzzleAction}) {
            item->setEnabled(false);
        }
        openWordHelpOption();
        showStatus(kCaption);
        return;
    }
    // With no helps left, the button and menu item are disabled. Focusing a clue list enables them
    // again only once WordHelpsLeft is above zero.
    if (WordHelpsLeft < 1) {
        services_.dialogs.message(
            {"Sorry!  All of your Word Helps\rhave been used for this puzzle!", "Word Help",
             Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
        clueList(FocusList == 1 ? 1 : 2)->setFocus(Qt::OtherFocusReason);
        wordHelpButton->setEnabled(false);
        wordHelpAction->setEnabled(false);
        return;
    }
    showStatus("Word Help");
    const Dialogs::Answer answer =
        services_.dialogs.message({WordHelpCount::question(WordHelpsLeft), "Word Help",
                                   Dialogs::Icon::Critical, Dialogs::Buttons::YesNoDefaultNo});
    if (answer != Dialogs::Answer::Yes) {
        if (FocusList == 1) {
            acrossList->setFocus(Qt::OtherFocusReason);
        } else {
            downList->setFocus(Qt::OtherFocusReason);
            queueKeystroke(*this, Qt::Key_Down);
        }
        showStatus(kCaption);
        return;
    }
    // The count drops before the word is written. The answer is then written as though typed, and
    // WriteEntryToGrid moves on to the next clue, so a help given on the last Down clue lands on
    // the first Across clue.
    --WordHelpsLeft;
    EntryText = entryAnswer(Clues, SelectedDirection == 1 ? 1 : 2, SelectedClue).toUpper();
    entryBox->setWord(EntryText);
    WriteEntryToGrid();
    if (SelectedDirection == 2) {
        queueKeystroke(*this, Qt::Key_Down);
    }
    showStatus(kCaption);
}

// The panel's three buttons join the tab order and the check is disabled before the panel shows.
// The announcement joins the panel's title and a colon, the two explanation texts and the current
// limit into one sentence.
void CrosswordWindow::openWordHelpOption() {
    for (QPushButton* command : {wordHelpOkButton, increaseButton, decreaseButton}) {
        setInTabOrder(command, true);
    }
    setCheckOffered(false);
    wordHelpOptionPanel->show();
    wordHelpOkButton->setFocus(Qt::OtherFocusReason);
    // The panel's title and what it explains, read beside the command that takes the focus, and
    // the limit now.
    Announcement::announce(*wordHelpOptionPanel, QStringList{wordHelpOptionPanel->shownText() + ':',
                                                             wordHelpOptionTexts[0]->text(),
                                                             wordHelpOptionTexts[1]->text(),
                                                             wordHelpLimitPanel->shownText()}
                                                     .join(' '));
}

// Works as a toggle: an open panel is closed, which also flips the menu check back. Unlike the
// button's path, this path disables the level menu as well.
void CrosswordWindow::ToggleWordHelpOption() {
    if (!wordHelpOptionPanel->isHidden()) {
        CloseWordHelpOption();
        return;
    }
    ToggleWordHelpOptionCheck();
    ClearTabStops();
    for (QAction* item :
         {levelMenu->menuAction(), nextAction, startAction, nextPuzzleAction, usePuzzleAction}) {
        item->setEnabled(false);
    }
    openWordHelpOption();
}

// Setting the limit also refills WordHelpsLeft, so helps already used on the current puzzle come
// back, up to the new limit.
void CrosswordWindow::IncreaseWordHelpLimit() {
    WordHelpLimit = WordHelpCount::increased(WordHelpLimit);
    WordHelpsLeft = WordHelpLimit;
    wordHelpLimitPanel->setCaption(QString::number(WordHelpLimit));
}

void CrosswordWindow::DecreaseWordHelpLimit() {
    WordHelpLimit = WordHelpCount::decreased(WordHelpLimit);
    WordHelpsLeft = WordHelpLimit;
    wordHelpLimitPanel->setCaption(QString::number(WordHelpLimit));
}

// Which commands return depends on puzzleDrawn. With no puzzle, Start, Next, the level menu and
// both frames return. With a puzzle, only Next Puzzle and Use Puzzle return. Focus goes to Use
// Puzzle while the choice panel shows.
void CrosswordWindow::CloseWordHelpOption() {
    ToggleWordHelpOptionCheck();
    SetMainTabStops();
    if (!puzzleDrawn()) {
        for (QAction* item : {startAction, nextAction, levelMenu->menuAction()}) {
            item->setEnabled(true);
        }
        // The level is chosen only while no puzzle is drawn.
        subjectFrame->setEnabled(true);
        levelFrame->setEnabled(true);
    } else {
        nextPuzzleAction->setEnabled(true);
        usePuzzleAction->setEnabled(true);
    }
    setInTabOrder(usePuzzleButton, true);
    setInTabOrder(nextPuzzleButton, true);
    wordHelpOptionPanel->hide();
    if (!choicePanel->isHidden()) {
        usePuzzleButton->setFocus(Qt::OtherFocusReason);
    } else {
        wordHelpButton->setFocus(Qt::OtherFocusReason);
    }
}

void CrosswordWindow::ViewPuzzleWords() {
    CheckWords();
    // FocusList is kept before it is set to 3; WriteEntryToGrid reads 3 to paint each written
    // cell.
    const int rememberedList = FocusList;
    if (WrongWords == 0 && BlankWords == 0) {
        return; // the check has ended the puzzle
    }
    FocusList = 3;
    program_.PlayIncorrectSound();
    const Dialogs::Answer answer = services_.dialogs.message(
        {"Are you giving up and\rdo you really want to see\rall of the puzzle words?",
         "View Puzzle Words", Dialogs::Icon::Critical, Dialogs::Buttons::YesNoDefaultNo});
    // The dialog's answer is kept in SignalValue as a number.
    program_.SignalValue = double(answer);
    if (answer != Dialogs::Answer::Yes) {
        // Word help and the writing of words act on the list used last, not as in a reveal.
        FocusList = rememberedList;
        clueList(rememberedList == 1 ? 1 : 2)->setFocus(Qt::OtherFocusReason);
        return;
    }
    program_.BusyPointer();
    // Clearing the marker makes puzzleDrawn false. RevealInProgress 98 stops WriteEntryToGrid from
    // announcing each word and from moving the focus on to the next clue.
    program_.PrintSettings.PrintFontColour = QString();
    EntryLock = 2;
    RevealInProgress = 98;
    entryBox->hide();
    clueLine->hide();
    // Every answer is written white with blue letters, without moving on from clue to clue.
    QStringList written;
    {
        // The whole-table change spans every write of the loop below and ends at the closing
        // brace, before the summary is announced.
        const AccessibleTable::WholeTableChange answersWritten(*gridPanels[0]);
        for (int direction : {1, 2}) {
            SelectedDirection = direction;
            // Entries are walked from 1 until entryAnswer returns empty, which happens at the
            // first blank answer or past the end of the array.
            for (SelectedClue = 1; !entryAnswer(Clues, direction, SelectedClue).isEmpty();
                 ++SelectedClue) {
                EntryText = entryAnswer(Clues, direction, SelectedClue).toUpper();
                written << entryName(Clues, direction, SelectedClue) + ' ' + EntryText;
                entryBox->setWord(EntryText);
                WriteEntryToGrid();
            }
        }
    }
    // The answers stand in the grid now: told as a person reads them there, with the grid's
    // shape for the listener who goes on to read them cell by cell.
    Announcement::announce(*gridPanels[0], QString("The puzzle's words in its %1 rows by %2 "
                                                   "columns: %3")
                                               .arg(kGridRows)
                                               .arg(GridColumns)
                                               .arg(written.join(", ")));
    // The box is shown before it is cleared so that setWord reports the change, since a hidden box
    // is quieted; it is hidden again afterwards.
    entryBox->show();
    entryBox->setWord(QString());
    entryBox->hide();
    QCoreApplication::processEvents();
    ResetAfterPuzzle();
    for (Panel3D* result : {correctResult, wrongResult, blankResult}) {
        result->hide();
    }
    // The reveal flag and the selection are cleared last, so later writes announce their word and
    // move on again.
    RevealInProgress = 0;
    SelectedClue = 0;
    SelectedDirection = 0;
    program_.NormalPointer();
}
