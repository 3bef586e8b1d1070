/*
 * Reads back where the words of a printed PDF landed, by running pdftotext -bbox and parsing its
 * output, and holds them against a document's layout. pdftotext builds a word's box from the
 * file's font descriptor. So extentsOf measures each face once, both as that descriptor gives it
 * and as the face's own lines reach, and sizeOf and lineBoxOf turn a box back into a size and a
 * line box. offsetFrom matches the first word of each laid-out text with the nearest like word on
 * its page, and printedAsLaidOut checks the page count and then that worst offset.
 */
#include "PdfWords.h"

#include "TextMeasure.h"

#include <QFontMetricsF>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocumentFragment>
#include <private/qfontengine_p.h>
#include <private/qrawfont_p.h>

#include <cmath>
#include <limits>
#include <map>
#include <tuple>

namespace PdfWords {

std::optional<QList<Word>> read(const QString& pdfFile) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) {
        return std::nullopt;
    }
    QProcess process;
    process.start(pdftotext, {"-bbox", pdfFile, "-"});
    // Nothing also when pdftotext runs past 30 seconds or exits with an error.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return std::nullopt;
    }
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // A word that reaches past the paper's top or left edge has a negative place: it is read too.
    static const QRegularExpression tag(
        R"re(<page\b|<word xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="(-?[\d.]+)" yMax="(-?[\d.]+)">([^<]*)</word>)re");
    QList<Word> words;
    // Starts before the first page: the first page tag makes it 0, and each later one counts on.
    int page = -1;
    // One pattern for both tags keeps the matches in file order, so every word gets the page of
    // the last page tag before it.
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        if (match.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        // pdftotext writes a word's text escaped as HTML; this turns entities such as &amp; back
        // into characters.
        words.append({page, QTextDocumentFragment::fromHtml(match.captured(5)).toPlainText(),
                      QRectF(topLeft, bottomRight)});
    }
    return words;
}

namespace {

// How far a face reaches above and below the baseline, in ems: as the file's font descriptor
// says, and as the face's lines reach.
struct Extents {
    double fileAscent;
    double fileDescent;
    double lineAscent;
    double lineDescent;
};

const Extents& extentsOf(const PrintFont& font) {
    // Cached by face and not by size, since the values are in ems; a std::map keeps references to
    // its entries valid as more are added.
    static std::map<std::tuple<QString, bool, bool>, Extents> known;
    const auto key = std::tuple(font.name, font.bold, font.italic);
    if (const auto found = known.find(key); found != known.end()) {
        return found->second;
    }
    QFont face = referenceFont(font);
    // The font engine rounds some faces' metrics to whole pixels: at this size by less than a
    // two-thousandth of the size.
    constexpr int kPixels = 2000;
    face.setPixelSize(kPixels);
    const QFontMetricsF metrics(face);
    // The print engine writes the face's header values into the file's font descriptor.
    const QRawFont raw = QRawFont::fromFont(face);
    const QFontEngine::Properties header = QRawFontPrivate::get(raw)->fontEngine->properties();
    // Header values are in font units, so dividing by the em square gives ems, as dividing the
    // metrics by the pixel size does; an ascent of 800 in a 1000-unit em is 0.8.
    const double em = header.emSquare.toReal();
    return known
        .emplace(key, Extents{header.ascent.toReal() / em, header.descent.toReal() / em,
                              metrics.ascent() / kPixels, metrics.descent() / kPixels})
        .first->second;
}

} // namespace

double sizeOf(const Word& word, const PrintFont& font) {
    const Extents& extents = extentsOf(font);
    // A box spans fileAscent plus fileDescent ems of the size: a box 12 pt high in a face of 0.9
    // and 0.3 ems was printed at 10 pt.
    return word.box.height() / (extents.fileAscent + extents.fileDescent);
}

