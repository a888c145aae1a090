/*
 * Keeps picture sizes and finished copies in two maps under one mutex, keyed by file identity.
 * Each call stamps its files before it takes the lock, so file access does not hold up other
 * threads. A lookup succeeds only if the fresh stamps equal the stored ones, and a new note
 * replaces the older one for the same file.
 */
#include "platform/base/CopyLedger.h"

namespace kv {
namespace {
// Entries are found by the file itself (device and inode), however its path is spelled; a file
// that is not there has none.
bool CopyLedgerStamp(const CString& file, FileStamp& stamp, std::string& key) {
    if (file.IsEmpty() || !GetFileStamp(file, stamp)) {
        return false;
    }
    // The colon keeps pairs apart: device 1 with inode 23 and device 12 with inode 3 would both
    // read 123 without it.
    key = std::to_string(stamp.device) + ":" + std::to_string(stamp.inode);
    return true;
}
} // namespace

bool CopyLedger::KnownPictureSize(const CString& file, CSize& size) const {
    FileStamp stamp;
    std::string key;
    if (!CopyLedgerStamp(file, stamp, key)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_sizes.find(key);
    // The key alone is not enough, as a file rewritten in place keeps its inode.
    if (it == m_sizes.end() || !(it->second.stamp == stamp)) {
        return false;
    }
    size = it->second.size;
    return true;
}

void CopyLedger::NotePictureSize(const CString& file, CSize size) {
    FileStamp stamp;
    std::string key;
    if (!CopyLedgerStamp(file, stamp, key)) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sizes[key] = SizeEntry{stamp, size};
}

bool CopyLedger::Holds(const CString& target, const CString& source, const CString& recipe) const {
    FileStamp targetStamp;
    FileStamp sourceStamp;
    std::string targetKey;
    std::string sourceKey;
    if (!CopyLedgerStamp(target, targetStamp, targetKey) || !CopyLedgerStamp(source, sourceStamp, sourceKey)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_copies.find(targetKey);
    return it != m_copies.end() && it->second.target == targetStamp && it->second.source == sourceStamp &&
           it->second.recipe == recipe.ToUtf8();
}

// Call this after the write is complete: the stamps are taken here, and a later change to target
// would make Holds answer false.
void CopyLedger::NoteCopy(const CString& target, const CString& source, const CString& recipe) {
    FileStamp targetStamp;
    FileStamp sourceStamp;
    std::string targetKey;
    std::string sourceKey;
    if (!CopyLedgerStamp(target, targetStamp, targetKey) || !CopyLedgerStamp(source, sourceStamp, sourceKey)) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_copies[targetKey] = CopyEntry{targetStamp, sourceStamp, recipe.ToUtf8()};
}

void CopyLedger::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sizes.clear();
    m_copies.clear();
}

CopyLedger& GetCopyLedger() {
    static CopyLedger ledger;
    return ledger;
}
} // namespace kv
