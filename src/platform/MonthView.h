#pragma once

#include "QuietedAccessibility.h"

#include <QDate>
#include <QPalette>
#include <QWidget>

#include <array>
#include <optional>

class QCalendarWidget;

// Gives a month calendar's parts the names a screen reader reads: its arrow buttons "Previous
// month" and "Next month", its table of days the month it shows ("March 2026"), each day its
// date ("Friday, 18 December 2026") and each day name its weekday (MonthDaysReading). The table
// taking the focus tells its current day as focused, so that the selected day is heard at once.
// Every month calendar of the program is named so.
void nameMonthParts(QCalendarWidget& calendar);

// Colours a month calendar so that every text of it reads at TextContrast::kReadable: its title
// bar and selected day on a shade of the highlight their text reads on, its weekend days in a
// red that reads on the days' ground and on the day names' ground, the days of the months around
// in a grey that reads on the days' ground. Every month calendar of the
// program is coloured so.
void colourReadably(QCalendarWidget& calendar);

// Selects date in a month calendar from code. A calendar's table of days tells a screen reader
// its new current day as focused, even while the focus is on another control (a month list, a
// year box, a month arrow): selected so, the day is shown but no focus move is told unless the
// table has the focus.
void selectDay(QCalendarWidget& calendar, const QDate& date);

// While one lives, no focus move or selection is told to a screen reader: a month calendar tells
// its current day as both as it is made and set up (its first weekday, its locale), before it can
// show. Every other event is told as it would be.
class CalendarSetUp {
public:
    CalendarSetUp();

private:
    QuietedAccessibility quiet_;
};

// The date picker: one or two months, with or without week numbers, any first weekday and an
// optional mark on today. It takes the size its months need, every text of them whole, and keeps
// inside its parent: in the parent's left half as far from the right edge as from its left, further
// right inside the right edge, and within the parent's frame top to bottom. Months that would not
// fit show one-letter day names and then a smaller font: two months side by side, or one above the
// other where only so they fit at larger letters, down to 7/8 of the view's own letters, below
// which one month shows in their place; one month down to 6 points; still larger, the view moves
// left and up until it shows whole. It keeps to the years 1753 to 9999. Every change of the
// selection that the person makes (a click on a day, the arrow keys, Page Up and Page Down, the
// month arrows and the month and year choosers) is reported once; a selection made from code is
// not.
class MonthView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxMonths = 2;

    explicit MonthView(QWidget* parent = nullptr);

    QDate selectedDate() const { return selected_; }
    // Shows the date's month unless it is already in view; a date outside the range is taken to
    // the nearest end of it.
    void setSelectedDate(const QDate& date);

    int monthsShown() const { return monthsShown_; }
    void setMonthsShown(int months); // 1 or 2; other values change nothing
    // The months showing: those asked for, or one where two do not fit readably.
    int monthsInView() const { return inView_; }
    // Two months in view one above the other.
    bool monthsStacked() const;
    bool weekNumbersShown() const { return weekNumbers_; }
    void setWeekNumbersShown(bool shown);
    // 1 Sunday, 2 Monday ... 7 Saturday; other values change nothing and return false.
    int firstWeekday() const { return firstWeekday_; }
    bool setFirstWeekday(int weekday);
    bool todayMarked() const { return todayMarked_; }
    void setTodayMarked(bool marked);
    void setToday(const QDate& today);

    // Month n (0 or 1) as shown; the second is hidden while one month shows.
    QCalendarWidget* month(int index) const { return months_.at(std::size_t(index)); }

signals:
    // byClick: the person clicked a day; otherwise keys or the month choosers moved the selection.
    void selectionChanged(const QDate& date, bool byClick);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void select(QDate date, bool notify);
    void monthSelected(int index);
    void pageChanged(int index, int year, int month);
    void showPages();
    void markToday();
    // How a month shows: its day names and the size of its letters.
    struct Look {
        int dayNames; // a QCalendarWidget::HorizontalHeaderFormat
        double points;
    };
    // The months' look and how they lie: along Qt::Horizontal side by side, along Qt::Vertical
    // one above the other.
    struct Fit {
        Look look;
        int months;
        Qt::Orientation along;
        bool fits;
    };
    // What the last fit was made for: the same again needs no measuring.
    struct FittedFor {
        QSize room;
        QFont font;
        int months;
        bool weekNumbers;
        bool operator==(const FittedFor&) const = default;
    };
    void fitToMonths();
    void putInView(int months);
    // The room the months may take: across, as far from the parent's right edge as from its left
    // (or up to it, placed further right); down, the parent's inside. Unbounded without a parent.
    QSize room() const;
    // The first look, from the view's own letters down to smallestPoints, at which that many
    // months fit the room either way, side by side first; not fitting, the smallest look.
    Fit firstFitting(int months, QSize room, double smallestPoints);
    // The size a month takes in a look, measured on the first month.
    QSize monthSizeIn(const Look& look);
    // The size that many months of a month's size take, lying along that way, the layout's
    // spacing between them.
    QSize monthsSize(QSize month, int months, Qt::Orientation along) const;
    void apply(const Look& look);
    QDate pageStart(int index) const;

    std::array<QCalendarWidget*, kMaxMonths> months_{};
    QDate selected_;
    QDate firstPage_; // the first day of the first month in view
    QDate today_;
    QPalette standard_; // the months' own colours; the one without the selection hides it
    std::optional<FittedFor> fittedFor_;
    Fit fit_{};
    int monthsShown_ = 1;
    int inView_ = 1;
    bool weekNumbers_ = true;
    int firstWeekday_ = 1;
    bool todayMarked_ = false;
    bool syncing_ = false;
    bool byClick_ = false;
};
