#pragma once

#include "PrintDocument.h"
#include "PrintFont.h"

#include <gtest/gtest.h>

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

// Where the text of a printed PDF file lands, as poppler's pdftotext reads it back (-bbox), to
// hold it against a document's own layout.
namespace PdfWords {

struct Word {
    int page = 0; // from 0
    QString text;
    QRectF box; // points from the paper's top left corner
};

// The words of the file, page by page; nothing when pdftotext is not installed or fails.
std::optional<QList<Word>> read(const QString& pdfFile);

// pdftotext gives a word the box from its baseline up by the ascent and down by the descent that
// the file's font descriptor gives its face, which the print engine copies from the face's header
// unscaled: in some faces (Nimbus Roman's OpenType files) far less than the face's lines reach,
// in others (Type 1 files) more than the font engine's metrics rounded to whole pixels. These read
// a word's place back from its box, whatever the face, for a word printed in font (of any size).
// The size in points the word printed in.
double sizeOf(const Word& word, const PrintFont& font);
// The box of the word's line: from its baseline up by the face's ascent and down by its descent,
// as the face's own metrics give them unrounded, in points from the paper's top left corner.
QRectF lineBoxOf(const Word& word, const PrintFont& font);

// The text of each page of the file, its words joined by blanks; nothing when the file cannot
// be read.
std::optional<QStringList> pageTexts(const QString& pdfFile);

// How far the printed text lies from where the document placed it, in points: the largest
// distance of the top left corner of the line box of a placed text's first word from where the
// layout put it. Every text
// must be found; a text that is missing in the file counts as infinitely far.
struct Offset {
    double x = 0;
    double y = 0;
    QString worst; // the text furthest off
};
Offset offsetFrom(const PrintDocument& document, const QList<Word>& words);

// Whether a PDF file holds the document's pages with every text within a point of its place.
testing::AssertionResult printedAsLaidOut(const QString& pdfFile, const PrintDocument& document);

} // namespace PdfWords
