/*
 * A modal dialog for one word that is not in the dictionary. It shows the word, a Change To field,
 * and the suggestions that Windows-1252 can hold, and it records which of Ignore, Ignore All,
 * Change, Auto-Correct or Add closed it. Choosing a suggestion copies it into Change To. Change,
 * Auto-Correct and a double-click on a suggestion first check that the replacement can be stored,
 * and they leave the dialog open if it cannot. After the dialog is accepted, action_ holds the
 * choice and replacement() returns the text; Cancel rejects the dialog, and Help emits
 * helpRequested without closing it.
 */
#include "SpellingDialog.h"

#include "AltLettersTypeNothing.h"
#include "Cp1252.h"
#include "Dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* actionButton(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    // The accessible name leaves out the ampersand that marks the Alt letter, so "&Ignore" is read
    // as "Ignore".
    button->setAccessibleName(QString(caption).remove(u'&'));
    // With auto-default off, a focused button does not take Enter, so Enter stays with the Change
    // button, which is the default.
    button->setAutoDefault(false);
    return button;
}

} // namespace

SpellingDialog::SpellingDialog(Dialogs& dialogs, const QString& word,
                               const QStringList& suggestions, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
    setWindowTitle("Check Spelling");
    new AltLettersTypeNothing(*this);

    auto* notInDictionaryLabel = new QLabel("Not in Dictionary:", this);
    NotInDictionary = new QLineEdit(word, this);
    NotInDictionary->setReadOnly(true);
    NotInDictionary->setAccessibleName("Not in Dictionary:");
    notInDictionaryLabel->setBuddy(NotInDictionary);

    // Suggestions that cannot be stored are dropped, so neither the list nor Change To ever starts
    // with one.
    QStringList offered;
    for (const QString& suggestion : suggestions) {
        if (Cp1252::canHold(suggestion)) {
            offered.append(suggestion);
        }
    }

    auto* changeToLabel = new QLabel("Change &To:", this);
    // Proposes the first stored suggestion, or the word itself when there is none.
    ChangeTo = new QLineEdit(offered.isEmpty() ? word : offered.first(), this);
    ChangeTo->setAccessibleName("Change To:");
    changeToLabel->setBuddy(ChangeTo);

    auto* suggestionsLabel = new QLabel("&Suggestions:", this);
    Suggestions = new QListWidget(this);
    Suggestions->addItems(offered);
    Suggestions->setAccessibleName("Suggestions:");
    suggestionsLabel->setBuddy(Suggestions);
    if (!offered.isEmpty()) {
        // This selection happens before the list is connected to Change To, so it does not
        // overwrite the text set above.
        Suggestions->setCurrentRow(0);
    }

    IgnoreButton = actionButton("&Ignore", this);
    IgnoreAllButton = actionButton("Ignore A&ll", this);
    ChangeButton = actionButton("&Change", this);
    AutoCorrectButton = actionButton("A&uto-Correct", this);
    AddButton = actionButton("&Add", this);
    HelpButton = actionButton("&Help", this);
    CancelButton = actionButton("Cancel", this);
    ChangeButton->setDefault(true);

    auto* fields = new QVBoxLayout;
    fields->addWidget(notInDictionaryLabel);
    fields->addWidget(NotInDictionary);
    fields->addWidget(changeToLabel);
    fields->addWidget(ChangeTo);
    fields->addWidget(suggestionsLabel);
    fields->addWidget(Suggestions, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {IgnoreButton, IgnoreAllButton, ChangeButton, AutoCorrectButton,
                                AddButton, HelpButton, CancelButton}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    auto* layout = new QGridLayout(this);
    layout->addLayout(fields, 0, 0);
    layout->addLayout(buttons, 0, 1);

    // Moving through the list replaces whatever the user has typed in Change To.
    connect(Suggestions, &QListWidget::currentTextChanged, ChangeTo, &QLineEdit::setText);
    connect(Suggestions, &QListWidget::itemDoubleClicked, this,
            [this] { finishWithReplacement(Action::Change); });
    // An auto-correct pair needs a correction: a blank one would delete the word everywhere.
    connect(ChangeTo, &QLineEdit::textChanged, this, [this](const QString& text) {
        AutoCorrectButton->setEnabled(!text.trimmed().isEmpty());
    });
    // Sets the starting state, because the text given in the constructor never emits textChanged.
    AutoCorrectButton->setEnabled(!ChangeTo->text().trimmed().isEmpty());

    connect(IgnoreButton, &QPushButton::clicked, this, [this] { finish(Action::Ignore); });
    connect(IgnoreAllButton, &QPushButton::clicked, this, [this] { finish(Action::IgnoreAll); });
    connect(ChangeButton, &QPushButton::clicked, this,
            [this] { finishWithReplacement(Action::Change); });
    connect(AutoCorrectButton, &QPushButton::clicked, this,
            [this] { finishWithReplacement(Action::AutoCorrect); });
    connect(AddButton, &QPushButton::clicked, this, [this] { finish(Action::Add); });
    // Help does not close the dialog.
    connect(HelpButton, &QPushButton::clicked, this, &SpellingDialog::helpRequested);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Everything is selected so that typing replaces the proposal.
    ChangeTo->setFocus();
    ChangeTo->selectAll();
}

QString SpellingDialog::replacement() const {
    return ChangeTo->text();
}

void SpellingDialog::finish(Action action) {
    // The action is recorded before accept, so it is already set when the dialog's exec returns.
    action_ = action;
    accept();
}

void SpellingDialog::finishWithReplacement(Action action) {
    // Ignore, Ignore All and Add skip this check. When it fails, the dialog stays open and focus
    // returns to Change To.
    if (!Cp1252::canHold(ChangeTo->text())) {
        dialogs_.message({"The replacement holds characters that cannot be stored in your entries!",
                          "Check Spelling", Dialogs::Icon::Exclamation, Dialogs::Buttons::Ok});
        ChangeTo->setFocus();
        return;
    }
    finish(action);
}
