// The word scrambler window's play: Start / Next, typing and judging the attempts, the turns,
// and the options that set up the game.
#include "ScramblerWindow.h"

#include "Announcement.h"
#include "ColorNumber.h"
#include "Command3D.h"
#include "GuardedStretch.h"
#include "OptionGroup.h"
#include "Panel3D.h"
#include "Random.h"
#include "StatusBar.h"
#include "Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace {

// Colour numbers of the 16-colour palette.
constexpr int kBlack = 0;
constexpr int kDarkBlue = 1;
constexpr int kDarkRed = 4;
constexpr int kLightGreen = 10;
constexpr int kLightRed = 12;
constexpr int kYellow = 14;
// Back colours of the attempt panels: the open colour goes behind the attempt being typed, the
// closed colour behind the other.
const QColor kOpenBack(0xFF, 0xFF, 0xFF);
const QColor kClosedBack(0xC0, 0xC0, 0xC0);

QColor colour(int number) {
    return ColorNumber::palette(number);
}

// Puts a space between letters so a screen reader says them one by one: "TAC" becomes "T A C". An
// empty word gives an empty string.
QString spelled(const QString& word) {
    QStringList letters;
    for (const QChar letter : word) {
        letters.append(letter);
    }
    return letters.join(' ');
}

} // namespace

// The whole start runs inside stretch_->run. With nothing loaded, it shows the load error, sets
// SharedState and leaves every control as it was.
void ScramblerWindow::StartNextScramble() {
    stretch_->run([this] {
        showStatus(windowTitle());
        if (!loaded_) {
            program_.ActivityLoadErrorMessage();
            program_.SharedState = 19;
            return;
        }
        typePointer->show();
        // panelsHidden_ 0 means the side panels show. When they are hidden, SetViewPanels has
        // already hidden the reward.
        if (panelsHidden_ == 0) {
            rewardPanel->hide();
        }
        // At 11 per cent of the side panel's height the pointer aims at the first attempt; judge
        // moves it to 62 per cent for the second.
        typePointer->move(typePointer->x(), int(0.11 * rewardSidePanel->height()));
        // When startWord returns true, the level option is selected again at DifficultyLevel - 1,
        // so the buttons follow the game's level.
        const bool rolledOver = game_.startWord();
        if (rolledOver) {
            levelOptions_->select(game_.DifficultyLevel - 1);
        }
        // Passing false means a word is in play: Check goes on, and Start, Next and the option
        // frames go off.
        setWordControlsEnabled(false);
        if (game_.PlayerCount > 1) {
            lowerPanels[4]->setCaption(QString("Player %1").arg(game_.CurrentPlayer));
        }
        // Clears the last word's colours and missed marks before the first attempt is opened.
        ResetAttemptButtons();
        firstAttemptButton->setOpenSetting(Command3D::kOpen);
        helpPanel->setCaption({});
        messagePanel->setCaption({}); // the last word's verdict goes before the timer question
        scrambledWordPanel->setCaption(game_.ScrambledWord);
        firstAttemptPanel->setBackColour(kOpenBack);
        secondAttemptPanel->setBackColour(kClosedBack);
        // The first attempt's caption becomes the typed text, so it starts empty. The second keeps
        // its label until it is opened.
        firstAttemptButton->setCaption({});
        secondAttemptButton->setCaption("Second Attempt");
        // timerOption_ 2 is On, because SetTimerOption stores index + 1. The seconds are asked
        // only while timerStage_ is still 1.
        if (timerOption_ == 2 && timerStage_ == 1) {
            askTimerSeconds();
        }
        // Told letter by letter, once the timer's question is answered, as the attempt begins:
        // the scrambled letters make no word to say.
        Announcement::announce(*scrambledWordPanel, spelled(game_.ScrambledWord));
        firstAttemptButton->setFocus(Qt::OtherFocusReason);
        // A stage below 1 means the timer is off, so the bar's caption is emptied instead of
        // starting a countdown.
        if (timerStage_ < 1) {
            optionFrames[1]->setEnabled(false);
            countdownBar->setCaption({});
        } else {
            startCountdown();
        }
        messagePanel->setForeColour(colour(kLightGreen));
        messagePanel->setCaption(
            game_.PlayerCount == 1
                ? QString("Please Type First Attempt")
                : QString("Player %1 Please Type First Attempt").arg(game_.CurrentPlayer));
        // Start reads Next from the first word on; SetPlayers puts Start back.
        startButton->setText("&Next");
        ShowWordsUsedPercent();
        // While typing, Check, Exit and the two check boxes take focus only by click, so Tab does
        // not leave the attempts.
        SetAttemptTabStops(false);
    });
}

