#pragma once

#include <QByteArray>
#include <QString>

// The one way the program saves a file: the new content is written beside the old file and
// renamed over it only once every byte of it has been written, flushed and synced. A save that
// fails at any step (a full disk, a quota, a folder that cannot be written) is told as failed,
// leaves the old file whole and leaves nothing beside it.
namespace FileSave {

bool replace(const QString& path, const QByteArray& bytes);

} // namespace FileSave
