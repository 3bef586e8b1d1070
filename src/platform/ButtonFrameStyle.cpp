#include "ButtonFrameStyle.h"

#include <QApplication>
#include <QStyleOption>

namespace {

template <typename Option> Option withDesktopWindowColour(const Option& option) {
    Option framed = option;
    framed.palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    return framed;
}

} // namespace

void ButtonFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    if (element != PE_PanelButtonCommand || option == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The button's own option is kept whole: the style reads its features (default, flat).
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        const QStyleOptionButton framed = withDesktopWindowColour(*button);
        QProxyStyle::drawPrimitive(element, &framed, painter, widget);
        return;
    }
    const QStyleOption framed = withDesktopWindowColour(*option);
    QProxyStyle::drawPrimitive(element, &framed, painter, widget);
}
