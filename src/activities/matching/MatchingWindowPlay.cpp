// The matching window's play: Start, turning cards, a match, a miss with its exchange, the turns
// and the game's end.
#include "MatchingWindow.h"

#include "Announcement.h"
#include "ColorNumber.h"
#include "FamilyNamesFile.h"
#include "GuardedStretch.h"
#include "MatchingPictures.h"
#include "Panel3D.h"
#include "StatusBar.h"
#include "Toolbar.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// Colour numbers of the 16-colour palette.
constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kMagenta = 5;
constexpr int kLightBlue = 9;
constexpr int kLightRed = 12;

QColor colour(int number) {
    // Turns a 16-colour palette number into a QColor through ColorNumber::palette.
    return ColorNumber::palette(number);
}

// A sound code of "10" beeps and "99" is silence; anything else names a wave file.
bool namesWaveFile(const QString& sound) {
    return sound != "10" && sound != "99";
}

} // namespace

void MatchingWindow::setGameCommandsEnabled(bool enabled) {
    // Buttons 16 and 17 are enabled only when enabled is true and services_.windows.has reports
    // that number. Left buttons 1 to 3 and the three menu items follow enabled directly.
    toolbar->setButtonEnabled(16, enabled && services_.windows.has(16));
    toolbar->setButtonEnabled(17, enabled && services_.windows.has(17));
    for (int button = 1; button <= 3; ++button) {
        leftToolbarButton(button)->setEnabled(enabled);
    }
    for (QAction* item : {panelColourAction, soundAction, familyNamesAction}) {
        item->setEnabled(enabled);
    }
}

void MatchingWindow::StartMatchingGame() {
    // Order of the start: busy pointer, commands off, board reset, items loaded and dealt,
    // pictures shown. Only then are player 1 enabled and playing_ set, before the normal pointer
    // returns.
    showStatus(windowTitle());
    program_.BusyPointer();
    setGameCommandsEnabled(false);
    playersPanel->setForeColour(colour(kBlack));
    playersPanel->setCaption(game_.PlayerCount > 1 ? "Player 1 Starts" : "");
    messagePanel->setEmphasis(false);
    ResetBoard();
    // Family names are read from the services folder only for the family source. The other sources
    // hand an empty list to loadItems.
    const QStringList names = game_.MatchCardSource == MatchingGame::Source::FamilyNames
                                  ? FamilyNamesFile::read(services_.folder)
                                  : QStringList();
    game_.deal(game_.loadItems(names));
    // Pictures are shown only after the deal, because showCardPicture reads each card's CardValue.
    for (int i = 0; i < game_.cardCount(); ++i) {
        showCardPicture(i);
    }
    playerBoxes[0]->setEnabled(true);
    playing_ = true;
    program_.NormalPointer();
}

void MatchingWindow::ResetBoard() {
    exitButton->setText("Exit"); // no access key: Alt+X turns card X
    accuracyGauge->setFloodPercent(0);
    // An open report is closed first, through CloseReport, so its menu tick and cancel key are
    // restored.
    if (reportPanel->isVisible()) {
        CloseReport();
    }
    reportButton->setEnabled(false);
    EnableOptionMenus(false);
    game_.ResetBoard();
    headFirstPlayerBox();
    scores[0]->setCaption({});
    showMessage("Start", kBlue);
    for (int i = 0; i < game_.cardCount(); ++i) {
        QPushButton* button = cardButtons[std::size_t(i)];
        // Every card is covered again: its button gets back its caption and is enabled, and its
        // face is cleared and set to black.
        setCardCaption(i, cardButtonCaption(i));
        button->setEnabled(true);
        button->show();
        cardFaces[std::size_t(i)]->setForeColour(colour(kBlack));
        cardFaces[std::size_t(i)]->setCaption({});
        cardFaces[std::size_t(i)]->show();
    }
    for (std::size_t player = 0; player < 4; ++player) {
        scores[player]->setCaption({});
        // Of the four players, only player 1's box is left enabled.
        playerBoxes[player]->setEnabled(player == 0);
    }
    const std::initializer_list<QWidget*> disabled = {
        optionFrames[1], optionFrames[2], innerColourSample, playerCountFrame, startButton};
    // A focused control about to be disabled hands the focus to Exit at once, where the card
    // keys go, rather than from one disabled option to the next.
    QWidget* focused = QApplication::focusWidget();
    if (std::any_of(disabled.begin(), disabled.end(), [focused](QWidget* control) {
            // A null focus widget matches no control, so the focus then stays where it is.
            return focused != nullptr && (focused == control || control->isAncestorOf(focused));
        })) {
        exitButton->setFocus(Qt::OtherFocusReason);
    }
    for (QWidget* control : disabled) {
        control->setEnabled(false);
    }
    startAction->setEnabled(false);
}

