/*
 * Implements a rich text edit control over a Story document that the base class holds. Property
 * setters build a change function and hand it to the base class for the characters or paragraphs
 * that the selection covers, while content edits build a fragment Story and pass it to Edit.
 * Tables live in the text itself as row start, cell and row end marks, with a TableRow anchored at
 * the row start, so table code finds its way by scanning marks and then keeps the cell definitions
 * in step. Loading turns native, RTF or plain input into a Story, settles its ids and swaps it in;
 * native input in the control's own form can wait unread until first use. Fields, pictures and
 * tables are addressed by numeric ids, and the field and object properties act on m_currentField
 * and m_currentObject.
 */
#include "platform/rtf/RichTextControl.h"

#include "platform/base/files/FileBytes.h"
#include "platform/rtf/CodePage.h"
#include "platform/rtf/HtmlWriter.h"
#include "platform/rtf/PictureFile.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <algorithm>
#include <cstring>

namespace kv::rtf {

namespace {

// The native prefix in UTF-16, so SetContent can test a string without narrowing it first.
// SetContent takes the length from kNativePrefix, so the two constants must keep the same length
// and characters.
constexpr std::u16string_view kControlNativePrefix16 = u"KVTX/1\r\n";

// Codes without a case of their own become Arabic numbering. FormatOfNumbering is the reverse: 4
// to 7 survive the round trip, while a code such as 9 is stored as Arabic and reads back as 3.
WORD NumberingOfFormat(int f) {
    switch (f) {
    case 4:
        return PFN_LCLETTER;
    case 5:
        return PFN_UCLETTER;
    case 6:
        return PFN_UCROMAN;
    case 7:
        return PFN_LCROMAN;
    default:
        return PFN_ARABIC;
    }
}

// Bullets and unnumbered paragraphs also come out as 3, so this value alone does not show that a
// paragraph is numbered; GetListType does.
int FormatOfNumbering(WORD n) {
    switch (n) {
    case PFN_LCLETTER:
        return 4;
    case PFN_UCLETTER:
        return 5;
    case PFN_UCROMAN:
        return 6;
    case PFN_LCROMAN:
        return 7;
    default:
        return 3;
    }
}

} // namespace

RichTextControl::RichTextControl() {
    CharFormat d;
    d.face = "Arial";
    // Font sizes are held in twips, 20 to the point, so 240 is 12 points.
    d.size = 240;
    MutableDoc().SetDefaultCharFormat(d);
}

// Shared by the immediate and the deferred reading paths. Both need the same options, or content
// would come out differently depending on when it is read.
RtfReadOptions RichTextControl::ReadOptions() const {
    RtfReadOptions o;
    o.keepHidden = false;
    o.tables = o.fields = o.pictures = true;
    return o;
}

// ---- characters ----

void RichTextControl::ChangeChar(const std::function<void(CharFormat&)>& change) {
    // The character setters funnel through here. The target depends on state: the document default
    // when m_formatSelection is off, the insertion format when the selection is empty, and
    // otherwise the selected runs.
    if (IsReadOnly()) {
        return;
    }
    if (!m_formatSelection) {
        ChangeDefaultFormat(change);
        return;
    }
    const CHARRANGE sel = GetSel();
    if (sel.cpMin == sel.cpMax) {
        // With an empty selection no existing text changes. The altered format is stored as the
        // insertion format, which later insertions pick up.
        CharFormat f = InsertionFormat();
        change(f);
        SetInsertionFormat(f);
        return;
    }
    ChangeFormats(sel.cpMin, sel.cpMax, change, true);
}

// Returns 1 when the flag is set throughout, 0 when it is set nowhere and 2 when it is mixed. The
// default format and a bare caret have a single format, so they yield 0 or 1.
int RichTextControl::CharTriState(bool CharFormat::*member) const {
    if (!m_formatSelection) {
        return Doc().DefaultCharFormat().*member ? 1 : 0;
    }
    const CHARRANGE sel = GetSel();
    if (sel.cpMin == sel.cpMax) {
        return CaretFormat().*member ? 1 : 0;
    }
    // Both flags are gathered over the runs in one pass. A bold run followed by a plain one leaves
    // any true and all false, which gives 2.
    bool any = false, all = true;
    Doc().ForEachRun(sel.cpMin, sel.cpMax, [&](int, int, const CharFormat& f) {
        any = any || f.*member;
        all = all && f.*member;
    });
    return all ? 1 : any ? 2 : 0;
}

// Any nonzero value sets the flag, including the 2 that CharTriState reports for a mixed
// selection. Writing a mixed value back therefore sets the flag on the whole selection.
void RichTextControl::SetCharFlag(bool CharFormat::*member, int v) {
    ChangeChar([&](CharFormat& f) { f.*member = v != 0; });
}

int RichTextControl::GetBold() const {
    return CharTriState(&CharFormat::bold);
}
void RichTextControl::SetBold(int v) {
    SetCharFlag(&CharFormat::bold, v);
}
int RichTextControl::GetItalic() const {
    return CharTriState(&CharFormat::italic);
}
void RichTextControl::SetItalic(int v) {
    SetCharFlag(&CharFormat::italic, v);
}
int RichTextControl::GetUnderline() const {
    return CharTriState(&CharFormat::underline);
}
void RichTextControl::SetUnderline(int v) {
    SetCharFlag(&CharFormat::underline, v);
}
int RichTextControl::GetStrikeout() const {
    return CharTriState(&CharFormat::strike);
}
void RichTextControl::SetStrikeout(int v) {
    SetCharFlag(&CharFormat::strike, v);
}

CString RichTextControl::GetFontName() const {
    if (!m_formatSelection) {
        return Doc().DefaultCharFormat().face;
    }
    CHARFORMAT2 cf;
    DWORD mask = GetSelectionCharFormat(cf);
    // Without CFM_FACE in the mask there is no single face to report, and the result is empty.
    // SetFontName ignores an empty name, so writing that result back changes nothing.
    return (mask & CFM_FACE) ? CString(cf.szFaceName) : CString();
}

void RichTextControl::SetFontName(const CString& face) {
    if (!face.IsEmpty()) {
        ChangeChar([&](CharFormat& f) { f.face = face; });
    }
}

int RichTextControl::GetFontSize() const {
    if (!m_formatSelection) {
        return Doc().DefaultCharFormat().size / 20;
    }
    CHARFORMAT2 cf;
    DWORD mask = GetSelectionCharFormat(cf);
    // A selection without one common size reports 0, which SetFontSize ignores. The division drops
    // fractions of a point: 210 twips read as 10.
    return (mask & CFM_SIZE) ? cf.yHeight / 20 : 0;
}

void RichTextControl::SetFontSize(int points) {
    if (points > 0) {
        // The cap of 1638 points gives at most 32760 twips, which still fits a signed 16-bit
        // value.
        ChangeChar([&](CharFormat& f) { f.size = std::min(points, 1638) * 20; });
    }
}

COLORREF RichTextControl::GetTextColor() const {
    // A selection with several colours reports that of its first character; there is no mixed
    // value here. The length test keeps CharFormatAt from being asked about a character in an
    // empty document.
    CharFormat f = m_formatSelection ? (GetSel().cpMin == GetSel().cpMax || Doc().Length() == 0
                                            ? CaretFormat()
                                            : Doc().CharFormatAt(GetSel().cpMin))
                                     : Doc().DefaultCharFormat();
    // An automatic colour is reported as black. SetTextColor clears the automatic flag, so writing
    // the black back makes it an explicit colour.
    return f.autoColor ? RGB(0, 0, 0) : f.color;
}

void RichTextControl::SetTextColor(COLORREF c) {
    ChangeChar([&](CharFormat& f) {
        f.autoColor = false;
        f.color = c;
    });
}

COLORREF RichTextControl::GetTextBackColor() const {
    CharFormat f = GetSel().cpMin == GetSel().cpMax || Doc().Length() == 0
                       ? CaretFormat()
                       : Doc().CharFormatAt(GetSel().cpMin);
    // An automatic background has no colour of its own, so the control's background stands in and
    // the result follows m_backColor.
    return f.autoBackColor ? m_backColor : f.backColor;
}

void RichTextControl::SetTextBackColor(COLORREF c) {
    ChangeChar([&](CharFormat& f) {
        f.autoBackColor = false;
        f.backColor = c;
    });
}

// ---- paragraphs ----

const ParaFormat& RichTextControl::CurrentPara() const {
    // Paragraph getters report the paragraph that holds the start of the selection, even when
    // ChangePara would alter several.
    return Doc().ParaFormatOf(Doc().ParagraphOf(GetSel().cpMin));
}

void RichTextControl::ChangePara(const std::function<void(ParaFormat&)>& change) {
    const CHARRANGE sel = GetSel();
    int p0 = Doc().ParagraphOf(sel.cpMin);
    // The selection end is exclusive, so the last paragraph is looked up one character earlier.
    // With "ab" and its break at 0 to 2, selecting 0 to 3 looks up position 2 and leaves the
    // paragraph starting at 3 alone. An empty selection uses the caret itself.
    int p1 = Doc().ParagraphOf(std::max(sel.cpMin, sel.cpMax - (sel.cpMax > sel.cpMin ? 1 : 0)));
    ChangeParagraphs(p0, p1, change, true);
}

int RichTextControl::GetAlignment() const {
    switch (CurrentPara().align) {
    case PFA_RIGHT:
        return 1;
    case PFA_CENTER:
        return 2;
    case PFA_JUSTIFY:
        return 3;
    default:
        return 0;
    }
}

void RichTextControl::SetAlignment(int a) {
    // The index is the control's own alignment number, in which 2 is centred and 1 is right. The
    // order must mirror the cases in GetAlignment. Numbers outside 0 to 3 are ignored.
    static const WORD map[] = {PFA_LEFT, PFA_RIGHT, PFA_CENTER, PFA_JUSTIFY};
    if (a >= 0 && a <= 3) {
        ChangePara([&](ParaFormat& f) { f.align = map[a]; });
    }
}

int RichTextControl::GetLeftIndent() const {
    return CurrentPara().startIndent;
}

void RichTextControl::SetLeftIndent(int twips) {
    ChangePara([&](ParaFormat& f) { f.startIndent = std::max(0, twips); });
}

int RichTextControl::GetParagraphSpacing() const {
    return CurrentPara().spaceBefore;
}

void RichTextControl::SetParagraphSpacing(int twips) {
    ChangePara([&](ParaFormat& f) { f.spaceBefore = std::max(0, twips); });
}

int RichTextControl::GetListType() const {
    const ParaFormat& f = CurrentPara();
    // Any numbering that is neither zero nor a bullet counts as a numbered list, whatever its
    // letter or roman style.
    return f.numbering == 0 ? kListNone : f.numbering == PFN_BULLET ? kListBullets : kListNumbers;
}

void RichTextControl::SetListType(int type) {
    ChangePara([&](ParaFormat& f) {
        if (type == kListBullets) {
            // A paragraph that is already bulleted is left untouched, so setting the type again
            // does not reset its style or offset.
            if (f.numbering != PFN_BULLET) {
                f.numbering = PFN_BULLET;
                f.numberingStyle = PFNS_PLAIN;
                // The offset is the gap between marker and text. One of zero or less leaves no
                // room for the marker, so it becomes 360 twips, a quarter of an inch; a positive
                // offset is kept.
                if (f.offset <= 0)
                    f.offset = 360;
            }
        } else if (type == kListNumbers) {
            // A list already numbered with letters or roman numerals keeps that style. Arabic with
            // a period is applied just to paragraphs coming from no list or from bullets.
            if (f.numbering == 0 || f.numbering == PFN_BULLET) {
                f.numbering = PFN_ARABIC;
                f.numberingStyle = PFNS_PERIOD;
                if (f.offset <= 0)
                    f.offset = 360;
            }
        } else if (type == kListNone) {
            // Indent and offset stay as they were, so the text does not move, and turning the list
            // on again reuses the offset.
            f.numbering = 0;
        }
    });
}

int RichTextControl::GetBulletAttribute(int index) const {
    const ParaFormat& f = CurrentPara();
    switch (index) {
    case 1:
        return f.listFlags;
    case 3:
        return f.startIndent;
    // Index 5 is the text position measured from the margin, while the paragraph stores it
    // relative to startIndent; hence the sum.
    case 5:
        return f.startIndent + f.offset;
    default:
        return 0;
    }
}

void RichTextControl::SetBulletAttribute(int index, int value) {
    ChangePara([&](ParaFormat& f) {
        // The text position is taken before anything changes, so that moving the marker can leave
        // the text where it is. With indent 360 and offset 360 the text stands at 720; setting
        // index 3 to 500 makes the offset 220, and the text stays at 720.
        int text = f.startIndent + f.offset;
        switch (index) {
        case 1:
            f.listFlags = value;
            break;
        case 3:
            f.startIndent = std::max(0, value);
            f.offset = text - f.startIndent;
            break;
        case 5:
            // Moves the text and leaves the marker. A value smaller than startIndent gives a
            // negative offset, which puts the text left of the marker position.
            f.offset = value - f.startIndent;
            break;
        default:
            break;
        }
    });
}

int RichTextControl::GetNumberingAttribute(int index) const {
    const ParaFormat& f = CurrentPara();
    switch (index) {
    case 0:
        return f.numberingStart;
    case 1:
        return FormatOfNumbering(f.numbering);
    case 2:
        return f.listFlags;
    case 4:
        return f.startIndent;
    case 7:
        return f.numberingRestart ? 1 : 0;
    // The number is worked out by the layout from the paragraph's place in its list and is not
    // stored. SetNumberingAttribute accordingly has no case for index 8.
    case 8:
        return GetLayout().NumberOf(Doc().ParagraphOf(GetSel().cpMin));
    case 9:
        return f.startIndent + f.offset;
    default:
        return 0;
    }
}

void RichTextControl::SetNumberingAttribute(int index, int value) {
    ChangePara([&](ParaFormat& f) {
        // Index 4 keeps the text position in the same way as index 3 does for bullets, so this sum
        // must be formed before startIndent changes.
        int text = f.startIndent + f.offset;
        switch (index) {
        case 0:
            // Clamped before the cast because a WORD would wrap: 65536 would become 0.
            f.numberingStart = static_cast<WORD>(std::clamp(value, 0, 65535));
            break;
        case 1:
            // The number style is applied just where a number is already shown, so changing it
            // cannot turn plain or bulleted paragraphs into a numbered list.
            if (f.numbering != 0 && f.numbering != PFN_BULLET)
                f.numbering = NumberingOfFormat(value);
            break;
        case 2:
            f.listFlags = value;
            break;
        case 4:
            f.startIndent = std::max(0, value);
            f.offset = text - f.startIndent;
            break;
        case 7:
            f.numberingRestart = value != 0;
            break;
        case 9:
            f.offset = value - f.startIndent;
            break;
        default:
            break;
        }
    });
}

// ---- selection and text ----

void RichTextControl::SetSelStart(long start) {
    if (start < 0) {
        SetSel(-1, -1);
    } else {
        // Setting the start collapses the selection. Since SetSelLength measures from the current
        // start, callers must set the start first and the length second.
        SetSel(start, start);
    }
}

void RichTextControl::SetSelLength(long length) {
    long start = GetSel().cpMin;
    // A negative length, or one of 32768 and above, is passed on as an end of -1, which by edit
    // control convention means the end of the text.
    if (length < 0 || length >= 32768) {
        SetSel(start, -1);
    } else {
        SetSel(start, start + length);
    }
}

void RichTextControl::SetSelectedText(const CString& text) {
    if (IsReadOnly()) {
        return;
    }
    const CHARRANGE sel = GetSel();
    // table marks in the selection stay; only the text between them goes
    std::vector<std::pair<int, int>> pieces;
    // Marks the start of the current stretch without table marks. For a selection of 10 to 20 with
    // a mark at 14, the pieces become 10 to 14 and 15 to 20.
    int a = sel.cpMin;
    for (int k = sel.cpMin; k < sel.cpMax; ++k) {
        if (IsTableMark(Doc().CharAt(k))) {
            if (k > a)
                pieces.emplace_back(a, k);
            a = k + 1;
        }
    }
    // No mark was met, so an ordinary replacement will do. The test on a matters: a mark right at
    // the start also leaves pieces empty, but it moves a on by one.
    if (pieces.empty() && a == sel.cpMin) {
        ReplaceSel(text, TRUE);
        return;
    }
    if (sel.cpMax > a)
        pieces.emplace_back(a, sel.cpMax);
    // The deletions and the insertion form one undo step.
    BeginUndoGroup();
    // Deleting from back to front keeps the positions of the earlier pieces valid.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        Edit(it->first, it->second, Story(), true);
    }
    // The new text goes in where the selection began, ahead of any marks that were kept.
    SetSel(sel.cpMin, sel.cpMin);
    CString t = text;
    if (!t.IsEmpty() && sel.cpMin < GetTextLength() && Doc().CharAt(sel.cpMin) == kRowStart &&
        t[t.GetLength() - 1] != u'\r' && t[t.GetLength() - 1] != u'\n') {
        t += u'\r'; // a table begins a paragraph
    }
    ReplaceSel(t, TRUE);
    EndUndoGroup();
}

