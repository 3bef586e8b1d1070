#pragma once

#include <QAccessibleWidget>

// A control whose text assistive technology reads through the accessible text: one run with no
// attributes and nothing selected, the caret where the control keeps it. A control's accessible
// interface derives from it and gives the text and the caret.
class PlainAccessibleText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    PlainAccessibleText(QWidget* control, QAccessible::Role role);

    void* interface_cast(QAccessible::InterfaceType type) override;
    // The control's value is its text.
    QString text(QAccessible::Text type) const override;

    // The text read, and where the caret stands in it.
    virtual QString plainText() const = 0;
    virtual int caret() const = 0;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    // The text is one run with no attributes: a screen reader that reads a line run by run must
    // get the run of the whole text at any offset, or it stops a character short.
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // The control's text went from before to after, the caret to its end: listening assistive
    // technology hears what was added at the end or taken off it (a letter typed, one erased),
    // or the whole text replaced.
    static void changed(QObject& control, const QString& before, const QString& after);
};
