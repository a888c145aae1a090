#include "publish/tables/RemediationBlocks.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "publish/engine/InstalledFiles.h"
#include "publish/engine/PublishFile.h"
#include "publish/engine/TextEscaping.h"
#include "questions/ComponentRemediation.h"
#include "shell/TextFiles.h"

namespace kv::tables {
namespace {
constexpr const char16_t* kInstanceTemplate = u"source/PlaceHolderText/remediation/rem_instance.txt";

void WriteInstalledBlock(const char16_t* relative, TextOutput& out) {
    CString text;
    if (ReadTextFile(InstalledPath(relative), text)) {
        out.WriteString(text);
    }
}
} // namespace

CString QuotedPublishId(const CMetaMPage* screen) {
    return u"\"" + JsStringEscape(screen->GetPublishId()) + u"\"";
}

CString PublishIdList(const std::vector<CMetaMPage*>& screens) {
    CString text = u"[";
    for (size_t k = 0; k < screens.size(); ++k) {
        text += (k > 0 ? CString(u",") : CString()) + QuotedPublishId(screens[k]);
    }
    return text + u"]";
}

void BuildRemediationInstance(const CKestrovaDoc& doc, CComponentRemediation& record, const CMetaMPage* start,
                              const ReviewPlace& place, int& counter, CString& out) {
    if (place.trigger == nullptr) {
        out.Empty();
        return;
    }
    CString text;
    if (!ReadTextFile(InstalledPath(kInstanceTemplate), text)) {
        ++counter;
        return;
    }
    CList<int, int> ids;
    record.GetQuestionScreens(ids);
    std::vector<CMetaMPage*> questions;
    for (POSITION pos = ids.GetHeadPosition(); pos != nullptr;) {
        if (CMetaMPage* question = doc.FindScreen(ids.GetNext(pos))) {
            questions.push_back(question);
        }
    }
    if (questions.empty()) {
        return;
    }
    auto idOf = [&doc](int id) {
        const CMetaMPage* s = id >= 0 ? doc.FindScreen(id) : nullptr;
        return s != nullptr ? JsStringEscape(s->GetPublishId()) : CString();
    };
    // The tree is the remediation tree's slot in the branching keys (the database tree counted).
    text.Replace(u"<~questions~>", PublishIdList(questions));
    text.Replace(u"<~num~>", CString::Formatted(u"%d", counter));
    text.Replace(u"<~tree~>", CString::Formatted(u"%d", doc.GetBranchingScreenIndex(place.remediation)));
    text.Replace(u"<~topic~>", start != nullptr ? CString::Formatted(u"p[%d][%d]", place.row, place.entry)
                                                : CString(u"\"\""));
    text.Replace(u"<~passmark~>", CString::Formatted(u"%d", record.m_nPassMark));
    text.Replace(u"<~trigger~>", QuotedPublishId(place.trigger));
    text.Replace(u"<~start~>", start != nullptr ? QuotedPublishId(start) : CString(u"\"\""));
    text.Replace(u"<~prev~>", idOf(record.GetPrevScreen()));
    text.Replace(u"<~next~>", idOf(record.GetNextScreen()));
    out = text;
    ++counter;
}

void WriteRemediationUtility(TextOutput& out) {
    WriteInstalledBlock(u"source/PlaceHolderText/remediation/rem_utility.txt", out);
}

void WriteRemediationCleanup(TextOutput& out) {
    WriteInstalledBlock(u"source/PlaceHolderText/remediation/rem_cleanup.txt", out);
}
} // namespace kv::tables
