#pragma once

#include <QProxyStyle>

// The desktop's style, with the frame of a command button drawn from the desktop's colours rather
// than from the colour of the form under it. The style draws a button's ordinary frame darker
// than the form's colour: on the blue forms every button had a dark blue frame, darker than the
// frame that marks the button holding the keyboard focus, so a disabled Start looked focused
// beside the focused Exit. With the desktop's colour the ordinary frame is light and the focused
// button's frame the darkest.
class ButtonFrameStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
