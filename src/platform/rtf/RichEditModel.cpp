/*
 * Holds a rich text document behind a RichEdit-style interface. Most edits go through Edit,
 * ChangeFormats or ChangeParagraphs, which record an undo step before touching the story and then
 * call Changed to drop the layout and tell the listener. RTF that is seven bits wide is stored
 * unread and parsed by ReadPendingContent when the story is first needed, while the bytes
 * themselves are kept so that GetRTF can hand them back. The layout is also built on demand, and
 * the line, scroll and position queries share it. Positions are indexes into the story's text,
 * marks included.
 */
#include "platform/rtf/RichEditModel.h"

#include "platform/rtf/CodePage.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace kv::rtf {

namespace {

// Letters, digits and the underscore count as parts of a word. FindText uses this to decide
// whether a match is cut out of a longer word.
bool IsWordChar(char16_t c) {
    return kv::IsAlnum(c) || c == u'_';
}

// Turns foreign plain text into text that a story can take. Cell marks, row marks and object
// characters carry table structure and pictures in a story, so loose ones in plain text are
// removed, as are null characters. The result can be shorter than the input, so callers have to
// count with the length of what they get back.
std::u16string CleanPlain(std::u16string_view t) {
    std::u16string out = NormalizeParagraphs(t);
    out.erase(std::remove_if(out.begin(), out.end(),
                             [](char16_t c) {
                                 return c == kCellMark || c == kRowStart || c == kRowEnd ||
                                        c == kObjectChar || c == 0;
                             }),
              out.end());
    return out;
}

// Whether the RTF holds the word "\pict". RTF has a backslash every few bytes, so a plain search
// stops all the time: each block of bytes is screened instead by the word's first and last bytes
// together, a loop the compiler turns into vector code, and only a block with a candidate is
// compared in full.
bool HoldsPictureWord(std::string_view rtf) {
    constexpr std::string_view kWord = "\\pict";
    constexpr size_t kBlock = 32;
    // Without this test the subtraction for the number of starts would wrap around for texts
    // shorter than the word.
    if (rtf.size() < kWord.size()) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(rtf.data());
    // The number of positions where the word could begin. For 40 bytes this is 36: one block
    // covers starts 0 to 31 and the tail loop covers 32 to 35. The block reads its last byte at 31
    // + 4 = 35, so it stays within the data.
    const size_t starts = rtf.size() - kWord.size() + 1;
    const auto isWordAt = [&](size_t at) { return std::memcmp(bytes + at, kWord.data(), kWord.size()) == 0; };
    size_t at = 0;
    for (; at + kBlock <= starts; at += kBlock) {
        const unsigned char* first = bytes + at;
        const unsigned char* last = first + kWord.size() - 1;
        unsigned char candidates = 0;
        for (size_t i = 0; i < kBlock; ++i) {
            // The single & evaluates both comparisons without a branch. A candidate only says that
            // the first and last bytes fit; a word such as "\part" passes here and is turned down
            // by the full comparison.
            candidates |= static_cast<unsigned char>((first[i] == '\\') & (last[i] == 't'));
        }
        for (size_t i = at; candidates != 0 && i < at + kBlock; ++i) {
            if (isWordAt(i)) {
                return true;
            }
        }
    }
    // Fewer than 32 starts are left, so they are compared one by one; a whole block could read
    // past the end.
    for (; at < starts; ++at) {
        if (isWordAt(at)) {
            return true;
        }
    }
    return false;
}

} // namespace

// ---- format conversions ----

void ToCharFormat2(const CharFormat& f, CHARFORMAT2& cf) {
    // Every field gets a value, so the whole mask is set. GetSelectionCharFormat narrows it
    // afterwards to what the selection has in common.
    cf.dwMask = CFM_ALL2;
    cf.dwEffects = 0;
    if (f.bold)
        cf.dwEffects |= CFE_BOLD;
    if (f.italic)
        cf.dwEffects |= CFE_ITALIC;
    if (f.underline)
        cf.dwEffects |= CFE_UNDERLINE;
    if (f.strike)
        cf.dwEffects |= CFE_STRIKEOUT;
    if (f.protect)
        cf.dwEffects |= CFE_PROTECTED;
    if (f.link)
        cf.dwEffects |= CFE_LINK;
    if (f.hidden)
        cf.dwEffects |= CFE_HIDDEN;
    if (f.autoColor)
        cf.dwEffects |= CFE_AUTOCOLOR;
    if (f.autoBackColor)
        cf.dwEffects |= CFE_AUTOBACKCOLOR;
    if (f.script == Script::Super)
        cf.dwEffects |= CFE_SUPERSCRIPT;
    if (f.script == Script::Sub)
        cf.dwEffects |= CFE_SUBSCRIPT;
    cf.yHeight = f.size;
    cf.yOffset = f.offset;
    cf.crTextColor = f.color;
    cf.crBackColor = f.backColor;
    cf.bCharSet = f.charset;
    cf.bPitchAndFamily = f.pitchAndFamily;
    // The weight follows from the bold flag alone. On the way back ApplyCharFormat2 looks at
    // CFE_BOLD and does not read the weight.
    cf.wWeight = f.bold ? 700 : 400;
    // Zeroing the array first supplies the terminator: at most LF_FACESIZE - 1 characters are
    // copied, so a longer face name is cut and still ends in a null.
    std::memset(cf.szFaceName, 0, sizeof(cf.szFaceName));
    const std::u16string& face = f.face.str();
    std::copy_n(face.begin(), std::min<size_t>(face.size(), LF_FACESIZE - 1), cf.szFaceName);
}

// Changes only the fields whose mask bit is set and leaves the rest of f alone. This lets one call
// make a mixed selection bold while each run keeps its own size, face and colour.
void ApplyCharFormat2(const CHARFORMAT2& cf, CharFormat& f) {
    const DWORD m = cf.dwMask, e = cf.dwEffects;
    if (m & CFM_BOLD)
        f.bold = (e & CFE_BOLD) != 0;
    if (m & CFM_ITALIC)
        f.italic = (e & CFE_ITALIC) != 0;
    if (m & CFM_UNDERLINE)
        f.underline = (e & CFE_UNDERLINE) != 0;
    if (m & CFM_STRIKEOUT)
        f.strike = (e & CFE_STRIKEOUT) != 0;
    if (m & CFM_PROTECTED)
        f.protect = (e & CFE_PROTECTED) != 0;
    if (m & CFM_LINK)
        f.link = (e & CFE_LINK) != 0;
    if (m & CFM_HIDDEN)
        f.hidden = (e & CFE_HIDDEN) != 0;
    if (m & CFM_SIZE)
        f.size = std::clamp<LONG>(cf.yHeight, 1, 32760);
    if (m & CFM_OFFSET)
        f.offset = std::clamp<LONG>(cf.yOffset, -32760, 32760);
    // The automatic flag and the colour travel together under one mask bit. Giving a colour
    // without CFE_AUTOCOLOR therefore also switches the automatic colour off.
    if (m & CFM_COLOR) {
        f.autoColor = (e & CFE_AUTOCOLOR) != 0;
        f.color = cf.crTextColor;
    }
    if (m & CFM_BACKCOLOR) {
        f.autoBackColor = (e & CFE_AUTOBACKCOLOR) != 0;
        f.backColor = cf.crBackColor;
    }
    if (m & CFM_CHARSET)
        f.charset = cf.bCharSet;
    if (m & CFM_FACE) {
        f.face = CString(cf.szFaceName);
        f.pitchAndFamily = cf.bPitchAndFamily;
    }
    // Superscript and subscript are one three-way choice. With neither effect set the text returns
    // to the baseline, and superscript wins when both are set.
    if (m & CFM_SUPERSCRIPT) {
        f.script = (e & CFE_SUPERSCRIPT) ? Script::Super : (e & CFE_SUBSCRIPT) ? Script::Sub : Script::None;
    }
}

