#pragma once

#include "Dialogs.h"
#include "ProgramFolder.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <optional>

// The to-do files found damaged when they were read. Each is copied beside itself before anything
// replaces it, so that a save never makes the damage permanent: the person is told at once what
// is wrong, that the file is shown as far as it could be read, and where the original is kept.
// While no copy can be made, nothing may replace the file. A file that is there but cannot be read
// at all (another login's, say) is told too, and nothing replaces it until it is read again: a
// save would put what the window shows, none of the file, in its place.
class DamagedToDoFiles {
public:
    // title: the window's, for its messages.
    DamagedToDoFiles(Dialogs& dialogs, const ProgramFolder& folder, QString title)
        : dialogs_(dialogs), folder_(folder), title_(std::move(title)) {}

    // Reads the file afresh (what was found of it before no longer counts): its bytes, as far as
    // a to-do file is ever read, or none when it is missing or cannot be read. A file that is there
    // but cannot be read is told, with the system's reason and what the window shows instead
    // (shownUnread: "The To Do List is shown empty.").
    std::optional<QByteArray> read(const QString& name, const QString& shownUnread);
    // Keeps the damaged file beside itself and says so, with the fault, what the window shows
    // ("The To Do List is shown as far as it could be read.") and what will replace the file
    // ("Saving it").
    void found(const QString& name, const QString& fault, const QString& shown,
               const QString& replacedBy);
    // Whether the file may be replaced now: always, unless it could not be read, or was found
    // damaged and no copy of it can be kept even now; then says that what (the thing being saved)
    // could not be saved and what the person still has (stillThere).
    bool mayReplace(const QString& name, const QString& what, const QString& stillThere);

private:
    void unreadable(const QString& name, const QString& reason, const QString& shown);
    QString folderText() const;

    Dialogs& dialogs_;
    const ProgramFolder& folder_;
    QString title_;
    QSet<QString> unkept_;
    QSet<QString> unread_;
};
