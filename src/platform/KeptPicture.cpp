/*
 * Keeps each icon in a hash made on the first request and deleted by a Qt post routine at exit;
 * the file overload keys the icon by its own path.
 */
#include "KeptPicture.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// Freed with the application: a picture outlives it nowhere.
QHash<QString, QIcon>* kept = nullptr;

} // namespace

QIcon keptPicture(const QString& name, const std::function<QIcon()>& make) {
    if (kept == nullptr) {
        kept = new QHash<QString, QIcon>;
        qAddPostRoutine([] {
            delete kept;
            kept = nullptr;
        });
    }
    // A name already kept returns its stored icon, so make runs once per name.
    const auto found = kept->constFind(name);
    if (found != kept->constEnd()) {
        return *found;
    }
    return *kept->insert(name, make());
}

QIcon keptPicture(const QString& file) {
    return keptPicture(file, [&file] { return QIcon(file); });
}
