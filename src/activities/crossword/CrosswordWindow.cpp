// The crossword window: load, activation, exits, and the procedures that move it between states.
#include "CrosswordWindow.h"

#include "Announcement.h"
#include "ColorNumber.h"
#include "CrosswordBoardReading.h"
#include "FocusMoves.h"
#include "GuardedStretch.h"
#include "ListBox.h"
#include "Panel3D.h"
#include "PressKeysIgnoredWhile.h"
#include "StatusBar.h"
#include "Toolbar.h"
#include "Twips.h"
#include "WindowKeys.h"
#include "WordEntryBox.h"
#include "WordHelpCount.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

ActivityConstants crosswordConstants() {
    ActivityConstants constants;
    constants.ownButton = 2;
    constants.disabledButtons = {16, 17};
    constants.helpContext = 2002;
    constants.restoreLayoutOnActivate = true;
    constants.restoreLayoutOnResize = true;
    constants.activationOffset = 130;
    constants.restoreOffset = -30;
    return constants;
}

// The window as designed, the size of the main window's smaller display.
constexpr int kDesignedWidth = 12000;
constexpr int kDesignedHeight = 9000;

const QString kChoiceCaption = "\r\rThere are several\rdiferent puzzles available\rfor the Subject "
                               "and\rLevel currently selected.\rPlease select the\rAppropriate "
                               "Command\rButton Below\rto Continue.";

} // namespace

// The controls must exist before the menus, toolbars, default and cancel buttons, handlers and
// focus hooks refer to them, and Form_Load runs last to set their starting state at the designed
// size.
CrosswordWindow::CrosswordWindow(Services& services)
    : ActivityWindow(services, crosswordConstants(), kCaption) {
    setObjectName("Form25");
    buildControls();
    buildMenus();
    buildSideToolbar();
    windowKeys().setDefaultButton(startButton);
    windowKeys().setCancelButton(exitButton);
    // Space or Enter meant for the puzzle in use must not end it where the focus rests on Exit.
    new PressKeysIgnoredWhile(*exitButton, [this] { return EntryLock == 0; });
    connectHandlers();
    connectFocusHandlers();
    attachPopupToControls();
    checkStretch_ = new GuardedStretch(*this);
    resize(Twips::toPixels(kDesignedWidth, kDesignedHeight));
    Form_Load();
}

CrosswordWindow::~CrosswordWindow() = default;

QWidget* CrosswordWindow::mainPanel() const {
    return mainPanelFrame;
}

void CrosswordWindow::Form_Load() {
    LoadFormServices();
    program_.NextActivity = 0;
    program_.PrintSettings.PrintFontUnderline = false;
    program_.PrintSettings.PrintFontStrikethru = false;
    subjectOptions[1]->setChecked(true);
    PuzzleSubject = 1;
    ResetPuzzleState();
    WordHelpLimit = WordHelpCount::kAtOpening;
    ShowResultPanels();
    for (Panel3D* gauge : resultGauges) {
        gauge->hide();
    }
    // EntryLock starts at 1, the value NotStartedMessage and ShowStartHint also settle on.
    EntryLock = 1;
    PuzzleNo = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        QLabel* letter = cellLetters[std::size_t(cell)];
        setLetterColour(cell, ColorNumber::palette(1));
        // Every letter label gets the same vertical offset, 130 twips in pixels, keeping its own
        // x.
        letter->move(letter->x(), Twips::toPixels(130));
        // Only cells 0 to 103, the first 104, are shown at load; the rest stay hidden, and
        // CrosswordBoardReading::cellInView reads them as out of view.
        cellPanels[std::size_t(cell)]->setVisible(cell <= 103);
    }
    FocusList = 0;
    choicePanel->setCaption(kChoiceCaption);
    const QColor face = ColorNumber::toColor(ColorNumber::kButtonFace);
    for (Panel3D* panel :
         {contentPanel,     clueStrip,        framingPanels[0],    framingPanels[1],
          framingPanels[2], framingPanels[3], framingPanels[4],    framingPanels[5],
          framingPanels[6], mainPanelFrame,   levelPanel,          commandPanel,
          subjectPanel,     choicePanel,      wordHelpOptionPanel, informationPanel,
          correctResult,    wrongResult,      blankResult,         wordHelpLimitPanel}) {
        panel->setBackColour(face);
    }
    showStatus("Click Start to begin this activity");
    // The first activation gives the focus to "&Start".
    startButton->setFocus(Qt::OtherFocusReason);
}

