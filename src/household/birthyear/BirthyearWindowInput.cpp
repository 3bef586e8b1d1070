// The year box, the showing of a year's texts and the input panel in which they are edited.
#include "BirthyearWindow.h"

#include "Announcement.h"
#include "ColorNumber.h"
#include "GridControl.h"
#include "InputTextBox.h"
#include "Panel3D.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

namespace {

// The stored length of a side's text above which TrackInputText colours the length label with
// palette 4 instead of palette 1. For example, 481 gets the warning colour and 480 does not.
constexpr int kWarningLength = 480;
// This is the dialog title for the input panel's messages. It is also the status text shown while
// the panel is open.
const char* const kInputTitle = "Input/Edit Information";

} // namespace

// Does nothing if the box text does not parse as a year, so ShownYear and both panels keep what
// they showed. Otherwise it reads that year's texts from the folder's year file, fills both
// captions and texts, resets the cost chart button, hides the chart, and announces both texts.
void BirthyearWindow::ShowBirthYear() {
    const std::optional<int> year = BirthyearFile::parseYear(yearBox->currentText());
    if (!year.has_value()) {
        return;
    }
    // The year is taken from the box now: its list position follows, so that the box finishing
    // its edit later (the focus moving on) finds nothing new to choose.
    if (const int listed = yearBox->findText(yearBox->currentText()); listed >= 0) {
        yearBox->setCurrentIndex(listed);
    }
    // The busy pointer is set only after the early return above. This means a box that fails to
    // parse never leaves the pointer busy; NormalPointer below restores it.
    program_.BusyPointer();
    setCopyOffered(true);
    costChartButton->setText("&Five Year Cost Chart");
    costChartPanel->hide();
    // ShownYear is the year that SaveBirthYear later writes to, so it changes only when a valid
    // year is actually shown.
    ShownYear = *year;
    inputYearLabel->setText(QString::number(ShownYear));
    // YearTexts keeps the texts as read from the file. Only a successful SaveBirthYear replaces
    // it.
    YearTexts = BirthyearFile::read(services_.folder.file(BirthyearFile::kFileName), ShownYear);
    seriousPanel->setCaption("On The More Serious Side Of " + QString::number(ShownYear));
    lighterPanel->setCaption("On The Lighter Side Of " + QString::number(ShownYear));
    seriousText->setText(YearTexts.serious);
    lighterText->setText(YearTexts.lighter);
    // The year's texts are what the window is there for: told as they show, and each reached by
    // Tab to be read again, described by its side.
    QStringList told;
    for (const auto& [side, text] :
         {std::pair{seriousPanel, seriousText}, std::pair{lighterPanel, lighterText}}) {
        text->setFocusPolicy(Qt::TabFocus);
        told << side->caption() + ": " + text->text();
    }
    // Both sides go into one announcement, with the serious side first and the two separated by a
    // newline.
    Announcement::announce(*workArea, told.join('\n'));
    program_.NormalPointer();
}

// Returns true when there is nothing unsaved (InputChanged is not 1) or when the person answers
// No; No also clears the flag. A Yes answer returns whatever SaveBirthYear returns, so a failed
// save gives false and keeps the flag set.
bool BirthyearWindow::AskSaveInput() {
    if (InputChanged != 1) {
        return true;
    }
    const Dialogs::Answer answer = services_.dialogs.message(
        {"Save Input or Changes made to " + QString::number(ShownYear) + "?", "Salvenor",
         Dialogs::Icon::Question, Dialogs::Buttons::YesNo});
    // The numeric value of the answer is recorded in the program's SignalValue.
    program_.SignalValue = double(answer);
    if (answer == Dialogs::Answer::Yes) {
        return SaveBirthYear();
    }
    InputChanged = 0;
    return true;
}

// The chosen text is captured before the save question, so it can be put back if the question lets
// the change go ahead. If the save fails, the box shows ShownYear again and nothing else changes.
void BirthyearWindow::YearChosen() {
    const QString chosen = yearBox->currentText();
    if (!AskSaveInput()) {
        // The edits could not be saved: they stay on screen with their year.
        yearBox->setEditText(QString::number(ShownYear));
        return;
    }
    yearBox->setEditText(chosen);
    backgroundSelectorAction->setEnabled(false);
    leftToolbarButton(1)->setEnabled(false);
    CloseInputPanel();
    ShowBirthYear();
}

void BirthyearWindow::YearEntered() {
    if (!BirthyearFile::parseYear(yearBox->currentText()).has_value()) {
        return;
    }
    CloseInputPanel();
    ShowBirthYear();
}

