// The tree of one registry hive and its text form on disk.
//
// A store file is UTF-8 text: a first line "# kestrova registry 1", then for every key a line
// "[path]" (components joined by '\') followed by one line per value, "sz<TAB>name<TAB>text" or
// "dword<TAB>name<TAB>decimal". In paths, names and texts '%', TAB, CR, LF, ']' and the other
// control characters are written as %XX. Lines that do not parse are skipped.
#pragma once

#include "platform/base/strings/CString.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_DWORD = 4;

namespace kv {
struct RegistryValue {
    CString name;
    DWORD type = REG_SZ;
    CString text;
    DWORD number = 0;
};

class RegistryKey {
public:
    explicit RegistryKey(CString name = CString()) : m_name(std::move(name)) {}
    const CString& Name() const { return m_name; }

    // Sub-keys in name order (ignoring case).
    const std::vector<std::unique_ptr<RegistryKey>>& SubKeys() const { return m_subKeys; }
    RegistryKey* FindSubKey(const CString& name) const;
    // The sub-key of that name, added when missing; created tells which.
    RegistryKey& AddSubKey(const CString& name, bool* created = nullptr);
    bool RemoveSubKey(const CString& name);

    // Values in the order they were first set.
    const std::vector<RegistryValue>& Values() const { return m_values; }
    const RegistryValue* FindValue(const CString& name) const;
    void SetValue(RegistryValue value);
    bool RemoveValue(const CString& name);

    // The key at the end of path below this one, or nullptr.
    RegistryKey* Find(const std::vector<CString>& path);

private:
    CString m_name;
    std::vector<std::unique_ptr<RegistryKey>> m_subKeys;
    std::vector<RegistryValue> m_values;
};

// The components of a key path ("Software\Dunmarle\\Kestrova 8" -> three); empty ones dropped.
std::vector<CString> SplitKeyPath(const CString& path);

std::string SerializeRegistry(const RegistryKey& root);
// Replaces root's contents with the keys and values of the text.
void ParseRegistry(std::string_view text, RegistryKey& root);
} // namespace kv
