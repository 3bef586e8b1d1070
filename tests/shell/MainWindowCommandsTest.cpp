/*
 * Tests MainWindow's commands against a FakePlatform: choosing the background, confirming exit,
 * utility windows, help and web commands, toolbar customising, welcome sounds, the screen mode
 * menu and saves that fail. The fake queues dialog answers, chosen colours and random draws, and
 * commands consume them in order, so each test sets them up before calling the command. Results
 * are read back from services.program, from the settings files written in fake.folder, and from
 * what the fake records as shown or played. The fixture registers windows 2, 16 and 17 before the
 * main window is built and loads the form in its constructor.
 */
#include "ColorNumber.h"
#include "FakePlatform.h"
#include "FullDisk.h"
#include "MainWindow.h"
#include "Services.h"
#include "SettingsFile.h"
#include "Toolbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

class MainWindowCommandsTest : public ::testing::Test {
protected:
    // Members are built before the body runs, so Form_Load sees the windows already registered.
    MainWindowCommandsTest() { main.Form_Load(); }

    // The program has the crossword and the two utility windows.
    static bool registerWindows(Services& services) {
        // Each factory returns a plain QWidget; the tests only need the window to exist.
        for (int number : {2, 16, 17}) {
            services.windows.add(number, [](Services&) { return std::make_unique<QWidget>(); });
        }
        return true;
    }

