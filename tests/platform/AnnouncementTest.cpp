#include "Announcement.h"
#include "AccessibilityEvents.h"
#include "DesktopKeyboard.h"
#include "Panel3D.h"
#include "ScreenReader.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// A window with a button that keeps the focus and panels whose texts change meanwhile.
class AnnouncementTest : public ::testing::Test {
protected:
    AnnouncementTest() {
        window.resize(300, 200);
        verdict->setGeometry(0, 0, 200, 40);
        verdict->setLive(true);
        verdict->setAccessibleName("Verdict");
        score->setGeometry(0, 50, 200, 40);
        score->setAccessibleName("Score");
        window.show();
        button->setFocus();
        QCoreApplication::processEvents();
        heard.clear();
    }

    AccessibilityEvents heard;
    QWidget window;
    QPushButton* button = new QPushButton("&Next", &window);
    Panel3D* verdict = new Panel3D(&window);
    Panel3D* score = new Panel3D(&window);
};

TEST_F(AnnouncementTest, TextsToldInOneHandlerAreSpokenTogetherInOrderOnceItReturns) {
    Announcement::announce(*button, "Player X Select A Topic");
    verdict->setCaption("That is\rCorrect!");
    EXPECT_EQ(Announcement::notifier(window), nullptr) << "told only once the handler returns";
    EXPECT_EQ(heard.announcements(), QStringList{"Player X Select A Topic\nThat is Correct!"});
    heard.clear();
    // Each new text of a live panel is told; a panel not live, an empty or unchanged text, or a
    // control that does not show tells nothing.
    verdict->setCaption("That is Correct!");
    score->setCaption("Score 10");
    verdict->setCaption("");
    Announcement::announce(*button, "   ");
    score->hide();
    Announcement::announce(*score, "Score 20");
    EXPECT_TRUE(heard.announcements().isEmpty());
    verdict->setCaption("Incorrect!");
    EXPECT_EQ(heard.announcements(), QStringList{"Incorrect!"});
    heard.clear();
    // A control that tells twice in one handler is heard once, with its last text.
    verdict->setCaption("Player O Select A Topic");
    Announcement::announce(*button, "That is Correct!");
    verdict->setCaption("Player X Wins This Game!");
    EXPECT_EQ(heard.announcements(), QStringList{"That is Correct!\nPlayer X Wins This Game!"});
}

TEST_F(AnnouncementTest, NotificationObjectsNeitherShowNorTakeTheFocus) {
    Announcement::announce(*button, "Please Type First Attempt");
    heard.announcements();
    QWidget* notifier = Announcement::notifier(window);
    ASSERT_NE(notifier, nullptr);
    EXPECT_EQ(notifier->parentWidget(), &window);
    EXPECT_FALSE(notifier->isVisible());
    EXPECT_EQ(notifier->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(notifier)->role(), QAccessible::Notification);
    EXPECT_FALSE(
        objectsReadAsShowing(&window).contains(QAccessible::queryAccessibleInterface(notifier)));
}

// A handler that pauses between its texts (hangman's letter, "CHECKING FOR", then the verdict)
// tells each as it shows; a screen reader still busy with the first comes to all of them.
TEST_F(AnnouncementTest, TextsToldInQuickSuccessionAreEachHeardByAScreenReaderThatFallsBehind) {
    const QStringList texts = {"E", "CHECKING FOR", "SORRY!!! No Matching Letters Were Found!"};
    for (const QString& text : texts) {
        verdict->setCaption(text);
        QCoreApplication::processEvents(); // the pause
    }
    EXPECT_EQ(heard.announcementsHeardLate(), texts);
    // The window keeps a few notification objects, not one for each text ever told.
    const auto tellScores = [this] {
        for (int turn = 0; turn < 10; ++turn) {
            Announcement::announce(*button, QString("Score %1").arg(turn));
            QCoreApplication::processEvents();
        }
        return window.children().size();
    };
    const qsizetype children = tellScores();
    EXPECT_EQ(tellScores(), children);
}

// Where in what a screen reader was told the first event came for which found holds; -1 for none.
qsizetype placeOf(const AccessibilityEvents& heard,
                  const std::function<bool(const AccessibilityEvents::Event&)>& found) {
    const QList<AccessibilityEvents::Event>& all = heard.all();
    const auto at = std::find_if(all.begin(), all.end(), found);
    return at == all.end() ? -1 : at - all.begin();
}

