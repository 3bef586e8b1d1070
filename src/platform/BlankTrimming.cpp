/*
 * Strips spaces only, from either end or both, through one helper that narrows a start and an end
 * index.
 */
#include "BlankTrimming.h"

namespace {

QString trimmed(const QString& text, bool left, bool right) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (left && start < end && text.at(start) == u' ') {
        ++start;
    }
    // The end > start test stops this scan where the left one ended, so a text of only spaces
    // gives an empty string.
    while (right && end > start && text.at(end - 1) == u' ') {
        --end;
    }
    return text.mid(start, end - start);
}

} // namespace

QString trimmedLeft(const QString& text) {
    return trimmed(text, true, false);
}

QString trimmedRight(const QString& text) {
    return trimmed(text, false, true);
}

QString trimmedLeftAndRight(const QString& text) {
    return trimmed(text, true, true);
}
