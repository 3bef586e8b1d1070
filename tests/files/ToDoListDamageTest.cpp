// Lists made of whatever a person can type into the To Do List's cells (PersonTyping), saved by the
// list's writer and then damaged as a disk, a copy or a hand in a text editor damages a file: cut
// anywhere, empty lines or a row too many at the end, a line deleted or typed in, Enter typed
// inside a field, zero bytes written over a span. The list is read in the order its lines stand.
#include "PartOfText.h"
#include "PersonTyping.h"
#include "ToDoFiles.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

constexpr int kLines = ToDoFiles::kRows * 3;

QString& cellOf(ToDoRow& row, int column) {
    return column == 0 ? row.item : column == 1 ? row.toDoDate : row.actualDate;
}

// The cells of a list in the order of their lines.
QStringList cellsOf(std::vector<ToDoRow> rows) {
    QStringList cells;
    for (ToDoRow& row : rows) {
        cells << cellOf(row, 0) << cellOf(row, 1) << cellOf(row, 2);
    }
    return cells;
}

// Where each line of a written list starts, and where the file ends.
std::vector<qsizetype> writtenLineStarts(const QByteArray& bytes) {
    std::vector<qsizetype> starts{0};
    for (qsizetype at = bytes.indexOf('\n'); at >= 0; at = bytes.indexOf('\n', at + 1)) {
        starts.push_back(at + 1);
    }
    return starts;
}

// The rows a fault names, by its clauses: a line's row ("line 4 (row 2) holds ...", "lines 19
// (row 7) to 25 (row 9) were ..."), where the file ends ("it ends inside row 241 of 500": that
// row and all after it), and those that may be out of place ("rows 1 to 5 and 9 may be ...").
std::vector<bool> rowsNamed(const QString& fault) {
    std::vector<bool> named(std::size_t(ToDoFiles::kRows) + 1);
    const auto name = [&named](int first, int last) {
        for (int row = first; row <= last; ++row) {
            named[std::size_t(row)] = true;
        }
    };
    static const QRegularExpression lines(R"(^lines? \d+ \(row (\d+)\)(?: to \d+ \(row (\d+)\))?)");
    static const QRegularExpression ends(R"(^it ends (inside|after) row (\d+) of)");
    static const QRegularExpression outOfPlace(R"(^rows? (.*) may be out of place$)");
    for (const QString& clause : fault.split("; ")) {
        if (const auto match = lines.match(clause); match.hasMatch()) {
            const int first = match.captured(1).toInt();
            name(first, match.hasCaptured(2) ? match.captured(2).toInt() : first);
        } else if (const auto end = ends.match(clause); end.hasMatch()) {
            name(end.captured(2).toInt() + (end.captured(1) == "after" ? 1 : 0), ToDoFiles::kRows);
        } else if (clause == "it is empty") {
            name(1, ToDoFiles::kRows);
        } else if (const auto rows = outOfPlace.match(clause); rows.hasMatch()) {
            for (const QString& span :
                 rows.captured(1).split(QRegularExpression(", | and "), Qt::SkipEmptyParts)) {
                const QStringList ends = span.split(" to ");
                name(ends.first().toInt(), ends.last().toInt());
            }
        }
    }
    return named;
}

// A list as saved, and one damage done to its file.
struct Saved {
    std::vector<ToDoRow> rows;
    QStringList cells;
    QByteArray bytes;
    std::vector<qsizetype> starts; // of its 1,500 lines, and its end
};

struct Damage {
    std::string how;
    QByteArray bytes;
    qsizetype from = 0; // the first byte it changed
    // The cells its lines give, in their order, where each line stays one field.
    std::optional<QStringList> lines;
    // A line deleted or typed in by hand leaves no trace where it was: a row that shows no text
    // may have lost the line's text to a row named or, deleted among empty lines, to nothing.
    bool byHand = false;
};

// The file cut after its first `at` bytes, the line it cuts shown as far as it goes.
Damage cutAt(const Saved& saved, qsizetype at, const std::string& where) {
    Damage cut{"cut " + where + " at byte " + std::to_string(at), saved.bytes.left(at), at, {}};
    QStringList lines = saved.cells;
    for (int line = 0; line < kLines; ++line) {
        const qsizetype textFrom = saved.starts[std::size_t(line)] + 1;
        lines[line] = lines[line].left(std::max(qsizetype(0), at - textFrom));
    }
    cut.lines = lines;
    return cut;
}

