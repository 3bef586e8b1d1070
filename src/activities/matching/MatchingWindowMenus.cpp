// The matching window's Options menu, its side toolbar, the right-click menu, the three option
// groups with their menu twins, and the performance report.
#include "MatchingWindow.h"

#include "Announcement.h"
#include "KeptPicture.h"
#include "OptionGroup.h"
#include "Panel3D.h"
#include "SideToolbarPictures.h"
#include "Twips.h"
#include "WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <cmath>
#include <utility>

namespace {

// Makes the action checkable and returns it, so an addAction call can be wrapped in a single
// expression.
QAction* checkable(QAction* item) {
    item->setCheckable(true);
    return item;
}

} // namespace

void MatchingWindow::buildMenus() {
    panelColourAction = optionsMenu->addAction("Panel C&olor", this, &MatchingWindow::ChooseColour);
    optionsMenu->addSeparator();
    familyNamesAction =
        optionsMenu->addAction("Family &Names Entry", this, &MatchingWindow::ShowFamilyNamesEntry);
    optionsMenu->addSeparator();
    exchangeMenu = optionsMenu->addMenu("&Exhange Functions");
    exchangeNoneAction =
        checkable(exchangeMenu->addAction("&None", this, [this] { exchangeOptions_->select(0); }));
    exchangeSometimesAction = checkable(
        exchangeMenu->addAction("&SomeTimes", this, [this] { exchangeOptions_->select(1); }));
    exchangeAlwaysAction = checkable(
        exchangeMenu->addAction("&All The Time", this, [this] { exchangeOptions_->select(2); }));
    // Computer Selected comes first in the menu; Family is the source buttons' index 0.
    filesMenu = optionsMenu->addMenu("&Files To Use");
    computerFilesAction = checkable(
        filesMenu->addAction("&Computer Selected", this, [this] { sourceOptions_->select(1); }));
    familyFilesAction = checkable(
        filesMenu->addAction("&Family Names", this, [this] { sourceOptions_->select(0); }));
    // The Family Names source item starts disabled; nothing in this function enables it.
    familyFilesAction->setEnabled(false);
    pictureFilesAction = checkable(
        filesMenu->addAction("&Pictures (Icons)", this, [this] { sourceOptions_->select(2); }));
    playersMenu = optionsMenu->addMenu("Number Of &Players");
    for (int i = 0; i < 4; ++i) {
        // Item i is captioned i + 1, giving access keys 1 to 4. The lambda captures i by value, so
        // each item selects its own index.
        playerCountActions[std::size_t(i)] = checkable(playersMenu->addAction(
            QString("&%1").arg(i + 1), this, [this, i] { playerOptions_->select(i); }));
    }
    optionsMenu->addSeparator();
    reportAction = checkable(optionsMenu->addAction("Performance &Report", this, [this] {
        // The item's tick follows the report, not the click.
        reportAction->setChecked(!reportAction->isChecked());
        if (reportPanel->isVisible()) {
            CloseReport();
        } else {
            ShowPerformanceReport();
        }
    }));
    optionsMenu->addSeparator();
    startAction = optionsMenu->addAction("&Start", this, &MatchingWindow::StartMatchingGame);
    optionsMenu->addSeparator();
    soundAction = optionsMenu->addAction("So&und", this, [this] { ShowSoundInformation(); });
    optionsMenu->addSeparator();
    exitAction = optionsMenu->addAction("E&xit", this, &MatchingWindow::ExitCommand);

    // The items keep their designed names as object names.
    const std::pair<QObject*, const char*> designed[] = {
        {panelColourAction, "mOC"},
        {familyNamesAction, "mONames"},
        {exchangeMenu, "mOEx"},
        {exchangeNoneAction, "mOExNone"},
        {exchangeSometimesAction, "mOExSome"},
        {exchangeAlwaysAction, "mOExAll"},
        {filesMenu, "mON"},
        {computerFilesAction, "mONCom"},
        {familyFilesAction, "mONFam"},
        {pictureFilesAction, "mONPic"},
        {playersMenu, "mOP"},
        {reportAction, "mOPR"},
        {startAction, "mOS"},
        {soundAction, "mOSO"},
        {exitAction, "mOExit"},
    };
    for (const auto& [item, name] : designed) {
        item->setObjectName(name);
    }
    for (QAction* item : playerCountActions) {
        item->setObjectName("mOP1");
    }
}

