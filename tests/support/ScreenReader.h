#pragma once

#include <QAccessible>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QWidget>

// What a screen reader reads of a control: its name, and the description it may add after it.
inline QString spokenName(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

inline QString spokenDescription(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

// Whether a screen reader takes the object for one on screen now.
inline bool readAsShowing(QAccessibleInterface* object) {
    const QAccessible::State state = object->state();
    return !state.invisible && !state.offscreen;
}

// Every object a screen reader reaches walking down from the control and reads as showing, the
// control included, parents before their children.
inline QList<QAccessibleInterface*> objectsReadAsShowing(QWidget* control) {
    QList<QAccessibleInterface*> shown;
    QList<QAccessibleInterface*> toWalk{QAccessible::queryAccessibleInterface(control)};
    while (!toWalk.isEmpty()) {
        QAccessibleInterface* object = toWalk.takeFirst();
        if (object == nullptr || !readAsShowing(object)) {
            continue;
        }
        shown.append(object);
        for (int i = 0; i < object->childCount(); ++i) {
            toWalk.append(object->child(i));
        }
    }
    return shown;
}

// The value it reads of a control that holds one (a list's chosen item).
inline QString spokenValue(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Value);
}

// The texts a screen reader reads of a container as the focus enters it, before the focused
// control (Orca reads them of a named panel and of a dialog): the showing texts in it, of three
// words or more, that label nothing and are labelled by nothing; each wording once, the last
// found; none inside a list box, table, tree or menu, nor one the container's name holds or that
// repeats the name of the control holding it.
inline QList<QAccessibleInterface*> textsReadOnEntering(QAccessibleInterface* container) {
    const QString containerName = container->text(QAccessible::Name);
    const QList<QAccessible::Role> unread{QAccessible::ComboBox, QAccessible::PopupMenu,
                                          QAccessible::MenuBar, QAccessible::Table,
                                          QAccessible::Tree};
    QMap<QString, QAccessibleInterface*> byWording;
    QList<QAccessibleInterface*> toWalk{container};
    while (!toWalk.isEmpty()) {
        QAccessibleInterface* holder = toWalk.takeFirst();
        for (int i = 0; i < holder->childCount(); ++i) {
            QAccessibleInterface* object = holder->child(i);
            if (object == nullptr || !readAsShowing(object) || unread.contains(object->role())) {
                continue;
            }
            toWalk.append(object);
            const QString name = object->text(QAccessible::Name);
            if (object->role() == QAccessible::StaticText && object->relations().isEmpty() &&
                name.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).size() >= 3 &&
                !containerName.contains(name) && name != holder->text(QAccessible::Name)) {
                byWording.insert(name, object);
            }
        }
    }
    return byWording.values();
}
