#include "QuietedAccessibility.h"

#include <QAccessible>
#include <QList>

namespace {

QList<const QuietedAccessibility*> living;

// Told as it would be with none living: by the handler that was listening before the first, or,
// where there was none, by the platform's own way, which is what telling takes with no handler.
QAccessible::UpdateHandler listeningBefore = nullptr;

void tellUnlessQuieted(QAccessibleEvent* event) {
    for (const QuietedAccessibility* quiet : std::as_const(living)) {
        if (quiet->quiets(*event)) {
            return;
        }
    }
    if (listeningBefore != nullptr) {
        listeningBefore(event);
        return;
    }
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

} // namespace

QuietedAccessibility::QuietedAccessibility(Rule quieted) : quieted_(std::move(quieted)) {
    if (living.isEmpty()) {
        listeningBefore = QAccessible::installUpdateHandler(tellUnlessQuieted);
    }
    living.append(this);
}

QuietedAccessibility::~QuietedAccessibility() {
    living.removeOne(this);
    if (living.isEmpty()) {
        QAccessible::installUpdateHandler(listeningBefore);
    }
}
