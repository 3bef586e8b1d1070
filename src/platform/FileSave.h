#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// The one way the program saves a file: the new content is written beside the old file and
// renamed over it only once every byte of it has been written, flushed and synced. A save that
// fails at any step (a full disk, a quota, a folder that cannot be written) is told as failed,
// leaves the old file whole and leaves nothing beside it.
namespace FileSave {

// The steps of a save that reach the disk, in the order they are taken; each one's failure ends
// the save. A test stands in for one of them to make it fail.
class Steps {
public:
    virtual ~Steps() = default;
    virtual bool write(QFile& copy, const QByteArray& bytes) const;
    virtual bool flush(QFile& copy) const;
    virtual bool sync(QFile& copy) const;
    // Puts the synced copy in the file's place (DiskSync::renameOver).
    virtual bool rename(const QString& copy, const QString& file) const;
};

bool replace(const QString& path, const QByteArray& bytes);
bool replace(const QString& path, const QByteArray& bytes, const Steps& steps);

} // namespace FileSave
