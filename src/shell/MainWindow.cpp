/*
 * Builds and runs the program's main window. The constructor lays out the top toolbar, a centred
 * title panel, a hidden Daily Planner reminder panel, the menus and a one-second clock. Form_Load
 * reads the stored screen mode, background, toolbar state and sounds, and checks whether today has
 * planner entries. Form_Activate is queued through activation_ at the first show and after each
 * window shown over this one; it either opens the window named by NextActivity or refreshes the
 * caption, menus, background, panels and keyboard focus. Window-state changes switch the screen
 * mode, resizes re-centre the panels, and painting raises the window when no other window shows.
 */
#include "MainWindow.h"

#include "ColorNumber.h"
#include "DisplayText.h"
#include "FormBackground.h"
#include "OptionsPopup.h"
#include "SettingsFile.h"
#include "Toolbar.h"
#include "Twips.h"
#include "WindowKeys.h"
#include "YearFile.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The smallest screen the windows are laid out for: 800 by 600 pixels, less a margin.
constexpr int kMinimumScreenWidth = 9945;
constexpr int kMinimumScreenHeight = 7590;
// The size, in twips, of the smaller screen display, which CheckScreenSize centres on the screen.
constexpr int kSmallerWidth = 12000;
constexpr int kSmallerHeight = 9000;
// The reminder panel's distance, in twips, from the top of the central area.
constexpr int kReminderGap = 300;

// The caption the main window shows while the window of a toolbar button number is open.
QString activityCaption(int number) {
    // Indexed by button number less 2: button 2 gives "Crossword Puzzles" and button 15 gives
    // "Calendar Maker".
    static const QStringList kCaptions = {
        "Crossword Puzzles", "Famous Quotes",           "Hangman",
        "Tic-Tac-Toe",       "Matching Game - Level 1", "Matching Game - Level 2",
        "Word Scrambler",    "Birthyear Information",   "General Thoughts",
        "Humorous Thoughts", "Daily Planner",           "To Do List",
        "Date Function",     "Calendar Maker"};
    // Numbers outside 2 to 15, such as 16 and 17 for the utility windows, give an empty caption
    // instead of reaching at() out of range.
    return number >= 2 && number <= 15 ? kCaptions.at(number - 2) : QString();
}

// Runs pending events at once, so repaints, layouts and queued calls made so far take effect
// before the caller's next step.
void yieldToEvents() {
    QCoreApplication::processEvents();
}

QSize screenTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, the size is taken as 800 by 600 pixels.
    const QSize pixels = screen != nullptr ? screen->size() : QSize(800, 600);
    return {int(Twips::fromPixels(pixels.width())), int(Twips::fromPixels(pixels.height()))};
}

} // namespace

// The window is registered in services.mainWindow before anything else is built. activation_ runs
// Form_Activate each time it is queued: on the first show, and after each window shown over this
// one.
MainWindow::MainWindow(Services& services)
    : services_(services), program_(services.program),
      activation_(this, [this] { Form_Activate(); }) {
    services.mainWindow = this;
    setObjectName("Startfrm");
    setWindowTitle("Korvane");
    setCentralWidget(new QWidget(this));
    centralWidget()->setAutoFillBackground(false);

    toolbar = new Toolbar(this);
    addToolBar(Qt::TopToolBarArea, toolbar);
    // The toolbar's buttons are the window's work: Tab reaches them.
    toolbar->setButtonsReachedByTab();
    // Each toolbar click goes through RunToolbarButton to the menu command of the same number, so
    // the toolbar and the menus share one path.
    connect(toolbar, &Toolbar::buttonClicked, this, &MainWindow::RunToolbarButton);

    systemColourSample = new QLabel(centralWidget());
    systemColourSample->setObjectName("Label1");
    systemColourSample->hide();

    // The order matters: the menus connect to titlePanel, and attachOptionsPopup needs optionsMenu
    // and the reminder's controls. Both panels and the menus must therefore exist before it runs.
    buildTitlePanel();
    buildReminderPanel();
    buildMenus();
    attachOptionsPopup();
    // Enter on the reminder's buttons, and F10 to the menus, as in every window of the program.
    new WindowKeys(*this);

    clockTimer = new QTimer(this);
    clockTimer->setObjectName("Timer2");
    clockTimer->setInterval(1000);
    connect(clockTimer, &QTimer::timeout, this, &MainWindow::ShowReminderClock);
    // The clock ticks every second whether or not the reminder panel shows.
    clockTimer->start();
    // The window may not shrink below 4000 by 3000 twips.
    setMinimumSize(Twips::toPixels(4000, 3000));
}

