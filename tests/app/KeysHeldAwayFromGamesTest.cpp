// While a menu, the menu bar, a drop-down list or a question holds the keyboard, no key acts in a
// game or a window. An open menu passes a key it has no item for up to its menu bar, and the menu
// bar on to the window under it: a game that takes the window's keys leaves such a key alone, as
// it does every key typed into a message box or an input box over it. Every game window, with a
// game started: its Options menu opened from the menu bar, each submenu that can be opened from
// it, the same menu popped up by the right button, a question and an input box. No letter or
// digit that the open menu or box has no use for changes anything the window shows; a key it uses
// acts in the menu or the box, not the game. Every window in use, the games' and the others', and
// each panel opened in them: the menu bar entered by Alt alone, and by Alt and a menu's letter
// then Esc, shows its current title highlighted and passes on no letter or digit that acts; each
// drop-down list shown, opened, takes its Esc and leaves the window as it was; and a letter or
// digit typed with Alt that no access key of the window takes types nothing in any text box, of the
// window or of a dialog the program shows over it.
#include "ActivityWindow.h"
#include "BirthyearWindow.h"
#include "DesktopKeyboard.h"
#include "FakePlatform.h"
#include "FamilyNamesWindow.h"
#include "GamesInPlay.h"
#include "GridControl.h"
#include "InputTextBox.h"
#include "KeyboardHeld.h"
#include "Panel3D.h"
#include "PrintPanelOpenings.h"
#include "ProgramStyle.h"
#include "QtDialogs.h"
#include "QtPrinter.h"
#include "RegisterWindows.h"
#include "Services.h"
#include "ShownOnScreen.h"
#include "SpellingDialog.h"
#include "ThoughtsWindow.h"
#include "ToDoFiles.h"
#include "ToDoWindow.h"
#include "WindowCatalog.h"
#include "WordEntryBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// What the window's working area shows: each control's text or caption (a grid's current cell),
// its tick, and whether it shows and can be used. A key that acts in a game changes some of it: a
// letter guessed or placed, a card turned, an answer chosen, a count or a message.
QStringList shown(const QMainWindow& window) {
    QStringList seen;
    for (const QWidget* control : window.centralWidget()->findChildren<QWidget*>()) {
        if (control->window() != &window) {
            continue; // an open list's drop-down, a window of its own
        }
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            text = button->text() + (button->isChecked() ? " (ticked)" : "");
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            text = label->text();
        } else if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
            text = box->text();
        } else if (const auto* box = qobject_cast<const QPlainTextEdit*>(control)) {
            text = box->toPlainText();
        } else if (const auto* box = qobject_cast<const QTextEdit*>(control)) {
            text = box->toPlainText();
        } else if (const auto* grid = qobject_cast<const GridControl*>(control)) {
            text = QString("row %1, column %2: %3%4")
                       .arg(grid->row())
                       .arg(grid->col())
                       .arg(grid->text(), grid->isEditing() ? " (editing)" : "");
        } else if (const auto* panel = qobject_cast<const Panel3D*>(control)) {
            text = panel->caption();
        } else if (const auto* list = qobject_cast<const QListWidget*>(control)) {
            text = QString("row %1 of %2").arg(list->currentRow()).arg(list->count());
        } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            text = list->currentText();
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

Qt::Key keyOf(QChar key) {
    return Qt::Key(key.toUpper().unicode());
}

void type(QChar key) {
    type(keyOf(key), key);
}