void CrosswordWindow::Form_Activate() {
    ActivateFormServices();
    // Laid out once per opening: a later activation must not wipe a puzzle in play.
    if (!gridLaidOut_) {
        gridLaidOut_ = true;
        LayoutGrid(0);
    }
    // Centres the face in the second grid panel: an area of 400 by 300 with a 60 by 40 face puts
    // it at (170, 130).
    const QSize area = gridPanels[1]->size();
    smilingFacePanel->move(area.width() / 2 - smilingFacePanel->width() / 2,
                           area.height() / 2 - smilingFacePanel->height() / 2);
    // Start takes the focus only while it is visible; otherwise the focus stays where it was.
    if (startButton->isVisible()) {
        startButton->setFocus(Qt::OtherFocusReason);
    }
    program_.NormalPointer();
}

void CrosswordWindow::ExitCommand() {
    close();
}

void CrosswordWindow::Form_Unload() {
    // Resets the puzzle as the Exit Activity button does, and also clears the print font colour
    // held in the program's print settings.
    ResetPuzzleState();
    program_.PrintSettings.PrintFontColour = QString();
}

void CrosswordWindow::NotStartedMessage() {
    services_.sound.beep();
    services_.dialogs.message({"Please click appropriate\rButton to begin the Activity.",
                               "Cross Word Activity", Dialogs::Icon::Exclamation,
                               Dialogs::Buttons::Ok});
    // The focus then goes to the first choice on offer: the Word Help Option panel's OK, then Use
    // Puzzle on the choice panel if enabled, then Start if enabled; the clue selection is dropped
    // only in the first two cases.
    EntryLock = 1;
    if (wordHelpOptionPanel->isVisible()) {
        wordHelpOkButton->setFocus(Qt::OtherFocusReason);
        DeselectClues();
    } else if (choicePanel->isVisible() && usePuzzleButton->isEnabled()) {
        usePuzzleButton->setFocus(Qt::OtherFocusReason);
        DeselectClues();
    } else if (startButton->isEnabled()) {
        startButton->setFocus(Qt::OtherFocusReason);
    }
}

void CrosswordWindow::ResetAfterPuzzle() {
    startButton->setEnabled(true);
    setRevealOffered(false);
    wordHelpOptionAction->setVisible(true);
    wordHelpAction->setVisible(false);
    nextAction->setEnabled(true);
    startButton->setFocus(Qt::OtherFocusReason);
    subjectFrame->setEnabled(true);
    levelFrame->setEnabled(true);
    wordHelpButton->setText("&Word Help Op");
    wordHelpButton->setEnabled(true);
    wordHelpAction->setEnabled(true);
    levelMenu->menuAction()->setEnabled(true);
    wordHelpOptionAction->setEnabled(true);
    FocusList = 0;
    // The main tab stops come back first, then the clue lists are taken out again, since between
    // puzzles they have nothing for Tab.
    SetMainTabStops();
    setInTabOrder(acrossList, false);
    setInTabOrder(downList, false);
    setCheckOffered(false);
    nextPuzzleAction->setEnabled(false);
    usePuzzleAction->setEnabled(false);
}

void CrosswordWindow::setInTabOrder(QWidget* control, bool inTabOrder) {
    // ClickFocus keeps a control reachable by the mouse while Tab passes it by; StrongFocus
    // accepts both.
    control->setFocusPolicy(inTabOrder ? Qt::StrongFocus : Qt::ClickFocus);
}

