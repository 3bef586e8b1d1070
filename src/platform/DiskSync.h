#pragma once

#include <QString>

// What makes a written file last on the disk, one rule for every writer of the program (the saves
// and the backup medium): the file's bytes are synced before it takes its name, and the folder
// that holds the name after the rename, for a new name lasts only once its folder is on the disk.
// Each is synced once.
namespace DiskSync {

// Syncs an open file's (or folder's) bytes to the disk. A file system that cannot sync one (EINVAL)
// has nothing more to write, so that is no failure.
bool sync(int descriptor);

// Syncs the folder that holds file, so that the file's name lasts.
bool syncFolderOf(const QString& file);

// Renames from over to, in one step.
bool rename(const QString& from, const QString& to);

// Renames from over to, in one step, then syncs the folder that holds to.
bool renameOver(const QString& from, const QString& to);

} // namespace DiskSync
