/*
 * Implements the medium on the local file system through Qt. It lists writable drives: the root,
 * the home folder and the mounted volumes left after skipping system mounts. It reads files under
 * a size limit and removes only plain files. Replacing goes through DiskSync::renameOver, and
 * writing goes through LocalFile, which seeks, writes, truncates and syncs one open QFile.
 */
#include "MediumFileSystem.h"
#include "DiskSync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// Built only by openForWriting, which hands it out only after open succeeded.
class LocalFile : public MediumFile {
public:
    explicit LocalFile(const QString& path) : file_(path) {}

    // Unbuffered: each write goes to the medium as it is made, and a write the medium refused is
    // not left waiting in a buffer to be tried again.
    bool open() { return file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered); }

    bool writeAt(qint64 offset, const QByteArray& bytes) override {
        if (!file_.seek(offset)) {
            return false;
        }
        // A short write counts as a failure, so a partly written range is never reported as
        // written.
        return file_.write(bytes) == bytes.size();
    }

    bool truncate(qint64 length) override { return file_.resize(length); }

    bool sync() override { return DiskSync::sync(file_.handle()); }

private:
    QFile file_;
};

QString withSlash(const QString& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

// Kernel and runtime mounts that hold no user's files.
bool isSystemMount(const QStorageInfo& volume) {
    // Matched against the volume's file system type before the path prefixes are checked.
    static const QStringList systemTypes = {
        "proc",    "sysfs",   "devtmpfs", "devpts",   "cgroup", "cgroup2",    "securityfs",
        "debugfs", "tracefs", "pstore",   "bpf",      "mqueue", "hugetlbfs",  "configfs",
        "fusectl", "autofs",  "overlay",  "squashfs", "nsfs",   "binfmt_misc"};
    const QString root = volume.rootPath();
    if (systemTypes.contains(QString::fromLatin1(volume.fileSystemType()))) {
        return true;
    }
    for (const char* prefix : {"/proc", "/sys", "/dev", "/boot", "/snap"}) {
        // The slash keeps the test to whole path parts: "/dev" and "/dev/shm" match, "/devel" does
        // not.
        if (root == prefix || root.startsWith(QString(prefix) + '/')) {
            return true;
        }
    }
    // /run holds runtime state; removable media are mounted under /run/media.
    return (root == "/run" || root.startsWith("/run/")) && !root.startsWith("/run/media/");
}

} // namespace

QList<Medium::Drive> FileSystemMedium::drives() const {
    // Each root ends in a slash, so a volume mounted at "/" or at the home folder compares equal
    // to these two and is skipped below.
    QList<Drive> list{{"/", "/"}};
    const QString home = withSlash(QDir::homePath());
    if (home != "/") {
        list.append({home, home});
    }
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = withSlash(volume.rootPath());
        if (!volume.isValid() || !volume.isReady() || volume.isReadOnly() ||
            isSystemMount(volume) ||
            std::any_of(list.begin(), list.end(), [&](const Drive& d) { return d.root == root; })) {
            continue;
        }
        const QString label = volume.displayName();
        list.append(
            {root, label.isEmpty() || withSlash(label) == root ? root : root + " [" + label + "]"});
    }
    return list;
}

bool FileSystemMedium::readable(const QString& folder) const {
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable() && info.isExecutable() && QDir(folder).exists();
}

Medium::Read FileSystemMedium::read(const QString& path, qint64 limit) const {
    const QFileInfo info(path);
    if (!info.exists()) {
        return {ReadStatus::Missing, {}};
    }
    QFile file(path);
    // A file larger than the limit fails before any byte is read.
    if (!info.isFile() || info.size() > limit || !file.open(QIODevice::ReadOnly)) {
        return {ReadStatus::Failed, {}};
    }
    // Reading one byte past the limit catches a file that grew after its size was taken.
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > limit) {
        return {ReadStatus::Failed, {}};
    }
    return {ReadStatus::Read, bytes};
}

qint64 FileSystemMedium::size(const QString& path) const {
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

bool FileSystemMedium::remove(const QString& path) {
    const QFileInfo info(path);
    // A dangling link does not exist but is a link, so it is not taken as already gone; as no
    // plain file, it then fails.
    if (!info.exists() && !info.isSymLink()) {
        return true;
    }
    return info.isFile() && QFile::remove(path);
}

qint64 FileSystemMedium::bytesFree(const QString& folder) const {
    const QStorageInfo volume(folder);
    // -1 when the volume cannot be queried.
    return volume.isValid() && volume.isReady() ? volume.bytesAvailable() : -1;
}

bool FileSystemMedium::replace(const QString& from, const QString& to) {
    return DiskSync::renameOver(from, to);
}

std::unique_ptr<MediumFile> FileSystemMedium::openForWriting(const QString& path) {
    auto file = std::make_unique<LocalFile>(path);
    // ReadWrite creates a missing file and keeps an existing one's contents; null when it cannot
    // be opened.
    if (!file->open()) {
        return nullptr;
    }
    return file;
}
