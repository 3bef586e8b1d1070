// The thoughts window's controls, menus and side toolbar, placed as designed (twips, relative to
// their containers).
#include "ThoughtsWindow.h"

#include "ColorNumber.h"
#include "DesignPlacement.h"
#include "FocusMoves.h"
#include "ThoughtsToolbarPictures.h"
#include "WindowKeys.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

#include <utility>

namespace {

using Design::panel;
using Twips::place;

QPushButton* button(QWidget* parent, const QString& caption, int left, int top, int width) {
    // Every command button is 542 twips high.
    return place(new QPushButton(caption, parent), left, top, width, 542);
}

QFont windowFont(bool bold) {
    QFont font(ThoughtsWindow::kOwnFontName);
    // 8.25 points, the size the controls are laid out for.
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

} // namespace

void ThoughtsWindow::buildControls() {
    // The controls are sized for the classic 8-point dialog font.
    centralWidget()->setFont(windowFont(false));
    thoughtsPanel = panel(centralWidget(), 1091, 943, 9818, 7300);
    thoughtsPanel->setBackColour(ColorNumber::toColor(ColorNumber::kButtonFace));
    // The main panel is hidden when it is built.
    thoughtsPanel->hide();
    thoughtsPanel->setObjectName("SSPanel1");
    kindPicture = place(new QLabel(thoughtsPanel), 150, 120, 480, 480);
    // The picture is chosen from the resources by the kind of window.
    kindPicture->setPixmap(QPixmap(humorous_ ? ":/toolbar/11.png" : ":/toolbar/10.png"));
    kindPicture->setScaledContents(true);
    kindPicture->setObjectName("Image1");
    displayFrame = panel(thoughtsPanel, 527, 730, 8764, 5128);
    displayArea = panel(displayFrame, 150, 150, 8494, 4841);
    displayArea->setAlignment(Qt::AlignCenter);
    displayFrame->setObjectName("Panel3D1");
    displayArea->setObjectName("Panel3D2");
    // The placeholder text stays until a thought shows; the label is sized to its text so that it
    // can be centred in displayArea.
    thoughtLabel = new QLabel("Display Area", displayArea);
    thoughtLabel->setAlignment(Qt::AlignCenter);
    thoughtLabel->setObjectName("Label1");
    // The thought's own size until the saved display font is applied.
    QFont thoughtFont = windowFont(true);
    thoughtFont.setPointSize(14);
    thoughtLabel->setFont(thoughtFont);
    thoughtLabel->setAccessibleDescription("Thought");
    thoughtLabel->resize(thoughtLabel->sizeHint());
    punchLineFrame = panel(thoughtsPanel, 1283, 4000, 7251, 1373);
    // The punch-line frame is hidden when it is built.
    punchLineFrame->hide();
    punchLineFrame->setObjectName("Panel3D5");
    punchLinePanel = panel(punchLineFrame, 150, 150, 6951, 1086);
    punchLinePanel->setFont(thoughtFont);
    punchLinePanel->setAccessibleName("Punch line");
    punchLinePanel->setLive(true);
    punchLinePanel->setObjectName("Panel3D4");

    startButton = button(thoughtsPanel, "&Start", 1217, 6358, 1698);
    searchButton = button(thoughtsPanel, "S&earch", 3240, 6358, 1698);
    printButton = button(thoughtsPanel, "&Print", 5203, 6358, 1648);
    exitButton = button(thoughtsPanel, "E&xit", 7167, 6358, 1598);
    startButton->setObjectName("Command1");
    searchButton->setObjectName("Command4");
    // Alt+E opens the Edit menu, as in every program with one; the caption's marked letter would
    // otherwise share it, each press taking the other in turn. Search is reached by Tab and by
    // the Options menu.
    searchButton->setShortcut(QKeySequence());
    printButton->setObjectName("Command2");
    exitButton->setObjectName("Command3");
    buildSearchPanel();
    // Every control gets the options popup, so a right-click on any of them opens it.
    for (QWidget* control : std::initializer_list<QWidget*>{
             thoughtsPanel, kindPicture, displayFrame, displayArea, thoughtLabel, punchLineFrame,
             punchLinePanel, SearchPanel, startButton, printButton, exitButton, searchButton,
             searchNextButton, closeSearchButton}) {
        attachOptionsPopup(control);
    }
}

void ThoughtsWindow::buildSearchPanel() {
    // Built over the command buttons' row and hidden until a search is opened.
    SearchPanel = panel(thoughtsPanel, 1217, 6168, 3915, 870, "  Enter Word(s) for Search");
    SearchPanel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SearchPanel->setAccessibleName("Search");
    SearchPanel->setObjectName("SearchPanel");
    searchText = place(new QLineEdit(SearchPanel), 165, 332, 2682, 347);
    searchText->setAccessibleName("Enter Word(s) for Search");
    searchText->setObjectName("Text1");
    searchNextButton = place(new QPushButton("&New", SearchPanel), 2971, 146, 824, 287);
    closeSearchButton = place(new QPushButton("&Close", SearchPanel), 2971, 478, 824, 287);
    searchNextButton->setObjectName("Command5");
    closeSearchButton->setObjectName("Command6");
    SearchPanel->hide();
}

void ThoughtsWindow::buildMenus() {
    displayFontAction =
        optionsMenu->addAction("&Display Font", this, &ThoughtsWindow::ChooseDisplayFont);
    displayColourAction = optionsMenu->addAction("Display &Area Color", this, [this] {
        // The status bar reads "Panel Color" while the colour is being chosen, and then goes back
        // to the window title.
        showStatus("Panel Color");
        ChooseDisplayColor(0);
        showStatus(windowTitle());
    });
    upperPanelColourAction =
        optionsMenu->addAction("&Upper Panel Color", this, [this] { ChooseDisplayColor(0); });
    // The humorous window's two panel items start hidden.
    upperPanelColourAction->setVisible(false);
    lowerPanelColourAction =
        optionsMenu->addAction("&Lower Panel Color", this, [this] { ChooseDisplayColor(1); });
    lowerPanelColourAction->setVisible(false);
    optionsMenu->addSeparator();
    searchAction = optionsMenu->addAction("S&earch");
    searchAction->setCheckable(true);
    // The tick is the search panel's to set: it shows while the panel is open.
    connect(searchAction, &QAction::triggered, this, [this](bool checked) {
        // A checkable action flips its tick on every trigger; setting the tick back means it
        // changes only when ToggleSearchPanel sets it. The search text is cleared on each toggle.
        searchAction->setChecked(!checked);
        searchText->clear();
        ToggleSearchPanel();
    });
    copySeparator = optionsMenu->addSeparator();
    optionsCopyAction =
        optionsMenu->addAction("&Copy", this, &ThoughtsWindow::CopyThoughtToClipboard);
    optionsCopyAction->setVisible(false);
    printAction = optionsMenu->addAction("&Print");
    // Disabled until a thought shows; see setCopyAndPrintOffered.
    printAction->setEnabled(false);
    restOfStoryAction =
        optionsMenu->addAction("&The Rest of the Story", this, &ThoughtsWindow::ShowRestOfStory);
    restOfStoryAction->setVisible(false);
    // The Rest of the Story item starts hidden and disabled.
    restOfStoryAction->setEnabled(false);
    optionsMenu->addSeparator();
    startAction = optionsMenu->addAction("&Start", this, &ThoughtsWindow::ShowRandomThought);
    // Start and Next call the same slot; Next starts out hidden.
    nextAction = optionsMenu->addAction("&Next", this, &ThoughtsWindow::ShowRandomThought);
    nextAction->setVisible(false);
    optionsMenu->addSeparator();
    exitAction = optionsMenu->addAction("E&xit", this, &ThoughtsWindow::ExitCommand);

    // The Edit menu stands between Options and Help.
    editMenu = new QMenu("&Edit", this);
    menuBar()->insertMenu(helpAction, editMenu);
    copyAction = editMenu->addAction("&Copy", this, &ThoughtsWindow::CopyThoughtToClipboard);
    // Edit's Copy item starts disabled, like Print.
    copyAction->setEnabled(false);

    // The items keep their designed names as object names.
    const std::pair<QObject*, const char*> designed[] = {
        {displayFontAction, "mODD"},
        {displayColourAction, "mOC"},
        {upperPanelColourAction, "mOUp"},
        {lowerPanelColourAction, "mOL"},
        {searchAction, "mOSr"},
        {copySeparator, "mO5"},
        {optionsCopyAction, "mOCopy"},
        {printAction, "mOP"},
        {restOfStoryAction, "mORest"},
        {startAction, "mOS"},
        {nextAction, "mON"},
        {exitAction, "mOE"},
        {editMenu, "mEdit"},
        {copyAction, "mOCop"},
    };
    for (const auto& [item, name] : designed) {
        // Sets each designed name listed above on its item.
        item->setObjectName(name);
    }

    // F1 opens the window's help topic.
    windowKeys().setKeyCommand(Qt::Key_F1, [this] { ShowHelpTopic(); });
}

void ThoughtsWindow::buildSideToolbar() {
    const char* const tooltips[] = {
        "Display Font", "Display Area Color", "Search", "Copy", "Print", "Help", "Exit"};
    QList<SideToolbarButton> buttons;
    for (int n = 1; n <= 7; ++n) {
        // Tooltips are indexed from 0 while buttons are numbered from 1.
        buttons.append({thoughtsToolbarPicture(n), tooltips[n - 1]});
    }
    // Every side toolbar click goes through SideButton, which blocks the buttons while the preview
    // is open.
    fillSideToolbar(buttons, [this](int n) { SideButton(n); });
    // Side Copy starts disabled until a thought shows.
    leftToolbarButton(4)->setEnabled(false);
}

void ThoughtsWindow::connectCommands() {
    connect(startButton, &QPushButton::clicked, this, &ThoughtsWindow::ShowRandomThought);
    connect(searchButton, &QPushButton::clicked, this, &ThoughtsWindow::ToggleSearchPanel);
    connect(exitButton, &QPushButton::clicked, this, &ThoughtsWindow::ExitCommand);
    connect(searchNextButton, &QPushButton::clicked, this, &ThoughtsWindow::SearchNextOrNew);
    connect(closeSearchButton, &QPushButton::clicked, this, &ThoughtsWindow::CloseSearchPanel);
    connect(searchText, &QLineEdit::returnPressed, this, [this] {
        // Pressing Enter with an empty search field does nothing.
        if (!searchText->text().isEmpty()) {
            SearchThoughts();
        }
    });
    // Whenever the search field gets focus, the search button's caption becomes "&Begin".
    focusMoves().onGotFocus(searchText, [this] { searchNextButton->setText("&Begin"); });
    setOptionsPopupHooks(
        [this] {
            // The first hook always returns true.
            beforeOptionsPopup();
            return true;
        },
        [this] { afterOptionsPopup(); });
}

void ThoughtsWindow::beforeOptionsPopup() {
    // Options shows Copy only in the general window, and only while Edit's Copy is enabled; the
    // side Copy button is disabled while the popup is set up.
    optionsCopyAction->setVisible(copyAction->isEnabled() && !humorous_);
    leftToolbarButton(4)->setEnabled(false);
}

void ThoughtsWindow::afterOptionsPopup() {
    // When the popup was closed by Exit, Copy is left visible; the flag is cleared either way.
    if (ClosedByExit != 9) {
        optionsCopyAction->setVisible(false);
    }
    ClosedByExit = 0;
}
