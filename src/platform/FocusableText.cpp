#include "FocusableText.h"

#include "AccessibleInterfaceFactory.h"

#include <QTextDocumentFragment>

namespace {

QString nameOf(QWidget* control) {
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(control);
    return object != nullptr ? object->text(QAccessible::Name) : QString();
}

// The control that labels a text: the nearest one holding it, its window the last, that a
// screen reader reads a name of.
QWidget* labellingHolder(const QWidget& text) {
    for (QWidget* holder = text.isWindow() ? nullptr : text.parentWidget(); holder != nullptr;
         holder = holder->isWindow() ? nullptr : holder->parentWidget()) {
        if (!nameOf(holder).isEmpty()) {
            return holder;
        }
    }
    return nullptr;
}

// Whether the object is a text that can take the focus: those are read where the focus reaches
// them, not as their panel is entered.
bool isFocusableText(QAccessibleInterface* object) {
    return object != nullptr && object->role() == QAccessible::StaticText &&
           object->state().focusable;
}

} // namespace

FocusableText::FocusableText(QWidget* parent) : QLabel(parent) {
    installAccessibleInterface<FocusableText, FocusableTextAccessible>();
}

FocusableTextAccessible::FocusableTextAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QString FocusableTextAccessible::text(QAccessible::Text type) const {
    const QString given = QAccessibleWidget::text(type);
    if (type != QAccessible::Name || !given.isEmpty()) {
        return given;
    }
    const auto* label = static_cast<const QLabel*>(widget());
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
FocusableTextAccessible::relations(QAccessible::Relation match) const {
    auto related = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Label) != 0 &&
        isFocusableText(const_cast<FocusableTextAccessible*>(this))) {
        if (QWidget* holder = labellingHolder(*widget())) {
            related.append({QAccessible::queryAccessibleInterface(holder), QAccessible::Label});
        }
    }
    return related;
}

namespace FocusableTexts {

QList<QAccessibleInterface*> labelledBy(const QWidget& holder) {
    QList<QAccessibleInterface*> texts;
    for (QWidget* control : holder.findChildren<QWidget*>()) {
        if (!control->isVisible()) {
            continue; // a text put away labels nothing
        }
        QAccessibleInterface* object = QAccessible::queryAccessibleInterface(control);
        if (dynamic_cast<FocusableTextAccessible*>(object) != nullptr && isFocusableText(object) &&
            labellingHolder(*control) == &holder) {
            texts.append(object);
        }
    }
    return texts;
}

} // namespace FocusableTexts
