/*
 * Common frame of the activity windows: a 20-button top toolbar routed to ToolbarSwitch, two fixed
 * side toolbars, a status bar whose panels 2 and 3 bring hidden toolbars back, and an Options menu
 * with its right-button popup. LoadFormServices sets up the resizer, place, background and
 * toolbars; activation, queued on show and again after a modal window over this one, recentres the
 * main panel. Closing asks ExitQuestions under asking_ and runs Form_Unload once under closed_; a
 * logout asks through SessionEnding.
 */
#include "ActivityWindow.h"

#include "ElasticResizer.h"
#include "FocusMoves.h"
#include "FormBackground.h"
#include "OptionsPopup.h"
#include "SettingsFile.h"
#include "StatusBar.h"
#include "StoredVariantText.h"
#include "Toolbar.h"
#include "Twips.h"
#include "WebSite.h"
#include "WindowKeys.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QSessionManager>
#include <QToolBar>

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

ActivityWindow::ActivityWindow(Services& services, const ActivityConstants& constants,
                               const QString& caption)
    : services_(services), program_(services.program), constants_(constants),
      activation_(this, [this] { Form_Activate(); }),
      // Every window has them, so that Enter presses a focused command button everywhere.
      windowKeys_(new WindowKeys(*this)) {
    setWindowTitle(caption);
    setCentralWidget(new QWidget(this));

    backgroundPicture = new QLabel(centralWidget());
    backgroundPicture->setObjectName("Image1");
    backgroundPicture->setScaledContents(true);
    backgroundPicture->hide();

    toolbar = new Toolbar(this);
    addToolBar(Qt::TopToolBarArea, toolbar);
    connect(toolbar, &Toolbar::buttonClicked, this, &ActivityWindow::ToolbarSwitch);
    leftToolbar = new QToolBar("Toolbar2", this);
    rightToolbar = new QToolBar("Toolbar3", this);
    for (QToolBar* side : {leftToolbar, rightToolbar}) {
        side->setObjectName(side->windowTitle());
        side->setMovable(false);
        side->setFloatable(false);
        side->setIconSize(QSize(24, 24));
    }
    addToolBar(Qt::LeftToolBarArea, leftToolbar);
    addToolBar(Qt::RightToolBarArea, rightToolbar);

    statusPanels = new StatusBar(this);
    setStatusBar(statusPanels);
    // Panels 2 and 3 wait hidden until a toolbar is hidden; RestoreToolbars tells them apart by
    // their text.
    statusPanels->setPanelText(2, kRestoreTopToolbar);
    statusPanels->setPanelText(3, kRestoreSideToolbars);
    statusPanels->setPanelToolTip(2, kRestoreTopToolbar);
    statusPanels->setPanelToolTip(3, kRestoreSideToolbars);
    statusPanels->setPanelVisible(2, false);
    statusPanels->setPanelVisible(3, false);
    connect(statusPanels, &StatusBar::panelClicked, this, &ActivityWindow::RestoreToolbars);

    optionsMenu = menuBar()->addMenu("&Options");
    helpAction = menuBar()->addAction("&Help", this, &ActivityWindow::ShowHelpTopic);
    optionsMenu->setObjectName("mO");
    helpAction->setObjectName("mH");
    // The right button pops up the Options menu only; no toolbar menu of the window's own.
    setContextMenuPolicy(Qt::NoContextMenu);
    optionsPopup_ = new OptionsPopup(optionsMenu, this);
    // Subclasses attach more controls through attachOptionsPopup or keep some out with
    // keepFromOptionsPopup.
    attachOptionsPopup(this);
    attachOptionsPopup(centralWidget());

    // A logout must not drop what the window holds unsaved.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        // Hidden or already closed windows take no part in the logout.
        if (!isVisible() || closed_) {
            return;
        }
        // With interaction allowed, SessionEnding may ask; release then lets the session go on,
        // and cancel stops the logout when the person chose to stay. Without it, SessionEnding
        // saves silently and returns true, so the logout is never cancelled.
        const bool mayAsk = manager.allowsInteraction();
        const bool stay = !SessionEnding(mayAsk);
        if (mayAsk) {
            manager.release();
        }
        if (stay) {
            manager.cancel();
        }
    });
}

ActivityWindow::~ActivityWindow() {
    // The focus moves while the controls are taken down; no handler may run by then.
    delete focusMoves_;
    delete windowKeys_;
}

