/*
 * Keeps a file of equal-length records numbered from 1, and turns each typed read or write into
 * the RecordCodec encoding of one whole record. Reads open the file on each call and tell a record
 * the file never reached apart from one that could not be read. Writes read the whole file, patch
 * the records in memory and hand the full content to FileSave::replace.
 */
#include "RecordFile.h"

#include "FileSave.h"
#include "RecordCodec.h"

#include <QFile>

#include <algorithm>

RecordFile::RecordFile(QString path, int recordLength)
    : path_(std::move(path)), length_(recordLength) {}

QByteArray RecordFile::read(int recordNumber) const {
    // A failed read and a record never written both come back as an empty record, which
    // RecordCodec reads as the empty value.
    return readChecked(recordNumber).value_or(QByteArray());
}

std::optional<QByteArray> RecordFile::readChecked(int recordNumber) const {
    QFile file(path_);
    if (recordNumber < 1) {
        return QByteArray();
    }
    // ReadWrite creates the missing file, as opening a random-access file always did; a file that
    // is there and opens in neither way cannot be read.
    if (!file.open(QIODevice::ReadWrite) && !file.open(QIODevice::ReadOnly)) {
        // A missing file that could not be made reads as empty; a file that exists but opens in
        // neither mode is a failure.
        return file.exists() ? std::nullopt : std::optional<QByteArray>(QByteArray());
    }
    // Record 3 with a length of 10 starts at byte 20; the qint64 product keeps large record
    // numbers from overflowing int.
    const qint64 start = qint64(recordNumber - 1) * length_;
    if (start >= file.size()) {
        return QByteArray();
    }
    // A last record cut short by the end of the file still reads, as long as all its stored bytes
    // come back: in a 25-byte file, record 3 of length 10 holds 5 bytes.
    const qint64 held = std::min<qint64>(length_, file.size() - start);
    if (!file.seek(start)) {
        return std::nullopt;
    }
    QByteArray stored = file.read(length_);
    if (stored.size() < held) {
        return std::nullopt;
    }
    return stored;
}

RecordFile::WriteResult RecordFile::write(int recordNumber, const QByteArray& value) {
    return writeRecords(recordNumber, {value});
}

RecordFile::WriteResult RecordFile::writeRecords(int firstRecord, const QList<QByteArray>& values) {
    // Nothing is written when any value is longer than a record, so one value that is too long
    // leaves every record as it was.
    if (firstRecord < 1 ||
        std::any_of(values.begin(), values.end(),
                    [this](const QByteArray& value) { return value.size() > length_; })) {
        return WriteResult::TooLong;
    }
    QByteArray content;
    QFile existing(path_);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) {
            return WriteResult::Failed;
        }
        content = existing.readAll();
        existing.close();
    }
    for (qsizetype index = 0; index < values.size(); ++index) {
        const qint64 start = qint64(firstRecord - 1 + index) * length_;
        // Records past the end are filled with zero bytes, which read back as empty values. A
        // value shorter than a record overwrites only its own length and keeps the old bytes after
        // it.
        if (content.size() < start + length_) {
            content.append(QByteArray(start + length_ - content.size(), '\0'));
        }
        content.replace(start, values.at(index).size(), values.at(index));
    }

    return FileSave::replace(path_, content) ? WriteResult::Written : WriteResult::Failed;
}

QString RecordFile::readText(int recordNumber) const {
    return RecordCodec::readText(read(recordNumber));
}

qint16 RecordFile::readInteger(int recordNumber) const {
    return RecordCodec::readInteger(read(recordNumber));
}

StoredVariant RecordFile::readVariant(int recordNumber) const {
    return RecordCodec::readVariant(read(recordNumber));
}

RecordFile::WriteResult RecordFile::writeText(int recordNumber, const QString& value) {
    return write(recordNumber, RecordCodec::text(value));
}

RecordFile::WriteResult RecordFile::writeInteger(int recordNumber, qint16 value) {
    return write(recordNumber, RecordCodec::integer(value));
}

RecordFile::WriteResult RecordFile::writeVariant(int recordNumber, const StoredVariant& value) {
    return write(recordNumber, RecordCodec::variant(value));
}