void ToParaFormat2(const ParaFormat& f, PARAFORMAT2& pf) {
    pf.dwMask = PFM_ALL2;
    pf.wNumbering = f.numbering;
    pf.wEffects = f.rtl ? PFE_RTLPARA : 0;
    pf.dxStartIndent = f.startIndent;
    pf.dxRightIndent = f.rightIndent;
    pf.dxOffset = f.offset;
    pf.wAlignment = f.align;
    // The target array has room for MAX_TAB_STOPS entries, so further tabs of the paragraph are
    // left out.
    pf.cTabCount = static_cast<short>(std::min<size_t>(f.tabs.size(), MAX_TAB_STOPS));
    for (int i = 0; i < pf.cTabCount; ++i) {
        // the high byte carries the alignment: 0 left, 1 centre, 2 right, 3 decimal
        pf.rgxTabs[i] =
            f.tabs[static_cast<size_t>(i)] | (static_cast<LONG>(f.TabAlignOf(static_cast<size_t>(i))) << 24);
    }
    pf.dySpaceBefore = f.spaceBefore;
    pf.dySpaceAfter = f.spaceAfter;
    // The story keeps line spacing as one signed number and a flag, which is mapped to the rules
    // of PARAFORMAT2. A multiple of 480 gives rule 5 with 480 / 12 = 40 twentieths, two lines.
    // Without the flag a positive value means "at least" (rule 3) and a negative one "exactly"
    // (rule 4), so -300 becomes rule 4 with 300.
    if (f.lineSpacing == 0) {
        pf.bLineSpacingRule = 0;
        pf.dyLineSpacing = 0;
    } else if (f.lineSpacingMultiple) {
        pf.bLineSpacingRule = 5;
        pf.dyLineSpacing = std::abs(f.lineSpacing) / 12; // twentieths of a line
    } else {
        pf.bLineSpacingRule = f.lineSpacing > 0 ? 3 : 4;
        pf.dyLineSpacing = std::abs(f.lineSpacing);
    }
    pf.wNumberingStart = f.numberingStart;
    pf.wNumberingStyle = f.numberingStyle;
    pf.wNumberingTab = f.numberingTab;
}

void ApplyParaFormat2(const PARAFORMAT2& pf, ParaFormat& f) {
    const DWORD m = pf.dwMask;
    // PFM_OFFSETINDENT alone makes dxStartIndent relative: an indent of 720 with 360 given becomes
    // 1080. With both bits set it becomes 360. PFM_ALL2 contains both bits, so a format filled by
    // ToParaFormat2 can be applied again without adding the indent a second time.
    if ((m & PFM_STARTINDENT) && (m & PFM_OFFSETINDENT)) {
        f.startIndent = pf.dxStartIndent; // both given: the absolute value wins
    } else if (m & PFM_OFFSETINDENT) {
        f.startIndent += pf.dxStartIndent;
    } else if (m & PFM_STARTINDENT) {
        f.startIndent = pf.dxStartIndent;
    }
    if (m & PFM_RIGHTINDENT)
        f.rightIndent = pf.dxRightIndent;
    if (m & PFM_OFFSET)
        f.offset = pf.dxOffset;
    // An alignment outside the known range is ignored and the paragraph keeps the one it has.
    if ((m & PFM_ALIGNMENT) && pf.wAlignment >= PFA_LEFT && pf.wAlignment <= PFA_JUSTIFY)
        f.align = pf.wAlignment;
    // Numbering kinds above PFN_UCROMAN fall back to Arabic numbers, so the paragraph stays
    // numbered.
    if (m & PFM_NUMBERING)
        f.numbering = pf.wNumbering <= PFN_UCROMAN ? pf.wNumbering : PFN_ARABIC;
    if (m & PFM_NUMBERINGSTART)
        f.numberingStart = pf.wNumberingStart;
    if (m & PFM_NUMBERINGSTYLE)
        f.numberingStyle = pf.wNumberingStyle;
    if (m & PFM_NUMBERINGTAB)
        f.numberingTab = pf.wNumberingTab;
    if (m & PFM_SPACEBEFORE)
        f.spaceBefore = pf.dySpaceBefore;
    if (m & PFM_SPACEAFTER)
        f.spaceAfter = pf.dySpaceAfter;
    // The reverse of the mapping in ToParaFormat2, with 240 standing for one line when the
    // multiple flag is set. Rules 1 and 2 are shorthands for one and a half and two lines; reading
    // them back gives rule 5 with 30 and 40. An unknown rule changes nothing.
    if (m & PFM_LINESPACING) {
        switch (pf.bLineSpacingRule) {
        case 0:
            f.lineSpacing = 0;
            f.lineSpacingMultiple = false;
            break;
        case 1:
            f.lineSpacing = 360;
            f.lineSpacingMultiple = true;
            break;
        case 2:
            f.lineSpacing = 480;
            f.lineSpacingMultiple = true;
            break;
        case 3:
            f.lineSpacing = pf.dyLineSpacing;
            f.lineSpacingMultiple = false;
            break;
        case 4:
            // The minus sign is what marks an exact height in the story, so it is forced whatever
            // sign the caller gave.
            f.lineSpacing = -std::abs(pf.dyLineSpacing);
            f.lineSpacingMultiple = false;
            break;
        case 5:
            f.lineSpacing = pf.dyLineSpacing * 12;
            f.lineSpacingMultiple = true;
            break;
        default:
            break;
        }
    }
    // The given tabs replace the whole list; a count of zero removes all tabs of the paragraph.
    if (m & PFM_TABSTOPS) {
        f.tabs.clear();
        f.tabAligns.clear();
        for (int i = 0; i < std::clamp<int>(pf.cTabCount, 0, MAX_TAB_STOPS); ++i) {
            // The low 24 bits hold the position and the four bits above them the alignment.
            // 0x020005A0 is a right tab at 1440 twips. Alignment values above 3 are taken as left.
            const int align = (pf.rgxTabs[i] >> 24) & 0x0F;
            f.AddTab(pf.rgxTabs[i] & 0x00FFFFFF, align <= 3 ? static_cast<TabAlign>(align) : TabAlign::Left);
        }
    }
    if (m & PFM_RTLPARA)
        f.rtl = (pf.wEffects & PFE_RTLPARA) != 0;
}

