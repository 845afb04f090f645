#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace engine::test {

// While it lives, a file's permissions bind this process even if it runs as root, reading a folder included.
class NoPrivilege {
public:
    NoPrivilege() {
        syscall(SYS_capget, &header, held.data());
        auto fewer = held;
        fewer[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header, fewer.data());
    }
    ~NoPrivilege() { syscall(SYS_capset, &header, held.data()); }
    NoPrivilege(const NoPrivilege&) = delete;
    NoPrivilege& operator=(const NoPrivilege&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> held{};
};

} // namespace engine::test
