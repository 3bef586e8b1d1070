#include "ElasticResizer.h"

#include "CaptionFit.h"
#include "WindowControls.h"

#include <QEvent>
#include <QLayout>

#include <algorithm>
#include <cmath>

namespace {

// An area without a size (a window not laid out yet) keeps its controls as designed.
double ratio(int now, int designed) {
    return now > 0 && designed > 0 ? double(now) / designed : 1.0;
}

// The edges are scaled, not the sizes, so that controls side by side keep sharing their borders
// and a control that ends at its container's edge still ends there.
QRect scaled(const QRectF& rect, double factor) {
    const auto at = [factor](double edge) { return int(std::lround(edge * factor)); };
    const int left = at(rect.left());
    const int top = at(rect.top());
    return {left, top, at(rect.right()) - left, at(rect.bottom()) - top};
}

// The factor that fits the design into the area: the smaller of the two.
double fitting(QSize now, QSize designed) {
    return std::min(ratio(now.width(), designed.width()), ratio(now.height(), designed.height()));
}

// Where the scaled design starts in its area: the room it needs (the area, or a control drawn
// larger) centred the other way, so that every control keeps its place beside the others.
QPoint centring(QSize now, QSize designed, double factor) {
    if (now.isEmpty() || designed.isEmpty()) {
        return {};
    }
    return {(now.width() - int(std::lround(designed.width() * factor))) / 2,
            (now.height() - int(std::lround(designed.height() * factor))) / 2};
}

QFont scaled(QFont font, double factor) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * factor));
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * factor))));
    }
    return font;
}

// A control placed off centre (a main panel moved at activation) that fits its area is moved
// back into it rather than shown cut.
QRect keptInside(QRect rect, QSize area) {
    rect.moveLeft(std::clamp(rect.left(), 0, std::max(0, area.width() - rect.width())));
    rect.moveTop(std::clamp(rect.top(), 0, std::max(0, area.height() - rect.height())));
    return rect;
}

} // namespace

ElasticResizer::ElasticResizer(QWidget& window) : QObject(&window), window_(window) {
    // A window not shown yet has its layouts' geometry only after they have run.
    if (QLayout* layout = window.layout()) {
        layout->activate();
    }
    // The design counts with the captions laid out for this platform's fonts.
    CaptionFit::fitControls(window);
    areas_.push_back({&window, window.size()});
    collect(window, 0);
    for (const Control& control : controls_) {
        Area& area = areas_[control.area];
        if (control.widget->parentWidget() == area.widget) {
            area.room = area.room.expandedTo(control.widget->size());
        }
    }
    for (const Area& area : areas_) {
        area.widget->installEventFilter(this);
    }
}

void ElasticResizer::collect(QWidget& container, std::size_t area) {
    const auto children = container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow()) {
            continue;
        }
        std::size_t childArea = area;
        if (WindowControls::placedByLayout(*child)) {
            areas_.push_back({child, child->size()});
            childArea = areas_.size() - 1;
        } else {
            controls_.push_back({child, area, child->geometry(), child->font(), child->geometry(),
                                 child->font(), 1, QPoint()});
        }
        if (!WindowControls::placesOwnParts(*child)) {
            collect(*child, childArea);
        }
    }
}

void ElasticResizer::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled_) {
        rescale();
    }
}

void ElasticResizer::setGrowing(bool growing) {
    growing_ = growing;
    if (enabled_) {
        rescale();
    }
}

void ElasticResizer::setReserve(const QWidget& area, std::function<QSize()> reserve) {
    for (Area& known : areas_) {
        if (known.widget == &area) {
            known.reserve = reserve;
        }
    }
    if (enabled_) {
        rescale();
    }
}

void ElasticResizer::setBackdrop(QWidget& control) {
    for (Control& known : controls_) {
        known.backdrop = known.backdrop || known.widget == &control;
    }
    if (enabled_) {
        rescale();
    }
}

double ElasticResizer::fittingFactor(std::size_t index) const {
    const Area& area = areas_[index];
    const QSize now = area.widget->size();
    if (growing_) {
        // The reserve is kept where the design grows past its own size: it never shrinks it.
        const QSize free = now - (area.reserve ? area.reserve() : QSize(0, 0));
        return std::max(fitting(free, area.room), std::min(1.0, fitting(now, area.room)));
    }
    // Shown at its own size, the design needs room for its largest control in the area: the
    // window's code places them (a main panel centred), the blank round them is no part of it.
    QSize largest;
    for (const Control& control : controls_) {
        if (control.area == index && !control.widget.isNull() && !control.backdrop &&
            control.widget->parentWidget() == area.widget) {
            largest = largest.expandedTo(control.designed.size().toSize());
        }
    }
    return std::min(1.0, fitting(now, largest));
}