void typeLetterWithAlt(QChar key) {
    typeWithAlt(keyOf(key), key);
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

// Whether the menu, or the menu bar, takes the key as an item's access key: an item that can be
// chosen has it. The menu bar takes the letter of a menu that cannot be opened too: it moves its
// highlight there, and passes no key on until it leaves that title.
bool takenBy(const QWidget& menu, QChar key) {
    const bool bar = qobject_cast<const QMenuBar*>(&menu) != nullptr;
    const QList<QAction*> items = menu.actions();
    return std::any_of(items.begin(), items.end(), [key, bar](const QAction* item) {
        const QKeySequence access = QKeySequence::mnemonic(item->text());
        return item->isVisible() && (bar || item->isEnabled()) && !access.isEmpty() &&
               access[0].key() == keyOf(key);
    });
}

// The letters and digits an access key of the window takes with Alt: its menu bar's titles, and
// its buttons, frames and the captions of its boxes that can be used.
QString takenWithAlt(const QWidget& window) {
    QString taken;
    const auto* mainWindow = qobject_cast<const QMainWindow*>(&window);
    for (const QChar key : kLettersAndDigits) {
        if (mainWindow != nullptr && takenBy(*mainWindow->menuBar(), key)) {
            taken += key;
        }
    }
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        QString caption;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            caption = button->text();
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
            caption = frame->title();
        } else if (const auto* label = qobject_cast<const QLabel*>(control);
                   label != nullptr && label->buddy() != nullptr) {
            caption = label->text();
        }
        const QKeySequence access = QKeySequence::mnemonic(caption);
        if (!access.isEmpty() && control->isVisible() && control->isEnabled() &&
            control->window() == &window) {
            taken += QChar(char16_t(access[0].key())).toLower();
        }
    }
    return taken;
}

// The boxes the window shows that can be typed into: its text boxes (an editable drop-down
// list's among them), the crossword's word box and a grid whose cells take typed keys.
QList<QWidget*> textBoxesShown(const QWidget& window) {
    QList<QWidget*> boxes;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const auto* line = qobject_cast<const QLineEdit*>(control);
        const auto* plain = qobject_cast<const QPlainTextEdit*>(control);
        const auto* rich = qobject_cast<const QTextEdit*>(control);
        const auto* grid = qobject_cast<const GridControl*>(control);
        const bool typedInto = (line != nullptr && !line->isReadOnly()) ||
                               (plain != nullptr && !plain->isReadOnly()) ||
                               (rich != nullptr && !rich->isReadOnly()) ||
                               (grid != nullptr && grid->editable() != 0) ||
                               qobject_cast<const WordEntryBox*>(control) != nullptr;
        if (typedInto && control->isVisible() && control->isEnabled() &&
            control->window() == &window) {
            boxes.append(control);
        }
    }
    return boxes;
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

// The menu bar's first title that can be chosen, by its letter when asked.
QAction* firstTitle(const QMenuBar& bar, bool byLetter) {
    const QList<QAction*> titles = bar.actions();
    const auto title = std::find_if(titles.begin(), titles.end(), [byLetter](QAction* title) {
        return title->isVisible() && title->isEnabled() &&
               (!byLetter || !QKeySequence::mnemonic(title->text()).isEmpty());
    });
    return title != titles.end() ? *title : nullptr;
}

// What the screen shows of each of the menu bar's titles (nothing of a hidden one).
QList<QImage> shownTitles(const QMenuBar& bar) {
    QList<QImage> shown;
    for (QAction* title : bar.actions()) {
        const QRect place = bar.actionGeometry(title);
        shown.append(place.isEmpty() ? QImage() : shownOnScreen(bar, place));
    }
    return shown;
}

// The to-do list's remembered names, for its name list to drop down.
void rememberedNames(FakePlatform& fake) {
    QFile names(fake.file(ToDoFiles::kNamesFile));
    ASSERT_TRUE(names.open(QIODevice::WriteOnly));
    names.write(ToDoFiles::writeNames({"Dentist", "Groceries"}));
}

// A window of the program in use: opened as the main window opens it, over the files it reads,
// and brought to a state (a game started, a panel opened in it).
struct WindowInUse {
    std::string name;
    int button;
    std::function<void(QWidget&, FakePlatform&)> enter = [](QWidget&, FakePlatform&) {};
    std::function<void(ProgramState&)> chosen = [](ProgramState&) {};
    std::function<void(FakePlatform&)> files = [](FakePlatform&) {};
};

WindowInUse inPlay(const GameInPlay& game) {
    return {game.name, game.button, game.start, game.chosen};
}

