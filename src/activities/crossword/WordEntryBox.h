#pragma once

#include <QPushButton>

// The box the selected clue's word is typed into, right after the clue: a command button showing
// the letters typed, which a click (or Enter) writes into the grid. A screen reader reads it as
// what it is to a person, a one-line text that takes typing: named "Word entry", described by the
// clue its word answers, holding the letters typed, each letter heard as it is typed or erased.
class WordEntryBox : public QPushButton {
    Q_OBJECT
public:
    explicit WordEntryBox(QWidget* parent);

    QString word() const;
    // Shows the word; an "&" in it is shown, not taken as an access key. What changed is told
    // while the box shows.
    void setWord(const QString& word);
    // The clue the word answers, read after the box's name.
    void setClue(const QString& clue);
};
