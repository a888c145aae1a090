/*
 * Turns away an unusable source file with a readable reason before a reader or converter sees it.
 * Both checks go through SourceOpen, which works out why an open failed and refuses a zero-length
 * file; the check for legacy files then compares the first eight bytes with the signatures it
 * accepts. The file object is local to each check, so a caller opens the path again to read it.
 */
#include "platform/office/SourceFile.h"

#include "platform/base/files/FileException.h"
#include "platform/base/files/Path.h"
#include "platform/base/files/ReadOnlyFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <string_view>

namespace kv::office {
CString DamagedMessage(const CString& kind) {
    return u"the " + kind + u" is damaged and cannot be read";
}
CString EmptyMessage(const CString& kind) {
    return u"the " + kind + u" is empty";
}

namespace {
bool SourceOpen(const CString& path, const CString& kind, kv::ReadOnlyFile& file, CString& error) {
    if (!file.OpenToRead(path)) {
        // Asked only once the open has failed, to explain it. A regular file that exists but won't
        // open differs from a folder or device, and errno counts only when stat itself fails.
        // ENOTDIR means a parent in the path is a plain file, so it too reads as not found.
        struct stat status {};
        const std::string native = NativePath(path);
        if (::stat(native.c_str(), &status) == 0) {
            error = S_ISREG(status.st_mode) ? CString(u"the file cannot be opened")
                                            : kv::ReadOnlyFile::NotAFileText(PathFileName(path));
        } else {
            error = errno == ENOENT || errno == ENOTDIR ? CString(u"the file cannot be found")
                                                        : CString(u"the file cannot be opened");
        }
        return false;
    }
    if (file.GetLength() == 0) {
        error = EmptyMessage(kind);
        return false;
    }
    return true;
}
} // namespace

bool CheckSourceFile(const CString& path, const CString& kind, CString& error) {
    kv::ReadOnlyFile file;
    return SourceOpen(path, kind, file, error);
}

bool CheckLegacyOfficeFile(const CString& path, const CString& kind, bool wordDocument, CString& error) {
    kv::ReadOnlyFile file;
    if (!SourceOpen(path, kind, file, error)) {
        return false;
    }
    char head[8] = {};
    UINT read = 0;
    try {
        read = file.Read(head, sizeof head);
    } catch (const CFileException&) {
        error = u"the file cannot be read";
        return false;
    }
    // Cut to the bytes really read: a 3-byte file yields a 3-byte view, which cannot equal the
    // 8-byte signature.
    const std::string_view start(head, read);
    const bool compound = start == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    const bool package = start.substr(0, 4) == std::string_view("PK\x03\x04", 4);
    const bool rtf = start.substr(0, 5) == "{\\rtf";
    const bool markup = !start.empty() && start.front() == '<';
    if (compound || package || (wordDocument && (rtf || markup))) {
        return true;
    }
    error = DamagedMessage(kind);
    return false;
}
} // namespace kv::office
