#include "ModalShower.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace {

// Ends the modal loop once the window has closed. Qt also sends a hide event when the window is
// minimised, unmapped by the window manager or moved to another desktop; the window then still
// counts as visible and stays open, to come back as it was.
class CloseWatcher : public QObject {
public:
    CloseWatcher(QWidget& window, QEventLoop& loop) : window_(window), loop_(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && !window_.isVisible()) {
            loop_.quit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    QEventLoop& loop_;
};

// Minimises and restores the window shown modally together with the window it is shown over.
// Left on the screen alone, the window under it would take none of the keys, which go on to the
// minimised window: its menus would open over the one shown and its buttons work unseen. The
// window comes back on top whichever of the two is restored.
class MinimisedTogether : public QObject {
public:
    MinimisedTogether(QWidget& window, QWidget* under) : window_(window), under_(under) {
        window_.installEventFilter(this);
        if (under_ != nullptr) {
            under_->installEventFilter(this);
        }
    }
    ~MinimisedTogether() override {
        window_.removeEventFilter(this);
        if (under_ != nullptr) {
            under_->removeEventFilter(this);
        }
    }
    MinimisedTogether(const MinimisedTogether&) = delete;
    MinimisedTogether& operator=(const MinimisedTogether&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && under_ != nullptr &&
            window_.isVisible()) {
            // Only a change into or out of the minimised state counts: the window manager tells
            // other changes of state on the way.
            auto* changed = static_cast<QWidget*>(watched);
            const bool minimised = changed->isMinimized();
            const bool was =
                static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
            if (minimised != was) {
                QWidget* other = changed == &window_ ? under_.data() : &window_;
                if (other->isMinimized() != minimised) {
                    other->setWindowState(other->windowState() ^ Qt::WindowMinimized);
                }
                if (!minimised) {
                    window_.raise();
                    window_.activateWindow();
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    QPointer<QWidget> under_;
};

} // namespace

void QtModalShower::showModal(QWidget& window) {
    QEventLoop loop;
    CloseWatcher watcher(window, loop);
    window.installEventFilter(&watcher);
    window.setWindowModality(Qt::ApplicationModal);
    QWidget* under = QApplication::activeWindow();
    const MinimisedTogether together(window, under != &window ? under : nullptr);
    window.show();
    if (window.isVisible()) {
        loop.exec(QEventLoop::DialogExec);
    }
    window.removeEventFilter(&watcher);
}
