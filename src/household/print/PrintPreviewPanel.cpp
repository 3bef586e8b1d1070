/*
 * Builds and runs a print-preview panel that sits inside a window. The constructor lays every
 * control out in twips through place(), and a Config supplies the window's own document builder,
 * defaults and captions. open() fills the settings, shows and raises the panel, takes the keyboard
 * through the modality object, then rebuilds; each later change of font, page or size also goes
 * through rebuild(), which runs the builder into the preview's layout and refreshes the preview.
 * Enlarging widens the preview to page-width zoom and hides the controls it overlaps, keeping them
 * in underPage_ to show again. The guide-line choice is kept in a settings-file record, and
 * loading_ stops that record from being written while the choice is restored.
 */
#include "PrintPreviewPanel.h"

#include "AutoSize.h"
#include "CaptionFit.h"
#include "ElasticResizer.h"
#include "OptionGroup.h"
#include "PrintJob.h"
#include "PrintSettingsValues.h"
#include "PrinterFontChoice.h"
#include "Services.h"
#include "SettingsFile.h"
#include "TextMeasure.h"
#include "Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

// The Enlarge button's caption doubles as its state: TogglePreviewSize and escapeButton compare it
// with these strings to tell the normal size from the enlarged one.
const QString kEnlarge = QStringLiteral("Enlarge");
const QString kNormal = QStringLiteral("Normal");

} // namespace

