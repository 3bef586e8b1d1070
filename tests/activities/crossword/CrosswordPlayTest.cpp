#include "CrosswordWindowFixture.h"

#include "AccessibilityEvents.h"
#include "CrosswordPuzzle.h"
#include "DesktopKeyboard.h"
#include "EntryCells.h"
#include "MinimiseAndRestore.h"
#include "NumberedCellCycle.h"
#include "NumericValue.h"
#include "PuzzleCheck.h"
#include "ScreenReader.h"
#include "StatusBar.h"
#include "TextContrast.h"

#include <QAccessible>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>

namespace {

constexpr int kPuzzle = 3; // Level 1: Across starts at 7; 1 to 6 are Down only

class CrosswordPlayTest : public CrosswordWindowTest {
protected:
    std::vector<int> cellsOf(int direction, int entry) const {
        return entryCells(window->Clues, direction, entry, window->GridColumns,
                          window->GridLastCell);
    }

    QString lettersOf(int direction, int entry) const {
        QString letters;
        for (int cell : cellsOf(direction, entry)) {
            letters += letter(cell);
        }
        return letters;
    }

    // Fills every word from the keyboard: the Across words, then the Down words.
    void fillAll() {
        for (int direction : {1, 2}) {
            for (const QString& word : answers(direction)) {
                enter(word.toLower());
            }
        }
    }
};

TEST_F(CrosswordPlayTest, TwentyDrawsOfALevelNeverRepeatAndTheTwentyFirstSaysSo) {
    // A draw that falls on a puzzle already shown draws again.
    for (int n = 1; n <= 20; ++n) {
        drawNext(n == 1 ? 1 : n - 1);
        drawNext(n);
    }
    click(window->startButton);
    QSet<int> drawn{window->PuzzleNo};
    for (int next = 2; next <= 20; ++next) {
        click(window->nextPuzzleButton);
        drawn.insert(window->PuzzleNo);
    }
    EXPECT_EQ(drawn.size(), 20);
    EXPECT_TRUE(fake.dialogs.shown.isEmpty());
    EXPECT_EQ(window->PuzzlesShownLevel2, 0);

    drawNext(20); // the puzzle shown last may come again at once
    window->nextPuzzleAction->trigger();
    ASSERT_EQ(fake.dialogs.shown.size(), 1);
    EXPECT_EQ(fake.dialogs.shown[0].title, "Activity Information");
    EXPECT_EQ(fake.dialogs.shown[0].text,
              "All Puzzles for this Subject and Level have been displayed!\rProgram will begin "
              "randomly selecting \rfrom all Puzzles for this Subject and Level again.");
    EXPECT_EQ(window->PuzzleNo, 20);
    EXPECT_EQ(window->PuzzlesShownLevel1, 1);
}

TEST_F(CrosswordPlayTest, TheKeyboardFillsAcrossThenDownAndWrapsBack) {
    playPuzzle(kPuzzle);
    // The first Across clue is selected and the entry box is ready.
    EXPECT_EQ(QApplication::focusWidget(), window->entryBox);
    EXPECT_EQ(window->acrossList->ListIndex(), 0);
    EXPECT_EQ(window->informationPanel->caption(), "7  - Across");
    EXPECT_TRUE(window->clueLine->text().startsWith(" IT TAKES PICTURES:"));

    const QStringList across = answers(1);
    for (const QString& word : across) {
        enter(word.toLower());
    }
    EXPECT_EQ(QApplication::focusWidget(), window->downList);
    EXPECT_EQ(window->downList->ListIndex(), 0);
    EXPECT_EQ(window->SelectedDirection, 2);
    EXPECT_EQ(window->informationPanel->caption(), "1  - Down");

    const QStringList down = answers(2);
    for (const QString& word : down) {
        enter(word.toLower());
    }
    EXPECT_EQ(QApplication::focusWidget(), window->acrossList);
    EXPECT_EQ(window->acrossList->ListIndex(), 0);
    EXPECT_EQ(window->SelectedDirection, 1);
    for (int entry = 1; entry <= across.size(); ++entry) {
        EXPECT_EQ(lettersOf(1, entry), across[entry - 1]) << entry;
    }
    for (int entry = 1; entry <= down.size(); ++entry) {
        EXPECT_EQ(lettersOf(2, entry), down[entry - 1]) << entry;
    }
}

TEST_F(CrosswordPlayTest, MinimisingKeepsThePuzzleInPlayAndOnlyExitUnloadsIt) {
    playPuzzle(kPuzzle);
    const QString first = answers(1).first();
    enter(first.toLower());
    ASSERT_EQ(services.program.PrintSettings.PrintFontColour, SharedValue(QString("S")));

    EXPECT_TRUE(minimiseRestoreAndClose(
        *window, [] {},
        [&] {
            EXPECT_EQ(lettersOf(1, 1), first);
            EXPECT_EQ(window->PuzzleNo, kPuzzle);
            EXPECT_EQ(services.program.PrintSettings.PrintFontColour, SharedValue(QString("S")));
        },
        [&] { window->exitButton->click(); }));
    EXPECT_EQ(services.program.PrintSettings.PrintFontColour, SharedValue(QString()));
}

TEST_F(CrosswordPlayTest, TheEntryBoxTakesLettersUpToTheAnswersLength) {
    playPuzzle(kPuzzle);
    const int length = int(window->SelectedAnswer.size());
    type("a1 b");
    EXPECT_EQ(window->entryBox->text(), "AB"); // digits and blanks are ignored silently
    EXPECT_EQ(spokenName(window->entryBox), "Word entry");
    EXPECT_EQ(spokenValue(window->entryBox), "AB");
    type(QString(length, 'c'));
    EXPECT_EQ(window->EntryLength, length);
    EXPECT_EQ(fake.sound.played, QStringList(2, FakeSound::kBeep)); // two letters too many
    press(Qt::Key_Backspace);
    EXPECT_EQ(window->EntryLength, length - 1);
    // Shift+Down moves to the next clue of the list.
    press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window->acrossList);
    EXPECT_EQ(window->acrossList->ListIndex(), 1);
    EXPECT_EQ(window->entryBox->text(), "");
    // An empty entry box sends the focus back to its list and writes nothing.
    window->entryBox->setFocus(Qt::MouseFocusReason);
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window->acrossList);
    EXPECT_EQ(lettersOf(1, 2), "");
}

