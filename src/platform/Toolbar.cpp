/*
 * Builds a fixed set of buttons numbered 1 to kButtons, each emitting buttonClicked with its
 * number, and keeps them all in buttons_ whatever subset is on the toolbar. A layout decides which
 * buttons are on the toolbar and in what order. setButtonLayout rebuilds the toolbar from a
 * layout, customize lets the person choose one in a dialog, and saveLayout and restoreLayout keep
 * it in the registry. Enabling works on buttons_ by number, so it holds whether or not a button is
 * shown. The picture side follows the toolbar's width, between the designed and the smallest size.
 */
#include "Toolbar.h"

#include "KeptPicture.h"
#include "ModalShower.h"
#include "Registry.h"
#include "ToolbarCustomizeDialog.h"

#include <QAction>
#include <QActionEvent>
#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

// Indexed by button number minus one; a list longer than kButtons does not compile.
constexpr std::array<const char*, Toolbar::kButtons> kTooltips = {"Main Menu",
                                                                  "Crossword Puzzles",
                                                                  "Famous Quotes",
                                                                  "Hangman",
                                                                  "Knowledge Tic-Tac-Toe",
                                                                  "Matching Game 1",
                                                                  "Matching Game 2",
                                                                  "Word Scrambler",
                                                                  "Birthyear Information",
                                                                  "General Thoughts",
                                                                  "Humorous Thoughts",
                                                                  "Daily Planner",
                                                                  "To Do List",
                                                                  "Date Function",
                                                                  "Calendar Maker",
                                                                  "Family Names Entry",
                                                                  "Sound Information",
                                                                  "Web Site",
                                                                  "Help",
                                                                  "Exit"};

// The pictures' side as designed, and the smallest they shrink to in a narrow window: the 20
// buttons need about 820 pixels at the designed size, more than the smaller display's 800.
constexpr int kDesignedPicture = 32;
constexpr int kSmallestPicture = 16;

// Where the layout is kept, under whatever key the caller passes to saveLayout and restoreLayout.
const QString kLayoutSubKey = QStringLiteral("User1");
const QString kLayoutValueName = QStringLiteral("Toolbar1");

} // namespace

Toolbar::Toolbar(QWidget* parent) : QToolBar(parent) {
    setObjectName("Toolbar1");
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(kDesignedPicture, kDesignedPicture));
    // Reading the pictures loads Qt's image plug-ins; the buttons get them once the toolbar is on
    // the screen. Until then a blank picture keeps their size.
    const QIcon blank = keptPicture(QStringLiteral("blank toolbar picture"), [this] {
        QPixmap blank(iconSize());
        blank.fill(Qt::transparent);
        return QIcon(blank);
    });
    for (int number = 1; number <= kButtons; ++number) {
        const QString key = QString::number(number);
        auto* action = addAction(blank, kTooltips[number - 1]);
        action->setObjectName(key);
        action->setToolTip(kTooltips[number - 1]);
        // The number is captured by value, so each button reports its own number however a layout
        // reorders it.
        connect(action, &QAction::triggered, this, [this, number] { emit buttonClicked(number); });
        buttons_[number - 1] = action;
    }
}

void Toolbar::showEvent(QShowEvent* event) {
    QToolBar::showEvent(event);
    // Only the first show loads the pictures; picturesLoaded_ keeps a later hide and show from
    // loading them again.
    if (!picturesLoaded_) {
        picturesLoaded_ = true;
        // The zero-delay timer loads them after the show event has been handled, so the toolbar
        // first appears with the blank pictures.
        QTimer::singleShot(0, this, [this] {
            for (int number = 1; number <= kButtons; ++number) {
                button(number)->setIcon(
                    keptPicture(QStringLiteral(":/toolbar/%1.png").arg(number, 2, 10, QChar('0'))));
            }
        });
    }
}

// reachedByTab_ lets actionEvent give the same focus policy to buttons added afterwards, such as
// those that setButtonLayout puts back.
void Toolbar::setButtonsReachedByTab() {
    reachedByTab_ = true;
    for (QAction* action : actions()) {
        if (QWidget* shown = widgetForAction(action)) {
            shown->setFocusPolicy(Qt::TabFocus);
        }
    }
}

