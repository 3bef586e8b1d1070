// The print sweep runs once per face "Times New Roman" prints in on today's desktops, each run
// through a fontconfig of its own that hides every other face (CMakeLists.txt): the run's face
// must be the one it is for, or its printouts measure another. A face missing here is a machine
// set up without the packages scripts/setup installs.
#include "PrintFont.h"
#include "QtPrinter.h"

#include <QRawFont>

#include <gtest/gtest.h>

namespace {

// The kind of outlines a face holds: OpenType faces of PostScript outlines keep them in a "CFF "
// table, TrueType ones in a "glyf" table; Type 1 files have no tables at all.
QString outlinesOf(const QRawFont& face) {
    if (!face.fontTable("CFF ").isEmpty()) {
        return QStringLiteral("CFF");
    }
    if (!face.fontTable("glyf").isEmpty()) {
        return QStringLiteral("TrueType");
    }
    return face.fontTable("head").isEmpty() ? QStringLiteral("Type 1") : QStringLiteral("other");
}

TEST(PrintFaceOfTheRun, TimesNewRomanPrintsInTheFaceTheRunIsFor) {
    const QString family = qEnvironmentVariable("KORVANE_PRINT_FACE");
    if (family.isEmpty()) {
        GTEST_SKIP() << "a run in the desktop's own fonts";
    }
    const char* hint = "install the fonts scripts/setup names";
    PrintFont font;
    font.name = QtPrinter().substituteFor("Times New Roman");
    ASSERT_EQ(font.name.toStdString(), family.toStdString()) << hint;
    const QRawFont face = QRawFont::fromFont(referenceFont(font));
    EXPECT_EQ(face.familyName().toStdString(), family.toStdString());
    EXPECT_EQ(outlinesOf(face).toStdString(),
              qEnvironmentVariable("KORVANE_PRINT_FACE_OUTLINES").toStdString())
        << hint;
}

} // namespace
