/*
 * Checks the planner window's colour choices: the panel and text colours, the grid background
 * pictures and the column headings. Each test drives the window inside openPlanner, with the fake
 * dialogs' queued answers and colours standing in for the person's choices. It then reads the
 * GColor2 records after openPlanner returns to see what was kept. Chosen colours show on screen at
 * once, but the records change only on a Yes, and only for a choice that still stands.
 */
#include "PlannerWindowFixture.h"

#include "ColorNumber.h"
#include "FullDisk.h"
#include "GridBackgroundSelector.h"
#include "GridControl.h"
#include "PrintPreviewPanel.h"
#include "SettingsFile.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <optional>

namespace {

class PlannerColoursTest : public PlannerWindowTest {
protected:
    // Saves sixteen green 8x8 pictures, WP1.jpg to WP16.jpg, in the fake folder, so the grid
    // background thumbnails have pictures to load. Thumbnail index 6 is saved as "WP7".
    PlannerColoursTest() {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::green);
        for (int number = 1; number <= 16; ++number) {
            picture.save(fake.file(QString("WP%1.jpg").arg(number)));
        }
    }
    // In the GColor2 record, 20 holds the panel colour, 21 the text colour and 33 the grid
    // background's name.
    RecordFile gcolor2() const { return settingsFile(fake.folder, SettingsFile::GColor2); }
    // The grid's back colour when no picture stands, compared after a default choice or a fresh
    // opening.
    static const QColor windowColour() {
        return ColorNumber::toColor(ColorNumber::kSystemFlag + 5);
    }
};

