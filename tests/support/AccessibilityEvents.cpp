/*
 * Records every accessibility update Qt sends and hands a copy to each live listener. The first
 * listener built installs record as Qt's update handler and switches platform accessibility on,
 * saving the handler it replaced and whether accessibility was already active; the last listener
 * destroyed puts both back. record snapshots each event into an Event, reading the object's role,
 * name and description at that moment. The query methods filter a listener's own list. The
 * announcement methods first deliver posted events, so updates queued by handlers are recorded
 * before the list is read.
 */
#include "AccessibilityEvents.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// Every one living hears every event; the handler they replaced comes back once the last goes.
QList<AccessibilityEvents*> listening;
// Only meaningful while listening is non-empty; the destructor of the last listener reinstalls it.
QAccessible::UpdateHandler replaced = nullptr;
bool activeBefore = false;

// Set by listenFromStartIfAsked and reset to null when that listener is destroyed, so fromStart
// never hands out a destroyed listener.
AccessibilityEvents* fromTheStart = nullptr;
bool activeFromTheStart = false;

// The platform's accessibility is what a screen reader turns on; on a screen with no
// accessibility bus only the program can.
void setAccessibilityActive(bool active) {
    // When the platform integration offers no accessibility, nothing is switched.
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        platform->setActive(active);
    }
}

} // namespace

AccessibilityEvents::AccessibilityEvents() {
    // Only the first listener saves the old state and installs record; later ones just join the
    // list, so record is never installed over itself and the saved handler stays the one from
    // before any listener.
    if (listening.isEmpty()) {
        activeBefore = QAccessible::isActive();
        replaced = QAccessible::installUpdateHandler(&AccessibilityEvents::record);
        setAccessibilityActive(true);
    }
    listening.append(this);
}

AccessibilityEvents::~AccessibilityEvents() {
    // The listener leaves the list before the emptiness check, so the last one out restores the
    // handler, and turns accessibility off only if it was off before the first listener came.
    listening.removeOne(this);
    if (fromTheStart == this) {
        fromTheStart = nullptr;
    }
    if (listening.isEmpty()) {
        QAccessible::installUpdateHandler(replaced);
        if (!activeBefore) {
            setAccessibilityActive(false);
        }
    }
}

bool AccessibilityEvents::askedFor() {
    return qEnvironmentVariableIsSet("KORVANE_SCREEN_READER_FROM_START");
}

std::unique_ptr<AccessibilityEvents> AccessibilityEvents::listenFromStartIfAsked() {
    if (!askedFor()) {
        return nullptr;
    }
    auto screenReader = std::make_unique<AccessibilityEvents>();
    fromTheStart = screenReader.get();
    // Read after the constructor ran, so it tells whether switching accessibility on took effect
    // before any widget exists.
    activeFromTheStart = QAccessible::isActive();
    return screenReader;
}

AccessibilityEvents* AccessibilityEvents::fromStart() {
    return fromTheStart;
}

bool AccessibilityEvents::activeFromStart() {
    return activeFromTheStart;
}

void AccessibilityEvents::record(QAccessibleEvent* event) {
    QObject* object = event->object();
    const auto* widget = qobject_cast<QWidget*>(object);
    // Visibility is read now, while the event is being sent; object is kept in a QPointer, so a
    // later-destroyed object reads as null instead of dangling.
    Event seen{event->type(),
               object,
               event->child(),
               QAccessible::NoRole,
               {},
               {},
               widget != nullptr && widget->isVisible()};
    // Events whose object has no accessible interface keep NoRole and empty name and description.
    if (QAccessibleInterface* read = event->accessibleInterface()) {
        seen.role = read->role();
        seen.name = read->text(QAccessible::Name);
        seen.description = read->text(QAccessible::Description);
    }
    if (event->type() == QAccessible::TableModelChanged) {
        const auto* change = static_cast<QAccessibleTableModelChangeEvent*>(event);
        seen.modelChange = change->modelChangeType();
        seen.firstRow = change->firstRow();
        seen.firstColumn = change->firstColumn();
        seen.lastRow = change->lastRow();
        seen.lastColumn = change->lastColumn();
    }
    if (event->type() == QAccessible::TextInserted) {
        const auto* added = static_cast<QAccessibleTextInsertEvent*>(event);
        seen.text = added->textInserted();
        seen.position = added->changePosition();
    } else if (event->type() == QAccessible::TextRemoved) {
        const auto* taken = static_cast<QAccessibleTextRemoveEvent*>(event);
        seen.text = taken->textRemoved();
        seen.position = taken->changePosition();
    }
    // Each listener gets its own copy, so clearing one leaves the others' lists intact.
    for (AccessibilityEvents* listener : listening) {
        listener->events_.append(seen);
    }
}

QList<AccessibilityEvents::Event> AccessibilityEvents::of(const QObject* object,
                                                          QAccessible::Event type) const {
    QList<Event> found;
    for (const Event& event : events_) {
        if (event.object == object && event.type == type) {
            found.append(event);
        }
    }
    return found;
}

QList<AccessibilityEvents::Event> AccessibilityEvents::ofType(QAccessible::Event type) const {
    QList<Event> found;
    for (const Event& event : events_) {
        if (event.type == type) {
            found.append(event);
        }
    }
    return found;
}

void AccessibilityEvents::clear() {
    // Posted events are delivered first, so the updates they cause are dropped with the rest
    // rather than showing up after the clear.
    QCoreApplication::sendPostedEvents();
    events_.clear();
}

QStringList AccessibilityEvents::announcements() {
    QCoreApplication::sendPostedEvents();
    QStringList told;
    // One name per ObjectShow with the Notification role, as read when the event was recorded.
    for (const Event& event : ofType(QAccessible::ObjectShow)) {
        if (event.role == QAccessible::Notification) {
            told.append(event.name);
        }
    }
    return told;
}

QStringList AccessibilityEvents::announcementsHeardLate() {
    QCoreApplication::sendPostedEvents();
    const QList<Event> shown = ofType(QAccessible::ObjectShow);
    QStringList told;
    for (auto event = shown.begin(); event != shown.end(); ++event) {
        // Destroyed objects are skipped, as their text can no longer be read.
        if (event->role != QAccessible::Notification || event->object.isNull()) {
            continue;
        }
        // Only later events are searched, so of repeated showings of one object just the last
        // counts: shows of A, B, A yield B's name and then A's current name.
        const bool showsAgain = std::any_of(event + 1, shown.end(), [&event](const Event& later) {
            return later.object == event->object;
        });
        if (!showsAgain) {
            told.append(
                QAccessible::queryAccessibleInterface(event->object)->text(QAccessible::Name));
        }
    }
    return told;
}