void RichTextControl::SetWholeText(const CString& text) {
    // Foreign content makes the control read-only and lets Save return the stored bytes. Both
    // effects must end before new text goes in, or a native save would still give the old content.
    m_foreign = false;
    m_foreignBytes.clear();
    SetReadOnly(FALSE);
    SetWindowText(text);
}

void RichTextControl::ClearAll() {
    m_foreign = false;
    m_foreignBytes.clear();
    SetReadOnly(FALSE);
    Story empty;
    // A fresh Story brings its own default format, so the current one is carried over and clearing
    // does not change the control's font.
    empty.SetDefaultCharFormat(Doc().DefaultCharFormat());
    SetStory(empty);
}

void RichTextControl::SetMargin(int side, int twips) {
    // Other side numbers are ignored. InsertTable subtracts entries 0 and 2 from the view width,
    // so a change affects the width of tables inserted later.
    if (side >= 0 && side < 4) {
        m_margins[side] = std::max(0, twips);
        Invalidate();
    }
}

// Gives an empty rectangle for a line the layout does not have. The horizontal edges are the caret
// positions before the first and after the last character, so the box is as wide as the text and
// not the control.
CRect RichTextControl::LineRect(int line) const {
    const Layout& l = GetLayout();
    if (line < 0 || line >= l.LineCount()) {
        return CRect();
    }
    const LayoutLine& ln = l.Lines()[static_cast<size_t>(line)];
    return CRect(ln.CaretX(ln.start), ln.top, ln.CaretX(ln.start + ln.length), ln.top + ln.height);
}

