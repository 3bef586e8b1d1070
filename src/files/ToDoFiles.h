#pragma once

#include "FileSave.h"
#include "ToDoRow.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The to-do list's two files in the program folder. Both are plain text in Windows-1252 (one that
// an editor saved as UTF-8, beginning with its byte-order mark, is read as UTF-8) with one
// quoted field per line, ending in CR LF: the grid file holds three lines (item, to-do date,
// actual date) for each of the 500 grid rows, empty rows included; the names file one line per
// remembered item name. A field has no escape for a double quote, so no cell or name ever holds
// one.
//
// Both are read in the order their lines stand, one field a line: what a field holds never moves
// it to another cell or name, as a person may type any text anywhere (an item that reads like a
// date, any text in a date cell, dates whose item was cleared). The quotes find the fields again
// (FieldLines): a damaged line (a quote missing, a stray one, a control character such as a zero
// byte or a line feed typed inside the field, a line end turned into another control character, a
// lone CR or two printable bytes) spoils only its own field, and where zero bytes hid lines, the
// fields after them are placed by the number of lines the grid file always has. A grid file of
// its 1,500 lines, each as written, is read as it stands, with no fault: it is what the window
// writes. Any other is told in the fault of what is read: the whole rows before its damage show
// as written, a line cut short shows as far as it goes, lines after the list's 1,500 are not read,
// and the rows that may show fields of other rows are named.
namespace ToDoFiles {

inline constexpr const char* kGridFile = "TODOActv.FIL";
inline constexpr const char* kNamesFile = "TODONAME.FIL";
inline constexpr int kRows = 500;
inline constexpr int kMaxNames = 5000;
inline constexpr int kItemLength = 25;

// One field as the files write it: the text between double quotes, then CR LF.
QByteArray quotedLine(const QString& text);

// What a text becomes when it enters a cell or a name: double quotes and control characters
// (tabs, line breaks) removed, characters that Windows-1252 cannot hold turned into "?".
QString cellText(const QString& text);

// A grid file as read: always kRows rows, a short file leaving the rest empty; fault is empty
// when the file is the kRows rows of three lines of the format, else it says what is wrong ("line
// 4 (row 2) is not one text between double quotes", "line 4 (row 2) holds a control character",
// "2 empty lines follow line 1500 (row 500)", "lines 19 (row 7) to 25 (row 9) were overwritten
// with zero bytes"), where a file of other than those lines ends ("it ends after row 11 of 500",
// "it ends inside row 241 of 500": the rows from there on are not read in full; "it holds more
// than 500 rows") and names the rows that may show fields of other rows ("rows 7 to 500 may be out
// of place"). Those are, where zeros hid lines, the rows whose place depends on how many; and where
// lines are missing or extra, every row from the first damage that can join or split lines (zeros,
// quotes), or from the start when the file shows none, as a line deleted or inserted by hand
// leaves no trace; of them, only the rows that show text. A short file that ends without its last
// line end was cut there, and one of whole rows more or fewer lost rows at its end or has rows
// after the list's: no row is named for those. A file that lost lines besides those zeros hid
// (short of its lines, or its last line cut) tells nothing of how many the zeros hid: no line
// from the zeros on is named by its number ("zero bytes overwrote lines from line 7 (row 3) on,
// and how many lines they hid cannot be counted"), and its end is told as the rows it may be in
// ("it ends in one of rows 288 to 345 of 500").
struct Grid {
    std::vector<ToDoRow> rows;
    QString fault;
    // The rows, in order, that the fault names as maybe out of place.
    QList<int> unsureRows;
};
Grid readGrid(const QByteArray& bytes);
// Exactly kRows rows of three lines; missing rows are written empty.
QByteArray writeGrid(const std::vector<ToDoRow>& rows);

// A names file as read: the names trimmed of outer blanks, at most kMaxNames; fault as for the
// grid file.
struct Names {
    QStringList names;
    QString fault;
};
Names readNames(const QByteArray& bytes);
// No names at all are written as one empty name, a single line "".
QByteArray writeNames(const QStringList& names);

// Copies a damaged file beside itself, byte for byte, before a save replaces it: under its name
// followed by ".damaged", or ".damaged2", ".damaged3" and so on when that name holds other bytes
// already. A copy of the same bytes kept earlier is kept once. The copy is saved as every file is
// (FileSave), with the original's permissions. The kept copy's name, or nothing when no copy could
// be made (a full disk, a folder that cannot be written), which leaves nothing under its name.
// steps: the save's steps, which a test stands in for.
std::optional<QString> keepDamaged(const QString& path);
std::optional<QString> keepDamaged(const QString& path, const FileSave::Steps& steps);

} // namespace ToDoFiles
