/*
 * Takes a non-blocking whole-file OFD lock and tells contention errors apart.
 */
#include "WholeFileLock.h"

#include <cerrno>
#include <fcntl.h>

namespace WholeFileLock {

bool take(int descriptor, short type) {
    // Zeroed start and length span the whole file.
    struct flock whole {};
    whole.l_type = type;
    whole.l_whence = SEEK_SET;
    return ::fcntl(descriptor, F_OFD_SETLK, &whole) == 0;
}

bool inTheWay(int error) {
    return error == EAGAIN || error == EACCES;
}

} // namespace WholeFileLock