namespace {

// Bits of CHARFORMAT2 on which two formats agree.
DWORD SameMask(const CharFormat& a, const CharFormat& b) {
    // Starts with all bits and clears one for each property that differs, so that masks from
    // several comparisons can be combined with &.
    DWORD m = CFM_ALL2;
    if (a.bold != b.bold)
        m &= ~CFM_BOLD;
    if (a.italic != b.italic)
        m &= ~CFM_ITALIC;
    if (a.underline != b.underline)
        m &= ~CFM_UNDERLINE;
    if (a.strike != b.strike)
        m &= ~CFM_STRIKEOUT;
    if (a.protect != b.protect)
        m &= ~CFM_PROTECTED;
    if (a.link != b.link)
        m &= ~CFM_LINK;
    if (a.hidden != b.hidden)
        m &= ~CFM_HIDDEN;
    if (a.size != b.size)
        m &= ~CFM_SIZE;
    if (a.offset != b.offset)
        m &= ~CFM_OFFSET;
    // The stored colour counts only when neither format is automatic. Two automatic colours agree
    // even if different values are left over in the fields; the background follows the same rule.
    if (a.autoColor != b.autoColor || (!a.autoColor && a.color != b.color))
        m &= ~CFM_COLOR;
    if (a.autoBackColor != b.autoBackColor || (!a.autoBackColor && a.backColor != b.backColor))
        m &= ~CFM_BACKCOLOR;
    if (a.charset != b.charset)
        m &= ~CFM_CHARSET;
    // Face names are compared without regard to case, so "Arial" and "arial" count as the same
    // font.
    if (a.face.CompareNoCase(b.face) != 0)
        m &= ~CFM_FACE;
    if (a.script != b.script)
        m &= ~CFM_SUPERSCRIPT;
    return m;
}

// The paragraph counterpart of SameMask, used by GetParaFormat to find what the selected
// paragraphs share.
DWORD SameParaMask(const ParaFormat& a, const ParaFormat& b) {
    DWORD m = PFM_ALL2;
    // Both indent bits describe the same field, so they are cleared together; one left set would
    // still claim a common indent.
    if (a.startIndent != b.startIndent)
        m &= ~(PFM_STARTINDENT | PFM_OFFSETINDENT);
    if (a.rightIndent != b.rightIndent)
        m &= ~PFM_RIGHTINDENT;
    if (a.offset != b.offset)
        m &= ~PFM_OFFSET;
    if (a.align != b.align)
        m &= ~PFM_ALIGNMENT;
    if (a.tabs != b.tabs || a.tabAligns != b.tabAligns)
        m &= ~PFM_TABSTOPS;
    if (a.numbering != b.numbering)
        m &= ~PFM_NUMBERING;
    if (a.spaceBefore != b.spaceBefore)
        m &= ~PFM_SPACEBEFORE;
    if (a.spaceAfter != b.spaceAfter)
        m &= ~PFM_SPACEAFTER;
    if (a.lineSpacing != b.lineSpacing || a.lineSpacingMultiple != b.lineSpacingMultiple)
        m &= ~PFM_LINESPACING;
    if (a.numberingStart != b.numberingStart)
        m &= ~PFM_NUMBERINGSTART;
    if (a.numberingStyle != b.numberingStyle)
        m &= ~PFM_NUMBERINGSTYLE;
    if (a.numberingTab != b.numberingTab)
        m &= ~PFM_NUMBERINGTAB;
    if (a.rtl != b.rtl)
        m &= ~PFM_RTLPARA;
    return m;
}

} // namespace

// Writes the range as text for use outside a story. Cells are separated by tabs and rows end like
// paragraphs, while row starts and object characters leave no trace. The length can differ from b
// - a: with crOnly false, each paragraph mark becomes two characters.
CString PlainText(const Story& s, int a, int b, bool crOnly) {
    std::u16string out;
    for (char16_t c : s.Slice(a, b)) {
        if (c == kParaMark) {
            out += crOnly ? u"\r" : u"\r\n";
        } else if (c == kCellMark) {
            out += u'\t';
        } else if (c == kRowEnd) {
            out += crOnly ? u"\r" : u"\r\n";
        } else if (c == kRowStart || c == kObjectChar) {
            continue;
        } else if (c == kLineBreak) {
            // With crOnly a line break within a paragraph stays distinct from a paragraph end. In
            // the other form both come out as the same pair and can no longer be told apart.
            out += crOnly ? u"\v" : u"\r\n";
        } else {
            out += c;
        }
    }
    return CString(out);
}

// ---- model ----

RichEditModel::RichEditModel() : m_measurer(&PangoTextMeasurer()) {}

// Only a new width changes where lines wrap, so a change of height keeps the layout. Both sizes
// have to be stored before MaxFirstVisible is asked, since it reads the height and may build the
// layout with the width.
void RichEditModel::SetViewSize(int w, int h) {
    if (w != m_viewWidth) {
        Invalidate();
    }
    m_viewWidth = std::max(0, w);
    m_viewHeight = std::max(0, h);
    if (m_firstVisible > 0) {
        // only a scrolled view needs the layout here
        m_firstVisible = std::min(m_firstVisible, MaxFirstVisible());
    }
}

void RichEditModel::SetMeasurer(Measurer* m) {
    // A null pointer brings back the Pango measurer. The model holds on to the pointer alone, so a
    // measurer passed in must outlive its use here.
    m_measurer = m ? m : &PangoTextMeasurer();
    m_layout.Get() = Layout(); // nothing kept from the measurer before, which may be gone
    Invalidate();
}

// Builds the layout at the first request after a change and returns the same one until it is
// invalidated. The reference is to the model's own object, so its contents change when a later
// call rebuilds it.
const Layout& RichEditModel::GetLayout() const {
    if (!m_layoutValid) {
        // Without a view width the text gets a line width so large that wrapping hardly occurs.
        int width = m_viewWidth > 0 ? m_viewWidth * kTwipsPerPixel : (1 << 28);
        m_layout.Get().Build(Doc(), *m_measurer, width);
        // Set only after Build, because fetching the story can trigger ReadPendingContent, which
        // clears this flag.
        m_layoutValid = true;
    }
    return m_layout.Get();
}

// A negative end means the end of the text. The marks stay in the result as they are in the story,
// unlike in PlainText, so positions within the result match positions in the document.
CString RichEditModel::GetTextRange(long first, long last) const {
    if (last < 0) {
        last = GetTextLength();
    }
    return CString(Doc().Slice(first, last));
}

