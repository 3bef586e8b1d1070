#include "MonthCalendarSize.h"

#include <QCalendarWidget>
#include <QFontMetricsF>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace {

// The widest of the numbers a calendar shows (days 1 to 31, weeks 1 to 53), in a font.
double widestNumber(const QFont& font) {
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (int number = 1; number <= 53; ++number) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::number(number)));
    }
    return widest;
}

} // namespace

QSize wholeMonthSize(const QCalendarWidget& calendar) {
    QSize size = calendar.sizeHint();
    const auto* days = calendar.findChild<QTableView*>("qt_calendar_calendarview");
    if (days == nullptr || days->model() == nullptr) {
        return size;
    }
    const QAbstractItemModel& model = *days->model();
    // The day names as the header row shows them, each in its own font.
    double widest = 0;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex header = model.index(0, column);
        const QVariant font = model.data(header, Qt::FontRole);
        widest = std::max(widest, QFontMetricsF(font.isValid() ? font.value<QFont>() : days->font())
                                      .horizontalAdvance(model.data(header).toString()));
    }
    QFont bold = days->font();
    bold.setBold(true);
    widest = std::max({widest, widestNumber(days->font()), widestNumber(bold)});
    // A cell draws its text between margins of the style's focus frame and one pixel more on
    // either side; the columns share the table's width evenly, one pixel of it spare.
    const int margin = days->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, days) + 1;
    const int column = int(std::ceil(widest)) + 2 * margin + 1;
    const QMargins around = calendar.contentsMargins();
    size.setWidth(std::max(size.width(), model.columnCount() * column + around.left() +
                                             around.right() + days->frameWidth() * 2));
    return size;
}
