/*
 * Prepares what a backup writes and turns what a restore reads back into program files, for the
 * to-do list and for one planner year. A backup first cuts the saved file into pieces: lines of
 * the to-do file, or one piece per year record. SpanningBackup then spreads those pieces over
 * disks under the family's names. A restore gives SpanningRestore three callbacks: one cuts a
 * disk's share, one judges the joined copy, and one writes it into the program folder. Only the
 * to-do routines end with the closing progress bar.
 */
#include "BackupRoutines.h"

#include "BackupFamily.h"
#include "BackupPrompts.h"
#include "FileSave.h"
#include "ProgramState.h"
#include "SpanningBackup.h"
#include "SpanningRestore.h"
#include "ToDoCopy.h"
#include "YearFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Twenty steps of 50 ms fill a bar of 0 to 1000 in about one second. Step 5, for example, shows
// 250 and waits until 250 ms after the start.
constexpr int kClosingSteps = 20;
constexpr int kClosingStepMs = 50;
constexpr int kClosingMaximum = 1'000;
// No to-do file of 500 rows comes near this.
constexpr qint64 kLargestToDoFile = 1'024 * 1'024;

// Returns nothing if the file cannot be opened, is larger than the limit, or fails while being
// read. The size is checked before readAll, so an oversized file is never loaded.
std::optional<QByteArray> readWhole(const QString& path, qint64 limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

bool isToDoCopy(const QByteArray& copy, bool complete) {
    return complete ? ToDoCopy::isWholeFile(copy) : ToDoCopy::isWholeLines(copy);
}

// A share is accepted only when it holds exactly the lines this disk's information gives it, and
// it is then returned unchanged.
std::optional<QByteArray> toDoShare(const QByteArray& copy, int lines) {
    return ToDoCopy::isLines(copy, lines) ? std::optional(copy) : std::nullopt;
}

// A disk's copy may hold more than its records; what follows them is not read.
std::optional<QByteArray> yearShare(const QByteArray& copy, int records) {
    // For example, 3 records need 3 × kRecordLength bytes. A shorter copy is rejected, and a
    // longer one is trimmed to that length.
    const qsizetype size = qsizetype(records) * YearFile::kRecordLength;
    return copy.size() >= size ? std::optional(copy.left(size)) : std::nullopt;
}

bool isYearCopy(const QByteArray& copy, bool complete) {
    // Partial copies pass without a check. A complete one must be exactly kLastRecord records
    // long, no more and no less.
    return !complete || copy.size() == qsizetype(YearFile::kLastRecord) * YearFile::kRecordLength;
}

bool replaceToDoFile(const ProgramFolder& folder, const QByteArray& copy) {
    return FileSave::replace(folder.file(kToDoFileName), copy);
}

bool replaceYearFile(const ProgramFolder& folder, int year, const QByteArray& copy) {
    QByteArray records;
    records.reserve(copy.size());
    // The copy is cut into kLastRecord slices of kRecordLength, and each goes through rawRecord
    // before the whole year is replaced at once.
    for (int record = 0; record < YearFile::kLastRecord; ++record) {
        records += YearFile::rawRecord(
            copy.mid(qsizetype(record) * YearFile::kRecordLength, YearFile::kRecordLength));
    }
    return YearFile::replaceRawRecords(folder, year, records);
}

} // namespace

