/*
 * Reads the crossword window's grid for a screen reader, taking every cell's text, rectangle and
 * visibility from the window's cell panels and colours, with cells indexed row by row.
 */
#include "CrosswordBoardReading.h"

#include "ColorNumber.h"
#include "CrosswordPuzzle.h"
#include "CrosswordWindow.h"
#include "Panel3D.h"

#include <QLabel>

int CrosswordBoardReading::rows() const {
    return kGridRows;
}

int CrosswordBoardReading::cols() const {
    return window_.GridColumns;
}

int CrosswordBoardReading::cellAt(int row, int col) const {
    // Row-major: with 10 columns, row 2, column 3 is cell 23.
    return row * window_.GridColumns + col;
}

QString CrosswordBoardReading::cellText(int row, int col) const {
    const int cell = cellAt(row, col);
    // Tested first, so a blocked cell is read with no number or verdict.
    if (window_.cellColour(cell) == ColorNumber::toColor(CrosswordWindow::kBlockedColour)) {
        return "black square";
    }
    const QString number = window_.cellPanels[std::size_t(cell)]->caption();
    const QString letter = window_.cellLetters[std::size_t(cell)]->text();
    QString text = (number.isEmpty() ? QString() : number + ' ') +
                   (letter.isEmpty() ? QStringLiteral("blank") : letter);
    // The check colours a wrong word's letters light red, and a word left blank light magenta:
    // its empty cells, or its letters.
    const QColor blankWord = ColorNumber::palette(13);
    // Whether a letter is present decides which colour marks a blank word: an empty cell's own
    // colour, otherwise its letter's, giving for example "7 blank, in a blank word".
    if (!letter.isEmpty() && window_.letterColour(cell) == ColorNumber::palette(12)) {
        text += ", wrong";
    } else if (letter.isEmpty() ? window_.cellColour(cell) == blankWord
                                : window_.letterColour(cell) == blankWord) {
        text += ", in a blank word";
    }
    return text;
}

QRect CrosswordBoardReading::cellRect(int row, int col) const {
    return window_.cellPanels[std::size_t(cellAt(row, col))]->geometry();
}

bool CrosswordBoardReading::cellInView(int row, int col) const {
    return !window_.cellPanels[std::size_t(cellAt(row, col))]->isHidden();
}

QPoint CrosswordBoardReading::currentCell() const {
    // The inverse of cellAt, as (x, y): cursor 23 with 10 columns gives column 3, row 2.
    return {window_.gridCursor() % window_.GridColumns, window_.gridCursor() / window_.GridColumns};
}
