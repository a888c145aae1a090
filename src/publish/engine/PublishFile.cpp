/*
 * Writes and reads whole UTF-8 files, raising PublishFileError on failure. Written text gathers in
 * memory and reaches the disk only in Close; the destructor writes nothing, so a writer must call
 * Close.
 */
#include "publish/engine/PublishFile.h"

#include "platform/base/files/FileBytes.h"
#include "platform/base/files/Path.h"

namespace kv {
Utf8TextFile::Utf8TextFile(const CString& path, bool withBom) : m_path(path) {
    if (withBom) {
        m_bytes = "\xEF\xBB\xBF";
    }
}

Utf8TextFile::~Utf8TextFile() = default;

void Utf8TextFile::WriteString(const CString& text) {
    std::string bytes = text.ToUtf8();
    std::string clean;
    clean.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Line ends become a single \n: "a\r\nb\rc" gives "a\nb\nc". Working on bytes is sound
        // because no multi-byte UTF-8 character contains the \r byte.
        if (bytes[i] == '\r') {
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                continue;
            }
            clean += '\n';
        } else {
            clean += bytes[i];
        }
    }
    m_bytes += clean;
}

void Utf8TextFile::Close() {
    if (m_closed) {
        return;
    }
    // Set before the write, so a Close after a failed one returns without trying again.
    m_closed = true;
    if (!WriteFileAtomic(ResolveTargetPath(m_path), m_bytes)) {
        throw PublishFileError(u"Could not write the file " + m_path, m_path);
    }
}

void WriteUtf8File(const CString& path, const CString& text, bool withBom) {
    Utf8TextFile file(path, withBom);
    file.WriteString(text);
    file.Close();
}

CString ReadUtf8File(const CString& path) {
    std::string bytes;
    if (!ReadFileBytes(ResolveExistingPath(path), bytes)) {
        throw PublishFileError(u"Could not open the file " + path, path);
    }
    return CString::FromUtf8(bytes);
}
} // namespace kv