// Every way the file is damaged, each at a place drawn for this list.
std::vector<Damage> damages(const Saved& saved, PersonTyping& person) {
    const auto anyLine = [&person] { return int(person.draw(kLines)); };
    const auto start = [&saved](int line) { return saved.starts[std::size_t(line)]; };
    const auto textLength = [&saved](int line) { return saved.cells.at(line).size(); };
    // A line with text, where there is one.
    int textLine = anyLine();
    for (int tries = 0; tries < kLines && textLength(textLine) == 0; ++tries) {
        textLine = (textLine + 1) % kLines;
    }
    std::vector<Damage> all;
    all.push_back(cutAt(saved, start(textLine) + 1 + person.draw(textLength(textLine) + 1),
                        "inside a field"));
    all.push_back(cutAt(saved, start(textLine) + 1, "after a field's opening quote"));
    const int line = anyLine();
    all.push_back(cutAt(saved, start(line + 1) - 2, "before a line's CR LF"));
    all.push_back(cutAt(saved, start(line + 1) - 1, "between CR and LF"));
    all.push_back(
        cutAt(saved, start(int(person.draw(ToDoFiles::kRows - 1) + 1) * 3), "at a row's end"));
    all.push_back(cutAt(saved, start(int(person.draw(ToDoFiles::kRows)) * 3 + 1 + person.draw(2)),
                        "at a line end inside a row"));
    for (int row = int(person.draw(ToDoFiles::kRows)), tries = 0; tries < ToDoFiles::kRows;
         row = (row + 1) % ToDoFiles::kRows, ++tries) {
        const qsizetype from = start(row * 3);
        const qsizetype to = start(row * 3 + 3);
        if (to - from == 12) { // three empty lines
            all.push_back(
                cutAt(saved, from + 1 + person.draw(to - from - 1), "inside an empty row"));
            break;
        }
    }

    const QByteArray emptyLines = QByteArray("\"\"\r\n").repeated(1 + int(person.draw(3)));
    all.push_back({"empty lines added at the end", saved.bytes + emptyLines, saved.bytes.size(),
                   saved.cells});
    all.push_back(
        {"blank lines added at the end", saved.bytes + "\r\n", saved.bytes.size(), saved.cells});
    const QByteArray extraRow = ToDoFiles::quotedLine(person.item()) +
                                ToDoFiles::quotedLine(person.date()) +
                                ToDoFiles::quotedLine(person.date());
    all.push_back(
        {"a row added at the end", saved.bytes + extraRow, saved.bytes.size(), saved.cells});

    const int deleted = anyLine();
    QStringList withoutLine = saved.cells;
    withoutLine.removeAt(deleted);
    withoutLine << "";
    all.push_back(
        {"line " + std::to_string(deleted + 1) + " deleted",
         QByteArray(saved.bytes).remove(start(deleted), start(deleted + 1) - start(deleted)),
         start(deleted), withoutLine, true});
    const int typedBefore = int(person.draw(kLines + 1));
    const QString typed = person.draw(2) == 0 ? person.item() : person.date();
    QStringList withLine = saved.cells;
    withLine.insert(typedBefore, typed);
    withLine.removeLast();
    all.push_back({"a line typed before line " + std::to_string(typedBefore + 1),
                   QByteArray(saved.bytes).insert(start(typedBefore), ToDoFiles::quotedLine(typed)),
                   start(typedBefore), withLine, true});

    // Enter typed between a field's quotes: in place of a blank, or between two characters.
    const qsizetype enterAt = start(textLine) + 1 + person.draw(textLength(textLine) + 1);
    QByteArray entered = saved.bytes;
    QStringList enteredLines = saved.cells;
    if (entered.at(enterAt) == ' ' && person.draw(2) == 0) {
        entered[enterAt] = '\n';
        enteredLines[textLine].remove(enterAt - start(textLine) - 1, 1);
    } else {
        entered.insert(enterAt, person.draw(2) == 0 ? "\n" : "\r\n");
    }
    all.push_back(
        {"Enter typed at byte " + std::to_string(enterAt), entered, enterAt, enteredLines});

    const qsizetype zerosFrom = person.draw(saved.bytes.size());
    const qsizetype zeros =
        std::min(saved.bytes.size() - zerosFrom, 1 + person.draw(person.draw(4) == 0 ? 400 : 40));
    all.push_back({"zeros over " + std::to_string(zeros) + " bytes at " + std::to_string(zerosFrom),
                   QByteArray(saved.bytes).replace(zerosFrom, zeros, QByteArray(zeros, '\0')),
                   zerosFrom, std::nullopt});
    return all;
}