// Every window in use: each game started, every other window as it opens (the thoughts window in
// its two forms), the thoughts searched, the planner with a time being picked and with its calendar
// options, the to-do list with an item's cell chosen for typing, and each print panel in its
// window.
std::vector<WindowInUse> everyWindowInUse() {
    std::vector<WindowInUse> uses;
    for (const GameInPlay& game : kGamesInPlay) {
        uses.push_back(inPlay(game));
    }
    const auto asOpened = [](QWidget&, FakePlatform&) {};
    const auto inPlanner = [](void (*enter)(PlannerWindow&)) {
        return
            [enter](QWidget& window, FakePlatform&) { enter(static_cast<PlannerWindow&>(window)); };
    };
    const auto humorous = [](ProgramState& program) { program.ThoughtKind = 1; };
    const auto general = [](ProgramState& program) { program.ThoughtKind = 0; };
    uses.insert(
        uses.end(),
        {{"birthyear", 9},
         {"general thoughts", 10, asOpened, general},
         {"general thoughts, searched", 10,
          [](QWidget& window, FakePlatform&) { as<ThoughtsWindow>(window).ToggleSearchPanel(); },
          general},
         {"humorous thoughts", 11, asOpened, humorous},
         {"planner", 12},
         {"planner, a time being picked", 12, inPlanner([](PlannerWindow& window) {
              QTest::mouseClick(window.timeBoxes[0], Qt::LeftButton);
          })},
         {"planner, calendar options", 12,
          inPlanner([](PlannerWindow& window) { window.OpenCalendarOptions(); })},
         {"to-do list", 13, asOpened, general, rememberedNames},
         {"to-do list, an item's cell chosen", 13,
          [](QWidget& window, FakePlatform&) {
              GridControl& grid = *as<ToDoWindow>(window).toDoGrid;
              QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(1, 1).center());
          },
          general, PrintPanelFiles::toDoItem},
         {"date function", 14},
         {"calendar maker", 15},
         {"family names", 16},
         {"sound information", 17},
         {"backup", WindowCatalog::kBackupWindow}});
    for (const PrintPanelOpening& print : printPanelOpenings()) {
        WindowInUse use{print.name, print.toolbarButton,
                        [print](QWidget& window, FakePlatform&) { print.open(window); }, general};
        if (print.files) {
            use.files = print.files;
        }
        uses.push_back(use);
    }
    return uses;
}

// The drop-down lists the window shows that can be used.
QList<QComboBox*> listsShown(const QWidget& window) {
    QList<QComboBox*> lists = window.findChildren<QComboBox*>();
    lists.removeIf([](const QComboBox* list) { return !list->isVisible() || !list->isEnabled(); });
    return lists;
}

// Opens the list as its keys do: Alt+Down typed where it has the focus; a list that takes no
// focus is sent the keys by the box beside it.
void openList(QComboBox& list) {
    if (list.focusPolicy() == Qt::NoFocus) {
        QTest::keyClick(&list, Qt::Key_Down, Qt::AltModifier);
        return;
    }
    list.setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    typeWithAlt(Qt::Key_Down);
}

class KeysHeldAwayFromGamesTest : public ::testing::Test {
protected:
    KeysHeldAwayFromGamesTest() {
        fake.folder.install(KORVANE_SHIPPED_DATA_DIR);
        registerWindows(services.windows);
    }

    void open(const WindowInUse& use) {
        use.files(fake);
        use.chosen(services.program);
        window = services.windows.create(use.button, services);
        window->show();
        activate();
        use.enter(*window, fake);
        QCoreApplication::processEvents();
    }

    // The window takes the keyboard, as a click on it gives it.
    void activate() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    ActivityWindow& activity() { return dynamic_cast<ActivityWindow&>(*window); }
    QMainWindow& mainWindow() { return dynamic_cast<QMainWindow&>(*window); }