MainWindow::~MainWindow() = default;

void MainWindow::attachOptionsPopup() {
    // One popup serves every listed control: a right click on any of them shows optionsMenu.
    auto* popup = new OptionsPopup(optionsMenu, this);
    for (QWidget* control :
         std::initializer_list<QWidget*>{this, centralWidget(), reminderPanel, viewPlannerButton,
                                         closeReminderButton, reminderOptionsArea}) {
        popup->attach(control);
    }
    // The title panel and the toolbar keep the right button to themselves.
    for (QWidget* control : std::initializer_list<QWidget*>{titlePanel, toolbar}) {
        // Without this, a right click the control does not handle would pass up to the central
        // widget or the window, and both of those show the menu.
        control->setAttribute(Qt::WA_NoMousePropagation);
    }
}

// The panel stacks picture, name and version top to bottom. The picture stays empty here;
// showEvent fills it once the window is on the screen.
void MainWindow::buildTitlePanel() {
    titlePanel = new QFrame(centralWidget());
    titlePanel->setObjectName("Panel3D7");
    titlePanel->setFrameShape(QFrame::Panel);
    titlePanel->setFrameShadow(QFrame::Raised);
    FormBackground::applyColour(*titlePanel, ColorNumber::toColor(ColorNumber::kButtonFace));
    auto* layout = new QVBoxLayout(titlePanel);
    auto* picture = new QLabel(titlePanel);
    titlePicture_ = picture;
    picture->setAlignment(Qt::AlignCenter);
    auto* name = new QLabel("Korvane", titlePanel);
    QFont nameFont = name->font();
    nameFont.setPointSize(28);
    nameFont.setBold(true);
    name->setFont(nameFont);
    name->setAlignment(Qt::AlignCenter);
    auto* version = new QLabel("Version 4.5", titlePanel);
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    layout->addWidget(name);
    layout->addWidget(version);
    // The panel is sized before its layout runs; centreTitlePanel centres it by this size.
    titlePanel->resize(Twips::toPixels(5400, 3600));
}

