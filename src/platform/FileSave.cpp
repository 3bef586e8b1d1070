#include "FileSave.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace FileSave {

namespace {

// A data file may be a link to a file elsewhere (a list shared with another login): the save
// replaces the file it links to and leaves the link, as editors do. The system follows the link,
// not its text: Qt would join a relative link's ".." to the folder's name lexically, which for a
// folder reached as /proc/self/fd/N names no folder at all.
QString fileLinkedTo(const QString& path) {
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : QString();
    return target.isEmpty() ? path : target;
}

} // namespace

bool replace(const QString& path, const QByteArray& bytes) {
    QSaveFile file(fileLinkedTo(path));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Qt keeps a small write in its buffer, and commit() renames the new copy over the file even
    // when flushing that buffer fails: on a full disk a small file would be replaced by an empty
    // one. So the write, the flush and the sync (which a network file system may be the first to
    // refuse) are checked here, before anything is renamed; a file system that cannot sync a file
    // (EINVAL) has nothing more to write.
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        (::fsync(file.handle()) != 0 && errno != EINVAL)) {
        file.cancelWriting(); // the new copy is removed as file goes
        return false;
    }
    return file.commit();
}

} // namespace FileSave
