// Lists made of whatever a person can put into the cells of the To Do List (PersonTyping), saved
// and opened again.
#include "PersonTyping.h"
#include "ToDoFiles.h"

#include <gtest/gtest.h>

namespace {

// The fixed seed makes every run build the same 2,000 lists, and each failure names its list
// number and seed so it can be replayed. The loop stops after five failing lists so that one fault
// does not flood the output.
TEST(ToDoListRoundTrip, EveryListTheWindowCanMakeOpensAsItWasMadeAndSavesTheSameBytes) {
    constexpr quint32 kSeed = 20270303;
    PersonTyping person(kSeed);
    int failed = 0;
    for (int list = 0; list < 2'000 && failed < 5; ++list) {
        const std::vector<ToDoRow> made = someList(person);
        const QByteArray saved = ToDoFiles::writeGrid(made);
        const ToDoFiles::Grid opened = ToDoFiles::readGrid(saved);
        const std::string which =
            "list " + std::to_string(list) + " of seed " + std::to_string(kSeed);
        // A list fails if reading reports a fault or unsure rows, if any row shows differently, or
        // if saving the opened rows again changes any byte.
        bool asMade = opened.fault.isEmpty() && opened.unsureRows.isEmpty();
        EXPECT_EQ(opened.fault.toStdString(), "") << which;
        ASSERT_EQ(opened.rows.size(), made.size()) << which;
        for (std::size_t row = 0; row < made.size(); ++row) {
            // Only the first differing row of a list is reported, and rows are numbered from 1 in
            // the message.
            if (shown(opened.rows[row]) != shown(made[row])) {
                ADD_FAILURE() << which << ", row " << row + 1 << " made as \""
                              << shown(made[row]).toStdString() << "\" opens as \""
                              << shown(opened.rows[row]).toStdString() << "\"";
                asMade = false;
                break;
            }
        }
        if (ToDoFiles::writeGrid(opened.rows) != saved) {
            ADD_FAILURE() << which << ": saved again, it gives other bytes";
            asMade = false;
        }
        failed += asMade ? 0 : 1;
    }
}

} // namespace