// A screen reader presents a window that gets the keyboard back anew (its name, its focused
// control) and cuts off what it was saying: what a handler that asked a question tells of the
// answer, told while the box shows or as it goes, is held until the window is active again and
// told after it, once.
TEST_F(AnnouncementTest, TextsToldOverAQuestionAreHeardOnceTheWindowIsActiveAgain) {
    for (const bool whileTheBoxShows : {false, true}) {
        SCOPED_TRACE(whileTheBoxShows ? "told while the box shows" : "told as the box goes");
        heard.clear();
        if (whileTheBoxShows) {
            Announcement::announce(*button, "The puzzle's words");
        }
        askQuestionBoxOverActiveWindow();
        ASSERT_FALSE(window.isActiveWindow());
        Announcement::announce(*score, "Score 10");
        QCoreApplication::processEvents();
        EXPECT_TRUE(heard.announcements().isEmpty());
        giveKeyboardBack(window);
        EXPECT_EQ(heard.announcements(),
                  QStringList{whileTheBoxShows ? "The puzzle's words\nScore 10" : "Score 10"});
        const qsizetype told = placeOf(heard, [](const AccessibilityEvents::Event& event) {
            return event.role == QAccessible::Notification;
        });
        EXPECT_GT(told, placeOf(heard, [](const AccessibilityEvents::Event& event) {
                      return event.type == QAccessible::DialogEnd;
                  }));
        EXPECT_GT(told, placeOf(heard, [this](const AccessibilityEvents::Event& event) {
                      return event.type == QAccessible::Focus && event.object == button;
                  }));
    }
}

// While no window of the program has the keyboard (the person went to another program), texts
// are told as they come: none waits for the program to get the keyboard back, a text held as a
// box went included.
TEST_F(AnnouncementTest, TextsAreToldAsTheyComeWhileTheProgramHasNotTheKeyboard) {
    askQuestionBoxOverActiveWindow();
    Announcement::announce(*button, "The puzzle's words");
    EXPECT_TRUE(heard.announcements().isEmpty());
    giveKeyboardToAnotherProgram();
    EXPECT_EQ(heard.announcements(), QStringList{"The puzzle's words"});
    heard.clear();
    Announcement::announce(*button, "Score 10");
    EXPECT_EQ(heard.announcements(), QStringList{"Score 10"});
}

// The notifications heard by a screen reader that reads an object's name once and keeps it until
// it hears that the name changed, as AT-SPI clients do.
QStringList heardKeepingNames(const AccessibilityEvents& heard) {
    QHash<const QObject*, QString> kept;
    QStringList told;
    for (const AccessibilityEvents::Event& event : heard.all()) {
        if (event.type == QAccessible::NameChanged) {
            kept.remove(event.object.data());
        } else if (event.type == QAccessible::ObjectShow &&
                   event.role == QAccessible::Notification) {
            if (!kept.contains(event.object.data())) {
                kept.insert(event.object.data(), event.name);
            }
            told.append(kept.value(event.object.data()));
        }
    }
    return told;
}

// The window tells its texts on a few notification objects in turn: each text is heard as told
// by a screen reader that keeps the names it read, an object told again with the text it had
// included.
TEST_F(AnnouncementTest, EveryTextIsHeardByAScreenReaderThatKeepsTheNamesItRead) {
    const QStringList texts = {"Score 10", "Score 20", "Score 30", "Score 40", "Score 10",
                               "Score 50", "Score 60", "Score 70", "Score 80", "Score 90"};
    for (const QString& text : texts) {
        Announcement::announce(*button, text);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(heard.announcements(), texts);
    EXPECT_EQ(heardKeepingNames(heard), texts);
}

// A panel named for what it is reads that as its description while it shows text: a screen
// reader following events hears both change when the text does.
TEST_F(AnnouncementTest, APanelsTextChangeTellsItsNewNameAndDescription) {
    score->setCaption("Score 10");
    const QList<AccessibilityEvents::Event> names = heard.of(score, QAccessible::NameChanged);
    const QList<AccessibilityEvents::Event> descriptions =
        heard.of(score, QAccessible::DescriptionChanged);
    ASSERT_EQ(names.size(), 1);
    ASSERT_EQ(descriptions.size(), 1);
    EXPECT_EQ(names.first().name, "Score 10");
    EXPECT_EQ(descriptions.first().description, "Score");
}

} // namespace
