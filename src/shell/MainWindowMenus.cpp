// The main window's menus and toolbar, and the commands they run.
#include "MainWindow.h"

#include "AboutBox.h"
#include "ColorNumber.h"
#include "SettingsFile.h"
#include "Toolbar.h"
#include "WebSite.h"

#include <QCoreApplication>
#include <QFrame>
#include <QMenuBar>

// Builds Options, then the activity and household menus, then Utilities and Help, which is the
// menu bar's order. The buttons are enabled last, because enableAvailableButtons reads commands_,
// which these calls fill.
void MainWindow::buildMenus() {
    buildOptionsMenu();
    buildActivityMenus();
    buildUtilitiesAndHelpMenus();
    enableAvailableButtons();
}

void MainWindow::buildOptionsMenu() {
    optionsMenu = menuBar()->addMenu("&Options");
    optionsMenu->setObjectName("mO");
    backgroundColourAction =
        optionsMenu->addAction("&Background Color", this, &MainWindow::ChooseMainBackground);
    backgroundColourAction->setObjectName("mOBack");
    programDisplayMenu = optionsMenu->addMenu("&Program Display");
    programDisplayMenu->setObjectName("mOP");
    fullScreenAction = addTickedCommand(programDisplayMenu, "&Full Screen Display",
                                        &MainWindow::SetFullScreenDisplay);
    fullScreenAction->setObjectName("mOPF");
    smallerScreenAction = addTickedCommand(programDisplayMenu, "&Smaller Screen Display",
                                           &MainWindow::SetSmallerScreenDisplay);
    smallerScreenAction->setObjectName("mOPS");
    optionsMenu->addSeparator();
    customizeToolbarAction = optionsMenu->addAction("&Customize Toolbar", this, [this] {
        // The layout is saved only when customize returns true, under the key the activity windows
        // read too.
        if (toolbar->customize(services_.modal, services_.help)) {
            toolbar->saveLayout(services_.registry, kToolbarLayoutKey);
        }
    });
    customizeToolbarAction->setObjectName("mORC");
    removeToolbarAction =
        optionsMenu->addAction("&Remove Toolbar", this, &MainWindow::RemoveMainToolbar);
    removeToolbarAction->setObjectName("mORB");
    restoreToolbarAction =
        optionsMenu->addAction("&Restore Toolbar", this, &MainWindow::RestoreMainToolbar);
    restoreToolbarAction->setObjectName("mORD");
    // Hidden until the toolbar is removed; LoadMainSettings sets both Remove and Restore from the
    // saved state.
    restoreToolbarAction->setVisible(false);
    optionsMenu->addSeparator();
    exitAction = optionsMenu->addAction("E&xit", this, &MainWindow::ConfirmExit);
    exitAction->setObjectName("mOE");
    // Toolbar button 20 runs Exit; buttons 18 and 19 are set in the Help menu.
    commands_[20] = exitAction;

    // Opening the menus ticks the screen mode in use; the other item's tick is left alone.
    const auto tickScreenMode = [this] {
        (program_.ScreenMode == 9 ? smallerScreenAction : fullScreenAction)->setChecked(true);
    };
    // Opening Options runs pending events, hides the title panel and ticks the current mode.
    connect(optionsMenu, &QMenu::aboutToShow, this, [this, tickScreenMode] {
        QCoreApplication::processEvents();
        titlePanel->hide();
        tickScreenMode();
    });
    // Program Display ticks the mode too, without hiding the title panel.
    connect(programDisplayMenu, &QMenu::aboutToShow, this, tickScreenMode);
}

QAction* MainWindow::addTickedCommand(QMenu* menu, const QString& caption,
                                      void (MainWindow::*command)()) {
    QAction* action = menu->addAction(caption);
    action->setCheckable(true);
    // The tick is the command's to set: a click runs the command on the tick as it was.
    connect(action, &QAction::triggered, this, [this, action, command](bool checked) {
        // Qt has already flipped the tick; this puts it back, so the command sees the old state.
        // Clicking an item that is already ticked therefore leaves it ticked and changes nothing.
        action->setChecked(!checked);
        (this->*command)();
    });
    return action;
}

