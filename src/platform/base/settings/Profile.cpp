/*
 * Keeps the program's settings as registry values below one root key that must be set before use.
 * Each read or write joins the root and the section into a path, opens or creates that key, does
 * one registry call and closes the key again. While no root is set the path is empty: reads give
 * their defaults and storing a value fails. The mutex covers the root string alone, not the
 * registry calls.
 */
#include "platform/base/settings/Profile.h"

#include "platform/base/settings/Registry.h"

#include <mutex>

namespace kv {
namespace {
std::mutex g_mutex;
CString g_root;

// With the root "Software\A\B" and the section "Recent" this gives "Software\A\B\Recent"; an empty
// result tells callers that no root is set.
CString SectionKey(const CString& section) {
    std::lock_guard<std::mutex> guard(g_mutex);
    if (g_root.IsEmpty()) {
        return {};
    }
    return g_root + u'\\' + section;
}

// Opens the section's key for reading; nullptr when it is missing.
HKEY OpenSection(const CString& section) {
    const CString path = SectionKey(section);
    HKEY key = nullptr;
    if (path.IsEmpty() || RegOpenKeyEx(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return nullptr;
    }
    return key;
}

HKEY CreateSection(const CString& section) {
    const CString path = SectionKey(section);
    HKEY key = nullptr;
    if (path.IsEmpty() || RegCreateKeyEx(HKEY_CURRENT_USER, path, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) {
        return nullptr;
    }
    return key;
}
} // namespace

void SetProfileRegistryKey(const CString& company, const CString& application) {
    std::lock_guard<std::mutex> guard(g_mutex);
    g_root = CString(u"Software\\") + company + u'\\' + application;
}

CString GetProfileRegistryKey() {
    std::lock_guard<std::mutex> guard(g_mutex);
    return g_root;
}

UINT GetProfileInt(const CString& section, const CString& entry, int defaultValue) {
    HKEY key = OpenSection(section);
    if (!key) {
        return static_cast<UINT>(defaultValue);
    }
    // A stored -1 is the DWORD 0xFFFFFFFF and comes back as 4294967295; casting the result to int
    // gives -1 again.
    DWORD value = 0;
    const LONG rc = RegQueryDWORDValue(key, entry, value);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS ? value : static_cast<UINT>(defaultValue);
}

CString GetProfileString(const CString& section, const CString& entry, const CString& defaultValue) {
    HKEY key = OpenSection(section);
    if (!key) {
        return defaultValue;
    }
    CString value;
    const LONG rc = RegQueryStringValue(key, entry, value);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS ? value : defaultValue;
}

BOOL WriteProfileInt(const CString& section, const CString& entry, int value) {
    HKEY key = CreateSection(section);
    if (!key) {
        return FALSE;
    }
    const LONG rc = RegSetDWORDValue(key, entry, static_cast<DWORD>(value));
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

BOOL WriteProfileString(const CString& section, const NullableText& entry, const NullableText& value) {
    if (entry.IsNull()) {
        const CString path = SectionKey(section);
        // An empty path would name the hive itself, and RegDeleteTree would then empty all of it.
        if (path.IsEmpty()) {
            return FALSE;
        }
        const LONG rc = RegDeleteTree(HKEY_CURRENT_USER, path);
        return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
    }
    if (value.IsNull()) {
        // Opened for reading first, because CreateSection would make a missing section just to
        // delete an entry from it.
        HKEY key = OpenSection(section);
        if (!key) {
            return TRUE;
        }
        RegCloseKey(key);
        key = CreateSection(section);
        if (!key) {
            return FALSE;
        }
        const LONG rc = RegDeleteValue(key, entry.Text());
        RegCloseKey(key);
        // An entry that is already absent counts as deleted.
        return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
    }
    HKEY key = CreateSection(section);
    if (!key) {
        return FALSE;
    }
    const LONG rc = RegSetStringValue(key, entry.Text(), value.Text());
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}
} // namespace kv