    // Bytes 20 to 29 of HINV3.Fil, the record the default-background test checks; empty if the
    // file does not exist.
    QByteArray backgroundRecord() const {
        QFile file(fake.file("HINV3.Fil"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().mid(20, 10) : QByteArray();
    }

    FakePlatform fake;
    Services services{fake.platform};
    // Members initialise in declaration order, so this runs after services and before main,
    // letting MainWindow see the registered windows when it is built.
    bool registered = registerWindows(services);
    MainWindow main{services};
};

TEST_F(MainWindowCommandsTest, ChoosingAColourStoresItsNumber) {
    fake.dialogs.answers = {Dialogs::Answer::Yes};
    // Yes leads to the colour dialog, which returns this queued colour.
    fake.dialogs.colors = {QColor(0x12, 0x34, 0x56)};
    main.ChooseMainBackground();
    ASSERT_EQ(fake.dialogs.colorInitials.size(), 1);
    // The colour dialog opens at the current background, blue.
    EXPECT_EQ(fake.dialogs.colorInitials.front(), QColor(0, 0, 255)); // the current background
    // The number keeps red in the low byte: red 0x12, green 0x34 and blue 0x56 give 0x563412.
    EXPECT_EQ(services.program.Background, StoredVariant(qint32{0x563412}));
    EXPECT_EQ(settingsFile(fake.folder, SettingsFile::HINV3).readVariant(3),
              StoredVariant(qint32{0x563412}));
    EXPECT_EQ(main.centralWidget()->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
    const auto& question = fake.dialogs.shown.front();
    EXPECT_EQ(question.title, "Background Color");
    EXPECT_EQ(question.text, "Select New Color or Use System Default Color?\r\rYes = Color "
                             "Selection Panel will appear.\rNo = Current System Default Color "
                             "will be selected.");
}

TEST_F(MainWindowCommandsTest, TheSystemDefaultIsStoredAsDefAndReadBackAtTheNextStart) {
    fake.dialogs.answers = {Dialogs::Answer::No};
    main.ChooseMainBackground();
    // The size is given because the expected bytes hold zeros that would otherwise end the array;
    // the record carries the text Def rather than a colour number.
    EXPECT_EQ(backgroundRecord(), QByteArray("\x08\x00\x03\x00"
                                             "Def\0\0\0",
                                             10));
    // In memory the system default becomes the button face colour number.
    EXPECT_EQ(services.program.Background, StoredVariant(qint32(ColorNumber::kButtonFace)));

    // A new window reads the file at load and gets the same number back.
    MainWindow restarted(services);
    restarted.Form_Load();
    EXPECT_EQ(services.program.Background, StoredVariant(qint32(ColorNumber::kButtonFace)));
}

TEST_F(MainWindowCommandsTest, CancellingTheQuestionOrTheDialogChangesNothing) {
    // Cancel ends the first call at the question; Yes on the second call opens the colour dialog.
    fake.dialogs.answers = {Dialogs::Answer::Cancel, Dialogs::Answer::Yes};
    main.ChooseMainBackground();
    EXPECT_EQ(services.program.SignalValue, 0);
    main.ChooseMainBackground(); // the colour dialog is cancelled
    // 0xFF0000, with red in the low byte, is the blue offered as the current colour, so the
    // background is unchanged and nothing is written.
    EXPECT_EQ(services.program.Background, StoredVariant(qint32{0xFF0000}));
    EXPECT_TRUE(isEmpty(settingsFile(fake.folder, SettingsFile::HINV3).readVariant(3)));
    // Buttons come back enabled, except those whose windows the program does not have.
    EXPECT_TRUE(main.toolbar->isButtonEnabled(2));
    EXPECT_TRUE(main.toolbar->isButtonEnabled(20));
    EXPECT_FALSE(main.toolbar->isButtonEnabled(3));
    EXPECT_FALSE(main.toolbar->isButtonEnabled(1));
}

TEST_F(MainWindowCommandsTest, TheExitQuestionEndsOrKeepsTheProgram) {
    QSignalSpy exits(&main, &MainWindow::exitConfirmed);
    services.program.WelcomeSounds = "Yes";
    // Answers are consumed in order: No for the first question, Cancel for the second, Yes for the
    // toolbar's exit.
    fake.random.draws = {0.0, 0.0, 0.0};
    fake.dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::Cancel, Dialogs::Answer::Yes};

    main.ConfirmExit();
    EXPECT_EQ(exits.count(), 0);
    EXPECT_EQ(services.program.SignalValue, 0);
    // Declining plays these two sounds, chosen with the queued draws.
    EXPECT_EQ(fake.sound.played, (QStringList{"GEnd1.wa1", "Start1.wa1"}));
    main.ConfirmExit();
    EXPECT_EQ(exits.count(), 0);
    // Button 20 asks the same question, and only Yes emits exitConfirmed.
    main.toolbar->button(20)->trigger();
    EXPECT_EQ(exits.count(), 1);

    // The last question shown is the one answered Yes.
    const auto& question = fake.dialogs.shown.back();
    EXPECT_EQ(question.text, "Do you wish to Exit Korvane?");
    EXPECT_EQ(question.title, "Exit");
    EXPECT_EQ(question.icon, Dialogs::Icon::Question);
    EXPECT_EQ(question.buttons, Dialogs::Buttons::YesNoCancel);
}

TEST_F(MainWindowCommandsTest, UtilityWindowsKeepTheToolbarDisabledWhileOpen) {
    for (int button : {16, 17}) {
        // Starts true and is ANDed over every button, so a single enabled button while the window
        // is open makes it false; captured by reference so the result outlives the script.
        bool disabledWhileOpen = true;
        // The script runs while the utility window is open modally, after the toolbar has been
        // disabled.
        fake.modal.scripts.push_back([&](QWidget&) {
            for (int other = 2; other <= 20; ++other) {
                disabledWhileOpen = disabledWhileOpen && !main.toolbar->isButtonEnabled(other);
            }
        });
        main.toolbar->button(button)->trigger();
        EXPECT_TRUE(disabledWhileOpen) << button;
        // Once the window closes the buttons are enabled again.
        EXPECT_TRUE(main.toolbar->isButtonEnabled(2)) << button;
        EXPECT_TRUE(main.toolbar->isButtonEnabled(17)) << button;
    }
    // One modal window was shown for each of the two buttons.
    EXPECT_EQ(fake.modal.shownClasses.size(), 2);
}

TEST_F(MainWindowCommandsTest, HelpAndWebSiteCommands) {
    main.programOverviewAction->trigger();
    main.toolbar->button(19)->trigger();
    main.toolbar->button(18)->trigger();
    // Program overview asks for a numbered topic, button 19 shows the contents and button 18 opens
    // the web site.
    EXPECT_EQ(fake.help.topics, QList<int>{1000});
    EXPECT_EQ(fake.help.contentsShown, 1);
    EXPECT_EQ(fake.web.opened, QStringList{"www.korvane.example"});
    main.aboutAction->trigger();
    EXPECT_EQ(fake.modal.shownClasses, QStringList{"AboutBox"});
    EXPECT_TRUE(main.titlePanel->isHidden()); // the toolbar hides the title panel
}

TEST_F(MainWindowCommandsTest, ACustomisedLayoutIsSavedAndRestoredByTheNextWindow) {
    fake.modal.scripts.push_back([](QWidget& dialog) {
        dialog.findChild<QListWidget*>("buttons")->item(2)->setCheckState(Qt::Unchecked);
        dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    main.customizeToolbarAction->trigger();
    // Confirming the dialog saves the layout to the registry at once.
    EXPECT_FALSE(fake.registry.value("korvane45", "User1", "Toolbar1").isEmpty());

    Toolbar other;
    EXPECT_TRUE(other.restoreLayout(fake.registry, "korvane45"));
    EXPECT_EQ(other.buttonLayout(), main.toolbar->buttonLayout());
    // Row 2 of the dialog is button 3, now hidden.
    EXPECT_FALSE(other.buttonLayout().at(2).shown);
}

TEST_F(MainWindowCommandsTest, TheWelcomeSoundPlaysAtTheFirstActivationOnly) {
    services.program.WelcomeSounds = "Yes";
    // One draw is enough, since only the first activation plays a sound.
    fake.random.draws = {0.3};
    main.Form_Activate();
    main.Form_Activate();
    EXPECT_EQ(fake.sound.played, QStringList{"Start3.wa1"});
}

TEST_F(MainWindowCommandsTest, ScreenModeItemsAreTickedByOpeningTheMenu) {
    EXPECT_FALSE(main.fullScreenAction->isChecked());
    // Emitting aboutToShow directly ticks the items as opening the menu would.
    main.programDisplayMenu->aboutToShow();
    main.fullScreenAction->trigger(); // already ticked: nothing
    // Triggering the item that is already ticked writes nothing to GColor3.Fil.
    EXPECT_EQ(settingsFile(fake.folder, SettingsFile::GColor3).readText(35), "");
}

} // namespace

// A settings file that cannot be written (a full disk): every choice whose save fails is told,
// and the screen display, which is set from its file, stays as it was.
TEST_F(MainWindowCommandsTest, EverySettingThatCannotBeSavedIsTold) {
    // Each case names a choice, makes it, and gives the message expected when its save fails.
    const struct {
        const char* name;
        std::function<void()> choose;
        QString told;
    } cases[] = {
        {"toolbar removed", [this] { main.RemoveMainToolbar(); },
         "The toolbar choice could not be saved in GColor1.Fil: it holds until Korvane closes."},
        {"toolbar restored", [this] { main.RestoreMainToolbar(); },
         "The toolbar choice could not be saved in GColor1.Fil: it holds until Korvane closes."},
        {"the system's background",
         [this] {
             fake.dialogs.answers = {Dialogs::Answer::No};
             main.ChooseMainBackground();
         },
         "The background color could not be saved in HINV3.Fil: it holds until Korvane closes."},
        {"a chosen background",
         [this] {
             fake.dialogs.answers = {Dialogs::Answer::Yes};
             fake.dialogs.colors = {QColor(0x12, 0x34, 0x56)};
             main.ChooseMainBackground();
         },
         "The background color could not be saved in HINV3.Fil: it holds until Korvane closes."},
        {"the smaller display", [this] { main.SetSmallerScreenDisplay(); },
         "The screen display choice could not be saved in GColor3.Fil: the display stays as it "
         "was."},
    };
    for (const auto& test : cases) {
        // Adds the case name to every failure reported inside the loop.
        SCOPED_TRACE(test.name);
        // Cleared so that last() is the message of this case.
        fake.dialogs.shown.clear();
        {
            // The disk is full only while the choice is made.
            const FullDisk disk(8);
            test.choose();
        }
        // ASSERT stops the case before last() would be taken of an empty list.
        ASSERT_FALSE(fake.dialogs.shown.isEmpty());
        EXPECT_EQ(fake.dialogs.shown.last().text, test.told);
        EXPECT_EQ(fake.dialogs.shown.last().title, "Disk Error");
    }
    // The failed save of the smaller display leaves the mode at 0 and its item unticked.
    EXPECT_EQ(services.program.ScreenMode, 0);
    EXPECT_FALSE(main.smallerScreenAction->isChecked());
}
