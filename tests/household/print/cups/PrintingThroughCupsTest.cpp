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
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The size of each page of a PDF file in points, as poppler's pdfinfo reads it; empty when it
// cannot be read.
QList<QSizeF> papersOf(const QString& pdfFile) {
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {"-f", "1", "-l", "9999", pdfFile});
    pdfinfo.waitForFinished();
    static const QRegularExpression size(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)");
    QList<QSizeF> papers;
    for (auto pages = size.globalMatch(QString::fromUtf8(pdfinfo.readAll())); pages.hasNext();) {
        const QRegularExpressionMatch page = pages.next();
        papers.append(QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble()));
    }
    return papers;
}

QSizeF firstPaperOf(const QString& pdfFile) {
    return papersOf(pdfFile).value(0);
}

// Whether a printed sheet is the paper of a page of this size in points, within a point: the print
// system prints a page wider than tall turned on its sheet, as it comes from the tray, and cuts a
// custom paper to whole points.
testing::AssertionResult isPaperOf(const QSizeF& sheet, const QSizeF& page) {
    const bool across = std::abs(std::min(sheet.width(), sheet.height()) -
                                 std::min(page.width(), page.height())) <= 1;
    const bool down = std::abs(std::max(sheet.width(), sheet.height()) -
                               std::max(page.width(), page.height())) <= 1;
    if (across && down) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "a sheet of " << sheet.width() << " x " << sheet.height() << " points for a page of "
           << page.width() << " x " << page.height();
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
        // Within a point of a paper Qt names that the queue does not list.
        {"5.83 by 7.87 inches, Double Postcard's size",
         {5.83 * inch, 7.87 * inch, 0.5 * inch, 0.5 * inch, 0.5 * inch, 0.5 * inch},
         "Custom",
         false},
        {"7.5 by 10 inches landscape, Executive's size in Qt",
         {10 * inch, 7.5 * inch, inch, inch, inch, inch},
         "Custom",
         true},
        {"7.87 by 5.83 inches landscape, Double Postcard's size, listed wider than tall",
         {7.87 * inch, 5.83 * inch, 0.5 * inch, 0.5 * inch, 0.5 * inch, 0.5 * inch},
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
        // The job is sent on its page as it lies, landscape wider than tall.
        const QSizeF sent = firstPaperOf(cups->lastSentDocument());
        EXPECT_NEAR(sent.width(), c.page.width / 20, 1);
        EXPECT_NEAR(sent.height(), c.page.height / 20, 1);
        EXPECT_TRUE(isPaperOf(firstPaperOf(*printout), QSizeF(c.page.width, c.page.height) / 20));
        const QList<PdfWords::Word> words =
            PdfWords::read(*printout).value_or(QList<PdfWords::Word>{});
        ASSERT_EQ(words.size(), 1);
        EXPECT_EQ(words[0].box.height() > words[0].box.width(), c.landscape) << "turned";
    }
}

// The papers the test queue lists by name, as its PPD gives them, in points.
constexpr struct {
    const char* name;
    double width, height;
} kPapersOfTheQueue[] = {
    {"Letter", 612, 792}, {"Legal", 612, 1008}, {"Executive", 522, 756},
    {"A4", 595, 842},     {"A5", 420, 595},     {"A6", 297, 420},
};

// The queue's name for a paper of this size in points, either way round, within a point.
std::optional<QString> queueNameOf(const QSizeF& paper) {
    for (const auto& listed : kPapersOfTheQueue) {
        for (const QSizeF& way : {paper, paper.transposed()}) {
            if (std::abs(way.width() - listed.width) <= 1 &&
                std::abs(way.height() - listed.height) <= 1) {
                return QString(listed.name);
            }
        }
    }
    return std::nullopt;
}

// Every paper Qt names, taller than wide and wider than tall, and papers a family types within a
// point of a named one, printed through a queue that lists six papers by name: every printed page
// is the paper chosen, whether the queue lists its name or not (a name it does not know it prints
// on its default paper), and a paper the queue lists still goes to it by its name.
TEST_F(PrintingThroughCupsTest, EveryPaperPrintsOnItsOwnSizeWhetherTheQueueListsItsNameOrNot) {
    constexpr double inch = 1440;
    constexpr double mm = inch / 25.4;
    struct Paper {
        QString name;
        QSizeF size; // twips
    };
    QList<Paper> papers;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        if (id == QPageSize::Custom) {
            continue;
        }
        const QPageSize named{QPageSize::PageSizeId(id)};
        papers.append({named.name(), named.definitionSize() *
                                         (named.definitionUnits() == QPageSize::Inch ? inch : mm)});
    }
    papers.append({{"148 x 200 mm", QSizeF(148, 200) * mm},
                   {"5.83 x 7.87 in", QSizeF(5.83, 7.87) * inch},
                   {"7.5 x 10 in", QSizeF(7.5, 10) * inch},
                   {"14.875 x 11 in", QSizeF(14.875, 11) * inch},
                   {"120 x 230 mm", QSizeF(120, 230) * mm}});
    for (const Paper& paper : papers) {
        for (const bool wide : {false, true}) {
            const QSizeF lying = (paper.size.width() > paper.size.height()) == wide
                                     ? paper.size
                                     : paper.size.transposed();
            if (wide && lying.width() == lying.height()) {
                continue; // a square page is the same either way
            }
            SCOPED_TRACE(QString("%1, %2")
                             .arg(paper.name, wide ? "wider than tall" : "taller than wide")
                             .toStdString());
            // Two pages, which the test reads by their sizes alone, printed as the print
            // dialog's OK prints them on the default printer (the test above goes through the
            // dialogs).
            const Printer::Job job{paper.name,
                                   pageLayoutOf({lying.width(), lying.height(), 0, 0, 0, 0}), 2,
                                   [](QPainter&, int) {}};
            QPrinter printer(QPrinter::HighResolution);
            if (printJob(printer, job) != Printer::Result::Printed) {
                ADD_FAILURE() << "not printed";
                continue;
            }
            const std::optional<QString> printout = cups->nextPrintout();
            if (!printout) {
                ADD_FAILURE() << cups->failure().value_or("").toStdString();
                continue;
            }
            const QSizeF points = lying / 20;
            const QList<QSizeF> sheets = papersOf(*printout);
            EXPECT_EQ(sheets.size(), job.pageCount);
            for (const QSizeF& sheet : sheets) {
                EXPECT_TRUE(isPaperOf(sheet, points));
            }
            const std::optional<QString> listed = queueNameOf(points);
            if (listed) {
                SCOPED_TRACE("by its name");
                EXPECT_EQ(cups->lastSentOption("media").value_or("none").toStdString(),
                          listed->toStdString());
                EXPECT_EQ(cups->lastSentOption("PageSize").value_or("none").toStdString(), "none");
            }
        }
    }
}

} // namespace
