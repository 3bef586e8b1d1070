#include "FieldLines.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace FieldLines {

namespace {

// The fewest bytes a line takes: its two quotes and one byte of line end (a line end that lost
// its line feed is a lone CR).
constexpr qsizetype kShortestLine = 3;

bool isControl(char c) {
    return uchar(c) < 0x20;
}

// The printable bytes between two runs of control characters: one line's field, or what the
// damage left of it.
struct Piece {
    qsizetype from = 0;
    qsizetype to = 0;
    bool opened = false;      // it begins with its opening quote
    bool closed = false;      // it ends with its closing quote
    bool quoteInside = false; // a quote stands between its first and last byte
    bool loneQuote = false;   // it is one quote alone
    bool whole() const { return opened && closed && !quoteInside; }
};

// The control characters before, between or after the pieces, and how many line ends they can
// stand for.
struct Gap {
    qsizetype from = 0;
    qsizetype to = 0;
    bool zeros = false;
    bool lineFeed = false;
    bool crLf = false;
    // Printable bytes between a closing and an opening quote: a line end that lost its bytes.
    bool printable = false;
    // Control characters between the quotes of one field: no line end.
    bool insideField = false;
    qsizetype fewest = 0;
    qsizetype most = 0;
    qsizetype length() const { return to - from; }
    // A line end as the files are read without complaint: CR LF, or LF alone.
    bool lineEnd() const { return !insideField && (crLf || (length() == 1 && lineFeed)); }
};

Piece pieceAt(const QByteArray& bytes, qsizetype from, qsizetype to) {
    Piece piece{from, to};
    const qsizetype size = to - from;
    // A lone quote may be either quote of a field whose text was lost: it says nothing of where
    // one field ends.
    if (size >= 2) {
        piece.opened = bytes.at(from) == '"';
        piece.closed = bytes.at(to - 1) == '"';
        piece.quoteInside = std::find(bytes.begin() + from + 1, bytes.begin() + to - 1, '"') !=
                            bytes.begin() + to - 1;
    }
    piece.loneQuote = size == 1 && bytes.at(from) == '"';
    return piece;
}

Gap gapAt(const QByteArray& bytes, qsizetype from, qsizetype to) {
    Gap gap{from, to};
    const QByteArrayView run(bytes.constData() + from, to - from);
    gap.zeros = run.contains('\0');
    gap.lineFeed = run.contains('\n');
    gap.crLf = run == QByteArrayView("\r\n");
    return gap;
}

// How many line ends the bytes between two pieces stand for. Inside one field's quotes, none.
// Else, without zeros, one when either piece shows its quote there or a line feed is left, else
// none (a control character inside a text that lost its quote). Zeros can have hidden one line
// end for the bytes of it that are missing (a byte of the line end and each quote lost) and a
// further one for every shortest line after it.
void bound(Gap& gap, const Piece& left, const Piece& right) {
    gap.fewest = !gap.insideField && (left.closed || right.opened || gap.lineFeed) ? 1 : 0;
    gap.most = gap.fewest;
    const qsizetype oneLineEnd = 1 + (left.closed ? 0 : 1) + (right.opened ? 0 : 1);
    if (gap.zeros && gap.length() >= oneLineEnd) {
        gap.most = std::max(gap.fewest, 1 + (gap.length() - oneLineEnd) / kShortestLine);
    }
}

// Whole lines that zeros at the file's start or end can have hidden, beyond the bytes the piece
// beside them lost (its quote, its line end).
qsizetype hiddenLines(const Gap& gap, qsizetype lost) {
    return gap.zeros && gap.length() >= lost ? (gap.length() - lost) / kShortestLine : 0;
}

class Reader {
public:
    Reader(const QByteArray& bytes, qsizetype linesWritten, qsizetype keep, const Rows& rows)
        : bytes_(bytes), linesWritten_(linesWritten), keep_(keep), rows_(rows) {}

