#include "objects/text/CopiedLinkCodes.h"

#include "objects/text/LinkMarkup.h"
#include "objects/text/TextboxLinkCodes.h"
#include "platform/rtf/RichEditModel.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <optional>
#include <string_view>

namespace kv {
namespace lm = links;

namespace {
constexpr int kMarkers = 2 * kLinkMarkerLength;

// A link of the classic text to become a field: its visible text once the markers are gone.
struct CodedRange {
    int start;
    int end;
    CString code;
};
} // namespace

std::string MarkedLinksAsCodes(const std::string& rtf, const std::string& copiedRecords) {
    LinkList records;
    if (rtf.empty() || !ReadCopiedLinkRecords(copiedRecords, records) || records.empty()) {
        return rtf;
    }
    // Read as a classic text reads a paste, hidden markers kept.
    rtf::RichEditModel m;
    m.ReplaceSelWithRTF(CString::FromUtf8(rtf), FALSE);
    std::vector<MarkedLink> marked = MarkedLinks(m, 0, m.GetTextLength());
    std::vector<MarkedLink> whole; // links standing apart, each with a record
    for (const MarkedLink& l : marked) {
        if (RecordNumbered(records, l.number) != nullptr &&
            (whole.empty() || l.prefix >= whole.back().suffix + kLinkMarkerLength)) {
            whole.push_back(l);
        }
    }
    if (whole.empty()) {
        return rtf;
    }
    // The markers go, the last link first; each earlier link loses the markers before it.
    std::vector<CodedRange> fields;
    for (size_t i = whole.size(); i-- > 0;) {
        const MarkedLink& l = whole[i];
        lm::ReplaceRange(m, l.suffix, l.suffix + kLinkMarkerLength, CString());
        lm::ReplaceRange(m, l.prefix, l.prefix + kLinkMarkerLength, CString());
        lm::SetLinkEffect(m, l.prefix, l.suffix - kLinkMarkerLength, false);
        const int shift = static_cast<int>(i) * kMarkers;
        const CString code = CodeKeepingTarget(*RecordNumbered(records, l.number));
        if (!code.IsEmpty()) {
            fields.push_back({l.prefix - shift, l.suffix - kLinkMarkerLength - shift, code});
        }
    }
    rtf::Story story = m.GetStory();
    int id = 1;
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
        if (it->end <= it->start) {
            continue;
        }
        rtf::Field f;
        f.id = id++;
        f.kind = 2;
        f.start = it->start;
        f.end = it->end;
        f.data[0] = it->code;
        f.data[1] = it->code;
        story.Fields().push_back(f);
        story.ChangeCharFormat(f.start, f.end, [](rtf::CharFormat& c) {
            c.autoColor = false;
            c.color = kLinkCodeColour;
            c.underline = true;
        });
    }
    return rtf::WriteRtf(story);
}

int PasteCodedLinks(rtf::RichEditModel& m, long start, long end, const std::string& rtf,
                    TextLinkRecords into) {
    if (rtf.empty() || into.records == nullptr || into.nextNumber == nullptr || start < 0) {
        return 0;
    }
    // The pasted text once more, now with its fields: positions count from where it landed.
    rtf::Story pasted;
    rtf::RtfReadOptions withFields;
    withFields.fields = true;
    const CString units = CString::FromUtf8(rtf);
    if (!rtf::ReadRtf(std::u16string_view(units.str()), pasted, withFields)) {
        return 0;
    }
    const CHARRANGE sel = m.GetSel();
    int shift = 0;
    int taken = 0; // end of the last field made a link: fields inside it stay as they are
    int added = 0;
    for (const rtf::Field& f : pasted.Fields()) {
        if (f.kind != 2 || f.start < taken || f.end <= f.start || start + f.end > end) {
            continue;
        }
        const std::optional<CURLLink> values = LinkFromCode(f.data[1]);
        const int a = static_cast<int>(start) + f.start + shift;
        const int b = static_cast<int>(start) + f.end + shift;
        const CString text(std::u16string(pasted.Slice(f.start, f.end)));
        const int n = LinkMarkup<CURLLink>(m, *into.records, *into.nextNumber).NewNumber();
        if (!values || n < 0 || m.GetTextRange(a, b) != text) {
            continue;
        }
        lm::ReplaceRange(m, b, b, lm::Suffix(n));
        lm::ReplaceRange(m, a, a, lm::Prefix(n));
        lm::SetLinkEffect(m, a, a + kLinkMarkerLength, false);
        lm::SetLinkEffect(m, b + kLinkMarkerLength, b + kMarkers, false);
        lm::SetHidden(m, a, a + kLinkMarkerLength, true);
        lm::SetHidden(m, b + kLinkMarkerLength, b + kMarkers, true);
        lm::SetLinkEffect(m, a + kLinkMarkerLength, b + kLinkMarkerLength, true);
        auto record = std::make_unique<CURLLink>(*values);
        record->Number = n;
        record->Text = text;
        record->TextPosition = a + kLinkMarkerLength;
        into.records->push_back(std::move(record));
        *into.nextNumber = n + 1;
        shift += kMarkers;
        taken = f.end;
        ++added;
    }
    // The caret after the paste stays after it.
    const auto moved = [&](long p) { return p >= end ? p + shift : p; };
    m.SetSel(moved(sel.cpMin), moved(sel.cpMax));
    return added;
}
} // namespace kv
