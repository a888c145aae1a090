// Screens from the tagged text of slides.export.txt: every value between its start and end
// marker, pages and objects numbered from 0; rectangles and sizes at the page scale.
#include "import/PPT2KVPage.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/BuilderSupport.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/rtf/RichTextControl.h"
#include "shell/CoursePage.h"
#include "shell/Scaling.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace {
// The numbers of a RECT value, missing ones 0.
void TaggedNumbers(const CString& value, double (&out)[4]) {
    // The numbers are separated by tabs. "10\t20\t300\t40" gives 10, 20, 300 and 40, while
    // "10\t20" gives 10, 20, 0 and 0.
    const std::string text = value.ToUtf8();
    size_t at = 0;
    for (double& v : out) {
        v = 0;
        if (at > text.size()) {
            continue;
        }
        const size_t tab = text.find('\t', at);
        const std::string part = text.substr(at, tab == std::string::npos ? std::string::npos : tab - at);
        char* end = nullptr;
        const double d = std::strtod(part.c_str(), &end);
        // Values that are not finite or reach ten million in size count as 0, so the sum x + w
        // formed later in GetTaggedRect stays below twenty million and fits an int.
        v = std::isfinite(d) && std::fabs(d) < 1e7 ? d : 0;
        // One past the size means that no field is left. A text ending in a tab leaves the
        // position at the size itself, which is still valid for substr and reads as an empty
        // field, so 0.
        at = tab == std::string::npos ? text.size() + 1 : tab + 1;
    }
}

// One more than the largest number behind the marker in the text (0 for none): no count can
// ask for more chunks than the text holds.
int TaggedChunkLimit(const CString& text, const CString& marker) {
    // Objects numbered 0, 2 and 7 give 8, so a loop that stays below the limit reaches number 7
    // and passes the gaps. The COUNT marker starts with the same prefix but has no digit behind
    // it, so it is skipped. Capping the number before adding 1 keeps the result within an int.
    long limit = 0;
    for (int at = text.Find(marker); at >= 0; at = text.Find(marker, at + marker.GetLength())) {
        const CString rest = text.Mid(at + marker.GetLength(), 12);
        if (!rest.IsEmpty() && rest.GetAt(0) >= u'0' && rest.GetAt(0) <= u'9') {
            limit = std::max(limit, std::min(SlideXmlLeadingInteger(rest), 1L << 30) + 1);
        }
    }
    return static_cast<int>(limit);
}

bool TaggedFileHasBytes(const CString& path) {
    // The error code overloads report a missing or odd path as FALSE instead of throwing. On an
    // error file_size returns the largest value, which would pass the test for more than 0, so ec
    // is tested after it.
    std::error_code ec;
    const auto p = std::filesystem::u8path(path.ToUtf8());
    return std::filesystem::is_regular_file(p, ec) && std::filesystem::file_size(p, ec) > 0 && !ec &&
           ::access(path.ToUtf8().c_str(), R_OK) == 0;
}
} // namespace

// Takes the first occurrence of both markers. On FALSE the value is left untouched, which lets
// callers set a default beforehand. An end marker that does not lie behind the start marker gives
// an empty value and still TRUE.
BOOL CPPT2KVPage::GetTaggedText(const CString& start, const CString& end, const CString& text,
                                CString& value) {
    const int s = text.Find(start);
    const int e = text.Find(end);
    if (s < 0 || e < 0) {
        return FALSE;
    }
    const int from = s + start.GetLength();
    value = e > from ? text.Mid(from, e - from) : CString();
    return TRUE;
}

// A missing marker leaves the value as it was, so GetTaggedFont can tell a font without a colour
// from one whose colour is 0.
BOOL CPPT2KVPage::GetTaggedLong(const CString& start, const CString& end, const CString& text, long& value) {
    CString t;
    if (!GetTaggedText(start, end, text, t)) {
        return FALSE;
    }
    value = SlideXmlLeadingInteger(t);
    return TRUE;
}

BOOL CPPT2KVPage::GetTaggedInt(const CString& start, const CString& end, const CString& text, int& value) {
    long v = 0;
    if (!GetTaggedLong(start, end, text, v)) {
        return FALSE;
    }
    // A long can be wider than an int, so a value outside the int range becomes the nearest limit
    // instead of wrapping.
    value = static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
    return TRUE;
}

// The type is compared without regard to case. A missing or unknown type gives kTaggedNoObject,
// for which BuildTaggedObject builds nothing.
CPPT2KVPage::TaggedType CPPT2KVPage::GetTaggedObjectType(const CString& chunk) {
    CString type;
    if (!GetTaggedText(u"@START-TYPE@", u"@END-TYPE@", chunk, type)) {
        return kTaggedNoObject;
    }
    if (type.CompareNoCase(u"Text") == 0) {
        return kTaggedTextObject;
    }
    if (type.CompareNoCase(u"Picture") == 0) {
        return kTaggedPictureObject;
    }
    return kTaggedNoObject;
}

