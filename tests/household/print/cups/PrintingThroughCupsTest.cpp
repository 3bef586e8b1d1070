// What a family chooses in the print dialog and Page Setup reaches a real print system as chosen:
// a cupsd of the test's own, whose queue writes the pages it would send to its printer to a PDF
// file, read back page by page.
#include "PdfWords.h"
#include "PrintJob.h"
#include "PrivateCups.h"
#include "QtPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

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
        return pages.join(' ').toStdString();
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
        {"odd pages, reversed", 6, 0, 0, Set::Odd, true, 1, false, "Page5 Page3 Page1"},
        {"even pages, reversed", 6, 0, 0, Set::Even, true, 1, false, "Page6 Page4 Page2"},
        {"odd pages", 6, 0, 0, Set::Odd, false, 1, false, "Page1 Page3 Page5"},
        {"pages 2-5, even, reversed", 6, 2, 5, Set::Even, true, 1, false, "Page4 Page2"},
        {"pages 2-5, odd, reversed", 6, 2, 5, Set::Odd, true, 1, false, "Page5 Page3"},
        {"pages 2-4, reversed", 6, 2, 4, Set::All, true, 1, false, "Page4 Page3 Page2"},
        {"pages 2-5, even", 6, 2, 5, Set::Even, false, 1, false, "Page2 Page4"},
        {"two copies, collated, reversed", 3, 0, 0, Set::All, true, 2, true,
         "Page3 Page2 Page1 Page3 Page2 Page1"},
        {"two copies, not collated, reversed", 3, 0, 0, Set::All, true, 2, false,
         "Page3 Page3 Page2 Page2 Page1 Page1"},
        {"two copies, collated", 2, 0, 0, Set::All, false, 2, true, "Page1 Page2 Page1 Page2"},
        {"pages 2-3, two copies, collated, reversed", 4, 2, 3, Set::All, true, 2, true,
         "Page3 Page2 Page3 Page2"},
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

} // namespace
