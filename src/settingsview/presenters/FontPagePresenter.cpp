/*
 * Runs a font settings page for one kind of text, such as the main body or the banner. m_kind is
 * the index into the document's font arrays, so SetPageType has to be called before the page is
 * loaded or a choice is stored. Sizes, families and weights come from fixed rows: choosing a row
 * stores its text, and loading looks the stored text up to find the row again. Changes of the main
 * body's face or size are also passed on to the font toolbar.
 */
#include "settingsview/presenters/FontPagePresenter.h"

#include "document/KestrovaDoc.h"
#include "platform/base/strings/TextNumbers.h"
#include "settingsview/presenters/ListSearch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kv::settings {
namespace {
const char16_t* const kFontPageClassNames[] = {u"CPropPageFonts",  u"CPropPageFonts2", u"CPropPageFonts",
                                               u"CPropPageFonts4", u"CPropPageFonts5", u"CPropPageFonts6"};
constexpr const char16_t* kThemeNote = u"Note:  changing the theme may also change this font.";
} // namespace

// Row r holds the number r + 7, so row 5 is "12" and the last of the 94 rows is "100". The list is
// built on the first call and then shared, so the returned reference stays valid.
const std::vector<CString>& FontSizeRows() {
    static const std::vector<CString> rows = [] {
        std::vector<CString> out;
        for (int i = 7; i <= 100; ++i) {
            CString s;
            s.Format("%d", i);
            out.push_back(s);
        }
        return out;
    }();
    return rows;
}

const std::vector<CString>& FontFamilyRows() {
    static const std::vector<CString> rows = {
        u"Arial, Helvetica, sans-serif", u"\"Times New Roman\", Times, serif",
        u"\"Courier New\", Courier, monospace", u"\"Comic Sans MS\", \"Lucida Handwriting\", cursive"};
    return rows;
}

// The order matters: FontWeightValue pairs these rows with its numbers by position.
const std::vector<CString>& FontWeightRows() {
    static const std::vector<CString> rows = {u"lighter", u"normal", u"bold", u"bolder"};
    return rows;
}

// Ignores case, so "Bold" gives 700. Text that matches no row, empty text included, counts as
// normal, 400.
int FontWeightValue(const CString& weight) {
    static const int values[] = {100, 400, 700, 900};
    for (size_t i = 0; i < FontWeightRows().size(); ++i) {
        if (weight.CompareNoCase(FontWeightRows()[i]) == 0) {
            return values[i];
        }
    }
    return 400;
}

// A kind without a case of its own gets an empty label.
CString FontTabLabel(int kind) {
    switch (kind) {
    case kFontMainBody:
        return u"   Main body     ";
    case kFontCourseName:
        return u" Course name  ";
    case kFontGlossary:
        return u"    Glossary       ";
    case kFontBanner:
        return u"     Banner       ";
    case kFontFooter:
        return u"     Footer       ";
    default:
        return CString();
    }
}

FontPagePresenter::FontPagePresenter(CKestrovaDoc& doc, std::vector<CString> faces)
    : PagePresenter(doc, kControlCount), m_faces(std::move(faces)) {}

// A kind outside 0 to 5 is refused and m_kind stays as it was, which keeps the array indexes in
// range. The message names the class for the current kind, not for the refused one.
bool FontPagePresenter::SetPageType(int kind) {
    if (kind < 0 || kind > 5) {
        if (showMessage) {
            showMessage(CString(u"void ") + CString(kFontPageClassNames[m_kind]) +
                        u"::SetPageType(fontPageType pt)\n default reach");
        }
        return false;
    }
    m_kind = kind;
    return true;
}

// The course name has no family controls, the glossary no weight or colour, and the import box
// belongs to the main body alone.
bool FontPagePresenter::Shows(int control) const {
    switch (control) {
    case kFamilyHint:
    case kFamily:
        return m_kind != kFontCourseName;
    case kImport:
        return m_kind == kFontMainBody;
    case kWeightLabel:
    case kWeight:
    case kColourLabel:
    case kColour:
        return m_kind != kFontGlossary;
    default:
        return true;
    }
}

// Resets the entries of this page's kind, but UseSourceDocumentFonts is a single flag for the
// course, so setting up any kind clears it.
void FontPagePresenter::SetDefaults() {
    CKestrovaDoc& doc = Doc();
    const int i = m_kind;
    doc.FontName[i] = u"Arial";
    doc.FontSize[i] = 3;
    doc.FontColor[i] = 0;
    doc.FontFamily[i] = kv::kDefaultFontFamily;
    // The larger of the two ratios to a 1008 by 680 page sets the scale. At that size it is 1,
    // giving 12 points for the main body and 24 for the course name; at 2016 by 1360 it is 2,
    // giving 20 and 44.
    const double s = std::max(doc.CourseWidth / 1008.0, doc.CourseHeight / 680.0);
    // Other kinds keep the point size that the document already has.
    if (i == kFontMainBody || i == kFontCourseName) {
        CString size;
        size.Format("%d", static_cast<int>(s * (i == kFontMainBody ? 8 : 20) + 4));
        doc.FontSizePoints[i] = size;
    }
    doc.FontWeight[i] = i == kFontMainBody ? u"normal" : u"bold";
    doc.UseSourceDocumentFonts = 0;
    LoadFromDocument();
    m_setUp = true;
}