void RichTextControl::SetInputPosition(int, int line, int column) {
    // Line and column count from one, and smaller values are taken as one. A line past the end
    // puts the caret base at the end of the text.
    long start = LineIndex(std::max(0, line - 1));
    if (start < 0) {
        start = GetTextLength();
    }
    SetSel(start + std::max(0, column - 1), start + std::max(0, column - 1));
}

long RichTextControl::Find(const CString& text, long start, int flags) const {
    FINDTEXTEX ft;
    ft.chrg = CHARRANGE{static_cast<LONG>(std::max(0L, start)), -1};
    ft.lpstrText = text;
    // The search runs forward from start to the end of the text. Bit 4 of flags makes it ignore
    // case, so matching case is the default, and bit 2 asks for whole words.
    DWORD f = FR_DOWN;
    if (!(flags & 4))
        f |= FR_MATCHCASE;
    if (flags & 2)
        f |= FR_WHOLEWORD;
    return FindText(f, &ft);
}

// ---- content ----

Story RichTextControl::ReadContent(const std::string& bytes, int format, bool& ok) const {
    // The tests run in order: native prefix, then bare RTF, then plain text. A native request
    // accepts RTF without the prefix but not plain text; it then reports ok as false, which Load
    // takes as content of another control. A text request is decoded as it stands, even when it
    // looks like RTF.
    Story s;
    // The reader starts from this default. ReplaceContent puts the control's own default back when
    // the story becomes the whole document.
    s.SetDefaultCharFormat(InsertionFormat());
    ok = true;
    const size_t prefix = std::strlen(kNativePrefix);
    if (format == kFormatNative && bytes.compare(0, prefix, kNativePrefix) == 0) {
        ok = ReadRtf(std::string_view(bytes).substr(prefix), s, ReadOptions());
        return s;
    }
    // For the other formats just the first six bytes are widened for the test, so a large input is
    // not converted merely to look at its opening.
    const bool rtf =
        format == kFormatRtf
            ? LooksLikeRtf(bytes)
            : IsRtfText(std::u16string(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 6)));
    if ((format == kFormatNative || format == kFormatRtf) && rtf) {
        ReadRtf(bytes, s, ReadOptions());
        return s;
    }
    if (format == kFormatRtf || format == kFormatText) {
        s = PlainFragment(CString(DecodeCodePage(1252, bytes)), InsertionFormat());
        return s;
    }
    ok = false;
    return s;
}

namespace {
// Gives every table of the story that has no id of its own (or whose id is in `taken`) a new one.
// Rows that follow a row end directly belong to the same table as that row.
void AssignTableIds(Story& s, const std::vector<int>& taken, int next) {
    // Holds one id for each row still open, innermost last, which lets tables nest inside cells.
    std::vector<int> openIds;
    // The -2 ensures that a row start at position 0, which compares with -1, does not count as
    // following a row end.
    int lastEnd = -2, lastEndId = 0;
    for (int k = 0; k < s.Length(); ++k) {
        const char16_t c = s.CharAt(k);
        if (c == kRowStart) {
            Anchor* a = s.AnchorAt(k);
            TableRow* r = a ? std::get_if<TableRow>(&a->data) : nullptr;
            if (!r) {
                // A row start without row data still takes an entry, so that its row end pops the
                // right one.
                openIds.push_back(0);
                continue;
            }
            const bool continues = lastEnd == k - 1;
            const bool needs =
                r->tableId == 0 || std::find(taken.begin(), taken.end(), r->tableId) != taken.end();
            // A row that directly follows another joins its table if it lacks a usable id or has
            // the same one; with a different free id it stays a separate table. Suppose id 10 is
            // taken, next is 12 and two adjacent rows carry 10: the first gets 12 and the second
            // takes 12 from it.
            if (continues && (needs || r->tableId == lastEndId)) {
                r->tableId = lastEndId;
            } else if (needs) {
                r->tableId = next++;
            }
            openIds.push_back(r->tableId);
        } else if (c == kRowEnd && !openIds.empty()) {
            lastEnd = k;
            // The id is remembered after any renumbering, so following rows inherit the new id and
            // not the one they were read with.
            lastEndId = openIds.back();
            openIds.pop_back();
        }
    }
}
} // namespace

