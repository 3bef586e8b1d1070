/*
 * Supports the in-process benchmarks by running the program in a temporary folder, showing its
 * main window and timing the windows opened from it. Timing uses event filters installed on the
 * whole application (OpeningWatch, PaintWatch). They read a QElapsedTimer started just before the
 * click and keep only the first Show or Paint time they see. The command that opens a modal window
 * returns only after that window has closed, so the measuring callback is queued from the window's
 * first paint into the event loop and must close the window itself. timeOpenings repeats openings
 * and reduces each series to its median; the other helpers fill data files, answer dialogs and
 * name a print font's face.
 */
#include "BenchSupport.h"

#include "AccessibleLineEdit.h"
#include "ButtonFrameStyle.h"
#include "PrintFont.h"
#include "PrintPreviewPanel.h"
#include "Toolbar.h"
#include "YearFile.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRawFont>
#include <QTimer>
#include <private/qfontengine_p.h>
#include <private/qrawfont_p.h>

#include <algorithm>
#include <cstdio>

// Q_INIT_RESOURCE names the resource's function at namespace scope, so it stays outside bench.
static void registerShellResources() {
    Q_INIT_RESOURCE(shell);
}

namespace bench {

double msSince(const QElapsedTimer& clock) {
    // Dividing nanoseconds by 1e6 keeps the fraction: 1,234,567 ns reads as 1.234567 ms, where
    // elapsed() would give whole milliseconds only.
    return clock.nsecsElapsed() / 1e6;
}

namespace {

// The kind of outlines a font file holds, told by the signature it starts with; a collection of
// faces by the tables of the face in use. OpenType faces of PostScript outlines keep them in a
// "CFF " (or "CFF2") table, TrueType ones in a "glyf" table.
QString outlinesOf(const QString& file, const QRawFont& face) {
    QFile font(file);
    // Only the first four bytes are read; a file that cannot be opened, an empty path included,
    // leaves start empty and ends at the last return.
    const QByteArray start = font.open(QIODevice::ReadOnly) ? font.read(4) : QByteArray();
    if (start == "OTTO") {
        return QStringLiteral("CFF outlines");
    }
    if (start == QByteArray("\x00\x01\x00\x00", 4) || start == "true") {
        return QStringLiteral("TrueType outlines");
    }
    if (start.startsWith("\x80\x01") || start.startsWith("%!")) {
        return QStringLiteral("Type 1 outlines");
    }
    // A collection's header names no outline kind, so the tables of the face actually loaded
    // decide; a collection with neither table falls through as well.
    if (start == "ttcf") {
        if (!face.fontTable("CFF ").isEmpty() || !face.fontTable("CFF2").isEmpty()) {
            return QStringLiteral("CFF outlines");
        }
        if (!face.fontTable("glyf").isEmpty()) {
            return QStringLiteral("TrueType outlines");
        }
    }
    return QStringLiteral("outlines of no known kind");
}

} // namespace

QString faceOf(const PrintFont& font) {
    const QRawFont face = QRawFont::fromFont(referenceFont(font));
    // The file the font engine reads the glyphs from: the one the print text is measured and
    // drawn with, whatever file the system's font matching would name for the family.
    const QFontEngine* engine = QRawFontPrivate::get(face)->fontEngine;
    // A null engine gives an empty path, so the file name part is empty and outlinesOf reports no
    // known kind.
    const QString file =
        engine != nullptr ? QFile::decodeName(engine->faceId().filename) : QString();
    return face.familyName() + ", " + QFileInfo(file).fileName() + ", " + outlinesOf(file, face);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // After sorting the middle index is taken: seven values give index 3, the fourth smallest;
    // four values give index 2, the upper of the two middle ones.
    return values[values.size() / 2];
}

// home_ is declared before production_, so the temporary folder exists and its path is valid when
// production_ is built from it; swapping the two members would break that.
Program::Program(Resources resources) : production_(home_.path()) {
    // Drawn and read as the program draws and reads.
    ButtonFrameStyle::install();
    AccessibleLineEdit::install();
    if (resources == Resources::Shell) {
        registerShellResources();
    }
}

bool Program::installShippedFiles(const QString& shippedFolder) const {
    if (!folder().install(shippedFolder)) {
        std::fprintf(stderr, "the program folder %s could not be filled\n",
                     qPrintable(home_.path()));
        return false;
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& bytes, const char* what) {
    QFile file(path);
    // WriteOnly truncates an existing file; only a failed open or a write that reports an error (a
    // negative count) is reported.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0) {
        std::fprintf(stderr, "cannot write the %s file\n", what);
        return false;
    }
    return true;
}

void writeFullYear(const ProgramFolder& folder, int year) {
    // One record is filled once and written as every record from 1 to kLastRecord, so all days
    // hold the same text; rows are numbered from 0 in it ("Appointment number 0 of the day").
    YearFile::DayRecord day;
    for (int row = 0; row < YearFile::kRows; ++row) {
        day.times[std::size_t(row)] = "9:30 AM";
        day.activities[std::size_t(row)] = QString("Appointment number %1 of the day").arg(row);
    }
    day.status = YearFile::kFull;
    for (int record = 1; record <= YearFile::kLastRecord; ++record) {
        YearFile::write(folder, year, record, day);
    }
}

Dialogs::Answer AnswerYes::message(const Message& message) {
    // Any question that offers Yes is answered Yes, even one whose default is No; Ok and OkCancel
    // break out of the switch and get Ok.
    switch (message.buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
    case Buttons::YesNoDefaultNo:
    case Buttons::YesNoCancelDefaultNo:
        return Answer::Yes;
    case Buttons::Ok:
    case Buttons::OkCancel:
        break;
    }
    return Answer::Ok;
}

Platform withDialogs(const Platform& platform, Dialogs& dialogs) {
    // The braces fill Platform's members in declaration order, so this list must follow that
    // order; only the first member is taken from the argument dialogs.
    return Platform{dialogs,           platform.modal,     platform.clock,   platform.random,
                    platform.registry, platform.folder,    platform.sound,   platform.help,
                    platform.web,      platform.clipboard, platform.printer, platform.medium};
}

namespace {

// A window of its own, not a control inside one, a tooltip or a menu.
bool isOpenedWindow(const QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget != nullptr &&
           (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog);
}

// Notes when a window of the watched kind, other than the main window, is shown and first
// painted, and at that paint runs the measurement from the event loop.
class OpeningWatch : public QObject {
public:
    OpeningWatch(const QMetaObject& kind, const QWidget& main, const QElapsedTimer& sinceClick,
                 const std::function<void(QWidget&)>& atFirstPaint)
        : kind_(kind), main_(main), sinceClick_(sinceClick), atFirstPaint_(atFirstPaint) {}

