#include "WordEntryBox.h"

#include "AccessibleInterfaceFactory.h"
#include "PlainAccessibleText.h"
#include "QuietedAccessibility.h"

#include <optional>

namespace {

class WordEntryBoxAccessible : public PlainAccessibleText {
public:
    explicit WordEntryBoxAccessible(WordEntryBox* box)
        : PlainAccessibleText(box, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        return state;
    }

    // Letters are typed at the word's end.
    QString plainText() const override { return static_cast<WordEntryBox*>(widget())->word(); }
    int caret() const override { return characterCount(); }
};

} // namespace

WordEntryBox::WordEntryBox(QWidget* parent) : QPushButton(parent) {
    installAccessibleInterface<WordEntryBox, WordEntryBoxAccessible>();
    setAccessibleName("Word entry");
}

QString WordEntryBox::word() const {
    return text().replace("&&", "&");
}

void WordEntryBox::setWord(const QString& word) {
    const QString before = this->word();
    // A hidden box (giving up writes every answer through it) is read by nobody: told of
    // nothing, not even its new name, it floods no screen reader's queue with changes that push
    // out what is told.
    const bool shown = isVisible();
    {
        std::optional<QuietedAccessibility> quiet;
        if (!shown) {
            quiet.emplace([this](const QAccessibleEvent& event) { return event.object() == this; });
        }
        setText(QString(word).replace('&', "&&"));
    }
    if (shown) {
        PlainAccessibleText::changed(*this, before, word);
    }
}

void WordEntryBox::setClue(const QString& clue) {
    setAccessibleDescription(clue);
}
