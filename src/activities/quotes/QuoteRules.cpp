/*
 * Rules for a quote activity: loading the built-in quotes, choosing the next quote in sequence, at
 * random without repeats or keeping the current one, splitting a quote into word boxes and
 * shuffling them, running the timer, judging the boxes and turning the counts into accuracy and
 * report rows. Every function works on a QuoteState passed in, whose quote and report tables are
 * indexed from 1. The three modes, TwoPanels, OnePanel and WordEntry, change how judging, accuracy
 * and the report count moves and errors.
 */
#include "QuoteRules.h"

#include "QuoteTable.h"
#include "Random.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace QuoteRules {

// Slot 0 of each table stays unused; quote n goes to slot n, read from built-in entry n - 1.
void loadQuoteTable(QuoteState& state) {
    for (int number = 1; number <= kQuoteCount; ++number) {
        const BuiltInQuote& quote = kBuiltInQuotes.at(std::size_t(number - 1));
        state.QuoteText.at(std::size_t(number)) = QString::fromLatin1(quote.text);
        state.QuoteWordCount.at(std::size_t(number)) = QString::fromLatin1(quote.wordCount);
        state.QuoteAuthor.at(std::size_t(number)) = QString::fromLatin1(quote.author);
    }
}

// Order 0 starts from 0, so the next choice is quote 1. Order 1 forgets which quotes were shown
// and reseeds. Any other order keeps the current quote, or quote 1 if there is none.
void setQuoteOrder(QuoteState& state, int order, Random& random) {
    state.QuoteOrder = order;
    if (order == 0) {
        state.QuoteNumber = 0;
    } else if (order == 1) {
        state.QuoteShown.fill(0);
        state.ShownCount = 0;
        random.Randomize();
    } else if (state.QuoteNumber == 0) {
        state.QuoteNumber = 1;
    }
}

// Only a full round of kQuoteCount quotes resets the shown flags; the result is true only when
// that round was in random order.
bool allShownTest(QuoteState& state) {
    if (state.ShownCount != kQuoteCount) {
        return false;
    }
    state.QuoteShown.fill(0);
    state.ShownCount = 0;
    return state.QuoteOrder == 1;
}

void chooseNextQuote(QuoteState& state, Random& random) {
    if (state.QuoteOrder == 0) {
        state.QuoteNumber += 1;
    } else if (state.QuoteOrder == 1) {
        // Draws until an unshown quote comes up, so at least one must remain unshown; allShownTest
        // resets the flags after a full round.
        do {
            state.QuoteNumber = random.between(1, kQuoteCount);
        } while (state.QuoteShown.at(std::size_t(state.QuoteNumber)) != 0);
        state.QuoteShown.at(std::size_t(state.QuoteNumber)) = 1;
        state.ShownCount += 1;
    }
    // Sequential order wraps from kQuoteCount back to 1; any other order but random leaves the
    // number as it was.
    if (state.QuoteOrder != 2 && state.QuoteNumber > kQuoteCount) {
        state.QuoteNumber = 1;
    }
}

// Words are separated by '*', and empty parts are dropped: "To*be**or" with n = 2 gives "To" and
// "be".
QStringList splitWords(const QString& text, int n) {
    QStringList words = text.split('*', Qt::SkipEmptyParts);
    if (words.size() > n) {
        words.erase(words.begin() + n, words.end());
    }
    return words;
}

// Each box joins perBox words with spaces, and a short last box gets one space per missing word:
// five words in twos give "a b", "c d" and "e" plus one space.
QStringList groupWords(const QStringList& words, int perBox) {
    if (perBox <= 1) {
        return words;
    }
    QStringList groups;
    for (qsizetype first = 0; first < words.size(); first += perBox) {
        QStringList group = words.mid(first, perBox);
        const qsizetype missing = perBox - group.size();
        groups.append(group.join(' ') + QString(missing, ' '));
    }
    return groups;
}

