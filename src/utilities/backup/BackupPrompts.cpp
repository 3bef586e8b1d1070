/*
 * Builds each backup and restore message shared by both families with one call to
 * Dialogs::message, giving its text, title, icon and buttons. The Ask functions hand back the
 * user's answer so the caller can go on or stop, and the Show functions only inform and drop it.
 * Lines in a message are broken with carriage returns, and a blank line is two of them. The caller
 * supplies the family word, path and disk numbers, and they are joined into the text as given.
 */
#include "BackupPrompts.h"

namespace {

// Shared by every prompt of a backup run, including the nothing-to-back-up notice, so they all
// appear under one title.
constexpr const char* kBackupTitle = "Backup Disk";
// Used only by AskRestoreDisk; the restore's failures use "Restore Error" instead.
constexpr const char* kRestoreTitle = "Restore Function";

} // namespace

// Shown when the medium cannot take the copy; Cancel here is the caller's way to stop before any
// further disk is asked for.
Dialogs::Answer BackupPrompts::AskForBlankDisk(Dialogs& dialogs) {
    return dialogs.message({"Disk is either Full, or there is not enough room\r"
                            "remaining for the requested backup files!\r"
                            "Please Insert a New Blank Formatted\r"
                            "Backup Disk and then Click on OK.\r"
                            "CAUTION: Wait till Disk Drive light goes out and\r"
                            "Be sure New Disk is inserted before Clicking OK",
                            kBackupTitle, Dialogs::Icon::Information, Dialogs::Buttons::OkCancel});
}

// The disk number is the one the caller counts to next, so the text and the caller's count stay in
// step.
Dialogs::Answer BackupPrompts::AskNextBackupDisk(Dialogs& dialogs, int diskNumber) {
    return dialogs.message({"Disk is Full.\rPlease Insert Backup Disk #" +
                                QString::number(diskNumber) +
                                "\rCAUTION: Wait till Disk Drive light goes out and Be sure New "
                                "Disk is inserted before Clicking OK",
                            kBackupTitle, Dialogs::Icon::Information, Dialogs::Buttons::OkCancel});
}

// Exclamation rather than Information marks a wrong action by the user, yet OK and Cancel still
// let them retry or give up.
Dialogs::Answer BackupPrompts::RefuseFilledDisk(Dialogs& dialogs) {
    return dialogs.message({"This is the disk that was just filled. Please insert another blank "
                            "formatted disk.",
                            kBackupTitle, Dialogs::Icon::Exclamation, Dialogs::Buttons::OkCancel});
}

void BackupPrompts::ShowBackupNotFound(Dialogs& dialogs) {
    dialogs.message({"Unable to find Backup Disk or Location containing requested files!\r"
                     "Please insert another backup Disk into selected Drive and Try again.",
                     "Disk Error", Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
}

// No is the default answer here, since Yes leads to deleting the program's existing files of that
// family.
Dialogs::Answer BackupPrompts::AskDeleteBeforeRestore(Dialogs& dialogs, const QString& familyWord) {
    return dialogs.message({"This utility will first Delete all existing " + familyWord +
                                " files\rlocated in Korvane Program!\r\rProceed?",
                            "Delete Files", Dialogs::Icon::Question,
                            Dialogs::Buttons::YesNoCancelDefaultNo});
}

Dialogs::Answer BackupPrompts::AskRestoreDisk(Dialogs& dialogs, int diskNumber,
                                              const QString& copyMissing, int wrongDisk) {
    // A wrong disk number takes precedence over a missing copy. For example, (2, "To Do list", 3)
    // gives "The disk in the drive is Backup Disk #3.\rPlease insert Backup Disk #2", and (2, "To
    // Do list", 0) names the missing To Do list instead. With both left at their defaults, the
    // first request reads only "Please insert Backup Disk #2".
    const QString why = wrongDisk > 0 ? "The disk in the drive is Backup Disk #" +
                                            QString::number(wrongDisk) + ".\r"
                        : copyMissing.isEmpty()
                            ? QString()
                            : "The disk in the drive holds no copy of the " + copyMissing + ".\r";
    return dialogs.message({why + "Please insert Backup Disk #" + QString::number(diskNumber),
                            kRestoreTitle, Dialogs::Icon::Information, Dialogs::Buttons::OkCancel});
}

void BackupPrompts::ShowRestoreNotCompleted(Dialogs& dialogs) {
    dialogs.message({"The restore was not completed. The existing files were left unchanged.",
                     "Restore Error", Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
}

void BackupPrompts::ShowCopyNotWhole(Dialogs& dialogs, const QString& path, int diskNumber,
                                     const QString& familyWord) {
    // One named disk's copy failed its check, so the text points at that path and number. The
    // other variant covers a set that fails only when taken as a whole.
    dialogs.message({"The backup copy " + path + " on Backup Disk #" + QString::number(diskNumber) +
                         " is empty, cut short or damaged, so the restore could not be "
                         "completed.\rThe existing " +
                         familyWord +
                         " files in Korvane Program were left unchanged.\r"
                         "Please restore from a complete backup, or make the backup again.",
                     "Restore Error", Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
}

void BackupPrompts::ShowSetNotWhole(Dialogs& dialogs, const QString& path, int lastDisk,
                                    const QString& familyWord) {
    // Names the whole span of disks, "#1 to #" and the last, because no single disk can be blamed.
    dialogs.message({"The backup copies " + path + " on Backup Disks #1 to #" +
                         QString::number(lastDisk) +
                         " are not a whole backup, and the disks do not say which copy is short, "
                         "so the restore could not be completed.\rThe existing " +
                         familyWord +
                         " files in Korvane Program were left unchanged.\r"
                         "Please restore from a complete backup, or make the backup again.",
                     "Restore Error", Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
}

void BackupPrompts::ShowBackupNotCompleted(Dialogs& dialogs) {
    dialogs.message({"The backup disk could not be written, so the backup is not complete.\r"
                     "Please check the disk or location and make the backup again.",
                     kBackupTitle, Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
}

// The caller writes the whole text, such as the missing or unreadable file notices in
// BackupRoutines.
void BackupPrompts::ShowNothingToBackUp(Dialogs& dialogs, const QString& text) {
    dialogs.message({text, kBackupTitle, Dialogs::Icon::Information, Dialogs::Buttons::Ok});
}
