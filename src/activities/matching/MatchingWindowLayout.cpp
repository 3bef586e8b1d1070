// The matching window's layout: level 1's card grid and command band set by the load, level 2's
// command panel in the hole of the card grid, and the places every activation recomputes.
#include "MatchingWindow.h"

#include "ElasticResizer.h"
#include "MatchingLayout.h"
#include "Panel3D.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The layout's rules are in design twips. The window shows its design scaled to its size, so
// what they read of a control is taken back to the design, and what they place is scaled.
class DesignTwips {
public:
    // The scale comes from the window's resizer when there is one; without a resizer it is 1.0, so
    // design twips convert straight to pixels.
    explicit DesignTwips(const MatchingWindow& window)
        : scale_(window.resizer != nullptr ? window.resizer->scale() : 1.0) {}

    // Reads a measure back into design twips by converting the pixels to twips and dividing by the
    // scale. At scale 2, a control 200 px wide reads as half the twips that 200 px would give at
    // scale 1.
    double twips(int pixels) const { return Twips::fromPixels(pixels) / scale_; }
    // This is the inverse of twips(): the design twips are multiplied by the scale before
    // conversion. So twips(pixels(t)) gives back t, less whatever is lost to whole pixels.
    int pixels(double twips) const { return Twips::toPixels(twips * scale_); }

    void moveTo(QWidget* control, double left, double top) const {
        control->move(pixels(left), pixels(top));
    }

    void place(QWidget* control, double left, double top, double width, double height) const {
        control->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
    }

    void placeBox(QWidget* control, const MatchingLayout::Box& box) const {
        place(control, box.left, box.top, box.width, box.height);
    }

    // Keeps the control's height.
    void placeKeepingHeight(QWidget* control, double left, double top, double width) const {
        // Only the left, top and width pass through the scale. The height stays in the control's
        // current pixels, so a control placed this way is never rescaled vertically here.
        control->setGeometry(pixels(left), pixels(top), pixels(width), control->height());
    }

private:
    double scale_;
};

} // namespace

// Card i = 5r + c sits at 275 + 1790c across and 275 + 775r down. For example, card 7 (r 1, c 2)
// lands at left 3855, top 1050, and each label sits 190 twips below its card's top.
void MatchingWindow::LayoutLevel1Cards() {
    const DesignTwips d(*this);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            const std::size_t i = std::size_t(5 * r + c);
            const double top = 275 + 775 * r;
            const double left = 275 + 1790 * c;
            d.moveTo(cardFaces[i], left, top);
            d.moveTo(cardLabels[i], left, top + 190);
        }
    }
    // The first card's design origin is kept here because ActivationLayout hands it to
    // MatchingLayout::levelOne.
    card0Left_ = 275;
    card0Top_ = 275;
    setWindowTitle("Matching Game - Level 1");
    LayoutLevel1Panels();
}

void MatchingWindow::LayoutLevel1Panels() {
    const DesignTwips d(*this);
    d.place(exchangePanel, 3400, 260, 2460, 1145);
    d.place(filesPanel, 3400, 1475, 2460, 1075);
    d.moveTo(playerCountPanel, 6130, 260);
    d.place(reportButton, 6290, 1060, 2600, 600);
    d.place(startButton, 6130, 1745, 1400, 790);
    d.place(exitButton, 7630, 1745, 1400, 790);
    // Frame 1 takes only the design width and keeps its pixel height; frame 2 takes both width and
    // height.
    optionFrames[1]->resize(d.pixels(2315), optionFrames[1]->height());
    optionFrames[2]->resize(d.pixels(2315), d.pixels(930));
    cardSourceOptions[2]->setText("Pictures (Icons)");
    // This must run after the frames are resized, because each option's width is read from its
    // frame's current width.
    fitOptionsToFrames();
}

void MatchingWindow::fitOptionsToFrames() {
    const DesignTwips d(*this);
    // The option captions take the frame's whole inner width: the desktop's fonts run wider
    // than the design's.
    for (const auto* options : {&exchangeModeOptions, &cardSourceOptions}) {
        for (QRadioButton* option : *options) {
            // Width = the frame's width, less the option's left offset, less 30 design twips of
            // margin at the current scale.
            option->resize(option->parentWidget()->width() - option->x() - d.pixels(30),
                           option->height());
        }
    }
}

void MatchingWindow::PlaceCommandPanel() {
    const DesignTwips d(*this);
    // The card area's position is read back in twips, and the panel goes 3145 across and 1975 down
    // from it.
    d.moveTo(commandPanel, d.twips(cardArea->x()) + 3145, d.twips(cardArea->y()) + 1975);
}