std::optional<QList<QByteArray>> BackupRoutines::toDoPieces(Dialogs& dialogs,
                                                            const ProgramFolder& folder) {
    const QString path = folder.file(kToDoFileName);
    // A missing file and an unreadable one get different messages, so the user learns which case
    // stopped the backup.
    if (!QFileInfo(path).isFile()) {
        BackupPrompts::ShowNothingToBackUp(dialogs, "There is no saved To Do file to back up.");
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = readWhole(path, kLargestToDoFile);
    // linesOf runs only on a successful read, so a failed read and an unusable list end in the
    // same message and an empty result.
    std::optional<QList<QByteArray>> lines =
        bytes ? ToDoCopy::linesOf(*bytes) : std::optional<QList<QByteArray>>();
    if (!lines) {
        BackupPrompts::ShowNothingToBackUp(
            dialogs, "The saved To Do file " + folder.shownFile(kToDoFileName) +
                         " could not be read as a whole To Do list, so no backup was made.\r"
                         "Please open the To Do List, check it and save it, then make the "
                         "backup again.");
    }
    return lines;
}

std::optional<QList<QByteArray>> BackupRoutines::yearPieces(Dialogs& dialogs,
                                                            const ProgramFolder& folder, int year) {
    const QString yearText = QString::number(year);
    // A length of 0 is treated as no saved year file at all.
    if (YearFile::length(folder, year) == 0) {
        BackupPrompts::ShowNothingToBackUp(dialogs, "There is no saved " + yearText +
                                                        " Daily Planner file to back up.");
        return std::nullopt;
    }
    const std::optional<QByteArray> records = YearFile::readRawRecords(folder, year);
    if (!records) {
        BackupPrompts::ShowNothingToBackUp(dialogs, "The " + yearText +
                                                        " Daily Planner file could not be "
                                                        "read, so no backup was made.");
        return std::nullopt;
    }
    QList<QByteArray> pieces;
    pieces.reserve(YearFile::kLastRecord);
    // Makes one piece per record, kLastRecord in all. A shorter read would leave the last slices
    // short or empty.
    for (int record = 0; record < YearFile::kLastRecord; ++record) {
        pieces.append(
            records->mid(qsizetype(record) * YearFile::kRecordLength, YearFile::kRecordLength));
    }
    return pieces;
}

BackupOutcome BackupRoutines::BackupToDoFile(BackupContext& context,
                                             const QList<QByteArray>& pieces) {
    const BackupOutcome outcome = SpanningBackup(context, BackupFamily::toDo()).run(pieces);
    // Only a complete to-do backup plays the closing bar; the year backup returns its outcome
    // directly.
    if (outcome == BackupOutcome::Complete) {
        PlayClosingProgress(context);
    }
    return outcome;
}

BackupOutcome BackupRoutines::BackupYearFile(BackupContext& context, int year,
                                             const QList<QByteArray>& pieces) {
    return SpanningBackup(context, BackupFamily::plannerYear(year)).run(pieces);
}

RestoreOutcome BackupRoutines::RestoreToDoFile(BackupContext& context) {
    const ProgramFolder& folder = context.folder;
    // The lambda keeps a reference to the context's folder, which stays valid because run finishes
    // before this function returns.
    const RestoreOutcome outcome =
        SpanningRestore(context, BackupFamily::toDo())
            .run(toDoShare, isToDoCopy,
                 [&folder](const QByteArray& copy) { return replaceToDoFile(folder, copy); });
    if (outcome == RestoreOutcome::Completed) {
        PlayClosingProgress(context);
    }
    return outcome;
}

RestoreOutcome BackupRoutines::RestoreYearFile(BackupContext& context, int year) {
    const ProgramFolder& folder = context.folder;
    return SpanningRestore(context, BackupFamily::plannerYear(year))
        .run(yearShare, isYearCopy, [&folder, year](const QByteArray& copy) {
            return replaceYearFile(folder, year, copy);
        });
}

void BackupRoutines::PlayClosingProgress(BackupContext& context) {
    Clock& clock = context.program.platform().clock;
    context.display.showProgress(kClosingMaximum);
    context.display.yield();
    const QDateTime start = clock.now();
    // Each wait targets a time measured from the single start, so a slow repaint shortens the next
    // wait instead of adding to the total.
    for (int step = 1; step <= kClosingSteps; ++step) {
        context.display.setProgress(step * kClosingMaximum / kClosingSteps);
        clock.waitUntil(start.addMSecs(qint64(step) * kClosingStepMs));
    }
    // SignalValue is cleared once the bar is full and before it is hidden.
    context.program.SignalValue = 0;
    context.display.yield();
    context.display.hideProgress();
}
