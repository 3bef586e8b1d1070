#pragma once

#include <QLineEdit>

class DropDownList;

// The box laid over a drop-down list's edit part, beside the list in its container; a screen
// reader reads it as the list's edit part (DropDownReading).
class DropDownBox : public QLineEdit {
    Q_OBJECT
public:
    // Made beside list, in the same container.
    explicit DropDownBox(DropDownList& list);

    DropDownList& list() const { return list_; }

private:
    DropDownList& list_;
};
