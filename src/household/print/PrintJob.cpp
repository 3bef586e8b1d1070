#include "PrintJob.h"

#include "CustomPaper.h"
#include "PagePainter.h"
#include "PrintFont.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace {

// Twips in each unit a page size or page layout may come in, in the order of their enums.
double twipsPer(int unit) {
    constexpr double perPoint = PrintUnits::kTwipsPerPoint;
    constexpr double inUnits[] = {
        PrintUnits::kTwipsPerInch / 25.4, // millimetre
        perPoint,                         // point
        PrintUnits::kTwipsPerInch,        // inch
        12 * perPoint,                    // pica
        1.065826771 * perPoint,           // didot, as Qt counts it
        12.789921252 * perPoint,          // cicero, as Qt counts it
    };
    return unit >= 0 && unit < int(std::size(inUnits)) ? inUnits[unit] : perPoint;
}

// The page setup shows margins in the unit of the layout it is given, to two places, and gives
// back what it showed: margins that are whole hundredths of an inch go to it in inches, any
// others in millimetres, so that they come back as they were typed.
QPageLayout::Unit unitOf(const PageGeometry& page) {
    constexpr double twipsPerHundredth = PrintUnits::kTwipsPerInch / 100;
    for (const double margin : {page.left, page.top, page.right, page.bottom}) {
        const double hundredths = margin / twipsPerHundredth;
        if (std::abs(hundredths - std::round(hundredths)) > 1e-6) {
            return QPageLayout::Millimeter;
        }
    }
    return QPageLayout::Inch;
}

// The size a named paper is defined in, in twips, as it is listed (most upright, a few wider
// than tall).
QSizeF listedSize(const QPageSize& paper) {
    return paper.definitionSize() * twipsPer(paper.definitionUnits());
}

struct NamedPaper {
    QPageSize size;
    QPageLayout::Orientation orientation;
};

// A paper within a point of a named one is that paper, shown by its name and sent by it to a
// printer that lists it (any other printer is sent its size): the nearest, in the orientation
// that lays it as the page lies. Qt's own matching would take the first within three points, a
// paper a millimetre off, and only upright. Of two as near (a paper and another listed turned),
// the one in the orientation the page's shape names.
std::optional<NamedPaper> namedPaperOf(const PageGeometry& page) {
    const bool wide = page.width > page.height;
    std::optional<NamedPaper> nearest;
    double nearestOff = PrintUnits::kTwipsPerPoint + 1e-9;
    for (const auto orientation : {wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                                   wide ? QPageLayout::Portrait : QPageLayout::Landscape}) {
        for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
            if (id == QPageSize::Custom) {
                continue;
            }
            const QPageSize paper{QPageSize::PageSizeId(id)};
            QSizeF lying = listedSize(paper);
            if (orientation == QPageLayout::Landscape) {
                lying.transpose();
            }
            const double off = std::max(std::abs(lying.width() - page.width),
                                        std::abs(lying.height() - page.height));
            if (off < nearestOff - 1e-9) {
                nearest = NamedPaper{paper, orientation};
                nearestOff = off;
            }
        }
    }
    return nearest;
}

// A page's paper as Page Setup defines it: upright, turned for a page wider than tall.
QSizeF uprightPaperOf(const PageGeometry& page) {
    return page.width > page.height ? QSizeF(page.height, page.width)
                                    : QSizeF(page.width, page.height);
}

// A length Page Setup gave back in unit, or the one it was shown if it came back as shown: the
// dialog shows each length to two places of its unit and gives back what it shows.
double keptIfShown(double back, double shown, int unit) {
    const double halfShownStep = 0.005 * twipsPer(unit);
    return std::abs(back - shown) <= halfShownStep * (1 + 1e-9) ? shown : back;
}

} // namespace

QPageLayout pageLayoutOf(const PageGeometry& page) {
    const QPageLayout::Unit unit = unitOf(page);
    const QMarginsF margins =
        QMarginsF(page.left, page.top, page.right, page.bottom) / twipsPer(unit);
    if (const std::optional<NamedPaper> named = namedPaperOf(page)) {
        return QPageLayout(named->size, named->orientation, margins, unit);
    }
    return customPaper(QSizeF(page.width, page.height) / PrintUnits::kTwipsPerPoint,
                       QPageSize::Point, margins, unit)
        .layout;
}

PageGeometry pageGeometryOf(const QPageLayout& layout) {
    // A named paper is its standard size, whatever rounding a printer's list gave it; the
    // margins are read in their own unit. Qt's conversions round both to whole points.
    const QPageSize named = layout.pageSize().id() == QPageSize::Custom
                                ? layout.pageSize()
                                : QPageSize(layout.pageSize().id());
    QSizeF paper = listedSize(named);
    if (layout.orientation() == QPageLayout::Landscape) {
        paper.transpose();
    }
    const QMarginsF margins = layout.margins() * twipsPer(layout.units());
    return PageGeometry{paper.width(), paper.height(),  margins.left(),
                        margins.top(), margins.right(), margins.bottom()};
}

PageGeometry pageGeometryOf(const QPageLayout& layout, const PageGeometry& shown) {
    PageGeometry page = pageGeometryOf(layout);
    const int marginUnit = layout.units();
    page.left = keptIfShown(page.left, shown.left, marginUnit);
    page.top = keptIfShown(page.top, shown.top, marginUnit);
    page.right = keptIfShown(page.right, shown.right, marginUnit);
    page.bottom = keptIfShown(page.bottom, shown.bottom, marginUnit);
    if (layout.pageSize().id() != QPageSize::Custom) {
        return page; // a listed paper is its own size
    }
    // The custom paper's sides, compared upright: turning the page keeps the paper.
    const int paperUnit = layout.pageSize().definitionUnits();
    const QSizeF back = listedSize(layout.pageSize());
    const QSizeF was = uprightPaperOf(shown);
    QSizeF paper(keptIfShown(back.width(), was.width(), paperUnit),
                 keptIfShown(back.height(), was.height(), paperUnit));
    if (layout.orientation() == QPageLayout::Landscape) {
        paper.transpose();
    }
    page.width = paper.width();
    page.height = paper.height();
    return page;
}

Printer::Job printJobOf(const PrintDocument& document, const QString& title) {
    Printer::Job job;
    job.title = title;
    job.layout = pageLayoutOf(document.page);
    job.pageCount = static_cast<int>(document.pages.size());
    job.paintPage = [&document](QPainter& painter, int pageIndex) {
        paintPrintPage(painter, document, pageIndex);
    };
    return job;
}

Printer::Result printDocument(Printer& printer, Dialogs& dialogs, const PrintDocument& document,
                              const QString& title, QWidget* parent) {
    const Printer::Result result = printer.print(printJobOf(document, title), parent);
    if (result == Printer::Result::Failed) {
        dialogs.message({QStringLiteral("The document could not be printed."),
                         QStringLiteral("Print"), Dialogs::Icon::Exclamation});
    }
    return result;
}
