/*
 * Mounts a size-limited tmpfs over a folder so a test can leave a chosen amount of room on it.
 * fill grows a filler file until just the asked room, rounded up to whole pages, is free; empty
 * deletes the filler; the destructor detaches the mount.
 */
#include "FullDisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// The free bytes of the file system holding folder, -1 when unknown.
qint64 freeBytes(const QByteArray& folder) {
    struct statvfs disk {};
    return ::statvfs(folder.constData(), &disk) == 0 ? qint64(disk.f_bavail) * qint64(disk.f_frsize)
                                                     : -1;
}

} // namespace

MemoryDisk::MemoryDisk(const QString& folder, qint64 bytes) : folder_(folder) {
    const QByteArray options = "size=" + QByteArray::number(bytes);
    mounted_ = ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0,
                       options.constData()) == 0;
}

MemoryDisk::~MemoryDisk() {
    if (mounted_) {
        // Detached at once, even while a folder view still reads it.
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
}

bool MemoryDisk::fill(qint64 room) {
    const QByteArray top = QFile::encodeName(folder_);
    const long page = ::sysconf(_SC_PAGESIZE);
    // Rounds room up to whole pages: with 4096-byte pages, 5000 keeps 8192.
    const qint64 kept = (room + page - 1) / page * page;
    const qint64 free = freeBytes(top);
    const int filler = ::open(QFile::encodeName(QDir(folder_).filePath(kFiller)).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    // The filler may have opened even when another check failed, so it is closed before reporting
    // failure.
    if (!mounted_ || free < kept || filler < 0) {
        if (filler >= 0) {
            ::close(filler);
        }
        return false;
    }
    struct stat held {};
    // fallocate extends the file from its current end by free − kept; when free already equals
    // kept nothing is allocated.
    const bool taken = ::fstat(filler, &held) == 0 &&
                       (free == kept || ::fallocate(filler, 0, held.st_size, free - kept) == 0);
    ::close(filler);
    // Success also requires the free space to read exactly kept afterwards.
    return taken && freeBytes(top) == kept;
}

bool MemoryDisk::empty() {
    // Returns false when there is no filler to remove.
    return QFile::remove(QDir(folder_).filePath(kFiller));
}