// Prepares a fragment for insertion. It compares ids with those in the current document, so it has
// to run before the fragment is inserted; otherwise the fragment would clash with itself. Ids that
// are positive and unused in the document are kept.
void RichTextControl::Renumber(Story& s) const {
    int nextField = NextFieldId();
    for (Field& f : s.Fields()) {
        if (f.id <= 0 || FindField(f.id))
            f.id = nextField++;
    }
    std::vector<int> taken;
    int nextTable = 1;
    for (const Anchor& a : Doc().Anchors()) {
        if (const TableRow* r = std::get_if<TableRow>(&a.data)) {
            taken.push_back(r->tableId);
            nextTable = std::max(nextTable, r->tableId + 1);
        }
    }
    // The ids inside the fragment count too, so a new table id cannot collide with one that
    // another table of the fragment keeps.
    for (const Anchor& a : s.Anchors()) {
        if (const TableRow* r = std::get_if<TableRow>(&a.data))
            nextTable = std::max(nextTable, r->tableId + 1);
    }
    AssignTableIds(s, taken, std::max(nextTable, 10));
    int nextPic = NextPictureId();
    for (const Anchor& a : s.Anchors()) {
        if (std::holds_alternative<Picture>(a.data)) {
            // The picture is reached again by position because the loop sees its anchors as const.
            Anchor* m = s.AnchorAt(a.pos);
            Picture& p = std::get<Picture>(m->data);
            if (p.id <= 0 || FindPicture(p.id))
                p.id = nextPic++;
        }
    }
}

void RichTextControl::ReplaceContent(const Story& s, bool selectionOnly) {
    if (selectionOnly) {
        // The caller's story is const, so the ids are changed in a copy. This branch goes through
        // Edit and replaces just the selection; the rest of the function swaps the whole document
        // with SetStory.
        Story frag = s;
        Renumber(frag);
        const CHARRANGE sel = GetSel();
        Edit(sel.cpMin, sel.cpMax, frag, true);
        SetSel(sel.cpMin + frag.Length(), sel.cpMin + frag.Length());
        return;
    }
    // Loading a whole document ends the foreign state and the read-only mode that came with it.
    m_foreign = false;
    m_foreignBytes.clear();
    SetReadOnly(FALSE);
    Story whole = s;
    // A story from ReadContent still carries the insertion format as its default, so the control's
    // own default is restored here.
    whole.SetDefaultCharFormat(Doc().DefaultCharFormat());
    int nextTable = 10;
    for (const Anchor& a : whole.Anchors()) {
        if (const TableRow* r = std::get_if<TableRow>(&a.data))
            nextTable = std::max(nextTable, r->tableId + 1);
    }
    // Nothing of the old document remains to collide with, so the taken list is empty and just the
    // rows without an id get one.
    AssignTableIds(whole, {}, nextTable);
    SetStory(whole);
}

bool RichTextControl::Load(const std::string& bytes, int format, bool selectionOnly) {
    if (bytes.empty()) {
        ClearAll();
        return true;
    }
    // Only insertion into the selection is refused on a read-only control. A whole load may go
    // ahead, since ReplaceContent lifts the read-only mode.
    if (selectionOnly && IsReadOnly()) {
        return false;
    }
    bool ok = false;
    Story s = ReadContent(bytes, format, ok);
    if (!ok) {
        if (format == kFormatNative && !selectionOnly) {
            // written by another control: kept as it is and shown read-only
            ClearAll();
            // These assignments must follow ClearAll, which resets the same state. Save can then
            // give the bytes back unchanged, and the read-only mode keeps the user from editing
            // the empty document shown in their place.
            m_foreign = true;
            m_foreignBytes = bytes;
            SetReadOnly(TRUE);
            return true;
        }
        // A failed read returns before ReplaceContent, so the document stays as it was.
        return false;
    }
    ReplaceContent(s, selectionOnly);
    return true;
}

std::string RichTextControl::Save(int format, bool selectionOnly) const {
    // If RTF is kept for the document, a whole save returns it without running the writer again.
    // The native form is the same RTF behind the prefix.
    if (const std::string* kept = KeptRtf();
        kept && !selectionOnly && (format == kFormatNative || format == kFormatRtf)) {
        return format == kFormatNative ? kNativePrefix + *kept : *kept;
    }
    const CHARRANGE sel = GetSel();
    const int a = selectionOnly ? sel.cpMin : 0;
    const int b = selectionOnly ? sel.cpMax : Doc().Length();
    switch (format) {
    case kFormatNative:
        // Foreign content goes back byte for byte. A save of the selection falls through and
        // writes the document instead.
        if (m_foreign && !selectionOnly) {
            return m_foreignBytes;
        }
        [[fallthrough]];
    case kFormatRtf: {
        RtfWriteOptions o;
        o.from = a;
        o.to = b;
        std::string rtf = WriteRtf(Doc(), o);
        // Just the RTF of the whole document may be kept. A kept part would later be returned as
        // if it were everything.
        if (!selectionOnly) {
            KeepWrittenRtf(rtf); // 7-bit
        }
        return format == kFormatNative ? kNativePrefix + rtf : rtf;
    }
    case kFormatHtml: {
        HtmlOptions o;
        o.relativePictures = GetExportOption(18) == 2;
        return WriteHtml(selectionOnly ? Doc().Extract(a, b) : Doc(), o);
    }
    case kFormatText: {
        std::string out;
        const CString text = PlainText(Doc(), a, b, false);
        for (char16_t c : text.str()) {
            // A negative result means the character has no Windows-1252 code; a question mark
            // takes its place, so the text keeps its length.
            int e = EncodeWindows1252(c);
            out += static_cast<char>(e < 0 ? '?' : e);
        }
        return out;
    }
    default:
        return {};
    }
}

// A file that cannot be read leaves the content alone, whereas an empty file reaches Load as empty
// bytes and clears the control.
bool RichTextControl::LoadFile(const CString& path, int format) {
    std::string bytes;
    if (!kv::ReadFileBytes(path, bytes)) {
        return false;
    }
    return Load(bytes, format, false);
}

Story RichTextControl::ReadUnread(const UnreadText& text) const {
    if (text.form != kUnreadNative) {
        return RichEditModel::ReadUnread(text);
    }
    // As Load and ReplaceContent read the native form, which passed the RTF test.
    Story s;
    // This is the insertion format saved when the content was set. Using the current one would
    // make the result depend on format changes made between setting and reading.
    s.SetDefaultCharFormat(text.readDefault);
    ReadRtf(std::string_view(*text.rtf), s, ReadOptions());
    s.SetDefaultCharFormat(Doc().DefaultCharFormat());
    int nextTable = 10;
    for (const Anchor& a : s.Anchors()) {
        if (const TableRow* r = std::get_if<TableRow>(&a.data))
            nextTable = std::max(nextTable, r->tableId + 1);
    }
    AssignTableIds(s, {}, nextTable);
    return s;
}

// Takes one of three routes: the control's own form is stored unread, other RTF is parsed at once
// from the UTF-16 string, and the rest is narrowed to bytes and handed to Load as native content.
bool RichTextControl::SetContent(const CString& content, bool selectionOnly) {
    const size_t prefix = std::strlen(kNativePrefix);
    const std::u16string_view whole(content.str());
    // Deferring needs all of these tests: something must follow the prefix, it must look like RTF
    // because no error can be reported later, and it must be seven-bit so that narrowing loses
    // nothing.
    if (!selectionOnly && whole.size() > prefix && whole.substr(0, prefix) == kControlNativePrefix16 &&
        LooksLikeRtf(whole.substr(prefix)) && IsSevenBit(whole)) {
        // Our own form, as the writer writes it: read when first used.
        UnreadText text;
        text.form = kUnreadNative;
        text.rtf = std::make_shared<const std::string>(NarrowSevenBit(whole.substr(prefix)));
        // Saved now because the insertion format may have changed by the time ReadUnread runs.
        text.readDefault = InsertionFormat();
        // The same reset as in ReplaceContent, which this route does not pass through.
        m_foreign = false;
        m_foreignBytes.clear();
        SetReadOnly(FALSE);
        SetUnreadContent(std::move(text));
        return true;
    }
    if (IsRtfText(content.str())) {
        // Checked here as well because this route calls ReplaceContent directly and so bypasses
        // the check in Load.
        if (selectionOnly && IsReadOnly()) {
            return false;
        }
        Story s;
        s.SetDefaultCharFormat(InsertionFormat());
        ReadRtf(std::u16string_view(content.str()), s, ReadOptions());
        ReplaceContent(s, selectionOnly);
        return true;
    }
    std::string bytes;
    bytes.reserve(static_cast<size_t>(content.GetLength()));
    for (char16_t c : content.str()) {
        // Keeps the low byte of each unit, which restores the bytes of a string that holds one
        // byte per unit.
        bytes += static_cast<char>(c & 0xFF);
    }
    return Load(bytes, kFormatNative, selectionOnly);
}

