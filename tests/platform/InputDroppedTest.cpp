#include "InputDropped.h"
#include "Clock.h"
#include "GuardedStretch.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A window with a text box, a button and an Alt+O shortcut, to be typed into and clicked during a
// pause; shown modally, as the program shows a game over the main window, or not.
class BusyWindow : public QWidget {
public:
    explicit BusyWindow(Qt::WindowModality modality = Qt::NonModal) {
        setWindowModality(modality);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(&box);
        layout->addWidget(&button);
        connect(&button, &QPushButton::clicked, this, [this] { ++clicks; });
        auto* card = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_O), this);
        connect(card, &QShortcut::activated, this, [this] { ++shortcuts; });
        show();
    }

    QLineEdit box;
    QPushButton button{"&Go"};
    int clicks = 0;
    int shortcuts = 0;
};

// Runs act, then handles what it left pending, then runs inside, all in a pause.
using Pause =
    std::function<void(const std::function<void()>& act, const std::function<void()>& inside)>;

void clockWait(const std::function<void()>& act, const std::function<void()>& inside) {
    SystemClock clock;
    QTimer::singleShot(0, [&] {
        act();
        QCoreApplication::processEvents();
        inside();
    });
    clock.waitUntil(clock.now().addMSecs(100));
}

void stretch(GuardedStretch& stretch, const std::function<void()>& act,
             const std::function<void()>& inside) {
    stretch.run([&] {
        act();
        QCoreApplication::processEvents();
        inside();
    });
}

// Every pause keeps the one rule: what the person types or clicks meanwhile is dropped, never
// replayed; a close the window system asks for meanwhile comes after the handler, also after an
// outer pause the wait is part of; the program's own keys, queued or sent, and its own closes
// act at once. A window shown modally before the pause began is no question asked during it:
// the rule holds in it as in any other.
TEST(InputDroppedTest, EveryPauseDropsWhatThePersonDoesAndDefersTheWindowSystemsClose) {
    QWidget owner;
    GuardedStretch outer(owner);
    GuardedStretch inner(owner);
    const struct {
        const char* name;
        Pause pause;
    } pauses[] = {
        {"the clock's wait", clockWait},
        {"a guarded stretch", [&](auto act, auto inside) { stretch(outer, act, inside); }},
        {"a wait inside a stretch",
         [&](auto act, auto inside) {
             stretch(
                 outer, [&] { clockWait(act, [] {}); }, inside);
             EXPECT_FALSE(outer.running());
         }},
        {"a stretch inside a stretch",
         [&](auto act, auto inside) {
             stretch(
                 outer,
                 [&] {
                     stretch(inner, act, [&] { EXPECT_TRUE(outer.running()); });
                     EXPECT_FALSE(inner.running());
                 },
                 inside);
         }},
    };
    for (const Qt::WindowModality modality : {Qt::NonModal, Qt::ApplicationModal}) {
        for (const auto& pause : pauses) {
            SCOPED_TRACE(modality == Qt::NonModal ? "shown" : "shown modally");
            BusyWindow closedByTheProgram;
            BusyWindow window(modality);
            QCoreApplication::processEvents();
            QApplication::setActiveWindow(&window);
            window.box.setFocus();
            QCoreApplication::processEvents();
            ASSERT_TRUE(window.isActiveWindow()) << pause.name;
            bool openAfterCloseBox = false;
            pause.pause(
                [&] {
                    QTest::keyClicks(&window.box, "ab");
                    QTest::keyClick(&window.box, Qt::Key_O, Qt::AltModifier);
                    QTest::mouseClick(&window.button, Qt::LeftButton);
                    // A key typed before the pause that a screen reader's bridge hands on during
                    // it: posted, no longer the window system's, but with the window system's key
                    // codes.
                    QCoreApplication::postEvent(
                        &window.box,
                        new QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, 54, 99, 0, "c"));
                    // The program's own keys, sent and queued.
                    QKeyEvent own(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
                    QCoreApplication::sendEvent(&window.box, &own);
                    QCoreApplication::postEvent(
                        &window.box,
                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, "y"));
                    // The window manager's close box.
                    QCloseEvent close;
                    QSpontaneKeyEvent::setSpontaneous(&close);
                    QCoreApplication::sendEvent(window.windowHandle(), &close);
                    // The program's own close.
                    closedByTheProgram.close();
                },
                [&] { openAfterCloseBox = window.isVisible(); });

            EXPECT_EQ(window.box.text(), "xy") << pause.name;
            EXPECT_EQ(window.shortcuts, 0) << pause.name;
            EXPECT_EQ(window.clicks, 0) << pause.name;
            EXPECT_FALSE(closedByTheProgram.isVisible()) << pause.name;
            EXPECT_TRUE(openAfterCloseBox) << pause.name;
            // Once the pause is over, the same keys and clicks act again.
            QTest::keyClicks(&window.box, "ab");
            QTest::keyClick(&window.box, Qt::Key_O, Qt::AltModifier);
            QTest::mouseClick(&window.button, Qt::LeftButton);
            EXPECT_EQ(window.box.text(), "xyab") << pause.name;
            EXPECT_EQ(window.shortcuts, 1) << pause.name;
            EXPECT_EQ(window.clicks, 1) << pause.name;
            // The close asked for during the pause comes once the event loop runs again.
            EXPECT_TRUE(window.isVisible()) << pause.name;
            QCoreApplication::processEvents();
            EXPECT_FALSE(window.isVisible()) << pause.name;
        }
    }
}

// A question the handler asks during a pause takes the person's keys and clicks, and its close
// box closes it at once; the window under it still drops them.
TEST(InputDroppedTest, ADialogAskedDuringAPauseTakesThePersonsInput) {
    QWidget owner;
    GuardedStretch stretch(owner);
    BusyWindow window;
    for (const bool byCloseBox : {false, true}) {
        QDialog question;
        QLineEdit answer(&question);
        QPushButton ok("OK", &question);
        QObject::connect(&ok, &QPushButton::clicked, &question, &QDialog::accept);
        int result = -1;
        stretch.run([&] {
            QTimer::singleShot(0, &question, [&] {
                QTest::keyClicks(&answer, "8");
                QTest::keyClicks(&window.box, "z");
                if (byCloseBox) {
                    QCloseEvent close;
                    QSpontaneKeyEvent::setSpontaneous(&close);
                    QCoreApplication::sendEvent(question.windowHandle(), &close);
                } else {
                    QTest::mouseClick(&ok, Qt::LeftButton);
                }
                // The program's own: a question the person could not answer ends the test.
                if (question.isVisible()) {
                    question.done(-2);
                }
            });
            result = question.exec();
        });
        EXPECT_EQ(result, byCloseBox ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_EQ(answer.text(), "8");
        EXPECT_EQ(window.box.text(), "");
    }
}

} // namespace
