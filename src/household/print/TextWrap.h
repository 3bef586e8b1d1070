#pragma once

#include "PrintFont.h"

#include <QString>
#include <QStringList>

// Breaking a text into lines that fit their room, in a print font; the one way paragraphs and
// texts kept within a column are wrapped.
namespace TextWrap {

// The longest start of text no wider than room.
qsizetype fittingLength(const PrintFont& font, const QString& text, double room);

// The lines text wraps into at blanks, the first within firstRoom and the others within room; a
// word wider than its line breaks between letters, taking at least one, so that every line takes
// something. The blanks a line breaks at go with neither line.
QStringList lines(const PrintFont& font, const QString& text, double firstRoom, double room);

} // namespace TextWrap