void MatchingWindow::setCardCaption(int index, const QString& caption) {
    cardButtons[std::size_t(index)]->setText(caption);
}

void MatchingWindow::headFirstPlayerBox() {
    // With one player, box 0 counts tries and its score is named No. of Tries; otherwise it is
    // Player 1 with a Player 1 score.
    const bool tries = game_.PlayerCount == 1;
    playerBoxes[0]->setCaption(tries ? "No. of Tries" : "Player 1");
    scores[0]->setAccessibleName(tries ? "No. of Tries" : "Player 1 score");
}

void MatchingWindow::showCardPicture(int index) {
    QLabel* picture = cardPictures[std::size_t(index)];
    // Only when PictureCards is 1 is the card value read as a picture number and shown. Any other
    // value hides the card's picture.
    if (game_.PictureCards == 1) {
        const int number = game_.CardValue[std::size_t(index)].toInt();
        picture->setPixmap(QPixmap::fromImage(MatchingPictures::card(number)));
        picture->setAccessibleName(MatchingPictures::name(number));
        picture->show();
    } else {
        picture->hide();
    }
}

void MatchingWindow::ColourMessage() {
    messagePanel->setForeColour(colour(MessageColour));
}

void MatchingWindow::showMessage(const QString& text, int colourNumber) {
    // The colour is stored in MessageColour so that ColourMessage can apply it again on its own.
    MessageColour = colourNumber;
    ColourMessage();
    messagePanel->setCaption(text);
    // Seen during the pauses that follow, which let nothing else repaint.
    messagePanel->repaint();
}

void MatchingWindow::TurnCard(int index) {
    // Clicks are ignored when no game is playing or while an earlier turn is still running in
    // stretch_.
    if (!playing_ || stretch_->running()) {
        return;
    }
    // The turn runs as a whole: cards clicked or keys pressed meanwhile are dropped, and an exit
    // asked for meanwhile happens after it.
    stretch_->run([this, index] {
        if (matchPicturePanel->isVisible()) {
            matchPicturePanel->hide();
        }
        // Read before game_.TurnCard runs. A LastCard other than kNoCard means this card is the
        // second of a pair.
        const bool secondCard = game_.LastCard != MatchingGame::kNoCard;
        const MatchingGame::Turned turned = game_.TurnCard(index);
        // A refused card only beeps, prompts Select and updates the accuracy; nothing is revealed.
        if (turned == MatchingGame::Turned::Refused) {
            services_.sound.beep();
            showMessage("Select", kBlue);
            UpdateAccuracy();
            program_.NormalPointer();
            return;
        }
        if (secondCard) {
            // Focus moves to Exit only once the second card is turned, before the card is
            // revealed.
            exitButton->setFocus(Qt::OtherFocusReason);
        }
        RevealCard(index);
        if (turned == MatchingGame::Turned::FirstCard) {
            showMessage("Again", kMagenta);
        }
        // A miss goes to judgeMiss, while a match or the last match goes to judgeMatch. On the
        // game's end, endGame runs and returns, skipping the update and pointer reset below, since
        // endGame restores the pointer itself.
        if (turned == MatchingGame::Turned::Miss) {
            judgeMiss();
        } else if (turned != MatchingGame::Turned::FirstCard) {
            judgeMatch();
            if (turned == MatchingGame::Turned::GameEnd) {
                endGame();
                return;
            }
        }
        UpdateAccuracy();
        program_.NormalPointer();
    });
}

