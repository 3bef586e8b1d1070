/*
 * Tests of the matching window at both levels, driven by clicks and keys through the fake
 * platform: its random draws pick the topic and exchange rolls, its clock measures pauses without
 * waiting, and its dialogs, modal scripts, help and sound records show what the window asked,
 * opened and played. The fixture registers the windows the toolbars and main window open, and
 * builds a fresh window for each open call. Its helpers scan game().CardValue to find a card's
 * partner or a covered card with a different item, so each test can force a match or a miss
 * whatever order the cards were dealt in.
 */
#include "MatchingWindow.h"
#include "AccessibilityEvents.h"

#include "FakePlatform.h"
#include "FamilyNamesFile.h"
#include "FamilyNamesWindow.h"
#include "MainWindow.h"
#include "MatchingPictures.h"
#include "Panel3D.h"
#include "PanelColours.h"
#include "ScreenReader.h"
#include "Services.h"
#include "SettingsFile.h"
#include "SoundInformationWindow.h"
#include "StatusBar.h"
#include "Toolbar.h"
#include "Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The matching window in either level, played with clicks through the seams.
class MatchingWindowTest : public ::testing::Test {
protected:
    // Factories are registered by the numbers the toolbars use: 16 opens the family names window,
    // 17 the sound information window, and 6 and 7 the matching window at either level, so buttons
    // here and in the main window can open them.
    MatchingWindowTest() {
        services.windows.add(16,
                             [](Services& s) { return std::make_unique<FamilyNamesWindow>(s); });
        services.windows.add(
            17, [](Services& s) { return std::make_unique<SoundInformationWindow>(s); });
        for (int level : {6, 7}) {
            services.windows.add(level,
                                 [](Services& s) { return std::make_unique<MatchingWindow>(s); });
        }
        // Both verdict sounds are "99"; the first game test expects a two-second pause after a
        // miss with it, as the pause table further down also records.
        services.program.CorrectSound = "99";
        services.program.IncorrectSound = "99";
    }

    // MatchLevelOne is written before the window is built: 1 for level 1, and 0 for any other
    // number, so open(2) gives level 2.
    void open(int level) {
        services.program.MatchLevelOne = level == 1 ? 1 : 0;
        // Assigning the unique_ptr destroys any window from an earlier open, so looping tests
        // start each pass on a new window; processEvents lets the show and its layout finish
        // before the test acts.
        window = std::make_unique<MatchingWindow>(services);
        window->show();
        QCoreApplication::processEvents();
    }

    // Start with the computer's words, topic 1 drawn.
    void startWords() {
        // Option 1 picks the computer's words; level 1 opens on the pictures option. The single
        // queued draw replaces any left from earlier, so the topic drawn does not depend on what
        // ran before.
        window->cardSourceOptions[1]->click();
        fake.random.draws = {0.05};
        QTest::mouseClick(window->startButton, Qt::LeftButton);
    }

    // Returns the lowest-numbered other card with an equal value, or -1 if none, without looking
    // at whether it is still covered; for values {X, Y, X} partnerOf(0) is 2.
    int partnerOf(int card) const {
        const auto& values = window->game().CardValue;
        for (int other = 0; other < window->game().cardCount(); ++other) {
            if (other != card && values[std::size_t(other)] == values[std::size_t(card)]) {
                return other;
            }
        }
        return -1;
    }

    // A card still face down whose item differs from the card's.
    int strangerTo(int card) const {
        // Only covered cards qualify, since a card's button hides while its face shows; this
        // returns -1 when every covered card shares the card's value.
        const auto& values = window->game().CardValue;
        for (int other = 0; other < window->game().cardCount(); ++other) {
            if (values[std::size_t(other)] != values[std::size_t(card)] &&
                window->cardButtons[std::size_t(other)]->isVisible()) {
                return other;
            }
        }
        return -1;
    }

    // The click is sent with no processEvents after it, so anything the window posts is left for
    // later calls or the test's own processing.
    void click(int card) {
        QTest::mouseClick(window->cardButtons[std::size_t(card)], Qt::LeftButton);
    }

