#pragma once

#include <QAccessibleWidget>
#include <QLabel>

// A text a person reaches by Tab to read it again (a year's events beside the chart): a label
// that takes the focus once its owner makes it a Tab stop. A screen reader reads it where the
// focus gets to it, as the text of the control that names the place it stands in (a panel's
// caption "On The Lighter Side Of 1951"): that control labels it. A screen reader entering a
// named panel reads the panel's labels that label nothing and are labelled by nothing; a text
// that can take the focus is not one of those, or it would be heard twice as Tab reaches it.
class FocusableText : public QLabel {
    Q_OBJECT
public:
    explicit FocusableText(QWidget* parent = nullptr);
};

// What a screen reader reads of a focusable text: what it shows (or the name its owner gave),
// labelled, while it can take the focus, by the nearest control holding it that has a name. The
// base for a text of its own kind (a quote's word box).
class FocusableTextAccessible : public QAccessibleWidget {
public:
    explicit FocusableTextAccessible(QLabel* label);

    QString text(QAccessible::Text type) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
};

namespace FocusableTexts {

// The focusable texts showing that the control labels (the texts in a named panel), for its own
// relations.
QList<QAccessibleInterface*> labelledBy(const QWidget& holder);

} // namespace FocusableTexts