void MatchingWindow::buildSideToolbar() {
    // Each entry pairs a picture with a caption and the command it runs.
    fillSideToolbar({
        {sideToolbarPicture(SidePicture::PanelColor), "Panel Color", [this] { ChooseColour(); }},
        // The top toolbar's picture of the same window.
        {keptPicture(":/toolbar/16.png"), "Family Names Entry", [this] { ShowFamilyNamesEntry(); }},
        {sideToolbarPicture(SidePicture::Sound), "Sound", [this] { ShowSoundInformation(); }},
        {sideToolbarPicture(SidePicture::Help), "Help", [this] { ShowHelpTopic(); }},
        {sideToolbarPicture(SidePicture::Exit), "Exit", [this] { ExitCommand(); }},
    });
}

// Gathers every control of the window, including each card's four widgets and the player, score
// and option arrays. Each one is then passed to attachOptionsPopup.
void MatchingWindow::attachPopupToControls() {
    QList<QWidget*> controls = {
        exitButton,       startButton,       reportButton,      closeReportButton,
        MatchPicture,     innerColourSample, playerCountFrame,  performanceGrid,
        gamePanel,        cardArea,          messagePanel,      playersPanel,
        playerCountPanel, exchangePanel,     filesPanel,        commandPanel,
        accuracyGauge,    reportPanel,       matchPicturePanel, backgroundPicture};
    for (std::size_t i = 0; i < MatchingGame::kCards; ++i) {
        controls << cardButtons[i] << cardPictures[i] << cardLabels[i] << cardFaces[i];
    }
    for (QGroupBox* frame : {optionFrames[1], optionFrames[2]}) {
        controls.append(frame);
    }
    for (Panel3D* panel : playerBoxes) {
        controls.append(panel);
    }
    for (Panel3D* panel : scores) {
        controls.append(panel);
    }
    for (QRadioButton* option : playerCountOptions) {
        controls.append(option);
    }
    for (QRadioButton* option : exchangeModeOptions) {
        controls.append(option);
    }
    for (QRadioButton* option : cardSourceOptions) {
        controls.append(option);
    }
    for (QWidget* control : controls) {
        attachOptionsPopup(control);
    }
}

void MatchingWindow::SetPlayers(int index) {
    // index is zero-based, so 0 to 3 gives 1 to 4 players. It also picks the menu item below, so
    // it must stay within the four playerCountActions.
    game_.PlayerCount = index + 1;
    accuracyGauge->setFloodPercent(0);
    // Boxes and scores 1 to 3 are hidden first. Only the first PlayerCount boxes are shown again
    // further down, and box 4 is handled on its own.
    for (std::size_t i = 1; i < 4; ++i) {
        playerBoxes[i]->hide();
        scores[i]->hide();
    }
    // The boxes are placed for the new count before any of them is shown.
    arrangePlayerPanels();
    if (game_.PlayerCount == 1) {
        playerBoxes[4]->show();
        reportButton->setEnabled(true);
        EnableOptionMenus(true);
    } else {
        playerBoxes[4]->hide();
        reportButton->setEnabled(false);
        reportAction->setEnabled(false);
    }
    headFirstPlayerBox();
    scores[0]->hide();
    for (QAction* item : playerCountActions) {
        item->setChecked(false);
    }
    // All four ticks are cleared and then only the chosen count's item is ticked, so exactly one
    // stays checked.
    playerCountActions[std::size_t(index)]->setChecked(true);
    for (int i = 0; i < game_.PlayerCount; ++i) {
        playerBoxes[std::size_t(i)]->show();
    }
    playersPanel->setCaption(game_.PlayerCount > 1 ? "Player 1 Starts" : "");
    for (std::size_t i = 1; i < 4; ++i) {
        // Before a game starts, only player 1's box stays enabled.
        playerBoxes[i]->setEnabled(false);
    }
    // The boxes now shown are told by their headings after who starts ("Player 1 Starts. Player
    // 1. Player 2", "No. of Tries. Accuracy").
    QStringList told{playersPanel->shownText()};
    for (Panel3D* box : playerBoxes) {
        if (box->isVisibleTo(this)) {
            told.append(box->shownText());
        }
    }
    // Empty texts are dropped so the join adds no empty pieces; for one player, the players
    // panel's blank caption is removed this way.
    told.removeAll(QString());
    Announcement::announce(*playersPanel, told.join(". "));
}

