#include "ToDoFiles.h"
#include "FullDisk.h"
#include "ScriptedSaveSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray emptyLines(int count) {
    return QByteArray("\"\"\r\n").repeated(count);
}

TEST(ToDoGridFile, AlwaysWritesFifteenHundredQuotedLines) {
    EXPECT_EQ(ToDoFiles::writeGrid({}), emptyLines(1500));
    EXPECT_EQ(ToDoFiles::writeGrid({}).size(), 6000);

    const QByteArray written = ToDoFiles::writeGrid(
        {{"  Bank", "Monday - Jan 5, 04", ""}, {"Caf\u00e9", "", "Friday - Mar 27, 26"}});
    EXPECT_EQ(written, "\"  Bank\"\r\n\"Monday - Jan 5, 04\"\r\n\"\"\r\n"
                       "\"Caf\xe9\"\r\n\"\"\r\n\"Friday - Mar 27, 26\"\r\n" +
                           emptyLines(1494));
    // Reading gives back exactly what was written: blanks, the date's comma, the 8-bit letter.
    const ToDoFiles::Grid read = ToDoFiles::readGrid(written);
    EXPECT_EQ(read.fault, "");
    ASSERT_EQ(read.rows.size(), 500U);
    EXPECT_EQ(read.rows[0].item, "  Bank");
    EXPECT_EQ(read.rows[0].toDoDate, "Monday - Jan 5, 04");
    EXPECT_EQ(read.rows[1].item, "Caf\u00e9");
    EXPECT_EQ(read.rows[1].actualDate, "Friday - Mar 27, 26");
    EXPECT_EQ(ToDoFiles::writeGrid(read.rows), written);
}