FocusMoves& ActivityWindow::focusMoves() {
    if (focusMoves_ == nullptr) {
        focusMoves_ = new FocusMoves(*this);
    }
    return *focusMoves_;
}

WindowKeys& ActivityWindow::windowKeys() {
    return *windowKeys_;
}

// Order matters: the resizer, made only on the first call, must exist before PlaceOverMainWindow
// uses it; processEvents lets pending geometry and background changes be handled before the
// toolbars are set up.
void ActivityWindow::LoadFormServices() {
    // The window and its controls have their designed sizes now; the resizer keeps the proportions.
    if (resizer == nullptr) {
        resizer = new ElasticResizer(*this);
        resizer->setObjectName("vsElasticLight1");
        resizer->setBackdrop(*backgroundPicture);
        // The reserve is given as a function, so it reflects the side toolbars as they are each
        // time it is called.
        resizer->setReserve(*centralWidget(), [this] { return sideToolbarsReserve(); });
    }
    PlaceOverMainWindow();
    ApplyBackground();
    QCoreApplication::processEvents();
    SetUpToolbars();
}

QSize ActivityWindow::sideToolbarsReserve() const {
    // The main panel is centred on the window, not on the central area between side toolbars of
    // unequal widths: the design leaves their difference free, and a gap beside each toolbar
    // that keeps the panel's bevel from reading as one of the toolbar's buttons.
    constexpr int kGap = 8;
    const auto shownWidth = [this](const QToolBar* side) {
        return side->isVisibleTo(this) ? side->width() : 0;
    };
    // Example: left toolbar 40 px wide and right 24 px, both shown: 16 + 16 = 32 px of width
    // reserved; with both hidden, 16. No height is reserved.
    return {std::abs(shownWidth(leftToolbar) - shownWidth(rightToolbar)) + 2 * kGap, 0};
}

void ActivityWindow::PlaceOverMainWindow() {
    // The smaller display shows the design at its own size, shrunk only where its window is too
    // small to hold it whole.
    resizer->setGrowing(program_.ScreenMode != 9);
    resizer->setEnabled(true);
    // Without a main window the window keeps its own geometry.
    if (services_.mainWindow != nullptr) {
        setGeometry(services_.mainWindow->geometry());
    }
}

bool ActivityWindow::backgroundIsPicture() const {
    return textOf(program_.Background).left(2).toUpper() == "WP";
}

void ActivityWindow::ApplyBackground() {
    // The picture file is the Background text plus .jpg; lower() keeps the label under the central
    // widget's other controls.
    if (backgroundIsPicture()) {
        backgroundPicture->setPixmap(
            QPixmap(services_.folder.file(textOf(program_.Background) + ".jpg")));
        backgroundPicture->show();
        backgroundPicture->lower();
        return;
    }
    FormBackground::applyColourOf(*centralWidget(), program_.Background);
    backgroundPicture->hide();
}

void ActivityWindow::SetUpToolbars() {
    // A button whose window the program does not have yet stays disabled, as on the main window.
    for (int button = 2; button <= 17; ++button) {
        if (!services_.windows.has(button)) {
            toolbar->setButtonEnabled(button, false);
        }
    }
    toolbar->setButtonEnabled(constants_.ownButton, false);
    for (int button : constants_.disabledButtons) {
        toolbar->setButtonEnabled(button, false);
    }
    // A stored TopToolbarState of 99 hides the top toolbar and, unless the window hides the top
    // toolbar only, offers panel 2 to bring it back; a SideToolbarState of 88 hides both side
    // toolbars the same way, with panel 3.
    if (program_.TopToolbarState == 99) {
        toolbar->hide();
        statusPanels->setPanelVisible(2, !constants_.hidesTopToolbarOnly);
    }
    if (program_.SideToolbarState == 88 && !constants_.hidesTopToolbarOnly) {
        leftToolbar->hide();
        rightToolbar->hide();
        statusPanels->setPanelVisible(3, true);
    }
    if (constants_.hasStartCommand) {
        showStatus("Click Start to begin this activity");
    }
}

