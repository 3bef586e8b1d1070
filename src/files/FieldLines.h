#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <utility>

// Reads a file of one quoted field to a line (a double quote, a text without quotes or control
// characters, a double quote, CR LF) and finds its fields again where it is damaged.
//
// A quote opens and closes every field, so the quotes decide first: control characters between
// the quotes of one field (a line feed typed into it, a tab) stay inside that field, and a text
// between a closing and an opening quote was typed inside one field with a quote, which keeps the
// text either side of it. Only none or two printable bytes there, before a field that goes on after
// its opening quote, are a line end that lost its bytes (lines joined, a CR LF turned into two
// letters).
// Elsewhere a field's text holds no control character, so the bytes below 0x20 between two texts
// are a line end, whatever they became: a line end turned into another control character or into
// a lone CR still ends one field and starts the next. Only zero bytes written over the file in
// place can hide whole lines, and only as many as their length can have held (a line takes at
// least three bytes). Where that leaves the number of lines open, a file always written with the
// same number of lines tells how many the zeros can have hidden at most; the lines after them are
// then placed as if the zeros hid all of those, and, because a file may also have lost its last
// lines, every line whose field depends on that is told as unsure.
//
// A whole line deleted or inserted leaves no trace where it was; a file of a fixed number of lines
// then has too few or too many, and what its fields hold (Rows) tells where they stand again: the
// fields after the place that fits them best are moved back by the lines missing or extra, and
// every line from the first place the damage can have been is told as unsure (FieldPlacing). A
// file that has all its lines is never moved: what a field holds is only a hint, for a person may
// type any text anywhere. One whose lines are each as written is read as it stands, whatever its
// fields hold, as the program writes it (as many lines deleted as inserted by hand cannot be told
// from it); a damaged one names the lines from where what its fields hold says lines may have
// moved.
namespace FieldLines {

struct Read {
    // The fields at the numbers of the lines they are placed on (index = line - 1), at most the
    // number of lines asked to keep: what stands between the quotes, less quotes and control
    // characters; a line that nothing was read of is empty.
    QList<QByteArray> fields;
    // The lines the file is taken to have: those read, and those taken as hidden under zeros.
    qsizetype count = 0;
    // Every line a whole field ended by CR LF, the last one too: a file as it is written.
    bool asWritten = true;
    // The first damaged line (0 for none), and whether a control character or else its quotes
    // make it so; zero bytes that hid line ends are told apart, in zeroLines.
    qsizetype firstBroken = 0;
    bool brokenByControl = false;
    // The lines overwritten with zero bytes, first and last, for every run that can have hidden
    // a line end.
    QList<std::pair<qsizetype, qsizetype>> zeroLines;
    // The lines, in order, that may show a field of another line or miss their own, because
    // the number of lines hidden, deleted or inserted before them is not known.
    QList<qsizetype> unsureLines;
};

// What the lines of a file of a fixed number of lines hold: rows of linesPerRow lines (at most 32),
// and whether a field (its text, with a blank or with nothing where a control character stood
// inside it; it stands where either can) can stand on a line of a row (place from 0). Whole rows
// missing or extra cannot be told by what they hold: they are taken as the file's last.
struct Rows {
    qsizetype linesPerRow = 1;
    std::function<bool(qsizetype place, const QByteArray& field)> fits;
};

// linesWritten: the number of lines the format always writes (0 when it varies, as for a list
// of names: lines hidden under zeros are then not counted). keep: the lines whose fields are
// kept. rows: what the lines hold, by which a line deleted or inserted is found (none: any text
// stands on any line). reads, when given, is set to how many times a byte of the file was looked
// at: the reading's work, which grows with the length of the file alone, whatever the file holds.
Read read(const QByteArray& bytes, qsizetype linesWritten, qsizetype keep, const Rows& rows = {},
          qsizetype* reads = nullptr);

} // namespace FieldLines
