// Picking a clue (from a clue list or a numbered cell), typing its word into the entry box and
// writing the word into the grid, which moves on to the next clue.
#include "CrosswordWindow.h"

#include "Announcement.h"
#include "BlankTrimming.h"
#include "ColorNumber.h"
#include "CrosswordBoardReading.h"
#include "CrosswordPuzzle.h"
#include "ElasticResizer.h"
#include "EntryCells.h"
#include "ListBox.h"
#include "NumberedCellCycle.h"
#include "NumericValue.h"
#include "Panel3D.h"
#include "QueuedKeystroke.h"
#include "Twips.h"
#include "WordEntryBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

ListBox* CrosswordWindow::clueList(int direction) const {
    return direction == 1 ? acrossList : downList;
}

void CrosswordWindow::ShowClue(int direction) {
    const bool across = direction == 1;
    ListBox* list = clueList(direction);
    if (PuzzleState == 9) {
        HideResultsIfShown();
    }
    entryBox->show();
    entryBox->setWord(QString());
    if (!across) {
        EntryText.clear();
        EntryLength = 0;
    }
    const QString item = list->selectedText();
    if (numericValue(item) <= 0) {
        informationPanel->setCaption(QString());
        clueLine->clear();
        return;
    }
    QRect box = entryBox->geometry();
    box.setLeft(Twips::toPixels(6000));
    box.setWidth(Twips::toPixels(100));
    entryBox->setGeometry(box);
    informationPanel->setCaption(trimmedLeft(item).left(2) + (across ? " - Across" : " - Down"));
    if (across) {
        EntryText.clear();
        EntryLength = 0;
    }

    // The entry box stands right after the clue's colon, a small gap of the window's scale
    // away: the clue is measured in the font it shows in, which grows and shrinks with the window.
    const qsizetype hyphen = item.indexOf('-');
    const QString clue = ' ' + item.mid(hyphen + 2) + ':';
    clueLine->setText(clue + QString(30, ' '));
    clueLineMeasure->setText(clue);
    clueLineMeasure->resize(clueLineMeasure->fontMetrics().horizontalAdvance(clue),
                            clueLineMeasure->height());
    const double scale = resizer != nullptr ? resizer->factor(*clueLine) : 1.0;
    const int left = clueLine->x() + clueLineMeasure->width() + Twips::toPixels(120 * scale);

    SelectedClue = list->ListIndex() + 1;
    const QString answer = entryAnswer(Clues, direction, SelectedClue);
    int width = int(trimmedLeft(answer).size()) * (across ? 190 : 200);
    if (width < 600) {
        width = 700;
    }
    if (program_.ScreenMode == 0) {
        width += 300;
    }
    entryBox->setGeometry(left, box.top(), Twips::toPixels(width * scale), box.height());
    entryBox->show();

    // The clue is told with its number and length as it is selected, wherever the focus is,
    // and the letters its word already holds ("Y, blank, blank"); the entry box is described by
    // it. A clue list holding the focus has just read the clue's item ("8 - THE DAY AFTER
    // TODAY"): told then is only what the item does not say.
    const QString length = QString("%1 letters").arg(trimmedLeft(answer).trimmed().size());
    QStringList inWord;
    bool anyLetter = false;
    for (const int cell : entryCells(Clues, direction, SelectedClue, GridColumns, GridLastCell)) {
        const QString letter = cellLetters[std::size_t(cell)]->text().trimmed();
        anyLetter = anyLetter || !letter.isEmpty();
        inWord << (letter.isEmpty() ? QStringLiteral("blank") : letter);
    }
    const QString inGrid = anyLetter ? ": " + inWord.join(", ") : QString();
    entryBox->setClue(QString("%1: %2, %3%4")
                          .arg(entryName(Clues, direction, SelectedClue),
                               item.mid(hyphen + 2).trimmed(), length, inGrid));
    if (clueToldAhead_) {
        Announcement::announce(
            *informationPanel,
            clueItemRead_ ? QString("%1, %2%3").arg(across ? "Across" : "Down", length, inGrid)
                          : entryBox->accessibleDescription());
    }
    clueItemRead_ = false;
    (across ? AcrossListIndex : DownListIndex) = SelectedClue - 1;
    SelectedAnswer = answer;
    SelectedDirection = direction;
    HighlightEntry();
    FocusList = direction;
}