    Read run() {
        split();
        place();
        // Damage is told by the lines as the file has them, before any is moved back.
        describe();
        realign();
        collectFields();
        findUnsure();
        return std::move(read_);
    }

private:
    void split() {
        const qsizetype size = bytes_.size();
        qsizetype at = 0;
        while (at < size && isControl(bytes_.at(at))) {
            ++at;
        }
        lead_ = gapAt(bytes_, 0, at);
        bool open = false;
        while (at < size) {
            const qsizetype from = at;
            while (at < size && !isControl(bytes_.at(at))) {
                ++at;
            }
            splitByQuotes(from, at, open);
            const qsizetype gapFrom = at;
            while (at < size && isControl(bytes_.at(at))) {
                ++at;
            }
            gaps_.push_back(gapAt(bytes_, gapFrom, at));
        }
        // The last gap is the file's end: what follows the last piece.
        if (!gaps_.empty()) {
            trail_ = gaps_.back();
            gaps_.pop_back();
        }
        for (std::size_t index = 0; index < gaps_.size(); ++index) {
            bound(gaps_[index], pieces_[index], pieces_[index + 1]);
        }
        if (pieces_.empty()) {
            lead_.most = hiddenLines(lead_, 0);
        } else {
            lead_.most = hiddenLines(lead_, pieces_.front().opened ? 0 : 1);
            trail_.most = hiddenLines(trail_, (pieces_.back().closed ? 0 : 1) + 1);
        }
    }

    // Cuts printable bytes into pieces by their quotes, taking turns at opening and closing a
    // field. open: whether a field is open before them, and after them.
    void splitByQuotes(qsizetype from, qsizetype to, bool& open) {
        const bool startsWithQuote = bytes_.at(from) == '"';
        const bool endsWithQuote = bytes_.at(to - 1) == '"';
        const auto quotes = std::count(bytes_.begin() + from, bytes_.begin() + to, '"');
        // The control characters before go on inside the open field when these bytes go on with
        // its text, or close it: then their quotes end with a closing one. What zeros overwrote
        // says nothing of where a field was.
        const bool goesOn =
            open && !gaps_.back().zeros && (!startsWithQuote || (quotes % 2 == 1 && endsWithQuote));
        if (goesOn) {
            gaps_.back().insideField = true;
        }
        // A text that lost its opening quote is a field all the same: its first quote closes it.
        bool inField = goesOn || !startsWithQuote;
        qsizetype pieceFrom = from;
        qsizetype closedAt = -1; // after the last closing quote, while no field is open
        for (qsizetype at = from; at < to; ++at) {
            if (bytes_.at(at) != '"') {
                continue;
            }
            if (inField) {
                inField = false;
                closedAt = at + 1;
                continue;
            }
            if (closedAt >= 0) {
                pieces_.push_back(pieceAt(bytes_, pieceFrom, closedAt));
                Gap lineEnd = gapAt(bytes_, closedAt, at);
                lineEnd.printable = true;
                gaps_.push_back(lineEnd);
                pieceFrom = at;
            }
            inField = true;
            closedAt = -1;
        }
        pieces_.push_back(pieceAt(bytes_, pieceFrom, to));
        open = inField;
    }

    // Each piece's line counted from the start with the fewest line ends every gap stands for;
    // what a file of linesWritten lines lacks then is taken as hidden under the zeros, in the
    // first gaps that can have held it.
    void place() {
        std::vector<qsizetype> fewest(pieces_.size());
        for (std::size_t index = 1; index < pieces_.size(); ++index) {
            fewest[index] = fewest[index - 1] + gaps_[index - 1].fewest;
        }
        const qsizetype leastCount = pieces_.empty() ? 0 : fewest.back() + 1;
        lacking_ = linesWritten_ > leastCount ? linesWritten_ - leastCount : qsizetype(0);
        qsizetype room = lead_.most;
        line_.resize(pieces_.size());
        hidden_.resize(pieces_.size());
        dropped_.resize(pieces_.size());
        for (std::size_t index = 0; index < pieces_.size(); ++index) {
            if (index > 0) {
                room += gaps_[index - 1].most - gaps_[index - 1].fewest;
            }
            hidden_[index] = std::min(lacking_, room);
            line_[index] = fewest[index] + hidden_[index];
        }
        room += trail_.most;
        read_.count = leastCount + std::min(lacking_, room);
    }

    // Whether the file is lines as the reader takes them without complaint, which a file of a
    // fixed number of lines that has them all is taken to be.
    bool looksWritten() const {
        return lead_.length() == 0 &&
               std::all_of(pieces_.begin(), pieces_.end(),
                           [](const Piece& p) { return p.whole(); }) &&
               std::all_of(gaps_.begin(), gaps_.end(), [](const Gap& g) { return g.lineEnd(); });
    }

