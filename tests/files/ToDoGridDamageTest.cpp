// Thousands of damaged grid files, made from seeded random damage of the kinds a disk, a copy or a
// text editor leaves: runs of zero bytes written over the file in place, line-end bytes turned
// into other control characters, line ends that lost their line feed, files cut off, whole lines
// deleted or inserted, line feeds or quotes typed inside a field, CR LF turned into two printable
// bytes, the byte-order mark of a file saved as UTF-8, and mixes of them.
#include "PartOfText.h"
#include "ToDoFiles.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace {

// A damaged copy of a file, each byte with the place it had in the file (-1 when the damage
// wrote it).
struct DamagedBytes {
    QByteArray bytes;
    std::vector<qsizetype> origin;
};

struct GridFile {
    std::vector<ToDoRow> rows;
    QByteArray bytes;
    // Where each field's line starts and where its closing quote ends, by line.
    std::vector<std::pair<qsizetype, qsizetype>> fields;
    // Where each row's last line end ends.
    std::vector<qsizetype> rowEnds;
};

GridFile makeGrid(std::mt19937& random, int fill) {
    GridFile file;
    const QString days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
    const QString months[] = {"Jan", "Feb", "Mar", "Oct", "Nov", "Dec"};
    const int filledRows = fill == 1 ? int(random() % 501) : 500;
    for (int row = 1; row <= 500; ++row) {
        const bool filled = row <= filledRows && (fill != 2 || random() % 2 == 0);
        const auto date = [&]() {
            return random() % 3 == 0 ? QString()
                                     : days[random() % 5] + " - " + months[random() % 6] + " " +
                                           QString::number(random() % 28 + 1) + ", 0" +
                                           QString::number(random() % 10);
        };
        file.rows.push_back(filled ? ToDoRow{QString("Item %1").arg(row), date(), date()}
                                   : ToDoRow{});
    }
    file.bytes = ToDoFiles::writeGrid(file.rows);
    qsizetype at = 0;
    for (int line = 0; line < 1500; ++line) {
        const qsizetype end = file.bytes.indexOf("\"\r\n", at + 1) + 1;
        file.fields.push_back({at, end});
        at = end + 2;
        if (line % 3 == 2) {
            file.rowEnds.push_back(at);
        }
    }
    return file;
}

qsizetype pick(std::mt19937& random, qsizetype below) {
    return below <= 0 ? 0 : qsizetype(random() % quint64(below));
}

void insertBytes(DamagedBytes& file, qsizetype at, const QByteArray& bytes) {
    file.bytes.insert(at, bytes);
    file.origin.insert(file.origin.begin() + at, std::size_t(bytes.size()), -1);
}

void removeBytes(DamagedBytes& file, qsizetype at, qsizetype length) {
    file.bytes.remove(at, length);
    file.origin.erase(file.origin.begin() + at, file.origin.begin() + at + length);
}

// The length of the line at a place, as a text editor sees it (to its line feed), when it is one
// field's line: a field that damage ran into the next line makes two lines of the list one.
qsizetype oneLine(const QByteArray& bytes, qsizetype at) {
    const qsizetype end = bytes.indexOf('\n', at);
    const qsizetype length = (end < 0 ? bytes.size() : end + 1) - at;
    const QByteArray line = bytes.mid(at, length);
    const bool printable =
        std::all_of(line.begin(), line.end() - 2, [](char c) { return uchar(c) >= 0x20; });
    return printable && line.count('"') == 2 && line.startsWith('"') && line.endsWith("\"\r\n")
               ? length
               : 0;
}

// Where the lines of the damaged file start, as a text editor sees them: after each line feed.
std::vector<qsizetype> lineStarts(const QByteArray& bytes) {
    std::vector<qsizetype> starts{0};
    for (qsizetype at = bytes.indexOf('\n'); at >= 0 && at + 1 < bytes.size();
         at = bytes.indexOf('\n', at + 1)) {
        starts.push_back(at + 1);
    }
    return starts;
}

// What a person may type as a line of its own, or paste.
QByteArray someLine(std::mt19937& random, const DamagedBytes& file, qsizetype at) {
    switch (random() % 5) {
    case 0: // the line there again
        return oneLine(file.bytes, at) > 0 ? file.bytes.mid(at, oneLine(file.bytes, at))
                                           : QByteArray("\"\"\r\n");
    case 1:
        return "\"Item " + QByteArray::number(int(random() % 900)) + "\"\r\n";
    case 2:
        return "\"Saturday - Mar 28, 26\"\r\n";
    case 3:
        return "\"\"\r\n";
    default: // Enter pressed at a line's start
        return "\r\n";
    }
}

