// The entry box, the remembered item names and the row of commands.
#include "ToDoWindow.h"

#include "Announcement.h"
#include "FileSave.h"
#include "GridControl.h"
#include "MonthView.h"
#include "RecordCodec.h"
#include "ToDoFiles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The entry box turns this colour while it is being used. EnterCommandButtons compares the box's
// colour with it to restore the normal colour.
const QColor kYellow(255, 255, 0);

// Text made only of whitespace counts as blank.
bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

} // namespace

// The list, the names and the box are emptied first, so a file that cannot be read leaves all
// three empty. A damaged file still shows the names read before the fault.
void ToDoWindow::LoadItemNames() {
    nameList->clear();
    ItemNames = ItemNameList();
    itemEntry[0]->clear();
    const std::optional<QByteArray> bytes =
        damagedFiles_.read(ToDoFiles::kNamesFile, "No remembered item names are shown.");
    if (!bytes) {
        return; // no names remembered yet, or none that can be read
    }
    const ToDoFiles::Names read = ToDoFiles::readNames(*bytes);
    ItemNames = ItemNameList(read.names);
    nameList->addItems(ItemNames.names());
    nameList->setEditText(QString());
    if (!read.fault.isEmpty()) {
        damagedFiles_.found(ToDoFiles::kNamesFile, read.fault,
                            "The remembered item names are shown as far as they could be read.",
                            "The next change to them");
    }
}

// Adding items to an empty combo box makes the first one current, so the edit text is cleared
// afterwards.
void ToDoWindow::refillNameList() {
    nameList->clear();
    nameList->addItems(ItemNames.names());
    nameList->setEditText(QString());
}

