// Opens arbitrary bytes as a course file with the real page-object kinds, so that the records of
// the button, link, shapes, line, media, video and comments kinds are read from damaged data. The
// open either succeeds or reports a damaged file; nothing may crash, leak or read out of bounds.
#include "document/KestrovaDoc.h"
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
    doc.OpenCourseBytes(std::string(reinterpret_cast<const char*>(data), size),
                        u"/nonexistent/kv-fuzz/course.ksv");
    kv::SetCoursePageSize(1008, 680);
    return 0;
}
