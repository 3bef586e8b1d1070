#pragma once

#include <QHash>
#include <QPalette>
#include <QProxyStyle>

#include <utility>
#include <vector>

// The desktop's style, with the frame of a command button drawn from the desktop's colours rather
// than from the colour of the form under it. The style draws a button's ordinary frame darker
// than the form's colour: on the blue forms every button had a dark blue frame, darker than the
// frame that marks the button holding the keyboard focus, so a disabled Start looked focused
// beside the focused Exit. With the desktop's colour the ordinary frame is light and the focused
// button's frame the darkest. The menu bar's current title is drawn highlighted while the menu bar
// holds the keyboard, not only while its menu is open.
class ButtonFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Makes it the style of every window of the program.
    static void install();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    // A menu bar that holds the keyboard (after Alt alone, or after Esc closed one of its menus)
    // with no menu open has a current title, which the desktop's style draws as any other: a
    // person who pressed Alt by mistake saw nothing, and typed on into the menus. That title is
    // drawn as the title of an open menu is, for as long as the menu bar has the keyboard.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    // An option's circle and a check box's square grow with the letters of their caption where
    // those are larger than the desktop's (a window scaled up to a large screen), rather than
    // keeping the style's size beside a caption twice as tall.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    // A toolbar's extension button asks for its picture as the toolbar is made: the picture is
    // made once, as the toolbars' own pictures are (keptPicture).
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    // The palette a frame is drawn from: the button's, with the desktop's window colour. The
    // style keeps each drawn button in a picture cache keyed by the palette it was drawn from, so
    // the frame palette of a button's colours is made once and used again at every paint and for
    // every window of those colours: a new palette at each paint, or each opening of a window,
    // added new pictures to the cache at each hover, or each opening.
    const QPalette& framePalette(const QPalette& buttonPalette) const;

    struct FramePalette {
        QPalette button;
        QRgb desktop;
        QPalette framed;
    };
    // The frame palettes made, and by the palettes they were last asked for (QPalette::cacheKey
    // and the desktop's colour) the one to use.
    mutable std::vector<FramePalette> framePalettes_;
    mutable QHash<std::pair<qint64, QRgb>, std::size_t> framePaletteOf_;
};
