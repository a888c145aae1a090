// Screens from the slide XML's records: one per page with objects, the objects moved by half the
// free room; text boxes of either kind filled fragment by fragment, pictures from their files.
#include "import/PPT2KVPage.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/BuilderSupport.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/files/FileOps.h"
#include "platform/rtf/RichEditModel.h"
#include "platform/rtf/RichEditTypes.h"
#include "platform/rtf/RichTextControl.h"
#include "shell/CoursePage.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace {
// Paragraph ends as the boxes take them.
CString SlideXmlBoxText(const CString& text) {
    // Order matters: pairs go first, so "a\r\nb\rc" becomes "a\nb\nc". With the lone returns
    // replaced first, each pair would turn into two paragraph ends.
    CString t = text;
    t.Replace(u"\r\n", u"\n");
    t.Replace(u'\r', u'\n');
    return t;
}

// A size of zero or less falls back on the document's first font size. That one is held as text,
// and atoi gives 0 when it does not begin with a number.
int SlideXmlFontSize(const CKestrovaDoc& doc, int size) {
    return size > 0 ? size : std::atoi(doc.FontSizePoints[0].ToUtf8().c_str());
}

// Only the bottom edge moves, and by 2.5 percent of its coordinate rather than of the height: top
// 100 and bottom 300 give bottom 307, the fraction being cut off.
CRect SlideXmlBoxRect(const CRect& r) {
    return CRect(r.left, r.top, r.right, static_cast<int>(static_cast<double>(r.bottom) * 1.025));
}

// Copies at most LF_FACESIZE - 1 units and writes no terminator, so szFaceName must come in filled
// with zeros. Longer names are cut.
void SlideXmlFace(CHARFORMAT2& cf, const CString& face) {
    const std::u16string& f = face.str();
    for (size_t i = 0; i < f.size() && i + 1 < LF_FACESIZE; ++i) {
        cf.szFaceName[i] = f[i];
    }
}

// TRUE when the file opens for reading and holds something.
bool SlideXmlFileHasBytes(const CString& path) {
    // The error_code forms keep a missing or unreadable path from throwing. On failure file_size
    // answers the largest value, which passes the test for more than 0, so the check of ec has to
    // come after it.
    std::error_code ec;
    const auto p = std::filesystem::u8path(path.ToUtf8());
    return std::filesystem::is_regular_file(p, ec) && std::filesystem::file_size(p, ec) > 0 && !ec &&
           ::access(path.ToUtf8().c_str(), R_OK) == 0;
}
} // namespace

void CPPT2KVPage::BuildScreensFromDocument(DocumentFromXML& document) {
    // TRUE puts the document's cursor back to the first page, so a document walked before is built
    // whole again. A page that yields no screen is passed over and the rest still follow.
    for (PageFromXML* page = document.GetNextPage(TRUE); page != nullptr;
         page = document.GetNextPage(FALSE)) {
        if (CMetaMPage* screen = BuildScreenFromPage(*page)) {
            ShowNewScreen(screen);
        }
    }
}

CMetaMPage* CPPT2KVPage::BuildScreenFromPage(PageFromXML& page) {
    // Left before NewSlideScreen is called, so a page without objects makes no screen.
    if (page.m_objects.empty()) {
        return nullptr;
    }
    // The title is one above the number of entries in m_screens at this moment: with three there,
    // the screen is called "Slide 4".
    CMetaMPage* screen =
        NewSlideScreen(CString::Formatted(u"Slide %d", static_cast<int>(m_screens.size()) + 1));
    if (screen == nullptr) {
        return nullptr;
    }
    int right = -1;
    int bottom = -1;
    for (ObjectFromXML* object = page.GetNextObject(TRUE); object != nullptr;
         object = page.GetNextObject(FALSE)) {
        // Null stands for an unknown type or an unusable picture. The object is dropped and takes
        // no part in the extent measured below.
        CComponentBase* built = BuildObject(*object);
        if (built == nullptr) {
            continue;
        }
        kv::builders::AddToScreen(screen, built);
        // Measured from the finished component and not from the record, because text boxes are
        // made taller than the record's rectangle.
        const CRect r = built->GetRect();
        right = std::max(right, static_cast<int>(r.right));
        bottom = std::max(bottom, static_cast<int>(r.bottom));
    }
    // Half the room left beyond the furthest right and bottom edges. On a page 1000 wide with the
    // furthest edge at 800, everything moves right by 100. When the edge lies beyond the page the
    // offset is negative and moves the objects back. One offset serves all components, so their
    // places relative to each other hold.
    screen->OffsetAllComponents((kv::GetCoursePageWidth() - right) / 2,
                                (kv::GetCoursePageHeight() - bottom) / 2);
    return screen;
}

CComponentBase* CPPT2KVPage::BuildObject(ObjectFromXML& object) {
    // The type is matched without regard to case. Any other type, the empty one of a record
    // without a type element included, ends in null, which BuildScreenFromPage skips.
    if (object.GetType().CompareNoCase(u"Text") == 0) {
        return m_pDoc->KeepClassicTextboxes ? BuildTextBox(object) : BuildTextBox2(object);
    }
    if (object.GetType().CompareNoCase(u"Picture") == 0) {
        return BuildPicture(object);
    }
    return nullptr;
}