    // Turns every remaining pair, in card order.
    void matchTheRest() {
        // The card count is read on every pass. A pair matched earlier in the loop keeps its
        // buttons hidden, so later passes skip both cards and each pair is clicked once.
        for (int card = 0; card < window->game().cardCount(); ++card) {
            if (window->cardButtons[std::size_t(card)]->isVisible()) {
                const int partner = partnerOf(card);
                click(card);
                click(partner);
            }
        }
    }

    FakePlatform fake;
    Services services{fake.platform};
    std::unique_ptr<MatchingWindow> window;
};

// Covers one player's level 1 game from Start through two misses and all ten pairs to the
// performance report and its keyboard handling.
TEST_F(MatchingWindowTest, OnePlayerPlaysALevelOneGameToItsEndAndReadsTheReport) {
    open(1);
    EXPECT_EQ(window->windowTitle(), "Matching Game - Level 1");
    EXPECT_TRUE(window->cardSourceOptions[2]->isChecked());
    EXPECT_EQ(window->game().MatchCardSource, MatchingGame::Source::Pictures);
    EXPECT_FALSE(window->cardButtons[0]->isEnabled());
    startWords();
    EXPECT_EQ(window->exitButton->text(), "Exit");
    EXPECT_FALSE(window->startButton->isEnabled());
    EXPECT_FALSE(window->panelColourAction->isEnabled());
    EXPECT_FALSE(window->toolbar->isButtonEnabled(16));
    EXPECT_EQ(window->messagePanel->caption(), "Start");
    EXPECT_EQ(window->game().TopicString.left(7), "*HELLO*");

    // Two misses first, with their pause; then every pair.
    const int first = 0;
    click(first);
    EXPECT_EQ(window->messagePanel->caption(), "Again");
    EXPECT_EQ(window->cardFaces[first]->caption(), window->game().CardValue[first]);
    EXPECT_EQ(spokenName(window->cardFaces[first]), window->game().CardValue[first]);
    EXPECT_FALSE(window->cardButtons[first]->isVisible());
    // The clock is read before the second card, so the difference measures only the pause the miss
    // is shown for.
    const QDateTime before = fake.clock.current;
    const int second = strangerTo(first);
    click(second);
    EXPECT_EQ(window->messagePanel->caption(), "Select");
    // With one player the first score box counts tries, and a miss counts as one.
    EXPECT_EQ(window->scores[0]->caption(), "1");
    EXPECT_EQ(before.secsTo(fake.clock.current), 2); // two seconds after "99"
    EXPECT_TRUE(window->cardButtons[first]->isVisible());
    // Covered again, the cards tell a screen reader nothing of their faces, and the face around
    // the button that names the card is not read as a panel of its own.
    for (int card : {first, second}) {
        EXPECT_EQ(spokenName(window->cardFaces[std::size_t(card)]), "");
        EXPECT_EQ(spokenDescription(window->cardFaces[std::size_t(card)]), "");
        EXPECT_EQ(spokenName(window->cardButtons[std::size_t(card)]),
                  "Card " + window->cardButtons[std::size_t(card)]->text().mid(1));
    }
    EXPECT_EQ(window->cardButtons[first]->text(), "&A");
    click(first);
    click(strangerTo(first));
    EXPECT_EQ(window->accuracyGauge->floodPercent(), 20); // 2 tries against 10 pairs
    matchTheRest();

    EXPECT_EQ(window->messagePanel->caption(), "GAME");
    EXPECT_TRUE(window->messagePanel->emphasis());
    // Two misses and ten matches make 12 tries, and 10 pairs found in 12 tries is 83.3 percent,
    // shown as 83.
    EXPECT_EQ(window->scores[0]->caption(), " 12");
    EXPECT_EQ(window->accuracyGauge->floodPercent(), 83);
    EXPECT_EQ(window->exitButton->text(), "E&xit");
    EXPECT_TRUE(window->startButton->isEnabled());
    EXPECT_TRUE(window->reportButton->isEnabled());
    EXPECT_TRUE(window->toolbar->isButtonEnabled(16));
    EXPECT_EQ(window->playersPanel->caption(), "");

    // The listener starts only now, so the focus moves it records are those made when the report
    // opens.
    AccessibilityEvents heard;
    QTest::mouseClick(window->reportButton, Qt::LeftButton);
    ASSERT_TRUE(window->reportPanel->isVisible());
    EXPECT_TRUE(window->reportAction->isChecked());
    // The grid shows eight rows, and the game just played is in row 0, with its number, tries and
    // accuracy.
    EXPECT_EQ(window->performanceGrid->rowCount(), 8);
    EXPECT_EQ(window->performanceGrid->item(0, 0)->text(), "1");
    EXPECT_EQ(window->performanceGrid->item(0, 1)->text(), " 12");
    EXPECT_EQ(window->performanceGrid->item(0, 2)->text(), "   83%");
    // The keyboard is on the game's row, and Tab and Shift+Tab go between the grid and Close.
    EXPECT_EQ(QApplication::focusWidget(), window->performanceGrid);
    EXPECT_EQ(window->performanceGrid->currentRow(), 0);
    // A screen reader is told of the game's number, the row's first cell, as the focus reaches it.
    ASSERT_FALSE(heard.focusMoves().isEmpty());
    EXPECT_EQ(heard.focusMoves().last().object, window->performanceGrid);
    EXPECT_EQ(heard.focusMoves().last().name, "1");
    QTest::keyClick(window->performanceGrid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->closeReportButton);
    QTest::keyClick(window->closeReportButton, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window->performanceGrid);
    // Esc presses "&Close" while the report shows, back on the report's command, and Exit again
    // after.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window->reportPanel->isVisible());
    EXPECT_FALSE(window->reportAction->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), window->reportButton);
}

