/*
 * Finds a ready-made thumbnail in the desktop's cache; it reads the cache and adds nothing to it.
 * FindCachedThumbnail takes the file's full path and modification time, derives a URI and an MD5
 * name from the path, and tries that name in each size folder. A candidate counts only when the
 * text chunks inside the PNG agree with the file's present state.
 */
#include "shell/ThumbnailCache.h"

#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"

#include <glib.h>

#include <cstdlib>
#include <cstring>

namespace kv {
namespace {
struct CacheSize {
    const char16_t* folder;
    int pixels;
};
// The ascending order matters: the search returns the first size that is big enough and otherwise
// treats the last one found as the largest.
constexpr CacheSize kSizes[] = {{u"normal", 128}, {u"large", 256}, {u"x-large", 512}, {u"xx-large", 1024}};

// GLib returns null for a path it cannot convert, such as a relative one; that becomes an empty
// string.
std::string FileUri(const CString& absolutePath) {
    gchar* uri = g_filename_to_uri(absolutePath.ToUtf8().c_str(), nullptr, nullptr);
    if (!uri) {
        return std::string();
    }
    std::string text(uri);
    g_free(uri);
    return text;
}

std::uint32_t BigEndian32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    // Unsigned bytes keep values above 0x7F from being sign-extended; 00 00 01 02 gives 258.
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3];
}

// A thumbnail that belongs to the file as it is now.
bool IsCurrent(const CString& thumbnail, const std::string& uri, std::int64_t modified) {
    std::string bytes;
    if (!ReadFileBytes(thumbnail, bytes)) {
        return false;
    }
    const std::map<std::string, std::string> texts = ReadPngTextChunks(bytes);
    const auto mtime = texts.find("Thumb::MTime");
    // The time is compared as decimal text, so a missing or differently written value rejects the
    // thumbnail.
    if (mtime == texts.end() || mtime->second != std::to_string(modified)) {
        return false;
    }
    const auto recorded = texts.find("Thumb::URI");
    return recorded == texts.end() || recorded->second == uri;
}
} // namespace

CString GetThumbnailCacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // A relative or empty value is treated as if the variable were not set.
    if (cache && cache[0] == '/') {
        return PathJoin(PathWithoutSeparator(CString::FromUtf8(cache)), CString(u"thumbnails"));
    }
    const char* home = std::getenv("HOME");
    return PathJoin(CString::FromUtf8(home && home[0] == '/' ? home : "/tmp"), CString(u".cache/thumbnails"));
}

CString ThumbnailFileName(const CString& absolutePath) {
    const std::string uri = FileUri(absolutePath);
    gchar* md5 = g_compute_checksum_for_string(G_CHECKSUM_MD5, uri.c_str(), static_cast<gssize>(uri.size()));
    const CString name = CString::FromUtf8(md5) + ".png";
    g_free(md5);
    return name;
}

std::map<std::string, std::string> ReadPngTextChunks(std::string_view bytes) {
    std::map<std::string, std::string> texts;
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) {
        return texts;
    }
    size_t at = 8;
    // A chunk is length, type, data and checksum, so 12 bytes is the smallest. The length check
    // below keeps at within the data, so this unsigned subtraction cannot wrap.
    while (bytes.size() - at >= 12) {
        const std::uint32_t length = BigEndian32(bytes.data() + at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - 12) {
            break;
        }
        if (type == "tEXt") {
            const std::string_view data = bytes.substr(at + 8, length);
            const size_t nul = data.find('\0');
            if (nul != std::string_view::npos) {
                // When a keyword repeats, emplace keeps the first text.
                texts.emplace(std::string(data.substr(0, nul)), std::string(data.substr(nul + 1)));
            }
        } else if (type == "IEND") {
            break;
        }
        at += 12 + static_cast<size_t>(length);
    }
    return texts;
}

CString FindCachedThumbnail(const CString& absolutePath, int minSize) {
    FileStatus status;
    if (absolutePath.IsEmpty() || !GetFileStatus(absolutePath, status)) {
        return CString();
    }
    const std::string uri = FileUri(status.fullPath);
    const CString name = ThumbnailFileName(status.fullPath);
    const CString cache = GetThumbnailCacheFolder();
    CString largest;
    for (const CacheSize& size : kSizes) {
        const CString thumbnail = PathJoin(PathJoin(cache, CString(size.folder)), name);
        if (!IsExistingFile(thumbnail) || !IsCurrent(thumbnail, uri, status.modified)) {
            continue;
        }
        // For minSize 200, a 128 thumbnail is only remembered and a 256 one is returned at once.
        if (size.pixels >= minSize) {
            return thumbnail;
        }
        largest = thumbnail;
    }
    return largest;
}
} // namespace kv
