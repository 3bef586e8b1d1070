#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>

class QWidget;

// Enter and Esc in a window, as the classic windows had them: Enter presses the command button
// that has the focus, or else the window's default button; Esc presses its cancel button. A
// disabled button is not pressed, and the key goes on to the control that has the focus; Enter on
// a button whose press keys are held back (PressKeysIgnoredWhile) presses nothing. While
// something else holds the keyboard (keyboardHeldElsewhere: the menu bar after Alt, an open menu,
// a question), its keys are its own: Esc leaves the menu bar and Enter opens its menu. F10 opens
// the window's first menu at its first item, as Alt and a menu's letter do. The window's own keys
// (its help key, an Esc that does more than press one button) are set here too, and wait by the
// same rule: no key that the menu bar passes on acts on them. Esc in an open drop-down list closes
// the list alone, wherever the key arrives: no shortcut and no window's key acts on it. A
// character typed with Alt that no access key or shortcut took types nothing in the window's
// boxes (AltLettersTypeNothing); a window that takes such keys itself (the matching game's cards)
// watches for them in a filter made after this one, which sees them first.
class WindowKeys : public QObject {
public:
    explicit WindowKeys(QWidget& window);
    ~WindowKeys() override;

    // Enter on this control, while it has the focus, is the control's own key, as on a command
    // button: the default button is not pressed.
    static void leaveEnterTo(QWidget& control);

    void setDefaultButton(QAbstractButton* button) { default_ = button; }
    // The cancel button may change while the window is open.
    void setCancelButton(QAbstractButton* button) { cancel_ = button; }
    // The window runs command when key is pressed alone, wherever its focus is; taken before its
    // controls and its cancel button see the key.
    void setKeyCommand(Qt::Key key, std::function<void()> command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool openFirstMenu();

    QWidget& window_;
    QPointer<QAbstractButton> default_;
    QPointer<QAbstractButton> cancel_;
    std::map<int, std::function<void()>> commands_;
};
