#pragma once

// A lock of the kernel on a whole open file, held by the open file (not by the process), so that
// two holders in one process keep apart too, and freed when the file is closed, also by a kill.
namespace WholeFileLock {

// Takes the lock (F_RDLCK or F_WRLCK) without waiting; false when another holder's lock is in the
// way (errno EAGAIN or EACCES) or the file system keeps no locks.
bool take(int descriptor, short type);

// Whether a failed take() met another holder's lock, by its errno.
bool inTheWay(int error);

} // namespace WholeFileLock