double ElasticResizer::factor(const QWidget& control) const {
    for (const Control& known : controls_) {
        if (known.widget == &control) {
            return known.appliedFactor;
        }
    }
    return 1;
}

double ElasticResizer::scale() const {
    if (!enabled_) {
        return 1.0;
    }
    // The area that holds most of the controls: a main window's central area, a dialog itself.
    std::vector<int> held(areas_.size());
    for (const Control& control : controls_) {
        ++held[control.area];
    }
    const auto most = std::size_t(std::max_element(held.begin(), held.end()) - held.begin());
    return areas_[most].widget.isNull() ? 1.0 : fittingFactor(most);
}

void ElasticResizer::place(QWidget& control, const QRect& designed) {
    // A control made after the load scales with the control it stands in.
    auto known = controls_.end();
    for (const QWidget* up = &control; up != nullptr && known == controls_.end();
         up = up->parentWidget()) {
        known = std::find_if(controls_.begin(), controls_.end(),
                             [up](const Control& c) { return c.widget == up; });
    }
    const double factor = known != controls_.end() ? known->appliedFactor : 1;
    // Only a control standing in the area itself moves with the centring of the design.
    const QPoint offset =
        known != controls_.end() && known->widget == &control ? known->appliedOffset : QPoint();
    control.setGeometry(scaled(designed, factor).translated(offset));
    CaptionFit::fitControl(control);
    if (known != controls_.end() && known->widget == &control) {
        known->designed = designed;
        known->applied = control.geometry();
        known->appliedFont = control.font();
    }
}

void ElasticResizer::setDesignedFont(QWidget& control, const QFont& designed) {
    const auto known = std::find_if(controls_.begin(), controls_.end(),
                                    [&control](const Control& c) { return c.widget == &control; });
    if (known == controls_.end()) {
        control.setFont(designed);
        return;
    }
    known->designedFont = designed;
    control.setFont(scaled(designed, known->appliedFactor));
    known->appliedFont = control.font();
}

QFont ElasticResizer::designedFont(const QWidget& control) const {
    return scaled(control.font(), 1 / factor(control));
}

ElasticResizer* ElasticResizer::of(const QWidget& window) {
    return window.findChild<ElasticResizer*>(QString(), Qt::FindDirectChildrenOnly);
}

bool ElasticResizer::eventFilter(QObject* watched, QEvent* event) {
    // An area's own resize counts too: a toolbar shown or hidden gives the central area another
    // height while the window keeps its size. An area that a control holds is resized by the
    // rescale itself, which sizes that control's contents in the same pass.
    if (enabled_ && !rescaling_ && event->type() == QEvent::Resize) {
        rescale();
    }
    return QObject::eventFilter(watched, event);
}

void ElasticResizer::rescale() {
    rescaling_ = true;
    // Changes made by the window's code are taken in for every control before any font is set: a
    // container's new font would otherwise pass on to its controls and look like such a change.
    for (Control& control : controls_) {
        if (control.widget.isNull()) {
            continue;
        }
        if (control.widget->geometry() != control.applied) {
            const QRectF shown = control.widget->geometry().translated(-control.appliedOffset);
            control.designed = QRectF(shown.topLeft() / control.appliedFactor,
                                      shown.size() / control.appliedFactor);
        }
        if (control.widget->font() != control.appliedFont) {
            control.designedFont = scaled(control.widget->font(), 1 / control.appliedFactor);
        }
    }
    for (Control& control : controls_) {
        const Area& area = areas_[control.area];
        if (control.widget.isNull() || area.widget.isNull()) {
            continue;
        }
        // Taken at each control: an area that a layout sizes gets its size from the control
        // holding it, placed earlier in this same pass.
        const double factor = fittingFactor(control.area);
        // A design that is not grown stands where it is designed while it fits.
        const bool asDesigned = !growing_ && factor >= 1.0;
        const QPoint offset = control.widget->parentWidget() == area.widget && !asDesigned
                                  ? centring(area.widget->size(), area.room, factor)
                                  : QPoint();
        QRect shown = scaled(control.designed, factor).translated(offset);
        if (control.backdrop) {
            shown = area.widget->rect();
        } else if (control.widget->parentWidget() == area.widget &&
                   !area.widget->size().isEmpty()) {
            shown = keptInside(shown, area.widget->size());
        }
        control.widget->setGeometry(shown);
        control.widget->setFont(scaled(control.designedFont, factor));
        control.appliedFactor = factor;
        control.appliedOffset = offset;
    }
    // Text does not grow quite in step with its font: captions are fitted again at the new size.
    CaptionFit::fitControls(window_);
    for (Control& control : controls_) {
        if (!control.widget.isNull()) {
            control.applied = control.widget->geometry();
            control.appliedFont = control.widget->font();
        }
    }
    rescaling_ = false;
}