void ScramblerWindow::CheckAttempt() {
    // Outside a word in play, keys and clicks do nothing; judge checks the state again inside the
    // stretch.
    if (game_.WordInPlay != 1) {
        return;
    }
    stretch_->run([this] { judge(); });
}

void ScramblerWindow::SubmitAttempt() {
    if (game_.WordInPlay != 1) {
        return;
    }
    stretch_->run([this] { judge(); });
}

void ScramblerWindow::TypeAttemptKey(int code) {
    if (game_.WordInPlay != 1 || code == ' ') {
        return; // Space submits the attempt, as Enter does; it types nothing
    }
    // Code 8 with nothing typed is dropped before it reaches the game.
    if (code == 8 && game_.TypedText.isEmpty()) {
        return;
    }
    // During the second attempt, each key clears the first miss's verdict from the message panel.
    if (game_.AttemptState == 2) {
        messagePanel->setCaption({});
    }
    // A Beep result rings the bell and leaves the caption as it was.
    if (game_.typeKey(code) == ScramblerGame::Typed::Beep) {
        services_.sound.beep();
        return;
    }
    (game_.AttemptState == 1 ? firstAttemptButton : secondAttemptButton)
        ->setCaption(game_.TypedText);
}

void ScramblerWindow::judge() {
    if (game_.WordInPlay != 1) {
        return;
    }
    // With the timer on, each judged attempt moves the stage on from 1. So askTimerSeconds runs
    // only for the first word after the timer is switched on.
    if (timerStage_ > 0) {
        ++timerStage_;
    }
    // Read before check, which may move both the attempt state and the current player on.
    const int attempt = game_.AttemptState;
    // The attempts are judged from the button captions, where TypeAttemptKey put the typed text.
    const QString first = firstAttemptButton->caption();
    const QString second = secondAttemptButton->caption();
    // player follows game_.CurrentPlayer, which check may pass to the next player. scorer keeps
    // who answered, for the score and the "Again" caption.
    int& player = game_.CurrentPlayer;
    const int scorer = player;
    const ScramblerGame::Judgement judgement = game_.check(player, first, second);
    // A first miss opens the second attempt and returns with the word still in play and the
    // countdown running.
    if (judgement == ScramblerGame::Judgement::FirstMiss) {
        messagePanel->setForeColour(colour(kLightRed));
        firstAttemptButton->setForeColour(colour(kDarkRed));
        firstAttemptButton->setOpenSetting(0);
        firstAttemptButton->setMissed(true);
        secondAttemptButton->setOpenSetting(Command3D::kOpen);
        firstAttemptPanel->setBackColour(kClosedBack);
        secondAttemptPanel->setBackColour(kOpenBack);
        messagePanel->setCaption("Incorrect - Please Type Second Attempt");
        program_.PlayIncorrectSound();
        if (helpDisplayOn_ == 1) {
            helpPanel->setCaption(game_.CurrentHelp);
        }
        if (timerStage_ > 0) {
            countdown_.start(timerSeconds_); // a fresh countdown for the second attempt
            countdownBar->setFloodPercent(countdown_.bar());
        }
        secondAttemptButton->setCaption({});
        // At 62 per cent of the side panel's height the pointer aims at the second attempt.
        typePointer->move(typePointer->x(), int(0.62 * rewardSidePanel->height()));
        secondAttemptButton->setFocus(Qt::OtherFocusReason);
        return;
    }
    // From here the word is over, either answered right or missed twice.
    stopCountdown();
    typePointer->hide();
    if (judgement == ScramblerGame::Judgement::Right) {
        (attempt == 1 ? firstAttemptButton : secondAttemptButton)->setForeColour(colour(kDarkBlue));
        messagePanel->setForeColour(colour(kYellow));
        if (panelsHidden_ == 0) {
            rewardPanel->show();
        }
        messagePanel->setCaption("Very Good - That is CORRECT!");
        // PlayerOption 0 is Until Wrong, the first turn option, so a right answer keeps the turn
        // with the same player.
        if (game_.PlayerCount > 1 && game_.PlayerOption == 0) {
            lowerPanels[4]->setCaption(QString("Player %1 Again").arg(scorer));
        }
    } else {
        messagePanel->setForeColour(colour(kLightRed));
        secondAttemptButton->setForeColour(colour(kDarkRed));
        secondAttemptButton->setOpenSetting(0);
        secondAttemptButton->setMissed(true);
        secondAttemptPanel->setBackColour(kClosedBack);
        messagePanel->setCaption("SORRY - Both Attempts Incorrect");
        helpPanel->setCaption("Correct word is: " + game_.CurrentWord);
    }
    // The accuracy bar is shown only for a single player.
    if (game_.PlayerCount == 1) {
        accuracyBar->setFloodPercent(game_.accuracy());
    }
    // The score goes to the one who answered, even when the turn has passed on.
    showScore(scorer);
    setWordControlsEnabled(true);
    SetAttemptTabStops(true);
    FocusStartButton();
    // The sound plays after the controls are set, so Start already has focus when it sounds.
    if (judgement == ScramblerGame::Judgement::Right) {
        program_.PlayCorrectSound();
    } else {
        program_.PlayIncorrectSound();
    }
    // When the turn has passed, only the new player's box is enabled: for player 3, that is box
    // index 2.
    if (game_.PlayerCount > 1 && player != scorer) {
        lowerPanels[4]->setCaption(QString("Player %1").arg(player));
        for (int box = 0; box < 4; ++box) {
            scoreBoxes[std::size_t(box)]->setEnabled(box == player - 1);
        }
        scorePanels[std::size_t(player - 1)]->setEnabled(true);
    }
}

