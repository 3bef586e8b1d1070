// The to-do window: load, activation, keys and exit.
#include "ToDoWindow.h"

#include "ColorNumber.h"
#include "GridBackgroundSelector.h"
#include "GridControl.h"
#include "KeyboardHeld.h"
#include "MonthView.h"
#include "Panel3D.h"
#include "PrintPreviewPanel.h"
#include "StatusBar.h"
#include "ToDoFiles.h"
#include "ToDoPrintPanel.h"
#include "ToDoSpellCheck.h"
#include "Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

namespace {

// The window as designed, the size of the main window's smaller display.
constexpr int kDesignedWidth = 12000;
constexpr int kDesignedHeight = 9000;

} // namespace

// The build calls come before Form_Load, which uses the date picker, name list, grid and print
// panel they create. The filter goes on the whole application, so eventFilter sees events for
// every object, not only this window's.
ToDoWindow::ToDoWindow(Services& services)
    : ActivityWindow(services, ActivityConstants::household(13, 2009), kCaption),
      panelColours_(services, "Save changes made to Panel and or Text Color?"),
      damagedFiles_(services.dialogs, services.folder, kCaption) {
    setObjectName("ToDo1");
    buildControls();
    buildMenus();
    connectHandlers();
    buildPrintPanel();
    buildCopy();
    buildSpellCheck();
    buildSideToolbar();
    buildUtilities();
    // The window sees its keys before the focused control does.
    qApp->installEventFilter(this);
    // The design size is in twips and is turned into pixels for the screen in use.
    resize(Twips::toPixels(kDesignedWidth, kDesignedHeight));
    Form_Load();
}

// Removes the application-wide filter installed by the constructor, so the application stops
// calling into this window once it is gone.
ToDoWindow::~ToDoWindow() {
    qApp->removeEventFilter(this);
}

QWidget* ToDoWindow::mainPanel() const {
    return mainPanelFrame;
}

// Column 0 is the fixed column and is skipped. The result always has 500 entries, blank rows
// included.
std::vector<ToDoRow> ToDoWindow::gridRows() const {
    std::vector<ToDoRow> rows;
    rows.reserve(kItemRows);
    for (int row = 1; row <= kItemRows; ++row) {
        rows.push_back({toDoGrid->textMatrix(row, 1), toDoGrid->textMatrix(row, 2),
                        toDoGrid->textMatrix(row, 3)});
    }
    return rows;
}

// Today is given to the picker before anything reads it. Names load before the grid, and colours
// after it. The name list then takes the same base colour as the entry box.
void ToDoWindow::Form_Load() {
    LoadFormServices();
    const QDate today = services_.clock.today();
    datePicker->setToday(today);
    datePicker->setSelectedDate(today);
    LoadItemNames();
    LoadToDoGrid();
    LoadToDoColours();
    setEntryColour(false);
    QPalette list = nameList->palette();
    list.setColor(QPalette::Base, entryColour());
    nameList->setPalette(list);
    toDoGrid->setUserSortAndMove(true);
    toDoGrid->setEditMaxLength(1, ToDoFiles::kItemLength);
    program_.PrintSettings.PrintFontUnderline = false;
    program_.PrintSettings.PrintFontStrikethru = false;
    // The print colour follows the grid text colour just loaded by LoadToDoColours.
    program_.PrintSettings.PrintFontColour = qint32(ColorNumber::fromColor(gridTextColour()));
    printPanel->loadOptions();
    LoadAutoCorrectTable();
}

void ToDoWindow::Form_Activate() {
    ActivateFormServices();
    printPreview->activate();
    // The shares are of the width inside the grid's frame and scroll bar, so that the four
    // columns fit without a horizontal scroll bar.
    const double width = Twips::fromPixels(toDoGrid->viewport()->width());
    // Shares of a viewport 10000 twips wide: column 0 gets 200 and columns 1 to 3 get 3200 each.
    // That totals 9800, leaving 2% spare.
    toDoGrid->setColWidth(0, int(std::lround(width * 0.02)));
    toDoGrid->setFixedAlignment(0, GridControl::Centre);
    for (int col = 1; col <= 3; ++col) {
        toDoGrid->setColWidth(col, int(std::lround(width * 0.32)));
    }
    program_.SignalValue = 4;
    // In this mode the entry box is 26.1% of the panel's width, so a panel 800 pixels wide gives
    // it 209.
    if (program_.ScreenMode == 0) {
        itemEntry[0]->resize(int(std::lround(mainPanelFrame->width() * 0.261)),
                             itemEntry[0]->height());
    }
    QCoreApplication::processEvents();
    showStatus(windowTitle());
    toDoGrid->setRow(1);
    toDoGrid->setCol(1);
    // The current cell is now row 1, column 1. When it is empty there is no first item, so Clear
    // is turned off.
    if (toDoGrid->text().isEmpty()) {
        commandButtons[ClearButton]->setEnabled(false);
        clearGridAction->setEnabled(false);
        // A list shown repaired is saved even when its first row is empty.
        if (ToDoChanged == 0) {
            commandButtons[SaveButton]->setEnabled(false);
            saveAction->setEnabled(false);
        }
    }
    if (commandButtons[ExitButton]->isEnabled()) {
        commandButtons[ExitButton]->setFocus(Qt::OtherFocusReason);
    }
    // Shows the full month name, the day without a leading zero and a four-digit year, in the
    // user's locale.
    dateLabel->setText("Date: " + QLocale().toString(services_.clock.today(), "MMMM d, yyyy"));
    program_.NormalPointer();
}

