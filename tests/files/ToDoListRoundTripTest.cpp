// Lists made of whatever a person can put into the cells of the To Do List, saved and opened
// again: an item that reads like a date, any text typed into a date cell, an item cleared while
// its dates stay, empty rows between rows, commas, blanks, every letter of the code page and
// characters it cannot hold, each cell as long as the window lets it be.
#include "ToDoFiles.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The longest text the window puts into an item cell: 25 characters typed, with the two blanks
// that Enter during editing sets before them.
constexpr int kLongestItem = ToDoFiles::kItemLength + 2;
// A date cell's editor takes a line of up to 32,767 characters.
constexpr int kLongestDateCell = 32767;

class PersonTyping {
public:
    explicit PersonTyping(quint32 seed) : random_(seed) {}

    // What an item cell can hold.
    QString item() { return cell(kLongestItem); }

    // What a date cell can hold: a date picked from the month view, in any language's names,
    // or whatever was typed over it.
    QString date() {
        if (draw(3) == 0) {
            return cell(draw(20) == 0 ? kLongestDateCell : 120);
        }
        return pickedDate();
    }

    qsizetype draw(qsizetype below) { return qsizetype(random_() % quint64(below)); }

private:
    QString pickedDate() {
        static const QStringList days = {"Monday",   "Wednesday",   "Sunday",    "Mittwoch",
                                         "mercredi", "s\u00e1bado", "Donnerstag"};
        static const QStringList months = {"Jan", "Mar", "Sep", "M\u00e4r", "d\u00e9c.", "Okt"};
        return days.at(draw(days.size())) + " - " + months.at(draw(months.size())) + " " +
               QString::number(draw(31) + 1) + ", " +
               QString::number(draw(100)).rightJustified(2, '0');
    }

    // A text as it enters a cell of at most longest characters: typed, pasted or dropped, with
    // the window's filter taking out what the file cannot hold.
    QString cell(int longest) {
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

    std::mt19937 random_;
};

// A list as the window can leave it: rows filled, empty rows between them, items with their
// dates or without, items cleared while their dates stay.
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

TEST(ToDoListRoundTrip, EveryListTheWindowCanMakeOpensAsItWasMadeAndSavesTheSameBytes) {
    constexpr quint32 kSeed = 20270303;
    PersonTyping person(kSeed);
    int failed = 0;
    for (int list = 0; list < 2'000 && failed < 5; ++list) {
        const std::vector<ToDoRow> made = someList(person);
        const QByteArray saved = ToDoFiles::writeGrid(made);
        const ToDoFiles::Grid opened = ToDoFiles::readGrid(saved);
        const std::string which =
            "list " + std::to_string(list) + " of seed " + std::to_string(kSeed);
        bool asMade = opened.fault.isEmpty() && opened.unsureRows.isEmpty();
        EXPECT_EQ(opened.fault.toStdString(), "") << which;
        ASSERT_EQ(opened.rows.size(), made.size()) << which;
        for (std::size_t row = 0; row < made.size(); ++row) {
            if (shown(opened.rows[row]) != shown(made[row])) {
                ADD_FAILURE() << which << ", row " << row + 1 << " made as \""
                              << shown(made[row]).toStdString() << "\" opens as \""
                              << shown(opened.rows[row]).toStdString() << "\"";
                asMade = false;
                break;
            }
        }
        if (ToDoFiles::writeGrid(opened.rows) != saved) {
            ADD_FAILURE() << which << ": saved again, it gives other bytes";
            asMade = false;
        }
        failed += asMade ? 0 : 1;
    }
}

} // namespace