TEST_F(CrosswordPlayTest, ANumberedCellSelectsAcrossThenDownThenAcrossAgain) {
    playPuzzle(kPuzzle);
    const ClueArrays& clues = window->Clues;
    int twoWayNumber = 0;
    int downOnlyNumber = 0;
    for (int number = 1; number <= window->CellNumberCounter; ++number) {
        const bool across = acrossEntryNumbered(clues, number) != 0;
        const bool down = downEntryNumbered(clues, number) != 0;
        if (across && down && twoWayNumber == 0) {
            twoWayNumber = number;
        } else if (!across && down && downOnlyNumber == 0) {
            downOnlyNumber = number;
        }
    }
    ASSERT_NE(twoWayNumber, 0);
    ASSERT_NE(downOnlyNumber, 0);
    const auto cellNumbered = [this](int number) {
        for (int cell = 0; cell <= window->GridLastCell; ++cell) {
            if (numericValue(window->cellPanels[std::size_t(cell)]->caption()) == number) {
                return cell;
            }
        }
        return -1;
    };
    const int twoWay = cellNumbered(twoWayNumber);
    const int downOnly = cellNumbered(downOnlyNumber);

    const auto picked = [this] {
        return std::make_pair(window->SelectedDirection, window->SelectedClue);
    };
    const auto acrossPick = std::make_pair(1, acrossEntryNumbered(clues, twoWayNumber));
    const auto downPick = std::make_pair(2, downEntryNumbered(clues, twoWayNumber));
    clickCell(twoWay);
    EXPECT_EQ(picked(), acrossPick);
    EXPECT_EQ(QApplication::focusWidget(), window->acrossList);
    EXPECT_EQ(cellColour(twoWay), palette(11));
    clickCell(twoWay);
    EXPECT_EQ(picked(), downPick);
    EXPECT_EQ(QApplication::focusWidget(), window->downList);
    EXPECT_EQ(window->downList->ListIndex(), downPick.second - 1);
    clickCell(twoWay);
    EXPECT_EQ(picked(), acrossPick);

    // Another numbered cell ends the cycle; a cell that starts only a Down word gives it always.
    clickCell(downOnly);
    EXPECT_EQ(picked(), std::make_pair(2, downEntryNumbered(clues, downOnlyNumber)));
    clickCell(downOnly);
    EXPECT_EQ(picked().first, 2);
    clickCell(twoWay);
    EXPECT_EQ(picked(), acrossPick);
}

TEST_F(CrosswordPlayTest, ACheckCountsAndColoursRightWrongAndBlankWords) {
    playPuzzle(kPuzzle);
    const QStringList across = answers(1);
    const int words = int(across.size() + answers(2).size());
    enter(across[0]);
    QString wrong = across[1];
    wrong[0] = wrong[0] == 'Z' ? 'Y' : 'Z';
    enter(wrong);
    click(window->checkButton);

    EXPECT_EQ(window->CorrectWords, 1);
    EXPECT_EQ(window->WrongWords, 1);
    EXPECT_EQ(window->BlankWords, words - 2);
    EXPECT_EQ(window->correctResult->caption(), "Correct = 1");
    EXPECT_EQ(window->wrongResult->caption(), "Wrong = 1");
    EXPECT_EQ(window->blankResult->caption(), "Blank = " + QString::number(words - 2));
    EXPECT_TRUE(window->correctResult->isVisible());
    EXPECT_TRUE(window->blankResult->isVisible());
    EXPECT_EQ(window->PuzzleState, 9);
    EXPECT_EQ(fake.sound.played, QStringList{"Wrong.wav"});
    ASSERT_EQ(fake.clock.waits.size(), 2); // two seconds with the gauges, two with the counts
    EXPECT_EQ(window->resultGauges[0]->floodPercent(), checkPercent(1, words));
    EXPECT_EQ(window->resultGauges[2]->floodPercent(), checkPercent(words - 2, words));
    EXPECT_EQ(window->resultGauges[0]->foreColour(), palette(0));
    EXPECT_FALSE(window->resultGauges[0]->isVisible());
    EXPECT_EQ(window->statusPanels->panelText(1), "Crossword Puzzles");

    for (int cell : cellsOf(1, 1)) {
        EXPECT_EQ(letterColour(cell), palette(1)) << cell;
        EXPECT_EQ(cellColour(cell), palette(15)) << cell;
    }
    for (int cell : cellsOf(1, 2)) {
        EXPECT_EQ(letterColour(cell), palette(12)) << cell;
        // Drawn in a deeper red, which reads on the white cell.
        EXPECT_EQ(drawnLetterColour(cell).hue(), 0) << cell;
        EXPECT_EQ(drawnLetterColour(cell).green(), 0) << cell;
    }
    // Every letter, of whatever verdict, reads on its cell.
    for (int cell = 0; cell < CrosswordWindow::kCells; ++cell) {
        if (!letter(cell).isEmpty()) {
            EXPECT_GE(TextContrast::ratio(drawnLetterColour(cell), cellColour(cell)),
                      TextContrast::kReadable)
                << cell;
        }
    }
    // An empty cell of a blank word; the selected (third) clue is highlighted again.
    const int emptyCell = cellsOf(2, 1).front();
    EXPECT_EQ(letter(emptyCell), "");
    EXPECT_EQ(cellColour(emptyCell), palette(13));
    EXPECT_EQ(cellColour(cellsOf(1, 3).front()), palette(11));
    EXPECT_EQ(cellColour(0), ColorNumber::toColor(0x404040));

    // The next key hides the results.
    type("q");
    EXPECT_EQ(window->PuzzleState, 1);
    EXPECT_FALSE(window->correctResult->isVisible());
}

