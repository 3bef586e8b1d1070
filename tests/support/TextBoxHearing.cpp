/*
 * Turns recorded accessibility events into what a screen reader would say of one text box. Only
 * events whose object is the box are kept. How each event is heard depends on whether the box is
 * read as the edit part of a combo box. When a caret move is heard, readRunByRun gives the words.
 */
#include "TextBoxHearing.h"

#include <QAccessible>
#include <QWidget>

#include <algorithm>

namespace {

// The box counts only when it is editable and a combo box sits somewhere above it; the walk ends
// at the root, whose parent is null.
bool readAsListEditPart(QAccessibleInterface& box) {
    if (!box.state().editable) {
        return false;
    }
    for (QAccessibleInterface* above = box.parent(); above != nullptr; above = above->parent()) {
        if (above->role() == QAccessible::ComboBox) {
            return true;
        }
    }
    return false;
}

} // namespace

QString readRunByRun(QAccessibleTextInterface& text) {
    int end = 0;
    for (int offset = 0; offset < text.characterCount();) {
        int runStart = 0;
        int runEnd = 0;
        text.attributes(offset, &runStart, &runEnd);
        end = runEnd;
        // The max makes sure offset moves on by at least one, so a run that reports no progress
        // cannot stall the loop. Example: with 10 characters and runs ending at 4 and 10, offset
        // goes 0, 4, 10 and end is 10.
        offset = std::max(runEnd, offset + 1);
    }
    // An empty box never enters the loop, so it reads text(0, 0).
    return text.text(0, end);
}

QStringList heardOfTextBox(const QList<AccessibilityEvents::Event>& events, QWidget& box,
                           int caretKnown) {
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&box);
    QAccessibleTextInterface* text = read->textInterface();
    const bool editPart = readAsListEditPart(*read);
    QStringList heard;
    for (const AccessibilityEvents::Event& event : events) {
        if (event.object != &box) {
            continue;
        }
        if (event.type == QAccessible::TextSelectionChanged) {
            heard.append("selection");
        } else if (editPart && !event.textInserted.isEmpty()) {
            heard.append(event.textInserted);
        } else if (!editPart && event.type == QAccessible::TextCaretMoved &&
                   event.caret != caretKnown) {
            // The place now known is read from the box as it is at handling time, not from the
            // event. A later move to that same place is then not read again.
            caretKnown = text->cursorPosition();
            heard.append(readRunByRun(*text));
        }
    }
    return heard;
}
