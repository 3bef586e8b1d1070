/*
 * Tests a word-scrambler game window through its public widgets, driving it with mouse clicks, key
 * presses, triggered actions and direct calls to its one-second tick method. Each test gets a
 * fresh fixture: a fake platform whose files, dialogs, sounds, random draws and modal windows are
 * scripted and recorded, services bound to that platform, and a word file written before any
 * window opens. A test calls open() to create and show the window, acts on it, then checks
 * captions, focus, screen-reader announcements, timers and written files. Dialog answers, inputs
 * and modal scripts must be queued on the fake before the action that takes them.
 */
#include "ScramblerWindow.h"
#include "AccessibilityEvents.h"
#include "Command3D.h"
#include "DrawnContrast.h"
#include "FakePlatform.h"
#include "MainWindow.h"
#include "Panel3D.h"
#include "PanelColours.h"
#include "ScreenReader.h"
#include "Services.h"
#include "SettingsFile.h"
#include "SoundInformationWindow.h"
#include "StatusBar.h"
#include "Toolbar.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The scrambler window over a word file of one word a level, played with clicks and keys.
class ScramblerWindowTest : public ::testing::Test {
protected:
    // Registers window 17 with a factory so the sound action and toolbar button 17 can open a
    // SoundInformationWindow. The word file is written here because the window reads it when it
    // opens.
    ScramblerWindowTest() {
        services.windows.add(
            17, [](Services& s) { return std::make_unique<SoundInformationWindow>(s); });
        // Quoted word and clue pairs with an "END" pair between them and CRLF line ends, six words
        // in all; the first test shows CAT played on level 1 and DOG waiting on level 2.
        writeFile("WscOtxt.Fil", "\"CAT\",\"A pet that purrs\"\r\n\"END\",\"End\"\r\n"
                                 "\"DOG\",\"It barks\"\r\n\"END\",\"End\"\r\n"
                                 "\"FOX\",\"h\"\r\n\"END\",\"End\"\r\n"
                                 "\"COW\",\"h\"\r\n\"END\",\"End\"\r\n"
                                 "\"EMU\",\"h\"\r\n\"END\",\"End\"\r\n"
                                 "\"YAK\",\"h\"\r\n");
    }

