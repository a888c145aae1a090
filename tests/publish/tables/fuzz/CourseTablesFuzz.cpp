// Opens arbitrary bytes as a course file and writes its pages and keys scripts: damaged review
// records, branch records and screen trees may give odd tables but never a crash.
#include "document/CourseTree.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/PublishFile.h"
#include "publish/tables/KeysScript.h"
#include "publish/tables/PagesScript.h"
#include "questions/ComponentQuestion.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
class SilentBoxes : public kv::MessageBoxService {
public:
    int Show(const kv::MessageBoxRequest&) override { return IDOK; }
};

// Every question counts as complete, damaged or not, so each one reaches the answer table.
void MarkQuestionsComplete(CKestrovaDoc& doc) {
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        const CMetaMPage* screen = doc.Screens.GetNext(pos);
        for (POSITION at = screen->Components.GetHeadPosition(); at != nullptr;) {
            if (auto* question = dynamic_cast<CComponentQuestion*>(screen->Components.GetNext(at))) {
                question->SetValid(TRUE, FALSE);
            }
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentBoxes silent;
    static kv::MessageBoxService* previous = kv::SetMessageBoxService(&silent);
    (void)previous;
    CKestrovaDoc doc;
    if (!doc.OpenCourseBytes(std::string(reinterpret_cast<const char*>(data), size),
                             u"/nonexistent/kv-fuzz/course.ksv")) {
        return 0;
    }
    MarkQuestionsComplete(doc);
    kv::CourseTree tree;
    tree.Fill(doc);
    kv::NumberScreens(tree, doc);
    kv::AssignScreenIds(tree, doc, !kv::TreeHasMainMenu(tree));
    kv::StringOutput out;
    kv::tables::WritePagesScript(doc, &tree, out);
    kv::tables::WriteKeysScript(doc, out);
    return 0;
}