// Slot 0 of leftToolbarButtons_ stays null so buttons are numbered from 1: three buttons get 1, 2
// and 3, and click receives that number. A button's own command takes precedence over click; with
// neither, its action is connected to nothing.
void ActivityWindow::fillSideToolbar(const QList<SideToolbarButton>& buttons,
                                     const std::function<void(int)>& click) {
    leftToolbarButtons_.assign(1, nullptr);
    for (const SideToolbarButton& button : buttons) {
        const int number = int(leftToolbarButtons_.size());
        QAction* action = leftToolbar->addAction(button.picture, button.tooltip);
        action->setToolTip(button.tooltip);
        if (button.command) {
            connect(action, &QAction::triggered, this, button.command);
        } else if (click) {
            connect(action, &QAction::triggered, this, [click, number] { click(number); });
        }
        leftToolbarButtons_.push_back(action);
    }
}

void ActivityWindow::Form_Activate() {
    ActivateFormServices();
}

// Run on every activation: the picture is shown and lowered again, the panel recentred with the
// activation offset and shown, and the toolbar layout restored when the constants ask for it.
void ActivityWindow::ActivateFormServices() {
    program_.NormalPointer();
    if (backgroundIsPicture()) {
        backgroundPicture->show();
        backgroundPicture->lower();
    }
    CentreMainPanel(constants_.activationOffset);
    mainPanel()->show();
    if (constants_.restoreLayoutOnActivate) {
        restoreToolbarLayout();
    }
}

// Toolbar shown: window 6000, panel 3000, status 400 twips gives (6000 - 3000 - 200) / 2 = 1400,
// kept rounded in LayoutScratch; toolbar at 300 and 500 high gives top = (1400 - 500) / 2 + 300 +
// 500 = 1250, plus the scaled offset. Toolbar hidden: top = 3000 - 1500 - 300 = 1200.
void ActivityWindow::CentreMainPanel(int offsetTwips) {
    QWidget* panel = mainPanel();
    // The offsets are design twips: they grow with the window as the panel does.
    const double scale = resizer != nullptr ? resizer->scale() : 1.0;
    const double windowHeight = Twips::fromPixels(height());
    const double windowWidth = Twips::fromPixels(width());
    const double panelHeight = Twips::fromPixels(panel->height());
    const double panelWidth = Twips::fromPixels(panel->width());
    double top = 0;
    if (toolbar->isVisible()) {
        const double statusHeight = Twips::fromPixels(statusPanels->height());
        program_.LayoutScratch =
            QString::number((windowHeight - panelHeight - statusHeight / 2) / 2, 'f', 0);
        const double toolbarTop = Twips::fromPixels(toolbar->y());
        const double toolbarHeight = Twips::fromPixels(toolbar->height());
        top = (program_.LayoutScratch.toDouble() - toolbarHeight) / 2 + toolbarTop + toolbarHeight +
              offsetTwips * scale;
    } else {
        top = windowHeight / 2 - panelHeight / 2 - 300;
    }
    const double left = windowWidth / 2 - panelWidth / 2 + constants_.leftOffset * scale;
    // The panel lies in the central area, which starts below the toolbar and beside the side ones,
    // and stays whole in it whatever the offsets.
    const QPoint origin = centralWidget()->pos();
    const QSize room = centralWidget()->size() - panel->size();
    // Converted to central-widget coordinates and clamped to 0..room; a panel larger than the area
    // gets room 0 and sits at its top left.
    panel->move(std::clamp(Twips::toPixels(left) - origin.x(), 0, std::max(0, room.width())),
                std::clamp(Twips::toPixels(top) - origin.y(), 0, std::max(0, room.height())));
}

void ActivityWindow::ToolbarSwitch(int button) {
    // Buttons 1 to 15 always set NextActivity; 16 to 20 set it only when
    // onlyActivityButtonsSetNext is false. Then 1 to 15 and 20 leave through ExitCommand, 16 and
    // 17 open a window over this one, 18 the web site and 19 help.
    if (button <= 15 || !constants_.onlyActivityButtonsSetNext) {
        program_.NextActivity = button;
    }
    if (button >= 1 && button <= 15) {
        showStatus("Loading");
        ExitCommand();
    } else if (button == 16 || button == 17) {
        ShowWindowOverSelf(button);
    } else if (button == 18) {
        showStatus("Launching Web Site");
        OpenWebSite();
        showStatus(windowTitle());
    } else if (button == 19) {
        ShowHelpTopic();
    } else if (button == 20) {
        ExitCommand();
    }
}