// The numbers are toolbar button numbers. Each command is stored in commands_ at its number and is
// enabled only when a window exists for it.
void MainWindow::buildActivityMenus() {
    activitiesMenu = menuBar()->addMenu("&Activities");
    activitiesMenu->setObjectName("mA");
    addWindowCommand(activitiesMenu, 2, "&Crossword Puzzles");
    addWindowCommand(activitiesMenu, 3, "&Famous Quotes");
    addWindowCommand(activitiesMenu, 4, "&Hangman");
    addWindowCommand(activitiesMenu, 5, "&Knowledge Tic-Tac-Toe");
    addWindowCommand(activitiesMenu, 6, "Matching Game Level &1");
    addWindowCommand(activitiesMenu, 7, "Matching Game Level &2");
    addWindowCommand(activitiesMenu, 8, "&Word Scrambler");

    householdMenu = menuBar()->addMenu("&Ombrel");
    householdMenu->setObjectName("mT");
    addWindowCommand(householdMenu, 9, "&Birthyear Information");
    householdMenu->addSeparator();
    addWindowCommand(householdMenu, 10, "&General Thoughts");
    addWindowCommand(householdMenu, 11, "&Humorous Thoughts");
    householdMenu->addSeparator();
    addWindowCommand(householdMenu, 12, "&The Daily Planner");
    addWindowCommand(householdMenu, 13, "To &Do List");
    householdMenu->addSeparator();
    addWindowCommand(householdMenu, 14, "Date F&unction");
    householdMenu->addSeparator();
    addWindowCommand(householdMenu, 15, "&Calendar Maker");
}

void MainWindow::buildUtilitiesAndHelpMenus() {
    utilitiesMenu = menuBar()->addMenu("&Utilities");
    utilitiesMenu->setObjectName("mU");
    utilitiesBackgroundColourAction =
        utilitiesMenu->addAction("&Background Color", this, &MainWindow::ChooseMainBackground);
    utilitiesBackgroundColourAction->setObjectName("mUBC");
    familyNamesAction = addWindowCommand(utilitiesMenu, 16, "&Family Names Entry");
    familyNamesAction->setObjectName("mUF");
    soundInformationAction = addWindowCommand(utilitiesMenu, 17, "&Sound Information");
    soundInformationAction->setObjectName("mUSd");
    // Opening any of these menus hides the title panel; Utilities first runs pending events as
    // well.
    for (QMenu* menu : {activitiesMenu, householdMenu}) {
        connect(menu, &QMenu::aboutToShow, titlePanel, &QWidget::hide);
    }
    connect(utilitiesMenu, &QMenu::aboutToShow, this, [this] {
        QCoreApplication::processEvents();
        titlePanel->hide();
    });

    helpMenu = menuBar()->addMenu("&Help");
    helpMenu->setObjectName("mH");
    helpContentsAction =
        helpMenu->addAction("&Help Contents", this, [this] { services_.help.showContents(); });
    helpContentsAction->setObjectName("mHCont");
    programOverviewAction =
        helpMenu->addAction("&Program Overview", this, [this] { services_.help.showTopic(1000); });
    programOverviewAction->setObjectName("mHI");
    helpMenu->addSeparator();
    // The About box is shown modally, then activation is queued as after any window, so
    // Form_Activate refreshes the main window.
    aboutAction = helpMenu->addAction("&About Korvane", this, [this] {
        AboutBox about(services_);
        services_.modal.showModal(about);
        activation_.queue();
    });
    aboutAction->setObjectName("mHA");
    helpMenu->addSeparator();
    webSiteAction = helpMenu->addAction(QString("&Visit ") + WebSite::kHost, this,
                                        [this] { services_.web.open(WebSite::kHost); });
    webSiteAction->setObjectName("mHWeb");
    commands_[18] = webSiteAction;
    commands_[19] = helpContentsAction;
    connect(helpMenu, &QMenu::aboutToShow, this, [] { QCoreApplication::processEvents(); });
}

