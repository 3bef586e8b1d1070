#include "FileSave.h"
#include "DiskSync.h"
#include "WholeFileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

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

// What a save's copy is called after the file's name and a few random letters: a name no person
// gives a file, so that the copies killed saves left can be told from everything else.
constexpr const char* kCopySuffix = ".korvane-save";

QString copyName(const QString& fileName) {
    return '.' + fileName + '.' + QString::number(QRandomGenerator::global()->generate(), 36) +
           kCopySuffix;
}

bool isCopyName(const QString& name) {
    static const QRegularExpression copy(QRegularExpression::anchoredPattern(
        "\\..+\\.[0-9a-z]{1,7}" + QRegularExpression::escape(kCopySuffix)));
    return copy.match(name).hasMatch();
}

// Gives the copy the old file's owner and group, as far as the saver may, so that a file shared
// with other logins through them stays theirs to read: only root may give a file to another owner,
// and a saver may give it only a group the saver belongs to. What cannot be kept stays the
// saver's, as on any file the saver makes.
void keepOwners(int descriptor, const struct stat& old) {
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0) {
        (void)!::fchown(descriptor, uid_t(-1), old.st_gid);
    }
}

// The new content's copy: a new hidden file beside the one it replaces (so the rename stays on
// one file system), locked while it is open, so that a start clearing left copies passes it by.
// Whatever is still under its name at the end was never put in the file's place and is removed.
class Copy {
public:
    explicit Copy(const QString& file) {
        const QFileInfo info(file);
        replacing_ = ::stat(QFile::encodeName(file).constData(), &old_) == 0;
        for (int attempt = 0; attempt < 100 && !file_.isOpen(); ++attempt) {
            const QString name = info.dir().filePath(copyName(info.fileName()));
            // A new file is made as any other (0666 less the umask); a replaced file's copy is
            // the owner's alone until it has the old file's permissions.
            const int descriptor =
                ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                       replacing_ ? 0600 : 0666);
            if (descriptor < 0) {
                if (errno != EEXIST) {
                    return;
                }
                continue;
            }
            path_ = name;
            WholeFileLock::take(descriptor, F_WRLCK);
            if (!file_.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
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
    // Gives the written copy the replaced file's owner, group and permissions. After the last
    // write, and the permissions last: a write or a new group by a saver who is not root drops
    // the set-group-id bit.
    bool keepAccess() {
        if (!replacing_) {
            return true;
        }
        keepOwners(file_.handle(), old_);
        return ::fchmod(file_.handle(), old_.st_mode & 07777) == 0;
    }
    // The copy is the file now: nothing is left under its name.
    void renamed() {
        file_.close();
        path_.clear();
    }

private:
    QFile file_;
    QString path_;
    bool replacing_ = false;
    struct stat old_ {};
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
    return DiskSync::rename(copy, file);
}

bool Steps::syncFolder(const QString& file) const {
    return DiskSync::syncFolderOf(file);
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
        !copy.keepAccess() || !steps.sync(copy.file())) {
        return false;
    }
    // Still open, and so still locked, until it has the file's name.
    if (!steps.rename(copy.path(), file)) {
        return false;
    }
    copy.renamed();
    // From the rename on the file holds the new content: the save is done, whatever the folder's
    // sync then says. Telling it failed would be untrue, and a save tried again meets the same
    // disk.
    (void)steps.syncFolder(file);
    return true;
}

void removeLeftCopies(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!isCopyName(name)) {
            continue;
        }
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int opened = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (opened < 0) {
            continue; // a link, or another login's that this one cannot judge
        }
        struct stat found {};
        struct stat named {};
        // A save under way holds its copy's lock; a killed one's went with it.
        if (::fstat(opened, &found) == 0 && S_ISREG(found.st_mode) &&
            WholeFileLock::take(opened, F_RDLCK) && ::lstat(path.constData(), &named) == 0 &&
            named.st_dev == found.st_dev && named.st_ino == found.st_ino) {
            ::unlink(path.constData());
        }
        ::close(opened);
    }
}

} // namespace FileSave
