// Looking back at play: View Errors after a word-entry quote, and the Hall of Fame of the best
// two-panel results timed upwards.
#include "QuotesWindow.h"

#include "Announcement.h"
#include "GridControl.h"
#include "HallOfFame.h"
#include "Panel3D.h"
#include "QuoteRules.h"
#include "WordBox.h"

#include <QPushButton>

#include <cmath>

namespace {

// Caption the report panel carries while it shows the Hall of Fame. SwitchReportAndHallOfFame
// compares the caption with it to tell which view is up, so the caption is both what is shown and
// the state of the toggle. It is also the title of every Hall of Fame message.
const QString kHallOfFame = "Hall of Fame";

} // namespace

void QuotesWindow::DirectionsViewErrorsMessage() {
    activityDirections("Please Close View Errors to Resume Activity");
}

// With prepare true the grid is only filled and the panel is not shown. With prepare false the
// panel is only shown and raised, with the contents filled earlier. wordEntryEnd fills it while
// the upper boxes still hold the player's typing, before RevealAnswers writes the answers over
// them. OpenViewErrors shows it later.
void QuotesWindow::ShowViewErrors(bool prepare) {
    if (!prepare) {
        viewErrorsPanel->show();
        viewErrorsPanel->raise();
        return;
    }
    const int boxes = state_.BoxCount;
    viewErrorsGrid->setCols(2);
    // There is one label column plus one column per box, so 7 boxes give 8 columns.
    viewErrorsGrid->setCols(boxes + 1);
    viewErrorsGrid->setRows(2);
    // Every column gets the same fifth of the grid's width, whatever the column count. For
    // example, a grid 6000 twips wide gives 1200 twips per column.
    const int share = int(std::nearbyint(viewErrorsGrid->widthTwips() * 0.2));
    for (int col = 0; col <= boxes; ++col) {
        const GridControl::Alignment alignment =
            col == 0 ? GridControl::RightCentre : GridControl::Centre;
        viewErrorsGrid->setColWidth(col, share);
        viewErrorsGrid->setColAlignment(col, alignment);
        viewErrorsGrid->setFixedAlignment(col, alignment);
    }
    QStringList correct{"CORRECT:"};
    QStringList entries{"YOUR ENTRIES:"};
    for (int i = 0; i < boxes; ++i) {
        // The correct words are upper-cased, as RevealAnswers shows them in word entry. The
        // entries row takes each box's text exactly as it stands.
        correct.append(state_.CorrectText.at(std::size_t(i)).toUpper());
        entries.append(upperBoxes.at(std::size_t(i))->text());
    }
    // Each row is one tab-separated string, with one cell per column.
    viewErrorsGrid->setRowText(0, correct.join('\t'));
    viewErrorsGrid->setRowText(1, entries.join('\t'));
}

void QuotesWindow::CloseViewErrors() {
    viewErrorsPanel->hide();
    startButton->setFocus(Qt::OtherFocusReason);
}

void QuotesWindow::OpenViewErrors() {
    ShowViewErrors(false);
}

void QuotesWindow::hallOfFameMessage(const QString& text) {
    services_.dialogs.message(
        {text, kHallOfFame, Dialogs::Icon::Exclamation, Dialogs::Buttons::Ok});
}

// Only two-panel results can enter. The single record checked is state_.HallOfFameRecord, which
// StartNextQuote set from the quote and its words per box. An unreadable record is reported and
// the result is dropped. A result that does not qualify ends the check silently.
void QuotesWindow::CheckHallOfFame() {
    if (panelMode_ != QuoteRules::TwoPanels) {
        return;
    }
    HallOfFame::File file(services_.folder);
    const int record = state_.HallOfFameRecord;
    const std::optional<QString> stored = file.read(record);
    if (!stored) {
        hallOfFameMessage(QString("The Hall of Fame file %1 cannot be read, so this result "
                                  "cannot be entered.")
                              .arg(HallOfFame::kFileName));
        return;
    }
    if (!HallOfFame::qualifies(HallOfFame::split(*stored), state_.ReportAccuracyText,
                               state_.ReportTimeText)) {
        return;
    }
    services_.sound.beep();
    const QString prompt = "CONGRATULATIONS!" + kCR +
                           "You have established yourself as a Hall of Fame Inductee for this "
                           "Quote and   Word Grouping." +
                           kCR + kCR + "Please enter your name below (Up to 8 letters).";
    // A cancelled input yields no value, which is treated like an empty name, so nothing is
    // written.
    const QString answer =
        services_.dialogs.input(prompt, "Hall of Fame Input Box", {}).value_or(QString());
    if (answer.isEmpty()) {
        return;
    }
    const QString entry =
        HallOfFame::entryFor(answer, state_.ReportAccuracyText, state_.ReportTimeText);
    // Any result other than Written is reported. The message tells the player that the entries
    // already held stay as they were.
    if (file.write(record, entry) != RecordFile::WriteResult::Written) {
        hallOfFameMessage(QString("Your Hall of Fame entry could not be saved: %1 cannot be "
                                  "written. The entries it held are unchanged.")
                              .arg(HallOfFame::kFileName));
    }
}

