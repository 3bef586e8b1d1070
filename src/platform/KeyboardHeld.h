#pragma once

class QObject;
class QWidget;

// Whether a key sent to this receiver is no key for the window, because something else holds the
// keyboard: the window's menu bar (after Alt, or after Esc closed one of its menus), an open menu
// (of a menu bar or popped up by the right button) or drop-down list, or a window shown modally
// over it (a message box, an input box, another window). An open menu passes a key it has no item
// for up to its menu bar, and the menu bar on to its window; a window that takes keys before its
// controls (its access keys, the letters a game takes) leaves every such key alone, so that no key
// meant for a menu or a question acts in the window. The one rule for every window.
bool keyboardHeldElsewhere(const QWidget& window, const QObject& receiver);
