/*
 * Serves a control's text to assistive technology as plain text with no selection, no attributes
 * and no character positions. A derived interface supplies only plainText() and caret(), and every
 * offset query is worked out from plainText() on each call. changed() stands apart: it compares
 * two strings and posts the smallest text event that describes the change, then a caret event.
 */
#include "PlainAccessibleText.h"

#include <QRect>

PlainAccessibleText::PlainAccessibleText(QWidget* control, QAccessible::Role role)
    : QAccessibleWidget(control, role) {}

// Without this cast, a tool asking for the text interface would get only the widget's, and the
// text methods here would never be reached.
void* PlainAccessibleText::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString PlainAccessibleText::text(QAccessible::Text type) const {
    return type == QAccessible::Value ? plainText() : QAccessibleWidget::text(type);
}

// mid takes a start and a length, so the range [start, end) has length end - start; "Score 10"
// read from 6 to 8 gives "10".
QString PlainAccessibleText::text(int startOffset, int endOffset) const {
    return plainText().mid(startOffset, endOffset - startOffset);
}

int PlainAccessibleText::characterCount() const {
    return int(plainText().size());
}

// There is no selection, so both offsets are zero, which matches selectionCount() of 0.
void PlainAccessibleText::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

int PlainAccessibleText::selectionCount() const {
    return 0;
}

void PlainAccessibleText::addSelection(int, int) {}

void PlainAccessibleText::removeSelection(int) {}

void PlainAccessibleText::setSelection(int, int, int) {}

int PlainAccessibleText::cursorPosition() const {
    return caret();
}

void PlainAccessibleText::setCursorPosition(int) {}

QRect PlainAccessibleText::characterRect(int) const {
    return {};
}

int PlainAccessibleText::offsetAtPoint(const QPoint&) const {
    return -1;
}

void PlainAccessibleText::scrollToSubstring(int, int) {}

QString PlainAccessibleText::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void PlainAccessibleText::changed(QObject& control, const QString& before, const QString& after) {
    // No event is built when no assistive technology listens or the text is unchanged.
    if (!QAccessible::isActive() || before == after) {
        return;
    }
    // "ca" to "cat" inserts "t" at offset 2, and "cat" to "ca" removes "t" at 2. "cat" to "dog"
    // replaces the whole text from 0. Every string starts with an empty before, so a first text is
    // an insertion at 0.
    if (after.startsWith(before)) {
        QAccessibleTextInsertEvent added(&control, int(before.size()), after.mid(before.size()));
        QAccessible::updateAccessibility(&added);
    } else if (before.startsWith(after)) {
        QAccessibleTextRemoveEvent taken(&control, int(after.size()), before.mid(after.size()));
        QAccessible::updateAccessibility(&taken);
    } else {
        QAccessibleTextUpdateEvent replaced(&control, 0, before, after);
        QAccessible::updateAccessibility(&replaced);
    }
    // The caret event follows the text event in every case and puts the caret at the end of the
    // new text.
    QAccessibleTextCursorEvent caret(&control, int(after.size()));
    QAccessible::updateAccessibility(&caret);
}
