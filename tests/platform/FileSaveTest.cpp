#include "FileSave.h"
#include "DiskSync.h"

#include "KilledSave.h"
#include "ScriptedSaveSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <grp.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

QByteArray savedBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList folderEntries(const QTemporaryDir& folder) {
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The folder synced is the one that holds the file's new name: the linked file's folder for a
// save through a link. Its sync cannot undo the rename before it, so a failed one leaves the save
// done, told as done.
TEST(FileSaveTest, ASaveSyncsItsCopyBeforeTheRenameAndTheFileFolderAfterIt) {
    for (const char* failing : {"", "syncFolder"}) {
        for (const bool throughALink : {false, true}) {
            SCOPED_TRACE(std::string(failing) + (throughALink ? " through a link" : ""));
            QTemporaryDir folder;
            ASSERT_TRUE(QDir(folder.path()).mkdir("kept"));
            const QString file = folder.filePath(throughALink ? "kept/Planner.Fil" : "Planner.Fil");
            putFile(file, "old");
            if (throughALink) {
                ASSERT_EQ(::symlink("kept/Planner.Fil",
                                    QFile::encodeName(folder.filePath("Planner.Fil"))),
                          0);
            }
            ScriptedSaveSteps steps(failing);
            EXPECT_TRUE(FileSave::replace(folder.filePath("Planner.Fil"), "new content", steps));
            EXPECT_EQ(steps.taken(),
                      QStringList({"write", "flush", "sync", "rename", "syncFolder"}));
            EXPECT_EQ(steps.syncedFolders(),
                      QStringList{QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath()});
            EXPECT_EQ(savedBytes(file), "new content");
            EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{"Planner.Fil"});
        }
    }
}

TEST(FileSaveTest, AFailedStepIsToldAndLeavesTheOldFileWholeAndNothingBesideIt) {
    for (const char* failing : {"write", "flush", "sync", "rename"}) {
        SCOPED_TRACE(failing);
        QTemporaryDir folder;
        const QString path = folder.filePath("Planner.Fil");
        putFile(path, "the old content");
        ScriptedSaveSteps steps(failing);
        EXPECT_FALSE(FileSave::replace(path, "new", steps));
        EXPECT_EQ(steps.taken().last(), failing) << "no step is taken after a failed one";
        EXPECT_EQ(savedBytes(path), "the old content");
        EXPECT_EQ(folderEntries(folder), QStringList{"Planner.Fil"});
    }
}