    // The pieces placed on one line, and the field they make.
    struct Field {
        std::size_t first = 0;
        std::size_t last = 0; // after the last piece
        qsizetype line = 0;
        // Its quotes and text as written, no zeros in it: only what a field is whole of says where
        // it can stand.
        bool whole = false;
        // Placed after lines taken as hidden under zeros: told as unsure by those already.
        bool afterHidden = false;
        QByteArray text;
        // The places in a row it can stand on, one bit each: all of them where its text says
        // nothing (it is not whole, or placed on a guess).
        quint32 fitsAt = ~0U;
    };

    std::vector<Field> fieldsOfLines() const {
        std::vector<Field> fields;
        for (std::size_t index = 0; index < pieces_.size(); ++index) {
            if (fields.empty() || line_[index] != fields.back().line) {
                fields.push_back(
                    {index, index, line_[index], pieces_[index].opened, hidden_[index] > 0, {}});
            } else {
                fields.back().whole = fields.back().whole && !gaps_[index - 1].zeros;
                fields.back().text += ' ';
            }
            Field& field = fields.back();
            field.last = index + 1;
            field.text += text(pieces_[index]);
            field.whole = field.whole && !pieces_[index].quoteInside && !pieces_[index].loneQuote;
        }
        for (Field& field : fields) {
            field.whole = field.whole && pieces_[field.last - 1].closed;
            if (field.whole && !field.afterHidden) {
                field.fitsAt = 0;
                for (qsizetype place = 0; place < rows_.linesPerRow; ++place) {
                    field.fitsAt |= rows_.fits(place, field.text) ? 1U << place : 0U;
                }
            }
        }
        return fields;
    }

    // Whether a field stands where it cannot; of those placed after lines taken as hidden under
    // zeros, which are told as unsure anyway, nothing is said.
    bool misfits(const Field& field, qsizetype line) const {
        return line < keep_ && (line < 0 || (field.fitsAt >> (line % rows_.linesPerRow) & 1) == 0);
    }

    // A field that can stand on its line only, of every line of its row's pattern.
    bool anchors(const Field& field) const {
        return !field.text.isEmpty() && field.fitsAt == 1U << (field.line % rows_.linesPerRow);
    }

