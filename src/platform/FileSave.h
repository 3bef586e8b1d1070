#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// The one way the program saves a file: the new content is written beside the old file and
// renamed over it only once every byte of it has been written, flushed and synced. A save that
// fails at any step (a full disk, a quota, a folder that cannot be written) is told as failed,
// leaves the old file whole and leaves nothing beside it. The new file keeps who may read and
// write the old one: its permissions, its owner where the saver may give a file away (root, or
// the owner) and its group where the saver belongs to it.
namespace FileSave {

// The steps of a save that reach the disk, in the order they are taken; each one's failure up to
// the rename ends the save, as failed. A test stands in for one of them to make it fail.
class Steps {
public:
    virtual ~Steps() = default;
    virtual bool write(QFile& copy, const QByteArray& bytes) const;
    virtual bool flush(QFile& copy) const;
    virtual bool sync(QFile& copy) const;
    // Puts the synced copy in the file's place, in one step.
    virtual bool rename(const QString& copy, const QString& file) const;
    // Syncs the folder that holds the file's new name (DiskSync::syncFolderOf). It comes after the
    // rename, which it cannot undo: its failure leaves the save done.
    virtual bool syncFolder(const QString& file) const;
};

bool replace(const QString& path, const QByteArray& bytes);
bool replace(const QString& path, const QByteArray& bytes, const Steps& steps);

// Removes from the folder the hidden copies that saves cut short by a kill left there, and only
// those: a file named as a save names its copy, that no running save holds. For a program that
// holds the folder, so that no save of its own folder is under way.
void removeLeftCopies(const QString& folder);

} // namespace FileSave