QAction* MainWindow::addWindowCommand(QMenu* menu, int number, const QString& caption) {
    QAction* action = menu->addAction(caption, this, [this, number] {
        // Numbers 16 and 17 go through showUtility, which disables buttons 2 to 20 around the
        // window; 2 to 15 go straight to showActivity.
        if (number >= 16) {
            showUtility(number);
        } else {
            showActivity(number);
        }
    });
    // A number with no window stays greyed out, and enableAvailableButtons disables its toolbar
    // button.
    action->setEnabled(services_.windows.has(number));
    commands_.at(std::size_t(number)) = action;
    return action;
}

QAction* MainWindow::command(int number) const {
    // buildMenus fills every number from 2 to 20, so only numbers outside that range give null.
    return number >= 2 && number < int(commands_.size()) ? commands_.at(std::size_t(number))
                                                         : nullptr;
}

void MainWindow::enableAvailableButtons() {
    for (int number = 2; number <= Toolbar::kButtons; ++number) {
        // Each button mirrors its command's enabled state.
        toolbar->setButtonEnabled(number, command(number)->isEnabled());
    }
}

void MainWindow::RunToolbarButton(int number) {
    // Hides the title panel first, as opening a menu does.
    titlePanel->hide();
    if (QAction* action = command(number)) {
        action->trigger();
    }
}

void MainWindow::showUtility(int number) {
    toolbar->setButtonsEnabled(2, Toolbar::kButtons, false);
    showActivity(number);
    // The buttons are then set again from their commands rather than all switched on.
    enableAvailableButtons();
}

void MainWindow::SetFullScreenDisplay() {
    switchScreenMode(fullScreenAction, smallerScreenAction, "No");
}

void MainWindow::SetSmallerScreenDisplay() {
    switchScreenMode(smallerScreenAction, fullScreenAction, "Yes");
}

void MainWindow::switchScreenMode(QAction* chosen, QAction* other, const QString& smallerDisplay) {
    // Already ticked: nothing to do. When CheckScreenSize forces full screen, the nested Form_Load
    // reaches this call again with Full Screen ticked, and the recursion stops here.
    if (chosen->isChecked()) {
        return;
    }
    // The display is set from the file: one that kept nothing leaves the display as it was.
    if (!settingSaved(
            settingsFile(services_.folder, SettingsFile::GColor3).writeText(35, smallerDisplay),
            services_.dialogs, SettingsFile::GColor3, "The screen display choice",
            "the display stays as it was")) {
        return;
    }
    // The ticks change only after the file has kept the value; Form_Load then reads it back and
    // applies the mode.
    chosen->setChecked(true);
    other->setChecked(false);
    Form_Load();
}

// Hides the toolbar and its Customize command, moves the reminder, and saves "OFF" to record 55.
// TopToolbarState 99 keeps the toolbar hidden at later focus changes and activations.
void MainWindow::RemoveMainToolbar() {
    restoreToolbarAction->setVisible(true);
    removeToolbarAction->setVisible(false);
    customizeToolbarAction->setVisible(false);
    toolbar->hide();
    placeReminderPanel();
    settingSaved(settingsFile(services_.folder, SettingsFile::GColor1).writeText(55, "OFF"),
                 services_.dialogs, SettingsFile::GColor1, "The toolbar choice",
                 "it holds until Korvane closes");
    program_.TopToolbarState = 99;
}

