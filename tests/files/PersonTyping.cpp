#include "PersonTyping.h"

#include "ToDoFiles.h"

#include <QStringList>

namespace {

// The longest text the window puts into an item cell: 25 characters typed, with the two blanks
// that Enter during editing sets before them.
constexpr int kLongestItem = ToDoFiles::kItemLength + 2;
// A date cell's editor takes a line of up to 32,767 characters.
constexpr int kLongestDateCell = 32767;

} // namespace

QString PersonTyping::item() {
    return cell(kLongestItem);
}

QString PersonTyping::date() {
    if (draw(3) == 0) {
        return cell(draw(20) == 0 ? kLongestDateCell : 120);
    }
    return pickedDate();
}

QString PersonTyping::pickedDate() {
    static const QStringList days = {"Monday",   "Wednesday",   "Sunday",    "Mittwoch",
                                     "mercredi", "s\u00e1bado", "Donnerstag"};
    static const QStringList months = {"Jan", "Mar", "Sep", "M\u00e4r", "d\u00e9c.", "Okt"};
    return days.at(draw(days.size())) + " - " + months.at(draw(months.size())) + " " +
           QString::number(draw(31) + 1) + ", " + QString::number(draw(100)).rightJustified(2, '0');
}

QString PersonTyping::cell(int longest) {
    static const QStringList pieces = {
        // Items and typed dates that read like the dates of the list.
        "Dentist - Mar 3, 27", "Pay tax - Apr 15, 27", "Monday - Jan 5, 04", "x - y 1, 22",
        " - Mar 3, 27", "Friday - Mar 27, 26 ", "- 1, 22",
        // Texts typed where a date stands, items of every kind.
        "tomorrow", "done", "Buy milk", "call Bob, then Sue", "1, 2, 3", ",", " , ", "  ", " ",
        "Caf\u00e9 \u20ac5", "\u201cquoted\u201d", "na\u00efve \u00bd \u00ff", "\u0081\u008d",
        "\x7f", "say \"hi\"", "tab\there", "two\r\nlines", "\u4e2d\u6587", "\U0001F600", "\"",
        "\"\"", "\r", "\n", "\u00ef\u00bb\u00bf"};
    QString text;
    const qsizetype parts = draw(5);
    for (qsizetype part = 0; part < parts; ++part) {
        if (draw(3) == 0) {
            // Any character a keyboard, a paste or a drop can give.
            for (qsizetype count = draw(12); count > 0; --count) {
                text += QChar(char16_t(draw(4) == 0 ? draw(0x3000) : 0x20 + draw(0xe0)));
            }
        } else {
            text += pieces.at(draw(pieces.size()));
        }
    }
    if (draw(40) == 0) {
        text += QString(longest, QChar(char16_t(0x21 + draw(0x5e))));
    }
    return ToDoFiles::cellText(text).left(longest);
}

std::vector<ToDoRow> someList(PersonTyping& person) {
    std::vector<ToDoRow> rows(std::size_t(ToDoFiles::kRows));
    const qsizetype used = person.draw(4) == 0 ? ToDoFiles::kRows : person.draw(60);
    const qsizetype gaps = person.draw(4);
    for (qsizetype index = 0; index < used; ++index) {
        ToDoRow& row = rows[std::size_t(index)];
        if (person.draw(4) < gaps) {
            continue;
        }
        const qsizetype shape = person.draw(5);
        row.item = shape == 0 ? QString() : person.item();
        if (shape != 1) {
            row.toDoDate = person.draw(4) == 0 ? QString() : person.date();
            row.actualDate = person.draw(3) == 0 ? QString() : person.date();
        }
    }
    return rows;
}

QString shown(const ToDoRow& row) {
    return row.item + " | " + row.toDoDate + " | " + row.actualDate;
}