CString RichTextControl::GetContent(int format, bool selectionOnly) const {
    if (const std::string* kept = KeptRtf();
        kept && !selectionOnly && (format == kFormatNative || format == kFormatRtf)) {
        return CString(WidenBytes(format == kFormatNative ? kNativePrefix + *kept : *kept));
    }
    return CString(WidenBytes(Save(format, selectionOnly)));
}

// An option that was never set reads as 0.
int RichTextControl::GetExportOption(int index) const {
    auto it = m_exportOptions.find(index);
    return it == m_exportOptions.end() ? 0 : it->second;
}

// ---- fields ----

const Field* RichTextControl::FindField(int id) const {
    // The result points into the document's field list, so it must not be used after an edit or a
    // change to that list. Null means that no field has the id.
    for (const Field& f : Doc().Fields()) {
        if (f.id == id)
            return &f;
    }
    return nullptr;
}

int RichTextControl::NextFieldId() const {
    // One more than the highest id in use, starting at 1: with fields 1 and 4 the next is 5. This
    // leaves 0 free to mean that there is no field.
    int id = 1;
    for (const Field& f : Doc().Fields())
        id = std::max(id, f.id + 1);
    return id;
}

int RichTextControl::FieldAtCaret() const {
    const CHARRANGE sel = GetSel();
    for (const Field& f : Doc().Fields()) {
        // A caret right behind the field still counts as inside it, but a selection starting there
        // does not. For a field from 5 to 9, a caret at 9 matches and a selection of 9 to 12 does
        // not.
        if (f.start <= sel.cpMin && (sel.cpMin < f.end || (sel.cpMin == f.end && sel.cpMax == sel.cpMin))) {
            return f.id;
        }
    }
    return 0;
}

CString RichTextControl::GetFieldText() const {
    const Field* f = FindField(m_currentField);
    return f ? CString(Doc().Slice(f->start, f->end)) : CString();
}

void RichTextControl::SetFieldText(const CString& text) {
    const Field* f = FindField(m_currentField);
    if (!f || text.IsEmpty()) {
        return;
    }
    // Copied because the edit below can change the field list and leave f dangling.
    Field keep = *f;
    // The new text takes the format of the field's first character.
    Story frag = PlainFragment(text, Doc().CharFormatAt(keep.start));
    Edit(keep.start, keep.end, frag, true);
    keep.end = keep.start + frag.Length();
    auto& fields = MutableDoc().Fields();
    // Replacing the field's whole range may drop or resize its entry. Whatever is left under this
    // id is removed and the saved copy put back with the new end, so kind and data survive.
    fields.erase(
        std::remove_if(fields.begin(), fields.end(), [&](const Field& x) { return x.id == keep.id; }),
        fields.end());
    fields.push_back(keep);
    // The list stays ordered by start position, and fields that start at the same place keep their
    // relative order.
    std::stable_sort(fields.begin(), fields.end(),
                     [](const Field& x, const Field& y) { return x.start < y.start; });
}

long RichTextControl::GetFieldStart() const {
    const Field* f = FindField(m_currentField);
    // The pair reads as a one-based inclusive range: a field stored as 4 to 9 reports start 5 and
    // end 9. A start of 0 means there is no current field.
    return f ? f->start + 1 : 0;
}

long RichTextControl::GetFieldEnd() const {
    const Field* f = FindField(m_currentField);
    return f ? f->end : 0;
}

int RichTextControl::GetFieldKind(int id) const {
    const Field* f = FindField(id);
    return f ? f->kind : 0;
}

void RichTextControl::SetFieldKind(int id, int kind) {
    for (Field& f : MutableDoc().Fields()) {
        if (f.id == id)
            f.kind = kind;
    }
    Changed();
}

CString RichTextControl::GetFieldData(int id, int slot) const {
    const Field* f = FindField(id);
    // Slots count from one; any other slot, like an unknown field, gives an empty string.
    return f && (slot == 1 || slot == 2) ? f->data[slot - 1] : CString();
}

void RichTextControl::SetFieldData(int id, int slot, const CString& value) {
    if (slot != 1 && slot != 2)
        return;
    for (Field& f : MutableDoc().Fields()) {
        if (f.id == id)
            f.data[slot - 1] = value;
    }
    Changed();
}

int RichTextControl::InsertField(const CString& text) {
    if (IsReadOnly() || text.IsEmpty()) {
        return 0;
    }
    const CHARRANGE sel = GetSel();
    Story frag = PlainFragment(text, InsertionFormat());
    Field f;
    f.id = NextFieldId();
    // Positions in the fragment are relative to its own start, so the field spans the fragment
    // from 0 to its length and is placed in the document together with the text.
    f.start = 0;
    f.end = frag.Length();
    frag.Fields().push_back(f);
    Edit(sel.cpMin, sel.cpMax, frag, true);
    SetSel(sel.cpMin + frag.Length(), sel.cpMin + frag.Length());
    m_currentField = f.id;
    return f.id;
}

bool RichTextControl::DeleteField(bool removeText) {
    const Field* f = FindField(m_currentField);
    if (!f) {
        return false;
    }
    // The values are copied because the edit may invalidate f.
    const int id = f->id, a = f->start, b = f->end;
    if (removeText) {
        Edit(a, b, Story(), true);
    }
    // Without removeText just the field entry goes and its text stays. With it, this pass clears
    // any entry that remains after the text was deleted.
    auto& fields = MutableDoc().Fields();
    fields.erase(std::remove_if(fields.begin(), fields.end(), [&](const Field& x) { return x.id == id; }),
                 fields.end());
    m_currentField = 0;
    Changed();
    return true;
}

// ---- pictures ----

bool RichTextControl::UnreadWithoutPictures() const {
    // Saving asks every box for its pictures: unread RTF without a picture group is not read for that.
    return IsReadPending() && !UnreadMayHoldPicture();
}

const Picture* RichTextControl::FindPicture(int id) const {
    // Answered before Doc() is touched, as using the document would force the pending content to
    // be read.
    if (UnreadWithoutPictures()) {
        return nullptr;
    }
    for (const Anchor& a : Doc().Anchors()) {
        if (const Picture* p = std::get_if<Picture>(&a.data)) {
            if (p->id == id)
                return p;
        }
    }
    return nullptr;
}

Picture* RichTextControl::MutablePicture(int id) {
    // The search uses the const document, and just a hit asks for the writable one. The pointer
    // returned is valid as long as the anchors do not change.
    for (const Anchor& a : Doc().Anchors()) {
        if (const Picture* p = std::get_if<Picture>(&a.data)) {
            if (p->id == id)
                return &std::get<Picture>(MutableDoc().AnchorAt(a.pos)->data);
        }
    }
    return nullptr;
}

int RichTextControl::NextPictureId() const {
    // Counts from 1 in the same way as NextFieldId, which leaves 0 to mean that there is no
    // picture.
    int id = 1;
    for (const Anchor& a : Doc().Anchors()) {
        if (const Picture* p = std::get_if<Picture>(&a.data))
            id = std::max(id, p->id + 1);
    }
    return id;
}

CString RichTextControl::GetObjectFileName() const {
    const Picture* p = FindPicture(m_currentObject);
    return p ? p->fileName : CString();
}

void RichTextControl::SetObjectFileName(const CString& name) {
    if (Picture* p = MutablePicture(m_currentObject)) {
        p->fileName = name;
        Changed();
    }
}