// Every line is one field: a damaged line spoils its own cell and moves no other one, and the
// file is said to be damaged unless it is whole rows of quoted lines without control characters.
// A file of fewer lines than a list's says where it ends.
TEST(ToDoGridFile, DamagedFilesReadLineByLineAndSayWhatIsWrong) {
    const QString quoteLine = "line 2 (row 1) is not one text between double quotes";
    const QString controlLine = "line 2 (row 1) holds a control character";
    const struct {
        const char* name;
        QByteArray bytes;
        ToDoRow first;
        ToDoRow second;
        QString fault;
    } cases[] = {
        {"empty file", "", {}, {}, "it is empty"},
        {"fewer rows, lines ended by LF alone",
         "\"Bank\"\n\"Monday - Jan 5, 04\"\n\"Tuesday - Jan 6, 04\"\n\"Tax\"\n\"\"\n\"\"",
         {"Bank", "Monday - Jan 5, 04", "Tuesday - Jan 6, 04"},
         {"Tax", "", ""},
         "it ends after row 2 of 500"},
        {"bytes 0x80 to 0x9F",
         "\"\x80\x81\x9f\"\r\n\"\"\r\n\"\"\r\n",
         {"\u20ac\u0081\u0178", "", ""},
         {},
         "it ends after row 1 of 500"},
        {"a closing quote missing",
         "\"Bank\"\r\n\"Monday - Jan 5, 04\r\n\"\"\r\n\"Tax\"\r\n\"\"\r\n\"Tuesday - Jan 6, "
         "04\"\r\n",
         {"Bank", "Monday - Jan 5, 04", ""},
         {"Tax", "", "Tuesday - Jan 6, 04"},
         quoteLine + "; it ends after row 2 of 500"},
        {"an opening quote missing",
         "\"Bank\"\r\nMonday - Jan 5, 04\"\r\n\"\"\r\n\"Tax\"\r\n\"\"\r\n\"\"\r\n",
         {"Bank", "Monday - Jan 5, 04", ""},
         {"Tax", "", ""},
         quoteLine + "; it ends after row 2 of 500"},
        {"unquoted fields on one line",
         "\"Bank\"\r\nx, y\r\n\"\"\r\n",
         {"Bank", "x, y", ""},
         {},
         quoteLine + "; it ends after row 1 of 500"},
        // A quote closes its field, and the two letters up to the next quote are taken as a line
        // end that lost its bytes: the file holds one line more, so the rows from there on that
        // show text are named.
        {"a quote inside a field",
         "\"Bank\"\r\n\"say \"hi\"\"\r\n\"\"\r\n",
         {"Bank", "say ", ""},
         {},
         quoteLine + "; it ends inside row 2 of 500; row 1 may be out of place"},
        {"a carriage return inside a field",
         "\"Bank\"\r\n\"Monday - Jan\r5, 04\"\r\n\"\"\r\n",
         {"Bank", "Monday - Jan5, 04", ""},
         {},
         controlLine + "; it ends after row 1 of 500"},
        {"a zero byte inside a field",
         QByteArray("\"Bank\"\r\n\"Mon\0day\"\r\n\"\"\r\n\"Tax\"\r\n\"\"\r\n\"\"\r\n", 38),
         {"Bank", "Monday", ""},
         {"Tax", "", ""},
         controlLine + "; it ends after row 2 of 500"},
        // Only a file's first bytes can be an editor's mark: one before a later line is damage,
        // which moves no field.
        {"a byte-order mark before a line",
         "\"Bank\"\r\n\xEF\xBB\xBF\"Monday - Jan 5, 04\"\r\n\"\"\r\n\"Tax\"\r\n\"\"\r\n\"\"\r\n",
         {"Bank", "\u00ef\u00bb\u00bfMonday - Jan 5, 04", ""},
         {"Tax", "", ""},
         quoteLine + "; it ends after row 2 of 500"},
        {"a tab and a quote missing",
         "\"Bank\"\r\n\"a\tb\r\n\"\"\r\n",
         {"Bank", "ab", ""},
         {},
         controlLine + "; it ends after row 1 of 500"},
        {"a control character after a quote missing",
         "\"Bank\r\n\"a\x01\"\r\n\"\"\r\n",
         {"Bank", "a", ""},
         {},
         "line 1 (row 1) is not one text between double quotes; it ends after row 1 of 500"},
        {"cut inside a line",
         "\"Bank\"\r\n\"\"\r\n\"\"\r\n\"Ta",
         {"Bank", "", ""},
         {"Ta", "", ""},
         "line 4 (row 2) is not one text between double quotes; it ends inside row 2 of 500"},
        // 512 zeros can hold no more than 171 lines of three bytes, or none: a file short of its
        // lines tells nothing of how many.
        {"zeros after the last row",
         QByteArray("\"Bank\"\r\n\"\"\r\n\"\"\r\n") + QByteArray(512, '\0'),
         {"Bank", "", ""},
         {"", "", ""},
         "zero bytes overwrote lines from line 4 (row 2) on, and how many lines they hid cannot be "
         "counted; it ends in one of rows 1 to 58 of 500"},
        {"a carriage return turned into another control character",
         "\"Bank\"\x0b\n\"Monday - Jan 5, 04\"\r\n\"Tuesday - Jan 6, "
         "04\"\r\n\"Tax\"\r\n\"\"\r\n\"\"\r\n",
         {"Bank", "Monday - Jan 5, 04", "Tuesday - Jan 6, 04"},
         {"Tax", "", ""},
         "line 1 (row 1) holds a control character; it ends after row 2 of 500"},
        {"a line feed turned into another control character",
         "\"Bank\"\r\n\"Monday - Jan 5, 04\"\r\x0b\"Tuesday - Jan 6, "
         "04\"\r\n\"Tax\"\r\n\"\"\r\n\"\"\r\n",
         {"Bank", "Monday - Jan 5, 04", "Tuesday - Jan 6, 04"},
         {"Tax", "", ""},
         "line 2 (row 1) holds a control character; it ends after row 2 of 500"},
        {"a lone carriage return",
         "\"Bank\"\r\n\"Monday - Jan 5, 04\"\r\"Tuesday - Jan 6, "
         "04\"\r\n\"Tax\"\r\n\"\"\r\n\"\"\r\n",
         {"Bank", "Monday - Jan 5, 04", "Tuesday - Jan 6, 04"},
         {"Tax", "", ""},
         "line 2 (row 1) holds a control character; it ends after row 2 of 500"},
        // Every line whole but not whole rows: cut at a line end or a line deleted by hand, which
        // leaves no trace where it was. The lines stand where they are; the rows showing text are
        // named.
        {"the last row cut at a line end",
         "\"Bank\"\r\n\"Monday - Jan 5, 04\"\r\n\"Tuesday - Jan 6, 04\"\r\n\"Tax\"\r\n",
         {"Bank", "Monday - Jan 5, 04", "Tuesday - Jan 6, 04"},
         {"Tax", "", ""},
         "it ends inside row 2 of 500; rows 1 to 2 may be out of place"},
        {"the last row cut inside its line",
         "\"Bank\"\r\n\"Monday - Jan 5, 04\"\r\n\"Tuesday - Jan 6, 04\"\r\n\"Tax\"\r",
         {"Bank", "Monday - Jan 5, 04", "Tuesday - Jan 6, 04"},
         {"Tax", "", ""},
         "it ends inside row 2 of 500"},
    };
    for (const auto& test : cases) {
        const ToDoFiles::Grid grid = ToDoFiles::readGrid(test.bytes);
        EXPECT_EQ(grid.fault.toStdString(), test.fault.toStdString()) << test.name;
        ASSERT_EQ(grid.rows.size(), 500U) << test.name;
        for (const auto& [row, expected] : {std::pair{0, test.first}, std::pair{1, test.second}}) {
            EXPECT_EQ(QStringList(
                          {grid.rows[row].item, grid.rows[row].toDoDate, grid.rows[row].actualDate})
                          .join('|')
                          .toStdString(),
                      QStringList({expected.item, expected.toDoDate, expected.actualDate})
                          .join('|')
                          .toStdString())
                << test.name;
        }
        EXPECT_EQ(grid.rows[499].item, "") << test.name;
    }
}

