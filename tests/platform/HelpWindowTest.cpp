#include "HelpWindow.h"
#include "AccessibilityEvents.h"
#include "FakePlatform.h"
#include "HelpFileText.h"
#include "HelpViewer.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Contents, then two topics, each followed by enough text to need scrolling.
QByteArray helpFile() {
    QByteArray filler;
    for (int line = 0; line < 80; ++line) {
        filler += "<p>More about this topic.</p>\n";
    }
    return "<html><body><a name=\"contents\"></a><h1>Contents</h1>\n"
           "<p><a href=\"#1000\">Program Overview</a><br><a href=\"#2002\">Crossword "
           "Puzzles</a></p>\n" +
           filler + "<a name=\"1000\"></a><h2>Program Overview</h2>\n" +
           "<p>See <a href=\"#2002\">the crossword topic</a>.</p>\n" + filler +
           "<a name=\"2002\"></a><h2>Crossword Puzzles \xE2\x80\x93 how to play</h2>\n" + filler +
           "<p><a href=\"#contents\">Back to Contents</a></p>\n</body></html>\n";
}

// The first line of text at the top of the visible part of the browser.
std::string topLine(const QTextBrowser& browser) {
    return browser.cursorForPosition(QPoint(4, 4)).block().text().toStdString();
}

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile file(fake.file("Korvane.hlp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(helpFile());
    }

    HelpWindow& shownWindow() {
        HelpWindow* window = viewer.window();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }
    // The help file the program ships, in place of the small one; its text, empty when unread.
    QString installShippedHelpFile() const {
        QFile shipped(QStringLiteral(KORVANE_SHIPPED_DATA_DIR) + "/Korvane.hlp");
        QFile file(fake.file("Korvane.hlp"));
        if (!shipped.open(QIODevice::ReadOnly) || !file.open(QIODevice::WriteOnly)) {
            return {};
        }
        const QByteArray bytes = shipped.readAll();
        return file.write(bytes) == bytes.size() ? QString::fromUtf8(bytes) : QString();
    }
    static void click(HelpWindow& window, const char* name) {
        QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton);
    }

    FakePlatform fake;
    WindowHelpViewer viewer{fake.folder, fake.dialogs};
};

TEST_F(HelpTest, ShowsTheTopicOfAContextInOneReusedWindow) {
    viewer.showTopic(2002);
    HelpWindow& window = shownWindow();
    EXPECT_EQ(window.message().toStdString(), "");
    EXPECT_EQ(topLine(window.browser()), "Crossword Puzzles \xE2\x80\x93 how to play");

    viewer.showTopic(1000);
    EXPECT_EQ(viewer.window(), &window);
    EXPECT_EQ(topLine(window.browser()), "Program Overview");

    click(window, "back");
    EXPECT_EQ(window.browser().source().fragment().toStdString(), "2002");
    click(window, "contents");
    EXPECT_EQ(topLine(window.browser()), "Contents");
}

TEST_F(HelpTest, AnUnknownContextShowsTheContentsWithAMessage) {
    viewer.showTopic(4444);
    HelpWindow& window = shownWindow();
    EXPECT_TRUE(window.message().contains("4444")) << window.message().toStdString();
    EXPECT_EQ(topLine(window.browser()), "Contents");

    viewer.showContents();
    EXPECT_EQ(window.message().toStdString(), "");
}

TEST_F(HelpTest, AMissingFileShowsAMessage) {
    QFile::remove(fake.file("Korvane.hlp"));
    viewer.showContents();
    HelpWindow& window = shownWindow();
    EXPECT_TRUE(window.message().contains("Korvane.hlp")) << window.message().toStdString();
    EXPECT_TRUE(window.browser().toPlainText().isEmpty());

    // Put back, the file is read at the next call.
    SetUp();
    viewer.showTopic(1000);
    EXPECT_EQ(window.message().toStdString(), "");
    EXPECT_EQ(topLine(window.browser()), "Program Overview");
}

QByteArray repeated(const QByteArray& part, int times) {
    QByteArray bytes;
    for (int i = 0; i < times; ++i) {
        bytes += part;
    }
    return bytes;
}