int boxesPerRow(int perBox) {
    switch (perBox) {
    case 2:
        return 4;
    case 3:
        return 3;
    case 4:
        return 2;
    default:
        return 7;
    }
}

// For example, a 7000-wide panel with three words per box holds 3 boxes a row, so 7000 / 3 - 100 =
// 2233.33, rounded to 2233.
int boxWidth(int panelWidth, int perBox) {
    return int(std::nearbyint(double(panelWidth) / boxesPerRow(perBox) - 100));
}

// Draws 1 to n and turns n into 0, so the slots filled are 0 to n - 1, each once; used has 71
// entries, so BoxCount must not exceed 71.
void shuffle(QuoteState& state, Random& random) {
    random.Randomize();
    const int n = state.BoxCount;
    std::array<bool, 71> used{};
    for (int position = 0; position < n; ++position) {
        int slot = 0;
        do {
            slot = random.between(1, n);
            if (slot == n) {
                slot = 0;
            }
        } while (used.at(std::size_t(slot)));
        used.at(std::size_t(slot)) = true;
        state.ShuffledText.at(std::size_t(slot)) = state.CorrectText.at(std::size_t(position));
    }
}

// Captions a, b, c against correct a, b, c: the correct last box swaps with the first, giving c,
// b, a. Then b is still in place and swaps forward, giving c, a, b, where nothing is in place.
void avoidCorrectStart(QStringList& captions, const QuoteState& state) {
    const int n = std::min<int>(state.BoxCount, int(captions.size()));
    if (n == 0) {
        return;
    }
    auto correctAt = [&](int box) {
        return captions[box] == state.CorrectText.at(std::size_t(box));
    };
    if (correctAt(n - 1)) {
        captions.swapItemsAt(n - 1, 0);
    }
    for (int box = 0; box < n - 1; ++box) {
        if (correctAt(box)) {
            captions.swapItemsAt(box, box + 1);
        }
    }
}

// Values under 10, or text without a leading number, mean counting up from 0:00. Otherwise the
// time is capped at 300 seconds: 90 gives 1 minute and 31 seconds, which the first tick shows as
// 1:30, and exactly 60 gives 1:01.
void applyTimerAnswer(QuoteState& state) {
    static const QRegularExpression leadingNumber(R"(^\s*([+-]?\d*\.?\d+))");
    const QRegularExpressionMatch match = leadingNumber.match(state.TimerEntry);
    const double value = match.hasMatch() ? match.captured(1).toDouble() : 0;
    state.TimerMinutes = 0;
    state.TimerSeconds = 0;
    if (value < 10) {
        state.CountDown = 0;
        return;
    }
    state.CountDown = 1;
    const double seconds = std::min(value, 300.0);
    // The first tick takes the extra second away, so the first time shown is the whole time.
    if (seconds > 60) {
        state.TimerMinutes = int(seconds / 60);
        state.TimerSeconds = qint32(std::nearbyint(seconds - 60 * state.TimerMinutes + 1));
    } else if (seconds == 60) {
        state.TimerMinutes = 1;
        state.TimerSeconds = 1;
    } else {
        state.TimerSeconds = qint32(std::nearbyint(seconds + 1));
    }
}

Tick tick(QuoteState& state) {
    Tick result;
    if (state.CountDown == 1) {
        state.TimerSeconds -= 1;
        if (state.TimerSeconds < 0) {
            state.TimerSeconds = 59;
            state.TimerMinutes -= 1;
        }
    } else {
        state.TimerSeconds += 1;
        if (state.TimerSeconds == 60) {
            state.TimerSeconds = 0;
            state.TimerMinutes += 1;
        }
    }
    // TimeText keeps a leading space and the label drops it, so 1 minute 5 seconds is " 1:05" and
    // "1:05".
    const QString seconds =
        (state.TimerSeconds < 10 ? "0" : "") + QString::number(state.TimerSeconds);
    state.TimeText = ' ' + QString::number(state.TimerMinutes) + ':' + seconds;
    result.label = state.TimeText.mid(1);
    const int s = state.TimerSeconds;
    // Counting down, the flood falls from 100 at ten seconds to 0 in steps of 10, and seconds from
    // 11 to 59 leave it unset. Counting up, it is ten times the seconds of the current minute,
    // capped at 100.
    if (state.CountDown == 1) {
        if (s == 10) {
            result.floodPercent = 100;
        } else if (s >= 0 && s <= 9) {
            result.floodPercent = s * 10;
        }
        result.reachedZero = state.TimerMinutes == 0 && s == 0;
    } else {
        result.floodPercent = s <= 10 ? s * 10 : 100;
    }
    return result;
}

