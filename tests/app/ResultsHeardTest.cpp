// Each window's job walked with the keys alone, a screen reader listening: every text that shows
// or changes on the screen after a key (a caption, a label, a panel's text) is where the focus
// goes or is told, as a sighted person reads it there; each game in each of its modes. Tab and
// Shift+Tab move on from wherever they are pressed, no result is said twice, and the keys that
// leave a menu bar never reach the window under it.
#include "AccessibilityEvents.h"
#include "Command3D.h"
#include "FakePlatform.h"
#include "MatchingWindow.h"
#include "ModalShower.h"
#include "Panel3D.h"
#include "QuotesWindow.h"
#include "RegisterWindows.h"
#include "ScreenReader.h"
#include "Services.h"
#include "WindowCatalog.h"
#include "WordBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// One step of a walk: a key pressed on whatever has the focus, in the notation of a key sequence
// ("Return", "Alt+S", "Down"), or a text typed, a step a character.
struct Step {
    QString keys;
    QString typed;
    QString tabTo; // Tab pressed until this control has the focus: its object name or caption
};

Step keys(const char* sequence) {
    return {sequence, {}, {}};
}
Step type(const char* text) {
    return {{}, text, {}};
}
Step tabTo(const char* control) {
    return {{}, {}, control};
}

struct Walk {
    const char* name;
    int button;
    QList<Step> steps;
    // Makes the program folder and the fakes ready for the walk.
    std::function<void(FakePlatform&, Services&)> prepare = [](FakePlatform&, Services&) {};
    // The steps after those, chosen by what the window then holds, as a player who remembers
    // what showed would choose them.
    std::function<QList<Step>(QWidget&)> then = [](QWidget&) { return QList<Step>{}; };
};

// The words of a text as a person reads them: no access key marks, lines run together, case
// aside, and no arrow drawn of dashes ("<--") taken for a word.
QStringList words(const QString& text) {
    QString plain = text;
    plain.remove(QRegularExpression("&(?=\\S)"));
    QStringList read =
        plain.toLower().split(QRegularExpression("[\\s,.:;!?()\"]+"), Qt::SkipEmptyParts);
    read.removeIf([](const QString& word) {
        return std::none_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); });
    });
    return read;
}

// A word read letter by letter ("U P C") is heard as well.
QStringList spelled(const QStringList& shown) {
    return shown.size() == 1 ? shown.first().split(QString(), Qt::SkipEmptyParts) : shown;
}

bool containsWords(const QStringList& heard, const QStringList& shown) {
    if (shown.isEmpty()) {
        return true;
    }
    for (qsizetype at = 0; at + shown.size() <= heard.size(); ++at) {
        if (heard.mid(at, shown.size()) == shown) {
            return true;
        }
    }
    return false;
}

// The text a control shows of itself: a caption, a label, a picture, a panel's text, a frame's
// title.
QString shownText(const QWidget& control) {
    if (const auto* panel = qobject_cast<const Panel3D*>(&control)) {
        return panel->shownText();
    }
    // A quote's entry box shows a marker for each character still to type: its place and length.
    if (const auto* box = qobject_cast<const WordBox*>(&control)) {
        return box->shownText();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        // A picture shows what it is named by: a card's "a red apple".
        if (!label->pixmap().isNull()) {
            return label->accessibleName();
        }
        return label->textFormat() == Qt::PlainText
                   ? label->text()
                   : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        return frame->title();
    }
    return {};
}

using Texts = QMap<const QWidget*, QString>;

// A command button, read by its caption; a game's cell or field drawn as a button is not one.
bool isCommand(const QWidget& control) {
    return qobject_cast<const QPushButton*>(&control) != nullptr &&
           qobject_cast<const Command3D*>(&control) == nullptr;
}

// Whether a text is read where the focus went after the key: it is the focused control's own
// (what is typed in a field shows there), or its focus child (a table's current cell) reads it.
// Being in or under a control that could take the focus is not enough.
bool readWhereFocused(const QWidget& control, const QStringList& read) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || (&control != focused && !focused->isAncestorOf(&control))) {
        return false;
    }
    if (&control == focused) {
        return true;
    }
    QAccessibleInterface* child = QAccessible::queryAccessibleInterface(focused)->focusChild();
    return child != nullptr && containsWords(words(child->text(QAccessible::Name) + ' ' +
                                                   child->text(QAccessible::Description) + ' ' +
                                                   child->text(QAccessible::Value)),
                                             read);
}