// Fills the classic box by appending one fragment at a time at the end and then formatting just
// that stretch through the selection. The box is returned as a plain pointer for the caller to put
// on the screen.
CComponentBase* CPPT2KVPage::BuildTextBox(ObjectFromXML& object) {
    auto* box = new CComponentTextbox(kv::builders::Canvas());
    box->SetRtfFile(kv::builders::TextFileName(kv::builders::TakeTextFileNumber(*m_pDoc)));
    box->SetPosition(SlideXmlBoxRect(object.GetRect()), TRUE);
    kv::rtf::RichEditModel& m = box->GetEdit();
    // Selects everything and replaces it with nothing, so that the first fragment starts at
    // position 0 whatever the new box holds.
    m.SetSel(0, -1);
    m.ReplaceSel(CString());
    // Declared outside the loop so that it spans the whole box: one numbered start per box, not
    // per fragment.
    bool firstMixed = true;
    for (FragmentFromXML* f = object.GetNextFragment(TRUE); f != nullptr; f = object.GetNextFragment(FALSE)) {
        FragmentFont font = f->GetFont();
        font.size = SlideXmlFontSize(*m_pDoc, font.size);
        box->SetDefaultFontImported(font.face, font.size, font.colour);
        box->SetAlignmentByName(f->GetAlignment());
        // The length before the insertion is where the new text begins. With 10 characters present
        // and 5 added, the selection below runs from 10 to 15 and leaves earlier fragments'
        // formats alone.
        const long start = m.GetTextLength();
        m.SetSel(start, start);
        m.ReplaceSel(SlideXmlBoxText(f->GetText()));
        m.SetSel(start, m.GetTextLength());

        CHARFORMAT2 cf;
        cf.dwMask = CFM_FACE | CFM_COLOR;
        SlideXmlFace(cf, font.face);
        cf.crTextColor = font.colour;
        // A normal fragment names the three effects in the mask without setting them, which
        // switches them off; its size is not in the mask and so is left as it stands. Other
        // fragments set their size and switch on only the effects they flag.
        if (font.normal) {
            cf.dwMask |= CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE;
        } else {
            cf.dwMask |= CFM_SIZE;
            // yHeight counts twentieths of a point, so 14 per unit is 0.7 of the slide's size:
            // size 18 gives 252, or 12.6 points. BuildTextBox2 uses the same 0.7, cut to a whole
            // number.
            cf.yHeight = font.size * 14;
            const std::pair<BYTE, DWORD> flags[] = {
                {font.bold, CFE_BOLD}, {font.italic, CFE_ITALIC}, {font.underline, CFE_UNDERLINE}};
            for (const auto& [on, effect] : flags) {
                if (on) {
                    // Works because each CFE_ effect here has the same bit as its CFM_ mask.
                    cf.dwMask |= effect;
                    cf.dwEffects |= effect;
                }
            }
        }
        m.SetSelectionCharFormat(cf);

        PARAFORMAT2 pf;
        const CString& a = f->GetAlignment();
        // 0 is free to mean "no known name" since no PFA_ value is 0. The paragraph then keeps the
        // alignment it has.
        const WORD alignment = a.CompareNoCase(u"alignleft") == 0     ? PFA_LEFT
                               : a.CompareNoCase(u"aligncenter") == 0 ? PFA_CENTER
                               : a.CompareNoCase(u"alignright") == 0  ? PFA_RIGHT
                               : a.CompareNoCase(u"justify") == 0     ? PFA_JUSTIFY
                                                                      : 0;
        if (alignment != 0) {
            pf.dwMask |= PFM_ALIGNMENT;
            pf.wAlignment = alignment;
        }
        // Unlike the alignment names, the paragraph formats are compared exactly, case included. A
        // name that is neither of the two, such as the record's default "Normal", adds no list.
        if (f->GetParagraphFormat() == u"bulletunnumbered") {
            pf.dwMask |= PFM_NUMBERING | PFM_NUMBERINGTAB;
            pf.wNumbering = PFN_BULLET;
            pf.wNumberingTab = 200;
        } else if (f->GetParagraphFormat() == u"bulletmixed") {
            pf.dwMask |= PFM_NUMBERING;
            if (firstMixed) {
                // The first such paragraph of the box starts a list numbered "1.".
                pf.dwMask |= PFM_NUMBERINGSTART | PFM_NUMBERINGSTYLE | PFM_NUMBERINGTAB;
                pf.wNumbering = PFN_ARABIC;
                pf.wNumberingStart = 1;
                pf.wNumberingStyle = PFNS_PERIOD;
                pf.wNumberingTab = 100;
                firstMixed = false;
            } else {
                // Later mixed paragraphs of the same box become plain bullets below the numbered
                // one.
                pf.wNumbering = PFN_BULLET;
            }
        }
        // The selection still covers the fragment just inserted, so the paragraph format reaches
        // only the paragraphs it touches.
        if (pf.dwMask != 0) {
            m.SetParaFormat(pf);
        }
        m.SetSel(start, start);
    }
    return box;
}

