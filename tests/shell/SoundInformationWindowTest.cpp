/*
 * Exercises the sound settings window, which lists sound files from the program folder, lets the
 * user choose right-answer, wrong-answer and welcome sounds, and stores them in the SWR2 settings
 * file when the save is confirmed. While the window is open it keeps working copies in the shared
 * ProgramState: the Draft fields and the CorrectSoundTest and SharedState flags. It commits to
 * CorrectSound, IncorrectSound and the file only when Save and Exit is answered Yes. Tests seed
 * files and program fields, open the window, act through clicks, keys and accessibility actions,
 * then check the dialogs shown, the sounds played, the program fields and the bytes written.
 */
#include "SoundInformationWindow.h"
#include "AccessibilityEvents.h"
#include "FakePlatform.h"
#include "MinimiseAndRestore.h"
#include "SettingsFile.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SoundInformationWindowTest : public ::testing::Test {
protected:
    // Creates each named file empty; the file only has to exist to appear in the window's listing.
    // An ASSERT failure here returns from this helper only, not from the test.
    void addFiles(const QStringList& names) const {
        for (const QString& name : names) {
            QFile file(fake.file(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    // Showing the window and processing events lets its activation handler run, so the lists and
    // options are filled before the test acts.
    std::unique_ptr<SoundInformationWindow> open() {
        auto window = std::make_unique<SoundInformationWindow>(services);
        window->show();
        QCoreApplication::processEvents(); // the activation
        return window;
    }

    // The click lands on the centre of the item's rectangle in the viewport, so it goes through
    // the list's own mouse handling as a user's click would, instead of just setting the
    // selection. The name must match exactly one item.
    static void clickFile(QListWidget* files, const QString& name) {
        const QList<QListWidgetItem*> items = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(items.first()).center());
    }

    // Reads one SWR2 record as text: records 3, 4 and 6 hold the right-answer, wrong-answer and
    // welcome settings.
    QString sound(int record) const {
        return settingsFile(fake.folder, SettingsFile::SWR2).readText(record);
    }

    FakePlatform fake;
    Services services{fake.platform};
    ProgramState& program = services.program;
};

// Builds the 20-byte record expected on disk: the text length in byte 0, a zero in byte 1, the
// text from byte 2, and zeros to the end. For example, "99" gives 02 00 '9' '9' followed by 16
// zeros, so at most 18 characters fit.
QByteArray record(const QByteArray& text) {
    QByteArray bytes(20, '\0');
    bytes[0] = char(text.size());
    bytes.replace(2, text.size(), text);
    return bytes;
}

// The right-answer list takes the .wav files, A.WAV before b.wav, and the wrong-answer list takes
// .waw. Other extensions such as .wa1 appear in neither list.
TEST_F(SoundInformationWindowTest, AFirstRunSavesNoSoundsWithoutAFilePicked) {
    addFiles({"b.wav", "A.WAV", "c.waw", "Start1.wa1"});
    auto window = open();
    EXPECT_EQ(window->correctFiles->count(), 2);
    EXPECT_EQ(window->correctFiles->item(0)->text(), "A.WAV");
    EXPECT_EQ(window->correctFiles->item(1)->text(), "b.wav");
    ASSERT_EQ(window->incorrectFiles->count(), 1);
    EXPECT_EQ(window->incorrectFiles->item(0)->text(), "c.waw");
    // With no stored codes, the file option (index 2) is checked on both sides with empty labels,
    // and welcome sounds start at option 1.
    EXPECT_TRUE(window->correctOptions[2]->isChecked());
    EXPECT_TRUE(window->incorrectOptions[2]->isChecked());
    EXPECT_EQ(window->correctFileLabel->text(), "");
    EXPECT_EQ(window->incorrectFileLabel->text(), "");
    EXPECT_TRUE(window->welcomeOptions[1]->isChecked());

    // Queues the answer the fake gives to the next dialog.
    fake.dialogs.answers = {Dialogs::Answer::Yes};
    window->saveAndExitButton->click();

    ASSERT_EQ(fake.dialogs.shown.size(), 1);
    EXPECT_EQ(fake.dialogs.shown[0].text, "Sound Settings are:\rIf  Correct: None\r"
                                          "If Incorrect: None\rWelcome/Exit Sounds: Off\r\r"
                                          "Save Settings?");
    EXPECT_EQ(fake.dialogs.shown[0].title, "Sound Settings");
    EXPECT_EQ(fake.dialogs.shown[0].buttons, Dialogs::Buttons::YesNo);
    EXPECT_TRUE(fake.sound.played.isEmpty());
    // Saving with no file picked stores "99" for both sides and "No" for welcome sounds, and plays
    // nothing.
    EXPECT_EQ(program.CorrectSound, "99");
    EXPECT_EQ(program.IncorrectSound, "99");
    EXPECT_EQ(program.WelcomeSounds, "No");
    EXPECT_FALSE(window->isVisible());

    QFile stored(fake.file("SWR2.BMP"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // The whole file is compared at 120 bytes: 40 zero bytes for records 1 and 2, the two codes in
    // records 3 and 4, 20 zeros for record 5 and the welcome answer in record 6.
    EXPECT_EQ(stored.readAll(), QByteArray(40, '\0') + record("99") + record("99") +
                                    QByteArray(20, '\0') + record("No"));
}

// Picking a file stores its name, and the Beep option stores the code "10". In both cases the
// wrong-answer side stays at "99".
TEST_F(SoundInformationWindowTest, AFirstRunKeepsTheSoundChosen) {
    const struct {
        const char* way;
        std::function<void(SoundInformationWindow&)> choose;
        QString described;
        QByteArray stored;
    } cases[] = {
        {"a file",
         [](SoundInformationWindow& window) { clickFile(window.correctFiles, "Fanfare.wav"); },
         "Fanfare.wav", "Fanfare.wav"},
        {"Beep", [](SoundInformationWindow& window) { window.correctOptions[1]->click(); }, "Beep",
         "10"},
    };
    addFiles({"Fanfare.wav"});
    for (const auto& testCase : cases) {
        // Each case starts with no SWR2 file and cleared sound fields, so it is a first run again.
        QFile::remove(fake.file("SWR2.BMP"));
        program.CorrectSound.clear();
        program.IncorrectSound.clear();
        fake.dialogs.shown.clear();
        auto window = open();
        testCase.choose(*window);
        fake.dialogs.answers = {Dialogs::Answer::Yes};
        window->saveAndExitButton->click();

        ASSERT_EQ(fake.dialogs.shown.size(), 1) << testCase.way;
        EXPECT_TRUE(fake.dialogs.shown[0].text.startsWith(
            "Sound Settings are:\rIf  Correct: " + testCase.described + "\rIf Incorrect: None"))
            << testCase.way;
        EXPECT_EQ(program.CorrectSound, testCase.stored) << testCase.way;
        QFile stored(fake.file("SWR2.BMP"));
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        EXPECT_EQ(stored.readAll(), QByteArray(40, '\0') + record(testCase.stored) + record("99") +
                                        QByteArray(20, '\0') + record("No"))
            << testCase.way;
    }
}

TEST_F(SoundInformationWindowTest, EnteringTheListWithNothingSelectedKeepsTheSavedSound) {
    addFiles({"Chime.wav", "Fanfare.wav"});
    program.CorrectSound = "Chime.wav";
    program.IncorrectSound = "10";
    auto window = open();
    window->correctFiles->setFocus(Qt::TabFocusReason);
    // The Tab key release on the focused list is the entry being tested. With nothing selected,
    // the summary and record 3 still show Chime.wav, and the saved "10" is described as Beep.
    QTest::keyRelease(window->correctFiles, Qt::Key_Tab);
    fake.dialogs.answers = {Dialogs::Answer::Yes};
    window->saveAndExitButton->click();

    ASSERT_EQ(fake.dialogs.shown.size(), 1);
    EXPECT_TRUE(fake.dialogs.shown[0].text.contains("If  Correct: Chime.wav\rIf Incorrect: Beep"));
    EXPECT_EQ(program.CorrectSound, "Chime.wav");
    EXPECT_EQ(sound(3), "Chime.wav");
}

// Tab back to a list where a file is chosen: a screen reader hears the file as the list's item
// the keyboard is on, not the list's name and size alone.
TEST_F(SoundInformationWindowTest, ComingBackToAListTellsTheFileChosenInIt) {
    addFiles({"Chime.wav", "Fanfare.wav"});
    auto window = open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->correctFiles->setFocus(Qt::TabFocusReason);
    // Two Down presses select an item, and its row is remembered before focus moves away.
    QTest::keyClick(window->correctFiles, Qt::Key_Down);
    QTest::keyClick(window->correctFiles, Qt::Key_Down);
    ASSERT_EQ(window->correctFiles->selectedItems().size(), 1);
    const int chosen = window->correctFiles->currentRow();
    window->saveAndExitButton->setFocus(Qt::TabFocusReason);

    // Recording starts only after focus has left the list, so only the return is heard.
    AccessibilityEvents heard;
    window->correctFiles->setFocus(Qt::BacktabFocusReason);
    QCoreApplication::processEvents();
    const QList<AccessibilityEvents::Event> reached =
        heard.of(window->correctFiles, QAccessible::Focus);
    ASSERT_FALSE(reached.isEmpty());
    EXPECT_EQ(reached.last().child, chosen);
}

// Codes map to options: "99" is none, "10" is beep, and anything else, an empty code included, is
// a file name shown in the label. The drafts start as the saved codes.
TEST_F(SoundInformationWindowTest, TheSavedCodeChoosesTheOpeningOption) {
    const struct {
        QString saved;
        int option;
        QString label;
    } cases[] = {
        {"99", 0, "None Selected"},
        {"10", 1, "None Selected"},
        {"Chime.wav", 2, "Chime.wav"},
        {" 10", 2, " 10"}, // compared exactly: a file name
        {"", 2, ""},
    };
    for (const auto& testCase : cases) {
        program.CorrectSound = testCase.saved;
        program.IncorrectSound = testCase.saved;
        auto window = open();
        for (const auto& [options, label, draft] :
             {std::tuple{window->correctOptions, window->correctFileLabel,
                         program.CorrectSoundDraft},
              std::tuple{window->incorrectOptions, window->incorrectFileLabel,
                         program.IncorrectSoundDraft}}) {
            EXPECT_TRUE(options.at(testCase.option)->isChecked()) << testCase.saved.toStdString();
            EXPECT_EQ(label->text(), testCase.label) << testCase.saved.toStdString();
            EXPECT_EQ(draft, testCase.saved);
        }
        // Only the file option enables the list and the test button.
        EXPECT_EQ(window->correctFiles->isEnabled(), testCase.option == 2);
        EXPECT_EQ(window->testIncorrectButton->isEnabled(), testCase.option == 2);
    }
}

TEST_F(SoundInformationWindowTest, ChoosingAnOptionSetsTheWorkingCopyTheListAndTheLabel) {
    addFiles({"Bells.wav", "Buzz.waw"});
    program.CorrectSound = "Chime.wav";
    program.IncorrectSound = "Honk.waw";
    auto window = open();

    // Beep sets the draft to "10", clears CorrectFileOption, disables the list and its test
    // button, and shows "None Selected".
    window->correctOptions[1]->click();
    EXPECT_EQ(program.CorrectSoundDraft, "10");
    EXPECT_EQ(window->CorrectFileOption, 0);
    EXPECT_FALSE(window->correctFiles->isEnabled());
    EXPECT_FALSE(window->testCorrectButton->isEnabled());
    EXPECT_EQ(window->correctFileLabel->text(), "None Selected");
    window->correctOptions[0]->click();
    EXPECT_EQ(program.CorrectSoundDraft, "99");
    // The file option sets CorrectFileOption to 1 and labels the saved name, not the draft.
    window->correctOptions[2]->click();
    EXPECT_EQ(program.CorrectSoundDraft, "99"); // unchanged by "Select Sound:"
    EXPECT_EQ(window->CorrectFileOption, 1);
    EXPECT_TRUE(window->correctFiles->isEnabled());
    EXPECT_EQ(window->correctFileLabel->text(), "Chime.wav");

    // A click on the option already chosen runs it again; with a saved beep the right-answer
    // label says nothing is selected, the wrong-answer label keeps the file just picked.
    program.CorrectSound = "10";
    program.IncorrectSound = "10";
    clickFile(window->correctFiles, "Bells.wav");
    clickFile(window->incorrectFiles, "Buzz.waw");
    EXPECT_EQ(window->correctFileLabel->text(), "Bells.wav");
    EXPECT_EQ(program.IncorrectSoundDraft, "Buzz.waw");
    // A click in the list also sets SharedState to 88.
    EXPECT_EQ(program.SharedState, 88);
    window->correctOptions[2]->click();
    window->incorrectOptions[2]->click();
    EXPECT_EQ(window->correctFileLabel->text(), "None Selected");
    EXPECT_EQ(window->incorrectFileLabel->text(), "Buzz.waw");
}

// A screen reader's user checks an option by its toggle action, which is no click: the choice
// saved is the one shown checked.
TEST_F(SoundInformationWindowTest, AnOptionCheckedByTheAccessibilityToggleIsTheChoiceSaved) {
    program.CorrectSound = "99";
    program.IncorrectSound = "99";
    program.WelcomeSounds = "No";
    auto window = open();
    for (QRadioButton* option :
         {window->correctOptions[1], window->incorrectOptions[1], window->welcomeOptions[0]}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(option);
        ASSERT_TRUE(accessible->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(option->isChecked()) << option->text().toStdString();
    }
    fake.dialogs.answers = {Dialogs::Answer::Yes};
    window->saveAndExitButton->click();
    // Toggling welcome option 0 stores "Yes"; option 1 stands for "No", as the leaving test shows.
    EXPECT_EQ(program.CorrectSound, "10");
    EXPECT_EQ(program.IncorrectSound, "10");
    EXPECT_EQ(program.WelcomeSounds, "Yes");
    EXPECT_EQ(sound(3), "10");
    EXPECT_EQ(sound(4), "10");
    EXPECT_EQ(sound(6), "Yes");
}

TEST_F(SoundInformationWindowTest, AFilePickedStaysPickedThroughOptionChanges) {
    addFiles({"Bells.wav", "Chime.wav"});
    program.CorrectSound = "Chime.wav";
    program.IncorrectSound = "99";
    program.WelcomeSounds = "Yes";
    auto window = open();

    clickFile(window->correctFiles, "Bells.wav");
    // Clicking Bells.wav raises CorrectSoundTest to 88, and it stays up through the option changes
    // that follow.
    EXPECT_EQ(program.CorrectSoundTest, 88);
    window->correctOptions[1]->click();
    window->correctOptions[2]->click();
    fake.dialogs.answers = {Dialogs::Answer::Yes};
    window->saveAndExitButton->click();

    // The working copy "10" is played as a file name while the picked flag is up.
    EXPECT_EQ(fake.sound.played, (QStringList{"10", "Start1.wa1"}));
    EXPECT_TRUE(fake.dialogs.shown[0].text.contains("If  Correct: Beep\rIf Incorrect: None\r"
                                                    "Welcome/Exit Sounds: On"));
    // Although the summary says Beep, the picked file is what is saved. After saving, the flag is
    // cleared and the draft is emptied.
    EXPECT_EQ(program.CorrectSound, "Bells.wav");
    EXPECT_EQ(sound(3), "Bells.wav");
    EXPECT_EQ(sound(6), "Yes");
    EXPECT_EQ(program.CorrectSoundTest, 0);
    EXPECT_EQ(program.CorrectSoundDraft, "");
}

// Answering No keeps the window open but already turns an empty CorrectSound into "99". After
// that, both exit commands put WelcomeSounds back to "Yes", the close box leaves it "No", and none
// of them writes SWR2.
TEST_F(SoundInformationWindowTest, LeavingWithoutSavingRestoresOnlyTheWelcomeOption) {
    const struct {
        const char* way;
        std::function<void(SoundInformationWindow&)> close;
        QString welcomeAfter;
    } cases[] = {
        {"Exit Without Saving",
         [](SoundInformationWindow& window) { window.exitWithoutSavingButton->click(); }, "Yes"},
        {"its menu item",
         [](SoundInformationWindow& window) { window.exitWithoutSavingAction->trigger(); }, "Yes"},
        {"the close box", [](SoundInformationWindow& window) { window.close(); }, "No"},
    };
    for (const auto& testCase : cases) {
        program.CorrectSound = "";
        program.IncorrectSound = "10";
        program.WelcomeSounds = "Yes";
        auto window = open();
        // The welcome click changes WelcomeSounds at once, not only on save.
        window->welcomeOptions[1]->click();
        EXPECT_EQ(program.WelcomeSounds, "No");

        fake.dialogs.answers = {Dialogs::Answer::No};
        window->saveAndExitButton->click();
        EXPECT_TRUE(window->isVisible()) << testCase.way;
        EXPECT_EQ(program.CorrectSound, "99") << testCase.way; // an empty code became "None"

        testCase.close(*window);
        EXPECT_FALSE(window->isVisible()) << testCase.way;
        EXPECT_EQ(program.WelcomeSounds, testCase.welcomeAfter) << testCase.way;
        EXPECT_EQ(program.CorrectSound, "99") << testCase.way;
        EXPECT_EQ(program.IncorrectSoundDraft, "") << testCase.way;
        EXPECT_FALSE(QFile::exists(fake.file("SWR2.BMP"))) << testCase.way;
    }
}

TEST_F(SoundInformationWindowTest, MinimisingKeepsTheWorkingChoicesAndTheCloseBoxClearsThem) {
    program.CorrectSound = "99";
    SoundInformationWindow window(services);
    // The three callbacks handed to minimiseRestoreAndClose are the change, the check that it
    // survived, and the close. After closing, the draft is emptied and the saved code is left
    // alone.
    EXPECT_TRUE(minimiseRestoreAndClose(
        window, [&] { window.correctOptions[1]->click(); },
        [&] {
            EXPECT_TRUE(window.correctOptions[1]->isChecked());
            EXPECT_EQ(program.CorrectSoundDraft, "10");
        },
        [&] { window.close(); }));
    EXPECT_EQ(program.CorrectSoundDraft, "");
    EXPECT_EQ(program.CorrectSound, "99");
}

// "Eighteen_char1.wav" has 18 characters and fits the 20-byte record with its 2-byte header. The
// 19-character name is kept in memory only: record 3 keeps Chime.wav and a second, information
// dialog explains why.
TEST_F(SoundInformationWindowTest, ANameTooLongForItsRecordIsKeptForThisRunAndTheUserIsTold) {
    const struct {
        QString name;
        bool fits;
    } cases[] = {
        {"Eighteen_char1.wav", true},
        {"Nineteen_chars1.wav", false},
    };
    for (const auto& testCase : cases) {
        addFiles({testCase.name});
        // Record 3 is reset for each case, so a write that did not happen shows as Chime.wav.
        settingsFile(fake.folder, SettingsFile::SWR2).writeText(3, "Chime.wav");
        program.CorrectSound = "Chime.wav";
        program.IncorrectSound = "99";
        fake.dialogs.shown.clear();
        auto window = open();
        clickFile(window->correctFiles, testCase.name);
        fake.dialogs.answers = {Dialogs::Answer::Yes};
        window->saveAndExitButton->click();

        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(program.CorrectSound, testCase.name);
        EXPECT_EQ(sound(3), testCase.fits ? testCase.name : "Chime.wav");
        EXPECT_EQ(sound(4), "99");
        ASSERT_EQ(fake.dialogs.shown.size(), testCase.fits ? 1 : 2);
        if (!testCase.fits) {
            EXPECT_EQ(fake.dialogs.shown[1].text,
                      "The sound file name \"Nineteen_chars1.wav\" is too long to be remembered "
                      "after the program ends: at most 18 characters can be kept. It plays "
                      "until then.");
            EXPECT_EQ(fake.dialogs.shown[1].icon, Dialogs::Icon::Information);
        }
        // Removing the file keeps it out of the next case's list.
        QFile::remove(fake.file(testCase.name));
    }
}

// A name with characters the settings file cannot store is kept for this run only. The message
// lists Ł and ź but not ó, so ó is one the file can hold.
TEST_F(SoundInformationWindowTest, ANameTheFileCannotHoldIsKeptForThisRunAndTheUserIsTold) {
    const QString name = QString::fromUtf8("Łódź.wav");
    addFiles({name});
    settingsFile(fake.folder, SettingsFile::SWR2).writeText(3, "Chime.wav");
    program.CorrectSound = "Chime.wav";
    program.IncorrectSound = "99";
    auto window = open();
    clickFile(window->correctFiles, name);
    fake.dialogs.answers = {Dialogs::Answer::Yes};
    window->saveAndExitButton->click();

    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(program.CorrectSound, name);
    EXPECT_EQ(sound(3), "Chime.wav");
    EXPECT_EQ(sound(4), "99");
    ASSERT_EQ(fake.dialogs.shown.size(), 2);
    EXPECT_EQ(fake.dialogs.shown[1].text,
              QString::fromUtf8("The sound file name \"Łódź.wav\" cannot be remembered after the "
                                "program ends: it has characters that cannot be kept (Ł ź). It "
                                "plays until then."));
    EXPECT_EQ(fake.dialogs.shown[1].icon, Dialogs::Icon::Information);
}

// Right clicks over a welcome option or its panel do not pop the menu, while clicks over the save
// button, a label or the list do. The list is clicked on its viewport because the viewport is what
// receives the mouse events.
TEST_F(SoundInformationWindowTest, TheRightButtonShowsTheOptionsMenuExceptOverTheWelcomeGroup) {
    auto window = open();
    for (QWidget* control : {static_cast<QWidget*>(window->welcomeOptions[0]),
                             static_cast<QWidget*>(window->welcomePanel)}) {
        QTest::mouseClick(control, Qt::RightButton);
        EXPECT_FALSE(window->optionsMenu->isVisible()) << control->metaObject()->className();
    }
    for (QWidget* control :
         {static_cast<QWidget*>(window->saveAndExitButton),
          static_cast<QWidget*>(window->correctFileLabel), window->correctFiles->viewport()}) {
        QTest::mouseClick(control, Qt::RightButton);
        EXPECT_TRUE(window->optionsMenu->isVisible()) << control->metaObject()->className();
        window->optionsMenu->hide();
    }
}

} // namespace
