/*
 * Keeps radio buttons in an exclusive QButtonGroup, each button's id being its index in buttons_.
 * Every way an option becomes checked ends in runClick, which queues the index and emits clicked
 * from a loop, so a click started while one runs waits its turn. The flags pressed_ and selecting_
 * keep the toggled handler from running a second click when a mouse click or select() runs one
 * already. An event filter on each button keeps the Tab stop on the selected option and turns the
 * arrow keys into a focus move and a click on the neighbouring option in screen order.
 */
#include "OptionGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

namespace {

// A disabled or hidden option can be neither the Tab stop nor an arrow key's target.
bool takesFocus(const QWidget& option) {
    return option.isEnabled() && !option.isHidden();
}

} // namespace

OptionGroup::OptionGroup(QObject* parent) : QObject(parent), group_(new QButtonGroup(this)) {
    group_->setExclusive(true);
}

int OptionGroup::add(QRadioButton* button) {
    // The index doubles as the button's id, so checkedId() in selected() gives the index.
    const int index = count();
    buttons_.push_back(button);
    group_->addButton(button, index);
    button->installEventFilter(this);
    // Qt reports a click on the option already selected too, and an arrow key's move as a click.
    connect(button, &QAbstractButton::clicked, this, [this, index] { runClick(index); });
    // pressed_ covers a mouse click's check, so the toggled handler leaves the click to the
    // clicked signal.
    connect(button, &QAbstractButton::pressed, this, [this] { pressed_ = true; });
    connect(button, &QAbstractButton::released, this, [this] { pressed_ = false; });
    // Checked in any other way, the choice follows the check all the same.
    connect(button, &QAbstractButton::toggled, this, [this, index](bool checked) {
        if (!checked) {
            return;
        }
        keepTabStopOnSelection();
        if (!pressed_ && !selecting_) {
            runClick(index);
        }
    });
    return index;
}

void OptionGroup::select(int index) {
    if (index < 0 || index >= count()) {
        return;
    }
    // selecting_ stops the toggled handler here; select() runs the click itself, also when the
    // option was already checked and toggled does not fire.
    selecting_ = true;
    button(index)->setChecked(true);
    selecting_ = false;
    runClick(index);
}

int OptionGroup::selected() const {
    return group_->checkedId();
}

void OptionGroup::runClick(int index) {
    // When a click handler selects option 2, index 2 is only queued, and the loop below emits it
    // after the running handler returns.
    waiting_.push_back(index);
    if (clicking_) {
        return;
    }
    clicking_ = true;
    while (!waiting_.empty()) {
        const int next = waiting_.front();
        waiting_.pop_front();
        emit clicked(next);
    }
    clicking_ = false;
}

int OptionGroup::optionAfter(int index, int step) const {
    // The options that can take the focus as they stand on the screen, row by row.
    std::vector<int> shown;
    for (int option = 0; option < count(); ++option) {
        // The starting option stays in the list even if it cannot take the focus, so the find
        // below always locates it.
        if (option == index || takesFocus(*button(option))) {
            shown.push_back(option);
        }
    }
    const auto place = [this](int option) {
        const QPoint at = button(option)->mapTo(button(option)->window(), QPoint(0, 0));
        return std::pair(at.y(), at.x());
    };
    // Window coordinates sorted by (y, x) give row by row, left to right; stable_sort keeps the
    // adding order for options at the same spot.
    std::stable_sort(shown.begin(), shown.end(), [&](int a, int b) { return place(a) < place(b); });
    if (shown.size() < 2) {
        return -1;
    }
    const auto at = std::find(shown.begin(), shown.end(), index) - shown.begin();
    const auto size = std::ptrdiff_t(shown.size());
    // The modulo wraps round: with 3 options, index 0 and step -1 give (0 - 1 + 3) % 3 = 2, the
    // last.
    return shown.at(std::size_t((at + step + size) % size));
}

// Qt makes the option that last had the focus the group's Tab stop; the desktop's is the selected
// one, so that Tab brings a person to the choice that holds.
void OptionGroup::keepTabStopOnSelection() {
    const auto isStop = [](const QRadioButton* option) {
        return (option->focusPolicy() & Qt::TabFocus) != 0;
    };
    // No option being a Tab stop means the group was taken out of the Tab order, and it stays out.
    if (std::none_of(buttons_.begin(), buttons_.end(), isStop)) {
        return;
    }
    QRadioButton* stop = selected() >= 0 ? button(selected()) : nullptr;
    if (stop == nullptr || !takesFocus(*stop)) {
        const auto first =
            std::find_if(buttons_.begin(), buttons_.end(),
                         [](const QRadioButton* option) { return takesFocus(*option); });
        stop = first != buttons_.end() ? *first : stop;
    }
    if (stop == nullptr) {
        return;
    }
    for (QRadioButton* option : buttons_) {
        const Qt::FocusPolicy policy = option->focusPolicy();
        // Only the TabFocus bit changes; click and wheel focus bits stay as they were.
        option->setFocusPolicy(option == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

bool OptionGroup::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(buttons_.begin(), buttons_.end(), watched);
    if (found == buttons_.end()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusOut:
    case QEvent::EnabledChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // Each of these can change which option may hold the stop; false lets the button handle
        // the event as usual.
        keepTabStopOnSelection();
        return false;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keypad arrows count as plain arrows.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        int step = 0;
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right) {
            step = 1;
        } else if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left) {
            step = -1;
        }
        if (step == 0 || modifiers != Qt::NoModifier) {
            return false;
        }
        // Selected as by a click.
        const int next = optionAfter(int(found - buttons_.begin()), step);
        if (next >= 0) {
            button(next)->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // click() checks the option between its pressed and released signals, so the click
            // runs once, from the clicked signal.
            button(next)->click();
        }
        // The key is consumed even with no other option, so Qt's own arrow handling never moves
        // the focus out of the group.
        return true;
    }
    default:
        return false;
    }
}
