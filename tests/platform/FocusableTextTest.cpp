#include "FocusableText.h"

#include "Panel3D.h"
#include "ScreenReader.h"

#include <QAccessible>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using Related = QPair<QAccessibleInterface*, QAccessible::Relation>;

QAccessibleInterface* readerOf(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control);
}

QStringList namesOf(const QList<QAccessibleInterface*>& objects) {
    QStringList names;
    for (QAccessibleInterface* object : objects) {
        names.append(object->text(QAccessible::Name));
    }
    return names;
}

// A year's text in its side panel, under a named panel, beside a note that is no Tab stop:
// entering the named panel, a screen reader reads the note, and the text only where Tab reaches
// it, as the text the side's caption labels. No Tab stop, the text is read with the note.
TEST(FocusableTextTest, ATabStopIsReadWhereTheFocusReachesItNotAsItsPanelIsEntered) {
    Panel3D window;
    window.resize(400, 300);
    auto* area = new Panel3D(&window);
    area->setAccessibleName("Events Of The Year");
    area->setGeometry(10, 10, 380, 280);
    auto* note = new QLabel("Texts from the year file", area);
    note->setGeometry(10, 10, 300, 20);
    auto* side = new Panel3D(area); // a frame of no name around the side
    side->setGeometry(10, 40, 360, 200);
    auto* captioned = new Panel3D(side);
    captioned->setCaption("On The Lighter Side Of 1951");
    captioned->setGeometry(5, 5, 350, 190);
    auto* text = new FocusableText(captioned);
    text->setText("I Love Lucy premieres on television.");
    text->setGeometry(5, 30, 340, 150);
    window.show();

    for (const bool tabStop : {true, false}) {
        SCOPED_TRACE(tabStop ? "a Tab stop" : "no Tab stop");
        text->setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus);
        const QStringList readEntering = namesOf(textsReadOnEntering(readerOf(area)));
        EXPECT_TRUE(readEntering.contains("Texts from the year file"));
        EXPECT_EQ(readEntering.contains("I Love Lucy premieres on television."), !tabStop);
        const QList<Related> labels = readerOf(text)->relations(QAccessible::Label);
        const QList<Related> labelled = readerOf(captioned)->relations(QAccessible::Labelled);
        if (tabStop) {
            ASSERT_EQ(labels.size(), 1);
            EXPECT_EQ(labels.first().first, readerOf(captioned));
            ASSERT_EQ(labelled.size(), 1);
            EXPECT_EQ(labelled.first().first, readerOf(text));
        } else {
            EXPECT_TRUE(labels.isEmpty());
            EXPECT_TRUE(labelled.isEmpty());
        }
    }

    // A panel showing no caption and named by no one labels nothing: the nearest named holder
    // does.
    text->setFocusPolicy(Qt::TabFocus);
    captioned->setCaption({});
    const QList<Related> labels = readerOf(text)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first, readerOf(area));
    EXPECT_FALSE(namesOf(textsReadOnEntering(readerOf(area)))
                     .contains("I Love Lucy premieres on television."));
    EXPECT_EQ(readerOf(area)->relations(QAccessible::Labelled).size(), 1);
    text->hide(); // a text put away is labelled by nothing
    EXPECT_TRUE(readerOf(area)->relations(QAccessible::Labelled).isEmpty());
}

} // namespace