// Option 1 of the player count gives two players; a match keeps the turn and a miss passes it.
TEST_F(MatchingWindowTest, TwoPlayersTakeTurnsAndTheWinnerIsNamed) {
    open(2);
    window->playerCountOptions[1]->click();
    EXPECT_EQ(window->playersPanel->caption(), "Player 1 Starts");
    EXPECT_FALSE(window->reportButton->isEnabled());
    EXPECT_FALSE(window->reportAction->isEnabled());
    startWords();
    click(0);
    click(partnerOf(0));
    EXPECT_EQ(window->playersPanel->caption(), "Player 1 Select Again");
    EXPECT_EQ(window->scores[0]->caption(), " 1");
    EXPECT_TRUE(window->matchPicturePanel->isVisible());
    // Only card 0 and its partner are face up, so when card 1 is hidden it must be the partner and
    // card 2 is still covered.
    const int next = window->cardButtons[1]->isVisible() ? 1 : 2;
    click(next);
    // Turning a new card hides the picture shown for the previous match.
    EXPECT_FALSE(window->matchPicturePanel->isVisible());
    click(strangerTo(next));
    EXPECT_EQ(window->playersPanel->caption(), "Player 2 Select");
    EXPECT_TRUE(window->playerBoxes[1]->isEnabled());
    EXPECT_FALSE(window->playerBoxes[0]->isEnabled());
    matchTheRest(); // player 2 finds the other 17
    EXPECT_EQ(window->playersPanel->caption(), "Player 2 Wins");
    EXPECT_FALSE(window->reportAction->isEnabled());
    EXPECT_TRUE(window->playersMenu->menuAction()->isEnabled());
}

