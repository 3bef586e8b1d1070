#include "PageSetupSweep.h"

#include "FakePlatform.h"
#include "PrintPreview.h"
#include "QtPrinter.h"
#include "ReadableRoom.h"
#include "SamePage.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr double kInch = 1440;
constexpr double kMillimetre = kInch / 25.4;
// A printer lists its papers in whole points.
constexpr double kPoint = 20;

// Margins as typed in one of the dialog's units: each side its own, so that a side taken for
// another shows.
struct Margins {
    const char* unit; // as the dialog's list of units names it
    double twips;     // in one of the unit
    double left, top, right, bottom;
};
constexpr Margins kMargins[] = {
    {"Inches", kInch, 0.40, 0.55, 0.70, 0.85},
    {"Millimeters", kMillimetre, 12.5, 7.5, 20, 15},
};

// A paper as Page Setup offers it: its place in the dialog's list and its size in twips, as
// listed or, for the custom paper, as typed before the page is turned.
struct Paper {
    QString name;
    int item;
    QSizeF size;
    bool custom;
};

// Qt defines its papers in millimetres or inches (its sizes in other units are rounded), a
// printer's in points.
double twipsPer(QPageSize::Unit unit) {
    switch (unit) {
    case QPageSize::Millimeter:
        return kMillimetre;
    case QPageSize::Inch:
        return kInch;
    default:
        EXPECT_EQ(unit, QPageSize::Point);
        return kPoint;
    }
}

template <typename Widget> Widget& child(QWidget& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
}

// Every paper the dialog lists, its custom paper typed in three shapes.
QList<Paper> papersOffered() {
    QPrinter printer;
    QPageSetupDialog dialog(&printer);
    auto& list = child<QComboBox>(dialog, "pageSizeCombo");
    QList<Paper> papers;
    for (int item = 0; item < list.count(); ++item) {
        const QVariant listed = list.itemData(item);
        if (listed.isValid()) {
            const QPageSize paper = listed.value<QPageSize>();
            papers.append({list.itemText(item), item,
                           paper.definitionSize() * twipsPer(paper.definitionUnits()), false});
            continue;
        }
        const struct {
            const char* shape;
            double width, height; // inches
        } shapes[] = {{"wider than tall", 7, 5}, {"taller than wide", 5, 7}, {"square", 6, 6}};
        for (const auto& shape : shapes) {
            papers.append({list.itemText(item) + " " + shape.shape, item,
                           QSizeF(shape.width, shape.height) * kInch, true});
        }
    }
    return papers;
}

// Runs the preview's Page Setup, doing what answer does in the dialog once it shows, then OK;
// whether a page was taken.
bool pageSetup(PrintPreview& preview, FakeDialogs& dialogs,
               const std::function<void(QPageSetupDialog&)>& answer) {
    QTimer::singleShot(0, [&answer] {
        auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
        dialog->accept();
    });
    return preview.pageSetup(dialogs);
}

// Chooses the unit of the margins, the paper (typing the custom paper's size), the orientation,
// then the margins, as a person goes down the dialog.
void choose(QPageSetupDialog& dialog, const Paper& paper, bool landscape, const Margins& margins) {
    auto& units = child<QComboBox>(dialog, "unitCombo");
    units.setCurrentIndex(units.findText(margins.unit, Qt::MatchStartsWith));
    emit units.activated(units.currentIndex());
    child<QComboBox>(dialog, "pageSizeCombo").setCurrentIndex(paper.item);
    if (paper.custom) {
        child<QDoubleSpinBox>(dialog, "pageWidth").setValue(paper.size.width() / margins.twips);
        child<QDoubleSpinBox>(dialog, "pageHeight").setValue(paper.size.height() / margins.twips);
    }
    child<QRadioButton>(dialog, landscape ? "landscape" : "portrait").click();
    child<QDoubleSpinBox>(dialog, "leftMargin").setValue(margins.left);
    child<QDoubleSpinBox>(dialog, "topMargin").setValue(margins.top);
    child<QDoubleSpinBox>(dialog, "rightMargin").setValue(margins.right);
    child<QDoubleSpinBox>(dialog, "bottomMargin").setValue(margins.bottom);
}

