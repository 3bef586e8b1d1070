#include "ElasticResizer.h"
#include "CaptionFit.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window of 400 x 300 with a 10-point frame and a label inside the frame.
struct DesignedWindow {
    DesignedWindow() {
        window.resize(400, 300);
        frame->setGeometry(40, 30, 100, 60);
        frame->setFont(QFont("Sans", 10));
        label->setGeometry(10, 10, 50, 20);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    QFrame* frame = new QFrame(&window);
    QLabel* label = new QLabel("Word", frame);
};

TEST(ElasticResizer, ScalesEveryControlWithTheWindowWhileEnabled) {
    DesignedWindow design;
    ElasticResizer resizer(design.window);
    resizer.setEnabled(true);
    design.window.resize(800, 600);

    EXPECT_EQ(design.frame->geometry(), QRect(80, 60, 200, 120));
    EXPECT_EQ(design.label->geometry(), QRect(20, 20, 100, 40));
    EXPECT_DOUBLE_EQ(design.frame->font().pointSizeF(), 20);
    EXPECT_DOUBLE_EQ(design.label->font().pointSizeF(), 20);

    // Back to the designed size gives the designed layout.
    design.window.resize(400, 300);
    EXPECT_EQ(design.frame->geometry(), QRect(40, 30, 100, 60));
    EXPECT_DOUBLE_EQ(design.label->font().pointSizeF(), 10);

    resizer.setEnabled(false);
    design.window.resize(800, 600);
    EXPECT_EQ(design.frame->geometry(), QRect(40, 30, 100, 60));
    EXPECT_DOUBLE_EQ(design.frame->font().pointSizeF(), 10);

    // Enabling again catches up with the present size.
    resizer.setEnabled(true);
    EXPECT_EQ(design.frame->geometry(), QRect(80, 60, 200, 120));
}

// The design shows whole on a window of any shape: scaled by the smaller of the two factors (so
// its proportions hold) and centred the other way; controls inside a control need no centring.
TEST(ElasticResizer, ShowsTheDesignWholeAndInProportionOnAnyShape) {
    const struct {
        QSize window;
        QRect frame;
        QRect label;
        double points;
    } cases[] = {
        {{1000, 300}, {340, 30, 100, 60}, {10, 10, 50, 20}, 10},
        {{400, 600}, {40, 180, 100, 60}, {10, 10, 50, 20}, 10},
        {{1200, 600}, {280, 60, 200, 120}, {20, 20, 100, 40}, 20},
        {{600, 900}, {60, 270, 150, 90}, {15, 15, 75, 30}, 15},
    };
    DesignedWindow design;
    ElasticResizer resizer(design.window);
    resizer.setEnabled(true);
    for (const auto& c : cases) {
        design.window.resize(c.window);
        EXPECT_EQ(design.frame->geometry(), c.frame)
            << c.window.width() << "x" << c.window.height();
        EXPECT_EQ(design.label->geometry(), c.label)
            << c.window.width() << "x" << c.window.height();
        EXPECT_DOUBLE_EQ(design.label->font().pointSizeF(), c.points);
        EXPECT_DOUBLE_EQ(resizer.scale(), c.points / 10);
    }
}

// Pixels an area keeps free of the grown design make it grow less, across and down alike, but
// never show it smaller than its own size; a design that does not grow keeps them not.
TEST(ElasticResizer, KeepsAReserveFreeOnlyOfTheGrownDesign) {
    const struct {
        QSize window;
        bool growing;
        double scale;
    } cases[] = {
        {{840, 700}, true, 2.0},  // 800 free across: 2, not the 2.1 of the whole width
        {{420, 300}, true, 1.0},  // the reserve would shrink it: shown at its own size
        {{380, 300}, true, 0.95}, // too narrow even without the reserve: fitted whole
        {{840, 700}, false, 1.0},
    };
    DesignedWindow design;
    ElasticResizer resizer(design.window);
    QSize reserve(40, 0);
    resizer.setReserve(design.window, [&reserve] { return reserve; });
    resizer.setEnabled(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height()
                                        << (c.growing ? " growing" : ""));
        resizer.setGrowing(c.growing);
        design.window.resize(c.window);
        EXPECT_DOUBLE_EQ(resizer.scale(), c.scale);
    }
}

