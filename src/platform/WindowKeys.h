#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QPointer>

class QWidget;

// Enter and Esc in a window, as the classic windows had them: Enter presses the command button
// that has the focus, or else the window's default button; Esc presses its cancel button. A
// disabled button is not pressed, and the key goes on to the control that has the focus; Enter on
// a button whose press keys are held back (PressKeysIgnoredWhile) presses nothing. While
// the window's menu bar holds the keyboard (after Alt, or after Esc closed one of its menus), its
// keys are its own: Esc leaves it and Enter opens its menu. F10 opens the window's first menu at
// its first item, as Alt and a menu's letter do.
class WindowKeys : public QObject {
public:
    explicit WindowKeys(QWidget& window);
    ~WindowKeys() override;

    // Enter on this control, while it has the focus, is the control's own key, as on a command
    // button: the default button is not pressed.
    static void leaveEnterTo(QWidget& control);

    // Whether a key sent to this receiver belongs to a menu bar holding the keyboard. Every filter
    // that takes a window's keys before its controls leaves such a key alone: Esc that leaves the
    // menu bar, Enter that opens a menu and a menu's letter never reach the window.
    static bool heldByMenuBar(const QObject& receiver);

    void setDefaultButton(QAbstractButton* button) { default_ = button; }
    // The cancel button may change while the window is open.
    void setCancelButton(QAbstractButton* button) { cancel_ = button; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool openFirstMenu();

    QWidget& window_;
    QPointer<QAbstractButton> default_;
    QPointer<QAbstractButton> cancel_;
};
