#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <vector>

// Rescales a window's controls with the window. Made when the window has its designed size and its
// controls stand where they are designed; from then on, while it is enabled, every resize of the
// window shows the design whole and in proportion: each control gets its designed position, size
// and font size times one factor, the smaller of the two by which the window's area grew or shrank
// across and down, and the design is centred in the area. A design drawn for one shape of screen
// so shows on any other with nothing pushed out of sight, and what needs its proportions (a grid
// of square cells, a picture, a board) keeps them, in every window alike. A resize of an area that
// a layout sizes does the same for the controls in it: the central area of a main window shrinks
// when a toolbar is shown and grows when one is hidden.
//
// Controls placed by a layout (the central widget, toolbars and status bar of a main window, the
// lines of a layout) keep being placed by it; the controls they hold that stand where the code put
// them scale with that widget's area. Controls that compose themselves of parts (lists, spin boxes,
// combo boxes, tab widgets, toolbars) scale as a whole. A control that the window's code moves,
// resizes or gives another font at run time keeps that change: the change counts as designed at
// the size the window had then. Captions are fitted to this platform's fonts (CaptionFit) before
// the design is taken and again after every rescale.
class ElasticResizer : public QObject {
    Q_OBJECT
public:
    // Starts disabled.
    explicit ElasticResizer(QWidget& window);

    // Enabling rescales the controls to the window's present size at once.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // A resizer that does not grow the design (a window of a fixed size that shows its controls
    // as designed) leaves them as designed where the area holds the design, and shrinks the design
    // as a whole where the area is too small for it, so that nothing is cut. Grows by default.
    void setGrowing(bool growing);

    // Keeps pixels of an area free of the grown design, across and down, as reserve tells at each
    // rescale: room the window keeps round its design (clear of the toolbars beside it). The
    // design is grown less for it, but never shown smaller than its own size, nor is a design
    // that does not grow. None by default; an area not known to the resizer changes nothing.
    void setReserve(const QWidget& area, std::function<QSize()> reserve);

    // Makes a control its area's backdrop (a picture laid under the controls): at every size it
    // covers the whole area, stretched, and the design needs no room for it.
    void setBackdrop(QWidget& control);

    // The factor by which the last rescale multiplied the designed geometry of the control (1
    // before any, and for a control made later): code that places a control's parts at run time
    // from design twips multiplies by it, so that they scale with the rest of the window.
    double factor(const QWidget& control) const;
    // The factor by which the window shows its design now, in the area that holds most of its
    // controls: 1 while disabled.
    double scale() const;

    // Places a control where the window's code puts it after the load, given in pixels at the
    // window's designed size: it stands scaled with the rest of the window, its caption fitted
    // again, and every later rescale starts from that design.
    void place(QWidget& control, const QRect& designed);

    // Gives a control a font in the design's size, which shows scaled as the rest of the window,
    // and tells the font a control shows in the design's size: a font the person chooses at run
    // time (a display font, a print font's sample) is kept and offered so.
    void setDesignedFont(QWidget& control, const QFont& designed);
    QFont designedFont(const QWidget& control) const;

    // The resizer of a window; none before the window's load made it.
    static ElasticResizer* of(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A widget whose size sets the factor of the controls inside it: the window, or a widget that a
    // layout sizes.
    struct Area {
        QPointer<QWidget> widget;
        // The room the design needs: the area's designed size, or a control in it drawn larger.
        QSize room;
        std::function<QSize()> reserve; // the pixels kept free of the design
    };
    struct Control {
        QPointer<QWidget> widget;
        std::size_t area;
        QRectF designed; // kept exact, so that rescaling back gives the very pixels again
        QFont designedFont;
        // What the last rescale applied, to notice changes made by the window's code since.
        QRect applied;
        QFont appliedFont;
        double appliedFactor = 1;
        QPoint appliedOffset; // the centring of the design in its area
        bool backdrop = false;
    };

    void collect(QWidget& container, std::size_t area);
    void rescale();

    QWidget& window_;
    std::vector<Area> areas_;
    std::vector<Control> controls_; // containers before the controls they hold
    // The factor by which the design shows in an area at its present size.
    double fittingFactor(std::size_t area) const;

    bool enabled_ = false;
    bool growing_ = true;
    bool rescaling_ = false;
};
