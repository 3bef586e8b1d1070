/*
 * Maps an entry of the clue arrays to its answer, its name and the grid cells it fills. entrySpan
 * reads the start cell and the answer's length, cellsFromExtent turns that span into cell indices,
 * and entryCells chains the two. Every array read goes through element, which gives an empty
 * string outside the array.
 */
#include "EntryCells.h"

#include "NumericValue.h"

namespace {

template <std::size_t N> QString element(const std::array<QString, N>& texts, int index) {
    return index >= 0 && index < int(N) ? texts[std::size_t(index)] : QString();
}

} // namespace

QString entryAnswer(const ClueArrays& clues, int direction, int entry) {
    return direction == 1 ? element(clues.AcrossWord, entry) : element(clues.DownWord, entry);
}

QString entryName(const ClueArrays& clues, int direction, int entry) {
    return direction == 1 ? element(clues.AcrossNum, entry).trimmed() + " - Across"
                          : element(clues.DownNum, entry).trimmed() + " - Down";
}

EntrySpan entrySpan(const ClueArrays& clues, int direction, int entry, int columns) {
    const QString startText =
        direction == 1 ? element(clues.AcrossStart, entry) : element(clues.DownStart, entry);
    const int start = numericValue(startText);
    const int length = int(entryAnswer(clues, direction, entry).size());
    // Example: a 4-letter Down answer starting at cell 3 in 15 columns gives extent 3 + 15 * 3 =
    // 48, while the same Across answer gives extent 3. An empty answer yields no cells either way.
    return {start, direction == 1 ? length - 1 : start + columns * (length - 1)};
}

std::vector<int> cellsFromExtent(int direction, int start, int extent, int columns, int lastCell) {
    std::vector<int> cells;
    const int step = direction == 1 ? 1 : columns;
    const int last = direction == 1 ? start + extent : extent;
    // A zero or negative column count would never advance a Down walk, so it yields no cells.
    if (step <= 0) {
        return cells;
    }
    for (int cell = start; cell <= last; cell += step) {
        if (cell >= 0 && cell <= lastCell) {
            cells.push_back(cell);
        }
    }
    return cells;
}

std::vector<int> entryCells(const ClueArrays& clues, int direction, int entry, int columns,
                            int lastCell) {
    const EntrySpan span = entrySpan(clues, direction, entry, columns);
    return cellsFromExtent(direction, span.start, span.extent, columns, lastCell);
}