// Replaces the whole content with plain text in the current default format, which survives the
// exchange. SetStory also empties the undo history.
void RichEditModel::SetWindowText(const CString& text) {
    Story s;
    s.SetDefaultCharFormat(Doc().DefaultCharFormat());
    s.Insert(0, CleanPlain(text.str()), Doc().DefaultCharFormat());
    SetStory(s);
}

void RichEditModel::SetStory(const Story& s) {
    InstallStory(s);
    Changed();
}

// Puts a new story in place and resets all state tied to the old one, without telling the
// listener; SetStory and SetUnreadContent call Changed once they are done.
void RichEditModel::InstallStory(const Story& s) {
    // Pending content never changes the default format, so it need not be read first.
    m_unread.reset();
    m_keptRtf.reset();
    CharFormat d = m_storyData.DefaultCharFormat();
    m_storyData = s;
    // A story with neither text nor runs, such as the one SetUnreadContent passes, would bring in
    // a default format of its own. The format the model had before is put back.
    if (s.Length() == 0 && s.Runs().empty()) {
        m_storyData.SetDefaultCharFormat(d);
    }
    // The recorded steps refer to positions in the old text and would damage the new one if
    // replayed.
    EmptyUndoBuffer();
    m_haveInsertFormat = false;
    // Assigned directly instead of through SetSelection, so no selection event is sent from here.
    m_sel = CHARRANGE{0, 0};
    m_firstVisible = 0;
    Invalidate();
}

void RichEditModel::SetUnreadContent(UnreadText text) {
    // Has to come first, because it clears m_unread and m_keptRtf, which are filled below.
    InstallStory(Story());
    // Looked for while the text is at hand: a save asks every text for its pictures.
    m_unreadMayHoldPicture = text.rtf != nullptr && HoldsPictureWord(*text.rtf);
    // Shares the buffer with the unread text without copying it. It must be taken before the text
    // is moved away in the next statement.
    m_keptRtf = text.rtf;
    m_unread = std::make_shared<const UnreadText>(std::move(text));
    Changed();
}

// Parses with the default format that was noted when the content was set. If the reader rejects
// the bytes, they appear as plain text, so the content is not lost.
Story RichEditModel::ReadUnread(const UnreadText& text) const {
    Story s;
    s.SetDefaultCharFormat(text.readDefault);
    const std::u16string units = WidenBytes(*text.rtf);
    if (!ReadRtf(std::u16string_view(units), s, ReadOptions())) {
        s.Insert(0, CleanPlain(units), text.readDefault);
    }
    return s;
}

// Turns the pending bytes into the story. It is const because a query can trigger it, and it does
// not call Changed: SetUnreadContent already reported the new content, and a mere read must not
// mark the document as modified. There must be pending content, since the pointer is used without
// a test.
void RichEditModel::ReadPendingContent() const {
    // Taken first: the reader may look at the (still empty) story through Doc().
    const std::shared_ptr<const UnreadText> text = std::move(m_unread);
    m_unread.reset();
    Story s = ReadUnread(*text);
    const CharFormat d = m_storyData.DefaultCharFormat();
    m_storyData = std::move(s);
    if (m_storyData.Length() == 0 && m_storyData.Runs().empty()) {
        m_storyData.SetDefaultCharFormat(d);
    }
    // A layout made before this point would describe the empty placeholder story.
    m_layoutValid = false;
}

// Accepts the conventions of the edit control. In a text of length 10, (0, -1) selects everything,
// (-1, n) puts the caret at 10, (3, 50) becomes 3 to 10 and (5, 2) becomes 2 to 5.
void RichEditModel::SetSel(long start, long end) {
    const long len = GetTextLength();
    long a, b;
    if (start < 0) {
        a = b = len;
    } else {
        a = std::min(start, len);
        b = end < 0 ? len : std::min(end, len);
    }
    if (a > b) {
        std::swap(a, b);
    }
    SetSelection(static_cast<int>(a), static_cast<int>(b));
}

// Takes the positions as they are: callers must pass them in order and within the text. Moving the
// selection drops a format chosen for the next typing, unless the caller asks to keep it.
void RichEditModel::SetSelection(int a, int b, bool keepInsertionFormat) {
    bool changed = a != m_sel.cpMin || b != m_sel.cpMax;
    if (changed && !keepInsertionFormat) {
        m_haveInsertFormat = false;
    }
    m_sel.cpMin = a;
    m_sel.cpMax = b;
    // The listener is called after m_sel is stored, so it can query the model and see the new
    // selection. Setting the same range again sends nothing.
    if (changed && m_listener && (m_eventMask & ENM_SELCHANGE)) {
        m_listener->OnSelectionChange(m_sel);
    }
}

void RichEditModel::GetSel(long& start, long& end) const {
    start = m_sel.cpMin;
    end = m_sel.cpMax;
}

CString RichEditModel::GetSelText() const {
    return CString(Doc().Slice(m_sel.cpMin, m_sel.cpMax));
}

// Finds the format that new text should take. A format set at the caret comes first, then the
// start of a selection, then the character before the caret. After a paragraph end the following
// character is used instead: in "ab", mark, "cd" with the caret at 3, that is the "c". At the very
// end of the text the last character decides.
CharFormat RichEditModel::InsertionFormat() const {
    if (m_haveInsertFormat) {
        return m_insertFormat;
    }
    const int len = Doc().Length();
    if (len == 0) {
        return Doc().DefaultCharFormat();
    }
    int p = m_sel.cpMin;
    CharFormat f;
    if (m_sel.cpMax > m_sel.cpMin) {
        f = Doc().CharFormatAt(p);
    } else if (p > 0 && !IsParagraphEnd(Doc().CharAt(p - 1))) {
        f = Doc().CharFormatAt(p - 1);
    } else if (p < len) {
        f = Doc().CharFormatAt(p);
    } else {
        f = Doc().CharFormatAt(len - 1);
    }
    // Text typed next to hidden text or a link should be visible and not become part of the link.
    f.hidden = false;
    f.link = false;
    return f;
}

// Reports what the caret stands in, for GetSelectionCharFormat. Unlike InsertionFormat it looks at
// the character before the caret even across a paragraph end, and leaves the hidden and link flags
// as found.
CharFormat RichEditModel::CaretFormat() const {
    if (m_haveInsertFormat) {
        return m_insertFormat;
    }
    if (Doc().Length() == 0) {
        return Doc().DefaultCharFormat();
    }
    return Doc().CharFormatAt(m_sel.cpMin > 0 ? m_sel.cpMin - 1 : 0);
}

// Builds a story from plain text for insertion at the selection. Each of its paragraphs gets the
// format of the paragraph where the selection starts, so pasted lines continue its indents, tabs
// and numbering.
Story RichEditModel::PlainFragment(const CString& text, const CharFormat& f) const {
    Story frag;
    std::u16string t = CleanPlain(text.str());
    const ParaFormat& pf = Doc().ParaFormatOf(Doc().ParagraphOf(m_sel.cpMin));
    frag.Insert(0, t, f);
    for (int i = 0; i < frag.ParagraphCount(); ++i) {
        frag.SetParaFormat(i, pf);
    }
    return frag;
}