// The panel is built hidden at a fixed size. Form_Activate shows it when CheckPlannerReminder
// found an entry for today, and placeReminderPanel centres it across the central area.
void MainWindow::buildReminderPanel() {
    reminderPanel = new QFrame(centralWidget());
    reminderPanel->setObjectName("SSPanel2");
    reminderPanel->setAccessibleName("Daily Planner Reminder");
    reminderPanel->setFrameShape(QFrame::Panel);
    reminderPanel->setFrameShadow(QFrame::Raised);
    // Auto-fill lets the button-face colour that Form_Load sets paint the panel over the central
    // area's background.
    reminderPanel->setAutoFillBackground(true);
    reminderPanel->resize(Twips::toPixels(6600, 2400));
    reminderPanel->hide();

    auto* title = new QLabel("Daily Planner Reminder", reminderPanel);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    reminderDate = new QLabel(reminderPanel);
    reminderDate->setObjectName("Label2");
    reminderClock = new QLabel(reminderPanel);
    reminderClock->setObjectName("Label4");
    reminderMessage = new QLabel(
        "Today you have an appointment or activity listed in The Daily Planner.", reminderPanel);
    reminderMessage->setObjectName("Label3");
    reminderMessage->setWordWrap(true);
    reminderOptionsArea = new QLabel(reminderPanel);
    reminderOptionsArea->setObjectName("Label5");
    viewPlannerButton = new QPushButton("&View", reminderPanel);
    viewPlannerButton->setObjectName("Command2");
    closeReminderButton = new QPushButton("&Close", reminderPanel);
    closeReminderButton->setObjectName("Command3");

    auto* layout = new QVBoxLayout(reminderPanel);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(reminderDate);
    dateRow->addStretch();
    dateRow->addWidget(reminderClock);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reminderOptionsArea);
    buttons->addStretch();
    buttons->addWidget(viewPlannerButton);
    buttons->addWidget(closeReminderButton);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addLayout(dateRow);
    layout->addWidget(reminderMessage);
    layout->addLayout(buttons);

    // View opens the Daily Planner through its menu command (number 12), then hides the reminder.
    // showActivity also hides the reminder for 12, before the planner shows.
    connect(viewPlannerButton, &QPushButton::clicked, this, [this] {
        command(12)->trigger();
        reminderPanel->hide();
    });
    connect(closeReminderButton, &QPushButton::clicked, reminderPanel, &QWidget::hide);
}

// Sets shared state for the chosen window and then shows it modally. Numbers 6 and 7 set
// MatchLevelOne to 1 or 0, numbers 10 and 11 set ThoughtKind to 0 or 1, and 15 shows the busy
// pointer.
void MainWindow::showActivity(int number) {
    switch (number) {
    case 6:
    case 7:
        program_.MatchLevelOne = number == 6 ? 1 : 0;
        break;
    case 10:
    case 11:
        program_.ThoughtKind = number == 10 ? 0 : 1;
        break;
    case 12:
        reminderPanel->hide();
        break;
    case 15:
        program_.BusyPointer();
        break;
    default:
        break;
    }
    // The factory may have no window for a number; then nothing shows and no activation is queued.
    std::unique_ptr<QWidget> window = services_.windows.create(number, services_);
    if (window == nullptr) {
        return;
    }
    services_.modal.showModal(*window);
    // After showModal, activation is queued, so Form_Activate either opens the window that this
    // one asked for through NextActivity or refreshes the main window.
    activation_.queue();
}

void MainWindow::Form_Load() {
    toolbar->setButtonEnabled(1, false);
    yieldToEvents();
    // Makes relative file names resolve in the program folder; Form_Activate sets the same
    // directory each time.
    QDir::setCurrent(services_.folder.path());

    const QString mode = settingsFile(services_.folder, SettingsFile::GColor3).readText(35);
    // Record 35 of GColor3 starting with "Yes" selects the smaller display (ScreenMode 9), the
    // value that SetSmallerScreenDisplay writes. Anything else, an empty record included, gives
    // the maximised full-screen display (ScreenMode 0).
    if (mode.left(3) == "Yes") {
        program_.ScreenMode = 9;
        // Leaving the maximised state lets CheckScreenSize set the centred geometry of the smaller
        // display.
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    } else {
        program_.ScreenMode = 0;
        // The whole work area also where no window manager maximises the window.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            setGeometry(screen->availableGeometry());
        }
        setWindowState(windowState() | Qt::WindowMaximized);
    }

    toolbar->setButtonEnabled(1, false);
    yieldToEvents();
    // CheckScreenSize runs once the mode is known. On a screen below the minimum it switches to
    // the full-screen display, which runs Form_Load again unless Full Screen is already ticked.
    CheckScreenSize();
    keepMainSize();
    LoadMainSettings();

    const RecordFile sounds = settingsFile(services_.folder, SettingsFile::SWR2);
    // Sounds come from records 3, 4 and 6 of SWR2. WelcomeSounds is compared with "Yes" before the
    // welcome and exit sounds play.
    program_.CorrectSound = sounds.readText(3);
    program_.IncorrectSound = sounds.readText(4);
    program_.WelcomeSounds = sounds.readText(6);

    FormBackground::applyColour(*reminderPanel, ColorNumber::toColor(ColorNumber::kButtonFace));
    // CheckPlannerReminder does its work once per run, so a repeated or nested Form_Load sets the
    // reminder only the first time. FirstActivation is then marked pending, which lets the next
    // Form_Activate play the welcome sound.
    CheckPlannerReminder();
    FirstActivation = kFirstActivationPending;
}