// A control the window's code moves off the centred design keeps its place while it fits, and
// is moved back inside the window where the window leaves it too little room.
TEST(ElasticResizer, KeepsAControlMovedOffCentreInsideTheWindow) {
    DesignedWindow design;
    ElasticResizer resizer(design.window);
    resizer.setEnabled(true);
    design.window.resize(1000, 300);
    design.frame->move(880, 30);
    design.window.resize(1100, 300);
    EXPECT_EQ(design.frame->geometry(), QRect(930, 30, 100, 60));
    design.window.resize(400, 300);
    EXPECT_EQ(design.frame->geometry(), QRect(300, 30, 100, 60));
}

// A font the window's code gives in the design's size shows at the window's scale, and is told
// back in the design's size at any scale.
TEST(ElasticResizer, ShowsADesignedFontAtTheWindowsScale) {
    DesignedWindow design;
    ElasticResizer resizer(design.window);
    resizer.setEnabled(true);
    design.window.resize(800, 600);
    resizer.setDesignedFont(*design.label, QFont("Sans", 12));
    EXPECT_DOUBLE_EQ(design.label->font().pointSizeF(), 24);
    EXPECT_DOUBLE_EQ(resizer.designedFont(*design.label).pointSizeF(), 12);
    design.window.resize(1200, 300);
    EXPECT_DOUBLE_EQ(design.label->font().pointSizeF(), 12);
    EXPECT_DOUBLE_EQ(resizer.designedFont(*design.label).pointSizeF(), 12);
}

// A control drawn larger than its window (a picture of the design's full size in a window made
// smaller) sets the room the design needs: it shows whole, and the rest in proportion with it.
TEST(ElasticResizer, FitsAControlDrawnLargerThanTheWindowIntoIt) {
    DesignedWindow design;
    auto* picture = new QFrame(&design.window);
    picture->setGeometry(0, 0, 800, 300);
    ElasticResizer resizer(design.window);
    resizer.setEnabled(true);
    // Half the size, centred down: the frame keeps its place on the picture.
    EXPECT_EQ(picture->geometry(), QRect(0, 75, 400, 150));
    EXPECT_EQ(design.frame->geometry(), QRect(20, 90, 50, 30));
    EXPECT_DOUBLE_EQ(resizer.scale(), 0.5);
}

// A control placed after the load that stands in the window itself moves with the centring of
// the design; a font given in pixels scales as one given in points; a window of its own (a dialog
// the window holds) is no control of it.
TEST(ElasticResizer, PlacesAControlInTheCentredDesignAndScalesPixelFontsButNoOtherWindow) {
    DesignedWindow design;
    auto* caption = new QLabel("Name", &design.window);
    caption->setGeometry(200, 200, 60, 20);
    QFont pixels("Sans");
    pixels.setPixelSize(12);
    caption->setFont(pixels);
    auto* dialog = new QDialog(&design.window);
    dialog->setGeometry(10, 10, 200, 100);
    ElasticResizer resizer(design.window);
    resizer.setEnabled(true);
    design.window.resize(1000, 300); // the design, at factor 1, centred 300 pixels in
    EXPECT_EQ(caption->geometry(), QRect(500, 200, 60, 20));
    resizer.place(*caption, QRect(40, 250, 60, 20));
    EXPECT_EQ(caption->geometry(), QRect(340, 250, 60, 20));
    design.window.resize(800, 600);
    EXPECT_EQ(caption->geometry(), QRect(80, 500, 120, 40));
    EXPECT_EQ(caption->font().pixelSize(), 24);
    EXPECT_EQ(dialog->geometry(), QRect(10, 10, 200, 100));
}

// A list places its own parts (its viewport fills it, whatever its size); a caption shrunk with
// its window is fitted again, though the box beside it keeps its size; a control holding an area
// that a layout sizes scales that area's controls in the same pass, and back to the design.
TEST(ElasticResizer, LeavesPartsToTheirControlAndFitsCaptionsAtEverySize) {
    DesignedWindow design;
    auto* list = new QListWidget(&design.window);
    list->setGeometry(200, 20, 120, 100);
    auto* option = new QCheckBox("Print Grid Lines", &design.window);
    option->adjustSize();
    option->move(200, 150);
    auto* holder = new QFrame(&design.window);
    holder->setGeometry(200, 200, 160, 80);
    auto* inner = new QWidget;
    (new QVBoxLayout(holder))->addWidget(inner);
    auto* innerLabel = new QLabel("In", inner);
    innerLabel->setGeometry(5, 5, 40, 20);
    for (QWidget* control : {static_cast<QWidget*>(list), static_cast<QWidget*>(option),
                             static_cast<QWidget*>(holder)}) {
        control->show(); // made after the window showed
    }
    ElasticResizer resizer(design.window);
    resizer.setEnabled(true);
    const QRect designedInner = innerLabel->geometry();
    for (const QSize size : {QSize(800, 600), QSize(200, 150), QSize(400, 300)}) {
        SCOPED_TRACE(size.width());
        design.window.resize(size);
        EXPECT_EQ(list->viewport()->geometry(), list->contentsRect());
        const int needed = option->fontMetrics().size(Qt::TextShowMnemonic, option->text()).width();
        EXPECT_LE(needed, CaptionFit::captionRoom(*option).width());
    }
    EXPECT_EQ(innerLabel->geometry(), designedInner);
}

