// Every window of the program, each game in play and each print panel, on this screen: as the
// window opens over the full-screen main window, resized to a wide and to a tall shape, and
// maximised again; and as it opens over the smaller display's window. Nothing is cut by what holds
// it or by the window, no two controls overlap, every caption shows whole, every toolbar button
// shows, a backdrop picture fills its room, text grows with the window, and the crossword's cells
// are square.
#include "ActivityWindow.h"
#include "CaptionCuts.h"
#include "CrosswordWindow.h"
#include "ElasticResizer.h"
#include "FakePlatform.h"
#include "HangmanWindow.h"
#include "LineControl.h"
#include "MainWindow.h"
#include "MatchingWindow.h"
#include "PlannerWindow.h"
#include "PrintPanelOpenings.h"
#include "ProgramStyle.h"
#include "QuizWindow.h"
#include "QuotesWindow.h"
#include "RegisterWindows.h"
#include "ScramblerWindow.h"
#include "Services.h"
#include "SettingsFile.h"
#include "ShapeControl.h"
#include "ThoughtsWindow.h"
#include "Toolbar.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

// Named apart: the tests of a batch share one anonymous namespace.
namespace InProportion {
namespace {

using CaptionCuts::insideComposedControl;

// The smallest text the designs use, in pixels at their own size: text on a larger window is at
// least this times the window's scale.
constexpr double kSmallestDesignedText = 9;

// The size the windows are designed for.
constexpr QSize kDesigned(800, 600);

// The factor by which the window shows its design: 1 for a window that keeps its size.
double scaleOf(const QWidget& window) {
    const ElasticResizer* resizer = ElasticResizer::of(window);
    return resizer != nullptr ? resizer->scale() : 1.0;
}

// Rounding leaves edges a design pixel apart, which grows with the window: that much is no cut.
int slackOf(const QWidget& window) {
    return std::max(1, int(std::ceil(scaleOf(window))));
}

// The classic designs set framed panels one pixel into each other so that neighbours draw one
// border line between them; the window draws that design pixel as wide as its scale makes it, and
// the two edges, rounded apart, may add a pixel more.
int sharedBorderOf(const QWidget& window) {
    return slackOf(window) + 1;
}

QString where(const QRect& rect) {
    return QStringLiteral("at (%1,%2 %3x%4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

QString name(const QWidget& control) {
    return QStringLiteral("%1 %2").arg(control.metaObject()->className(), control.objectName());
}

bool inside(const QRect& outer, const QRect& inner, int slack) {
    return outer.adjusted(-slack, -slack, slack, slack).contains(inner);
}

// What of a control must show: a label's text where it stands in the label, the whole of any
// other control.
QRect shownPart(const QWidget& control) {
    if (const auto* option = qobject_cast<const QAbstractButton*>(&control);
        option != nullptr && option->isCheckable() && !option->text().isEmpty() &&
        (qobject_cast<const QRadioButton*>(option) != nullptr ||
         qobject_cast<const QCheckBox*>(option) != nullptr)) {
        // An option shows its indicator and its caption beside it, level with each other.
        const bool radio = qobject_cast<const QRadioButton*>(option) != nullptr;
        QStyleOptionButton style;
        style.initFrom(option);
        const QRect indicator = option->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &style, option);
        const QRect contents = option->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &style, option);
        const QSize text = option->fontMetrics().size(Qt::TextShowMnemonic, option->text());
        return QStyle::alignedRect(option->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                   text, contents)
            .united(indicator)
            .translated(control.pos());
    }
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label == nullptr || label->text().isEmpty() || label->wordWrap()) {
        return control.geometry();
    }
    QSize text;
    if (CaptionCuts::isRichText(*label)) {
        // Marked-up text (an underlined access key) takes what its document lays out.
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        text = document.size().toSize();
    } else {
        // Blanks at the end of a text take room but show nothing.
        static const QRegularExpression trailingBlanks(QStringLiteral("\\s+$"));
        const QString shown = QString(label->text()).remove(trailingBlanks);
        text = label->fontMetrics().size(Qt::TextShowMnemonic, shown);
    }
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text,
                               label->contentsRect())
        .translated(control.pos());
}

