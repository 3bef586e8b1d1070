#pragma once

// How much of a control's caption is cut: one measure for every check of the windows' captions.
#include "CalendarCuts.h"
#include "CaptionFit.h"
#include "Panel3D.h"
#include "WindowControls.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QTextDocument>
#include <QToolButton>

namespace CaptionCuts {

// Controls that draw their parts themselves, whose inner widgets are no captions of the window.
inline bool insideComposedControl(const QWidget& widget, const QWidget& window) {
    for (const QWidget* up = widget.parentWidget(); up != nullptr && up != &window;
         up = up->parentWidget()) {
        if (WindowControls::placesOwnParts(*up)) {
            return true;
        }
    }
    return false;
}

// A label's text marked up (an underlined access key), shown as its document lays it out.
inline bool isRichText(const QLabel& label) {
    return label.textFormat() == Qt::RichText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

inline QString describe(const QWidget& control, const QString& text, int needed, int room) {
    return QStringLiteral("%1 %2 \"%3\" in %4 points: needs %5 pixels, has %6")
        .arg(control.metaObject()->className(), control.objectName(), text)
        .arg(control.font().pointSizeF())
        .arg(needed)
        .arg(room);
}

// The pixels a button's or an option's caption takes against the room its style leaves it, across
// and, for a caption of one line, down: its letters may touch the control's edge, but not pass it.
inline QString cutInButton(const QAbstractButton& button) {
    if (button.text().isEmpty()) {
        return {};
    }
    const QRect room = CaptionFit::captionRoom(button);
    const QSize needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    if (needed.width() > room.width()) {
        return describe(button, button.text(), needed.width(), room.width());
    }
    const int letters = button.fontMetrics().ascent() + button.fontMetrics().descent();
    if (!button.text().contains('\n') && letters > button.height()) {
        return describe(button, button.text(), letters, button.height()) + " high";
    }
    return {};
}

// A 3-D panel's caption, wrapped at its blanks, against the panel's inside: its letters may reach
// into the margin round it, not past the bevel.
inline QString cutInPanel(const Panel3D& panel) {
    const QString shown = panel.shownText();
    if (shown.isEmpty()) {
        return {};
    }
    const QSize needs = panel.captionNeeds();
    if (needs.width() > panel.captionArea().width()) {
        return describe(panel, shown, needs.width(), panel.captionArea().width());
    }
    if (needs.height() > panel.contentsRect().height()) {
        return describe(panel, shown, needs.height(), panel.contentsRect().height()) + " high";
    }
    return {};
}

// What is cut in one control; empty when its whole text shows.
inline QString cutIn(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control);
        button != nullptr && qobject_cast<const QToolButton*>(button) == nullptr) {
        return cutInButton(*button);
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty()) {
            return {};
        }
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            return needed <= label->height()
                       ? QString()
                       : describe(control, label->text(), needed, label->height()) + " high";
        }
        const int needed = label->sizeHint().width();
        return needed <= label->width() ? QString()
                                        : describe(control, label->text(), needed, label->width());
    }
    if (const auto* panel = qobject_cast<const Panel3D*>(&control)) {
        return cutInPanel(*panel);
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        const int needed = frame->fontMetrics().size(Qt::TextShowMnemonic, frame->title()).width();
        return frame->title().isEmpty() || needed <= frame->width()
                   ? QString()
                   : describe(control, frame->title(), needed, frame->width());
    }
    if (const auto* calendar = qobject_cast<const QCalendarWidget*>(&control);
        calendar != nullptr && calendar->isVisibleTo(calendar->window())) {
        // Narrower than it asks, the calendar shortens its day names.
        const int needed = calendar->sizeHint().width();
        if (needed > calendar->width()) {
            return describe(control, "day names", needed, calendar->width());
        }
        // The size it asks may still cut a day name drawn wider than counted.
        const QStringList cut = cutCalendarTexts(*calendar);
        return cut.isEmpty() ? QString()
                             : QStringLiteral("%1 %2: %3")
                                   .arg(control.metaObject()->className(), control.objectName(),
                                        cut.join("; "));
    }
    return {};
}

} // namespace CaptionCuts