    // A file of linesWritten lines that has more or fewer, or is damaged, may have had lines
    // deleted or inserted. Its fields are placed where the fewest of them stand where they cannot
    // (then with the fewest lines deleted before a field or fields left out as inserted, as late
    // as they can be); what is missing or extra beyond that is whole rows at the file's end,
    // which no field can tell. Every field that a placing as good moves is unsure, and so is
    // every field from the last one before a misfit whose line its text proves.
    void realign() {
        const qsizetype period = rows_.linesPerRow;
        if (!rows_.fits || linesWritten_ == 0 || pieces_.empty() || period < 2) {
            return;
        }
        const qsizetype missing = linesWritten_ - read_.count;
        if (missing == 0 && looksWritten()) {
            return;
        }
        // Zeros that can have hidden more lines than were taken as hidden there: where lines
        // were deleted or inserted too, the count of lines, which said how many they hid, tells
        // nothing from them on. From the first such zeros when the file has lines more or fewer,
        // else from the last before the first field a placing moves.
        std::vector<qsizetype> zerosWithRoom;
        if (lead_.zeros && lead_.most > line_.front()) {
            zerosWithRoom.push_back(0);
        }
        for (std::size_t index = 0; index < gaps_.size(); ++index) {
            if (gaps_[index].zeros && gaps_[index].most > line_[index + 1] - line_[index]) {
                zerosWithRoom.push_back(line_[index]);
            }
        }
        if (missing != 0 && !zerosWithRoom.empty()) {
            unsureFrom(zerosWithRoom.front());
        }
        // A file whose last line is cut off may have lost any number of lines there.
        const bool cutOff = missing > 0 && (!pieces_.back().closed || !trail_.lineEnd());
        const std::vector<Field> fields = fieldsOfLines();
        const std::size_t count = fields.size();
        // Offsets from -(period - 1) to period - 1 lines, stored from 0.
        const std::size_t offsets = std::size_t(2 * period - 1);
        const std::size_t none = std::size_t(period - 1);
        const auto lineAt = [&](std::size_t index, std::size_t offset) {
            return fields[index].line + qsizetype(offset) - qsizetype(none);
        };
        // Costs: the fields that stand where they cannot, then the lines deleted and the fields
        // left out, then the texts left out.
        constexpr qint64 kMisfit = 1 << 24;
        constexpr qint64 kMove = 1 << 12;
        constexpr qint64 kNever = std::numeric_limits<qint64>::max() / 4;
        const auto placed = [&](std::size_t index, std::size_t offset) {
            return misfits(fields[index], lineAt(index, offset)) ? kMisfit : 0;
        };
        // A file with lines fewer had lines deleted rather than inserted, one with more the other
        // way round: the other way counts as two.
        const qint64 deleted = missing < 0 ? 2 * kMove : kMove;
        const qint64 inserted = missing > 0 ? 2 * kMove : kMove;
        const auto leftOutCost = [&](std::size_t index) {
            return inserted + (fields[index].text.isEmpty() ? 0 : 1);
        };
        // State (index, offset): about to place field index, moved by offset. A line deleted
        // before it adds one; leaving it out as inserted takes one away.
        const auto at = [offsets](std::size_t index, std::size_t offset) {
            return index * offsets + offset;
        };
        std::vector<qint64> ahead((count + 1) * offsets, kNever);
        std::vector<qint64> behind((count + 1) * offsets, kNever);
        ahead[at(0, none)] = 0;
        for (std::size_t index = 0; index < count; ++index) {
            for (std::size_t offset = 0; offset < offsets; ++offset) {
                qint64& here = ahead[at(index, offset)];
                if (offset > 0) {
                    here = std::min(here, ahead[at(index, offset - 1)] + deleted);
                }
                if (here >= kNever) {
                    continue;
                }
                qint64& next = ahead[at(index + 1, offset)];
                next = std::min(next, here + placed(index, offset));
                if (offset > 0) {
                    qint64& skip = ahead[at(index + 1, offset - 1)];
                    skip = std::min(skip, here + leftOutCost(index));
                }
            }
        }
        // What is missing or extra at the end: whole rows, or lines a cut took, tell nothing;
        // else they are as much a damage as a line deleted or inserted elsewhere.
        for (std::size_t offset = 0; offset < offsets; ++offset) {
            const qsizetype moved = qsizetype(offset) - qsizetype(none);
            behind[at(count, offset)] = cutOff || (missing - moved) % period == 0 ? 0 : kMove;
        }
        for (std::size_t index = count; index-- > 0;) {
            for (std::size_t offset = offsets; offset-- > 0;) {
                qint64 best = behind[at(index + 1, offset)] + placed(index, offset);
                if (offset + 1 < offsets) {
                    best = std::min(best, behind[at(index, offset + 1)] + deleted);
                }
                if (offset > 0) {
                    best = std::min(best, behind[at(index + 1, offset - 1)] + leftOutCost(index));
                }
                behind[at(index, offset)] = std::min(best, kNever);
            }
        }
        const qint64 best = behind[at(0, none)];
        // Whether a placing that moves here costs no more than the best; for what is unsure, a
        // text left out counts no more than an empty field.
        const auto asGood = [best](qint64 cost, bool textsCount) {
            return textsCount ? cost == best : cost / kMove == best / kMove;
        };
        const auto deleting = [&](std::size_t index, std::size_t offset, qint64 spent,
                                  bool textsCount = true) {
            return offset + 1 < offsets &&
                   asGood(spent + deleted + behind[at(index, offset + 1)], textsCount);
        };
        const auto leavingOut = [&](std::size_t index, std::size_t offset, qint64 spent,
                                    bool textsCount = true) {
            return offset > 0 &&
                   asGood(spent + leftOutCost(index) + behind[at(index + 1, offset - 1)],
                          textsCount);
        };
        // The first field that a placing as good moves: from its line, or from where it may
        // show instead, the lines are unsure.
        for (std::size_t index = 0; index < count; ++index) {
            bool moves = false;
            for (std::size_t offset = 0; offset < offsets && !moves; ++offset) {
                const qint64 spent = ahead[at(index, offset)];
                moves = spent < kNever && (deleting(index, offset, spent, false) ||
                                           leavingOut(index, offset, spent, false));
            }
            if (!moves) {
                continue;
            }
            for (std::size_t shown = index; shown < count; ++shown) {
                if (fields[shown].whole && !fields[shown].text.isEmpty()) {
                    unsureFrom(std::max(fields[index].line, fields[shown].line - qsizetype(none)));
                    break;
                }
            }
            const auto zeros =
                std::upper_bound(zerosWithRoom.begin(), zerosWithRoom.end(), fields[index].line);
            if (zeros != zerosWithRoom.begin()) {
                unsureFrom(*std::prev(zeros));
            }
            break;
        }
        // The best placing: lines deleted as late as they can be, fields left out as early.
        std::vector<std::size_t> offsetOf(count);
        std::vector<bool> leftOut(count);
        std::size_t offset = none;
        qint64 spent = 0;
        for (std::size_t index = 0; index < count; ++index) {
            const auto placing = [&] {
                return spent + placed(index, offset) + behind[at(index + 1, offset)] == best;
            };
            while (!placing() && !leavingOut(index, offset, spent) &&
                   deleting(index, offset, spent)) {
                spent += deleted;
                ++offset;
            }
            if (leavingOut(index, offset, spent)) {
                spent += leftOutCost(index);
                leftOut[index] = true;
                --offset;
                continue;
            }
            spent += placed(index, offset);
            offsetOf[index] = offset;
        }
        for (std::size_t index = 0; index < count; ++index) {
            for (std::size_t piece = fields[index].first; piece < fields[index].last; ++piece) {
                dropped_[piece] = leftOut[index];
                line_[piece] = leftOut[index] ? fields[index].line : lineAt(index, offsetOf[index]);
            }
        }
        read_.count += qsizetype(offset) - qsizetype(none);
        // A field that cannot stand where it is placed: the lines from the last proven one on.
        for (std::size_t index = 0; index < count; ++index) {
            if (leftOut[index] || !misfits(fields[index], lineAt(index, offsetOf[index]))) {
                continue;
            }
            qsizetype from = 0;
            for (std::size_t proven = index; proven-- > 0;) {
                // The field that proves it may itself be a line inserted: its row is told too.
                if (!leftOut[proven] && offsetOf[proven] == none && anchors(fields[proven])) {
                    from = fields[proven].line;
                    break;
                }
            }
            unsureFrom(from);
            break;
        }
    }

