// Reads arbitrary bytes as what a paste of copied links brings: as the link records beside rich
// text (into a text holding marked links, and rewritten as link codes for the rich-text control),
// and as the rich text itself (link fields turned into marked links, marked links into fields).
// Every record added stands for a marked link found again; the rewritten RTF reads back; nothing
// may crash, leak or read out of bounds.
#include "objects/text/CopiedLinkCodes.h"
#include "objects/text/CopiedLinks.h"
#include "objects/text/LinkMarkup.h"
#include "platform/rtf/RichEditModel.h"
#include "platform/rtf/RtfReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
constexpr const char16_t* kMarkedText = u"Go [0002#there#0002] and [0003#back#0003]";

void MarkedText(kv::rtf::RichEditModel& m) {
    m.SetWindowText(kMarkedText);
    for (int at : {3, 14, 25, 35}) {
        kv::links::SetHidden(m, at, at + 6, true);
    }
}

// The records of the marked text above, as a copy of it carries them.
const std::string& CopiedRecords() {
    static const std::string bytes = [] {
        kv::rtf::RichEditModel m;
        MarkedText(m);
        kv::LinkList records;
        for (int n : {2, 3}) {
            auto r = std::make_unique<CURLLink>();
            r->Number = n;
            r->Kind = n == 2 ? 0 : 1;
            r->Address = u"https://example.org/";
            r->TargetScreenId = 7;
            records.push_back(std::move(r));
        }
        return kv::CopyLinkRecords(m, 0, m.GetTextLength(), records);
    }();
    return bytes;
}

void CheckRecords(const kv::rtf::RichEditModel& m, const kv::LinkList& records, int added) {
    if (added < 0 || records.size() != static_cast<size_t>(added)) {
        std::abort();
    }
    for (const auto& r : records) {
        if (kv::links::Find(m, kv::links::Prefix(r->Number), 0) < 0 ||
            kv::links::Find(m, kv::links::Suffix(r->Number), 0) < 0) {
            std::abort();
        }
    }
}

// What the rewriting made of rtf, when it changed it, is RTF that reads.
void CheckRewritten(const std::string& rewritten, const std::string& rtf) {
    kv::rtf::Story s;
    if (rewritten != rtf && !kv::rtf::ReadRtf(rewritten, s)) {
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        // The bytes as records beside a marked text.
        kv::rtf::RichEditModel m;
        MarkedText(m);
        kv::LinkList records;
        int next = 0;
        const int added =
            kv::PasteLinkRecords(m, 0, m.GetTextLength(), bytes, kv::TextLinkRecords{&records, &next});
        CheckRecords(m, records, added);
        if (added > 2) {
            std::abort();
        }
        kv::rtf::RichEditModel copy;
        MarkedText(copy);
        copy.SetSel(0, -1);
        const std::string rtf = copy.GetSelectionRTF().ToUtf8();
        CheckRewritten(kv::MarkedLinksAsCodes(rtf, bytes), rtf);
    }
    {
        // The bytes as rich text pasted into a classic text, with and without records.
        kv::rtf::RichEditModel m;
        m.SetWindowText(u"See: ");
        m.SetSel(5, 5);
        m.ReplaceSelWithRTF(CString::FromUtf8(bytes), TRUE);
        kv::LinkList records;
        int next = 0;
        const int added =
            kv::PasteCodedLinks(m, 5, m.GetTextLength(), bytes, kv::TextLinkRecords{&records, &next});
        CheckRecords(m, records, added);
        CheckRewritten(kv::MarkedLinksAsCodes(bytes, CopiedRecords()), bytes);
    }
    return 0;
}
