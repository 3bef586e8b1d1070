#include "FieldPlacing.h"

#include <algorithm>
#include <limits>

namespace FieldPlacing {

namespace {

// Costs: the fields that stand where they cannot, then the lines deleted and the fields left out,
// then the texts left out.
constexpr qint64 kMisfit = 1 << 24;
constexpr qint64 kMove = 1 << 12;
constexpr qint64 kNever = std::numeric_limits<qint64>::max() / 4;

class Placer {
public:
    Placer(const std::vector<Field>& fields, qsizetype missing, bool cutOff, qsizetype linesPerRow,
           qsizetype keep)
        : fields_(fields), missing_(missing), cutOff_(cutOff), period_(linesPerRow), keep_(keep),
          offsets_(std::size_t(2 * linesPerRow - 1)), none_(std::size_t(linesPerRow - 1)),
          deleted_(missing < 0 ? 2 * kMove : kMove), inserted_(missing > 0 ? 2 * kMove : kMove) {}

    Placing run() {
        costAhead();
        costBehind();
        best_ = behind_[at(0, none_)];
        findFirstMoved();
        placeBest();
        return std::move(placing_);
    }

private:
    // State (field, offset): about to place the field, moved by offset - none_ lines. A line
    // deleted before it adds one; leaving it out as inserted takes one away.
    std::size_t at(std::size_t field, std::size_t offset) const {
        return field * offsets_ + offset;
    }
    qsizetype lineAt(std::size_t field, std::size_t offset) const {
        return fields_[field].line + qsizetype(offset) - qsizetype(none_);
    }
    bool misfits(std::size_t field, qsizetype line) const {
        return line < keep_ && (line < 0 || (fields_[field].fitsAt >> (line % period_) & 1) == 0);
    }
    qint64 placed(std::size_t field, std::size_t offset) const {
        return misfits(field, lineAt(field, offset)) ? kMisfit : 0;
    }
    qint64 leftOut(std::size_t field) const {
        return inserted_ + (fields_[field].holdsText ? 1 : 0);
    }

    void costAhead() {
        const std::size_t count = fields_.size();
        ahead_.assign((count + 1) * offsets_, kNever);
        ahead_[at(0, none_)] = 0;
        for (std::size_t field = 0; field < count; ++field) {
            for (std::size_t offset = 0; offset < offsets_; ++offset) {
                qint64& here = ahead_[at(field, offset)];
                if (offset > 0) {
                    here = std::min(here, ahead_[at(field, offset - 1)] + deleted_);
                }
                if (here >= kNever) {
                    continue;
                }
                qint64& next = ahead_[at(field + 1, offset)];
                next = std::min(next, here + placed(field, offset));
                if (offset > 0) {
                    qint64& skip = ahead_[at(field + 1, offset - 1)];
                    skip = std::min(skip, here + leftOut(field));
                }
            }
        }
    }

    void costBehind() {
        const std::size_t count = fields_.size();
        behind_.assign((count + 1) * offsets_, kNever);
        // What is missing or extra at the end: whole rows, or lines a cut took, tell nothing;
        // else they are as much a damage as a line deleted or inserted elsewhere.
        for (std::size_t offset = 0; offset < offsets_; ++offset) {
            const qsizetype moved = qsizetype(offset) - qsizetype(none_);
            behind_[at(count, offset)] = cutOff_ || (missing_ - moved) % period_ == 0 ? 0 : kMove;
        }
        for (std::size_t field = count; field-- > 0;) {
            for (std::size_t offset = offsets_; offset-- > 0;) {
                qint64 best = behind_[at(field + 1, offset)] + placed(field, offset);
                if (offset + 1 < offsets_) {
                    best = std::min(best, behind_[at(field, offset + 1)] + deleted_);
                }
                if (offset > 0) {
                    best = std::min(best, behind_[at(field + 1, offset - 1)] + leftOut(field));
                }
                behind_[at(field, offset)] = std::min(best, kNever);
            }
        }
    }

    // Whether a placing that moves here costs no more than the best; for what is unsure, a text
    // left out counts no more than an empty field.
    bool asGood(qint64 cost, bool textsCount) const {
        return textsCount ? cost == best_ : cost / kMove == best_ / kMove;
    }
    bool deleting(std::size_t field, std::size_t offset, qint64 spent,
                  bool textsCount = true) const {
        return offset + 1 < offsets_ &&
               asGood(spent + deleted_ + behind_[at(field, offset + 1)], textsCount);
    }
    bool leavingOut(std::size_t field, std::size_t offset, qint64 spent,
                    bool textsCount = true) const {
        return offset > 0 &&
               asGood(spent + leftOut(field) + behind_[at(field + 1, offset - 1)], textsCount);
    }

    // The first field that a placing as good moves: from its line, or from where a text after it
    // may show instead, the lines are unsure.
    void findFirstMoved() {
        const std::size_t count = fields_.size();
        for (std::size_t field = 0; field < count; ++field) {
            bool moves = false;
            for (std::size_t offset = 0; offset < offsets_ && !moves; ++offset) {
                const qint64 spent = ahead_[at(field, offset)];
                moves = spent < kNever && (deleting(field, offset, spent, false) ||
                                           leavingOut(field, offset, spent, false));
            }
            if (!moves) {
                continue;
            }
            placing_.firstMoved = fields_[field].line;
            for (std::size_t shown = field; shown < count; ++shown) {
                if (fields_[shown].whole && fields_[shown].holdsText) {
                    unsureFrom(
                        std::max(fields_[field].line, fields_[shown].line - qsizetype(none_)));
                    break;
                }
            }
            return;
        }
    }

    // The best placing: lines deleted as late as they can be, fields left out as early.
    void placeBest() {
        const std::size_t count = fields_.size();
        placing_.lines.resize(count);
        std::size_t offset = none_;
        qint64 spent = 0;
        for (std::size_t field = 0; field < count; ++field) {
            const auto placing = [&] {
                return spent + placed(field, offset) + behind_[at(field + 1, offset)] == best_;
            };
            while (!placing() && !leavingOut(field, offset, spent) &&
                   deleting(field, offset, spent)) {
                spent += deleted_;
                ++offset;
            }
            if (leavingOut(field, offset, spent)) {
                spent += leftOut(field);
                placing_.lines[field] = -1;
                --offset;
                continue;
            }
            spent += placed(field, offset);
            placing_.lines[field] = lineAt(field, offset);
        }
        placing_.moved = qsizetype(offset) - qsizetype(none_);
    }

    void unsureFrom(qsizetype line) {
        placing_.unsureFrom = std::min(placing_.unsureFrom.value_or(line), line);
    }

    const std::vector<Field>& fields_;
    qsizetype missing_;
    bool cutOff_;
    qsizetype period_;
    qsizetype keep_;
    // Offsets from -(period_ - 1) to period_ - 1 lines, stored from 0; none_ is no move.
    std::size_t offsets_;
    std::size_t none_;
    qint64 deleted_;
    qint64 inserted_;
    // The least cost of placing the fields before a state, and from it on.
    std::vector<qint64> ahead_;
    std::vector<qint64> behind_;
    qint64 best_ = 0;
    Placing placing_;
};

} // namespace

Placing place(const std::vector<Field>& fields, qsizetype missing, bool cutOff,
              qsizetype linesPerRow, qsizetype keep) {
    return Placer(fields, missing, cutOff, linesPerRow, keep).run();
}

} // namespace FieldPlacing