PrintPreviewPanel::PrintPreviewPanel(Services& services, Config config, QWidget* parent)
    : Panel3D(parent), services_(services), config_(std::move(config)) {
    preview = new PrintPreview(services_.printer, services_.clipboard, this);
    preview->setObjectName("VSPrinter1");
    // The preview begins under the corner buttons over its right end, clear of its frame.
    place(preview, 3555, 360, 5330, 6283);

    // With Config::threeD false the group boxes are flat, for the option frames in the loop below
    // and for the sample frame.
    const bool flat = !config_.threeD;
    optionFrames[0] = new QGroupBox(tr("Print Range"), this);
    place(optionFrames[0], 195, 101, 3236, 950);
    printRangeOption = new QRadioButton(config_.rangeCaption, optionFrames[0]);
    printRangeOption->setObjectName("SSOption81");
    place(printRangeOption, 300, 362, 2292, 322);
    printRangeOption->setChecked(true);

    optionFrames[1] = new QGroupBox(tr("Display Options"), this);
    place(optionFrames[1], 195, 1206, 3236, 1281);
    guideLineOptions = new OptionGroup(this);
    guideLineOptions->setObjectName("SSOption82");
    const char* guideCaptions[] = {"Do Not Display Guide Lines", "Display Guide Lines"};
    const int guideTops[] = {261, 569};
    // Index 0 is "do not display" and 1 is "display", which is the index SetGuideLines receives
    // from the group's clicked signal.
    for (int index = 0; index < 2; ++index) {
        auto* option = new QRadioButton(tr(guideCaptions[index]), optionFrames[1]);
        place(option, 300, guideTops[index], 2292, 322);
        guideLineOptions->add(option);
    }
    connect(guideLineOptions, &OptionGroup::clicked, this, &PrintPreviewPanel::SetGuideLines);
    settingLabels[2] = new QLabel(tr("Orientation:"), optionFrames[1]);
    place(settingLabels[2], 120, 967, 990, 194);
    settingPanels[2] = new Panel3D(optionFrames[1], QStringLiteral(" Portrait"));
    place(settingPanels[2], 1139, 919, 2007, 302);

    // The window's own print options go in this frame, where the window puts it.
    optionFrames[2] = new QGroupBox(config_.optionsCaption, this);
    // An empty options caption hides the third frame; it is still styled with the other two in the
    // loop below.
    optionFrames[2]->setVisible(!config_.optionsCaption.isEmpty());
    for (QGroupBox* frame : optionFrames) {
        frame->setObjectName("SSFrame80");
        frame->setFlat(flat);
    }

    settingLabels[1] = new QLabel(tr("Printer Font:"), this);
    place(settingLabels[1], 75, 2675, 975, 194);
    settingPanels[0] = new Panel3D(this);
    place(settingPanels[0], 1089, 2643, 2322, 302);
    settingLabels[0] = new QLabel(tr("Font Size:"), this);
    place(settingLabels[0], 120, 3109, 780, 194);
    settingPanels[1] = new Panel3D(this);
    place(settingPanels[1], 929, 3083, 584, 302);
    for (Panel3D* box : settingPanels) {
        box->setObjectName("Panel3D80");
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (QLabel* label : settingLabels) {
        label->setObjectName("Label80");
    }
    settingPanels[0]->setAccessibleName(tr("Printer Font"));
    settingPanels[1]->setAccessibleName(tr("Font Size"));
    settingPanels[2]->setAccessibleName(tr("Orientation"));
    settingLabels[0]->setBuddy(settingPanels[1]);

    sampleFrame = new QGroupBox(tr("Sample"), this);
    sampleFrame->setObjectName("Frame3");
    sampleFrame->setFlat(flat);
    place(sampleFrame, 195, 3470, 3236, 1000);
    sampleText = new Panel3D(sampleFrame, QStringLiteral("AaBbYyZz"));
    sampleText->setObjectName("Panel3d82");
    sampleText->setAccessibleName(tr("Sample"));
    sampleText->setCaptionFitted(true);
    place(sampleText, 330, 300, 2490, 630);

    const struct {
        const char* caption;
        int left, top, width, height;
    } buttons[] = {{"Printer &Font", 564, 4515, 2422, 390},
                   {"&Page Setup", 564, 4930, 2422, 390},
                   {"&Cancel", 570, 6175, 2427, 400},
                   {"C&opy Current Page", 564, 5360, 2422, 360},
                   {"&Print", 570, 5745, 2415, 390}};
    // Each button's index is captured in its lambda, so a click reaches PreviewPanelCommand with
    // the array's order (0 printer font, 1 page setup, 2 cancel, 3 copy, 4 print), not the order
    // on screen.
    for (int index = 0; index < 5; ++index) {
        const auto& b = buttons[index];
        commandButtons[index] = new QPushButton(tr(b.caption), this);
        commandButtons[index]->setObjectName("SSCommand80");
        place(commandButtons[index], b.left, b.top, b.width, b.height);
        connect(commandButtons[index], &QPushButton::clicked, this,
                [this, index] { PreviewPanelCommand(index); });
    }
    // The tab order runs down the buttons as they stand.
    setTabOrder(commandButtons[0], commandButtons[1]);
    setTabOrder(commandButtons[1], commandButtons[3]);
    setTabOrder(commandButtons[3], commandButtons[4]);
    setTabOrder(commandButtons[4], commandButtons[2]);

    autoSizeButton = new QPushButton(tr("Auto Size"), this);
    autoSizeButton->setObjectName("SSCommand2");
    place(autoSizeButton, 7081, 101, 794, 211);
    connect(autoSizeButton, &QPushButton::clicked, this, &PrintPreviewPanel::AutoSizePrintFont);
    enlargeButton = new QPushButton(kEnlarge, this);
    enlargeButton->setObjectName("SSCommand1");
    place(enlargeButton, 8080, 101, 749, 211);
    connect(enlargeButton, &QPushButton::clicked, this, &PrintPreviewPanel::TogglePreviewSize);
    // The corner buttons stand over the preview's top edge, so their font is shrunk to 80 percent:
    // a 10-point font becomes 8.
    for (QPushButton* corner : {enlargeButton, autoSizeButton}) {
        QFont small = corner->font();
        small.setPointSizeF(small.pointSizeF() * 0.8);
        corner->setFont(small);
    }
    hide();
}

void PrintPreviewPanel::place(QWidget* widget, int left, int top, int width, int height) {
    // Every caller passes twips; the conversion to pixels happens once, here.
    const QRect designed = Twips::toPixels(left, top, width, height);
    // Placed after the window's load (an option moved as a preview opens), the control scales
    // with the window and its caption is fitted again.
    if (ElasticResizer* resizer = ElasticResizer::of(*window())) {
        resizer->place(*widget, designed);
    } else {
        widget->setGeometry(designed);
    }
}

// The name and size boxes change only for values that convert to text; a setting that does not
// convert leaves its box as it was.
void PrintPreviewPanel::showFontSettings(Sample sample) {
    const PrintSettings& settings = services_.program.PrintSettings;
    if (const auto name = PrintValue::toText(settings.PrintFontName)) {
        showSetting(0, *name);
    }
    if (const auto size = PrintValue::toText(settings.PrintFontSize)) {
        showSetting(1, *size);
    }
    // Sample::Keep stops here, after the name and size boxes have been updated.
    if (sample == Sample::Keep) {
        return;
    }
    // The sample follows each value that converts and keeps the others.
    QFont font = sampleFont();
    PrintFont current{font.family(), font.pointSizeF(), font.bold(),
                      font.italic(), font.underline(),  font.strikeOut()};
    const PrintFont wanted = printFontOf(settings, current);
    font.setFamily(wanted.name);
    font.setPointSizeF(wanted.size);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strikeout);
    showSampleFont(font);
    // The colour is applied only when the settings give one; otherwise the sample keeps the colour
    // it had.
    if (const auto colour = printColourOf(settings)) {
        sampleText->setForeColour(*colour);
    }
}

