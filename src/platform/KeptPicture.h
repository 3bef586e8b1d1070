#pragma once

#include <QIcon>
#include <QString>

#include <functional>

// A picture made once for the whole program and kept until it ends. The toolbar pictures of a
// window are the same at every opening; made anew, each was read or drawn again, and put in the
// style's picture cache again under a new key, at every opening, so that the heap grew with every
// window opened until that cache was full.
//
// The picture kept under name, made by make the first time it is asked for.
QIcon keptPicture(const QString& name, const std::function<QIcon()>& make);
// The picture of the file (a resource), read the first time it is asked for.
QIcon keptPicture(const QString& file);
