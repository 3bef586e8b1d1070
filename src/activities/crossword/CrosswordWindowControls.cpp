// The crossword window's controls, placed as designed (twips, relative to their containers).
#include "CrosswordWindow.h"

#include "ColorNumber.h"
#include "CrosswordBoardReading.h"
#include "DesignPlacement.h"
#include "ListBox.h"
#include "Panel3D.h"
#include "SmilingFace.h"
#include "Twips.h"
#include "WordEntryBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using Design::panel;
using Twips::place;

// Makes a push button on the parent and places it at the designed twips, returning it so that
// creation, placement and naming chain into one expression.
QPushButton* button(QWidget* parent, const QString& caption, int left, int top, int width,
                    int height) {
    return place(new QPushButton(caption, parent), left, top, width, height);
}

// A default font with only its point size changed; fractional sizes such as 8.25 and 9.75 are kept
// as given.
QFont plainFont(double points) {
    QFont font;
    font.setPointSizeF(points);
    return font;
}

// The bold form of plainFont at the same size, used for cells, the clue line, headings and panel
// captions.
QFont boldFont(double points) {
    QFont font = plainFont(points);
    font.setBold(true);
    return font;
}

// The designed name stays the control's objectName.
template <typename Control> Control* named(Control* control, const char* designName) {
    // Returns the same pointer so it wraps a construction in place. Designed names repeat across
    // controls: all cells share "Panel3D14", and several frames share "Panel3D3". An objectName
    // therefore does not single one control out.
    control->setObjectName(designName);
    return control;
}

// A QLabel paints no background of its own, so the Window colour only shows once
// autoFillBackground is on.
void setColours(QLabel* label, const QColor& text, const QColor& background) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

} // namespace

// The order matters: contentPanel must exist before the four builders that place into it.
// buildRightColumn in turn builds the choice and Word Help Option panels inside the column it has
// just made. The main frame stays hidden after building.
void CrosswordWindow::buildControls() {
    // The controls are sized for the classic 8-point dialog font.
    centralWidget()->setFont(plainFont(8.25));
    // The content panel sits inset by 195 and 208 twips inside the 10915 by 7300 main frame.
    mainPanelFrame = named(panel(centralWidget(), 885, 943, 10915, 7300), "SSPanel1");
    mainPanelFrame->hide();
    contentPanel = named(panel(mainPanelFrame, 195, 208, 10500, 6900), "Panel3D1");
    buildGridArea();
    buildClueStrip();
    buildClueLists();
    buildRightColumn();
}

void CrosswordWindow::buildGridArea() {
    // The outer grid area is built first because the ground, the smiling face and the grid itself
    // are all its children. Both grid panels carry the name "Panel3D7".
    gridPanels[1] = named(panel(contentPanel, 90, 544, 7335, 4561), "Panel3D7");
    gridGround = named(place(new QLabel(gridPanels[1]), 75, 80, 7175, 4406), "Label2");
    setColours(gridGround, Qt::white, ColorNumber::toColor(ColorNumber::kBlue));
    // A click on the blue ground does nothing, not even the options menu.
    gridGround->setAttribute(Qt::WA_NoMousePropagation);
    // Made after the ground, so it is stacked above it. gridPanels[0] is made later still and
    // stacks above both.
    smilingFacePanel = named(panel(gridPanels[1], 810, 576, 6060, 3489), "Panel3D27");
    smilingFacePanel->setBackColour(ColorNumber::palette(15));
    auto* face = new SmilingFace(smilingFacePanel);
    // The face takes the panel's contents rectangle once, here; it is not refitted afterwards.
    face->setGeometry(smilingFacePanel->contentsRect());
    smilingFacePanel->hide();
    gridPanels[0] = named(panel(gridPanels[1], 90, 112, 6915, 4241), "Panel3D7");
    gridPanels[0]->setBackColour(ColorNumber::palette(8));
    gridPanels[0]->setFrameStyle(QFrame::NoFrame);
    // The cells need gridPanels[0] as their parent, so this runs only after it exists.
    buildCells();
    gridPanels[0]->setAccessibleName("Puzzle grid");
    // A Tab stop, read cell by cell as the arrow keys move through it.
    gridPanels[0]->setFocusPolicy(Qt::StrongFocus);
    // The reading is built only after the cells exist. Its ownership moves into
    // AccessibleTable::describe, and boardReading_ keeps only a plain pointer to it.
    auto reading = std::make_unique<CrosswordBoardReading>(*this);
    boardReading_ = reading.get();
    AccessibleTable::describe(*gridPanels[0], std::move(reading));
}

