/*
 * Restores a backup set that spans several disks, checking every disk before the program's file is
 * replaced. run reads the first disk, asks before going on, then asks for each next disk until one
 * whose information says it is the last. readShare adds each disk's share to copy_ and moves
 * firstRecord_ on, which run resets at the start. The caller's Share, Check and Commit cut, judge
 * and write the copy; Commit is called only once the whole set has been read.
 */
#include "SpanningRestore.h"

#include "BackupPrompts.h"
#include "DiskInfoFile.h"
#include "Medium.h"
#include "ProgramState.h"
#include "YearFile.h"

namespace {

// Far more than any copy holds: a year is 387,900 bytes, a to-do list some 60,000.
constexpr qint64 kCopyReadLimit = 4 * 1'024 * 1'024;

} // namespace

SpanningRestore::SpanningRestore(BackupContext& context, BackupFamily family)
    : context_(context), family_(std::move(family)) {}

// Any read status but Read gives nothing, so run treats an unreadable information file the same as
// a missing one.
std::optional<DiskInfoFile::DiskInfo> SpanningRestore::readInfo() const {
    const Medium::Read read =
        context_.medium.read(onMedium(family_.infoName), DiskInfoFile::kReadLimit);
    if (read.status != Medium::ReadStatus::Read) {
        return std::nullopt;
    }
    return DiskInfoFile::decode(read.bytes, family_.tag, family_.shares);
}

SpanningRestore::DiskRead SpanningRestore::readShare(const DiskInfoFile::DiskInfo& info,
                                                     const Share& share, const Check& check) {
    const Medium::Read read = context_.medium.read(onMedium(family_.copyName), kCopyReadLimit);
    if (read.status == Medium::ReadStatus::Missing) {
        return DiskRead::NoCopy;
    }
    if (read.status == Medium::ReadStatus::Failed) {
        return DiskRead::ReadError;
    }
    // A resume record of 0 means the disk does not say its share, so its whole copy is appended.
    // On the last disk the copy must also check complete; falling short there on disk 2 or later
    // gives SetNotWhole, because no single disk can be blamed.
    if (info.resumeRecord == 0) {
        copy_ += read.bytes;
        if (!check(copy_, false)) {
            return DiskRead::NotWhole;
        }
        // The copies read so far are whole pieces; which disk holds too few is not said.
        const bool whole = !info.isLast() || check(copy_, true);
        return whole               ? DiskRead::Taken
               : info.thisDisk > 1 ? DiskRead::SetNotWhole
                                   : DiskRead::NotWhole;
    }
    // A resume record below firstRecord_ is one already passed, so the disk is not the next one.
    if (info.resumeRecord < firstRecord_) {
        return DiskRead::NotThisDisk;
    }
    // With firstRecord_ at 1 and a resume record of 120, Share is asked for the first 119 pieces,
    // and firstRecord_ becomes 120.
    const std::optional<QByteArray> pieces = share(read.bytes, info.resumeRecord - firstRecord_);
    if (!pieces) {
        return DiskRead::NotWhole; // the copy does not hold the pieces the disk says it holds
    }
    copy_ += *pieces;
    firstRecord_ = info.resumeRecord;
    // Only the last disk is checked as complete; earlier disks need only be part of a whole copy.
    return check(copy_, info.isLast()) ? DiskRead::Taken : DiskRead::NotWhole;
}

void SpanningRestore::tellNotWhole(DiskRead read, int disk) const {
    Dialogs& dialogs = context_.program.platform().dialogs;
    if (read == DiskRead::SetNotWhole) {
        BackupPrompts::ShowSetNotWhole(dialogs, onMedium(family_.copyName), disk,
                                       family_.restoreWord);
    } else {
        BackupPrompts::ShowCopyNotWhole(dialogs, onMedium(family_.copyName), disk,
                                        family_.restoreWord);
    }
}