// StrongFocus lets both Tab and a click reach the control, while ClickFocus allows only a click.
// While the input panel is open, Tab therefore skips the year box and the chart button.
void BirthyearWindow::setYearBoxAndChartInTabOrder(bool inOrder) {
    for (QWidget* control : std::initializer_list<QWidget*>{yearBox, costChartButton}) {
        control->setFocusPolicy(inOrder ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// The panel edits the texts of a year on display; a valid year typed in the box and not yet
// shown is shown first, so that the save writes the year the texts belong to.
void BirthyearWindow::OpenInputPanel() {
    const std::optional<int> year = BirthyearFile::parseYear(yearBox->currentText());
    if (!year.has_value()) {
        services_.dialogs.message({"First Select Year for Input or Editing!", kInputTitle,
                                   Dialogs::Icon::Information, Dialogs::Buttons::Ok});
        yearBox->setFocus(Qt::OtherFocusReason);
        return;
    }
    // ShowBirthYear updates ShownYear, so the label set below names the year that will actually be
    // saved.
    if (*year != ShownYear) {
        ShowBirthYear();
    }
    setCopyOffered(false);
    showStatus(kInputTitle);
    lengthLabel->clear();
    inputYearLabel->setText(QString::number(ShownYear));
    inputSideLabel->clear();
    // EditSide 0 together with the cleared side label means no side is chosen yet. NoteInputKey
    // refuses keys until EditSeriousSide or EditLighterSide sets one.
    EditSide = 0;
    InputChanged = 0;
    inputAction->setVisible(false);
    exitAction->setEnabled(false);
    // These are the same four actions that CloseInputPanel hides again.
    for (QAction* item : {seriousSideAction, lighterSideAction, saveAction, closeInputAction}) {
        item->setVisible(true);
    }
    setYearBoxAndChartInTabOrder(false);
    inputButton->setEnabled(false);
    exitButton->setEnabled(false);
    seriousSideButton->setEnabled(true);
    lighterSideButton->setEnabled(true);
    seriousSideAction->setEnabled(true);
    lighterSideAction->setEnabled(true);
    // Centres the panel vertically in the work area. For example, a work area 600 high and a panel
    // 200 high give y = 300 - 100 = 200.
    inputPanel->move(inputPanel->x(), workArea->height() / 2 - inputPanel->height() / 2);
    inputPanel->show();
    inputPanel->raise();
    inputText->clear();
    // Focus goes to the close button rather than the editor because no side has been chosen yet.
    closeInputButton->setFocus(Qt::OtherFocusReason);
}

void BirthyearWindow::EditSeriousSide() {
    // Moves the panel to the height of the lighter side's panel.
    inputPanel->move(inputPanel->x(), lighterPanel->y());
    seriousSideButton->setEnabled(false);
    lighterSideButton->setEnabled(true);
    seriousSideAction->setEnabled(false);
    lighterSideAction->setEnabled(true);
    // EditSide 1 makes TrackInputText copy the editor into seriousText.
    EditSide = 1;
    if (!seriousText->text().isEmpty()) {
        inputText->setPlainText(seriousText->text());
        // Putting the cursor at the end means typing adds to the existing text rather than
        // starting before it.
        inputText->moveCursor(QTextCursor::End);
    } else {
        inputText->clear();
        // An empty side gets no text to measure, so the length label is set to 0 in the normal
        // colour here.
        lengthLabel->setStyleSheet("color: " + ColorNumber::palette(1).name());
        lengthLabel->setText("0");
    }
    inputSideLabel->setText("On The More Serious Side");
    inputText->setFocus(Qt::OtherFocusReason);
}

// Mirrors EditSeriousSide for the other side: the panel moves to the serious panel's height, and
// EditSide 2 routes the editor into lighterText.
void BirthyearWindow::EditLighterSide() {
    inputPanel->move(inputPanel->x(), seriousPanel->y());
    seriousSideButton->setEnabled(true);
    lighterSideButton->setEnabled(false);
    seriousSideAction->setEnabled(true);
    lighterSideAction->setEnabled(false);
    EditSide = 2;
    if (!lighterText->text().isEmpty()) {
        inputText->setPlainText(lighterText->text());
        inputText->moveCursor(QTextCursor::End);
    } else {
        inputText->clear();
        lengthLabel->setStyleSheet("color: " + ColorNumber::palette(1).name());
        lengthLabel->setText("0");
    }
    inputSideLabel->setText("On The Lighter Side");
    inputText->setFocus(Qt::OtherFocusReason);
}

// Copies the editor into the chosen side's label as it changes, so the panel shows the edit live.
// SaveBirthYear later reads from those labels.
void BirthyearWindow::TrackInputText() {
    const QString text = inputText->toPlainText();
    // When the editor is empty and nothing has been changed, as after OpenInputPanel clears it,
    // the length label and its colour are left alone.
    if (text.isEmpty() && InputChanged == 0) {
        return;
    }
    if (EditSide == 1 || EditSide == 2) {
        // The count comes from BirthyearFile::storedLength, not from the number of characters in
        // the editor.
        lengthLabel->setText(QString::number(BirthyearFile::storedLength(text)));
        (EditSide == 1 ? seriousText : lighterText)->setText(text);
    }
    // The colour is recomputed even when no side is chosen, using the label as it stands. A blank
    // label reads as 0 and gets palette 1.
    const int palette = lengthLabel->text().toInt() > kWarningLength ? 4 : 1;
    lengthLabel->setStyleSheet("color: " + ColorNumber::palette(palette).name());
}

bool BirthyearWindow::NoteInputKey() {
    // The side label is non-empty only after EditSeriousSide or EditLighterSide. A key at that
    // point marks the input changed and enables both save controls.
    if (!inputSideLabel->text().isEmpty()) {
        InputChanged = 1;
        saveButton->setEnabled(true);
        saveAction->setEnabled(true);
        return true;
    }
    services_.dialogs.message({"First select 'Side' to input or edit data!", kInputTitle,
                               Dialogs::Icon::Information, Dialogs::Buttons::Ok});
    inputText->clear();
    seriousSideButton->setFocus(Qt::OtherFocusReason);
    // After a refused key the editor is cleared and focus moves to the serious side button.
    // Returning false tells the caller the key was refused.
    return false;
}

// A save that fails says so and keeps the edits, their flag and the file as they were.
bool BirthyearWindow::SaveBirthYear() {
    // A ShownYear outside the file's range returns false without any message. AskSaveInput then
    // passes that false to its own caller.
    if (ShownYear < BirthyearFile::kFirstYear || ShownYear > BirthyearFile::kLastYear) {
        return false;
    }
    program_.BusyPointer();
    // The texts are taken from the displayed labels, which TrackInputText keeps in step with the
    // editor.
    const BirthyearFile::YearTexts texts{seriousText->text(), lighterText->text()};
    const RecordFile::WriteResult result =
        BirthyearFile::write(services_.folder.file(BirthyearFile::kFileName), ShownYear, texts);
    program_.NormalPointer();
    // Only WriteResult::Written counts as saved. Any other result leaves YearTexts and
    // InputChanged unchanged.
    if (result != RecordFile::WriteResult::Written) {
        services_.dialogs.message({"The texts of " + QString::number(ShownYear) +
                                       " could not be saved: " + BirthyearFile::kFileName +
                                       " could not be written. Your changes are still on screen.",
                                   "Disk Error", Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
        return false;
    }
    YearTexts = texts;
    InputChanged = 0;
    return true;
}

// Cancel returns false and keeps the flag. Yes followed by a failed save also returns false. No,
// or Yes with a successful save, clears the flag and returns true.
bool BirthyearWindow::AskSaveInputBeforeLeaving() {
    if (InputChanged != 1) {
        return true;
    }
    const Dialogs::Answer answer = services_.dialogs.message(
        {"Save Input or Changes made to " + QString::number(ShownYear) + "?", kInputTitle,
         Dialogs::Icon::Question, Dialogs::Buttons::YesNoCancel});
    program_.SignalValue = double(answer);
    // The status goes back to the window caption after every answer, even when the panel stays
    // open.
    showStatus(kCaption);
    if (answer == Dialogs::Answer::Cancel) {
        return false;
    }
    if (answer == Dialogs::Answer::Yes && !SaveBirthYear()) {
        return false;
    }
    InputChanged = 0;
    return true;
}

// The panel stays open if the person cancels or the save fails.
void BirthyearWindow::PromptCloseInput() {
    if (!AskSaveInputBeforeLeaving()) {
        return;
    }
    // Copying is offered again only when texts are actually on display.
    if (textsOnDisplay()) {
        setCopyOffered(true);
    }
    CloseInputPanel();
    showStatus(kCaption);
}

// Asks nothing about unsaved input; PromptCloseInput and YearChosen ask before calling it. It
// undoes the panel state that OpenInputPanel set up.
void BirthyearWindow::CloseInputPanel() {
    inputPanel->hide();
    inputButton->setEnabled(true);
    inputAction->setEnabled(true);
    exitButton->setEnabled(true);
    setYearBoxAndChartInTabOrder(true);
    inputAction->setVisible(true);
    for (QAction* item : {seriousSideAction, lighterSideAction, saveAction, closeInputAction}) {
        item->setVisible(false);
    }
    exitAction->setEnabled(true);
    closeCostChartAction->setVisible(false);
    costChartAction->setVisible(true);
    // With EditSide back at 0, TrackInputText writes into neither side after the panel closes.
    EditSide = 0;
    showStatus(kCaption);
}
