#include "ToDoFiles.h"

#include "BlankTrimming.h"
#include "Cp1252.h"
#include "FieldLines.h"
#include "FileSave.h"
#include "StorableText.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace ToDoFiles {

namespace {

// The lines of a grid file: three to a row.
constexpr qsizetype kLines = kRows * 3;

// Where zero bytes overwrote lines they are named, the first few runs of them.
constexpr int kZeroRunsTold = 3;

QString linesText(qsizetype first, qsizetype last, const std::function<QString(qsizetype)>& where) {
    return first == last ? "line " + where(first) + " was"
                         : "lines " + where(first) + " to " + where(last) + " were";
}

// The first line from which no line can be named by its number (0 for none): in a file that lost
// lines besides those under zeros (FieldLines::Read::fewestCount), the lines from the first zeros
// on, as how many lines the zeros hid is not known.
qsizetype uncountedFrom(const FieldLines::Read& read) {
    return read.fewestCount < read.count && !read.zeroLines.isEmpty() ? read.zeroLines.first().first
                                                                      : 0;
}

// What is wrong with the damaged lines of a file, each line named by where(number) ("4 (row 2)").
QStringList damage(const FieldLines::Read& read, const std::function<QString(qsizetype)>& where,
                   const QString& field) {
    QStringList faults;
    const qsizetype uncounted = uncountedFrom(read);
    const auto named = [uncounted](qsizetype line) {
        return line > 0 && (uncounted == 0 || line < uncounted);
    };
    if (named(read.firstBroken)) {
        faults << "line " + where(read.firstBroken) +
                      (read.brokenByControl ? " holds a control character"
                                            : " is not one " + field + " between double quotes");
    }
    if (named(read.emptyLinesAfter)) {
        faults << (read.emptyLines == 1
                       ? QString("an empty line follows line ")
                       : QString("%1 empty lines follow line ").arg(read.emptyLines)) +
                      where(read.emptyLinesAfter);
    }
    if (uncounted > 0) {
        faults << "zero bytes overwrote lines from line " + where(uncounted) +
                      " on, and how many lines they hid cannot be counted";
        return faults;
    }
    for (qsizetype run = 0; run < std::min(read.zeroLines.size(), qsizetype(kZeroRunsTold));
         ++run) {
        const auto [first, last] = read.zeroLines.at(run);
        faults << linesText(first, last, where) + " overwritten with zero bytes";
    }
    if (read.zeroLines.size() > kZeroRunsTold) {
        const qsizetype more = read.zeroLines.size() - kZeroRunsTold;
        faults << (more == 1 ? QString("zero bytes overwrote one more place")
                             : QString("zero bytes overwrote %1 more places").arg(more));
    }
    return faults;
}

// "rows 7 to 9, 12 and 20 to 500 may be out of place".
QString unsureText(const QList<int>& rows) {
    QStringList spans;
    for (qsizetype at = 0; at < rows.size();) {
        qsizetype end = at;
        while (end + 1 < rows.size() && rows.at(end + 1) == rows.at(end) + 1) {
            ++end;
        }
        spans << (end == at ? QString::number(rows.at(at))
                            : QString("%1 to %2").arg(rows.at(at)).arg(rows.at(end)));
        at = end + 1;
    }
    const QString last = spans.takeLast();
    const QString joined = spans.isEmpty() ? last : spans.join(", ") + " and " + last;
    return (rows.size() == 1 ? "row " : "rows ") + joined + " may be out of place";
}

// The first line from which the lines of a grid file may stand other than where they were
// written (0 for none), when it has more or fewer than a list's. A short file that ends without
// its last line end was cut there, which took the lines after it; one of whole rows more or fewer
// lost rows at its end or has rows after the list's, which are not read. Else lines were deleted,
// inserted, joined or split: from the first damage that can make a count of lines otherwise
// (zeros over line ends, quotes), or from the start where the file shows none, as a line deleted
// or inserted by hand leaves no trace where it was.
qsizetype movedFrom(const FieldLines::Read& read) {
    const qsizetype missing = kLines - read.count;
    if (missing == 0 || (missing > 0 && !read.lastLineEnded) || missing % 3 == 0) {
        return 0;
    }
    qsizetype first = read.firstBrokenQuotes;
    if (!read.zeroLines.isEmpty()) {
        first = first == 0 ? read.zeroLines.first().first
                           : std::min(first, read.zeroLines.first().first);
    }
    return first == 0 ? 1 : first;
}

int rowOf(qsizetype line) {
    return int((line - 1) / 3 + 1);
}

// The rows, in order, that may show fields of other rows: those with a line whose place depends
// on how many lines zeros hid, and in a file of lines missing or extra, every row from where they
// may have gone; of them only those that show text, one by one. A row that shows nothing shows no
// field of another, and the empty rows at a list's end look the same wherever a line went.
QList<int> unsureRows(const FieldLines::Read& read, const std::vector<ToDoRow>& shown) {
    std::vector<bool> unsure(kRows + 1);
    for (const qsizetype line : read.unsureLines) {
        unsure[std::size_t(rowOf(line))] = true;
    }
    if (const qsizetype from = movedFrom(read); from > 0) {
        for (qsizetype line = from; line <= read.fields.size(); ++line) {
            unsure[std::size_t(rowOf(line))] = true;
        }
    }
    QList<int> rows;
    for (int row = 1; row <= kRows; ++row) {
        const ToDoRow& cells = shown[std::size_t(row - 1)];
        if (unsure[std::size_t(row)] &&
            !(cells.item.isEmpty() && cells.toDoDate.isEmpty() && cells.actualDate.isEmpty())) {
            rows.append(row);
        }
    }
    return rows;
}

// Where a grid file of fewer lines than a list's ends: "it ends inside row 241 of 500" (a row
// whose lines or last field were cut short), "it ends after row 11 of 500", or, where zeros hid
// lines that cannot be counted, the rows it may end in.
QString endText(const FieldLines::Read& read) {
    const auto rowOfEnd = [](qsizetype lines) { return (lines + 2) / 3; };
    if (read.fewestCount < read.count) {
        const qsizetype first = rowOfEnd(std::max(read.fewestCount, qsizetype(1)));
        const qsizetype last = rowOfEnd(read.count);
        return (first == last ? QString("it ends in row %1").arg(last)
                              : QString("it ends in one of rows %1 to %2").arg(first).arg(last)) +
               QString(" of %1").arg(kRows);
    }
    return QString("it ends %1 row %2 of %3")
        .arg(read.count % 3 == 0 && !read.lastFieldCut ? "after" : "inside")
        .arg(rowOfEnd(read.count))
        .arg(kRows);
}

// A file an editor saved as UTF-8 ("UTF-8" in Notepad) begins with the byte-order mark: its texts
// are UTF-8, not the list's code page, and the mark is no text of the first field. Such a text may
// hold a character the code page cannot, which the list shows as "?", as a save would write it:
// the first line that does is told, so that the original is kept.
class Encoded {
public:
    explicit Encoded(const QByteArray& bytes) {
        static const QByteArray kUtf8Mark("\xEF\xBB\xBF");
        utf8_ = bytes.startsWith(kUtf8Mark);
        bytes_ = utf8_ ? bytes.sliced(kUtf8Mark.size()) : bytes;
    }

