#pragma once

#include "FileSave.h"

#include <QString>

// The folder that holds the program's shipped files, its settings and the user's data. Every file
// name the program uses is relative to it. The folder is held open from the start and its files are
// reached through it, not through its name: renamed or moved while the program runs, it is still
// the folder the program reads and saves, never a new folder made under its old name.
class ProgramFolder {
public:
    explicit ProgramFolder(QString path);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    // $KORVANE_HOME when set, else korvane in the XDG data folder (~/.local/share/korvane); empty
    // when there is no home folder to put it in.
    static QString defaultPath();
    // What the person is told before the program ends when path (empty: none was found) cannot
    // be made or filled: the folder and what to set.
    static QString unusableMessage(const QString& path);

    // The folder's name, to show and to choose folders by: the name it was started with while that
    // still leads to it, else the name it has now.
    QString path() const;
    // The path of the file name in the folder, through the folder held (a path for this process
    // only: to show a file, see shownFile()). When no file has exactly that name, a file (or folder
    // on the way) whose name differs only in case is the one meant.
    QString file(const QString& name) const;
    // The file's path as the person knows it: under the folder's name (path()).
    QString shownFile(const QString& name) const;

    // Creates the folder and copies in every file of shippedFolder that is missing here; a file
    // already here is never overwritten, so the user's edits survive an update. Each copy is saved
    // as every file is (FileSave), so a start cut short leaves no file half copied under its name,
    // which the next start would take as already here. Returns false when the folder cannot be made
    // or a missing file cannot be copied in.
    bool install(const QString& shippedFolder) const;
    bool install(const QString& shippedFolder, const FileSave::Steps& steps) const;

private:
    // The name as the folder writes it: name itself when a file has exactly that name or none
    // differs from it only in case.
    QString nameHere(const QString& name) const;

    QString path_;
    // The folder held open since the start; -1 when it was missing then (install() makes it) or
    // /proc cannot reach it, and then it is reached by its name. reach_ leads to it:
    // "/proc/self/fd/N", else path_.
    int descriptor_ = -1;
    QString reach_;
};
