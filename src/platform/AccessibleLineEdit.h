#pragma once

#include <QAccessibleWidget>

#include <functional>

class QLineEdit;

// How a screen reader reads every text box (QLineEdit) of the program: as Qt's own description of
// it, but with the text's attribute runs told whole. A box's text carries no attributes, so the
// run around any offset is the whole text; Qt tells an empty run at each offset, and a screen
// reader that reads a line as the runs it is told (Orca does) then drops the line's last
// character ("Decembe"). A box reached by Tab has its text selected before it takes the focus,
// and a box left loses its selection before the focus goes, so that the focus move alone tells
// them. install() is called once the application is made, before any window.
class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit* box);

    static void install();

    QString text(QAccessible::Text which) const override;
    void setText(QAccessible::Text which, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    int characterCount() const override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    int selectionCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* box() const;
    // What the box shows: its text, or as many masking characters for a password.
    QString shownText() const;
    // Whether the box shows its text as it is (not masked, not hidden).
    bool showsText() const;
    // The offset a screen reader asks about, the caret's place for -2.
    int at(int offset) const;
    // What read gives of a text shown as it is; nothing, at no place, of a masked one.
    QString unlessMasked(int* startOffset, int* endOffset,
                         const std::function<QString()>& read) const;
};
