// Every file the program writes, written on a real full disk: a small memory file system (tmpfs)
// filled up, so that the write meets ENOSPC as it does on a full disk, at sizes under Qt's 16 KiB
// write buffer (which keeps a small write back until the file is closed) and over it, with no room
// at all and with room for part of the write. Every writer says that it failed, the person is told
// as the writer's window tells a failed save, and the folder is left as it was, byte for byte, with
// nothing beside its files.
#include "FullDisk.h"
#include "BackupWindow.h"
#include "CustomDictionary.h"
#include "FakePlatform.h"
#include "FileSave.h"
#include "FolderLock.h"
#include "FolderSnapshot.h"
#include "ProgramState.h"
#include "Services.h"
#include "SettingsFile.h"
#include "ToDoFiles.h"
#include "YearFile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr int kYear = 2003;
// Part of a write fits: the disk fills up in the middle of it.
constexpr qint64 kPartRoom = 4'096;

// A to-do file as the to-do list saves it: items in the first rows, the rest of its 500 rows empty
// (120 items make about 10 KB, 500 about 26 KB).
QByteArray toDoFile(int items, const QString& word = "Item") {
    std::vector<ToDoRow> rows(static_cast<std::size_t>(items));
    for (int row = 0; row < items; ++row) {
        rows[std::size_t(row)] = {word + " number " + QString::number(row + 1),
                                  row % 2 == 0 ? "Monday - Jan 5, 04" : "", ""};
    }
    return ToDoFiles::writeGrid(rows);
}

// A planner year of 431 records (388 KB), each day with an entry of the word.
QByteArray yearFile(const QString& word) {
    QByteArray records;
    for (int record = 1; record <= YearFile::kLastRecord; ++record) {
        YearFile::DayRecord day;
        day.times[0] = "9:00 AM";
        day.activities[0] = word + " of record " + QString::number(record);
        day.status = YearFile::kFull;
        records += YearFile::rawRecord(YearFile::encode(day));
    }
    return records;
}

QStringList names(int count) {
    QStringList list;
    for (int name = 1; name <= count; ++name) {
        list << "Remembered item " + QString::number(name);
    }
    return list;
}

QByteArray words(int count) {
    QByteArray list;
    for (int word = 1; word <= count; ++word) {
        list += "Korvaneword" + QByteArray::number(word) + "\r\n";
    }
    return list;
}