void MatchingWindow::RevealCard(int index) {
    QPushButton* button = cardButtons[std::size_t(index)];
    // The button's caption is saved so coverCard can put it back when the card is covered again.
    CardCaption[std::size_t(index)] = button->text();
    button->hide();
    Panel3D* face = cardFaces[std::size_t(index)];
    face->setCaption("   ");
    // With the Pictures source the face shows one space and the picture speaks for the card. Other
    // sources show the card's value.
    face->setCaption(game_.MatchCardSource == MatchingGame::Source::Pictures
                         ? QString(" ")
                         : game_.CardValue[std::size_t(index)]);
    face->repaint();
    // The player hears what the card turned shows, before the message that follows it.
    QLabel* picture = cardPictures[std::size_t(index)];
    Announcement::announce(*face,
                           picture->isVisible() ? picture->accessibleName() : face->shownText());
}

void MatchingWindow::coverCard(int index) {
    QPushButton* button = cardButtons[std::size_t(index)];
    setCardCaption(index, CardCaption[std::size_t(index)]);
    // A covered card keeps nothing of its face, neither on screen (a long item would wrap beyond
    // the card's back) nor for a screen reader.
    cardFaces[std::size_t(index)]->setCaption({});
    button->show();
}

void MatchingWindow::judgeMatch() {
    MessageColour = kBlue;
    ColourMessage();
    if (namesWaveFile(program_.CorrectSound)) {
        program_.NormalPointer();
        QApplication::setOverrideCursor(Qt::IBeamCursor); // until the turn ends
    }
    showMessage("A Match", kBlue);

    // The match picture fills the files panel, inside its border.
    const double holderWidth = Twips::fromPixels(filesPanel->width());
    const double holderHeight = Twips::fromPixels(filesPanel->height());
    const double height = holderHeight - 130;
    const double width = holderWidth - 160;
    Twips::place(matchPicturePanel, holderWidth / 2 - width / 2 - 15, holderHeight / 2 - height / 2,
                 width, height);
    MatchPicture->move((matchPicturePanel->width() - MatchPicture->width()) / 2,
                       (matchPicturePanel->height() - MatchPicture->height()) / 2);
    QCoreApplication::processEvents();
    matchPicturePanel->setCaption("   ");
    matchPicturePanel->show();
    matchPicturePanel->raise();
    matchPicturePanel->setCaption(" ");

    // Each picked card loses its button. Except with the Pictures source, its face turns light
    // blue, and when PictureCards is 0 it shows its value.
    for (int card : game_.PickedCards) {
        Panel3D* face = cardFaces[std::size_t(card)];
        cardButtons[std::size_t(card)]->hide();
        if (game_.MatchCardSource != MatchingGame::Source::Pictures) {
            face->setForeColour(colour(kLightBlue));
            if (game_.PictureCards == 0) {
                face->setCaption(game_.CardValue[std::size_t(card)]);
            }
        }
    }
    const int player = game_.CurrentPlayer;
    // CurrentPlayer counts from 1, while scores and PlayerScores count from 0.
    Panel3D* score = scores[std::size_t(player - 1)];
    // Shown first: a score is told as it changes only while it shows.
    score->show();
    score->setCaption(" " + QString::number(game_.PlayerScores[std::size_t(player - 1)]));
    UpdateAccuracy();
    program_.PlayCorrectSound();
    // After the last pair the turn is not passed on; TurnCard goes straight to endGame.
    if (game_.PairsFound >= game_.pairs()) {
        return;
    }
    if (game_.PlayerCount > 1) {
        playersPanel->setCaption(QString("Player %1 Select Again").arg(player));
    }
    nextTurnPanels();
}