// player counts from 1; both the panel and the score are found at index player - 1.
void ScramblerWindow::showScore(int player) {
    Panel3D* score = scorePanels[std::size_t(player - 1)];
    // Shown first: a score is told as it changes only while it shows.
    score->show();
    // The caption is a space followed by the score, e.g. " 7".
    score->setCaption(" " + QString::number(game_.PlayerScores[std::size_t(player - 1)]));
}

// true means between words: Start, Next and the options go on and Check goes off. false reverses
// each of these.
void ScramblerWindow::setWordControlsEnabled(bool betweenWords) {
    startButton->setEnabled(betweenWords);
    nextAction->setEnabled(betweenWords);
    // Once any word has started, the menu offers Next instead of Start; SetPlayers swaps them
    // back.
    nextAction->setVisible(true);
    startAction->setVisible(false);
    checkButton->setEnabled(!betweenWords);
    checkAction->setEnabled(!betweenWords);
    leftToolbarButton(2)->setEnabled(!betweenWords);
    for (QGroupBox* frame : optionFrames) {
        frame->setEnabled(betweenWords);
    }
    // The turn option matters only with several players, and only between words.
    const bool players = betweenWords && game_.PlayerCount > 1;
    playerOptionFrame->setEnabled(players);
    playerOptionMenu->menuAction()->setEnabled(players);
    timerAction->setEnabled(betweenWords);
    playersMenu->menuAction()->setEnabled(betweenWords);
    levelMenu->menuAction()->setEnabled(betweenWords);
}