void RichEditModel::ReplaceSel(const CString& text, BOOL canUndo) {
    if (m_readOnly) {
        return;
    }
    Story frag = PlainFragment(text, InsertionFormat());
    // The start is noted before Edit, because Edit notifies the listener, which may move the
    // selection. The caret then goes behind the fragment, whose length can differ from that of the
    // text passed in.
    int a = m_sel.cpMin;
    Edit(a, m_sel.cpMax, frag, canUndo != FALSE);
    SetSelection(a + frag.Length(), a + frag.Length());
}

void RichEditModel::HideSelection(BOOL hide, BOOL) {
    m_hideSelection = hide != FALSE;
}

// The one path by which a range of text is replaced. The fragment goes in at a after [a, b) is
// removed; an empty range inserts and an empty fragment deletes. The selection is left to the
// caller, so during OnChange it still has its old values.
void RichEditModel::Edit(int a, int b, const Story& fragment, bool undoable) {
    if (!undoable && (a != b || fragment.Length() > 0)) {
        // later text no longer stands where the recorded steps expect it
        EmptyUndoBuffer();
    }
    if (undoable) {
        UndoStep st;
        st.start = a;
        st.insertedLength = fragment.Length();
        // The old text has to be copied out before Replace. Replacing 3 characters at 5 with 2
        // records start 5, inserted length 2 and the 3 removed characters; undoing then exchanges
        // [5, 7) for those 3.
        st.removed = Doc().Extract(a, b);
        st.selection = m_sel;
        PushUndo(std::move(st));
    }
    MutableDoc().Replace(a, b, fragment);
    Changed();
}

// Applies a change to each format in [a, b). Undo keeps a copy of the whole range with its old
// formats, and as the length stays the same, b - a serves as the inserted length. Without undo the
// history is kept, because no position moves.
void RichEditModel::ChangeFormats(int a, int b, const std::function<void(CharFormat&)>& change,
                                  bool undoable) {
    if (a >= b || m_readOnly) {
        return;
    }
    if (undoable) {
        UndoStep st;
        st.start = a;
        st.insertedLength = b - a;
        st.removed = Doc().Extract(a, b);
        st.formatsOnly = true;
        st.selection = m_sel;
        PushUndo(std::move(st));
    }
    MutableDoc().ChangeCharFormat(a, b, change);
    Changed();
}

// Changes paragraphs p0 to p1, both included. The step holds only the index and old format of each
// one, which is enough because the text stays as it is; Apply recognises such a step by its filled
// list.
void RichEditModel::ChangeParagraphs(int p0, int p1, const std::function<void(ParaFormat&)>& change,
                                     bool undoable) {
    if (m_readOnly) {
        return;
    }
    if (undoable) {
        UndoStep st;
        st.formatsOnly = true;
        st.selection = m_sel;
        for (int i = p0; i <= p1; ++i) {
            st.paragraphs.emplace_back(i, Doc().ParaFormatOf(i));
        }
        PushUndo(std::move(st));
    }
    MutableDoc().ChangeParaFormats(p0, p1, change);
    Changed();
}

// The common end of a content change. The layout is invalidated and the modified flag set before
// the listener runs, so whatever it asks for already reflects the change.
void RichEditModel::Changed() {
    Invalidate();
    m_modified = TRUE;
    if (m_listener && (m_eventMask & ENM_CHANGE)) {
        m_listener->OnChange();
    }
}

// Searches the story and returns the start of the match, or -1. Unless ft or its text is null,
// chrgText receives the match range, or -1 and -1 when nothing is found. Paragraph ends in the
// search text are first brought to the story's form, so a search can span paragraphs.
long RichEditModel::FindText(DWORD flags, FINDTEXTEX* ft) const {
    if (!ft || !ft->lpstrText) {
        return -1;
    }
    std::u16string needle = NormalizeParagraphs(ft->lpstrText);
    const std::u16string& hay = Doc().Text();
    const int len = static_cast<int>(hay.size());
    const int n = static_cast<int>(needle.size());
    ft->chrgText = CHARRANGE{-1, -1};
    if (n == 0) {
        return -1;
    }
    const bool matchCase = flags & FR_MATCHCASE;
    const bool whole = flags & FR_WHOLEWORD;
    auto matchAt = [&](int p) {
        if (p < 0 || p + n > len) {
            return false;
        }
        for (int k = 0; k < n; ++k) {
            char16_t x = hay[static_cast<size_t>(p + k)], y = needle[static_cast<size_t>(k)];
            if (matchCase ? x != y : kv::ToLower(x) != kv::ToLower(y)) {
                return false;
            }
        }
        // A neighbour only spoils the match if the needle's own edge is a word character too.
        // "cat" is refused in "concat", because an "n" stands before it, while a needle that
        // starts with a bracket may follow a letter.
        if (whole) {
            if (p > 0 && IsWordChar(hay[static_cast<size_t>(p - 1)]) && IsWordChar(needle.front()))
                return false;
            if (p + n < len && IsWordChar(hay[static_cast<size_t>(p + n)]) && IsWordChar(needle.back()))
                return false;
        }
        return true;
    };
    int from = std::clamp<int>(ft->chrg.cpMin, 0, len);
    if (flags & FR_DOWN) {
        // Searching down, the match must lie wholly between cpMin and cpMax; a negative cpMax
        // means the end of the text.
        int to = ft->chrg.cpMax < 0 ? len : std::clamp<int>(ft->chrg.cpMax, from, len);
        for (int p = from; p + n <= to; ++p) {
            if (matchAt(p)) {
                ft->chrgText = CHARRANGE{p, p + n};
                return p;
            }
        }
    } else {
        // Searching up, cpMin is the upper limit and cpMax the lower. In "abcabc" with cpMin 5,
        // "abc" is tried first at 2 and found at 0, because the one at 3 would end beyond 5.
        int to = ft->chrg.cpMax < 0 ? 0 : std::clamp<int>(ft->chrg.cpMax, 0, from);
        for (int p = from - n; p >= to; --p) {
            if (matchAt(p)) {
                ft->chrgText = CHARRANGE{p, p + n};
                return p;
            }
        }
    }
    return -1;
}

DWORD RichEditModel::GetSelectionCharFormat(CHARFORMAT2& cf) const {
    const int a = m_sel.cpMin, b = m_sel.cpMax;
    if (a == b || Doc().Length() == 0) {
        ToCharFormat2(CaretFormat(), cf);
        return cf.dwMask;
    }
    const CharFormat first = Doc().CharFormatAt(a);
    DWORD mask = CFM_ALL2;
    // Comparing each run with the first is enough: properties that all runs share with it are
    // shared by all of them.
    Doc().ForEachRun(a, b, [&](int, int, const CharFormat& f) { mask &= SameMask(first, f); });
    ToCharFormat2(first, cf);
    // Must follow ToCharFormat2, which sets the full mask. The values are those of the first run,
    // and a cleared bit tells the caller that the field is mixed.
    cf.dwMask = mask;
    return mask;
}