// Besides returning the scaled rectangle, this widens the page's extents, which
// BuildScreenFromTaggedPage uses to centre the screen. The extents stay in unscaled units. Calling
// it for an object that is not placed would shift the whole page.
CRect CPPT2KVPage::GetTaggedRect(const CString& chunk) {
    CString value;
    if (!GetTaggedText(u"@START-RECT@", u"@END-RECT@", chunk, value)) {
        return CRect(0, 0, 0, 0);
    }
    double n[4];
    TaggedNumbers(value, n);
    const double x = n[0], y = n[1], w = n[2], h = n[3];
    m_nExtentRight = std::max(m_nExtentRight, static_cast<int>(x + w));
    m_nExtentBottom = std::max(m_nExtentBottom, static_cast<int>(y + h));
    const double s = kv::GetMaxScale();
    const int left = static_cast<int>(s * x);
    const int top = static_cast<int>(s * y);
    // Position and size are scaled and cut to whole numbers separately. At scale 1.5, x = 3 and w
    // = 3 give left 4 and width 4, so right is 8, not 9.
    return CRect(left, top, left + static_cast<int>(s * w), top + static_cast<int>(s * h));
}

// Tags that are missing leave the defaults of FragmentFont in place, and a default size is scaled
// like a given one.
FragmentFont CPPT2KVPage::GetTaggedFont(const CString& chunk) {
    FragmentFont font;
    CString face;
    if (GetTaggedText(u"@START-FONT-NAME@", u"@END-FONT-NAME@", chunk, face)) {
        font.face = face;
    }
    int size = 0;
    if (GetTaggedInt(u"@START-FONT-SIZE@", u"@END-FONT-SIZE@", chunk, size)) {
        font.size = size;
    }
    long colour = 0;
    if (GetTaggedLong(u"@START-FONT-COLOR@", u"@END-FONT-COLOR@", chunk, colour)) {
        font.colour = static_cast<COLORREF>(colour);
    }
    font.size = static_cast<int>(std::clamp(static_cast<double>(font.size) * kv::GetMaxScale(), -1e6, 1e6));
    // Sizes below 11 after scaling, zero and negative ones included, become 10. Size 12 at scale
    // 0.5 is 6 and ends as 10.
    if (font.size < 11) {
        font.size = 10;
    }
    return font;
}

// The text is looked for first, so a chunk without it takes no text file number and adds nothing
// to the page's extents.
CComponentBase* CPPT2KVPage::BuildTaggedTextBox(const CString& chunk) {
    CString text;
    if (!GetTaggedText(u"@START-TEXT@", u"@END-TEXT@", chunk, text)) {
        return nullptr;
    }
    CRect rect = GetTaggedRect(chunk);
    // The factor applies to the bottom coordinate, not to the height, so boxes lower on the page
    // grow more. A bottom of 500 becomes 512, whatever the top is.
    rect.bottom = static_cast<int>(static_cast<double>(rect.bottom) * 1.025);
    const FragmentFont font = GetTaggedFont(chunk);
    CString alignment;
    GetTaggedText(u"@START-ALIGNMENT@", u"@END-ALIGNMENT@", chunk, alignment);
    auto* box = new CComponentTextbox(kv::builders::Canvas());
    box->SetRtfFile(kv::builders::TextFileName(kv::builders::TakeTextFileNumber(*m_pDoc)));
    box->SetPosition(rect, TRUE);
    box->SetDefaultFontImported(font.face, font.size, font.colour);
    box->SetAlignmentByName(alignment);
    kv::rtf::RichEditModel& m = box->GetEdit();
    // Selecting from 0 to -1 covers the whole content, so ReplaceSel below replaces it instead of
    // inserting into it.
    m.SetSel(0, -1);
    // The pairs go first. If single carriage returns were replaced first, each pair would turn
    // into two line ends.
    text.Replace(u"\r\n", u"\n");
    text.Replace(u'\r', u'\n');
    m.ReplaceSel(text);
    return box;
}

CComponentBase* CPPT2KVPage::BuildTaggedTextBox2(const CString& chunk) {
    CString text;
    if (!GetTaggedText(u"@START-TEXT@", u"@END-TEXT@", chunk, text)) {
        return nullptr;
    }
    // Pairs are first reduced to a single carriage return, then each of those is expanded.
    // "a\r\nb\rc" becomes "a\rb\rc" and then "a\r\nb\r\nc", while expanding at once would double
    // the return of an existing pair.
    text.Replace(u"\r\n", u"\r");
    text.Replace(u"\r", u"\r\n");
    CRect rect = GetTaggedRect(chunk);
    rect.bottom = static_cast<int>(static_cast<double>(rect.bottom) * 1.025);
    // The margin of 5 on each side comes after the extents were recorded, so it has no part in the
    // centring.
    rect.InflateRect(5, 5);
    const FragmentFont font = GetTaggedFont(chunk);
    CString alignment;
    GetTaggedText(u"@START-ALIGNMENT@", u"@END-ALIGNMENT@", chunk, alignment);
    auto* box = new CComponentTextbox2(kv::builders::Canvas());
    box->SetRtfFile(kv::builders::TextFileName(kv::builders::TakeTextFileNumber(*m_pDoc)));
    box->SetPosition(rect, TRUE);
    box->SetDefaultFontImported(font.face, font.size, font.colour);
    box->GetControl().SetWholeText(text);
    box->SetAlignmentByName(alignment);
    return box;
}