// A quote typed inside a field's text, as a person may type one in an editor ("Buy 2" pipe").
std::string typeQuote(std::mt19937& random, DamagedBytes& file) {
    const qsizetype size = file.bytes.size();
    std::vector<qsizetype> inside;
    for (qsizetype at = 1; at < size; ++at) {
        const char before = file.bytes.at(at - 1);
        const char here = file.bytes.at(at);
        if (uchar(before) > 0x20 && before != '"' && uchar(here) >= 0x20 && here != '"') {
            inside.push_back(at);
        }
    }
    if (inside.empty()) {
        return "nothing";
    }
    const qsizetype at = inside[std::size_t(pick(random, qsizetype(inside.size())))];
    insertBytes(file, at, "\"");
    return "quote typed at " + std::to_string(at);
}

// Applies one random damage, says what it was and whether it adds or removes lines where the
// fields give no sign of it, or cuts the file.
std::string damage(std::mt19937& random, DamagedBytes& file, int& linesMoved, bool& cut) {
    const qsizetype size = file.bytes.size();
    const auto lineEndBytes = [&file](bool lineFeedAfterCr) {
        std::vector<qsizetype> at;
        for (qsizetype index = 0; index < file.bytes.size(); ++index) {
            const char c = file.bytes.at(index);
            if (lineFeedAfterCr
                    ? c == '\r' && index + 1 < file.bytes.size() && file.bytes.at(index + 1) == '\n'
                    : c == '\r' || c == '\n') {
                at.push_back(index);
            }
        }
        return at;
    };
    switch (random() % 11) {
    case 7: { // a line deleted
        const std::vector<qsizetype> starts = lineStarts(file.bytes);
        const qsizetype at = starts[std::size_t(pick(random, qsizetype(starts.size())))];
        if (oneLine(file.bytes, at) == 0) {
            return "nothing";
        }
        removeBytes(file, at, oneLine(file.bytes, at));
        ++linesMoved;
        return "line deleted at " + std::to_string(at);
    }
    case 8: { // a line inserted
        const std::vector<qsizetype> starts = lineStarts(file.bytes);
        const qsizetype at = starts[std::size_t(pick(random, qsizetype(starts.size())))];
        const QByteArray line = someLine(random, file, at);
        insertBytes(file, at, line);
        ++linesMoved;
        return "line " + line.toStdString() + " inserted at " + std::to_string(at);
    }
    case 9: { // a line feed typed inside a field, in place of a blank or between two bytes
        std::vector<qsizetype> inside;
        for (qsizetype at = 1; at < size; ++at) {
            if (uchar(file.bytes.at(at - 1)) >= 0x20 && uchar(file.bytes.at(at)) >= 0x20) {
                inside.push_back(at);
            }
        }
        if (inside.empty()) {
            return "nothing";
        }
        const qsizetype at = inside[std::size_t(pick(random, qsizetype(inside.size())))];
        if (file.bytes.at(at) == ' ' && random() % 2 == 0) {
            file.bytes[at] = '\n';
            file.origin[std::size_t(at)] = -1;
        } else {
            insertBytes(file, at, random() % 2 == 0 ? "\n" : "\r\n");
        }
        return "line feed typed at " + std::to_string(at);
    }
    case 10: { // CR LF turned into two printable bytes
        const std::vector<qsizetype> ends = lineEndBytes(true);
        if (ends.empty()) {
            return "nothing";
        }
        const qsizetype at = ends[std::size_t(pick(random, qsizetype(ends.size())))];
        for (const qsizetype index : {at, at + 1}) {
            char printable = '"';
            while (printable == '"' || printable == 0x7f) {
                printable = char(0x20 + random() % 0xe0);
            }
            file.bytes[index] = printable;
            file.origin[std::size_t(index)] = -1;
        }
        return "CR LF made printable at " + std::to_string(at);
    }
    case 0:
    case 1:
    case 2: { // zeros written over a run of bytes
        const qsizetype from = pick(random, size);
        const qsizetype length = 1 + pick(random, random() % 4 == 0 ? 200 : 40);
        for (qsizetype index = from; index < std::min(size, from + length); ++index) {
            file.bytes[index] = '\0';
            file.origin[std::size_t(index)] = -1;
        }
        return "zeros at " + std::to_string(from) + " for " + std::to_string(length);
    }
    case 3:
    case 4: { // a line-end byte turned into another control character
        const std::vector<qsizetype> ends = lineEndBytes(false);
        if (ends.empty()) {
            return "nothing";
        }
        static const char controls[] = {'\x0b', '\x0c', '\x01', '\x1f', '\t', '\r', '\n', '\0'};
        const qsizetype at = ends[std::size_t(pick(random, qsizetype(ends.size())))];
        file.bytes[at] = controls[random() % sizeof(controls)];
        file.origin[std::size_t(at)] = -1;
        return "control at " + std::to_string(at);
    }
    case 5: { // a line end left a lone CR
        const std::vector<qsizetype> ends = lineEndBytes(true);
        if (ends.empty()) {
            return "nothing";
        }
        const qsizetype at = ends[std::size_t(pick(random, qsizetype(ends.size())))] + 1;
        file.bytes.remove(at, 1);
        file.origin.erase(file.origin.begin() + at);
        return "lone CR at " + std::to_string(at - 1);
    }
    default: { // cut off, often at a line end
        qsizetype at = pick(random, size);
        if (random() % 2 == 0) {
            const qsizetype lineEnd = file.bytes.indexOf('\n', at);
            at = lineEnd < 0 ? size : lineEnd + 1;
        }
        file.bytes.truncate(at);
        file.origin.resize(std::size_t(at));
        cut = cut || at < size;
        // A file whose last line is whole may as well have lost a line anywhere.
        linesMoved += file.bytes.endsWith('\n') ? 1 : 0;
        return "cut at " + std::to_string(at);
    }
    }
}