void FontPagePresenter::LoadFromDocument() {
    CKestrovaDoc& doc = Doc();
    const int i = m_kind;
    int face = FindListText(m_faces, doc.FontName[i]);
    // For a face that is not in the list, the optional resolveFace may supply a name that is. Just
    // the selected row depends on it: the text below still shows the document's own name, and
    // nothing is stored.
    if (face < 0 && resolveFace) {
        face = FindListText(m_faces, resolveFace(doc.FontName[i]));
    }
    Edit(kFace).selection = face;
    Edit(kFace).text = doc.FontName[i];
    // A stored size outside 7 to 100 has no row to select.
    Edit(kSize).selection = FindListText(FontSizeRows(), doc.FontSizePoints[i]);
    Edit(kNote).text = m_kind == kFontGlossary ? CString() : CString(kThemeNote);
    m_colour = doc.FontColor[i];
    Edit(kFamily).selection = FindListText(FontFamilyRows(), doc.FontFamily[i]);
    Edit(kFamily).text = doc.FontFamily[i];
    Check(kImport, doc.UseSourceDocumentFonts != 0);
    Edit(kWeight).selection = FindListText(FontWeightRows(), doc.FontWeight[i]);
}

void FontPagePresenter::Click(int control, bool checked) {
    if (control == kImport) {
        Check(kImport, checked);
        Store(Doc().UseSourceDocumentFonts, checked ? 1 : 0);
    }
}

void FontPagePresenter::ChooseFace(int row) {
    if (row >= 0 && row < static_cast<int>(m_faces.size())) {
        Edit(kFace).selection = row;
        Edit(kFace).text = m_faces[static_cast<size_t>(row)];
        Store(Doc().FontName[m_kind], m_faces[static_cast<size_t>(row)]);
    }
    // Runs even when the row was out of range; the toolbar is then given the document's unchanged
    // font again.
    UpdateToolbar();
}

void FontPagePresenter::ChooseSize(int row) {
    if (row < 0 || row >= static_cast<int>(FontSizeRows().size())) {
        return;
    }
    Edit(kSize).selection = row;
    const CString& size = FontSizeRows()[static_cast<size_t>(row)];
    // Choosing the size already stored neither stores it nor updates the toolbar.
    if (Doc().FontSizePoints[m_kind] != size) {
        Store(Doc().FontSizePoints[m_kind], size);
        UpdateToolbar();
    }
}

void FontPagePresenter::ChooseColour(COLORREF colour) {
    m_colour = colour;
    Store(Doc().FontColor[m_kind], colour);
}

void FontPagePresenter::ChooseFamily(int row) {
    if (row < 0 || row >= static_cast<int>(FontFamilyRows().size())) {
        return;
    }
    Edit(kFamily).selection = row;
    Edit(kFamily).text = FontFamilyRows()[static_cast<size_t>(row)];
    Store(Doc().FontFamily[m_kind], FontFamilyRows()[static_cast<size_t>(row)]);
}

// Typed text is just shown until Leave stores it. The selection is cleared because the text need
// not match a row.
void FontPagePresenter::TypeFamily(const CString& text) {
    Edit(kFamily).text = text;
    Edit(kFamily).selection = -1;
}

bool FontPagePresenter::Leave(int control) {
    // An emptied box is not stored, so the document keeps its last family. The result is true in
    // either case, so leaving is not held up.
    if (control == kFamily && !View(kFamily).text.IsEmpty()) {
        Store(Doc().FontFamily[m_kind], View(kFamily).text);
    }
    return true;
}

void FontPagePresenter::ChooseWeight(int row) {
    if (row < 0 || row >= static_cast<int>(FontWeightRows().size())) {
        return;
    }
    Edit(kWeight).selection = row;
    Doc().FontWeight[m_kind] = FontWeightRows()[static_cast<size_t>(row)];
    // The weight is assigned directly, so the course is marked here, even when the same row is
    // chosen again.
    MarkModified();
}

// Does nothing for other kinds, or when no toolbar callback is set.
void FontPagePresenter::UpdateToolbar() {
    if (m_kind == kFontMainBody && setFontToolbar) {
        setFontToolbar(Doc().FontName[0], kv::LeadingInt(Doc().FontSizePoints[0]));
    }
}

CString FontPagePresenter::SampleFace() const {
    const CString& face = const_cast<FontPagePresenter*>(this)->Doc().FontName[m_kind];
    // A Windows LOGFONT holds 32 characters for the face name including the closing null, so 31
    // are usable.
    return face.GetLength() > 31 ? face.Left(31) : face;
}

int FontPagePresenter::SampleHeight(int dpi) const {
    const int points = kv::LeadingInt(const_cast<FontPagePresenter*>(this)->Doc().FontSizePoints[m_kind]);
    // Converts points to pixels, 72 points to the inch: 12 points at 96 dpi gives -16. The minus
    // sign asks GDI for character height, not cell height.
    return -static_cast<int>(std::lround(points * static_cast<double>(dpi) / 72.0));
}

int FontPagePresenter::SampleWeight() const {
    return FontWeightValue(const_cast<FontPagePresenter*>(this)->Doc().FontWeight[m_kind]);
}
} // namespace kv::settings