void CrosswordWindow::ClearTabStops() {
    for (QPushButton* command :
         {startButton, exitButton, checkButton, wordHelpButton, usePuzzleButton, nextPuzzleButton,
          wordHelpOkButton, increaseButton, decreaseButton, wordHelpOptionButton,
          exitActivityButton}) {
        setInTabOrder(command, false);
    }
    // At EntryLock 2 the subject and level frames stay enabled; at any other value they are
    // disabled, which also keeps Tab off their options.
    if (EntryLock != 2) {
        subjectFrame->setEnabled(false);
        levelFrame->setEnabled(false);
    }
    setInTabOrder(acrossList, false);
    setInTabOrder(downList, false);
    setInTabOrder(gridPanels[0], false);
}

bool CrosswordWindow::leavesByTab(const QKeyEvent& key, const QWidget& control) {
    // Tab typed in the Across list is its own key (on to the Down list); the entry box and
    // Shift+Tab in the list give the clues' Tab stops back, so that the key moves on from there.
    const bool backwards = key.key() == Qt::Key_Backtab ||
                           (key.key() == Qt::Key_Tab && key.modifiers() == Qt::ShiftModifier);
    const bool forwards = key.key() == Qt::Key_Tab && key.modifiers() == Qt::NoModifier;
    // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift, so both count as backwards;
    // plain Tab leaves only from the entry box.
    if (!backwards && !(forwards && &control == entryBox)) {
        return false;
    }
    SetClueTabStops();
    return true;
}

void CrosswordWindow::SetClueTabStops() {
    for (QWidget* control : std::initializer_list<QWidget*>{acrossList, downList, exitButton,
                                                            checkButton, gridPanels[0]}) {
        setInTabOrder(control, true);
    }
}

void CrosswordWindow::SetMainTabStops() {
    for (QPushButton* command : {startButton, exitButton, checkButton, wordHelpButton}) {
        setInTabOrder(command, true);
    }
    setInTabOrder(gridPanels[0], true);
}

void CrosswordWindow::showHint(const QString& hint) {
    informationPanel->setCaption(hint);
    // The hint names what the focus reached: told after it where it says more than a screen
    // reader reads there, the control's name and role and the name of the frame it is in ("Next
    // Puzzle Button" for "Next"; not "Exit Button" for "Exit", nor "Puzzle Level" for "Level 1").
    QWidget* const focused = QApplication::focusWidget();
    bool saysNoMore = false;
    // Walks from the focused control up through its parents, stopping below the window or at the
    // first name that already says the hint, compared ignoring case: "Exit" plus " Button" matches
    // "Exit Button", so nothing is announced.
    for (QWidget* up = focused; up != nullptr && !up->isWindow() && !saysNoMore;
         up = up->parentWidget()) {
        const QString name = QAccessible::queryAccessibleInterface(up)->text(QAccessible::Name);
        saysNoMore = !name.isEmpty() &&
                     (hint.compare(name, Qt::CaseInsensitive) == 0 ||
                      (up == focused && hint.compare(name + " Button", Qt::CaseInsensitive) == 0));
    }
    if (!saysNoMore) {
        Announcement::announce(*informationPanel, hint);
    }
}

void CrosswordWindow::ShowStartHint() {
    // Reaching Start turns EntryLock 2 back into 1; any other value is kept.
    if (EntryLock == 2) {
        EntryLock = 1;
    }
    showHint(startButton->text() == "&Start" ? "Information Panel" : "Next Puzzle Button");
}

void CrosswordWindow::ShowExitHint() {
    // Leaving the Down list for the exit drops its selection; the Across list then starts afresh.
    if (FocusList == 2 && DownListIndex >= 0 && DownListIndex <= 49) {
        downList->deselect(DownListIndex);
        for (int cell = 0; cell <= GridLastCell && cell < kCells; ++cell) {
            if (cellColour(cell) == ColorNumber::palette(11)) {
                paintCell(cell, ColorNumber::palette(15));
            }
        }
        DownListIndex = kFreshPuzzle;
        SelectedDirection = 0;
        wordHelpButton->setEnabled(false);
        wordHelpAction->setEnabled(false);
    }
    showHint("Exit Button");
}

