// Margins typed in the desktop's Page Setup come back as typed when it opens again, in the unit
// they were typed in, and OK alone changes none of them nor the paper.
#include "PageSetupSweep.h"
#include "PrintJob.h"
#include "QtPrinter.h"
#include "SamePage.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPageSetupDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Shown {
    QString unit;
    double top = 0;
    double bottom = 0;
};

// Runs Page Setup over layout; what it showed, after typing top and bottom margins in unit when
// asked to.
Shown pageSetup(QPageLayout& layout, const QString& unit = {}, double top = 0, double bottom = 0) {
    Shown shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* units = dialog->findChild<QComboBox*>("unitCombo");
        auto* topMargin = dialog->findChild<QDoubleSpinBox*>("topMargin");
        auto* bottomMargin = dialog->findChild<QDoubleSpinBox*>("bottomMargin");
        ASSERT_TRUE(units && topMargin && bottomMargin);
        if (!unit.isEmpty()) {
            const int typedIn = units->findText(unit, Qt::MatchStartsWith);
            units->setCurrentIndex(typedIn);
            emit units->activated(typedIn);
            topMargin->setValue(top);
            bottomMargin->setValue(bottom);
        }
        shown = {units->currentText(), topMargin->value(), bottomMargin->value()};
        dialog->accept();
    });
    EXPECT_TRUE(QtPrinter().pageSetup(layout, nullptr));
    return shown;
}

TEST(PageSetupMarginsTest, MarginsComeBackAsTyped) {
    constexpr double inch = 1440;
    constexpr double mm = inch / 25.4;
    const struct {
        const char* unit;
        double top, bottom; // typed
        double twips;       // of the unit
    } cases[] = {
        {"Inches", 0.70, 0.30, inch},
        {"Millimeters", 17.5, 7.6, mm},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        QPageLayout layout = pageLayoutOf({8.5 * inch, 11 * inch, inch, inch, inch, inch});
        pageSetup(layout, c.unit, c.top, c.bottom);
        const PageGeometry typed{8.5 * inch,      11 * inch, inch,
                                 c.top * c.twips, inch,      c.bottom * c.twips};
        EXPECT_TRUE(samePage(pageGeometryOf(layout), typed, 1e-6));
        for (int again = 0; again < 2; ++again) {
            QPageLayout reopened = pageLayoutOf(pageGeometryOf(layout));
            const Shown shown = pageSetup(reopened);
            EXPECT_TRUE(shown.unit.startsWith(c.unit)) << shown.unit.toStdString();
            EXPECT_DOUBLE_EQ(shown.top, c.top);
            EXPECT_DOUBLE_EQ(shown.bottom, c.bottom);
            EXPECT_TRUE(samePage(pageGeometryOf(reopened), typed, 1e-6));
            layout = reopened;
        }
    }
}

// Without a printer as with one, OK alone keeps the paper and its orientation.
TEST(PageSetupMarginsTest, OkAloneKeepsThePaper) {
    constexpr double inch = 1440;
    constexpr double mm = inch / 25.4;
    const PageGeometry pages[] = {
        {210 * mm, 148 * mm, 20 * mm, 15 * mm, 20 * mm, 15 * mm},
        {4 * inch, 4 * inch, 0.5 * inch, 0.5 * inch, 0.5 * inch, 0.5 * inch},
        {3.5 * inch, 3.5 * inch, 5 * mm, 5 * mm, 5 * mm, 5 * mm},
        {14 * inch, 8.5 * inch, inch, inch, inch, inch},
    };
    for (const PageGeometry& page : pages) {
        SCOPED_TRACE(page.width);
        QPageLayout layout = pageLayoutOf(page);
        for (int again = 0; again < 2; ++again) {
            pageSetup(layout);
            EXPECT_TRUE(samePage(pageGeometryOf(layout), page, 1e-6));
        }
    }
}

// Without a printer Page Setup offers every paper Qt knows.
TEST(PageSetupMarginsTest, OkAloneKeepsEveryPaperInEachOrientationWithItsMargins) {
    expectOkAloneKeepsEveryPaperSetInPageSetup();
}

} // namespace
