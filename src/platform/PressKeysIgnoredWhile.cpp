/*
 * Filters the key events of a command button and swallows Space, Return and Enter while the
 * predicate it was given returns true. holds() lets other code ask whether any such filter on a
 * control is active now.
 */
#include "PressKeysIgnoredWhile.h"

#include <QAbstractButton>
#include <QKeyEvent>

PressKeysIgnoredWhile::PressKeysIgnoredWhile(QAbstractButton& button, std::function<bool()> held)
    : QObject(&button), held_(std::move(held)) {
    button.installEventFilter(this);
}

bool PressKeysIgnoredWhile::holds(const QObject& control) {
    // One child filter whose predicate is true is enough.
    for (QObject* child : control.children()) {
        if (const auto* guard = dynamic_cast<PressKeysIgnoredWhile*>(child);
            guard != nullptr && guard->held_()) {
            return true;
        }
    }
    return false;
}

bool PressKeysIgnoredWhile::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return QObject::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The press and the release alike: the release is what clicks.
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && held_();
}
