// For fuzz targets of readers that take a path: one temporary file that holds each input in
// turn, removed at exit.
#pragma once

#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace kvtest {
class FuzzInputFile {
public:
    explicit FuzzInputFile(const char16_t* extension)
        : m_path(kv::CreateTempFile(kv::GetTempFolder(), u"kv-fuzz-", extension)) {}
    ~FuzzInputFile() { ::DeleteFile(m_path); }
    FuzzInputFile(const FuzzInputFile&) = delete;
    FuzzInputFile& operator=(const FuzzInputFile&) = delete;

    // Replaces the file's bytes with the input; its path.
    const CString& Write(const std::uint8_t* data, std::size_t size) const {
        if (m_path.IsEmpty() ||
            !kv::WriteFileAtomic(m_path, std::string_view(reinterpret_cast<const char*>(data), size))) {
            std::abort();
        }
        return m_path;
    }

private:
    CString m_path;
};
} // namespace kvtest
