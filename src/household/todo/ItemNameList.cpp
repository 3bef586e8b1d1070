/*
 * Holds item names in which a single empty entry stands for an empty list, so the list never holds
 * zero entries through these methods. Matching ignores case. contains() ignores trailing blanks,
 * remove() blanks at both ends, and suggestion() matches a prefix after leading blanks are dropped
 * from what was typed.
 */
#include "ItemNameList.h"

#include "BlankTrimming.h"
#include "ToDoFiles.h"

bool ItemNameList::contains(const QString& text) const {
    // Only trailing blanks are ignored, so " Milk" and "milk" differ.
    const QString wanted = trimmedRight(text).toUpper();
    for (const QString& name : names_) {
        if (trimmedRight(name).toUpper() == wanted) {
            return true;
        }
    }
    return false;
}

// The lone empty entry is overwritten rather than added to. Otherwise names beyond kMaxNames are
// refused. Duplicates are not checked here.
bool ItemNameList::append(const QString& text) {
    if (names_.size() == 1 && names_.first().isEmpty()) {
        names_.first() = text;
        return true;
    }
    if (names_.size() >= ToDoFiles::kMaxNames) {
        return false;
    }
    names_.append(text);
    return true;
}

// Only the first match is removed. Removing the last name clears it instead, keeping one empty
// entry.
bool ItemNameList::remove(const QString& text) {
    const QString wanted = text.trimmed().toUpper();
    for (qsizetype slot = 0; slot < names_.size(); ++slot) {
        if (names_.at(slot).trimmed().toUpper() != wanted) {
            continue;
        }
        if (names_.size() == 1) {
            names_.first().clear();
        } else {
            names_.removeAt(slot);
        }
        return true;
    }
    return false;
}

// Returns the first name, as stored, whose start matches the typed text case-insensitively. For
// example, "  ap" becomes "AP" and matches "Apples". Trailing blanks typed do count. Empty or
// all-blank input gives an empty string.
QString ItemNameList::suggestion(const QString& typed) const {
    const QString start = trimmedLeft(typed).toUpper();
    if (start.isEmpty()) {
        return {};
    }
    for (const QString& name : names_) {
        if (name.left(start.size()).toUpper() == start) {
            return name;
        }
    }
    return {};
}
