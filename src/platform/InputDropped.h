#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QEvent;
class QWidget;

// The one rule for input during a pause, for every window: while an InputDropped lives, what a
// person types or clicks is dropped, application-wide, and a window the person asks to close
// (from the window system) closes only once the handler that is waiting has returned. A pause
// that keeps the event loop running (repaints, timers, the accessibility bus) uses it, so that
// nothing typed or clicked during the pause acts, neither meanwhile nor afterwards. The program's
// own keys, queued or sent, and its own closes pass. One begun inside another is part of the
// outer one: the closes asked for meanwhile come after the outermost. A question the waiting
// handler asks (a message box, a dialog it opens modally) is no part of the pause: what the
// person types or clicks in it acts, and its close box closes it.
class InputDropped : public QObject {
public:
    InputDropped();
    ~InputDropped() override;

    InputDropped(const InputDropped&) = delete;
    InputDropped& operator=(const InputDropped&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the event is for a dialog opened modally since the pause began, or in it.
    bool forDialogAskedMeanwhile(const QObject& watched) const;

    bool outermost_;
    QPointer<QWidget> modalBefore_;          // the modal window when the pause began, if any
    std::vector<QPointer<QWidget>> closing_; // the windows asked to close meanwhile
};
