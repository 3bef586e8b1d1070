#include "KeyboardHeld.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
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
// opened over it (as the help is) keep their keys.
TEST(KeyboardHeldTest, AMenuOrAModalWindowOverTheWindowHoldsItsKeys) {
    KeyWindow main;
    main.show();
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
        for (QWidget* shown : {static_cast<QWidget*>(&help), static_cast<QWidget*>(&question),
                               static_cast<QWidget*>(&game)}) {
            shown->hide();
        }
        QCoreApplication::processEvents();
    }
}

} // namespace
