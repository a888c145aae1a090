/*
 * Keeps one hive as a tree of keys and values in memory and turns it into text and back.
 * SerializeRegistry walks the tree from the root down, escaping names and texts on the way out.
 * ParseRegistry empties the root and rebuilds the tree line by line through AddSubKey and
 * SetValue, so the sort order and the rule against duplicate names hold for loaded data too. A key
 * owns its sub-keys through unique_ptr, so a pointer to a sub-key survives the adding of siblings
 * but not its own removal or a new parse.
 */
#include "platform/base/settings/RegistryStore.h"

#include <algorithm>
#include <charconv>

namespace kv {
namespace {
constexpr std::string_view kHeader = "# kestrova registry 1";

// Works on UTF-8 bytes, so characters outside ASCII pass unescaped. A tab becomes %09, which
// leaves real tabs, line ends and the closing bracket free to act as separators.
std::string Encode(const CString& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s.ToUtf8()) {
        if (c < 0x20 || c == '%' || c == ']' || c == 0x7F) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Accepts small letters too, although Encode writes capitals; -1 tells Decode that the percent
// sign starts no escape.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// A percent sign without two hex digits after it is copied as it is. "%5D" gives 5 * 16 + 13 = 93,
// the closing bracket. Bytes are gathered first and converted together, so a multi-byte character
// written as several escapes still comes out as one.
CString Decode(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return CString::FromUtf8(out);
}

void Write(const RegistryKey& key, const std::string& path, std::string& out) {
    // The root's path is empty, so it gets a "[]" line only if it holds values. A key with a path
    // is written even without values, or it would be lost at the next load.
    if (!path.empty() || !key.Values().empty()) {
        out += '[' + path + "]\n";
        for (const RegistryValue& v : key.Values()) {
            if (v.type == REG_DWORD) {
                out += "dword\t" + Encode(v.name) + '\t' + std::to_string(v.number) + '\n';
            } else {
                out += "sz\t" + Encode(v.name) + '\t' + Encode(v.text) + '\n';
            }
        }
    }
    for (const auto& sub : key.SubKeys()) {
        // The backslash is not escaped, so a key name must not contain one; SplitKeyPath yields no
        // such names.
        Write(*sub, path.empty() ? Encode(sub->Name()) : path + '\\' + Encode(sub->Name()), out);
    }
}
} // namespace

RegistryKey* RegistryKey::FindSubKey(const CString& name) const {
    for (const auto& k : m_subKeys) {
        if (k->m_name.CompareNoCase(name) == 0) {
            return k.get();
        }
    }
    return nullptr;
}

RegistryKey& RegistryKey::AddSubKey(const CString& name, bool* created) {
    if (RegistryKey* k = FindSubKey(name)) {
        if (created) {
            *created = false;
        }
        return *k;
    }
    // The first sub-key that sorts after the new name marks the place: "beta" goes before "Gamma"
    // in "Alpha", "Gamma". If there is none, the key goes to the end.
    auto pos = std::find_if(m_subKeys.begin(), m_subKeys.end(),
                            [&](const auto& k) { return k->m_name.CompareNoCase(name) > 0; });
    pos = m_subKeys.insert(pos, std::make_unique<RegistryKey>(name));
    if (created) {
        *created = true;
    }
    return **pos;
}

bool RegistryKey::RemoveSubKey(const CString& name) {
    auto pos = std::find_if(m_subKeys.begin(), m_subKeys.end(),
                            [&](const auto& k) { return k->m_name.CompareNoCase(name) == 0; });
    if (pos == m_subKeys.end()) {
        return false;
    }
    // Destroys the whole subtree, so pointers to this key or to keys below it must not be used
    // afterwards.
    m_subKeys.erase(pos);
    return true;
}

// The result points into the vector, so it holds only until a value is added or removed.
const RegistryValue* RegistryKey::FindValue(const CString& name) const {
    for (const RegistryValue& v : m_values) {
        if (v.name.CompareNoCase(name) == 0) {
            return &v;
        }
    }
    return nullptr;
}

void RegistryKey::SetValue(RegistryValue value) {
    for (RegistryValue& v : m_values) {
        if (v.name.CompareNoCase(value.name) == 0) {
            // The value keeps its first spelling and its place in the order; type, text and number
            // are all replaced.
            value.name = v.name;
            v = std::move(value);
            return;
        }
    }
    m_values.push_back(std::move(value));
}

bool RegistryKey::RemoveValue(const CString& name) {
    auto pos = std::find_if(m_values.begin(), m_values.end(),
                            [&](const RegistryValue& v) { return v.name.CompareNoCase(name) == 0; });
    if (pos == m_values.end()) {
        return false;
    }
    m_values.erase(pos);
    return true;
}

// An empty path returns this key itself.
RegistryKey* RegistryKey::Find(const std::vector<CString>& path) {
    RegistryKey* k = this;
    for (const CString& part : path) {
        k = k->FindSubKey(part);
        if (!k) {
            return nullptr;
        }
    }
    return k;
}

std::vector<CString> SplitKeyPath(const CString& path) {
    std::vector<CString> parts;
    const std::u16string& s = path.str();
    size_t start = 0;
    // For "A\\B" with two backslashes, start runs 0, 2, 3: "A", an empty part that is dropped,
    // then "B". The last part sets start to size + 1, which ends the loop.
    while (start <= s.size()) {
        size_t end = s.find(u'\\', start);
        if (end == std::u16string::npos) {
            end = s.size();
        }
        if (end > start) {
            parts.emplace_back(std::u16string_view(s).substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

std::string SerializeRegistry(const RegistryKey& root) {
    std::string out(kHeader);
    out += '\n';
    Write(root, std::string(), out);
    return out;
}

void ParseRegistry(std::string_view text, RegistryKey& root) {
    root = RegistryKey(root.Name());
    RegistryKey* current = nullptr;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // The header line is skipped here as a comment, so its text is not checked.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line[0] == '[' && line.back() == ']' && line.size() >= 2) {
            // Each key line holds a full path, so the walk restarts at the root and creates
            // parents that have no line of their own.
            current = &root;
            std::string_view path = line.substr(1, line.size() - 2);
            size_t start = 0;
            while (start <= path.size()) {
                size_t stop = path.find('\\', start);
                if (stop == std::string_view::npos) {
                    stop = path.size();
                }
                if (stop > start) {
                    current = &current->AddSubKey(Decode(path.substr(start, stop - start)));
                }
                start = stop + 1;
            }
            continue;
        }
        if (!current) {
            continue;
        }
        const size_t tab1 = line.find('\t');
        const size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos) {
            continue;
        }
        const std::string_view type = line.substr(0, tab1);
        RegistryValue v;
        v.name = Decode(line.substr(tab1 + 1, tab2 - tab1 - 1));
        const std::string_view data = line.substr(tab2 + 1);
        if (type == "sz") {
            v.type = REG_SZ;
            v.text = Decode(data);
        } else if (type == "dword") {
            v.type = REG_DWORD;
            unsigned long long n = 0;
            const auto r = std::from_chars(data.data(), data.data() + data.size(), n);
            // The number must fill the whole field and fit 32 bits: "12x" and 4294967296 are
            // skipped, not cut short.
            if (r.ec != std::errc() || r.ptr != data.data() + data.size() || n > 0xFFFFFFFFull) {
                continue;
            }
            v.number = static_cast<DWORD>(n);
        } else {
            continue;
        }
        // When a name occurs twice under one key, the later line's data wins.
        current->SetValue(std::move(v));
    }
}
} // namespace kv
