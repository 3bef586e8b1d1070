#include "ProgramFolder.h"

#include "FileSave.h"
#include "RecordFile.h"
#include "ScriptedSaveSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <unistd.h>

namespace {

void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ProgramFolderTest, MissingShippedFilesAreCopiedInAndTheUsersFilesKept) {
    QTemporaryDir shipped;
    QTemporaryDir home;
    writeFile(shipped.filePath("Korvane.hlp"), "new help");
    writeFile(shipped.filePath("Thought1.Fil"), "shipped thoughts");
    writeFile(shipped.filePath("sounds/Chime.wav"), "RIFF");
    QFile::setPermissions(shipped.filePath("Korvane.hlp"), QFile::ReadOwner);
    const ProgramFolder folder(home.filePath("korvane"));
    writeFile(folder.file("Thought1.Fil"), "the family's own thoughts");
    ASSERT_TRUE(folder.install(shipped.path()));

    EXPECT_EQ(readFile(folder.file("Korvane.hlp")), "new help");
    EXPECT_EQ(readFile(folder.file("Thought1.Fil")), "the family's own thoughts");
    EXPECT_EQ(readFile(folder.file("sounds/Chime.wav")), "RIFF");
    // A copy of a read-only shipped file can still be changed by the program.
    EXPECT_TRUE(QFile::permissions(folder.file("Korvane.hlp")) & QFile::WriteOwner);
}

// A shipped file is copied in as every file is saved: synced before it takes its name and its
// folder after. A start cut short at any step leaves nothing under the name, so the next start
// copies the file in whole instead of keeping half of it as the family's own.
TEST(ProgramFolderTest, AShippedFileIsCopiedInWholeOrNotAtAll) {
    QTemporaryDir shipped;
    writeFile(shipped.filePath("sounds/Chime.wav"), "RIFF");
    {
        QTemporaryDir home;
        const ProgramFolder folder(home.filePath("korvane"));
        const ScriptedSaveSteps steps;
        ASSERT_TRUE(folder.install(shipped.path(), steps));
        EXPECT_EQ(steps.taken().join(", ").toStdString(), "write, flush, sync, rename, syncFolder");
        EXPECT_EQ(steps.syncedFolders(),
                  QStringList{QFileInfo(folder.file("sounds")).canonicalFilePath()});
    }
    for (const char* failing : {"write", "flush", "sync", "rename"}) {
        SCOPED_TRACE(failing);
        QTemporaryDir home;
        const ProgramFolder folder(home.filePath("korvane"));
        EXPECT_FALSE(folder.install(shipped.path(), ScriptedSaveSteps(failing)));
        EXPECT_EQ(QDir(folder.file("sounds")).entryList(QDir::Files | QDir::Hidden), QStringList{});
        ASSERT_TRUE(folder.install(shipped.path()));
        EXPECT_EQ(readFile(folder.file("sounds/Chime.wav")), "RIFF");
    }
}

TEST(ProgramFolderTest, AFileIsFoundWhateverTheCaseOfItsName) {
    QTemporaryDir home;
    const ProgramFolder folder(home.path());
    writeFile(home.filePath("WP3.jpg"), "picture");
    writeFile(home.filePath("hmm.bmp"), "lower");
    writeFile(home.filePath("Notes.txt"), "notes");
    writeFile(home.filePath("NOTES.TXT"), "exact");
    writeFile(home.filePath("Sounds/Chime.wav"), "RIFF");
    const struct {
        const char* asked;
        QByteArray content;
    } cases[] = {
        {"wp3.jpg", "picture"},       // the background "wp3"
        {"Hmm.bmp", "lower"},         // only the case differs
        {"NOTES.TXT", "exact"},       // the exact name wins
        {"sounds/CHIME.WAV", "RIFF"}, // through a folder too
        {"GColor2.Fil", ""},          // missing: the name as asked, to be created
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readFile(folder.file(c.asked)), c.content) << c.asked;
    }
    EXPECT_EQ(folder.shownFile("GColor2.Fil"), home.filePath("GColor2.Fil"));
    EXPECT_EQ(folder.shownFile("wp3.jpg"), home.filePath("WP3.jpg"));
    EXPECT_EQ(folder.shownFile("../wp3.jpg"), home.filePath("../wp3.jpg"));
    EXPECT_EQ(ProgramFolder(home.path() + '/').shownFile("sounds/CHIME.WAV"),
              home.filePath("Sounds/Chime.wav"));
}

// The folder renamed while the program runs on it, and a new folder made under its old name (by
// another start on that name): the program goes on reading and saving its own folder, by its new
// name, and leaves the new folder alone.
TEST(ProgramFolderTest, ARenamedFolderIsStillTheOneReadAndSaved) {
    QTemporaryDir home;
    const QString started = home.filePath("h1");
    const QString renamed = home.filePath("h1r");
    ASSERT_TRUE(QDir().mkpath(started));
    const ProgramFolder folder(started);
    writeFile(folder.file("Thought1.Fil"), "the family's own thoughts");
    EXPECT_EQ(folder.path(), started);

    ASSERT_TRUE(QDir().rename(started, renamed));
    ASSERT_TRUE(QDir().mkpath(started));
    writeFile(QDir(started).filePath("Thought1.Fil"), "another start's thoughts");

    EXPECT_EQ(readFile(folder.file("thought1.fil")), "the family's own thoughts");
    ASSERT_TRUE(FileSave::replace(folder.file("GColor2.Fil"), "saved after the rename"));
    ASSERT_EQ(RecordFile(folder.file("FNames.Fil"), 20).writeText(1, "Ada"),
              RecordFile::WriteResult::Written);
    EXPECT_EQ(readFile(QDir(renamed).filePath("GColor2.Fil")), "saved after the rename");
    EXPECT_TRUE(QFileInfo::exists(QDir(renamed).filePath("FNames.Fil")));
    EXPECT_EQ(QDir(started).entryList(QDir::Files | QDir::Hidden), QStringList{"Thought1.Fil"});
    EXPECT_EQ(readFile(QDir(started).filePath("Thought1.Fil")), "another start's thoughts");
    // Told by the name it has now.
    EXPECT_EQ(folder.path(), renamed);
    EXPECT_EQ(folder.shownFile("GColor2.Fil"), QDir(renamed).filePath("GColor2.Fil"));
}