void MatchingWindow::SetExchangeMode(int index) {
    // The exchange enum value is index + 1. The three menu items are ticked so that only the one
    // at index stays checked.
    game_.ExchangeMode = MatchingGame::Exchange(index + 1);
    const std::array items = {exchangeNoneAction, exchangeSometimesAction, exchangeAlwaysAction};
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->setChecked(int(i) == index);
    }
}

void MatchingWindow::SetCardSource(int index) {
    // The source enum value is index + 1, with 0 Family, 1 Computer and 2 Pictures. The menu lists
    // Computer first, but each item's tick is tied to its own index.
    game_.MatchCardSource = MatchingGame::Source(index + 1);
    familyFilesAction->setChecked(index == 0);
    computerFilesAction->setChecked(index == 1);
    pictureFilesAction->setChecked(index == 2);
}

void MatchingWindow::EnableOptionMenus(bool enabled) {
    for (QMenu* menu : {exchangeMenu, filesMenu, playersMenu}) {
        // The three submenus are switched through their menu actions, which greys out the entries
        // in the Options menu.
        menu->menuAction()->setEnabled(enabled);
    }
    // 999: the report stays as it is (disabled for more than one player).
    if (program_.SignalValue != 999) {
        reportAction->setEnabled(enabled);
    }
    // SignalValue is reset whatever it held, so a 999 only affects the one call made right after
    // it is set.
    program_.SignalValue = 0;
}

void MatchingWindow::ShowPerformanceReport() {
    // Calling this while the report shows closes it instead, so one command both opens and closes
    // it.
    if (reportPanel->isVisible()) {
        CloseReport();
        return;
    }
    reportAction->setChecked(!reportAction->isChecked());
    // While the report is open, the window's cancel key goes to Close; CloseReport gives it back
    // to Exit.
    windowKeys().setCancelButton(closeReportButton);
    // The report is placed in plain twips relative to the card area, without the design scale. It
    // goes 45 below the area's top at level 1 and 430 at level 2, and its left is 23.5% of the
    // area's width: 6000 twips gives 1410.
    const double top = Twips::fromPixels(cardArea->y()) + (levelOne_ ? 45 : 430);
    const double left = 0.235 * Twips::fromPixels(cardArea->width());
    reportPanel->move(Twips::toPixels(left), Twips::toPixels(top));

    // Each of the three columns gets 34% of the grid's width, rounded down: a 600 px grid gives
    // 204 px per column.
    const int columnWidth = int(std::floor(0.34 * performanceGrid->width()));
    performanceGrid->clearContents();
    performanceGrid->setHorizontalHeaderLabels({"Attempt No.", "No. of Tries", "Accuracy"});
    performanceGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    for (int column = 0; column < 3; ++column) {
        performanceGrid->setColumnWidth(column, columnWidth);
    }
    const std::vector<MatchingGame::ReportRow> rows = game_.reportRows();
    // At least eight rows are always shown, with more when more games have been recorded. Rows
    // past the last game stay empty after clearContents.
    performanceGrid->setRowCount(std::max(8, int(rows.size())));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QString cells[] = {rows[r].game, rows[r].tries, rows[r].accuracy};
        for (int column = 0; column < 3; ++column) {
            // The grid takes ownership of each item passed to setItem.
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignCenter);
            performanceGrid->setItem(int(r), column, item);
        }
    }
    reportPanel->show();
    reportPanel->raise();
    // The keyboard goes to the row of the game just played; Tab leads on to Close. The row is
    // made current once the grid has the focus, so that a screen reader reads the cell reached,
    // not only the grid's size.
    if (rows.empty()) {
        closeReportButton->setFocus(Qt::OtherFocusReason);
    } else {
        // Clearing the current index first makes the later setCurrentCell a real change, even when
        // that cell was already current.
        performanceGrid->setCurrentIndex({});
        performanceGrid->setFocus(Qt::OtherFocusReason);
        performanceGrid->setCurrentCell(int(rows.size()) - 1, 0);
    }
}

void MatchingWindow::CloseReport() {
    reportAction->setChecked(!reportAction->isChecked());
    // The keyboard goes back to the command that opened the report, not on to the next control.
    const bool focusInReport = reportPanel->isAncestorOf(QApplication::focusWidget());
    // Focus moves only if it was inside the report and Report can take it. When Report is
    // disabled, as with several players, the focus is left to Qt.
    if (focusInReport && reportButton->isEnabled()) {
        reportButton->setFocus(Qt::OtherFocusReason);
    }
    reportPanel->hide();
    windowKeys().setCancelButton(exitButton);
}
