#include "ToDoWindowFixture.h"

#include "PermissionsObeyed.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>

// A to-do file that is there but cannot be read (its permissions keep this login out, a folder
// stands in its place) is told when the list opens, and nothing the window saves replaces it
// then: the save would put what the window shows, none of the file, in place of all it holds.
TEST_F(ToDoWindowTest, AFileThatCannotBeReadIsToldAndNothingSavesOverIt) {
    const QByteArray held = ToDoFiles::writeGrid({{"Dentist", "Monday - Mar 2, 26", ""}});
    const struct {
        const char* file;
        bool aFolder;
        QString shown;
        QString reason;
    } cases[] = {
        {ToDoFiles::kGridFile, false, "The To Do List is shown empty.", "Permission denied"},
        {ToDoFiles::kGridFile, true, "The To Do List is shown empty.", ""},
        {ToDoFiles::kNamesFile, false, "No remembered item names are shown.", "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.aFolder ? " a folder" : " kept from this login"));
        for (const char* name : {ToDoFiles::kGridFile, ToDoFiles::kNamesFile}) {
            QFile::remove(fake.file(name));
            QDir(fake.folder.path()).rmdir(name);
        }
        const bool grid = std::string(c.file) == ToDoFiles::kGridFile;
        if (c.aFolder) {
            ASSERT_TRUE(QDir(fake.folder.path()).mkdir(c.file));
        } else {
            writeFile(c.file, grid ? held : ToDoFiles::writeNames({"Dentist"}));
            ASSERT_EQ(::chmod(QFile::encodeName(fake.file(c.file)).constData(), 0200), 0);
        }
        const QByteArray before = readFile(c.file);
        fake.dialogs.shown.clear();
        {
            const PermissionsObeyed obeyed;
            openToDo([&](ToDoWindow& toDo) {
                ASSERT_EQ(fake.dialogs.shown.size(), 1);
                const Dialogs::Message told = fake.dialogs.shown[0];
                EXPECT_TRUE(told.text.startsWith(QString(c.file) + " cannot be read (" + c.reason))
                    << told.text.toStdString();
                EXPECT_TRUE(told.text.endsWith(
                    ").\r" + c.shown +
                    " Nothing will replace the file until it can be read: let your login read "
                    "it, then open the To Do List again."))
                    << told.text.toStdString();
                EXPECT_EQ(told.title, "To Do List");
                // Shown empty, not repaired: there is nothing of the file to save.
                EXPECT_EQ(toDo.ToDoChanged, 0);
                EXPECT_EQ(cell(toDo, 1, 1), "");
                EXPECT_EQ(toDo.nameList->count(), 0);

                // A new item (its name remembered too), saved at the exit.
                fake.dialogs.shown.clear();
                typeInto(toDo.itemEntry[0], "Bank");
                click(toDo.commandButtons[ToDoWindow::AddButton]);
                fake.dialogs.answers.push_back(Dialogs::Answer::Yes);
                click(toDo.commandButtons[ToDoWindow::ExitButton]);
                const QString refused =
                    grid ? "The To Do List could not be saved: TODOActv.FIL could not be read, "
                           "and saving would put this in place of all it holds.\rLet your login "
                           "read it, then open the To Do List again. Your changes are still in "
                           "the grid."
                         : "The remembered item names could not be saved: TODONAME.FIL could not "
                           "be read, and saving would put this in place of all it holds.\rLet "
                           "your login read it, then open the To Do List again. They are kept "
                           "until this window closes.";
                const auto refusal = std::find_if(
                    fake.dialogs.shown.begin(), fake.dialogs.shown.end(),
                    [&refused](const Dialogs::Message& shown) { return shown.text == refused; });
                ASSERT_NE(refusal, fake.dialogs.shown.end());
                EXPECT_EQ(refusal->title, "Disk Error");
                EXPECT_EQ(fake.dialogs.shown.size(), 2); // and the question at the exit
                // The list not saved, the window stays with it.
                EXPECT_EQ(toDo.isVisible(), grid);
                if (grid) {
                    EXPECT_EQ(toDo.ToDoChanged, 1);
                    fake.dialogs.answers.push_back(Dialogs::Answer::No); // the fake's close
                }
            });
        }
        EXPECT_EQ(readFile(c.file), before);
        EXPECT_EQ(QFileInfo(fake.file(c.file)).isDir(), c.aFolder);
    }
}