    void unsureFrom(qsizetype line) {
        unsureFrom_ = unsureFrom_ < 0 ? line : std::min(unsureFrom_, line);
    }

    void collectFields() {
        read_.fields.resize(std::min(read_.count, keep_));
        for (std::size_t index = 0; index < pieces_.size(); ++index) {
            const qsizetype line = line_[index];
            if (!dropped_[index] && line < read_.fields.size()) {
                read_.fields[line] += text(pieces_[index]);
            }
        }
    }

    QByteArray text(const Piece& piece) const {
        const qsizetype from = piece.from + (piece.opened ? 1 : 0);
        const qsizetype to = piece.to - (piece.closed ? 1 : 0);
        return from < to ? bytes_.mid(from, to - from) : QByteArray();
    }

    void broken(qsizetype line, bool control) {
        if (read_.firstBroken == 0) {
            read_.firstBroken = line;
            read_.brokenByControl = control;
        } else if (line == read_.firstBroken && control) {
            read_.brokenByControl = true;
        }
    }

    // A gap between the line of the piece before (0 at the file's start) and that of the piece
    // after (count + 1 at its end): zeros that can have hidden line ends are told with the lines
    // they reach, unless the file lacks no line and they are placed inside one line; other
    // damage is a control character on the line before.
    void describeGap(const Gap& gap, const Piece* left, qsizetype leftLine, const Piece* right,
                     qsizetype rightLine, bool fine) {
        const qsizetype lineEnds =
            (right == nullptr ? read_.count + 1 : rightLine) - (left == nullptr ? 1 : leftLine);
        if (gap.zeros && gap.most > gap.fewest && (lineEnds > 0 || lacking_ > 0)) {
            const qsizetype first = left == nullptr ? 1 : left->closed ? leftLine + 1 : leftLine;
            const qsizetype last = right == nullptr ? read_.count
                                   : right->opened  ? rightLine - 1
                                                    : rightLine;
            if (first <= last) {
                read_.zeroLines.append({first, last});
                return;
            }
        }
        if (!fine) {
            broken(std::max(leftLine, qsizetype(1)), !gap.printable);
        }
    }

    // Whether the piece has its quotes, or lost them to the zeros beside it, which are told apart.
    bool quotesExplained(const Piece& piece, qsizetype index) const {
        const bool zerosBefore = (index == 0 ? lead_ : gaps_[std::size_t(index - 1)]).zeros;
        const bool zerosAfter =
            (std::size_t(index) + 1 == pieces_.size() ? trail_ : gaps_[std::size_t(index)]).zeros;
        if (piece.loneQuote) {
            return zerosBefore || zerosAfter;
        }
        return !piece.quoteInside && (piece.opened || zerosBefore) && (piece.closed || zerosAfter);
    }

