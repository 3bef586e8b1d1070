#pragma once

#include <QByteArray>
#include <QList>

#include <utility>

// Reads a file of one quoted field to a line (a double quote, a text without quotes or control
// characters, a double quote, CR LF) in the order its lines stand, and finds its fields again
// where it is damaged. What a field holds never decides where it stands: a person may type any
// text into any field.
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
// A whole line deleted or inserted leaves no trace where it was: the lines are read as they
// stand, and the file's count of lines (Read::count), against the number the format writes, tells
// the reader of the format that lines are missing or extra.
namespace FieldLines {

struct Read {
    // The fields at the numbers of the lines they are placed on (index = line - 1), at most the
    // number of lines asked to keep: what stands between the quotes, less quotes and control
    // characters; a line that nothing was read of is empty.
    QList<QByteArray> fields;
    // The lines the file is taken to have: those read, and those taken as hidden under zeros.
    qsizetype count = 0;
    // The fewest lines the file can have. Less than count where zeros were taken to hide lines
    // that no count of lines fixes, in a file short of the lines its format writes or whose last
    // line was cut short: every line from the first zeros on may then stand up to count -
    // fewestCount lines before the one it is placed on, its end too.
    qsizetype fewestCount = 0;
    // Every line a whole field ended by CR LF, the last one too: a file as it is written.
    bool asWritten = true;
    // The file ends with a line end (CR LF or LF): its last line was not cut short.
    bool lastLineEnded = false;
    // The file ends inside a field, before its closing quote: it was cut there.
    bool lastFieldCut = false;
    // The first damaged line (0 for none), and whether a control character or else its quotes
    // make it so; zero bytes that hid line ends are told apart, in zeroLines.
    qsizetype firstBroken = 0;
    bool brokenByControl = false;
    // The first line damaged by its quotes (0 for none): a quote lost or typed in, or a line end
    // turned into printable bytes, which may have joined two lines or split one. Control
    // characters alone change no count of lines: inside a field's quotes they stay in it, and
    // elsewhere they end a line as its line end did.
    qsizetype firstBrokenQuotes = 0;
    // The first line followed by empty lines (CR LFs, more than the one that ends it), 0 for
    // none, and how many: lines typed in by hand, which hold no field and move none.
    qsizetype emptyLinesAfter = 0;
    qsizetype emptyLines = 0;
    // The lines overwritten with zero bytes, first and last, for every run that can have hidden
    // a line end.
    QList<std::pair<qsizetype, qsizetype>> zeroLines;
    // The lines, in order, that may show a field of another line or miss their own, because
    // the number of lines the zeros hid before them is not known: those a piece that shows text
    // (a quote alone is none) may belong on.
    QList<qsizetype> unsureLines;
};

// linesWritten: the number of lines the format always writes (0 when it varies, as for a list
// of names: lines hidden under zeros are then not counted). keep: the lines whose fields are
// kept. reads, when given, is set to how many times a byte of the file was looked at: the
// reading's work, which grows with the length of the file alone, whatever the file holds.
Read read(const QByteArray& bytes, qsizetype linesWritten, qsizetype keep,
          qsizetype* reads = nullptr);

} // namespace FieldLines