// Whether a control lies wholly under another drawn over it (a card's picture under its back).
bool covered(const QWidget& control) {
    for (const QWidget* up = &control; !up->isWindow(); up = up->parentWidget()) {
        const QObjectList& siblings = up->parentWidget()->children();
        // Siblings are drawn in their order: those after it are drawn over it.
        for (qsizetype over = siblings.indexOf(up) + 1; over < siblings.size(); ++over) {
            const auto* sibling = qobject_cast<const QWidget*>(siblings.at(over));
            if (sibling != nullptr && !sibling->isWindow() && sibling->isVisible() &&
                sibling->geometry().contains(up->geometry())) {
                return true;
            }
        }
    }
    return false;
}

// The texts a person reads in the window. The status bar is left out: it repeats the window's
// caption and the focused control's hint.
// Those under another control are left out, or only they are given.
Texts visibleTexts(const QWidget& window, bool underOthers = false) {
    Texts texts;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isVisibleTo(&window) && !control->isWindow() &&
            qobject_cast<QStatusBar*>(control->parentWidget()) == nullptr &&
            covered(*control) == underOthers) {
            if (const QString text = shownText(*control); !words(text).isEmpty()) {
                texts.insert(control, text);
            }
        }
    }
    return texts;
}

// Whether a command is reached by its access key (Alt and its marked letter) wherever the focus is.
bool reachedByAccessKey(const QWidget& control) {
    return isCommand(control) && control.isEnabled() &&
           !QKeySequence::mnemonic(shownText(control)).isEmpty();
}

// What the controls Tab or an access key reaches read, each by the control: a caption that names
// another of them (a list's, a frame's) is heard when the focus gets there.
QMap<const QWidget*, QString> readOnReaching(const QWidget& window) {
    QMap<const QWidget*, QString> read;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isVisibleTo(&window) &&
            ((control->focusPolicy() & Qt::TabFocus) != 0 || reachedByAccessKey(*control))) {
            QAccessibleInterface* object = QAccessible::queryAccessibleInterface(control);
            read.insert(control, words(object->text(QAccessible::Name) + ' ' +
                                       object->text(QAccessible::Description))
                                     .join(' '));
        }
    }
    return read;
}

// Whether control shows in a table read cell by cell where the keys reach it (a puzzle's grid)
// whose shape was heard as it showed ("8 rows by 13 columns"): its cells are read by keys, as
// the person who heard of it chooses, and need not be told one by one.
bool inGridToldByShape(const QWidget& control, const QStringList& heard) {
    for (const QWidget* up = control.parentWidget(); up != nullptr; up = up->parentWidget()) {
        QAccessibleInterface* object =
            QAccessible::queryAccessibleInterface(const_cast<QWidget*>(up));
        QAccessibleTableInterface* table = object != nullptr ? object->tableInterface() : nullptr;
        if (table != nullptr) {
            return up->focusPolicy() != Qt::NoFocus &&
                   containsWords(heard, words(QStringLiteral("%1 rows by %2 columns")
                                                  .arg(table->rowCount())
                                                  .arg(table->columnCount())));
        }
    }
    return false;
}

QString describe(const QWidget& control) {
    return QStringLiteral("%1 %2").arg(control.metaObject()->className(), control.objectName());
}

class ResultsHeardTest : public ::testing::Test {
protected:
    ResultsHeardTest() {
        fake.folder.install(KORVANE_SHIPPED_DATA_DIR);
        registerWindows(services.windows);
    }

