#include "InputDropped.h"

#include <QApplication>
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

// Whether the event is something a person types or clicks: a key, a shortcut, a mouse button, a
// wheel turn or a context menu request. A shortcut's override is accepted on the way, as the
// focused control's own key, so that no menu or access key fires for it; the key that follows
// is then dropped as well.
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

// Pauses nest; the outermost one holds the rule for them all.
InputDropped* outermostPause = nullptr;

} // namespace

InputDropped::InputDropped()
    : outermost_(outermostPause == nullptr), modalBefore_(QApplication::activeModalWidget()) {
    if (outermost_) {
        outermostPause = this;
    }
    // The filter installed last sees an event first: before the menu bar's Alt handling and the
    // windows' own key filters, also those installed since the outermost pause began.
    QCoreApplication::instance()->installEventFilter(outermostPause);
}

InputDropped::~InputDropped() {
    if (!outermost_) {
        return;
    }
    outermostPause = nullptr;
    QCoreApplication::instance()->removeEventFilter(this);
    // Queued: the close comes once control is back in the event loop, after the waiting handler.
    for (const QPointer<QWidget>& window : closing_) {
        if (window) {
            QMetaObject::invokeMethod(
                window, [window = window.data()] { window->close(); }, Qt::QueuedConnection);
        }
    }
}

bool InputDropped::forDialogAskedMeanwhile(const QObject& watched) const {
    const QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr || dialog == modalBefore_) {
        return false;
    }
    // Keys and clicks reach the dialog's window first, then the control in it.
    if (watched.isWindowType()) {
        return &watched == dialog->windowHandle();
    }
    return watched.isWidgetType() && static_cast<const QWidget&>(watched).window() == dialog;
}

bool InputDropped::eventFilter(QObject* watched, QEvent* event) {
    if (forDialogAskedMeanwhile(*watched)) {
        return false;
    }
    const QEvent::Type type = event->type();
    // Every close of a window reaches its QWindow as the window system's, the program's own
    // close() too; the window's widget is then told which it was.
    if (type == QEvent::Close && event->spontaneous() && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (std::find(closing_.begin(), closing_.end(), window) == closing_.end()) {
            closing_.emplace_back(window);
        }
        event->ignore();
        return true;
    }
    // Shortcuts are the shortcut map's, whoever pressed the key.
    const bool shortcut = type == QEvent::Shortcut || type == QEvent::ShortcutOverride;
    return (shortcut || fromThePerson(*event)) && dropAsInput(*event);
}
