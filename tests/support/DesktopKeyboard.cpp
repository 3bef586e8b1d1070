#include "DesktopKeyboard.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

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