    // Writes into the fake platform's file location. The ASSERT inside a void helper returns from
    // the helper only, so a failed open still lets the calling test go on.
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(fake.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Each call builds a new window, and the unique_ptr destroys any earlier one. processEvents
    // lets work queued by show() run before the test looks.
    void open() {
        window = std::make_unique<ScramblerWindow>(services);
        window->show();
        QCoreApplication::processEvents();
    }

    // Each character goes to whichever widget has the focus at that moment, so a focus move
    // part-way through redirects the remaining letters.
    void type(const char* text) {
        for (const char* c = text; *c != '\0'; ++c) {
            QTest::keyClick(QApplication::focusWidget(), *c);
        }
    }

    // Declared before services, which is built from fake.platform; members are initialised in
    // declaration order.
    FakePlatform fake;
    Services services{fake.platform};
    // Null until open() is called.
    std::unique_ptr<ScramblerWindow> window;
};

TEST_F(ScramblerWindowTest, AWordIsPlayedWithTheKeyboardRightAtTheSecondAttempt) {
    open();
    EXPECT_EQ(window->windowTitle(), "Word Scrambler");
    EXPECT_EQ(window->wordsUsedPanel->caption(), "Level 1\rWords Used");
    EXPECT_TRUE(window->playerButtons[0]->isChecked());
    // The scramble is random, so only its length and that it differs from the word itself are
    // checked.
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    EXPECT_EQ(window->scrambledWordPanel->caption().size(), 3);
    EXPECT_NE(window->scrambledWordPanel->caption(), "CAT");
    // Level 1 holds one word, so starting it already shows every word used.
    EXPECT_EQ(window->wordsUsedLabel->text(), "100%");
    EXPECT_EQ(QApplication::focusWidget(), window->firstAttemptButton);
    EXPECT_EQ(window->firstAttemptButton->openSetting(), Command3D::kOpen);
    EXPECT_FALSE(window->optionFrames[0]->isEnabled());
    // Letters typed in lower case show in upper case.
    type("cta");
    EXPECT_EQ(window->firstAttemptButton->caption(), "CTA");
    const qsizetype beeps = fake.sound.played.count(FakeSound::kBeep);
    // A fourth key after three letters is refused with one beep and leaves the caption as it was.
    type("x");
    EXPECT_EQ(fake.sound.played.count(FakeSound::kBeep), beeps + 1);
    EXPECT_EQ(window->firstAttemptButton->caption(), "CTA");
    // Space submits the attempt; CTA is wrong, so the focus moves on to the second attempt.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // submits, types nothing
    EXPECT_EQ(window->messagePanel->caption(), "Incorrect - Please Type Second Attempt");
    EXPECT_TRUE(window->firstAttemptButton->missed());
    EXPECT_EQ(QApplication::focusWidget(), window->secondAttemptButton);
    type("cat");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(window->messagePanel->caption(), "Very Good - That is CORRECT!");
    // After a right second attempt the score shows " 3" and accuracy 60; the score text carries a
    // leading space.
    EXPECT_EQ(window->scorePanels[0]->caption(), " 3");
    EXPECT_EQ(window->accuracyBar->floodPercent(), 60);
    EXPECT_EQ(window->startButton->text(), "&Next");
    EXPECT_TRUE(window->startButton->isEnabled());
    // The level's one word is used: Next moves on to level 2.
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    EXPECT_EQ(window->wordsUsedPanel->caption(), "Level 2\rWords Used");
    EXPECT_TRUE(window->levelButtons[1]->isChecked());
    // The word of level 2 is the next one in the file.
    EXPECT_EQ(window->game().CurrentWord, "DOG");
}

// The focus stays in the attempt boxes and on Start: the scrambled word, the prompt, each verdict
// and the counts are told as they show, and an attempt box reads its name with what was typed.
TEST_F(ScramblerWindowTest, TheWordThePromptAndTheVerdictsAreToldAndTheBoxesNamed) {
    // Created before open() so it is already listening; the clear drops whatever the opening
    // announced.
    AccessibilityEvents heard;
    open();
    heard.clear();
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    const QString scrambled = window->scrambledWordPanel->caption();
    // Expected as one announcement: the scrambled letters spaced out, so "TAC" would read "T A C",
    // then the prompt and the words-used line.
    EXPECT_EQ(heard.announcements(),
              QStringList{QString(scrambled).split("", Qt::SkipEmptyParts).join(' ') +
                          "\nPlease Type First Attempt\nLevel 1 Words Used 100%"});
    ASSERT_FALSE(heard.focusMoves().isEmpty());
    EXPECT_EQ(heard.focusMoves().last().object, window->firstAttemptButton);
    EXPECT_EQ(heard.focusMoves().last().name, "First Attempt");
    type("cta");
    EXPECT_EQ(spokenName(window->firstAttemptButton), "First Attempt");
    EXPECT_EQ(spokenDescription(window->firstAttemptButton), "CTA");
    // Picks only the box's description-changed events; the last one must carry the typed text.
    EXPECT_EQ(
        heard.of(window->firstAttemptButton, QAccessible::DescriptionChanged).last().description,
        "CTA");

    heard.clear();
    // Return submits just as Space does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(heard.announcements(), QStringList{"Incorrect - Please Type Second Attempt"});
    EXPECT_EQ(heard.focusMoves().last().name, "Second Attempt");
    heard.clear();
    type("cat");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The verdict, accuracy and score come in one announcement, built from what the bar and the
    // game state show.
    EXPECT_EQ(heard.announcements(),
              QStringList{QString("Very Good - That is CORRECT!\nAccuracy %1%\nPlayer 1 score %2")
                              .arg(window->accuracyBar->floodPercent())
                              .arg(window->game().PlayerScores[0])});
}

// A level chosen is told with its own words used, whether its count differs from the last
// level's or not.
TEST_F(ScramblerWindowTest, ALevelChosenIsToldWithItsWordsUsed) {
    AccessibilityEvents heard;
    open();
    heard.clear();
    window->levelButtons[1]->click();
    // Nothing on level 2 has been played, so its words used reads 0%.
    EXPECT_EQ(heard.announcements(), QStringList{"Level 2 Words Used 0%"});
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    type("dog");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    heard.clear();
    // Going back to level 1 after a word on level 2 tells the panel's name before the level's own
    // count.
    window->levelButtons[0]->click();
    EXPECT_EQ(heard.announcements(), QStringList{"Information Panel\nLevel 1 Words Used 0%"});
}

TEST_F(ScramblerWindowTest, TwoPlayersTakeTurnsWhenOneMissesTwice) {
    open();
    window->playerButtons[1]->click();
    // With two players the score box names who starts, and the accuracy bar is hidden.
    EXPECT_EQ(window->lowerPanels[4]->caption(), "Player 1 Starts");
    EXPECT_FALSE(window->accuracyBar->isVisible());
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    EXPECT_EQ(window->messagePanel->caption(), "Player 1 Please Type First Attempt");
    // Two checks with nothing typed are two misses; the word is then shown and the turn passes to
    // player 2.
    window->checkButton->click();
    window->checkButton->click();
    EXPECT_EQ(window->helpPanel->caption(), "Correct word is: CAT");
    EXPECT_EQ(window->lowerPanels[4]->caption(), "Player 2");
    EXPECT_EQ(window->game().CurrentPlayer, 2);
}

// A third player's score shows at their first word: it is told as it shows, with whose it is.
TEST_F(ScramblerWindowTest, AThirdPlayersFirstScoreIsToldAsItShows) {
    AccessibilityEvents heard;
    open();
    window->playerButtons[2]->click();
    EXPECT_FALSE(window->scorePanels[2]->isVisible());
    // Each player in turn starts a word and misses it twice, so each gets a score of 0, which must
    // be told exactly once.
    for (int player = 1; player <= 3; ++player) {
        QTest::mouseClick(window->startButton, Qt::LeftButton);
        heard.clear();
        window->checkButton->click();
        window->checkButton->click();
        EXPECT_EQ(heard.announcements().join('\n').count(QString("Player %1 score 0").arg(player)),
                  1)
            << player;
    }
    // Player 3's score panel appears only once player 3 has had a word.
    EXPECT_TRUE(window->scorePanels[2]->isVisible());
}

TEST_F(ScramblerWindowTest, TheCountdownJudgesAtZeroAndHoldsUnderTheSoundInformation) {
    open();
    window->timerButtons[1]->click();
    // The answer to the countdown question asked at Start.
    fake.dialogs.inputs = {QString("3")};
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    EXPECT_EQ(fake.dialogs.prompts.size(), 1);
    EXPECT_TRUE(window->countdownTimer->isActive());
    // Runs while the sound information window is shown modally and checks the countdown is stopped
    // during it.
    fake.modal.scripts.push_back(
        [this](QWidget&) { EXPECT_FALSE(window->countdownTimer->isActive()); });
    window->soundAction->trigger();
    // Closing the modal window starts the countdown again.
    EXPECT_TRUE(window->countdownTimer->isActive());
    // With 3 seconds the ticks show 03, 02, 01 and 00, so the fourth tick reaches zero and judges
    // the first attempt.
    for (int tick = 0; tick < 4; ++tick) {
        window->CountDownOneSecond();
    }
    EXPECT_EQ(window->countdownBar->caption(), "00");
    EXPECT_EQ(window->game().AttemptState, 2) << "judged at zero: the first attempt missed";
    // Another four ticks run out the second attempt, after which the countdown stays stopped.
    for (int tick = 0; tick < 4; ++tick) {
        window->CountDownOneSecond();
    }
    EXPECT_GE(window->game().AttemptState, 3);
    EXPECT_FALSE(window->countdownTimer->isActive());
    // Asked once per switching on.
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    EXPECT_EQ(fake.dialogs.prompts.size(), 1);
    window->checkButton->click();
    window->checkButton->click();
    // An unusable answer switches the countdown off.
    window->timerAction->trigger();
    window->timerAction->trigger();
    EXPECT_TRUE(window->timerButtons[1]->isChecked());
    // An answer of 2 is turned away: the countdown does not run and the timer option falls back to
    // off.
    fake.dialogs.inputs = {QString("2")};
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    EXPECT_FALSE(window->countdownTimer->isActive());
    EXPECT_TRUE(window->timerButtons[0]->isChecked());
}

TEST_F(ScramblerWindowTest, AMissingWordFileGivesLoadingErrorAndTheWindowCloses) {
    // The word file is removed before the window opens, so loading has nothing to read.
    QFile::remove(fake.file("WscOtxt.Fil"));
    open();
    // A second pass of events lets the queued loading error show and the window close.
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.dialogs.shown.size(), 1);
    EXPECT_EQ(fake.dialogs.shown[0].title, "Loading Error");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ScramblerWindowTest, NoThenYesOnClosingWritesDefaultToRecord36) {
    open();
    // The board and main panel start with these colours before anything is written.
    EXPECT_EQ(window->boardPanel->backColour().rgb(), QColor(0x00, 0x80, 0x80).rgb());
    EXPECT_EQ(window->mainPanelGround->backColour().rgb(), QColor(0x88, 0xC0, 0xB8).rgb());
    // The two questions that follow take No, then Yes, in that order.
    fake.dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::Yes};
    window->panelColourAction->trigger();
    window->close();
    QFile file(fake.file("GColor1.Fil"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The colour file is 36 records of 20 bytes each.
    ASSERT_EQ(bytes.size(), 36 * 20);
    // Record 36 starts at byte 35 * 20 = 700; its first nine bytes are compared.
    EXPECT_EQ(bytes.mid(35 * 20, 9), QByteArray("\x07\x00"
                                                "Default",
                                                9));
    file.close();
    // A new window reads the file back and paints the board in the system default colour.
    open();
    EXPECT_EQ(window->boardPanel->backColour().rgb(), systemDefaultColour().rgb());
}

TEST_F(ScramblerWindowTest, Button17ThenExitOpensNothing) {
    // Registers the scrambler as window 8 so the main window's toolbar button 8 opens it modally.
    services.windows.add(8, [](Services& s) { return std::make_unique<ScramblerWindow>(s); });
    MainWindow main(services);
    main.Form_Load();
    // Runs inside the modal scrambler: button 17 opens the sound information window, and button 20
    // leaves the scrambler.
    fake.modal.scripts.push_back([](QWidget& scrambler) {
        auto& window = static_cast<ScramblerWindow&>(scrambler);
        window.toolbar->button(17)->trigger();
        window.toolbar->button(20)->trigger();
    });
    main.toolbar->button(8)->trigger();
    QCoreApplication::processEvents();
    // Only the two windows were shown; leaving through button 20 queues no activity, so
    // NextActivity stays 0.
    EXPECT_EQ(fake.modal.shownClasses, (QStringList{"ScramblerWindow", "SoundInformationWindow"}));
    EXPECT_EQ(services.program.NextActivity, 0);
}

// The thinking picture is read by the "Hmm" written in it.
TEST_F(ScramblerWindowTest, ThePanelPictureIsDrawnAtEveryOpeningAndAMissingOneIsPassedOver) {
    // The two pictures told apart by their widths; the second is named in small letters.
    QImage(30, 10, QImage::Format_RGB32).save(fake.file("Ap1.bmp"), "BMP");
    // The two pictures differ by width: Ap1.bmp is 30 pixels wide, hmm.bmp 20.
    QImage(20, 10, QImage::Format_RGB32).save(fake.file("hmm.bmp"), "BMP");
    // A draw of 0.0 chooses the 20-wide picture read as "Hmm"; 0.9 chooses the 30-wide one, which
    // is read as nothing.
    const struct {
        double draw;
        int width;
        QString read;
    } cases[] = {{0.0, 20, "Hmm"}, {0.9, 30, ""}};
    for (const auto& c : cases) {
        // A text another window left behind does not choose the picture: the load empties it.
        services.program.SharedText = "Ap1";
        // Set beforehand so the test can show the window's loading clears this shared value as
        // well.
        services.program.PrintSettings.PrintFontColour = QString("Word Entry");
        fake.random.draws = {c.draw};
        open();
        EXPECT_EQ(window->mascotPicture->pixmap().width(), c.width) << c.draw;
        EXPECT_EQ(spokenName(window->mascotPicture), c.read) << c.draw;
        EXPECT_TRUE(services.program.SharedText.isEmpty());
        EXPECT_EQ(services.program.PrintSettings.PrintFontColour, SharedValue(QString()));
        window->close();
    }
    // With both pictures gone the picture stays empty, no dialog is shown, and the word file still
    // loads.
    QFile::remove(fake.file("Ap1.bmp"));
    QFile::remove(fake.file("hmm.bmp"));
    fake.random.draws = {0.9};
    open();
    EXPECT_TRUE(window->mascotPicture->pixmap().isNull());
    EXPECT_TRUE(fake.dialogs.shown.isEmpty());
    EXPECT_TRUE(window->wordFileLoaded());
}

TEST_F(ScramblerWindowTest, OptionsAndTheirMenuTwinsAgreeAndArrangeTheScoreBox) {
    open();
    const Panel3D* box = window->lowerPanels[4];
    const auto& panels = window->scoreBoxes;
    // With one player the first score panel sits at 27% of the box's width and 14% of its height.
    EXPECT_EQ(panels[0]->pos(), QPoint(int(0.27 * box->width()), int(0.14 * box->height())));
    // The second panel sits under the first with a 15-twip gap.
    EXPECT_EQ(panels[1]->y(), panels[0]->y() + panels[0]->height() + Twips::toPixels(15));
    EXPECT_FALSE(window->playerOptionFrame->isEnabled());

    // The menu item and its option button must agree, and choosing three players enables the turn
    // options.
    window->playersActions[2]->trigger();
    EXPECT_TRUE(window->playerButtons[2]->isChecked());
    EXPECT_TRUE(window->playersActions[2]->isChecked());
    EXPECT_FALSE(window->playersActions[0]->isChecked());
    EXPECT_TRUE(window->playerOptionFrame->isEnabled());
    EXPECT_EQ(window->game().PlayerCount, 3);
    // A two-by-two grid whose Top is a share of the box's width, neighbours overlapping.
    const int overlap = Twips::toPixels(15);
    EXPECT_EQ(panels[0]->pos(), QPoint(int(0.045 * box->width()), int(0.2 * box->width())));
    EXPECT_EQ(panels[1]->pos(),
              QPoint(panels[0]->x() + panels[0]->width() - overlap, panels[0]->y()));
    EXPECT_EQ(panels[3]->pos(),
              QPoint(panels[1]->x(), panels[0]->y() + panels[0]->height() - overlap));
    EXPECT_TRUE(panels[2]->isVisibleTo(window.get()));
    // The fourth place of the grid stays hidden with three players.
    EXPECT_FALSE(panels[3]->isVisibleTo(window.get()));
    EXPECT_FALSE(window->scorePanels[2]->isVisibleTo(window.get())) << "shown at the first score";

    window->turnButtons[1]->click();
    EXPECT_TRUE(window->nextPlayerAction->isChecked());
    EXPECT_EQ(window->game().PlayerOption, 1);
    window->levelActions[3]->trigger();
    EXPECT_TRUE(window->levelButtons[3]->isChecked());
    EXPECT_EQ(window->wordsUsedPanel->caption(), "Level 4\rWords Used");
    EXPECT_EQ(window->game().DifficultyLevel, 4);
    window->timerAction->trigger();
    EXPECT_TRUE(window->timerButtons[1]->isChecked());
    EXPECT_TRUE(window->countdownBar->isVisibleTo(window.get()));

    // The help display and the side panels, by menu and by side-toolbar button.
    window->helpDisplayAction->trigger();
    EXPECT_TRUE(window->helpDisplayCheck->isChecked());
    EXPECT_EQ(window->helpPanel->caption(), "Help Information will be Displayed Here.");
    // Left-toolbar button 3 switches the help display off, and its menu mark goes with it.
    window->leftToolbarButton(3)->trigger();
    EXPECT_FALSE(window->helpDisplayAction->isChecked());
    EXPECT_EQ(window->helpPanel->caption(), "Help Not Selected");
    // Left-toolbar button 4 hides the side panels, unchecking both the check box and the menu
    // item.
    window->leftToolbarButton(4)->trigger();
    EXPECT_FALSE(window->viewPanelsCheck->isChecked());
    EXPECT_FALSE(window->viewPanelsAction->isChecked());
    EXPECT_FALSE(window->wordsUsedPanel->isVisibleTo(window.get()));
    EXPECT_TRUE(window->panelsHidden());
    window->viewPanelsAction->trigger();
    EXPECT_TRUE(window->rewardSidePanel->isVisibleTo(window.get()));

    // Backspace on the empty attempt and Tab type nothing.
    window->timerAction->trigger();
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    // Backspace on an empty attempt and Tab must leave both the caption and the game's typed text
    // empty.
    QTest::keyClick(window->firstAttemptButton, Qt::Key_Backspace);
    QTest::keyClick(window->firstAttemptButton, Qt::Key_Tab);
    EXPECT_TRUE(window->firstAttemptButton->caption().isEmpty());
    EXPECT_TRUE(window->game().TypedText.isEmpty());
}

TEST_F(ScramblerWindowTest, TheCountdownHoldsWhileAnotherWindowStandsInFront) {
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->timerButtons[1]->click();
    fake.dialogs.inputs = {QString("5")};
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    // The first tick after Start shows the whole 5 seconds.
    window->CountDownOneSecond();
    EXPECT_EQ(window->countdownBar->caption(), "05");
    // The help window does not block: it stands in front while the person reads it.
    QWidget help;
    help.show();
    help.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    // While the other window is active the tick does not count down.
    window->CountDownOneSecond();
    EXPECT_EQ(window->countdownBar->caption(), "05");
    help.close();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Back in front, the next tick counts one second: 05 becomes 04.
    window->CountDownOneSecond();
    EXPECT_EQ(window->countdownBar->caption(), "04");
}

TEST_F(ScramblerWindowTest,
       TheTimerQuestionComesOverAClearedMessageBeforeTheLettersAndTheSecondsAreReadable) {
    open();
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    type("cat");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(window->messagePanel->caption(), "Very Good - That is CORRECT!");
    // Choosing the countdown after a right answer leaves the message showing until the next Start.
    window->timerButtons[1]->click();
    // Stays "no question" if the question is never asked.
    QString messageBehindQuestion = "no question";
    // The question's pause tells what was told before it: the scrambled letters are told after
    // it, where the attempt begins.
    AccessibilityEvents heard;
    QStringList toldBeforeQuestion;
    // Runs as the question shows: it records the message and the announcements so far, then clears
    // them so only what follows the question is left.
    fake.dialogs.onInput = [&](const QString&) {
        messageBehindQuestion = window->messagePanel->caption();
        toldBeforeQuestion = heard.announcements();
        heard.clear();
    };
    fake.dialogs.inputs = {QString("5")};
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    EXPECT_EQ(messageBehindQuestion, "");
    // The scrambled letters spaced out, as the announcement tells them.
    const QString letters = window->scrambledWordPanel->caption().split("").join(' ').trimmed();
    EXPECT_FALSE(toldBeforeQuestion.join('\n').contains(letters));
    EXPECT_TRUE(heard.announcements().join('\n').startsWith(letters));

    // The timer frame is disabled while the word is played; the seconds stay readable: not greyed,
    // standing out from the full bar, and read as seen, with no percentage of the bar's own.
    window->CountDownOneSecond();
    ASSERT_EQ(window->countdownBar->caption(), "05");
    EXPECT_FALSE(window->optionFrames[1]->isEnabled());
    EXPECT_TRUE(window->countdownBar->isEnabled());
    EXPECT_EQ(spokenName(window->countdownBar), "05");
    EXPECT_EQ(spokenDescription(window->countdownBar), "Countdown");
    // The seconds drawn on the bar must read against blue at least as well as the readable
    // contrast level.
    EXPECT_GE(drawnContrast(window->countdownBar->grab().toImage(),
                            window->countdownBar->contentsRect(), QColor(Qt::blue)),
              TextContrast::kReadable);
}

} // namespace
