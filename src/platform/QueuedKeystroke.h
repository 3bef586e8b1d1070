#pragma once

#include "KeyboardHeld.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

// Queues a keystroke to the control that has the focus in a window: it is handled once the
// current handler has returned, like a key the person typed. While a menu or a message box or
// another modal window holds the keyboard, the key is dropped rather than typed into the window
// under it.
inline void queueKeystroke(QWidget& window, Qt::Key key, const QString& text = {}) {
    QWidget* focused = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    QTimer::singleShot(0, focused, [focused, key, text] {
        if (keyboardHeldElsewhere(*focused->window(), *focused)) {
            return;
        }
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(focused, &press);
    });
}