QFont PrintPreviewPanel::sampleFont() const {
    const ElasticResizer* resizer = ElasticResizer::of(*window());
    // With an elastic resizer the font is taken at its designed size, not the scaled one on
    // screen, so changes are made against the design and the resizer scales them again.
    return resizer != nullptr ? resizer->designedFont(*sampleText) : sampleText->font();
}

void PrintPreviewPanel::showSampleFont(const QFont& font) {
    // The sample grows with the window, as the panel round it does.
    if (ElasticResizer* resizer = ElasticResizer::of(*window())) {
        resizer->setDesignedFont(*sampleText, font);
    } else {
        sampleText->setFont(font);
    }
    // A large print font on a screen of large fonts shows the sample smaller, never cut.
    CaptionFit::fitControl(*sampleText);
}

void PrintPreviewPanel::alignSettingRows() {
    // "Printer Font:" and "Font Size:" start at the frames' left edge, in line with the frames
    // above and below them, and their values follow in one column; the font's name reaches to
    // the frames' right edge.
    const QRect frames = optionFrames[0]->geometry();
    // Half an average character width separates each label from its value.
    const int gap = settingLabels[1]->fontMetrics().averageCharWidth() / 2;
    const std::pair<QLabel*, Panel3D*> rows[] = {{settingLabels[1], settingPanels[0]},
                                                 {settingLabels[0], settingPanels[1]}};
    int column = 0;
    // The value column is the widest label plus the gap, so both values line up; for example,
    // frames at x 13, a widest label of 60 px and a gap of 3 give a column of 76.
    for (const auto& [label, value] : rows) {
        column = std::max(column, frames.left() + label->sizeHint().width() + gap);
    }
    for (const auto& [label, value] : rows) {
        // Each label is stretched to end exactly one gap before the value column.
        label->setGeometry(frames.left(), label->y(), column - gap - frames.left(),
                           label->height());
        value->move(column, value->y());
    }
    // Only the font-name box is widened, out to the frames' right edge; QRect::right() is
    // inclusive, hence the plus one.
    settingPanels[0]->resize(frames.right() + 1 - column, settingPanels[0]->height());
}

void PrintPreviewPanel::showSetting(std::size_t setting, const QString& value) {
    // Captions get a leading space, which trimmed() removes when they are read back.
    settingPanels.at(setting)->setCaption(' ' + value);
    const auto shown = [this](std::size_t which) {
        return settingPanels.at(which)->caption().trimmed();
    };
    // The Printer Font button's description joins name and size, e.g. "Arial, 10 points";
    // removeAll drops an empty name so no stray comma appears, and the Page Setup button is
    // described by the orientation.
    QStringList font{shown(0)};
    if (!shown(1).isEmpty()) {
        font.append(tr("%1 points").arg(shown(1)));
    }
    font.removeAll(QString());
    commandButtons[0]->setAccessibleDescription(font.join(QStringLiteral(", ")));
    commandButtons[1]->setAccessibleDescription(shown(2));
}

void PrintPreviewPanel::showSampleSize() {
    const auto size = PrintValue::toText(services_.program.PrintSettings.PrintFontSize);
    // A size that does not convert blanks the size box; the sample changes only for a positive
    // size.
    showSetting(1, size.value_or(QString()));
    if (const auto points = PrintValue::toSingle(services_.program.PrintSettings.PrintFontSize);
        points && *points > 0) {
        QFont sample = sampleFont();
        sample.setPointSizeF(*points);
        showSampleFont(sample);
    }
}