// A click queued while a match is being shown must turn no card, and the game must still finish
// normally.
TEST_F(MatchingWindowTest, ACardClickQueuedDuringAMatchIsDroppedAndTheGameStillEnds) {
    open(1);
    startWords();
    click(0);
    const int partner = partnerOf(0);
    // Picks a card that is neither card 0 nor its partner, so the queued click would otherwise
    // open a third card.
    const int other = partner == 1 ? 2 : 1;
    // The clicks wait in the queue; the match lets pending events run before its picture shows.
    QWidget* target = window->cardButtons[std::size_t(other)];
    const QPointF centre = target->rect().center();
    // Posting rather than sending leaves press and release waiting in the queue until the match
    // lets pending events run.
    QApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, centre,
                                                    target->mapToGlobal(centre), Qt::LeftButton,
                                                    Qt::LeftButton, Qt::NoModifier));
    QApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, centre,
                                                    target->mapToGlobal(centre), Qt::LeftButton,
                                                    Qt::NoButton, Qt::NoModifier));
    click(partner);
    QCoreApplication::processEvents();
    // No card open and the target still covered show the queued click was dropped, not delayed.
    EXPECT_EQ(window->game().CardsOpen, 0);
    EXPECT_TRUE(window->cardButtons[std::size_t(other)]->isVisible());
    matchTheRest();
    EXPECT_EQ(window->messagePanel->caption(), "GAME");
}

// Each case gives the exchange mode option, the roll queued for the miss, and whether the two
// missed items trade places and a beep sounds; option 2 always exchanges, option 1 exchanges at a
// roll of 0.3 but not 0.9, and option 0 never does.
TEST_F(MatchingWindowTest, ExchangesSwapTheMissedItemsByTheMode) {
    const struct {
        int option;
        double roll;
        bool exchanged;
        bool beep;
    } cases[] = {{2, 0.9, true, false},
                 {1, 0.3, true, true},
                 {1, 0.9, false, false},
                 {0, 0.3, false, false}};
    for (const auto& c : cases) {
        open(1);
        window->exchangeModeOptions[c.option]->click();
        startWords();
        const int first = 0;
        const int second = strangerTo(first);
        const QString a = window->game().CardValue[first];
        const QString b = window->game().CardValue[std::size_t(second)];
        click(first);
        // The roll is queued only after the first card, so the second card's miss is what draws
        // it.
        fake.random.draws = {c.roll};
        // Beeps are counted from before this miss, since earlier passes of the loop may have
        // played their own.
        const qsizetype beeps = fake.sound.played.count(FakeSound::kBeep);
        click(second);
        // After an exchange the first card holds the item the second had.
        EXPECT_EQ(window->game().CardValue[first], c.exchanged ? b : a) << c.option;
        EXPECT_EQ(fake.sound.played.count(FakeSound::kBeep) - beeps, c.beep ? 1 : 0) << c.option;
        EXPECT_EQ(window->messagePanel->caption(), "Select");
        window->close();
    }
}

// An empty names file is created at open, and the family source stays disabled until names are
// saved through toolbar button 16.
TEST_F(MatchingWindowTest, NamesSavedFromToolbarSixteenEnableTheFamilySource) {
    open(2);
    EXPECT_FALSE(window->cardSourceOptions[0]->isEnabled());
    EXPECT_FALSE(window->familyFilesAction->isEnabled());
    EXPECT_TRUE(QFile::exists(fake.file("FNames.Fil"))); // created empty
    // The script runs while the family names window is shown modally and stands in for the user
    // saving 18 names, alternating two of them.
    fake.modal.scripts.push_back([this](QWidget&) {
        QStringList names;
        for (int i = 0; i < 18; ++i) {
            names.append(i % 2 == 0 ? "Ann" : "Bo");
        }
        FamilyNamesFile::write(fake.folder, names);
    });
    // The modal window opens through the queue, so events are processed before its class is
    // checked.
    window->toolbar->buttonClicked(16);
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.modal.shownClasses, QStringList{"FamilyNamesWindow"});
    EXPECT_TRUE(window->cardSourceOptions[0]->isEnabled());
    EXPECT_TRUE(window->familyFilesAction->isEnabled());
    window->familyFilesAction->trigger();
    EXPECT_TRUE(window->cardSourceOptions[0]->isChecked());
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    // Nine "Ann" and nine "Bo": any two equal names match.
    EXPECT_EQ(window->game().CardValue[0].isEmpty(), false);
    window->close();
    EXPECT_EQ(services.program.NextActivity, 0); // leaving after button 16 opens nothing
    EXPECT_EQ(services.program.MatchLevelOne, 0);
}

