#pragma once

#include <linux/capability.h>

// While it lives, the file accesses of this thread obey the files' permissions, also for root,
// whose power to read and write past them it drops: a file that its permissions keep from being
// read cannot be read. access() still answers as before, as the kernel answers it for root.
class PermissionsObeyed {
public:
    PermissionsObeyed();
    ~PermissionsObeyed();
    PermissionsObeyed(const PermissionsObeyed&) = delete;
    PermissionsObeyed& operator=(const PermissionsObeyed&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
    bool dropped_ = false;
};