// A label with no text and no picture shows nothing.
bool blank(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label != nullptr && label->text().isEmpty() && label->pixmap().isNull();
}

// The controls of the window that show and that the window's code places: the parts of lists,
// calendars and other composed controls are theirs.
QWidgetList shownControls(const QWidget& window) {
    QWidgetList shown;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isWindow() && control->isVisibleTo(&window) && !blank(*control) &&
            !insideComposedControl(*control, window)) {
            shown.append(control);
        }
    }
    return shown;
}

// A control reaching past its container's inside (a framed panel's bevel, a frame's line and the
// band of its caption included) or past the window loses what is outside, or covers the frame.
QStringList cutControls(const QWidget& window, const QWidgetList& controls) {
    const int slack = slackOf(window);
    QStringList cuts;
    for (const QWidget* control : controls) {
        const QWidget* container = control->parentWidget();
        const QRect room = container != &window ? container->contentsRect() : container->rect();
        const QRect shown = shownPart(*control);
        if (!inside(room, shown, slack)) {
            cuts.append(QStringLiteral("%1 %2 reaches past the inside of %3 %4")
                            .arg(name(*control), where(shown), name(*container), where(room)));
        }
        const QRect inWindow(control->parentWidget()->mapTo(&window, shown.topLeft()),
                             shown.size());
        if (!inside(window.rect(), inWindow, slack)) {
            cuts.append(name(*control) + " reaches past the window");
        }
    }
    return cuts;
}

// Whether a control lies wholly within a sibling's outline that is drawn to be stacked with: a
// label on its picture or panel, an edit over its list's box, a card's picture under its cover.
// A view that scrolls what it shows (a print preview, a list, a grid) is none: what stands on it
// covers its content and its frame. Nor is a label's text: what stands on it hides letters.
bool stackedWith(const QRect& shown, const QWidget& outer, int edge) {
    const auto* label = qobject_cast<const QLabel*>(&outer);
    return qobject_cast<const QAbstractScrollArea*>(&outer) == nullptr &&
           (label == nullptr || label->text().trimmed().isEmpty() ||
            !shownPart(outer).intersects(shown)) &&
           inside(outer.geometry(), shown, edge);
}

// Two framed panels whose outlines overlap by no more than their shared border line, in a band
// clear of what either shows (its caption, the controls on it): the band covers the other's
// bevel and the blank margin inside it.
bool shareBorder(const QWidget& one, const QWidget& other, const QRect& shared, int border) {
    const auto framedAndClear = [&shared](const QWidget& control) {
        const auto* panel = qobject_cast<const Panel3D*>(&control);
        if (panel == nullptr || panel->frameWidth() == 0) {
            return false;
        }
        const QRect band = shared.translated(-panel->pos());
        const QRect caption = QStyle::alignedRect(panel->layoutDirection(), panel->alignment(),
                                                  panel->captionNeeds(), panel->captionArea());
        if (!panel->shownText().isEmpty() && caption.intersects(band)) {
            return false;
        }
        for (const QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(panel) && !blank(*child) && shownPart(*child).intersects(band)) {
                return false;
            }
        }
        return true;
    };
    return std::min(shared.width(), shared.height()) <= border && framedAndClear(one) &&
           framedAndClear(other);
}

// Two controls side by side in one container that share more than a border: one hides part of
// the other.
QStringList overlappingControls(const QWidget& window, const QWidgetList& controls) {
    const int edge = slackOf(window);
    const int border = sharedBorderOf(window);
    // The pieces of a drawing (shapes, lines and the bare areas that hold them) join where they
    // meet.
    const auto drawn = [](const QWidget& control) {
        const auto* area = qobject_cast<const Panel3D*>(&control);
        return dynamic_cast<const ShapeControl*>(&control) != nullptr ||
               dynamic_cast<const LineControl*>(&control) != nullptr ||
               (area != nullptr && area->frameStyle() == QFrame::NoFrame &&
                area->shownText().isEmpty());
    };
    QStringList overlaps;
    for (qsizetype one = 0; one < controls.size(); ++one) {
        for (qsizetype other = one + 1; other < controls.size(); ++other) {
            const QWidget& a = *controls[one];
            const QWidget& b = *controls[other];
            const QRect shownA = shownPart(a);
            const QRect shownB = shownPart(b);
            if (a.parentWidget() != b.parentWidget() || (drawn(a) && drawn(b)) ||
                !shownA.intersects(shownB) ||
                shareBorder(a, b, shownA.intersected(shownB), border) ||
                stackedWith(shownB, a, edge) || stackedWith(shownA, b, edge)) {
                continue;
            }
            overlaps.append(
                QStringLiteral("%1 %2 and %3 %4 overlap in %5")
                    .arg(name(a), where(shownA), name(b), where(shownB), name(*a.parentWidget())));
        }
    }
    return overlaps;
}

