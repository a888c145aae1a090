// Whole-file reads and writes of the drawing and picture layers (pictures, PDF documents): the one place
// where these layers touch files.
#pragma once

#include "platform/base/strings/CString.h"

#include <cstddef>
#include <vector>

namespace kv::gfx {
// Reads at most maxBytes; false when the file cannot be read or is larger.
bool ReadWholeFile(const CString& path, std::vector<unsigned char>& out, size_t maxBytes = size_t(1) << 30);
// Writes the bytes to a temporary file beside the path and renames it over the path.
bool WriteWholeFile(const CString& path, const void* data, size_t size);
} // namespace kv::gfx
