/*
 * Moves link records along with copied rich text. Links are recognised by their hidden markers in
 * the text, and a marker's number leads to its record. For a copy, the selection can first be
 * widened to whole links, then the records of the marked links are written to bytes. A paste
 * decodes those bytes, gives each link that has a record a new number in the receiving text, and
 * rewrites both markers to match.
 */
#include "objects/text/CopiedLinks.h"

#include "objects/FileVersions.h"
#include "objects/text/LinkMarkup.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace kv {
namespace lm = links;

const char16_t* const kLinkRecordsFormatName = u"application/x-kestrova-link-records";

std::vector<MarkedLink> MarkedLinks(const rtf::RichEditModel& m, long start, long end) {
    std::vector<MarkedLink> found;
    const int a = static_cast<int>(std::max(0L, start));
    const CString text = m.GetTextRange(a, end);
    constexpr int kLen = kLinkMarkerLength;
    // A candidate needs room for two markers, so the scan stops when fewer than 12 characters
    // remain.
    for (int i = text.Find(u'['); i >= 0 && i + 2 * kLen <= text.GetLength(); i = text.Find(u'[', i + 1)) {
        const int n = lm::MarkerNumber(text.Mid(i, kLen), '[');
        if (n < 0 || !lm::AllHidden(m, a + i, a + i + kLen)) {
            continue;
        }
        // Only the first suffix with this number after the prefix is tested; if it is not hidden,
        // the link is left out. With a prefix at 10 and a four-letter text, the suffix is at 20.
        const int j = text.Find(lm::Suffix(n), i + kLen);
        if (j >= 0 && lm::AllHidden(m, a + j, a + j + kLen)) {
            found.push_back({n, a + i, a + j});
        }
    }
    return found;
}

bool ReadCopiedLinkRecords(const std::string& copied, LinkList& into) {
    into.clear();
    try {
        CMemFile file(copied);
        CArchive ar(&file, CArchive::load);
        // The bytes are read as kCourseFileVersion data, so what StoreLinks writes must match what
        // LoadLinks expects for that version.
        LoadLinks(ar, into, kCourseFileVersion, kCourseFileVersion);
    } catch (std::exception&) {
        // Records read before the failure are discarded too, so a caller sees either the full list
        // or none.
        into.clear();
        return false;
    }
    return true;
}

// The list keeps ownership, so the pointer is valid only while the record stays in it. With
// duplicate numbers the first record wins.
const CURLLink* RecordNumbered(const LinkList& records, int number) {
    for (const auto& r : records) {
        if (r->Number == number) {
            return r.get();
        }
    }
    return nullptr;
}

namespace {
// The four digits stand at offsets 1 to 4 in both marker kinds. Replacing them with four others,
// as "[0002#" becomes "[0015#", keeps the length, so positions found earlier stay valid.
void RenumberMarker(rtf::RichEditModel& m, int at, int number) {
    m.SetSel(at + 1, at + 5);
    m.ReplaceSel(CString::Formatted("%04d", number), FALSE);
    lm::SetHidden(m, at, at + kLinkMarkerLength, true);
}
} // namespace

CHARRANGE WithWholeLinks(const rtf::RichEditModel& m, long start, long end) {
    constexpr int kLen = kLinkMarkerLength;
    int a = static_cast<int>(start), b = static_cast<int>(end);
    if (a >= kLen && lm::AllHidden(m, a - kLen, a)) {
        const int n = lm::MarkerNumber(m.GetTextRange(a - kLen, a), '[');
        const int q = n < 0 ? -1 : lm::Find(m, lm::Suffix(n), a);
        // The selection must reach the link's end, or it is not widened. For "[0007#word#0007]" at
        // 0, selecting 6 to 10 gives q = 10 and the range 0 to 16.
        if (q >= 0 && q <= b && lm::AllHidden(m, q, q + kLen)) {
            a -= kLen;
            b = std::max(b, q + kLen);
        }
    }
    // Covers a selection that ends with a link's text but may start before the link. An empty
    // selection is not widened here.
    if (b > a && b + kLen <= m.GetTextLength() && lm::AllHidden(m, b, b + kLen)) {
        const int n = lm::MarkerNumber(m.GetTextRange(b, b + kLen), ']');
        const int p = n < 0 ? -1 : lm::FindBack(m, lm::Prefix(n), b);
        if (p >= 0 && p + kLen >= a && lm::AllHidden(m, p, p + kLen)) {
            a = std::min(a, p);
            b += kLen;
        }
    }
    return CHARRANGE{a, b};
}

std::string CopyLinkRecords(const rtf::RichEditModel& m, long start, long end, const LinkList& records) {
    LinkList copied;
    for (const MarkedLink& l : MarkedLinks(m, start, end)) {
        if (const CURLLink* r = RecordNumbered(records, l.number);
            r != nullptr && !RecordNumbered(copied, l.number)) {
            copied.push_back(std::make_unique<CURLLink>(*r));
        }
    }
    if (copied.empty()) {
        return std::string();
    }
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    StoreLinks(ar, copied);
    // Closing flushes the archive into the memory file, so it must come before Bytes().
    ar.Close();
    return file.Bytes();
}

int PasteLinkRecords(rtf::RichEditModel& m, long start, long end, const std::string& copied,
                     TextLinkRecords into) {
    if (copied.empty() || into.records == nullptr || into.nextNumber == nullptr) {
        return 0;
    }
    LinkList incoming;
    if (!ReadCopiedLinkRecords(copied, incoming)) {
        return 0;
    }
    const CHARRANGE sel = m.GetSel();
    int added = 0;
    // The links are listed once, before any renumbering. A link changed from 2 to 3 is therefore
    // not mistaken for an incoming link 3 later in the loop.
    for (const MarkedLink& l : MarkedLinks(m, start, end)) {
        const CURLLink* values = RecordNumbered(incoming, l.number);
        // Asked anew for each link, because the record added in the previous pass raises the next
        // number.
        const int n = LinkMarkup<CURLLink>(m, *into.records, *into.nextNumber).NewNumber();
        if (values == nullptr || n < 0) {
            continue;
        }
        RenumberMarker(m, l.prefix, n);
        RenumberMarker(m, l.suffix, n);
        const int first = l.prefix + kLinkMarkerLength;
        lm::SetLinkEffect(m, first, l.suffix, true);
        auto record = std::make_unique<CURLLink>(*values);
        record->Number = n;
        record->Text = m.GetTextRange(first, l.suffix);
        record->TextPosition = first;
        into.records->push_back(std::move(record));
        *into.nextNumber = n + 1;
        ++added;
    }
    // Renumbering moved the selection; it can be put back unshifted because the text length did
    // not change.
    m.SetSel(sel);
    return added;
}
} // namespace kv
