/*
 * Reads to-do files and keeps track of two kinds of trouble per file name: files present but
 * unreadable (unread_) and damaged files that could not be copied aside (unkept_). read() clears
 * both verdicts for the file and may record it as unreadable. found() is called once the caller
 * has judged the bytes damaged, and records the file as unkept when no copy can be made.
 * mayReplace() is asked before a save and refuses while either verdict stands, retrying the copy
 * each time. The calls are expected in that order: read, then found if damaged, then mayReplace.
 */
#include "DamagedToDoFiles.h"

#include "FieldReader.h"
#include "ToDoFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// keepDamaged gives the copy's name, or nothing when the copy failed. Only a failed copy puts the
// name in unkept_, which then blocks saves.
void DamagedToDoFiles::found(const QString& name, const QString& fault, const QString& shown,
                             const QString& replacedBy) {
    const QString path = folder_.file(name);
    const QString fileName = QFileInfo(path).fileName();
    const std::optional<QString> kept = ToDoFiles::keepDamaged(path);
    QString text = fileName + " is damaged: " + fault + ".\r" + shown + " ";
    if (kept) {
        text += replacedBy + " will replace the file; the damaged file is kept beside it as " +
                *kept + ".";
    } else {
        unkept_.insert(name);
        text += "The damaged file could not be kept beside it, so nothing will replace it until "
                "it can be: make room in " +
                folderText() + " or make that folder writable.";
    }
    dialogs_.message({text, title_, Dialogs::Icon::Exclamation, Dialogs::Buttons::Ok});
}

// Both verdicts are cleared first, so an earlier read does not block a save after this one. A
// missing file returns nothing without a message. A file that exists but will not open is
// reported. At most FieldReader::kLargestFile bytes are read.
std::optional<QByteArray> DamagedToDoFiles::read(const QString& name, const QString& shownUnread) {
    unkept_.remove(name);
    unread_.remove(name);
    QFile file(folder_.file(name));
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.exists()) {
            unreadable(name, file.errorString(), shownUnread);
        }
        return std::nullopt;
    }
    return file.read(FieldReader::kLargestFile);
}

void DamagedToDoFiles::unreadable(const QString& name, const QString& reason,
                                  const QString& shown) {
    unread_.insert(name);
    dialogs_.message({QFileInfo(folder_.file(name)).fileName() + " cannot be read (" + reason +
                          ").\r" + shown + " Nothing will replace the file until it can be read: " +
                          "let your login read it, then open the " + title_ + " again.",
                      title_, Dialogs::Icon::Exclamation, Dialogs::Buttons::Ok});
}

// An unreadable file is always refused. A file never marked unkept is allowed without copying,
// because the || stops short. A marked file gets another copy attempt on each call, and once that
// succeeds the mark is dropped and the save allowed.
bool DamagedToDoFiles::mayReplace(const QString& name, const QString& what,
                                  const QString& stillThere) {
    if (unread_.contains(name)) {
        dialogs_.message({what +
                              " could not be saved: " + QFileInfo(folder_.file(name)).fileName() +
                              " could not be read, and saving would put this in place of all it "
                              "holds.\rLet your login read it, then open the " +
                              title_ + " again. " + stillThere,
                          "Disk Error", Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
        return false;
    }
    if (!unkept_.contains(name) || ToDoFiles::keepDamaged(folder_.file(name))) {
        unkept_.remove(name);
        return true;
    }
    dialogs_.message({what + " could not be saved: the damaged " +
                          QFileInfo(folder_.file(name)).fileName() +
                          " could not be kept beside it first.\rMake room in " + folderText() +
                          " or make that folder writable, then try again. " + stillThere,
                      "Disk Error", Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
    return false;
}

QString DamagedToDoFiles::folderText() const {
    // The folder is shown with the platform's separators, such as backslashes on Windows.
    return QDir::toNativeSeparators(folder_.path());
}
