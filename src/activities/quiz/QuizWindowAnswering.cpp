// The quiz window's answering: choices by click or key, the verdict, and the self-judged mode.
#include "QuizWindow.h"

#include "ColorNumber.h"
#include "Panel3D.h"
#include "PanelColours.h"

#include <QMenu>
#include <QPushButton>

// Undoes what JudgeChoice paints on a choice: both verdict colourings and the correct-answer mark.
void QuizWindow::clearAnswerPanel(Panel3D* panel) {
    panel->setBackColour(systemDefaultColour());
    panel->setForeColour(ColorNumber::palette(0));
    panel->setAnswerMark(false);
}

// The key code minus 'A' gives the position, so Qt::Key_C gives 2. In the None mode only D,
// position 3, passes, since that is the key that reveals the answer.
void QuizWindow::KeyToChoice(int code) {
    const int position = code - 'A';
    if (position < 0 || position > 3 || (DifficultyMode == AnswerMode::None && position != 3)) {
        return;
    }
    ClickChoice(position);
}

// While the placeholder text is in the question panel, no question is open, so the click only
// prompts; AnswerClicks counts clicks since ChooseCell reset it.
void QuizWindow::ClickChoice(int position) {
    if (questionPanel->caption() == kNoQuestionShown) {
        ShowClickPrompt();
        return;
    }
    ++AnswerClicks;
    JudgeChoice(position);
}

// D in the None mode reveals the answer once; a second D finds Yes and No showing and stops there.
// A click after the first still prompts, then stops at QuestionAnswered.
void QuizWindow::JudgeChoice(int position) {
    if (position == 3 && DifficultyMode == AnswerMode::None && QuestionAnswered == 0) {
        QuestionAnswered = 1;
        RevealAnswer();
        return;
    }
    if (yesNoButtons[0]->isVisible() && DifficultyMode == AnswerMode::None) {
        return;
    }
    if (AnswerClicks > 1) {
        ShowClickPrompt();
    }
    if (QuestionAnswered == 1 || QuestionOpen == 0) {
        return;
    }
    // State 2 frees the cell for ChooseCell, which refuses new cells while the current one is
    // still at 1.
    QuestionAnswered = 1;
    boardCells[std::size_t(CurrentCell)]->setBackColour(systemDefaultColour());
    CellState[std::size_t(CurrentCell)] = 2;
    Panel3D* chosen = answerPanels[std::size_t(position)];
    if (isRightChoice(question_, position)) {
        // CorrectSoundTest tells finishVerdict which sound to play.
        program_.CorrectSoundTest = 1;
        chosen->setBackColour(ColorNumber::palette(1));
        chosen->setForeColour(ColorNumber::palette(15));
        verdictPanel->setForeColour(ColorNumber::palette(1));
        verdictPanel->setCaption("That is Correct!");
        MarkCell();
    } else {
        program_.CorrectSoundTest = 0;
        program_.NoDropPointer();
        // The right choice is marked and coloured as a correct pick would be, beside the wrong one
        // in palette 4.
        Panel3D* correct = answerPanels[std::size_t(question_.correctPosition)];
        correct->setAnswerMark(true);
        correct->setBackColour(ColorNumber::palette(1));
        correct->setForeColour(ColorNumber::palette(15));
        chosen->setBackColour(ColorNumber::palette(4));
        chosen->setForeColour(ColorNumber::palette(7));
        verdictPanel->setForeColour(ColorNumber::palette(4));
        // The verdict is heard before the turn it passes.
        verdictPanel->setCaption("  Incorrect!  Correct Answer is: \r" + question_.correct);
        PassTurn();
    }
    // Topics are dealt after the mark or the pass, so dealBoardTopics sees the new captions.
    if (topicsBetweenPlayers()) {
        AssignBoardTopics();
    }
    setOptionsEnabled(true);
    finishVerdict();
    focusNextMove();
}

void QuizWindow::finishVerdict() {
    // The sound follows CorrectSoundTest, which is then cleared for the next verdict.
    const bool wrong = program_.CorrectSoundTest != 1;
    if (wrong) {
        program_.PlayIncorrectSound();
    } else {
        program_.PlayCorrectSound();
    }
    program_.CorrectSoundTest = 0;
    // A beep or silence is over at once: the no-drop pointer then stays a second to be seen.
    if (wrong && (program_.IncorrectSound == "99" || program_.IncorrectSound == "10")) {
        program_.PauseOneSecond();
    }
    program_.NormalPointer();
}

// Refused while no game runs or no question shows. While Yes and No wait, it asks for them, and
// after a self-judgement it does nothing. The Yes and No menu items appear only in the None mode.
void QuizWindow::RevealAnswer() {
    if (questionPanel->caption() == kNoQuestionShown || startButton->isEnabled()) {
        ShowClickPrompt();
        return;
    }
    if (yesNoButtons[0]->isVisible()) {
        ShowYesNoPrompt();
        return;
    }
    if (judgedByPlayers_) {
        return;
    }
    if (DifficultyMode == AnswerMode::None) {
        yesAction->setVisible(true);
        noAction->setVisible(true);
    }
    revealPanel->setCaption("The Correct Answer Is:\r" + question_.correct +
                            "\rWas Your Answer Correct?");
    for (QPushButton* button : yesNoButtons) {
        button->show();
    }
    yesNoButtons[0]->setFocus(Qt::OtherFocusReason);
}

// The menu items are hidden first, even when the guard returns. No (1) plays the incorrect sound
// and passes the turn; Yes marks the cell. Both free the cell with state 2, as JudgeChoice does.
void QuizWindow::SelfJudge(int answer) {
    yesAction->setVisible(false);
    noAction->setVisible(false);
    if (judgedByPlayers_ || !yesNoButtons[0]->isVisible()) {
        return;
    }
    judgedByPlayers_ = true;
    for (QPushButton* button : yesNoButtons) {
        button->hide();
    }
    boardCells[std::size_t(CurrentCell)]->setBackColour(systemDefaultColour());
    CellState[std::size_t(CurrentCell)] = 2;
    // The answer was told with the question put to the players; taking the question off tells
    // nothing new, so it is not told again.
    revealPanel->setLive(false);
    revealPanel->setCaption("The Correct Answer Is:\r" + question_.correct + "\r ");
    revealPanel->setLive(true);
    if (answer == 1) {
        program_.PlayIncorrectSound();
        PassTurn();
    } else {
        program_.PlayCorrectSound();
        MarkCell();
    }
    setOptionsEnabled(true);
    if (topicsBetweenPlayers()) {
        AssignBoardTopics();
    }
    focusNextMove();
}

void QuizWindow::focusNextMove() {
    // A keyboard goes on from the cell just played, or from Start once the game is over.
    QWidget* next = startButton->isEnabled() ? static_cast<QWidget*>(startButton)
                                             : boardCells[std::size_t(CurrentCell)];
    next->setFocus(Qt::OtherFocusReason);
}

// With Start enabled no game runs, so the prompt names Start; otherwise it names Topic.
void QuizWindow::ShowClickPrompt() {
    showDirections(QString("Please Click ") + (startButton->isEnabled() ? "Start" : "Topic") +
                   " to Continue");
}

void QuizWindow::ShowYesNoPrompt() {
    showDirections("Please select Yes or No to Continue");
}

void QuizWindow::showDirections(const QString& text) {
    services_.sound.beep();
    services_.dialogs.message(
        {text, "Activity Directions", Dialogs::Icon::Exclamation, Dialogs::Buttons::Ok});
}
