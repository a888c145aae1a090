#include "platform/base/settings/IniFile.h"

#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/settings/IniDocument.h"
#include "platform/base/system/SystemError.h"

#include <time.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

namespace {
// A file written twice within one tick of the file system's clock may keep its stamp: a stamp
// this close to the moment it was read is confirmed by the file's bytes as well.
constexpr std::int64_t kStampGranularityNs = 2'000'000'000;
// Files whose parsed text is kept.
constexpr size_t kCachedFiles = 8;

std::atomic<std::uint64_t> g_iniParses{0};

std::int64_t NowNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The parsed documents of the files read last, each with the stamp it was read under, so that a
// file is parsed once and looked up from memory until it changes.
class IniCache {
public:
    // The document of the file as it is now; null when it cannot be read.
    kv::IniDocument* Current(const CString& fileName) {
        const std::string key = fileName.ToUtf8();
        kv::FileStamp stamp;
        const bool stamped = kv::GetFileStamp(fileName, stamp) != FALSE;
        auto it = m_entries.find(key);
        if (stamped && it != m_entries.end() && it->second.stamp == stamp &&
            Confirmed(fileName, it->second)) {
            it->second.lastUse = ++m_uses;
            return &it->second.doc;
        }
        std::string bytes;
        if (!kv::ReadFileBytes(fileName, bytes)) {
            m_entries.erase(key);
            return nullptr;
        }
        kv::FileStamp after;
        ++g_iniParses;
        Entry entry{kv::IniDocument::Parse(bytes), stamp, {}, false, ++m_uses};
        // A file that changed while it was read is parsed for this call but not kept as current.
        if (!stamped || !kv::GetFileStamp(fileName, after) || !(after == stamp)) {
            entry.stamp = kv::FileStamp{};
        }
        KeepBytesWhileRacy(entry, std::move(bytes));
        return &Store(key, std::move(entry)).doc;
    }

    // After the document was written to the file as bytes.
    void Written(const CString& fileName, std::string bytes) {
        auto it = m_entries.find(fileName.ToUtf8());
        if (it == m_entries.end()) {
            return;
        }
        if (!kv::GetFileStamp(fileName, it->second.stamp)) {
            m_entries.erase(it);
            return;
        }
        KeepBytesWhileRacy(it->second, std::move(bytes));
    }

    // The cached document no longer matches the file (a write failed half way).
    void Forget(const CString& fileName) { m_entries.erase(fileName.ToUtf8()); }

private:
    struct Entry {
        kv::IniDocument doc;
        kv::FileStamp stamp;
        std::string bytes; // while racy: what the document was parsed from
        bool racy = false;
        std::uint64_t lastUse = 0;
    };

    static void KeepBytesWhileRacy(Entry& entry, std::string bytes) {
        entry.racy = entry.stamp.modifiedNs >= NowNs() - kStampGranularityNs;
        entry.bytes = entry.racy ? std::move(bytes) : std::string();
    }

    // A racy entry holds while the file's bytes are still the ones it was parsed from; once the
    // clock has moved past its stamp's tick, a later change would show in the stamp.
    static bool Confirmed(const CString& fileName, Entry& entry) {
        if (!entry.racy) {
            return true;
        }
        const std::int64_t now = NowNs();
        std::string bytes;
        if (!kv::ReadFileBytes(fileName, bytes) || bytes != entry.bytes) {
            return false;
        }
        if (entry.stamp.modifiedNs < now - kStampGranularityNs) {
            entry.racy = false;
            entry.bytes.clear();
        }
        return true;
    }

    Entry& Store(const std::string& key, Entry entry) {
        if (m_entries.size() >= kCachedFiles && !m_entries.count(key)) {
            auto oldest = m_entries.begin();
            for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
                if (it->second.lastUse < oldest->second.lastUse) {
                    oldest = it;
                }
            }
            m_entries.erase(oldest);
        }
        return m_entries.insert_or_assign(key, std::move(entry)).first->second;
    }

    std::map<std::string, Entry> m_entries;
    std::uint64_t m_uses = 0;
};

std::mutex g_iniMutex;
IniCache& TheIniCache() {
    static IniCache cache;
    return cache;
}

bool Lookup(const kv::NullableText& section, const kv::NullableText& key, const CString& fileName,
            CString& value) {
    if (section.IsNull() || key.IsNull()) {
        return false;
    }
    std::lock_guard<std::mutex> guard(g_iniMutex);
    const kv::IniDocument* doc = TheIniCache().Current(fileName);
    return doc != nullptr && doc->Get(section.Text(), key.Text(), value);
}
} // namespace

DWORD GetPrivateProfileString(const kv::NullableText& section, const kv::NullableText& key,
                              const kv::NullableText& defaultValue, CString& result,
                              const CString& fileName) {
    if (!Lookup(section, key, fileName, result)) {
        result = defaultValue.Text();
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
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        n = n * 10u + static_cast<UINT>(s[i] - u'0');
    }
    return negative ? 0u - n : n;
}

BOOL WritePrivateProfileString(const kv::NullableText& section, const kv::NullableText& key,
                               const kv::NullableText& value, const CString& fileName) {
    if (section.IsNull() || fileName.IsEmpty()) {
        kv::SetLastSystemError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> guard(g_iniMutex);
    kv::IniDocument* cached = TheIniCache().Current(fileName);
    kv::IniDocument fresh;
    if (cached == nullptr) {
        if (kv::IsExistingFile(fileName) ||
            kv::GetLastSystemError() != static_cast<DWORD>(ERROR_FILE_NOT_FOUND)) {
            return FALSE;
        }
    }
    kv::IniDocument& doc = cached != nullptr ? *cached : fresh;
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
    if (!changed) {
        return TRUE;
    }
    std::string bytes = doc.Serialize();
    if (!kv::WriteFileAtomic(fileName, bytes)) {
        TheIniCache().Forget(fileName);
        return FALSE;
    }
    TheIniCache().Written(fileName, std::move(bytes));
    return TRUE;
}

std::uint64_t kv::IniFilesParsed() {
    return g_iniParses;
}
