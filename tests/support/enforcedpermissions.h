#pragma once

// Makes file permissions apply to the calling thread for its lifetime, also
// when the tests run as root: root's permission override (CAP_DAC_OVERRIDE,
// CAP_DAC_READ_SEARCH) leaves the thread's effective set and comes back at
// the end. For any other user there is nothing to do.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class EnforcedPermissions
{
public:
    EnforcedPermissions()
    {
        if (::geteuid() != 0) {
            m_active = true;
            return;
        }
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[_LINUX_CAPABILITY_U32S_3];
        for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i)
            reduced[i] = m_saved[i];
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_lowered = ::syscall(SYS_capset, &m_header, reduced) == 0;
        m_active = m_lowered;
    }

    ~EnforcedPermissions()
    {
        if (m_lowered)
            ::syscall(SYS_capset, &m_header, m_saved);
    }

    EnforcedPermissions(const EnforcedPermissions &) = delete;
    EnforcedPermissions &operator=(const EnforcedPermissions &) = delete;

    // False when root's override could not be dropped: permissions do not
    // stop this thread.
    bool IsActive() const { return m_active; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[_LINUX_CAPABILITY_U32S_3]{};
    bool m_lowered = false;
    bool m_active = false;
};
