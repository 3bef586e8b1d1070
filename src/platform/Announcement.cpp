#include "Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QStringList>
#include <QWidget>

namespace {

// A notification object: a child of the window that never shows, named by the text it tells.
class NotificationObject : public QWidget {
public:
    explicit NotificationObject(QWidget* window) : QWidget(window) { hide(); }

    QString text;
};

class NotificationObjectAccessible : public QAccessibleWidget {
public:
    explicit NotificationObjectAccessible(NotificationObject* object)
        : QAccessibleWidget(object, QAccessible::Notification) {}

    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? static_cast<NotificationObject*>(widget())->text
                                         : QString();
    }

    // A screen reader speaks a notification inside a dialog after the dialog's name and every
    // label in it (a window's whole introduction, before each text told): the notification
    // stands outside the window, beside it under the application, and is spoken alone.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

QAccessibleInterface* notificationObjectInterface(const QString&, QObject* object) {
    auto* notification = dynamic_cast<NotificationObject*>(object);
    return notification != nullptr ? new NotificationObjectAccessible(notification) : nullptr;
}

// The window's teller. It gathers the texts told while a handler runs and tells them once
// control is back in the event loop, so that one notification carries them all and none cuts
// off the one before. A control that tells twice meanwhile (a turn passed, then the game won) is
// heard with its last text.
//
// A screen reader reads a notification's object when it comes to the event, and takes an event
// from an object that has shown again since for a duplicate (Orca skips it): texts told in quick
// succession (a letter checked, "CHECKING FOR", then the verdict, while a handler pauses between
// them) are told on notification objects taken in turn, each keeping its text until its turn
// comes again.
//
// A screen reader presents a window that becomes active again (its name, then its focused
// control) and cuts off what it was saying for it: texts told while a question (a message box, an
// input box, another window of the program) holds the keyboard, or as it closes and before the
// desktop gives the window the keyboard back, wait until the window is active again, and are
// told after what the screen reader says of it. While no window of the program has the keyboard
// (the person is in another program, or the desktop gives the keyboard to none), they are told
// as they come.
class Teller : public QObject {
public:
    explicit Teller(QWidget* window) : QObject(window), window_(*window) {
        setObjectName(kObjectName);
        window->installEventFilter(this);
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { tellHeld(); });
    }

    static constexpr const char* kObjectName = "announcement";

    void add(const QWidget& from, const QString& text) {
        if (pending_.isEmpty()) {
            QMetaObject::invokeMethod(
                this, [this] { tell(); }, Qt::QueuedConnection);
        }
        pending_.removeIf([&from](const Told& told) { return told.from == &from; });
        pending_.append({&from, text});
    }

    NotificationObject* latest() const { return latest_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WindowActivate) {
            tellHeld();
        }
        return false;
    }

private:
    static constexpr qsizetype kObjectsInTurn = 4;

    bool heardNow() const {
        if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
            return true;
        }
        // A box shows as a modal window before the desktop makes it active.
        const QWidget* question = QApplication::activeModalWidget();
        return window_.isActiveWindow() && (question == nullptr || question == &window_);
    }

    // Queued: the window's activation, and the focus move it makes, are told first.
    void tellHeld() {
        if (!pending_.isEmpty() && heardNow()) {
            QMetaObject::invokeMethod(
                this, [this] { tell(); }, Qt::QueuedConnection);
        }
    }

    // A screen reader speaks a notification as it comes to show.
    void tell() {
        if (pending_.isEmpty() || !heardNow()) {
            return;
        }
        QStringList texts;
        for (const Told& told : std::as_const(pending_)) {
            texts.append(told.text);
        }
        pending_.clear();
        if (objects_.size() < kObjectsInTurn) {
            objects_.append(new NotificationObject(&window_));
        }
        latest_ = objects_.at(toldCount_++ % kObjectsInTurn);
        const QString told = texts.join('\n');
        const bool renamed = !latest_->text.isEmpty() && latest_->text != told;
        latest_->text = told;
        if (!QAccessible::isActive()) {
            return;
        }
        // A screen reader keeps the name it read of an object until it hears that the name
        // changed: an object told again with another text says so before it shows.
        if (renamed) {
            QAccessibleEvent named(latest_, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
        }
        QAccessibleEvent shown(latest_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    struct Told {
        const QWidget* from;
        QString text;
    };
    QWidget& window_;
    QList<Told> pending_;
    QList<NotificationObject*> objects_;
    qsizetype toldCount_ = 0;
    NotificationObject* latest_ = nullptr;
};

Teller* findTeller(const QWidget& window) {
    return dynamic_cast<Teller*>(
        window.findChild<QObject*>(Teller::kObjectName, Qt::FindDirectChildrenOnly));
}

} // namespace

namespace Announcement {

void announce(QWidget& control, const QString& text) {
    if (!QAccessible::isActive() || !control.isVisible() || text.trimmed().isEmpty()) {
        return;
    }
    QWidget* window = control.window();
    Teller* teller = findTeller(*window);
    if (teller == nullptr) {
        // Qt keeps the factory once, however often this runs.
        QAccessible::installFactory(notificationObjectInterface);
        teller = new Teller(window);
    }
    teller->add(control, text);
}

QWidget* notifier(const QWidget& window) {
    const Teller* teller = findTeller(window);
    return teller != nullptr ? teller->latest() : nullptr;
}

} // namespace Announcement