// The room a line box leaves its text: inside its frame, its text margins and the two pixels
// the box keeps free on either side.
int textRoomOf(const QLineEdit& box) {
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.rect = box.rect();
    frame.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box);
    const QMargins margins = box.textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

QStringList cutCaptions(const QWidgetList& controls) {
    QStringList cuts;
    for (const QWidget* control : controls) {
        if (const QString cut = CaptionCuts::cutIn(*control); !cut.isEmpty()) {
            cuts.append(cut);
        }
        // A box that the window fills and the person cannot scroll by typing shows it whole.
        if (const auto* box = qobject_cast<const QLineEdit*>(control);
            box != nullptr && box->isReadOnly() && !box->text().isEmpty()) {
            const int needed = box->fontMetrics().horizontalAdvance(box->text());
            if (needed > textRoomOf(*box)) {
                cuts.append(CaptionCuts::describe(*box, box->text(), needed, textRoomOf(*box)));
            }
        }
    }
    return cuts;
}

QString textOf(const QWidget& control) {
    if (const auto* panel = qobject_cast<const Panel3D*>(&control)) {
        return panel->shownText();
    }
    return control.property("text").toString() + control.property("title").toString();
}

// Text that keeps its size while its window grows leaves the room round it empty.
QStringList textNotGrown(const QWidget& window, const QWidgetList& controls) {
    const double smallest = kSmallestDesignedText * scaleOf(window);
    QStringList small;
    for (const QWidget* control : controls) {
        const auto* calendar = qobject_cast<const QCalendarWidget*>(control);
        if (textOf(*control).trimmed().isEmpty() && calendar == nullptr) {
            continue;
        }
        const int pixels = QFontInfo(control->font()).pixelSize();
        if (pixels < std::floor(smallest)) {
            small.append(QStringLiteral("%1 \"%2\" in %3 pixels, at least %4 on this window")
                             .arg(name(*control), textOf(*control).left(30))
                             .arg(pixels)
                             .arg(smallest, 0, 'f', 1));
        }
    }
    return small;
}

// A month calendar's title bar holds its month and year in the calendar's letters.
QStringList lowTitleBars(const QWidgetList& controls) {
    QStringList low;
    for (const QWidget* control : controls) {
        const auto* calendar = qobject_cast<const QCalendarWidget*>(control);
        const QWidget* bar = calendar != nullptr
                                 ? calendar->findChild<QWidget*>("qt_calendar_navigationbar")
                                 : nullptr;
        if (bar != nullptr && bar->height() < calendar->fontMetrics().height()) {
            low.append(QStringLiteral("%1: title bar of %2 pixels for letters of %3")
                           .arg(name(*calendar))
                           .arg(bar->height())
                           .arg(calendar->fontMetrics().height()));
        }
    }
    return low;
}

// An option's circle or a check box's square grows with its caption: beside letters of a larger
// window it keeps at least the share of their height it has beside the desktop's letters.
QStringList smallIndicators(const QWidgetList& controls) {
    QStringList small;
    const double share = double(QApplication::style()->pixelMetric(QStyle::PM_IndicatorHeight)) /
                         QFontMetrics(QApplication::font()).height();
    for (const QWidget* control : controls) {
        const auto* option = qobject_cast<const QAbstractButton*>(control);
        if (option == nullptr || (qobject_cast<const QRadioButton*>(option) == nullptr &&
                                  qobject_cast<const QCheckBox*>(option) == nullptr)) {
            continue;
        }
        QStyleOptionButton style;
        style.initFrom(option);
        const bool radio = qobject_cast<const QRadioButton*>(option) != nullptr;
        const int indicator = option->style()
                                  ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator
                                                         : QStyle::SE_CheckBoxIndicator,
                                                   &style, option)
                                  .height();
        const int letters = option->fontMetrics().height();
        if (indicator + 1 < share * letters) {
            small.append(QStringLiteral("%1 \"%2\": indicator of %3 pixels beside letters of %4")
                             .arg(name(*option), option->text())
                             .arg(indicator)
                             .arg(letters));
        }
    }
    return small;
}