TEST(ElasticResizer, KeepsWhatTheWindowsCodeChanged) {
    DesignedWindow design;
    ElasticResizer resizer(design.window);
    resizer.setEnabled(true);
    design.window.resize(800, 600);

    design.frame->move(200, 100);
    design.label->setFont(QFont("Sans", 30));
    design.window.resize(400, 300);
    EXPECT_EQ(design.frame->geometry(), QRect(100, 50, 100, 60));
    EXPECT_DOUBLE_EQ(design.label->font().pointSizeF(), 15);
    EXPECT_DOUBLE_EQ(design.frame->font().pointSizeF(), 10);
}

// A check box the window's code moves after the load (an option placed as a panel opens) stands
// where its design says at the window's present size, its caption whole, and stays there through
// later rescales.
TEST(ElasticResizer, PlacesAControlMovedAfterTheLoadScaledWithItsCaptionFitted) {
    DesignedWindow design;
    auto* option = new QCheckBox("Print Grid Lines", design.frame);
    option->setGeometry(5, 5, 40, 14);
    ElasticResizer resizer(design.window);
    resizer.setEnabled(true);
    design.window.resize(800, 600);

    resizer.place(*option, QRect(5, 35, 40, 14));
    EXPECT_EQ(option->y(), 70);
    EXPECT_EQ(option->x(), 10);
    EXPECT_GE(option->width(), 80);
    const int needed = option->fontMetrics().size(Qt::TextShowMnemonic, option->text()).width();
    EXPECT_LE(needed, CaptionFit::captionRoom(*option).width());

    design.window.resize(400, 300);
    EXPECT_EQ(option->y(), 35) << "the placed design holds";
    EXPECT_EQ(ElasticResizer::of(design.window), &resizer);
}

TEST(ElasticResizer, ScalesControlsWithTheAreaAMainWindowGivesThem) {
    QMainWindow window;
    auto* toolbar = window.addToolBar("Toolbar1");
    toolbar->addAction("Main Menu");
    auto* central = new QWidget;
    window.setCentralWidget(central);
    auto* panel = new QFrame(central);
    panel->setGeometry(100, 50, 200, 100);
    window.resize(400, 300);

    ElasticResizer resizer(window); // before the window was ever shown
    resizer.setEnabled(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QSize designedArea = central->size();
    window.resize(800, 600);

    const double x = double(central->width()) / designedArea.width();
    const double y = double(central->height()) / designedArea.height();
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_GT(y, 2.0); // the toolbar keeps its height: the area scales by 2, centred down
    const auto centredDown = [&] { return (central->height() - 2 * designedArea.height()) / 2; };
    EXPECT_EQ(panel->geometry(), QRect(200, 100 + centredDown(), 400, 200));
    EXPECT_EQ(toolbar->parentWidget(), &window);
    EXPECT_EQ(toolbar->width(), window.width()); // the main window still places its toolbar

    // Hiding the toolbar gives the area more height while the window keeps its size; showing it
    // again gives the area, and the panel, the height they had.
    const QRect withToolbar = panel->geometry();
    toolbar->hide();
    QCoreApplication::processEvents();
    EXPECT_GT(double(central->height()) / designedArea.height(), y);
    EXPECT_EQ(panel->geometry(), QRect(200, 100 + centredDown(), 400, 200));
    EXPECT_NE(panel->geometry(), withToolbar);
    toolbar->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->geometry(), withToolbar);
    EXPECT_DOUBLE_EQ(resizer.factor(*panel), 2.0);

    // The window's scale is the central area's, where its controls are, not the window's own.
    window.resize(800, 450);
    EXPECT_DOUBLE_EQ(resizer.scale(), double(central->height()) / designedArea.height());
    EXPECT_DOUBLE_EQ(resizer.scale(), resizer.factor(*panel));
}

} // namespace
