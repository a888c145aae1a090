// Any bytes as a stored media object: byte 0 picks the kind, byte 1 the course-file version, the
// rest is the record after its type code. Loading reads what it can and stops with the archive's
// exception; it opens or writes no file.
#include "objects/ComponentBase.h"
#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/media/MediaObjectKinds.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (kv::RegisterMediaObjectKinds(), true);
    (void)registered;
    if (size < 2) {
        return 0;
    }
    constexpr int kKinds[] = {kv::kVideo,     kv::kFlashVideo,  kv::kPDF,  kv::kAudio,
                              kv::kSlideshow, kv::kSilverlight, kv::kHTML5};
    constexpr int kVersions[] = {1000000, 1000005, 1000006, 1000008, 10000019, 10000021, 10000061, 10000086};
    const int code = kKinds[data[0] % std::size(kKinds)];
    const int version = kVersions[data[1] % std::size(kVersions)];
    std::unique_ptr<CComponentBase> object(kv::CreateComponent(code, nullptr));
    CMemFile file(std::string(reinterpret_cast<const char*>(data + 2), size - 2));
    file.SetFilePath(u"/nonexistent/kv-fuzz/course.ksv");
    try {
        CArchive ar(&file, CArchive::load);
        object->SetVersionRead(version);
        object->SerializeComponent(ar);
    } catch (CException&) {
    }
    kv::TextFieldDump dump;
    object->DumpFields(dump);
    return 0;
}
