#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTextBlock;
class QTextBrowser;
class HelpBrowser;
class ProgramFolder;

// The help file shown as a document: Korvane.hlp is HTML that opens with the contents, marked by
// the anchor "contents", and every topic begins with an anchor named by its context number. The
// window has Contents, Back and Forward buttons (object names "contents", "back", "forward"); a
// message line above the text says when the file or a topic cannot be found. The file is read
// through HelpFileText, and nothing else is loaded: links to other files show nothing. The window
// reads as a dialog titled "Korvane Help", Esc closes it, and the arrow keys move a cursor through
// the text. Tab and Shift+Tab in the text select the next or the previous link from the caret. A
// screen reader is told of each link Tab reaches ("Program Overview link") and of each topic that
// comes to show ("Program Overview"): followed, asked for by a window, or gone back to.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kHelpFileName = "Korvane.hlp";
    static constexpr const char* kContents = "contents";

    // Shows kHelpFileName of the folder.
    explicit HelpWindow(const ProgramFolder& folder, QWidget* parent = nullptr);

    // Loads the help file if it is not shown yet and scrolls to the anchor. An anchor the file does
    // not have shows the contents with a message; a missing file shows only the message. False,
    // with nothing changed, when the file is there but cannot be read safely.
    bool showAnchor(const QString& anchor);

    // The message shown above the text, empty when there is none.
    QString message() const;
    QTextBrowser& browser() const;

private:
    enum class Load { Loaded, Missing, Unreadable };
    Load loadFile();
    void setMessage(const QString& text);
    // Scrolls the block to the top of the view, the caret at its start.
    void showFromTop(const QTextBlock& block);

    const ProgramFolder& folder_;
    QString helpFile_;
    bool loaded_ = false;
    QLabel* message_;
    QPushButton* contents_;
    QPushButton* back_;
    QPushButton* forward_;
    HelpBrowser* browser_;
};
