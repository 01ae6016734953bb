#pragma once
// While a ModesBound lives, the calling thread reads and writes files only as their modes let
// it, as a teacher's program does: a process of root passes over the modes by two capabilities,
// which are taken out of the thread's effective set and given back when it goes. Without them
// available (held() false) a test of a read-only folder cannot run and says so.

#include <cstring>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

class ModesBound
{
public:
    ModesBound()
    {
        if (::geteuid() != 0) {
            m_held = true;
            return;
        }
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &header, m_saved) != 0)
            return;
        __user_cap_data_struct bound[2];
        std::memcpy(bound, m_saved, sizeof bound);
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            bound[capability / 32].effective &= ~(1u << (capability % 32));
        m_dropped = ::syscall(SYS_capset, &header, bound) == 0;
        m_held = m_dropped;
    }
    ~ModesBound()
    {
        if (!m_dropped)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        ::syscall(SYS_capset, &header, m_saved);
    }
    ModesBound(const ModesBound &) = delete;
    ModesBound &operator=(const ModesBound &) = delete;
    bool held() const { return m_held; }

private:
    __user_cap_data_struct m_saved[2] = {};
    bool m_dropped = false;
    bool m_held = false;
};

} // namespace testsupport
