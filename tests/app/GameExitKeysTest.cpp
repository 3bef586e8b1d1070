// While a game runs, a key meant to go on never ends it: Space or Enter on Exit, where the game
// puts the focus for its keys or a Tab leaves it, does nothing, and the game goes on. Exit ends a
// running game by its click, its access key or Esc; between games Enter presses it as before.
#include "ActivityWindow.h"
#include "CrosswordWindow.h"
#include "FakePlatform.h"
#include "HangmanWindow.h"
#include "MatchingWindow.h"
#include "Panel3D.h"
#include "QuizWindow.h"
#include "QuotesWindow.h"
#include "RegisterWindows.h"
#include "ScramblerWindow.h"
#include "Services.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

enum class Ending { Esc, Click, AccessKey };

struct Game {
    const char* name;
    int button;
    // The ways Exit ends a game of the window: hangman and tic-tac-toe take Esc for none, the
    // matching game gives Alt+X to card X.
    QList<Ending> endings;
    // Starts a game and leaves the focus where the game puts it.
    std::function<void(QWidget&, FakePlatform&)> start;
    std::function<bool(QWidget&)> running;
    std::function<QPushButton*(QWidget&)> exit;
    // What the main window sets as it opens the window: the matching game's level.
    std::function<void(ProgramState&)> chosen = [](ProgramState&) {};
};

template <typename Window> Window& as(QWidget& window) {
    return dynamic_cast<Window&>(window);
}

void click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
}

// The matching game of a level, opened by its button as the main window opens it: the button's
// level set first.
Game matchingGame(const char* name, int button, int levelOne) {
    return {name,
            button,
            {Ending::Esc, Ending::Click},
            [levelOne](QWidget& w, FakePlatform&) {
                auto& matching = as<MatchingWindow>(w);
                EXPECT_TRUE(w.windowTitle().endsWith(QString("Level %1").arg(2 - levelOne)));
                click(matching.startButton);
                // The second card of a pair gives Exit the focus; the pair matched or not, cards
                // remain.
                click(matching.cardButtons[0]);
                click(matching.cardButtons[1]);
            },
            [](QWidget& w) { return !as<MatchingWindow>(w).startButton->isEnabled(); },
            [](QWidget& w) { return as<MatchingWindow>(w).exitButton; },
            [levelOne](ProgramState& program) { program.MatchLevelOne = levelOne; }};
}

const Game kGames[] = {
    {"crossword",
     2,
     {Ending::Esc, Ending::Click, Ending::AccessKey},
     [](QWidget& w, FakePlatform&) {
         click(as<CrosswordWindow>(w).startButton);
         click(as<CrosswordWindow>(w).usePuzzleButton);
     },
     [](QWidget& w) { return as<CrosswordWindow>(w).EntryLock == 0; },
     [](QWidget& w) { return as<CrosswordWindow>(w).exitButton; }},
    {"quotes",
     3,
     {Ending::Esc, Ending::Click, Ending::AccessKey},
     [](QWidget& w, FakePlatform& fake) {
         // The first quote's ten boxes, each moved on by one place.
         for (int slot = 1; slot <= 10; ++slot) {
             fake.random.draws.push_back((slot - 0.5) / 10);
         }
         click(as<QuotesWindow>(w).startButton);
     },
     [](QWidget& w) { return as<QuotesWindow>(w).checkButton->isEnabled(); },
     [](QWidget& w) { return as<QuotesWindow>(w).exitButton; }},
    {"hangman",
     4,
     {Ending::Click, Ending::AccessKey},
     [](QWidget& w, FakePlatform&) { click(as<HangmanWindow>(w).startButton); },
     [](QWidget& w) { return !as<HangmanWindow>(w).startButton->isEnabled(); },
     [](QWidget& w) { return as<HangmanWindow>(w).exitButton; }},
    {"tic-tac-toe",
     5,
     {Ending::Click, Ending::AccessKey},
     [](QWidget& w, FakePlatform&) {
         click(as<QuizWindow>(w).startButton);
         click(as<QuizWindow>(w).boardCells[0]); // its question gives Exit the focus
     },
     [](QWidget& w) { return !as<QuizWindow>(w).startButton->isEnabled(); },
     [](QWidget& w) { return as<QuizWindow>(w).exitButton; }},
    matchingGame("matching level 1", 6, 1),
    matchingGame("matching level 2", 7, 0),
    {"scrambler",
     8,
     {Ending::Esc, Ending::Click, Ending::AccessKey},
     [](QWidget& w, FakePlatform&) { click(as<ScramblerWindow>(w).startButton); },
     [](QWidget& w) { return as<ScramblerWindow>(w).game().WordInPlay == 1; },
     [](QWidget& w) { return as<ScramblerWindow>(w).exitButton; }},
};

class GameExitKeysTest : public ::testing::Test {
protected:
    GameExitKeysTest() {
        fake.folder.install(KORVANE_SHIPPED_DATA_DIR);
        registerWindows(services.windows);
    }

    QWidget& open(const Game& game) {
        game.chosen(services.program);
        window = services.windows.create(game.button, services);
        window->show();
        QApplication::setActiveWindow(window.get());
        QCoreApplication::processEvents();
        return *window;
    }

    // The game started, and Exit holding the focus as the game or a Tab leaves it.
    QPushButton* startWithExitFocused(const Game& game) {
        QWidget& shown = open(game);
        game.start(shown, fake);
        QPushButton* exit = game.exit(shown);
        if (QApplication::focusWidget() != exit) {
            exit->setFocus(Qt::TabFocusReason);
        }
        return exit;
    }

    FakePlatform fake;
    Services services{fake.platform};
    std::unique_ptr<QWidget> window;
};

TEST_F(GameExitKeysTest, EnterOrSpaceOnExitEndsNoRunningGameWhileItsOwnWaysDo) {
    for (const Game& game : kGames) {
        SCOPED_TRACE(game.name);
        QPushButton* exit = startWithExitFocused(game);
        ASSERT_TRUE(game.running(*window));
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            QTest::keyClick(exit, key);
            EXPECT_TRUE(window->isVisible()) << key;
            EXPECT_TRUE(game.running(*window)) << key;
        }
        for (const Ending ending : game.endings) {
            SCOPED_TRACE(int(ending));
            exit = startWithExitFocused(game);
            switch (ending) {
            case Ending::Esc:
                QTest::keyClick(exit, Qt::Key_Escape);
                break;
            case Ending::Click:
                click(exit);
                break;
            case Ending::AccessKey:
                // The button shows itself pressed for a moment, then acts.
                QTest::keyClick(exit, Qt::Key_X, Qt::AltModifier);
                break;
            }
            EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }, 2000));
        }
        // With no game running Enter presses Exit.
        QWidget& idle = open(game);
        game.exit(idle)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(game.exit(idle), Qt::Key_Return);
        EXPECT_FALSE(idle.isVisible());
    }
}

} // namespace