// A data file that is a link, relative or absolute, to a file inside the folder or outside it, is
// saved through to the file it links to, and stays a link.
TEST(ProgramFolderTest, AFileThatIsALinkIsSavedThroughToItsTarget) {
    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.filePath("korvane/lists")));
    ASSERT_TRUE(QDir().mkpath(home.filePath("shared")));
    // The folder is held open as it is while the program runs.
    const ProgramFolder folder(home.filePath("korvane"));
    ASSERT_TRUE(folder.file("TODOActv.FIL").startsWith("/proc/self/fd/"));
    const struct {
        const char* name;
        QString linkText;
        QString target;
    } cases[] = {
        {"relative, outside", "../shared/TODOActv.FIL", home.filePath("shared/TODOActv.FIL")},
        {"relative, inside", "lists/TODOActv.FIL", home.filePath("korvane/lists/TODOActv.FIL")},
        {"absolute, outside", home.filePath("shared/abs.FIL"), home.filePath("shared/abs.FIL")},
        {"absolute, inside", home.filePath("korvane/lists/abs.FIL"),
         home.filePath("korvane/lists/abs.FIL")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const QString link = home.filePath("korvane/TODOActv.FIL");
        QFile::remove(link);
        writeFile(test.target, "the shared list");
        ASSERT_EQ(::symlink(QFile::encodeName(test.linkText).constData(),
                            QFile::encodeName(link).constData()),
                  0);
        EXPECT_EQ(readFile(folder.file("TODOActv.FIL")), "the shared list");
        ASSERT_TRUE(FileSave::replace(folder.file("TODOActv.FIL"), "saved through the link"));
        EXPECT_EQ(readFile(test.target), "saved through the link");
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), QFileInfo(test.target).canonicalFilePath());
    }
}

TEST(ProgramFolderTest, TheFolderIsKorvaneHomeOrTheXdgDataFolder) {
    qputenv("KORVANE_HOME", "/srv/family/korvane");
    EXPECT_EQ(ProgramFolder::defaultPath(), "/srv/family/korvane");
    qunsetenv("KORVANE_HOME");
    EXPECT_EQ(ProgramFolder::defaultPath(),
              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/korvane");
}

// Sets or unsets an environment variable for one scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<QByteArray>& value)
        : name_(name),
          old_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        set(value);
    }
    ~ScopedVariable() { set(old_); }

private:
    void set(const std::optional<QByteArray>& value) const {
        if (value) {
            qputenv(name_, *value);
        } else {
            qunsetenv(name_);
        }
    }

    const char* name_;
    std::optional<QByteArray> old_;
};

TEST(ProgramFolderTest, WithoutAHomeFolderThereIsNoFolderAndTheMessageSaysWhatToSet) {
    const ScopedVariable korvaneHome("KORVANE_HOME", std::nullopt);
    {
        const ScopedVariable home("HOME", std::nullopt);
        const ScopedVariable dataHome("XDG_DATA_HOME", std::nullopt);
        EXPECT_EQ(ProgramFolder::defaultPath(), "");
    }
    {
        const ScopedVariable home("HOME", std::nullopt);
        const ScopedVariable dataHome("XDG_DATA_HOME", "relative/share");
        EXPECT_EQ(ProgramFolder::defaultPath(), "");
    }
    {
        const ScopedVariable home("HOME", "/home/ada");
        const ScopedVariable dataHome("XDG_DATA_HOME", std::nullopt);
        EXPECT_TRUE(ProgramFolder::defaultPath().endsWith("/korvane"));
    }
    const QString message = ProgramFolder::unusableMessage("");
    EXPECT_TRUE(message.contains("HOME")) << message.toStdString();
    EXPECT_TRUE(message.contains("KORVANE_HOME")) << message.toStdString();
}

TEST(ProgramFolderTest, AFolderThatCannotBeMadeOrFilledIsReported) {
    QTemporaryDir shipped;
    QTemporaryDir home;
    writeFile(shipped.filePath("Korvane.hlp"), "help");
    writeFile(shipped.filePath("sounds/Chime.wav"), "RIFF");
    writeFile(home.filePath("blocked"), "a file where a folder must go");

    EXPECT_FALSE(ProgramFolder(home.filePath("blocked/korvane")).install(shipped.path()));
    // The sound folder's place is taken by a file: the other files still come in.
    const ProgramFolder folder(home.filePath("korvane"));
    writeFile(folder.file("sounds"), "a file where a folder must go");
    EXPECT_FALSE(folder.install(shipped.path()));
    EXPECT_EQ(readFile(folder.file("Korvane.hlp")), "help");

    const QString message = ProgramFolder::unusableMessage(home.filePath("blocked/korvane"));
    EXPECT_TRUE(message.contains(home.filePath("blocked/korvane"))) << message.toStdString();
    EXPECT_TRUE(message.contains("KORVANE_HOME")) << message.toStdString();
}

} // namespace
