#pragma once

#include "AccessibilityEvents.h"

#include <QStringList>

class QAccessibleTextInterface;
class QWidget;

// What a screen reader says of a focused text box's own events, read as Orca reads them, once
// the handlers are done (it reads the box as it is then):
// - a change of the box's selection is told ("selected", "unselected"), here as "selection";
// - in the edit part of a list (a box read as editable with a combo box above it), text that comes
//   in on a key is read as it came, and the caret's moves are not read;
// - elsewhere text that comes in untyped is not read, and a caret that moves to another place
//   than the one last known reads the line there, run by run (see readRunByRun).
QStringList heardOfTextBox(const QList<AccessibilityEvents::Event>& events, QWidget& box,
                           int caretKnown);

// A box's text as a screen reader reads it run by run: each run of like attributes the box tells,
// from the start, and nothing past the end of the last one.
QString readRunByRun(QAccessibleTextInterface& text);