void CrosswordWindow::buildCells() {
    const QFont cellFont = boldFont(8.25);
    // Cells get no position or size here; only their frame, font, colour and names are set. Index
    // k lands at the same slot in cellPanels and cellLetters, so a cell's panel and its letter are
    // always found by one number.
    for (int cell = 0; cell < kCells; ++cell) {
        auto* box = named(new Panel3D(gridPanels[0]), "Panel3D14");
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box->setFont(cellFont);
        box->setBackColour(ColorNumber::palette(15));
        // Names count from zero, so the first cell reads "Cell 0".
        box->setAccessibleName(QStringLiteral("Cell %1").arg(cell));
        auto* letter = named(new QLabel(box), "Label3");
        letter->setFont(cellFont);
        letter->setAlignment(Qt::AlignCenter);
        // The letter is part of the cell: a click on it is a click on the cell.
        letter->setAttribute(Qt::WA_TransparentForMouseEvents);
        cellPanels[std::size_t(cell)] = box;
        cellLetters[std::size_t(cell)] = letter;
    }
}

void CrosswordWindow::buildClueStrip() {
    // The strip and the grid under it draw one border line between them.
    clueStrip = named(panel(contentPanel, 90, 80, 7330, 479), "Panel3D2");
    // The hidden measure shares the clue line's font, so the width it takes for a text matches
    // what the clue line would need.
    clueLine = named(place(new QLabel(clueStrip), 90, 144, 6210, 259), "Label9");
    clueLine->setFont(boldFont(8.25));
    clueLineMeasure = named(place(new QLabel(clueStrip), 90, 115, 75, 188), "Label5");
    clueLineMeasure->setFont(clueLine->font());
    clueLineMeasure->hide();
    // Starts hidden; it shows only while a word is being entered.
    entryBox = named(place(new WordEntryBox(clueStrip), 180, 130, 1800, 226), "Command3D1");
    entryBox->setFont(boldFont(8.25));
    // A Tab stop while it shows: Shift+Tab from the Across list reaches it, Tab and Shift+Tab
    // leave it.
    entryBox->setFocusPolicy(Qt::StrongFocus);
    entryBox->hide();
}

void CrosswordWindow::buildClueLists() {
    // Each row drives one clue box. index is the box's slot in framingPanels; index - 2 gives the
    // heading's slot, so Across is 0 and Down is 1. colour is a colour number handed to
    // ColorNumber::toColor.
    const struct {
        int index;
        int left;
        const char* heading;
        qint64 colour;
        const char* listName;
    } columns[] = {{2, 90, "Across", 0xC0, "List1"}, {3, 5245, "Down", 0x8000, "List2"}};
    for (const auto& column : columns) {
        Panel3D* box = named(panel(contentPanel, column.left, 5121, 5175, 1730), "Panel3D3");
        framingPanels[std::size_t(column.index)] = box;
        QLabel* heading =
            named(place(new QLabel(column.heading, box), 75, 90, 5010, 330), "Label1");
        heading->setAlignment(Qt::AlignCenter);
        heading->setFont(boldFont(9.75));
        setColours(heading, Qt::white, ColorNumber::toColor(column.colour));
        clueHeadings[std::size_t(column.index - 2)] = heading;
        auto* list = named(place(new ListBox(box), 75, 465, 5010, 1200), column.listName);
        list->setAccessibleName(QString(column.heading) + " clues");
        (column.index == 2 ? acrossList : downList) = list;
    }
}

