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

} // namespace

bool keyboardHeldElsewhere(const QWidget& window, const QObject& receiver) {
    return qobject_cast<const QMenuBar*>(&receiver) != nullptr ||
           QApplication::activePopupWidget() != nullptr || blockedByModal(window);
}
