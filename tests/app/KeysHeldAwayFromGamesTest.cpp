// While a menu or a question holds the keyboard, no key acts in a game. An open menu passes a key
// it has no item for up to its menu bar, and the menu bar on to the window under it: a game that
// takes the window's keys leaves such a key alone, as it does every key typed into a message box
// or an input box over it. Every game window, with a game started: its Options menu opened from
// the menu bar, each submenu that can be opened from it, the same menu popped up by the right
// button, a question and an input box. No letter or digit that the open menu or box has no use
// for changes anything the window shows; a key it uses acts in the menu or the box, not the game.
#include "ActivityWindow.h"
#include "FakePlatform.h"
#include "GamesInPlay.h"
#include "Panel3D.h"
#include "QtDialogs.h"
#include "RegisterWindows.h"
#include "Services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// What the window's working area shows: each control's text or caption, its tick, and whether it
// shows and can be used. A key that acts in a game changes some of it: a letter guessed or placed,
// a card turned, an answer chosen, a count or a message.
QStringList shown(const QMainWindow& window) {
    QStringList seen;
    for (const QWidget* control : window.centralWidget()->findChildren<QWidget*>()) {
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            text = button->text() + (button->isChecked() ? " (ticked)" : "");
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            text = label->text();
        } else if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
            text = box->text();
        } else if (const auto* panel = qobject_cast<const Panel3D*>(control)) {
            text = panel->caption();
        } else if (const auto* list = qobject_cast<const QListWidget*>(control)) {
            text = QString("row %1 of %2").arg(list->currentRow()).arg(list->count());
        }
        seen.append(QString("%1 %2: \"%3\"%4%5")
                        .arg(control->metaObject()->className(), control->objectName(), text,
                             control->isVisibleTo(&window) ? "" : " hidden",
                             control->isEnabled() ? "" : " disabled"));
    }
    return seen;
}

// The first control that shows otherwise, or nothing when the window shows as it did.
std::string firstChange(const QStringList& before, const QStringList& after) {
    for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i) {
        if (before[i] != after[i]) {
            return (before[i] + " became " + after[i]).toStdString();
        }
    }
    return before.size() == after.size() ? std::string() : "controls came or went";
}

// A key typed as the person types it: to the window that has the keyboard focus, from where the
// window system hands it on to an open menu or a question.
void type(Qt::Key key, const QString& text = {}) {
    QWindow* focused = QGuiApplication::focusWindow();
    ASSERT_NE(focused, nullptr) << text.toStdString();
    QTest::sendKeyEvent(QTest::Click, focused, key, text, Qt::NoModifier);
    QCoreApplication::processEvents();
}

void type(QChar key) {
    type(Qt::Key(key.toUpper().unicode()), key);
}

// Opens the Options menu from the menu bar, as a click on its title does (the matching game takes
// Alt+O for its card O).
void openOptionsMenu(ActivityWindow& window) {
    QMenuBar* bar = window.menuBar();
    const QRect title = bar->actionGeometry(window.optionsMenu->menuAction());
    QTest::mouseClick(bar, Qt::LeftButton, {}, title.center());
    QCoreApplication::processEvents();
}

const QString kLettersAndDigits = "abcdefghijklmnopqrstuvwxyz0123456789";

// Whether the menu takes the key as an item's access key: an item that can be chosen has it.
bool takenBy(const QMenu& menu, QChar key) {
    const QList<QAction*> items = menu.actions();
    return std::any_of(items.begin(), items.end(), [key](const QAction* item) {
        const QKeySequence access = QKeySequence::mnemonic(item->text());
        return item->isVisible() && item->isEnabled() && !access.isEmpty() &&
               access[0].key() == Qt::Key(key.toUpper().unicode());
    });
}

// The submenus that can be opened from the menu.
QList<QMenu*> submenusOf(const QMenu& menu) {
    QList<QMenu*> submenus;
    for (QAction* item : menu.actions()) {
        if (item->menu() != nullptr && item->isVisible() && item->isEnabled()) {
            submenus.append(item->menu());
        }
    }
    return submenus;
}

// The menu's item of this caption, its access key aside, when it can be chosen.
const QAction* choosable(const QMenu& menu, const QString& caption) {
    const QList<QAction*> items = menu.actions();
    const auto item = std::find_if(items.begin(), items.end(), [&caption](const QAction* item) {
        return QString(item->text()).remove('&') == caption && item->isVisible() &&
               item->isEnabled();
    });
    return item != items.end() ? *item : nullptr;
}

QChar accessKey(const QString& caption) {
    return caption.at(caption.indexOf('&') + 1).toLower();
}

class KeysHeldAwayFromGamesTest : public ::testing::Test {
protected:
    KeysHeldAwayFromGamesTest() {
        fake.folder.install(KORVANE_SHIPPED_DATA_DIR);
        registerWindows(services.windows);
    }

    void open(const GameInPlay& game) {
        game.chosen(services.program);
        window = services.windows.create(game.button, services);
        window->show();
        activate();
        game.start(*window, fake);
        QCoreApplication::processEvents();
    }

    // The window takes the keyboard, as a click on it gives it.
    void activate() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    ActivityWindow& activity() { return dynamic_cast<ActivityWindow&>(*window); }

