#include "DropDownList.h"

#include "DropDownBox.h"
#include "DropDownReading.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    DropDownReading::install();
    setFocusPolicy(Qt::NoFocus);
}

void DropDownList::setBox(DropDownBox* box) {
    box_ = box;
    // Typing in the box moves the list along.
    connect(box_, &QLineEdit::textChanged, this, &DropDownList::followBox);
    box_->installEventFilter(this);
}

void DropDownList::showValue(const QString& text) {
    // Setting the same text again would tell a screen reader it was taken out and put back.
    if (box_->text() != text) {
        const QSignalBlocker blocker(box_);
        box_->setText(text);
    }
    followBox();
}

void DropDownList::followBox() {
    const int index = findText(box_->text());
    if (index >= 0) {
        const QSignalBlocker blocker(this);
        setCurrentIndex(index);
    }
}

bool DropDownList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::FocusIn && box_->isReadOnly()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason) {
            // A text box reached by keys selects its text for typing over; nothing is typed in
            // a read-only one, and a selection there is told again as unselected at each step.
            QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(box_, &plain);
            return true;
        }
    }
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_F4:
            // The list steps and tells its window, as if it had the focus.
            QCoreApplication::sendEvent(this, event);
            return true;
        default:
            break;
        }
    }
    return QComboBox::eventFilter(watched, event);
}