// What the dialog shows of the page when it opens: the paper as it lies, in twips (a named
// paper by its name and orientation, the custom paper by its sides), and the margins in the
// dialog's unit.
struct Shown {
    QSizeF paper;
    QString unit;
    double left = 0, top = 0, right = 0, bottom = 0;
};

Shown shownIn(QPageSetupDialog& dialog, const Margins& margins) {
    const QVariant named = child<QComboBox>(dialog, "pageSizeCombo").currentData();
    QSizeF paper;
    if (named.isValid()) {
        const QPageSize listed = named.value<QPageSize>();
        paper = listed.definitionSize() * twipsPer(listed.definitionUnits());
        if (child<QRadioButton>(dialog, "landscape").isChecked()) {
            paper.transpose();
        }
    } else {
        paper = QSizeF(child<QDoubleSpinBox>(dialog, "pageWidth").value(),
                       child<QDoubleSpinBox>(dialog, "pageHeight").value()) *
                margins.twips;
    }
    return {paper,
            child<QComboBox>(dialog, "unitCombo").currentText(),
            child<QDoubleSpinBox>(dialog, "leftMargin").value(),
            child<QDoubleSpinBox>(dialog, "topMargin").value(),
            child<QDoubleSpinBox>(dialog, "rightMargin").value(),
            child<QDoubleSpinBox>(dialog, "bottomMargin").value()};
}

} // namespace

void expectOkAloneKeepsEveryPaperSetInPageSetup() {
    FakeDialogs dialogs;
    FakeClipboard clipboard;
    QtPrinter printer;
    PrintPreview preview(printer, clipboard);
    const QList<Paper> papers = papersOffered();
    ASSERT_FALSE(papers.isEmpty());
    for (const Paper& paper : papers) {
        for (const bool landscape : {false, true}) {
            for (const Margins& margins : kMargins) {
                SCOPED_TRACE(
                    QString("%1, %2, margins in %3")
                        .arg(paper.name, landscape ? "landscape" : "portrait", margins.unit)
                        .toStdString());
                const QSizeF paperSize = landscape ? paper.size.transposed() : paper.size;
                const PageGeometry wanted{paperSize.width(),
                                          paperSize.height(),
                                          margins.left * margins.twips,
                                          margins.top * margins.twips,
                                          margins.right * margins.twips,
                                          margins.bottom * margins.twips};
                if (ReadableRoom::shortOfRoom(wanted)) {
                    continue; // refused when set
                }
                preview.layout().setPage(PageGeometry{});
                ASSERT_TRUE(pageSetup(preview, dialogs, [&](QPageSetupDialog& dialog) {
                    choose(dialog, paper, landscape, margins);
                }));
                const PageGeometry set = preview.layout().page();
                EXPECT_TRUE(samePage(set, wanted, kPoint)) << "as chosen";
                const int orientation = preview.orientation();

                Shown shown;
                ASSERT_TRUE(pageSetup(preview, dialogs, [&](QPageSetupDialog& dialog) {
                    shown = shownIn(dialog, margins);
                }));
                EXPECT_TRUE(shown.unit.startsWith(margins.unit)) << shown.unit.toStdString();
                EXPECT_NEAR(shown.paper.width(), set.width, kPoint) << "shown again";
                EXPECT_NEAR(shown.paper.height(), set.height, kPoint) << "shown again";
                EXPECT_DOUBLE_EQ(shown.left, margins.left);
                EXPECT_DOUBLE_EQ(shown.top, margins.top);
                EXPECT_DOUBLE_EQ(shown.right, margins.right);
                EXPECT_DOUBLE_EQ(shown.bottom, margins.bottom);
                EXPECT_TRUE(samePage(preview.layout().page(), set, 1e-6)) << "after OK alone";
                EXPECT_EQ(preview.orientation(), orientation) << "after OK alone";
                EXPECT_TRUE(dialogs.shown.isEmpty())
                    << dialogs.shownTexts().join('\n').toStdString();
            }
        }
    }
}