// While the focus stays on a command, a clue list or the entry box, a screen reader is told the
// puzzle drawn by its grid's shape and its words, each clue as it is selected, with its number
// and length, the word entered with its letters, and the counts of a check as they show. The
// first clue of a puzzle put in use is read by the entry box taking the focus, not told ahead.
TEST_F(CrosswordPlayTest, ThePuzzleTheSelectedClueTheWordEnteredAndTheCountsOfACheckAreTold) {
    AccessibilityEvents heard;
    drawNext(kPuzzle);
    click(window->startButton);
    const QStringList across = answers(1);
    const qsizetype words = across.size() + answers(2).size();
    ASSERT_FALSE(heard.announcements().isEmpty());
    EXPECT_TRUE(heard.announcements().last().endsWith(
        QString("Puzzle 3: 8 rows by 13 columns, %1 words").arg(words)))
        << heard.announcements().last().toStdString();
    heard.clear();
    click(window->usePuzzleButton);
    const auto clueTold = [&](const QString& number, const QString& word) {
        const QString clue = window->clueLine->text().trimmed().chopped(1);
        return QString("%1 - Across: %2, %3 letters").arg(number, clue).arg(word.size());
    };
    EXPECT_TRUE(window->clueLine->text().startsWith(" IT TAKES PICTURES:"));
    ASSERT_EQ(QApplication::focusWidget(), window->entryBox);
    EXPECT_EQ(spokenDescription(window->entryBox), clueTold("7", across[0]));
    EXPECT_EQ(heard.announcements(), QStringList{});
    heard.clear();
    enter(across[0]);
    const QString second = window->informationPanel->caption().section(' ', 0, 0);
    const QString spelled =
        QStringList(across[0].toUpper().split(QString(), Qt::SkipEmptyParts)).join(", ");
    EXPECT_EQ(
        heard.announcements(),
        QStringList{QString("%1 entered at 7 - Across: %2\n").arg(across[0].toUpper(), spelled) +
                    clueTold(second, across[1])});

    heard.clear();
    click(window->checkButton);
    ASSERT_EQ(window->CorrectWords, 1);
    // The counts during the pause they show in, then the clue the keyboard goes on from.
    EXPECT_EQ(heard.announcements(),
              (QStringList{"Correct = 1\nWrong = 0\nBlank = " + QString::number(window->BlankWords),
                           clueTold(second, across[1])}));
    // The clue's name on the Information Panel lies under the counts: it is not read.
    ASSERT_TRUE(window->wrongResult->isVisible());
    EXPECT_FALSE(spokenName(window->informationPanel).contains("Across"))
        << spokenName(window->informationPanel).toStdString();

    // A word helped while the counts show is told where it went, not by the counts' heading.
    heard.clear();
    fake.dialogs.answers = {Dialogs::Answer::Yes};
    click(window->wordHelpButton);
    ASSERT_FALSE(heard.announcements().isEmpty());
    EXPECT_TRUE(heard.announcements().first().startsWith(
        QString("%1 entered at %2 - Across: ").arg(across[1].toUpper(), second)))
        << heard.announcements().first().toStdString();
}

// The entry box is read as the place to type it is: an editable text named "Word entry",
// described by the clue its word answers and holding the letters typed. Each letter typed, also
// one typed in a clue list, is heard as added at the word's end, and BackSpace as the letter
// taken off.
TEST_F(CrosswordPlayTest, TheEntryBoxIsReadAsATextWithTheLettersTypedAndErased) {
    AccessibilityEvents heard;
    playPuzzle(kPuzzle);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(window->entryBox);
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    EXPECT_TRUE(box->state().editable);
    EXPECT_TRUE(box->state().focused);
    EXPECT_EQ(box->text(QAccessible::Name), "Word entry");
    EXPECT_EQ(box->text(QAccessible::Description), "7 - Across: IT TAKES PICTURES, 6 letters");
    QAccessibleTextInterface* text = box->textInterface();
    ASSERT_NE(text, nullptr);

    const auto changes = [&] {
        QStringList told;
        for (const AccessibilityEvents::Event& event : heard.all()) {
            if (event.object == window->entryBox && (event.type == QAccessible::TextInserted ||
                                                     event.type == QAccessible::TextRemoved)) {
                told << QString("%1 %2 at %3")
                            .arg(event.type == QAccessible::TextInserted ? "added" : "erased",
                                 event.type == QAccessible::TextInserted ? event.textInserted
                                                                         : event.textRemoved)
                            .arg(event.textPosition);
            }
        }
        return told;
    };
    heard.clear();
    type("ab");
    press(Qt::Key_Backspace);
    EXPECT_EQ(changes(), (QStringList{"added A at 0", "added B at 1", "erased B at 1"}));
    EXPECT_EQ(text->text(0, text->characterCount()), "A");
    EXPECT_EQ(text->cursorPosition(), 1);
    EXPECT_EQ(box->text(QAccessible::Value), "A");

    // Shift+Down goes on to the next clue in its list; a letter typed there is typed in the box.
    press(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), window->acrossList);
    heard.clear();
    type("c");
    EXPECT_EQ(QApplication::focusWidget(), window->entryBox);
    EXPECT_EQ(changes(), QStringList{"added C at 0"});
}

// Tab and Shift+Tab move on from every control of a puzzle in play, round the window twice: the
// Across list, reached after the Down list was left for Exit, keeps the focus Tab gave it rather
// than handing it back to the entry box, and tells the clue it starts at.
TEST_F(CrosswordPlayTest, TabAndShiftTabMoveOnFromEveryControlInPlay) {
    AccessibilityEvents heard;
    playPuzzle(kPuzzle);
    type("ab");
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        QList<QWidget*> reached{QApplication::focusWidget()};
        for (int presses = 0; presses < 12; ++presses) {
            heard.clear();
            press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget* now = QApplication::focusWidget();
            ASSERT_NE(now, reached.last()) << presses << " " << now->objectName().toStdString();
            if (now == window->acrossList && !window->acrossList->selectedText().isEmpty()) {
                EXPECT_FALSE(heard.announcements().isEmpty()) << presses;
            }
            reached << now;
        }
        EXPECT_TRUE(reached.contains(window->entryBox));
        EXPECT_TRUE(reached.contains(window->gridPanels[0]));
        EXPECT_TRUE(reached.contains(window->exitButton));
    }
}

// A hint a screen reader already reads where the focus goes is not told again: the frame the
// focused option is in, or a command's name and role. One that says more is told.
TEST_F(CrosswordPlayTest, AHintIsToldOnlyWhereItSaysMoreThanTheFocusReads) {
    AccessibilityEvents heard;
    const struct {
        QWidget* control;
        const char* hint;
        bool told;
    } cases[] = {
        {window->levelOptions[0], "Puzzle Level", false},
        {window->subjectOptions[1], "Puzzle Subjects", false},
        {window->exitButton, "Exit Button", false},
        {window->wordHelpButton, "Word Help Option", true}, // its caption is "Word Help Op"
    };
    for (const auto& reached : cases) {
        window->startButton->setFocus(Qt::TabFocusReason);
        settle();
        heard.clear();
        reached.control->setFocus(Qt::TabFocusReason);
        settle();
        EXPECT_EQ(window->informationPanel->caption(), reached.hint);
        EXPECT_EQ(heard.announcements().contains(reached.hint), reached.told) << reached.hint;
    }
}

