// The search panel of the general window: steps from the first thought towards the last through
// those that hold the typed text.
#include "ThoughtsWindow.h"

#include "Announcement.h"
#include "ColorNumber.h"
#include "Panel3D.h"
#include "WindowKeys.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

// In the humorous form the search button is "The Rest of the Story", so this reveals the punch
// line instead. Otherwise a visible panel is closed. Opening the panel clears the thought and
// disables Start, Next, copy and print until a match is shown. Searching starts again from thought
// 1.
void ThoughtsWindow::ToggleSearchPanel() {
    if (humorous_) {
        ShowRestOfStory();
        return;
    }
    showStatus("Search");
    optionsCopyAction->setVisible(false);
    if (SearchPanel->isVisible()) {
        CloseSearchPanel();
        return;
    }
    searchAction->setChecked(true);
    searchButton->setFocusPolicy(Qt::ClickFocus);
    displayArea->setCaption(QString());
    thoughtLabel->clear();
    thoughtLabel->hide();
    startButton->setEnabled(false);
    nextAction->setEnabled(false);
    startAction->setEnabled(false);
    setCopyAndPrintOffered(false);
    SearchPanel->show();
    windowKeys().setCancelButton(closeSearchButton);
    searchText->show();
    searchNextButton->setText("&New");
    searchNextButton->setFocus(Qt::OtherFocusReason);
    SearchPanelOpen = 1;
    SearchStart = 1;
    // This later call leaves the focus in the text box, not on the button focused just above.
    searchText->setFocus(Qt::OtherFocusReason);
}

// A "&New" caption means the search starts over: the text is cleared and the caption becomes
// "&Begin". Since the box is then empty, pressing New always ends in the request for search text.
void ThoughtsWindow::SearchNextOrNew() {
    if (searchNextButton->text() == "&New") {
        searchText->clear();
        displayArea->setCaption(QString());
        searchNextButton->setText("&Begin");
    }
    if (!searchText->text().isEmpty()) {
        SearchThoughts();
        return;
    }
    setSearchMessage("Please Enter Search Text!");
    searchText->setFocus(Qt::OtherFocusReason);
}

// Changing the text starts the search again from thought 1. The message is chosen before
// searching, so a miss after earlier hits says "No Additional". A found value of 0 means no match,
// so thoughts are counted from 1. For example, a match at 3 shows thought 3 and the next search
// starts at 4. A start past ThoughtCount counts as a miss without searching. A miss resets the
// start to 1, so the next Begin wraps round to the first thought.
void ThoughtsWindow::SearchThoughts() {
    const QString text = searchText->text();
    if (text != LastSearchText) {
        SearchStart = 1;
    }
    LastSearchText = text;
    NoMatchMessage =
        SearchStart > 1 ? "No Additional Matches were Found!" : "No Matches were Found!";
    // With the panel closed, only the remembered text and message change.
    if (SearchPanelOpen == 0) {
        return;
    }
    displayArea->setCaption(QString());
    thoughtLabel->clear();
    const int found = SearchStart > thoughts.ThoughtCount ? 0 : thoughts.find(text, SearchStart);
    if (found == 0) {
        setSearchMessage(NoMatchMessage);
        SearchStart = 1;
        setCopyAndPrintOffered(false);
        searchNextButton->setText("&New");
        thoughtLabel->hide();
        searchNextButton->setFocus(Qt::OtherFocusReason);
        return;
    }
    thoughts.CurrentThought = found;
    ShowThought();
    SearchStart = found + 1;
    searchNextButton->setText("&Next");
    setCopyAndPrintOffered(true);
    thoughts.markShown(found);
}

void ThoughtsWindow::CloseSearchPanel() {
    searchAction->setChecked(false);
    searchButton->setFocusPolicy(Qt::StrongFocus);
    SearchPanel->hide();
    searchText->clear();
    SearchPanelOpen = 0;
    startButton->setEnabled(true);
    nextAction->setEnabled(true);
    startAction->setEnabled(true);
    windowKeys().setCancelButton(exitButton);
    displayArea->setCaption(QString());
    showStatus(windowTitle());
}

// The message is shown in the display area's caption with its own fore colour, and is also
// announced.
void ThoughtsWindow::setSearchMessage(const QString& message) {
    displayArea->setForeColour(ColorNumber::palette(12));
    displayArea->setCaption(message);
    // The search's verdict, told where the focus stays on the search's box or command.
    Announcement::announce(*displayArea, message);
}
