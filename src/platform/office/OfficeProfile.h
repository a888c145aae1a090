// The LibreOffice profile the office helpers share, made once per user and kept between imports
// (a fresh profile costs LibreOffice a restart of about a second): <cache folder>/kestrova/
// office-profile, where the cache folder is $XDG_CACHE_HOME, else ~/.cache. One process uses it at
// a time, under a lock beside it; a helper that cannot have it (held by another program's
// LibreOffice, no cache folder) uses a profile of its own session.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::office {
class SharedOfficeProfile {
public:
    SharedOfficeProfile() = default;
    ~SharedOfficeProfile() { Release(); }
    SharedOfficeProfile(const SharedOfficeProfile&) = delete;
    SharedOfficeProfile& operator=(const SharedOfficeProfile&) = delete;

    // The shared profile's folder, locked for this process until Release; empty when it cannot
    // be had.
    CString Acquire();
    void Release();

private:
    int m_lock = -1;
    CString m_path;
};
} // namespace kv::office
