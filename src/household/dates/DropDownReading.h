#pragma once

// How a screen reader reads a drop-down list and the box laid over its edit part: as one editable
// list, the box its edit part (a child of the list, though laid over it rather than held in it).
// A value the list's keys step to is then read as the text that came into the box, whole, as in
// any editable list, and the caret the new text moves is not read again as a line reached.
// Installed before the first list is made, so that no list or box is read otherwise.
namespace DropDownReading {
void install();
}
