// The quiz window's board: Start, topics on the cells, choosing a cell, marks, lines and tallies.
#include "QuizWindow.h"

#include "Announcement.h"
#include "ColorNumber.h"
#include "DisplayText.h"
#include "Panel3D.h"
#include "PanelColours.h"
#include "Random.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace {

// Shown in the turn panel when nine marks make no line.
const QString kCatWins = QStringLiteral("Sorry! The Cat Wins This Game!");

// Attempts at drawing a question that the "None" mode can ask before the cell gives up; a level
// with one askable question in a hundred still finds it.
constexpr int kDrawAttempts = 2000;

} // namespace

// Whose turn it is lives only in the turn panel's caption.
bool QuizWindow::xToPlay() const {
    return turnPanel->caption() == kTurnX;
}

std::array<QString, 9> QuizWindow::cellCaptions() const {
    std::array<QString, 9> captions;
    for (std::size_t i = 0; i < 9; ++i) {
        captions[i] = boardCells[i]->caption();
    }
    return captions;
}

// Topic captions count as empty here. So index 7 showing X is named "Row 3, column 2, X", and one
// showing a topic is named "Row 3, column 2, empty".
void QuizWindow::showOnCell(int index, const QString& caption) {
    Panel3D* cell = boardCells[std::size_t(index)];
    const QString mark = caption == "X" || caption == "O" ? caption : QString("empty");
    // Named before the caption changes: the caption's change tells the new name and description
    // together.
    cell->setAccessibleName(
        QString("Row %1, column %2, %3").arg(index / 3 + 1).arg(index % 3 + 1).arg(mark));
    cell->setCaption(caption);
}

// Edges clamp, so Left in column 0 keeps the focus where it is yet still consumes the key. For
// example, index 5 is row 1, column 2 counting from 0; Down gives row 2 and index 8.
bool QuizWindow::moveAcrossBoard(int index, int key) {
    int row = index / 3;
    int column = index % 3;
    switch (key) {
    case Qt::Key_Left:
        column = std::max(column - 1, 0);
        break;
    case Qt::Key_Right:
        column = std::min(column + 1, 2);
        break;
    case Qt::Key_Up:
        row = std::max(row - 1, 0);
        break;
    case Qt::Key_Down:
        row = std::min(row + 1, 2);
        break;
    default:
        return false;
    }
    boardCells[std::size_t(row * 3 + column)]->setFocus(Qt::OtherFocusReason);
    return true;
}

// The cells are cleared before topics are dealt, so dealBoardTopics sees an empty board. The first
// turn follows from the caption the turn panel had, and a disabled Start is what the other
// handlers read as a game in progress.
void QuizWindow::StartQuizGame() {
    showStatus(windowTitle());
    turnPanel->setForeColour(ColorNumber::palette(0));
    for (int i = 0; i < 9; ++i) {
        showOnCell(i, {});
    }
    for (Panel3D* answer : answerPanels) {
        answer->setCaption({});
        answer->setBackColour(systemDefaultColour());
    }
    setQuestionReachable(false);
    questionPanel->setCaption(kNoQuestionShown);
    longQuestionLabel->hide();
    revealPanel->setCaption({});
    turnPanel->setCaption(firstTurnAfter(turnPanel->caption()));
    ColourTurnPrompt();
    AssignBoardTopics();
    // Start hands the focus to Exit, where the answer keys go, before it is disabled.
    if (startButton->hasFocus()) {
        exitButton->setFocus(Qt::OtherFocusReason);
    }
    startButton->setEnabled(false);
    startAction->setEnabled(false);
    MarkCount = 0;
    AnswerClicks = 0;
}

void QuizWindow::AssignBoardTopics() {
    const std::array<QString, 9> before = cellCaptions();
    // A zero in the dealt array leaves that cell as it is; the board is told only when some
    // caption changed.
    const std::array<int, 9> topics = dealBoardTopics(cellCaptions(), services_.random);
    for (std::size_t i = 0; i < 9; ++i) {
        if (topics[i] != 0) {
            boardCells[i]->setForeColour(ColorNumber::palette(0));
            boardCells[i]->setBackColour(systemDefaultColour());
            showOnCell(int(i), topicCaption(topics[i]));
        }
    }
    if (cellCaptions() != before) {
        tellBoardTopics();
    }
}

void QuizWindow::tellBoardTopics() {
    // The topics are dealt anew at each start, and after a question where they change between
    // players, while the focus is elsewhere: a listener hears the board row by row, as a sighted
    // player looks it over before choosing a cell.
    QStringList rows;
    for (int row = 0; row < 3; ++row) {
        QStringList topics;
        for (int column = 0; column < 3; ++column) {
            const QString shown = boardCells[std::size_t(row * 3 + column)]->shownText();
            topics << (shown.isEmpty() ? QStringLiteral("empty") : shown);
        }
        rows << QString("Row %1: %2").arg(row + 1).arg(topics.join(", "));
    }
    Announcement::announce(*boardPanel, "Topics on the board. " + rows.join(". "));
}