void CrosswordWindow::ShowAcrossClueOnFocus() {
    const QScopedValueRollback takingFocus(clueListTakingFocus_, true);
    FocusList = 1;
    downList->deselect(DownListIndex);
    if (EntryLock == 1) {
        NotStartedMessage();
        return;
    }
    ShowClue(1);
    // A puzzle just put in use starts at its first Across clue, with the entry box ready: the
    // box reads the clue as it takes the focus. Reached by Tab or Shift+Tab, the list starts
    // afresh too but keeps the focus, so that the keys move on through the window from it.
    if (DownListIndex == kFreshPuzzle) {
        const bool toEntryBox = !acrossListReachedByTab_;
        clueToldAhead_ = !toEntryBox;
        acrossList->setListIndex(0);
        clueToldAhead_ = true;
        AcrossListIndex = 0;
        DownListIndex = 0;
        if (toEntryBox) {
            queueKeystroke(*this, Qt::Key_Return, "\r");
        }
    }
    SelectedDirection = 1;
    // Out of the tab order, Tab typed in the Across list arrives as a key: on to the Down list.
    ClearTabStops();
    if (WordHelpsLeft > 0) {
        wordHelpButton->setEnabled(true);
        wordHelpAction->setEnabled(true);
    }
}

void CrosswordWindow::ShowDownClueOnFocus() {
    const QScopedValueRollback takingFocus(clueListTakingFocus_, true);
    FocusList = 2;
    acrossList->deselect(AcrossListIndex);
    if (EntryLock == 1) {
        NotStartedMessage();
        return;
    }
    ShowClue(2);
    if (GoToFirstDownClue == 99) {
        GoToFirstDownClue = 0;
        downList->setListIndex(0);
    }
    SelectedDirection = 2;
    SetClueTabStops();
    if (WordHelpsLeft > 0) {
        wordHelpButton->setEnabled(true);
        wordHelpAction->setEnabled(true);
    }
}

void CrosswordWindow::TakeKeyFromClueList(int direction, int code) {
    if (direction == 1 && code == 9) {
        SetClueTabStops();
        GoToFirstDownClue = 99;
        downList->setFocus(Qt::TabFocusReason);
        return;
    }
    // Typing in a list types into the entry box.
    PendingKey = code;
    FocusEntryBox();
}

bool CrosswordWindow::TakeGridKey(int key) {
    const int row = gridCursor_ / GridColumns;
    const int col = gridCursor_ % GridColumns;
    int moved = gridCursor_;
    switch (key) {
    case Qt::Key_Left:
        moved = col > 0 ? gridCursor_ - 1 : gridCursor_;
        break;
    case Qt::Key_Right:
        moved = col + 1 < GridColumns ? gridCursor_ + 1 : gridCursor_;
        break;
    case Qt::Key_Up:
        moved = row > 0 ? gridCursor_ - GridColumns : gridCursor_;
        break;
    case Qt::Key_Down:
        moved = row + 1 < kGridRows ? gridCursor_ + GridColumns : gridCursor_;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        CellClick(gridCursor_);
        return true;
    default:
        return false;
    }
    gridCursor_ = moved;
    AccessibleTable::currentCellFocused(*gridPanels[0], *boardReading_);
    return true;
}

void CrosswordWindow::CellClick(int cell) {
    if (EntryLock == 1) {
        NotStartedMessage();
        return;
    }
    if (numericValue(cellPanels[std::size_t(cell)]->caption()) >= 1) {
        PickEntryAtCell(cell);
    }
}

void CrosswordWindow::PickEntryAtCell(int cell) {
    if (PuzzleState == 9) {
        HideResultsIfShown();
    }
    SelectedDirection = 0;
    entryBox->show();
    entryBox->setWord(QString());
    EntryText.clear();
    EntryLength = 0;
    const int number = numericValue(cellPanels[std::size_t(cell)]->caption());
    const CellPick pick = pickNumberedCell(Clues, number, LastPickedNumber, CellPickState);
    if (pick.direction == 0) {
        return;
    }
    SelectedClue = pick.entry;
    SelectedDirection = pick.direction;
    SelectedAnswer = entryAnswer(Clues, pick.direction, pick.entry);
    ListBox* list = clueList(pick.direction);
    list->setListIndex(pick.entry - 1);
    HighlightEntry();
    list->setFocus(Qt::OtherFocusReason);
    program_.SignalValue = 0;
    PendingKey = 0;
}