// copy_ is cleared so a partial set is never left behind for a later run.
RestoreOutcome SpanningRestore::notCompleted() {
    copy_.clear();
    context_.program.NormalPointer();
    context_.display.hideProgress();
    return RestoreOutcome::NotCompleted;
}

RestoreOutcome SpanningRestore::run(const Share& share, const Check& check, const Commit& commit) {
    ProgramState& program = context_.program;
    Dialogs& dialogs = program.platform().dialogs;
    copy_.clear();
    firstRecord_ = 1;
    context_.display.yield();
    std::optional<DiskInfoFile::DiskInfo> info = readInfo();
    // A first disk whose information is missing or gives another disk number is never read; it
    // becomes NotThisDisk and is reported as no backup found.
    const DiskRead first =
        info && info->thisDisk == 1 ? readShare(*info, share, check) : DiskRead::NotThisDisk;
    if (first == DiskRead::NotWhole) {
        // Nobody is asked to proceed with a copy that cannot restore.
        tellNotWhole(first, 1);
        return notCompleted();
    }
    if (first != DiskRead::Taken) { // no first disk, or one without its copy
        copy_.clear();
        BackupPrompts::ShowBackupNotFound(dialogs);
        return RestoreOutcome::NotFound;
    }
    if (BackupPrompts::AskDeleteBeforeRestore(dialogs, family_.restoreWord) !=
        Dialogs::Answer::Yes) {
        copy_.clear();
        return RestoreOutcome::Declined;
    }
    program.BusyPointer();
    context_.display.setStatus(family_.restoreCaption);
    const bool records = family_.plannerRecords();
    if (records) {
        context_.display.showProgress(YearFile::kLastRecord);
        // Progress counts records already taken: after the example above it shows 119.
        context_.display.setProgress(firstRecord_ - 1);
    }
    context_.display.yield();
    int expectedDisk = info->nextDisk;
    // What the disk last offered lacked, said when the disk is asked for again.
    QString copyMissing;
    int wrongDisk = 0;
    // A first disk that is also the last skips the loop and goes straight to Commit.
    while (!info->isLast()) {
        context_.display.yield();
        program.NormalPointer();
        if (BackupPrompts::AskRestoreDisk(dialogs, expectedDisk, copyMissing, wrongDisk) !=
            Dialogs::Answer::Ok) {
            BackupPrompts::ShowRestoreNotCompleted(dialogs);
            return notCompleted();
        }
        program.BusyPointer();
        // A disk that is not the one asked for is asked for again.
        const std::optional<DiskInfoFile::DiskInfo> next = readInfo();
        // wrongDisk carries the number found, or 0 when no information could be read, so the
        // prompt can name it while asking for the same disk again.
        if (!next || next->thisDisk != expectedDisk) {
            copyMissing.clear();
            wrongDisk = next ? next->thisDisk : 0;
            continue;
        }
        wrongDisk = 0;
        const DiskRead read = readShare(*next, share, check);
        // NoCopy and NotThisDisk leave info and expectedDisk unchanged, so the loop asks for the
        // same disk again; only NoCopy names the missing copy.
        copyMissing = read == DiskRead::NoCopy ? family_.copyWord : QString();
        if (read == DiskRead::ReadError) {
            BackupPrompts::ShowRestoreNotCompleted(dialogs);
            return notCompleted();
        }
        if (read == DiskRead::NotWhole || read == DiskRead::SetNotWhole) {
            tellNotWhole(read, expectedDisk);
            return notCompleted();
        }
        if (read == DiskRead::Taken) {
            info = next;
            expectedDisk = next->nextDisk;
            if (records) {
                context_.display.setProgress(firstRecord_ - 1);
            }
        }
    }
    // copy_ is cleared whether or not the write succeeds.
    const bool committed = commit(copy_);
    copy_.clear();
    if (!committed) {
        BackupPrompts::ShowRestoreNotCompleted(dialogs);
        return notCompleted();
    }
    return RestoreOutcome::Completed;
}