    // What a person hears during a step: what is told, the message boxes shown, the focus moves
    // and what the focused control reads when it changes.
    QStringList heardOf(const QWidget& window, qsizetype boxesBefore) {
        QStringList heard = screenReader.announcements();
        heard += fake.dialogs.shownTexts().mid(boxesBefore);
        for (const AccessibilityEvents::Event& event : screenReader.all()) {
            if (event.type == QAccessible::Focus) {
                // A command is heard with its role after its name ("Exit button").
                heard << (event.role == QAccessible::Button ? event.name + " button" : event.name)
                      << event.description;
                // And the frame it is in ("Puzzle Level" around "Level 1").
                QAccessibleInterface* read =
                    event.object.isNull() ? nullptr
                                          : QAccessible::queryAccessibleInterface(event.object);
                for (QAccessibleInterface* up = read != nullptr ? read->parent() : nullptr;
                     up != nullptr && up->role() != QAccessible::Application; up = up->parent()) {
                    if (up->role() == QAccessible::Grouping) {
                        heard << up->text(QAccessible::Name);
                    }
                }
            }
        }
        if (QWidget* focused = QApplication::focusWidget();
            focused != nullptr && focused->window() == &window) {
            const bool readAgain =
                std::any_of(screenReader.all().begin(), screenReader.all().end(),
                            [focused](const AccessibilityEvents::Event& event) {
                                return event.object == focused &&
                                       (event.type == QAccessible::Focus ||
                                        event.type == QAccessible::NameChanged ||
                                        event.type == QAccessible::DescriptionChanged ||
                                        event.type == QAccessible::ValueChanged);
                            });
            // What a box holds is heard as it is typed.
            heard << QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Value);
            if (readAgain) {
                QAccessibleInterface* read = QAccessible::queryAccessibleInterface(focused);
                if (QAccessibleInterface* child = read->focusChild()) {
                    read = child;
                }
                heard << read->text(QAccessible::Name) << read->text(QAccessible::Description)
                      << read->text(QAccessible::Value);
            }
        }
        return heard;
    }

    void press(const Step& step) {
        // An open menu takes the keys.
        QWidget* target = QApplication::activePopupWidget();
        if (target == nullptr) {
            target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                            : QApplication::activeWindow();
        }
        if (!step.typed.isEmpty()) {
            QTest::keyClicks(target, step.typed);
        } else {
            const QKeyCombination key = QKeySequence(step.keys)[0];
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
        }
        QCoreApplication::processEvents();
    }

    // The texts that showed or changed in the window after the step and were not heard.
    QStringList unheardAfter(QWidget& window, const Step& step) {
        Texts before = visibleTexts(window);
        // A text uncovered by the key (a panel put away) was read before as it last showed, and
        // so was one that a panel holding the keyboard hid and now gives back.
        const Texts under = visibleTexts(window, true);
        for (auto control = under.begin(); control != under.end(); ++control) {
            before.insert(control.key(), seen.value(control.key()));
        }
        for (auto control = seen.begin(); control != seen.end(); ++control) {
            if (!before.contains(control.key()) && !control.key()->isVisible()) {
                before.insert(control.key(), control.value());
            }
        }
        const qsizetype boxesBefore = fake.dialogs.shown.size();
        const QWidget* focusBefore = QApplication::focusWidget();
        screenReader.clear();
        press(step);
        if (!window.isVisible()) {
            return {};
        }
        QStringList heard;
        for (const QString& text : heardOf(window, boxesBefore)) {
            heard += words(text);
        }
        // A screen reader reads the loose texts of a named control the focus enters.
        for (QAccessibleInterface* holder : holdersEntered(focusBefore)) {
            if (!surelyReadAsPanel(*holder)) {
                continue;
            }
            for (QAccessibleInterface* text : textsReadOnEntering(holder)) {
                heard += words(text->text(QAccessible::Name));
            }
        }
        // The echo of a typed character is no result; told as what it did to a box, it is.
        if (!words(screenReader.announcements().join(' ')).contains(step.typed.toLower())) {
            heard.removeOne(step.typed.toLower());
        }
        QStringList unheard;
        const Texts after = visibleTexts(window);
        seen.insert(after);
        const QMap<const QWidget*, QString> reachable = readOnReaching(window);
        for (auto shown = after.begin(); shown != after.end(); ++shown) {
            const QStringList read = words(shown.value());
            // A command's caption is read where Tab or its access key reaches it; a disabled
            // command (Start greyed as "Next" during play) is read when it is enabled again. Any
            // other control's own text is no caption naming it: it is read only where the focus
            // is.
            bool named = isCommand(*shown.key()) && !shown.key()->isEnabled();
            for (auto name = reachable.begin(); name != reachable.end() && !named; ++name) {
                named = (name.key() != shown.key() || isCommand(*shown.key())) &&
                        containsWords(name.value().split(' '), read);
            }
            // A text is heard where the focus went after the key (the focused control's, its
            // focus child's) or as it is told: being in or under a control that could take the
            // focus is not enough.
            // A text that only lost its last words (a question taken off under an answer told
            // with it) tells nothing new.
            const QStringList shownBefore = words(before.value(shown.key()));
            const bool onlyCut = !read.isEmpty() && shownBefore.mid(0, read.size()) == read;
            if (shownBefore != read && !onlyCut && !named &&
                !readWhereFocused(*shown.key(), read) && !inGridToldByShape(*shown.key(), heard) &&
                !containsWords(heard, read) && !containsWords(heard, spelled(read))) {
                unheard << QStringLiteral("%1 shows \"%2\"; heard \"%3\"")
                               .arg(describe(*shown.key()), shown.value(), heard.join(' '));
            }
        }
        return unheard;
    }

    void take(QWidget& window, const char* job, const Step& step) {
        const QString name = step.typed.isEmpty() ? step.keys : "typed " + step.typed;
        const QWidget* focusBefore = QApplication::focusWidget();
        for (const QString& unheard : unheardAfter(window, step)) {
            ADD_FAILURE() << job << ", after " << name.toStdString() << ": "
                          << unheard.toStdString();
        }
        if (!window.isVisible()) {
            return;
        }
        // Tab and Shift+Tab move on from every control.
        if ((step.keys == "Tab" || step.keys == "Shift+Tab") &&
            QApplication::focusWidget() == focusBefore && focusBefore != nullptr) {
            ADD_FAILURE() << job << ", " << name.toStdString() << " left the focus on "
                          << describe(*focusBefore).toStdString();
        }
        for (const QString& twice : saidTwice()) {
            ADD_FAILURE() << job << ", after " << name.toStdString() << ": said twice \""
                          << twice.toStdString() << "\"";
        }
        for (const QString& twice :
             readEnteringAndWhereReached(focusBefore) + readEnteringAndTold(focusBefore)) {
            ADD_FAILURE() << job << ", after " << name.toStdString() << ": " << twice.toStdString();
        }
    }

    // The texts Tab reaches that a screen reader also reads as the focus enters a named control
    // holding them, among the loose texts it reads of that control: heard twice when the focus
    // goes to them. Orca keeps the role it first read of an object (a panel not yet showing its
    // caption reads as a pane), so any named holder may be read as a panel; not the window.
    static QStringList readEnteringAndWhereReached(const QWidget* focusBefore) {
        QStringList twice;
        for (QAccessibleInterface* holder : holdersEntered(focusBefore)) {
            for (QAccessibleInterface* text : textsReadOnEntering(holder)) {
                if (text->state().focusable) {
                    twice << QStringLiteral(
                                 "\"%1\" read entering %2 and again where Tab reaches it")
                                 .arg(text->text(QAccessible::Name),
                                      holder->text(QAccessible::Name));
                }
            }
        }
        return twice;
    }

    // The texts a screen reader reads as the focus enters a named control holding them (coming
    // back from a menu into the window's panel) that the step's result also told.
    QStringList readEnteringAndTold(const QWidget* focusBefore) {
        const QStringList told = words(screenReader.announcements().join(' '));
        QStringList twice;
        for (QAccessibleInterface* holder : holdersEntered(focusBefore)) {
            if (!surelyReadAsPanel(*holder)) {
                continue;
            }
            for (QAccessibleInterface* text : textsReadOnEntering(holder)) {
                if (containsWords(told, words(text->text(QAccessible::Name)))) {
                    twice << QStringLiteral("\"%1\" read entering %2 and told again")
                                 .arg(text->text(QAccessible::Name),
                                      holder->text(QAccessible::Name));
                }
            }
        }
        return twice;
    }

    // Whether a screen reader reads a holder's loose texts as the focus enters it: not one
    // showing a caption, read as a label by its caption alone ("Display Option label"), whose
    // texts are to be told.
    static bool surelyReadAsPanel(QAccessibleInterface& holder) {
        return holder.role() != QAccessible::StaticText;
    }

    // The named controls, the window aside, the focus entered in the step: those holding the
    // focused control that did not hold the one focused before.
    static QList<QAccessibleInterface*> holdersEntered(const QWidget* focusBefore) {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr || focused == focusBefore) {
            return {};
        }
        QList<QAccessibleInterface*> heldBefore;
        if (focusBefore != nullptr) {
            for (QAccessibleInterface* holder =
                     QAccessible::queryAccessibleInterface(const_cast<QWidget*>(focusBefore));
                 holder != nullptr; holder = holder->parent()) {
                heldBefore.append(holder);
            }
        }
        QList<QAccessibleInterface*> entered;
        for (QAccessibleInterface* holder =
                 QAccessible::queryAccessibleInterface(focused)->parent();
             holder != nullptr && holder->role() != QAccessible::Application;
             holder = holder->parent()) {
            if (!heldBefore.contains(holder) && holder->role() != QAccessible::Window &&
                !holder->text(QAccessible::Name).isEmpty()) {
                entered.append(holder);
            }
        }
        return entered;
    }

    // What the step's result told twice: a notification told again, one that repeats what the
    // control the focus moved to reads as it is reached, or the dialog it is told in (a screen
    // reader speaks a notification inside a dialog after the dialog's name and every label in
    // it: a window's whole introduction again before each text told).
    QStringList saidTwice() {
        QStringList twice;
        for (const AccessibilityEvents::Event& event : screenReader.all()) {
            if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification &&
                !event.object.isNull()) {
                if (const QAccessibleInterface* dialog = dialogAround(*event.object)) {
                    twice << QStringLiteral("%1 dialog, then %2")
                                 .arg(dialog->text(QAccessible::Name), event.name);
                }
            }
        }
        QStringList said;
        for (const AccessibilityEvents::Event& event : screenReader.all()) {
            if (event.type == QAccessible::Focus && event.showing) {
                said << QString(event.name + ' ' + event.description).simplified();
            }
        }
        for (const QString& told : screenReader.announcements()) {
            const QString plain = told.simplified();
            if (words(plain).size() < 2) {
                continue; // a letter or a count alone may well come back
            }
            for (const QString& before : said) {
                if (before == plain || containsWords(words(before), words(plain))) {
                    twice << plain;
                }
            }
            said << plain;
        }
        return twice;
    }

    // The dialog an object is in, as a screen reader finds it going up from the object to the
    // application; null when it is in none.
    static QAccessibleInterface* dialogAround(QObject& object) {
        QAccessibleInterface* dialog = nullptr;
        for (QAccessibleInterface* up = QAccessible::queryAccessibleInterface(&object);
             up != nullptr && up->role() != QAccessible::Application; up = up->parent()) {
            if (up->role() == QAccessible::Dialog) {
                dialog = up;
            }
        }
        return dialog;
    }

    // Alt and a menu's letter open the menu; Esc closes it and leaves the menu bar holding the
    // keyboard, where Enter opens the menu again, Esc closes it and Esc leaves the menu bar: none
    // of these keys reaches the window, which stays open, asks nothing, and has its keyboard back
    // where it was.
    void checkMenuBarKeepsItsKeys(QWidget& window, const char* job) {
        auto* bar = window.findChild<QMenuBar*>();
        if (bar == nullptr || !bar->isVisible()) {
            return;
        }
        const QList<QAction*> menus = bar->actions();
        const auto first = std::find_if(menus.begin(), menus.end(), [](const QAction* menu) {
            return menu->isVisible() && menu->isEnabled() && menu->menu() != nullptr &&
                   !QKeySequence::mnemonic(menu->text()).isEmpty();
        });
        if (first == menus.end()) {
            return;
        }
        QWidget* focusBefore = QApplication::focusWidget();
        const qsizetype boxesBefore = fake.dialogs.shown.size();
        const QString opening = QKeySequence::mnemonic((*first)->text()).toString();
        press({opening, {}, {}});
        ASSERT_NE(QApplication::activePopupWidget(), nullptr)
            << job << ": " << opening.toStdString();
        press(keys("Escape"));
        ASSERT_EQ(QApplication::focusWidget(), bar) << job;
        for (const char* key : {"Return", "Escape", "Escape"}) {
            press(keys(key));
            ASSERT_TRUE(window.isVisible()) << job << ": " << key << " with the menu bar active";
        }
        EXPECT_EQ(fake.dialogs.shown.size(), boxesBefore) << job;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << job;
        EXPECT_EQ(QApplication::focusWidget(), focusBefore)
            << job << ": " << (focusBefore ? describe(*focusBefore).toStdString() : "none")
            << " before, "
            << (QApplication::focusWidget() ? describe(*QApplication::focusWidget()).toStdString()
                                            : "none")
            << " after";
    }

    // The window opened as the main window opens it, modally, and the steps taken in it.
    void walk(const Walk& job) {
        job.prepare(fake, services);
        std::unique_ptr<QWidget> window = services.windows.create(job.button, services);
        ASSERT_TRUE(window) << job.name;
        QTimer::singleShot(0, window.get(), [&] {
            // The first activation, queued as the window first shows, and what it queues.
            seen = settled(*window);
            QList<Step> steps = job.steps;
            std::size_t taken = 0;
            for (qsizetype at = 0; at < steps.size(); ++at) {
                const Step& given = steps.at(at);
                if (!given.tabTo.isEmpty()) {
                    for (int presses = 0; presses < 80 && !focusIs(given.tabTo); ++presses) {
                        take(*window, job.name, keys("Tab"));
                    }
                    EXPECT_TRUE(focusIs(given.tabTo))
                        << job.name << " " << given.tabTo.toStdString();
                }
                // A typed text is a key a character.
                for (const QChar character : given.typed) {
                    take(*window, job.name, {{}, QString(character), {}});
                }
                if (!given.keys.isEmpty()) {
                    take(*window, job.name, given);
                }
                if (!window->isVisible()) {
                    return;
                }
                if (++taken == std::size_t(job.steps.size())) {
                    steps += job.then(*window);
                }
            }
            // What the last key set going (a result's pause) done first.
            settled(*window);
            checkMenuBarKeepsItsKeys(*window, job.name);
            // Nothing kept: a question on the way out is answered No.
            fake.dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::No};
            window->close();
        });
        QtModalShower().showModal(*window);
    }

    // The window's texts once they have stood still through three waits.
    static Texts settled(const QWidget& window) {
        Texts shown = visibleTexts(window);
        for (int still = 0; still < 3;) {
            QTest::qWait(50);
            const Texts now = visibleTexts(window);
            still = now == shown ? still + 1 : 0;
            shown = now;
        }
        return shown;
    }

    // Whether the focused control is the one of this object name, caption or accessible name.
    static bool focusIs(const QString& control) {
        const QWidget* focused = QApplication::focusWidget();
        return focused != nullptr &&
               (focused->objectName() == control || shownText(*focused) == control ||
                QString(shownText(*focused)).remove('&') == control ||
                focused->accessibleName() == control);
    }

    // The text each control of the window walked showed when last not under another.
    Texts seen;
    AccessibilityEvents screenReader;
    FakePlatform fake;
    Services services{fake.platform};
};

