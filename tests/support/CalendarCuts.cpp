/*
 * Lists the month-table cells whose text is wider than the room the style leaves it. Each cell's
 * text is measured with the cell's own font, or the table's font when the cell has none, and
 * compared with the cell's visual width less the focus-frame margin plus one pixel on each side.
 */
#include "CalendarCuts.h"

#include <QCalendarWidget>
#include <QFontMetricsF>
#include <QStyle>
#include <QTableView>

QStringList cutCalendarTexts(const QCalendarWidget& calendar) {
    QStringList cuts;
    const auto* days = calendar.findChild<QTableView*>("qt_calendar_calendarview");
    if (days == nullptr || days->model() == nullptr) {
        // A missing table comes back as one entry, so a test expecting no cuts fails instead of
        // passing.
        return {"no table of days"};
    }
    // A focus-frame margin of 2 gives 3 pixels per side, so a 35-pixel cell has 29 pixels of room.
    const int margin = days->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, days) + 1;
    const QAbstractItemModel& model = *days->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex cell = model.index(row, column);
            const QString text = model.data(cell).toString();
            const QVariant font = model.data(cell, Qt::FontRole);
            const double needed = QFontMetricsF(font.isValid() ? font.value<QFont>() : days->font())
                                      .horizontalAdvance(text);
            const int room = days->visualRect(cell).width() - 2 * margin;
            // Empty cells are never reported, even when the room is negative.
            if (!text.isEmpty() && needed > room) {
                cuts.append(QStringLiteral("row %1 column %2 \"%3\": %4 of %5 pixels")
                                .arg(row)
                                .arg(column)
                                .arg(text)
                                .arg(needed, 0, 'f', 1)
                                .arg(room));
            }
        }
    }
    return cuts;
}
