// The quiz window: opening with its question files, load, activation, exits and the panel colour.
#include "QuizWindow.h"

#include "OptionGroup.h"
#include "Panel3D.h"
#include "PanelColours.h"
#include "PressKeysIgnoredWhile.h"
#include "StatusBar.h"
#include "Toolbar.h"
#include "Twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// The window's designed client size in twips; the constructor converts it with Twips::toPixels and
// adds only height to it.
constexpr int kDesignedWidth = 11910;
constexpr int kDesignedHeight = 8205;

} // namespace

// The four question files are read through a callback that turns each name into a file of
// services.folder, so the banks are complete before any control exists; a failed read makes no
// window, and the caller gets null.
std::unique_ptr<QuizWindow> QuizWindow::open(Services& services) {
    std::optional<QuestionBanks> banks =
        loadQuestionBanks([&services](const QString& name) { return services.folder.file(name); });
    if (!banks) {
        services.program.ActivityLoadErrorMessage();
        return nullptr;
    }
    return std::make_unique<QuizWindow>(services, std::move(*banks));
}

// Controls are built first because every later step names them: the colour entry paints
// mainPanelGround and boardPanel, and the connections need the panels and buttons. Form_Load runs
// last, once the window has its size, and sets options and colours on all of them through
// colours_.
QuizWindow::QuizWindow(Services& services, QuestionBanks banks)
    : ActivityWindow(services, ActivityConstants::game(5, 2008), kCaption),
      banks_(std::move(banks)) {
    setObjectName("Form9");
    buildControls();
    buildMenus();
    buildSideToolbar();
    attachPopupToControls();

    // One colour entry is registered: both panels take the colour kept in record 19 of
    // SettingsFile::GColor2, with kUnusableRecordColour as the entry's last value; ChooseColour
    // later addresses it as entry 0.
    colours_ =
        std::make_unique<PanelColours>(services_, "Save changes made to Panel and or Text Color?");
    colours_->add({"Panel Color",
                   {mainPanelGround, boardPanel},
                   SettingsFile::GColor2,
                   kColourRecord,
                   kUnusableRecordColour});

    connect(levelOptions_, &OptionGroup::clicked, this, &QuizWindow::ChooseQuestionLevel);
    connect(topicOptions_, &OptionGroup::clicked, this, &QuizWindow::ChooseTopicRule);
    connect(difficultyOptions_, &OptionGroup::clicked, this, &QuizWindow::ChooseDifficulty);
    connect(startButton, &QPushButton::clicked, this, &QuizWindow::StartQuizGame);
    connect(exitButton, &QPushButton::clicked, this, &QuizWindow::ExitCommand);
    // Each lambda keeps its own copy of i, so cell i reports index i; the cells run in row-major
    // order, so index 5 is row 2, column 3, as moveAcrossBoard reads it.
    for (int i = 0; i < 9; ++i) {
        connect(boardCells[std::size_t(i)], &Panel3D::clicked, this, [this, i] { ChooseCell(i); });
    }
    // Positions 0 to 3 are the choices A to D, the letters showQuestion puts on them.
    for (int i = 0; i < 4; ++i) {
        connect(answerPanels[std::size_t(i)], &Panel3D::clicked, this,
                [this, i] { ClickChoice(i); });
    }
    connect(revealPanel, &Panel3D::clicked, this, &QuizWindow::RevealAnswer);
    // Yes reports 0 and No reports 1; SelfJudge treats 1 as a wrong answer.
    connect(yesNoButtons[0], &QPushButton::clicked, this, [this] { SelfJudge(0); });
    connect(yesNoButtons[1], &QPushButton::clicked, this, [this] { SelfJudge(1); });
    // Key presses on Exit go through eventFilter, where a plain A to D becomes a choice.
    exitButton->installEventFilter(this);
    // A question gives Exit the focus for the answer keys: Space or Enter there must not end the
    // game, which runs while Start is disabled.
    new PressKeysIgnoredWhile(*exitButton, [this] { return !startButton->isEnabled(); });

    // The design's client area holds the toolbar and status bar at their designed heights below
    // the menu bar; a Qt window holds the menu bar inside it and draws the bars taller.
    const int taller = menuBar()->sizeHint().height() +
                       std::max(0, toolbar->sizeHint().height() - Twips::toPixels(600)) +
                       std::max(0, statusPanels->sizeHint().height() - Twips::toPixels(255));
    resize(Twips::toPixels(kDesignedWidth, kDesignedHeight) + QSize(0, taller));
    Form_Load();
}

// Defined here rather than in the header, where PanelColours is only declared, so the unique_ptr
// member destroys a complete type.
QuizWindow::~QuizWindow() = default;