    // Types the keys one by one: the keys after which the board showed otherwise, the first
    // with what it changed; nothing when no key acted in the game.
    std::string keysThatActed(const QString& keys) {
        std::string acted;
        QStringList last = shown(activity());
        for (const QChar key : keys) {
            type(key);
            const QStringList now = shown(activity());
            if (now != last) {
                acted += acted.empty() ? key.toLatin1() + (" (" + firstChange(last, now) + ")")
                                       : std::string(", ") + key.toLatin1();
                last = now;
            }
        }
        return acted;
    }

    // Types every letter and digit the open menu has no use for: the menu stays open, and the
    // board shows as before.
    void typeWhatTheMenuPasses() {
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QString unused;
        for (const QChar key : kLettersAndDigits) {
            if (!takenBy(*menu, key)) {
                unused += key;
            }
        }
        EXPECT_EQ(keysThatActed(unused), "") << menu->title().toStdString();
        EXPECT_EQ(QApplication::activePopupWidget(), menu);
    }

    void closeMenus() {
        while (QApplication::activePopupWidget() != nullptr) {
            QApplication::activePopupWidget()->close();
        }
        activate();
    }

    // A key the menu uses acts in it: Sound opens Sound Information over the window, and the
    // window goes on as it was.
    void chooseSound(const QStringList& before) {
        const QAction* sound = choosable(*activity().optionsMenu, "Sound");
        if (sound == nullptr) {
            return; // none in the window, or not while its game runs
        }
        const qsizetype opened = fake.modal.shownClasses.count("SoundInformationWindow");
        type(accessKey(sound->text()));
        EXPECT_EQ(fake.modal.shownClasses.count("SoundInformationWindow"), opened + 1);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        activate();
        EXPECT_EQ(firstChange(before, shown(activity())), "");
    }

    FakePlatform fake;
    Services services{fake.platform};
    std::unique_ptr<QWidget> window;
};

TEST_F(KeysHeldAwayFromGamesTest, NoKeyForAnOpenMenuActsInTheGame) {
    for (const GameInPlay& game : kGamesInPlay) {
        SCOPED_TRACE(game.name);
        open(game);
        const QStringList before = shown(activity());
        QMenu* options = activity().optionsMenu;

        // Options from the menu bar, and Sound chosen by its key.
        openOptionsMenu(activity());
        ASSERT_EQ(QApplication::activePopupWidget(), options);
        typeWhatTheMenuPasses();
        chooseSound(before);
        closeMenus();

        // Each submenu, opened by its key in Options.
        for (QMenu* submenu : submenusOf(*options)) {
            SCOPED_TRACE(submenu->title().toStdString());
            openOptionsMenu(activity());
            type(accessKey(submenu->title()));
            ASSERT_EQ(QApplication::activePopupWidget(), submenu);
            typeWhatTheMenuPasses();
            closeMenus();
        }

        // The same menu popped up by the right button over the board.
        QTest::mouseClick(game.board(*window), Qt::RightButton, {}, QPoint(2, 2));
        ASSERT_EQ(QApplication::activePopupWidget(), options);
        typeWhatTheMenuPasses();
        // Exit's key, as a person closing windows elsewhere types it, ends the window.
        const QAction* exit = choosable(*options, "Exit");
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(firstChange(before, shown(activity())), "");
        type(accessKey(exit->text()));
        EXPECT_FALSE(window->isVisible());
    }
}

// Runs what the person does in the question or input box once it holds the keyboard.
void whileAsked(QTimer& look, const std::function<void()>& act) {
    QObject::connect(&look, &QTimer::timeout, [&look, act] {
        const QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr || QGuiApplication::focusWindow() != box->windowHandle()) {
            return;
        }
        look.stop();
        act();
    });
    look.start(10);
}

TEST_F(KeysHeldAwayFromGamesTest, NoKeyTypedIntoAQuestionActsInTheGame) {
    QtDialogs dialogs;
    for (const GameInPlay& game : kGamesInPlay) {
        SCOPED_TRACE(game.name);
        open(game);
        const QStringList before = shown(activity());

        // A question with Yes and No takes Y and N: every other key changes nothing, and N
        // answers it.
        QTimer look;
        whileAsked(look, [&] {
            QString unused = kLettersAndDigits;
            unused.remove('y').remove('n');
            EXPECT_EQ(keysThatActed(unused), "") << "a question";
            type(QChar('n'));
        });
        EXPECT_EQ(dialogs.message({"Save changes made to Panel Color?", "Color Changes",
                                   Dialogs::Icon::Question, Dialogs::Buttons::YesNo}),
                  Dialogs::Answer::No);

        // An input box takes every letter and digit into its text.
        QTimer lookAgain;
        whileAsked(lookAgain, [&] {
            EXPECT_EQ(keysThatActed(kLettersAndDigits), "") << "an input box";
            type(Qt::Key_Return);
        });
        EXPECT_EQ(dialogs.input("Enter a name", "Name", ""), kLettersAndDigits);
        activate();
        EXPECT_EQ(firstChange(before, shown(activity())), "");
        window->close();
    }
}

} // namespace
