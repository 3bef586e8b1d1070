#pragma once

#include <QObject>

#include <functional>

// A handler that yields to the event loop (to repaint, or to animate) must not see the window's
// input meanwhile: a letter evaluated inside another, or a word counted twice. A guarded stretch
// runs the handler as a pause, under the one rule of InputDropped: what the person types or
// clicks meanwhile is dropped, and a close the person asks for comes after the stretch.
class GuardedStretch : public QObject {
public:
    explicit GuardedStretch(QObject& owner) : QObject(&owner) {}

    // Runs handler as a stretch; one begun inside another is part of the outer one.
    void run(const std::function<void()>& handler);
    bool running() const { return depth_ > 0; }

private:
    int depth_ = 0;
};
