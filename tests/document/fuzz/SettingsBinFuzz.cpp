// Loads arbitrary bytes as the defaults file setting.bin. Reading either completes or falls back
// to the failure defaults; nothing may crash, leak or read out of bounds.
#include "document/KestrovaDoc.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "platform/base/system/MessageBox.h"
#include "shell/CoursePage.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
class SilentBoxes : public kv::MessageBoxService {
public:
    int Show(const kv::MessageBoxRequest&) override { return IDOK; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentBoxes silent;
    static kv::MessageBoxService* previous = kv::SetMessageBoxService(&silent);
    (void)previous;
    CKestrovaDoc doc;
    CMemFile file(std::string(reinterpret_cast<const char*>(data), size));
    file.SetFilePath(u"/nonexistent/kv-fuzz/setting.bin");
    CArchive ar(&file, CArchive::load);
    doc.LoadDefaults(ar);
    kv::SetCoursePageSize(1008, 680);
    return 0;
}
