#include "FileSave.h"
#include "DiskSync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileSave {

namespace {

// A data file may be a link to a file elsewhere (a list shared with another login): the save
// replaces the file it links to and leaves the link, as editors do. The system follows the link,
// not its text: Qt would join a relative link's ".." to the folder's name lexically, which for a
// folder reached as /proc/self/fd/N names no folder at all. A link that leads nowhere gives no
// file: the save fails rather than put a file in the link's place.
QString savedFile(const QString& path) {
    const QFileInfo file(path);
    return file.isSymLink() ? file.canonicalFilePath() : path;
}

// The new content's copy: a new hidden file beside the one it replaces (so the rename stays on
// one file system). Whatever is still under its name at the end was never put in the file's
// place and is removed.
class Copy {
public:
    explicit Copy(const QString& file) {
        const QFileInfo info(file);
        struct stat old {};
        const bool replacing = ::stat(QFile::encodeName(file).constData(), &old) == 0;
        for (int attempt = 0; attempt < 100 && !file_.isOpen(); ++attempt) {
            const QString name =
                info.dir().filePath('.' + info.fileName() + '.' +
                                    QString::number(QRandomGenerator::global()->generate(), 36));
            // A new file is made as any other (0666 less the umask); a replaced file's copy is
            // the owner's alone until it has the old file's permissions.
            const int descriptor =
                ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                       replacing ? 0600 : 0666);
            if (descriptor < 0) {
                if (errno != EEXIST) {
                    return;
                }
                continue;
            }
            path_ = name;
            if ((replacing && ::fchmod(descriptor, old.st_mode & 07777) != 0) ||
                !file_.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
                ::close(descriptor);
                return;
            }
        }
    }
    ~Copy() {
        file_.close();
        if (!path_.isEmpty()) {
            QFile::remove(path_);
        }
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    bool isOpen() const { return file_.isOpen(); }
    QFile& file() { return file_; }
    const QString& path() const { return path_; }

private:
    QFile file_;
    QString path_;
};

} // namespace

bool Steps::write(QFile& copy, const QByteArray& bytes) const {
    return copy.write(bytes) == bytes.size();
}

bool Steps::flush(QFile& copy) const {
    return copy.flush();
}

bool Steps::sync(QFile& copy) const {
    return DiskSync::sync(copy.handle());
}

bool Steps::rename(const QString& copy, const QString& file) const {
    return DiskSync::renameOver(copy, file);
}

bool replace(const QString& path, const QByteArray& bytes) {
    return replace(path, bytes, Steps());
}

bool replace(const QString& path, const QByteArray& bytes, const Steps& steps) {
    const QString file = savedFile(path);
    const QFileInfo existing(file);
    if (file.isEmpty() || existing.isDir() || (existing.exists() && !existing.isWritable())) {
        return false;
    }
    Copy copy(file);
    // Written through a buffer, a small content reaches the disk only at the flush: each step is
    // checked before the rename, so a full disk or a refused sync leaves the old file whole.
    if (!copy.isOpen() || !steps.write(copy.file(), bytes) || !steps.flush(copy.file()) ||
        !steps.sync(copy.file())) {
        return false;
    }
    copy.file().close();
    return steps.rename(copy.path(), file);
}

} // namespace FileSave