// For a picture the text tag holds the path of the image file. A missing, empty or unreadable file
// returns before GetTaggedRect runs, so such a picture does not influence the centring.
CComponentBase* CPPT2KVPage::BuildTaggedPicture(const CString& chunk) {
    CString file;
    if (!GetTaggedText(u"@START-TEXT@", u"@END-TEXT@", chunk, file) || !TaggedFileHasBytes(file)) {
        return nullptr;
    }
    auto* picture = new CComponentImage(kv::builders::Canvas());
    picture->SetPosition(GetTaggedRect(chunk), TRUE);
    picture->SetImageFile(file);
    return picture;
}

CComponentBase* CPPT2KVPage::BuildTaggedObject(const CString& chunk) {
    switch (GetTaggedObjectType(chunk)) {
    case kTaggedTextObject:
        return m_pDoc->KeepClassicTextboxes ? BuildTaggedTextBox(chunk) : BuildTaggedTextBox2(chunk);
    case kTaggedPictureObject:
        return BuildTaggedPicture(chunk);
    default:
        return nullptr;
    }
}

// A page without an object count gives no screen, while a count of 0 gives an empty one.
CMetaMPage* CPPT2KVPage::BuildScreenFromTaggedPage(const CString& chunk) {
    int count = 0;
    if (!GetTaggedInt(u"@START-OBJECT-COUNT@", u"@END-OBJECT-COUNT@", chunk, count)) {
        return nullptr;
    }
    CMetaMPage* screen =
        NewSlideScreen(CString::Formatted(u"Slide %d", static_cast<int>(m_screens.size()) + 1));
    if (screen == nullptr) {
        return nullptr;
    }
    // The extents belong to one page. Without this reset a large page would shift the pages after
    // it.
    m_nExtentRight = -1;
    m_nExtentBottom = -1;
    count = std::min(count, TaggedChunkLimit(chunk, u"@START-OBJECT-"));
    for (int j = 0; j < count; ++j) {
        CString object;
        // The closing @ is part of the marker, so number 1 does not match number 10.
        if (!GetTaggedText(CString::Formatted(u"@START-OBJECT-%d@", j),
                           CString::Formatted(u"@END-OBJECT-%d@", j), chunk, object)) {
            continue;
        }
        if (CComponentBase* built = BuildTaggedObject(object)) {
            kv::builders::AddToScreen(screen, built);
        }
    }
    const double s = kv::GetMaxScale();
    // The panel height is added unscaled. With scale 1, a page of 1000 by 700, extents of 800 and
    // 500 and a panel of 40, the shift is (1000 - 800) / 2 = 100 across and (700 - 540) / 2 = 80
    // down. Content larger than the page gives a negative shift.
    const int bottom = static_cast<int>(m_nExtentBottom * s) + kv::GetTopPanelHeight();
    const int dx = static_cast<int>((kv::GetCoursePageWidth() - s * m_nExtentRight) / 2);
    const int dy = (kv::GetCoursePageHeight() - bottom) / 2;
    screen->OffsetAllComponents(dx, dy);
    return screen;
}

// FALSE means that the document markers or the page count are missing. Pages that are absent or
// give no screen are passed over, so TRUE does not promise that a screen was made.
BOOL CPPT2KVPage::BuildScreensFromTaggedDocument(const CString& text) {
    CString document;
    int pages = 0;
    if (!GetTaggedText(u"@START-DOC@", u"@END-DOC@", text, document) ||
        !GetTaggedInt(u"@START-PAGE-COUNT@", u"@END-PAGE-COUNT@", document, pages)) {
        return FALSE;
    }
    pages = std::min(pages, TaggedChunkLimit(document, u"@START-PAGE-"));
    for (int i = 0; i < pages; ++i) {
        CString page;
        if (!GetTaggedText(CString::Formatted(u"@START-PAGE-%d@", i), CString::Formatted(u"@END-PAGE-%d@", i),
                           document, page)) {
            continue;
        }
        if (CMetaMPage* screen = BuildScreenFromTaggedPage(page)) {
            ShowNewScreen(screen);
        }
    }
    return TRUE;
}
