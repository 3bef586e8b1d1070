/*
 * Rules for the word boxes of the quotes: which words a grouping hides as markers, how a hidden
 * caption fills as characters are typed and empties on backspace, and how Qt keys map to typable
 * characters. isHidden switches on the codes listed in groupings(). mapKey and keyCaption share
 * one index: 0–25 for the letters and 26–33 for the marks of kPunctuationKeys.
 */
#include "WordEntryRules.h"

#include "BlankTrimming.h"
#include <Qt>

namespace WordEntryRules {

namespace {

const QString kPunctuationKeys = ",;.:'-()";

bool endsWithOneOf(const QString& word, const char* characters) {
    return !word.isEmpty() && QString::fromLatin1(characters).contains(word.back());
}

} // namespace

const std::array<Grouping, 6>& groupings() {
    // Built once, on the first call; the number in each entry is the code isHidden takes for that
    // choice.
    static const std::array<Grouping, 6> table{{
        {"&3 Letters or Less", 1, "3 Letters or Less"},
        {"&4 Letters or Less", 2, "4 Letters or Less"},
        {"3 to 5 &Letter Words", 35, "3 to 5 Letter Words"},
        {"&5 Letters or More", 5, "5 Letters or More"},
        {"&6 Letters or Less", 6, "6 Letters or Less"},
        {"&All Words", 9, "All Words"},
    }};
    return table;
}

// A trailing mark counts in the length, so it allows one more character: under grouping 1, "cat,"
// (4 characters) hides as "cat" does, while "cats" shows. An empty box or an unknown code never
// hides.
bool isHidden(const QString& boxText, int grouping) {
    const QString word = trimmedLeft(boxText);
    const qsizetype n = word.size();
    if (n == 0) {
        return false;
    }
    switch (grouping) {
    case 1:
        return n <= 3 || (n == 4 && (word.front() == '(' || endsWithOneOf(word, ":.,;")));
    case 2:
        return n <= 4 || (n == 5 && endsWithOneOf(word, ";-,"));
    case 35:
        return (n >= 3 && n <= 5) || (n == 6 && endsWithOneOf(word, ";,."));
    case 5:
        return n >= 6 || (n == 5 && !endsWithOneOf(word, "-;,"));
    case 6:
        return n <= 6 || (n == 7 && endsWithOneOf(word, ".;,"));
    case 9:
        return true;
    default:
        return false;
    }
}

QString startCaption(const QString& correctText, bool hidden) {
    const QString word = trimmedLeft(correctText);
    return hidden ? QString(word.size(), kMarker) : word.toUpper();
}

// A caption without markers is wiped first, so typing on a finished word starts it over. The first
// marker takes c, and the flag is true when that was the last place: with 4 places and 2 typed,
// the next character gives false and the one after it gives true.
Typed type(const QString& caption, QChar c) {
    QString word = caption.contains(kMarker) ? caption : clearWord(caption);
    if (word.size() <= 1) {
        return {QString(c), true};
    }
    const qsizetype at = word.indexOf(kMarker);
    if (at < 0) {
        return {word, false};
    }
    word[at] = c;
    return {word, at == word.size() - 1};
}

// The rightmost non-marker becomes a marker: C, A and one marker give C and two markers.
QString backSpace(const QString& caption) {
    const QString word = trimmedLeft(caption);
    if (word.size() == 1) {
        return QString(kMarker);
    }
    QString result = word;
    for (qsizetype at = result.size() - 1; at >= 0; --at) {
        if (result.at(at) != kMarker) {
            result[at] = kMarker;
            break;
        }
    }
    return result;
}

QString clearWord(const QString& caption) {
    return QString(trimmedLeft(caption).size(), kMarker);
}

bool colouredWhenTyped(const QString& caption) {
    return caption.size() > 1;
}

// Space works with any modifiers. The colon and the brackets need Shift alone and the rest need
// none, so Shift with a letter, or any keypad key, maps to nothing.
KeyAction mapKey(int qtKey, int modifiers) {
    const int held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                                  Qt::MetaModifier | Qt::KeypadModifier);
    if (qtKey == Qt::Key_Space) {
        return {KeyAction::Space};
    }
    if (held == 0) {
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
            return {KeyAction::Type, qtKey - Qt::Key_A};
        }
        switch (qtKey) {
        case Qt::Key_Comma:
            return {KeyAction::Type, 26};
        case Qt::Key_Semicolon:
            return {KeyAction::Type, 27};
        case Qt::Key_Period:
            return {KeyAction::Type, 28};
        case Qt::Key_Apostrophe:
            return {KeyAction::Type, 30};
        case Qt::Key_Minus:
            return {KeyAction::Type, 31};
        case Qt::Key_Backspace:
            return {KeyAction::BackSpace};
        default:
            return {};
        }
    }
    if (held == Qt::ShiftModifier) {
        switch (qtKey) {
        case Qt::Key_Colon:
            return {KeyAction::Type, 29};
        case Qt::Key_ParenLeft:
            return {KeyAction::Type, 32};
        case Qt::Key_ParenRight:
            return {KeyAction::Type, 33};
        default:
            return {};
        }
    }
    return {};
}

QString keyCaption(int index) {
    if (index < 26) {
        return QString(QChar('A' + index));
    }
    return QString(kPunctuationKeys.at(index - 26));
}

} // namespace WordEntryRules
