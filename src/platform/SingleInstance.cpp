#include "SingleInstance.h"

#include "FileSave.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The programs of one user on one folder meet at a socket in the abstract namespace: it needs no
// file, so a full or read-only disk cannot lose it, and it goes away with the program that
// listens, even after a kill. Such a name carries no permissions: any user can bind any name, so
// the user a listener runs as is asked before it is taken for this user's program.
struct Address {
    sockaddr_un address{};
    socklen_t length = 0;
};

Address addressOf(const QByteArray& name) {
    Address at;
    at.address.sun_family = AF_UNIX;
    // The leading zero byte puts the name in the abstract namespace.
    std::memcpy(at.address.sun_path + 1, name.constData(), std::size_t(name.size()));
    at.length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(name.size()));
    return at;
}

// A start that finds the folder's name taken before its holder listens, or its holder's queue of
// asks full, tries again after this pause, until SingleInstance::kAnswerLimitMs.
constexpr int kAskPauseMs = 50;

// The byte the program holding the folder answers an ask with, once its event loop takes the ask:
// a program that hangs (a save waiting on a disk, a data file that is a pipe) has the ask queued by
// the system and never answers, and cannot come forward either.
constexpr char kAnswer = 'K';

// Whether the holder answered the ask on asker before the limit.
bool answered(int asker, const QDeadlineTimer& limit) {
    for (;;) {
        pollfd waiting{asker, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, int(std::max<qint64>(0, limit.remainingTime())));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return false;
        }
        char answer = 0;
        const ssize_t got = ::read(asker, &answer, 1);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        }
        return got == 1 && answer == kAnswer;
    }
}

// Whether the process is stopped (by a signal or a debugger), so that it takes no ask.
bool isStopped(pid_t process) {
    QFile stat(QString("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    // "pid (name) state ...": the name may hold blanks and parentheses.
    const QByteArray line = stat.readAll();
    const qsizetype state = line.lastIndexOf(')') + 2;
    return state > 1 && state < line.size() && (line.at(state) == 'T' || line.at(state) == 't');
}

} // namespace

SingleInstance::SingleInstance(const QString& folder) : folder_(folder), lock_(folder) {}

SingleInstance::~SingleInstance() {
    // The lock file goes with lock_, after this: a start meanwhile finds the program still there.
    asks_.reset();
    if (listener_ >= 0) {
        ::close(listener_);
    }
}

QByteArray SingleInstance::socketName(const QString& folder, uid_t user) {
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0) {
        return {};
    }
    return "korvane-" + QByteArray::number(user) + '-' + QByteArray::number(quint64(info.st_dev)) +
           '-' + QByteArray::number(quint64(info.st_ino));
}

SingleInstance::Start SingleInstance::start() {
    QDir().mkpath(folder_);
    const QByteArray name = socketName(folder_, ::getuid());
    if (name.isEmpty()) {
        return Start::Alone; // a folder that cannot be made, which the program's install tells
    }
    const Name held = holdName(name);
    if (held == Name::Ours) {
        // Where the desktop lets no program bring itself forward unasked, the person is told.
        return QGuiApplication::platformName().startsWith("wayland") ? Start::OtherRunning
                                                                     : Start::OtherShown;
    }
    if (held == Name::Stopped) {
        return Start::OtherNotAnswering;
    }
    switch (lock_.take()) {
    case FolderLock::Take::Held:
        if (lock_.holds()) {
            // No save of this folder is under way: the hidden copies of saves that a kill cut
            // short are of earlier runs.
            FileSave::removeLeftCopies(folder_);
        }
        return Start::Alone;
    case FolderLock::Take::HeldElsewhere:
        return heldElsewhere(held);
    case FolderLock::Take::Refused:
        break;
    }
    return Start::Refused;
}

SingleInstance::Start SingleInstance::heldElsewhere(Name name) const {
    struct stat lock {};
    const QByteArray path = QFile::encodeName(QDir(folder_).filePath(kLockFile));
    if (::lstat(path.constData(), &lock) == 0 && lock.st_uid != ::geteuid()) {
        return Start::OtherLogin;
    }
    return name == Name::Unanswered ? Start::OtherNotAnswering : Start::OtherRunning;
}

QString SingleInstance::runningMessage(Start start, const QString& folder) {
    const QString where = QDir::toNativeSeparators(folder);
    switch (start) {
    case Start::OtherLogin:
        return "Another login is using the folder " + where +
               " with Korvane, and a second Korvane would save over its files.\nStart Korvane "
               "again once Korvane has ended in that login.";
    case Start::OtherNotAnswering:
        return "Korvane is already running with the folder " + where +
               ", but it does not answer.\nWait until it answers and switch to its window, or "
               "end the Korvane that is still running, then start Korvane again.";
    default:
        return "Korvane is already running with the folder " + where +
               ", and a second Korvane would save over its files.\nSwitch to the Korvane window "
               "that is open. If none is, end the Korvane that is still running, then start "
               "Korvane again.";
    }
}

SingleInstance::Name SingleInstance::holdName(const QByteArray& name) {
    const Address at = addressOf(name);
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener_ < 0) {
        return Name::NotOurs; // out of descriptors at start-up: the lock file alone holds it
    }
    if (::bind(listener_, reinterpret_cast<const sockaddr*>(&at.address), at.length) == 0) {
        // A name bound but not listened at still holds the folder; later starts only cannot bring
        // this program forward.
        if (::listen(listener_, 4) == 0) {
            asks_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
            QObject::connect(asks_.get(), &QSocketNotifier::activated, [this] { answerAsks(); });
        }
        return Name::Held;
    }
    const bool taken = errno == EADDRINUSE;
    ::close(listener_);
    listener_ = -1;
    if (!taken) {
        return Name::NotOurs;
    }
    // The ask never blocks: a holder that does not listen yet, or whose queue of asks is full
    // (one stopped, or another user's that never takes them), is tried again until the limit.
    const QDeadlineTimer limit(kAnswerLimitMs);
    for (;;) {
        // A connection is the whole request to come forward.
        const int asker = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (asker < 0) {
            return Name::Unanswered; // out of descriptors: the lock file decides
        }
        ucred listener{};
        socklen_t length = sizeof listener;
        const bool reached =
            ::connect(asker, reinterpret_cast<const sockaddr*>(&at.address), at.length) == 0 &&
            ::getsockopt(asker, SOL_SOCKET, SO_PEERCRED, &listener, &length) == 0;
        if (reached) {
            // A stopped program keeps the ask for when it goes on, but cannot come forward now;
            // a running one has come forward when it answers.
            const Name name = listener.uid != ::getuid() ? Name::NotOurs
                              : isStopped(listener.pid)  ? Name::Stopped
                              : answered(asker, limit)   ? Name::Ours
                                                         : Name::Unanswered;
            ::close(asker);
            return name;
        }
        ::close(asker);
        if (limit.hasExpired()) {
            return Name::Unanswered;
        }
        QThread::msleep(kAskPauseMs);
    }
}

void SingleInstance::answerAsks() {
    // A connection is the whole request.
    int asker = -1;
    bool asked = false;
    while ((asker = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
        (void)!::send(asker, &kAnswer, 1, MSG_NOSIGNAL);
        ::close(asker);
        asked = true;
    }
    if (asked && bringToFront_) {
        bringToFront_();
    }
}
