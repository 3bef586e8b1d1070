#pragma once

#include <QString>

// Whether every character of part stands in whole, in order: what is left of a text that lost
// some of its bytes (cut short, overwritten, a blank turned into a line feed).
inline bool isPartOf(const QString& part, const QString& whole) {
    qsizetype at = 0;
    for (const QChar c : part) {
        at = whole.indexOf(c, at);
        if (at < 0) {
            return false;
        }
        ++at;
    }
    return true;
}
