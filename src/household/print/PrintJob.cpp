#include "PrintJob.h"

#include "PagePainter.h"
#include "PrintFont.h"

#include <cmath>
#include <iterator>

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

} // namespace

QPageLayout pageLayoutOf(const PageGeometry& page) {
    const bool landscape = page.width > page.height;
    const QSizeF portrait =
        landscape ? QSizeF(page.height, page.width) : QSizeF(page.width, page.height);
    // A paper within a point of a named one is that paper, which a printer knows by its name.
    const QPageSize size(portrait / PrintUnits::kTwipsPerPoint, QPageSize::Point, QString(),
                         QPageSize::FuzzyMatch);
    const QPageLayout::Unit unit = unitOf(page);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(page.left, page.top, page.right, page.bottom) / twipsPer(unit),
                       unit);
}

PageGeometry pageGeometryOf(const QPageLayout& layout) {
    // A named paper is its standard size, whatever rounding a printer's list gave it; the
    // margins are read in their own unit. Qt's conversions round both to whole points.
    const QPageSize named = layout.pageSize().id() == QPageSize::Custom
                                ? layout.pageSize()
                                : QPageSize(layout.pageSize().id());
    QSizeF paper = named.definitionSize() * twipsPer(named.definitionUnits());
    if (layout.orientation() == QPageLayout::Landscape) {
        paper.transpose();
    }
    const QMarginsF margins = layout.margins() * twipsPer(layout.units());
    return PageGeometry{paper.width(), paper.height(),  margins.left(),
                        margins.top(), margins.right(), margins.bottom()};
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
