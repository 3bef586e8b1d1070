#include "ToDoWindowFixture.h"

#include "FullDisk.h"

#include <QFileInfo>

#include <optional>

namespace {

QByteArray lines(const QStringList& fields) {
    QByteArray bytes;
    for (const QString& field : fields) {
        bytes += ToDoFiles::quotedLine(field);
    }
    return bytes;
}

QByteArray rowsOfItems(int count) {
    QStringList fields;
    for (int row = 1; row <= count; ++row) {
        fields << QString("Item %1 of the long list").arg(row) << ""
               << "";
    }
    return lines(fields);
}

// The bytes with zeros in place of those from the first of from up to the first of to after it.
QByteArray zeroed(QByteArray bytes, const char* from, const char* to) {
    const qsizetype start = bytes.indexOf(from);
    const qsizetype end = bytes.indexOf(to, start);
    return bytes.replace(start, end - start, QByteArray(end - start, '\0'));
}

const QString kGridDamaged = "TODOActv.FIL is damaged: ";
const QString kGridShown = ".\rThe To Do List is shown as far as it could be read. ";
const QString kGridKept =
    "Saving it will replace the file; the damaged file is kept beside it as TODOActv.FIL.damaged.";
const QString kGridDamagedFile = QString(ToDoFiles::kGridFile) + ".damaged";

// What opening a damaged list tells, for its fault.
std::string damagedListTold(const QString& fault) {
    return (kGridDamaged + fault + kGridShown + kGridKept).toStdString();
}

QString shown(const ToDoRow& row) {
    return row.item + " | " + row.toDoDate + " | " + row.actualDate;
}

} // namespace