// A month calendar's arrows grow with its letters, as its title does.
QStringList smallArrows(const QWidgetList& controls) {
    QStringList small;
    for (const QWidget* control : controls) {
        const auto* calendar = qobject_cast<const QCalendarWidget*>(control);
        if (calendar == nullptr) {
            continue;
        }
        for (const char* arrowName : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"}) {
            const auto* arrow = calendar->findChild<QToolButton*>(arrowName);
            if (arrow != nullptr && arrow->iconSize().height() < calendar->fontMetrics().height()) {
                small.append(QStringLiteral("%1: arrow of %2 pixels beside letters of %3")
                                 .arg(name(*calendar))
                                 .arg(arrow->iconSize().height())
                                 .arg(calendar->fontMetrics().height()));
            }
        }
    }
    return small;
}

// The crossword's cells in play are square.
QStringList unevenCells(const QWidget& window) {
    const auto* crossword = qobject_cast<const CrosswordWindow*>(&window);
    if (crossword == nullptr) {
        return {};
    }
    QStringList uneven;
    for (const Panel3D* cell : crossword->cellPanels) {
        if (cell->isVisibleTo(&window) && std::abs(cell->width() - cell->height()) > 1) {
            uneven.append(QStringLiteral("crossword cell of %1x%2 in a grid of %3 columns")
                              .arg(cell->width())
                              .arg(cell->height())
                              .arg(crossword->GridColumns));
        }
    }
    return uneven;
}

// The options of one group show their captions in one size: one fitted smaller than its
// neighbours had too little room.
QStringList unevenOptions(const QWidgetList& controls) {
    QStringList uneven;
    for (const QWidget* control : controls) {
        const auto* option = qobject_cast<const QAbstractButton*>(control);
        if (option == nullptr || !option->isCheckable() || option->text().isEmpty()) {
            continue;
        }
        for (const QWidget* other : controls) {
            const auto* neighbour = qobject_cast<const QAbstractButton*>(other);
            if (neighbour != nullptr && neighbour->isCheckable() &&
                neighbour->parentWidget() == option->parentWidget() &&
                neighbour->metaObject() == option->metaObject() &&
                option->font().pointSizeF() < neighbour->font().pointSizeF() - 0.25) {
                uneven.append(QStringLiteral("%1 \"%2\" in %3 points beside \"%4\" in %5")
                                  .arg(name(*option), option->text())
                                  .arg(option->font().pointSizeF())
                                  .arg(neighbour->text())
                                  .arg(neighbour->font().pointSizeF()));
                break;
            }
        }
    }
    return uneven;
}

// A toolbar too narrow for its buttons puts the last ones behind its chevron, out of sight.
QStringList buttonsBehindChevron(const QWidget& window) {
    QStringList hidden;
    for (const QToolBar* bar : window.findChildren<QToolBar*>()) {
        const auto* chevron = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
        if (!bar->isVisibleTo(&window) || chevron == nullptr || !chevron->isVisibleTo(bar)) {
            continue;
        }
        QStringList behind;
        for (QAction* action : bar->actions()) {
            const QWidget* button = bar->widgetForAction(action);
            if (action->isVisible() && button != nullptr && !button->isVisibleTo(bar)) {
                behind.append(action->toolTip());
            }
        }
        hidden.append(QStringLiteral("toolbar %1 of %2 pixels hides %3 behind its chevron")
                          .arg(bar->objectName())
                          .arg(bar->width())
                          .arg(behind.join(", ")));
    }
    return hidden;
}

