#include "DesktopKeyboard.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>

#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

// A key event from the keyboard to the window that has the keyboard. As the X server sends it,
// it carries the modifier keys held before it: the press of Alt none, its release Alt (Qt's key
// event then tells Alt as held on the press and let go on the release).
void send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers heldBefore,
          const QString& text = {}) {
    QWindow* focused = QGuiApplication::focusWindow();
    ASSERT_NE(focused, nullptr) << "no window has the keyboard";
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        focused, type, key, heldBefore, text);
    QCoreApplication::processEvents();
}

} // namespace

void askQuestionBoxOverActiveWindow() {
    QDialog box(QApplication::activeWindow());
    box.setWindowTitle("Question");
    box.setModal(true);
    box.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &box) << "the box takes the keyboard";
    box.accept();
}

void giveKeyboardBack(QWidget& window) {
    window.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isActiveWindow());
}

void giveKeyboardToAnotherProgram() {
    QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationInactive);
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::applicationState(), Qt::ApplicationInactive);
}

void pressAltAlone() {
    send(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    send(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
}

void typeWithAlt(Qt::Key key, const QString& text) {
    send(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    send(QEvent::KeyPress, key, Qt::AltModifier, text);
    send(QEvent::KeyRelease, key, Qt::AltModifier, text);
    send(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
}