BOOL RichEditModel::SetSelectionCharFormat(const CHARFORMAT2& cf) {
    const int a = m_sel.cpMin, b = m_sel.cpMax;
    if (a == b) {
        // With only a caret the story stays untouched and the format waits for the next insertion.
        // Starting from InsertionFormat lets calls add up: bold, then italic, gives both. No undo
        // step is recorded and no change is reported.
        CharFormat f = InsertionFormat();
        ApplyCharFormat2(cf, f);
        m_insertFormat = f;
        m_haveInsertFormat = true;
        return TRUE;
    }
    ChangeFormats(
        a, b, [&](CharFormat& f) { ApplyCharFormat2(cf, f); }, true);
    return TRUE;
}

// Formats any range without moving the selection and without an undo step. A negative end means
// the end of the text.
void RichEditModel::SetRangeCharFormat(long first, long last, const CHARFORMAT2& cf) {
    ChangeFormats(
        static_cast<int>(std::max(0L, first)), static_cast<int>(last < 0 ? GetTextLength() : last),
        [&](CharFormat& f) { ApplyCharFormat2(cf, f); }, false);
}

DWORD RichEditModel::GetDefaultCharFormat(CHARFORMAT2& cf) const {
    ToCharFormat2(Doc().DefaultCharFormat(), cf);
    return cf.dwMask;
}

BOOL RichEditModel::SetDefaultCharFormat(const CHARFORMAT2& cf) {
    ChangeDefaultFormat([&](CharFormat& f) { ApplyCharFormat2(cf, f); });
    return TRUE;
}

void RichEditModel::ChangeDefaultFormat(const std::function<void(CharFormat&)>& change) {
    // Text still in the old default format follows the new one.
    CharFormat old = Doc().DefaultCharFormat();
    CharFormat now = old;
    change(now);
    MutableDoc().SetDefaultCharFormat(now);
    // The ranges are collected first, because changing formats while the runs are being walked
    // would alter the list under the loop. Only runs equal to the old default in every compared
    // property are taken, so a run with its own size or colour keeps its look.
    std::vector<std::pair<int, int>> ranges;
    Doc().ForEachRun(0, Doc().Length(), [&](int x, int y, const CharFormat& f) {
        if (f == old)
            ranges.emplace_back(x, y);
    });
    for (auto& r : ranges) {
        MutableDoc().ChangeCharFormat(r.first, r.second, change);
    }
    // A format waiting at the caret follows the default as well if it was still the old one.
    if (m_haveInsertFormat && m_insertFormat == old) {
        m_insertFormat = now;
    }
    Changed();
}

BOOL RichEditModel::SetCharFormat(UINT which, const CHARFORMAT2& cf) {
    if (which & SCF_ALL) {
        ChangeFormats(
            0, Doc().Length(), [&](CharFormat& f) { ApplyCharFormat2(cf, f); }, true);
        return TRUE;
    }
    // Both flags act on the current selection as it is. The default format is the remaining case,
    // because SCF_DEFAULT is zero and has no bit to test.
    if (which & (SCF_SELECTION | SCF_WORD)) {
        return SetSelectionCharFormat(cf);
    }
    return SetDefaultCharFormat(cf);
}

DWORD RichEditModel::GetParaFormat(PARAFORMAT2& pf) const {
    int p0 = Doc().ParagraphOf(m_sel.cpMin);
    // A selection that ends right at the start of a paragraph does not include it. In "ab", mark,
    // "cd" the selection 0 to 3 asks for position 2 and stays in the first paragraph. A bare caret
    // uses its own position.
    int p1 = Doc().ParagraphOf(std::max(m_sel.cpMin, m_sel.cpMax - (m_sel.cpMax > m_sel.cpMin ? 1 : 0)));
    const ParaFormat& first = Doc().ParaFormatOf(p0);
    DWORD mask = PFM_ALL2;
    for (int i = p0 + 1; i <= p1; ++i) {
        mask &= SameParaMask(first, Doc().ParaFormatOf(i));
    }
    ToParaFormat2(first, pf);
    pf.dwMask = mask;
    return mask;
}

BOOL RichEditModel::SetParaFormat(const PARAFORMAT2& pf) {
    int p0 = Doc().ParagraphOf(m_sel.cpMin);
    // The same rule as in GetParaFormat, so that reading and setting cover the same paragraphs.
    int p1 = Doc().ParagraphOf(std::max(m_sel.cpMin, m_sel.cpMax - (m_sel.cpMax > m_sel.cpMin ? 1 : 0)));
    ChangeParagraphs(
        p0, p1, [&](ParaFormat& f) { ApplyParaFormat2(pf, f); }, true);
    return TRUE;
}

// Returns the mask in force before, so a caller can silence events for a while and then restore
// it.
DWORD RichEditModel::SetEventMask(DWORD mask) {
    DWORD old = m_eventMask;
    m_eventMask = mask;
    return old;
}

// An empty text still counts as one line, as in an edit control.
int RichEditModel::GetLineCount() const {
    return std::max(1, GetLayout().LineCount());
}

// Gives the position of a line's first character. A negative line means the one where the
// selection starts, and a line past the end gives -1.
int RichEditModel::LineIndex(int line) const {
    const Layout& l = GetLayout();
    if (line < 0) {
        line = l.LineOf(m_sel.cpMin);
    }
    if (line >= l.LineCount()) {
        return -1;
    }
    return l.Lines()[static_cast<size_t>(line)].start;
}

int RichEditModel::LineFromChar(long pos) const {
    if (pos < 0) {
        pos = m_sel.cpMin;
    }
    return GetLayout().LineOf(static_cast<int>(std::min(pos, GetTextLength())));
}

// The argument is a character position, not a line number; the result is the length of the line
// that holds it.
int RichEditModel::LineLength(int pos) const {
    const Layout& l = GetLayout();
    if (l.LineCount() == 0) {
        return 0;
    }
    int line = l.LineOf(pos < 0 ? m_sel.cpMin : pos);
    return l.Lines()[static_cast<size_t>(line)].length;
}

CString RichEditModel::GetLine(int line) const {
    const Layout& l = GetLayout();
    if (line < 0 || line >= l.LineCount()) {
        return CString();
    }
    const LayoutLine& ln = l.Lines()[static_cast<size_t>(line)];
    return CString(Doc().Slice(ln.start, ln.end));
}

