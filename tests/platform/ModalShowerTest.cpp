#include "ModalShower.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window shown modally over another is minimised and restored with it, whichever of the two the
// window manager minimises or restores: left on the screen alone, the window under it would show
// while the keys went to the minimised one. Restored, the window shown comes back on top and
// active, its focus where it was.
TEST(ModalShower, AWindowShownOverAnotherIsMinimisedAndRestoredWithIt) {
    QWidget under;
    under.setWindowState(Qt::WindowMaximized);
    under.show();
    QApplication::setActiveWindow(&under);
    ASSERT_EQ(QApplication::activeWindow(), &under);
    QWidget window;
    auto* exitButton = new QPushButton("Exit", &window);
    (new QVBoxLayout(&window))->addWidget(exitButton);
    exitButton->setFocus();
    // Each as the window manager does it, its echoes handled before the next.
    const auto minimised = [](QWidget& shown) {
        shown.setWindowState(shown.windowState() | Qt::WindowMinimized);
        QCoreApplication::processEvents();
    };
    const auto restored = [](QWidget& shown) {
        shown.setWindowState(shown.windowState() & ~Qt::WindowMinimized);
        QCoreApplication::processEvents();
    };
    bool walked = false;
    QTimer::singleShot(0, &window, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        for (QWidget* restoredOne : {&window, &under}) {
            minimised(window);
            EXPECT_TRUE(under.isMinimized());
            restored(*restoredOne);
            EXPECT_FALSE(window.isMinimized());
            EXPECT_FALSE(under.isMinimized());
            EXPECT_TRUE(under.isMaximized()) << "back as it was";
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            EXPECT_EQ(QApplication::focusWidget(), exitButton);
        }
        walked = true;
        window.close();
    });
    QtModalShower().showModal(window);
    EXPECT_TRUE(walked);
    // Once the window has closed, the one under it is minimised on its own.
    minimised(under);
    EXPECT_TRUE(under.isMinimized());
    EXPECT_FALSE(window.isMinimized());
}

} // namespace