int RichTextControl::GetObjectHeight() const {
    const Picture* p = FindPicture(m_currentObject);
    return p ? p->height : 0;
}

int RichTextControl::GetObjectScale() const {
    const Picture* p = FindPicture(m_currentObject);
    return p ? p->scaleY : 0;
}

void RichTextControl::SetObjectScale(int percent) {
    if (Picture* p = MutablePicture(m_currentObject)) {
        // Both directions get the same percentage, which is why GetObjectScale can report scaleY
        // alone.
        p->scaleX = p->scaleY = std::clamp(percent, 1, 10000);
        Changed();
    }
}

int RichTextControl::GetObjectDistance(int side) const {
    const Picture* p = FindPicture(m_currentObject);
    // Sides count from one, in the order in which InsertPicture fills the array. A missing picture
    // or another side gives 0.
    return p && side >= 1 && side <= 4 ? p->distance[side - 1] : 0;
}

void RichTextControl::SetObjectDistance(int side, int twips) {
    if (Picture* p = MutablePicture(m_currentObject); p && side >= 1 && side <= 4) {
        p->distance[side - 1] = std::max(0, twips);
        Changed();
    }
}

int RichTextControl::GetObjectPlacement(int index) const {
    const Picture* p = FindPicture(m_currentObject);
    return p && index >= 1 && index <= 4 ? p->placement[index - 1] : 0;
}

void RichTextControl::SetObjectPlacement(int index, int value) {
    if (Picture* p = MutablePicture(m_currentObject); p && index >= 1 && index <= 4) {
        p->placement[index - 1] = value;
        Changed();
    }
}

int RichTextControl::NextObject(int kind, int afterId) const {
    if (kind != kPictureKind) {
        return 0;
    }
    if (UnreadWithoutPictures()) {
        return 0;
    }
    // Finds the smallest id above afterId, so a caller can list the pictures by starting with 0
    // and passing each result back until 0 returns. Ids 3, 1 and 7 come out as 1, 3, 7 and then 0,
    // whatever their order in the text.
    int best = 0;
    for (const Anchor& a : Doc().Anchors()) {
        if (const Picture* p = std::get_if<Picture>(&a.data)) {
            if (p->id > afterId && (best == 0 || p->id < best))
                best = p->id;
        }
    }
    return best;
}

int RichTextControl::InsertPicture(const CString& fileName, long position, int p1, int p2, int p3, int scaleX,
                                   int scaleY, int p4, int dl, int dt, int dr, int db) {
    if (IsReadOnly()) {
        return 0;
    }
    CSize px = PictureFileSize(fileName);
    // A picture without a positive size is refused before the document or the selection is
    // touched.
    if (px.cx <= 0 || px.cy <= 0) {
        return 0;
    }
    Picture p;
    p.id = NextPictureId();
    p.fileName = fileName;
    p.width = px.cx * kTwipsPerPixel;
    p.height = px.cy * kTwipsPerPixel;
    p.scaleX = std::clamp(scaleX, 1, 10000);
    p.scaleY = std::clamp(scaleY, 1, 10000);
    p.placement[0] = p1;
    p.placement[1] = p2;
    p.placement[2] = p3;
    p.placement[3] = p4;
    p.distance[0] = dl;
    p.distance[1] = dt;
    p.distance[2] = dr;
    p.distance[3] = db;
    // A negative position means the start of the selection, and one past the end is moved to the
    // end.
    long pos = position < 0 ? GetSel().cpMin : std::min(position, GetTextLength());
    // The caret moves first so that InsertionFormat is asked at the place of insertion.
    SetSel(pos, pos);
    Story frag;
    // A picture is one kObjectChar in the text with the Picture anchored to it. The two belong
    // together, and the caret then goes one position further.
    frag.Insert(0, std::u16string(1, kObjectChar), InsertionFormat());
    frag.SetAnchor(0, p);
    Edit(static_cast<int>(pos), static_cast<int>(pos), frag, true);
    SetSel(pos + 1, pos + 1);
    m_currentObject = p.id;
    return p.id;
}

// ---- tables ----

int RichTextControl::RowOf(int pos) const {
    // rows hold the positions after their row start up to their row end
    std::vector<int> open;
    // Row starts are pushed and row ends popped up to but not including pos, so the top of the
    // stack is the innermost open row. With a row start at 5 and its end at 9, positions 6 to 9
    // give 5, while 5 and 10 lie outside. The scan starts at 0, so its cost grows with the
    // position.
    const int end = std::min(pos, Doc().Length());
    for (int k = 0; k < end; ++k) {
        char16_t c = Doc().CharAt(k);
        if (c == kRowStart) {
            open.push_back(k);
        } else if (c == kRowEnd && !open.empty()) {
            open.pop_back();
        }
    }
    return open.empty() ? -1 : open.back();
}

int RichTextControl::RowEndOf(int rs) const {
    // Counts nested rows, so that a row end inside a cell is not taken for the end of this row. If
    // no matching end exists, the last position of the text is returned.
    int depth = 0;
    for (int k = rs + 1; k < Doc().Length(); ++k) {
        char16_t c = Doc().CharAt(k);
        if (c == kRowStart)
            ++depth;
        if (c == kRowEnd) {
            if (depth == 0)
                return k;
            --depth;
        }
    }
    return Doc().Length() - 1;
}

// Each pair runs from the first position of a cell to its cell mark, which is not part of the
// text. For a row start at 5, a letter at 6, marks at 7 and 8 and the row end at 9, the cells are
// 6 to 7 and 8 to 8, the second one empty. Marks of nested rows are skipped.
std::vector<std::pair<int, int>> RichTextControl::CellsOf(int rs) const {
    std::vector<std::pair<int, int>> cells;
    int depth = 0, start = rs + 1;
    for (int k = rs + 1; k < Doc().Length(); ++k) {
        char16_t c = Doc().CharAt(k);
        if (c == kRowStart)
            ++depth;
        else if (c == kRowEnd) {
            if (depth == 0)
                break;
            --depth;
        } else if (c == kCellMark && depth == 0) {
            cells.emplace_back(start, k);
            start = k + 1;
        }
    }
    return cells;
}

int RichTextControl::ColumnOf(int rs, int pos) const {
    auto cells = CellsOf(rs);
    for (size_t i = 0; i < cells.size(); ++i) {
        // A position on the cell mark belongs to that cell. Anything behind the last mark, such as
        // the row end, counts as the last column.
        if (pos <= cells[i].second)
            return static_cast<int>(i);
    }
    return cells.empty() ? -1 : static_cast<int>(cells.size()) - 1;
}

// Gives null where no row is anchored. The pointer leads into the document, so callers that edit
// the text copy the row first.
TableRow* RichTextControl::MutableRow(int rs) {
    Anchor* a = MutableDoc().AnchorAt(rs);
    return a ? std::get_if<TableRow>(&a->data) : nullptr;
}

// Rows come in anchor order. Callers rely on this being text order: CellOf counts rows by it,
// SelectTable takes the first and last, and the column functions walk it backwards.
std::vector<int> RichTextControl::TableRows(int tableId) const {
    std::vector<int> rows;
    for (const Anchor& a : Doc().Anchors()) {
        if (const TableRow* r = std::get_if<TableRow>(&a.data)) {
            if (r->tableId == tableId)
                rows.push_back(a.pos);
        }
    }
    return rows;
}

bool RichTextControl::IsInTable() const {
    return RowOf(GetSel().cpMin) >= 0;
}

int RichTextControl::GetCurrentTableId() const {
    return TableAtPosition(GetSel().cpMin);
}

// Returns 0 outside tables. In a nested table the innermost row decides.
int RichTextControl::TableAtPosition(long pos) const {
    int rs = RowOf(static_cast<int>(pos));
    if (rs < 0)
        return 0;
    const Anchor* a = Doc().AnchorAt(rs);
    const TableRow* r = a ? std::get_if<TableRow>(&a->data) : nullptr;
    return r ? r->tableId : 0;
}

