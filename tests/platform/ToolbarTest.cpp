/*
 * Tests the Toolbar widget: pictures shared between toolbars, saving and restoring button order
 * and visibility through a registry, rejecting malformed stored values, and the customise dialog.
 * Layouts are lists of ToolbarButtonPlace, each a button number and whether it is shown;
 * layoutWith builds them and shownKeys reads back the actions the toolbar shows. Customising tests
 * queue a script on the fake modal runner before calling customize, and the script drives the
 * dialog's list and buttons by object name once the dialog opens.
 */
#include "Toolbar.h"
#include "FakePlatform.h"
#include "ToolbarCustomizeDialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <array>
#include <memory>

// Lets GoogleTest print a place in failure messages: hidden button 3 prints as -3, shown button 3
// as 3.
void PrintTo(const ToolbarButtonPlace& place, std::ostream* out) {
    *out << (place.shown ? "" : "-") << place.number;
}

namespace {

const QString kKey = "korvane45";

// Buttons 1 to 20 in order, with the given ones hidden and the given ones moved to the front.
ToolbarLayout layoutWith(QList<int> front, QList<int> hidden) {
    // Example: front {5, 2} with hidden {3, 19} gives 5, 2, 1, -3, 4, 6, …, 18, -19, 20.
    ToolbarLayout layout;
    for (int number : front) {
        layout.append({number, !hidden.contains(number)});
    }
    for (int number = 1; number <= Toolbar::kButtons; ++number) {
        if (!front.contains(number)) {
            layout.append({number, !hidden.contains(number)});
        }
    }
    return layout;
}

// The tests expect hidden buttons to be missing from this list, so its size counts shown buttons
// only.
QStringList shownKeys(const Toolbar& toolbar) {
    QStringList keys;
    for (const QAction* action : toolbar.actions()) {
        keys.append(action->objectName());
    }
    return keys;
}

// Every window carries a toolbar of its own: each shows the pictures read once for the program,
// not copies read again, which the style's picture cache would keep again at every opening.
TEST(Toolbar, EveryToolbarShowsThePicturesReadOnce) {
    std::array<std::unique_ptr<Toolbar>, 2> toolbars;
    for (auto& toolbar : toolbars) {
        toolbar = std::make_unique<Toolbar>();
        // The icon's cache key before showing; waiting for it to change makes sure the pictures
        // are loaded before keys are compared.
        const qint64 blank = toolbar->button(1)->icon().cacheKey();
        toolbar->show();
        // qWaitFor keeps processing events until the condition holds or its timeout passes.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return toolbar->button(1)->icon().cacheKey() != blank; }));
    }
    // Equal cache keys mean both toolbars hold the same icon data rather than each a fresh copy.
    for (int number = 1; number <= Toolbar::kButtons; ++number) {
        EXPECT_EQ(toolbars[0]->button(number)->icon().cacheKey(),
                  toolbars[1]->button(number)->icon().cacheKey())
            << number;
    }
}

TEST(Toolbar, LayoutSavedByOneToolbarIsRestoredByAnother) {
    MemoryRegistry registry;
    Toolbar customised;
    customised.setButtonLayout(layoutWith({5, 2}, {3, 19}));
    customised.saveLayout(registry, kKey);
    // The layout is stored under the key with the fixed names User1 and Toolbar1.
    EXPECT_FALSE(registry.value(kKey, "User1", "Toolbar1").isEmpty());

    Toolbar other;
    ASSERT_TRUE(other.restoreLayout(registry, kKey));
    EXPECT_EQ(other.buttonLayout(), layoutWith({5, 2}, {3, 19}));
    // The two front buttons come first, then 1 and 4, since hidden 3 has no action.
    EXPECT_EQ(shownKeys(other).mid(0, 4), (QStringList{"5", "2", "1", "4"}));
    // Two hidden buttons leave 18 shown.
    EXPECT_EQ(shownKeys(other).size(), 18);

    // A button that changed its place still reports its own number.
    QSignalSpy clicks(&other, &Toolbar::buttonClicked);
    // Clicking the tool button rather than triggering the action goes the way a mouse click would.
    qobject_cast<QToolButton*>(other.widgetForAction(other.button(5)))->click();
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 5);

    // Another key is another layout.
    Toolbar birthyear;
    // Nothing is stored under this other key, so restoring fails.
    EXPECT_FALSE(birthyear.restoreLayout(registry, "korvane42"));
}

TEST(Toolbar, RestoringKeepsVisibilityAndEnabling) {
    MemoryRegistry registry;
    Toolbar saved;
    saved.setButtonLayout(layoutWith({}, {4, 6}));
    saved.saveLayout(registry, kKey);

    Toolbar toolbar;
    // Hidden before restoring, so the test can tell that restoring does not show the toolbar.
    toolbar.hide();
    toolbar.setButtonEnabled(3, false);
    toolbar.setButtonEnabled(4, false);
    ASSERT_TRUE(toolbar.restoreLayout(registry, kKey));
    EXPECT_TRUE(toolbar.isHidden());
    EXPECT_FALSE(toolbar.isButtonEnabled(3));
    EXPECT_FALSE(toolbar.isButtonEnabled(4));
    EXPECT_TRUE(toolbar.isButtonEnabled(6)); // hidden, yet still enabled

    // Shown again, the hidden buttons come back with the enabling the window gave them.
    toolbar.setButtonLayout(ToolbarLayouts::designed(Toolbar::kButtons));
    EXPECT_FALSE(toolbar.isButtonEnabled(4));
    EXPECT_TRUE(toolbar.isButtonEnabled(6));
    EXPECT_EQ(shownKeys(toolbar).size(), Toolbar::kButtons);
}

