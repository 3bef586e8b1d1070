// The hangman window's controls, placed as designed (twips, relative to their containers).
#include "HangmanWindow.h"

#include "ColorNumber.h"
#include "Command3D.h"
#include "DesignFont.h"
#include "DesignPlacement.h"
#include "LineControl.h"
#include "OptionGroup.h"
#include "Panel3D.h"
#include "ShapeControl.h"
#include "Twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace {

using Design::panel;
using Design::sizedFont;
using Twips::place;

// Creates a ShapeControl at a twip position inside parent and gives it its fill. The gallows post,
// beam and hook, the figure pieces and the grave's mound are all made through it.
ShapeControl* shape(QWidget* parent, ShapeControl::Kind kind, const QColor& fill, int left, int top,
                    int width, int height) {
    auto* piece = place(new ShapeControl(parent, kind), left, top, width, height);
    piece->setFillColour(fill);
    return piece;
}

// A frame whose caption shows its access key but does not take it, since the window's "&Help"
// menu owns Alt+H: the caption is drawn where the style draws a frame's title, on the frame's
// line like any other frame's, and no shortcut is registered for it.
class FrameWithShownKey : public QGroupBox {
public:
    FrameWithShownKey(const QString& caption, QWidget* parent)
        : QGroupBox(parent), caption_(caption) {
        // The title without its marker takes no key; the style also needs a title to keep the
        // frame's line under the caption rather than round it.
        setTitle(QString(caption).remove('&'));
        // The name drops the marker and the leading space, so " &Hangman Display" is read as
        // "Hangman Display".
        setAccessibleName(title().trimmed());
        fitContentsToCaption();
    }

protected:
    // The style draws caption_ with its marker, so the key letter is underlined although title()
    // has none. The label sub-control is forced on so the caption is drawn.
    void initStyleOption(QStyleOptionGroupBox* option) const override {
        QGroupBox::initStyleOption(option);
        option->text = caption_;
        option->subControls |= QStyle::SC_GroupBoxLabel;
    }

    // A font or style change resizes the caption's box, so the contents margins are measured
    // again.
    void changeEvent(QEvent* event) override {
        QGroupBox::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            fitContentsToCaption();
        }
    }

private:
    // The inside starts under the caption, as a titled frame's does.
    void fitContentsToCaption() {
        // Each margin is the gap, on its side, between the frame's rectangle and the style's
        // contents rectangle, computed with the same option used for painting.
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QRect inside = style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                     QStyle::SC_GroupBoxContents, this);
        setContentsMargins(inside.left() - option.rect.left(), inside.top() - option.rect.top(),
                           option.rect.right() - inside.right(),
                           option.rect.bottom() - inside.bottom());
    }

    QString caption_;
};

// Thirteen lefts shared by both keyboard rows. Button i takes kLetterLefts[i % 13], with top 90
// for the first 13 letters and 553 after, so "N" (index 13) sits at 75, 553 under "A".
constexpr int kLetterLefts[] = {75,   400,  730,  1060, 1390, 1730, 2060,
                                2390, 2715, 3045, 3375, 3700, 4030};
// Indexed directly by slot number, so it needs at least HangmanBoard::kSlots entries.
constexpr int kSlotLefts[] = {300,  795,  1305, 1800, 2295, 2805, 3300,
                              3795, 4305, 4800, 5295, 5805, 6315};

} // namespace