// The shown list is refilled before the file check, so it matches ItemNames even when the file is
// not written.
void ToDoWindow::writeItemNames() {
    refillNameList();
    if (!damagedFiles_.mayReplace(ToDoFiles::kNamesFile, "The remembered item names",
                                  "They are kept until this window closes.")) {
        return;
    }
    if (!FileSave::replace(services_.folder.file(ToDoFiles::kNamesFile),
                           ToDoFiles::writeNames(ItemNames.names()))) {
        services_.dialogs.message({"The remembered item names could not be saved.\rThey are kept "
                                   "until this window closes.",
                                   "Disk Error", Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
    }
}

// Both buttons are turned off even when nothing is added. A blank or already remembered entry
// stays in the box.
void ToDoWindow::AddItemToNameList() {
    commandButtons[DeleteNameButton]->setEnabled(false);
    commandButtons[AddButton]->setEnabled(false);
    const QString entry = itemEntry[0]->text();
    if (isBlank(entry) || ItemNames.contains(entry)) {
        return;
    }
    AppendItemName();
}

void ToDoWindow::AppendItemName() {
    // A full list keeps its names; the file is written all the same.
    ItemNames.append(itemEntry[0]->text());
    writeItemNames();
    // The box is cleared only after the file write was attempted.
    itemEntry[0]->clear();
}

// Removes the name equal to the box's text. It does nothing when the list shows no names.
void ToDoWindow::DeleteItemFromFile() {
    if (nameList->count() == 0) {
        return;
    }
    ItemNames.remove(itemEntry[0]->text());
    itemEntry[0]->clear();
    writeItemNames();
    commandButtons[DeleteNameButton]->setEnabled(false);
    commandButtons[AddButton]->setEnabled(false);
}

// Fills the first row whose item cell is blank. If rows 1 to 3 hold items and row 4 is blank, the
// item goes into row 4 and is announced as row 4. A return of 0 means all 500 rows are full.
void ToDoWindow::AddItemToGrid() {
    const QString entry = itemEntry[0]->text();
    if (isBlank(entry)) {
        return;
    }
    toDoGrid->setCol(1);
    const int row = firstEmptyItemRow();
    if (row == 0) {
        // The entry stays in the box for after a row was freed.
        services_.dialogs.message({"The To Do Grid is full. Please delete an item first.",
                                   "Item Grid", Dialogs::Icon::Information, Dialogs::Buttons::Ok});
    } else {
        setGridText(row, 1, entry);
        // Also remembers the item as a name unless it is blank or already known.
        AddItemToNameList();
        itemEntry[0]->clear();
        ToDoChanged = 1;
        // The item is told with its row; the focus goes back to the box for the next item.
        Announcement::announce(*toDoGrid, QString("%1 added to the To Do Grid, row %2")
                                              .arg(ToDoFiles::cellText(entry).trimmed())
                                              .arg(row));
    }
    // Runs on both paths, so keyboard editing always ends and the focus returns to the box.
    setKeyboardEditing(false);
    itemEntry[0]->setFocus(Qt::OtherFocusReason);
}

void ToDoWindow::RunCommand(int index) {
    // The picker is hidden before any command. An index outside the seven commands does nothing.
    HideDatePicker();
    switch (index) {
    case ExitButton:
        ExitToDo();
        break;
    case DeleteNameButton:
        DeleteItemFromFile();
        break;
    case AddButton:
        AddItemToGrid();
        break;
    case DeleteRowButton:
        DeleteGridRow();
        break;
    case SaveButton:
        SaveToDoGrid();
        break;
    case ClearButton:
        ClearGrid();
        break;
    case PrintButton:
        OpenToDoPrintPreview();
        break;
    default:
        break;
    }
}

void ToDoWindow::EnterCommandButtons() {
    // Leaving the box for a button restores its normal colour. Save and Clear come back on when
    // changes exist but Activate turned them off.
    if (itemEntry[0]->palette().color(QPalette::Base) == kYellow) {
        setEntryColour(false);
    }
    if (ToDoChanged == 1 && !commandButtons[ClearButton]->isEnabled()) {
        enableSaveAndClear();
    }
    if (MarkedRow == kNoRow) {
        setKeyboardEditing(false);
    }
}

QColor ToDoWindow::entryColour() const {
    return entryColourBox->palette().color(QPalette::Base);
}

void ToDoWindow::setEntryColour(bool yellow) {
    QPalette palette = itemEntry[0]->palette();
    palette.setColor(QPalette::Base, yellow ? kYellow : entryColour());
    itemEntry[0]->setPalette(palette);
}

void ToDoWindow::UpdateAddButton() {
    commandButtons[AddButton]->setEnabled(!isBlank(itemEntry[0]->text()));
}

void ToDoWindow::HandleEntryClick() {
    setKeyboardEditing(false);
    toDoGrid->setCol(1);
}

void ToDoWindow::EnterItemEntry() {
    HideDatePicker();
    setEntryColour(true);
}

// Delete and Insert both depend on the Delete Row button being enabled. They return false, so the
// key also reaches the box.
bool ToDoWindow::HandleEntryKey(int key) {
    if (key == Qt::Key_Delete && commandButtons[DeleteRowButton]->isEnabled()) {
        DeleteGridRow();
    } else if (key == Qt::Key_Insert && commandButtons[DeleteRowButton]->isEnabled()) {
        InsertGridRow();
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const QString entry = itemEntry[0]->text();
        // Enter replaces the current cell with the entry, after two leading spaces, only while
        // keyboard editing with a non-empty entry.
        if (keyboardEditing() && !entry.isEmpty()) {
            toDoGrid->finishEdit();
            toDoGrid->setText("  " + ToDoFiles::cellText(entry));
            ToDoChanged = 1;
            AddItemToNameList();
        }
        return true; // Enter never types into the box
    }
    // The list mirrors the box's text as it was before this key, since the filter runs before the
    // box handles it.
    nameList->setEditText(itemEntry[0]->text());
    return false;
}

void ToDoWindow::SuggestRememberedName() {
    const QString suggested = ItemNames.suggestion(itemEntry[0]->text());
    if (!suggested.isEmpty()) {
        nameList->setEditText(suggested);
    }
}

// While keyboard editing, the chosen name goes straight into the current cell without cellText or
// leading spaces. Otherwise it fills the box and enables Delete Name and Add.
void ToDoWindow::TakeRememberedName(int index) {
    const QString name = nameList->itemText(index);
    if (name.isEmpty()) {
        return;
    }
    if (keyboardEditing()) {
        toDoGrid->finishEdit();
        toDoGrid->setText(name);
        setKeyboardEditing(false);
        commandButtons[ExitButton]->setFocus(Qt::OtherFocusReason);
        ToDoChanged = 1;
        return;
    }
    itemEntry[0]->setText(name);
    setEntryColour(true);
    nameList->setEditText(QString());
    commandButtons[DeleteNameButton]->setEnabled(true);
    commandButtons[AddButton]->setEnabled(true);
}

void ToDoWindow::BeforeNameListOpens() {
    HideDatePicker();
    commandButtons[DeleteNameButton]->setEnabled(false);
}

void ToDoWindow::EnterNameList() {
    // Leaving a date column keeps a chosen name from being written into a date cell by
    // TakeRememberedName.
    if (toDoGrid->col() == 2 || toDoGrid->col() == 3) {
        setKeyboardEditing(false);
        toDoGrid->setCol(1);
    }
    commandButtons[DeleteNameButton]->setEnabled(false);
}

// The typed text is copied into the box first, because AddItemToNameList reads the box; blank or
// known names are not added.
void ToDoWindow::RememberTypedName() {
    itemEntry[0]->setText(nameList->currentText());
    AddItemToNameList();
}
