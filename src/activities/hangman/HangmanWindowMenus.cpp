// The hangman window's Options menu, its side toolbar and the right-click menu.
#include "HangmanWindow.h"

#include "Command3D.h"
#include "OptionGroup.h"
#include "Panel3D.h"
#include "SideToolbarPictures.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

// Builds the hangman window's Options menu and side toolbar, attaches the options popup to its
// controls, and keeps the menu's check marks in step with the word level and display order. The
// six checkable word level items are stored in wordLevelActions, which ChooseWordLevel and
// ChooseWordLevelMenu both clear and then re-tick at one index, so exactly one stays checked. The
// two display items are ticked in ChooseDisplayOrder from orderOptions_'s current selection, not
// from the index it receives. Menu items and toolbar buttons reach the same handlers, and Start
// and Next both run StartNextWord. buildMenus must run before the Choose methods, which index into
// the actions it fills.
void HangmanWindow::buildMenus() {
    panelColourAction = optionsMenu->addAction("Panel &Color", this, &HangmanWindow::ChooseColour);
    panelColourAction->setObjectName("mOC");
    optionsMenu->addSeparator();
    wordLevelMenu = optionsMenu->addMenu("&Word Level");
    wordLevelMenu->setObjectName("mOW");
    // Each label's position is the index its item passes to ChooseWordLevelMenu: "&1" is 0 and
    // "&Computer Selects" is 5.
    const char* const levels[] = {"&1", "&2", "&3", "&4", "&5", "&Computer Selects"};
    for (int i = 0; i < 6; ++i) {
        QAction* item =
            wordLevelMenu->addAction(levels[i], this, [this, i] { ChooseWordLevelMenu(i); });
        item->setCheckable(true);
        item->setObjectName("mOW1");
        wordLevelActions[std::size_t(i)] = item;
    }
    // Index 0 starts ticked, before any level has been chosen.
    wordLevelActions[0]->setChecked(true);
    displayMenu = optionsMenu->addMenu("&Hangman Display");
    displayMenu->setObjectName("mOH");
    // These items never tick themselves; they change orderOptions_'s selection, and
    // ChooseDisplayOrder sets both ticks from that selection.
    inOrderAction = displayMenu->addAction("In &Order", this, [this] { orderOptions_->select(0); });
    inOrderAction->setObjectName("mOHO");
    randomOrderAction =
        displayMenu->addAction("In &Random Order", this, [this] { orderOptions_->select(1); });
    randomOrderAction->setObjectName("mOHR");
    for (QAction* item : {inOrderAction, randomOrderAction}) {
        item->setCheckable(true);
    }
    optionsMenu->addSeparator();
    startAction = optionsMenu->addAction("&Start", this, &HangmanWindow::StartNextWord);
    startAction->setObjectName("mOS");
    nextAction = optionsMenu->addAction("&Next", this, &HangmanWindow::StartNextWord);
    nextAction->setObjectName("mON");
    // Hidden at first; it runs the same StartNextWord as Start.
    nextAction->setVisible(false);
    optionsMenu->addSeparator();
    soundAction = optionsMenu->addAction("So&und", this, &HangmanWindow::ShowSoundInformation);
    soundAction->setObjectName("mOSND");
    optionsMenu->addSeparator();
    exitAction = optionsMenu->addAction("&Exit", this, &HangmanWindow::ExitCommand);
    exitAction->setObjectName("mOE");
}

void HangmanWindow::buildSideToolbar() {
    // Each entry is a picture, a label and a handler; the handlers are the ones the Options menu
    // items call.
    fillSideToolbar({
        {sideToolbarPicture(SidePicture::PanelColor), "Panel Color", [this] { ChooseColour(); }},
        {sideToolbarPicture(SidePicture::Sound), "Sound", [this] { ShowSoundInformation(); }},
        {sideToolbarPicture(SidePicture::Help), "Help", [this] { ShowHelpTopic(); }},
        {sideToolbarPicture(SidePicture::Exit), "Exit", [this] { ExitCommand(); }},
    });
}

void HangmanWindow::attachPopupToControls() {
    QList<QWidget*> controls = {
        displayFrame,   wordLevelFrame, backgroundPicture, systemColourLabel, boardPanel,
        wordLevelPanel, keyboardPanel,  figurePanel,       gallowsPlatform,   mainPanelGround};
    for (QRadioButton* option : wordLevelOptions) {
        controls.append(option);
    }
    for (QRadioButton* option : displayOrderOptions) {
        controls.append(option);
    }
    for (Command3D* letter : letterButtons) {
        controls.append(letter);
    }
    for (Panel3D* slot : letterSlots) {
        controls.append(slot);
    }
    // The panels on the board, and the grave's own.
    for (Panel3D* board : {grave, gallowsArea, messagePanel, wordsCorrectBox, winBanner,
                           displayPanel, wordsCorrectCount, wordsWrongBox, wordsWrongCount,
                           levelDescriptionPanel, checkedLetterPanel}) {
        controls.append(board);
    }
    // findChildren searches recursively, so panels nested at any depth inside the grave get the
    // popup as well.
    for (Panel3D* inGrave : grave->findChildren<Panel3D*>()) {
        controls.append(inGrave);
    }
    for (QWidget* control : controls) {
        attachOptionsPopup(control);
    }
    // The rope strip and the command buttons have no popup, though their containers have.
    for (QWidget* control : std::initializer_list<QWidget*>{ropeStrip, exitButton, startButton}) {
        keepFromOptionsPopup(control);
    }
}

// Tells the game first, then moves the tick and redraws the board; index must be a position
// buildMenus filled in wordLevelActions, 0 to 5.
void HangmanWindow::ChooseWordLevel(int index) {
    game_.ChooseWordLevel(index);
    ClearWordLevelTicks();
    wordLevelActions[std::size_t(index)]->setChecked(true);
    showBoard();
}

// Unlike ChooseWordLevel, this neither calls the game nor redraws the board: it moves the menu
// tick and sets levelOptions_ to the same index.
void HangmanWindow::ChooseWordLevelMenu(int index) {
    ClearWordLevelTicks();
    wordLevelActions[std::size_t(index)]->setChecked(true);
    levelOptions_->select(index);
}

void HangmanWindow::ClearWordLevelTicks() {
    for (QAction* item : wordLevelActions) {
        item->setChecked(false);
    }
}

// The ticks follow the group's selection: with selected() returning 1, In Order is unchecked and
// In Random Order checked.
void HangmanWindow::ChooseDisplayOrder(int index) {
    game_.ChooseDisplayOrder(index);
    const bool inOrder = orderOptions_->selected() == 0;
    inOrderAction->setChecked(inOrder);
    randomOrderAction->setChecked(!inOrder);
}
