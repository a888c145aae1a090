// Opens arbitrary bytes as a library item file (.kvl) and inserts it into a course: the insert
// gives one more screen or none, with the course's other screens as they were.
#include "../TestKinds.h"

#include "document/KestrovaDoc.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/FolderOps.h"
#include "platform/base/system/MessageBox.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
class SilentBoxes : public kv::MessageBoxService {
public:
    int Show(const kv::MessageBoxRequest&) override { return IDOK; }
};

// The item's folder (its media are read from a folder of its name beside it), removed at exit.
struct ItemFolder {
    CString folder = kv::CreateTempFolder(kv::GetTempFolder(), u"kvl-fuzz-");
    CString item = folder + u"/Item.kvl";
    ~ItemFolder() { kv::RemoveFolderTree(folder); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentBoxes silent;
    static kv::MessageBoxService* previous = kv::SetMessageBoxService(&silent);
    static kvtest::ScopedTestKinds kinds;
    static const ItemFolder place;
    (void)previous;
    if (place.folder.IsEmpty() ||
        !kv::WriteFileAtomic(place.item, std::string_view(reinterpret_cast<const char*>(data), size))) {
        __builtin_trap();
    }
    CKestrovaDoc doc;
    const int before = static_cast<int>(doc.Screens.GetCount());
    const int nextId = doc.NextScreenId;
    CMetaMPage* inserted = doc.InsertLibraryItem(place.item, nullptr);
    const int after = static_cast<int>(doc.Screens.GetCount());
    if (after != before + (inserted != nullptr ? 1 : 0) ||
        (inserted == nullptr && doc.NextScreenId != nextId)) {
        __builtin_trap();
    }
    return 0;
}