// A to-do list of one item, to back up.
void writeToDoFile(FakePlatform& fake) {
    QByteArray bytes = "\"Water the plants\"\r\n\"\"\r\n\"\"\r\n";
    for (int row = 2; row <= 500; ++row) {
        bytes += "\"\"\r\n\"\"\r\n\"\"\r\n";
    }
    QFile file(fake.file("TODOActv.FIL"));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The matching game at a level, as the main window's button for it opens it.
void matchingLevel(Services& services, int levelOne) {
    services.program.MatchLevelOne = levelOne;
}

// Every pair of the board turned by its cards' access keys, a pair after another, to the game's
// end: matches, their scores and the end are shown and heard.
QList<Step> turnEveryPair(QWidget& window) {
    auto& matching = dynamic_cast<MatchingWindow&>(window);
    const MatchingGame& game = matching.game();
    QList<Step> steps;
    std::vector<bool> turned(std::size_t(game.cardCount()), false);
    for (int card = 0; card < game.cardCount(); ++card) {
        for (int other = card + 1; other < game.cardCount() && !turned[std::size_t(card)];
             ++other) {
            if (!turned[std::size_t(other)] &&
                game.CardState[std::size_t(card)] != MatchingGame::kMatched &&
                game.CardValue[std::size_t(card)] == game.CardValue[std::size_t(other)]) {
                for (const int pick : {card, other}) {
                    const QString key =
                        QKeySequence::mnemonic(matching.cardButtons[std::size_t(pick)]->text())
                            .toString();
                    steps.append({key, {}, {}});
                    turned[std::size_t(pick)] = true;
                }
            }
        }
    }
    EXPECT_FALSE(steps.isEmpty());
    return steps;
}

// Each entry box of the quote in play typed in, in the order typing fills them, then Check.
QList<Step> typeEveryEntryWord(QWidget& window) {
    const QuoteState& state = dynamic_cast<QuotesWindow&>(window).state();
    QList<Step> steps;
    for (int box = 0; box < state.BoxCount; ++box) {
        if (state.EntryState.at(std::size_t(box)) > 0) {
            steps.append({{}, state.CorrectText.at(std::size_t(box)).trimmed().toLower(), {}});
        }
    }
    EXPECT_FALSE(steps.isEmpty());
    steps.append(keys("Alt+C"));
    return steps;
}

// The quotes drawn in order, each draw a slot of ten.
void drawQuotesInOrder(FakePlatform& fake, Services&) {
    for (int slot = 1; slot <= 10; ++slot) {
        fake.random.draws.push_back((slot - 0.5) / 10);
    }
}

// A hangman level chosen by the arrows from level 1, a word started and every letter typed.
QList<Step> hangmanAtLevel(int downs) {
    QList<Step> steps{tabTo("Option3D1")};
    for (int down = 0; down < downs; ++down) {
        steps.append(keys("Right"));
    }
    steps += {tabTo("Command2"), keys("Return"), type("etaoinshrdlucmfwypvbgkqjxz")};
    return steps;
}

// A tic-tac-toe turn in the self-judged mode: a cell reached by a key, its question asked, its
// answer shown by D and judged by Yes, the button D leaves the focus on, or No after it.
QList<Step> judgedTurn(const char* toCell, bool right) {
    QList<Step> steps{keys(toCell), keys("Return"), type("d")};
    if (!right) {
        steps.append(keys("Tab"));
    }
    steps.append(keys("Return"));
    return steps;
}

// No choices, the level chosen by the computer and topics dealt between players, by arrows; then
// the first player's marks down the diagonal, the second's answers judged wrong.
QList<Step> ticTacToeSelfJudgedToAWin() {
    QList<Step> steps{tabTo("Multiple Choice"), keys("Right"), keys("Tab")};
    for (int level = 1; level <= 4; ++level) {
        steps.append(keys("Right"));
    }
    steps += {keys("Tab"), keys("Right"), tabTo("Command2"), keys("Return")};
    steps += judgedTurn("Tab", true) + judgedTurn("Right", false) + judgedTurn("Down", true) +
             judgedTurn("Right", false) + judgedTurn("Down", true);
    return steps;
}

void openBackup(FakePlatform& fake, Services& services, int kind, int mode) {
    services.program.BackupKind = kind;
    services.program.BackupMode = mode;
    fake.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::Yes, Dialogs::Answer::Yes};
}