// A screen below the minimum gets a warning and the full-screen display. Otherwise the smaller
// display is centred: if the window measures 800 by 600 pixels on a 1024 by 768 screen, it lands
// at 112, 84.
void MainWindow::CheckScreenSize() {
    const QSize screen = screenTwips();
    if (screen.width() < kMinimumScreenWidth || screen.height() < kMinimumScreenHeight) {
        services_.dialogs.message(
            {"Monitor Resolution Settings (Screen Area) and Program Size requirements are at "
             "least 800 by 600 or Higher.\rIf you do not set your screen resolution to this "
             "setting or higher this program will not function properly!",
             "Program Display Option", Dialogs::Icon::Information, Dialogs::Buttons::Ok});
        SetFullScreenDisplay();
    } else if (program_.ScreenMode == 9) {
        const QSize size = Twips::toPixels(kSmallerWidth, kSmallerHeight);
        const QSize screenPixels = Twips::toPixels(screen.width(), screen.height());
        setGeometry((screenPixels.width() - size.width()) / 2,
                    (screenPixels.height() - size.height()) / 2, size.width(), size.height());
    }
}

// Record 3 of HINV3 holds the background. An empty record gives blue. The text "Def", with
// trailing spaces ignored, gives the button-face colour. Any other stored value is used as it
// stands.
void MainWindow::LoadMainSettings() {
    const StoredVariant background =
        settingsFile(services_.folder, SettingsFile::HINV3).readVariant(3);
    const auto* text = std::get_if<QString>(&background);
    if (isEmpty(background)) {
        program_.Background = qint32{ColorNumber::kBlue};
    } else if (text != nullptr && trimmedRight(*text) == "Def") {
        program_.Background = qint32(ColorNumber::kButtonFace);
    } else {
        program_.Background = background;
    }
    applyBackground();

    // Record 55 of GColor1 reading "OFF" means the toolbar was removed. The Remove and Restore
    // commands then swap visibility, and TopToolbarState 99 makes Form_GotFocus keep the toolbar
    // hidden.
    const bool removed =
        trimmedRight(settingsFile(services_.folder, SettingsFile::GColor1).readText(55)) == "OFF";
    removeToolbarAction->setVisible(!removed);
    restoreToolbarAction->setVisible(removed);
    toolbar->setVisible(!removed);
    program_.TopToolbarState = removed ? 99 : 0;
}

void MainWindow::CheckPlannerReminder() {
    // Runs once per run: every later call returns here.
    if (reminderDone_) {
        return;
    }
    reminderDone_ = true;
    const QDate today = services_.clock.today();
    // Shows today's long date. ReminderDue becomes 1 when today's record in the year file has an
    // activity, and Form_Activate then shows the panel.
    reminderDate->setText(DisplayText::longDate(today));
    // What the reminder shows is read with its View button, where the keyboard goes as it shows.
    viewPlannerButton->setAccessibleDescription(reminderDate->text() + ": " +
                                                reminderMessage->text());
    // A file that cannot be read shows no reminder; the planner reports it when it opens.
    const YearFile::DayRecord day =
        YearFile::read(services_.folder, today.year(), YearFile::recordNumber(today))
            .value_or(YearFile::DayRecord{});
    ReminderDue = day.hasActivity() ? 1 : 0;
}

