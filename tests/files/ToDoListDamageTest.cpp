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
    static const QRegularExpression endsAmong(
        R"(^it ends in (?:row|one of rows) (\d+)(?: to \d+)? of)");
    static const QRegularExpression uncounted(
        R"(^zero bytes overwrote lines from line \d+ \(row (\d+)\) on)");
    static const QRegularExpression outOfPlace(R"(^rows? (.*) may be out of place$)");
    for (const QString& clause : fault.split("; ")) {
        if (const auto match = lines.match(clause); match.hasMatch()) {
            const int first = match.captured(1).toInt();
            name(first, match.hasCaptured(2) ? match.captured(2).toInt() : first);
        } else if (const auto end = ends.match(clause); end.hasMatch()) {
            name(end.captured(2).toInt() + (end.captured(1) == "after" ? 1 : 0), ToDoFiles::kRows);
        } else if (const auto among = endsAmong.match(clause); among.hasMatch()) {
            name(among.captured(1).toInt(), ToDoFiles::kRows);
        } else if (const auto from = uncounted.match(clause); from.hasMatch()) {
            name(from.captured(1).toInt(), ToDoFiles::kRows);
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
    // Where the file was cut, when it was.
    std::optional<qsizetype> cut = std::nullopt;
};

// The first line a fault names as damaged ("line 4 (row 2) holds ...", "lines 19 (row 7) to 25
// (row 9) were ...", "zero bytes overwrote lines from line 7 ...", and the first of the empty lines
// in "2 empty lines follow line 1500 ..."), or none.
std::optional<int> firstLineTold(const QString& fault) {
    static const QRegularExpression line(
        R"(^(?:lines? |zero bytes overwrote lines from line )(\d+) \(row)");
    static const QRegularExpression follows(
        R"(^(?:an empty line follows|\d+ empty lines follow) line (\d+) )");
    std::optional<int> first;
    for (const QString& clause : fault.split("; ")) {
        std::optional<int> told;
        if (const auto match = line.match(clause); match.hasMatch()) {
            told = match.captured(1).toInt();
        } else if (const auto after = follows.match(clause); after.hasMatch()) {
            told = after.captured(1).toInt() + 1;
        }
        if (told && (!first || *told < *first)) {
            first = told;
        }
    }
    return first;
}

// The rows a fault says the file ends in, first and last ("it ends inside row 241 of 500", "it
// ends in one of rows 288 to 345 of 500"), or none.
std::optional<std::pair<int, int>> endRowsTold(const QString& fault) {
    static const QRegularExpression ends(
        R"((?:^|; )it ends (?:inside row|after row|in row|in one of rows) (\d+)(?: to (\d+))? of)");
    const auto match = ends.match(fault);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const int first = match.captured(1).toInt();
    return std::pair{first, match.hasCaptured(2) ? match.captured(2).toInt() : first};
}

// The file cut after its first `at` bytes, the line it cuts shown as far as it goes.
Damage cutAt(const Saved& saved, qsizetype at, const std::string& where) {
    Damage cut{"cut " + where + " at byte " + std::to_string(at), saved.bytes.left(at), at, {}};
    cut.cut = at;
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
         start(deleted), withoutLine});
    const int typedBefore = int(person.draw(kLines + 1));
    const QString typed = person.draw(2) == 0 ? person.item() : person.date();
    QStringList withLine = saved.cells;
    withLine.insert(typedBefore, typed);
    withLine.removeLast();
    all.push_back({"a line typed before line " + std::to_string(typedBefore + 1),
                   QByteArray(saved.bytes).insert(start(typedBefore), ToDoFiles::quotedLine(typed)),
                   start(typedBefore), withLine});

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
    const QByteArray zeroed =
        QByteArray(saved.bytes).replace(zerosFrom, zeros, QByteArray(zeros, '\0'));
    all.push_back({"zeros over " + std::to_string(zeros) + " bytes at " + std::to_string(zerosFrom),
                   zeroed, zerosFrom, std::nullopt});
    // A file overwritten with zeros and then cut: how many lines the zeros hid no count of lines
    // tells.
    if (const qsizetype after = saved.bytes.size() - zerosFrom - zeros; after > 1) {
        const qsizetype at = zerosFrom + zeros + 1 + person.draw(after - 1);
        Damage cut{"zeros over " + std::to_string(zeros) + " bytes at " +
                       std::to_string(zerosFrom) + ", cut at byte " + std::to_string(at),
                   zeroed.left(at), zerosFrom, std::nullopt};
        cut.cut = at;
        all.push_back(cut);
    }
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
            const auto told = [&](bool holds, const char* rule) {
                if (!holds) {
                    ADD_FAILURE() << rule << ": " << which << ", fault \""
                                  << grid.fault.toStdString() << "\"";
                    asRuled = false;
                }
            };
            // The damage is told where it is: no line before it, and a cut file ends in the row
            // of its cut.
            const auto lineOfByte = [&saved](qsizetype at) {
                return int(std::upper_bound(saved.starts.begin(), saved.starts.end(), at) -
                           saved.starts.begin());
            };
            if (const std::optional<int> first = firstLineTold(grid.fault)) {
                told(*first >= lineOfByte(damage.from), "a line before the damage is told damaged");
            }
            // Zeros that can have hidden every line the file lacks leave it read as a whole
            // list: where it ends is then not told, but the rows from the zeros on that show text
            // are named.
            if (const auto ends = endRowsTold(grid.fault); damage.cut && ends) {
                const int row = (lineOfByte(*damage.cut - 1) + 2) / 3;
                told(ends->first <= row && row <= ends->second,
                     "a cut file ends in another row than told");
            }
            for (const int row : grid.unsureRows) {
                const ToDoRow& shownRow = grid.rows[std::size_t(row - 1)];
                told(!(shownRow.item + shownRow.toDoDate + shownRow.actualDate).isEmpty(),
                     "a row named as maybe out of place shows nothing");
            }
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
                // A row that shows nothing shows no field of another: it is not named, and the
                // text it lacks stands in a row named, or was lost to the damage.
                check(named[std::size_t(row)] || shown == written || !showsText,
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

// Six items added in the window (items alone, the rest of the 500 rows empty), damaged three
// ways: zeros whose last line keeps only its closing quote, two empty lines after the whole list,
// zeros near the start of a file later cut short. A quote alone shows nothing, and no row that
// shows nothing is named; empty lines are told as such, after the line they follow; and where
// zeros hid lines no count tells, the file's end is told as the rows it may be in, the real one
// among them (line 985, row 329, or for another list of the same damaged bytes, row 330).
TEST(ToDoListDamage, TheMessageNamesOnlyRowsThatShowTextAndWhereTheDamageIs) {
    const std::vector<ToDoRow> six = withEmptyRows({{"Buy milk", "", ""},
                                                    {"Call the dentist", "", ""},
                                                    {"Pay rent", "", ""},
                                                    {"Vet", "", ""},
                                                    {"Water plants", "", ""},
                                                    {"Garden", "", ""}});
    const QByteArray saved = ToDoFiles::writeGrid(six);
    const auto zeroed = [&saved](qsizetype from, qsizetype count) {
        return QByteArray(saved).replace(from, count, QByteArray(count, '\0'));
    };
    // Line 985 starts at byte 3989: the cut leaves its opening quote.
    ASSERT_EQ(saved.indexOf("\"\"\r\n", 3989), 3989);
    ASSERT_EQ(QByteArray(saved).left(3989).count('\n'), 984);
    // The same list with "Water plants" cleared and a row put in before "Garden" is the same
    // bytes once zeroed and cut, and ends in row 330: which rows the zeros hid no byte tells.
    std::vector<ToDoRow> rowPutIn = six;
    rowPutIn[4] = {};
    rowPutIn.insert(rowPutIn.begin() + 5, ToDoRow{});
    const QByteArray other = ToDoFiles::writeGrid(withEmptyRows(rowPutIn));
    ASSERT_EQ(QByteArray(other).replace(50, 512, QByteArray(512, '\0')).left(3990),
              zeroed(50, 512).left(3990));
    ASSERT_EQ(QByteArray(other).left(3989).count('\n'), 987);
    std::vector<ToDoRow> payRentCut = six;
    payRentCut.resize(2);
    payRentCut.push_back({"P", "", ""});
    const struct {
        const char* name;
        QByteArray bytes;
        QString fault;
        std::vector<ToDoRow> rows; // as shown, the rest empty
    } cases[] = {
        {"512 zeros at byte 2002, a closing quote left after them", zeroed(2002, 512),
         "lines 488 (row 163) to 616 (row 206) were overwritten with zero bytes", six},
        {"two empty lines after the whole list", saved + "\r\n\r\n",
         "2 empty lines follow line 1500 (row 500)", six},
        {"zeros over bytes 50 to 561, cut at byte 3990", zeroed(50, 512).left(3990),
         "zero bytes overwrote lines from line 7 (row 3) on, and how many lines they hid cannot "
         "be counted; it ends in one of rows 288 to 345 of 500",
         payRentCut},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const ToDoFiles::Grid grid = ToDoFiles::readGrid(test.bytes);
        EXPECT_EQ(grid.fault.toStdString(), test.fault.toStdString());
        EXPECT_EQ(grid.unsureRows, QList<int>());
        const std::vector<ToDoRow> expected = withEmptyRows(test.rows);
        for (std::size_t row = 0; row < expected.size(); ++row) {
            EXPECT_EQ(shown(grid.rows[row]).toStdString(), shown(expected[row]).toStdString())
                << "row " << row + 1;
        }
    }
}

} // namespace
