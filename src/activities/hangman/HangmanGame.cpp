/*
 * Runs one hangman word at a time, keeping every visible fact in the board struct and asking the
 * view to show it only through yield, paintNow and the focus calls. LoadWords must run before the
 * first StartNextWord, because picking a word draws from the per-level used tables that LoadWords
 * sizes. StartNextWord resets the board and picks a word. Each GuessLetter scans that word and
 * hands the result to evaluate, which counts misses, draws stages and ends the word in ShowWordWon
 * or ShowWordLost. Both of those end in EnableNextWord.
 */
#include "HangmanGame.h"

#include "DrawWithoutRepeats.h"
#include "Platform.h"
#include "ProgramState.h"

#include <algorithm>
#include <cmath>

namespace {

// The figure is complete at its ninth stage; the tenth counted miss loses the word.
constexpr int kLastStage = HangmanBoard::kStages;
constexpr int kLostAt = HangmanBoard::kMissesToLose;

} // namespace

HangmanGame::HangmanGame(ProgramState& program, Platform& platform, HangmanView& view)
    : program_(program), platform_(platform), view_(view) {}

// Indices 0 to 4 read the letter counts from sizes, and any index outside 0 to kLevels - 1 gets
// the computer-selects text. For example, index 2 gives "Level 3 Word Level = 6 or 7 Letter
// Words".
QString HangmanGame::levelDescription(int index) {
    static const char* const sizes[] = {"4", "5", "6 or 7", "8 or 9", "10 or more"};
    if (index < 0 || index >= HangmanWordTable::kLevels) {
        return "Computer Randomly Selects from All Words";
    }
    return QString("Level %1 Word Level = %2 Letter Words").arg(index + 1).arg(sizes[index]);
}

// Takes a 1-based level from 1 to 5. GuessLetter repeats evaluate while PenaltyCount is 1, 3 or 5,
// so this start decides which misses count twice. Level 5 starts at 0, so its first three misses
// land on 1, 3 and 5 and each counts double (MissCount 2, 4, 6). Level 4 (start 2) doubles two
// misses, level 3 (start 4) doubles one, and levels 1 and 2 (start 6) double none.
int HangmanGame::penaltyStart(int level) {
    static constexpr int starts[] = {6, 6, 4, 2, 0};
    return starts[level - 1];
}

// Each level gets a zeroed table of kTopIndex + 1 entries, which PickLevelWord hands to
// drawWithoutRepeats with that level's used count.
void HangmanGame::LoadWords() {
    board.slotVisible.fill(false);
    LoadHangmanWords(words);
    for (int level = 0; level < HangmanWordTable::kLevels; ++level) {
        WordUsed[std::size_t(level)].assign(
            std::size_t(HangmanWordTable::kTopIndex[std::size_t(level)] + 1), 0);
    }
}

// The description stays up until a click on it calls HideLevelDescription or StartNextWord hides
// it.
void HangmanGame::ChooseWordLevel(int index) {
    WordLevelIndex = index;
    board.levelDescription = levelDescription(index);
    board.levelDescriptionVisible = true;
}

void HangmanGame::ChooseDisplayOrder(int index) {
    DisplayOrder = index;
}

void HangmanGame::HideLevelDescription() {
    board.levelDescriptionVisible = false;
}

// The reset board is shown through yield before the word is picked, because picking may raise the
// all-words-used dialog. A chosen option becomes a 1-based level by adding 1, while
// kComputerSelects draws a fresh level for each word. Only the first WordLength slots, at most
// kSlots, are shown.
void HangmanGame::StartNextWord() {
    view_.showCaption();
    board.figureTop = HangmanBoard::kFigureTop;
    board.ropeEnd = HangmanBoard::kRopeEndAtStart;
    ResetBoardForWord();
    board.menuStartVisible = false;
    board.menuNextVisible = true;
    board.menuNextEnabled = false;
    board.optionsEnabled = false;
    platform_.random.Randomize();
    board.levelDescriptionVisible = false;
    board.ropeVisible = true;
    view_.focusFigure();
    view_.yield();
    const int level = WordLevelIndex != kComputerSelects
                          ? WordLevelIndex + 1
                          : platform_.random.between(1, HangmanWordTable::kLevels);
    PickLevelWord(level);
    board.slotVisible.fill(false);
    board.slotColour.fill(HangmanBoard::kBlue);
    for (int i = 0; i < WordLength && i < HangmanBoard::kSlots; ++i) {
        board.slotVisible[std::size_t(i)] = true;
    }
    MissCount = 0;
    LettersFound = 0;
    LetterFound = 0;
    GuessBusy = 0;
    board.startCaption = "&Next";
    board.startEnabled = false;
}

