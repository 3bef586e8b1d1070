/*
 * Makes the box a child of its list's container rather than of the list, and keeps the list.
 */
#include "DropDownBox.h"

#include "DropDownList.h"

DropDownBox::DropDownBox(DropDownList& list) : QLineEdit(list.parentWidget()), list_(list) {}
