#include "AccessibleLineEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

namespace {

QAccessibleInterface* lineEditInterface(const QString& className, QObject* object) {
    auto* box = qobject_cast<QLineEdit*>(object);
    // A spin box's own box is read as part of the spin box, as Qt does.
    const bool ours = box != nullptr && className == QLatin1String("QLineEdit") &&
                      box->objectName() != QLatin1String("qt_spinbox_lineedit");
    return ours ? new AccessibleLineEdit(box) : nullptr;
}

// A box selects its text as Tab or an access key brings it the focus, and drops the selection
// as the focus leaves it for another control, each told to a screen reader before the focus move:
// the reader says the box left "unselected" and the text reached as selected, then the box with
// its text selected again ("Text unselected. Dentist selected ... Dentist selected"). Both are
// made here first, with the box's editing part quiet, which tells of selection changes; the box's
// own handling then finds them made, and the focus move alone tells the box and its selection.
class SelectionQuietOnFocusMoves : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box == nullptr || !box->inputMask().isEmpty() ||
            (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)) {
            return false;
        }
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (event->type() == QEvent::FocusIn) {
            const bool selectsAll = reason == Qt::TabFocusReason ||
                                    reason == Qt::BacktabFocusReason ||
                                    reason == Qt::ShortcutFocusReason;
            // A read-only box is left as Qt leaves it: unselected.
            if (selectsAll && !box->isReadOnly() && !box->hasSelectedText()) {
                quietly(*box, [box] { box->selectAll(); });
            }
        } else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                   box->hasSelectedText()) {
            quietly(*box, [box] { box->deselect(); });
        }
        return false;
    }

private:
    template <typename Change> static void quietly(QLineEdit& box, const Change& change) {
        for (QObject* part : box.children()) {
            if (part->inherits("QWidgetLineControl")) {
                const QSignalBlocker quiet(part);
                change();
                box.update();
            }
        }
    }
};

} // namespace

AccessibleLineEdit::AccessibleLineEdit(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

void AccessibleLineEdit::install() {
    // Qt keeps the factory once, however often this runs.
    QAccessible::installFactory(lineEditInterface);
    static QObject* const quietSelection = [] {
        auto* filter = new SelectionQuietOnFocusMoves;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    Q_UNUSED(quietSelection);
}

QLineEdit* AccessibleLineEdit::box() const {
    return static_cast<QLineEdit*>(widget());
}

bool AccessibleLineEdit::showsText() const {
    return box()->echoMode() == QLineEdit::Normal;
}

QString AccessibleLineEdit::shownText() const {
    return showsText() ? box()->text() : QString();
}

QString AccessibleLineEdit::text(QAccessible::Text which) const {
    QString read;
    if (which == QAccessible::Value) {
        if (showsText()) {
            read = box()->text();
        } else if (box()->echoMode() != QLineEdit::NoEcho) {
            read = QString(box()->text().size(), QLatin1Char('*'));
        }
    }
    if (read.isEmpty()) {
        read = QAccessibleWidget::text(which);
    }
    if (read.isEmpty() && which == QAccessible::Description) {
        read = box()->placeholderText();
    }
    return read;
}

void AccessibleLineEdit::setText(QAccessible::Text which, const QString& text) {
    if (which != QAccessible::Value) {
        QAccessibleWidget::setText(which, text);
        return;
    }
    QString value = text;
    if (const QValidator* validator = box()->validator()) {
        validator->fixup(value);
    }
    box()->setText(value);
}

QAccessible::State AccessibleLineEdit::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = box()->isReadOnly();
    state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

void* AccessibleLineEdit::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleLineEdit::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run of no attributes, the whole text (or the empty run at an offset outside it).
    const int length = characterCount();
    const bool inside = offset >= 0 && offset < length;
    *startOffset = inside ? 0 : offset;
    *endOffset = inside ? length : offset;
    return {};
}

int AccessibleLineEdit::characterCount() const {
    return box()->text().size();
}

QString AccessibleLineEdit::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset) {
        return {};
    }
    return shownText().mid(startOffset, endOffset - startOffset);
}

QString AccessibleLineEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                             int* startOffset, int* endOffset) const {
    return unlessMasked(startOffset, endOffset, [&] {
        return QAccessibleTextInterface::textBeforeOffset(at(offset), boundary, startOffset,
                                                          endOffset);
    });
}

QString AccessibleLineEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                            int* startOffset, int* endOffset) const {
    return unlessMasked(startOffset, endOffset, [&] {
        return QAccessibleTextInterface::textAfterOffset(at(offset), boundary, startOffset,
                                                         endOffset);
    });
}

QString AccessibleLineEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                         int* startOffset, int* endOffset) const {
    return unlessMasked(startOffset, endOffset, [&] {
        return QAccessibleTextInterface::textAtOffset(at(offset), boundary, startOffset, endOffset);
    });
}

int AccessibleLineEdit::at(int offset) const {
    // -2 stands for the caret's place.
    return offset == -2 ? cursorPosition() : offset;
}

QString AccessibleLineEdit::unlessMasked(int* startOffset, int* endOffset,
                                         const std::function<QString()>& read) const {
    if (!showsText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return read();
}

int AccessibleLineEdit::cursorPosition() const {
    return box()->cursorPosition();
}

void AccessibleLineEdit::setCursorPosition(int position) {
    box()->setCursorPosition(position);
}

int AccessibleLineEdit::selectionCount() const {
    return box()->hasSelectedText() ? 1 : 0;
}

void AccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && box()->hasSelectedText()) {
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
}

void AccessibleLineEdit::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        box()->setSelection(startOffset, endOffset - startOffset);
    }
}

void AccessibleLineEdit::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        box()->deselect();
    }
}

QRect AccessibleLineEdit::characterRect(int offset) const {
    // A password shows a mask character for each of its own.
    const QString shown = showsText() ? box()->text() : QString(characterCount(), u'*');
    if (box()->echoMode() == QLineEdit::NoEcho || offset < 0 || offset >= shown.size()) {
        return {};
    }
    // The caret's place tells where the text starts; each character follows at its advance.
    const QFontMetrics metrics(box()->font());
    const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int textLeft = caret.x() - metrics.horizontalAdvance(shown.left(cursorPosition()));
    const QRect character(textLeft + metrics.horizontalAdvance(shown.left(offset)), caret.y(),
                          metrics.horizontalAdvance(shown.at(offset)), metrics.height());
    return character.translated(box()->mapToGlobal(QPoint(0, 0)));
}

int AccessibleLineEdit::offsetAtPoint(const QPoint& point) const {
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void AccessibleLineEdit::scrollToSubstring(int startIndex, int endIndex) {
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

void AccessibleLineEdit::deleteText(int startOffset, int endOffset) {
    box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
}

void AccessibleLineEdit::insertText(int offset, const QString& text) {
    box()->setText(box()->text().insert(offset, text));
}

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString& text) {
    box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
}
