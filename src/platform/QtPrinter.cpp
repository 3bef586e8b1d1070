#include "QtPrinter.h"

#include "AltLettersTypeNothing.h"
#include "CustomPaper.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace {

constexpr double kTwipsPerInch = 1440;

bool hasPrinter() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

// Qt's print system engine sends the job with the options of this property, names and values one
// after the other, as the print dialog left them (its CUPS support's job options).
constexpr auto kJobOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Sets one of the print system's options of the job, keeping the others the dialog chose.
void setJobOption(QPrinter& printer, const QString& name, const QString& value) {
    QStringList options = printer.printEngine()->property(kJobOptions).toStringList();
    const qsizetype at = options.indexOf(name);
    if (at >= 0 && at % 2 == 0 && at + 1 < options.size()) {
        options[at + 1] = value;
    } else {
        options << name << value;
    }
    printer.printEngine()->setProperty(kJobOptions, options);
}

// Whether the printer lists the paper by its name.
bool listsPaper(const QPrinter& printer, const QPageSize& paper) {
    const QList<QPageSize> listed = QPrinterInfo(printer).supportedPageSizes();
    return std::any_of(listed.begin(), listed.end(),
                       [&paper](const QPageSize& size) { return size.id() == paper.id(); });
}

// A print system prints a paper of a name it does not know on its default paper. So a named
// paper goes by its name only to a printer that lists it, and to a PDF file, which takes any
// paper; any other printer is given it by its size, as a custom paper, as a page of no name is,
// and prints it on paper of that size or refuses it. Nothing where the layout goes as it is.
std::optional<CustomPaper> bySizeFor(const QPrinter& printer, const QPageLayout& layout) {
    const QPageSize& paper = layout.pageSize();
    if (paper.id() == QPageSize::Custom || printer.outputFormat() != QPrinter::NativeFormat ||
        listsPaper(printer, paper)) {
        return std::nullopt;
    }
    // Exactly as the paper is defined, in millimetres or inches.
    QSizeF lying = paper.definitionSize();
    if (layout.orientation() == QPageLayout::Landscape) {
        lying.transpose();
    }
    return customPaper(lying, paper.definitionUnits(), layout.margins(), layout.units());
}

// The layout as the printer is given it, by its paper's name or by its size.
QPageLayout layoutFor(const QPrinter& printer, const QPageLayout& layout) {
    const std::optional<CustomPaper> bySize = bySizeFor(printer, layout);
    return bySize ? bySize->layout : layout;
}

// The job's paper and orientation, drawn on whole: the document's margins lie inside its pages
// already. Full-page mode is set last, since setting a page ends it.
bool setPaperOf(QPrinter& printer, const QPageLayout& layout) {
    const bool paper =
        printer.setPageSize(layout.pageSize()) && printer.setPageOrientation(layout.orientation());
    printer.setFullPage(true);
    return paper && printer.fullPage();
}

// Sends the job on its paper, by its name or by its size as the printer needs. A paper sent by its
// size is named to the print system by its size as its page size too, which its drivers read
// before the paper's name: Qt names a custom size that is exactly a named paper's by that name.
bool sendPaperOf(QPrinter& printer, const QPageLayout& layout) {
    const std::optional<CustomPaper> bySize = bySizeFor(printer, layout);
    if (!setPaperOf(printer, bySize ? bySize->layout : layout)) {
        return false;
    }
    if (bySize) {
        setJobOption(printer, QStringLiteral("PageSize"), bySize->name);
    }
    return true;
}

// Qt's page setup dialog shows a printer's paper as the printer's own settings give it (its
// default paper), not the paper of the printer it is given, and OK takes what it shows: the
// paper the printer was given is chosen in it, so it shows the paper chosen before. A paper the
// printer does not list is its custom paper, of the paper's size in the dialog's unit as it lies
// in the layout's orientation: the dialog reads its width and height across and down the page
// it shows, turning them back upright for a landscape page.
void showPaperOf(QPageSetupDialog& dialog, const QPageLayout& layout) {
    auto* papers = dialog.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    auto* units = dialog.findChild<QComboBox*>(QStringLiteral("unitCombo"));
    auto* width = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"));
    auto* height = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"));
    if (papers == nullptr || units == nullptr || width == nullptr || height == nullptr) {
        return;
    }
    int custom = -1;
    for (int item = 0; item < papers->count(); ++item) {
        const QVariant size = papers->itemData(item);
        if (!size.isValid()) {
            custom = item;
        } else if (size.value<QPageSize>().isEquivalentTo(layout.pageSize())) {
            papers->setCurrentIndex(item);
            return;
        }
    }
    if (custom >= 0) {
        papers->setCurrentIndex(custom);
        const auto unit = static_cast<QPageLayout::Unit>(units->currentData().toInt());
        const QSizeF shown = layout.fullRect(unit).size();
        width->setValue(shown.width());
        height->setValue(shown.height());
    }
}