// A picture laid under everything else in the window's own area (a dialog, a main window's
// central area) is the window's backdrop: it fills the area, with no bare bands beside it.
QStringList backdropsNotFilling(const QWidget& window, const QWidgetList& controls) {
    const auto* main = qobject_cast<const QMainWindow*>(&window);
    const QWidget* area = main != nullptr ? main->centralWidget() : &window;
    QStringList bare;
    for (const QWidget* control : controls) {
        const auto* picture = qobject_cast<const QLabel*>(control);
        const QWidget* container = control->parentWidget();
        if (picture == nullptr || container != area || picture->pixmap().isNull() ||
            container->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) != control) {
            continue;
        }
        if (!picture->geometry().contains(container->contentsRect())) {
            bare.append(QStringLiteral("picture %1 %2 leaves bare the rest of %3 %4")
                            .arg(name(*picture), where(picture->geometry()), name(*container),
                                 where(container->contentsRect())));
        }
    }
    return bare;
}

// An activity window's working area: the largest control of its central area, a backdrop aside.
const QWidget* workingAreaOf(const QWidget& window) {
    const auto* activity = qobject_cast<const ActivityWindow*>(&window);
    const QWidget* area = activity != nullptr ? activity->centralWidget() : nullptr;
    if (area == nullptr) {
        return nullptr;
    }
    const QWidget* working = nullptr;
    const auto size = [](const QWidget* widget) { return widget->width() * widget->height(); };
    for (const QWidget* control : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisibleTo(&window) && !blank(*control) && control->width() < area->width() &&
            (working == nullptr || size(control) > size(working))) {
            working = control;
        }
    }
    return working;
}

// The working area stands in the middle of the window, however wide the side toolbars beside it,
// or as near to it as the area lets it: the designs set it at most a few design pixels to one
// side.
QStringList offCentre(const QWidget& window) {
    constexpr double kDesignedShift = 5;
    const QWidget* working = workingAreaOf(window);
    if (working == nullptr) {
        return {};
    }
    const QWidget* area = working->parentWidget();
    const int half = working->width() / 2;
    const int middle = std::clamp(window.width() / 2, area->x() + half,
                                  std::max(area->x() + half, area->x() + area->width() - half));
    const int shift = area->x() + working->x() + half - middle;
    if (std::abs(shift) <= kDesignedShift * scaleOf(window) + 1) {
        return {};
    }
    return {QStringLiteral("%1 %2 stands %3 pixels %4 of the window's middle")
                .arg(name(*working), where(working->geometry()))
                .arg(std::abs(shift))
                .arg(shift < 0 ? "left" : "right")};
}

// The working area of a window grown past its design keeps clear of the side toolbars: a bevel
// against a toolbar's buttons reads as one of them. At its own size a design may fill the room
// between them.
QStringList touchingSideToolbars(const QWidget& window) {
    const QWidget* working = workingAreaOf(window);
    if (working == nullptr || scaleOf(window) <= 1) {
        return {};
    }
    const auto& activity = static_cast<const ActivityWindow&>(window);
    const QRect shown(working->parentWidget()->mapTo(&window, QPoint()) + working->pos(),
                      working->size());
    QStringList touching;
    for (const QToolBar* side : {activity.leftToolbar, activity.rightToolbar}) {
        const QRect bar = side->geometry();
        const int gap = side == activity.leftToolbar ? shown.left() - bar.right() - 1
                                                     : bar.left() - shown.right() - 1;
        if (side->isVisibleTo(&window) && gap < 2) {
            touching.append(QStringLiteral("%1 %2 is %3 pixels from toolbar %4 %5")
                                .arg(name(*working), where(shown))
                                .arg(gap)
                                .arg(side->objectName(), where(bar)));
        }
    }
    return touching;
}

QStringList faultsOf(QWidget& window) {
    const QWidgetList controls = shownControls(window);
    return cutControls(window, controls) + overlappingControls(window, controls) +
           cutCaptions(controls) + textNotGrown(window, controls) + lowTitleBars(controls) +
           smallArrows(controls) + smallIndicators(controls) + unevenCells(window) +
           unevenOptions(controls) + offCentre(window) + touchingSideToolbars(window) +
           buttonsBehindChevron(window) + backdropsNotFilling(window, controls);
}

// A state of the window to look at: as opened, or a game in play.
struct Stage {
    const char* name;
    std::function<void(QWidget&)> enter = nullptr;
};

struct Opening {
    const char* name;
    std::function<void(MainWindow&, Services&)> open;
    std::vector<Stage> stages;
    std::function<void(FakePlatform&)> files = nullptr;
};