TEST(ToDoListDamage, EveryWholeRowBeforeTheDamageShowsAsWrittenAndNoFieldMovesToAnotherCell) {
    constexpr quint32 kSeed = 20270304;
    PersonTyping person(kSeed);
    int failed = 0;
    for (int list = 0; list < 300 && failed < 5; ++list) {
        const std::vector<ToDoRow> made = someList(person);
        const QByteArray bytes = ToDoFiles::writeGrid(made);
        const Saved saved{made, cellsOf(made), bytes, writtenLineStarts(bytes)};
        for (const Damage& damage : damages(saved, person)) {
            const std::string which = "list " + std::to_string(list) + " of seed " +
                                      std::to_string(kSeed) + ", " + damage.how;
            const ToDoFiles::Grid grid = ToDoFiles::readGrid(damage.bytes);
            const std::vector<bool> named = rowsNamed(grid.fault);
            const QStringList cells = cellsOf(grid.rows);
            bool asRuled = !grid.fault.isEmpty();
            EXPECT_FALSE(grid.fault.isEmpty()) << which;
            for (int line = 0; line < kLines && asRuled; ++line) {
                const int row = line / 3 + 1;
                const QString& written = saved.cells.at(line);
                const QString& shown = cells.at(line);
                const auto check = [&](bool holds, const char* rule) {
                    if (!holds) {
                        ADD_FAILURE() << rule << ": " << which << ": line " << line + 1 << " (row "
                                      << row << ") written as \"" << written.toStdString()
                                      << "\" shows \"" << shown.toStdString() << "\", fault \""
                                      << grid.fault.toStdString() << "\"";
                        asRuled = false;
                    }
                };
                if (saved.starts[std::size_t(row * 3)] <= damage.from) {
                    check(shown == written, "a whole row before the damage shows as written");
                }
                if (damage.lines) {
                    check(shown == damage.lines->at(line), "the file's lines show in their order");
                }
                check(named[std::size_t(row)] || isPartOf(shown, written),
                      "a field shows text of another cell in a row not named");
                const ToDoRow& shownRow = grid.rows[std::size_t(row - 1)];
                const bool showsText =
                    !(shownRow.item + shownRow.toDoDate + shownRow.actualDate).isEmpty();
                check(named[std::size_t(row)] || shown == written || (damage.byHand && !showsText),
                      "a row shown otherwise than written is not named");
            }
            failed += asRuled ? 0 : 1;
        }
    }
}

std::vector<ToDoRow> withEmptyRows(std::vector<ToDoRow> rows) {
    rows.resize(std::size_t(ToDoFiles::kRows));
    return rows;
}

// The five rows a family made that a cut file and a line too many used to move: whatever they read
// like, they show as written. A file that ends at a line end inside a row, or has a whole line too
// many, cannot tell where its lines went missing or came in: the rows that show text are named.
TEST(ToDoListDamage, FiveRowsThatReadLikeOtherCellsShowAsWritten) {
    const std::vector<ToDoRow> rows =
        withEmptyRows({{"Buy milk", "tomorrow", "ASAP, maybe"},
                       {"Dentist - Mar 3, 27", "Dentist - Mar 3, 27", ""},
                       {"Pay rent", "", "12345"},
                       {"Vet", "Tue - Jan 5, 2027", ""},
                       {"Bus", "", "- Apr 1, 26"}});
    const QByteArray saved = ToDoFiles::writeGrid(rows);
    const qsizetype afterRow5 = 172;
    ASSERT_TRUE(saved.left(afterRow5).endsWith("\"- Apr 1, 26\"\r\n"));
    const struct {
        const char* name;
        QByteArray bytes;
        QString fault;
    } cases[] = {
        {"cut at byte 3000", saved.left(3000),
         "it ends inside row 241 of 500; rows 1 to 5 may be out of place"},
        {"cut inside row 250, an empty row", saved.left(afterRow5 + 244 * 12 + 5),
         "line 749 (row 250) is not one text between double quotes; it ends inside row 250 of 500"},
        {"cut after row 5", saved.left(afterRow5), "it ends after row 5 of 500"},
        {"an empty line too many at the end", saved + "\"\"\r\n",
         "it holds more than 500 rows; rows 1 to 5 may be out of place"},
        {"a row too many at the end", saved + "\"Past the end\"\r\n\"\"\r\n\"\"\r\n",
         "it holds more than 500 rows"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const ToDoFiles::Grid grid = ToDoFiles::readGrid(test.bytes);
        EXPECT_EQ(grid.fault.toStdString(), test.fault.toStdString());
        ASSERT_EQ(grid.rows.size(), rows.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            EXPECT_EQ(shown(grid.rows[row]).toStdString(), shown(rows[row]).toStdString())
                << "row " << row + 1;
        }
    }
}

} // namespace
