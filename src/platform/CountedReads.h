#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <type_traits>

// A text (a QString or a QByteArray) as a reader goes through it, counting how many times it
// looks at a character: the reader's work, which a test compares between texts of two lengths
// (a reader that reads a text twice as long in four times the reads has a search that starts
// over again and again).
template <typename Text> struct CountedReads {
    const Text& text;
    qsizetype reads = 0;

    auto at(qsizetype i) {
        ++reads;
        return text.at(i);
    }
    // The characters from `from` up to `to`, each read once.
    auto part(qsizetype from, qsizetype to) {
        reads += to - from;
        if constexpr (std::is_same_v<Text, QString>) {
            return QStringView(text).mid(from, to - from);
        } else {
            return QByteArrayView(text.constData() + from, to - from);
        }
    }
};
