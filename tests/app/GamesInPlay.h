#pragma once

#include "CrosswordWindow.h"
#include "FakePlatform.h"
#include "HangmanWindow.h"
#include "ListBox.h"
#include "MatchingWindow.h"
#include "Panel3D.h"
#include "ProgramState.h"
#include "QuizWindow.h"
#include "QuotesWindow.h"
#include "ScramblerWindow.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

template <typename Window> Window& as(QWidget& window) {
    return dynamic_cast<Window&>(window);
}

// A game window of the program, as the main window opens it, and how a game starts in it.
struct GameInPlay {
    const char* name;
    int button; // the main window's toolbar button that opens it
    // Starts a game and leaves the focus where the game puts it.
    std::function<void(QWidget&, FakePlatform&)> start;
    // A control of the board, where the right button pops the Options menu up.
    std::function<QWidget*(QWidget&)> board;
    // What the main window sets as it opens the window: the matching game's level.
    std::function<void(ProgramState&)> chosen = [](ProgramState&) {};
};

inline void leftClick(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
}

// The matching game of a level, opened by its button as the main window opens it: the button's
// level set first.
inline GameInPlay matchingGameInPlay(const char* name, int button, int levelOne) {
    return {name, button,
            [levelOne](QWidget& w, FakePlatform&) {
                auto& matching = as<MatchingWindow>(w);
                EXPECT_TRUE(w.windowTitle().endsWith(QString("Level %1").arg(2 - levelOne)));
                leftClick(matching.startButton);
                // The second card of a pair gives Exit the focus; the pair matched or not, cards
                // remain.
                leftClick(matching.cardButtons[0]);
                leftClick(matching.cardButtons[1]);
            },
            [](QWidget& w) { return as<MatchingWindow>(w).playerCountOptions[0]; },
            [levelOne](ProgramState& program) { program.MatchLevelOne = levelOne; }};
}

// Every game window, in the order of the main window's buttons.
inline const GameInPlay kGamesInPlay[] = {
    {"crossword", 2,
     [](QWidget& w, FakePlatform&) {
         leftClick(as<CrosswordWindow>(w).startButton);
         leftClick(as<CrosswordWindow>(w).usePuzzleButton);
     },
     [](QWidget& w) { return as<CrosswordWindow>(w).acrossList->viewport(); }},
    {"quotes", 3,
     [](QWidget& w, FakePlatform& fake) {
         // The first quote's ten boxes, each moved on by one place.
         for (int slot = 1; slot <= 10; ++slot) {
             fake.random.draws.push_back((slot - 0.5) / 10);
         }
         leftClick(as<QuotesWindow>(w).startButton);
     },
     [](QWidget& w) { return as<QuotesWindow>(w).mainPanelFrame; }},
    {"hangman", 4, [](QWidget& w, FakePlatform&) { leftClick(as<HangmanWindow>(w).startButton); },
     [](QWidget& w) { return as<HangmanWindow>(w).messagePanel; }},
    {"tic-tac-toe", 5,
     [](QWidget& w, FakePlatform&) {
         leftClick(as<QuizWindow>(w).startButton);
         leftClick(as<QuizWindow>(w).boardCells[0]); // its question gives Exit the focus
     },
     [](QWidget& w) { return as<QuizWindow>(w).boardCells[4]; }},
    matchingGameInPlay("matching level 1", 6, 1),
    matchingGameInPlay("matching level 2", 7, 0),
    {"scrambler", 8,
     [](QWidget& w, FakePlatform&) { leftClick(as<ScramblerWindow>(w).startButton); },
     [](QWidget& w) { return as<ScramblerWindow>(w).timerButtons[0]; }},
};

inline const GameInPlay& gameInPlay(std::string_view name) {
    return *std::find_if(std::begin(kGamesInPlay), std::end(kGamesInPlay),
                         [name](const GameInPlay& game) { return game.name == name; });
}
