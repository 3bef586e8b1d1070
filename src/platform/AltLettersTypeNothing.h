#pragma once

#include <QObject>

class QWidget;

// A character typed with Alt, Shift perhaps, reaches a control of a window only when no menu's or
// button's access key and no shortcut took it: those are matched before the key is sent to the
// control. Qt's text boxes would type it as a letter of their text; the classic windows typed
// nothing, so a letter meant for an access key the window lacks leaves the box as it was. A
// character typed with AltGr comes with no Alt (or with Ctrl and Alt) and types. Every window of
// the program has this rule: its own windows through WindowKeys, the dialogs it shows (input box,
// colour, font, spelling, page setup and print) by a guard of their own.
class AltLettersTypeNothing : public QObject {
public:
    explicit AltLettersTypeNothing(QWidget& window);
    ~AltLettersTypeNothing() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
};