// A full list overwritten in place with zero bytes, as a disk may leave a file after a crash:
// every row the zeros did not reach is read where it was written, the text either side of them
// stays in its own cell, and the fault names the lines lost. Where the zeros hid lines, the rows
// after them are placed by the 1,500 lines a list has, which a file that also lost its last lines
// would not have: those that show text are named as maybe out of place.
TEST(ToDoGridFile, ZeroBytesOverLineEndsMoveNoFieldIntoAnotherColumn) {
    std::vector<ToDoRow> rows;
    for (int row = 1; row <= 500; ++row) {
        rows.push_back({QString("Item %1").arg(row),
                        QString("Monday - Jan %1, 04").arg(row % 28 + 1),
                        row % 2 == 0 ? "Friday - Mar 27, 26" : ""});
    }
    const QByteArray written = ToDoFiles::writeGrid(rows);
    const struct {
        const char* name;
        // The zeros run from the first marker's position plus its offset to the second's (the
        // file's end when there is none).
        const char* fromMarker;
        int fromOffset;
        const char* toMarker;
        int toOffset;
        QString fault;
        int firstRow; // the rows the zeros reached, and what is read of them
        std::vector<ToDoRow> damagedRows;
    } cases[] = {
        {"from inside an item to inside a later row's item",
         "\"Item 7\"",
         3,
         "\"Item 9\"",
         4,
         "lines 19 (row 7) to 25 (row 9) were overwritten with zero bytes; rows 7 and 9 to 500 "
         "may be out of place",
         7,
         {{"It", "", ""}, {}, {"m 9", rows[8].toDoDate, rows[8].actualDate}}},
        {"whole lines and the next line's end",
         "\"Item 100\"",
         0,
         "\"Item 102\"",
         0,
         "lines 298 (row 100) to 303 (row 101) were overwritten with zero bytes; rows 102 to 500 "
         "may be out of place",
         100,
         {{}, {}, rows[101]}},
        {"to the file's end",
         "\"Item 498\"",
         3,
         nullptr,
         0,
         // Zeros to its end leave no trace of how long the file was.
         "zero bytes overwrote lines from line 1492 (row 498) on, and how many lines they hid "
         "cannot be counted; it ends in one of rows 498 to 500 of 500",
         498,
         {{"It", "", ""}, {}, {}}},
        {"inside one line",
         "\"Item 250\"",
         3,
         "\"Item 250\"",
         6,
         "line 748 (row 250) holds a control character",
         250,
         {{"It250", rows[249].toDoDate, rows[249].actualDate}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const qsizetype from = written.indexOf(test.fromMarker) + test.fromOffset;
        const qsizetype to =
            test.toMarker ? written.indexOf(test.toMarker) + test.toOffset : written.size();
        QByteArray damaged = written;
        damaged.replace(from, to - from, QByteArray(to - from, '\0'));
        ASSERT_EQ(damaged.size(), written.size());

        const ToDoFiles::Grid grid = ToDoFiles::readGrid(damaged);
        EXPECT_EQ(grid.fault.toStdString(), test.fault.toStdString());
        ASSERT_EQ(grid.rows.size(), 500U);
        for (int row = 1; row <= 500; ++row) {
            const qsizetype damagedIndex = row - test.firstRow;
            const bool reached =
                damagedIndex >= 0 && damagedIndex < qsizetype(test.damagedRows.size());
            const ToDoRow& expected =
                reached ? test.damagedRows[std::size_t(damagedIndex)] : rows[std::size_t(row - 1)];
            const ToDoRow& read = grid.rows[std::size_t(row - 1)];
            EXPECT_EQ(QStringList({read.item, read.toDoDate, read.actualDate}),
                      QStringList({expected.item, expected.toDoDate, expected.actualDate}))
                << "row " << row;
        }
    }
}

// Where the lines the zeros hid cannot be counted, or could not have been hidden at all, no row
// is moved to make the count come out: rows placed on a guess are named, the others stay where
// they were read.
TEST(ToDoGridFile, LinesHiddenUnderZerosAreNeverGuessed) {
    std::vector<ToDoRow> rows;
    for (int row = 1; row <= 500; ++row) {
        rows.push_back(
            {QString("Item %1").arg(row), QString("Monday - Jan %1, 04").arg(row % 28 + 1), ""});
    }
    const QByteArray written = ToDoFiles::writeGrid(rows);
    const auto zeroed = [](QByteArray bytes, const char* marker, int from, int to) {
        const qsizetype at = bytes.indexOf(marker);
        bytes.replace(at + from, to - from, QByteArray(to - from, '\0'));
        return bytes;
    };
    // Two runs that each can have held the six lines missing: which one did is not known.
    const QByteArray twoRuns = zeroed(zeroed(written, "\"Item 100\"", 3, 40), "\"Item 300\"", 3, 40)
                                   .left(written.indexOf("\"Item 499\""));
    // A file one line short, with one zero byte inside an item: one byte hides no line, nor does a
    // control character inside a field make a count of lines otherwise, so the line missing may
    // have gone anywhere, and every row that shows text is named.
    const QByteArray oneByte = zeroed(written.left(written.size() - 4), "\"Item 10\"", 3, 4);
    const auto rowsFrom = [](int first, int last) {
        QList<int> list;
        for (int row = first; row <= last; ++row) {
            list << row;
        }
        return list;
    };
    const struct {
        const char* name;
        QByteArray bytes;
        QString fault;
        QList<int> damagedRows; // what the damage itself spoiled
        QList<int> unsureRows;
    } cases[] = {
        {"two runs of zeros",
         twoRuns,
         "lines 298 (row 100) to 310 (row 104) were overwritten with zero bytes; line 907 (row "
         "303) was overwritten with zero bytes; rows 100 and 104 to 500 may be out of place",
         {},
         QList<int>{100} + rowsFrom(104, 500)},
        {"one line short, one zero byte",
         oneByte,
         "line 28 (row 10) holds a control character; it ends inside row 500 of 500; rows 1 to "
         "500 may be out of place",
         {10},
         rowsFrom(1, 500)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const ToDoFiles::Grid grid = ToDoFiles::readGrid(test.bytes);
        EXPECT_EQ(grid.fault.toStdString(), test.fault.toStdString());
        EXPECT_EQ(grid.unsureRows, test.unsureRows);
        for (int row = 1; row <= 500; ++row) {
            if (test.damagedRows.contains(row) || test.unsureRows.contains(row)) {
                continue;
            }
            // A row not named shows as written, or nothing: its text then stands in a row named.
            const ToDoRow& read = grid.rows[std::size_t(row - 1)];
            const ToDoRow& expected = rows[std::size_t(row - 1)];
            if (!(read.item + read.toDoDate + read.actualDate).isEmpty()) {
                EXPECT_EQ(QStringList({read.item, read.toDoDate, read.actualDate}),
                          QStringList({expected.item, expected.toDoDate, expected.actualDate}))
                    << "row " << row;
            }
        }
    }
    EXPECT_EQ(ToDoFiles::readGrid(oneByte).rows[9].item, "Itm 10");
}

// What a text editor does to a list of 30 items: Enter typed inside an item, a line deleted, a
// line typed in, a CR LF turned into two letters. A line feed between a field's quotes stays in
// that field and CR LF made printable still ends its line, so no field moves and only that line is
// named. A line deleted or inserted leaves no trace where it was: every line stands in the cell of
// its place in the file, whatever it holds, and every row that shows text is named. As many
// deleted as inserted leave all the lines of a list: nothing tells them from what a person typed.
TEST(ToDoGridFile, WhatATextEditorDoesToALineMovesNoFieldOfARowNotNamed) {
    std::vector<ToDoRow> rows;
    for (int row = 1; row <= 30; ++row) {
        rows.push_back({QString("Item %1 wash the car").arg(row),
                        QString("Monday - Jan %1, 04").arg(row),
                        row % 2 == 0 ? QString("Friday - Mar %1, 26").arg(row) : ""});
    }
    const QByteArray written = ToDoFiles::writeGrid(rows);
    const auto lineAt = [&written](int line) { // from 1
        qsizetype at = 0;
        for (int skipped = 1; skipped < line; ++skipped) {
            at = written.indexOf('\n', at) + 1;
        }
        return at;
    };
    const auto edited = [&written](qsizetype at, qsizetype length, const QByteArray& by) {
        return QByteArray(written).replace(at, length, by);
    };
    // The line at from deleted and line typed in before the line at to (from < to).
    const auto moved = [&written](qsizetype from, qsizetype to, const QByteArray& line) {
        const qsizetype length = written.indexOf('\n', from) + 1 - from;
        return QByteArray(written).insert(to, line).remove(from, length);
    };
    const auto rowsBetween = [](int first, int last) {
        QList<int> list;
        for (int row = first; row <= last; ++row) {
            list << row;
        }
        return list;
    };
    ToDoRow lineFed = rows[4];
    lineFed.item = "Item 5wash the car";
    const struct {
        const char* name;
        QByteArray bytes;
        QString fault;
        QList<int> unsureRows;
        std::vector<std::pair<int, ToDoRow>> shown; // rows shown otherwise than written
        bool asTheyStand = false;                   // every row shown as the file's lines stand
    } cases[] = {
        {"a line feed typed for a blank",
         edited(written.indexOf("Item 5 wash") + 6, 1, "\n"),
         "line 13 (row 5) holds a control character",
         {},
         {{5, lineFed}}},
        {"Enter typed inside an item",
         edited(written.indexOf("Item 5 wash") + 6, 1, "\r\n"),
         "line 13 (row 5) holds a control character",
         {},
         {{5, lineFed}}},
        {"Enter typed at an item's end",
         edited(written.indexOf("Item 5 wash the car") + 19, 0, "\r\n"),
         "line 13 (row 5) holds a control character",
         {},
         {}},
        // Read with nothing in its place, the text is a date still: no field moves.
        {"Enter typed between a date's two digits",
         edited(written.indexOf("Jan 7, 04") + 8, 0, "\r\n"),
         "line 20 (row 7) holds a control character",
         {},
         {}},
        {"CR LF turned into two letters",
         edited(written.indexOf("Item 9 wash the car") + 20, 2, "ab"),
         "line 25 (row 9) is not one text between double quotes",
         {},
         {}},
        {"the to-do date of row 7 deleted",
         edited(lineAt(20), lineAt(21) - lineAt(20), ""),
         "it ends inside row 500 of 500; rows 1 to 30 may be out of place",
         rowsBetween(1, 30),
         {},
         true},
        {"a line typed in before row 12",
         edited(lineAt(34), 0, "\"Call the bank\"\r\n"),
         "it holds more than 500 rows; rows 1 to 31 may be out of place",
         rowsBetween(1, 31),
         {},
         true},
        // Lines deleted and inserted as many leave a list of all its lines, each as written, as
        // the window can write it: read as the lines stand, whatever its cells hold.
        {"row 10's to-do date deleted and a line typed after row 30",
         moved(lineAt(29), lineAt(91), "\"Call the bank\"\r\n"),
         "",
         {},
         {},
         true},
        {"row 5's to-do date moved below row 8",
         moved(lineAt(14), lineAt(25), written.mid(lineAt(14), lineAt(15) - lineAt(14))),
         "",
         {},
         {},
         true},
        // Damaged besides, such a list still shows its lines where they stand, and names its
        // damaged line.
        {"row 10's to-do date deleted, a line typed after row 30 and Enter typed in item 5",
         moved(lineAt(29), lineAt(91), "\"Call the bank\"\r\n")
             .replace(written.indexOf("Item 5 wash") + 6, 1, "\n"),
         "line 13 (row 5) holds a control character",
         {},
         {},
         true},
        // A text typed where a date stands is the person's own: taken as written.
        {"a text typed for an actual date",
         edited(lineAt(9), lineAt(10) - lineAt(9), "\"done\"\r\n"),
         "",
         {},
         {{3, {rows[2].item, rows[2].toDoDate, "done"}}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const ToDoFiles::Grid grid = ToDoFiles::readGrid(test.bytes);
        EXPECT_EQ(grid.fault.toStdString(), test.fault.toStdString());
        EXPECT_EQ(grid.unsureRows, test.unsureRows);
        ASSERT_EQ(grid.rows.size(), 500U);
        for (int row = 1; row <= 500; ++row) {
            ToDoRow expected = row <= 30 ? rows[std::size_t(row - 1)] : ToDoRow{};
            for (const auto& [shownRow, shown] : test.shown) {
                expected = shownRow == row ? shown : expected;
            }
            if (test.asTheyStand) {
                const QList<QByteArray> lines = test.bytes.split('\r');
                const auto field = [&](int line) {
                    return ToDoFiles::cellText(QString::fromLatin1(lines.value(line)));
                };
                expected = {field(row * 3 - 3), field(row * 3 - 2), field(row * 3 - 1)};
            }
            const ToDoRow& read = grid.rows[std::size_t(row - 1)];
            EXPECT_EQ(
                QStringList({read.item, read.toDoDate, read.actualDate}).join('|').toStdString(),
                QStringList({expected.item, expected.toDoDate, expected.actualDate})
                    .join('|')
                    .toStdString())
                << "row " << row;
        }
    }
}

// A list always has its 500 rows: one cut at a row's end lost the rows after it, and says so.
TEST(ToDoGridFile, AListCutAtARowsEndSaysWhereItEnds) {
    std::vector<ToDoRow> rows(500, {"Wash the car", "Monday - Jan 5, 04", ""});
    const QByteArray written = ToDoFiles::writeGrid(rows);
    const auto firstLines = [&written](int lines) {
        qsizetype at = 0;
        for (int line = 0; line < lines; ++line) {
            at = written.indexOf('\n', at) + 1;
        }
        return written.left(at);
    };
    EXPECT_EQ(ToDoFiles::readGrid(firstLines(33)).fault, "it ends after row 11 of 500");
    EXPECT_EQ(ToDoFiles::readGrid(firstLines(1497)).fault, "it ends after row 499 of 500");
    EXPECT_EQ(ToDoFiles::readGrid(written).fault, "");
}

// What an editor adds to a text it saves is read as what it is: the byte-order mark of a file
// saved as UTF-8 says how its texts are written, and a quote typed inside a text keeps the text
// either side of it; the line is named, and no field moves.
TEST(ToDoGridFile, AnEditorsMarkAndTypedQuotesLoseNoText) {
    const QByteArray mark("\xEF\xBB\xBF");
    const QByteArray rest = ToDoFiles::writeGrid({{"", "", ""}, {"Tax", "", ""}}).sliced(12);
    const struct {
        const char* name;
        QByteArray bytes;
        QString firstItem;
        QString fault;
    } cases[] = {
        {"a file saved as UTF-8", mark + "\"Caf\xC3\xA9 bill\"\r\n\"\"\r\n\"\"\r\n" + rest,
         "Caf\u00e9 bill", ""},
        {"a quote and a text after it", "\"Buy 2\" pipe\"\r\n\"\"\r\n\"\"\r\n" + rest, "Buy 2 pipe",
         "line 1 (row 1) is not one text between double quotes"},
        {"a quote before the closing one", "\"Pipe 2\"\"\r\n\"\"\r\n\"\"\r\n" + rest, "Pipe 2",
         "line 1 (row 1) is not one text between double quotes"},
        {"a quote two letters before the closing one", "\"Item \"12\"\r\n\"\"\r\n\"\"\r\n" + rest,
         "Item 12", "line 1 (row 1) is not one text between double quotes"},
        {"a quote after the opening one", "\"\"Sale\"\r\n\"\"\r\n\"\"\r\n" + rest, "Sale",
         "line 1 (row 1) is not one text between double quotes"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const ToDoFiles::Grid grid = ToDoFiles::readGrid(test.bytes);
        EXPECT_EQ(grid.fault, test.fault);
        EXPECT_EQ(grid.rows[0].item, test.firstItem);
        EXPECT_EQ(grid.rows[1].item, "Tax");
        EXPECT_TRUE(grid.unsureRows.isEmpty());
    }
    const ToDoFiles::Names names = ToDoFiles::readNames(mark + "\"Bank\"\r\n\"Caf\xC3\xA9\"\r\n");
    EXPECT_EQ(names.names, QStringList({"Bank", "Caf\u00e9"}));
    EXPECT_EQ(names.fault, "");
    // What the list's code page cannot hold shows as a save would write it, and is told.
    const ToDoFiles::Names unkept =
        ToDoFiles::readNames(mark + "\"Bank\"\r\n\"Tea \xE4\xB8\xAD\"\r\n");
    EXPECT_EQ(unkept.names, QStringList({"Bank", "Tea ?"}));
    EXPECT_EQ(unkept.fault, "line 2 holds a character the list cannot keep");
}

TEST(ToDoGridFile, ReadingStopsAfterFiveHundredRowsAndSaysSo) {
    QByteArray bytes;
    for (int row = 1; row <= 600; ++row) {
        bytes += ToDoFiles::quotedLine(QString("Item %1").arg(row)) + emptyLines(2);
    }
    const ToDoFiles::Grid grid = ToDoFiles::readGrid(bytes);
    ASSERT_EQ(grid.rows.size(), 500U);
    EXPECT_EQ(grid.rows[499].item, "Item 500");
    EXPECT_EQ(grid.fault, "it holds more than 500 rows");
}

TEST(ToDoCellText, KeepsOutWhatTheFilesCannotHold) {
    const struct {
        QString typed;
        QString kept;
    } cases[] = {
        {"Bank", "Bank"},
        {"  say \"hi\"", "  say hi"},
        {"tab\there", "tabhere"},
        {"two\r\nlines", "twolines"},
        {"Caf\u00e9 \u20ac", "Caf\u00e9 \u20ac"},
        {"\u4e2d\u6587 tea", "?? tea"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ToDoFiles::cellText(test.typed), test.kept) << test.typed.toStdString();
    }
}

TEST(ToDoNamesFile, NamesOneALineAndOneEmptyNameForNone) {
    EXPECT_EQ(ToDoFiles::writeNames({}), "\"\"\r\n");
    EXPECT_EQ(ToDoFiles::writeNames({"Bank", " Tax "}), "\"Bank\"\r\n\" Tax \"\r\n");
    EXPECT_EQ(ToDoFiles::readNames("\" Bank \"\r\n\"Tax\"\r\n").names,
              QStringList({"Bank", "Tax"}));
    EXPECT_EQ(ToDoFiles::readNames("\"\"\r\n").names, QStringList({""}));
    EXPECT_TRUE(ToDoFiles::readNames("").names.isEmpty());
    EXPECT_EQ(ToDoFiles::readNames("\"Bank\"\r\n").fault, "");
}

TEST(ToDoNamesFile, DamagedFilesReadLineByLineAndSayWhatIsWrong) {
    const ToDoFiles::Names cut = ToDoFiles::readNames("\"Bank\"\r\n\"Tax\r\n\"Rent\"\r\n");
    EXPECT_EQ(cut.names, QStringList({"Bank", "Tax", "Rent"}));
    EXPECT_EQ(cut.fault, "line 2 is not one name between double quotes");

    const ToDoFiles::Names zero =
        ToDoFiles::readNames(QByteArray("\"Bank\"\r\n\"T\0ax\"\r\n\"Rent\"\r\n", 24));
    EXPECT_EQ(zero.names, QStringList({"Bank", "Tax", "Rent"}));
    EXPECT_EQ(zero.fault, "line 2 holds a control character");

    // Enter typed inside a name, and a CR LF turned into two letters: each name stays one.
    const ToDoFiles::Names typed =
        ToDoFiles::readNames("\"Bank\"\r\n\"Pay\r\nthe tax\"\r\n\"Rent\"ab\"Car\"\r\n");
    EXPECT_EQ(typed.names, QStringList({"Bank", "Paythe tax", "Rent", "Car"}));
    EXPECT_EQ(typed.fault, "line 2 holds a control character");

    QByteArray many;
    for (int name = 1; name <= 5100; ++name) {
        many += ToDoFiles::quotedLine(QString::number(name));
    }
    const ToDoFiles::Names names = ToDoFiles::readNames(many);
    EXPECT_EQ(names.names.size(), 5000);
    EXPECT_EQ(names.names.last(), "5000");
    EXPECT_EQ(names.fault, "it holds more than 5000 names");
}

// A damaged file is copied beside itself once; a later damage of other bytes gets a name of its
// own, so no kept copy is ever overwritten.
TEST(ToDoDamagedFile, IsKeptBesideItselfWithoutOverwritingAnEarlierCopy) {
    QTemporaryDir folder;
    const QString path = folder.filePath("TODOActv.FIL");
    const auto write = [](const QString& at, const QByteArray& bytes) {
        QFile file(at);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const auto read = [](const QString& at) {
        QFile file(at);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    };
    write(path, "\"Bank\r\n");
    EXPECT_EQ(ToDoFiles::keepDamaged(path), "TODOActv.FIL.damaged");
    EXPECT_EQ(ToDoFiles::keepDamaged(path), "TODOActv.FIL.damaged");
    write(path, "\"Tax\r\n");
    EXPECT_EQ(ToDoFiles::keepDamaged(path), "TODOActv.FIL.damaged2");
    EXPECT_EQ(read(path + ".damaged"), "\"Bank\r\n");
    EXPECT_EQ(read(path + ".damaged2"), "\"Tax\r\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3);
    write(path, "\"Rent\r\n");
    {
        const FullDisk full(2);
        EXPECT_EQ(ToDoFiles::keepDamaged(path), std::nullopt);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 3)
        << "a copy that could not be kept leaves nothing beside";
}

// The kept copy is what a save replaced the original with may outlive: it is saved as every file
// is, synced before it takes its name and its folder after, and no more open to others than the
// original was. A step that fails leaves no copy, not even an empty one.
TEST(ToDoDamagedFile, IsSavedAsEveryFileIsWithTheOriginalsPermissions) {
    const QByteArray damaged = "\"Bank\r\n\"\"\r\n";
    for (const mode_t mode : {0600, 0640, 0664, 0444}) {
        SCOPED_TRACE("mode " + QString::number(mode, 8).toStdString());
        QTemporaryDir folder;
        const QString path = folder.filePath("TODOActv.FIL");
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        ScriptedSaveSteps steps;
        EXPECT_EQ(ToDoFiles::keepDamaged(path, steps), "TODOActv.FIL.damaged");
        EXPECT_EQ(steps.taken().join(", ").toStdString(), "write, flush, sync, rename, syncFolder");
        EXPECT_EQ(steps.syncedFolders(), QStringList{QFileInfo(folder.path()).canonicalFilePath()});
        QFile kept(path + ".damaged");
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damaged);
        struct stat keptStat {};
        ASSERT_EQ(::stat(QFile::encodeName(kept.fileName()).constData(), &keptStat), 0);
        // The owner may write it, as a save needs; nobody else more than the original allows.
        EXPECT_EQ(keptStat.st_mode & 07777, mode | S_IWUSR);
    }
    for (const char* failing : {"write", "flush", "sync", "rename"}) {
        SCOPED_TRACE(failing);
        QTemporaryDir folder;
        const QString path = folder.filePath("TODOActv.FIL");
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        ScriptedSaveSteps steps(failing);
        EXPECT_EQ(ToDoFiles::keepDamaged(path, steps), std::nullopt);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"TODOActv.FIL"});
    }
}

} // namespace
