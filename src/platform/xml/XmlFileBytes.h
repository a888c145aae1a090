// Reading and writing the bytes of a local file for the XML layer.
#pragma once

#include "platform/base/CString.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kv::xmldetail {
// Feeds the file's bytes to sink in pieces of at most chunkSize bytes; sink returns false to stop.
// FALSE when the file cannot be opened or read.
BOOL ReadFileInChunks(const CString& path, size_t chunkSize, const std::function<bool(std::string_view)>& sink);
// Whole file; FALSE when it cannot be opened or read.
BOOL ReadWholeFile(const CString& path, std::string& bytes);
// Creates or truncates the file and writes the bytes; FALSE on any failure.
BOOL WriteWholeFile(const CString& path, std::string_view bytes);
} // namespace kv::xmldetail
