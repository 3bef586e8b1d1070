// Reading the thought files, the random selection without repeats and the display of a thought.
#include "ThoughtsWindow.h"

#include "Announcement.h"
#include "ColorNumber.h"
#include "DisplayText.h"
#include "Panel3D.h"
#include "ThoughtFile.h"
#include "Twips.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

namespace {

// Every entry a thought file can hold is read; a file that opens but holds none, or whose quote
// is never closed, cannot serve the window and is reported like a missing one.
std::optional<ThoughtFile::Entries> readThoughts(const ProgramFolder& folder,
                                                 ThoughtFile::Form form) {
    // The form alone picks which thought file is read.
    const char* name =
        form == ThoughtFile::Form::General ? ThoughtFile::kGeneralFile : ThoughtFile::kHumorousFile;
    return ThoughtFile::readFile(folder.file(name), form);
}

} // namespace

// On failure the shared state is set to 19 and the load error is shown. false lets the caller
// stop, and the thoughts are only filled on success.
bool ThoughtsWindow::LoadGeneralThoughts() {
    const auto entries = readThoughts(services_.folder, ThoughtFile::Form::General);
    if (!entries.has_value()) {
        program_.SharedState = 19;
        program_.ActivityLoadErrorMessage();
        return false;
    }
    thoughts.fill(*entries);
    return true;
}

// Same as the general load, but returns nothing and switches to the humorous layout only when the
// read succeeded.
void ThoughtsWindow::LoadHumorousThoughts() {
    const auto entries = readThoughts(services_.folder, ThoughtFile::Form::Humorous);
    if (!entries.has_value()) {
        program_.SharedState = 19;
        program_.ActivityLoadErrorMessage();
        return;
    }
    thoughts.fill(*entries);
    ShowHumorousForm();
}

// Sizes follow the thoughts panel: the frame takes 80% of its width and 35% of its height, and the
// display area 76.8% and 31.1%. For example, a 1000×600 panel gives an 800×210 frame and a 768×186
// area, with int() truncating 186.6. The punch-line frame and panel take those widths but keep
// their heights. Print, font, search and display-colour commands are hidden, and the rest-of-story
// and two panel-colour commands are shown.
void ThoughtsWindow::ShowHumorousForm() {
    const QSize whole = thoughtsPanel->size();
    displayFrame->resize(int(0.8 * whole.width()), int(0.35 * whole.height()));
    displayFrame->setBackColour(ColorNumber::palette(13));
    displayArea->resize(int(0.768 * whole.width()), int(0.311 * whole.height()));
    thoughtLabel->clear();
    punchLineFrame->resize(displayFrame->width(), punchLineFrame->height());
    punchLineFrame->show();
    punchLinePanel->resize(displayArea->width(), punchLinePanel->height());
    printButton->hide();
    searchButton->setText("&The Rest of the Story");
    searchButton->setEnabled(false);
    for (QAction* item : {displayFontAction, printAction, searchAction, displayColourAction}) {
        item->setVisible(false);
    }
    editMenu->setEnabled(false);
    for (QAction* item : {restOfStoryAction, upperPanelColourAction, lowerPanelColourAction}) {
        item->setVisible(true);
    }
}

// The first press relabels Start as Next and swaps the menu commands. In the humorous form the
// punch line is cleared, and Next and Start stay disabled until the rest of the story is shown.
// The draw is given the random source and a callback for when every thought has been shown.
void ThoughtsWindow::ShowRandomThought() {
    displayArea->setCaption(QString());
    setCopyAndPrintOffered(true);
    const bool startBecomesNext = startButton->text() == "&Start";
    if (startBecomesNext) {
        startButton->setText("&Next");
        startAction->setVisible(false);
        nextAction->setVisible(true);
    }
    if (humorous_) {
        punchLinePanel->setCaption(QString());
        nextAction->setEnabled(false);
        restOfStoryAction->setEnabled(true);
        startButton->setEnabled(false);
        searchButton->setEnabled(true);
        searchButton->setFocus(Qt::OtherFocusReason);
    }
    thoughts.drawNext(services_.random, [this] { AllThoughtsShownMessage(); });
    ShowThought();
    // A screen reader says nothing of a caption that changes under the focus: the person who
    // pressed Start is told, after the thought, what the button now does.
    if (startBecomesNext && startButton->hasFocus()) {
        Announcement::announce(*startButton, "Start is now Next.");
    }
}

// The humorous subject is chosen from program_.ThoughtKind being 1, and the label is cleared only
// then.
void ThoughtsWindow::AllThoughtsShownMessage() {
    QString subject = "Thoughts";
    if (program_.ThoughtKind == 1) {
        subject = "Humorous Thoughts";
        thoughtLabel->clear();
    }
    program_.AllDisplayedMessage(subject, "Thoughts Function");
}

// The text is set while the label is hidden. CenterThought then sizes, places and shows it again.
void ThoughtsWindow::ShowThought() {
    thoughtLabel->hide();
    thoughtLabel->clear();
    thoughtLabel->setText(
        DisplayText::lines(thoughts.ThoughtText.at(std::size_t(thoughts.CurrentThought))));
    thoughtLabel->resize(thoughtLabel->sizeHint());
    CenterThought();
    // Told as it shows: the focus stays on Next or Search.
    Announcement::announce(*thoughtLabel, thoughtLabel->text());
}

// Integer halves centre the label. For example, an 800×300 area with a 200×50 label puts it at
// (300, 125). The label is always shown here, which callers that hid it rely on.
void ThoughtsWindow::CenterThought() {
    thoughtLabel->resize(thoughtLabel->sizeHint());
    thoughtLabel->move(displayArea->width() / 2 - thoughtLabel->width() / 2,
                       displayArea->height() / 2 - thoughtLabel->height() / 2);
    thoughtLabel->show();
}

// Reveals the current thought's punch line and hands control back to Start, so only one of Start
// and Rest of the Story is enabled at a time.
void ThoughtsWindow::ShowRestOfStory() {
    nextAction->setEnabled(true);
    restOfStoryAction->setEnabled(false);
    punchLinePanel->setCaption(thoughts.PunchLine.at(std::size_t(thoughts.CurrentThought)));
    searchButton->setEnabled(false);
    startButton->setEnabled(true);
    startButton->setFocus(Qt::OtherFocusReason);
}

// SearchStart is reset to 0 here, while opening the search panel sets it to 1.
void ThoughtsWindow::ResetThoughtsState() {
    ClosedByExit = 0;
    program_.RewardCaption.clear();
    program_.PrintSettings.PrintFontName = QString();
    program_.PrintSettings.PrintFontSize = QString();
    program_.PrintSettings.PrintFontColour = QString();
    program_.SharedText.clear();
    thoughts.clear();
    SearchPanelOpen = 0;
    SearchStart = 0;
    LastSearchText.clear();
    NoMatchMessage.clear();
    DisplayFitSize = 0;
    program_.SignalValue = 0;
    program_.SharedState = 0;
}
