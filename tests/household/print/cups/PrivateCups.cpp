#include "PrivateCups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace {

// Long enough for a job on a loaded machine: the tests wait for what happens, never for a time.
constexpr int kGenerousWaitMs = 120000;
constexpr int kPollMs = 50;

bool writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

PrivateCups::PrivateCups() {
    const QString cupsd =
        QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/local/sbin", "/sbin"});
    if (cupsd.isEmpty()) {
        failure_ = "cupsd is not installed (Debian package cups-daemon)";
        return;
    }
    if (!folder_.isValid() || !writeConfiguration()) {
        failure_ = "the print system's folder could not be written";
        return;
    }
    cupsd_.setProcessChannelMode(QProcess::ForwardedChannels);
    cupsd_.start(cupsd, {"-f", "-c", path("conf/cupsd.conf"), "-s", path("conf/cups-files.conf")});
    if (!cupsd_.waitForStarted() || !waitForSocket()) {
        failure_ = "cupsd did not start: " + QString::fromUtf8(log());
        return;
    }
    qputenv("CUPS_SERVER", path("cups.sock").toLocal8Bit());
}

PrivateCups::~PrivateCups() {
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(kGenerousWaitMs)) {
            cupsd_.kill();
            cupsd_.waitForFinished();
        }
    }
}

bool PrivateCups::writeConfiguration() {
    const QByteArray root = folder_.path().toLocal8Bit();
    for (const char* sub : {"conf/ppd", "spool", "tmp", "state", "cache", "log", "out"}) {
        if (!QDir(folder_.path()).mkpath(sub)) {
            return false;
        }
    }
    // The filters run as the user lp when cupsd runs as root: they reach the folder and its
    // scratch space.
    QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
    QFile::setPermissions(path("tmp"), QFileDevice::Permissions(0x7777));
    // The jobs' files are kept, and written at once, for a test to read as soon as a job ended.
    const QByteArray cupsdConf = "Listen " + root +
                                 "/cups.sock\n"
                                 "LogLevel info\n"
                                 "PreserveJobFiles Yes\n"
                                 "DirtyCleanInterval 0\n"
                                 "Browsing No\n"
                                 "WebInterface No\n"
                                 "DefaultAuthType None\n"
                                 "<Location />\nOrder allow,deny\nAllow all\n</Location>\n";
    const QByteArray filesConf = "ServerRoot " + root +
                                 "/conf\n"
                                 "RequestRoot " +
                                 root +
                                 "/spool\n"
                                 "TempDir " +
                                 root +
                                 "/tmp\n"
                                 "StateDir " +
                                 root +
                                 "/state\n"
                                 "CacheDir " +
                                 root +
                                 "/cache\n"
                                 "AccessLog " +
                                 root +
                                 "/log/access_log\n"
                                 "ErrorLog " +
                                 root +
                                 "/log/error_log\n"
                                 "PageLog " +
                                 root +
                                 "/log/page_log\n"
                                 "Printcap " +
                                 root +
                                 "/printcap\n"
                                 "FileDevice Yes\n";
    const QByteArray printers = "<DefaultPrinter pdf-paper>\n"
                                "DeviceURI file://" +
                                root +
                                "/out/printout.pdf\n"
                                "State Idle\nAccepting Yes\nShared No\n</DefaultPrinter>\n";
    QFile ppd(KORVANE_FIXTURES_DIR "/cups/pdf-paper.ppd");
    return ppd.open(QIODevice::ReadOnly) &&
           writeFile(path("conf/ppd/pdf-paper.ppd"), ppd.readAll()) &&
           writeFile(path("conf/cupsd.conf"), cupsdConf) &&
           writeFile(path("conf/cups-files.conf"), filesConf) &&
           writeFile(path("conf/printers.conf"), printers);
}

bool PrivateCups::waitForSocket() {
    const QDeadlineTimer deadline(kGenerousWaitMs);
    while (!deadline.hasExpired() && cupsd_.state() == QProcess::Running) {
        if (log().contains("Listening to " + path("cups.sock").toLocal8Bit())) {
            return true;
        }
        QThread::msleep(kPollMs);
    }
    return false;
}

QByteArray PrivateCups::log() const {
    QFile file(path("log/error_log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int PrivateCups::endedJobs(bool& failed) const {
    const QByteArray text = log();
    failed = text.contains("] Job stopped") || text.contains("] Job aborted") ||
             text.contains("] Job canceled");
    return int(text.count("] Job completed."));
}

std::optional<QString> PrivateCups::nextPrintout() {
    const QDeadlineTimer deadline(kGenerousWaitMs);
    bool failed = false;
    while (endedJobs(failed) <= taken_ && !failed && !deadline.hasExpired()) {
        QThread::msleep(kPollMs);
    }
    if (failed || endedJobs(failed) <= taken_) {
        failure_ = "the job did not print: " + QString::fromUtf8(log());
        return std::nullopt;
    }
    ++taken_;
    // The next job writes a file of its own: this one is read before another job starts.
    const QString printout = path(QString("out/printout-%1.pdf").arg(taken_));
    QFile::remove(printout);
    if (!QFile::rename(path("out/printout.pdf"), printout)) {
        failure_ = "the job wrote no file";
        return std::nullopt;
    }
    return printout;
}

QString PrivateCups::lastSentDocument() const {
    // The spool keeps each job's document as d, the job's number in five digits, then -001.
    const QStringList documents =
        QDir(path("spool")).entryList({"d?????-001"}, QDir::Files, QDir::Name);
    return documents.isEmpty() ? QString() : path("spool/" + documents.last());
}

std::optional<QString> PrivateCups::lastSentOption(const QByteArray& name) const {
    // The spool keeps each job's attributes as c, the job's number in five digits: the print
    // system's encoding of a request (a header of 8 bytes, then for each value a tag byte, the
    // name and the value, each after its length in two bytes, high byte first; a tag below 0x10
    // opens a group, 0x03 ends them).
    const QStringList jobs = QDir(path("spool")).entryList({"c?????"}, QDir::Files, QDir::Name);
    if (jobs.isEmpty()) {
        return std::nullopt;
    }
    QFile file(path("spool/" + jobs.last()));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray job = file.readAll();
    const auto byte = [&job](qsizetype at) { return int(quint8(job[at])); };
    const auto length = [&byte](qsizetype from) { return (byte(from) << 8) | byte(from + 1); };
    qsizetype at = 8;
    while (at < job.size() && byte(at) != 0x03) {
        if (byte(at) < 0x10) {
            ++at; // a group opens
            continue;
        }
        if (at + 3 > job.size()) {
            break;
        }
        const int nameLength = length(at + 1);
        const qsizetype valueAt = at + 3 + nameLength;
        if (valueAt + 2 > job.size()) {
            break;
        }
        const int valueLength = length(valueAt);
        if (job.mid(at + 3, nameLength) == name) {
            return QString::fromUtf8(job.mid(valueAt + 2, valueLength));
        }
        at = valueAt + 2 + valueLength;
    }
    return std::nullopt;
}
