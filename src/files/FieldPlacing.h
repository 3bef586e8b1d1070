#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

// Where the fields of a file of rows of a fixed number of lines stand again when lines of it were
// deleted or inserted, which leaves no trace where they were: only what a field holds tells the
// places of a row it can stand on (an item on the first, dates on the others), and so, where it
// stands where it cannot, that a line before it went missing or came in.
//
// The fields are placed where the fewest of them stand where they cannot, then with the fewest
// lines taken as deleted before a field or fields left out as inserted (a file with lines fewer
// had lines deleted rather than inserted, one with more the other way round), the deletions as
// late and the insertions as early as they can be, leaving out an empty field rather than a text.
// What is missing or extra beyond that is taken as the file's end: whole rows, which no field can
// tell, or lines a cut took; lines short or extra that are not whole rows count as much as a line
// deleted or inserted elsewhere. Every line from the first field that a placing as good moves is
// unsure. No field is left where it cannot stand: one that fits nowhere is left out as inserted,
// which costs less.
namespace FieldPlacing {

struct Field {
    qsizetype line = 0;     // where it was read, from 0
    quint32 fitsAt = ~0U;   // the places of a row it can stand on, one bit each
    bool holdsText = false; // it is not empty
    bool whole = false;     // it has its quotes and text as written
};

struct Placing {
    std::vector<qsizetype> lines; // each field's line; -1 for one left out as inserted
    qsizetype moved = 0;          // lines taken as deleted (positive) or inserted (negative)
    // The line of the first field that a placing as good moves.
    std::optional<qsizetype> firstMoved;
    // The first line of those unsure from there on.
    std::optional<qsizetype> unsureFrom;
};

// missing: the lines the file lacks (negative: the lines it has too many); cutOff: its last line is
// cut off, so it may have lost any number of lines there; keep: the lines whose fields count.
Placing place(const std::vector<Field>& fields, qsizetype missing, bool cutOff,
              qsizetype linesPerRow, qsizetype keep);

} // namespace FieldPlacing
