#pragma once

#include <QString>

// The program's blanks are spaces: fixed-width fields are padded with them, typed words are set
// apart by them, and a cell or a caption holding only them counts as empty. Tabs, line breaks and
// other white space belong to the text and are kept.
QString trimmedLeft(const QString& text);
QString trimmedRight(const QString& text);
QString trimmedLeftAndRight(const QString& text);