// The length prefix is written so the record cannot hold it; the test accepts either the two
// letters present or an empty value, only requiring that the window still opens, enables the
// source and starts.
TEST_F(MatchingWindowTest, ADamagedFamilyNamesFileIsReadAsFarAsItHolds) {
    QFile file(fake.file("FNames.Fil"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\xFF\x7FJo", 4)); // a length far past the record
    file.close();
    open(1);
    EXPECT_TRUE(window->cardSourceOptions[0]->isEnabled());
    window->cardSourceOptions[0]->click();
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    EXPECT_TRUE(window->game().CardValue[0] == "Jo" || window->game().CardValue[0].isEmpty());
}

// With no colour record the panels fall back to (0, 128, 128). No to the colour question, then Yes
// to the save question at Exit, writes "Default" to record 38 of GColor1, read back trimmed.
TEST_F(MatchingWindowTest, ColourNoThenExitSavesDefaultAndTheFallbackIsDarkCyan) {
    open(2);
    EXPECT_EQ(window->cardArea->backColour(), QColor(0, 128, 128));
    EXPECT_EQ(window->reportPanel->backColour(), QColor(0, 128, 128));
    fake.dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::Yes};
    window->panelColourAction->trigger();
    window->exitButton->click();
    EXPECT_EQ(fake.dialogs.shown.last().text, "Save changes made to Panel Color?");
    EXPECT_EQ(settingsFile(fake.folder, SettingsFile::GColor1).readText(38).trimmed(), "Default");
}

// Level 1 disables button 6 and level 2 disables button 7, each leaving the other usable to switch
// levels; opening sound information with 17 and then leaving with 20 must not queue another
// activity.
TEST_F(MatchingWindowTest, EachLevelDisablesOnlyItsOwnButtonAndButton17OpensNothingAfterwards) {
    for (const int level : {1, 2}) {
        open(level);
        EXPECT_EQ(window->toolbar->isButtonEnabled(6), level == 2);
        EXPECT_EQ(window->toolbar->isButtonEnabled(7), level == 1);
        window->toolbar->buttonClicked(17);
        QCoreApplication::processEvents();
        window->toolbar->buttonClicked(20);
        EXPECT_EQ(services.program.NextActivity, 0);
        EXPECT_FALSE(window->isVisible());
    }
}

// Screen mode 9 keeps the design sizes, so positions can be checked against twips with a one pixel
// tolerance for rounding.
TEST_F(MatchingWindowTest, LevelOneFollowsTheWorkedExampleAndASecondActivationKeepsIt) {
    services.program.ScreenMode = 9; // the design's sizes, not rescaled
    open(1);
    const auto near = [](int pixels, double twips) {
        return std::abs(pixels - Twips::toPixels(twips)) <= 1;
    };
    const auto check = [&] {
        EXPECT_TRUE(near(window->cardArea->width(), 9363));
        EXPECT_TRUE(near(window->cardArea->height(), 3804));
        EXPECT_TRUE(near(window->cardArea->y(), 293));
        EXPECT_TRUE(near(window->commandPanel->y(), 4081));
        EXPECT_TRUE(near(window->commandPanel->height(), 2926));
        // Columns step by about 1826 twips and rows by 838 or 839; card i sits in column i % 5 and
        // row i / 5, so card 7 is at (3927, 1113).
        const double columns[] = {275, 2101, 3927, 5752, 7578};
        const double rows[] = {275, 1113, 1952, 2790};
        for (std::size_t i = 0; i < 20; ++i) {
            EXPECT_TRUE(near(window->cardFaces[i]->x(), columns[i % 5])) << i;
            EXPECT_TRUE(near(window->cardFaces[i]->y(), rows[i / 5])) << i;
            EXPECT_TRUE(near(window->cardFaces[i]->width(), 1592)) << i;
            const QRect button = window->cardButtons[i]->geometry();
            // The button's centre is compared with half the face's width, so each button is
            // centred across its face.
            EXPECT_LE(std::abs(button.center().x() - window->cardFaces[i]->width() / 2), 1);
        }
        // Level 1 deals 20 cards, so faces 20 to 35 stay hidden.
        for (std::size_t i = 20; i < 36; ++i) {
            EXPECT_FALSE(window->cardFaces[i]->isVisible());
        }
    };
    check();
    // The sound information window opened and closed through button 17 reactivates the window, and
    // the layout must come back unchanged.
    window->toolbar->buttonClicked(17);
    QCoreApplication::processEvents();
    check();
}

// Before Start, Alt+O opens the options menu and turns nothing. Once cards can turn, Alt+O turns
// card 14, Alt+0 card 35, and Alt+H card 7 rather than opening help.
TEST_F(MatchingWindowTest, AltWithACardsKeyTurnsItWhileItCanBeTurnedElseOpensTheMenu) {
    open(2);
    QTest::keyClick(window->startButton, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(window->cardFaces[14]->caption(), "");
    ASSERT_TRUE(window->optionsMenu->isVisible());
    // Esc closes the menu so the next keys reach the window again.
    QTest::keyClick(window->optionsMenu, Qt::Key_Escape);
    startWords();
    QTest::keyClick(window->startButton, Qt::Key_O, Qt::AltModifier);
    EXPECT_FALSE(window->cardButtons[14]->isVisible());
    EXPECT_EQ(window->game().PickedCards[0], 14);
    EXPECT_EQ(window->messagePanel->caption(), "Again");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::AltModifier);
    EXPECT_EQ(window->game().CardsOpen, 0); // card 35 judged the pair
    // The offscreen display delivers the closed menu's activation late, during the pair's pause,
    // and takes the focus from Exit with it: the key then goes to the window, as any key to it.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : window.get(), Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(window->game().PickedCards[0], 7);
    EXPECT_TRUE(fake.help.topics.isEmpty());
}

} // namespace

