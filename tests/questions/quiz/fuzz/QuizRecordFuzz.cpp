// Any bytes as a stored question: byte 0 picks the kind, byte 1 the course-file version, the rest
// is the record after its type code. Loading reads what it can and stops with the archive's
// exception; then the validity rules and the publisher's getters run on what was read. Nothing
// is stored, so no file is opened or written.
#include "objects/ComponentBase.h"
#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "questions/quiz/ComponentDropdown.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentLikert.h"
#include "questions/quiz/ComponentMCBranching.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/QuizQuestion.h"
#include "questions/quiz/QuizQuestionKinds.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {
void ReadPublishedData(CComponentBase* object) {
    if (auto* q = dynamic_cast<CComponentQuizQuestion*>(object)) {
        q->CheckComplete();
    }
    if (auto* choice = dynamic_cast<CComponentChoiceQuestion*>(object)) {
        choice->GetAnswerCodes();
    }
    if (auto* dropdown = dynamic_cast<CComponentDropdown*>(object)) {
        CString options[kv::kMaxDropdownOptions];
        for (int i = 0; i < kv::kParagraphSlots; ++i) {
            dropdown->GetSortedOptions(i, options);
        }
        dropdown->GetCorrectWords();
    }
    CString out;
    if (auto* likert = dynamic_cast<CComponentLikert*>(object)) {
        likert->GetWordsArray(out);
        likert->GetPublishedAnswer();
    }
    if (auto* free = dynamic_cast<CComponentFreeFormText*>(object)) {
        free->GetKeywordScript(u"key", out);
    }
    if (auto* branching = dynamic_cast<CComponentMCBranching*>(object)) {
        branching->GetAnswerCodes();
        branching->GetBranchKeyArray();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (kv::RegisterQuizQuestionKinds(), true);
    (void)registered;
    if (size < 2) {
        return 0;
    }
    constexpr int kKinds[] = {
        kv::kCompleteParagraph,  kv::kFillBlanks,   kv::kMatchPairs, kv::kMultipleChoice,
        kv::kPartIdentification, kv::kFreeFormText, kv::kLikert,     kv::kTrueFalse,
        kv::kDropdown,           kv::kMCBranching};
    constexpr int kVersions[] = {10000021, 10000022, 10000024, 10000025, 10000026, 10000028,
                                 10000047, 10000048, 10000062, 10000063, 10000071, 10000086};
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
    ReadPublishedData(object.get());
    kv::TextFieldDump dump;
    object->DumpFields(dump);
    return 0;
}
