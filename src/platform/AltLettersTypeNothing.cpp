/*
 * Swallows key presses that would type a printable character with Alt held, for every control of
 * one window. It does so through an event filter on the whole application that stays installed for
 * this object's lifetime and is removed when the object is destroyed.
 */
#include "AltLettersTypeNothing.h"
#include "KeyboardHeld.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

AltLettersTypeNothing::AltLettersTypeNothing(QWidget& window) : QObject(&window), window_(window) {
    // Seen before the control's own handling and before any filter the window puts on it.
    qApp->installEventFilter(this);
}

AltLettersTypeNothing::~AltLettersTypeNothing() {
    qApp->removeEventFilter(this);
}

bool AltLettersTypeNothing::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    const auto* control = static_cast<QWidget*>(watched);
    if (control->window() != &window_ || keyboardHeldElsewhere(window_, *control)) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift and keypad bits are dropped, so Alt+Shift+A still counts; AltGr reported as Ctrl+Alt
    // keeps Ctrl in the mask, fails the test and types.
    const Qt::KeyboardModifiers held = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return held == Qt::AltModifier && !key->text().isEmpty() && key->text().front().isPrint();
}
