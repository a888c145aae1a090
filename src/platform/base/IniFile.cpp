/*
 * Offers the Windows profile calls on ini files. Reads parse the whole file on every call and take
 * no lock, since a write replaces the file in one step. Writes load, change and replace the file
 * under one mutex, which orders the threads of this process only.
 */
#include "platform/base/IniFile.h"

#include "platform/base/FileBytes.h"
#include "platform/base/FileOps.h"
#include "platform/base/IniDocument.h"
#include "platform/base/SystemError.h"

#include <mutex>

namespace {
std::mutex g_writeMutex;

bool Lookup(const kv::NullableText& section, const kv::NullableText& key, const CString& fileName,
            CString& value) {
    // A null name counts as not found, like an unreadable file, so the callers use their default.
    if (section.IsNull() || key.IsNull()) {
        return false;
    }
    std::string bytes;
    if (!kv::ReadFileBytes(fileName, bytes)) {
        return false;
    }
    return kv::IniDocument::Parse(bytes).Get(section.Text(), key.Text(), value);
}
} // namespace

DWORD GetPrivateProfileString(const kv::NullableText& section, const kv::NullableText& key,
                              const kv::NullableText& defaultValue, CString& result,
                              const CString& fileName) {
    if (!Lookup(section, key, fileName, result)) {
        result = defaultValue.Text();
        // Only the default loses its trailing spaces; a found value stays as parsed.
        result.TrimRight(u" ");
    }
    return static_cast<DWORD>(result.GetLength());
}

UINT GetPrivateProfileInt(const kv::NullableText& section, const kv::NullableText& key, int defaultValue,
                          const CString& fileName) {
    CString value;
    if (!Lookup(section, key, fileName, value)) {
        return static_cast<UINT>(defaultValue);
    }
    const std::u16string& s = value.str();
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    UINT n = 0;
    // Stops at the first character that is not a digit: "12px" gives 12, and "abc" gives 0, not
    // the default.
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        n = n * 10u + static_cast<UINT>(s[i] - u'0');
    }
    // Unsigned arithmetic wraps, so "-5" gives 4294967291, which is -5 again as an int.
    return negative ? 0u - n : n;
}

BOOL WritePrivateProfileString(const kv::NullableText& section, const kv::NullableText& key,
                               const kv::NullableText& value, const CString& fileName) {
    if (section.IsNull() || fileName.IsEmpty()) {
        kv::SetLastSystemError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Held from the read to the write; otherwise two writers could start from the same content and
    // the later one would undo the other's change.
    std::lock_guard<std::mutex> guard(g_writeMutex);
    std::string bytes;
    if (!kv::ReadFileBytes(fileName, bytes)) {
        // Only a missing file may start out empty. Going on after another read error would replace
        // the existing content with this one entry.
        if (kv::IsExistingFile(fileName) ||
            kv::GetLastSystemError() != static_cast<DWORD>(ERROR_FILE_NOT_FOUND)) {
            return FALSE;
        }
        bytes.clear();
    }
    kv::IniDocument doc = kv::IniDocument::Parse(bytes);
    bool changed;
    if (key.IsNull()) {
        changed = doc.RemoveSection(section.Text());
    } else if (value.IsNull()) {
        changed = doc.RemoveKey(section.Text(), key.Text());
    } else {
        if (!doc.Set(section.Text(), key.Text(), value.Text())) {
            kv::SetLastSystemError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        changed = true;
    }
    // Removing what is not there succeeds without writing, so it does not create a file either.
    if (!changed) {
        return TRUE;
    }
    return kv::WriteFileAtomic(fileName, doc.Serialize());
}
