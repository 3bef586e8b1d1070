#pragma once

#include <QString>

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of this process can grow past a few bytes: a disk that fills up halfway
// through a write, as the kernel tells it for a file-size limit (EFBIG). MemoryDisk below is a real
// full disk (ENOSPC).
class FullDisk {
public:
    explicit FullDisk(rlim_t bytesLeft) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit tiny = saved_;
        tiny.rlim_cur = bytesLeft;
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// A real disk of a given size: a memory file system (tmpfs) mounted on an existing folder for as
// long as this lives, which fill() fills up, so that a write there meets ENOSPC as on a full disk.
// Mounting needs root (the tests run as root in CI); where it is refused, mounted() is false and
// the test skips, saying why (kSkipReason).
class MemoryDisk {
public:
    MemoryDisk(const QString& folder, qint64 bytes);
    ~MemoryDisk();
    MemoryDisk(const MemoryDisk&) = delete;
    MemoryDisk& operator=(const MemoryDisk&) = delete;

    static constexpr const char* kSkipReason =
        "mounting a small tmpfs was refused (it needs root), so no real full disk can be tried";
    // The file that fill() takes the disk's room with, at the disk's top.
    static constexpr const char* kFiller = "filler";

    bool mounted() const { return mounted_; }
    // Takes all of the disk's free room but room bytes (rounded up to whole pages, the disk's
    // unit); false when that cannot be done.
    bool fill(qint64 room = 0);
    // Gives back the room that fill() took.
    bool empty();

private:
    QString folder_;
    bool mounted_ = false;
};