    const QByteArray& bytes() const { return bytes_; }

    // The text of the field on line (from 0) as a cell or a name takes it.
    QString text(const QByteArray& field, qsizetype line) {
        if (!utf8_) {
            return cellText(Cp1252::decode(field));
        }
        const QString text = QString::fromUtf8(field);
        const QString kept = cellText(text);
        if (firstUnkept_ == 0 && StorableText::kept(text) != text) {
            firstUnkept_ = line + 1;
        }
        return kept;
    }

    // "line 4 (row 2) holds a character the list cannot keep", with the line named by where.
    std::optional<QString> unkept(const std::function<QString(qsizetype)>& where) const {
        return firstUnkept_ == 0 ? std::nullopt
                                 : std::optional("line " + where(firstUnkept_) +
                                                 " holds a character the list cannot keep");
    }

private:
    QByteArray bytes_;
    bool utf8_ = false;
    qsizetype firstUnkept_ = 0;
};

std::optional<QByteArray> fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? std::optional(bytes) : std::nullopt;
}

// A kept copy is saved as every file is, so that it lasts as long as the file that replaces its
// original, and is no more open to others than the original: an empty file of the original's
// permissions takes the new name first, and the save, which keeps the permissions of the file it
// replaces, writes the bytes over it. The owner may always write it, as the save needs.
bool saveCopy(const QString& kept, const QByteArray& bytes, QFileDevice::Permissions permissions,
              const FileSave::Steps& steps) {
    QFile name(kept);
    if (!name.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return false;
    }
    name.close();
    if (!QFile::setPermissions(kept, permissions | QFileDevice::WriteOwner) ||
        !FileSave::replace(kept, bytes, steps)) {
        QFile::remove(kept);
        return false;
    }
    return true;
}

} // namespace

