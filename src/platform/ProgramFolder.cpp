/*
 * Holds the program folder open by an O_PATH descriptor and builds file paths through
 * /proc/self/fd, so they keep reaching the same directory after a rename; path() recovers its
 * current name for display. nameHere() matches each part of a name against the entries already
 * there, ignoring case. install() copies each missing shipped file in through FileSave, so that it
 * appears whole or not at all.
 */
#include "ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Two stat results name the same file when both the device and the inode match.
bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Copies a shipped file in whole, or leaves nothing under its name.
bool copyIn(const QString& from, const QString& to, const FileSave::Steps& steps) {
    QFile shipped(from);
    if (!shipped.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = shipped.readAll();
    // A read error, a parent folder that cannot be made, or a failed save each gives false. The
    // parent is made first because shipped files may lie in subfolders.
    return shipped.error() == QFileDevice::NoError && QDir().mkpath(QFileInfo(to).path()) &&
           FileSave::replace(to, bytes, steps);
}

} // namespace

ProgramFolder::ProgramFolder(QString path) : path_(std::move(path)), reach_(path_) {
    // O_PATH opens the folder only to refer to it. A missing folder leaves descriptor_ negative
    // and reach_ as the plain name.
    descriptor_ = ::open(QFile::encodeName(path_).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        return;
    }
    const QString held = "/proc/self/fd/" + QString::number(descriptor_);
    struct stat open {};
    struct stat reached {};
    // The /proc link is used only if stating it reaches the very directory held; that stat fails
    // when /proc is not mounted.
    if (::fstat(descriptor_, &open) == 0 &&
        ::stat(QFile::encodeName(held).constData(), &reached) == 0 && sameFile(open, reached)) {
        reach_ = held;
    } else {
        // Without /proc the folder is reached by its name.
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

ProgramFolder::~ProgramFolder() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

QString ProgramFolder::path() const {
    struct stat open {};
    struct stat named {};
    // The starting name is kept while it still leads to the folder held, and also when the held
    // folder cannot be stated.
    if (descriptor_ < 0 || ::fstat(descriptor_, &open) != 0 ||
        (::stat(QFile::encodeName(path_).constData(), &named) == 0 && sameFile(open, named))) {
        return path_;
    }
    // Renamed or moved: the name the system gives it now (a folder deleted meanwhile is named
    // with " (deleted)" after its last name).
    QByteArray now(PATH_MAX, '\0');
    const ssize_t length =
        ::readlink(QFile::encodeName(reach_).constData(), now.data(), std::size_t(now.size()));
    // readlink writes no terminating zero, so only its first length bytes are taken; a failure
    // falls back to the starting name.
    return length > 0 ? QFile::decodeName(now.left(length)) : path_;
}

QString ProgramFolder::defaultPath() {
    // A non-empty KORVANE_HOME is returned as it is, even when it is relative.
    const QString home = qEnvironmentVariable("KORVANE_HOME");
    if (!home.isEmpty()) {
        return home;
    }
    // Without either, the data folder would be made at the top of the file system.
    if (!QDir::isAbsolutePath(qEnvironmentVariable("XDG_DATA_HOME")) &&
        !QDir::isAbsolutePath(qEnvironmentVariable("HOME"))) {
        return {};
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/korvane";
}

QString ProgramFolder::unusableMessage(const QString& path) {
    if (path.isEmpty()) {
        return "Korvane cannot find a folder for its files: neither HOME nor XDG_DATA_HOME is "
               "set.\nSet HOME, or set KORVANE_HOME to the folder Korvane should use, and start "
               "Korvane again.";
    }
    return "Korvane cannot make its folder " + QDir::toNativeSeparators(path) +
           " or copy its files into it.\nMake sure that folder can be written, or set "
           "KORVANE_HOME to a folder that can, and start Korvane again.";
}

QString ProgramFolder::file(const QString& name) const {
    return QDir(reach_).filePath(nameHere(name));
}

QString ProgramFolder::shownFile(const QString& name) const {
    return QDir(path()).filePath(nameHere(name));
}

QString ProgramFolder::nameHere(const QString& name) const {
    // Absolute names and exact matches skip the search. With an entry named "WP3.jpg", the name
    // "wp3.jpg" comes back as "WP3.jpg".
    if (QDir::isAbsolutePath(name) || QFileInfo::exists(QDir(reach_).filePath(name))) {
        return name;
    }
    // The windows write the names of the shipped files in any case ("wp3" for WP3.jpg, "Hmm.bmp"
    // for hmm.bmp), as the file system they were made for ignored it.
    QDir found(reach_);
    QStringList here;
    // Each part is looked up in the folder reached by the part before it. When any part has no
    // match, the name is returned unchanged, so a new file is made under exactly the name asked
    // for.
    for (const QString& part : name.split('/', Qt::SkipEmptyParts)) {
        const QStringList entries =
            found.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const auto match =
            std::find_if(entries.begin(), entries.end(), [&part](const QString& entry) {
                return entry.compare(part, Qt::CaseInsensitive) == 0;
            });
        if (match == entries.end()) {
            return name;
        }
        here << *match;
        found.setPath(found.filePath(*match));
    }
    return here.join('/');
}

bool ProgramFolder::install(const QString& shippedFolder) const {
    return install(shippedFolder, FileSave::Steps());
}

bool ProgramFolder::install(const QString& shippedFolder, const FileSave::Steps& steps) const {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(reach_)) {
        return false;
    }
    bool filled = true;
    const QDir source(shippedFolder);
    // Only top-level files are listed here; a file in a subfolder is found by the existence check
    // on its path.
    const QStringList present = QDir(reach_).entryList(QDir::Files);
    const QSet<QString> here(present.begin(), present.end());
    QDirIterator shipped(shippedFolder, QDir::Files, QDirIterator::Subdirectories);
    while (shipped.hasNext()) {
        const QString from = shipped.next();
        const QString name = source.relativeFilePath(from);
        const QString to = file(name);
        if (!here.contains(name) && !QFileInfo::exists(to)) {
            // copyIn runs before && filled, so copying goes on after a failure and each missing
            // file is tried; one failure makes the whole result false.
            filled = copyIn(from, to, steps) && filled;
        }
    }
    return filled;
}
