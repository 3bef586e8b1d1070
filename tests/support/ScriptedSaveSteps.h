#pragma once

#include "FileSave.h"

#include <QStringList>

// The real steps of a save, recorded in the order they are taken, one of them made to fail.
class ScriptedSaveSteps : public FileSave::Steps {
public:
    explicit ScriptedSaveSteps(QString failing = {});

    bool write(QFile& copy, const QByteArray& bytes) const override;
    bool flush(QFile& copy) const override;
    bool sync(QFile& copy) const override;
    bool rename(const QString& copy, const QString& file) const override;
    bool syncFolder(const QString& file) const override;

    QStringList taken() const { return taken_; }
    // The folders synced, each by its canonical path.
    QStringList syncedFolders() const { return syncedFolders_; }

private:
    bool take(const QString& step) const;

    QString failing_;
    mutable QStringList taken_;
    mutable QStringList syncedFolders_;
};