QByteArray shippedHelpFile() {
    QFile file(QString(KORVANE_SHIPPED_DATA_DIR) + "/Korvane.hlp");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray randomBytes(qsizetype size = 64 * 1024) {
    QByteArray bytes(size, '\0');
    quint32 state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245 + 12345;
        byte = char(state >> 24);
    }
    return bytes;
}

TEST_F(HelpTest, EveryHelpFileGivesAPageOrTheMessage) {
    const QByteArray nested = "<table><tr><td>";
    const struct {
        const char* name;
        QByteArray content;
        bool readable;
        QString shownText; // a text the page shows, when it is readable
    } cases[] = {
        {"the shipped file", shippedHelpFile(), true, "Program Overview: the main window"},
        {"an empty file", "", true, ""},
        {"random bytes", randomBytes(), true, ""},
        {"tables 10 deep", repeated(nested, 10) + "deep", true, "deep"},
        {"markup the format does not use",
         "<p style=\"x\" onclick=\"y\">Hi <script>run()</script><img src=\"a.png\"></p>", true,
         "Hi <script>run()</script><img src=\"a.png\">"},
        {"tables 5000 deep", repeated(nested, 5000), false, ""},
        {"lists 500 deep", repeated("<ul><li>", 500), false, ""},
        {"30000 tags", repeated("<br>", 30000), false, ""},
        {"3 MB of text", repeated("<p>Some help text.</p>\n", 3 * 1024 * 1024 / 23), false, ""},
    };
    for (const auto& testCase : cases) {
        QFile file(fake.file("Korvane.hlp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testCase.content);
        file.close();
        fake.dialogs.shown.clear();
        WindowHelpViewer fresh(fake.folder, fake.dialogs);

        fresh.showTopic(1000);

        if (!testCase.readable) {
            ASSERT_EQ(fake.dialogs.shown.size(), 1) << testCase.name;
            EXPECT_EQ(fake.dialogs.shown[0].text, "The help file could not be read.");
            EXPECT_EQ(fake.dialogs.shown[0].title, "Help");
            EXPECT_EQ(fake.dialogs.shown[0].icon, Dialogs::Icon::Information);
            EXPECT_FALSE(fresh.window()->isVisible()) << testCase.name;
            continue;
        }
        EXPECT_TRUE(fake.dialogs.shown.isEmpty()) << testCase.name;
        ASSERT_NE(fresh.window(), nullptr);
        EXPECT_TRUE(fresh.window()->isVisible()) << testCase.name;
        EXPECT_TRUE(fresh.window()->browser().toPlainText().contains(testCase.shownText))
            << testCase.name;
    }
}

// The file is read in one pass whatever it holds: a file twice as long takes about twice the
// reads, never four times (a tag, comment or quote left open is not searched again from every
// later '<').
TEST(HelpFileTextTest, AFileTwiceAsLongTakesTwiceTheReads) {
    const struct {
        const char* name;
        std::function<QByteArray(int)> file; // of about n kilobytes
    } cases[] = {
        {"random bytes", [](int n) { return randomBytes(n * 1024); }},
        {"the shipped file over and over",
         [](int n) { return repeated(shippedHelpFile(), n / 24); }},
        {"comments left open", [](int n) { return repeated("<!-- ", n * 1024 / 5); }},
        {"declarations left open", [](int n) { return repeated("<!x ", n * 1024 / 4); }},
        {"tags left open", [](int n) { return repeated("<p ", n * 1024 / 3); }},
        {"quotes left open", [](int n) { return repeated("<a name=\"x ", n * 1024 / 11); }},
        {"tags never ended", [](int n) { return repeated("<", n * 1024); }},
    };
    for (const auto& testCase : cases) {
        qsizetype reads[2] = {};
        HelpFileText::prepare(testCase.file(24), &reads[0]);
        HelpFileText::prepare(testCase.file(48), &reads[1]);
        ASSERT_GT(reads[0], 0) << testCase.name;
        EXPECT_LT(double(reads[1]) / double(reads[0]), 2.3) << testCase.name;
    }
}

// By keys and a screen reader: the window reads as a dialog with its title, the arrow keys move
// through the topic shown with a cursor whose moves are told, and Esc or closing the window gives
// the focus back to the control that had it.
TEST_F(HelpTest, IsReadMovedThroughAndLeftByKeys) {
    QWidget activity;
    auto* field = new QLineEdit(&activity);
    activity.show();
    QApplication::setActiveWindow(&activity);
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&activity));

    for (const bool byEsc : {true, false}) {
        SCOPED_TRACE(byEsc ? "Esc" : "closed");
        AccessibilityEvents heard;
        viewer.showTopic(2002);
        HelpWindow& window = shownWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QCoreApplication::processEvents();
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
        EXPECT_EQ(frame->role(), QAccessible::Dialog);
        EXPECT_EQ(frame->text(QAccessible::Name), "Korvane Help");

        QTextBrowser& text = window.browser();
        text.setFocus();
        heard.clear();
        // The cursor starts at the topic shown, not at the contents above it.
        QTest::keyClick(&text, Qt::Key_Down);
        EXPECT_EQ(topLine(text), "Crossword Puzzles \xE2\x80\x93 how to play");
        EXPECT_EQ(text.textCursor().block().text().toStdString(), "More about this topic.");
        EXPECT_FALSE(heard.of(&text, QAccessible::TextCaretMoved).isEmpty());

        if (byEsc) {
            QTest::keyClick(&text, Qt::Key_Escape);
        } else {
            window.close();
        }
        EXPECT_FALSE(window.isVisible());
        QApplication::setActiveWindow(&activity);
        EXPECT_TRUE(field->hasFocus());
    }
}