// Once every word of the level has been drawn, the callback sets HiddenWord to the level name, so
// the message reads "All Level 3 Words have been used!". The drawn word then replaces that name.
void HangmanGame::PickLevelWord(int level) {
    const std::size_t index = std::size_t(level - 1);
    const int entry =
        drawWithoutRepeats(WordUsed[index], LevelWordsUsed[index],
                           HangmanWordTable::kWordCount[index], platform_.random, [this, level] {
                               HiddenWord = QString("Level %1").arg(level);
                               ShowWordsUsedMessage();
                           });
    HiddenWord = words.entry(level, entry);
    WordLength = int(HiddenWord.size());
    PenaltyCount = penaltyStart(level);
}

void HangmanGame::ShowWordsUsedMessage() {
    platform_.dialogs.message({"All " + HiddenWord +
                                   " Words have been used!\rThe program will "
                                   "begin using " +
                                   HiddenWord + " Words again.",
                               "Word Usage", Dialogs::Icon::Information, Dialogs::Buttons::Ok});
}

void HangmanGame::ResetBoardForWord() {
    board.graveVisible = false;
    board.bannerVisible = false;
    board.stageVisible.fill(false);
    board.misses = 0;
    board.gallowsVisible = true;
    board.figureTop = HangmanBoard::kFigureTop;
    board.letterEnabled.fill(true);
    board.letterColour.fill(HangmanBoard::kBlack);
    board.slotText.fill(QString());
    board.slotVisible.fill(false);
    board.message = "Please Click a Letter\ror Type a Letter.";
    board.messageColour = HangmanBoard::kBlue;
    StageShown.fill(0);
}

// Maps 'a' to 'z' onto button indices 0 to 25, so 'c' guesses index 2, "C". Any other code is
// ignored.
void HangmanGame::KeyToLetter(int code) {
    if (code >= 'a' && code <= 'z') {
        GuessLetter(code - 'a');
    }
}

// A guess is refused while GuessBusy is set, for an index outside the buttons, before a word
// starts, for a letter already tried, and once the word is complete. GuessBusy is set when a word
// has ended, or while a guess is still running and yield has let another key or click in.
void HangmanGame::GuessLetter(int index) {
    view_.yield();
    if (GuessBusy > 0 || index < 0 || index >= HangmanBoard::kLetters) {
        return;
    }
    if (!wordStarted()) {
        platform_.dialogs.message({"Please click Start to begin activity.", "Activity Start",
                                   Dialogs::Icon::Information, Dialogs::Buttons::Ok});
        return;
    }
    if (!board.letterEnabled[std::size_t(index)] || LettersFound == WordLength) {
        return;
    }
    const QChar letter('A' + index);
    board.messageColour = HangmanBoard::kBlack;
    board.checkedLetterColour = HangmanBoard::kBlack;
    board.checkedLetter = letter;
    // One blink of the letter being checked.
    for (const bool visible : {true, false, true}) {
        board.checkedLetterVisible = visible;
        view_.paintNow();
    }
    view_.yield();
    board.letterEnabled[std::size_t(index)] = false;
    board.message = "CHECKING\rFOR";
    view_.paintNow();
    program_.PauseOneSecond();
    // Set during the scan and the beep, so a guess arriving through yield returns at once. It is
    // cleared before evaluate, so the 99 that evaluate sets on a win or loss survives.
    GuessBusy = 99;
    for (int i = 0; i < WordLength; ++i) {
        // Every matching position is filled and counted, so LettersFound counts positions, not
        // distinct letters. Guessing E in "LETTER" adds 2, and the word is complete when the count
        // reaches WordLength.
        if (HiddenWord[i] == letter) {
            board.slotText[std::size_t(i)] = letter;
            LetterFound = 1;
            ++LettersFound;
        }
    }
    // The beep marks a hit that leaves the word unfinished; a hit that completes the word gets
    // ShowWordWon's sound instead.
    if (program_.CorrectSound != "99" && LetterFound == 1 && LettersFound < WordLength) {
        board.messageColour = HangmanBoard::kBlue;
        board.checkedLetterColour = HangmanBoard::kBlue;
        view_.yield();
        platform_.sound.beep();
        program_.PauseOneSecond();
    }
    view_.yield();
    GuessBusy = 0;
    evaluate();
    // Only a count that has just become 1, 3 or 5 counts the miss again; found letters leave the
    // count as it was, so they never repeat.
    while (PenaltyCount == 1 || PenaltyCount == 3 || PenaltyCount == 5) {
        evaluate();
    }
    board.checkedLetterVisible = false;
    LetterFound = 0;
}

