// What a family chooses in the print dialog and Page Setup reaches a real print system as chosen:
// a cupsd of the test's own, whose queue writes the pages it would send to its printer to a PDF
// file, read back page by page.
#include "PageSetupSweep.h"
#include "PdfWords.h"
#include "PrintJob.h"
#include "PrivateCups.h"
#include "QtPrinter.h"
#include "SamePage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

class PrintingThroughCupsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cups = std::make_unique<PrivateCups>(); }
    static void TearDownTestSuite() { cups.reset(); }

    void SetUp() override {
        ASSERT_FALSE(cups->failure()) << cups->failure()->toStdString();
        ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), "pdf-paper");
    }

    // The text of each printed page, blank sheets left out (CUPS adds one to an odd number of
    // even pages, so that they back the odd ones when the stack is turned over).
    static std::string printedPages() {
        const std::optional<QString> printout = cups->nextPrintout();
        if (!printout) {
            ADD_FAILURE() << cups->failure().value_or("").toStdString();
            return {};
        }
        QStringList pages = PdfWords::pageTexts(*printout).value_or(QStringList{"unreadable"});
        pages.removeAll(QString());
        return pages.join(" | ").toStdString();
    }

    static std::unique_ptr<PrivateCups> cups;
};

std::unique_ptr<PrivateCups> PrintingThroughCupsTest::cups;

// A job of pages that say which they are: "Page1", "Page2", ...
Printer::Job numberedPages(int count) {
    return {"Pages", letterPageLayout(), count, [](QPainter& painter, int page) {
                QFont font("DejaVu Sans");
                font.setPixelSize(240); // twips: 12 points
                painter.setFont(font);
                painter.drawText(QPointF(1440, 1440), QString("Page%1").arg(page + 1));
            }};
}

// The size of a PDF file's first page in points, as poppler's pdfinfo reads it; empty when it
// cannot be read.
QSizeF firstPaperOf(const QString& pdfFile) {
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {pdfFile});
    pdfinfo.waitForFinished();
    static const QRegularExpression size(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)");
    const QRegularExpressionMatch match = size.match(QString::fromUtf8(pdfinfo.readAll()));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

// Runs what answers the next modal dialog once it shows.
template <typename Dialog> void whenShown(const std::function<void(Dialog&)>& answer) {
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

template <typename Widget> Widget& child(QWidget& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
}

TEST_F(PrintingThroughCupsTest, ThePagesChosenInThePrintDialogComeOutInTheOrderAndCopiesChosen) {
    enum class Set { All, Odd, Even };
    const struct {
        const char* name;
        int pageCount;
        int from, to; // 0: every page
        Set set;
        bool reverse;
        int copies;
        bool collate;
        const char* printed;
    } cases[] = {
        {"odd pages, reversed", 6, 0, 0, Set::Odd, true, 1, false, "Page5 | Page3 | Page1"},
        {"even pages, reversed", 6, 0, 0, Set::Even, true, 1, false, "Page6 | Page4 | Page2"},
        {"odd pages", 6, 0, 0, Set::Odd, false, 1, false, "Page1 | Page3 | Page5"},
        {"pages 2-5, even, reversed", 6, 2, 5, Set::Even, true, 1, false, "Page4 | Page2"},
        {"pages 2-5, odd, reversed", 6, 2, 5, Set::Odd, true, 1, false, "Page5 | Page3"},
        {"pages 2-4, reversed", 6, 2, 4, Set::All, true, 1, false, "Page4 | Page3 | Page2"},
        {"pages 2-5, even", 6, 2, 5, Set::Even, false, 1, false, "Page2 | Page4"},
        {"two copies, collated, reversed", 3, 0, 0, Set::All, true, 2, true,
         "Page3 | Page2 | Page1 | Page3 | Page2 | Page1"},
        {"two copies, not collated, reversed", 3, 0, 0, Set::All, true, 2, false,
         "Page3 | Page3 | Page2 | Page2 | Page1 | Page1"},
        {"two copies, collated", 2, 0, 0, Set::All, false, 2, true,
         "Page1 | Page2 | Page1 | Page2"},
        {"pages 2-3, two copies, collated, reversed", 4, 2, 3, Set::All, true, 2, true,
         "Page3 | Page2 | Page3 | Page2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        whenShown<QPrintDialog>([&c](QPrintDialog& dialog) {
            if (c.from > 0) {
                child<QRadioButton>(dialog, "printRange").setChecked(true);
                child<QSpinBox>(dialog, "from").setValue(c.from);
                child<QSpinBox>(dialog, "to").setValue(c.to);
            }
            auto& set = child<QComboBox>(dialog, "pageSetCombo");
            set.setCurrentIndex(static_cast<int>(c.set));
            child<QCheckBox>(dialog, "reverse").setChecked(c.reverse);
            child<QSpinBox>(dialog, "copies").setValue(c.copies);
            child<QCheckBox>(dialog, "collate").setChecked(c.collate);
            dialog.accept();
        });
        ASSERT_EQ(QtPrinter().print(numberedPages(c.pageCount), nullptr), Printer::Result::Printed);
        EXPECT_EQ(printedPages(), c.printed);
    }
}

// The print dialog's printer properties offer pages per sheet for the job it prints: it gets them,
// with the order chosen beside them.
TEST_F(PrintingThroughCupsTest, PagesPerSheetChosenInThePrintersPropertiesReachThePrinter) {
    whenShown<QPrintDialog>([](QPrintDialog& dialog) {
        whenShown<QDialog>([](QDialog& properties) {
            auto& perSheet = child<QComboBox>(properties, "pagesPerSheetCombo");
            perSheet.setCurrentIndex(perSheet.findText("2", Qt::MatchStartsWith));
            properties.accept();
        });
        child<QPushButton>(dialog, "properties").click();
        child<QCheckBox>(dialog, "reverse").setChecked(true);
        dialog.accept();
    });
    ASSERT_EQ(QtPrinter().print(numberedPages(4), nullptr), Printer::Result::Printed);
    EXPECT_EQ(printedPages(), "Page3 Page4 | Page1 Page2");
}