void CrosswordWindow::FocusEntryBox() {
    if (!entryBox->isHidden()) {
        entryBox->setFocus(Qt::OtherFocusReason);
    }
}

void CrosswordWindow::TypePendingKey() {
    // A key typed in a clue list is typed here.
    if (PendingKey > 0) {
        TypeLetter(0);
    }
}

void CrosswordWindow::MoveThroughClues(const QKeyEvent& key) {
    ListBox* list = clueList(SelectedDirection);
    program_.SignalValue = list->ListIndex();
    const int position = int(program_.SignalValue);
    list->setFocus(Qt::OtherFocusReason);
    const int next = key.key() == Qt::Key_Down ? position + 1 : position - 1;
    if (next >= 0 && next < list->count()) {
        list->setListIndex(next);
    }
}

void CrosswordWindow::SubmitEntry() {
    if (!entryBox->word().isEmpty()) {
        WriteEntryToGrid();
        return;
    }
    clueList(SelectedDirection)->setFocus(Qt::OtherFocusReason);
    EntryText.clear();
    EntryLength = 0;
}

void CrosswordWindow::TypeLetter(int k) {
    program_.SignalValue = clueList(SelectedDirection)->ListIndex();
    // Blanks, digits and punctuation typed here are ignored without a sound.
    if (k > 13 && k < 65) {
        return;
    }
    if (PuzzleState == 9) {
        HideResultsIfShown();
    }
    if (PendingKey > 0) {
        k = PendingKey;
    }
    // Enter typed in a list only brings the focus here.
    if (PendingKey != 13) {
        if (k == 8) {
            if (EntryLength > 0) {
                EntryText.chop(1);
                entryBox->setWord(EntryText);
                EntryLength = int(EntryText.size());
            }
        } else if (EntryLength >= SelectedAnswer.size()) {
            if (k != 32) {
                services_.sound.beep();
            }
        } else {
            EntryText += QString(QChar(k)).toUpper();
            entryBox->setWord(EntryText);
            EntryLength = int(EntryText.size());
        }
    }
    PendingKey = 0;
}

void CrosswordWindow::WriteEntryToGrid() {
    const QString word = entryBox->word();
    const int direction = SelectedDirection == 1 ? 1 : 2;
    const EntrySpan span = entrySpan(Clues, direction, SelectedClue, GridColumns);
    EntryStartCell = span.start;
    EntryExtent = span.extent;
    const std::vector<int> cells =
        cellsFromExtent(direction, span.start, span.extent, GridColumns, GridLastCell);
    QStringList letters;
    for (std::size_t n = 0; n < cells.size(); ++n) {
        const int cell = cells[n];
        setLetterColour(cell, ColorNumber::palette(1));
        cellLetters[std::size_t(cell)]->setText(word.mid(qsizetype(n), 1));
        letters << word.mid(qsizetype(n), 1);
        if (FocusList == 3) {
            paintCell(cell, ColorNumber::palette(15));
        }
    }
    // On to the next clue: after the last Across clue the first Down clue, after the last Down
    // clue the first Across clue again.
    if (RevealInProgress != 98) {
        // The letters now stand in the grid while the focus moves on: the word is told where it
        // went, spelled as a clue spells what its word holds, before the next clue.
        letters.removeAll(QString());
        Announcement::announce(
            *gridPanels[0],
            QString("%1 entered at %2: %3")
                .arg(word, entryName(Clues, direction, SelectedClue), letters.join(", ")));
        if (direction == 1) {
            if (acrossList->setListIndex(acrossList->ListIndex() + 1)) {
                acrossList->setFocus(Qt::OtherFocusReason);
            } else {
                GoToFirstDownClue = 99;
                downList->setFocus(Qt::OtherFocusReason);
            }
        } else if (downList->setListIndex(downList->ListIndex() + 1)) {
            downList->setFocus(Qt::OtherFocusReason);
        } else {
            acrossList->setListIndex(0);
            acrossList->setFocus(Qt::OtherFocusReason);
        }
    }
    EntryText.clear();
    EntryLength = 0;
    entryBox->setWord(QString());
}

void CrosswordWindow::DeselectClues() {
    if (acrossList->count() >= 1) {
        acrossList->deselect(acrossList->ListIndex());
        downList->deselect(downList->ListIndex());
    }
}
