// Any bytes read as user-dirs.dirs for the documents folder.
#include "platform/base/files/UserFolders.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CString folder = kv::DocumentsFolderInUserDirs(
        std::string_view(reinterpret_cast<const char*>(data), size), u"/home/author");
    if (!folder.IsEmpty() && folder[0] != u'/') {
        std::abort(); // only an absolute path is answered
    }
    return 0;
}