void ToDoWindow::ExitCommand() {
    ExitToDo();
}

// ExitChosen is set only when close() reports the window closed, so a refused close leaves it as
// it was.
void ToDoWindow::ExitToDo() {
    if (close()) {
        ExitChosen = 9;
    }
}

bool ToDoWindow::ExitQuestions() {
    HideDatePicker();
    if (ToDoChanged == 1 && !PromptSaveToDoGrid()) {
        return false;
    }
    ToDoChanged = 0;
    if (ColoursChanged == 1 || panelColours_.coloursChanged()) {
        PromptSaveColours();
    }
    return true;
}

// Saves only the grid, and ignores whether the save succeeded.
void ToDoWindow::SaveWithoutAsking() {
    SaveToDoGrid();
}

// SignalValue holds 0 while the question is open and the answer afterwards. No leaves without
// saving; Yes leaves only if SaveToDoGrid succeeds.
bool ToDoWindow::PromptSaveToDoGrid() {
    program_.SignalValue = 0;
    const Dialogs::Answer answer =
        services_.dialogs.message({"Save changes made to To Do Grid before exiting?", kCaption,
                                   Dialogs::Icon::Question, Dialogs::Buttons::YesNoCancel});
    program_.SignalValue = int(answer);
    bool leave = answer != Dialogs::Answer::Cancel;
    if (answer == Dialogs::Answer::Yes) {
        program_.BusyPointer();
        leave = SaveToDoGrid();
        program_.NormalPointer();
    }
    if (!leave) {
        // No other activity opens either: leaving later asks again and goes where it is told.
        program_.NextActivity = 0;
        showStatus(windowTitle());
    }
    return leave;
}

void ToDoWindow::Form_Unload() {
    program_.SignalValue = 0;
    ColoursChanged = 0;
    ItemNames = ItemNameList();
}

bool ToDoWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const auto leftButton = [event] {
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    };
    // A press on the entry box is not consumed, so it still reaches the box. A double-click on a
    // non-blank entry adds it and is consumed.
    if (watched == itemEntry[0] && type == QEvent::MouseButtonPress && leftButton()) {
        HandleEntryClick();
    } else if (watched == itemEntry[0] && type == QEvent::MouseButtonDblClick && leftButton() &&
               !itemEntry[0]->text().trimmed().isEmpty()) {
        RunCommand(AddButton);
        return true;
    }
    // A key goes to the control that has the focus, or to the window when none has it.
    QWidget* keyTarget =
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : this;
    // A key travelling up to parent widgets passes the filter again with each parent as watched.
    // Checking watched against keyTarget handles each key once.
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this || watched != keyTarget ||
        keyboardHeldElsewhere(*this, *watched)) {
        return ActivityWindow::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool inEntry = watched == itemEntry[0];
    // The release comes after the press has changed the box's text, so the suggestion uses the
    // text as typed.
    if (type == QEvent::KeyRelease) {
        if (inEntry) {
            SuggestRememberedName();
        }
        return ActivityWindow::eventFilter(watched, event);
    }
    // In the entry box, the name list and an open cell editor Delete is theirs: it never
    // clears a whole cell there.
    const bool inList = watched == nameList || watched == nameList->lineEdit();
    if (!inEntry && !inList && !toDoGrid->isEditing()) {
        ClearDateOnDelete(key->key());
    }
    // Grid keys are taken only while no cell editor is open.
    if (watched == toDoGrid && !toDoGrid->isEditing() && TakeGridKey(*key)) {
        return true;
    }
    if (datePicker->isAncestorOf(static_cast<QWidget*>(watched)) && TakePickerKey(key->key())) {
        return true;
    }
    // F1 and Escape are consumed anywhere in the window.
    if (key->key() == Qt::Key_F1) {
        ShowHelpTopic();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        EscapeKey();
        return true;
    }
    if (inEntry && HandleEntryKey(key->key())) {
        return true;
    }
    if (inList && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        RememberTypedName();
        return true;
    }
    return ActivityWindow::eventFilter(watched, event);
}

// Acts only on Delete while keyboard editing, with a date column noted. Setting DateColumn to 0
// afterwards makes a second Delete do nothing.
void ToDoWindow::ClearDateOnDelete(int key) {
    if (key != Qt::Key_Delete || !keyboardEditing() || DateColumn <= 0) {
        return;
    }
    toDoGrid->finishEdit();
    setGridText(DateRow, DateColumn, QString());
    toDoGrid->setCol(1);
    DateColumn = 0;
    ToDoChanged = 1;
    HideDatePicker();
    setKeyboardEditing(false);
    if (commandButtons[ExitButton]->isEnabled()) {
        commandButtons[ExitButton]->setFocus(Qt::OtherFocusReason);
    }
}

void ToDoWindow::EscapeKey() {
    // Order of precedence: the print panel first, then the open background selector's fourth
    // choice button, and only then Exit.
    if (printPanel->escape()) {
        return;
    }
    if (backgroundSelector->isVisible()) {
        backgroundSelector->choiceButtons[3]->click();
        return;
    }
    RunCommand(ExitButton);
}