void MatchingWindow::arrangePlayerPanels() {
    const DesignTwips d(*this);
    const double w4 = d.twips(playersPanel->width());
    const double h4 = d.twips(playersPanel->height());
    Panel3D* first = playerBoxes[0];
    // With one player, box 0 sits about a quarter of the way across. Box 4 goes under it,
    // overlapping by 15 twips: a box 0 at top 600 and 400 high puts box 4's top at 985.
    if (game_.PlayerCount == 1) {
        d.moveTo(first, w4 * 0.265, h4 * 0.16);
        d.moveTo(playerBoxes[4], w4 * 0.265, d.twips(first->y()) + d.twips(first->height()) - 15);
        return;
    }
    d.moveTo(first, w4 * 0.03, h4 * 0.25);
    // This is read after box 0 has moved, so boxes 1 to 3 line up with its new position.
    const double top = d.twips(first->y());
    d.moveTo(playerBoxes[1], d.twips(playerBoxes[1]->x()), top);
    // Boxes 0 and 1 form the top row, each keeping its own x. Boxes 2 and 3 form a second row 15
    // twips into the first, with box 2 under box 0.
    d.moveTo(playerBoxes[2], d.twips(first->x()), top + d.twips(first->height()) - 15);
    d.moveTo(playerBoxes[3], d.twips(playerBoxes[3]->x()), d.twips(playerBoxes[2]->y()));
}

void MatchingWindow::ActivationLayout() {
    const DesignTwips d(*this);
    // The card area's width is set first: level 2's command panel below is computed from it.
    cardArea->resize(d.pixels(MatchingLayout::cardAreaWidth(d.twips(gamePanel->width()))),
                     cardArea->height());
    arrangePlayerPanels();
    if (game_.PlayerCount == 1) {
        playerBoxes[4]->show();
        // With one player, Report is live only between games. With more players, both the button
        // and its menu item are disabled.
        reportButton->setEnabled(!playing_);
        if (!playing_) {
            EnableOptionMenus(true);
        }
    } else {
        playerBoxes[4]->hide();
        reportButton->setEnabled(false);
        reportAction->setEnabled(false);
    }
    QCoreApplication::processEvents();
    // Level 2 only moves the command panel into the card area and centres the card contents. All
    // of level 1's placement below is skipped.
    if (!levelOne_) {
        const MatchingLayout::Box panel = MatchingLayout::levelTwoCommandPanel(
            d.twips(cardArea->width()), d.twips(cardArea->height()));
        d.moveTo(commandPanel, panel.left, panel.top);
        centreCardFaces();
        return;
    }
    // All level 1 geometry comes from this single call. It takes the game panel's size, the card
    // area's left, and the first card's origin and height, all in design twips.
    const MatchingLayout::LevelOne l = MatchingLayout::levelOne(
        d.twips(gamePanel->width()), d.twips(gamePanel->height()), d.twips(cardArea->x()),
        card0Left_, card0Top_, d.twips(cardFaces[0]->height()));
    d.placeBox(cardArea, l.cardArea);
    d.placeBox(commandPanel, l.commandPanel);
    d.moveTo(playersPanel, l.players.left, l.players.top);
    d.moveTo(playerCountPanel, l.playersCount.left, l.playersCount.top);
    d.moveTo(messagePanel, l.message.left, l.message.top);
    d.placeBox(exchangePanel, l.exchange);
    for (QGroupBox* frame : {optionFrames[1], optionFrames[2]}) {
        frame->resize(d.pixels(l.frames.width), d.pixels(l.frames.height));
    }
    // The option captions are refitted only after both frames have their new size.
    fitOptionsToFrames();
    d.placeBox(filesPanel, l.files);
    d.placeKeepingHeight(exitButton, l.exit.left, l.exit.top, l.exit.width);
    d.placeKeepingHeight(startButton, l.start.left, l.start.top, l.start.width);
    d.placeKeepingHeight(reportButton, l.report.left, l.report.top, l.report.width);
    matchPicturePanel->resize(d.pixels(2330), d.pixels(960));
    MatchPicture->move(matchPicturePanel->width() / 2 - MatchPicture->width() / 2, d.pixels(115));
    // Card labels are hidden. Each face and its button take the layout's widths and keep their
    // heights; the button sits at x 75 and keeps its current y.
    for (std::size_t i = 0; i < 20; ++i) {
        cardLabels[i]->hide();
        d.placeKeepingHeight(cardFaces[i], l.cards[i].left, l.cards[i].top, l.cards[i].width);
        d.placeKeepingHeight(cardButtons[i], 75, d.twips(cardButtons[i]->y()), l.cardButtonWidth);
    }
    centreCardFaces();
}

// Each card's button and picture are centred in its face by half the size difference: a face 120
// px wide holding a 100 px button puts the button at x 10.
void MatchingWindow::centreCardFaces() {
    for (std::size_t i = 0; i < MatchingGame::kCards; ++i) {
        const QWidget* face = cardFaces[i];
        for (QWidget* inside :
             {static_cast<QWidget*>(cardButtons[i]), static_cast<QWidget*>(cardPictures[i])}) {
            inside->move((face->width() - inside->width()) / 2,
                         (face->height() - inside->height()) / 2);
        }
    }
}