    Opening opening;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // kind_.cast accepts the watched class or any subclass of it; with QWidget's meta-object,
        // as openBy passes, any widget qualifies, and the main window is always skipped.
        if (kind_.cast(watched) == nullptr || watched == &main_ || !isOpenedWindow(watched)) {
            return QObject::eventFilter(watched, event);
        }
        // Each time is set only while still -1, so later shows and repaints of the same window
        // leave the first values.
        if (event->type() == QEvent::Show && opening.shownMs < 0) {
            opening.shownMs = msSince(sinceClick_);
        }
        if (event->type() == QEvent::Paint && opening.paintedMs < 0) {
            opening.paintedMs = msSince(sinceClick_);
            auto* window = static_cast<QWidget*>(watched);
            // Queued with delay 0 and the window as context, the callback runs after this paint
            // has been handled, from the loop the modal window runs, and is dropped if the window
            // is destroyed first; capturing this works because the watch lives until the command
            // returns.
            QTimer::singleShot(0, window, [this, window] { atFirstPaint_(*window); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // All four are references, so the meta-object, main window, clock and callback must outlive
    // the watch, as timeOpening's locals and parameters do.
    const QMetaObject& kind_;
    const QWidget& main_;
    const QElapsedTimer& sinceClick_;
    const std::function<void(QWidget&)>& atFirstPaint_;
};

} // namespace

ShownMainWindow::ShownMainWindow(Services& services) : main_(services) {
    main_.Form_Load();
    main_.show();
    // Handles the main window's pending show and paint events now, so they are over before any
    // opening is timed.
    QApplication::processEvents();
}

Opening ShownMainWindow::open(int button, const QMetaObject& kind,
                              const std::function<void(QWidget&)>& atFirstPaint) {
    return timeOpening([this, button] { clickButton(button); }, kind, atFirstPaint);
}

void ShownMainWindow::clickButton(int button) {
    main_.toolbar->button(button)->trigger();
}

Opening ShownMainWindow::timeOpening(const std::function<void()>& command, const QMetaObject& kind,
                                     const std::function<void(QWidget&)>& atFirstPaint) {
    QElapsedTimer sinceClick;
    OpeningWatch watch(kind, main_, sinceClick, atFirstPaint);
    // On the application the filter sees the events of every object, the window about to be
    // created included; the clock starts after installation and just before the command.
    qApp->installEventFilter(&watch);
    sinceClick.start();
    command(); // returns when the window has closed
    qApp->removeEventFilter(&watch);
    QApplication::processEvents(); // the main window's activation
    return watch.opening;
}

std::vector<double>
ShownMainWindow::timeOpenings(int button, const QMetaObject& kind, int openings,
                              const std::vector<const char*>& steps,
                              const std::function<std::vector<double>(QWidget&)>& measure) {
    // series[0] collects the paint times and series[k + 1] those of steps[k]; with steps {"save"}
    // and seven openings there are two series of seven, returned as {paint median, save median}.
    std::vector<std::vector<double>> series(steps.size() + 1);
    for (int opening = 1; opening <= openings; ++opening) {
        // Reset to -1 each opening, so an opening whose window never painted prints -1 for every
        // step, and those values enter the medians.
        std::vector<double> stepMs(steps.size(), -1);
        const Opening times = open(button, kind, [&](QWidget& window) {
            stepMs = measure(window);
            window.close();
        });
        std::printf("opening %d: painted %.1f ms", opening, times.paintedMs);
        series[0].push_back(times.paintedMs);
        for (std::size_t step = 0; step < steps.size(); ++step) {
            std::printf(", %s %.1f ms", steps[step], stepMs[step]);
            series[step + 1].push_back(stepMs[step]);
        }
        std::printf("\n");
    }
    std::vector<double> medians;
    for (const std::vector<double>& values : series) {
        medians.push_back(median(values));
    }
    return medians;
}

PaintWatch::PaintWatch(const QElapsedTimer& clock, const QWidget& widget, Scope scope)
    : clock_(clock), widget_(widget), scope_(scope) {
    qApp->installEventFilter(this);
}

PaintWatch::~PaintWatch() {
    qApp->removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && paintedMs < 0) {
        // isWidgetType is checked before the static_cast; with Scope::Widget only the widget
        // itself counts.
        const bool inside = scope_ == Scope::WithChildren && watched->isWidgetType() &&
                            widget_.isAncestorOf(static_cast<QWidget*>(watched));
        if (watched == &widget_ || inside) {
            paintedMs = msSince(clock_);
        }
    }
    return QObject::eventFilter(watched, event);
}

Painting clickUntilPainted(const std::function<void()>& click, const QWidget& widget) {
    QElapsedTimer sinceClick;
    PaintWatch watch(sinceClick, widget);
    sinceClick.start();
    click();
    // Events are driven here because click may return before anything is painted; the 5,000 ms
    // limit ends the wait when no paint comes. A paint event seen at 12 ms whose processEvents
    // call returns at 15 ms gives {12, 15}; no paint gives {-1, about 5000}.
    while (!watch.painted() && sinceClick.elapsed() < 5000) {
        QApplication::processEvents();
    }
    return {watch.paintedMs, msSince(sinceClick)};
}

double previewUntilPainted(PrintPreviewPanel& panel, const std::function<void()>& open) {
    QElapsedTimer clock;
    clock.start();
    open();
    // repaint() paints the viewport at once instead of posting an event, so the returned time
    // covers the opening plus one full paint of the page.
    panel.preview->viewport()->repaint();
    return msSince(clock);
}

} // namespace bench
