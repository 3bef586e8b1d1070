#pragma once

#include "ToolbarLayout.h"

#include <QToolBar>

#include <array>

class HelpViewer;
class ModalShower;
class QAction;
class Registry;

// The 20-button toolbar that the main window and every activity window carry: the same buttons in
// the same order, numbered 1 to 20, each with a picture, a tooltip and the key "1" to "20". The
// person may hide and reorder the buttons in its customise dialog; the layout is kept in the
// registry under a key, sub-key "User1", value "Toolbar1".
class Toolbar : public QToolBar {
    Q_OBJECT
public:
    static constexpr int kButtons = 20;

    explicit Toolbar(QWidget* parent = nullptr);

    QAction* button(int number) const; // number 1 to 20
    void setButtonEnabled(int number, bool enabled);
    void setButtonsEnabled(int first, int last, bool enabled);
    bool isButtonEnabled(int number) const;

    // Which buttons show and in which order. Setting a layout that does not hold every button
    // exactly once changes nothing.
    ToolbarLayout buttonLayout() const { return layout_; }
    void setButtonLayout(const ToolbarLayout& layout);

    // Opens the customise dialog modally; when the person confirms a changed layout, applies it and
    // emits layoutChanged. Returns whether the layout changed.
    bool customize(ModalShower& modal, HelpViewer& help);

    void saveLayout(Registry& registry, const QString& key) const;
    // Applies the stored layout; an empty or malformed value changes nothing and returns false.
    // Neither the toolbar's visibility nor the buttons' enabling changes.
    bool restoreLayout(const Registry& registry, const QString& key);

    // Makes the buttons Tab stops, as a window with no other control to hold the keyboard needs
    // them (a toolbar's buttons are reached by the mouse only otherwise); buttons put back by a
    // layout are Tab stops too.
    void setButtonsReachedByTab();
    // The first button shown and enabled, that the keyboard can be given to; null when none.
    QWidget* firstUsableButton() const;

signals:
    void buttonClicked(int number);
    void layoutChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void actionEvent(QActionEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where the designed pictures would push the last buttons behind the toolbar's chevron, the
    // pictures shrink so that every button shows.
    void fitButtons();

    std::array<QAction*, kButtons> buttons_{};
    ToolbarLayout layout_ = ToolbarLayouts::designed(kButtons);
    bool picturesLoaded_ = false;
    bool reachedByTab_ = false;
};
