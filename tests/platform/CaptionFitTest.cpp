/*
 * Tests of CaptionFit::fitControls on a 300 x 200 frame with a 10-point font. Each test places
 * controls at fixed geometry and runs the fit once over the whole panel. It then checks that each
 * caption fits the room CaptionFit::captionRoom or the panel's own measures report, whether by
 * growing into free space, breaking onto a second line or taking a smaller font. It also checks
 * that no neighbour is overlapped. The Panel fixture parents every control to the frame before the
 * fit runs, and the frame deletes them with itself.
 */
#include "CaptionFit.h"
#include "Panel3D.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Measured with the mnemonic shown as an underline, so the & takes no width: "&Select" measures as
// "Select".
int captionWidth(const QAbstractButton& button) {
    return button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
}

// A panel of 300 x 200 pixels with a designed font of 10 points.
struct Panel {
    Panel() {
        panel.resize(300, 200);
        panel.setFont(QFont("Sans", 10));
    }
    // Reparents and places a control, returning it as its own type so a test keeps calling that
    // class's members.
    template <typename Control> Control* add(Control* control, const QRect& at) {
        control->setParent(&panel);
        control->setGeometry(at);
        return control;
    }
    QFrame panel;
};

TEST(CaptionFit, ACutCaptionGrowsIntoFreeSpaceButNeverOverItsNeighbour) {
    Panel design;
    // At 60 pixels the caption does not fit. The label at x 250 bounds how far it may grow to the
    // right, and its left edge is expected to stay at 10.
    auto* option = design.add(new QRadioButton("Do Not Display Guide Lines"), {10, 10, 60, 20});
    auto* neighbour = design.add(new QLabel("Size"), {250, 10, 40, 20});
    CaptionFit::fitControls(design.panel);

    EXPECT_EQ(option->x(), 10);
    EXPECT_LT(option->geometry().right(), neighbour->x());
    EXPECT_LE(captionWidth(*option), CaptionFit::captionRoom(*option).width());
}

TEST(CaptionFit, OptionsInARowShareItByWhatTheirCaptionsNeed) {
    Panel design;
    QList<QRadioButton*> row;
    for (int i = 0; i < 4; ++i) {
        // Option i starts at 10 + 22 * i, so the four cover x 10 to 97 and the label at 110 leaves
        // 12 free pixels to share among them.
        row.append(design.add(new QRadioButton(QString::number(i + 1)), {10 + 22 * i, 10, 22, 20}));
    }
    design.add(new QLabel("Next"), {110, 10, 40, 20});
    CaptionFit::fitControls(design.panel);

    for (int i = 0; i < 4; ++i) {
        EXPECT_LE(captionWidth(*row[i]), CaptionFit::captionRoom(*row[i]).width()) << i;
        EXPECT_LT(row[i]->geometry().right(), i < 3 ? row[i + 1]->x() : 110) << i;
    }
}

TEST(CaptionFit, AButtonWithoutRoomBreaksItsCaptionAndIsStillNamedByIt) {
    Panel design;
    // Neighbours touching both sides leave the middle button no room to grow, so its caption must
    // break. The mnemonic stays in the text, while the accessible name keeps the caption on one
    // line without the &.
    auto* left = design.add(new QPushButton("Left"), {0, 10, 10, 50});
    auto* button = design.add(new QPushButton("&Select Color Background"), {10, 10, 110, 50});
    auto* right = design.add(new QPushButton("Right"), {120, 10, 10, 50});
    CaptionFit::fitControls(design.panel);

    EXPECT_EQ(button->text(), "&Select Color\nBackground");
    EXPECT_EQ(button->accessibleName(), "Select Color Background");
    EXPECT_EQ(button->geometry(), QRect(10, 10, 110, 50)); // between its neighbours
    EXPECT_LE(captionWidth(*button), CaptionFit::captionRoom(*button).width());
    EXPECT_EQ(left->text(), "Left");
    EXPECT_EQ(right->text(), "Right");
}

TEST(CaptionFit, WhatCannotGrowNorBreakTakesASmallerFont) {
    Panel design;
    // Neighbours at x 0 to 19 and from 110 on hold this label to its 90 pixels, so only its font
    // may change, and not below 6 points.
    design.add(new QLabel("Name:"), {0, 10, 20, 20});
    auto* label = design.add(new QLabel("Length (Max. = 500):"), {20, 10, 90, 20});
    design.add(new QLabel("123"), {110, 10, 40, 20});
    CaptionFit::fitControls(design.panel);

    EXPECT_LT(label->font().pointSizeF(), 10);
    EXPECT_GE(label->font().pointSizeF(), 6);
    EXPECT_EQ(label->geometry(), QRect(20, 10, 90, 20));
}

// A wrapped label whose lines are taller than its box takes a smaller font until they fit; one
// whose lines fit keeps its font.
TEST(CaptionFit, AWrappedLabelTooLowForItsLinesTakesASmallerFont) {
    const QString text =
        "There is a limit on the number of times the help can be used in a puzzle.";
    Panel design;
    auto* low = design.add(new QLabel(text), {0, 0, 120, 40});
    auto* high = design.add(new QLabel(text), {150, 0, 120, 190});
    for (QLabel* label : {low, high}) {
        label->setWordWrap(true);
    }
    // The precondition that the low label really overflows at 10 points, without which the test
    // would prove nothing.
    ASSERT_GT(low->heightForWidth(low->width()), low->height());
    CaptionFit::fitControls(design.panel);

    EXPECT_LT(low->font().pointSizeF(), 10);
    EXPECT_LE(low->heightForWidth(low->width()), low->height());
    EXPECT_EQ(low->geometry(), QRect(0, 0, 120, 40));
    EXPECT_EQ(high->font().pointSizeF(), 10);
}

// A 3-D panel showing a sample in a large font (a print font on a screen of large fonts) grows
// into the room beside it, then takes a smaller font, until the caption shows whole; a panel
// not marked so is left to its window.
TEST(CaptionFit, ASamplePanelTooSmallForItsCaptionGrowsThenTakesASmallerFont) {
    Panel design;
    // Only the panel marked by setCaptionFitted is expected to change. wordBox, with the same font
    // and caption, must stay as placed.
    auto* sample = design.add(new Panel3D(nullptr, "AaBbYyZz"), {100, 10, 60, 30});
    sample->setFont(QFont("Serif", 24));
    sample->setCaptionFitted(true);
    auto* wordBox = design.add(new Panel3D(nullptr, "AaBbYyZz"), {200, 10, 60, 30});
    wordBox->setFont(QFont("Serif", 24));
    CaptionFit::fitControls(design.panel);
    EXPECT_EQ(wordBox->geometry(), QRect(200, 10, 60, 30)) << "a panel sizing its own text";
    EXPECT_EQ(wordBox->font().pointSizeF(), 24);

    EXPECT_LT(sample->x(), 100) << "grew to both sides";
    EXPECT_GT(sample->geometry().right(), 160);
    EXPECT_LE(sample->captionNeeds().width(), sample->captionArea().width());
    EXPECT_LE(sample->captionNeeds().height(), sample->contentsRect().height());
    EXPECT_LT(sample->font().pointSizeF(), 24) << "30 pixels hold no 24 points";
}

} // namespace
