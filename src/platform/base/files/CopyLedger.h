// What this process has learnt about the files it copied and decoded: the recipe (source and the
// way it was turned into the target) of each copy it wrote, and the pixel size of picture files.
// Every entry keeps the stamps of its files and is void the moment one of them changes, so a save
// asks the ledger before it copies, decodes or encodes a file again: an answer is never stale.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/strings/CString.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace kv {
class CopyLedger {
public:
    // True when target holds what writing it from source by recipe would put there: the ledger
    // saw that write and neither file has changed since.
    bool Holds(const CString& target, const CString& source, const CString& recipe) const;
    // Records a successful write of target from source by recipe.
    void NoteCopy(const CString& target, const CString& source, const CString& recipe);
    // The same with the stamps of both files, taken by the caller when the write was made.
    void NoteCopy(const FileStamp& target, const FileStamp& source, const CString& recipe);
    // The pixel size of the picture in file as last decoded or written, while it is unchanged.
    bool KnownPictureSize(const CString& file, CSize& size) const;
    void NotePictureSize(const CString& file, CSize size);
    // The same for a file whose stamp the caller has just taken (one stat fewer).
    bool KnownPictureSize(const FileStamp& stamp, CSize& size) const;
    void NotePictureSize(const FileStamp& stamp, CSize size);
    // copy was made as a byte copy of original: what the ledger knows of original at that stamp
    // (how it was written, its pixel size) it knows of copy too.
    void NoteDuplicate(const FileStamp& copy, const FileStamp& original);
    // True when copy was noted as a byte copy of original (NoteDuplicate) and neither has changed
    // since: copy holds original's bytes.
    bool HoldsBytesOf(const FileStamp& copy, const FileStamp& original) const;
    void Clear();

private:
    // A file itself (device and inode), however its path is spelled.
    struct FileKey {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        bool operator==(const FileKey&) const = default;
    };
    struct FileKeyHash {
        size_t operator()(const FileKey& k) const noexcept {
            return std::hash<std::uint64_t>{}(k.inode * 0x9E3779B97F4A7C15ull ^ k.device);
        }
    };
    static FileKey KeyOf(const FileStamp& stamp) { return FileKey{stamp.device, stamp.inode}; }
    struct SizeEntry {
        FileStamp stamp;
        CSize size;
    };
    struct CopyEntry {
        FileStamp target;
        FileStamp source;
        std::string recipe;
    };
    mutable std::mutex m_mutex;
    std::unordered_map<FileKey, SizeEntry, FileKeyHash> m_sizes;
    std::unordered_map<FileKey, CopyEntry, FileKeyHash> m_copies;
    struct DuplicateEntry {
        FileStamp copy;
        FileStamp original;
    };
    std::unordered_map<FileKey, DuplicateEntry, FileKeyHash> m_duplicates;
};

// The process's ledger.
CopyLedger& GetCopyLedger();
} // namespace kv