TEST(FileSaveTest, TheSyncStepTellsARefusedSyncAndAcceptsAFileThatCannotBeSynced) {
    QFile closed;
    EXPECT_FALSE(FileSave::Steps().sync(closed)) << "a sync the system refuses (EBADF) fails";
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    QFile pipe;
    ASSERT_TRUE(pipe.open(pipeEnds[1], QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    EXPECT_TRUE(FileSave::Steps().sync(pipe)) << "a pipe (EINVAL) has nothing more to write";
    ::close(pipeEnds[0]);
}

TEST(FileSaveTest, TheSavedFileKeepsItsPermissionsAndANewFileGetsTheUsualOnes) {
    QTemporaryDir folder;
    const QString kept = folder.filePath("ToDo.Fil");
    putFile(kept, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0640), 0);
    const mode_t oldMask = ::umask(022);
    ASSERT_TRUE(FileSave::replace(kept, "new"));
    ASSERT_TRUE(FileSave::replace(folder.filePath("New.Fil"), "first"));
    ::umask(oldMask);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    ASSERT_EQ(::stat(QFile::encodeName(folder.filePath("New.Fil")).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

// Who saves a file, and who that saver is: a login (uid, its own group, the groups it belongs to).
struct Saver {
    uid_t user;
    gid_t group;
    std::vector<gid_t> memberOf;
};

// Saves bytes to path as the saver, in a process of its own (only root can be another login);
// the saved flag, or nothing when the saver cannot reach the folder at all.
std::optional<bool> savedAs(const Saver& saver, const QString& path, const QByteArray& bytes) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(saver.memberOf.size(), saver.memberOf.data()) != 0 ||
            ::setgid(saver.group) != 0 || ::setuid(saver.user) != 0 ||
            ::access(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), W_OK | X_OK) !=
                0) {
            ::_exit(2);
        }
        ::_exit(FileSave::replace(path, bytes) ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 2) {
        return std::nullopt;
    }
    return WEXITSTATUS(status) == 0;
}

// A list shared by a family's logins through its group: whoever saves it, it stays theirs to read.
// Its owner is kept where the saver may give a file away (root, or the owner), its group where the
// saver belongs to it, and whatever the saver may not keep becomes the saver's, as on any new file.
TEST(FileSaveTest, ASaveKeepsTheFileOwnerAndGroupWhereTheSaverMay) {
    if (::geteuid() != 0) {
        // This login alone: its file given one of its other groups keeps that group.
        std::vector<gid_t> groups(std::size_t(::getgroups(0, nullptr)));
        groups.resize(std::size_t(::getgroups(int(groups.size()), groups.data())));
        const auto other = std::find_if(groups.begin(), groups.end(),
                                        [](gid_t group) { return group != ::getegid(); });
        if (other == groups.end()) {
            GTEST_SKIP() << "this login belongs to no group but its own, and only root can save "
                            "as another login";
        }
        QTemporaryDir folder;
        const QString path = folder.filePath("TODOActv.FIL");
        putFile(path, "old");
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), uid_t(-1), *other), 0);
        ASSERT_TRUE(FileSave::replace(path, "new"));
        EXPECT_EQ(QFileInfo(path).groupId(), *other);
        return;
    }
    constexpr uid_t kAlice = 4242, kBob = 4343, kCarol = 4444;
    constexpr gid_t kFamily = 5050, kAlices = 6042, kBobs = 6043, kCarols = 6044;
    const Saver root{0, 0, {0}};
    const Saver alice{kAlice, kAlices, {kAlices, kFamily}};
    const Saver bob{kBob, kBobs, {kBobs, kFamily}};
    const Saver carol{kCarol, kCarols, {kCarols}};
    const struct {
        const char* what;
        Saver saver;
        mode_t mode;
        bool throughALink;
        uid_t owner;
        gid_t group;
    } cases[] = {
        {"root saves it", root, 0660, false, kAlice, kFamily},
        {"root saves it through a link", root, 0660, true, kAlice, kFamily},
        {"its owner saves it", alice, 0660, false, kAlice, kFamily},
        // The group is given before the permissions, which a new group would strip of set-group-id.
        {"another member of its group saves it", bob, 02770, false, kBob, kFamily},
        {"another member of its group saves it through a link", bob, 0660, true, kBob, kFamily},
        {"a login of no group of it saves it", carol, 0666, false, kCarol, kCarols},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(QDir(folder.path()).mkdir("shared"));
        for (const QString& reached : {folder.path(), folder.filePath("shared")}) {
            ASSERT_EQ(::chmod(QFile::encodeName(reached).constData(), 0777), 0);
        }
        const QString file =
            folder.filePath(c.throughALink ? "shared/TODOActv.FIL" : "TODOActv.FIL");
        putFile(file, "old");
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), kAlice, kFamily), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.mode), 0);
        if (c.throughALink) {
            ASSERT_EQ(::symlink("shared/TODOActv.FIL",
                                QFile::encodeName(folder.filePath("TODOActv.FIL"))),
                      0);
        }
        const std::optional<bool> saved = savedAs(c.saver, folder.filePath("TODOActv.FIL"), "new");
        if (!saved) {
            GTEST_SKIP() << "the temporary folder " << folder.path().toStdString()
                         << " cannot be reached by other logins";
        }
        EXPECT_TRUE(*saved);
        EXPECT_EQ(savedBytes(file), "new");
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
        EXPECT_EQ(status.st_uid, c.owner);
        EXPECT_EQ(status.st_gid, c.group);
        EXPECT_EQ(status.st_mode & 07777, c.mode);
        EXPECT_EQ(QFileInfo(folder.filePath("TODOActv.FIL")).isSymLink(), c.throughALink);
    }
}

// What a kill left of saves is removed, every file a person may have made under a like name kept:
// a copy's name is a dot, the file's name, a few small letters or digits and ".korvane-save", and
// only a file of that name that no running save holds is a left copy. Links and folders are never
// copies.
TEST(FileSaveTest, TheCopiesKilledSavesLeftAreRemovedAndNothingElse) {
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    for (const char* name : {"TODOActv.FIL", "Bhday1.FIL", " 2026.Cal"}) {
        putFile(folder.filePath(name), "old");
        ASSERT_TRUE(killedSave(folder.filePath(name), "new content"));
    }
    ASSERT_TRUE(killedSave(folder.filePath("New.Fil"), "a file not yet saved"));
    ASSERT_EQ(folderEntries(folder).size(), 7) << folderEntries(folder).join(", ").toStdString();
    const QStringList kept = {
        ".notes.txt",
        ".TODOActv.FIL.1k3zq9",
        "TODOActv.FIL.1k3zq9.korvane-save",
        ".TODOActv.FIL.1K3ZQ9.korvane-save",
        ".TODOActv.FIL.1k3zq9ab.korvane-save",
        ".TODOActv.FIL..korvane-save",
        "..korvane-save",
        ".TODOActv.FIL.1k3zq9.korvane-save.txt",
    };
    for (const QString& name : kept) {
        putFile(folder.filePath(name), name.toUtf8());
    }
    putFile(elsewhere.filePath("theirs"), "a person's file");
    ASSERT_EQ(::symlink(QFile::encodeName(elsewhere.filePath("theirs")),
                        QFile::encodeName(folder.filePath(".Linked.Fil.a1.korvane-save"))),
              0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(".Folder.Fil.b2.korvane-save"));

    FileSave::removeLeftCopies(folder.path());

    QStringList expected = kept;
    expected << " 2026.Cal"
             << "Bhday1.FIL"
             << "TODOActv.FIL"
             << ".Linked.Fil.a1.korvane-save"
             << ".Folder.Fil.b2.korvane-save";
    expected.sort();
    QStringList left = folderEntries(folder);
    left.sort();
    EXPECT_EQ(left, expected);
    for (const char* name : {"TODOActv.FIL", "Bhday1.FIL", " 2026.Cal"}) {
        EXPECT_EQ(savedBytes(folder.filePath(name)), "old");
    }
    EXPECT_EQ(savedBytes(elsewhere.filePath("theirs")), "a person's file");
}