Story RichTextControl::EmptyRow(const TableRow& def, int cells) const {
    Story frag;
    // An empty row is a row start, one mark per cell and a row end, so two columns make four
    // characters. The definition is anchored at position 0, the row start.
    std::u16string t(1, kRowStart);
    t.append(static_cast<size_t>(cells), kCellMark);
    t += kRowEnd;
    CharFormat f = InsertionFormat();
    frag.Insert(0, t, f);
    const ParaFormat& pf = CurrentPara();
    for (int i = 0; i < frag.ParagraphCount(); ++i) {
        ParaFormat p = pf;
        // The other paragraph settings come from the current paragraph, but list numbering is
        // dropped, as otherwise the cells would become list items.
        p.numbering = 0;
        frag.SetParaFormat(i, p);
    }
    frag.SetAnchor(0, def);
    return frag;
}

bool RichTextControl::InsertTable(int rows, int columns, long position, int tableId) {
    if (IsReadOnly() || rows < 1 || columns < 1 || rows > 1000 || columns > 64) {
        return false;
    }
    long pos = position < 0 ? GetSel().cpMin : std::min(position, GetTextLength());
    SetSel(pos, pos);
    // The table fills the view width less the margins, in twips. Without a view size it gets 8640
    // twips, or six inches. The next line ensures at least 200 twips per column.
    int width = GetViewSize().cx > 0 ? GetViewSize().cx * kTwipsPerPixel - m_margins[0] - m_margins[2] : 8640;
    width = std::max(width, columns * 200);
    TableRow def;
    def.tableId = tableId;
    def.gap = 60;
    for (int c = 0; c < columns; ++c) {
        TableCell cell;
        // Cells store the position of their right edge, not a width. Multiplying before dividing
        // makes the last edge land exactly on the width: 1000 over three columns gives 333, 666
        // and 1000.
        cell.right = (c + 1) * width / columns;
        for (int& b : cell.border)
            b = 15;
        def.cells.push_back(cell);
    }
    Story frag;
    // A table has to begin a paragraph, so a break goes first unless the character before already
    // ends one.
    if (pos > 0 && !IsParagraphEnd(Doc().CharAt(static_cast<int>(pos) - 1))) {
        frag.Insert(0, u"\r", InsertionFormat());
        frag.SetParaFormat(0, CurrentPara());
    }
    for (int r = 0; r < rows; ++r) {
        Story row = EmptyRow(def, columns);
        frag.Replace(frag.Length(), frag.Length(), row);
    }
    // The first cell lies behind the optional break and the row start: inserting at 10 in the
    // middle of a line puts the caret at 12.
    const int first = static_cast<int>(pos) + (frag.CharAt(0) == kParaMark ? 1 : 0) + 1;
    Edit(static_cast<int>(pos), static_cast<int>(pos), frag, true);
    SetSel(first, first);
    return true;
}

bool RichTextControl::DeleteSelectedRows() {
    const CHARRANGE sel = GetSel();
    // A selection that begins on a row start covers that row, although RowOf places this position
    // outside it.
    const bool atRow =
        sel.cpMin < GetTextLength() && Doc().CharAt(sel.cpMin) == kRowStart && sel.cpMax > sel.cpMin;
    int first = atRow ? sel.cpMin : RowOf(sel.cpMin);
    if (first < 0 || IsReadOnly())
        return false;
    // Looks at the last selected character, because the selection end is exclusive. If that lies
    // outside the table, RowOf gives -1 or another row, and the test below falls back to the first
    // row.
    int last = RowOf(std::max(sel.cpMin, sel.cpMax - (sel.cpMax > sel.cpMin ? 1 : 0)));
    // the last row must be a later row of the same table level
    if (last < first || RowOf(last) != RowOf(first))
        last = first;
    Edit(first, RowEndOf(last) + 1, Story(), true);
    SetSel(first, first);
    return true;
}

bool RichTextControl::DeleteColumn() {
    const int caret = GetSel().cpMin;
    int rs = RowOf(caret);
    if (rs < 0 || IsReadOnly())
        return false;
    const int col = ColumnOf(rs, caret);
    const TableRow* r0 = MutableRow(rs);
    if (!r0 || col < 0)
        return false;
    std::vector<int> rows = TableRows(r0->tableId);
    BeginUndoGroup();
    // Going from the last row to the first keeps the collected row starts valid, since an edit
    // moves just what lies behind it.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        auto cells = CellsOf(*it);
        // Rows may have different numbers of cells; one too short to have this column is left
        // alone.
        if (col >= static_cast<int>(cells.size()))
            continue;
        // Removing its single cell would leave a row without cells, so the whole row goes.
        if (cells.size() == 1) {
            Edit(*it, RowEndOf(*it) + 1, Story(), true);
            continue;
        }
        TableRow def = *MutableRow(*it);
        if (col < static_cast<int>(def.cells.size())) {
            // Later edges move left by the width of the removed cell. With edges 1000, 3000 and
            // 4000, removing the second cell (width 2000) leaves 1000 and 2000.
            int left = col == 0 ? 0 : def.cells[static_cast<size_t>(col - 1)].right;
            int w = def.cells[static_cast<size_t>(col)].right - left;
            def.cells.erase(def.cells.begin() + col);
            for (size_t k = static_cast<size_t>(col); k < def.cells.size(); ++k)
                def.cells[k].right -= w;
        }
        // The range includes the cell mark; leaving it would keep an empty cell that no longer has
        // a definition.
        Edit(cells[static_cast<size_t>(col)].first, cells[static_cast<size_t>(col)].second + 1, Story(),
             true);
        MutableDoc().SetAnchor(*it, def);
    }
    EndUndoGroup();
    // Puts the caret behind the row's start, limited to the text length because the row itself may
    // have been removed.
    SetSel(std::min<long>(rs + 1, GetTextLength()), std::min<long>(rs + 1, GetTextLength()));
    Changed();
    return true;
}

bool RichTextControl::InsertColumn(int where) {
    const int caret = GetSel().cpMin;
    int rs = RowOf(caret);
    if (rs < 0 || IsReadOnly())
        return false;
    const int col = ColumnOf(rs, caret);
    const TableRow* r0 = MutableRow(rs);
    if (!r0 || col < 0)
        return false;
    std::vector<int> rows = TableRows(r0->tableId);
    BeginUndoGroup();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        auto cells = CellsOf(*it);
        if (cells.empty())
            continue;
        // In a row with fewer cells, the new cell goes beside its last one.
        int c = std::min(col, static_cast<int>(cells.size()) - 1);
        // With where equal to 1 the mark goes in front of the cell, otherwise behind the cell's
        // own mark.
        int at = where == 1 ? cells[static_cast<size_t>(c)].first : cells[static_cast<size_t>(c)].second + 1;
        TableRow def = *MutableRow(*it);
        // A row may have more cells in the text than definitions. The missing ones are added, 1440
        // twips or one inch wide, so that index c exists below.
        while (def.cells.size() < cells.size()) {
            TableCell extra;
            extra.right = (def.cells.empty() ? 0 : def.cells.back().right) + 1440;
            def.cells.push_back(extra);
        }
        int left = c == 0 ? 0 : def.cells[static_cast<size_t>(c - 1)].right;
        int w = std::max(1, def.cells[static_cast<size_t>(c)].right - left);
        // The new cell copies its neighbour's borders, colour and width, and the edges behind it
        // move right. With edges 1000 and 3000, inserting before the second cell gives 1000, 3000
        // and 5000.
        TableCell added = def.cells[static_cast<size_t>(c)];
        size_t index = static_cast<size_t>(where == 1 ? c : c + 1);
        added.right = (index == 0 ? 0 : def.cells[index - 1].right) + w;
        def.cells.insert(def.cells.begin() + static_cast<std::ptrdiff_t>(index), added);
        for (size_t k = index + 1; k < def.cells.size(); ++k)
            def.cells[k].right += w;
        Story mark;
        // One cell mark is all an empty cell needs. It takes the character format found just
        // before it and the paragraph format of the neighbouring cell.
        mark.Insert(0, std::u16string(1, kCellMark), Doc().CharFormatAt(std::max(0, at - 1)));
        mark.SetParaFormat(0, Doc().ParaFormatOf(Doc().ParagraphOf(cells[static_cast<size_t>(c)].first)));
        Edit(at, at, mark, true);
        MutableDoc().SetAnchor(*it, def);
    }
    EndUndoGroup();
    Changed();
    return true;
}

