/*
 * Moves whole files between disk and memory through the base file helpers, and reports every
 * failure they return, like an empty path, as false.
 */
#include "platform/gfx/GfxFile.h"
#include "platform/base/files/Path.h"

#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"

namespace kv::gfx {

// Pictures are installed data or named in a course: found in any case.
bool ReadWholeFile(const CString& asked, std::vector<unsigned char>& out, size_t maxBytes) {
    // Cleared before the first check, so a failed read leaves an empty vector and no old bytes.
    out.clear();
    if (asked.IsEmpty()) {
        return false;
    }
    const CString path = kv::ResolveExistingPath(asked);
    std::string bytes;
    if (!kv::ReadFileBytes(path, bytes, maxBytes)) {
        return false;
    }
    out.assign(bytes.begin(), bytes.end());
    return true;
}

bool WriteWholeFile(const CString& path, const void* data, size_t size) {
    if (path.IsEmpty()) {
        return false;
    }
    return kv::WriteFileAtomic(path, std::string_view(static_cast<const char*>(data), size)) != FALSE;
}

} // namespace kv::gfx
