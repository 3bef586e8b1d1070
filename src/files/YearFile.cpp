/*
 * Reads and writes one year's calendar file as fixed-length day records through RecordFile, each
 * record holding kRows times, kRows activities and one status, all as fixed-width texts. encode
 * and decode turn a DayRecord into bytes and back, with times at the record's start, activities
 * from kActivitiesOffset and the status from kStatusOffset. recordNumber turns a day and month
 * into the record that read and write take. readRawRecords and replaceRawRecords move the whole
 * file at once as kLastRecord records of kRecordLength bytes, the second saving through FileSave.
 */
#include "YearFile.h"

#include "FileSave.h"
#include "RecordCodec.h"
#include "RecordFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kActivitiesOffset = YearFile::kRows * YearFile::kTimeWidth;
constexpr int kStatusOffset = kActivitiesOffset + YearFile::kRows * YearFile::kActivityWidth;

RecordFile yearFile(const ProgramFolder& folder, int year) {
    return {folder.file(YearFile::fileName(year)), YearFile::kRecordLength};
}

} // namespace

// False unless isFull holds, even when an activity text is present.
bool YearFile::DayRecord::hasActivity() const {
    if (!isFull()) {
        return false;
    }
    for (const QString& activity : activities) {
        if (!activity.isEmpty()) {
            return true;
        }
    }
    return false;
}

// The name begins with a space: year 1999 gives " 1999.Cal".
QString YearFile::fileName(int year) {
    return QStringLiteral(" %1.Cal").arg(year);
}

// Months 1 to 9 give day * 10 + month (15 March is 153, 30 September 309); October, November and
// December take ranges of their own above them (31 October is 351, 1 November 361, 31 December
// 431).
int YearFile::recordNumber(int day, int month) {
    switch (month) {
    case 10:
        return day + 320;
    case 11:
        return day + 360;
    case 12:
        return day + 400;
    default:
        return day * 10 + month;
    }
}

int YearFile::recordNumber(const QDate& date) {
    return recordNumber(date.day(), date.month());
}

// The fields go in the order decode reads them, each trimmed on the right and fitted to its width.
QByteArray YearFile::encode(const DayRecord& day) {
    QByteArray bytes;
    bytes.reserve(kDayLength);
    for (const QString& time : day.times) {
        bytes += RecordCodec::fixedText(trimmedRight(time), kTimeWidth);
    }
    for (const QString& activity : day.activities) {
        bytes += RecordCodec::fixedText(trimmedRight(activity), kActivityWidth);
    }
    bytes += RecordCodec::fixedText(trimmedRight(day.status), kStatusWidth);
    return bytes;
}

YearFile::DayRecord YearFile::decode(const QByteArray& record) {
    DayRecord day;
    for (int row = 0; row < kRows; ++row) {
        day.times[std::size_t(row)] =
            trimmedRight(RecordCodec::readFixedText(record, row * kTimeWidth, kTimeWidth));
        day.activities[std::size_t(row)] = trimmedRight(RecordCodec::readFixedText(
            record, kActivitiesOffset + row * kActivityWidth, kActivityWidth));
    }
    day.status = trimmedRight(RecordCodec::readFixedText(record, kStatusOffset, kStatusWidth));
    return day;
}

std::optional<YearFile::DayRecord> YearFile::read(const ProgramFolder& folder, int year,
                                                  int record) {
    const std::optional<QByteArray> bytes = yearFile(folder, year).readChecked(record);
    if (!bytes) {
        return std::nullopt;
    }
    return decode(*bytes);
}

bool YearFile::write(const ProgramFolder& folder, int year, int record, const DayRecord& day) {
    return yearFile(folder, year).write(record, encode(day)) == RecordFile::WriteResult::Written;
}

// 0 both when the file is missing and when the name is not a regular file.
qint64 YearFile::length(const ProgramFolder& folder, int year) {
    const QFileInfo info(folder.file(fileName(year)));
    return info.isFile() ? info.size() : 0;
}

// Keeps at most kDayLength bytes of the record and fills the rest up to kRecordLength with zero
// bytes, so a short or empty input still yields one whole record.
QByteArray YearFile::rawRecord(const QByteArray& record) {
    QByteArray raw(kRecordLength, '\0');
    raw.replace(0, std::min<qsizetype>(record.size(), kDayLength), record.left(kDayLength));
    return raw;
}

std::optional<QByteArray> YearFile::readRawRecords(const ProgramFolder& folder, int year) {
    QFile file(folder.file(fileName(year)));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // A file shorter than kLastRecord records is not an error: the records past its end come back
    // as all zero bytes.
    const QByteArray bytes = file.read(qint64(kLastRecord) * kRecordLength);
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    QByteArray records;
    records.reserve(kLastRecord * kRecordLength);
    for (int record = 0; record < kLastRecord; ++record) {
        records += rawRecord(bytes.mid(qsizetype(record) * kRecordLength, kRecordLength));
    }
    return records;
}

bool YearFile::replaceRawRecords(const ProgramFolder& folder, int year, const QByteArray& records) {
    // Anything but exactly kLastRecord whole records is refused before the file is touched.
    if (records.size() != qsizetype(kLastRecord) * kRecordLength) {
        return false;
    }
    return FileSave::replace(folder.file(fileName(year)), records);
}
