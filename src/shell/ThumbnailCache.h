// The per-user thumbnail cache of the desktop (the freedesktop thumbnail rules): a PNG file per
// thumbnailed file, named by the MD5 of the file's URI, in one folder per size, that records the
// file's URI and modification time in text chunks.
#pragma once

#include "platform/base/strings/CString.h"

#include <map>
#include <string>
#include <string_view>

namespace kv {
// $XDG_CACHE_HOME/thumbnails, else $HOME/.cache/thumbnails.
CString GetThumbnailCacheFolder();
// The name of a file's thumbnail: the MD5 of its "file://" URI in hexadecimal, with ".png".
CString ThumbnailFileName(const CString& absolutePath);
// The keyword -> text pairs of the tEXt chunks of a PNG file's bytes; empty for bytes that are
// not a PNG file. Chunks after a damaged one are not read.
std::map<std::string, std::string> ReadPngTextChunks(std::string_view bytes);
// The cached thumbnail of the file that is at least minSize pixels on its longer side, else the
// largest there is, that names the file's URI (when it records one) and its current
// modification time; "" when there is none.
CString FindCachedThumbnail(const CString& absolutePath, int minSize);
} // namespace kv