const Walk kWalks[] = {
    // A word entered, the entry box and the Across list left by Tab and Shift+Tab.
    {"crossword",
     2,
     {keys("Return"), keys("Return"), type("ABC"), keys("Shift+Tab"), keys("Tab"), keys("Return"),
      keys("Tab"), keys("Down"), keys("Alt+C")}},
    {"crossword level 2",
     2,
     {tabTo("Level 1"), keys("Right"), keys("Shift+Tab"), keys("Shift+Tab"), keys("Return"),
      keys("Return"), type("ABC"), keys("Tab"), keys("Shift+Tab"), keys("Shift+Tab"),
      keys("Alt+C")}},
    {"quotes",
     3,
     {keys("Return"), keys("Alt+O"), keys("M"), keys("C"), keys("Tab"), keys("Tab"), keys("Tab"),
      keys("Space"), keys("Tab"), keys("Space")},
     drawQuotesInOrder},
    // The Display Option panel: a quote chosen by its number, heard as it changes and reached
    // by Tab between Increase and Decrease.
    {"quotes display option",
     3,
     {tabTo("D. Opt."), keys("Return"), tabTo("In Order (1, 2, 3, ...)"), keys("Down"),
      keys("Down"), tabTo("Increase"), keys("Return"), keys("Return"), keys("Tab"), keys("Tab"),
      keys("Return"), tabTo("OK"), keys("Return")}},
    // The word entry of a quote played to the end: what shows of the quote, the words given and
    // the boxes to fill, is heard as it starts, and every box typed in.
    {"quotes word entry",
     3,
     {keys("Alt+O"), keys("G"), keys("W"), keys("3"), tabTo("Start"), keys("Return")},
     drawQuotesInOrder,
     typeEveryEntryWord},
    {"quotes one panel",
     3,
     {keys("Alt+O"), keys("G"), keys("O"), tabTo("Start"), keys("Return"), keys("Tab"), keys("Tab"),
      keys("Tab"), keys("Space"), keys("Tab"), keys("Space")},
     drawQuotesInOrder},
    {"hangman level 1", 4, hangmanAtLevel(0)},
    {"hangman level 2", 4, hangmanAtLevel(1)},
    {"hangman level 3", 4, hangmanAtLevel(2)},
    {"hangman level 4", 4, hangmanAtLevel(3)},
    {"hangman level 5", 4, hangmanAtLevel(4)},
    {"hangman computer selects", 4, hangmanAtLevel(5)},
    {"tic-tac-toe",
     5,
     {tabTo("Command2"), keys("Return"), tabTo("SSPanel1"), keys("Return"), keys("A")}},
    // No choices, the level chosen by the computer, topics dealt anew between players: played to a
    // line of three.
    {"tic-tac-toe self-judged to a win", 5, ticTacToeSelfJudgedToAWin()},
    // A miss or two (the tries, "No Match"), then every pair to the game's end.
    {"matching level 1",
     6,
     {tabTo("&Start"), keys("Return"), keys("Alt+A"), keys("Alt+B"), keys("Alt+C"), keys("Alt+D")},
     [](FakePlatform&, Services& services) { matchingLevel(services, 1); },
     turnEveryPair},
    // Two players: whose turn it is after a miss and after a match, and the winner.
    {"matching two players",
     6,
     {tabTo("Option3D1"), keys("Right"), tabTo("&Start"), keys("Return"), keys("Alt+A"),
      keys("Alt+B")},
     [](FakePlatform&, Services& services) { matchingLevel(services, 1); },
     turnEveryPair},
    {"matching level 2",
     7,
     {tabTo("&Start"), keys("Return"), keys("Alt+A"), keys("Alt+B"), keys("Alt+1"), keys("Alt+C")},
     [](FakePlatform&, Services& services) { matchingLevel(services, 0); },
     turnEveryPair},
    {"scrambler", 8, {tabTo("&Start"), keys("Return"), type("word"), keys("Return")}},
    // Two players at level 2 with the help shown: a word missed twice passes the turn.
    {"scrambler two players",
     8,
     {tabTo("Option3D1"), keys("Right"), tabTo("Option3D3"), keys("Right"), tabTo("Help Display"),
      keys("Space"), tabTo("&Start"), keys("Return"), type("qq"), keys("Return"), type("qq"),
      keys("Return")}},
    {"birthyear",
     9,
     {tabTo("Combo1"), type("1951"), keys("Return"), tabTo("Label5"), keys("Tab"),
      tabTo("Five Year Cost Chart"), keys("Return")}},
    {"general thoughts",
     10,
     {tabTo("Command1"), keys("Return"),    keys("Return"), tabTo("Command4"), keys("Return"),
      type("zzqx"),      tabTo("Command5"), keys("Return"), keys("Return"),    type("bird"),
      tabTo("Command5"), keys("Return"),    keys("Return"), keys("Return"),    keys("Return"),
      keys("Return"),    keys("Return"),    keys("Return"), keys("Return"),    keys("Return"),
      keys("Return"),    keys("Return")}},
    {"humorous thoughts",
     11,
     {tabTo("Command1"), keys("Return"), tabTo("Command4"), keys("Return"), tabTo("Command1"),
      keys("Return")},
     [](FakePlatform&, Services& services) { services.program.ThoughtKind = 1; }},
    {"planner",
     12,
     {keys("Tab"), keys("Right"), keys("Right"), keys("Tab"), type("9"), keys("Return"),
      type("Dentist"), keys("Shift+Tab"), keys("Shift+Tab"), keys("Shift+Tab"), keys("Down")}},
    {"calendar maker",
     15,
     {tabTo("qt_calendar_calendarview"), keys("Right"), keys("Down"), keys("PgDown"), tabTo("vp"),
      keys("Right"), keys("Down"), tabTo("SSOption1"), keys("Space")}},
    {"to-do list",
     13,
     {tabTo("Text1"), type("Feed the cat"), tabTo("Add to To Do Grid"), keys("Return"),
      tabTo("Save"), keys("Return")}},
    {"date function", 14, {tabTo("Text3"), type("1999")}},
    {"family names",
     16,
     {tabTo("Text1"), type("Anna"), keys("Tab"), type("Ben"), tabTo("&Save and Exit"),
      keys("Return")}},
    // Each option group reached by Tab and set by arrows, a file chosen and tried by Enter.
    {"sound information",
     17,
     {tabTo("Option3D1"), keys("Down"), keys("Down"), keys("Down"), tabTo("File1"), keys("Down"),
      keys("Return"), tabTo("Option3D2"), keys("Up"), tabTo("SSOption1"), keys("Down"),
      tabTo("Command1"), keys("Return")}},
    {"backup",
     WindowCatalog::kBackupWindow,
     {tabTo("Drive1"), keys("Down"), tabTo("SSCommand2"), keys("Return")},
     [](FakePlatform& fake, Services& services) {
         writeToDoFile(fake);
         openBackup(fake, services, 30, 0);
     }},
    {"restore",
     WindowCatalog::kBackupWindow,
     {tabTo("Drive1"), keys("Down"), tabTo("SSCommand2"), keys("Return")},
     [](FakePlatform& fake, Services& services) {
         // The list backed up by the walk before, on the drive this walk picks.
         openBackup(fake, services, 31, 99);
     }},
};