// A clue is said once however it is chosen. A clue list holding the focus reads the item that
// becomes its current one ("8 - THE DAY AFTER TODAY"): only what the item does not say is told
// then ("Across, 8 letters"). A list taking the focus reads itself, not the clue it chooses
// meanwhile, and the entry box reads the clue it describes: then the clue is told whole.
TEST_F(CrosswordPlayTest, AClueChosenIsSaidOnce) {
    AccessibilityEvents heard;
    playPuzzle(kPuzzle);
    press(Qt::Key_Return); // the empty entry box gives the focus back to the Across list
    ASSERT_EQ(QApplication::focusWidget(), window->acrossList);
    const struct {
        const char* name;
        QList<QKeyCombination> keys;
    } choices[] = {
        {"Down in the Across list", {Qt::Key_Down}},
        {"Up in the Across list", {Qt::Key_Up}},
        {"Tab to the Down list", {Qt::Key_Tab}},
        {"Down in the Down list", {Qt::Key_Down}},
        {"Enter on the Down list", {Qt::Key_Return}},
        {"Shift+Down in the entry box", {Qt::ShiftModifier | Qt::Key_Down}},
        {"a word entered", {Qt::Key_Return, Qt::Key_X, Qt::Key_Return}},
    };
    for (const auto& choice : choices) {
        heard.clear();
        for (const QKeyCombination key : choice.keys) {
            press(key.key(), key.keyboardModifiers());
        }
        // What a screen reader says: the control the focus came to last (a list's item where the
        // list reads one) and what is told.
        QStringList said = heard.announcements();
        if (const QList<AccessibilityEvents::Event> moves = heard.focusMoves(); !moves.isEmpty()) {
            said << moves.last().name + ' ' + moves.last().description;
        }
        const QString clue = window->clueLine->text().trimmed().chopped(1);
        const QString length = QString("%1 letters").arg(window->SelectedAnswer.size());
        ASSERT_FALSE(clue.isEmpty()) << choice.name;
        EXPECT_EQ(said.filter(clue).size(), 1)
            << choice.name << ": " << said.join(" | ").toStdString();
        EXPECT_EQ(said.filter(length).size(), 1)
            << choice.name << ": " << said.join(" | ").toStdString();
    }
}

// A clue whose word already holds letters (of crossing words written) is told with them, blanks
// named ("Y, blank, blank"). The grid is a Tab stop: the arrows move through it, each cell read as
// focused, and Enter on a numbered cell picks a word there.
TEST_F(CrosswordPlayTest, AClueIsToldWithItsWordsLettersAndTheGridIsWalkedByKeys) {
    AccessibilityEvents heard;
    playPuzzle(kPuzzle);
    enter(answers(1)[0]);
    const std::vector<int> written = cellsOf(1, 1);
    int crossing = 0;
    for (int entry = 1; entry <= int(answers(2).size()) && crossing == 0; ++entry) {
        for (int cell : cellsOf(2, entry)) {
            if (std::find(written.begin(), written.end(), cell) != written.end()) {
                crossing = entry;
            }
        }
    }
    ASSERT_NE(crossing, 0);
    press(Qt::Key_Tab); // from the Across list to the Down list, at its first clue
    ASSERT_EQ(QApplication::focusWidget(), window->downList);
    while (window->SelectedClue < crossing) {
        press(Qt::Key_Down);
    }
    QStringList letters;
    for (int cell : cellsOf(2, crossing)) {
        letters << (letter(cell).isEmpty() ? QString("blank") : letter(cell));
    }
    ASSERT_FALSE(heard.announcements().isEmpty());
    EXPECT_TRUE(heard.announcements().last().endsWith(" letters: " + letters.join(", ")))
        << heard.announcements().last().toStdString();

    QWidget* grid = window->gridPanels[0];
    for (int presses = 0; presses < 10 && QApplication::focusWidget() != grid; ++presses) {
        press(Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), grid);
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(grid)->tableInterface();
    const int target = cellsOf(1, 2).front(); // the second Across word's numbered cell
    const int columns = window->GridColumns;
    for (int step = 0; step < target / columns; ++step) {
        press(Qt::Key_Down);
    }
    for (int step = 0; step < target % columns; ++step) {
        heard.clear();
        press(Qt::Key_Right);
        ASSERT_FALSE(heard.focusMoves().isEmpty());
        EXPECT_EQ(heard.focusMoves().last().name,
                  table->cellAt(target / columns, step + 1)->text(QAccessible::Name));
    }
    EXPECT_EQ(window->gridCursor(), target);
    // Enter picks the word as a click on the cell does: the keys go on into its entry.
    heard.clear();
    press(Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), grid);
    EXPECT_FALSE(heard.announcements().isEmpty());
}

// The check pauses with its gauges and counts on screen. Meanwhile the program goes on handling
// events (what is asked of the window then is answered then), a key typed is dropped rather than
// hiding the counts once the pause is over, and the close box closes the window only once the
// check is over.
TEST_F(CrosswordPlayTest, WhileACheckPausesTheWindowAnswersDropsKeysAndPutsOffItsClosing) {
    playPuzzle(kPuzzle);
    QString wrong = answers(1)[0];
    wrong[0] = wrong[0] == 'Z' ? 'Y' : 'Z';
    enter(wrong);
    QString statusMeanwhile;
    QTimer::singleShot(0, window.get(), [&] {
        statusMeanwhile = window->statusPanels->panelText(1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q);
    });
    // Pressed from code: a simulated mouse click would run the timer before the check.
    window->checkButton->click();
    settle();
    EXPECT_EQ(statusMeanwhile, "Checking Puzzle");
    EXPECT_EQ(window->WrongWords, 1);
    EXPECT_EQ(window->PuzzleState, 9);
    EXPECT_TRUE(window->wrongResult->isVisible());

    bool openAfterCloseBox = false;
    QTimer::singleShot(0, window.get(), [&] {
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QCoreApplication::sendEvent(window->windowHandle(), &close);
        openAfterCloseBox = window->isVisible();
    });
    fake.sound.played.clear();
    window->checkButton->click();
    EXPECT_TRUE(openAfterCloseBox);
    // The check went on to its end, sound and counts, before the window closed.
    EXPECT_EQ(fake.sound.played, QStringList{"Wrong.wav"});
    EXPECT_EQ(window->wrongResult->caption(), "Wrong = 1");
    settle();
    EXPECT_FALSE(window->isVisible());
}

