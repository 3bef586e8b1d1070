#include "WindowKeys.h"
#include "AltLettersTypeNothing.h"
#include "KeyboardHeld.h"
#include "PressKeysIgnoredWhile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr const char* kOwnsEnter = "korvaneOwnsEnter";

bool press(QAbstractButton* button) {
    if (button == nullptr || !button->isEnabled()) {
        return false;
    }
    button->click();
    return true;
}

bool canChoose(const QAction* action) {
    return action->isVisible() && action->isEnabled() && !action->isSeparator();
}

// Esc in an open drop-down list is the list's. Qt's list closes as soon as the key is looked at
// as a possible shortcut, and lets the key go on: a shortcut on Esc would then act, and the key
// itself reach the window under the list, where nothing holds the keyboard any more. Taken as the
// open list's (or menu's) own key here, it closes the list when it arrives, while the list still
// holds the keyboard.
bool takenByOpenList(QEvent& event) {
    if (QApplication::activePopupWidget() == nullptr ||
        !static_cast<const QKeyEvent&>(event).matches(QKeySequence::Cancel)) {
        return false;
    }
    event.accept();
    return true;
}

} // namespace

WindowKeys::WindowKeys(QWidget& window) : QObject(&window), window_(window) {
    new AltLettersTypeNothing(window);
    // Seen before the control's own handling and before any filter the window puts on it.
    qApp->installEventFilter(this);
}

WindowKeys::~WindowKeys() {
    qApp->removeEventFilter(this);
}

void WindowKeys::leaveEnterTo(QWidget& control) {
    control.setProperty(kOwnsEnter, true);
}

void WindowKeys::setKeyCommand(Qt::Key key, std::function<void()> command) {
    commands_[key] = std::move(command);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        return takenByOpenList(*event);
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    auto* control = static_cast<QWidget*>(watched);
    if (control->window() != &window_ || keyboardHeldElsewhere(window_, *control)) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    if (const auto command = commands_.find(key->key()); command != commands_.end()) {
        command->second();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        return press(cancel_);
    }
    if (key->key() == Qt::Key_F10) {
        return openFirstMenu();
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (control->property(kOwnsEnter).toBool()) {
            return false;
        }
        auto* focused = qobject_cast<QPushButton*>(control);
        if (focused != nullptr && PressKeysIgnoredWhile::holds(*focused)) {
            return true; // held back, and no other button pressed in its place
        }
        return press(focused != nullptr ? focused : default_.data());
    }
    return false;
}

bool WindowKeys::openFirstMenu() {
    const auto* mainWindow = qobject_cast<QMainWindow*>(&window_);
    auto* bar = mainWindow != nullptr ? qobject_cast<QMenuBar*>(mainWindow->menuWidget()) : nullptr;
    if (bar == nullptr) {
        return false;
    }
    const QList<QAction*> menus = bar->actions();
    const auto first = std::find_if(menus.begin(), menus.end(), canChoose);
    if (first == menus.end()) {
        return false;
    }
    bar->setActiveAction(*first);
    if (QMenu* menu = (*first)->menu(); menu != nullptr) {
        const QList<QAction*> items = menu->actions();
        if (const auto item = std::find_if(items.begin(), items.end(), canChoose);
            item != items.end()) {
            menu->setActiveAction(*item);
        }
    }
    return true;
}
