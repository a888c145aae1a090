// Reads arbitrary bytes as the record of a picture kind. The first byte chooses the kind, the
// second the course-file version; the rest is the record after its type code. A read either
// succeeds or raises the archive's exception; nothing may crash, leak or read out of bounds.
#include "objects/ComponentBase.h"
#include "objects/ComponentFactory.h"
#include "objects/pictures/PictureObjectKinds.h"
#include "platform/base/core/Exception.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "platform/base/system/MessageBox.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {
class SilentBoxes : public kv::MessageBoxService {
public:
    int Show(const kv::MessageBoxRequest&) override { return IDOK; }
};

constexpr int kKinds[] = {7, 13, 14, 39, 40, 42, 43, 48};
constexpr int kVersions[] = {1000000, 10000024, 10000044, 10000051, 10000061, 10000068, 10000078, 10000086};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentBoxes silent;
    static kv::MessageBoxService* previous = kv::SetMessageBoxService(&silent);
    static const bool registered = (kv::RegisterPictureObjectKinds(), true);
    (void)previous;
    (void)registered;
    if (size < 2) {
        return 0;
    }
    const int code = kKinds[data[0] % (sizeof kKinds / sizeof kKinds[0])];
    const int version = kVersions[data[1] % (sizeof kVersions / sizeof kVersions[0])];
    std::unique_ptr<CComponentBase> object(kv::CreateComponent(code, nullptr));
    if (!object) {
        return 0;
    }
    CMemFile file(std::string(reinterpret_cast<const char*>(data + 2), size - 2));
    file.SetFilePath(u"/nonexistent/kv-fuzz/course.ksv");
    try {
        CArchive ar(&file, CArchive::load);
        object->SetVersionRead(version);
        object->SerializeComponent(ar);
    } catch (CException&) {
    }
    return 0;
}