void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.name;
}

std::function<void(MainWindow&, Services&)> toolbarButton(int number) {
    return [number](MainWindow& main, Services&) { main.toolbar->button(number)->trigger(); };
}

void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

template <class Window, class Button>
std::function<void(QWidget&)> clicking(Button* Window::*button) {
    return [button](QWidget& window) { click(static_cast<Window&>(window).*button); };
}

const Stage kOpened{"as opened"};

void playCrossword(QWidget& window) {
    auto& crossword = static_cast<CrosswordWindow&>(window);
    click(crossword.startButton);
    click(crossword.usePuzzleButton);
}

const std::vector<Opening>& openings() {
    static const std::vector<Opening> all = [] {
        std::vector<Opening> list = {
            {"Main", nullptr, {kOpened}},
            {"Crossword",
             toolbarButton(2),
             {kOpened,
              {"level 1 in play", playCrossword},
              {"level 2 in play",
               [](QWidget& window) {
                   click(static_cast<CrosswordWindow&>(window).levelOptions[1]);
                   playCrossword(window);
               }}}},
            {"Quotes",
             toolbarButton(3),
             {kOpened, {"in play", clicking(&QuotesWindow::startButton)}},
             // Draws spread over the whole range, so the quote's words are shuffled.
             [](FakePlatform& fake) {
                 for (int draw = 1; draw <= 500; ++draw) {
                     fake.random.draws.push_back(std::fmod(draw * 0.618034, 1.0));
                 }
             }},
            {"Hangman",
             toolbarButton(4),
             {kOpened, {"in play", clicking(&HangmanWindow::startButton)}}},
            {"Quiz",
             toolbarButton(5),
             {kOpened,
              {"with a question",
               [](QWidget& window) {
                   auto& quiz = static_cast<QuizWindow&>(window);
                   click(quiz.startButton);
                   QTest::mouseClick(quiz.boardCells[0], Qt::LeftButton);
                   settle();
               }}}},
            {"MatchingLevel1",
             toolbarButton(6),
             {kOpened, {"in play", clicking(&MatchingWindow::startButton)}}},
            {"MatchingLevel2",
             toolbarButton(7),
             {kOpened, {"in play", clicking(&MatchingWindow::startButton)}}},
            {"Scrambler",
             toolbarButton(8),
             {kOpened, {"in play", clicking(&ScramblerWindow::startButton)}}},
            {"Birthyear", toolbarButton(9), {kOpened}},
            {"GeneralThoughts",
             toolbarButton(10),
             {kOpened, {"a thought shown", clicking(&ThoughtsWindow::startButton)}}},
            {"HumorousThoughts",
             toolbarButton(11),
             {kOpened, {"a thought shown", clicking(&ThoughtsWindow::startButton)}}},
            {"Planner",
             toolbarButton(12),
             {kOpened,
              {"a time being picked",
               [](QWidget& window) {
                   QTest::mouseClick(static_cast<PlannerWindow&>(window).timeBoxes[0],
                                     Qt::LeftButton);
               }},
              // The date picker's panel beside the time column, asked for two months.
              {"two months picked",
               [](QWidget& window) { static_cast<PlannerWindow&>(window).ChooseMonthsShown(1); }},
              {"month view",
               [](QWidget& window) { static_cast<PlannerWindow&>(window).ViewEntireMonth(); }}}},
            {"ToDo", toolbarButton(13), {kOpened}},
            {"Dates",
             toolbarButton(14),
             {kOpened},
             // The longest month's name in the month box.
             [](FakePlatform& fake) { fake.clock.current.setDate(QDate(2026, 9, 30)); }},
            {"Calendar", toolbarButton(15), {kOpened}},
            {"FamilyNames", toolbarButton(16), {kOpened}},
            {"SoundInformation", toolbarButton(17), {kOpened}},
            {"About", [](MainWindow& main, Services&) { main.aboutAction->trigger(); }, {kOpened}},
            {"Backup",
             [](MainWindow&, Services& services) {
                 const auto window =
                     services.windows.create(WindowCatalog::kBackupWindow, services);
                 services.modal.showModal(*window);
             },
             {kOpened}},
        };
        for (const PrintPanelOpening& print : printPanelOpenings()) {
            list.push_back({print.name,
                            toolbarButton(print.toolbarButton),
                            {{"print panel", [print](QWidget& window) { print.open(window); }}},
                            print.files});
        }
        return list;
    }();
    return all;
}

