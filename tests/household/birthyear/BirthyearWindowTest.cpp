/*
 * Drives the birthyear window as a person would, through clicks, key presses, focus moves and
 * actions, over a fake platform that records dialogs, clipboard, sound and files and gives queued
 * answers. Each test starts from the fixture's window over a file holding texts for 1950 and 1951.
 * It then checks what the window shows, what it asks, and what reaches the birthyear file or the
 * GColor2 settings record. Answers go into fake.dialogs.answers before the action that asks.
 * settle() runs posted events so that queued focus changes and signals take effect before the
 * checks.
 */
#include "BirthyearWindow.h"
#include "BirthyearFile.h"
#include "ColorNumber.h"
#include "DefaultLocale.h"
#include "FakePlatform.h"
#include "FullDisk.h"
#include "GridBackgroundSelector.h"
#include "GridControl.h"
#include "InputTextBox.h"
#include "Panel3D.h"
#include "PanelColours.h"
#include "ScreenReader.h"
#include "Services.h"
#include "StatusBar.h"
#include "TextEntryWays.h"
#include "Toolbar.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Answer = Dialogs::Answer;

// A birthyear window over a file holding 1950 and 1951, opened and active, used as a person uses
// it.
class BirthyearWindowTest : public ::testing::Test {
protected:
    // Activity 12 is what toolbar button 12 opens when the leaving test asks for another activity
    // with input unsaved; a plain widget is enough for that.
    BirthyearWindowTest() {
        // The planner, as the activity a toolbar button asks for.
        services.windows.add(12, [](Services&) { return std::make_unique<QWidget>(); });
        BirthyearFile::write(path(), 1950, {"Serious 1950", "Lighter 1950"});
        // The 1951 serious text starts with two spaces and holds a line break, and its lighter
        // text is empty, so the tests see spaces, breaks and an empty side come back from the
        // file.
        BirthyearFile::write(path(), 1951, {"  Korea\nline two", ""});
        open();
    }

    QString path() const { return fake.file("Bhday1.FIL"); }
    // Runs the events posted so far, such as focus changes and queued signals; checks made after
    // an action depend on it.
    static void settle() { QCoreApplication::processEvents(); }

    // Replaces any earlier window, which the unique_ptr destroys, so a test can reopen after
    // changing files or settings. The new window is made active because several checks depend on
    // the focus.
    void open() {
        window = std::make_unique<BirthyearWindow>(services);
        window->show();
        QApplication::setActiveWindow(window.get());
        settle();
    }

    // The box lists 1900 onward in order, so the index is the year less 1900: 1951 gives 51. The
    // activated signal is emitted by hand because setCurrentIndex alone does not send the signal a
    // user's choice sends.
    void pick(int year) {
        const int index = year - 1900;
        window->yearBox->setCurrentIndex(index);
        emit window->yearBox->activated(index);
        settle();
    }

    // Sets the edit text and presses Return, as a person typing a year and pressing Enter, so the
    // window itself must check the typed year.
    void typeYear(const QString& text) {
        window->yearBox->setEditText(text);
        QTest::keyClick(window->yearBox, Qt::Key_Return);
        settle();
    }

    void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    // Each line break is sent as a Return key press between lines, not as a character. For
    // example, "Fun\n" sends F, u, n and then Return, followed by an empty last line.
    void type(const QString& text) {
        const QStringList lines = text.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(window->inputText, Qt::Key_Return);
            }
            QTest::keyClicks(window->inputText, lines[i]);
        }
        settle();
    }

    // Esc goes to the focused widget, or to the window when nothing has focus, so the window's own
    // key handling decides what closes.
    void escape() {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                        Qt::Key_Escape);
        settle();
    }

    QStringList titles() const {
        QStringList all;
        for (const auto& box : fake.dialogs.shown) {
            all.append(box.title);
        }
        return all;
    }

    // fake must stay declared before services, which is built from fake.platform, because members
    // are built in declaration order.
    FakePlatform fake;
    Services services{fake.platform};
    std::unique_ptr<BirthyearWindow> window;
};

