#pragma once

#include <QString>

class QWidget;

// Where the desktop puts the keyboard, as it does for the program's windows.

// What a question box does to the window it is asked over: the box shows as a window of its own
// and takes the keyboard; answered, it goes, and the window under it is left without the keyboard
// until the desktop gives it back a moment later (giveKeyboardBack). For a scripted box's onShow,
// so that a handler asking a question meets what a real one meets.
void askQuestionBoxOverActiveWindow();

// The desktop gives the keyboard back to window, as it does after a box over it has gone.
void giveKeyboardBack(QWidget& window);

// The person goes to another program: no window of this one has the keyboard.
void giveKeyboardToAnotherProgram();

// Alt pressed and let go with no key between, as the keyboard sends it to the window that has the
// keyboard. A window's menu bar takes the keyboard for its keyboard navigation.
void pressAltAlone();

// A key typed while Alt is held down (a menu's access key, Alt+Down), as the keyboard sends it: Alt
// pressed, the key pressed and let go, Alt let go.
void typeWithAlt(Qt::Key key, const QString& text = {});