void CrosswordWindow::connectHandlers() {
    connect(startButton, &QPushButton::clicked, this, &CrosswordWindow::StartNewPuzzle);
    connect(exitButton, &QPushButton::clicked, this, &CrosswordWindow::ExitCommand);
    connect(checkButton, &QPushButton::clicked, this, &CrosswordWindow::CheckWords);
    connect(wordHelpButton, &QPushButton::clicked, this, &CrosswordWindow::GiveWordHelp);
    connect(usePuzzleButton, &QPushButton::clicked, this, &CrosswordWindow::UsePuzzle);
    connect(nextPuzzleButton, &QPushButton::clicked, this, &CrosswordWindow::DrawAnotherPuzzle);
    connect(wordHelpOkButton, &QPushButton::clicked, this, &CrosswordWindow::CloseWordHelpOption);
    connect(increaseButton, &QPushButton::clicked, this, &CrosswordWindow::IncreaseWordHelpLimit);
    connect(decreaseButton, &QPushButton::clicked, this, &CrosswordWindow::DecreaseWordHelpLimit);
    connect(wordHelpOptionButton, &QPushButton::clicked, this,
            &CrosswordWindow::ToggleWordHelpOption);
    connect(exitActivityButton, &QPushButton::clicked, this, [this] {
        // Exit Activity resets the puzzle before closing, where the Exit button only closes.
        ResetPuzzleState();
        close();
    });
    // The entry box's click submits the typed word; its key presses, the Across list's and the
    // first grid panel's all pass through eventFilter.
    connect(entryBox, &QPushButton::clicked, this, &CrosswordWindow::SubmitEntry);
    entryBox->installEventFilter(this);
    acrossList->installEventFilter(this);
    gridPanels[0]->installEventFilter(this);
    WindowKeys::leaveEnterTo(*gridPanels[0]);
    for (int index : {0, 1}) {
        connect(levelOptions[std::size_t(index)], &QRadioButton::clicked, this,
                [this, index] { ChooseLevel(index); });
    }
    // clueItemRead_ becomes true only when the row changes in a list that has the focus and is not
    // in the middle of taking it, and false on any other row change.
    for (ListBox* list : {acrossList, downList}) {
        // A list holding the focus reads the item that becomes its current one.
        connect(list, &QListWidget::currentRowChanged, this,
                [this, list] { clueItemRead_ = list->hasFocus() && !clueListTakingFocus_; });
    }
    // The number passed to ShowClue and TakeKeyFromClueList tells the lists apart: 1 for Across, 2
    // for Down.
    connect(acrossList, &ListBox::clicked, this, [this] { ShowClue(1); });
    connect(downList, &ListBox::clicked, this, [this] { ShowClue(2); });
    connect(acrossList, &ListBox::keyTyped, this,
            [this](int code) { TakeKeyFromClueList(1, code); });
    connect(downList, &ListBox::keyTyped, this, [this](int code) { TakeKeyFromClueList(2, code); });
    // Each cell's index is captured by value, so a click reports its own cell.
    for (int cell = 0; cell < kCells; ++cell) {
        connect(cellPanels[std::size_t(cell)], &Panel3D::clicked, this,
                [this, cell] { CellClick(cell); });
    }
}

