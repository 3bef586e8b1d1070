// While a game runs, a key meant to go on never ends it: Space or Enter on Exit, where the game
// puts the focus for its keys or a Tab leaves it, does nothing, and the game goes on. Exit ends a
// running game by its click, its access key or Esc; between games Enter presses it as before.
#include "ActivityWindow.h"
#include "FakePlatform.h"
#include "GamesInPlay.h"
#include "Panel3D.h"
#include "RegisterWindows.h"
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
    const GameInPlay& play;
    // The ways Exit ends a game of the window: hangman and tic-tac-toe take Esc for none, the
    // matching game gives Alt+X to card X.
    QList<Ending> endings;
    std::function<bool(QWidget&)> running;
    std::function<QPushButton*(QWidget&)> exit;
};

Game matchingGame(const char* name) {
    return {gameInPlay(name),
            {Ending::Esc, Ending::Click},
            [](QWidget& w) { return !as<MatchingWindow>(w).startButton->isEnabled(); },
            [](QWidget& w) { return as<MatchingWindow>(w).exitButton; }};
}

const Game kGames[] = {
    {gameInPlay("crossword"),
     {Ending::Esc, Ending::Click, Ending::AccessKey},
     [](QWidget& w) { return as<CrosswordWindow>(w).EntryLock == 0; },
     [](QWidget& w) { return as<CrosswordWindow>(w).exitButton; }},
    {gameInPlay("quotes"),
     {Ending::Esc, Ending::Click, Ending::AccessKey},
     [](QWidget& w) { return as<QuotesWindow>(w).checkButton->isEnabled(); },
     [](QWidget& w) { return as<QuotesWindow>(w).exitButton; }},
    {gameInPlay("hangman"),
     {Ending::Click, Ending::AccessKey},
     [](QWidget& w) { return !as<HangmanWindow>(w).startButton->isEnabled(); },
     [](QWidget& w) { return as<HangmanWindow>(w).exitButton; }},
    {gameInPlay("tic-tac-toe"),
     {Ending::Click, Ending::AccessKey},
     [](QWidget& w) { return !as<QuizWindow>(w).startButton->isEnabled(); },
     [](QWidget& w) { return as<QuizWindow>(w).exitButton; }},
    matchingGame("matching level 1"),
    matchingGame("matching level 2"),
    {gameInPlay("scrambler"),
     {Ending::Esc, Ending::Click, Ending::AccessKey},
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
        game.play.chosen(services.program);
        window = services.windows.create(game.play.button, services);
        window->show();
        QApplication::setActiveWindow(window.get());
        QCoreApplication::processEvents();
        return *window;
    }

    // The game started, and Exit holding the focus as the game or a Tab leaves it.
    QPushButton* startWithExitFocused(const Game& game) {
        QWidget& shown = open(game);
        game.play.start(shown, fake);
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
        SCOPED_TRACE(game.play.name);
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
                leftClick(exit);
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