void CrosswordWindow::buildRightColumn() {
    // The right column: every panel built below, including the choice and option panels, is placed
    // inside it.
    framingPanels[0] = named(panel(contentPanel, 7410, 80, 3015, 5014), "Panel3D3");
    QWidget* column = framingPanels[0];

    subjectPanel = named(panel(column, 90, 176, 2820, 1041), "Panel3D11");
    subjectFrame = named(place(new QGroupBox("&Puzzle Subjects", subjectPanel), 105, 72, 2625, 793),
                         "Frame3D1");
    // The hidden option sits below the shown one, at top 520 against 280. Neither subject option
    // is checked here.
    subjectOptions[0] = named(
        place(new QRadioButton("Gospel Related", subjectFrame), 150, 520, 2400, 250), "Option3D1");
    subjectOptions[0]->hide();
    subjectOptions[1] =
        named(place(new QRadioButton("Puzzles on Any Subject", subjectFrame), 150, 280, 2400, 250),
              "Option3D1");

    levelPanel = named(panel(column, 90, 1264, 2820, 943), "Panel3D4");
    levelFrame =
        named(place(new QGroupBox("Puzzle &Level", levelPanel), 100, 72, 2625, 736), "Frame1");
    levelOptions[0] =
        named(place(new QRadioButton("Level 1", levelFrame), 150, 300, 1100, 300), "Option3D2");
    levelOptions[1] =
        named(place(new QRadioButton("Level 2", levelFrame), 1350, 300, 1100, 300), "Option3D2");
    // Level 1 starts checked, so a game begins on Level 1 unless the user picks otherwise.
    levelOptions[0]->setChecked(true);

    informationPanel = named(panel(column, 90, 2305, 2820, 1254, "Information Panel"), "Panel3D12");
    informationPanel->setFont(boldFont(9.75));
    informationPanel->setForeColour(ColorNumber::palette(1));
    // The three counts stack at tops 30, 404 and 793, each 360 twips high.
    correctResult = named(panel(informationPanel, 60, 30, 2700, 360), "Panel3D19");
    wrongResult = named(panel(informationPanel, 60, 404, 2700, 360), "Panel3D20");
    blankResult = named(panel(informationPanel, 60, 793, 2700, 360), "Panel3D21");
    correctResult->setForeColour(ColorNumber::palette(2));
    // The counts are told as they show, while the focus stays in a clue list.
    for (Panel3D* result : {correctResult, wrongResult, blankResult}) {
        result->setLive(true);
    }
    // The gauges stand side by side over the Information Panel's bottom caption.
    const std::array<int, 3> lefts = {465, 1215, 1920};
    const std::array<int, 3> floods = {1, 12, 13};
    for (std::size_t k = 0; k < resultGauges.size(); ++k) {
        resultGauges[k] = named(panel(informationPanel, lefts[k], 144, 495, 780), "Panel3D15");
        resultGauges[k]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        resultGauges[k]->setBackColour(ColorNumber::palette(15));
        resultGauges[k]->setFloodColour(ColorNumber::palette(floods[k]));
        resultGauges[k]->setFont(boldFont(8.25));
    }

    commandPanel = named(panel(column, 90, 3660, 2820, 1212), "Panel3D8");
    // It stays disabled until UsePuzzle puts a puzzle in play through setCheckOffered(true).
    checkButton = named(button(commandPanel, "&Check", 115, 101, 1090, 995), "Command3");
    checkButton->setEnabled(false);
    // The between-puzzles caption; UsePuzzle switches it to "&Word Help".
    wordHelpButton = named(button(commandPanel, "&Word Help Op", 1260, 101, 1415, 288), "Command4");
    // StartNewPuzzle renames this button to "&Next" once a puzzle is drawn.
    startButton = named(button(commandPanel, "&Start", 1260, 414, 675, 678), "Command1");
    exitButton = named(button(commandPanel, "E&xit", 2000, 414, 675, 678), "Command2");

    // Both panels are built last as children of the column, so they stack above its other panels
    // and cover them when shown.
    buildChoicePanel();
    buildWordHelpOptionPanel();
}

