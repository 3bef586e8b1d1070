#include "TextWrap.h"

#include "TextMeasure.h"

#include <algorithm>

namespace TextWrap {

qsizetype fittingLength(const PrintFont& font, const QString& text, double room) {
    const auto fits = [&](qsizetype length) {
        return TextMeasure::width(font, text.left(length)) <= room;
    };
    // A long text is measured in starts whose length doubles until one no longer fits: it is
    // measured whole only when every shorter doubled start fits, that is when it is at most twice
    // as long as a start that fits. Then the gap between what fits and what does not is halved
    // until they meet.
    constexpr qsizetype kShort = 256;
    qsizetype fitting = 0;
    qsizetype tooLong = text.size();
    if (text.size() > kShort) {
        tooLong = kShort / 4;
        while (tooLong < text.size() && fits(tooLong)) {
            fitting = tooLong;
            tooLong *= 2;
        }
        tooLong = std::min(tooLong, text.size());
    }
    if (tooLong == text.size() && fits(text.size())) {
        return text.size();
    }
    while (tooLong - fitting > 1) {
        const qsizetype middle = fitting + (tooLong - fitting) / 2;
        (fits(middle) ? fitting : tooLong) = middle;
    }
    return fitting;
}

QStringList lines(const PrintFont& font, const QString& text, double firstRoom, double room) {
    QStringList lines;
    QString rest = text;
    double lineRoom = firstRoom;
    while (true) {
        const qsizetype fits = fittingLength(font, rest, lineRoom);
        if (fits == rest.size()) {
            lines.append(rest);
            return lines;
        }
        // The line ends before the run of blanks it breaks at; where only blanks come before
        // them, or none is within reach, it breaks between letters.
        qsizetype end = rest.lastIndexOf(' ', fits);
        while (end > 0 && rest.at(end - 1) == ' ') {
            --end;
        }
        if (end <= 0) {
            end = std::max<qsizetype>(1, fits);
        }
        lines.append(rest.left(end));
        qsizetype cut = end;
        while (cut < rest.size() && rest.at(cut) == ' ') {
            ++cut;
        }
        rest = rest.mid(cut);
        lineRoom = room;
        if (rest.isEmpty()) {
            return lines;
        }
    }
}

} // namespace TextWrap