// The same walk as BuildTextBox, but through the control's single properties in place of format
// structures.
CComponentBase* CPPT2KVPage::BuildTextBox2(ObjectFromXML& object) {
    auto* box = new CComponentTextbox2(kv::builders::Canvas());
    box->SetRtfFile(kv::builders::TextFileName(kv::builders::TakeTextFileNumber(*m_pDoc)));
    box->SetPosition(SlideXmlBoxRect(object.GetRect()), TRUE);
    kv::rtf::RichTextControl& control = box->GetControl();
    control.SetWholeText(CString());
    for (FragmentFromXML* f = object.GetNextFragment(TRUE); f != nullptr; f = object.GetNextFragment(FALSE)) {
        FragmentFont font = f->GetFont();
        font.size = SlideXmlFontSize(*m_pDoc, font.size);
        box->SetDefaultFontImported(font.face, font.size, font.colour);
        box->SetAlignmentByName(f->GetAlignment());
        control.SetSelStart(-1);
        // The insertion position is read back from the control before and after the text goes in,
        // so the length selected below is in the control's own count of characters.
        const long start = control.GetSelStart();
        control.SetSelectedText(SlideXmlBoxText(f->GetText()));
        const long end = control.GetSelStart();
        control.SetFormatSelection(true);
        control.SetSelStart(start);
        control.SetSelLength(end - start);
        // A normal fragment switches the effects off outright; otherwise only the flagged ones are
        // switched on and the rest are left as the control has them.
        if (font.normal) {
            control.SetBold(0);
            control.SetItalic(0);
            control.SetUnderline(0);
        } else {
            if (font.bold) {
                control.SetBold(1);
            }
            if (font.italic) {
                control.SetItalic(1);
            }
            if (font.underline) {
                control.SetUnderline(1);
            }
        }
        control.SetTextColor(font.colour);
        control.SetFontName(font.face);
        // Cut to a whole number: size 18 gives 12.6 and so 12.
        control.SetFontSize(static_cast<int>(font.size * 0.7));
        if (f->GetParagraphFormat() == u"bulletunnumbered") {
            // Read before the list type changes, so the values below start from the indent the
            // paragraph had.
            const int i = control.GetLeftIndent();
            control.SetListType(kv::rtf::RichTextControl::kListBullets);
            control.SetBulletAttribute(3, i);
            control.SetBulletAttribute(1, 32);
            control.SetBulletAttribute(5, i + 360);
            control.SetListType(kv::rtf::RichTextControl::kListBullets);
        } else if (f->GetParagraphFormat() == u"bulletmixed") {
            int i = control.GetLeftIndent();
            const int type = control.GetListType();
            // Outside a list of the kind tested, an indent below 400 is raised by 400. Inside one,
            // the 360 added further down is taken off again: 0 becomes 400 and 760 is written, and
            // a following paragraph that reports 760 with the bit set comes back to 400 instead of
            // creeping right.
            if ((type & 4) == 0 && i < 400) {
                i += 400;
            } else if ((type & 4) != 0) {
                i -= 360;
            }
            control.SetListType(kv::rtf::RichTextControl::kListNumbers);
            control.SetNumberingAttribute(1, 3);
            control.SetNumberingAttribute(4, i);
            control.SetNumberingAttribute(2, 32);
            control.SetNumberingAttribute(9, i + 360);
            control.SetListType(kv::rtf::RichTextControl::kListNumbers);
        }
        control.SetSelStart(start);
        control.SetSelLength(32768);
    }
    // Drops the wide selection left by the last fragment.
    control.SetSelStart(-1);
    control.SetSelLength(0);
    return box;
}

CComponentBase* CPPT2KVPage::BuildPicture(ObjectFromXML& object) {
    // Only the first fragment counts for a picture; its text is the path of the image file.
    FragmentFromXML* first = object.GetNextFragment(TRUE);
    if (first == nullptr) {
        return nullptr;
    }
    CString file = first->GetText();
    if (!SlideXmlFileHasBytes(file)) {
        return nullptr;
    }
    // Spaces are taken out of the file name alone, never out of the folders: "/a b/my pic.png"
    // becomes "/a b/mypic.png". The file itself is renamed on disk, so everything after this must
    // use the new path. A path without a slash is left alone.
    if (const int slash = file.ReverseFind(u'/'); slash >= 0) {
        CString name = file.Mid(slash + 1);
        name.Remove(u' ');
        const CString moved = file.Left(slash + 1) + name;
        // A picture that cannot take its new name keeps its old one.
        if (moved != file && MoveFileEx(file, moved, MOVEFILE_REPLACE_EXISTING)) {
            file = moved;
        }
    }
    auto* picture = new CComponentImage(kv::builders::Canvas());
    // Pictures take the record's rectangle as it is, without the extra height text boxes get.
    picture->SetPosition(object.GetRect(), TRUE);
    picture->SetImageFile(file);
    return picture;
}
