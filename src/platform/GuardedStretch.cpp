/*
 * Runs a handler while an InputDropped lives, counting nested runs in depth_.
 */
#include "GuardedStretch.h"

#include "InputDropped.h"

void GuardedStretch::run(const std::function<void()>& handler) {
    const InputDropped dropped;
    // Nested runs each add one, so running() stays true until the outermost ends.
    ++depth_;
    handler();
    --depth_;
}
