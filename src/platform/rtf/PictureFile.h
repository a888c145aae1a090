// The pixel size of a picture file, read from its header (PNG, JPEG, GIF, BMP).
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

#include <string>

namespace kv::rtf {

// (0, 0) when the file cannot be read or is of another kind.
CSize PictureSizeOfBytes(const std::string& bytes);
CSize PictureFileSize(const CString& path);
// "png", "jpeg", "gif", "bmp" or empty.
std::string PictureKind(const std::string& bytes);

} // namespace kv::rtf
