#pragma once

#include <QByteArray>
#include <QString>

// A save of bytes to path in a process of its own that is killed half-way, once its copy is
// written and before the rename, as a person's kill or a power cut stops a save: what it leaves
// in the folder is what a real killed save leaves. True when the process got there.
bool killedSave(const QString& path, const QByteArray& bytes);