void PrintPreviewPanel::open(Sample sample) {
    if (config_.openChanged) {
        config_.openChanged(true);
    }
    if (config_.fillDefaults) {
        config_.fillDefaults();
    }
    showFontSettings(sample);
    alignSettingRows();
    show();
    raise();
    // The corner buttons are raised after the panel so they stay above the preview they overlap.
    enlargeButton->raise();
    autoSizeButton->raise();
    // The focus is on "&Cancel" ("Normal" on an enlarged page) before what the panel covers goes,
    // so that it never passes over a control that is hiding.
    modality_.open(*this, *escapeButton());
    // Pending events are processed so the shown panel can paint before a possibly long rebuild.
    QCoreApplication::processEvents();
    rebuild();
}

void PrintPreviewPanel::rebuild() {
    if (config_.buildDocument) {
        config_.buildDocument(preview->layout());
    }
    preview->refresh();
}

void PrintPreviewPanel::PreviewPanelCommand(int index) {
    Dialogs& dialogs = services_.dialogs;
    switch (index) {
    case 0:
        // The sample and document are updated only when a font was chosen; cancelling the dialog
        // leaves both as they were.
        if (ChoosePrinterFont(services_.program.PrintSettings, dialogs)) {
            showFontSettings();
            rebuild();
        }
        break;
    case 1:
        // Once a page is chosen, the orientation box is rewritten from the preview and the
        // document is laid out again for the new page.
        if (preview->pageSetup(dialogs)) {
            showSetting(2, preview->orientation() == 1 ? QStringLiteral("Landscape")
                                                       : QStringLiteral("Portrait"));
            rebuild();
        }
        break;
    case 2:
        // The focus goes back to the window before the panel hides, never staying on a hidden
        // "&Cancel".
        modality_.close();
        hide();
        // Events are processed before openChanged(false), so the hide has taken effect before the
        // window enables its menus again.
        QCoreApplication::processEvents();
        if (config_.openChanged) {
            config_.openChanged(false);
        }
        break;
    case 3:
        if (preview->copyCurrentPage()) {
            dialogs.message(
                {QStringLiteral("Current Page has been copied to the Windows Clipboard."),
                 QStringLiteral("Copy Option"), Dialogs::Icon::Information});
        } else {
            dialogs.message({QStringLiteral("The current page could not be copied to the "
                                            "clipboard."),
                             QStringLiteral("Copy Option"), Dialogs::Icon::Exclamation});
        }
        // Focus goes back to the Escape button after either message, which may have taken it.
        escapeButton()->setFocus();
        break;
    case 4:
        // Printing uses the document already built in the preview, titled with the window's title.
        printDocument(services_.printer, dialogs, preview->layout().document(),
                      window()->windowTitle(), window());
        break;
    default:
        break;
    }
}

void PrintPreviewPanel::TogglePreviewSize() {
    const QRect now = preview->geometry();
    if (enlargeButton->text() == kEnlarge) {
        enlargeButton->setText(kNormal);
        // The enlarged width is the panel's width in twips less enlargedWidthLess: a 9000-twip
        // panel with the default 120 gives 8880 twips, starting at enlargedLeft (60 by default).
        const int width =
            static_cast<int>(Twips::fromPixels(this->width())) - config_.enlargedWidthLess;
        preview->setGeometry(Twips::toPixels(config_.enlargedLeft, 0, width, 0).x(), now.y(),
                             Twips::toPixels(width, 0).width(), now.height());
        preview->setZoom(PrintPreview::kPageWidth);
        // Hiding runs after the new geometry is set, because overlap is measured against that
        // geometry.
        hideWhatThePageCovers();
    } else {
        // Controls are shown again before the preview shrinks back to PreviewNormalLeft and
        // PreviewNormalWidth, the place that activate() last recorded.
        showWhatThePageCovered();
        enlargeButton->setText(kEnlarge);
        const ProgramState& program = services_.program;
        preview->setGeometry(Twips::toPixels(program.PreviewNormalLeft), now.y(),
                             Twips::toPixels(program.PreviewNormalWidth), now.height());
        preview->setZoom(PrintPreview::kWholePage);
        // Focus goes to Cancel, which is the Escape button again once the caption reads Enlarge.
        commandButtons[2]->setFocus();
    }
    preview->raise();
    enlargeButton->raise();
    autoSizeButton->raise();
    QCoreApplication::processEvents();
}