// StrongFocus puts the four controls in the Tab order; ClickFocus keeps them out of it.
void ScramblerWindow::SetAttemptTabStops(bool stops) {
    for (QWidget* control : std::initializer_list<QWidget*>{checkButton, exitButton,
                                                            helpDisplayCheck, viewPanelsCheck}) {
        control->setFocusPolicy(stops ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void ScramblerWindow::ResetAttemptButtons() {
    for (Command3D* attempt : {firstAttemptButton, secondAttemptButton}) {
        attempt->setForeColour(colour(kBlack));
        attempt->setOpenSetting(0);
        attempt->setMissed(false);
    }
    firstAttemptButton->setCaption("First Attempt");
    secondAttemptButton->setCaption("Second Attempt");
}

// With no attempt open (state neither 1 nor 2), focus goes to Start.
void ScramblerWindow::focusOpenAttempt() {
    if (game_.AttemptState == 1) {
        firstAttemptButton->setFocus(Qt::OtherFocusReason);
    } else if (game_.AttemptState == 2) {
        secondAttemptButton->setFocus(Qt::OtherFocusReason);
    } else {
        FocusStartButton();
    }
}

void ScramblerWindow::ShowWordsUsedPercent() {
    const int percent = game_.wordsUsedPercent();
    const QString shown = QString::number(percent) + "%";
    wordsUsedLabel->setText(shown);
    wordsUsedGauge->setFloodPercent(percent);
    // Told when the level or its count changes ("Level 2 Words Used 0%").
    const QString told = wordsUsedPanel->shownText() + ' ' + shown;
    // Told only when the text differs from the last one told, so Next at an unchanged percent
    // stays silent.
    if (told != toldWordsUsed_) {
        toldWordsUsed_ = told;
        Announcement::announce(*wordsUsedLabel, told);
    }
}

// index 0 to 3 gives one to four players. The board is reset, and Start returns on both the button
// and the menu.
void ScramblerWindow::SetPlayers(int index) {
    game_.setPlayers(index + 1);
    rewardPanel->hide();
    for (int i = 0; i < 4; ++i) {
        playersActions[std::size_t(i)]->setChecked(i == index);
    }
    accuracyBar->setFloodPercent(0);
    startButton->setText("&Start");
    nextAction->setVisible(false);
    startAction->setVisible(true);
    scrambledWordPanel->setCaption("Scrambled Word");
    ResetAttemptButtons();
    helpPanel->setCaption({});
    messagePanel->setCaption({});
    for (int i = 0; i < 4; ++i) {
        scorePanels[std::size_t(i)]->setCaption({});
        // The third and fourth players' scores show once they first score.
        if (i >= 2) {
            scorePanels[std::size_t(i)]->hide();
        }
        // At least two boxes always show, since a single player uses Score and Accuracy. Three
        // players show boxes 0 to 2.
        scoreBoxes[std::size_t(i)]->setVisible(i < std::max(2, game_.PlayerCount));
        // Box 0 is always enabled. Box 1 is enabled too, but only for one player, where it holds
        // the accuracy.
        scoreBoxes[std::size_t(i)]->setEnabled(i == 0 || (game_.PlayerCount == 1 && i == 1));
    }
    arrangeScoreBox();
    const bool several = game_.PlayerCount > 1;
    for (QRadioButton* option : turnButtons) {
        option->setEnabled(several);
    }
    playerOptionMenu->menuAction()->setEnabled(several);
    scoreBoxes[0]->setCaption(several ? "Player 1" : "Score");
    scoreBoxes[1]->setCaption(several ? "Player 2" : "Accuracy");
    accuracyBar->setVisible(!several);
    lowerPanels[4]->setCaption(several ? "Player 1 Starts" : "");
    // With who starts, the score boxes now shown are told by their headings.
    QStringList told{lowerPanels[4]->shownText()};
    // Collects the headings of the visible boxes, using the same max(2, PlayerCount) as above.
    std::for_each(scoreBoxes.begin(), scoreBoxes.begin() + std::max(2, game_.PlayerCount),
                  [&told](const Panel3D* box) { told << box->shownText(); });
    // Empty texts, such as the one-player turn caption, are dropped before joining.
    told.removeAll(QString());
    Announcement::announce(*lowerPanels[4], told.join(". "));
}

void ScramblerWindow::arrangeScoreBox() {
    const Panel3D* box = lowerPanels[4];
    Panel3D* first = scoreBoxes[0];
    // For one player, the two boxes stack at 27 per cent across and 14 per cent down, 15 twips
    // apart.
    if (game_.PlayerCount <= 1) {
        first->move(int(0.27 * box->width()), int(0.14 * box->height()));
        scoreBoxes[1]->move(first->x(), first->y() + first->height() + Twips::toPixels(15));
        playerOptionFrame->setEnabled(false);
        return;
    }
    // Turn options can change only while no word is in play.
    playerOptionFrame->setEnabled(game_.WordInPlay == 0);
    // With several players, the boxes form a two-by-two grid, each overlapping its neighbour by 15
    // twips.
    const int overlap = Twips::toPixels(15);
    first->move(int(0.045 * box->width()), int(0.2 * box->width()));
    scoreBoxes[1]->move(first->x() + first->width() - overlap, first->y());
    scoreBoxes[2]->move(first->x(), first->y() + first->height() - overlap);
    scoreBoxes[3]->move(scoreBoxes[1]->x(), scoreBoxes[2]->y());
}

void ScramblerWindow::SetTimerOption(int index) {
    // index 0 is Off and 1 is On. timerOption_ becomes 1 or 2 and timerStage_ 0 or 1, the stage at
    // which StartNextScramble asks for the seconds.
    timerOption_ = index + 1;
    timerStage_ = index;
    countdownBar->setVisible(timerOption_ == 2);
    countdownBar->setCaption({});
    timerAction->setChecked(timerOption_ == 2);
}

void ScramblerWindow::SetDifficultyLevel(int index) {
    // The level is index + 1. The board returns to its labels and the reward is hidden.
    game_.setLevel(index + 1);
    scrambledWordPanel->setCaption("Scrambled Word");
    helpPanel->setCaption({});
    messagePanel->setForeColour(colour(kLightGreen));
    messagePanel->setCaption("Information Panel");
    ResetAttemptButtons();
    rewardPanel->hide();
    for (int i = 0; i < 6; ++i) {
        levelActions[std::size_t(i)]->setChecked(i == index);
    }
    wordsUsedPanel->setCaption(QString("Level %1\rWords Used").arg(index + 1));
    ShowWordsUsedPercent();
}

void ScramblerWindow::SetPlayerOption(int index) {
    // 0 keeps the turn until a wrong answer and 1 passes it on. The two menu actions are checked
    // to match.
    game_.PlayerOption = index;
    untilWrongAction->setChecked(index == 0);
    nextPlayerAction->setChecked(index == 1);
    FocusStartButton();
}

void ScramblerWindow::SetViewPanels() {
    const bool shown = viewPanelsCheck->isChecked();
    viewPanelsAction->setChecked(shown);
    wordsUsedPanel->setVisible(shown);
    rewardSidePanel->setVisible(shown);
    if (!shown) {
        rewardPanel->hide();
    }
    // StartNextScramble and judge read this to leave the reward hidden while the panels are.
    panelsHidden_ = shown ? 0 : 1;
    focusOpenAttempt();
}

void ScramblerWindow::ApplyHelpDisplay() {
    const bool on = helpDisplayCheck->isChecked();
    helpDisplayAction->setChecked(on);
    if (on) {
        // During the second attempt the current hint shows at once; otherwise a placeholder stays
        // until a first miss brings the hint up.
        helpPanel->setCaption(game_.AttemptState == 2
                                  ? game_.CurrentHelp
                                  : QString("Help Information will be Displayed Here."));
    } else {
        helpPanel->setCaption("Help Not Selected");
    }
    // judge reads this to put the hint up after a first miss.
    helpDisplayOn_ = on ? 1 : 0;
    focusOpenAttempt();
}