TEST_F(BirthyearWindowTest, OpensWithTheYearListAndNoYearShown) {
    EXPECT_EQ(window->windowTitle(), "Birthyear Information");
    EXPECT_EQ(window->statusPanels->panelText(1), "Birthyear Information");
    // 126 entries cover 1900 through 2025. The program holds the last index, 125, as YearListLimit
    // until the window closes, and closing sets it back to 0.
    ASSERT_EQ(window->yearBox->count(), 126);
    EXPECT_EQ(window->yearBox->itemText(0), "1900");
    EXPECT_EQ(window->yearBox->itemText(125), "2025");
    EXPECT_EQ(window->yearBox->currentText(), "");
    EXPECT_EQ(services.program.YearListLimit, 125);
    for (int button : {9, 16, 17}) {
        EXPECT_FALSE(window->toolbar->isButtonEnabled(button)) << button;
    }
    EXPECT_FALSE(window->copyAction->isEnabled());
    EXPECT_FALSE(window->leftToolbarButton(4)->isEnabled());
    EXPECT_TRUE(window->birthyearPanel->isVisible());

    click(window->inputButton); // no year yet
    EXPECT_EQ(fake.dialogs.shown.back().text, "First Select Year for Input or Editing!");
    EXPECT_FALSE(window->inputPanel->isVisible());

    window->close();
    EXPECT_EQ(services.program.YearListLimit, 0);
}

TEST_F(BirthyearWindowTest, AYearShowsItsTextsAndEditsOfBothSidesAreSavedTogether) {
    pick(1951);
    // The text is read through its accessible name, as a screen reader would give it.
    EXPECT_EQ(spokenName(window->seriousText), "  Korea\nline two");
    EXPECT_EQ(spokenDescription(window->seriousText), "On The More Serious Side");
    EXPECT_EQ(spokenName(window->lighterText), "");
    EXPECT_EQ(window->seriousPanel->caption(), "On The More Serious Side Of 1951");
    EXPECT_TRUE(window->copyAction->isEnabled());

    click(window->inputButton);
    EXPECT_TRUE(window->inputPanel->isVisible());
    // While the input panel is open, copying and the exit button are disabled.
    EXPECT_FALSE(window->copyAction->isEnabled());
    EXPECT_FALSE(window->exitButton->isEnabled());
    EXPECT_EQ(window->statusPanels->panelText(1), "Input/Edit Information");
    window->inputText->setFocus();
    // The keystroke is refused with a message, and the box stays empty until a side is chosen.
    type("x"); // no side yet
    EXPECT_EQ(fake.dialogs.shown.back().text, "First select 'Side' to input or edit data!");
    EXPECT_EQ(window->inputText->toPlainText(), "");

    click(window->seriousSideButton);
    EXPECT_EQ(window->inputSideLabel->text(), "On The More Serious Side");
    // The serious text has 16 characters (two spaces, Korea, the break, line two); counting the
    // break as two gives 17.
    EXPECT_EQ(window->lengthLabel->text(), "17"); // the line break counts two
    type("!");
    // Typing reaches the chosen side's text at once, and the first change sets InputChanged to 1.
    EXPECT_EQ(window->seriousText->text(), "  Korea\nline two!");
    EXPECT_EQ(window->InputChanged, 1);
    click(window->lighterSideButton);
    type("Fun\n");
    EXPECT_EQ(window->lighterText->text(), "Fun\n");
    click(window->saveButton);
    // Save writes both sides of 1951 together and clears InputChanged.
    EXPECT_EQ(window->InputChanged, 0);
    EXPECT_TRUE(window->inputPanel->isVisible()); // no message, the panel stays
    EXPECT_EQ(BirthyearFile::read(path(), 1951),
              (BirthyearFile::YearTexts{"  Korea\nline two!", "Fun\n"}));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // In the saved file, the lighter text's line break is stored as CR LF, so the five bytes read
    // at this offset end in \r\n.
    EXPECT_EQ(file.readAll().mid(51 * 1100 + 500, 5), "Fun\r\n");
}