QByteArray quotedLine(const QString& text) {
    return '"' + Cp1252::encode(cellText(text)) + "\"\r\n";
}

QString cellText(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c == '"' || c.unicode() < 0x20) {
            continue;
        }
        kept.append(c);
    }
    // The file's code page decides: what it cannot hold becomes "?" now, not at the next save.
    return StorableText::kept(kept);
}

Grid readGrid(const QByteArray& bytes) {
    Encoded file(bytes);
    const FieldLines::Read read = FieldLines::read(file.bytes(), kLines, kLines);
    Grid grid;
    grid.rows.resize(kRows);
    for (qsizetype line = 0; line < read.fields.size(); ++line) {
        ToDoRow& row = grid.rows[std::size_t(line / 3)];
        QString& cell = line % 3 == 0 ? row.item : line % 3 == 1 ? row.toDoDate : row.actualDate;
        cell = file.text(read.fields.at(line), line);
    }
    grid.unsureRows = unsureRows(read, grid.rows);
    const auto where = [&](qsizetype line) {
        return QString("%1 (row %2)").arg(line).arg(rowOf(line));
    };
    QStringList faults = damage(read, where, "text");
    if (const std::optional<QString> unkept = file.unkept(where)) {
        faults << *unkept;
    }
    // A list always has all its lines, those of empty rows too: where a file ends short of them
    // or goes on after them is told, whatever else is wrong with it.
    if (read.count == 0) {
        faults << "it is empty";
    } else if (read.count > kLines) {
        faults << QString("it holds more than %1 rows").arg(kRows);
    } else if (read.count < kLines || read.fewestCount < read.count) {
        faults << endText(read);
    }
    if (!grid.unsureRows.isEmpty()) {
        faults << unsureText(grid.unsureRows);
    }
    grid.fault = faults.join("; ");
    return grid;
}

QByteArray writeGrid(const std::vector<ToDoRow>& rows) {
    QByteArray bytes;
    bytes.reserve(kRows * 3 * 30);
    for (int index = 0; index < kRows; ++index) {
        const ToDoRow row = index < int(rows.size()) ? rows[std::size_t(index)] : ToDoRow();
        bytes += quotedLine(row.item);
        bytes += quotedLine(row.toDoDate);
        bytes += quotedLine(row.actualDate);
    }
    return bytes;
}

Names readNames(const QByteArray& bytes) {
    Encoded file(bytes);
    const FieldLines::Read read = FieldLines::read(file.bytes(), 0, kMaxNames);
    Names names;
    for (qsizetype line = 0; line < read.fields.size(); ++line) {
        names.names.append(file.text(read.fields.at(line), line).trimmed());
    }
    const auto where = [](qsizetype line) { return QString::number(line); };
    QStringList faults = damage(read, where, "name");
    if (const std::optional<QString> unkept = file.unkept(where)) {
        faults << *unkept;
    }
    names.fault = faults.join("; ");
    if (names.fault.isEmpty() && read.count > kMaxNames) {
        names.fault = QString("it holds more than %1 names").arg(kMaxNames);
    }
    return names;
}

QByteArray writeNames(const QStringList& names) {
    if (names.isEmpty()) {
        return quotedLine({});
    }
    QByteArray bytes;
    for (const QString& name : names) {
        bytes += quotedLine(name);
    }
    return bytes;
}

std::optional<QString> keepDamaged(const QString& path) {
    return keepDamaged(path, FileSave::Steps());
}

std::optional<QString> keepDamaged(const QString& path, const FileSave::Steps& steps) {
    constexpr int kMostCopies = 99;
    const std::optional<QByteArray> bytes = fileBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    for (int copy = 1; copy <= kMostCopies; ++copy) {
        const QString kept = path + ".damaged" + (copy > 1 ? QString::number(copy) : QString());
        const QFileInfo info(kept);
        if (!info.exists() && !info.isSymLink()) {
            return saveCopy(kept, *bytes, QFile::permissions(path), steps)
                       ? std::optional(info.fileName())
                       : std::nullopt;
        }
        if (info.isFile() && !info.isSymLink() && info.size() == bytes->size() &&
            fileBytes(kept) == bytes) {
            return info.fileName();
        }
    }
    return std::nullopt;
}

} // namespace ToDoFiles