// Follows the toolbar's current order and skips buttons that are off the toolbar, hidden or
// disabled; returns null when none is left.
QWidget* Toolbar::firstUsableButton() const {
    for (QAction* action : actions()) {
        QWidget* shown = widgetForAction(action);
        if (shown != nullptr && action->isVisible() && action->isEnabled()) {
            return shown;
        }
    }
    return nullptr;
}

void Toolbar::actionEvent(QActionEvent* event) {
    QToolBar::actionEvent(event);
    if (reachedByTab_ && event->type() == QEvent::ActionAdded) {
        if (QWidget* shown = widgetForAction(event->action())) {
            shown->setFocusPolicy(Qt::TabFocus);
        }
    }
}

void Toolbar::resizeEvent(QResizeEvent* event) {
    QToolBar::resizeEvent(event);
    fitButtons();
}

void Toolbar::fitButtons() {
    int shown = 0;
    int buttonFrame = 0; // what a button takes beside its picture
    for (QAction* action : actions()) {
        if (const QWidget* shownButton = widgetForAction(action)) {
            ++shown;
            buttonFrame = shownButton->sizeHint().width() - iconSize().width();
        }
    }
    if (shown == 0) {
        return;
    }
    const int margin = style()->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, this) +
                       style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this);
    const int spacing = style()->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, this);
    // Each button's share of the width, less its frame: a width of 700, margin 4, spacing 2, 20
    // buttons and a frame of 6 give (700 - 8 - 38) / 20 - 6 = 26.
    const int each = (width() - 2 * margin - (shown - 1) * spacing) / shown - buttonFrame;
    // A wide window keeps the designed 32, and a very narrow one stops at 16 however narrow it
    // gets.
    const int side = std::clamp(each, kSmallestPicture, kDesignedPicture);
    // The size is set only when it changes, so a resize that gives the same side leaves the
    // toolbar as it was.
    if (side != iconSize().width()) {
        setIconSize(QSize(side, side));
    }
}

QAction* Toolbar::button(int number) const {
    // at() throws for a number outside 1 to kButtons.
    return buttons_.at(static_cast<std::size_t>(number - 1));
}

void Toolbar::setButtonEnabled(int number, bool enabled) {
    button(number)->setEnabled(enabled);
}

void Toolbar::setButtonsEnabled(int first, int last, bool enabled) {
    for (int number = first; number <= last; ++number) {
        setButtonEnabled(number, enabled);
    }
}

bool Toolbar::isButtonEnabled(int number) const {
    return button(number)->isEnabled();
}

void Toolbar::setButtonLayout(const ToolbarLayout& layout) {
    // An equal layout or an invalid one leaves the toolbar unchanged.
    if (layout == layout_ || !ToolbarLayouts::isValid(layout, kButtons)) {
        return;
    }
    // A hidden button is taken off the toolbar rather than made invisible: an invisible action
    // reports itself disabled, and the windows' enabling must survive hiding and showing.
    for (QAction* action : buttons_) {
        removeAction(action);
    }
    // The layout's order becomes the toolbar's order; buttons not shown stay in buttons_ and keep
    // their enabled state.
    for (const ToolbarButtonPlace& place : layout) {
        if (place.shown) {
            addAction(button(place.number));
        }
    }
    layout_ = layout;
    // The count of shown buttons may have changed, so the picture side is worked out again.
    fitButtons();
}

bool Toolbar::customize(ModalShower& modal, HelpViewer& help) {
    ToolbarCustomizeDialog dialog(*this, help, window());
    modal.showModal(dialog);
    const ToolbarLayout chosen = dialog.chosenLayout();
    // When the dialog is cancelled or nothing differs, the toolbar stays as it is and false tells
    // the caller that no change was made.
    if (dialog.result() != QDialog::Accepted || chosen == layout_) {
        return false;
    }
    setButtonLayout(chosen);
    emit layoutChanged();
    return true;
}

void Toolbar::saveLayout(Registry& registry, const QString& key) const {
    registry.setValue(key, kLayoutSubKey, kLayoutValueName, ToolbarLayouts::encode(layout_));
}

bool Toolbar::restoreLayout(const Registry& registry, const QString& key) {
    const auto stored =
        ToolbarLayouts::decode(registry.value(key, kLayoutSubKey, kLayoutValueName), kButtons);
    // A stored value that is missing or does not decode for kButtons buttons keeps the current
    // layout and returns false.
    if (!stored) {
        return false;
    }
    setButtonLayout(*stored);
    return true;
}