// A screen reader reads the grid as a table of its rows and columns, not as flat panels: each
// cell by its number and letter, or "blank", a blocked cell as a black square, and after a check
// each word's verdict as well as its colour.
TEST_F(CrosswordPlayTest, ScreenReaderReadsTheGridAsATableWithTheCheckedVerdicts) {
    playPuzzle(kPuzzle);
    QString wrong = answers(1)[0];
    wrong[0] = wrong[0] == 'Z' ? 'Y' : 'Z';
    enter(wrong);
    click(window->checkButton);

    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(window->gridPanels[0]);
    ASSERT_EQ(grid->role(), QAccessible::Table);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 8);
    ASSERT_EQ(table->columnCount(), 13);
    EXPECT_EQ(grid->childCount(), 104);
    const auto read = [&](int cell) {
        return table->cellAt(cell / 13, cell % 13)->text(QAccessible::Name);
    };
    const auto numbered = [&](int cell) {
        const QString number = window->cellPanels[std::size_t(cell)]->caption();
        return number.isEmpty() ? QString() : number + ' ';
    };

    EXPECT_EQ(read(0), "black square");
    const std::vector<int> wrongWord = cellsOf(1, 1);
    EXPECT_EQ(read(wrongWord.front()), numbered(wrongWord.front()) + wrong.left(1) + ", wrong");
    EXPECT_EQ(read(wrongWord.back()), numbered(wrongWord.back()) + wrong.right(1) + ", wrong");
    const int emptyCell = cellsOf(2, 1).front();
    EXPECT_EQ(read(emptyCell), numbered(emptyCell) + "blank, in a blank word");
    QAccessibleInterface* corner = table->cellAt(7, 12);
    EXPECT_TRUE(readAsShowing(corner));
    EXPECT_EQ(corner->rect(), QRect(window->cellPanels[103]->mapToGlobal(QPoint(0, 0)),
                                    window->cellPanels[103]->size()));

    // Level 2 widens the table to eighteen columns.
    window->ChooseLevel(1);
    settle();
    EXPECT_EQ(grid->tableInterface()->columnCount(), 18);
    EXPECT_EQ(grid->childCount(), 144);
}

TEST_F(CrosswordPlayTest, ResultsStayAfterACheckWithADownClueSelected) {
    playPuzzle(kPuzzle);
    for (const QString& word : answers(1)) {
        enter(word.toLower());
    }
    ASSERT_EQ(window->SelectedDirection, 2);
    ASSERT_EQ(window->downList->ListIndex(), 0);
    click(window->checkButton);

    // The check's own Down arrow moves on to the next clue and leaves the results showing.
    EXPECT_EQ(window->downList->ListIndex(), 1);
    EXPECT_TRUE(window->informationPanel->caption().endsWith(" - Down"));
    EXPECT_EQ(window->PuzzleState, 9);
    for (Panel3D* result : {window->correctResult, window->wrongResult, window->blankResult}) {
        EXPECT_TRUE(result->isVisible());
    }
    press(Qt::Key_Down); // the person's key hides them
    EXPECT_EQ(window->PuzzleState, 1);
    EXPECT_FALSE(window->correctResult->isVisible());
}

TEST_F(CrosswordPlayTest, ASolvedPuzzleShowsItsPraiseAndEndsThePuzzle) {
    playPuzzle(kPuzzle);
    fillAll();
    const QDateTime start = fake.clock.current;
    click(window->checkButton);

    EXPECT_EQ(window->CorrectWords, window->PuzzleWordCount);
    EXPECT_EQ(window->wrongResult->caption(), "Puzzle Is Correct");
    EXPECT_EQ(window->blankResult->caption(), "Very Well Done");
    EXPECT_EQ(fake.sound.played, QStringList{"Right.wav"});
    ASSERT_EQ(fake.clock.waits.size(), 3); // one second with the gauges, three with the face
    EXPECT_EQ(start.secsTo(fake.clock.waits[0]), 1);
    EXPECT_EQ(fake.clock.waits[0].secsTo(fake.clock.waits[2]), 3);
    EXPECT_FALSE(window->smilingFacePanel->isVisible());
    EXPECT_TRUE(window->gridPanels[0]->isVisible());
    EXPECT_FALSE(window->correctResult->isVisible());
    EXPECT_EQ(lettersOf(1, 1), answers(1)[0]); // the letters stay in place
    EXPECT_EQ(QApplication::focusWidget(), window->startButton);
    EXPECT_EQ(window->informationPanel->caption(), "Next Puzzle Button");
    EXPECT_EQ(window->resultGauges[0]->foreColour(), palette(15)); // the bar passed the middle

    clickCell(cellsOf(1, 1).front());
    EXPECT_EQ(messageTexts(),
              QStringList{"Please click appropriate\rButton to begin the Activity."});
}

TEST_F(CrosswordPlayTest, WordHelpIsGrantedUpToTheLimitThenSaysSorry) {
    playPuzzle(kPuzzle);
    fake.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::Yes, Dialogs::Answer::Yes};
    for (int help = 1; help <= 3; ++help) {
        window->leftToolbarButton(2)->trigger();
        settle();
        EXPECT_EQ(lettersOf(1, help), answers(1)[help - 1]) << help;
        EXPECT_EQ(window->acrossList->ListIndex(), help) << "moved on to the next clue";
    }
    EXPECT_EQ(
        messageTexts(),
        (QStringList{"Are you sure you really\rwant to see this word?\rYou have 3 Helps left!",
                     "Are you sure you really\rwant to see this word?\rYou have 2 Helps left!",
                     "Are you sure you really\rwant to see this word?\rYou have 1 Help left!"}));
    EXPECT_TRUE(window->wordHelpButton->isEnabled());
    click(window->wordHelpButton);
    EXPECT_EQ(fake.dialogs.shown.last().text,
              "Sorry!  All of your Word Helps\rhave been used for this puzzle!");
    EXPECT_EQ(fake.dialogs.shown.last().title, "Word Help");
    EXPECT_FALSE(window->wordHelpButton->isEnabled());
    EXPECT_FALSE(window->wordHelpAction->isEnabled());
}

