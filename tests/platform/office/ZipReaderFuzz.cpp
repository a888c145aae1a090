// Any bytes opened as a ZIP package on their own: the index, then every entry read under the
// limits, with names checked and targets resolved as the package readers do.
#include "platform/office/ZipReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kv::office::ZipLimits limits;
    limits.maxEntries = 256;
    limits.maxEntrySize = 4u << 20;
    limits.maxTotalSize = 16u << 20;
    limits.ratioFloor = 1u << 16;
    kv::office::ZipReader reader(limits);
    CString error;
    if (!reader.OpenBytes(std::string(reinterpret_cast<const char*>(data), size), error)) {
        return 0;
    }
    const std::vector<std::string> names = reader.Names();
    for (const std::string& name : names) {
        (void)kv::office::ZipReader::IsSafeEntryName(name);
        (void)kv::office::ZipReader::ResolvePartTarget(name, "../" + name);
        std::string bytes;
        if (reader.Has(name)) {
            reader.Read(name, bytes, error);
        }
    }
    return 0;
}