    void describe() {
        const qsizetype lines = qsizetype(pieces_.size());
        for (qsizetype index = 0; index <= lines; ++index) {
            const Piece* left = index > 0 ? &pieces_[std::size_t(index - 1)] : nullptr;
            const qsizetype leftLine = left ? line_[std::size_t(index - 1)] + 1 : 0;
            const Piece* right = index < lines ? &pieces_[std::size_t(index)] : nullptr;
            const qsizetype rightLine = right ? line_[std::size_t(index)] + 1 : 0;
            if (left == nullptr) {
                describeGap(lead_, nullptr, 0, right, rightLine, lead_.length() == 0);
            } else if (right == nullptr) {
                // The last line may also end without its line end, or with a lone CR.
                const bool fine = trail_.length() == 0 || trail_.lineEnd() ||
                                  (trail_.length() == 1 && bytes_.at(trail_.from) == '\r');
                describeGap(trail_, left, leftLine, nullptr, 0, fine);
                read_.asWritten = read_.asWritten && trail_.crLf;
            } else {
                const Gap& gap = gaps_[std::size_t(index - 1)];
                describeGap(gap, left, leftLine, right, rightLine, gap.lineEnd());
                read_.asWritten = read_.asWritten && gap.crLf;
            }
            if (right != nullptr && !quotesExplained(*right, index)) {
                broken(rightLine, false);
            }
        }
        read_.asWritten = read_.asWritten && lead_.length() == 0 && read_.firstBroken == 0 &&
                          read_.zeroLines.isEmpty();
    }

    // A piece after zeros that can have hidden more lines than were taken as hidden may belong
    // on any line from the one it would have with none hidden to the one it is placed on. The
    // lines of that span are unsure unless the piece and every field shown there are empty, as
    // then no line of it can show anything else.
    void findUnsure() {
        const qsizetype kept = read_.fields.size();
        std::vector<qsizetype> filledBefore(std::size_t(kept) + 1);
        for (qsizetype line = 0; line < kept; ++line) {
            filledBefore[std::size_t(line + 1)] =
                filledBefore[std::size_t(line)] + (read_.fields.at(line).isEmpty() ? 0 : 1);
        }
        // A field moved back by lines deleted may belong on a line the file no longer reaches.
        const qsizetype reach = std::max(kept, std::min(keep_, linesWritten_));
        std::vector<int> marks(std::size_t(reach) + 1);
        for (std::size_t index = 0; index < pieces_.size(); ++index) {
            const qsizetype last = std::min(line_[index], kept - 1);
            const qsizetype first = line_[index] - hidden_[index];
            if (hidden_[index] == 0 || first > last) {
                continue;
            }
            const bool filled =
                !text(pieces_[index]).isEmpty() ||
                filledBefore[std::size_t(last + 1)] > filledBefore[std::size_t(first)];
            if (filled) {
                ++marks[std::size_t(first)];
                --marks[std::size_t(last + 1)];
            }
        }
        if (unsureFrom_ >= 0 && unsureFrom_ < reach) {
            ++marks[std::size_t(unsureFrom_)];
            --marks[std::size_t(reach)];
        }
        int open = 0;
        for (qsizetype line = 0; line < reach; ++line) {
            open += marks[std::size_t(line)];
            if (open > 0) {
                read_.unsureLines.append(line + 1);
            }
        }
    }

    const QByteArray& bytes_;
    qsizetype linesWritten_;
    qsizetype keep_;
    const Rows& rows_;
    std::vector<Piece> pieces_;
    // gaps_[i] lies between pieces_[i] and pieces_[i + 1].
    std::vector<Gap> gaps_;
    Gap lead_;
    Gap trail_;
    // The line each piece is placed on (from 0), and how many lines before it were taken as
    // hidden under zeros.
    std::vector<qsizetype> line_;
    std::vector<qsizetype> hidden_;
    // The lines a file of linesWritten lacks when every gap stands for its fewest line ends.
    qsizetype lacking_ = 0;
    // The pieces left out as lines inserted.
    std::vector<bool> dropped_;
    // The first line of those told as unsure from there on (-1 for none).
    qsizetype unsureFrom_ = -1;
    Read read_;
};

} // namespace

Read read(const QByteArray& bytes, qsizetype linesWritten, qsizetype keep, const Rows& rows) {
    return Reader(bytes, linesWritten, keep, rows).run();
}

} // namespace FieldLines
