#include "FieldLines.h"

#include "CountedReads.h"

#include <algorithm>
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
};

// The control characters before, between or after the pieces, and how many line ends they can
// stand for.
struct Gap {
    qsizetype from = 0;
    qsizetype to = 0;
    bool zeros = false;
    bool lineFeed = false;
    bool crLf = false;
    // The line ends it holds when it is nothing but CR LFs, else 0.
    qsizetype lineEnds = 0;
    // Printable bytes between a closing and an opening quote: a line end that lost its bytes.
    bool printable = false;
    // Control characters between the quotes of one field: no line end.
    bool insideField = false;
    qsizetype fewest = 0;
    qsizetype most = 0;
    qsizetype length() const { return to - from; }
    // A line end as the files are read without complaint: CR LF, or LF alone.
    bool lineEnd() const { return !insideField && (crLf || (length() == 1 && lineFeed)); }
    // More than one CR LF where one ends a line: empty lines.
    bool emptyLines() const { return !insideField && lineEnds > 1; }
};

using Bytes = CountedReads<QByteArray>;

Piece pieceAt(Bytes& bytes, qsizetype from, qsizetype to) {
    Piece piece{from, to};
    const qsizetype size = to - from;
    // A lone quote may be either quote of a field whose text was lost: it says nothing of where
    // one field ends.
    if (size >= 2) {
        piece.opened = bytes.at(from) == '"';
        piece.closed = bytes.at(to - 1) == '"';
        piece.quoteInside = bytes.part(from + 1, to - 1).contains('"');
    }
    piece.loneQuote = size == 1 && bytes.at(from) == '"';
    return piece;
}