// The Word Help Option panel is told what it explains and the limit as it opens, and the limit
// as Increase and Decrease change it.
TEST_F(CrosswordPlayTest, TheWordHelpLimitWrapsFrom0To6AndALimitOf0GrantsNone) {
    AccessibilityEvents heard;
    click(window->wordHelpButton); // between puzzles it opens the Word Help Option panel
    EXPECT_TRUE(window->wordHelpOptionPanel->isVisible());
    EXPECT_TRUE(window->wordHelpOptionAction->isChecked());
    ASSERT_FALSE(heard.announcements().isEmpty());
    EXPECT_TRUE(heard.announcements().last().contains(
        "\nWord Help Option: This Option gives you the ability"));
    EXPECT_TRUE(heard.announcements().last().endsWith("you can select from 0 to 6 times: 3"))
        << heard.announcements().last().toStdString();
    QStringList shown;
    QStringList told;
    for (int click = 0; click < 4; ++click) {
        heard.clear();
        window->decreaseButton->click();
        shown.append(window->wordHelpLimitPanel->caption());
        told += heard.announcements();
    }
    EXPECT_EQ(shown, (QStringList{"2", "1", "0", "6"}));
    EXPECT_EQ(told, (QStringList{"Word Helps per puzzle 2", "Word Helps per puzzle 1",
                                 "Word Helps per puzzle 0", "Word Helps per puzzle 6"}));
    window->increaseButton->click();
    EXPECT_EQ(window->wordHelpLimitPanel->caption(), "0");
    click(window->wordHelpOkButton);
    EXPECT_FALSE(window->wordHelpOptionPanel->isVisible());
    EXPECT_FALSE(window->wordHelpOptionAction->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), window->wordHelpButton);

    playPuzzle(kPuzzle);
    EXPECT_FALSE(window->wordHelpButton->isEnabled());
    window->leftToolbarButton(2)->trigger();
    EXPECT_EQ(messageTexts(),
              QStringList{"Sorry!  All of your Word Helps\rhave been used for this puzzle!"});
}

TEST_F(CrosswordPlayTest, WordHelpOptionsWhileAPuzzleWaitsKeepTheLevelFixed) {
    drawNext(kPuzzle);
    click(window->startButton);
    click(window->wordHelpOptionButton);
    EXPECT_FALSE(window->levelMenu->menuAction()->isEnabled());
    click(window->wordHelpOkButton);
    EXPECT_FALSE(window->levelFrame->isEnabled());
    EXPECT_FALSE(window->levelMenu->menuAction()->isEnabled());
    EXPECT_TRUE(window->usePuzzleAction->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), window->usePuzzleButton);
}

// Giving up writes every answer into the grid and tells them, each by its clue's number and
// direction; the keyboard goes on from the next puzzle's command, told by the hint it shows.
TEST_F(CrosswordPlayTest, GivingUpWritesEveryAnswerAndEndsThePuzzle) {
    AccessibilityEvents heard;
    playPuzzle(kPuzzle);
    enter(answers(1)[0]);
    fake.dialogs.answers = {Dialogs::Answer::Yes};
    heard.clear();
    window->viewPuzzleWordsAction->trigger();
    settle();
    QStringList written;
    for (int direction : {1, 2}) {
        for (int entry = 1; entry <= answers(direction).size(); ++entry) {
            written << entryName(window->Clues, direction, entry) + ' ' +
                           answers(direction)[entry - 1];
        }
    }
    const QStringList told = heard.announcements();
    EXPECT_TRUE(told.join('\n').contains(
        "The puzzle's words in its 8 rows by 13 columns: " + written.join(", ") + '\n'))
        << told.join(" | ").toStdString();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.last(), "Next Puzzle Button");
    // Written through the hidden entry box, the answers raise no change of its text: a flood of
    // them would push what is told out of a screen reader's queue.
    EXPECT_TRUE(heard.of(window->entryBox, QAccessible::TextInserted).isEmpty());
    EXPECT_TRUE(written.first().startsWith("7 - Across ")) << written.first().toStdString();

    ASSERT_EQ(fake.dialogs.shown.size(), 1);
    EXPECT_EQ(fake.dialogs.shown[0].title, "View Puzzle Words");
    EXPECT_EQ(fake.dialogs.shown[0].text,
              "Are you giving up and\rdo you really want to see\rall of the puzzle words?");
    EXPECT_EQ(fake.sound.played, QStringList{"Wrong.wav"}); // blank words only: once
    for (int direction : {1, 2}) {
        const QStringList words = answers(direction);
        for (int entry = 1; entry <= words.size(); ++entry) {
            EXPECT_EQ(lettersOf(direction, entry), words[entry - 1]);
            for (int cell : cellsOf(direction, entry)) {
                EXPECT_EQ(cellColour(cell), palette(15));
                EXPECT_EQ(letterColour(cell), palette(1));
            }
        }
    }
    EXPECT_FALSE(window->entryBox->isVisible());
    EXPECT_FALSE(window->correctResult->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window->startButton);
    EXPECT_EQ(window->EntryLock, 1);
    EXPECT_EQ(services.program.PrintSettings.PrintFontColour, SharedValue(QString()));
}

// The question asked on giving up goes as a real box goes: the window has the keyboard back only
// a moment after it. A screen reader presents the window anew then, cutting off what it was
// saying: the answers are told once the window is active again, after its focus.
TEST_F(CrosswordPlayTest, GivingUpTellsTheAnswersOnceTheWindowIsActiveAgain) {
    AccessibilityEvents heard;
    playPuzzle(kPuzzle);
    fake.dialogs.answers = {Dialogs::Answer::Yes};
    fake.dialogs.onShow = [](const Dialogs::Message&) { askQuestionBoxOverActiveWindow(); };
    window->viewPuzzleWordsAction->trigger();
    settle();
    EXPECT_EQ(lettersOf(1, 1), answers(1)[0]);
    const QString toldBefore = heard.announcements().join(" | ");
    EXPECT_FALSE(toldBefore.contains("puzzle's words")) << toldBefore.toStdString();
    heard.clear();

    giveKeyboardBack(*window);
    const QStringList told = heard.announcements();
    ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
    EXPECT_TRUE(told[0].startsWith("The puzzle's words in its 8 rows by 13 columns: 7 - Across " +
                                   answers(1)[0]))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith("\nNext Puzzle Button")) << told[0].toStdString();
    // After the focus the window gives back, which a screen reader presents with the window.
    const QList<AccessibilityEvents::Event>& all = heard.all();
    const auto focus = std::find_if(
        all.begin(), all.end(), [](const auto& event) { return event.type == QAccessible::Focus; });
    const auto answersTold = std::find_if(all.begin(), all.end(), [](const auto& event) {
        return event.role == QAccessible::Notification;
    });
    ASSERT_NE(focus, all.end());
    EXPECT_EQ(focus->object, window->startButton);
    EXPECT_LT(focus, answersTold);
}