QString cell(const ToDoRow& row, int column) {
    return column == 0 ? row.item : column == 1 ? row.toDoDate : row.actualDate;
}

// Every field whose bytes the damage left whole is shown in its own cell, and every text shown is
// part of its own cell's field, unless its row is named as maybe out of place. The rows before
// the first damaged byte are read as written, and not named unless lines were deleted or inserted
// by hand.
TEST(ToDoGridDamage, EveryReadableFieldIsInItsOwnCellOrItsRowIsNamed) {
    std::mt19937 random(20261211);
    std::mt19937 typing(20261212);
    // Lists full, filled up to a row, and with empty rows between.
    std::vector<GridFile> files;
    for (int made = 0; made < 30; ++made) {
        files.push_back(makeGrid(random, made % 3));
    }
    for (int test = 0; test < 3'000; ++test) {
        const GridFile& file = files[std::size_t(test) % files.size()];
        DamagedBytes damaged{file.bytes, std::vector<qsizetype>(std::size_t(file.bytes.size()))};
        std::iota(damaged.origin.begin(), damaged.origin.end(), 0);
        std::string how;
        int linesMoved = 0;
        bool cut = false;
        const int damages = 1 + int(random() % 4);
        for (int step = 0; step < damages; ++step) {
            how += damage(random, damaged, linesMoved, cut) + "; ";
        }
        // Quotes typed inside fields and the mark of a file saved as UTF-8 come from draws of
        // their own, which leave the other damage as it was.
        if (typing() % 3 == 0) {
            how += typeQuote(typing, damaged) + "; ";
        }
        if (typing() % 5 == 0) {
            insertBytes(damaged, 0, "\xEF\xBB\xBF");
            how += "saved as UTF-8; ";
        }
        // Damage that adds, hides and takes away no line (a line end turned into another control
        // character or into two letters, Enter or a quote typed inside a field, the mark) moves
        // no field: every field it left whole shows in its own cell, and no row is named.
        const bool linesKept = linesMoved == 0 && !cut && how.find("zeros") == std::string::npos;
        SCOPED_TRACE("file " + std::to_string(test) + ": " + how);

        const ToDoFiles::Grid grid = ToDoFiles::readGrid(damaged.bytes);
        SCOPED_TRACE("fault: " + grid.fault.toStdString());
        ASSERT_EQ(grid.rows.size(), 500U);
        std::vector<bool> unsure(501);
        for (const int row : grid.unsureRows) {
            unsure[std::size_t(row)] = true;
        }
        const auto named = [&unsure](int row) { return bool(unsure[std::size_t(row)]); };
        std::vector<bool> kept(std::size_t(file.bytes.size()));
        for (const qsizetype origin : damaged.origin) {
            if (origin >= 0) {
                kept[std::size_t(origin)] = true;
            }
        }
        qsizetype firstDamaged = 0;
        while (firstDamaged < damaged.bytes.size() &&
               damaged.origin[std::size_t(firstDamaged)] == firstDamaged) {
            ++firstDamaged;
        }
        // A list always has 1,500 lines: one cut off says so, wherever the cut is.
        if (cut) {
            ASSERT_FALSE(grid.fault.isEmpty());
        }
        // A file read without a word is lines as the window writes them, which lines deleted and
        // inserted as many leave too: nothing tells them from a list a person typed so, and every
        // line shows in the cell of its place, as it stands.
        if (grid.fault.isEmpty()) {
            const QByteArray unmarked =
                damaged.bytes.startsWith("\xEF\xBB\xBF") ? damaged.bytes.sliced(3) : damaged.bytes;
            // Its texts are the list's and the lines typed in: letters, digits and blanks.
            const QList<QByteArray> lines = unmarked.split('\n');
            for (int line = 0; line < 1500; ++line) {
                QByteArray text = lines.value(line);
                text.removeIf([](char c) { return c == '"' || c == '\r'; });
                ASSERT_EQ(cell(grid.rows[std::size_t(line / 3)], line % 3),
                          QString::fromLatin1(text))
                    << "line " << line + 1;
            }
        }
        if (linesMoved > 0 && grid.fault.isEmpty()) {
            continue;
        }
        // A line deleted or inserted by hand leaves no trace where it was. Where the lines deleted
        // and typed in (a blank line is no line of a list) come to whole rows, taken as rows lost
        // or added at the end, or other damage can account for them (zeros that can have hidden
        // lines, quotes that can have joined or split lines, a cut), which is then taken as their
        // place, the lines between stand where they are, unnamed.
        const auto did = [&how](const char* what) { return how.find(what) != std::string::npos; };
        const auto times = [&how](const std::string& what) {
            int count = 0;
            for (auto at = how.find(what); at != std::string::npos; at = how.find(what, at + 1)) {
                ++count;
            }
            return count;
        };
        const bool byHand = did("deleted") || did("inserted");
        const bool untold =
            byHand && ((times(" deleted at") - times("\"\r\n inserted at")) % 3 == 0 ||
                       did("zeros") || did("quote typed") || did("made printable") || cut);

        for (int line = 0; line < 1500; ++line) {
            const int row = line / 3 + 1;
            const ToDoRow& shownRow = grid.rows[std::size_t(row - 1)];
            const QString shown = cell(shownRow, line % 3);
            const QString written = cell(file.rows[std::size_t(row - 1)], line % 3);
            const auto [from, to] = file.fields[std::size_t(line)];
            const bool readable =
                std::all_of(kept.begin() + from, kept.begin() + to, [](bool k) { return k; });
            if (linesKept && readable) {
                ASSERT_EQ(shown, written) << "line " << line + 1;
            }
            // A row that shows no text shows no field of another and is not named; the text it
            // lacks stands in a row named, or, in a line deleted by hand, nowhere.
            const bool showsText =
                !(shownRow.item + shownRow.toDoDate + shownRow.actualDate).isEmpty();
            if (named(row)) {
                ASSERT_TRUE(showsText) << "row " << row << " is named and shows nothing";
            }
            if (readable && shown != written && !untold && showsText) {
                ASSERT_TRUE(named(row)) << "line " << line + 1 << " shows \"" << shown.toStdString()
                                        << "\" for \"" << written.toStdString() << "\"";
            }
            if (!isPartOf(shown, written) && !untold) {
                ASSERT_TRUE(named(row)) << "line " << line + 1 << " shows \"" << shown.toStdString()
                                        << "\" for \"" << written.toStdString() << "\"";
            }
            // The rows before the damage are read as written; a line deleted or inserted leaves
            // no trace where it was, so they may be named then.
            if (file.rowEnds[std::size_t(row - 1)] <= firstDamaged) {
                ASSERT_EQ(shown, written) << "line " << line + 1;
                if (linesMoved == 0) {
                    ASSERT_FALSE(named(row)) << "row " << row;
                }
            }
        }
        EXPECT_EQ(grid.fault.contains("may be out of place"), !grid.unsureRows.isEmpty());
        if (linesKept) {
            EXPECT_TRUE(grid.unsureRows.isEmpty());
        }
        if (damaged.bytes != file.bytes && damaged.bytes.size() == file.bytes.size()) {
            EXPECT_FALSE(grid.fault.isEmpty());
        }
    }
}

} // namespace
