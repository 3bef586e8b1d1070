#pragma once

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