int RichEditModel::MaxFirstVisible() const {
    const Layout& l = GetLayout();
    if (m_viewHeight <= 0 || l.LineCount() == 0) {
        return 0;
    }
    const int viewTwips = m_viewHeight * kTwipsPerPixel;
    const int total = l.Height();
    for (int i = 0; i < l.LineCount(); ++i) {
        if (total - l.Lines()[static_cast<size_t>(i)].top <= viewTwips) {
            return i;
        }
    }
    return l.LineCount() - 1;
}

BOOL RichEditModel::LineScroll(int lines, int) {
    // Counts from the clamped line, not the stored one, so scrolling responds at once after the
    // text has shrunk. The horizontal amount is ignored.
    m_firstVisible = std::clamp(GetFirstVisibleLine() + lines, 0, MaxFirstVisible());
    return TRUE;
}

int RichEditModel::GetFirstVisibleLine() const {
    // text may have shrunk since the view was scrolled
    return std::clamp(m_firstVisible, 0, std::max(0, GetLayout().LineCount() - 1));
}

CPoint RichEditModel::PosFromChar(long pos) const {
    const Layout& l = GetLayout();
    CPoint p = l.CaretPoint(static_cast<int>(std::clamp(pos, 0L, GetTextLength())));
    const int first = GetFirstVisibleLine();
    // The top of the first visible line is subtracted while still in twips. Positions above the
    // view come out with a negative y.
    int scroll = l.LineCount() > first ? l.Lines()[static_cast<size_t>(first)].top : 0;
    return CPoint(p.x / kTwipsPerPixel, (p.y - scroll) / kTwipsPerPixel);
}

int RichEditModel::CharFromPos(CPoint pt) const {
    const Layout& l = GetLayout();
    const int first = GetFirstVisibleLine();
    // The reverse of PosFromChar: the scroll offset is added after the pixels have become twips,
    // since the layout counts from the top of the whole text.
    int scroll = l.LineCount() > first ? l.Lines()[static_cast<size_t>(first)].top : 0;
    return l.HitTest(CPoint(pt.x * kTwipsPerPixel, pt.y * kTwipsPerPixel + scroll));
}

// ---- streaming ----

long RichEditModel::StreamIn(UINT format, EDITSTREAM& es) {
    std::string bytes;
    if (es.pfnCallback) {
        BYTE buf[4096];
        for (;;) {
            LONG got = 0;
            DWORD err = es.pfnCallback(es.dwCookie, buf, static_cast<LONG>(sizeof(buf)), &got);
            if (err != 0) {
                es.dwError = err;
                break;
            }
            if (got <= 0) {
                break;
            }
            // The reported count is capped at the buffer size, so a callback that claims more
            // cannot make the append read past the buffer.
            bytes.append(reinterpret_cast<const char*>(buf),
                         static_cast<size_t>(std::min<LONG>(got, sizeof(buf))));
        }
    }
    Story frag;
    frag.SetDefaultCharFormat(InsertionFormat());
    const bool selection = format & SFF_SELECTION;
    const UINT kind = format & 0xFF;
    // If the RTF reader refuses the bytes, they are treated as plain text below, and the fragment
    // is built anew.
    bool isRtf = (kind == SF_RTF || kind == SF_RTFNOOBJS) && ReadRtf(bytes, frag, ReadOptions());
    if (!isRtf) {
        std::u16string text;
        if (format & SF_UNICODE) {
            // Two bytes make one character, low byte first: 41 00 is "A". A single byte left at
            // the end is dropped.
            for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
                text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                              (static_cast<unsigned char>(bytes[i + 1]) << 8));
            }
        } else {
            text = DecodeCodePage(1252, bytes);
        }
        frag = PlainFragment(CString(text), InsertionFormat());
    }
    // A selection is replaced as an ordinary undoable edit. Otherwise the fragment becomes the
    // whole document, keeps the document's default format, and the undo history is emptied.
    if (selection) {
        int a = m_sel.cpMin;
        Edit(a, m_sel.cpMax, frag, true);
        SetSelection(a + frag.Length(), a + frag.Length());
    } else {
        frag.SetDefaultCharFormat(Doc().DefaultCharFormat());
        SetStory(frag);
    }
    return static_cast<long>(bytes.size());
}

long RichEditModel::StreamOut(UINT format, EDITSTREAM& es) const {
    const bool selection = format & SFF_SELECTION;
    const int a = selection ? m_sel.cpMin : 0;
    const int b = selection ? m_sel.cpMax : Doc().Length();
    std::string out;
    const UINT kind = format & 0xFF;
    if (kind == SF_RTF || kind == SF_RTFNOOBJS) {
        RtfWriteOptions o;
        o.from = a;
        o.to = b;
        out = WriteRtf(Doc(), o);
    } else if (format & SF_UNICODE) {
        CString t = PlainText(Doc(), a, b, false);
        for (char16_t c : t.str()) {
            // Low byte first, the order in which StreamIn reads it.
            out += static_cast<char>(c & 0xFF);
            out += static_cast<char>(c >> 8);
        }
    } else {
        CString t = PlainText(Doc(), a, b, false);
        for (char16_t c : t.str()) {
            int e = EncodeWindows1252(c);
            // Characters that Windows-1252 cannot express become question marks.
            out += static_cast<char>(e < 0 ? '?' : e);
        }
    }
    size_t done = 0;
    while (done < out.size() && es.pfnCallback) {
        // The output goes out in pieces of at most 4096 bytes: 10000 bytes make 4096, 4096 and
        // 1808. If the callback takes only part of a piece, the next call continues after that
        // part; an error or a count of zero ends the writing. The result is the number of bytes
        // taken.
        LONG chunk = static_cast<LONG>(std::min<size_t>(4096, out.size() - done));
        LONG taken = 0;
        DWORD err = es.pfnCallback(es.dwCookie, reinterpret_cast<LPBYTE>(out.data() + done), chunk, &taken);
        if (err != 0) {
            es.dwError = err;
            break;
        }
        if (taken <= 0) {
            break;
        }
        done += static_cast<size_t>(std::min(taken, chunk));
    }
    return static_cast<long>(done);
}

void RichEditModel::KeepWrittenRtf(std::string rtf) const {
    if (Doc().Length() > 0) {
        m_keptRtf = std::make_shared<const std::string>(std::move(rtf));
    }
}

CString RichEditModel::GetRTF() const {
    // Kept bytes are returned without touching the story, so content that is still unread need not
    // be parsed just to be saved.
    if (m_keptRtf) {
        return CString(WidenBytes(*m_keptRtf));
    }
    std::string written = WriteRtf(Doc());
    CString rtf = CString::FromUtf8(written);
    // Kept text is later widened byte by byte, which matches UTF-8 decoding only below 0x80. An
    // "é" is the two bytes C3 A9 and would come back as two characters.
    if (IsSevenBit(rtf.str())) {
        KeepWrittenRtf(std::move(written));
    }
    return rtf;
}

// Written anew each time, because the kept RTF stands for the whole document and not for a part of
// it.
CString RichEditModel::GetSelectionRTF() const {
    RtfWriteOptions o;
    o.from = m_sel.cpMin;
    o.to = m_sel.cpMax;
    return CString::FromUtf8(WriteRtf(Doc(), o));
}

