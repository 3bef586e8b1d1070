#include "FieldLines.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The reader looks at every byte a few times, whatever the file holds: a file twice as long takes
// about twice the reads, never four times (a run of control characters or zeros is not read
// again for every line it may hold).
TEST(FieldLinesTest, AFileTwiceAsLongTakesTwiceTheReads) {
    const struct {
        const char* name;
        std::function<QByteArray(int)> file; // of about n times 64 kilobytes
    } cases[] = {
        {"lines as written",
         [](int n) { return QByteArray("\"A field\"\r\n").repeated(n * 6'000); }},
        {"a run of blank lines",
         [](int n) { return "\"a\"\r\n" + QByteArray("\r\n").repeated(n * 32'768) + "\"b\"\r\n"; }},
        {"a run of zeros",
         [](int n) { return "\"a\"\r\n" + QByteArray(n * 65'536, '\0') + "\"b\"\r\n"; }},
        {"runs of zeros between fields",
         [](int n) { return QByteArray("\"a\"\0\0\0\0\0\0\"b\"\r\n", 13).repeated(n * 5'000); }},
        {"lone quotes", [](int n) { return QByteArray("\"\r\n").repeated(n * 21'000); }},
        {"quotes inside fields",
         [](int n) { return QByteArray("\"a\"b\"\r\n").repeated(n * 9'000); }},
    };
    for (const auto& testCase : cases) {
        for (const qsizetype linesWritten : {qsizetype(0), qsizetype(1'500)}) {
            qsizetype reads[2] = {};
            FieldLines::read(testCase.file(1), linesWritten, 1'500, &reads[0]);
            FieldLines::read(testCase.file(2), linesWritten, 1'500, &reads[1]);
            ASSERT_GT(reads[0], 0) << testCase.name;
            EXPECT_LT(double(reads[1]) / double(reads[0]), 2.3)
                << testCase.name << ", " << linesWritten << " lines written";
        }
    }
}

} // namespace
