#include "KeyboardHeld.h"

#include <QApplication>
#include <QMenuBar>
#include <QWidget>
#include <QWindow>

namespace {

// Whether a modal window stands over the window and blocks it: any but the window itself and the
// one it was opened over (a window opened over the modal one, as the help is, stays usable beside
// it).
bool blockedByModal(const QWidget& window) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        return false;
    }
    for (const QWindow* w = window.window()->windowHandle(); w != nullptr;
         w = w->transientParent()) {
        if (w == modal->windowHandle()) {
            return false;
        }
    }
    return true;
}

// Whether a menu bar holds the keyboard: the key is sent to it, or it has the keyboard focus. A
// menu bar takes the focus only for its keyboard navigation (after Alt, or after Esc closed one of
// its menus, with one of its titles highlighted), and a key it has no menu for goes on from it to
// its window, which then receives the key as if typed into it.
bool heldByMenuBar(const QObject& receiver) {
    return qobject_cast<const QMenuBar*>(&receiver) != nullptr ||
           qobject_cast<const QMenuBar*>(QApplication::focusWidget()) != nullptr;
}

} // namespace

bool keyboardHeldElsewhere(const QWidget& window, const QObject& receiver) {
    return heldByMenuBar(receiver) || QApplication::activePopupWidget() != nullptr ||
           blockedByModal(window);
}
