// What this process has learnt about the files it copied and decoded: the recipe (source and the
// way it was turned into the target) of each copy it wrote, and the pixel size of picture files.
// Every entry keeps the stamps of its files and is void the moment one of them changes, so a save
// asks the ledger before it copies, decodes or encodes a file again: an answer is never stale.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/FileOps.h"
#include "platform/base/Geometry.h"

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
    // The pixel size of the picture in file as last decoded or written, while it is unchanged.
    bool KnownPictureSize(const CString& file, CSize& size) const;
    void NotePictureSize(const CString& file, CSize size);
    void Clear();

private:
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
    std::unordered_map<std::string, SizeEntry> m_sizes;
    std::unordered_map<std::string, CopyEntry> m_copies;
};

// The process's ledger.
CopyLedger& GetCopyLedger();
} // namespace kv