    // Types the keys one by one, alone or with Alt: the keys after which the board showed
    // otherwise, the first with what it changed; nothing when no key acted in the game.
    std::string keysThatActed(const QString& keys, void (*typeKey)(QChar) = type) {
        std::string acted;
        QStringList last = shown(mainWindow());
        for (const QChar key : keys) {
            typeKey(key);
            const QStringList now = shown(mainWindow());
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

    // Types every letter and digit the menu bar has no menu for, while it holds the keyboard with
    // one of its titles highlighted: it keeps the keyboard, and the window shows as before.
    void typeWhatTheMenuBarPasses() {
        QMenuBar* bar = mainWindow().menuBar();
        ASSERT_EQ(QApplication::focusWidget(), bar) << "the menu bar does not hold the keyboard";
        ASSERT_NE(bar->activeAction(), nullptr);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        QString unused;
        for (const QChar key : kLettersAndDigits) {
            if (!takenBy(*bar, key)) {
                unused += key;
            }
        }
        EXPECT_EQ(keysThatActed(unused), "");
        EXPECT_EQ(QApplication::focusWidget(), bar);
    }

    // The menu bar holds the keyboard, and the screen shows its current title otherwise than
    // before it took it: highlighted.
    void expectCurrentTitleHighlighted(const QList<QImage>& plainTitles, const char* when) {
        QMenuBar& bar = *mainWindow().menuBar();
        ASSERT_EQ(QApplication::focusWidget(), &bar) << when;
        const qsizetype current = bar.actions().indexOf(bar.activeAction());
        ASSERT_GE(current, 0) << when;
        EXPECT_NE(shownTitles(bar).at(current), plainTitles.at(current))
            << bar.activeAction()->text().toStdString() << " not highlighted " << when;
    }

    // A letter the menu bar uses acts in it: its title is highlighted, and its menu opens.
    void chooseByItsLetter(QAction& title) {
        type(accessKey(title.text()));
        EXPECT_EQ(mainWindow().menuBar()->activeAction(), &title);
        EXPECT_EQ(QApplication::activePopupWidget(), title.menu());
    }

    // Esc left the menu bar: the keyboard is back with the control that had it, and nothing
    // holds its keys away, so the window's keys act at once.
    void expectKeyboardBackAt(const QWidget* focused) {
        EXPECT_EQ(QApplication::focusWidget(), focused) << "Esc leaves the menu bar";
        if (focused != nullptr) {
            EXPECT_FALSE(keyboardHeldElsewhere(*window, *focused));
        }
    }

    // Esc closes the open menu, leaving the menu bar with the keyboard and the menu's title
    // highlighted. The offscreen display leaves no window with the keyboard once the menu has
    // gone; on a desktop the window under it keeps it throughout, and so it is given back here.
    void closeMenuByEsc() {
        type(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        activate();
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
        open(inPlay(game));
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

// Alt alone gives the menu bar the keyboard, with its first title highlighted; Alt and a menu's
// letter open the menu, and Esc closes it, leaving the menu bar the keyboard with that title
// highlighted. The screen shows the highlighted title, in the program's style, as soon as the menu
// bar holds the keyboard, and the titles as before once Esc leaves it. A letter or digit the menu
// bar has no title for then goes on from it to the window: in every window in use, on the full
// screen and in the smaller display, none changes what the window shows, and a title's letter
// still acts in the menu bar. Esc then leaves the menu bar.
TEST_F(KeysHeldAwayFromGamesTest, NoKeyTheMenuBarPassesOnActsInTheWindow) {
    const ProgramStyle style;
    for (const int screenMode : {0, 9}) {
        SCOPED_TRACE(screenMode == 9 ? "the smaller display" : "the full screen");
        services.program.ScreenMode = screenMode;
        for (const WindowInUse& use : everyWindowInUse()) {
            SCOPED_TRACE(use.name);
            open(use);
            const QStringList before = shown(mainWindow());
            const QWidget* focused = QApplication::focusWidget();
            QMenuBar& bar = *mainWindow().menuBar();
            const QList<QImage> plainTitles = shownTitles(bar);
            QAction* title = firstTitle(bar, true);
            ASSERT_NE(title, nullptr);

            pressAltAlone();
            expectCurrentTitleHighlighted(plainTitles, "after Alt alone");
            typeWhatTheMenuBarPasses();
            chooseByItsLetter(*title);
            if (title->menu() != nullptr) {
                closeMenuByEsc();
                expectCurrentTitleHighlighted(plainTitles, "after Esc closed its menu");
                typeWhatTheMenuBarPasses();
            }
            type(Qt::Key_Escape);
            expectKeyboardBackAt(focused);
            EXPECT_TRUE(shownTitles(bar) == plainTitles) << "a title left highlighted";

            // A menu opened by Alt and its letter. The matching game turns a card by them, the
            // menus' letters among them, and the calendar maker's menu has no letter: there Alt,
            // then Down, opens it. While a print preview shows, the menus stay shut.
            QAction* menuTitle = firstTitle(bar, false);
            if (menuTitle != nullptr && menuTitle->menu() != nullptr) {
                const QChar letter = accessKey(menuTitle->text());
                if (menuTitle->text().contains('&') &&
                    dynamic_cast<MatchingWindow*>(window.get()) == nullptr) {
                    typeLetterWithAlt(letter);
                } else {
                    pressAltAlone();
                    type(Qt::Key_Down);
                }
                ASSERT_EQ(QApplication::activePopupWidget(), menuTitle->menu());
                closeMenuByEsc();
                expectCurrentTitleHighlighted(plainTitles, "after Esc closed the menu Alt opened");
                typeWhatTheMenuBarPasses();
                type(Qt::Key_Escape);
                expectKeyboardBackAt(focused);
                EXPECT_TRUE(shownTitles(bar) == plainTitles) << "a title left highlighted";
            }
            EXPECT_EQ(firstChange(before, shown(mainWindow())), "");
        }
    }
}

// A letter or digit typed with Alt that no access key of the window takes types nothing: in every
// box that can be typed into, of every window in use, each such key leaves the box, and all the
// window shows, as it was, and the box keeps the keyboard.
TEST_F(KeysHeldAwayFromGamesTest, AnAltLetterNothingTakesTypesNothingInATextBox) {
    for (const WindowInUse& use : everyWindowInUse()) {
        SCOPED_TRACE(use.name);
        open(use);
        for (QWidget* box : textBoxesShown(*window)) {
            SCOPED_TRACE(
                QString("%1 %2").arg(box->objectName(), box->accessibleName()).toStdString());
            box->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            const QWidget* focused = QApplication::focusWidget();
            QString untaken = kLettersAndDigits;
            for (const QChar key : takenWithAlt(mainWindow())) {
                untaken.remove(key);
            }
            EXPECT_EQ(keysThatActed(untaken, typeLetterWithAlt), "");
            EXPECT_EQ(QApplication::focusWidget(), focused);
        }
    }
}

// The boxes where a person saw such a key type, after what was typed in them: the to-do list's
// item box while Save is off, a box of Family Names Entry; and the box in which a year's text is
// edited (where every key pressed, Alt too, marks the text as changed). The box keeps its text.
TEST_F(KeysHeldAwayFromGamesTest, AnAltLetterTypesNothingAfterWhatWasTyped) {
    const auto text = [](const QWidget& box) {
        const auto* line = qobject_cast<const QLineEdit*>(&box);
        return line != nullptr ? line->text()
                               : qobject_cast<const QPlainTextEdit*>(&box)->toPlainText();
    };
    const struct {
        WindowInUse use;
        std::function<QWidget*(QWidget&)> box;
        QString letters;
    } cases[] = {
        {{"to-do list", 13},
         [](QWidget& w) {
             auto& toDo = as<ToDoWindow>(w);
             EXPECT_FALSE(toDo.commandButtons[ToDoWindow::SaveButton]->isEnabled());
             return toDo.itemEntry[0];
         },
         "s"},
        {{"family names", 16},
         [](QWidget& w) { return as<FamilyNamesWindow>(w).nameBoxes[0]; },
         "zq"},
        {{"birthyear", 9,
          [](QWidget& window, FakePlatform&) {
              auto& birthyear = as<BirthyearWindow>(window);
              birthyear.yearBox->setCurrentIndex(1);
              birthyear.OpenInputPanel();
              birthyear.EditSeriousSide();
          }},
         [](QWidget& w) { return as<BirthyearWindow>(w).inputText; },
         "abz9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.use.name);
        open(c.use);
        QWidget* box = c.box(*window);
        box->setFocus();
        const QString before = text(*box);
        for (const QChar key : QString("Ann")) {
            type(key);
        }
        ASSERT_EQ(text(*box), before + "Ann");
        for (const QChar key : c.letters) {
            typeLetterWithAlt(key);
        }
        EXPECT_EQ(text(*box), before + "Ann");
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
}

// An open drop-down list takes Esc: the list closes alone, and the window stays open, showing
// what it showed with the list open. Every list shown in every window in use, opened by its keys.
TEST_F(KeysHeldAwayFromGamesTest, EscInAnOpenListClosesTheListAlone) {
    for (const WindowInUse& use : everyWindowInUse()) {
        SCOPED_TRACE(use.name);
        open(use);
        for (QComboBox* list : listsShown(*window)) {
            SCOPED_TRACE(list->accessibleName().toStdString());
            openList(*list);
            ASSERT_EQ(QApplication::activePopupWidget(), list->view()->window());
            const QStringList whileOpen = shown(mainWindow());
            type(Qt::Key_Escape);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            ASSERT_TRUE(window->isVisible());
            activate(); // as after a menu: the offscreen display does not give the keyboard back
            EXPECT_EQ(firstChange(whileOpen, shown(mainWindow())), "");
        }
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
        open(inPlay(game));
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

// What a box that can be typed into holds.
QString typedText(const QWidget& box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(&box)) {
        return line->text();
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&box)) {
        return plain->toPlainText();
    }
    return qobject_cast<const QTextEdit*>(&box)->toPlainText();
}

// The dialogs the program shows over its windows type no letter or digit typed with Alt that none
// of their access keys takes: in every box of each (a spin box's and an editable list's among
// them), the box keeps its text and the keyboard, and the dialog stays open.
TEST_F(KeysHeldAwayFromGamesTest, AnAltLetterNothingTakesTypesNothingInADialog) {
    QtDialogs dialogs;
    QtPrinter printer;
    QPageLayout layout = printer.defaultPageLayout();
    const Printer::Job job{"Thoughts", layout, 3, [](QPainter&, int) {}};
    const struct {
        const char* name;
        std::function<void()> show;
    } shownDialogs[] = {
        {"input box", [&] { dialogs.input("Enter a name", "Name", "Ann"); }},
        {"colour", [&] { dialogs.chooseColor(Qt::darkGreen); }},
        {"font",
         [&] {
             dialogs.chooseFont({"Serif", 12}, Dialogs::FontList::ScreenAndPrinterFonts);
         }},
        {"spelling",
         [&] {
             SpellingDialog spelling(dialogs, "teh", {"the", "ten"}, nullptr);
             spelling.exec();
         }},
        {"page setup", [&] { printer.pageSetup(layout, nullptr); }},
        {"print", [&] { printer.print(job, nullptr); }},
    };
    for (const auto& shownDialog : shownDialogs) {
        SCOPED_TRACE(shownDialog.name);
        QTimer look;
        bool seen = false;
        whileAsked(look, [&seen] {
            seen = true;
            QWidget* dialog = QApplication::activeModalWidget();
            const QList<QWidget*> boxes = textBoxesShown(*dialog);
            EXPECT_FALSE(boxes.isEmpty());
            QString untaken = kLettersAndDigits;
            for (const QChar key : takenWithAlt(*dialog)) {
                untaken.remove(key);
            }
            for (QWidget* box : boxes) {
                SCOPED_TRACE(QString("%1 %2 %3")
                                 .arg(box->metaObject()->className(), box->objectName(),
                                      box->accessibleName())
                                 .toStdString());
                box->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
                const QWidget* focused = QApplication::focusWidget(); // a spin box for its text
                const QString before = typedText(*box);
                for (const QChar key : untaken) {
                    typeLetterWithAlt(key);
                }
                EXPECT_EQ(typedText(*box), before);
                EXPECT_EQ(QApplication::focusWidget(), focused);
                ASSERT_EQ(QApplication::activeModalWidget(), dialog);
            }
            dialog->close();
        });
        shownDialog.show();
        EXPECT_TRUE(seen) << "the dialog was not shown";
    }
}

} // namespace