// With a printer Page Setup offers the papers it lists, and its custom paper.
TEST_F(PrintingThroughCupsTest, OkAloneKeepsEveryPaperOfThePrinterInEachOrientationWithItsMargins) {
    expectOkAloneKeepsEveryPaperSetInPageSetup();
}

// Page Setup shows the paper, orientation and margins chosen in it before, and OK alone changes
// none of them; a job on that page comes out on that paper. Pages per sheet is not offered there:
// the job printed later would never get it.
TEST_F(PrintingThroughCupsTest, PageSetupReopensOnThePaperChosenAndTheJobPrintsOnIt) {
    constexpr double inch = 1440;
    constexpr double mm = inch / 25.4;
    const struct {
        const char* name;
        PageGeometry page;
        const char* paper; // as Page Setup names it
        bool landscape;
    } cases[] = {
        {"A5 landscape", {210 * mm, 148 * mm, 20 * mm, 15 * mm, 20 * mm, 15 * mm}, "A5", true},
        {"Letter", {8.5 * inch, 11 * inch, inch, 0.7 * inch, inch, 0.3 * inch}, "Letter", false},
        {"Executive", {7.25 * inch, 10.5 * inch, inch, inch, inch, inch}, "Executive", false},
        {"Legal landscape", {14 * inch, 8.5 * inch, inch, inch, inch, inch}, "Legal", true},
        {"4 by 4 inches",
         {4 * inch, 4 * inch, 0.5 * inch, 0.5 * inch, 0.5 * inch, 0.5 * inch},
         "Custom",
         false},
        {"5 by 7 inches landscape",
         {7 * inch, 5 * inch, 0.4 * inch, 0.55 * inch, 0.7 * inch, 0.85 * inch},
         "Custom",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Chosen in Page Setup over a letter page with the case's margins, then opened again
        // twice and left with OK. Between setups the page is kept as the program keeps it, in
        // twips.
        PageGeometry page{8.5 * inch, 11 * inch,    c.page.left,
                          c.page.top, c.page.right, c.page.bottom};
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round == 0 ? "chosen" : "opened again");
            QString shown;
            bool landscape = false;
            bool pagesPerSheet = true;
            whenShown<QPageSetupDialog>([&](QPageSetupDialog& dialog) {
                auto& papers = child<QComboBox>(dialog, "pageSizeCombo");
                auto& turned = child<QRadioButton>(dialog, "landscape");
                if (round == 0) {
                    papers.setCurrentIndex(papers.findText(c.paper));
                    if (papers.currentText() == "Custom") {
                        auto& units = child<QComboBox>(dialog, "unitCombo");
                        units.setCurrentIndex(units.findText("Inches", Qt::MatchStartsWith));
                        emit units.activated(units.currentIndex());
                        // Typed upright, then turned.
                        const double across = std::min(c.page.width, c.page.height);
                        const double down = std::max(c.page.width, c.page.height);
                        child<QDoubleSpinBox>(dialog, "pageWidth").setValue(across / inch);
                        child<QDoubleSpinBox>(dialog, "pageHeight").setValue(down / inch);
                    }
                    (c.landscape ? turned : child<QRadioButton>(dialog, "portrait")).click();
                }
                shown = papers.currentText();
                landscape = turned.isChecked();
                pagesPerSheet =
                    child<QWidget>(dialog, "pagesPerSheetButtonGroup").isVisibleTo(&dialog);
                dialog.accept();
            });
            QPageLayout layout = pageLayoutOf(page);
            ASSERT_TRUE(QtPrinter().pageSetup(layout, nullptr));
            page = pageGeometryOf(layout);
            EXPECT_EQ(shown.toStdString(), c.paper);
            EXPECT_EQ(landscape, c.landscape);
            EXPECT_FALSE(pagesPerSheet) << "pages per sheet offered, which the job never gets";
            EXPECT_TRUE(samePage(page, c.page, 1e-6));
        }
        Printer::Job job = numberedPages(1);
        job.layout = pageLayoutOf(page);
        whenShown<QPrintDialog>([](QPrintDialog& dialog) { dialog.accept(); });
        ASSERT_EQ(QtPrinter().print(job, nullptr), Printer::Result::Printed);
        const std::optional<QString> printout = cups->nextPrintout();
        ASSERT_TRUE(printout) << cups->failure().value_or("").toStdString();
        // The job is sent on its page as it lies, landscape wider than tall; the print system
        // prints a landscape page turned on the sheet, as it comes from the tray.
        const QSizeF sent = firstPaperOf(cups->lastSentDocument());
        EXPECT_NEAR(sent.width(), c.page.width / 20, 1);
        EXPECT_NEAR(sent.height(), c.page.height / 20, 1);
        const QSizeF sheet = firstPaperOf(*printout);
        EXPECT_NEAR(std::min(sheet.width(), sheet.height()),
                    std::min(c.page.width, c.page.height) / 20, 1);
        EXPECT_NEAR(std::max(sheet.width(), sheet.height()),
                    std::max(c.page.width, c.page.height) / 20, 1);
        const QList<PdfWords::Word> words =
            PdfWords::read(*printout).value_or(QList<PdfWords::Word>{});
        ASSERT_EQ(words.size(), 1);
        EXPECT_EQ(words[0].box.height() > words[0].box.width(), c.landscape) << "turned";
    }
}

} // namespace
