/*
 * Applies a list of auto-correct pairs to rows of text, replacing each whole-word occurrence of a
 * misspelling, found without regard to case, with its correction. The pairs are applied one after
 * another, and each rewrites every non-blank row from firstRow on, so a later pair sees the text
 * that earlier pairs produced. A pair whose trimmed misspelling equals the end marker in capitals
 * ends the pass, and pairs with a blank misspelling are skipped. The case of the replaced word
 * decides the correction's case: a capital first letter gives a capitalised correction, and
 * anything else gives all lower case.
 */
#include "AutoCorrectSpread.h"

#include "BlankTrimming.h"
#include "SpellingWords.h"

namespace {

// The first place from `from` where pattern stands in text, compared without case; -1 if none.
qsizetype findIgnoringCase(const QString& text, const QString& pattern, qsizetype from) {
    // Tries every start from `from` on, and stops where the pattern would run past the end of the
    // text.
    for (qsizetype at = from; at + pattern.size() <= text.size(); ++at) {
        if (SpellingWords::equalIgnoringCase(QStringView(text).mid(at, pattern.size()), pattern)) {
            return at;
        }
    }
    return -1;
}

QString spreadPair(const AutoCorrectPair& pair, const QString& row, qsizetype lengthLimit) {
    // Padding the row and the pattern with a blank at each side means only a whole word bounded by
    // blanks or the row's ends can match: " cat " is not found in " concat ".
    QString text = u' ' + row + u' ';
    const QString pattern = u' ' + pair.misspelling + u' ';
    const QString replacement = u' ' + pair.correction + u' ';
    // Upper-cases the padding blank and the first letter, and lower-cases the rest: the correction
    // "tHE" becomes " The ".
    const QString capitalised = replacement.left(2).toUpper() + replacement.mid(2).toLower();
    const QString small = replacement.toLower();
    qsizetype at = findIgnoringCase(text, pattern, 0);
    while (at >= 0) {
        // The character after the match's opening blank is the found word's first letter; a
        // character with no lower case, such as a digit, equals its upper case and so gives the
        // capitalised form.
        const QChar first = text.at(at + 1);
        const QString& inserted = first == first.toUpper() ? capitalised : small;
        text.replace(at, pattern.size(), inserted);
        // From the inserted correction's closing blank, which may open the next word.
        at = findIgnoringCase(text, pattern, at + inserted.size() - 1);
    }
    // Trimming removes the padding blanks, and the result is then cut to lengthLimit characters,
    // so a longer correction can push the end of the row off.
    return trimmedLeftAndRight(text).left(lengthLimit);
}

} // namespace

void SpreadAutoCorrections(const QList<AutoCorrectPair>& pairs, QStringList& rows,
                           qsizetype firstRow, qsizetype lengthLimit) {
    const QString endMarker = SpellingWords::capitals(QString::fromLatin1(kAutoCorrectEndMarker));
    for (const AutoCorrectPair& pair : pairs) {
        // The marker closes the list, so no pair after it is ever applied.
        if (trimmedLeftAndRight(pair.misspelling) == endMarker) {
            return;
        }
        if (trimmedLeftAndRight(pair.misspelling).isEmpty()) {
            continue;
        }
        // A negative firstRow starts at row 0.
        for (qsizetype row = std::max<qsizetype>(firstRow, 0); row < rows.size(); ++row) {
            // Blank rows are left exactly as they are, with no padding or trimming.
            if (trimmedLeftAndRight(rows.at(row)).isEmpty()) {
                continue;
            }
            rows[row] = spreadPair(pair, rows.at(row), lengthLimit);
        }
    }
}
