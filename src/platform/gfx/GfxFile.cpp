#include "platform/gfx/GfxFile.h"

#include "platform/base/FileBytes.h"
#include "platform/base/FileOps.h"

namespace kv::gfx {

bool ReadWholeFile(const CString& path, std::vector<unsigned char>& out, size_t maxBytes) {
    out.clear();
    kv::FileStatus status;
    if (path.IsEmpty() || !kv::GetFileStatus(path, status) || (status.attributes & FILE_ATTRIBUTE_DIRECTORY) ||
        static_cast<unsigned long long>(status.size) > maxBytes) {
        return false;
    }
    std::string bytes;
    if (!kv::ReadFileBytes(path, bytes) || bytes.size() > maxBytes) {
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