namespace {

// Level 2 opens on the picture source, and every one of the 36 cards carries a picture under its
// button.
TEST_F(MatchingWindowTest, ThePictureSourceShowsEachCardsPictureAndSwapsThemOnAnExchange) {
    open(2);
    window->exchangeModeOptions[2]->click(); // always exchange
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    EXPECT_EQ(window->game().PictureCards, 1);
    for (std::size_t i = 0; i < 36; ++i) {
        EXPECT_TRUE(window->cardPictures[i]->isVisible()) << i;
        EXPECT_FALSE(window->cardPictures[i]->pixmap().isNull()) << i;
    }
    const int second = strangerTo(0);
    const QImage before = window->cardPictures[0]->pixmap().toImage();
    click(0);
    // A turned picture card shows a single space as its caption, not an item name.
    EXPECT_EQ(window->cardFaces[0]->caption(), " ");
    click(second);
    // With mode 2 the miss exchanges the items, so the second card now shows the first card's
    // earlier picture.
    EXPECT_EQ(window->cardPictures[std::size_t(second)]->pixmap().toImage(), before);
}

} // namespace

namespace {

// A screen reader reads a picture card turned face up by its picture's name and nothing of a
// card face down; a lone player's count is read as the tries it counts.
// The focus stays on Exit while the cards turn: each turned card, the message, the tries and the
// accuracy are told, the first try's too.
TEST_F(MatchingWindowTest, AScreenReaderReadsTheTurnedPicturesAndTheTries) {
    // One listener serves both levels; it is cleared before each step so every check sees only
    // that step's announcements.
    AccessibilityEvents heard;
    // Collects the names of graphic objects a screen reader reads as showing, so face down cards
    // must add nothing.
    const auto picturesRead = [this] {
        QStringList names;
        for (QAccessibleInterface* object : objectsReadAsShowing(window.get())) {
            if (object->role() == QAccessible::Graphic) {
                names.append(object->text(QAccessible::Name));
            }
        }
        return names;
    };
    for (int level : {1, 2}) {
        open(level);
        QTest::mouseClick(window->startButton, Qt::LeftButton);
        EXPECT_EQ(picturesRead(), QStringList()) << level;
        const int second = strangerTo(0);
        heard.clear();
        click(0);
        const auto pictureOf = [this](int card) {
            return MatchingPictures::name(window->game().CardValue[std::size_t(card)].toInt());
        };
        const QString picture = pictureOf(0);
        EXPECT_FALSE(picture.isEmpty());
        EXPECT_EQ(picturesRead(), QStringList{picture}) << level;
        // The turned card's picture name and the message come as one announcement, split by a
        // newline.
        EXPECT_EQ(heard.announcementsHeardLate(), QStringList{picture + "\nAgain"}) << level;
        heard.clear();
        click(second);
        const QString accuracy = QString::number(window->accuracyGauge->floodPercent()) + '%';
        // A miss is told in one announcement naming the second picture, the verdict, the tries and
        // the accuracy, then "Select" on its own.
        EXPECT_EQ(
            heard.announcementsHeardLate(),
            (QStringList{pictureOf(second) + "\nNo Match\nNo. of Tries 1\nAccuracy " + accuracy,
                         "Select"}))
            << level;
        EXPECT_EQ(window->scores[0]->caption(), "1");
        EXPECT_EQ(spokenDescription(window->scores[0]), "No. of Tries") << level;
    }
    // With two players the first box names the player, and its score is read as that player's
    // score rather than as tries.
    open(1);
    window->playerCountOptions[1]->click();
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    EXPECT_EQ(window->playerBoxes[0]->caption(), "Player 1");
    EXPECT_EQ(spokenName(window->scores[0]), "Player 1 score");
}

// Modal scripts are used in the order the windows show: the first switches the level 1 window to
// level 2 through its button 7, and the second leaves with button 20.
TEST_F(MatchingWindowTest, TheMainWindowOpensLevelOneAndItsToolbarSwitchesToLevelTwo) {
    MainWindow main(services);
    main.Form_Load();
    QStringList captions;
    fake.modal.scripts.push_back([&](QWidget& shown) {
        auto& matching = static_cast<MatchingWindow&>(shown);
        captions.append(matching.windowTitle());
        EXPECT_EQ(matching.game().cardCount(), 20);
        matching.toolbar->button(7)->trigger();
    });
    fake.modal.scripts.push_back([&](QWidget& shown) {
        auto& matching = static_cast<MatchingWindow&>(shown);
        captions.append(matching.windowTitle());
        EXPECT_EQ(matching.game().cardCount(), 36);
        EXPECT_FALSE(matching.toolbar->isButtonEnabled(7));
        matching.toolbar->button(20)->trigger();
    });
    main.toolbar->button(6)->trigger();
    QCoreApplication::processEvents();
    // Both windows were shown in turn, level 1 with 20 cards and level 2 with 36, and leaving
    // cleared both NextActivity and MatchLevelOne.
    EXPECT_EQ(captions, (QStringList{"Matching Game - Level 1", "Matching Game - Level 2"}));
    EXPECT_EQ(services.program.NextActivity, 0);
    EXPECT_EQ(services.program.MatchLevelOne, 0);
}

} // namespace