TEST_F(PlannerColoursTest, ChosenColoursApplyAtOnceAndReachTheirRecordsOnYes) {
    saveDay({2025, 3, 5}, "9:00 AM", "Dentist");
    openPlanner([&](PlannerWindow& planner) {
        fake.dialogs.answers = {Dialogs::Answer::Yes};
        fake.dialogs.colors = {QColor(0, 128, 0)};
        planner.leftToolbarButton(2)->trigger();
        // The green shows at once in the main panel, in the print preview's option frame and in
        // its sample text, before anything is saved.
        EXPECT_EQ(planner.mainPanelFrame->backColour(), QColor(0, 128, 0));
        EXPECT_EQ(planner.printPreview->optionFrames[2]->palette().color(QPalette::Window),
                  QColor(0, 128, 0));
        EXPECT_EQ(planner.printPreview->sampleText->backColour(), QColor(0, 128, 0));
        EXPECT_EQ(planner.statusPanels->panelText(1), "Daily Planner");

        // The text colour: no question; the boxes and the grid, and the print colour after it.
        fake.dialogs.colors = {QColor(0, 0, 255)};
        planner.textColourAction->trigger();
        EXPECT_EQ(planner.activityBoxes[13]->palette().color(QPalette::Text), QColor(0, 0, 255));
        EXPECT_EQ(planner.monthGrid->foreColour(), QColor(0, 0, 255));
        // The print colour is stored with red in the lowest byte, so blue QColor(0, 0, 255) is
        // kept as 0xFF0000.
        EXPECT_EQ(services.program.PrintSettings.PrintFontColour, SharedValue(qint32(0xFF0000)));
        // Zeroing the print colour first shows that the cancelled trigger writes the text colour
        // again, rather than leaving the old value.
        services.program.PrintSettings.PrintFontColour = qint32(0);
        planner.textColourAction->trigger(); // cancelled: the print colour is copied all the same
        EXPECT_EQ(services.program.PrintSettings.PrintFontColour, SharedValue(qint32(0xFF0000)));

        // A grid background previewed and cancelled is not saved.
        planner.ViewEntireMonth();
        planner.leftToolbarButton(1)->trigger();
        ASSERT_TRUE(planner.gridBackgroundSelector->isVisible());
        EXPECT_EQ(planner.statusPanels->panelText(1), "Grid Background Selector");
        // The planner's own design (5445 by 6600 twips), scaled with the window: thumbnail 5
        // at 1460, 1839 and the last button at 4115, 5947.
        const QSize panel = planner.gridBackgroundSelector->size();
        // Converts a control's place from pixels back to design units by the panel's current size,
        // so the check holds at any window size. 40 units of slack allow for rounding.
        const auto at = [&](QWidget* control) {
            return QPointF(control->x() * 5445.0 / panel.width(),
                           control->y() * 6600.0 / panel.height());
        };
        EXPECT_NEAR(at(planner.gridBackgroundSelector->thumbnails[5]).x(), 1460, 40);
        EXPECT_NEAR(at(planner.gridBackgroundSelector->thumbnails[5]).y(), 1839, 40);
        EXPECT_NEAR(at(planner.gridBackgroundSelector->choiceButtons[3]).x(), 4115, 40);
        EXPECT_NEAR(at(planner.gridBackgroundSelector->choiceButtons[3]).y(), 5947, 40);
        // Clicking a thumbnail shows its picture on the grid at once, as a preview.
        planner.gridBackgroundSelector->thumbnails[3]->click();
        EXPECT_TRUE(planner.monthGrid->hasPicture());
        // Escape on the first choice button closes the selector and takes the preview off the
        // grid.
        press(planner.gridBackgroundSelector->choiceButtons[0], Qt::Key_Escape);
        EXPECT_FALSE(planner.gridBackgroundSelector->isVisible());
        EXPECT_FALSE(planner.monthGrid->hasPicture());
        EXPECT_TRUE(planner.monthViewPanel->isVisible()); // Escape closed only the selector
        // Clearing the shown messages leaves only the closing question for the check below, and
        // the queued Yes answers it.
        fake.dialogs.shown.clear();
        fake.dialogs.answers = {Dialogs::Answer::Yes};
    });
    EXPECT_EQ(messageTexts(), QStringList{"Save changes made to Panel and or Text Color?"});
    // Record 20 holds green as 0x008000 and record 21 the blue text as 0xFF0000. Record 33 stays
    // empty because the background was cancelled.
    EXPECT_EQ(gcolor2().readText(20), QString::number(0x008000));
    EXPECT_EQ(gcolor2().readText(21), QString::number(0xFF0000));
    EXPECT_TRUE(gcolor2().readText(33).isEmpty());

    // The next opening shows them again.
    openPlanner([&](PlannerWindow& planner) {
        EXPECT_EQ(planner.mainPanelFrame->backColour(), QColor(0, 128, 0));
        EXPECT_EQ(planner.timeBoxes[0]->palette().color(QPalette::Text), QColor(0, 0, 255));
        EXPECT_EQ(planner.monthGrid->backColour(), windowColour());
    });
}

// The column headings lie on the ground that shows the program's background: white on the blue
// it starts with (black there stands out 2.4 to 1), black on the desktop's colour.
TEST_F(PlannerColoursTest, TheColumnHeadingsReadOnTheBackground) {
    // An empty stored value keeps the program's starting background, while "Def" written to record
    // 3 of HINV3 selects the desktop's colour.
    for (const auto& [stored, headings] :
         {std::pair{QString(), QColor(Qt::white)}, std::pair{QString("Def"), QColor(Qt::black)}}) {
        SCOPED_TRACE(stored.toStdString());
        if (!stored.isEmpty()) {
            settingsFile(fake.folder, SettingsFile::HINV3).writeVariant(3, stored);
        }
        openPlanner([&](PlannerWindow& planner) {
            for (const QLabel* heading : planner.columnHeadings) {
                EXPECT_EQ(heading->palette().color(QPalette::WindowText), headings);
            }
        });
    }
}

