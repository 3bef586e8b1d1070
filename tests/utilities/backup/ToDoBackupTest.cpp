/*
 * Tests the To Do backup and restore routines against a fake medium of disks with set capacities,
 * fake dialogs fed queued answers and a fake clock. A list goes onto one disk or several, each
 * disk carrying information that gives its number, the next disk and the first line not on it.
 * Restores read the set back. They must refuse empty, short or damaged copies and wrong disks, and
 * then leave the live list as it was. insertAtPrompts puts a given disk into the drive when a
 * message containing given text shows, as a person at the drive would.
 */
#include "BackupFixture.h"
#include "DiskInfoFile.h"
#include "ToDoCopy.h"
#include "ToDoFiles.h"

namespace {

constexpr const char* kInfo = "DiskInfo.Tbk";
constexpr const char* kCopy = "ToDoActv.Tb1";
constexpr const char* kToDo = "TODOActv.FIL";
// The two requests differ only in the case of Insert: kNextDisk is the backup's request and
// kRestoreDisk the restore's.
constexpr const char* kNextDisk = "Please Insert Backup Disk #";
constexpr const char* kRestoreDisk = "Please insert Backup Disk #";

// resume: the first line of the list not on the disk; older backups leave it unsaid.
QByteArray info(int thisDisk, int nextDisk, std::optional<int> resume = {}) {
    // The last field stays empty for To Do disks; the planner's disks put the year there.
    return DiskInfoFile::encode({"ToDo", thisDisk, nextDisk, resume, {}});
}

// Each line of a copy ends in \r\n, so counting \n counts lines.
int lineCount(const QByteArray& copy) {
    return int(copy.count('\n'));
}

class ToDoBackupTest : public BackupFixture {
protected:
    // Backs the list up over three disks of 8,000 bytes.
    void backUpOverThreeDisks() {
        // The first of the three 8,000-byte disks is the one in the drive. The other two go in at
        // the disk-2 and disk-3 requests.
        fake.medium.disks[0].capacity = 8'000;
        fake.medium.addDisk(8'000);
        fake.medium.addDisk(8'000);
        insertAtPrompts(kNextDisk, {1, 2});
        // One OK is queued for each disk request.
        fake.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        ASSERT_EQ(backUpToDo(), BackupOutcome::Complete);
        // The dialogs shown are cleared, so each test counts only its own.
        fake.dialogs.shown.clear();
    }
    int shownContaining(const QString& text) const {
        return int(fake.dialogs.shownTexts().filter(text).size());
    }
};

TEST_F(ToDoBackupTest, AListGoesToAFolderAndComesBackByteForByte) {
    // 500 rows make 1,500 lines, three to a row. A single disk therefore records 1,501: no line is
    // left for another disk.
    const QByteArray list = toDoFile(500);
    writeProgramFile(kToDo, list);
    ASSERT_EQ(backUpToDo(), BackupOutcome::Complete);
    EXPECT_EQ(onDisk(0, kCopy), list);
    EXPECT_EQ(onDisk(0, kInfo), info(1, 1, 1'501));
    EXPECT_EQ(display.statuses.last(), "Making To Do Backup Disk #1");
    EXPECT_TRUE(fake.dialogs.shown.isEmpty());

    writeProgramFile(kToDo, toDoFile(3));
    fake.dialogs.answers = {Dialogs::Answer::Yes};
    // Waits counted from here belong to the restore alone.
    const qsizetype waitsBefore = fake.clock.waits.size();
    ASSERT_EQ(BackupRoutines::RestoreToDoFile(context), RestoreOutcome::Completed);
    EXPECT_EQ(programFile(kToDo), list);
    EXPECT_EQ(fake.dialogs.shownTexts(),
              QStringList{"This utility will first Delete all existing To Do files\rlocated in "
                          "Korvane Program!\r\rProceed?"});
    // The closing display runs its bar full in about a second, paced by the clock.
    EXPECT_EQ(fake.clock.waits.size() - waitsBefore, 20);
    EXPECT_EQ(display.progress.last(), 1'000);
    EXPECT_FALSE(display.progressShown);
}

// Whatever a person put in the list's cells (items that read like dates, a text typed into a date
// cell, dates kept after their item was cleared, empty rows between), the list as the window saved
// it is backed up without a word and comes back byte for byte.
TEST_F(ToDoBackupTest, AnyListTheWindowSavedIsBackedUpAndComesBackByteForByte) {
    std::vector<ToDoRow> rows = {{"Dentist - Mar 3, 27", "", ""},
                                 {"Pay tax - Apr 15, 27", "tomorrow", ""},
                                 {"Buy milk", "Monday - Jan 5, 04", "done, at last"},
                                 {"", "Friday - Mar 27, 26", "Saturday - Mar 28, 26"},
                                 {},
                                 {"Wednesday - Sep 30, 26", "Thursday - Oct 1, 26", "soon"}};
    // The rows are padded to 500 with copies of the last one, giving the 1,500 lines a restore
    // requires.
    rows.resize(500, rows.back());
    const QByteArray list = ToDoFiles::writeGrid(rows);
    writeProgramFile(kToDo, list);
    ASSERT_EQ(backUpToDo(), BackupOutcome::Complete);
    EXPECT_TRUE(fake.dialogs.shown.isEmpty()) << fake.dialogs.shownTexts().join('|').toStdString();
    EXPECT_EQ(onDisk(0, kCopy), list);

    writeProgramFile(kToDo, toDoFile(3));
    fake.dialogs.answers = {Dialogs::Answer::Yes};
    ASSERT_EQ(BackupRoutines::RestoreToDoFile(context), RestoreOutcome::Completed);
    EXPECT_EQ(programFile(kToDo), list);
}

TEST_F(ToDoBackupTest, FieldsComeBackWithoutTheirOuterBlanksInAListOf500Rows) {
    writeProgramFile(kToDo, "\"  Dentist  \"\r\n\" Monday - Jan 5, 04\"\r\n\"\"\r\n" +
                                QByteArray("\"\"\r\n").repeated(1'497));
    ASSERT_EQ(backUpToDo(), BackupOutcome::Complete);
    EXPECT_EQ(onDisk(0, kCopy),
              "\"Dentist\"\r\n\"Monday - Jan 5, 04\"\r\n\"\"\r\n" + toDoFile(0).mid(12));
}

TEST_F(ToDoBackupTest, ARestoreTakesOnlyACopyOfExactly1500WholeLines) {
    const QByteArray live = toDoFile(4);
    const QByteArray good = toDoFile(500);
    qsizetype endOfLine600 = 0;
    // Each step goes past the next \r\n, and the +2 skips the line end itself.
    for (int line = 0; line < 600; ++line) {
        endOfLine600 = good.indexOf("\r\n", endOfLine600) + 2;
    }
    // Each copy is refused for its own reason: it is empty, it holds 600 of 1,500 lines, its last
    // line is cut 5 bytes short, or it holds 1,503 lines. The last case still has 1,500 line ends,
    // but its last two fields run together as four quote marks.
    const struct {
        const char* why;
        QByteArray copy;
    } refused[] = {
        {"an empty copy", ""},
        {"the first 600 lines", good.left(endOfLine600)},
        {"cut mid-line", good.left(good.size() - 5)},
        {"three lines too many", good + "\"\"\r\n\"\"\r\n\"\"\r\n"},
        {"a line without its line end", good.left(good.size() - 2) + "\"\"\r\n"},
    };
    // Disk information without a resume line, as older backups write it, so the copy alone must
    // prove it is whole.
    fake.medium.disks[0].files[kInfo] = info(1, 1);
    for (const auto& c : refused) {
        // The live list is rewritten each round, so a wrongful restore in one case cannot pass for
        // the live list in the next.
        writeProgramFile(kToDo, live);
        fake.medium.disks[0].files[kCopy] = c.copy;
        fake.dialogs.shown.clear();
        fake.dialogs.answers = {Dialogs::Answer::Yes};
        EXPECT_EQ(BackupRoutines::RestoreToDoFile(context), RestoreOutcome::NotCompleted) << c.why;
        // Told before any question, and told what to do.
        EXPECT_EQ(fake.dialogs.shownTexts(),
                  QStringList{"The backup copy /media/floppy/ToDoActv.Tb1 on Backup Disk #1 is "
                              "empty, cut short or damaged, so the restore could not be "
                              "completed.\rThe existing To Do files in Korvane Program were left "
                              "unchanged.\rPlease restore from a complete backup, or make the "
                              "backup again."})
            << c.why;
        EXPECT_EQ(programFile(kToDo), live) << c.why;
    }

    // The whole copy is taken under the same disk information.
    fake.medium.disks[0].files[kCopy] = good;
    fake.dialogs.shown.clear();
    fake.dialogs.answers = {Dialogs::Answer::Yes};
    EXPECT_EQ(BackupRoutines::RestoreToDoFile(context), RestoreOutcome::Completed);
    EXPECT_EQ(programFile(kToDo), good);
}

TEST_F(ToDoBackupTest, ABackupLargerThanADiskSpreadsOverSeveralAndComesBack) {
    const QByteArray list = toDoFile(500);
    writeProgramFile(kToDo, list);
    backUpOverThreeDisks();
    // Each disk says where its share of the 1,500 lines ends.
    const int onFirst = lineCount(onDisk(0, kCopy));
    const int onSecond = lineCount(onDisk(1, kCopy));
    EXPECT_EQ(onDisk(0, kInfo), info(1, 2, onFirst + 1));
    EXPECT_EQ(onDisk(1, kInfo), info(2, 3, onFirst + onSecond + 1));
    // The last disk names itself as the next and gives 1,501, the line past the end.
    EXPECT_EQ(onDisk(2, kInfo), info(3, 3, 1'501));
    // Every disk ends on a whole field, and the fields follow on from disk to disk.
    for (int disk = 0; disk < 3; ++disk) {
        EXPECT_TRUE(onDisk(disk, kCopy).endsWith("\"\r\n")) << disk;
        // Each disk stays within its 8,000 bytes.
        EXPECT_LE(fake.medium.disks.at(disk).used(), 8'000);
    }
    EXPECT_EQ(onDisk(0, kCopy) + onDisk(1, kCopy) + onDisk(2, kCopy), list);

    // Disk 1 offered again when disk 2 is asked for: the same question comes again.
    writeProgramFile(kToDo, toDoFile(2));
    // Disk 1 goes back into the drive. The prompts then offer disk 1 again, then disks 2 and 3.
    fake.medium.insert(0);
    insertAtPrompts(kRestoreDisk, {0, 1, 2});
    // Yes is queued, then an OK for each of the three requests, the repeated one included.
    fake.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::Ok, Dialogs::Answer::Ok,
                            Dialogs::Answer::Ok};
    ASSERT_EQ(BackupRoutines::RestoreToDoFile(context), RestoreOutcome::Completed);
    // Disk 2 is asked for twice: once, and again after disk 1 came back.
    EXPECT_EQ(shownContaining(QString(kRestoreDisk) + "2"), 2);
    EXPECT_EQ(shownContaining(QString(kRestoreDisk) + "3"), 1);
    EXPECT_EQ(programFile(kToDo), list);
}

// A copy short of the share its disk says it holds is named on that disk, and before anything is
// asked of the person that would not have been asked anyway: disk 1's before the question, a
// later disk's before the next disk is asked for.
TEST_F(ToDoBackupTest, AShortCopyOfASetIsNamedOnItsOwnDisk) {
    const QByteArray list = toDoFile(500);
    writeProgramFile(kToDo, list);
    backUpOverThreeDisks();
    // The whole set is kept, so that each case can start again from it.
    const auto set = fake.medium.disks;
    const QByteArray live = toDoFile(7);
    const QString question = "This utility will first Delete all existing To Do files\rlocated in "
                             "Korvane Program!\r\rProceed?";
    const auto notWhole = [](int disk) {
        return QString("The backup copy /media/floppy/ToDoActv.Tb1 on Backup Disk #%1 is empty, "
                       "cut short or damaged, so the restore could not be completed.\rThe "
                       "existing To Do files in Korvane Program were left unchanged.\rPlease "
                       "restore from a complete backup, or make the backup again.")
            .arg(disk);
    };
    const auto diskRequest = [](int disk) { return QString(kRestoreDisk) + QString::number(disk); };
    // The final \r\n is dropped, then the copy is cut back to just after the one before it, which
    // removes the last line whole: a\r\nb\r\n gives a\r\n.
    const auto lastLineCut = [](QByteArray copy) {
        copy.chop(2);
        return copy.left(copy.lastIndexOf("\r\n") + 2);
    };
    struct Case {
        const char* why;
        int disk;         // the disk whose copy is changed, from 0
        QByteArray copy;  // what it holds then
        bool sharesSaid;  // the disks say their shares, as every backup now writes them
        QStringList told; // what the person sees, in order
    } cases[] = {
        {"the whole set", 0, set[0].files[kCopy], true, {question, diskRequest(2), diskRequest(3)}},
        {"disk 1 empty", 0, "", true, {notWhole(1)}},
        {"disk 2 empty", 1, "", true, {question, diskRequest(2), notWhole(2)}},
        {"disk 3 empty", 2, "", true, {question, diskRequest(2), diskRequest(3), notWhole(3)}},
        {"disk 2 short by its last line",
         1,
         lastLineCut(set[1].files[kCopy]),
         true,
         {question, diskRequest(2), notWhole(2)}},
        {"disk 2 empty in an older set, whose disks do not say their shares",
         1,
         "",
         false,
         {question, diskRequest(2), diskRequest(3),
          "The backup copies /media/floppy/ToDoActv.Tb1 on Backup Disks #1 to #3 are not a whole "
          "backup, and the disks do not say which copy is short, so the restore could not be "
          "completed.\rThe existing To Do files in Korvane Program were left unchanged.\rPlease "
          "restore from a complete backup, or make the backup again."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case starts again from the whole set, with one disk's copy changed.
        fake.medium.disks = set;
        fake.medium.disks[std::size_t(c.disk)].files[kCopy] = c.copy;
        // An older set has every disk's information rewritten without a resume line, giving (1,2),
        // (2,3) and (3,3).
        if (!c.sharesSaid) {
            for (int disk = 0; disk < 3; ++disk) {
                fake.medium.disks[std::size_t(disk)].files[kInfo] =
                    info(disk + 1, std::min(disk + 2, 3));
            }
        }
        writeProgramFile(kToDo, live);
        fake.medium.insert(0);
        // Disk 1 is already in the drive, and the two requests bring indexes 1 and 2.
        insertAtPrompts(kRestoreDisk, {1, 2});
        fake.dialogs.shown.clear();
        fake.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        // A case is whole only when the disk-3 request is the last thing told, with no error after
        // it.
        const bool whole = c.told.last() == diskRequest(3);
        EXPECT_EQ(BackupRoutines::RestoreToDoFile(context),
                  whole ? RestoreOutcome::Completed : RestoreOutcome::NotCompleted);
        EXPECT_EQ(fake.dialogs.shownTexts(), c.told);
        EXPECT_EQ(programFile(kToDo), whole ? list : live);
    }
}

// A disk of the set that holds no copy of the list is asked for again, saying so; the disk
// that holds it then completes the restore.
TEST_F(ToDoBackupTest, ADiskWithoutItsCopyIsAskedForAgainSayingSo) {
    const QByteArray list = toDoFile(500);
    writeProgramFile(kToDo, list);
    backUpOverThreeDisks();
    // A copy of the true disk 2 goes into a fourth slot. Disk 2 itself loses its copy but keeps
    // its information, so it reads as disk 2 without the list.
    const int whole = fake.medium.addDisk(8'000);
    fake.medium.disks[std::size_t(whole)] = fake.medium.disks[1];
    fake.medium.disks[1].files.remove(kCopy);
    writeProgramFile(kToDo, toDoFile(7));
    fake.medium.insert(0);
    // The requests bring disk 2 without its copy, then the whole disk 2, then disk 3.
    insertAtPrompts(kRestoreDisk, {1, whole, 2});
    fake.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::Ok, Dialogs::Answer::Ok,
                            Dialogs::Answer::Ok};

    EXPECT_EQ(BackupRoutines::RestoreToDoFile(context), RestoreOutcome::Completed);
    const QStringList told = fake.dialogs.shownTexts();
    // Four messages are expected: the question, two requests for disk 2 (the second saying why)
    // and one for disk 3.
    ASSERT_EQ(told.size(), 4);
    EXPECT_EQ(told.mid(1),
              QStringList({QString(kRestoreDisk) + "2",
                           "The disk in the drive holds no copy of the To Do list.\rPlease "
                           "insert Backup Disk #2",
                           QString(kRestoreDisk) + "3"}));
    EXPECT_EQ(programFile(kToDo), list);
}

// Disk 1 given again when disk 2 is asked for: the request says which disk is in the drive.
TEST_F(ToDoBackupTest, AnotherDiskOfTheBackupIsAskedForAgainSayingWhichItIs) {
    const QByteArray list = toDoFile(500);
    writeProgramFile(kToDo, list);
    backUpOverThreeDisks();
    writeProgramFile(kToDo, toDoFile(7));
    fake.medium.insert(0);
    // Disk 1 is offered again at the first request.
    insertAtPrompts(kRestoreDisk, {0, 1, 2});
    fake.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::Ok, Dialogs::Answer::Ok,
                            Dialogs::Answer::Ok};

    EXPECT_EQ(BackupRoutines::RestoreToDoFile(context), RestoreOutcome::Completed);
    const QStringList told = fake.dialogs.shownTexts();
    ASSERT_EQ(told.size(), 4);
    EXPECT_EQ(told.mid(1), QStringList({QString(kRestoreDisk) + "2",
                                        "The disk in the drive is Backup Disk #1.\rPlease "
                                        "insert Backup Disk #2",
                                        QString(kRestoreDisk) + "3"}));
    EXPECT_EQ(programFile(kToDo), list);
}

TEST_F(ToDoBackupTest, TheDiskJustFilledIsRefusedAndNeverReadsComplete) {
    const QByteArray list = toDoFile(500);
    writeProgramFile(kToDo, list);
    fake.medium.disks[0].capacity = 8'000;
    // The full disk stays in the drive: OK to the next-disk request, then Cancel at the refusal.
    fake.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok, Dialogs::Answer::Cancel};
    EXPECT_EQ(backUpToDo(), BackupOutcome::Cancelled);
    EXPECT_EQ(program.SignalValue, 2);
    // The refusal shows twice: the OK after the first one tries the same disk again, and the
    // second one is answered with Cancel.
    EXPECT_EQ(shownContaining("This is the disk that was just filled. Please insert another "
                              "blank formatted disk."),
              2);
    // Disk 1 keeps its share and its record of the disk that follows.
    EXPECT_EQ(onDisk(0, kInfo), info(1, 2, lineCount(onDisk(0, kCopy)) + 1));
    EXPECT_TRUE(list.startsWith(onDisk(0, kCopy)));
    // Disk 1 took more than 7,000 of its 8,000 bytes before the list was split.
    EXPECT_GT(onDisk(0, kCopy).size(), 7'000);
}

TEST_F(ToDoBackupTest, TheNextDiskRequestCanBeCancelled) {
    writeProgramFile(kToDo, toDoFile(500));
    fake.medium.disks[0].capacity = 8'000;
    fake.dialogs.answers = {Dialogs::Answer::Cancel};
    EXPECT_EQ(backUpToDo(), BackupOutcome::Cancelled);
    // The first dialog is the full-disk request for disk 2.
    EXPECT_TRUE(fake.dialogs.shown.first().text.startsWith(
        "Disk is Full.\rPlease Insert Backup Disk #2\r"));
}

TEST_F(ToDoBackupTest, ANextDiskWhoseInformationWillNotWriteIsAskedForAgain) {
    writeProgramFile(kToDo, toDoFile(500));
    fake.medium.disks[0].capacity = 8'000;
    const int locked = fake.medium.addDisk(100'000);
    fake.medium.disks[locked].writeProtected = true;
    const int blank = fake.medium.addDisk(100'000);
    // The write-protected disk comes in at the first disk-2 request and the blank one at the
    // repeat.
    insertAtPrompts(kNextDisk, {locked, blank});
    fake.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
    ASSERT_EQ(backUpToDo(), BackupOutcome::Complete);
    EXPECT_EQ(shownContaining(QString(kNextDisk) + "2"), 2);
    // The blank disk becomes disk 2 of 2 and holds the rest of the 1,500 lines.
    EXPECT_EQ(onDisk(blank, kInfo), info(2, 2, 1'501));
    EXPECT_EQ(onDisk(0, kCopy) + onDisk(blank, kCopy), toDoFile(500));
}

TEST_F(ToDoBackupTest, AFirstDiskThatTakesNothingAsksForABlankOne) {
    writeProgramFile(kToDo, toDoFile(2));
    struct Case {
        const char* why;
        std::function<void(FakeMedium&)> drive;
    } cases[] = {
        {"no disk in the drive", [](FakeMedium& medium) { medium.insert(-1); }},
        {"write-protected", [](FakeMedium& medium) { medium.disks[0].writeProtected = true; }},
        {"full",
         [](FakeMedium& medium) {
             // A filler of 1,440 × 1,024 bytes leaves the disk room for nothing.
             medium.disks[0].files["Other"] = QByteArray(1'440 * 1'024, 'x');
         }},
    };
    for (const Case& c : cases) {
        // Each case starts with a fresh single disk in the drive.
        fake.medium.disks = {FakeMedium::Disk{}};
        fake.medium.insert(0);
        c.drive(fake.medium);
        fake.dialogs.shown.clear();
        fake.dialogs.answers = {Dialogs::Answer::Cancel};
        EXPECT_EQ(backUpToDo(), BackupOutcome::Cancelled) << c.why;
        EXPECT_EQ(program.SignalValue, 2) << c.why;
        // Exactly one dialog is allowed, and no disk information is written.
        ASSERT_EQ(fake.dialogs.shown.size(), 1) << c.why;
        EXPECT_EQ(fake.dialogs.shown.first().title, "Backup Disk") << c.why;
        EXPECT_FALSE(fake.medium.disks[0].files.contains(kInfo)) << c.why;

        // A good disk put in at the question: OK carries on there.
        const int blank = fake.medium.addDisk(100'000);
        // In the second run the new disk goes in when the full-disk question shows, and OK carries
        // on with it.
        insertAtPrompts("Disk is either Full", {blank});
        fake.dialogs.answers = {Dialogs::Answer::Ok};
        EXPECT_EQ(backUpToDo(), BackupOutcome::Complete) << c.why;
        EXPECT_EQ(onDisk(blank, kCopy), toDoFile(2)) << c.why;
        // The handler is cleared, so it cannot act in the next case.
        fake.dialogs.onShow = nullptr;
    }
}

TEST_F(ToDoBackupTest, WithoutAToDoFileTheMediumIsNotTouched) {
    fake.medium.disks[0].files[kInfo] = info(1, 1);
    fake.medium.disks[0].files[kCopy] = "\"old\"\r\n\"\"\r\n\"\"\r\n";
    // A disk holding an older backup must be left exactly as it was.
    const auto before = fake.medium.disks[0].files;
    EXPECT_FALSE(BackupRoutines::toDoPieces(fake.dialogs, fake.folder));
    EXPECT_EQ(fake.dialogs.shownTexts(), QStringList{"There is no saved To Do file to back up."});
    EXPECT_EQ(fake.medium.disks[0].files, before);

    // With an unclosed quote the file is not read as a list, so no pieces are made and a Backup
    // Disk message is shown.
    writeProgramFile(kToDo, "\"never closed\r\n");
    EXPECT_FALSE(BackupRoutines::toDoPieces(fake.dialogs, fake.folder));
    EXPECT_EQ(fake.dialogs.shown.last().title, "Backup Disk");
}

TEST_F(ToDoBackupTest, ARestoreThatFindsNoFirstDiskTouchesNothing) {
    const QByteArray live = toDoFile(4);
    writeProgramFile(kToDo, live);
    struct Case {
        const char* why;
        QMap<QString, QByteArray> files;
        std::optional<qint64> readErrorAt;
    } cases[] = {
        {"an empty folder", {}, {}},
        {"garbage information", {{kInfo, "garbage"}, {kCopy, toDoFile(1)}}, {}},
        {"disk 2 of a set", {{kInfo, info(2, 2)}, {kCopy, toDoFile(1)}}, {}},
        {"a planner's disk", {{kInfo, DiskInfoFile::encode({"DPlan", 1, 1, 432, 2003})}}, {}},
        {"no copy", {{kInfo, info(1, 1)}}, {}},
        {"a copy that will not read", {{kInfo, info(1, 1)}, {kCopy, toDoFile(3)}}, 10},
    };
    // Every case must end NotFound, with one Disk Error message and the live list unchanged.
    for (const Case& c : cases) {
        fake.medium.disks[0].files = c.files;
        fake.medium.disks[0].readErrorAt = c.readErrorAt;
        fake.dialogs.shown.clear();
        EXPECT_EQ(BackupRoutines::RestoreToDoFile(context), RestoreOutcome::NotFound) << c.why;
        ASSERT_EQ(fake.dialogs.shown.size(), 1) << c.why;
        EXPECT_EQ(fake.dialogs.shown.first().title, "Disk Error") << c.why;
        EXPECT_EQ(programFile(kToDo), live) << c.why;
    }
}

TEST_F(ToDoBackupTest, AStoppedOrFailedRestoreLeavesTheListAsItWas) {
    writeProgramFile(kToDo, toDoFile(500));
    // The set is made first, then the live list is replaced by a 7-row one that every case must
    // leave in place.
    backUpOverThreeDisks();
    const QByteArray live = toDoFile(7);
    writeProgramFile(kToDo, live);
    const QString notCompleted =
        "The restore was not completed. The existing files were left unchanged.";
    const QString notWhole = "The backup copy /media/floppy/ToDoActv.Tb1 on Backup Disk #";
    struct Case {
        const char* why;
        std::function<void()> arrange;
        std::deque<Dialogs::Answer> answers;
        QString told;
    } cases[] = {
        {"No to the question", [] {}, {Dialogs::Answer::No}, {}},
        {"Cancel at disk 2", [] {}, {Dialogs::Answer::Yes, Dialogs::Answer::Cancel}, notCompleted},
        {"disk 3 does not read",
         [this] {
             fake.medium.disks[2].readErrorAt = 10;
             insertAtPrompts(kRestoreDisk, {1, 2});
         },
         {Dialogs::Answer::Yes, Dialogs::Answer::Ok, Dialogs::Answer::Ok},
         notCompleted},
        {"disk 3 missing its last line, so the set ends short of 1,500",
         [this] {
             // The read error from the case before is cleared, because the cases share the medium
             // and run in order.
             fake.medium.disks[2].readErrorAt.reset();
             QByteArray& last = fake.medium.disks[2].files[kCopy];
             // The case name has this chop take off disk 3's last line, so the set ends short of
             // 1,500 lines.
             last.chop(4);
             insertAtPrompts(kRestoreDisk, {1, 2});
         },
         {Dialogs::Answer::Yes, Dialogs::Answer::Ok, Dialogs::Answer::Ok},
         notWhole + "3"},
        {"disk 2 cut short of a line end",
         [this] {
             // One byte off disk 2 leaves its last line ending in \r without its \n.
             fake.medium.disks[1].files[kCopy].chop(1);
             insertAtPrompts(kRestoreDisk, {1, 2});
         },
         {Dialogs::Answer::Yes, Dialogs::Answer::Ok},
         notWhole + "2"},
    };
    for (const Case& c : cases) {
        // Each case starts with disk 1 in the drive and no handler left from the case before.
        fake.medium.insert(0);
        fake.dialogs.onShow = nullptr;
        fake.dialogs.shown.clear();
        c.arrange();
        fake.dialogs.answers = c.answers;
        const RestoreOutcome outcome = BackupRoutines::RestoreToDoFile(context);
        EXPECT_EQ(programFile(kToDo), live) << c.why;
        // A No to the question is Declined, and there is no further message to check.
        if (c.answers.front() == Dialogs::Answer::No) {
            EXPECT_EQ(outcome, RestoreOutcome::Declined) << c.why;
            continue;
        }
        EXPECT_EQ(outcome, RestoreOutcome::NotCompleted) << c.why;
        // Only the start of the last message is checked, so for the short-copy cases the prefix
        // ends with the disk number.
        EXPECT_TRUE(fake.dialogs.shown.last().text.startsWith(c.told)) << c.why;
        EXPECT_EQ(fake.dialogs.shown.last().title, "Restore Error") << c.why;
    }
}

} // namespace
