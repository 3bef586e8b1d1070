#include "KeyboardHeld.h"
#include "DesktopKeyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A window with a text box and a menu bar, shown modally or not, as the program's windows are.
class KeyWindow : public QMainWindow {
public:
    explicit KeyWindow(Qt::WindowModality modality = Qt::NonModal) {
        setCentralWidget(&box);
        menuBar()->addMenu("&Options")->addAction("&Colour");
        setWindowModality(modality);
    }

    QMenu& options() const { return *menuBar()->actions().first()->menu(); }

    QLineEdit box;
};

// Something else holds the keyboard while a menu is open, the menu bar has it, or a modal window
// that the window was not opened from stands over it; the modal window itself and a window
// opened over it (as the help is) keep their keys. The menu bar holds the keys it passes on to
// its window too: after Alt alone, and after Esc closed the menu that Alt and its letter opened,
// until Esc leaves it.
TEST(KeyboardHeldTest, AMenuOrAModalWindowOverTheWindowHoldsItsKeys) {
    KeyWindow main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QMenu rightButtonMenu;
    rightButtonMenu.addAction("&Sound");
    KeyWindow game(Qt::ApplicationModal);
    KeyWindow question(Qt::ApplicationModal);
    KeyWindow help;
    game.winId();
    help.winId();
    help.windowHandle()->setTransientParent(game.windowHandle());

    const struct {
        const char* name;
        std::function<void()> open;
        const QWidget& window;
        const QObject& receiver;
        bool held;
    } cases[] = {
        {"nothing open", [] {}, main, main.box, false},
        {"the menu bar after Alt", [] {}, main, *main.menuBar(), true},
        {"a key the menu bar passes on after Alt", [] { pressAltAlone(); }, main, main, true},
        {"a key the menu bar passes on after Esc closed its menu",
         [&] {
             typeWithAlt(Qt::Key_O, "o");
             QTest::keyClick(&main.options(), Qt::Key_Escape);
         },
         main, main, true},
        {"the window once Esc left the menu bar",
         [&] {
             pressAltAlone();
             QTest::keyClick(main.menuBar(), Qt::Key_Escape);
         },
         main, main.box, false},
        {"a menu of the menu bar", [&] { main.options().popup(main.pos()); }, main, main, true},
        {"a menu popped up by the right button", [&] { rightButtonMenu.popup(main.pos()); }, main,
         main.box, true},
        {"a window shown modally, in it", [&] { game.show(); }, game, game.box, false},
        {"a window shown modally, under it", [&] { game.show(); }, main, main.box, true},
        {"a window opened over the modal one", [&] { game.show(), help.show(); }, help, help.box,
         false},
        {"a question over the modal window", [&] { game.show(), question.show(); }, game, game.box,
         true},
        {"a menu of the modal window", [&] { game.show(), game.options().popup(game.pos()); }, game,
         game.box, true},
    };
    for (const auto& c : cases) {
        c.open();
        QCoreApplication::processEvents();
        EXPECT_EQ(keyboardHeldElsewhere(c.window, c.receiver), c.held) << c.name;
        while (QApplication::activePopupWidget() != nullptr) {
            QApplication::activePopupWidget()->close();
        }
        if (QWidget* bar = QApplication::focusWidget(); qobject_cast<QMenuBar*>(bar) != nullptr) {
            QTest::keyClick(bar, Qt::Key_Escape); // the menu bar gives the keyboard back
        }
        for (QWidget* shown : {static_cast<QWidget*>(&help), static_cast<QWidget*>(&question),
                               static_cast<QWidget*>(&game)}) {
            shown->hide();
        }
        QCoreApplication::processEvents();
    }
}

} // namespace
