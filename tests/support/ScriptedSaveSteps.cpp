/*
 * Records the name of each save step before it runs the real step from FileSave::Steps. When the
 * name matches the one given to fail, it returns false without running that real step.
 */
#include "ScriptedSaveSteps.h"

#include <QFileInfo>

ScriptedSaveSteps::ScriptedSaveSteps(QString failing) : failing_(std::move(failing)) {}

bool ScriptedSaveSteps::write(QFile& copy, const QByteArray& bytes) const {
    return take("write") && Steps::write(copy, bytes);
}

bool ScriptedSaveSteps::flush(QFile& copy) const {
    return take("flush") && Steps::flush(copy);
}

bool ScriptedSaveSteps::sync(QFile& copy) const {
    return take("sync") && Steps::sync(copy);
}

bool ScriptedSaveSteps::rename(const QString& copy, const QString& file) const {
    return take("rename") && Steps::rename(copy, file);
}

bool ScriptedSaveSteps::syncFolder(const QString& file) const {
    // The folder is recorded before take(), so a syncFolder that is made to fail is still listed.
    // A folder that does not exist records as an empty path.
    syncedFolders_.append(QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath());
    return take("syncFolder") && Steps::syncFolder(file);
}

// Every step is recorded, the failing one included. No real step runs after a false from here,
// because && stops at take().
bool ScriptedSaveSteps::take(const QString& step) const {
    taken_.append(step);
    return step != failing_;
}