void MainWindow::RestoreMainToolbar() {
    // Set to 0 first, so that Form_GotFocus, called partway through, restores and shows the
    // toolbar. The empty record 55 clears the saved removal.
    program_.TopToolbarState = 0;
    restoreToolbarAction->setVisible(false);
    removeToolbarAction->setVisible(true);
    restoreToolbarLayout();
    QCoreApplication::processEvents();
    toolbar->show();
    Form_GotFocus();
    QCoreApplication::processEvents();
    customizeToolbarAction->setVisible(true);
    placeReminderPanel();
    settingSaved(settingsFile(services_.folder, SettingsFile::GColor1).writeText(55, ""),
                 services_.dialogs, SettingsFile::GColor1, "The toolbar choice",
                 "it holds until Korvane closes");
    program_.TopToolbarState = 0;
}

void MainWindow::ChooseMainBackground() {
    // Buttons 2 to 20 stay disabled while the question and the colour dialog are open.
    toolbar->setButtonsEnabled(2, Toolbar::kButtons, false);
    titlePanel->hide();
    const Dialogs::Answer answer = services_.dialogs.message(
        {"Select New Color or Use System Default Color?\r\rYes = Color Selection Panel will "
         "appear.\rNo = Current System Default Color will be selected.",
         "Background Color", Dialogs::Icon::Information, Dialogs::Buttons::YesNoCancel});
    // SignalValue holds the answer while the choice runs; Cancel resets it to 0.
    program_.SignalValue = static_cast<double>(answer);
    if (answer == Dialogs::Answer::Cancel) {
        program_.SignalValue = 0;
    } else if (answer == Dialogs::Answer::No) {
        // No applies the button-face colour. choosingDefaultBackground_ then makes
        // SaveMainBackground store "Def" in its place, and Background is set back to the colour
        // afterwards, since the save left the text in it.
        program_.Background = qint32(ColorNumber::kButtonFace);
        applyBackground();
        choosingDefaultBackground_ = true;
        SaveMainBackground();
        program_.Background = qint32(ColorNumber::kButtonFace);
    } else if (answer == Dialogs::Answer::Yes) {
        const std::optional<QColor> chosen =
            services_.dialogs.chooseColor(centralWidget()->palette().color(QPalette::Window));
        // A cancelled colour dialog changes nothing.
        if (chosen.has_value()) {
            program_.Background = qint32(ColorNumber::fromColor(*chosen));
            applyBackground();
            choosingDefaultBackground_ = false;
            SaveMainBackground();
        }
    }
    enableAvailableButtons();
    // Reset, so a later call to SaveMainBackground stores the actual colour.
    choosingDefaultBackground_ = false;
}

void MainWindow::SaveMainBackground() {
    // The stored value is either a colour number or "Def", the forms that LoadMainSettings reads
    // back.
    if (choosingDefaultBackground_) {
        program_.Background = QString("Def");
    }
    settingSaved(
        settingsFile(services_.folder, SettingsFile::HINV3).writeVariant(3, program_.Background),
        services_.dialogs, SettingsFile::HINV3, "The background color",
        "it holds until Korvane closes");
}

void MainWindow::ConfirmExit() {
    titlePanel->hide();
    if (program_.WelcomeSounds == "Yes") {
        program_.PlayExitSound();
    }
    QCoreApplication::processEvents();
    const Dialogs::Answer answer =
        services_.dialogs.message({"Do you wish to Exit Korvane?", "Exit", Dialogs::Icon::Question,
                                   Dialogs::Buttons::YesNoCancel});
    // Yes emits exitConfirmed and leaves SignalValue holding the answer. No and Cancel reset
    // SignalValue to 0 and play the welcome sound again when sounds are on.
    program_.SignalValue = static_cast<double>(answer);
    if (answer == Dialogs::Answer::Yes) {
        emit exitConfirmed();
        return;
    }
    program_.SignalValue = 0;
    if (program_.WelcomeSounds == "Yes") {
        program_.PlayWelcomeSound();
    }
    QCoreApplication::processEvents();
}
