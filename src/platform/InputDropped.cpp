#include "InputDropped.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Whether the person typed or clicked it: it comes from the window system. While a screen reader
// listens, Qt's accessibility bridge holds each key until the screen reader has seen it, then
// posts a copy that is no longer marked as the window system's but keeps its key codes; a key the
// program sends itself has none. A key typed just before a pause reaches the program that way
// during it.
bool fromThePerson(const QEvent& event) {
    if (event.spontaneous()) {
        return true;
    }
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.nativeScanCode() != 0 || key.nativeVirtualKey() != 0;
}

} // namespace

bool dropAsInput(QEvent& event) {
    switch (event.type()) {
    case QEvent::ShortcutOverride:
        event.accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

InputDropped::InputDropped() {
    // The filter installed last sees an event first: before the menu bar's Alt handling and the
    // windows' own key filters.
    QCoreApplication::instance()->installEventFilter(this);
}

InputDropped::~InputDropped() {
    QCoreApplication::instance()->removeEventFilter(this);
    // Queued: the close comes once control is back in the event loop, after the waiting handler.
    for (const QPointer<QObject>& target : closing_) {
        if (auto* window = qobject_cast<QWindow*>(target.data())) {
            QMetaObject::invokeMethod(
                window, [window] { window->close(); }, Qt::QueuedConnection);
        } else if (auto* widget = qobject_cast<QWidget*>(target.data())) {
            QMetaObject::invokeMethod(
                widget, [widget] { widget->close(); }, Qt::QueuedConnection);
        }
    }
}

bool InputDropped::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Close && event->spontaneous()) {
        if (std::find(closing_.begin(), closing_.end(), watched) == closing_.end()) {
            closing_.emplace_back(watched);
        }
        event->ignore();
        return true;
    }
    // Shortcuts are the shortcut map's, whoever pressed the key.
    const bool shortcut = type == QEvent::Shortcut || type == QEvent::ShortcutOverride;
    return (shortcut || fromThePerson(*event)) && dropAsInput(*event);
}
