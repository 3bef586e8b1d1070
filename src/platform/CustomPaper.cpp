#include "CustomPaper.h"

namespace {

QString abbreviationOf(QPageSize::Unit unit) {
    switch (unit) {
    case QPageSize::Millimeter:
        return QStringLiteral("mm");
    case QPageSize::Inch:
        return QStringLiteral("in");
    default:
        return QString();
    }
}

} // namespace

CustomPaper customPaper(const QSizeF& lying, QPageSize::Unit sizeUnit, const QMarginsF& margins,
                        QPageLayout::Unit marginUnit) {
    const bool wide = lying.width() > lying.height();
    const QSizeF upright = wide ? lying.transposed() : lying;
    // Never a named paper near the size, which a printer might not list. Qt still takes a size
    // that is exactly a named paper's for that paper, and names it so to the print system.
    const QPageSize paper(upright, sizeUnit, QString(), QPageSize::ExactMatch);
    return {QPageLayout(paper, wide ? QPageLayout::Landscape : QPageLayout::Portrait, margins,
                        marginUnit),
            QStringLiteral("Custom.%1x%2%3")
                .arg(upright.width())
                .arg(upright.height())
                .arg(abbreviationOf(sizeUnit))};
}