QWidget* QuizWindow::mainPanel() const {
    return mainPanelGround;
}

// ResetQuizState runs first because it zeroes QuestionLevel; the lines after it then set level 1,
// the first topic rule and the multiple-choice mode, each beside the option it matches.
void QuizWindow::Form_Load() {
    LoadFormServices();
    ResetQuizState();
    services_.random.Randomize();
    colours_->LoadPanelColour();
    QuestionLevel = 1;
    levelOptions_->select(0);
    topicOptions_->select(0);
    ComputerSelectsLevel = 0;
    difficultyOptions_->select(0);
    DifficultyMode = AnswerMode::MultipleChoice;
    QuestionOpen = 0;
    const QColor system = systemDefaultColour();
    for (Panel3D* panel : answerPanels) {
        panel->setBackColour(system);
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{turnPanel, talliesPanel, questionPanel,
                                                           verdictPanel, revealPanel}) {
        static_cast<Panel3D*>(widget)->setBackColour(system);
    }
    for (Panel3D* cell : boardCells) {
        cell->setBackColour(system);
    }
    program_.PrintSettings.PrintFontUnderline = false;
    program_.PrintSettings.PrintFontStrikethru = false;
    program_.NormalPointer();
}

// The answer panels are placed on activation from the board's current height in twips. For
// example, a question panel 400 pixels wide and answer panels 150 wide, with an overlap that comes
// to 1 pixel, make a block 299 wide, so left lies (400 - 299) / 2 = 50 pixels in from the question
// panel.
void QuizWindow::Form_Activate() {
    ActivateFormServices();
    const double board = Twips::fromPixels(boardPanel->height());
    const int overlap = Twips::toPixels(15);
    // The answer panels form a 2 by 2 block whose inner borders overlap, centred under the
    // question they answer.
    Panel3D* a = answerPanels[0];
    const int top = boardPanel->y() + Twips::toPixels(0.675 * board);
    const int left = boardPanel->x() + questionPanel->x() +
                     (questionPanel->width() - (2 * a->width() - overlap)) / 2;
    a->move(left, top);
    answerPanels[1]->move(left + a->width() - overlap, top);
    answerPanels[2]->move(left, top + a->height() - overlap);
    answerPanels[3]->move(left + a->width() - overlap, top + a->height() - overlap);
    // Only their vertical position changes, to 73.5% of the board height from the top of their
    // parent, without the board's own offset.
    for (QPushButton* button : yesNoButtons) {
        button->move(button->x(), Twips::toPixels(0.735 * board));
    }
}

// Form_Load and Form_Unload both call this. It clears the game counters, the drawn question and
// the program-wide SharedState and SignalValue.
void QuizWindow::ResetQuizState() {
    MarkCount = 0;
    QuestionOpen = 0;
    DifficultyMode = AnswerMode::MultipleChoice;
    QuestionLevel = 0;
    ComputerSelectsLevel = 0;
    QuestionAnswered = 0;
    judgedByPlayers_ = false;
    question_ = {};
    program_.SharedState = 0;
    program_.SignalValue = 0;
}

void QuizWindow::ExitCommand() {
    close();
}

// Offers to save a changed colour and returns true whatever the answer.
bool QuizWindow::ExitQuestions() {
    colours_->PromptSaveColours();
    return true;
}

// CorrectSoundTest is cleared here as well, since ResetQuizState leaves it alone.
void QuizWindow::Form_Unload() {
    ResetQuizState();
    program_.CorrectSoundTest = 0;
}

// The status bar names the chooser while it is open and shows the window title again afterwards.
void QuizWindow::ChooseColour() {
    showStatus("Panel Color");
    colours_->ChooseColour(0);
    showStatus(windowTitle());
}

bool QuizWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool answersKeys =
        watched == exitButton || watched == questionPanel ||
        std::find(answerPanels.begin(), answerPanels.end(), watched) != answerPanels.end();
    if (answersKeys && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift is not in the mask, so Shift+A chooses just as A does.
        const bool plain =
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
        // Qt::Key_A to Qt::Key_D share their codes with the letters 'A' to 'D', which KeyToChoice
        // subtracts 'A' from; an accepted key is consumed.
        if (plain && key->key() >= Qt::Key_A && key->key() <= Qt::Key_D) {
            KeyToChoice(key->key());
            return true;
        }
    }
    // On a board cell the arrow keys move the focus and are consumed; any other event goes on to
    // ActivityWindow.
    const auto cell = std::find(boardCells.begin(), boardCells.end(), watched);
    if (cell != boardCells.end() && event->type() == QEvent::KeyPress &&
        moveAcrossBoard(int(cell - boardCells.begin()), static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    return ActivityWindow::eventFilter(watched, event);
}