// The two ways the program shows its windows: over the whole screen, where a person may resize
// them by hand, and in the smaller display's window of 800 by 600 at the screen's scale.
enum class Display { FullScreen, Smaller };

class WholeInProportion : public ::testing::TestWithParam<Opening> {
protected:
    WholeInProportion() {
        EXPECT_TRUE(fake.folder.install(QStringLiteral(KORVANE_SHIPPED_DATA_DIR)));
        registerWindows(services.windows);
    }

    // The faults of the window as it stands now, and, on the full screen, after each change of
    // its size.
    QStringList faultsAtEverySize(QWidget& window, const QString& stage, Display display) {
        // Other shapes of the window than the screen's, none smaller than the designs.
        const QSize screen = window.screen()->availableGeometry().size();
        const QSize wide = QSize(screen.width(), screen.height() * 2 / 3).expandedTo(kDesigned);
        const QSize tall = QSize(screen.width() * 2 / 3, screen.height()).expandedTo(kDesigned);
        const struct {
            const char* name;
            std::function<void()> apply;
        } sizes[] = {
            {"as placed", [] {}},
            {"resized wide",
             [&] {
                 window.showNormal();
                 window.resize(wide);
             }},
            {"resized tall", [&] { window.resize(tall); }},
            {"maximised", [&] { window.showMaximized(); }},
        };
        QStringList found;
        for (const auto& size : sizes) {
            size.apply();
            settle();
            for (const QString& fault : faultsOf(window)) {
                found.append(QStringLiteral("%1, %2 (%3x%4): %5")
                                 .arg(stage, size.name)
                                 .arg(window.width())
                                 .arg(window.height())
                                 .arg(fault));
            }
            // The smaller display's window keeps its size: the resizing is the full screen's.
            if (display == Display::Smaller) {
                break;
            }
        }
        return found;
    }

    QStringList faultsOfEveryStage(QWidget& window, const Opening& opening, Display display) {
        QStringList found;
        for (const Stage& stage : opening.stages) {
            if (stage.enter) {
                stage.enter(window);
                settle();
            }
            found += faultsAtEverySize(window, stage.name, display);
        }
        return found;
    }

    void expectWholeIn(Display display) {
        const Opening& opening = GetParam();
        if (opening.files) {
            opening.files(fake);
        }
        settingsFile(fake.folder, SettingsFile::GColor3)
            .writeText(35, display == Display::Smaller ? "Yes" : "No");
        MainWindow main(services);
        main.Form_Load();
        main.show();
        settle();

        QStringList found;
        bool opened = opening.open == nullptr;
        if (opened) {
            found = faultsOfEveryStage(main, opening, display);
        } else {
            fake.modal.scripts.push_back([&](QWidget& window) {
                settle();
                window.activateWindow();
                settle();
                opened = true;
                found = faultsOfEveryStage(window, opening, display);
            });
            opening.open(main, services);
            settle();
        }
        EXPECT_TRUE(opened) << opening.name << " did not open";
        const QScreen* screen = QGuiApplication::primaryScreen();
        EXPECT_TRUE(found.isEmpty())
            << opening.name << (display == Display::Smaller ? " in the smaller display" : "")
            << " on a screen of " << screen->size().width() << "x" << screen->size().height()
            << " at " << screen->devicePixelRatio() * 100 << " %:\n"
            << found.join('\n').toStdString();
    }

    FakePlatform fake;
    Services services{fake.platform};
    const ProgramStyle style_; // which sizes the options' indicators
};

TEST_P(WholeInProportion, EveryControlShowsWholeAtEverySize) {
    expectWholeIn(Display::FullScreen);
}

TEST_P(WholeInProportion, EveryControlShowsWholeInTheSmallerDisplay) {
    expectWholeIn(Display::Smaller);
}

INSTANTIATE_TEST_SUITE_P(, WholeInProportion, ::testing::ValuesIn(openings()),
                         [](const ::testing::TestParamInfo<Opening>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace InProportion
