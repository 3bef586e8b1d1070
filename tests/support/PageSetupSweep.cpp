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
#include <optional>

namespace {

constexpr double kInch = 1440;
constexpr double kMillimetre = kInch / 25.4;
// A printer lists its papers in whole points.
constexpr double kPoint = 20;

// One of the units the dialog shows lengths in, to two places.
struct Unit {
    const char* name; // as the dialog's list of units names it
    double twips;     // in one of the unit
};
constexpr Unit kInches{"Inches", kInch};
constexpr Unit kMillimetres{"Millimeters", kMillimetre};

// Margins as typed in one of the dialog's units: each side its own, so that a side taken for
// another shows.
struct Margins {
    Unit unit;
    double left, top, right, bottom;
};
constexpr Margins kMargins[] = {
    {kInches, 0.40, 0.55, 0.70, 0.85},
    {kMillimetres, 12.5, 7.5, 20, 15},
};

// A paper as Page Setup offers it: its place in the dialog's list and its size in twips, as
// listed or, for the custom paper, as typed (in the unit it was typed in) before the page is
// turned.
struct Paper {
    QString name;
    int item;
    QSizeF size;
    std::optional<Unit> typedIn; // the custom paper's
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
            papers.append({list.itemText(item),
                           item,
                           paper.definitionSize() * twipsPer(paper.definitionUnits()),
                           {}});
            continue;
        }
        // Sizes the other unit shows only rounded, to two places, as well as whole ones.
        const struct {
            const char* shape;
            Unit unit;
            double width, height;
        } shapes[] = {
            {"wider than tall", kInches, 7, 5},
            {"taller than wide", kInches, 5, 7},
            {"square", kInches, 6, 6},
            {"of odd inches", kInches, 5.33, 7.17},
            {"in millimetres", kMillimetres, 100, 150},
            {"of odd millimetres", kMillimetres, 127.3, 190.7},
            {"of odd millimetres wider than tall", kMillimetres, 190.7, 127.3},
        };
        for (const auto& shape : shapes) {
            papers.append({list.itemText(item) + " " + shape.shape, item,
                           QSizeF(shape.width, shape.height) * shape.unit.twips, shape.unit});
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

void chooseUnit(QPageSetupDialog& dialog, const Unit& unit) {
    auto& units = child<QComboBox>(dialog, "unitCombo");
    units.setCurrentIndex(units.findText(unit.name, Qt::MatchStartsWith));
    emit units.activated(units.currentIndex());
}

// Chooses the paper (typing the custom paper's size in its unit), the orientation, then the
// margins in theirs, as a person goes down the dialog.
void choose(QPageSetupDialog& dialog, const Paper& paper, bool landscape, const Margins& margins) {
    child<QComboBox>(dialog, "pageSizeCombo").setCurrentIndex(paper.item);
    if (paper.typedIn) {
        chooseUnit(dialog, *paper.typedIn);
        child<QDoubleSpinBox>(dialog, "pageWidth")
            .setValue(paper.size.width() / paper.typedIn->twips);
        child<QDoubleSpinBox>(dialog, "pageHeight")
            .setValue(paper.size.height() / paper.typedIn->twips);
    }
    child<QRadioButton>(dialog, landscape ? "landscape" : "portrait").click();
    chooseUnit(dialog, margins.unit);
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
                margins.unit.twips;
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
                        .arg(paper.name, landscape ? "landscape" : "portrait", margins.unit.name)
                        .toStdString());
                const QSizeF paperSize = landscape ? paper.size.transposed() : paper.size;
                const PageGeometry wanted{paperSize.width(),
                                          paperSize.height(),
                                          margins.left * margins.unit.twips,
                                          margins.top * margins.unit.twips,
                                          margins.right * margins.unit.twips,
                                          margins.bottom * margins.unit.twips};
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
                EXPECT_TRUE(shown.unit.startsWith(margins.unit.name)) << shown.unit.toStdString();
                EXPECT_NEAR(shown.paper.width(), set.width, kPoint) << "shown again";
                EXPECT_NEAR(shown.paper.height(), set.height, kPoint) << "shown again";
                EXPECT_DOUBLE_EQ(shown.left, margins.left);
                EXPECT_DOUBLE_EQ(shown.top, margins.top);
                EXPECT_DOUBLE_EQ(shown.right, margins.right);
                EXPECT_DOUBLE_EQ(shown.bottom, margins.bottom);
                EXPECT_TRUE(samePage(preview.layout().page(), set, 0)) << "after OK alone";
                EXPECT_EQ(preview.orientation(), orientation) << "after OK alone";

                // The dialog's other unit shows the same page, rounded.
                ASSERT_TRUE(pageSetup(preview, dialogs, [&](QPageSetupDialog& dialog) {
                    chooseUnit(dialog, margins.unit.twips == kInch ? kMillimetres : kInches);
                }));
                EXPECT_TRUE(samePage(preview.layout().page(), set, 0)) << "after the unit alone";
                EXPECT_EQ(preview.orientation(), orientation) << "after the unit alone";

                if (paper.typedIn) {
                    // A side typed a step from the one shown, on the side of its exact size: the
                    // nearest to it of any typed, and still typed.
                    double typed = 0;
                    ASSERT_TRUE(pageSetup(preview, dialogs, [&](QPageSetupDialog& dialog) {
                        auto& width = child<QDoubleSpinBox>(dialog, "pageWidth");
                        const double exact = set.width / margins.unit.twips;
                        width.setValue(width.value() + (width.value() < exact ? 0.01 : -0.01));
                        typed = width.value();
                    }));
                    PageGeometry edited = set;
                    edited.width = typed * margins.unit.twips;
                    EXPECT_TRUE(samePage(preview.layout().page(), edited, 0))
                        << "after typing " << typed;
                }
                EXPECT_TRUE(dialogs.shown.isEmpty())
                    << dialogs.shownTexts().join('\n').toStdString();
            }
        }
    }
}