Gap gapAt(Bytes& bytes, qsizetype from, qsizetype to) {
    Gap gap{from, to};
    const QByteArrayView part = bytes.part(from, to);
    gap.zeros = part.contains('\0');
    gap.lineFeed = part.contains('\n');
    // A line feed alone may be what is left of a CR LF whose CR turned into a line feed: only
    // whole CR LFs are taken as lines.
    qsizetype crLfs = 0;
    while (2 * crLfs + 1 < part.size() && part.at(2 * crLfs) == '\r' &&
           part.at(2 * crLfs + 1) == '\n') {
        ++crLfs;
    }
    gap.lineEnds = 2 * crLfs == part.size() ? crLfs : 0;
    gap.crLf = gap.lineEnds == 1;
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

// Whether a field shows any text: quotes are never text, so a quote that damage left alone shows
// nothing.
bool showsText(const QByteArray& field) {
    return std::any_of(field.begin(), field.end(), [](char c) { return c != '"'; });
}

class Reader {
public:
    Reader(const QByteArray& bytes, qsizetype linesWritten, qsizetype keep)
        : bytes_(bytes), scan_{bytes}, linesWritten_(linesWritten), keep_(keep) {}

    Read run() {
        split();
        place();
        describe();
        countFewest();
        collectFields();
        findUnsure();
        return std::move(read_);
    }

    qsizetype reads() const { return scan_.reads; }

private:
    void split() {
        const qsizetype size = bytes_.size();
        qsizetype at = 0;
        while (at < size && isControl(scan_.at(at))) {
            ++at;
        }
        lead_ = gapAt(scan_, 0, at);
        bool open = false;
        while (at < size) {
            const qsizetype from = at;
            while (at < size && !isControl(scan_.at(at))) {
                ++at;
            }
            splitByQuotes(from, at, open);
            const qsizetype gapFrom = at;
            while (at < size && isControl(scan_.at(at))) {
                ++at;
            }
            gaps_.push_back(gapAt(scan_, gapFrom, at));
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
        const bool startsWithQuote = scan_.at(from) == '"';
        const bool endsWithQuote = scan_.at(to - 1) == '"';
        const auto quotes = scan_.part(from, to).count('"');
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
            if (scan_.at(at) != '"') {
                continue;
            }
            if (inField) {
                inField = false;
                closedAt = at + 1;
                continue;
            }
            if (closedAt >= 0) {
                // Text between a closing and an opening quote was typed inside the field, whose
                // closing quote this is; only none or two bytes before a field that goes on after
                // its quote may instead be a line end that lost its bytes (lines joined, CR LF
                // turned into two letters).
                const qsizetype between = at - closedAt;
                if ((between != 0 && between != 2) || at + 1 == to) {
                    closedAt = at + 1;
                    continue;
                }
                pieces_.push_back(pieceAt(scan_, pieceFrom, closedAt));
                Gap lineEnd = gapAt(scan_, closedAt, at);
                lineEnd.printable = true;
                gaps_.push_back(lineEnd);
                pieceFrom = at;
            }
            inField = true;
            closedAt = -1;
        }
        pieces_.push_back(pieceAt(scan_, pieceFrom, to));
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
        for (std::size_t index = 0; index < pieces_.size(); ++index) {
            if (index > 0) {
                room += gaps_[index - 1].most - gaps_[index - 1].fewest;
            }
            hidden_[index] = std::min(lacking_, room);
            line_[index] = fewest[index] + hidden_[index];
        }
        room += trail_.most;
        read_.count = leastCount + std::min(lacking_, room);
        leastCount_ = leastCount;
    }

    // A file short of the lines written, or whose last line was cut short, may have lost lines
    // besides those under the zeros: how many of them the zeros hid is then not known.
    void countFewest() {
        const bool lostLines = read_.count < linesWritten_ || !read_.lastLineEnded;
        read_.fewestCount = lostLines ? leastCount_ : read_.count;
    }

    void collectFields() {
        read_.fields.resize(std::min(read_.count, keep_));
        for (std::size_t index = 0; index < pieces_.size(); ++index) {
            const qsizetype line = line_[index];
            if (line < read_.fields.size()) {
                read_.fields[line] += text(pieces_[index]);
            }
        }
    }

    QByteArray text(const Piece& piece) const {
        if (piece.loneQuote) {
            return {};
        }
        const qsizetype from = piece.from + (piece.opened ? 1 : 0);
        const qsizetype to = piece.to - (piece.closed ? 1 : 0);
        return from < to ? bytes_.mid(from, to - from) : QByteArray();
    }

    void broken(qsizetype line, bool control) {
        if (!control && read_.firstBrokenQuotes == 0) {
            read_.firstBrokenQuotes = line;
        }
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
        // Empty lines after a whole field, typed in by hand or left by an editor: a count of
        // lines that is off, told where they stand.
        if (gap.emptyLines() && left != nullptr && left->closed &&
            (right == nullptr || right->opened)) {
            if (read_.emptyLinesAfter == 0) {
                read_.emptyLinesAfter = leftLine;
                read_.emptyLines = gap.lineEnds - 1;
            }
            return;
        }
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

    // Whether the piece has its quotes, or lost them to the zeros beside it, or its field goes on
    // over control characters beside it: those are told apart.
    bool quotesExplained(const Piece& piece, qsizetype index) const {
        const Gap& before = index == 0 ? lead_ : gaps_[std::size_t(index - 1)];
        const Gap& after =
            std::size_t(index) + 1 == pieces_.size() ? trail_ : gaps_[std::size_t(index)];
        const bool openBefore = before.zeros || before.insideField;
        const bool openAfter = after.zeros || after.insideField;
        if (piece.loneQuote) {
            return openBefore || openAfter;
        }
        return !piece.quoteInside && (piece.opened || openBefore) && (piece.closed || openAfter);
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
                read_.lastLineEnded = trail_.lineEnd() || trail_.emptyLines();
                read_.lastFieldCut = trail_.length() == 0 && !left->closed;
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
    // lines of that span are unsure when the piece shows text: one that shows none (nothing, or
    // a quote left alone) shows the same on any of them, and the pieces after it have spans of
    // their own.
    void findUnsure() {
        const qsizetype kept = read_.fields.size();
        std::vector<int> marks(std::size_t(kept) + 1);
        for (std::size_t index = 0; index < pieces_.size(); ++index) {
            const qsizetype last = std::min(line_[index], kept - 1);
            const qsizetype first = line_[index] - hidden_[index];
            if (hidden_[index] == 0 || first > last || !showsText(text(pieces_[index]))) {
                continue;
            }
            ++marks[std::size_t(first)];
            --marks[std::size_t(last + 1)];
        }
        int open = 0;
        for (qsizetype line = 0; line < kept; ++line) {
            open += marks[std::size_t(line)];
            if (open > 0) {
                read_.unsureLines.append(line + 1);
            }
        }
    }

    const QByteArray& bytes_;
    Bytes scan_;
    qsizetype linesWritten_;
    qsizetype keep_;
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
    // The lines the file has when every gap stands for its fewest line ends.
    qsizetype leastCount_ = 0;
    Read read_;
};

} // namespace

Read read(const QByteArray& bytes, qsizetype linesWritten, qsizetype keep, qsizetype* reads) {
    Reader reader(bytes, linesWritten, keep);
    Read read = reader.run();
    if (reads != nullptr) {
        *reads = reader.reads();
    }
    return read;
}

} // namespace FieldLines