void PrintPreviewPanel::AutoSizePrintFont() {
    PrintLayout& layout = preview->layout();
    // All four margins are set to zero before the page width is read for sizing.
    layout.setMargins(0, 0, 0, 0);
    const QString reference = config_.autoSizeReference ? config_.autoSizeReference() : QString();
    PrintFont font = layout.font();
    // The lambda sets each trial size on a copy of the layout's font and measures the reference
    // text at it; autoSizedFont picks the size from those widths against the page width, starting
    // from the current size.
    const double size = autoSizedFont(font.size, layout.pageWidth(), [&](double points) {
        font.size = points;
        return TextMeasure::width(font, reference);
    });
    // The chosen size is stored in the settings as a float, then shown in the size box and the
    // sample.
    services_.program.PrintSettings.PrintFontSize = static_cast<float>(size);
    showSampleSize();
    preview->raise();
    enlargeButton->raise();
    autoSizeButton->raise();
    escapeButton()->setFocus();
    rebuild();
}

void PrintPreviewPanel::hideWhatThePageCovers() {
    const QRect page = preview->geometry();
    // Only direct children are checked, so controls inside a covered frame hide with their frame.
    const auto controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* control : controls) {
        // The preview and the corner buttons are excluded, and controls already hidden are
        // skipped, so showing them again never reveals one that was hidden for another reason.
        if (control != preview && control != enlargeButton && control != autoSizeButton &&
            !control->isHidden() && control->geometry().intersects(page)) {
            // Focus on a covered control, or inside a covered frame, moves to Enlarge (now
            // captioned Normal) before that control hides; the local focus is cleared so this
            // happens at most once.
            if (focus != nullptr && (focus == control || control->isAncestorOf(focus))) {
                enlargeButton->setFocus();
                focus = nullptr;
            }
            control->hide();
            // QPointer entries become null if a control is deleted, which showWhatThePageCovered
            // checks.
            underPage_.emplace_back(control);
        }
    }
}

void PrintPreviewPanel::showWhatThePageCovered() {
    for (const QPointer<QWidget>& control : underPage_) {
        if (!control.isNull()) {
            control->show();
        }
    }
    underPage_.clear();
}

void PrintPreviewPanel::SetGuideLines(int index) {
    preview->setGuideLines(index != 0 ? 1 : 0);
    // During loadGuideLineChoice the selection only sets the preview, without writing the record
    // back.
    if (loading_) {
        return;
    }
    const RecordFile::WriteResult written =
        settingsFile(services_.folder, SettingsFile::GColor3)
            .writeText(config_.guideLineRecord, QString::number(index != 0 ? 1 : 0));
    if (written != RecordFile::WriteResult::Written) {
        services_.dialogs.message(
            {QStringLiteral("The guide line choice cannot be remembered: the settings file could "
                            "not be written. It holds until the program ends."),
             QStringLiteral("Print"), Dialogs::Icon::Exclamation});
    }
}

void PrintPreviewPanel::loadGuideLineChoice() {
    const QString saved = settingsFile(services_.folder, SettingsFile::GColor3)
                              .readText(config_.guideLineRecord)
                              .trimmed();
    // Loading turns the page back to portrait; if that narrows the margins, the returned message
    // is shown.
    if (const std::optional<QString> narrowed = preview->setOrientation(0)) {
        services_.dialogs.message({*narrowed, QStringLiteral("Print"), Dialogs::Icon::Exclamation});
    }
    showSetting(2, QStringLiteral("Portrait"));
    preview->setGuideLines(0);
    // An empty record or "0" selects 0, "1" selects 1, and anything else gives -1, which is passed
    // to select unchanged.
    const int index = saved.isEmpty() ? 0 : saved == "0" ? 0 : saved == "1" ? 1 : -1;
    loading_ = true;
    guideLineOptions->select(index);
    loading_ = false;
}

void PrintPreviewPanel::activate() {
    // The preview's current place in pixels is stored in twips, rounded, as the normal place that
    // TogglePreviewSize restores.
    services_.program.PreviewNormalWidth = Twips::fromPixelsRounded(preview->width());
    services_.program.PreviewNormalLeft = Twips::fromPixelsRounded(preview->x());
}

QPushButton* PrintPreviewPanel::escapeButton() const {
    return enlargeButton->text() == kNormal ? enlargeButton : commandButtons[2];
}

bool PrintPreviewPanel::escape() {
    if (!isOpen()) {
        return false;
    }
    // click() runs the button's handler, so Escape closes the panel or shrinks the preview just as
    // a mouse click would.
    escapeButton()->click();
    return true;
}