QRectF lineBoxOf(const Word& word, const PrintFont& font) {
    const Extents& extents = extentsOf(font);
    const double size = sizeOf(word, font);
    // The box bottom lies fileDescent ems below the baseline: a bottom at 100 with a descent of
    // 0.3 at size 10 puts the baseline at 97.
    const double baseline = word.box.bottom() - extents.fileDescent * size;
    return QRectF(QPointF(word.box.left(), baseline - extents.lineAscent * size),
                  QPointF(word.box.right(), baseline + extents.lineDescent * size));
}

std::optional<QStringList> pageTexts(const QString& pdfFile) {
    const auto words = read(pdfFile);
    if (!words) {
        return std::nullopt;
    }
    QStringList pages;
    for (const Word& word : *words) {
        // Pages with no word that lie between others become empty strings; no page is added after
        // the last word's.
        while (pages.size() <= word.page) {
            pages.append(QString());
        }
        QString& page = pages[word.page];
        page += (page.isEmpty() ? "" : " ") + word.text;
    }
    return pages;
}

Offset offsetFrom(const PrintDocument& document, const QList<Word>& words) {
    Offset worst;
    // Starts below zero so that the first text becomes the worst even at no distance; with no text
    // at all the offset stays zero.
    double worstDistance = -1;
    for (int page = 0; page < int(document.pages.size()); ++page) {
        for (const PrintItem& item : document.pages[std::size_t(page)].items) {
            const auto* text = std::get_if<PrintText>(&item);
            const QString trimmed = text ? text->text.trimmed() : QString();
            if (trimmed.isEmpty()) {
                continue;
            }
            // Where the first word starts: after the blanks the text begins with.
            const QString first = trimmed.section(' ', 0, 0, QString::SectionSkipEmpty);
            // The first word's place in the untrimmed text: the width of the blanks before it
            // moves x right, and both coordinates go from twips to points.
            const qsizetype blanks = text->text.indexOf(first);
            const QPointF placed(
                (text->x + TextMeasure::width(text->font, text->text.left(blanks))) /
                    PrintUnits::kTwipsPerPoint,
                text->y / PrintUnits::kTwipsPerPoint);
            // Stays infinite when no word on the page matches, which makes a missing text the
            // worst.
            double distance = std::numeric_limits<double>::infinity();
            QPointF off(distance, distance);
            for (const Word& word : words) {
                if (word.page != page || word.text != first) {
                    continue;
                }
                const QPointF d = lineBoxOf(word, text->font).topLeft() - placed;
                // The same word can print many times on a page, so the nearest one is taken as
                // this text's.
                if (std::hypot(d.x(), d.y()) < distance) {
                    distance = std::hypot(d.x(), d.y());
                    off = d;
                }
            }
            if (distance > worstDistance) {
                worstDistance = distance;
                worst = Offset{off.x(), off.y(), text->text};
            }
        }
    }
    return worst;
}

testing::AssertionResult printedAsLaidOut(const QString& pdfFile, const PrintDocument& document) {
    const std::optional<QList<Word>> words = read(pdfFile);
    if (!words) {
        return testing::AssertionFailure()
               << "no text read from " << pdfFile.toStdString()
               << " (pdftotext comes with poppler-utils, which scripts/setup installs)";
    }
    const int pages = words->isEmpty() ? 0 : words->last().page + 1;
    if (pages != int(document.pages.size())) {
        return testing::AssertionFailure()
               << pages << " pages with text printed, " << document.pages.size() << " laid out";
    }
    const Offset offset = offsetFrom(document, *words);
    // Each axis is checked on its own; an infinite offset always fails.
    if (std::abs(offset.x) > 1 || std::abs(offset.y) > 1) {
        return testing::AssertionFailure()
               << "\"" << offset.worst.toStdString() << "\" printed " << offset.x
               << " pt right and " << offset.y << " pt down of its place";
    }
    return testing::AssertionSuccess();
}

} // namespace PdfWords