namespace {

// Each case sets the miss sound and where in its second the clock stands, and gives how long the
// missed pair must stay in view before it is covered.
TEST_F(MatchingWindowTest, AMissIsShownASecondAtLeastThenCoveredShowingNothingOfItsFaces) {
    const struct {
        const char* sound;
        int clockMs; // where in its second the clock stands when the pair is turned
        int shownMs; // how long the missed pair stays in view
    } cases[] = {
        {"Buzz.wav", 0, 1000}, // the pause after a wave: one second
        {"10", 0, 2000},       // after a beep or silence: two
        {"99", 0, 2000},
        {"", 900, 1000}, // a fresh install late in a second: the pause alone would be 0.1 s
        {"Buzz.wav", 900, 1000},
        {"10", 900, 1100},
    };
    for (const auto& c : cases) {
        services.program.IncorrectSound = c.sound;
        open(1);
        startWords();
        click(0);
        const int stranger = strangerTo(0);
        // The clock is set after the first card and just before the second, so the pause starts
        // from a known millisecond.
        fake.clock.current.setTime(QTime(10, 0, 0, c.clockMs));
        const QDateTime before = fake.clock.current;
        click(stranger);
        EXPECT_EQ(before.msecsTo(fake.clock.current), c.shownMs) << c.sound << " " << c.clockMs;
        // Once the pause ends both cards are covered again and their faces show no caption.
        for (const int card : {0, stranger}) {
            EXPECT_TRUE(window->cardButtons[std::size_t(card)]->isVisible()) << card;
            EXPECT_EQ(window->cardFaces[std::size_t(card)]->caption(), "") << card;
        }
        window->close();
    }
}

// Inner panels take the system face colour even when the window background is blue.
TEST_F(MatchingWindowTest, TheInnerPanelsTakeTheSystemFaceColourNotTheWindowsBlue) {
    services.program.Background = qint32{0xFF0000}; // the default blue
    open(2);
    const QColor face = systemDefaultColour();
    // The face colour must differ from blue, or the comparisons below would prove nothing.
    ASSERT_NE(face.rgb(), QColor(0, 0, 255).rgb());
    const struct {
        const char* name;
        Panel3D* panel;
    } panels[] = {
        {"message", window->messagePanel},
        {"players", window->playersPanel},
        {"players count", window->playerCountPanel},
        {"exchange", window->exchangePanel},
        {"files", window->filesPanel},
        {"accuracy", window->accuracyGauge},
        {"player 1", window->playerBoxes[0]},
        {"accuracy box", window->playerBoxes[4]},
        {"score 1", window->scores[0]},
    };
    for (const auto& p : panels) {
        EXPECT_EQ(p.panel->backColour().rgb(), face.rgb()) << p.name;
    }
}

// Start disables the options and itself: the focus goes straight to Exit, where the card keys go,
// and a screen reader hears no focus move to a control being disabled.
TEST_F(MatchingWindowTest, StartHandsTheFocusToExitWithoutPassingDisabledOptions) {
    // The window must really be active, or focus changes would not happen and the checks would
    // pass or fail by chance.
    open(1);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->cardSourceOptions[1]->click();
    // Two starts are tried: the menu's Start with the focus on an exchange option, then Space on
    // the Start button.
    for (QWidget* from :
         std::initializer_list<QWidget*>{window->exchangeModeOptions[1], window->startButton}) {
        SCOPED_TRACE(from->metaObject()->className());
        // On the second pass the first game is still running with Start disabled, so it is
        // finished to enable Start again.
        if (window->startButton->isEnabled() == false) {
            matchTheRest();
        }
        from->setFocus();
        // The listener is created after the focus is placed, so it records only the moves that
        // starting causes.
        AccessibilityEvents heard;
        fake.random.draws = {0.05};
        if (from == window->startButton) {
            QTest::keyClick(from, Qt::Key_Space);
        } else {
            window->startAction->trigger(); // the menu's Start, chosen by keys
        }
        ASSERT_FALSE(window->startButton->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), window->exitButton);
        for (const AccessibilityEvents::Event& move : heard.focusMoves()) {
            EXPECT_EQ(move.object, window->exitButton) << move.name.toStdString();
        }
    }
}

// During a game Space on the focused Exit leaves the window open with no pair found and the
// caption still "Exit"; after the game the caption is "E&xit" and Space closes the window.
TEST_F(MatchingWindowTest, SpaceOnTheFocusedExitEndsNoGameInPlay) {
    open(1);
    startWords();
    click(0);
    click(strangerTo(0)); // the second card gives Exit the focus
    ASSERT_EQ(QApplication::focusWidget(), window->exitButton);
    QTest::keyClick(window->exitButton, Qt::Key_Space);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->game().PairsFound == 0 && window->exitButton->text() == "Exit");
    // After the game Space presses Exit again; Esc leaves during a game as before.
    matchTheRest();
    ASSERT_TRUE(window->startButton->isEnabled());
    window->exitButton->setFocus();
    QTest::keyClick(window->exitButton, Qt::Key_Space);
    EXPECT_FALSE(window->isVisible());
    open(1);
    startWords();
    // Esc sent to the window itself closes it even while a game is in play.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