// The cost chart covers both sides' texts: a screen reader reads them only while they show.
TEST_F(BirthyearWindowTest, TheTextsUnderTheCostChartAreNotReadAsShowing) {
    pick(1951);
    // Looks for the control among the objects a screen reader reports as showing under the window.
    const auto readAsShown = [this](QWidget* control) {
        for (QAccessibleInterface* object : objectsReadAsShowing(window.get())) {
            if (object->object() == control) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(readAsShown(window->seriousText));
    EXPECT_TRUE(readAsShown(window->lighterText));
    click(window->costChartButton);
    ASSERT_TRUE(window->costChartPanel->isVisible());
    // The panels too, whose captions name the year, though a strip of one shows below the chart.
    for (QWidget* side :
         std::initializer_list<QWidget*>{window->seriousText, window->lighterText,
                                         window->seriousPanel, window->lighterPanel}) {
        EXPECT_FALSE(readAsShown(side)) << side->objectName().toStdString();
    }
    EXPECT_TRUE(readAsShown(window->costGrid));
    // Closing the chart makes the lighter side and its panel read as showing again.
    click(window->costChartButton);
    EXPECT_TRUE(readAsShown(window->lighterText));
    EXPECT_TRUE(readAsShown(window->lighterPanel));
}

TEST_F(BirthyearWindowTest, TheCloseQuestionCancelKeepsThePanelAndNoKeepsTheTextOnScreenOnly) {
    pick(1950);
    click(window->inputButton);
    click(window->seriousSideButton);
    type(" more");
    // The queued Cancel is used by the question that the close button raises.
    fake.dialogs.answers = {Answer::Cancel};
    click(window->closeInputButton);
    EXPECT_EQ(fake.dialogs.shown.back().title, "Input/Edit Information");
    EXPECT_EQ(fake.dialogs.shown.back().text, "Save Input or Changes made to 1950?");
    EXPECT_TRUE(window->inputPanel->isVisible());
    EXPECT_EQ(window->InputChanged, 1);

    fake.dialogs.answers = {Answer::No};
    escape(); // Esc with the input panel open asks the same question
    EXPECT_FALSE(window->inputPanel->isVisible());
    // No hides the panel but leaves the typed text on screen while the file keeps the old text.
    // Picking the year again reloads the text from the file.
    EXPECT_EQ(window->seriousText->text(), "Serious 1950 more");
    EXPECT_EQ(BirthyearFile::read(path(), 1950).serious, "Serious 1950");
    EXPECT_TRUE(window->copyAction->isEnabled());
    pick(1950);
    EXPECT_EQ(window->seriousText->text(), "Serious 1950");
}

TEST_F(BirthyearWindowTest, TheFocusQuestionComesOnARealMoveAndTypingAfterItStillCounts) {
    pick(1950);
    click(window->inputButton);
    click(window->seriousSideButton);
    type("A");
    fake.dialogs.answers = {Answer::No};
    // A focus move out of the input box for a mouse reason counts as a real move and raises the
    // save question. Answering No clears InputChanged but does not undo the typed A.
    window->yearBox->setFocus(Qt::MouseFocusReason);
    settle();
    ASSERT_EQ(fake.dialogs.shown.size(), 1);
    EXPECT_EQ(fake.dialogs.shown.back().title, "Salvenor");
    EXPECT_EQ(window->InputChanged, 0);

    window->inputText->setFocus(Qt::MouseFocusReason);
    settle();
    type("B"); // the side is the window's own: the answer above did not replace it
    EXPECT_EQ(window->seriousText->text(), "Serious 1950AB");
    fake.dialogs.answers = {Answer::Yes};
    window->yearBox->setFocus(Qt::MouseFocusReason);
    settle();
    // Yes saves the text with both A and B, so typing after a No answer still counted as a change.
    EXPECT_EQ(BirthyearFile::read(path(), 1950).serious, "Serious 1950AB");

    // A message box closing gives the focus back: no question.
    const int shown = int(fake.dialogs.shown.size());
    window->inputText->setFocus(Qt::MouseFocusReason);
    settle();
    type("C");
    window->yearBox->setFocus(Qt::MouseFocusReason);
    fake.dialogs.answers = {Answer::No};
    settle();
    // One more dialog: the question raised by the mouse focus move, answered No.
    EXPECT_EQ(int(fake.dialogs.shown.size()), shown + 1);
    services.dialogs.message({"x", "Other", Dialogs::Icon::None, Dialogs::Buttons::Ok});
    window->yearBox->setFocus(Qt::ActiveWindowFocusReason);
    settle();
    // Only the message itself is added. When focus returns for ActiveWindowFocusReason after a
    // message box, no question is asked.
    EXPECT_EQ(int(fake.dialogs.shown.size()), shown + 2);
}

TEST_F(BirthyearWindowTest, OnlyAPlainYearOfTheFileIsShownByEnterOrEdited) {
    // Years outside 1900 to 2025, and text that is not a whole number, leave ShownYear at 0, so
    // Input still asks for a year first.
    for (const char* text : {"1899", "2026", "1950abc", "1950.7"}) {
        typeYear(text);
        EXPECT_EQ(window->ShownYear, 0) << text;
        click(window->inputButton);
        EXPECT_EQ(fake.dialogs.shown.back().text, "First Select Year for Input or Editing!");
    }
    typeYear("2025");
    EXPECT_EQ(window->ShownYear, 2025);
    EXPECT_EQ(window->lighterPanel->caption(), "On The Lighter Side Of 2025");

    // A year typed without Enter is shown before it is edited, so the save writes that year.
    window->yearBox->setEditText("1950");
    click(window->inputButton);
    EXPECT_EQ(window->ShownYear, 1950);
    EXPECT_EQ(window->seriousText->text(), "Serious 1950");
    // The panel's year label names the typed year, which is the year a save would write.
    EXPECT_EQ(window->inputYearLabel->text(), "1950");
}

// Typed into the year box with the focus there, then the command by its menu item (the access
// keys, or a screen reader's action): the focus moving on must not count as a list choice.
TEST_F(BirthyearWindowTest, ATypedYearIsTakenBeforeThePanelOpensAndThePanelStaysOpen) {
    const struct {
        const char* name;
        bool enter;
    } ways[] = {{"without Enter", false}, {"after Enter", true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way gets a fresh window, so the second way does not start from the first way's open
        // panel.
        open();
        window->yearBox->setFocus(Qt::MouseFocusReason);
        settle();
        QTest::keyClicks(window->yearBox, "1951");
        if (way.enter) {
            QTest::keyClick(window->yearBox, Qt::Key_Return);
        }
        // Triggering the action directly moves the focus off the year box. That move must not
        // count as a list choice that replaces the typed year.
        window->inputAction->trigger();
        settle();
        EXPECT_NE(QApplication::focusWidget(), window->yearBox);
        EXPECT_TRUE(window->inputPanel->isVisible());
        EXPECT_EQ(window->ShownYear, 1951);
        EXPECT_EQ(window->inputYearLabel->text(), "1951");
        click(window->seriousSideButton);
        type("x");
        // The appended x lands on 1951's serious text, so the panel edits the typed year.
        EXPECT_EQ(window->seriousText->text(), "  Korea\nline twox");
    }
}

TEST_F(BirthyearWindowTest, AFailedSaveSaysSoAndKeepsTheEdits) {
    pick(1950);
    click(window->inputButton);
    click(window->seriousSideButton);
    type("?");
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    fake.dialogs.answers = {Answer::Yes};
    {
        // FullDisk lasts only for this block, so the save during the click fails while the reads
        // after it still work.
        const FullDisk disk(100);
        click(window->closeInputButton);
    }
    EXPECT_EQ(fake.dialogs.shown.back().title, "Disk Error");
    EXPECT_EQ(fake.dialogs.shown.back().icon, Dialogs::Icon::Critical);
    // The failed save keeps the panel open and the edit pending, and the file's bytes match those
    // read before.
    EXPECT_TRUE(window->inputPanel->isVisible());
    EXPECT_EQ(window->InputChanged, 1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(BirthyearWindowTest, TheBoxRefusesThe501stByteAndCharactersTheFileCannotHold) {
    pick(1950);
    click(window->inputButton);
    click(window->lighterSideButton);
    // Selecting all first makes the typed a's replace the old lighter text.
    window->inputText->selectAll();
    type(QString(479, 'a'));
    EXPECT_EQ(window->lengthLabel->text(), "479");
    // The line break counts as two, so 479 becomes 481.
    type("\n"); // 481: red
    EXPECT_EQ(window->lengthLabel->text(), "481");
    EXPECT_EQ(window->lengthLabel->palette().color(QPalette::WindowText), ColorNumber::palette(4));
    // Only 19 of the 30 b's fit, which reaches 500. The key event and the paste after it add
    // nothing.
    type(QString(30, 'b'));
    // A key event that carries only its text, with no key code.
    QKeyEvent zhe(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, "\u0416");
    QApplication::sendEvent(window->inputText, &zhe);
    EXPECT_EQ(window->lengthLabel->text(), "500");
    QApplication::clipboard()->setText("zz");
    window->inputText->paste();
    // storedLength measures the text as the file stores it, so the limit holds for the stored form
    // and not only for the characters shown.
    EXPECT_EQ(BirthyearFile::storedLength(window->lighterText->text()), 500);
    click(window->saveButton);
    EXPECT_EQ(BirthyearFile::storedLength(BirthyearFile::read(path(), 1950).lighter), 500);
}

// Whatever way text enters the box, what it shows is what is saved: a character the file cannot
// hold shows as "?", the limit holds, and the entry counts as a change to ask about.
TEST_F(BirthyearWindowTest, EveryWayTextEntersShowsWhatIsSavedAndCountsAsAChange) {
    const QString entered = QString::fromUtf8("\xC5\x81\xF0\x9F\x98\x80xyz"); // Ł, an emoji
    // Each way of entering text runs on a fresh window, with the lighter side chosen over 498
    // characters.
    for (const TextEntryWay& way : textEntryWays()) {
        SCOPED_TRACE(way.name);
        open();
        pick(1950);
        click(window->inputButton);
        click(window->lighterSideButton);
        // Text set by the window's own code does not count as a change. The cursor moves to the
        // end so that the entry appends.
        window->inputText->setPlainText(QString(498, 'a')); // set by the window: no change yet
        window->inputText->moveCursor(QTextCursor::End);
        ASSERT_EQ(window->InputChanged, 0);
        InputTextBox& box = *window->inputText;
        way.enter(box, *box.viewport(), box.cursorRect().center(), entered);
        settle();
        // 498 a's leave room for two: each of the two characters the file cannot hold becomes ?,
        // and xyz no longer fits (498 + 2 = 500).
        const QString shown = QString(498, 'a') + "??";
        EXPECT_EQ(window->inputText->toPlainText(), shown);
        EXPECT_EQ(window->lighterText->text(), shown);
        EXPECT_EQ(window->lengthLabel->text(), "500");
        EXPECT_EQ(window->InputChanged, 1);
        click(window->saveButton);
        EXPECT_EQ(BirthyearFile::read(path(), 1950).lighter, shown);
    }
}

TEST_F(BirthyearWindowTest, TheCopyNamesTheYearOnDisplay) {
    pick(1950);
    // The edit text differs from the year shown, and the copy must name 1950, the year whose texts
    // are on display.
    window->yearBox->setEditText("1977"); // typed, not shown
    window->leftToolbarButton(4)->trigger();
    ASSERT_EQ(fake.clipboard.texts.size(), 1);
    // Lines end in CR LF, and a blank line separates the two sides.
    EXPECT_EQ(fake.clipboard.texts[0],
              "What was Happening During the Year 1950\r\nOn The More Serious Side of 1950\r\n"
              "Serious 1950\r\n\r\nOn The Lighter Side of 1950\r\nLighter 1950\r\n");
    EXPECT_EQ(fake.dialogs.shown.back().title, "Copy Option");
    EXPECT_EQ(fake.dialogs.shown.back().text,
              "Selected Data has been copied to the Windows Clipboard.");
}

TEST_F(BirthyearWindowTest, EscClosesTheChartThenTheSelectorThenTheWindow) {
    pick(1950);
    click(window->costChartButton);
    EXPECT_TRUE(window->costChartPanel->isVisible());
    EXPECT_EQ(window->statusPanels->panelText(1), "Five Year Cost Chart");
    EXPECT_FALSE(window->copyAction->isEnabled());
    window->leftToolbarButton(2)->trigger(); // panel colour only beeps while the chart shows
    EXPECT_EQ(fake.sound.played, QStringList{FakeSound::kBeep});
    window->leftToolbarButton(1)->trigger();
    EXPECT_TRUE(window->backgroundSelector->isVisible());
    // Each Esc closes one thing, innermost first: the chart, then the background selector, then
    // the window. No dialog is shown on the way.
    escape();
    EXPECT_FALSE(window->costChartPanel->isVisible());
    EXPECT_TRUE(window->backgroundSelector->isVisible());
    EXPECT_TRUE(window->copyAction->isEnabled());
    escape();
    EXPECT_FALSE(window->backgroundSelector->isVisible());
    EXPECT_TRUE(window->isVisible());
    escape();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(fake.dialogs.shown.isEmpty());
}

// Unsaved input is asked about before the window closes, never dropped unasked.
TEST_F(BirthyearWindowTest, LeavingWithUnsavedInputAsksCancelStaysYesSaves) {
    pick(1950);
    click(window->inputButton);
    click(window->seriousSideButton);
    type(" kept");
    fake.dialogs.answers = {Answer::Cancel};
    // Button 12 asks for the activity registered in the fixture. With input unsaved, the window
    // asks first, and Cancel keeps both the window and the panel open.
    window->toolbar->button(12)->trigger();
    settle();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->inputPanel->isVisible());
    ASSERT_EQ(fake.dialogs.shown.size(), 1);
    EXPECT_EQ(fake.dialogs.shown.back().text, "Save Input or Changes made to 1950?");

    fake.dialogs.answers = {Answer::Yes};
    // close() asks the same question, and Yes saves the serious text before the window closes.
    window->close();
    settle();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(BirthyearFile::read(path(), 1950).serious, "Serious 1950 kept");
}

TEST_F(BirthyearWindowTest, TheChartShowsThePricesItemAfterItem) {
    QFile prices(fake.file("Cost1.Fil"));
    ASSERT_TRUE(prices.open(QIODevice::WriteOnly));
    QByteArray content;
    // Writes 120 values, ten to a line with CR LF after every tenth. Each value is n.5, except the
    // second, which is written quoted as "1,5".
    for (int n = 1; n <= 120; ++n) {
        content += n == 2 ? QByteArray("\"1,5\"") : QByteArray::number(n) + ".5";
        content += n % 10 == 0 ? "\r\n" : ",";
    }
    prices.write(content);
    prices.close();
    // The desktop's locale has no say: the prices are US dollars.
    {
        // Only the opening runs under the German default locale. The grid is filled at that time,
        // so its formatting must not follow the locale.
        const DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
        open();
    }
    // Values fill the grid item after item: value n goes to column (n-1)/21+1, row (n-1)%21+1. So
    // 22 starts column 2 at row 1, 105 ends column 5 at row 21, and the quoted second value stays
    // as text with no dollar sign.
    EXPECT_EQ(window->costGrid->textMatrix(0, 2), "Gallon of Milk");
    EXPECT_EQ(window->costGrid->textMatrix(1, 2), "$22.50");
    EXPECT_EQ(window->costGrid->textMatrix(2, 1), "1,5");
    EXPECT_EQ(window->costGrid->textMatrix(21, 5), "$105.50");
    // A heading row plus 21 year rows, from 1900 in row 1 to 2000 in row 21.
    EXPECT_EQ(window->costGrid->rows(), 22);
    EXPECT_EQ(window->ShowRowScrollTip(1), " Row 1: 1900 ");
    const int width = window->costGrid->widthTwips();
    // Column widths are shares of the grid width in twips, rounded: 14% for column 0 and 16.5% for
    // column 5.
    EXPECT_EQ(window->costGrid->colWidth(0), int(std::lround(width * 0.14)));
    EXPECT_EQ(window->costGrid->colWidth(5), int(std::lround(width * 0.165)));
}

TEST_F(BirthyearWindowTest, AMissingPriceFileLeavesHeadingsAndYears) {
    EXPECT_EQ(window->costGrid->textMatrix(0, 5), "A New Home");
    EXPECT_EQ(window->costGrid->textMatrix(21, 0), "2000");
    EXPECT_EQ(window->costGrid->textMatrix(1, 1), "");
}

TEST_F(BirthyearWindowTest, FirstRunDefaultsAndChosenColoursSurviveARestart) {
    // With no saved settings, the panel is grey, the texts are black, and the grid uses a system
    // colour with no picture.
    EXPECT_EQ(window->birthyearPanel->backColour(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(window->seriousText->palette().color(QPalette::WindowText), QColor(Qt::black));
    const QColor textArea = ColorNumber::toColor(ColorNumber::kSystemFlag + 5);
    EXPECT_EQ(window->costGrid->backColour(), textArea);
    EXPECT_FALSE(window->costGrid->hasPicture());

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(fake.file("WP3.jpg")));
    fake.dialogs.answers = {Answer::Yes};
    // The three actions below use these three colours in order.
    fake.dialogs.colors = {QColor(0, 128, 0), QColor(0xC0, 0xC0, 0xC0), QColor(0, 0, 128)};
    window->panelColourAction->trigger(); // the panel green
    window->textColourAction->trigger();  // the panel's old grey: no conflict, it is green now
    window->textColourAction->trigger();  // navy
    click(window->costChartButton);       // the chart, with the selector
    window->backgroundSelectorAction->trigger();
    window->backgroundSelector->thumbnails[2]->click();
    window->backgroundSelector->choiceButtons[2]->click(); // Use Above: WP3
    fake.dialogs.answers = {Answer::Yes};
    window->exitAction->trigger();
    EXPECT_EQ(fake.dialogs.shown.back().text, "Save changes made to Panel and or Text Color?");
    RecordFile gcolor2 = settingsFile(fake.folder, SettingsFile::GColor2);
    // Record 5 holds the panel colour, 6 the text colour and 60 the grid background. Colours are
    // stored with red in the low byte, so navy (0,0,128) is 0x800000.
    EXPECT_EQ(gcolor2.readText(5), QString::number(0x008000));
    EXPECT_EQ(gcolor2.readText(6), QString::number(0x800000));
    EXPECT_EQ(gcolor2.readText(60), "WP3");

    // Reopening reads the saved record, and nothing counts as changed afterward.
    open();
    EXPECT_EQ(window->birthyearPanel->backColour(), QColor(0, 128, 0));
    EXPECT_EQ(window->lighterText->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_TRUE(window->costGrid->hasPicture());
    EXPECT_FALSE(window->coloursChanged());
}

TEST_F(BirthyearWindowTest, ACancelledGridChoiceIsNotSavedWhileTheColoursAre) {
    RecordFile gcolor2 = settingsFile(fake.folder, SettingsFile::GColor2);
    // A bare number in record 60 gives the grid a colour: 255, with red in the low byte, opens as
    // pure red.
    gcolor2.writeText(60, "255");
    open();
    EXPECT_EQ(window->costGrid->backColour(), QColor(255, 0, 0));
    click(window->costChartButton);
    window->backgroundSelectorAction->trigger();
    window->backgroundSelector->choiceButtons[1]->click(); // Use Default
    window->backgroundSelectorAction->trigger();
    // Cancel in the selector withdraws the earlier Use Default, so Exit keeps 255 in record 60
    // while it still saves the default grey panel colour.
    window->backgroundSelector->choiceButtons[3]->click(); // Cancel takes it out of the save
    fake.dialogs.answers = {Answer::Yes};
    window->exitAction->trigger();
    EXPECT_EQ(gcolor2.readText(60), "255");
    EXPECT_EQ(gcolor2.readText(5), QString::number(0xC0C0C0));
}

// A grid background that cannot be saved (a full disk) is told, and the record keeps its choice.
TEST_F(BirthyearWindowTest, AGridChoiceThatCannotBeSavedIsTold) {
    RecordFile gcolor2 = settingsFile(fake.folder, SettingsFile::GColor2);
    gcolor2.writeText(60, "255");
    open();
    click(window->costChartButton);
    window->backgroundSelectorAction->trigger();
    window->backgroundSelector->choiceButtons[1]->click(); // Use Default
    fake.dialogs.answers = {Answer::Yes};
    {
        // The disk is full only during Exit, so the grid background write fails.
        const FullDisk disk(100);
        window->exitAction->trigger();
    }
    const QStringList told = fake.dialogs.shownTexts();
    EXPECT_TRUE(told.contains("The grid background could not be saved in GColor2.Fil: its next "
                              "opening shows the one saved before."))
        << told.join(" | ").toStdString();
    // The record keeps 255, the choice saved before.
    EXPECT_EQ(gcolor2.readText(60), "255");
}

} // namespace
