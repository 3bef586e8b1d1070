#include "FileSave.h"
#include "DiskSync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The real steps of a save, in the order they are taken, one of them made to fail.
class ScriptedSteps : public FileSave::Steps {
public:
    explicit ScriptedSteps(QString failing = {}) : failing_(std::move(failing)) {}

    bool write(QFile& copy, const QByteArray& bytes) const override {
        return take("write") && Steps::write(copy, bytes);
    }
    bool flush(QFile& copy) const override { return take("flush") && Steps::flush(copy); }
    bool sync(QFile& copy) const override { return take("sync") && Steps::sync(copy); }
    bool rename(const QString& copy, const QString& file) const override {
        return take("rename") && Steps::rename(copy, file);
    }

    QStringList taken() const { return taken_; }

private:
    bool take(const QString& step) const {
        taken_.append(step);
        return step != failing_;
    }

    QString failing_;
    mutable QStringList taken_;
};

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

TEST(FileSaveTest, ASaveWritesFlushesAndSyncsItsCopyOnceBeforeTheRename) {
    QTemporaryDir folder;
    const QString path = folder.filePath("Planner.Fil");
    putFile(path, "old");
    ScriptedSteps steps;
    ASSERT_TRUE(FileSave::replace(path, "new content", steps));
    EXPECT_EQ(steps.taken(), QStringList({"write", "flush", "sync", "rename"}));
    EXPECT_EQ(savedBytes(path), "new content");
    EXPECT_EQ(folderEntries(folder), QStringList{"Planner.Fil"});
}

TEST(FileSaveTest, AFailedStepIsToldAndLeavesTheOldFileWholeAndNothingBesideIt) {
    for (const char* failing : {"write", "flush", "sync", "rename"}) {
        SCOPED_TRACE(failing);
        QTemporaryDir folder;
        const QString path = folder.filePath("Planner.Fil");
        putFile(path, "the old content");
        ScriptedSteps steps(failing);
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