// X is drawn in palette 1 and O in palette 0, as MarkCell draws their marks.
void QuizWindow::ColourTurnPrompt() {
    turnPanel->setForeColour(ColorNumber::palette(xToPlay() ? 1 : 0));
}

void QuizWindow::ChooseCell(int index) {
    if (startButton->isEnabled()) {
        ShowClickPrompt();
        return;
    }
    Panel3D* cell = boardCells[std::size_t(index)];
    // Refused on a marked cell, and while the current cell still waits at state 1 for its answer.
    if (cell->caption() == "X" || cell->caption() == "O" ||
        CellState[std::size_t(CurrentCell)] == 1) {
        ShowClickPrompt();
        return;
    }
    // The colour and state are kept so a cell with nothing to ask can be put back exactly.
    const QColor before = cell->backColour();
    const int stateBefore = CellState[std::size_t(index)];
    cell->setBackColour(ColorNumber::palette(11));
    CellState[std::size_t(index)] = 1;
    AnswerClicks = 0;
    CurrentCell = index;
    setOptionsEnabled(false);
    verdictPanel->setCaption({});
    if (DifficultyMode == AnswerMode::MultipleChoice) {
        for (Panel3D* answer : answerPanels) {
            clearAnswerPanel(answer);
        }
    }
    verdictPanel->setForeColour(ColorNumber::palette(0));
    if (!drawQuestion()) {
        // Nothing of this topic and level can be asked without the choices: the cell is as it was.
        cell->setBackColour(before);
        CellState[std::size_t(index)] = stateBefore;
        setOptionsEnabled(true);
        return;
    }
    showQuestion();
}

// A cell showing one of the four topic captions fixes the topic; any other caption draws one at
// random each attempt, and a computer-chosen level is drawn each attempt too. Attempts repeat
// while prepareQuestion finds the drawn question unusable.
bool QuizWindow::drawQuestion() {
    const QString cell = boardCells[std::size_t(CurrentCell)]->caption();
    for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
        int topic = 0;
        for (int t = 1; t <= 4; ++t) {
            if (cell == topicCaption(t)) {
                topic = t;
            }
        }
        if (topic == 0) {
            topic = services_.random.between(1, 4);
        }
        if (ComputerSelectsLevel == 1) {
            QuestionLevel = services_.random.between(1, 4);
        }
        QuestionBank& bank = banks_.of(QuizTopic(topic));
        // True when the cell shows topicCaption(5) rather than one of the four.
        const bool cellChoosesAgain = topic != 0 && cell == topicCaption(5);
        // With the topic and level both fixed and no question askable without choices, more
        // attempts cannot succeed, so the loop ends at once and the message follows.
        if (DifficultyMode == AnswerMode::None && !bank.canAskWithoutChoices(QuestionLevel) &&
            !cellChoosesAgain && ComputerSelectsLevel == 0) {
            break;
        }
        // The level is captured by value, so the message names the level of this attempt even when
        // the next attempt draws another.
        const int level = QuestionLevel;
        const DrawnQuestion drawn = bank.draw(level, services_.random, [this, level] {
            program_.AllDisplayedMessage(QString("Level %1 questions for this Topic").arg(level));
        });
        std::optional<PreparedQuestion> prepared =
            prepareQuestion(drawn.question, drawn.answers, DifficultyMode, services_.random);
        if (prepared) {
            question_ = *prepared;
            return true;
        }
    }
    services_.sound.beep();
    services_.dialogs.message(
        {QString("No Level %1 questions for this Topic can be asked").arg(QuestionLevel) +
             "\rwithout Multiple Choice.",
         "Activity Directions", Dialogs::Icon::Exclamation, Dialogs::Buttons::Ok});
    return false;
}