TEST_F(PlannerColoursTest, AGridBackgroundSavedOnlyWhileItsChoiceStands) {
    gcolor2().writeText(33, "WP2");
    openPlanner([&](PlannerWindow& planner) {
        EXPECT_TRUE(planner.monthGrid->hasPicture());
        planner.ViewEntireMonth();
        planner.gridBackgroundAction->trigger();
        EXPECT_TRUE(planner.gridBackgroundSelector->selectionFrame->isVisible());
        // Thumbnail index 6 is the picture WP7, and the third choice button keeps it, leaving the
        // grid's current cell at row 1, column 1.
        planner.gridBackgroundSelector->thumbnails[6]->click();
        planner.gridBackgroundSelector->choiceButtons[2]->click();
        EXPECT_EQ(planner.monthGrid->row(), 1);
        EXPECT_EQ(planner.monthGrid->col(), 1);
        fake.dialogs.answers = {Dialogs::Answer::Yes};
    });
    EXPECT_EQ(gcolor2().readText(33), "WP7");

    openPlanner([&](PlannerWindow& planner) {
        planner.ViewEntireMonth();
        planner.gridBackgroundAction->trigger();
        planner.gridBackgroundSelector->choiceButtons[1]
            ->click(); // the default, then taken out by a cancel
        EXPECT_EQ(planner.monthGrid->backColour(), windowColour());
        planner.gridBackgroundAction->trigger();
        planner.gridBackgroundSelector->choiceButtons[3]->click();
        fake.dialogs.answers = {Dialogs::Answer::Yes};
    });
    // Neither the default nor the cancelled choice replaces the saved WP7, because no new choice
    // stands at closing.
    EXPECT_EQ(gcolor2().readText(33), "WP7");
}

// A grid background that cannot be saved when the window closes (a full disk) is told, and the
// record keeps the choice saved before.
TEST_F(PlannerColoursTest, AGridBackgroundThatCannotBeSavedIsTold) {
    gcolor2().writeText(33, "WP2");
    // The full disk is set up only just before the window closes, so the opening runs normally. It
    // is reset afterwards so the record can be read back.
    std::optional<FullDisk> disk;
    openPlanner([&](PlannerWindow& planner) {
        planner.ViewEntireMonth();
        planner.gridBackgroundAction->trigger();
        planner.gridBackgroundSelector->thumbnails[6]->click();
        planner.gridBackgroundSelector->choiceButtons[2]->click();
        fake.dialogs.answers = {Dialogs::Answer::Yes};
        disk.emplace(100);
    });
    disk.reset();
    const QStringList told = fake.dialogs.shownTexts();
    EXPECT_TRUE(told.contains("The grid background could not be saved in GColor2.Fil: its next "
                              "opening shows the one saved before."))
        << told.join(" | ").toStdString();
    // The record still holds WP2, saved before the failed save.
    EXPECT_EQ(gcolor2().readText(33), "WP2");
}

TEST_F(PlannerColoursTest, ColoursThatWouldHideTextAreRefused) {
    openPlanner([&](PlannerWindow& planner) {
        const QColor panel = planner.mainPanelFrame->backColour();
        fake.dialogs.answers = {Dialogs::Answer::Yes};
        // The panel dialog returns the current text colour and the text dialog returns the grid's
        // colour, so each choice would match text to its background.
        fake.dialogs.colors = {planner.mainPanelFrame->foreColour(), windowColour()};
        planner.panelColourAction->trigger();
        planner.textColourAction->trigger();
        // Both choices are refused with the same message, which is shown twice in all.
        EXPECT_EQ(fake.dialogs.shownTexts().count(
                      "Selected Color would cause a conflict with Text and Background Colors!"),
                  2);
        EXPECT_EQ(planner.mainPanelFrame->backColour(), panel);
        EXPECT_NE(planner.timeBoxes[0]->palette().color(QPalette::Text), windowColour());
        // Refused choices leave no colour change for the window to save.
        EXPECT_FALSE(planner.coloursChanged());
    });
}

} // namespace
