// Any bytes as slides.export.txt: read in the ANSI code page and built into screens of a course
// without an editor; nothing may crash, leak or loop without end.
#include "import/PPT2KVPage.h"

#include "document/KestrovaDoc.h"
#include "platform/base/strings/CodePage.h"
#include "platform/base/system/MessageBox.h"
#include "shell/CoursePage.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
class TaggedFuzzBoxes : public kv::MessageBoxService {
public:
    int Show(const kv::MessageBoxRequest&) override { return IDOK; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TaggedFuzzBoxes silent;
    static kv::MessageBoxService* previous = kv::SetMessageBoxService(&silent);
    (void)previous;
    kv::SetCoursePageSize(1008, 680);
    CKestrovaDoc doc;
    doc.KeepClassicTextboxes = size % 2 == 0 ? TRUE : FALSE;
    CPPT2KVPage importer(&doc);
    importer.BuildScreensFromTaggedDocument(
        kv::AnsiToString(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
