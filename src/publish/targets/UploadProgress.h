// The transfer window of the app upload, behind an interface the GUI registers. Without one the
// upload runs headless and is never aborted.
#pragma once

#include "platform/base/strings/CString.h"

#include <cstdint>

namespace kv::targets {
class UploadProgressWindow {
public:
    virtual ~UploadProgressWindow() = default;
    // Shown before the connection is made: the local file and where it goes.
    virtual void Open(const CString& source, const CString& target) = 0;
    // Bytes sent of the total; false when the author pressed Abort.
    virtual bool Update(std::uint64_t sent, std::uint64_t total) = 0;
    virtual void Close() = 0;
};

// A factory that makes one window per upload (the caller owns it); null removes it.
void SetUploadProgressFactory(UploadProgressWindow* (*factory)());
// A new window, or null when none is registered.
UploadProgressWindow* MakeUploadProgressWindow();
} // namespace kv::targets