// A closing quote missing, zero bytes over line ends, a list cut at a row's end, inside a row and
// at a line end inside a row, a line too many and a file of 600 rows: the list shows every field
// in its own cell as far as the file reads, whatever the fields read like, the person is told,
// the damaged original is kept beside the file before anything replaces it, and the save then
// writes 500 whole rows, the rows shown as they were shown.
TEST_F(ToDoWindowTest, ADamagedListIsShownAsFarAsItReadsAndKeptBesideTheFile) {
    // Cells that read like other cells: an item like a date, texts typed into date cells.
    const std::vector<ToDoRow> family = {{"Buy milk", "tomorrow", "ASAP, maybe"},
                                         {"Dentist - Mar 3, 27", "Dentist - Mar 3, 27", ""},
                                         {"Pay rent", "", "12345"},
                                         {"Vet", "Tue - Jan 5, 2027", ""},
                                         {"Bus", "", "- Apr 1, 26"}};
    const QByteArray familyList = ToDoFiles::writeGrid(family);
    const ToDoRow longListItem{"Item 1 of the long list", "", ""};
    const struct {
        const char* name;
        QByteArray bytes;
        QString fault;
        std::vector<ToDoRow> firstRows; // as loaded
    } cases[] = {
        {"missing quote",
         "\"Bank\"\r\n\"Monday - Jan 5, 04\r\n\"\"\r\n\"Tax\"\r\n\"\"\r\n\"Tuesday - Jan 6, "
         "04\"\r\n" +
             lines(QStringList(1494, "")),
         "line 2 (row 1) is not one text between double quotes",
         {{"Bank", "Monday - Jan 5, 04", ""}, {"Tax", "", "Tuesday - Jan 6, 04"}}},
        {"zero bytes over line ends",
         zeroed(
             "\"Bank\"\r\n\"Monday - Jan 5, 04\"\r\n\"\"\r\n\"Tax\"\r\n\"\"\r\n\"Tuesday - Jan 6, "
             "04\"\r\n" +
                 lines(QStringList(1494, "")),
             "Jan 5", "x\""),
         // Placed by the 1,500 lines of a list: rows that would show other fields if the file had
         // also lost its last lines are named; the empty rows after them could show nothing else.
         "lines 2 (row 1) to 4 (row 2) were overwritten with zero bytes; rows 1 to 2 may be out of "
         "place",
         {{"Bank", "Monday - ", ""}, {"x", "", "Tuesday - Jan 6, 04"}}},
        {"cut at a row's end",
         rowsOfItems(11),
         "it ends after row 11 of 500",
         {longListItem, {"Item 2 of the long list", "", ""}}},
        {"cut inside a row",
         familyList.left(familyList.indexOf("Apr")),
         "line 15 (row 5) is not one text between double quotes; it ends inside row 5 of 500",
         {family[0], family[1], family[2], family[3], {"Bus", "", "- "}}},
        // A line deleted by hand leaves the same: the rows that show text are named.
        {"cut at a line end inside a row", familyList.left(3000),
         "it ends inside row 241 of 500; rows 1 to 5 may be out of place", family},
        {"an empty line too many", familyList + "\"\"\r\n",
         "it holds more than 500 rows; rows 1 to 5 may be out of place", family},
        {"600 rows",
         rowsOfItems(600),
         "it holds more than 500 rows",
         {longListItem, {"Item 2 of the long list", "", ""}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        QFile::remove(fake.file(kGridDamagedFile));
        writeFile(ToDoFiles::kGridFile, test.bytes);
        fake.dialogs.shown.clear();
        openToDo([&](ToDoWindow& toDo) {
            ASSERT_EQ(fake.dialogs.shown.size(), 1);
            EXPECT_EQ(fake.dialogs.shown[0].text.toStdString(), damagedListTold(test.fault));
            EXPECT_EQ(fake.dialogs.shown[0].title, "To Do List");
            for (int row = 1; row <= int(test.firstRows.size()); ++row) {
                EXPECT_EQ(shown({cell(toDo, row, 1), cell(toDo, row, 2), cell(toDo, row, 3)}),
                          shown(test.firstRows[std::size_t(row - 1)]))
                    << "row " << row;
            }
            EXPECT_EQ(readFile(kGridDamagedFile), test.bytes);
            // A change, saved on the way out: rows 2 on move up.
            clickCell(toDo, 1, 1);
            fake.dialogs.answers.push_back(Dialogs::Answer::Yes);
            toDo.DeleteGridRow();
            fake.dialogs.answers.push_back(Dialogs::Answer::Yes);
        });
        const ToDoFiles::Grid saved = ToDoFiles::readGrid(readFile(ToDoFiles::kGridFile));
        EXPECT_EQ(saved.fault, "");
        EXPECT_EQ(readFile(ToDoFiles::kGridFile).count("\r\n"), 1500);
        for (std::size_t row = 1; row < test.firstRows.size(); ++row) {
            EXPECT_EQ(shown(saved.rows[row - 1]), shown(test.firstRows[row])) << "row " << row + 1;
        }
        EXPECT_EQ(readFile(kGridDamagedFile), test.bytes);
    }
}

TEST_F(ToDoWindowTest, ADamagedNamesFileIsKeptBesideBeforeTheNextNameReplacesIt) {
    const QByteArray damaged = "\"Bank\"\r\n\"Tax\r\n\"Rent\"\r\n";
    writeFile(ToDoFiles::kNamesFile, damaged);
    openToDo([&](ToDoWindow& toDo) {
        EXPECT_EQ(fake.dialogs.shownTexts(),
                  QStringList({"TODONAME.FIL is damaged: line 2 is not one name between double "
                               "quotes.\rThe remembered item names are shown as far as they could "
                               "be read. The next change to them will replace the file; the "
                               "damaged file is kept beside it as TODONAME.FIL.damaged."}));
        EXPECT_EQ(toDo.ItemNames.names(), QStringList({"Bank", "Tax", "Rent"}));
        typeInto(toDo.itemEntry[0], "Groceries");
        click(toDo.commandButtons[ToDoWindow::AddButton]);
        fake.dialogs.answers.push_back(Dialogs::Answer::No);
    });
    EXPECT_EQ(readFile(ToDoFiles::kNamesFile), lines({"Bank", "Tax", "Rent", "Groceries"}));
    EXPECT_EQ(readFile(QString(ToDoFiles::kNamesFile) + ".damaged"), damaged);
}

// A disk too full for the copy: the save is refused, the damaged file stays byte for byte, and
// once there is room the copy is made and the save goes through.
TEST_F(ToDoWindowTest, WhileTheDamagedFileCannotBeKeptNothingReplacesIt) {
    const QByteArray damaged = rowsOfItems(600);
    writeFile(ToDoFiles::kGridFile, damaged);
    // Room for the 500 rows a save writes, not for the 600 of the copy.
    std::optional<FullDisk> disk(std::in_place, damaged.size() - 1);
    const QString folder = fake.folder.path();
    openToDo([&](ToDoWindow& toDo) {
        ASSERT_EQ(fake.dialogs.shown.size(), 1);
        EXPECT_EQ(fake.dialogs.shown[0].text,
                  kGridDamaged + "it holds more than 500 rows" + kGridShown +
                      "The damaged file could not be kept beside it, so nothing will replace it "
                      "until it can be: make room in " +
                      folder + " or make that folder writable.");
        clickCell(toDo, 1, 1);
        fake.dialogs.answers.push_back(Dialogs::Answer::Yes);
        toDo.DeleteGridRow();
        fake.dialogs.shown.clear();
        click(toDo.commandButtons[ToDoWindow::SaveButton]);
        ASSERT_EQ(fake.dialogs.shown.size(), 1);
        EXPECT_EQ(fake.dialogs.shown[0].title, "Disk Error");
        EXPECT_EQ(fake.dialogs.shown[0].text,
                  "The To Do List could not be saved: the damaged TODOActv.FIL could not be kept "
                  "beside it first.\rMake room in " +
                      folder +
                      " or make that folder writable, then try again. Your changes are "
                      "still in the grid.");
        EXPECT_EQ(toDo.ToDoChanged, 1);
        EXPECT_EQ(readFile(ToDoFiles::kGridFile), damaged);
        EXPECT_FALSE(QFileInfo::exists(fake.file(kGridDamagedFile)));

        disk.reset();
        click(toDo.commandButtons[ToDoWindow::SaveButton]);
        EXPECT_EQ(toDo.ToDoChanged, 0);
        EXPECT_EQ(readFile(kGridDamagedFile), damaged);
        EXPECT_EQ(ToDoFiles::readGrid(readFile(ToDoFiles::kGridFile)).rows[0].item,
                  "Item 2 of the long list");
    });
}

// A list shown repaired is not what its file holds: like an edit, Exit asks to save it and Save
// writes it, as the message says, also when its first row is empty; the next opening tells
// nothing and shows the same rows.
TEST_F(ToDoWindowTest, AListShownRepairedIsSavedAsAnEditIs) {
    const std::vector<ToDoRow> family = {{"Buy milk", "", ""}, {"Vet", "Tue - Jan 5, 2027", ""}};
    const std::vector<ToDoRow> secondRowOnly = {{}, family[1]};
    const auto cutAfterRow2 = [](const QByteArray& list) {
        return list.left(list.size() - 498 * 12); // the empty rows after row 2
    };
    const struct {
        const char* name;
        std::vector<ToDoRow> rows;
        QByteArray bytes;
        QString fault;
    } cases[] = {
        {"two empty lines after the list", family, ToDoFiles::writeGrid(family) + "\r\n\r\n",
         "2 empty lines follow line 1500 (row 500)"},
        {"cut after row 2, row 1 empty", secondRowOnly,
         cutAfterRow2(ToDoFiles::writeGrid(secondRowOnly)), "it ends after row 2 of 500"},
    };
    const auto rowsShown = [](const ToDoWindow& toDo) {
        return QStringList({shown({cell(toDo, 1, 1), cell(toDo, 1, 2), cell(toDo, 1, 3)}),
                            shown({cell(toDo, 2, 1), cell(toDo, 2, 2), cell(toDo, 2, 3)})});
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const QStringList expected = {shown(test.rows[0]), shown(test.rows[1])};
        QFile::remove(fake.file(kGridDamagedFile));
        writeFile(ToDoFiles::kGridFile, test.bytes);

        // Exit with no edit asks; No leaves the file as it was.
        fake.dialogs.shown.clear();
        openToDo([&](ToDoWindow& toDo) {
            EXPECT_EQ(rowsShown(toDo), expected);
            ASSERT_EQ(fake.dialogs.shownTexts().size(), 1);
            EXPECT_EQ(fake.dialogs.shownTexts()[0].toStdString(), damagedListTold(test.fault));
            fake.dialogs.shown.clear();
            fake.dialogs.answers.push_back(Dialogs::Answer::No);
            click(toDo.commandButtons[ToDoWindow::ExitButton]);
            EXPECT_EQ(fake.dialogs.shownTexts(),
                      QStringList({"Save changes made to To Do Grid before exiting?"}));
        });
        EXPECT_EQ(readFile(ToDoFiles::kGridFile), test.bytes);

        // Save with no edit writes the list as shown, the damaged file kept beside it.
        openToDo([&](ToDoWindow& toDo) {
            ASSERT_TRUE(toDo.commandButtons[ToDoWindow::SaveButton]->isEnabled());
            click(toDo.commandButtons[ToDoWindow::SaveButton]);
            EXPECT_EQ(toDo.ToDoChanged, 0);
        });
        EXPECT_EQ(readFile(ToDoFiles::kGridFile), ToDoFiles::writeGrid(test.rows));
        EXPECT_EQ(readFile(kGridDamagedFile), test.bytes);

        fake.dialogs.shown.clear();
        openToDo([&](ToDoWindow& toDo) {
            EXPECT_EQ(fake.dialogs.shownTexts(), QStringList());
            EXPECT_EQ(rowsShown(toDo), expected);
            EXPECT_EQ(toDo.ToDoChanged, 0);
        });
    }
}