// The toggle flips on the current caption, so calling it twice returns to the Performance Report.
// If the Hall of Fame file cannot be read, the caption stays "Hall of Fame" and nothing is
// announced.
void QuotesWindow::SwitchReportAndHallOfFame() {
    if (reportPanel->caption() != kHallOfFame) {
        reportPanel->setCaption(kHallOfFame);
        hallOfFameButton->setText("&View Perf. Report");
        deleteAllButton->show();
    } else {
        reportPanel->setCaption("Performance Report");
        hallOfFameButton->setText("&View Hall of Fame");
        deleteAllButton->hide();
    }
    // This is tested after the flip, so the branch follows the view just switched to.
    if (reportPanel->caption() == "Performance Report") {
        ShowPerformanceGrid();
    } else if (!showHallOfFame()) {
        return;
    }
    tellReport();
}

// The grid is read back for a screen reader. Row 0 gives the headings, and each later row becomes
// "heading value" pairs for its non-blank cells. For example, a row with quote 3 and name ANN
// gives "Quote No. 3, ... Name ANN". Rows with no text are skipped. If only the caption is left,
// "No entries" is added.
void QuotesWindow::tellReport() {
    QStringList told{reportPanel->caption()};
    for (int row = 1; row < performanceGrid->rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < performanceGrid->cols(); ++col) {
            if (const QString cell = performanceGrid->textMatrix(row, col).trimmed();
                !cell.isEmpty()) {
                cells << performanceGrid->textMatrix(0, col).trimmed() + ' ' + cell;
            }
        }
        if (!cells.isEmpty()) {
            told << cells.join(", ");
        }
    }
    if (told.size() == 1) {
        told << "No entries";
    }
    Announcement::announce(*reportPanel, told.join(". ") + '.');
}

bool QuotesWindow::showHallOfFame() {
    performanceGrid->setRows(1);
    performanceGrid->setRows(43);
    performanceGrid->setRow(0);
    performanceGrid->setRowText(
        0, QStringList{"Quote No.", "Words", "Name", "Accuracy", "Time"}.join('\t'));
    HallOfFame::File file(services_.folder);
    const std::optional<QStringList> entries = file.readAll();
    if (!entries) {
        hallOfFameMessage(
            QString("The Hall of Fame file %1 cannot be read.").arg(HallOfFame::kFileName));
        return false;
    }
    // A missing or short file is completed; if the folder refuses, the entries still show.
    file.complete();
    int row = 1;
    // Records come four to a quote, one for each words-per-box grouping. For example, record 10
    // gives quote (9 / 4) + 1 = 3 and words 9 % 4 + 1 = 2.
    for (int record = 1; record <= HallOfFame::kRecords; ++record) {
        const HallOfFame::Entry entry = HallOfFame::split(entries->at(record - 1));
        // A blank name marks an unused record. It gets no row, so the filled records pack upward
        // with no gaps.
        if (entry.name.trimmed().isEmpty()) {
            continue;
        }
        if (row > 13) {
            performanceGrid->setRows(row + 1);
        }
        const int quote = (record - 1) / 4 + 1;
        const int words = (record - 1) % 4 + 1;
        performanceGrid->setRowText(row, QStringList{QString::number(quote), QString::number(words),
                                                     entry.name, entry.accuracy + '%', entry.time}
                                             .join('\t'));
        ++row;
    }
    return true;
}

void QuotesWindow::DeleteAllHallOfFameEntries() {
    services_.sound.beep();
    // The default button is No, so pressing Enter keeps the entries.
    const Dialogs::Answer answer = services_.dialogs.message(
        {"Do you Really Want to Delete" + kCR + "All Hall of Fame Entries!", "Hall of Fame Entries",
         Dialogs::Icon::Critical, Dialogs::Buttons::YesNoDefaultNo});
    if (answer == Dialogs::Answer::Yes) {
        // The grid is emptied and read out again only when the file was actually written. On
        // failure the grid keeps the entries still on disk.
        if (HallOfFame::File(services_.folder).deleteAll() == RecordFile::WriteResult::Written) {
            performanceGrid->setRows(1);
            performanceGrid->setRows(14);
            performanceGrid->setRow(1);
            performanceGrid->setCol(0);
            tellReport();
        } else {
            hallOfFameMessage(QString("The Hall of Fame entries could not be deleted: %1 cannot "
                                      "be written. The entries are unchanged.")
                                  .arg(HallOfFame::kFileName));
        }
    }
    // Focus returns to the Close button whatever the answer was.
    closeReportButton->setFocus(Qt::OtherFocusReason);
}