void MatchingWindow::judgeMiss() {
    // The missed pair stays in view a whole second at the least: the pause below ends at a tick of
    // the clock's seconds, and a sound that is missing or silent takes no time.
    const QDateTime shownAt = services_.clock.now();
    program_.NoDropPointer();
    showMessage("No Match", kLightRed);
    if (game_.PlayerCount == 1) {
        scores[0]->show();
        scores[0]->setCaption(QString::number(game_.PlayerScores[0]));
    }
    UpdateAccuracy();
    program_.PlayIncorrectSound();
    // A wave file gets a one-second pause and a beep or silence gets two. The wait until one
    // second after shownAt then adds whatever is still missing.
    if (namesWaveFile(program_.IncorrectSound)) {
        program_.PauseOneSecond();
    } else {
        program_.PauseTwoSeconds();
    }
    services_.clock.waitUntil(shownAt.addSecs(1));
    program_.NormalPointer();

    // On an exchange the two cards get their new pictures before being covered, and the message
    // goes black.
    const bool exchanged = game_.exchangeMissedPair();
    if (exchanged) {
        for (int card : game_.PickedCards) {
            showCardPicture(card);
        }
        MessageColour = kBlack;
        ColourMessage();
    }
    for (int card : game_.PickedCards) {
        coverCard(card);
    }
    // Picked cards are cleared only after both are covered, so the next turn starts with none.
    game_.PickedCards = {};
    if (exchanged) {
        // Only the SomeTimes mode beeps before the one-second Exchanging message; every exchange
        // shows that message.
        if (game_.ExchangeMode == MatchingGame::Exchange::SomeTimes) {
            services_.sound.beep();
        }
        program_.BusyPointer();
        showMessage("Exchanging", kBlack);
        program_.PauseOneSecond();
        showMessage("Select", kBlue);
        program_.NormalPointer();
    } else {
        showMessage("Select", kBlue);
    }
    nextTurnPanels();
}

void MatchingWindow::nextTurnPanels() {
    // NextTurn runs for any player count. The box and caption updates are only for two or more
    // players.
    game_.NextTurn();
    if (game_.PlayerCount < 2) {
        return;
    }
    for (int player = 1; player <= 4; ++player) {
        // Only the current player's box stays enabled. The Select caption changes only when
        // SameTurn is 0.
        playerBoxes[std::size_t(player - 1)]->setEnabled(player == game_.CurrentPlayer);
    }
    if (game_.SameTurn == 0) {
        playersPanel->setCaption(QString("Player %1 Select").arg(game_.CurrentPlayer));
    }
}

void MatchingWindow::endGame() {
    playing_ = false;
    MessageColour = kLightBlue;
    ColourMessage();
    messagePanel->setEmphasis(true);
    showMessage("GAME", kLightBlue);
    program_.NormalPointer();
    setGameCommandsEnabled(true);
    playersPanel->setForeColour(colour(kLightBlue));
    exitButton->setText("E&xit");
    matchPicturePanel->hide();
    // These are the controls ResetBoard disabled. Of the exchange options, only 1 and 2 are in
    // this list.
    for (QWidget* control :
         {static_cast<QWidget*>(optionFrames[1]), static_cast<QWidget*>(optionFrames[2]),
          static_cast<QWidget*>(exchangeModeOptions[1]),
          static_cast<QWidget*>(exchangeModeOptions[2]), static_cast<QWidget*>(innerColourSample),
          static_cast<QWidget*>(playerCountFrame), static_cast<QWidget*>(startButton)}) {
        control->setEnabled(true);
    }
    startAction->setEnabled(true);
    FocusStartButton();
    for (std::size_t player = 0; player < 4; ++player) {
        scores[player]->setEnabled(true);
        playerBoxes[player]->setEnabled(true);
    }
    if (game_.PlayerCount > 1) {
        playersPanel->setCaption(game_.winnerText());
        // 999 makes EnableOptionMenus leave the report item as it stands, which is disabled for
        // several players. EnableOptionMenus also clears the value itself.
        program_.SignalValue = 999;
        EnableOptionMenus(true);
        program_.SignalValue = 0;
        return;
    }
    // A one-player game is recorded only with a score above 0. Otherwise the gauge, Report and the
    // option menus stay as ResetBoard left them, all disabled.
    if (game_.PlayerScores[0] > 0) {
        game_.recordGame();
        accuracyGauge->setFloodPercent(game_.AccuracyPercent);
        reportButton->setEnabled(true);
        EnableOptionMenus(true);
    }
}

void MatchingWindow::UpdateAccuracy() {
    // The gauge changes only when game_.UpdateAccuracy reports that the percentage was updated.
    if (game_.UpdateAccuracy()) {
        accuracyGauge->setFloodPercent(game_.AccuracyPercent);
    }
}
