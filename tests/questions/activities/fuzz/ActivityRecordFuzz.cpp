// Any bytes as a stored activity: byte 0 picks the kind, byte 1 the course-file version, the rest
// is the record after its type code. Loading reads what it can and stops with the archive's
// exception; then the validity rule, the data file's text, the snippet's placeholders and the
// field dump run on what was read. Nothing is stored, so no file is opened or written.
#include "objects/ComponentBase.h"
#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "questions/activities/ActivityKinds.h"
#include "questions/activities/DataActivity.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (kv::RegisterActivityKinds(), true);
    (void)registered;
    if (size < 2) {
        return 0;
    }
    constexpr int kKinds[] = {kv::kCrossword, kv::kHangman, kv::kWordsearch, kv::kTicTacKnow,
                              kv::kMemory,    kv::kJigsaw,  kv::kSlider,     kv::kFlashQuestion};
    constexpr int kVersions[] = {1000007, 1000008, 10000019, 10000048, 10000086};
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
    object->UpdateData(FALSE);
    if (auto* activity = dynamic_cast<CComponentDataActivity*>(object.get())) {
        activity->GetDataFileText();
    }
    if (auto* activity = dynamic_cast<CComponentActivity*>(object.get())) {
        CString text =
            u"<~left~><~top~><~width~><~height~><~timer~><~mins~><~data~><~sfx~><~button~><~label~>"
            u"<~res~><~clue~><~score~><~inst~><~prev~><~vres~><~hres~><~num~><~src~><~bgColour~>"
            u"<~ver~><~vars~><~wmode~>";
        activity->ReplacePlaceholders(text);
    }
    kv::TextFieldDump dump;
    object->DumpFields(dump);
    return 0;
}