bool IsSevenBit(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

// Only meaningful after IsSevenBit has confirmed the text: the mask would turn U+00E9 into 0x69,
// an "i".
std::string NarrowSevenBit(std::u16string_view text) {
    std::string bytes(text.size(), '\0');
    std::transform(text.begin(), text.end(), bytes.begin(),
                   [](char16_t c) { return static_cast<char>(c & 0x7F); });
    return bytes;
}

std::u16string WidenBytes(std::string_view bytes) {
    std::u16string units(bytes.size(), u'\0');
    // The step through unsigned char matters where char is signed: the byte 0xE9 would otherwise
    // widen to 0xFFE9.
    std::transform(bytes.begin(), bytes.end(), units.begin(),
                   [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
    return units;
}

void RichEditModel::SetRTF(const CString& rtf) {
    // An empty string leaves the current content as it is and does not clear the document.
    if (rtf.IsEmpty()) {
        return;
    }
    // What the writer wrote is read on first use and written back as it is while unchanged.
    if (IsRtfText(rtf.str()) && IsSevenBit(rtf.str())) {
        UnreadText text;
        text.form = kUnreadRtf;
        text.rtf = std::make_shared<const std::string>(NarrowSevenBit(rtf.str()));
        text.readDefault = Doc().DefaultCharFormat();
        SetUnreadContent(std::move(text));
        return;
    }
    // Text that is not recognised as RTF or has wider characters is read at once, since it cannot
    // be stored as single bytes. What the reader refuses is inserted as plain text.
    Story s;
    s.SetDefaultCharFormat(Doc().DefaultCharFormat());
    if (!ReadRtf(std::u16string_view(rtf.str()), s, ReadOptions())) {
        s.Insert(0, CleanPlain(rtf.str()), Doc().DefaultCharFormat());
    }
    SetStory(s);
}

void RichEditModel::ReplaceSelWithRTF(const CString& rtf, BOOL canUndo) {
    Story s;
    s.SetDefaultCharFormat(InsertionFormat());
    if (!ReadRtf(std::u16string_view(rtf.str()), s, ReadOptions())) {
        // The reader may have left something in s before giving up, so the story is replaced as a
        // whole.
        s = PlainFragment(rtf, InsertionFormat());
    }
    int a = m_sel.cpMin;
    Edit(a, m_sel.cpMax, s, canUndo != FALSE);
    SetSelection(a + s.Length(), a + s.Length());
}

// ---- undo ----

void RichEditModel::PushUndo(UndoStep step) {
    // Steps within a Begin/End pair share one group number and are undone together; a step outside
    // gets a number of its own.
    step.group = m_groupDepth > 0 ? m_group : m_nextGroup++;
    m_undo.push_back(std::move(step));
    // After a new edit the undone steps no longer fit the text, so they cannot be redone.
    m_redo.clear();
    // The limit counts single steps, not groups; the oldest goes first.
    if (m_undo.size() > 1000) {
        m_undo.erase(m_undo.begin());
    }
}

void RichEditModel::BeginUndoGroup() {
    // Groups can be nested. Only the outermost call picks a number, so inner pairs join the same
    // undo action.
    if (m_groupDepth++ == 0) {
        m_group = m_nextGroup++;
    }
}

void RichEditModel::EndUndoGroup() {
    if (m_groupDepth > 0) {
        --m_groupDepth;
    }
}

int RichEditModel::UndoStepCount() const {
    // Counts groups, which is what the user sees as one undo: steps with the groups 4, 4, 5 give
    // 2. Steps of a group lie next to each other, so comparing with the one before is enough.
    int n = 0, last = -1;
    for (const UndoStep& s : m_undo) {
        if (s.group != last) {
            ++n;
            last = s.group;
        }
    }
    return n;
}

namespace {
// Carries out a step and returns the one that reverses it, so the same code serves Undo and Redo.
// For a step that puts 3 characters back in place of 2, the inverse has inserted length 3 and
// holds those 2. The callers fill in the selection.
UndoStep Apply(Story& story, const UndoStep& st) {
    UndoStep inverse;
    inverse.group = st.group;
    inverse.formatsOnly = st.formatsOnly;
    if (!st.paragraphs.empty()) {
        for (const auto& [i, f] : st.paragraphs) {
            if (i < story.ParagraphCount()) {
                inverse.paragraphs.emplace_back(i, story.ParaFormatOf(i));
                story.SetParaFormat(i, f);
            }
        }
        return inverse;
    }
    inverse.start = st.start;
    inverse.insertedLength = st.removed.Length();
    // Has to be read before Replace overwrites the range.
    inverse.removed = story.Extract(st.start, st.start + st.insertedLength);
    story.Replace(st.start, st.start + st.insertedLength, st.removed);
    return inverse;
}
} // namespace

BOOL RichEditModel::Undo() {
    if (m_undo.empty()) {
        return FALSE;
    }
    const int group = m_undo.back().group;
    CHARRANGE sel = m_sel;
    // Takes the steps newest first, because each one's positions hold only for the text as it was
    // right after it. The inverses land in m_redo in reverse, so Redo, also taking from the back,
    // replays them in their original order.
    while (!m_undo.empty() && m_undo.back().group == group) {
        UndoStep st = std::move(m_undo.back());
        m_undo.pop_back();
        UndoStep inv = Apply(MutableDoc(), st);
        inv.selection = m_sel;
        // The last assignment comes from the oldest step of the group, so the selection returns to
        // what it was before the whole action.
        sel = st.selection;
        m_redo.push_back(std::move(inv));
    }
    Changed();
    // Set after the change and limited to the restored text's length, because SetSelection does
    // not check its arguments.
    SetSelection(std::min<int>(sel.cpMin, Doc().Length()), std::min<int>(sel.cpMax, Doc().Length()));
    return TRUE;
}

BOOL RichEditModel::Redo() {
    if (m_redo.empty()) {
        return FALSE;
    }
    const int group = m_redo.back().group;
    while (!m_redo.empty() && m_redo.back().group == group) {
        UndoStep st = std::move(m_redo.back());
        m_redo.pop_back();
        UndoStep inv = Apply(MutableDoc(), st);
        inv.selection = m_sel;
        // Goes straight onto the stack: PushUndo would clear m_redo in the middle of the loop and
        // give the step a new group number.
        m_undo.push_back(std::move(inv));
    }
    Changed();
    // The recorded selection is not used here; the current one stays, cut to the new length if
    // needed.
    SetSelection(std::min<int>(m_sel.cpMin, Doc().Length()), std::min<int>(m_sel.cpMax, Doc().Length()));
    return TRUE;
}

void RichEditModel::EmptyUndoBuffer() {
    m_undo.clear();
    m_redo.clear();
}

} // namespace kv::rtf
