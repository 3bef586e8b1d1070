/*
 * Gives a screen reader one combo box for each DropDownList, and a line edit for each DropDownBox.
 * The box reports the list as its parent, and the list reports the box and then its popup view as
 * its children, so the two are tied both ways even though they are siblings in the same container.
 * The list takes its value, its expanded state and its show-menu action from the QComboBox itself.
 * install registers both interfaces.
 */
#include "DropDownReading.h"

#include "AccessibleInterfaceFactory.h"
#include "AccessibleLineEdit.h"
#include "DropDownBox.h"
#include "DropDownList.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace {

class DropDownBoxAccessible : public AccessibleLineEdit {
public:
    explicit DropDownBoxAccessible(DropDownBox* box) : AccessibleLineEdit(box) {}

    // The box widget's real parent is the container, so the list is named here to match the list's
    // child() answer.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&static_cast<DropDownBox*>(widget())->list());
    }
};

// The list: its box, then its open list's items.
class DropDownListAccessible : public QAccessibleWidget {
public:
    explicit DropDownListAccessible(DropDownList* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    // The count is 2 with a box, or 1 before setBox, so child indexes shift: the view is index 1
    // or index 0.
    int childCount() const override { return int(parts().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> all = parts();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index])
                                                : nullptr;
    }

    // A null child, or one that is neither the box nor the view, gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr ? int(parts().indexOf(child->object())) : -1;
    }

    QString text(QAccessible::Text which) const override {
        return which == QAccessible::Value ? list()->currentText() : QAccessibleWidget::text(which);
    }

    // Expanded follows whether the popup view is visible, and collapsed is always its opposite.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    // The show-menu action comes first, ahead of the widget's own actions.
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction()) {
            list()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    DropDownList* list() const { return static_cast<DropDownList*>(widget()); }

    // The box comes first when it is set; the view is always last.
    QList<QWidget*> parts() const {
        QList<QWidget*> all;
        if (list()->box() != nullptr) {
            all.append(list()->box());
        }
        all.append(list()->view());
        return all;
    }
};

} // namespace

namespace DropDownReading {

void install() {
    installAccessibleInterface<DropDownList, DropDownListAccessible>();
    installAccessibleInterface<DropDownBox, DropDownBoxAccessible>();
}

} // namespace DropDownReading