class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!disk.mounted()) {
            GTEST_SKIP() << MemoryDisk::kSkipReason;
        }
        ASSERT_TRUE(QDir().mkpath(folder()));
        fake = std::make_unique<FakePlatform>(folder());
        services = std::make_unique<Services>(fake->platform);
    }

    QString folder() const { return mountPoint.filePath("korvane"); }
    QString inFolder(const QString& name) const { return QDir(folder()).filePath(name); }

    void write(const QString& name, const QByteArray& bytes) {
        QFile file(inFolder(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Empties the folder, the disk's filler and what was told, for the next writer.
    void clear() {
        for (const QString& name : QDir(folder()).entryList(QDir::Files | QDir::Hidden)) {
            QFile::remove(inFolder(name));
        }
        disk.empty();
        fake->dialogs.shown.clear();
        fake->dialogs.answers.clear();
        fake->medium.disks = {FakeMedium::Disk{}};
        fake->medium.insert(0);
    }

    // The backup or restore window of the kind, on the floppy drive, started as a person does;
    // what its status line says at the end.
    QString runBackupWindow(int kind, int mode, int year = 0) {
        services->program.BackupKind = kind;
        services->program.BackupMode = mode;
        services->program.SignalValue = year;
        BackupWindow window(*services);
        window.driveBox->setCurrentIndex(1);
        fake->dialogs.answers = {Dialogs::Answer::Yes};
        window.startButton->click();
        return window.statusPanel->text();
    }
    // A set of the program's file holding backedUp, backed up onto the floppy; the file then holds
    // live.
    void backUp(const QString& name, const QByteArray& backedUp, const QByteArray& live, int kind,
                int year = 0) {
        write(name, backedUp);
        ASSERT_EQ(runBackupWindow(kind, 0, year), "Backup Complete");
        write(name, live);
        fake->dialogs.shown.clear();
    }
    // Whether the restore window of the kind completed; when it did not, the person has been told
    // that the program's file was left unchanged.
    bool restored(int kind, int year = 0) {
        const QString status = runBackupWindow(kind, 99, year);
        if (status == "Restoration Completed") {
            return true;
        }
        EXPECT_EQ(status, "Restore Not Completed");
        EXPECT_FALSE(fake->dialogs.shown.isEmpty());
        if (!fake->dialogs.shown.isEmpty()) {
            EXPECT_EQ(fake->dialogs.shown.last().text,
                      "The restore was not completed. The existing files were left unchanged.");
            EXPECT_EQ(fake->dialogs.shown.last().title, "Restore Error");
        }
        return false;
    }

    QTemporaryDir mountPoint;
    MemoryDisk disk{mountPoint.path(), 2 * 1'024 * 1'024};
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<Services> services;
};

TEST_F(FullDiskTest, EveryWriterOnAFullDiskSaysItFailedAndLeavesTheFolderAsItWas) {
    QTemporaryDir shipped;
    const auto ship = [&](qint64 bytes) {
        QFile::remove(shipped.filePath("Korvane.hlp"));
        QFile help(shipped.filePath("Korvane.hlp"));
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        help.write(QByteArray(bytes, 'h'));
    };
    const auto saveDay = [&] {
        YearFile::DayRecord day;
        day.activities[0] = "Dentist";
        day.status = YearFile::kFull;
        return YearFile::write(fake->folder, kYear, YearFile::recordNumber(1, 1), day);
    };
    const struct Writer {
        const char* what;
        std::function<void()> arrange; // the folder as the write finds it, before the disk fills
        std::function<bool()> write;   // the write as the program makes it: whether it saved
        bool partWay;                  // the write is larger than kPartRoom
    } writers[] = {
        {"a to-do restore of 120 items (under the write buffer)",
         [&] { backUp(ToDoFiles::kGridFile, toDoFile(120), toDoFile(7, "Live"), 30); },
         [&] { return restored(31); }, true},
        {"a to-do restore of 500 items (over the write buffer)",
         [&] { backUp(ToDoFiles::kGridFile, toDoFile(500), toDoFile(7, "Live"), 30); },
         [&] { return restored(31); }, true},
        {"a planner year restore (over the write buffer)",
         [&] {
             backUp(YearFile::fileName(kYear), yearFile("Backed up"), yearFile("Live"), 32, kYear);
         },
         [&] { return restored(33, kYear); }, true},
        {"the to-do list saved with 5 items (under the write buffer)",
         [&] { write(ToDoFiles::kGridFile, toDoFile(3)); },
         [&] { return FileSave::replace(fake->file(ToDoFiles::kGridFile), toDoFile(5)); }, true},
        {"the to-do list saved with 500 items (over the write buffer)",
         [&] { write(ToDoFiles::kGridFile, toDoFile(3)); },
         [&] { return FileSave::replace(fake->file(ToDoFiles::kGridFile), toDoFile(500)); }, true},
        {"the to-do list's 3 names saved (under the write buffer)",
         [&] { write(ToDoFiles::kNamesFile, ToDoFiles::writeNames(names(2))); },
         [&] {
             return FileSave::replace(fake->file(ToDoFiles::kNamesFile),
                                      ToDoFiles::writeNames(names(3)));
         },
         false},
        {"the to-do list's 2,000 names saved (over the write buffer)",
         [&] { write(ToDoFiles::kNamesFile, ToDoFiles::writeNames(names(2))); },
         [&] {
             return FileSave::replace(fake->file(ToDoFiles::kNamesFile),
                                      ToDoFiles::writeNames(names(2'000)));
         },
         true},
        {"a setting saved in a record file (under the write buffer)",
         [&] { write("GColor2.Fil", QByteArray(60, ' ')); },
         [&] {
             return settingsFile(fake->folder, SettingsFile::GColor2).writeText(5, "Blue") ==
                    RecordFile::WriteResult::Written;
         },
         false},
        {"a planner day saved in a year of one day (under the write buffer)",
         [&] { write(YearFile::fileName(kYear), yearFile("Live").left(YearFile::kRecordLength)); },
         saveDay, true},
        {"a planner day saved in a whole year (over the write buffer)",
         [&] { write(YearFile::fileName(kYear), yearFile("Live")); }, saveDay, true},
        {"a word added to a dictionary of 2 words (under the write buffer)",
         [&] { write(CustomDictionary::kFileName, words(2)); },
         [&] { return CustomDictionary(fake->folder).add("Korvane"); }, false},
        {"a word added to a dictionary of 2,000 words (over the write buffer)",
         [&] { write(CustomDictionary::kFileName, words(2'000)); },
         [&] { return CustomDictionary(fake->folder).add("Korvane"); }, true},
        {"a damaged to-do list of 10 items kept beside itself (under the write buffer)",
         [&] { write(ToDoFiles::kGridFile, toDoFile(10) + "\"cut sho"); },
         [&] { return ToDoFiles::keepDamaged(fake->file(ToDoFiles::kGridFile)).has_value(); },
         true},
        {"a damaged to-do list of 500 items kept beside itself (over the write buffer)",
         [&] { write(ToDoFiles::kGridFile, toDoFile(500) + "\"cut sho"); },
         [&] { return ToDoFiles::keepDamaged(fake->file(ToDoFiles::kGridFile)).has_value(); },
         true},
        {"a shipped file of 1 KB copied in (under the write buffer)", [&] { ship(1'000); },
         [&] { return fake->folder.install(shipped.path()); }, false},
        {"a shipped file of 40 KB copied in (over the write buffer)", [&] { ship(40'000); },
         [&] { return fake->folder.install(shipped.path()); }, true},
    };
    for (const Writer& writer : writers) {
        // Without a full disk first: each writer saves there, so what follows fails for the disk.
        for (const qint64 room : {qint64(-1), qint64(0), kPartRoom}) {
            if (room == kPartRoom && !writer.partWay) {
                continue;
            }
            SCOPED_TRACE(std::string(writer.what) +
                         (room < 0 ? std::string(", with room for it")
                                   : ", with room for " + std::to_string(room) + " bytes"));
            clear();
            writer.arrange();
            const FolderSnapshot before = folderSnapshot(folder());
            if (room < 0) {
                EXPECT_TRUE(writer.write());
                EXPECT_FALSE(sameSnapshot(folderSnapshot(folder()), before));
                continue;
            }
            ASSERT_TRUE(disk.fill(room));
            EXPECT_FALSE(writer.write());
            EXPECT_TRUE(sameSnapshot(folderSnapshot(folder()), before));
        }
    }
}

// The lock file cannot be written on a full disk: the folder is held all the same (by the kernel's
// lock on the empty file), and the person is told that nothing can be saved.
TEST_F(FullDiskTest, OnAFullDiskTheLockHoldsTheFolderAndTellsThatNothingCanBeSaved) {
    ASSERT_TRUE(disk.fill());
    FolderLock lock(folder());
    EXPECT_EQ(lock.take(), FolderLock::Take::Held);
    EXPECT_EQ(lock.problem().toStdString(),
              "Korvane cannot save anything in its folder " + folder().toStdString() +
                  ": the disk it is on is full.\nYou can use Korvane, but what you change cannot "
                  "be saved until the folder can be written again.");
    FolderLock second(folder());
    EXPECT_EQ(second.take(), FolderLock::Take::HeldElsewhere);
}

} // namespace
