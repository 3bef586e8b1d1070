#include "SingleInstance.h"

#include "FolderLock.h"
#include "FullDisk.h"
#include "KilledSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <grp.h>
#include <memory>
#include <optional>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

void writeLock(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readLock(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

sockaddr_un abstractAddress(const QByteArray& name, socklen_t& length) {
    sockaddr_un at{};
    at.sun_family = AF_UNIX;
    std::memcpy(at.sun_path + 1, name.constData(), std::size_t(name.size()));
    length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(name.size()));
    return at;
}

// A process listening at a name of the abstract namespace while it lives, which never answers: it
// takes no connection, or takes each and closes it (accepting); of another user, or of this one,
// stopped if asked.
class Listener {
public:
    Listener(const QByteArray& name, std::optional<uid_t> user, int backlog = 4,
             bool stopped = false, bool accepting = false) {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        socklen_t length = 0;
        const sockaddr_un at = abstractAddress(name, length);
        child_ = ::fork();
        if (child_ == 0) {
            const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const bool asUser = !user || (::setgroups(0, nullptr) == 0 && ::setgid(*user) == 0 &&
                                          ::setuid(*user) == 0);
            const char listening =
                asUser && ::bind(listener, reinterpret_cast<const sockaddr*>(&at), length) == 0 &&
                ::listen(listener, backlog) == 0;
            (void)!::write(ready[1], &listening, 1);
            for (;;) {
                if (!accepting) {
                    ::pause();
                } else if (const int asker = ::accept(listener, nullptr, nullptr); asker >= 0) {
                    ::close(asker);
                }
            }
        }
        ::close(ready[1]);
        char listening = 0;
        listening_ = ::read(ready[0], &listening, 1) == 1 && listening;
        ::close(ready[0]);
        if (listening_ && stopped) {
            int status = 0;
            listening_ = ::kill(child_, SIGSTOP) == 0 &&
                         ::waitpid(child_, &status, WUNTRACED) == child_ && WIFSTOPPED(status);
        }
    }
    ~Listener() {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    bool listening() const { return listening_; }

private:
    pid_t child_ = -1;
    bool listening_ = false;
};

// Connections that wait at a name until its listener's queue takes no more.
class FullQueue {
public:
    explicit FullQueue(const QByteArray& name) {
        socklen_t length = 0;
        const sockaddr_un at = abstractAddress(name, length);
        for (int asked = 0; asked < 64; ++asked) {
            const int asker = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (::connect(asker, reinterpret_cast<const sockaddr*>(&at), length) != 0) {
                full_ = errno == EAGAIN;
                ::close(asker);
                return;
            }
            waiting_.push_back(asker);
        }
    }
    ~FullQueue() {
        for (const int asker : waiting_) {
            ::close(asker);
        }
    }
    FullQueue(const FullQueue&) = delete;
    FullQueue& operator=(const FullQueue&) = delete;

    bool full() const { return full_; }

private:
    std::vector<int> waiting_;
    bool full_ = false;
};

// A start, run beside the test while this thread's events run, so that a program holding the
// folder here answers it as a program's event loop does; nothing when it has not ended well after
// the longest a start may try to reach the folder's name.
std::optional<SingleInstance::Start> startBounded(const std::shared_ptr<SingleInstance>& instance) {
    auto ended = std::make_shared<std::promise<SingleInstance::Start>>();
    std::future<SingleInstance::Start> start = ended->get_future();
    std::thread([ended, instance] {
        ended->set_value(instance->start());
    }).detach(); // a start that hangs stays behind, and the test fails
    const bool ready = QTest::qWaitFor(
        [&start] { return start.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        30 * SingleInstance::kAnswerLimitMs);
    return ready ? std::optional(start.get()) : std::nullopt;
}

std::optional<SingleInstance::Start> startBounded(const QString& folder) {
    return startBounded(std::make_shared<SingleInstance>(folder));
}

TEST(SingleInstanceTest, TheFirstStartHoldsItsFolderAndALaterOneAsksItForward) {
    QTemporaryDir home;
    const QString folder = home.filePath("korvane"); // made by the first start
    {
        SingleInstance first(folder);
        ASSERT_EQ(first.start(), SingleInstance::Start::Alone);
        EXPECT_TRUE(QFileInfo::exists(folder + "/Korvane.lock"));
        EXPECT_EQ(first.saveProblem(), "");
        int asked = 0;
        first.whenAsked([&asked] { ++asked; });

        EXPECT_EQ(startBounded(folder), SingleInstance::Start::OtherShown);
        EXPECT_TRUE(QTest::qWaitFor([&asked] { return asked == 1; }));

        // Another folder is another program's.
        SingleInstance elsewhere(home.filePath("elsewhere"));
        EXPECT_EQ(elsewhere.start(), SingleInstance::Start::Alone);
    }
    // The program's end frees the folder and takes its lock file away.
    EXPECT_FALSE(QFileInfo::exists(folder + "/Korvane.lock"));
    SingleInstance next(folder);
    EXPECT_EQ(next.start(), SingleInstance::Start::Alone);
}

// Whatever a start killed half-way or a person left under the lock's name, the next start holds
// the folder, and only one does.
TEST(SingleInstanceTest, ALockWithoutALiveOwnerOnTheFolderIsTakenOver) {
    QTemporaryDir home;
    // This process holds another folder: a lock naming it (a process id used again) is still stale.
    SingleInstance otherFolder(home.filePath("other"));
    ASSERT_EQ(otherFolder.start(), SingleInstance::Start::Alone);
    const QByteArray otherFolders =
        QByteArray::number(qint64(getpid())) + "\nkorvane\n" + QSysInfo::machineHostName().toUtf8();
    const struct {
        const char* what;
        QByteArray left;
    } cases[] = {
        {"an empty lock", ""},
        {"a lock of text", "hello"},
        {"another folder's program", otherFolders},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = home.filePath(c.what);
        const QString lock = QDir(folder).filePath(SingleInstance::kLockFile);
        ASSERT_TRUE(QDir().mkpath(folder));
        writeLock(lock, c.left);

        SingleInstance start(folder);
        EXPECT_EQ(start.start(), SingleInstance::Start::Alone);
        EXPECT_EQ(start.saveProblem(), "");
        EXPECT_EQ(readLock(lock), QByteArray::number(qint64(getpid())) + "\nKorvane\n" +
                                      QSysInfo::machineHostName().toUtf8() + '\n');
        EXPECT_EQ(startBounded(folder), SingleInstance::Start::OtherShown);
    }
}

// Whatever is not a file under the lock's name is not a lock any program holds, nor one a start
// may take: every start is refused, says why, and leaves it as it was.
TEST(SingleInstanceTest, ALockThatIsNoFileRefusesEveryStartSayingWhy) {
    QTemporaryDir home;
    const QString target = home.filePath("a person's file");
    writeLock(target, "kept");
    const struct {
        const char* what;
        std::function<bool(const QString&)> leave;
        QString why;
    } cases[] = {
        {"a folder", [](const QString& lock) { return QDir().mkdir(lock); },
         "Korvane.lock in it is a folder, not Korvane's lock file.\nMove or rename the folder "
         "Korvane.lock, then start Korvane again."},
        {"a link to a file", [&](const QString& lock) { return QFile::link(target, lock); },
         "Korvane.lock in it is a link, not Korvane's lock file.\nDelete or rename the link "
         "Korvane.lock, then start Korvane again."},
        {"a link to nothing",
         [&](const QString& lock) { return QFile::link(home.filePath("nothing"), lock); },
         "Korvane.lock in it is a link, not Korvane's lock file."},
        {"a pipe", [](const QString& lock) { return ::mkfifo(QFile::encodeName(lock), 0644) == 0; },
         "Korvane.lock in it is not a file, as Korvane's lock file is.\nDelete or rename "
         "Korvane.lock, then start Korvane again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = home.filePath(c.what);
        const QString lock = QDir(folder).filePath(SingleInstance::kLockFile);
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(c.leave(lock));
        const QFileInfo before(lock);

        for (const char* start : {"first", "second"}) {
            SCOPED_TRACE(start);
            SingleInstance refused(folder);
            EXPECT_EQ(refused.start(), SingleInstance::Start::Refused);
            EXPECT_TRUE(refused.refusal().startsWith(
                "Korvane cannot make sure that no other Korvane uses its folder " + folder + ": " +
                c.why))
                << refused.refusal().toStdString();
        }
        const QFileInfo after(lock);
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.symLinkTarget(), before.symLinkTarget());
        EXPECT_EQ(readLock(target), "kept");
        EXPECT_FALSE(QFileInfo::exists(home.filePath("nothing")));
    }
}

// The folder is known by what it is: a second name for it leads to the program holding it.
TEST(SingleInstanceTest, AnotherNameForTheFolderLeadsToItsProgram) {
    QTemporaryDir home;
    const QString folder = home.filePath("korvane");
    const struct {
        const char* what;
        std::function<bool(const QString&)> name; // gives the folder the name
        std::function<void(const QString&)> undo;
    } cases[] = {
        {"a link", [&](const QString& name) { return QFile::link(folder, name); }, nullptr},
        {"its new name, as it runs",
         [&](const QString& name) { return QDir().rename(folder, name); },
         [&](const QString& name) { QDir().rename(name, folder); }},
        // Only root can mount.
        {"a bind mount",
         [&](const QString& name) {
             return QDir().mkdir(name) &&
                    ::mount(QFile::encodeName(folder), QFile::encodeName(name), nullptr, MS_BIND,
                            nullptr) == 0;
         },
         [](const QString& name) { ::umount2(QFile::encodeName(name), MNT_DETACH); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SingleInstance first(folder);
        ASSERT_EQ(first.start(), SingleInstance::Start::Alone);
        int asked = 0;
        first.whenAsked([&asked] { ++asked; });
        const QString name = home.filePath(c.what);
        if (!c.name(name)) {
            EXPECT_TRUE(std::string(c.what) == "a bind mount" && ::geteuid() != 0);
            continue;
        }
        EXPECT_EQ(startBounded(name), SingleInstance::Start::OtherShown);
        EXPECT_TRUE(QTest::qWaitFor([&asked] { return asked == 1; }));
        if (c.undo) {
            c.undo(name);
        }
    }
}

// A program whose folder's name another user took first holds the folder by its lock file alone:
// a later start leaves that lock as it is and ends, told that Korvane runs there, or, where the
// lock is another login's, that another login is using the folder.
TEST(SingleInstanceTest, ALockHeldWithoutTheNameKeepsTheFolder) {
    const struct {
        const char* what;
        std::optional<uid_t> owner;
        SingleInstance::Start start;
    } cases[] = {
        {"this login's", std::nullopt, SingleInstance::Start::OtherRunning},
        {"another login's", 65534, SingleInstance::Start::OtherLogin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.owner && ::geteuid() != 0) {
            continue; // only root can give a file to another login
        }
        QTemporaryDir home;
        const QString lock = home.filePath(SingleInstance::kLockFile);
        writeLock(lock, "4321\nKorvane\nelsewhere\n");
        if (c.owner) {
            ASSERT_EQ(::chown(QFile::encodeName(lock).constData(), *c.owner, *c.owner), 0);
        }
        QFile held(lock);
        ASSERT_TRUE(held.open(QIODevice::ReadWrite));
        struct flock whole {};
        whole.l_type = F_WRLCK;
        ASSERT_EQ(::fcntl(held.handle(), F_OFD_SETLK, &whole), 0);

        SingleInstance later(home.path());
        EXPECT_EQ(later.start(), c.start);
        EXPECT_EQ(readLock(lock), "4321\nKorvane\nelsewhere\n");
    }
    EXPECT_EQ(SingleInstance::runningMessage(SingleInstance::Start::OtherLogin, "/home/ann/k"),
              "Another login is using the folder /home/ann/k with Korvane, and a second Korvane "
              "would save over its files.\nStart Korvane again once Korvane has ended in that "
              "login.");
}

// The hidden copies of saves that kills cut short are removed by the next start that holds the
// folder, and only then: while another program holds it, one of them may be its save under way.
TEST(SingleInstanceTest, AStartThatHoldsTheFolderRemovesTheCopiesKilledSavesLeft) {
    QTemporaryDir home;
    const QString list = home.filePath("TODOActv.FIL");
    writeLock(list, "old");
    const auto entries = [&home] {
        return QDir(home.path()).entryList(QDir::Files | QDir::Hidden);
    };
    {
        SingleInstance first(home.path());
        ASSERT_EQ(first.start(), SingleInstance::Start::Alone);
        ASSERT_TRUE(killedSave(list, "new"));
        const QStringList withTheCopy = entries();
        ASSERT_EQ(withTheCopy.size(), 3);
        EXPECT_EQ(startBounded(home.path()), SingleInstance::Start::OtherShown);
        EXPECT_EQ(entries(), withTheCopy);
    }
    SingleInstance next(home.path());
    ASSERT_EQ(next.start(), SingleInstance::Start::Alone);
    EXPECT_EQ(entries(), QStringList({SingleInstance::kLockFile, "TODOActv.FIL"}));
    EXPECT_EQ(readLock(list), "old");
}

// A program's end removes its own lock file and no other: not one put in its place, nor one
// written over.
TEST(SingleInstanceTest, ItsEndRemovesItsOwnLockFileOnly) {
    QTemporaryDir home;
    const struct {
        const char* what;
        bool removeFirst;
    } cases[] = {{"another file in its place", true}, {"its file written over", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = home.filePath(c.what);
        const QString lock = QDir(folder).filePath(SingleInstance::kLockFile);
        {
            SingleInstance first(folder);
            ASSERT_EQ(first.start(), SingleInstance::Start::Alone);
            if (c.removeFirst) {
                ASSERT_TRUE(QFile::remove(lock));
            }
            writeLock(lock, "4321\nKorvane\nelsewhere\n");
        }
        EXPECT_EQ(readLock(lock), "4321\nKorvane\nelsewhere\n");
    }
}

// Any user can take any name in the abstract namespace: a listener of another user at this
// user's name is never taken for this user's program. The start holds the folder by its lock file,
// and keeps this user's later starts out all the same.
TEST(SingleInstanceTest, AnotherUserAtTheFoldersNameIsNotThisUsersProgram) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "listening as another user needs root";
    }
    QTemporaryDir home;
    const QByteArray name = SingleInstance::socketName(home.path(), ::getuid());
    ASSERT_FALSE(name.isEmpty());
    const Listener squatter(name, 65534);
    ASSERT_TRUE(squatter.listening());

    SingleInstance first(home.path());
    EXPECT_EQ(first.start(), SingleInstance::Start::Alone);
    EXPECT_EQ(first.saveProblem(), "");
    EXPECT_TRUE(QFileInfo::exists(home.filePath(SingleInstance::kLockFile)));
    SingleInstance later(home.path());
    EXPECT_EQ(later.start(), SingleInstance::Start::OtherRunning);
}

// A name held by a listener that never takes an ask, its queue full (another login's, which can
// take any name), holds no start up: past the limit the start goes on as if nothing answered, and
// the lock file keeps the later starts out, telling them that the Korvane there does not answer.
TEST(SingleInstanceTest, AListenerThatNeverAnswersHoldsNoStartUp) {
    QTemporaryDir home;
    const QByteArray name = SingleInstance::socketName(home.path(), ::getuid());
    ASSERT_FALSE(name.isEmpty());
    const Listener squatter(name, ::geteuid() == 0 ? std::optional<uid_t>(65534) : std::nullopt, 1);
    ASSERT_TRUE(squatter.listening());
    const FullQueue waiting(name);
    ASSERT_TRUE(waiting.full());

    const auto first = std::make_shared<SingleInstance>(home.path());
    EXPECT_EQ(startBounded(first), SingleInstance::Start::Alone);
    EXPECT_TRUE(QFileInfo::exists(home.filePath(SingleInstance::kLockFile)));
    for (const char* start : {"second", "third"}) {
        SCOPED_TRACE(start);
        EXPECT_EQ(startBounded(std::make_shared<SingleInstance>(home.path())),
                  SingleInstance::Start::OtherNotAnswering);
    }
}

// This user's program at the folder's name is asked forward and has come when it answers; one
// that cannot answer (stopped, hung with the ask in its queue, or taking asks without an answer)
// has not come forward, and the start says that it does not answer.
TEST(SingleInstanceTest, AProgramThatDoesNotAnswerIsToldAsRunningAndNotAnswering) {
    QTemporaryDir home;
    const QByteArray name = SingleInstance::socketName(home.path(), ::getuid());
    const struct {
        const char* what;
        bool stopped;
        bool accepting;
    } cases[] = {{"stopped", true, false}, {"hung", false, false}, {"no answer", false, true}};
    // The program holds the folder's lock file too.
    FolderLock held(home.path());
    ASSERT_EQ(held.take(), FolderLock::Take::Held);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Listener first(name, std::nullopt, 4, c.stopped, c.accepting);
        ASSERT_TRUE(first.listening());
        EXPECT_EQ(startBounded(home.path()), SingleInstance::Start::OtherNotAnswering);
    }
    EXPECT_EQ(
        SingleInstance::runningMessage(SingleInstance::Start::OtherNotAnswering, "/home/ann/k"),
        "Korvane is already running with the folder /home/ann/k, but it does not answer.\nWait "
        "until it answers and switch to its window, or end the Korvane that is still running, "
        "then start Korvane again.");
}

// A disk with no room for the lock file still lets one program only hold the folder, and the one
// that does says that nothing can be saved.
TEST(SingleInstanceTest, AFullDiskStillHoldsTheFolderAndIsTold) {
    QTemporaryDir home;
    for (const bool staleLock : {false, true}) {
        SCOPED_TRACE(staleLock ? "over a stale lock" : "no lock yet");
        const QString folder = home.filePath(staleLock ? "stale" : "fresh");
        ASSERT_TRUE(QDir().mkpath(folder));
        if (staleLock) {
            writeLock(QDir(folder).filePath(SingleInstance::kLockFile), "");
        }
        SingleInstance first(folder);
        {
            const FullDisk disk(0);
            ASSERT_EQ(first.start(), SingleInstance::Start::Alone);
            EXPECT_EQ(startBounded(folder), SingleInstance::Start::OtherShown);
        }
        EXPECT_TRUE(first.saveProblem().contains("Korvane cannot save anything in its folder " +
                                                 folder + ": the disk it is on is full."))
            << first.saveProblem().toStdString();
    }
}

} // namespace
