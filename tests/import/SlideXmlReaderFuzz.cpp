// Any bytes as slides.export.xml: read into records and walked through the enumerators; nothing
// may crash, leak or read out of bounds.
#include "import/SlideXmlReader.h"
#include "shell/CoursePage.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool page = (kv::SetCoursePageSize(1008, 680), true);
    (void)page;
    const std::unique_ptr<DocumentFromXML> d =
        ReadSlideXmlBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!d) {
        return 0;
    }
    for (PageFromXML* p = d->GetNextPage(TRUE); p != nullptr; p = d->GetNextPage(FALSE)) {
        for (ObjectFromXML* o = p->GetNextObject(TRUE); o != nullptr; o = p->GetNextObject(FALSE)) {
            for (FragmentFromXML* f = o->GetNextFragment(TRUE); f != nullptr; f = o->GetNextFragment(FALSE)) {
                if (f->GetText().GetLength() < 0) {
                    __builtin_trap();
                }
            }
        }
    }
    return 0;
}