// A hit only sets the message and returns, leaving MissCount and PenaltyCount alone. A miss raises
// MissCount, draws a stage and passes the word to ShowWordLost when MissCount reaches kLostAt. It
// raises PenaltyCount last, which is the value GuessLetter's loop checks.
void HangmanGame::evaluate() {
    if (LetterFound != 0 || LettersFound == WordLength) {
        board.message = "Very Good!!!\rAt Least One Letter\rWas Found!";
        board.messageColour = HangmanBoard::kBlue;
        if (LettersFound == WordLength) {
            board.checkedLetterVisible = false;
            view_.yield();
            GuessBusy = 99;
            ShowWordWon();
            view_.yield();
        }
        return;
    }
    ++MissCount;
    board.messageColour = HangmanBoard::kRed;
    board.checkedLetterColour = HangmanBoard::kRed;
    view_.yield();
    if (MissCount >= kLostAt) {
        board.checkedLetterVisible = false;
        view_.yield();
        board.message = "REALLY SORRY!!!!!\rThe Time Has Come!!!!!";
    } else {
        board.message = "SORRY!!!\rNo Matching Letters\rWere Found!";
        view_.paintNow();
        program_.PauseOneSecond();
    }
    drawStage();
    if (MissCount == kLostAt) {
        GuessBusy = 99;
        ShowWordLost();
        view_.yield();
    }
    ++PenaltyCount;
}

// In order, the stage is MissCount itself. In random order, a stage not yet in StageShown is drawn
// while MissCount is at most kLastStage. Past that point the in-order stage is out of range and
// the random stage repeats the last one drawn, so the losing miss adds no piece, only the count.
void HangmanGame::drawStage() {
    if (MissCount <= kLastStage) {
        RandomStage = drawUnused(StageShown, kLastStage, platform_.random);
    }
    const int stage = DisplayOrder == 0 ? MissCount : RandomStage;
    if (stage >= 1 && stage <= kLastStage) {
        board.stageVisible[std::size_t(stage)] = true;
    }
    board.misses = MissCount;
}

// Waits until start + frame × kFrameMs, so time spent in step and yield is absorbed rather than
// added on. frames is ms / kFrameMs rounded down. For ms of 10 × kFrameMs, step sees 0.1, 0.2 up
// to 1.0, and for ms below kFrameMs it never runs.
void HangmanGame::pacedYields(int ms, const std::function<void(double)>& step) {
    const QDateTime start = platform_.clock.now();
    const int frames = ms / kFrameMs;
    for (int frame = 1; frame <= frames; ++frame) {
        step(double(frame) / frames);
        view_.yield();
        platform_.clock.waitUntil(start.addMSecs(qint64(frame) * kFrameMs));
    }
}