// Adds half a percent before flooring, so it rounds to the nearest whole percent: 2 of 3 gives
// 0.6717, so 67.
int percent(int numerator, int denominator) {
    return int(std::floor((double(numerator) / double(denominator) + 0.005) * 100));
}

// More boxes than moves would pass 100, so the ratio is turned over: 10 boxes in 8 moves gives
// 125, then 8 of 10 gives 80.
int twoPanelAccuracy(int boxes, int moves) {
    if (moves <= 0 || boxes <= 0) {
        return 0;
    }
    const int accuracy = percent(boxes, moves);
    return accuracy > 100 ? percent(moves, boxes) : accuracy;
}

// WordEntry counts typed entries and entry errors in place of moves and errors. For example, 20
// moves with 3 errors give 17 of 20, which is 85. TwoPanels accuracy is left as it stands.
void completeAccuracy(QuoteState& state, int mode, int errors) {
    if (mode == TwoPanels) {
        return;
    }
    if (mode == WordEntry && state.EntryErrors == 0 && state.TimeUp == 0) {
        state.Accuracy = 100;
        return;
    }
    int numerator = 0;
    int wrong = errors;
    if (mode == WordEntry) {
        state.MoveCount = state.EntryCount;
        wrong = state.EntryErrors;
    }
    numerator = std::max(state.MoveCount - wrong, 0);
    if (state.MoveCount == 0) {
        // Nothing was moved or typed: perfect when nothing went wrong, else nothing.
        state.Accuracy = wrong == 0 ? 100 : 0;
        return;
    }
    state.Accuracy = std::max(percent(numerator, state.MoveCount), 0);
}

QString resultText(int accuracy) {
    if (accuracy == 100) {
        return "Perfect!";
    }
    return accuracy > 70 ? "Well Done!" : "Correct!";
}

// The comparison ignores case. In WordEntry a box tagged "1" was already accepted and counts
// again, and a matching entry is accepted only while its entry state is above 0. A wrong entry at
// state 1 is counted once as an error and moved to 2, so judging it again adds none. Empty boxes,
// and in WordEntry boxes starting with the marker, count as blank.
int judgeBoxes(QuoteState& state, int mode, std::vector<JudgedBox>& boxes) {
    static const QChar marker(0xA7);
    int correct = 0;
    state.WrongCount = 0;
    state.BlankCount = 0;
    const int n = std::min<int>(state.BoxCount, int(boxes.size()));
    for (int i = 0; i < n; ++i) {
        JudgedBox& box = boxes.at(std::size_t(i));
        int& entryState = state.EntryState.at(std::size_t(i));
        if (mode == WordEntry && box.tag == "1") {
            box.foreColour = 1;
            ++correct;
        } else if (box.caption.toUpper() == state.CorrectText.at(std::size_t(i)).toUpper()) {
            if (mode != WordEntry) {
                box.foreColour = 1;
                ++correct;
            } else if (entryState > 0) {
                box.foreColour = 1;
                ++correct;
                entryState = 0;
                box.tag = "1";
            }
        } else if (box.caption.isEmpty()) {
            box.backColour = 13;
            ++state.BlankCount;
        } else if (mode == WordEntry && box.caption.startsWith(marker)) {
            ++state.BlankCount;
            if (state.EndJudging == 1) {
                box.foreColour = 13;
                box.backColour = 15;
            } else {
                box.backColour = 13;
            }
        } else {
            if (mode == WordEntry && entryState == 1) {
                ++state.EntryErrors;
                entryState = 2;
            }
            box.foreColour = kWrongColour;
            ++state.WrongCount;
        }
    }
    return correct;
}