TEST(Toolbar, EmptyOrMalformedStoredValueLeavesTheDesignedLayout) {
    const QList<QByteArray> values = {
        "",
        "rubbish",
        "1,2,3",                                                 // too few buttons
        "1,1,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20",    // one twice
        "0,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20",    // out of range
        "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21", // one too many
        "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,--20",  // double mark
        "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,",      // last one missing
    };
    for (const QByteArray& value : values) {
        // A fresh registry on each pass, so a value from an earlier pass cannot be read.
        MemoryRegistry registry;
        registry.setValue(kKey, "User1", "Toolbar1", value);
        Toolbar toolbar;
        EXPECT_FALSE(toolbar.restoreLayout(registry, kKey)) << value.constData();
        // A rejected value leaves the layout exactly as designed, not partly applied.
        EXPECT_EQ(toolbar.buttonLayout(), ToolbarLayouts::designed(Toolbar::kButtons))
            << value.constData();
        EXPECT_EQ(shownKeys(toolbar).size(), Toolbar::kButtons);
    }
}

class ToolbarCustomizing : public ::testing::Test {
protected:
    // Runs the script in the customise dialog when it opens.
    bool customize(std::function<void(QWidget&)> script) {
        // The script has to be queued before customize, which opens the dialog through fake.modal
        // and runs the script then.
        fake.modal.scripts.push_back(std::move(script));
        return toolbar.customize(fake.modal, fake.help);
    }

    // Both helpers rely on the dialog's object names: buttons for the list and buttonBox for the
    // standard buttons.
    static QListWidget& list(QWidget& dialog) { return *dialog.findChild<QListWidget*>("buttons"); }
    static void click(QWidget& dialog, const char* name) {
        dialog.findChild<QPushButton*>(name)->click();
    }
    static void click(QWidget& dialog, QDialogButtonBox::StandardButton button) {
        dialog.findChild<QDialogButtonBox*>("buttonBox")->button(button)->click();
    }

    FakePlatform fake;
    Toolbar toolbar;
};

TEST_F(ToolbarCustomizing, ConfirmedChangesAreAppliedAndReported) {
    QSignalSpy changed(&toolbar, &Toolbar::layoutChanged);
    EXPECT_TRUE(customize([](QWidget& dialog) {
        list(dialog).item(2)->setCheckState(Qt::Unchecked); // hide button 3
        // Row 4 is button 5; two moves up put it in row 2, giving 1, 2, 5, -3, 4, 6, …, which is
        // what layoutWith({1, 2, 5}, {3}) builds.
        list(dialog).setCurrentRow(4);                      // button 5 ...
        click(dialog, "moveUp");
        click(dialog, "moveUp"); // ... to the second place
        click(dialog, QDialogButtonBox::Ok);
    }));
    // A confirmed change emits layoutChanged exactly once.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(toolbar.buttonLayout(), layoutWith({1, 2, 5}, {3}));
    // The fake modal runner records the class of each window it showed.
    EXPECT_EQ(fake.modal.shownClasses, QStringList{"ToolbarCustomizeDialog"});
}

TEST_F(ToolbarCustomizing, CancelOrNoChangeKeepsTheLayoutSilently) {
    QSignalSpy changed(&toolbar, &Toolbar::layoutChanged);
    // customize returns false both when cancelled and when OK changes nothing, and neither case
    // emits layoutChanged.
    EXPECT_FALSE(customize([](QWidget& dialog) {
        list(dialog).item(0)->setCheckState(Qt::Unchecked);
        click(dialog, QDialogButtonBox::Cancel);
    }));
    EXPECT_FALSE(customize([](QWidget& dialog) {
        list(dialog).setCurrentRow(19);
        click(dialog, "moveDown"); // already last: nothing moves
        click(dialog, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(toolbar.buttonLayout(), ToolbarLayouts::designed(Toolbar::kButtons));
}

TEST_F(ToolbarCustomizing, ResetBringsBackTheDesignedLayout) {
    toolbar.setButtonLayout(layoutWith({7}, {1, 2}));
    EXPECT_TRUE(customize([](QWidget& dialog) {
        // Button 7 was moved to the front, so row 0 shows its text; row 1 is button 1, hidden.
        EXPECT_EQ(list(dialog).item(0)->text(), "Matching Game 2");
        EXPECT_EQ(list(dialog).item(1)->checkState(), Qt::Unchecked);
        // Reset then OK returns true because the layout differed from the designed one.
        click(dialog, QDialogButtonBox::Reset);
        click(dialog, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(toolbar.buttonLayout(), ToolbarLayouts::designed(Toolbar::kButtons));
}

TEST_F(ToolbarCustomizing, HelpShowsTheCustomizeTopic) {
    customize([](QWidget& dialog) { click(dialog, QDialogButtonBox::Help); });
    // Help asks for a named topic rather than a numbered one.
    EXPECT_EQ(fake.help.namedTopics, QStringList{"customize"});
}

} // namespace
