/*
 * Reads this thread's capabilities, drops from its effective set the two that let root pass file
 * permissions, and puts the saved set back only if that drop took.
 */
#include "PermissionsObeyed.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

PermissionsObeyed::PermissionsObeyed() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    header_.pid = 0;
    if (::syscall(SYS_capget, &header_, saved_) != 0) {
        return;
    }
    __user_cap_data_struct obeying[_LINUX_CAPABILITY_U32S_3];
    std::memcpy(obeying, saved_, sizeof obeying);
    obeying[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    dropped_ = ::syscall(SYS_capset, &header_, obeying) == 0;
}

PermissionsObeyed::~PermissionsObeyed() {
    if (dropped_) {
        ::syscall(SYS_capset, &header_, saved_);
    }
}