void CrosswordWindow::connectFocusHandlers() {
    FocusMoves& moves = focusMoves();
    moves.onGotFocus(startButton, [this] { ShowStartHint(); });
    moves.onLostFocus(startButton, [this] {
        for (Panel3D* result : {correctResult, wrongResult, blankResult}) {
            result->hide();
        }
    });
    moves.onGotFocus(exitButton, [this] { ShowExitHint(); });
    moves.onGotFocus(checkButton, [this] { showHint("Check Button"); });
    moves.onGotFocus(wordHelpButton, [this] {
        showHint(wordHelpButton->text() == "&Word Help Op" ? "Word Help Option" : "Word Help");
    });
    moves.onGotFocus(usePuzzleButton, [this] {
        // Tab moves only among the buttons of the several-puzzles panel.
        ClearTabStops();
        for (QPushButton* command :
             {usePuzzleButton, nextPuzzleButton, wordHelpOptionButton, exitActivityButton}) {
            setInTabOrder(command, true);
        }
    });
    moves.onGotFocus(wordHelpOkButton, [this] {
        // Tab moves only within the Word Help Option panel.
        ClearTabStops();
        for (QPushButton* command : {wordHelpOkButton, increaseButton, decreaseButton}) {
            setInTabOrder(command, true);
        }
    });
    for (std::size_t index : {0u, 1u}) {
        moves.onGotFocus(subjectOptions[index], [this] { showHint("Puzzle Subjects"); });
        moves.onGotFocus(levelOptions[index], [this] { showHint("Puzzle Level"); });
    }
    moves.onGotFocus(acrossList, [this] { ShowAcrossClueOnFocus(); });
    moves.onGotFocus(downList, [this] { ShowDownClueOnFocus(); });
    moves.onGotFocus(entryBox, [this] { TypePendingKey(); });

    // The tab order: the clue lists lead to the exit and the check, as entering words needs.
    QWidget* const chain[] = {
        acrossList,         downList,        exitButton,        checkButton,
        wordHelpButton,     startButton,     subjectOptions[1], levelOptions[0],
        levelOptions[1],    usePuzzleButton, nextPuzzleButton,  wordHelpOptionButton,
        exitActivityButton, increaseButton,  decreaseButton,    wordHelpOkButton};
    // Each entry is chained to the next, 15 calls for the 16 controls; setInTabOrder later changes
    // only whether Tab stops on a control, not this order.
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
    // Between puzzles the clue lists have nothing to offer to Tab.
    setInTabOrder(acrossList, false);
    setInTabOrder(downList, false);
}

void CrosswordWindow::attachPopupToControls() {
    // The right button over the clue lists pops up the options menu too; the toolbars and the
    // status bar keep it to themselves.
    attachOptionsPopup(acrossList->viewport());
    attachOptionsPopup(downList->viewport());
    for (QWidget* bar :
         std::initializer_list<QWidget*>{toolbar, leftToolbar, rightToolbar, statusPanels}) {
        // WA_NoMousePropagation stops unhandled mouse events at these bars, so a right click on
        // them never reaches the window's popup.
        bar->setAttribute(Qt::WA_NoMousePropagation);
    }
}

bool CrosswordWindow::eventFilter(QObject* watched, QEvent* event) {
    // A grid key is consumed only when it has no modifiers and TakeGridKey accepts it; anything
    // else falls through to the checks below.
    if (watched == gridPanels[0] && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier &&
        TakeGridKey(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    if (watched == acrossList && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Records whether Tab or Shift+Tab brought the focus, as opposed to a click or a focus set
        // in code.
        acrossListReachedByTab_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    }
    if (watched == gridPanels[0] && event->type() == QEvent::FocusIn) {
        // Each time the grid gains the focus, its current cell is reported through the board
        // reading.
        AccessibleTable::currentCellFocused(*gridPanels[0], *boardReading_);
    }
    // Returning false rather than true lets the key go on to Qt's own focus move once leavesByTab
    // has changed the tab stops; this check runs before the letter handling below.
    if ((watched == entryBox || watched == acrossList) && event->type() == QEvent::KeyPress &&
        leavesByTab(*static_cast<QKeyEvent*>(event), *static_cast<QWidget*>(watched))) {
        return false;
    }
    if (watched == entryBox && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ShiftModifier &&
            (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            MoveThroughClues(*key);
            return true;
        }
        // Tab moves the focus on; Enter and Esc have pressed their buttons before coming here.
        if (!key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            // Only the first character of the key's text is typed, as its UTF-16 code unit; keys
            // with no text, such as arrows, reach the base filter.
            TypeLetter(key->text().at(0).unicode());
            return true;
        }
    }
    return ActivityWindow::eventFilter(watched, event);
}