// A save under way (of a file linked from another program's folder, say) holds its copy: the
// copies are cleared around it and its save goes through.
TEST(FileSaveTest, ACopyOfASaveUnderWayIsNotRemoved) {
    class ClearedAtSync : public FileSave::Steps {
    public:
        explicit ClearedAtSync(QString folder) : folder_(std::move(folder)) {}
        bool sync(QFile& copy) const override {
            FileSave::removeLeftCopies(folder_);
            return Steps::sync(copy);
        }

    private:
        QString folder_;
    };
    QTemporaryDir folder;
    const QString path = folder.filePath("TODOActv.FIL");
    putFile(path, "old");
    EXPECT_TRUE(FileSave::replace(path, "new", ClearedAtSync(folder.path())));
    EXPECT_EQ(savedBytes(path), "new");
    EXPECT_EQ(folderEntries(folder), QStringList{"TODOActv.FIL"});
}

TEST(FileSaveTest, ASaveThroughALinkReplacesTheFileItNamesAndKeepsTheLink) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("kept"));
    putFile(folder.filePath("kept/Thought1.Fil"), "old thoughts");
    ASSERT_EQ(::symlink("kept/Thought1.Fil", QFile::encodeName(folder.filePath("Thought1.Fil"))),
              0);
    ASSERT_TRUE(FileSave::replace(folder.filePath("Thought1.Fil"), "new thoughts"));
    EXPECT_TRUE(QFileInfo(folder.filePath("Thought1.Fil")).isSymLink());
    EXPECT_EQ(savedBytes(folder.filePath("kept/Thought1.Fil")), "new thoughts");

    // A link that leads nowhere is not replaced by a file of its own: the save fails.
    ASSERT_EQ(::symlink("gone/Hof.Fil", QFile::encodeName(folder.filePath("Hof.Fil"))), 0);
    EXPECT_FALSE(FileSave::replace(folder.filePath("Hof.Fil"), "names"));
    EXPECT_TRUE(QFileInfo(folder.filePath("Hof.Fil")).isSymLink());
}

TEST(FileSaveTest, ASaveIntoAFolderThatIsGoneOrOverAFolderFails) {
    QTemporaryDir folder;
    EXPECT_FALSE(FileSave::replace(folder.filePath("gone/Planner.Fil"), "new"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("Planner.Fil"));
    EXPECT_FALSE(FileSave::replace(folder.filePath("Planner.Fil"), "new"));
    EXPECT_TRUE(QFileInfo(folder.filePath("Planner.Fil")).isDir());
}

TEST(DiskSyncTest, AFileFolderIsSyncedWhereItIsThereAndAFolderThatIsGoneIsTold) {
    QTemporaryDir folder;
    putFile(folder.filePath("Planner.Fil"), "days");
    EXPECT_TRUE(DiskSync::syncFolderOf(folder.filePath("Planner.Fil")));
    EXPECT_FALSE(DiskSync::syncFolderOf(folder.filePath("gone/Planner.Fil")));
}

TEST(DiskSyncTest, ARenameOverAFileReplacesItAndAFailedRenameIsTold) {
    QTemporaryDir folder;
    putFile(folder.filePath("new"), "new");
    putFile(folder.filePath("old"), "old");
    EXPECT_TRUE(DiskSync::renameOver(folder.filePath("new"), folder.filePath("old")));
    EXPECT_EQ(savedBytes(folder.filePath("old")), "new");
    EXPECT_FALSE(DiskSync::renameOver(folder.filePath("new"), folder.filePath("old")));
    EXPECT_EQ(savedBytes(folder.filePath("old")), "new");
}

} // namespace
