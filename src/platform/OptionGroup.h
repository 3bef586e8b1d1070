#pragma once

#include <QObject>

#include <deque>
#include <vector>

class QButtonGroup;
class QRadioButton;

// A set of option buttons of which one is selected, as the classic windows had them. Selecting an
// option, by a click, by the arrow keys, from code or in any other way that checks it (an
// assistive technology's toggle), runs the group's click once with its index, also when that
// option was selected already by a click or from code. The click never runs inside itself: an
// option selected while the click runs (from its own code, or by input handled at one of its
// yields) is selected at once and clicked after the running click has returned.
//
// The keyboard reaches the group as the desktop's option groups: the group is one stop of Tab,
// on its selected option (the first one that can take the focus while the selected one cannot),
// and the arrow keys select the option after or before the focused one as they stand (row by
// row), round the group, taking the focus with them, as a click on it would. A group taken out of
// the Tab order (no option of it a Tab stop) stays out.
class OptionGroup : public QObject {
    Q_OBJECT
public:
    explicit OptionGroup(QObject* parent = nullptr);

    // Adds an option button; the indexes count from 0 in the order of adding.
    int add(QRadioButton* button);
    QRadioButton* button(int index) const { return buttons_.at(std::size_t(index)); }
    int count() const { return int(buttons_.size()); }

    // Selects option index and runs the click once. An index outside the group changes nothing.
    void select(int index);
    // The selected option's index; -1 while none is selected.
    int selected() const;

signals:
    void clicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runClick(int index);
    // The option an arrow key goes to from option index, step 1 (on) or -1 (back); -1 for none.
    int optionAfter(int index, int step) const;
    void keepTabStopOnSelection();

    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
    // Between a button's press and its release a check comes from a click, which runs the click
    // itself; inside select() the check is select()'s own.
    bool pressed_ = false;
    bool selecting_ = false;
    bool clicking_ = false;
    std::deque<int> waiting_;
};