// Fills every blank slot with its letter in red and reddens that letter's button. A character
// outside A to Z has no button and only shows in its slot.
void HangmanGame::ShowWordLost() {
    view_.paintNow();
    program_.PlayIncorrectSound();
    ++WordsWrong;
    board.wordsWrong = WordsWrong;
    view_.yield();
    for (int i = 0; i < WordLength && i < HangmanBoard::kSlots; ++i) {
        if (board.slotText[std::size_t(i)].isEmpty()) {
            const QChar letter = HiddenWord[i];
            board.slotColour[std::size_t(i)] = HangmanBoard::kRed;
            board.slotText[std::size_t(i)] = letter;
            const int button = letter.unicode() - 'A';
            if (button >= 0 && button < HangmanBoard::kLetters) {
                board.letterColour[std::size_t(button)] = HangmanBoard::kRed;
            }
        }
    }
    view_.focusFigure();
    for (const bool visible : {true, false, true}) {
        board.ropeVisible = visible;
        view_.paintNow();
    }
    view_.focusFigure();
    view_.yield();
    view_.focusFigure();
    // The figure sinks out of the gallows area in steps of 2 twips, the rope stretching behind.
    const int steps = (kDropEnd - 1 - int(HangmanBoard::kFigureTop)) / 2;
    pacedYields(kDropMs, [this, steps](double done) {
        // floor keeps the drop in whole 2-twip steps, and the rope end follows the figure's top.
        // If kDropEnd lay 101 twips below kFigureTop, steps would be 50, and at done = 1 the
        // figure ends 100 twips lower.
        const double y = HangmanBoard::kFigureTop + 2 * std::floor(done * steps);
        board.figureTop = y;
        board.ropeEnd = y;
    });
    view_.paintNow();
    program_.PauseTwoSeconds();
    board.gallowsVisible = false;
    board.graveVisible = true;
    board.message = "Click Next To Continue";
    board.messageColour = HangmanBoard::kBlue;
    EnableNextWord();
}

// Every stage is shown to complete the figure, which then waits kWinDelayMs before the gallows
// gives way to the banner. Draws 4 and 5 leave bannerText as the board already held it.
void HangmanGame::ShowWordWon() {
    board.message = "EXCELLENT!\rYou have Correctly Spelled the Word!";
    board.messageColour = HangmanBoard::kBlue;
    view_.paintNow();
    program_.PlayCorrectSound();
    program_.PauseOneSecond();
    for (const bool visible : {false, true, false}) {
        board.ropeVisible = visible;
        view_.paintNow();
    }
    view_.yield();
    view_.yield();
    ++WordsCorrect;
    board.wordsCorrect = WordsCorrect;
    board.stageVisible.fill(true);
    view_.yield();
    program_.PauseOneSecond();
    // The figure stays where it is for a moment, free.
    pacedYields(kWinDelayMs, [](double) {});
    board.gallowsVisible = false;
    switch (platform_.random.between(1, 5)) {
    case 1:
        board.bannerText = "Thank You!\rYou Saved\rMy Life!";
        break;
    case 2:
        board.bannerText = "Thank You!\rYou Are\rWonderful!";
        break;
    case 3:
        board.bannerText = "Thanks To You!\rA Good Man\rGoes Free!";
        break;
    default: // 4 and 5 keep the banner's text
        break;
    }
    board.bannerVisible = true;
    GuessBusy = 99;
    view_.paintNow();
    program_.PauseOneSecond();
    board.message = "Click Next To Continue";
    board.messageColour = HangmanBoard::kBlue;
    EnableNextWord();
}

// Brings back the start button (now "&Next"), the option frames and the Next menu item, then moves
// focus to start.
void HangmanGame::EnableNextWord() {
    board.startEnabled = true;
    board.optionsEnabled = true;
    board.menuNextEnabled = true;
    view_.focusStart();
}

// Empties the word lists and used tables as well as every counter, so LoadWords must run again
// before another word can be picked.
void HangmanGame::ResetHangmanState() {
    for (std::vector<QString>& list : words.words) {
        list.clear();
    }
    for (std::vector<int>& used : WordUsed) {
        used.clear();
    }
    StageShown.fill(0);
    WordLength = 0;
    words.LevelWordCount.fill(0);
    LettersFound = 0;
    LevelWordsUsed.fill(0);
    MissCount = 0;
    LetterFound = 0;
    GuessBusy = 0;
    WordsCorrect = 0;
    WordsWrong = 0;
    DisplayOrder = 0;
    RandomStage = 0;
    WordLevelIndex = 0;
    PenaltyCount = 0;
    HiddenWord.clear();
}
