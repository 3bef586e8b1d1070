/*
 * Carries out the disk rules with POSIX calls: syncFolderOf opens the file's folder only to sync
 * it and then closes it, and renameOver syncs the target's folder only after the rename succeeded.
 */
#include "DiskSync.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace DiskSync {

bool sync(int descriptor) {
    return ::fsync(descriptor) == 0 || errno == EINVAL;
}

bool syncFolderOf(const QString& file) {
    // With O_DIRECTORY the open fails when the path is no folder, and the function then reports
    // failure.
    const int folder = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return false;
    }
    const bool synced = sync(folder);
    ::close(folder);
    return synced;
}

bool rename(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool renameOver(const QString& from, const QString& to) {
    return rename(from, to) && syncFolderOf(to);
}

} // namespace DiskSync