void CrosswordWindow::buildChoicePanel() {
    // This panel fills nearly the whole 3015 by 5014 column.
    choicePanel = named(panel(framingPanels[0], 75, 85, 2850, 4864), "Panel3D16");
    choicePanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    choicePanel->setFont(boldFont(8.25));
    const struct {
        std::size_t frame;
        int left;
        int top;
        int width;
        int height;
        // A reference to the window's own member, so assigning entry.command in the loop stores
        // each new button in its field even though the table is const.
        QPushButton*& command;
        const char* designName;
        const char* caption;
        int buttonWidth;
    } buttons[] = {
        {1, 75, 2667, 1335, 533, usePuzzleButton, "Command5", "&Use Puzzle", 1190},
        {4, 1440, 2667, 1335, 528, nextPuzzleButton, "Command6", "&Next Puzzle", 1190},
        {5, 570, 3414, 1680, 533, wordHelpOptionButton, "Command10", "&Word Help Opt", 1530},
        {6, 720, 4160, 1395, 533, exitActivityButton, "Command11", "Exit &Activity", 1245}};
    // Each button gets its own frame, in framingPanels slots 1, 4, 5 and 6, and sits 75 by 72
    // twips inside it at a height of 385.
    for (const auto& entry : buttons) {
        framingPanels[entry.frame] =
            named(panel(choicePanel, entry.left, entry.top, entry.width, entry.height), "Panel3D3");
        entry.command =
            named(button(framingPanels[entry.frame], entry.caption, 75, 72, entry.buttonWidth, 385),
                  entry.designName);
    }
    // It stays hidden until ShowPuzzleChoice shows it.
    choicePanel->hide();
}

void CrosswordWindow::buildWordHelpOptionPanel() {
    // Made after the choice panel at almost the same spot (75, 81 against 75, 85), so when both
    // show it stacks above it.
    wordHelpOptionPanel =
        named(panel(framingPanels[0], 75, 81, 2865, 4869, "Word Help Option"), "Panel3D23");
    wordHelpOptionPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    wordHelpOptionPanel->setFont(boldFont(9.75));
    const char* texts[] = {
        "This Option gives you the ability to view the correct word, if you give up and want to "
        "see the answer for the currently selected clue.",
        "To provide some challenge to this activity, there is a limit on the number of times the "
        "Word Help can be used within a puzzle.  The default is set at 3 times when you enter "
        "this activity, but you can select from 0 to 6 times:"};
    wordHelpOptionTexts[0] = place(new QLabel(texts[0], wordHelpOptionPanel), 75, 330, 2715, 1100);
    wordHelpOptionTexts[1] = place(new QLabel(texts[1], wordHelpOptionPanel), 75, 1450, 2715, 1800);
    for (QLabel* text : wordHelpOptionTexts) {
        text->setFont(plainFont(8.25));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    increaseButton =
        named(button(wordHelpOptionPanel, "&Increase", 960, 3331, 1000, 288), "Command8");
    decreaseButton =
        named(button(wordHelpOptionPanel, "&Decrease", 960, 3648, 1000, 288), "Command9");
    wordHelpOkButton = named(button(wordHelpOptionPanel, "&OK", 960, 4017, 1000, 328), "Command7");
    // The limit's caption starts at "3", the default the second text states.
    wordHelpLimitPanel = named(panel(wordHelpOptionPanel, 1980, 3335, 615, 591, "3"), "Panel3D24");
    wordHelpLimitPanel->setFont(boldFont(14));
    wordHelpLimitPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Increase and Decrease keep the focus: the limit is told as it changes.
    wordHelpLimitPanel->setAccessibleName("Word Helps per puzzle");
    // Live, so each change of the limit is told while the focus stays on Increase or Decrease.
    wordHelpLimitPanel->setLive(true, true);
    wordHelpOptionPanel->hide();
}