// Writing or drawing a whole grid is told as one change of the table, not a change a cell: a
// screen reader whose queue fills drops the events of all but the focused control, and what is
// told next, the answers or the new puzzle, is lost with them. A cell the screen reader has read
// is told renamed and reads its new text; a word the person enters is told letter by letter.
TEST_F(CrosswordPlayTest, AWholeGridChangeIsToldAsOneChangeOfTheTable) {
    QWidget* grid = window->gridPanels[0];
    const auto readFirstAcrossCell = [this, grid] {
        const int cell = cellsOf(1, 1).front();
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(grid)->tableInterface();
        return table->cellAt(cell / window->GridColumns, cell % window->GridColumns);
    };
    struct Change {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> make;
        QString toldFirst;
    };
    const std::vector<Change> changes{
        {"giving up",
         [this] {
             playPuzzle(kPuzzle);
             fake.dialogs.answers = {Dialogs::Answer::Yes};
             fake.dialogs.onShow = [](const Dialogs::Message&) {
                 askQuestionBoxOverActiveWindow();
             };
         },
         [this] {
             window->viewPuzzleWordsAction->trigger();
             settle();
             giveKeyboardBack(*window);
         },
         "The puzzle's words in its 8 rows by 13 columns: 7 - Across "},
        {"a new puzzle drawn",
         [this] {
             drawNext(kPuzzle + 1);
             click(window->startButton);
             drawNext(kPuzzle + 2);
         },
         [this] { click(window->nextPuzzleButton); }, QString("Puzzle %1: ").arg(kPuzzle + 2)},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        AccessibilityEvents heard;
        change.prepare();
        QAccessibleInterface* readBefore = readFirstAcrossCell();
        heard.clear();
        change.make();

        const QStringList told = heard.announcements();
        ASSERT_FALSE(told.isEmpty());
        EXPECT_TRUE(told.last().startsWith(change.toldFirst)) << told.last().toStdString();
        // Nothing from the cells' own controls, nor from the hidden entry box: from the grid, the
        // cells read so far told renamed, then the table's one change.
        QList<AccessibilityEvents::Event> fromGrid;
        for (const AccessibilityEvents::Event& event : heard.all()) {
            const auto* widget = qobject_cast<const QWidget*>(event.object.data());
            EXPECT_FALSE(widget != grid && widget != nullptr && grid->isAncestorOf(widget))
                << widget->metaObject()->className();
            EXPECT_FALSE(widget == window->entryBox && !event.showing &&
                         event.type == QAccessible::NameChanged);
            if (widget == grid) {
                fromGrid.append(event);
            }
        }
        ASSERT_FALSE(fromGrid.isEmpty());
        const AccessibilityEvents::Event tableChange = fromGrid.takeLast();
        EXPECT_EQ(tableChange.modelChange, QAccessibleTableModelChangeEvent::DataChanged);
        EXPECT_EQ(QRect(QPoint(tableChange.firstColumn, tableChange.firstRow),
                        QPoint(tableChange.lastColumn, tableChange.lastRow)),
                  QRect(0, 0, window->GridColumns, kGridRows));
        const int readChild = QAccessible::queryAccessibleInterface(grid)->indexOfChild(readBefore);
        int toldRenamed = 0;
        for (const AccessibilityEvents::Event& renamed : fromGrid) {
            EXPECT_EQ(renamed.type, QAccessible::NameChanged);
            if (renamed.child == readChild) {
                ++toldRenamed;
                EXPECT_EQ(renamed.name, readBefore->text(QAccessible::Name));
            }
        }
        EXPECT_EQ(toldRenamed, 1);
        // The change is told before what it tells of.
        const QList<AccessibilityEvents::Event>& all = heard.all();
        const auto changed = std::find_if(all.begin(), all.end(), [grid](const auto& event) {
            return event.object == grid && event.type == QAccessible::TableModelChanged;
        });
        const auto announced = std::find_if(all.begin(), all.end(), [&](const auto& event) {
            return event.role == QAccessible::Notification &&
                   event.name.startsWith(change.toldFirst);
        });
        EXPECT_LT(changed, announced);
    }

    // A word the person enters is heard a letter at a time, typed and in the grid.
    AccessibilityEvents heard;
    playPuzzle(kPuzzle);
    const QString word = answers(1)[0];
    QTest::keyClick(QApplication::focusWidget(), word.at(0).toLatin1());
    ASSERT_EQ(heard.of(window->entryBox, QAccessible::TextInserted).size(), 1);
    heard.clear();
    enter(word.mid(1));
    int cellsTold = 0;
    for (const int cell : cellsOf(1, 1)) {
        cellsTold +=
            int(heard.of(window->cellLetters[std::size_t(cell)], QAccessible::NameChanged).size());
    }
    EXPECT_EQ(cellsTold, word.size());
}

TEST_F(CrosswordPlayTest, DecliningToGiveUpKeepsTheResultsAndTheListInUse) {
    playPuzzle(kPuzzle);
    enter(answers(1)[0]);
    ASSERT_EQ(QApplication::focusWidget(), window->acrossList);
    fake.dialogs.answers = {Dialogs::Answer::No};
    window->viewPuzzleWordsAction->trigger();
    settle();

    EXPECT_EQ(window->FocusList, 1);
    EXPECT_EQ(window->PuzzleState, 9);
    EXPECT_TRUE(window->blankResult->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window->acrossList);
    // Writing goes on from clue to clue, without painting as the reveal does.
    enter(answers(1)[1]);
    EXPECT_EQ(lettersOf(1, 2), answers(1)[1]);
    EXPECT_EQ(cellColour(cellsOf(1, 3).front()), palette(11));
}