bool isComplete(const QuoteState& state, int mode, int correct) {
    return correct == state.BoxCount ||
           (mode == WordEntry && state.BlankCount == 0 && state.WrongCount == 0);
}

QString accuracyText(int accuracy) {
    // Anything above 98 shows as 100%; the rest is right-aligned in four places, so 7 becomes
    // three spaces, 7 and the percent sign.
    if (accuracy > 98) {
        return "100%";
    }
    const QString digits = QString::number(std::max(accuracy, 0));
    return QString(4 - digits.size(), ' ') + digits + '%';
}

QStringList reportHeadings(int mode) {
    if (mode == TwoPanels) {
        return {"Quote No.", "Word Boxes", "No. of Moves", "Accuracy", "Time"};
    }
    if (mode == OnePanel) {
        return {"Quote No.", "No. of Moves", "Errors", "Accuracy", "Time"};
    }
    return {"Quote No.", "# Entry Boxes", "Errors", "Accuracy", "Time"};
}

// Column 0 of a row stays empty, and the quote number goes in column 1, which clearReportTable
// tests. An unfinished quote reads "Timed Out" when a countdown ran out, else "Didn't Finish", and
// scores 0.
void addReportRow(QuoteState& state, int mode, const QString& movesShown,
                  const QString& errorsShown) {
    std::array<QString, 6> row;
    row[1] = QString::number(state.QuoteNumber);
    if (mode == TwoPanels) {
        row[2] = QString::number(state.BoxCount);
        row[3] = QString::number(state.MoveCount);
    } else if (mode == OnePanel) {
        row[2] = movesShown.isEmpty() ? QString("0") : movesShown;
        row[3] = QString(errorsShown).remove(QRegularExpression("^ +"));
    } else {
        row[2] = QString::number(state.EntryCount);
        row[3] = QString::number(state.EntryErrors);
    }
    const QString time = state.TimeText.startsWith(' ') ? state.TimeText.mid(1) : state.TimeText;
    if (state.QuoteOver == 1) {
        if (state.CountDown == 1) {
            state.ReportTimeText = time + " Remaining";
        } else if (state.TimerOption == 2) {
            state.ReportTimeText = time;
        } else {
            state.ReportTimeText = "Timer Not Used";
        }
    } else {
        state.ReportTimeText =
            state.CountDown == 1 && state.TimeUp == 1 ? "Timed Out" : "Didn't Finish";
        if (mode == OnePanel) {
            row[3] = QString::number(state.WrongCount);
        }
        state.Accuracy = 0;
    }
    // A quote completed without a counted move keeps the accuracy its judging gave it.
    state.QuoteOver = 9;
    state.ReportAccuracyText = accuracyText(state.Accuracy);
    row[4] = state.ReportAccuracyText;
    row[5] = state.ReportTimeText;
    state.ReportRowCount += 1;
    if (state.ReportRowCount > 100) {
        // A full table takes no more rows, and its last row is given up.
        state.ReportRowCount = 100;
        state.PerfData.at(100) = {};
    } else {
        state.PerfData.at(std::size_t(state.ReportRowCount)) = row;
    }
    state.TimeText.clear();
}

// Rows are filled from 1 without gaps, so the first row with no quote number ends the clearing.
void clearReportTable(QuoteState& state) {
    for (int row = 1; row <= 100; ++row) {
        if (state.PerfData.at(std::size_t(row))[1].isEmpty()) {
            return;
        }
        state.PerfData.at(std::size_t(row)) = {};
    }
}

} // namespace QuoteRules