TEST_F(HelpTest, StaysUsableOverAModalWindow) {
    auto activity = std::make_unique<QWidget>();
    activity->setWindowModality(Qt::ApplicationModal);
    activity->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(activity.get()));

    viewer.showTopic(2002);
    HelpWindow& window = shownWindow();
    // Clicked through the window system, where blocking by a modal window happens.
    const auto* contents = window.findChild<QPushButton*>("contents");
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      contents->mapTo(&window, contents->rect().center()));
    EXPECT_EQ(topLine(window.browser()), "Contents");

    // The window that asked for help may go; the help window stays.
    activity.reset();
    viewer.showTopic(1000);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(topLine(window.browser()), "Program Overview");
}

// What a screen reader says as Tab reaches a link: the words of the text's new selection
// ("... selected"), then what it is told; each once.
std::string heardOfLinkReached(AccessibilityEvents& heard, QTextBrowser& text) {
    QStringList said;
    if (!heard.of(&text, QAccessible::TextSelectionChanged).isEmpty()) {
        said.append(text.textCursor().selectedText() + " selected");
    }
    said.append(heard.announcements());
    return said.join('|').toStdString();
}

// A screen reader hears each link Tab reaches, its words once, and, when Enter follows it, the
// topic it brings.
TEST_F(HelpTest, LinksAreHeardWhenReachedAndFollowed) {
    viewer.showContents();
    HelpWindow& window = shownWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTextBrowser& text = window.browser();
    text.setFocus();
    QCoreApplication::processEvents();
    AccessibilityEvents heard;
    QTest::keyClick(&text, Qt::Key_Tab);
    EXPECT_EQ(heardOfLinkReached(heard, text), "Program Overview selected|link");
    heard.clear();
    QTest::keyClick(&text, Qt::Key_Tab);
    EXPECT_EQ(heardOfLinkReached(heard, text), "Crossword Puzzles selected|link");
    heard.clear();
    QTest::keyClick(&text, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(topLine(text), "Crossword Puzzles \xE2\x80\x93 how to play");
    EXPECT_EQ(heard.announcements().join('|').toStdString(),
              "Crossword Puzzles \xE2\x80\x93 how to play");
    // A topic a window asks for, the contents and a topic gone back to are told too: the
    // window's showing and its buttons read none of them.
    heard.clear();
    viewer.showTopic(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.announcements().join('|').toStdString(), "Program Overview");
    heard.clear();
    click(window, "contents");
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.announcements().join('|').toStdString(), "Contents");
    heard.clear();
    click(window, "back");
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.announcements().join('|').toStdString(), "Program Overview");
}