// Pages per sheet chosen in the page setup would belong to a printer that is gone when the
// print dialog comes: the job would print one page a sheet whatever was chosen, so it is not
// offered there. The print dialog's printer properties offer it for the job it prints.
void offerNoPagesPerSheet(QPageSetupDialog& dialog) {
    if (auto* pagesPerSheet =
            dialog.findChild<QWidget*>(QStringLiteral("pagesPerSheetButtonGroup"))) {
        pagesPerSheet->hide();
    }
}

} // namespace

QPageLayout letterPageLayout() {
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                       QMarginsF(72, 72, 72, 72), QPageLayout::Point);
}

std::optional<QString> QtPrinter::fontFor(const QString& family) {
    // The desktop prints, and writes PDF files, with the fonts it shows.
    if (family.trimmed().isEmpty() || !QFontDatabase::hasFamily(family)) {
        return std::nullopt;
    }
    return QFontInfo(QFont(family)).family();
}

QString QtPrinter::substituteFor(const QString& family) {
    // A font asked for by name, with no style hint, is the face fontconfig matches to the name:
    // for "Times New Roman" a face of Times' widths where the desktop has one. A serif hint would
    // put the desktop's serif face before it.
    const QString matched = QFontInfo(QFont(family)).family();
    // A name fontconfig knows nothing of gets its default face, the same as any unknown name.
    const QString unknown = QFontInfo(QFont(QStringLiteral("Korvane No Such Family"))).family();
    if (!matched.isEmpty() && matched != unknown) {
        return matched;
    }
    QFont serif(family);
    serif.setStyleHint(QFont::Serif);
    return QFontInfo(serif).family();
}

QPageLayout QtPrinter::defaultPageLayout() {
    if (!hasPrinter()) {
        return letterPageLayout();
    }
    QPrinter printer;
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    layout.setMargins(QMarginsF(72, 72, 72, 72));
    return layout;
}

bool QtPrinter::pageSetup(QPageLayout& layout, QWidget* parent) {
    QPrinter printer;
    // The paper as the printer would be sent it: a paper it does not list is its custom paper.
    printer.setPageLayout(layoutFor(printer, layout));
    QPageSetupDialog dialog(&printer, parent);
    new AltLettersTypeNothing(dialog);
    showPaperOf(dialog, printer.pageLayout());
    offerNoPagesPerSheet(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    layout = printer.pageLayout();
    return true;
}

Printer::Result QtPrinter::print(const Job& job, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.title);
    setPaperOf(printer, layoutFor(printer, job.layout)); // what the dialog shows
    QPrintDialog dialog(&printer, parent);
    new AltLettersTypeNothing(dialog);
    dialog.setMinMax(1, std::max(1, job.pageCount));
    if (dialog.exec() != QDialog::Accepted) {
        return Result::Cancelled;
    }
    return printJob(printer, job);
}

std::vector<int> printedPages(int first, int last, const PrintCopies& copies) {
    std::vector<int> once;
    for (int page = first; page <= last; ++page) {
        once.push_back(page);
    }
    if (copies.lastPageFirst) {
        std::reverse(once.begin(), once.end());
    }
    std::vector<int> pages;
    const int count = std::max(1, copies.count);
    if (copies.collate) {
        for (int copy = 0; copy < count; ++copy) {
            pages.insert(pages.end(), once.begin(), once.end());
        }
    } else {
        for (const int page : once) {
            pages.insert(pages.end(), std::size_t(count), page);
        }
    }
    return pages;
}

Printer::Result printJob(QPrinter& printer, const Printer::Job& job) {
    // After the dialog: a printer or file chosen there may have brought its own paper.
    if (!sendPaperOf(printer, job.layout)) {
        return Printer::Result::Failed;
    }
    int first = 0;
    int last = job.pageCount - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(first, printer.fromPage() - 1);
        last = std::min(last, printer.toPage() - 1);
    }
    // The print system picks the dialog's page set (odd or even pages) by their place in the job
    // it is sent, and makes the copies: it is sent each page once, in order, and turns the order
    // round itself after picking, so that a page set printed last page first is the set's own
    // pages backwards. A PDF file has no page set, and its engine makes no copies and keeps the
    // order: those are painted here.
    const bool printSystem = printer.outputFormat() == QPrinter::NativeFormat;
    const bool lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    if (printSystem && lastPageFirst) {
        setJobOption(printer, QStringLiteral("outputorder"), QStringLiteral("reverse"));
    }
    const std::vector<int> pages =
        printedPages(first, last,
                     {printSystem ? 1 : printer.copyCount(), printer.collateCopies(),
                      !printSystem && lastPageFirst});
    QPainter painter;
    if (!painter.begin(&printer)) {
        return Printer::Result::Failed;
    }
    for (std::size_t sheet = 0; sheet < pages.size(); ++sheet) {
        if (sheet > 0 && !printer.newPage()) {
            painter.end();
            return Printer::Result::Failed;
        }
        painter.save();
        painter.scale(printer.logicalDpiX() / kTwipsPerInch, printer.logicalDpiY() / kTwipsPerInch);
        job.paintPage(painter, pages[sheet]);
        painter.restore();
    }
    return painter.end() ? Printer::Result::Printed : Printer::Result::Failed;
}
