/*
 * Test doubles for the platform seams. Each call records what it was given, then takes the next
 * answer from a queue the test filled, falling back to a fixed default once the queue is empty.
 * Hooks such as onShow, onInput and the modal scripts run before the answer, so a test can act
 * while a box or window is up. FakePlatform owns one of each fake and wires them into a single
 * Platform over a program folder.
 */
#include "FakePlatform.h"

#include "InputDropped.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QWidget>

namespace {

// The next scripted answer, or nothing (a cancelled box) when the script has run out.
template <typename T> std::optional<T> nextAnswer(std::deque<std::optional<T>>& script) {
    if (script.empty()) {
        return std::nullopt;
    }
    auto answer = script.front();
    script.pop_front();
    return answer;
}

} // namespace

Dialogs::Answer FakeDialogs::message(const Message& message) {
    shown.append(message);
    // onShow runs after the message is recorded, so the hook can already find it in shown.
    if (onShow) {
        onShow(message);
    }
    if (!answers.empty()) {
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // With no scripted answer, an OK-only box gets Ok and any other kind of box gets Cancel.
    return message.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

QStringList FakeDialogs::shownTexts() const {
    QStringList texts;
    for (const Message& box : shown) {
        texts.append(box.text);
    }
    return texts;
}

std::optional<QString> FakeDialogs::input(const QString& prompt, const QString&, const QString&) {
    prompts.append(prompt);
    if (onInput) {
        onInput(prompt);
    }
    return nextAnswer(inputs);
}

std::optional<QColor> FakeDialogs::chooseColor(const QColor& initial) {
    colorInitials.append(initial);
    return nextAnswer(colors);
}

std::optional<Dialogs::FontChoice> FakeDialogs::chooseFont(const FontChoice& initial,
                                                           FontList list) {
    fontInitials.append(initial);
    fontLists.append(list);
    return nextAnswer(fonts);
}

void FakeModalShower::showModal(QWidget& window) {
    shownClasses.append(window.metaObject()->className());
    window.show();
    if (!scripts.empty()) {
        // The script is moved out and popped before it runs, so a modal window shown from inside
        // it takes the next script, not this one.
        auto script = std::move(scripts.front());
        scripts.pop_front();
        script(window);
    }
    // The window is closed whether or not a script ran.
    window.close();
}

void FakeClock::waitUntil(const QDateTime& moment) {
    waits.append(moment);
    {
        // As the system clock's wait does: what is pending is handled, what is typed dropped.
        const InputDropped dropped;
        QCoreApplication::processEvents();
    }
    // The clock only moves forward; waiting for a moment already past leaves it unchanged.
    if (current < moment) {
        current = moment;
    }
}

double FakeRandom::Rnd() {
    if (draws.empty()) {
        return 0.0;
    }
    const double draw = draws.front();
    draws.pop_front();
    return draw;
}

QByteArray MemoryRegistry::value(const QString& key, const QString& subKey,
                                 const QString& name) const {
    // Parts are joined with '/', so key "a/b" with subKey "c" and key "a" with subKey "b/c" share
    // one entry.
    return values.value(key + '/' + subKey + '/' + name);
}

void MemoryRegistry::setValue(const QString& key, const QString& subKey, const QString& name,
                              const QByteArray& value) {
    values.insert(key + '/' + subKey + '/' + name, value);
}

std::optional<QString> FakePrinter::fontFor(const QString& family) {
    fontRequests.append(family);
    if (refusedFonts.contains(family)) {
        return std::nullopt;
    }
    // A family with no entry in fonts is given back unchanged.
    return fonts.value(family, family);
}

QString FakePrinter::substituteFor(const QString& family) {
    fontRequests.append(family);
    return substitute;
}

bool FakePrinter::pageSetup(QPageLayout& layout, QWidget*) {
    // A nullopt entry is used up as one cancelled setup, while an empty queue cancels without
    // using anything.
    if (setups.empty() || !setups.front()) {
        if (!setups.empty()) {
            setups.pop_front();
        }
        return false;
    }
    layout = *setups.front();
    setups.pop_front();
    return true;
}

Printer::Result FakePrinter::print(const Job& job, QWidget*) {
    jobs.append({job.title, job.pageCount});
    Result result = Result::Printed;
    if (!results.empty()) {
        result = results.front();
        results.pop_front();
    }
    // Only a printed job with pdfFile set is rendered; every other case returns the scripted
    // result alone.
    if (result != Result::Printed || pdfFile.isEmpty()) {
        return result;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile);
    return printJob(printer, job);
}

FakePlatform::FakePlatform() : FakePlatform(QString()) {}

FakePlatform::FakePlatform(const QString& folderPath)
    : folder(folderPath.isEmpty() ? directory.path() : folderPath), // a test's own, or a new one
      platform{dialogs, modal, clock, random,    registry, folder,
               sound,   help,  web,   clipboard, printer,  medium} {}
