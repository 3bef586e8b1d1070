#include "ButtonFrameStyle.h"

#include "KeptPicture.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The colours a program's buttons have are few (a form's colour, the desktop's); more palettes
// than this are forgotten rather than kept without end.
constexpr std::size_t kMostFramePalettes = 64;

} // namespace

void ButtonFrameStyle::install() {
    QApplication::setStyle(new ButtonFrameStyle);
}

const QPalette& ButtonFrameStyle::framePalette(const QPalette& buttonPalette) const {
    const QRgb desktop = QApplication::palette().color(QPalette::Window).rgba();
    const std::pair<qint64, QRgb> key{buttonPalette.cacheKey(), desktop};
    if (const auto known = framePaletteOf_.constFind(key); known != framePaletteOf_.constEnd()) {
        return framePalettes_[*known].framed;
    }
    // A palette of the same colours as one already framed (another window's, or a copy) is
    // framed as that one.
    auto same =
        std::find_if(framePalettes_.begin(), framePalettes_.end(), [&](const FramePalette& made) {
            return made.desktop == desktop && made.button == buttonPalette;
        });
    if (same == framePalettes_.end()) {
        if (framePalettes_.size() >= kMostFramePalettes) {
            framePalettes_.clear();
            framePaletteOf_.clear();
        }
        QPalette framed = buttonPalette;
        framed.setColor(QPalette::Window, QColor::fromRgba(desktop));
        same = framePalettes_.insert(framePalettes_.end(), {buttonPalette, desktop, framed});
    }
    if (framePaletteOf_.size() >= qsizetype(4 * kMostFramePalettes)) {
        framePaletteOf_.clear();
    }
    framePaletteOf_.insert(key, std::size_t(same - framePalettes_.begin()));
    return same->framed;
}

void ButtonFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    if (element != PE_PanelButtonCommand || option == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The button's own option is kept whole: the style reads its features (default, flat).
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        QStyleOptionButton framed = *button;
        framed.palette = framePalette(button->palette);
        QProxyStyle::drawPrimitive(element, &framed, painter, widget);
        return;
    }
    QStyleOption framed = *option;
    framed.palette = framePalette(option->palette);
    QProxyStyle::drawPrimitive(element, &framed, painter, widget);
}

void ButtonFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    const auto* title = element == CE_MenuBarItem
                            ? qstyleoption_cast<const QStyleOptionMenuItem*>(option)
                            : nullptr;
    // The menu bar has the keyboard focus only for its keyboard navigation; a title under the
    // pointer alone is selected too, and stays as the desktop's style draws it.
    if (title == nullptr || !(title->state & State_Selected) || widget == nullptr ||
        !widget->hasFocus()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionMenuItem held = *title;
    held.state |= State_Sunken; // as the menu bar marks the title whose menu is open
    QProxyStyle::drawControl(element, &held, painter, widget);
}

int ButtonFrameStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
    const int styleSize = QProxyStyle::pixelMetric(metric, option, widget);
    if (widget == nullptr ||
        (metric != PM_ExclusiveIndicatorWidth && metric != PM_ExclusiveIndicatorHeight &&
         metric != PM_IndicatorWidth && metric != PM_IndicatorHeight)) {
        return styleSize;
    }
    const double letters = QFontMetricsF(widget->font()).height();
    const double desktop = QFontMetricsF(QApplication::font()).height();
    return letters > desktop ? int(std::lround(styleSize * letters / desktop)) : styleSize;
}

QIcon ButtonFrameStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                     const QWidget* widget) const {
    if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
        standardIcon != SP_ToolBarVerticalExtensionButton) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    const Qt::LayoutDirection direction = option != nullptr   ? option->direction
                                          : widget != nullptr ? widget->layoutDirection()
                                                              : QApplication::layoutDirection();
    return keptPicture(QStringLiteral("extension %1 %2").arg(standardIcon).arg(direction),
                       [&] { return QProxyStyle::standardIcon(standardIcon, option, widget); });
}