void MainWindow::Form_Activate() {
    const int next = program_.NextActivity;
    // A NextActivity of 2 to 17 names a window that another window asked for. That number's
    // command runs instead of the refresh.
    if (next >= 2 && next <= 17) {
        yieldToEvents();
        // Only 15 is left in NextActivity when its window opens; every other number is cleared, so
        // it does not open again at the next activation.
        if (next != 15) {
            program_.NextActivity = 0;
        }
        // Captions exist only for 2 to 15, so 16 and 17 leave the title as it is.
        if (next <= 15) {
            setWindowTitle(activityCaption(next));
        }
        if (QAction* action = command(next)) {
            // The command shows its window modally and queues another activation, so a chain of
            // requests is followed one window at a time.
            action->trigger();
        }
        return;
    }

    // Reached with NextActivity outside 2 to 17: it is cleared, the caption is restored and the
    // three window menus are shown again.
    program_.NextActivity = 0;
    setWindowTitle("Korvane");
    for (QMenu* menu : {activitiesMenu, householdMenu, utilitiesMenu}) {
        menu->menuAction()->setVisible(true);
    }
    yieldToEvents();
    applyBackground();
    keepMainSize();
    centreTitlePanel();
    // Restores the saved toolbar layout or hides the toolbar, depending on TopToolbarState.
    Form_GotFocus();
    placeReminderPanel();
    if (ReminderDue == 1) {
        // Cleared as the panel shows, so one check shows the reminder once.
        ReminderDue = 0;
        reminderPanel->show();
        reminderPanel->raise();
        // The reminder is today's news: the keyboard is on it, not on the toolbar Qt chose.
        viewPlannerButton->setFocus(Qt::OtherFocusReason);
    }
    // The welcome sound plays only on the first activation after Form_Load, and only when
    // WelcomeSounds is "Yes".
    if (program_.WelcomeSounds == "Yes" && FirstActivation == kFirstActivationPending) {
        program_.PlayWelcomeSound();
        FirstActivation = 0;
    }
    yieldToEvents();
    // Cleared either way, so later activations never play the sound. Form_LostFocus clears it too,
    // so losing focus before this point cancels the sound.
    FirstActivation = 0;
    giveKeyboardToAControl();
    program_.NormalPointer();
    QDir::setCurrent(services_.folder.path());
}

