/*
 * Reads a local file in pieces through a callback, or whole by collecting those pieces, and writes
 * one in a single call.
 */
#include "platform/xml/XmlFileBytes.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace kv::xmldetail {
namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The path is used as it is: a local file name, never a URL.
FilePtr Open(const CString& path, const char* mode) {
    if (path.IsEmpty()) {
        return nullptr;
    }
    return FilePtr(std::fopen(path.ToUtf8().c_str(), mode));
}
} // namespace

BOOL ReadFileInChunks(const CString& path, size_t chunkSize, const std::function<bool(std::string_view)>& sink) {
    FilePtr f = Open(path, "rb");
    if (!f) {
        return FALSE;
    }
    // A chunk size of 0 becomes 1: with an empty buffer a read of 0 bytes would never count as
    // short, and the loop would not end.
    std::vector<char> buf(chunkSize ? chunkSize : 1);
    for (;;) {
        size_t n = std::fread(buf.data(), 1, buf.size(), f.get());
        if (n > 0 && !sink(std::string_view(buf.data(), n))) {
            return TRUE;
        }
        // A short read means end or error, and ferror tells which. A file of exactly two chunks
        // takes a third read of 0 bytes, for which the sink is not called.
        if (n < buf.size()) {
            return std::ferror(f.get()) ? FALSE : TRUE;
        }
    }
}

BOOL ReadWholeFile(const CString& path, std::string& bytes) {
    bytes.clear();
    return ReadFileInChunks(path, 1 << 16, [&](std::string_view piece) {
        bytes.append(piece);
        return true;
    });
}

BOOL WriteWholeFile(const CString& path, std::string_view bytes) {
    FilePtr f = Open(path, "wb");
    if (!f) {
        return FALSE;
    }
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) {
        return FALSE;
    }
    // Closing flushes buffered bytes, so a full disk may show only here. The release keeps the
    // deleter from closing the file a second time.
    std::FILE* raw = f.release();
    return std::fclose(raw) == 0 ? TRUE : FALSE;
}
} // namespace kv::xmldetail
