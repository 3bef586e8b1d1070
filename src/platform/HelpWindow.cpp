#include "HelpWindow.h"

#include "Announcement.h"
#include "DialogWindow.h"
#include "HelpFileText.h"
#include "ProgramFolder.h"
#include "WindowKeys.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <functional>

// The viewer of the help file's prepared text; it loads no other resource. Its text cursor, which
// the arrow keys move and a screen reader follows, starts at the top of what shows: a topic
// scrolled to, or gone back to, is read from its start rather than from where the cursor was.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser() {
        setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
        // Queued: going back or forward scrolls to the page's place after telling of it.
        connect(this, &QTextBrowser::sourceChanged, this, &HelpBrowser::cursorToView,
                Qt::QueuedConnection);
    }

    // Called when Tab or Shift+Tab brings the keyboard to a link of the text, which it selects.
    std::function<void()> linkReached;

    void setFile(const QUrl& file, const QString& text) {
        file_ = file;
        text_ = text;
    }

    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::HtmlResource && name.adjusted(QUrl::RemoveFragment) == file_) {
            return text_;
        }
        return {};
    }

protected:
    // Tab and Shift+Tab select the next or the previous link from the selected one, or from the
    // caret, in the topic being read; Qt's own search starts at the document's start (the
    // contents) when nothing is selected. Past the last link the keyboard leaves the text.
    bool focusNextPrevChild(bool next) override {
        if (!hasFocus()) {
            return QTextBrowser::focusNextPrevChild(next);
        }
        const QTextCursor from = textCursor();
        const QTextCursor link =
            linkBeside(next ? from.selectionEnd() : from.selectionStart(), next);
        if (link.isNull()) {
            QTextCursor caret = from;
            caret.clearSelection();
            setTextCursor(caret);
            return QTextEdit::focusNextPrevChild(next);
        }
        setTextCursor(link);
        ensureCursorVisible();
        if (linkReached) {
            linkReached();
        }
        return true;
    }

    void focusInEvent(QFocusEvent* event) override {
        cursorToView();
        QTextBrowser::focusInEvent(event);
    }

private:
    // The link that starts at or after place (next), or the last that ends at or before it,
    // selected whole; a null cursor when there is none. A link's text may run through several
    // fragments of different formats.
    QTextCursor linkBeside(int place, bool next) const {
        QTextCursor found;
        QString href;
        int start = -1;
        int end = -1;
        const auto take = [&] {
            const bool fits = next ? start >= place : end <= place;
            if (start >= 0 && fits && (found.isNull() || !next)) {
                found = QTextCursor(document());
                found.setPosition(start);
                found.setPosition(end, QTextCursor::KeepAnchor);
            }
        };
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QString fragmentHref = fragment.charFormat().anchorHref();
                if (!fragmentHref.isEmpty() && fragmentHref == href && fragment.position() == end) {
                    end += fragment.length(); // the link goes on in another format
                    continue;
                }
                take();
                href = fragmentHref;
                start = href.isEmpty() ? -1 : fragment.position();
                end = fragment.position() + fragment.length();
            }
        }
        take();
        return found;
    }

    void cursorToView() {
        if (!viewport()->rect().contains(cursorRect())) {
            setTextCursor(cursorForPosition(QPoint(0, 0)));
        }
    }

    QUrl file_;
    QString text_;
};

namespace {

// Where an anchor stands in the document; -1 when it has none of that name. An empty anchor before
// a heading is kept in the heading's block format, or on the blank that ends the block before it
// (the last line of the topic above); one inside text in the format of the text that follows.
int placeOfAnchor(const QTextDocument& document, const QString& anchor) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.charFormat().anchorNames().contains(anchor)) {
            return block.position();
        }
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(anchor)) {
                return fragment.fragment().position();
            }
        }
    }
    return -1;
}

bool hasAnchor(const QTextDocument& document, const QString& anchor) {
    return placeOfAnchor(document, anchor) >= 0;
}

// Where a topic's text starts: its first line from the anchor on (a heading, never the end of
// the line before, where the file's anchor may stand), with that line's block; an empty text and
// an invalid block when the document has no such anchor or nothing after it.
struct TopicStart {
    QString text;
    QTextBlock block;
};

TopicStart topicStart(const QTextDocument& document, const QString& anchor) {
    const int place = placeOfAnchor(document, anchor);
    if (place < 0) {
        return {};
    }
    QTextBlock block = document.findBlock(place);
    if (const QString rest = block.text().mid(place - block.position()).trimmed();
        !rest.isEmpty()) {
        return {rest, block};
    }
    for (block = block.next(); block.isValid(); block = block.next()) {
        if (!block.text().trimmed().isEmpty()) {
            return {block.text().trimmed(), block};
        }
    }
    return {};
}