// Tab in a topic being read selects the topic's next link from the caret, and Shift+Tab the one
// before it, never a link of the contents at the document's start or the last one at its end.
TEST_F(HelpTest, TabInATopicSelectsTheLinkNextToTheCaret) {
    viewer.showTopic(1000);
    HelpWindow& window = shownWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTextBrowser& text = window.browser();
    text.setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(&text, Qt::Key_Down);
    ASSERT_FALSE(text.textCursor().hasSelection());
    QTest::keyClick(&text, Qt::Key_Tab);
    EXPECT_EQ(text.textCursor().selectedText().toStdString(), "the crossword topic");
    QTest::keyClick(&text, Qt::Key_Down);
    ASSERT_FALSE(text.textCursor().hasSelection());
    QTest::keyClick(&text, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(text.textCursor().selectedText().toStdString(), "the crossword topic");
    EXPECT_TRUE(text.hasFocus());
    // Past the last link Tab leaves the text.
    QTest::keyClick(&text, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&text, Qt::Key_Tab);
    EXPECT_FALSE(text.hasFocus());
}

// Each topic of the shipped help file a window asks for shows from its heading, at the top of
// the view where the caret starts, not from the last line of the topic above it.
TEST_F(HelpTest, EachShippedTopicShowsFromItsHeading) {
    const QString source = installShippedHelpFile();
    ASSERT_FALSE(source.isEmpty());
    const QRegularExpression topic(R"re(<a name="(\d+)"></a>\s*<h2>(.*?)</h2>)re");
    int topics = 0;
    for (const QRegularExpressionMatch& found : topic.globalMatch(source)) {
        ++topics;
        viewer.showTopic(found.captured(1).toInt());
        HelpWindow& window = shownWindow();
        QCoreApplication::processEvents();
        const QTextBrowser& text = window.browser();
        const std::string heading =
            QTextDocumentFragment::fromHtml(found.captured(2)).toPlainText().toStdString();
        const std::string anchor = found.captured(1).toStdString();
        EXPECT_EQ(text.textCursor().block().text().trimmed().toStdString(), heading) << anchor;
        // A last topic shorter than the view shows as far down as the text goes.
        const QScrollBar* scroll = text.verticalScrollBar();
        if (scroll->value() < scroll->maximum()) {
            EXPECT_EQ(topLine(text), heading) << anchor;
        }
    }
    EXPECT_GE(topics, 15);
}

// Every link of the shipped contents, followed by Enter as Tab selects it, tells the heading of
// the topic it brings, though the file keeps each topic's anchor just after the topic above it
// ends.
TEST_F(HelpTest, EachContentsLinkFollowedTellsItsTopicsHeading) {
    const QString source = installShippedHelpFile();
    ASSERT_FALSE(source.isEmpty());
    QMap<QString, QString> headings; // by anchor
    const QRegularExpression topic(R"re(<a name="(\w+)"></a>\s*<h2>(.*?)</h2>)re");
    for (const QRegularExpressionMatch& found : topic.globalMatch(source)) {
        headings.insert(found.captured(1),
                        QTextDocumentFragment::fromHtml(found.captured(2)).toPlainText());
    }
    const QString contents = source.left(source.indexOf("<h2>"));
    const QRegularExpression link(R"re(<a href="#(\w+)">(.*?)</a>)re");
    int links = 0;
    for (const QRegularExpressionMatch& found : link.globalMatch(contents)) {
        ++links;
        const std::string anchor = found.captured(1).toStdString();
        ASSERT_TRUE(headings.contains(found.captured(1))) << anchor;
        viewer.showContents();
        HelpWindow& window = shownWindow();
        QTextBrowser& text = window.browser();
        text.setFocus();
        QCoreApplication::processEvents();
        const QTextCursor selected = text.document()->find(found.captured(2));
        ASSERT_FALSE(selected.isNull()) << anchor;
        text.setTextCursor(selected);
        AccessibilityEvents heard;
        QTest::keyClick(&text, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(heard.announcements(), QStringList{headings.value(found.captured(1))}) << anchor;
    }
    EXPECT_GE(links, 18);
}

} // namespace
