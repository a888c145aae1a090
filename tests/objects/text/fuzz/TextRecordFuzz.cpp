// Reads arbitrary bytes as the record of a text kind, then as the text that follows it, reads
// the texts and stores the result again. Reading either succeeds or reports a damaged file; nothing may
// crash, leak or read out of bounds.
#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/FileVersions.h"
#include "objects/text/ComponentHTMLEditor.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "objects/text/ComponentTopicLabel.h"
#include "objects/text/TextFormatting.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "platform/base/system/MessageBox.h"
#include "shell/CoursePage.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {
class SilentBoxes : public kv::MessageBoxService {
public:
    int Show(const kv::MessageBoxRequest&) override { return IDOK; }
};

// The versions at which the records of these kinds change.
constexpr int kVersions[] = {1000001,  1000002,  1000004,  10000019, 10000025,
                             10000032, 10000036, 10000037, 10000039, 10000041,
                             10000057, 10000058, 10000060, 10000062, 10000071,
                             10000072, 10000074, 10000076, 10000078, kv::kCourseFileVersion};

std::unique_ptr<CComponentBase> Make(int kind) {
    switch (kind % 6) {
    case 0:
        return std::make_unique<CComponentTextbox>(nullptr);
    case 1:
    case 2:
        return std::make_unique<CComponentTextbox2>(nullptr);
    case 3:
        return std::make_unique<CComponentTable>(nullptr);
    case 4:
        return std::make_unique<CComponentTopicLabel>(nullptr);
    default:
        return std::make_unique<CComponentHTMLEditor>(nullptr);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentBoxes silent;
    static kv::MessageBoxService* previous = kv::SetMessageBoxService(&silent);
    (void)previous;
    if (size < 2) {
        return 0;
    }
    const int kind = data[0];
    const int version = kVersions[data[1] % (sizeof(kVersions) / sizeof(kVersions[0]))];
    std::unique_ptr<CComponentBase> object = Make(kind);
    object->SetVersionRead(version);
    if (kind % 6 == 2) {
        dynamic_cast<kv::TextboxRecordRole&>(*object).SetReadsClassicRecord(TRUE);
    }
    if (auto* font = dynamic_cast<kv::DefaultFontRole*>(object.get())) {
        font->SetDefaultFont(u"Arial", 12, 0);
    }
    CMemFile in(std::string(reinterpret_cast<const char*>(data + 2), size - 2));
    try {
        CArchive ar(&in, CArchive::load);
        object->SerializeComponent(ar);
        if (auto* text = dynamic_cast<kv::RichTextRole*>(object.get())) {
            CString rtf;
            ar >> rtf;
            text->SetRtf(rtf);
            text->RenumberLinks(FALSE);
        }
    } catch (CException&) {
        return 0;
    }
    // Loaded texts are read when first used: read them, as showing the object would.
    if (auto* text = dynamic_cast<kv::RichTextRole*>(object.get())) {
        text->IsTextEmpty();
    }
    if (auto* table = dynamic_cast<CComponentTable*>(object.get())) {
        for (const auto& cell : table->GetCells()) {
            kv::VisibleText(cell->Edit());
        }
    }
    CMemFile out;
    CArchive ar(&out, CArchive::store);
    object->SerializeComponent(ar);
    if (auto* text = dynamic_cast<kv::RichTextRole*>(object.get())) {
        ar << text->GetRtf();
    }
    ar.Close();
    kv::SetCoursePageSize(1008, 680);
    return 0;
}