// The central widget's font is set first, so every panel built afterwards inherits 8.25 point
// unless given its own. Among siblings, creation order is stacking order, so the gallows area,
// built last, lies over the rest of the board panel.
void HangmanWindow::buildControls() {
    centralWidget()->setFont(sizedFont(8.25, false));
    systemColourLabel = place(new QLabel(centralWidget()), 120, 1011, 255, 451);
    systemColourLabel->setObjectName("Label1");
    systemColourLabel->hide();
    mainPanelGround = panel(centralWidget(), 1395, 630, 9960, 7335);
    mainPanelGround->setObjectName("SSPanel19");
    mainPanelGround->hide();
    boardPanel = panel(mainPanelGround, 225, 100, 9495, 7100);
    boardPanel->setObjectName("Panel3D1");
    buildOptionFrames();
    buildCounters();
    messagePanel =
        panel(boardPanel, 300, 2800, 4545, 2167, "Welcome to Hangman\rClick Start to Begin");
    messagePanel->setObjectName("SSPanel8");
    messagePanel->setFont(sizedFont(14, true));
    messagePanel->setAccessibleName("Message");
    messagePanel->setLive(true);
    buildKeyboard();
    for (int i = 0; i < HangmanBoard::kSlots; ++i) {
        Panel3D* slot = panel(boardPanel, kSlotLefts[i], 6338, 465, 669);
        slot->setFont(sizedFont(18, true));
        slot->setAccessibleName(QString("Letter %1 of the word").arg(i + 1));
        slot->setObjectName("SSPanel3");
        letterSlots[std::size_t(i)] = slot;
    }
    // Shares the slots' row at top 6338. It shows only between words, because StartNextWord hides
    // it as the slots appear.
    levelDescriptionPanel = panel(boardPanel, 300, 6338, 5970, 669);
    levelDescriptionPanel->setObjectName("SSPanel15");
    levelDescriptionPanel->setFont(sizedFont(10, true));
    levelDescriptionPanel->setAccessibleName("Word Level");
    // The pointing hand marks it as clickable: the window connects its click to
    // HideLevelDescription.
    levelDescriptionPanel->setCursor(Qt::PointingHandCursor);
    // showBoard overwrites its text and enabled state from board.startCaption and
    // board.startEnabled, and the game renames it "&Next" once a word starts.
    startButton = place(new QPushButton("&Start", boardPanel), 7335, 6123, 730, 843);
    startButton->setObjectName("Command2");
    exitButton = place(new QPushButton("E&xit", boardPanel), 8235, 6123, 730, 843);
    exitButton->setObjectName("Command1");
    buildGallows();
}

void HangmanWindow::buildOptionFrames() {
    wordLevelPanel = panel(boardPanel, 300, 322, 2235, 1210);
    wordLevelPanel->setObjectName("Panel3D13");
    wordLevelFrame = place(new QGroupBox(" &Word Level", wordLevelPanel), 90, 109, 2055, 957);
    wordLevelFrame->setObjectName("Frame3D1");
    levelOptions_ = new OptionGroup(this);
    const char* const levels[] = {"1", "2", "3", "4", "5", "C.S."};
    // Three columns by two rows: option i sits at column i % 3 and row i / 3, so "5" (i = 4) lands
    // at left 760, top 590. Its position in levelOptions_ is the index ChooseWordLevel receives.
    for (int i = 0; i < 6; ++i) {
        auto* option = place(new QRadioButton(levels[i], wordLevelFrame), 120 + (i % 3) * 640,
                             260 + (i / 3) * 330, 620, 300);
        option->setObjectName("Option3D1");
        // Read as the banner under the board shows the level: "Level 2 Word Level = 5 Letter
        // Words".
        option->setAccessibleDescription(HangmanGame::levelDescription(i));
        wordLevelOptions[std::size_t(i)] = option;
        levelOptions_->add(option);
    }
    wordLevelOptions[5]->setToolTip("Computer Selects");

    displayPanel = panel(boardPanel, 2670, 322, 2175, 1210);
    displayPanel->setObjectName("SSPanel11");
    // This frame, unlike the plain word level frame, shows its "&H" without registering it,
    // leaving Alt+H to the Help menu.
    displayFrame =
        place(new FrameWithShownKey(" &Hangman Display", displayPanel), 90, 109, 1995, 957);
    displayFrame->setObjectName("Frame1");
    orderOptions_ = new OptionGroup(this);
    const char* const orders[] = {"In Order", "In Random Order"};
    // Option 0 is in order and option 1 is random, matching drawStage, which treats DisplayOrder 0
    // as in order and any other value as random.
    for (int i = 0; i < 2; ++i) {
        auto* option =
            place(new QRadioButton(orders[i], displayFrame), 150, 260 + i * 330, 1800, 300);
        option->setObjectName("SSOption1");
        displayOrderOptions[std::size_t(i)] = option;
        orderOptions_->add(option);
    }
}