bool RichTextControl::InsertRow(int where, int count) {
    const int caret = GetSel().cpMin;
    int rs = RowOf(caret);
    if (rs < 0 || IsReadOnly() || count < 1)
        return false;
    // The copied definition includes the table id, so the new rows join the same table. It is
    // taken before the edit changes the anchors.
    TableRow def = *MutableRow(rs);
    int cells = static_cast<int>(CellsOf(rs).size());
    Story frag;
    for (int i = 0; i < std::min(count, 1000); ++i) {
        Story row = EmptyRow(def, std::max(1, cells));
        frag.Replace(frag.Length(), frag.Length(), row);
    }
    int at = where == 1 ? rs : RowEndOf(rs) + 1;
    Edit(at, at, frag, true);
    if (where == 1) {
        // Rows inserted above push the caret's row down, so the caret moves by the same amount and
        // stays in its cell. Rows inserted below do not affect it.
        SetSel(caret + frag.Length(), caret + frag.Length());
    }
    return true;
}

bool RichTextControl::SplitTable(int where) {
    const int caret = GetSel().cpMin;
    int rs = RowOf(caret);
    if (rs < 0 || IsReadOnly())
        return false;
    const int oldId = MutableRow(rs)->tableId;
    int at = where == 1 ? rs : RowEndOf(rs) + 1;
    // An id above all those in use, so the split part cannot merge with another table.
    int newId = 1;
    for (const Anchor& a : Doc().Anchors()) {
        if (const TableRow* r = std::get_if<TableRow>(&a.data))
            newId = std::max(newId, r->tableId + 1);
    }
    BeginUndoGroup();
    Story cr;
    cr.Insert(0, u"\r", InsertionFormat());
    Edit(at, at, cr, true);
    // the rows after the new paragraph form a table of their own
    for (int p : TableRows(oldId)) {
        // TableRows is called after the edit, so the positions already include the new break.
        // Splitting before a row at 14 puts the break at 14 and the row at 15, which passes this
        // test; earlier rows keep the old id.
        if (p > at) {
            TableRow def = *MutableRow(p);
            def.tableId = newId;
            MutableDoc().SetAnchor(p, def);
        }
    }
    EndUndoGroup();
    SetSel(at, at);
    Changed();
    return true;
}

bool RichTextControl::SelectTable(int tableId) {
    std::vector<int> rows = TableRows(tableId);
    if (rows.empty())
        return false;
    // The range reaches past the last row end, so DeleteSelectedRows, which looks at the last
    // character, treats it as the whole table.
    SetSel(rows.front(), RowEndOf(rows.back()) + 1);
    return true;
}

namespace {
// Rows and columns count from one. Just the lower bound of the column is checked, because the
// number of cells differs by row; callers compare the upper bound with the row they get. On
// failure rs stays unset.
bool CellOf(const std::vector<int>& rows, int row, int column, int& rs) {
    if (row < 1 || row > static_cast<int>(rows.size()) || column < 1)
        return false;
    rs = rows[static_cast<size_t>(row - 1)];
    return true;
}
} // namespace

CString RichTextControl::GetCellText(int tableId, int row, int column) const {
    int rs;
    if (!CellOf(TableRows(tableId), row, column, rs))
        return CString();
    auto cells = CellsOf(rs);
    if (column > static_cast<int>(cells.size()))
        return CString();
    auto [a, b] = cells[static_cast<size_t>(column - 1)];
    return CString(Doc().Slice(a, b));
}

bool RichTextControl::SetCellText(int tableId, int row, int column, const CString& text) {
    int rs;
    if (IsReadOnly() || !CellOf(TableRows(tableId), row, column, rs))
        return false;
    auto cells = CellsOf(rs);
    if (column > static_cast<int>(cells.size()))
        return false;
    auto [a, b] = cells[static_cast<size_t>(column - 1)];
    // Moves the caret into the cell before InsertionFormat is read, so the new text takes the
    // format found there.
    SetSel(a, a);
    Story frag = PlainFragment(text, InsertionFormat());
    const ParaFormat& pf = Doc().ParaFormatOf(Doc().ParagraphOf(a));
    // Each paragraph of the new text gets the format of the cell's first paragraph. This is done
    // before the edit, while the reference still points to unchanged data.
    for (int i = 0; i < frag.ParagraphCount(); ++i)
        frag.SetParaFormat(i, pf);
    // The range stops before the cell mark, so replacing the text cannot merge two cells.
    Edit(a, b, frag, true);
    SetSel(a + frag.Length(), a + frag.Length());
    return true;
}

int RichTextControl::GetCellAttribute(int tableId, int row, int column, int attribute) const {
    int rs;
    if (!CellOf(TableRows(tableId), row, column, rs))
        return 0;
    const Anchor* a = Doc().AnchorAt(rs);
    const TableRow* r = a ? std::get_if<TableRow>(&a->data) : nullptr;
    if (!r || column > static_cast<int>(r->cells.size()))
        return 0;
    const TableCell& c = r->cells[static_cast<size_t>(column - 1)];
    // An automatic background is reported as white. Attributes 5 to 8 are the four borders, stored
    // in twips and returned in whole points, rounded down.
    if (attribute == 4)
        return static_cast<int>(c.autoBack ? RGB(255, 255, 255) : c.back);
    if (attribute >= 5 && attribute <= 8)
        return c.border[attribute - 5] / 20;
    return 0;
}

bool RichTextControl::SetCellAttribute(int tableId, int row, int column, int attribute, int value) {
    int rs;
    if (!CellOf(TableRows(tableId), row, column, rs))
        return false;
    TableRow* r = MutableRow(rs);
    if (!r || column > 64)
        return false;
    // Adds definitions up to the wanted column, each one inch wide. The limit of 64 above, the
    // same as in InsertTable, keeps a large column number from growing the row without end.
    while (static_cast<int>(r->cells.size()) < column) {
        TableCell extra;
        extra.right = (r->cells.empty() ? 0 : r->cells.back().right) + 1440;
        r->cells.push_back(extra);
    }
    TableCell& c = r->cells[static_cast<size_t>(column - 1)];
    if (attribute == 4) {
        c.autoBack = false;
        c.back = static_cast<COLORREF>(value);
    } else if (attribute >= 5 && attribute <= 8) {
        // Takes points from 0 to 75 and stores twips, so at most 1500.
        c.border[attribute - 5] = std::clamp(value, 0, 75) * 20;
    } else {
        return false;
    }
    Changed();
    return true;
}

long RichTextControl::CellTextPosition(int tableId, int row, int column) const {
    int rs;
    if (!CellOf(TableRows(tableId), row, column, rs))
        return -1;
    auto cells = CellsOf(rs);
    // A cell that does not exist gives -1, as 0 would be a valid text position.
    return column <= static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column - 1)].first : -1;
}

long RichTextControl::CellTextLength(int tableId, int row, int column) const {
    int rs;
    if (!CellOf(TableRows(tableId), row, column, rs))
        return 0;
    auto cells = CellsOf(rs);
    if (column > static_cast<int>(cells.size()))
        return 0;
    auto [a, b] = cells[static_cast<size_t>(column - 1)];
    // The cell mark is counted, so an empty cell has length 1 and 0 means that there is no such
    // cell. GetCellText returns the text without the mark, one character less.
    return b - a + 1;
}

} // namespace kv::rtf
