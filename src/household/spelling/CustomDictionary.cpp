/*
 * Holds the user's own dictionary words, read from a file in the program folder that has one
 * Windows-1252 word per line, and answers whether a word is among them. load replaces the
 * in-memory set with the file's words, knows checks a word against that set with some case
 * folding, and add puts a word into the set and rewrites the file with that word appended.
 */
#include "CustomDictionary.h"

#include "Cp1252.h"
#include "FileSave.h"
#include "SpellingWords.h"

#include <QFile>

namespace {

// Words past this many bytes of the file are not read: a damaged file of any size stays harmless.
constexpr qint64 kLongestRead = 4 * 1024 * 1024;

QString withCapitalFirst(const QString& word) {
    QString capitalised = word.toLower();
    if (!capitalised.isEmpty()) {
        // "hELLO" becomes "Hello".
        capitalised[0] = capitalised.at(0).toUpper();
    }
    return capitalised;
}

} // namespace

CustomDictionary::CustomDictionary(const ProgramFolder& folder) : path_(folder.file(kFileName)) {}

void CustomDictionary::load() {
    words_.clear();
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    const QByteArray content = file.read(kLongestRead);
    for (const QByteArray& line : content.split('\n')) {
        // Trimming also drops the carriage return at the end of a CRLF line.
        const QString word = Cp1252::decode(line).trimmed();
        if (SpellingWords::isOneWord(word)) {
            words_.insert(word);
        }
    }
}

bool CustomDictionary::knows(const QString& word) const {
    if (words_.contains(word)) {
        return true;
    }
    const QString lower = word.toLower();
    // A word that is lower case, capitalised or all capitals matches a lower-case entry, so the
    // entry "paris" accepts "Paris" and "PARIS"; the last check lets "PARIS" also match the entry
    // "Paris". A mixed form such as "pARIS" matches only an entry spelled exactly that way.
    if (word == withCapitalFirst(word) || word == word.toUpper()) {
        if (words_.contains(lower)) {
            return true;
        }
    }
    return word == word.toUpper() && words_.contains(withCapitalFirst(word));
}

bool CustomDictionary::add(const QString& word) {
    // The set keeps the word even when reading or saving the file fails.
    words_.insert(word);

    // The old lines first, byte for byte.
    QByteArray content;
    QFile old(path_);
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly)) {
            return false;
        }
        content = old.readAll();
        if (old.error() != QFileDevice::NoError) {
            return false;
        }
    }
    // Makes sure the new word starts on a line of its own.
    if (!content.isEmpty() && !content.endsWith('\n')) {
        content += "\r\n";
    }
    return FileSave::replace(path_, content + Cp1252::encode(word) + "\r\n");
}