// Whether the selection is one link, whole, as Tab selects a link it reaches: the fragments of
// its block that the selection covers carry one link, and those beside it another or none.
bool isWholeLink(const QTextCursor& selection) {
    if (!selection.hasSelection()) {
        return false;
    }
    const QTextBlock block = selection.document()->findBlock(selection.selectionStart());
    QString link;
    int linkStart = -1;
    int linkEnd = -1;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QString href = fragment.charFormat().anchorHref();
        const int end = fragment.position() + fragment.length();
        if (!href.isEmpty() && href == link && fragment.position() == linkEnd) {
            linkEnd = end; // the link goes on in another format
        } else if (end <= selection.selectionStart()) {
            continue;
        } else if (linkStart < 0) {
            link = href;
            linkStart = fragment.position();
            linkEnd = end;
        } else {
            break;
        }
    }
    return !link.isEmpty() && linkStart == selection.selectionStart() &&
           linkEnd == selection.selectionEnd();
}

QPushButton* addButton(QHBoxLayout& row, const QString& caption, const QString& name) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAccessibleName(QString(caption).remove('&'));
    row.addWidget(button);
    return button;
}

} // namespace

HelpWindow::HelpWindow(const ProgramFolder& folder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(folder), helpFile_(folder.file(kHelpFileName)) {
    setObjectName("HelpWindow");
    // An open help window does not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Korvane Help"));
    resize(640, 560);
    // Read by a screen reader as a window with its title, and left with Esc as every dialog is.
    makeDialogWindow(*this);
    (new WindowKeys(*this))->setKeyCommand(Qt::Key_Escape, [this] { close(); });

    auto* buttons = new QHBoxLayout;
    contents_ = addButton(*buttons, tr("&Contents"), "contents");
    back_ = addButton(*buttons, tr("&Back"), "back");
    forward_ = addButton(*buttons, tr("&Forward"), "forward");
    buttons->addStretch();

    message_ = new QLabel;
    message_->setWordWrap(true);
    message_->hide();

    browser_ = new HelpBrowser;
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(true);
    browser_->setAccessibleName(tr("Help text"));

    auto* column = new QVBoxLayout(this);
    column->addLayout(buttons);
    column->addWidget(message_);
    column->addWidget(browser_, 1);

    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(contents_, &QPushButton::clicked, this, [this] { showAnchor(kContents); });
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    // A screen reader is told of the links the keys reach and of the topic a followed link
    // brings, which it would not say by itself. A link reached is the text's selection, whose
    // words it reads ("Contents selected"): it is told only that they are a link.
    browser_->linkReached = [this] {
        if (isWholeLink(browser_->textCursor())) {
            Announcement::announce(*browser_, tr("link"));
        }
    };
    // Every topic that comes to show is told: a link followed, Contents, Back, Forward, or the
    // topic a window asks for, which the window's showing does not read. Queued, as the browser
    // brings the topic into view: after it.
    connect(
        browser_, &QTextBrowser::sourceChanged, this,
        [this](const QUrl& source) {
            const TopicStart topic = topicStart(*browser_->document(), source.fragment());
            if (topic.block.isValid()) {
                showFromTop(topic.block);
            }
            Announcement::announce(*browser_, topic.text);
        },
        Qt::QueuedConnection);
}

void HelpWindow::showFromTop(const QTextBlock& block) {
    const QRectF place = browser_->document()->documentLayout()->blockBoundingRect(block);
    browser_->verticalScrollBar()->setValue(int(place.top()));
    QTextCursor caret(block);
    browser_->setTextCursor(caret);
}

bool HelpWindow::showAnchor(const QString& anchor) {
    const Load load = loadFile();
    if (load == Load::Unreadable) {
        return false;
    }
    if (load == Load::Missing) {
        setMessage(tr("The help file %1 cannot be found or read.")
                       .arg(QDir::toNativeSeparators(folder_.shownFile(kHelpFileName))));
        return true;
    }
    QUrl target = QUrl::fromLocalFile(helpFile_);
    if (hasAnchor(*browser_->document(), anchor)) {
        setMessage(QString());
        target.setFragment(anchor);
    } else {
        setMessage(tr("The help file has no topic \"%1\". Here are its contents.").arg(anchor));
        target.setFragment(kContents);
    }
    browser_->setSource(target, QTextDocument::HtmlResource);
    return true;
}

QTextBrowser& HelpWindow::browser() const {
    return *browser_;
}

QString HelpWindow::message() const {
    return message_->text();
}

HelpWindow::Load HelpWindow::loadFile() {
    const QFileInfo file(helpFile_);
    if (!file.isFile() || !file.isReadable()) {
        loaded_ = false;
        browser_->clear();
        browser_->clearHistory();
        return Load::Missing;
    }
    if (!loaded_) {
        const std::optional<QString> text = HelpFileText::read(helpFile_);
        if (!text) {
            return Load::Unreadable;
        }
        // The document opens at its start, the contents; only the topics shown afterwards go into
        // the history that Back and Forward walk.
        const QUrl url = QUrl::fromLocalFile(helpFile_);
        browser_->setFile(url, *text);
        if (browser_->source().adjusted(QUrl::RemoveFragment) == url) {
            browser_->reload(); // the file was missing and is back
        } else {
            browser_->setSource(url, QTextDocument::HtmlResource);
        }
        browser_->clearHistory();
        loaded_ = true;
    }
    return Load::Loaded;
}

void HelpWindow::setMessage(const QString& text) {
    message_->setText(text);
    message_->setVisible(!text.isEmpty());
}
