#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// A print system of the test's own: a cupsd with its configuration, spool and logs in a temporary
// folder, listening on a socket there only, with one queue, "pdf-paper", the default, that writes
// what it would send to its printer (a PDF file, after CUPS has picked, ordered and copied the
// pages) to a file. It runs as whoever runs the test, root or not, and never meets the machine's
// own print system: the process's libcups is pointed at its socket (CUPS_SERVER), which must
// happen before the process first asks for a printer.
class PrivateCups {
public:
    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Why the print system could not be started; nothing when it runs.
    const std::optional<QString>& failure() const { return failure_; }

    // Waits for the next job sent after the last one taken to leave the queue, and gives the file
    // it printed; nothing, with why in failure(), when the job failed or never ended.
    std::optional<QString> nextPrintout();
    // The document of the last job sent, as the program gave it to the print system, before CUPS
    // picked, ordered or turned its pages; empty when no job was sent.
    QString lastSentDocument() const;
    // The value the last job sent was given for a job option ("media", "PageSize"), as the print
    // system keeps the job; nothing when the job was not given that option.
    std::optional<QString> lastSentOption(const QByteArray& name) const;

private:
    QString path(const QString& name) const { return folder_.filePath(name); }
    bool writeConfiguration();
    bool waitForSocket();
    QByteArray log() const;
    // How many jobs the log says have ended, and whether one of them failed.
    int endedJobs(bool& failed) const;

    QTemporaryDir folder_;
    QProcess cupsd_;
    int taken_ = 0;
    std::optional<QString> failure_;
};
