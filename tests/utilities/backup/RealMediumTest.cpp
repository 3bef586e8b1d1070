// Backups onto real size-limited media: small memory file systems mounted in a temporary folder and
// swapped for another at each disk question.
#include "BackupFixture.h"
#include "DiskInfoFile.h"
#include "FullDisk.h"
#include "MediumFileSystem.h"

#include <QDir>
#include <QTemporaryDir>

#include <optional>

namespace {

// A drive whose disk is a memory file system of a given size; a disk taken out keeps its files.
class TmpfsDrive {
public:
    using Disk = QMap<QString, QByteArray>;

    // The body runs before the members are destroyed, so the disk is taken out while the mount
    // point folder still exists.
    ~TmpfsDrive() { eject(); }

    QString folder() const { return mountPoint_.path() + '/'; }

    // Puts a fresh disk of bytes into the drive, holding files; false when mounting is refused.
    bool insert(qint64 bytes, const Disk& files = {}) {
        // A disk already in the drive is taken out first, and its files are dropped here. Then a
        // MemoryDisk of the given size is built on the mount point.
        eject();
        disk_.emplace(mountPoint_.path(), bytes);
        // When the mount fails, no disk is left, so a later eject returns no files.
        if (!disk_->mounted()) {
            disk_.reset();
            return false;
        }
        for (auto file = files.begin(); file != files.end(); ++file) {
            QFile out(folder() + file.key());
            // If a file will not open or will not write whole, filling stops and false is
            // returned. The disk stays in with whatever was written so far.
            if (!out.open(QIODevice::WriteOnly) || out.write(file.value()) != file->size()) {
                return false;
            }
        }
        return true;
    }