void MainWindow::giveKeyboardToAControl() {
    const QWidget* focused = focusWidget();
    // TabFocus is tested as a bit, so StrongFocus and WheelFocus, which include it, also count.
    if (focused != nullptr && focused->isVisible() && focused->isEnabled() &&
        (focused->focusPolicy() & Qt::TabFocus) != 0) {
        return;
    }
    // The reminder's View comes before the toolbar; with neither showing, the focus is left where
    // it is.
    QWidget* control = reminderPanel->isVisible() ? viewPlannerButton
                       : toolbar->isVisible()     ? toolbar->firstUsableButton()
                                                  : nullptr;
    if (control != nullptr) {
        control->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::Form_GotFocus() {
    // State 0 restores the saved layout and shows the toolbar and Customize. State 99 hides both.
    // Any other value leaves them as they are.
    if (program_.TopToolbarState == 0) {
        restoreToolbarLayout();
        yieldToEvents();
        customizeToolbarAction->setVisible(true);
        yieldToEvents();
        toolbar->show();
        yieldToEvents();
    } else if (program_.TopToolbarState == 99) {
        toolbar->hide();
        customizeToolbarAction->setVisible(false);
    }
}

void MainWindow::Form_LostFocus() {
    FirstActivation = 0;
}

void MainWindow::restoreToolbarLayout() {
    toolbar->update();
    // Reads the layout under the key the activity windows share, so a layout saved from any window
    // shows here too.
    toolbar->restoreLayout(services_.registry, kToolbarLayoutKey);
}

void MainWindow::applyBackground() {
    // The menus and the toolbar keep the desktop's colours; the window's area takes Background.
    FormBackground::applyColourOf(*centralWidget(), program_.Background);
}

void MainWindow::keepMainSize() {
    // Stores the outer size in twips in ProgramState. It is refreshed on every resize, after
    // Form_Load and at activation.
    program_.MainWidth = int(Twips::fromPixels(width()));
    program_.MainHeight = int(Twips::fromPixels(height()));
}

void MainWindow::centreTitlePanel() {
    const QSize area = centralWidget()->size();
    // Centred across, and 100 twips above the vertical centre. For a 600-pixel area and a
    // 240-pixel panel, the top is 300 − 120 − toPixels(100).
    titlePanel->move((area.width() - titlePanel->width()) / 2,
                     area.height() / 2 - titlePanel->height() / 2 - Twips::toPixels(100));
}

void MainWindow::placeReminderPanel() {
    // The panel lies below the toolbar, which the window keeps outside its central area.
    reminderPanel->move((centralWidget()->width() - reminderPanel->width()) / 2,
                        Twips::toPixels(kReminderGap));
}

void MainWindow::ShowReminderClock() {
    reminderClock->setText(DisplayText::clockTime(services_.clock.now().time()));
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The picture and the icon load only once: after that the pixmap is no longer null.
    if (titlePicture_->pixmap().isNull()) {
        // Decoding pictures loads Qt's image plug-ins; it waits until the window is on the screen.
        QTimer::singleShot(0, titlePicture_, [this] {
            titlePicture_->setPixmap(QPixmap(":/title.png"));
            QApplication::setWindowIcon(QIcon(":/korvane.png"));
        });
    }
    // Queues Form_Activate on the first show only; later activations come from windows that have
    // closed.
    activation_.queueOnFirstShow();
}

// Turns the window manager's maximise and restore into the program's screen modes. Minimising, and
// changes while hidden, are ignored. Form_Load sets ScreenMode before it changes the window state,
// so its own state changes match the mode and switch nothing.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isVisible()) {
        return;
    }
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized) {
        return;
    }
    // For example, restoring from maximised in full-screen mode switches to the smaller display,
    // and maximising in smaller mode switches to full screen.
    if (!(state & Qt::WindowMaximized) && program_.ScreenMode == 0) {
        SetSmallerScreenDisplay();
    } else if ((state & Qt::WindowMaximized) && program_.ScreenMode == 9) {
        SetFullScreenDisplay();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Keeps the stored size current and re-centres both panels on the new central area.
    keepMainSize();
    centreTitlePanel();
    placeReminderPanel();
}

void MainWindow::focusInEvent(QFocusEvent* event) {
    QMainWindow::focusInEvent(event);
    // Qt gives the focus back after every message box and menu; only a real move counts.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
        event->reason() == Qt::MouseFocusReason) {
        Form_GotFocus();
    }
}

void MainWindow::focusOutEvent(QFocusEvent* event) {
    QMainWindow::focusOutEvent(event);
    // Losing focus to a popup, such as an opened menu, does not count as leaving the window.
    if (event->reason() != Qt::PopupFocusReason) {
        Form_LostFocus();
    }
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // The main window comes to the front when it is painted, but never over another window of the
    // program, such as the help window, nor over a menu it opened: a menu bar item lit up as its
    // menu opens repaints the window, which, not yet active again after another window closed,
    // would otherwise come up over the menu just shown.
    if (QApplication::activePopupWidget() != nullptr) {
        return;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Tooltips and popups do not count as other windows.
    const bool anotherWindowShows = std::any_of(windows.begin(), windows.end(), [this](QWidget* w) {
        return w != this && w->isVisible() && w->windowType() != Qt::ToolTip &&
               w->windowType() != Qt::Popup;
    });
    if (!anotherWindowShows && !isActiveWindow()) {
        // Raised on a zero timer, after the paint has finished, rather than inside paintEvent.
        QTimer::singleShot(0, this, &QWidget::raise);
    }
}