// Each count panel is a child of its captioned box, placed 343 twips down so it sits under the
// box's top-aligned caption. showBoard writes board.wordsCorrect and board.wordsWrong into them.
void HangmanWindow::buildCounters() {
    wordsCorrectBox = panel(boardPanel, 300, 1681, 2235, 884, "Words Correct");
    wordsCorrectBox->setObjectName("SSPanel9");
    wordsCorrectBox->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    wordsCorrectCount = panel(wordsCorrectBox, 330, 343, 1590, 379, "0");
    wordsCorrectCount->setObjectName("SSPanel12");
    wordsCorrectCount->setAccessibleName("Words Correct");
    wordsWrongBox = panel(boardPanel, 2670, 1681, 2175, 884, "Words Wrong");
    wordsWrongBox->setObjectName("SSPanel13");
    wordsWrongBox->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    wordsWrongCount = panel(wordsWrongBox, 300, 343, 1590, 379, "0");
    wordsWrongCount->setObjectName("SSPanel14");
    wordsWrongCount->setAccessibleName("Words Wrong");
    for (Panel3D* count : {wordsCorrectCount, wordsWrongCount}) {
        count->setLive(true, true);
        count->setFont(sizedFont(10, true));
        count->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
}

void HangmanWindow::buildKeyboard() {
    keyboardPanel = panel(boardPanel, 375, 5093, 4410, 1101);
    keyboardPanel->setObjectName("Panel3D6");
    // Covers almost the whole keyboard panel and starts hidden. Because it is made before the
    // buttons, it lies beneath them in stacking order, and showBoard shows it only while
    // board.checkedLetterVisible is set.
    checkedLetterPanel = panel(keyboardPanel, 60, 72, 4290, 957);
    checkedLetterPanel->setObjectName("SSPanel16");
    checkedLetterPanel->setFont(sizedFont(24, true));
    checkedLetterPanel->setAccessibleName("Letter being checked");
    checkedLetterPanel->setLive(true);
    checkedLetterPanel->hide();
    for (int i = 0; i < HangmanBoard::kLetters; ++i) {
        const QString letter(QChar('A' + i));
        auto* button = place(new Command3D(keyboardPanel, letter), kLetterLefts[i % 13],
                             i < 13 ? 90 : 553, 300, 451);
        button->setFont(sizedFont(9.75, true));
        // Letters are typed or clicked; Tab passes over the 26 buttons.
        button->setFocusPolicy(Qt::ClickFocus);
        button->setObjectName("SSCommand1");
        letterButtons[std::size_t(i)] = button;
    }
}

// The gallows area's children stack in creation order: post, beam, hook, platform, rope strip,
// figure, then the grave and the banner on top.
void HangmanWindow::buildGallows() {
    gallowsArea = panel(boardPanel, 5400, 645, 4020, 5129);
    gallowsArea->setObjectName("SSPanel7");
    const QColor black = ColorNumber::palette(0);
    const QColor wood = ColorNumber::palette(6);
    gallowsPost = shape(gallowsArea, ShapeControl::Kind::Rectangle, black, 45, 72, 120, 4585);
    gallowsPost->setObjectName("Shape1");
    gallowsBeam = shape(gallowsArea, ShapeControl::Kind::Rectangle, wood, 150, 72, 2265, 163);
    gallowsBeam->setObjectName("Shape2");
    gallowsHook = shape(gallowsArea, ShapeControl::Kind::Rectangle, wood, 2295, 217, 120, 210);
    gallowsHook->setObjectName("Shape3");
    gallowsPlatform = panel(gallowsArea, 45, 4658, 3615, 451);
    gallowsPlatform->setObjectName("SSPanel2");
    ropeStrip = panel(gallowsArea, 2280, 397, 165, 4207);
    ropeStrip->setObjectName("SSPanel18");
    ropeStrip->setFrameStyle(QFrame::NoFrame);
    rope = new LineControl(ropeStrip);
    rope->setObjectName("Line1");
    rope->setColour(ColorNumber::palette(6));
    // Starts at the same rope end StartNextWord restores. showBoard later sets the end from
    // board.ropeEnd, scaled like the board.
    rope->setEnds(kRopeLeft, 0, kRopeLeft, HangmanBoard::kRopeEndAtStart);
    // Stays hidden until StartNextWord sets board.ropeVisible.
    ropeStrip->hide();
    // Only its size stays as designed: showBoard sets its top from board.figureTop and its left
    // from the gallows area's width.
    figurePanel = panel(gallowsArea, 1490, 548, 1725, 4098);
    figurePanel->setObjectName("SSPanel1");
    figurePanel->setFrameStyle(QFrame::NoFrame);
    // Click focus keeps Tab off the figure.
    figurePanel->setFocusPolicy(Qt::ClickFocus);
    figurePanel->setAccessibleName("Hangman figure");
    buildFigure();
    // The grave and the banner lie over the rope and the figure.
    buildGrave();
    // showBoard copies board.bannerText into this caption, so a win that leaves the text alone
    // shows whatever the caption last held.
    winBanner = panel(gallowsArea, 735, 1570, 2475, 2293, HangmanBoard::kBannerDesignText);
    winBanner->setObjectName("SSPanel10");
    winBanner->setFont(sizedFont(16, true));
    winBanner->setForeColour(ColorNumber::palette(1));
    winBanner->hide();
}

// Each piece is stored at figurePieces[number], leaving entries 0 to 4 empty. The window's stage
// table lists these numbers, so stage 2, for example, shows pieces 6 and 7. The order of this
// table only sets stacking, not which stage a piece belongs to.
void HangmanWindow::buildFigure() {
    using Kind = ShapeControl::Kind;
    const QColor skin(255, 224, 189);
    const QColor dark = ColorNumber::palette(0);
    const QColor shirt = ColorNumber::palette(1);
    const QColor mouth = ColorNumber::palette(4);
    const struct {
        int number;
        Kind kind;
        QColor fill;
        int left, top, width, height;
    } pieces[] = {
        {5, Kind::Oval, skin, 510, 36, 720, 939},
        {6, Kind::Oval, dark, 660, 289, 150, 144},
        {7, Kind::Oval, dark, 930, 289, 150, 144},
        {8, Kind::Rectangle, dark, 840, 470, 60, 144},
        {9, Kind::Rectangle, mouth, 705, 686, 315, 72},
        {10, Kind::Rectangle, shirt, 825, 933, 75, 2058},
        {11, Kind::Rectangle, shirt, 225, 1186, 615, 126},
        {13, Kind::Oval, skin, 90, 1119, 150, 199},
        {12, Kind::Rectangle, shirt, 900, 1186, 615, 126},
        {14, Kind::Oval, skin, 1515, 1119, 150, 199},
        {15, Kind::Rectangle, shirt, 525, 2864, 300, 126},
        {17, Kind::Rectangle, shirt, 525, 2991, 75, 866},
        {19, Kind::Oval, dark, 270, 3803, 330, 253},
        {16, Kind::Rectangle, shirt, 900, 2864, 300, 126},
        {18, Kind::Rectangle, shirt, 1125, 2991, 75, 866},
        {20, Kind::Oval, dark, 1125, 3803, 330, 253},
    };
    for (const auto& piece : pieces) {
        ShapeControl* drawn = shape(figurePanel, piece.kind, piece.fill, piece.left, piece.top,
                                    piece.width, piece.height);
        // Every piece starts hidden; showBoard shows a stage's pieces while board.stageVisible
        // holds that stage.
        drawn->hide();
        drawn->setObjectName(QString("Shape%1").arg(piece.number));
        figurePieces[std::size_t(piece.number)] = drawn;
    }
}

void HangmanWindow::buildGrave() {
    grave = panel(gallowsArea, 600, 397, 2910, 4242);
    grave->setObjectName("SSPanel4");
    grave->setFrameStyle(QFrame::NoFrame);
    grave->hide();
    // The stone runs from top 600 down to 2850, and the mound, made after it, starts at 2700, so
    // the mound's top edge is drawn over the stone's foot.
    Panel3D* stone = panel(grave, 705, 600, 1500, 2250);
    stone->setObjectName("SSPanel6");
    stone->setBackColour(ColorNumber::palette(8));
    Panel3D* rip = panel(stone, 150, 450, 1200, 600, kGraveStone);
    rip->setObjectName("SSPanel5");
    rip->setFont(sizedFont(14, true));
    rip->setBackColour(ColorNumber::palette(7));
    rip->setAccessibleName(kGraveStone);
    auto* mound =
        shape(grave, ShapeControl::Kind::Oval, ColorNumber::palette(6), 300, 2700, 2310, 900);
    mound->setObjectName("Shape4");
    // The border takes the fill colour, so the mound shows no outline.
    mound->setBorderColour(ColorNumber::palette(6));
    // Numbering starts at 2 because the rope is Line1, so the three ground lines become Line2 to
    // Line4.
    int line = 2;
    for (const int top : {3700, 3850, 4000}) { // the ground
        auto* ground = new LineControl(grave);
        ground->setObjectName(QString("Line%1").arg(line++));
        ground->setColour(ColorNumber::palette(2));
        // Each line runs from 60 to 2850 across the grave's 2910-twip width, at its own top.
        ground->setEnds(60, top, 2850, top);
    }
}
