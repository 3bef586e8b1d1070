#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;

// Space and Enter on a focused command button press it. A button that would end something in
// play (the Exit of a game, which takes the focus so that the answer keys reach the window, or
// which a Tab passes through) must not be pressed by a key meant to go on: while held() is true,
// Space and Enter on it do nothing. A click, its access key and Esc press it as before.
class PressKeysIgnoredWhile : public QObject {
public:
    PressKeysIgnoredWhile(QAbstractButton& button, std::function<bool()> held);

    // Whether the keys that press a focused button are held back on control now.
    static bool holds(const QObject& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> held_;
};