    // Takes the disk out; its files are returned.
    Disk eject() {
        Disk files;
        if (!disk_) {
            return files;
        }
        // Only plain files at the disk's root are kept; a file that will not open is skipped.
        for (const QString& name : QDir(mountPoint_.path()).entryList(QDir::Files)) {
            QFile in(folder() + name);
            if (in.open(QIODevice::ReadOnly)) {
                files.insert(name, in.readAll());
            }
        }
        // The MemoryDisk is destroyed only after its files have been read.
        disk_.reset();
        return files;
    }

private:
    QTemporaryDir mountPoint_;
    std::optional<MemoryDisk> disk_;
};

class RealMediumTest : public BackupFixture {
protected:
    void SetUp() override {
        // Every test starts with a 16 KiB disk in the drive. Where mounting is refused, the test
        // is skipped rather than failed.
        if (!drive.insert(16 * 1'024)) {
            GTEST_SKIP() << "mounting a small tmpfs was refused (it needs root): the backups onto "
                            "real size-limited media are not tried";
        }
        context.targetPath = drive.folder();
    }

    // At every next-disk question the full disk is shelved and a fresh one of capacity goes in.
    void swapForFreshDisks(qint64 capacity) {
        // The handler runs as each dialog shows, before its answer is given. The shelf keeps the
        // disks in the order they were filled, and the last one is still in the drive when the
        // backup ends.
        fake.dialogs.onShow = [this, capacity](const Dialogs::Message& box) {
            if (box.text.contains("Please Insert Backup Disk #")) {
                shelf.append(drive.eject());
                drive.insert(capacity);
            }
        };
    }
    // Puts the shelved disks back one by one at the restore's questions.
    void offerShelvedDisks(qint64 capacity) {
        fake.dialogs.onShow = [this, capacity](const Dialogs::Message& box) {
            if (box.text.contains("Please insert Backup Disk #")) {
                // The number after # names the disk asked for, so disk 2 is shelf index 1. A
                // number past the end of the shelf gives an empty disk.
                const int disk = box.text.section('#', 1).toInt() - 1;
                drive.insert(capacity, shelf.value(disk));
            }
        };
    }
    void answerOk(int count) {
        // The answer queue is replaced by count OK answers.
        fake.dialogs.answers.assign(std::size_t(count), Dialogs::Answer::Ok);
    }

    FileSystemMedium medium;
    BackupContext context{program, medium, fake.folder, display, QString()};
    TmpfsDrive drive;
    QList<TmpfsDrive::Disk> shelf;
};

TEST_F(RealMediumTest, AFullToDoListSpreadsOverSmallDisksAndComesBack) {
    const QByteArray list = toDoFile(500);
    writeProgramFile("TODOActv.FIL", list);
    swapForFreshDisks(16 * 1'024);
    answerOk(10);
    const auto pieces = BackupRoutines::toDoPieces(fake.dialogs, fake.folder);
    ASSERT_TRUE(pieces);
    ASSERT_EQ(BackupRoutines::BackupToDoFile(context, *pieces), BackupOutcome::Complete);
    shelf.append(drive.eject());
    // The assertion requires more than one 16 KiB disk for a 500-row list.
    ASSERT_GE(shelf.size(), 2);
    QByteArray joined;
    for (int disk = 0; disk < shelf.size(); ++disk) {
        const bool last = disk == shelf.size() - 1;
        // joined grows by each disk's share. Its line count plus one is then the first line left
        // for the next disk: a first disk of 600 lines would say 601. The last disk names itself
        // as the next.
        joined += shelf[disk].value("ToDoActv.Tb1");
        // Each disk says the first line of the list that is not on it.
        const int resume = int(joined.count('\n')) + 1;
        EXPECT_EQ(shelf[disk].value("DiskInfo.Tbk"),
                  DiskInfoFile::encode({"ToDo", disk + 1, last ? disk + 1 : disk + 2, resume, {}}));
    }
    EXPECT_EQ(joined, list);

    writeProgramFile("TODOActv.FIL", toDoFile(1));
    // Disk 1 goes back in now, and the rest come at the restore's own questions.
    ASSERT_TRUE(drive.insert(16 * 1'024, shelf.first()));
    offerShelvedDisks(16 * 1'024);
    // Yes answers the delete question, then one OK is queued for each further disk.
    fake.dialogs.answers = {Dialogs::Answer::Yes};
    for (int disk = 1; disk < shelf.size(); ++disk) {
        fake.dialogs.answers.push_back(Dialogs::Answer::Ok);
    }
    ASSERT_EQ(BackupRoutines::RestoreToDoFile(context), RestoreOutcome::Completed);
    EXPECT_EQ(programFile("TODOActv.FIL"), list);
}

TEST_F(RealMediumTest, APlannerYearSpreadsOverSmallDisksAndComesBack) {
    writeYear(431);
    const QByteArray year = programFile(YearFile::fileName(kYear));
    ASSERT_TRUE(drive.insert(128 * 1'024));
    swapForFreshDisks(128 * 1'024);
    answerOk(10);
    const auto pieces = BackupRoutines::yearPieces(fake.dialogs, fake.folder, kYear);
    ASSERT_TRUE(pieces);
    ASSERT_EQ(BackupRoutines::BackupYearFile(context, kYear, *pieces), BackupOutcome::Complete);
    shelf.append(drive.eject());
    // The year needs at least three disks of 128 KiB.
    ASSERT_GE(shelf.size(), 3);
    for (const TmpfsDrive::Disk& disk : shelf) {
        // Each disk holds whole records only, so the split falls between records of kRecordLength
        // bytes.
        EXPECT_EQ(disk.value(" 2003.Bb1").size() % YearFile::kRecordLength, 0);
    }

    // The year file is removed, so the restore has to bring it back from nothing.
    QFile::remove(fake.file(YearFile::fileName(kYear)));
    ASSERT_TRUE(drive.insert(128 * 1'024, shelf.first()));
    offerShelvedDisks(128 * 1'024);
    fake.dialogs.answers = {Dialogs::Answer::Yes};
    for (int disk = 1; disk < shelf.size(); ++disk) {
        fake.dialogs.answers.push_back(Dialogs::Answer::Ok);
    }
    ASSERT_EQ(BackupRoutines::RestoreYearFile(context, kYear), RestoreOutcome::Completed);
    EXPECT_EQ(programFile(YearFile::fileName(kYear)), year);
}

TEST_F(RealMediumTest, AMediumWithNoRoomEndsInCancel) {
    writeProgramFile("TODOActv.FIL", toDoFile(3));
    // One 4 KiB file fills the 4 KiB disk and leaves no room. Cancel answers the full-disk
    // question.
    ASSERT_TRUE(drive.insert(4 * 1'024, {{"Filler", QByteArray(4 * 1'024, 'x')}}));
    fake.dialogs.answers = {Dialogs::Answer::Cancel};
    const auto pieces = BackupRoutines::toDoPieces(fake.dialogs, fake.folder);
    ASSERT_TRUE(pieces);
    EXPECT_EQ(BackupRoutines::BackupToDoFile(context, *pieces), BackupOutcome::Cancelled);
    EXPECT_TRUE(fake.dialogs.shown.last().text.startsWith("Disk is either Full"));
    // The cancelled backup leaves no disk information on the medium and the live list untouched.
    EXPECT_FALSE(QFile::exists(drive.folder() + "DiskInfo.Tbk"));
    EXPECT_EQ(programFile("TODOActv.FIL"), toDoFile(3));
}

} // namespace