TEST_F(CrosswordPlayTest, TabStaysWithinTheOpenPanelsButtons) {
    const auto tabbing = [this](int presses) {
        QList<QWidget*> visited;
        for (int i = 0; i < presses; ++i) {
            press(Qt::Key_Tab);
            visited.append(QApplication::focusWidget());
        }
        return visited;
    };
    drawNext(kPuzzle);
    click(window->startButton);
    EXPECT_EQ(tabbing(4), (QList<QWidget*>{window->nextPuzzleButton, window->wordHelpOptionButton,
                                           window->exitActivityButton, window->usePuzzleButton}));
    click(window->wordHelpOptionButton);
    EXPECT_EQ(tabbing(3), (QList<QWidget*>{window->increaseButton, window->decreaseButton,
                                           window->wordHelpOkButton}));
}

TEST_F(CrosswordPlayTest, TabbingFromTheDownListToExitDropsTheDownSelection) {
    playPuzzle(kPuzzle);
    window->acrossList->setFocus(Qt::MouseFocusReason);
    press(Qt::Key_Tab); // the Across list passes Tab on to the Down list: its first clue
    ASSERT_EQ(QApplication::focusWidget(), window->downList);
    EXPECT_EQ(window->downList->ListIndex(), 0);
    const std::vector<int> down = cellsOf(2, 1);
    EXPECT_EQ(cellColour(down.front()), palette(11));

    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->exitButton);
    EXPECT_EQ(window->informationPanel->caption(), "Exit Button");
    EXPECT_EQ(window->downList->ListIndex(), -1);
    EXPECT_EQ(cellColour(down.front()), palette(15));
    EXPECT_FALSE(window->wordHelpButton->isEnabled());
    EXPECT_TRUE(window->isVisible());
    // Back in the Across list, the puzzle starts again at its first clue.
    window->acrossList->setFocus(Qt::MouseFocusReason);
    settle();
    EXPECT_EQ(window->acrossList->ListIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), window->entryBox);
}

// What each state offers, as the person sees it.
struct Offered {
    QString startButton;
    QString start; // startAction
    QString next;  // nextAction
    QString check; // checkButton, checkAction and side button 1 together
    QString wordHelpButton;
    QString wordHelpOption; // wordHelpOptionAction
    QString wordHelp;       // wordHelpAction
    QString choice;         // usePuzzleAction, nextPuzzleAction
    QString reveal;         // viewPuzzleWordsAction, side button 3
    QString level;          // levelMenu, subjectFrame, levelFrame
    bool choicePanel;
    bool clueLine;
    int entryLock;
    bool inProgress;

    bool operator==(const Offered&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Offered& o) {
    return out << o.startButton.toStdString() << " | " << o.start.toStdString() << " | "
               << o.next.toStdString() << " | " << o.check.toStdString() << " | "
               << o.wordHelpButton.toStdString() << " | " << o.wordHelpOption.toStdString() << " | "
               << o.wordHelp.toStdString() << " | " << o.choice.toStdString() << " | "
               << o.reveal.toStdString() << " | " << o.level.toStdString() << " | " << o.choicePanel
               << o.clueLine << " " << o.entryLock << o.inProgress;
}

QString state(const QAction* item) {
    return !item->isVisible() ? "hidden" : item->isEnabled() ? "on" : "off";
}

QString state(const QPushButton* button) {
    return button->text() + (button->isEnabled() ? " on" : " off");
}

// Several controls that the state table names together must agree.
QString together(std::initializer_list<bool> enabled) {
    const bool all = std::all_of(enabled.begin(), enabled.end(), [](bool on) { return on; });
    const bool none = std::none_of(enabled.begin(), enabled.end(), [](bool on) { return on; });
    return all ? "on" : none ? "off" : "mixed";
}

Offered offered(const CrosswordWindow& w, const Services& services) {
    return {state(w.startButton),
            state(w.startAction),
            state(w.nextAction),
            together({w.checkButton->isEnabled(), w.checkAction->isEnabled(),
                      w.leftToolbarButton(1)->isEnabled()}),
            state(w.wordHelpButton),
            state(w.wordHelpOptionAction),
            state(w.wordHelpAction),
            together({w.usePuzzleAction->isEnabled(), w.nextPuzzleAction->isEnabled()}),
            together({w.viewPuzzleWordsAction->isEnabled(), w.leftToolbarButton(3)->isEnabled()}),
            together({w.levelMenu->menuAction()->isEnabled(), w.subjectFrame->isEnabled(),
                      w.levelFrame->isEnabled()}),
            w.choicePanel->isVisible(),
            w.clueLine->isVisible(),
            w.EntryLock,
            services.program.PrintSettings.PrintFontColour == SharedValue(QString("S"))};
}

TEST_F(CrosswordPlayTest, EachStateOffersWhatTheStateTableSays) {
    const Offered idle{"&Start on", "on",     "hidden", "off", "&Word Help Op on",
                       "on",        "hidden", "off",    "off", "on",
                       false,       true,     1,        false};
    const Offered choosing{"&Next off", "hidden", "off", "off", "&Word Help Op off",
                           "on",        "hidden", "on",  "off", "off",
                           true,        false,    1,     true};
    const Offered playing{"&Next off", "hidden", "off", "on", "&Word Help on",
                          "hidden",    "on",     "off", "on", "off",
                          false,       true,     0,     true};
    // Given up: the clue line stays hidden until the next puzzle is used.
    const Offered finished{"&Next on", "hidden", "on",  "off", "&Word Help Op on",
                           "on",       "hidden", "off", "off", "on",
                           false,      false,    1,     false};

    EXPECT_EQ(offered(*window, services), idle);
    drawNext(kPuzzle);
    click(window->startButton);
    EXPECT_EQ(offered(*window, services), choosing);
    click(window->usePuzzleButton);
    EXPECT_EQ(offered(*window, services), playing);
    click(window->checkButton);
    EXPECT_EQ(window->PuzzleState, 9);
    EXPECT_EQ(offered(*window, services), playing) << "Results offer what Playing offers";
    fake.dialogs.answers = {Dialogs::Answer::Yes};
    window->viewPuzzleWordsAction->trigger();
    settle();
    EXPECT_EQ(offered(*window, services), finished);
    drawNext(kPuzzle + 1);
    window->nextAction->trigger();
    settle();
    EXPECT_EQ(offered(*window, services), choosing);
}

} // namespace