void QuizWindow::showQuestion() {
    // A question this long does not fit the panel's caption; the label wraps it.
    constexpr int kLongQuestion = 255;
    // For example, a label whose text needs 80 pixels in a panel 120 high is sized 80 and moved to
    // 120 / 2 - 80 / 2 = 20. Text that needs more than the contents height is cut to that height.
    if (question_.text.size() >= kLongQuestion) {
        questionPanel->setCaption({});
        longQuestionLabel->setText(QString(question_.text).replace(QChar(13), QChar('\n')));
        // The label grows with the lines of the question, as far as the panel holds them.
        longQuestionLabel->resize(
            longQuestionLabel->width(),
            std::min(longQuestionLabel->heightForWidth(longQuestionLabel->width()),
                     questionPanel->contentsRect().height()));
        longQuestionLabel->move(longQuestionLabel->x(),
                                questionPanel->height() / 2 - longQuestionLabel->height() / 2);
        longQuestionLabel->show();
    } else {
        longQuestionLabel->clear();
        longQuestionLabel->hide();
        questionPanel->setCaption(question_.text);
    }
    // The question is told with its choices as it appears, and each is reached by Tab.
    QStringList spoken{DisplayText::lines(question_.text)};
    const bool choices = DifficultyMode == AnswerMode::MultipleChoice;
    if (choices) {
        // Choices are lettered from 'A' at position 0, matching KeyToChoice.
        for (int i = 0; i < 4; ++i) {
            Panel3D* answer = answerPanels[std::size_t(i)];
            answer->setCaption(QString(QChar('A' + i)) + " - " + question_.dealt[std::size_t(i)]);
            answer->show();
            spoken.append(answer->shownText());
        }
    }
    Announcement::announce(*questionPanel, spoken.join('\n'));
    if (!choices) {
        revealPanel->setCaption("(Click Here or Press D to Display Correct Answer)");
    }
    // These are set only once the question is on screen. JudgeChoice ignores answers while
    // QuestionOpen is 0 or QuestionAnswered is 1, and RevealAnswer ignores clicks once
    // judgedByPlayers_ is true.
    setQuestionReachable(true);
    QuestionOpen = 1;
    QuestionAnswered = 0;
    judgedByPlayers_ = false;
    exitButton->setFocus(Qt::OtherFocusReason);
}

void QuizWindow::setQuestionReachable(bool reachable) {
    // Answer panels take presses only in the multiple-choice mode; the question panel is reached
    // by Tab in either mode.
    questionPanel->setFocusPolicy(reachable ? Qt::TabFocus : Qt::NoFocus);
    for (Panel3D* answer : answerPanels) {
        answer->setPressable(reachable && DifficultyMode == AnswerMode::MultipleChoice);
    }
}

void QuizWindow::setOptionsEnabled(bool enabled) {
    difficultyMenu->menuAction()->setEnabled(enabled);
    levelMenu->menuAction()->setEnabled(enabled);
    levelFrame->setEnabled(enabled);
    // SignalValue carries the enabled state program-wide as -1 or 0, and EnableDifficultyFrame
    // reads it back, so the difficulty frame follows the level frame. The topics frame and menu
    // are left as they are.
    program_.SignalValue = enabled ? -1 : 0;
    EnableDifficultyFrame();
}

void QuizWindow::EnableDifficultyFrame() {
    difficultyFrame->setEnabled(program_.SignalValue != 0);
}

void QuizWindow::MarkCell() {
    // The mark comes from the turn before PassTurn flips it. CheckForWinner reads only cell
    // captions, and on a win or cat game it overwrites the turn caption PassTurn just set.
    ++MarkCount;
    Panel3D* cell = boardCells[std::size_t(CurrentCell)];
    const bool x = xToPlay();
    cell->setForeColour(ColorNumber::palette(x ? 1 : 0));
    showOnCell(CurrentCell, x ? "X" : "O");
    PassTurn();
    CheckForWinner();
}

void QuizWindow::PassTurn() {
    turnPanel->setCaption(xToPlay() ? kTurnO : kTurnX);
    ColourTurnPrompt();
}

void QuizWindow::CheckForWinner() {
    const std::array<QString, 9> captions = cellCaptions();
    // Only lines through the cell just marked are checked, and the winner is read from the first
    // cell of the line. A ninth mark that completes a line counts as a win, not a cat game.
    // Re-enabling Start ends the game.
    const std::optional<BoardLine> line = completedLine(captions, CurrentCell);
    if (line) {
        for (int cell : *line) {
            boardCells[std::size_t(cell)]->setBackColour(ColorNumber::palette(12));
        }
        const bool x = captions[std::size_t((*line)[0])] == "X";
        turnPanel->setForeColour(ColorNumber::palette(x ? 1 : 0));
        turnPanel->setCaption(x ? "Player X Wins This Game!" : "Player O Wins This Game!");
        addToTally(x ? 0 : 1);
    } else if (MarkCount == 9) {
        for (Panel3D* cell : boardCells) {
            cell->setBackColour(ColorNumber::palette(13));
        }
        turnPanel->setForeColour(ColorNumber::palette(5));
        turnPanel->setCaption(kCatWins);
        addToTally(2);
    } else {
        return;
    }
    startButton->setEnabled(true);
    startAction->setEnabled(true);
}

void QuizWindow::addToTally(int index) {
    QLabel* tally = tallyCounts[std::size_t(index)];
    // Index 0 is X, 1 is O and 2 is Cat. An empty label converts to 0, so the first win shows 1,
    // and "3" becomes "4".
    tally->setText(QString::number(tally->text().toInt() + 1));
    // Told after the game's result, as a sighted player sees the tally change beside it.
    Announcement::announce(
        *tally, QString("Wins: X %1, O %2, Cat %3")
                    .arg(tallyCounts[0]->text(), tallyCounts[1]->text(), tallyCounts[2]->text()));
}
