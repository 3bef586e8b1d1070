#include "FieldPlacing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Fields of rows of three lines, an item then two dates, one letter each as read: I an item,
// D a date, E an empty field, X a text that fits no line.
std::vector<FieldPlacing::Field> fieldsOf(const std::string& kinds) {
    std::vector<FieldPlacing::Field> fields;
    for (const char kind : kinds) {
        const quint32 fitsAt = kind == 'I'   ? 0b001U
                               : kind == 'D' ? 0b110U
                               : kind == 'X' ? 0U
                                             : 0b111U;
        fields.push_back({qsizetype(fields.size()), fitsAt, kind != 'E', true});
    }
    return fields;
}

FieldPlacing::Placing place(const std::string& kinds) {
    const qsizetype lines = 3 * 4;
    return FieldPlacing::place(fieldsOf(kinds), lines - qsizetype(kinds.size()), false, 3, lines);
}

TEST(FieldPlacingTest, FieldsStandBackWhereWhatTheyHoldFits) {
    const struct {
        const char* name;
        std::string kinds;
        std::vector<qsizetype> lines;
        qsizetype moved;
        std::optional<qsizetype> unsureFrom;
    } cases[] = {
        {"as written", "IDDIDDIDDIDD", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0, {}},
        // Row 1's to-do date deleted: which of its dates is gone is not known, so from row 1's
        // dates on the lines are unsure; the rows after stand back in place.
        {"a date deleted", "IDIDDIDDIDD", {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1, 1},
        // A line typed in before row 3 is left out.
        {"an item inserted", "IDDIDDIIDDIDD", {0, 1, 2, 3, 4, 5, -1, 6, 7, 8, 9, 10, 11}, -1, 6},
        // Deleted and inserted as many: where the file has all its lines but is damaged, this
        // names the lines from there (the reader moves no field of such a file).
        {"a date moved two rows down",
         "IDIDDIDDDIDD",
         {0, 1, 3, 4, 5, 6, -1, 7, 8, 9, 10, 11},
         0,
         1},
        // A text under a date stands where it cannot: a line inserted there and one deleted.
        {"a text typed under a date",
         "IDIIDDIDDIDD",
         {0, 1, -1, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         0,
         1},
        // A text that fits no line is left out, not shown where it cannot stand.
        {"a text that fits nowhere", "IDDIDXIDDIDD", {0, 1, 2, 3, 4, -1, 6, 7, 8, 9, 10, 11}, 0, 4},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const FieldPlacing::Placing placing = place(test.kinds);
        EXPECT_EQ(placing.lines, test.lines);
        EXPECT_EQ(placing.moved, test.moved);
        EXPECT_EQ(placing.unsureFrom, test.unsureFrom);
    }
}

} // namespace