// The crossword at a level played to its end by keys, at level 1 after the Word Help limit is
// lowered and raised again on its panel: the several-puzzles panel walked, a word
// typed, erased and entered, clues chosen in both lists and from the entry box, every Tab stop
// walked both ways (the Across list reached by Tab after the Down list was left for Exit among
// them), a check, a word helped and the puzzle given up, its words told.
QList<Step> playCrossword(int level) {
    QList<Step> steps{tabTo("Level 1")};
    if (level == 2) {
        steps.append(keys("Right"));
    } else {
        steps += {tabTo("Word Help Op"), keys("Return"), tabTo("Decrease"), keys("Return"),
                  tabTo("Increase"),     keys("Return"), tabTo("OK"),       keys("Return")};
    }
    steps += {tabTo("Start"), keys("Return")};
    for (const char* key :
         {"Tab", "Tab", "Tab", "Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab"}) {
        steps.append(keys(key));
    }
    steps += {keys("Return"), type("xyz"),    keys("Backspace"), keys("Return"),
              keys("Down"),   keys("Return"), keys("Shift+Down")};
    for (int round = 0; round < 8; ++round) {
        steps.append(keys("Tab"));
    }
    for (int round = 0; round < 8; ++round) {
        steps.append(keys("Shift+Tab"));
    }
    // From the menu: a command's access key presses it a moment later, in the next step.
    steps += {keys("Alt+O"), keys("C"), keys("Alt+O"), keys("W"), keys("Alt+O"), keys("V")};
    return steps;
}

void answerYes(FakePlatform& fake, Services&) {
    fake.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::Yes};
}

TEST_F(ResultsHeardTest, EachCrosswordLevelPlayedToTheEndByKeysIsHeard) {
    walk({"crossword level 1 to the end", 2, playCrossword(1), answerYes});
    walk({"crossword level 2 to the end", 2, playCrossword(2), answerYes});
}

TEST_F(ResultsHeardTest, EachWindowsJobByKeysIsHeard) {
    for (const Walk& job : kWalks) {
        walk(job);
    }
}

} // namespace