void ActivityWindow::ShowWindowOverSelf(int button) {
    // A button whose window cannot be made does nothing, not even the status text.
    std::unique_ptr<QWidget> window = services_.windows.create(button, services_);
    if (window == nullptr) {
        return;
    }
    showStatus(button == 16 ? "Family Names Entry" : "Sound Information");
    windowOverSelfOpening(button);
    showModalOverSelf(*window);
    windowOverSelfClosed(button);
    showStatus(windowTitle());
}

void ActivityWindow::RestoreToolbars(int panel) {
    // The clicked panel is recognised by its text, not its index. Each branch shows its toolbars,
    // resets the state to 0 and writes the choice to its settings file, reporting the outcome
    // through settingSaved; the panel is then hidden.
    const QString text = statusPanels->panelText(panel);
    if (text == kRestoreTopToolbar) {
        program_.TopToolbarState = 0;
        toolbar->show();
        restoreToolbarLayout();
        QCoreApplication::processEvents();
        settingSaved(settingsFile(services_.folder, SettingsFile::GColor1).writeText(55, ""),
                     services_.dialogs, SettingsFile::GColor1, "The toolbar choice",
                     "it holds until Korvane closes");
        program_.TopToolbarState = 0;
        statusPanels->setPanelVisible(2, false);
    } else if (text == kRestoreSideToolbars) {
        leftToolbar->show();
        rightToolbar->show();
        program_.SideToolbarState = 0;
        settingSaved(settingsFile(services_.folder, SettingsFile::HINV3).writeInteger(10, 0),
                     services_.dialogs, SettingsFile::HINV3, "The toolbar choice",
                     "it holds until Korvane closes");
        statusPanels->setPanelVisible(3, false);
    }
    if (toolbar->isVisible()) {
        CentreMainPanel(constants_.restoreOffset);
    }
}

void ActivityWindow::ShowHelpTopic() {
    services_.help.showTopic(currentHelpContext());
}

void ActivityWindow::OpenWebSite() {
    services_.web.open(WebSite::kAddress);
}

void ActivityWindow::ShowSoundInformation() {
    if (!services_.windows.has(17)) {
        return;
    }
    // Kept before the window is made: its load clears SharedState.
    program_.SignalValue = program_.SharedState;
    program_.SharedState = 0;
    ShowWindowOverSelf(17);
    // Converted to the nearest integer, half to even.
    program_.SharedState = int(std::nearbyint(program_.SignalValue));
}

void ActivityWindow::attachOptionsPopup(QWidget* control) {
    optionsPopup_->attach(control);
}

void ActivityWindow::keepFromOptionsPopup(QWidget* control) {
    optionsPopup_->exclude(control);
}

void ActivityWindow::setOptionsPopupHooks(std::function<bool()> before,
                                          std::function<void()> after) {
    optionsPopup_->setHooks(std::move(before), std::move(after));
}

void ActivityWindow::showStatus(const QString& text) {
    statusPanels->setPanelText(1, text);
}

// Queues activation once the modal window has closed, so Form_Activate recentres the panel and
// resets the pointer again.
void ActivityWindow::showModalOverSelf(QWidget& window) {
    services_.modal.showModal(window);
    activation_.queue();
}

void ActivityWindow::restoreToolbarLayout() {
    toolbar->update();
    toolbar->restoreLayout(services_.registry, constants_.layoutKey);
}

void ActivityWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Reset on each show, so a window shown again asks its questions again on close.
    closed_ = false;
    activation_.queueOnFirstShow();
}

bool ActivityWindow::SessionEnding(bool mayAsk) {
    if (!mayAsk) {
        SaveWithoutAsking();
        return true;
    }
    // asking_ is true only while the questions are open, so a close arriving meanwhile is ignored.
    const QScopedValueRollback guard(asking_, true);
    return ExitQuestions();
}

void ActivityWindow::closeEvent(QCloseEvent* event) {
    // A second close while the questions are open (the close box clicked again) waits for them.
    if (asking_) {
        event->ignore();
        return;
    }
    // closed_ keeps the questions and Form_Unload to one run: a later close goes straight to the
    // base handler.
    if (!closed_) {
        bool leave = false;
        {
            const QScopedValueRollback guard(asking_, true);
            leave = ExitQuestions();
        }
        if (!leave) {
            event->ignore();
            return;
        }
        closed_ = true;
        Form_Unload();
    }
    QMainWindow::closeEvent(event);
}

void ActivityWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (constants_.restoreLayoutOnResize) {
        restoreToolbarLayout();
    }
}
