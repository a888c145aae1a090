#include "platform/base/files/CopyLedger.h"

namespace kv {
namespace {
// A file that is not there has no entry.
bool CopyLedgerStamp(const CString& file, FileStamp& stamp) {
    return !file.IsEmpty() && GetFileStamp(file, stamp);
}
} // namespace

bool CopyLedger::KnownPictureSize(const CString& file, CSize& size) const {
    FileStamp stamp;
    return CopyLedgerStamp(file, stamp) && KnownPictureSize(stamp, size);
}

bool CopyLedger::KnownPictureSize(const FileStamp& stamp, CSize& size) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_sizes.find(KeyOf(stamp));
    if (it == m_sizes.end() || !(it->second.stamp == stamp)) {
        return false;
    }
    size = it->second.size;
    return true;
}

void CopyLedger::NotePictureSize(const CString& file, CSize size) {
    FileStamp stamp;
    if (CopyLedgerStamp(file, stamp)) {
        NotePictureSize(stamp, size);
    }
}

void CopyLedger::NotePictureSize(const FileStamp& stamp, CSize size) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sizes[KeyOf(stamp)] = SizeEntry{stamp, size};
}

bool CopyLedger::Holds(const CString& target, const CString& source, const CString& recipe) const {
    FileStamp targetStamp;
    FileStamp sourceStamp;
    if (!CopyLedgerStamp(target, targetStamp) || !CopyLedgerStamp(source, sourceStamp)) {
        return false;
    }
    const std::string wanted = recipe.ToUtf8();
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_copies.find(KeyOf(targetStamp));
    return it != m_copies.end() && it->second.target == targetStamp && it->second.source == sourceStamp &&
           it->second.recipe == wanted;
}

void CopyLedger::NoteCopy(const CString& target, const CString& source, const CString& recipe) {
    FileStamp targetStamp;
    FileStamp sourceStamp;
    if (CopyLedgerStamp(target, targetStamp) && CopyLedgerStamp(source, sourceStamp)) {
        NoteCopy(targetStamp, sourceStamp, recipe);
    }
}

void CopyLedger::NoteCopy(const FileStamp& target, const FileStamp& source, const CString& recipe) {
    std::string made = recipe.ToUtf8();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_copies[KeyOf(target)] = CopyEntry{target, source, std::move(made)};
}

void CopyLedger::NoteDuplicate(const FileStamp& copy, const FileStamp& original) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_duplicates[KeyOf(copy)] = DuplicateEntry{copy, original};
    const auto made = m_copies.find(KeyOf(original));
    if (made != m_copies.end() && made->second.target == original) {
        CopyEntry entry = made->second;
        entry.target = copy;
        m_copies[KeyOf(copy)] = std::move(entry);
    }
    const auto sized = m_sizes.find(KeyOf(original));
    if (sized != m_sizes.end() && sized->second.stamp == original) {
        const CSize size = sized->second.size;
        m_sizes[KeyOf(copy)] = SizeEntry{copy, size};
    }
}

bool CopyLedger::HoldsBytesOf(const FileStamp& copy, const FileStamp& original) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_duplicates.find(KeyOf(copy));
    return it != m_duplicates.end() && it->second.copy == copy && it->second.original == original;
}

void CopyLedger::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_duplicates.clear();
    m_sizes.clear();
    m_copies.clear();
}

CopyLedger& GetCopyLedger() {
    static CopyLedger ledger;
    return ledger;
}
} // namespace kv
