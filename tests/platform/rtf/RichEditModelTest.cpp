/*
 * Checks the edit model through the calls of a rich edit control: selection, replacement, search,
 * formats, notifications, line layout, streaming and undo. Every test builds its own model, and
 * most set a selection first and then act on it, since formatting and replacement work on the
 * current selection. Positions are character offsets from 0, with a paragraph break stored as a
 * single \r, and a range's end is exclusive. Streaming goes through the two callbacks below, which
 * find their string through the cookie.
 */
#include "platform/rtf/RichEditModel.h"

#include <gtest/gtest.h>

#include <string>

using namespace kv::rtf;

namespace {

struct Recorder : RichEditListener {
    int selChanges = 0, changes = 0;
    void OnSelectionChange(const CHARRANGE&) override { ++selChanges; }
    void OnChange() override { ++changes; }
};

// Takes the whole chunk each time and appends it, so output delivered in several calls joins up.
// Returning 0 tells the stream to go on.
DWORD ToString(DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* pcb) {
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<char*>(buf), static_cast<size_t>(cb));
    *pcb = cb;
    return 0;
}

// Input for FromString; pos carries the read position from one callback to the next.
struct Source {
    std::string data;
    size_t pos = 0;
};
DWORD FromString(DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* pcb) {
    Source* s = reinterpret_cast<Source*>(cookie);
    // At the end of the data n becomes 0, and reporting 0 bytes ends the stream. Five bytes read
    // through a four byte buffer arrive as 4, 1 and 0.
    size_t n = std::min<size_t>(static_cast<size_t>(cb), s->data.size() - s->pos);
    std::copy_n(s->data.data() + s->pos, n, buf);
    s->pos += n;
    *pcb = static_cast<LONG>(n);
    return 0;
}

CHARFORMAT2 Bold(bool on) {
    CHARFORMAT2 cf;
    // The mask limits the change to boldness, so applying this leaves face, size and colour alone.
    // With on false the bit is still in the mask, which is what switches bold off.
    cf.dwMask = CFM_BOLD;
    cf.dwEffects = on ? CFE_BOLD : 0;
    return cf;
}

} // namespace

TEST(RichEditModel, SelectionConventions) {
    RichEditModel m;
    m.SetWindowText("Hello world");
    // An end of -1 means the end of the text, here 11. A start of -1 puts the caret there whatever
    // the end says, so (-1, 3) gives 11, 11. Reversed ends are swapped and 400 is cut back to 11.
    struct {
        long s, e, wantS, wantE;
    } cases[] = {{0, -1, 0, 11}, {-1, -1, 11, 11}, {-1, 3, 11, 11},
                 {3, 1, 1, 3},   {4, 400, 4, 11},  {2, 2, 2, 2}};
    for (auto& c : cases) {
        m.SetSel(c.s, c.e);
        long a, b;
        m.GetSel(a, b);
        EXPECT_EQ(a, c.wantS) << c.s << "," << c.e;
        EXPECT_EQ(b, c.wantE) << c.s << "," << c.e;
    }
    m.SetSel(6, 11);
    EXPECT_EQ(m.GetSelText(), CString("world"));
}

TEST(RichEditModel, ReplaceSelNormalisesLineEndsAndStaysOutOfUndoUnlessAsked) {
    RichEditModel m;
    m.SetWindowText("ab");
    m.SetSel(1, 1);
    // \r\n, \n and \r each become one \r, so 7 characters go in at position 1: the length is 2 + 7
    // = 9 and the caret lands at 1 + 7 = 8.
    m.ReplaceSel("1\r\n2\n3\r4");
    EXPECT_EQ(m.GetText(), CString("a1\r2\r3\r4b"));
    EXPECT_EQ(m.GetTextLength(), 9);
    EXPECT_FALSE(m.CanUndo());
    long a, b;
    m.GetSel(a, b);
    EXPECT_EQ(a, 8);
    m.SetSel(0, 1);
    // The second argument makes the replacement undoable; the call above left it out and recorded
    // no step.
    m.ReplaceSel("X", TRUE);
    EXPECT_TRUE(m.CanUndo());
    EXPECT_TRUE(m.Undo());
    EXPECT_EQ(m.GetText(), CString("a1\r2\r3\r4b"));
    EXPECT_TRUE(m.Redo());
    EXPECT_EQ(m.GetText().Left(1), CString("X"));
}

TEST(RichEditModel, FindTextForwardBackwardCaseAndWholeWord) {
    RichEditModel m;
    m.SetWindowText("Cat cat concat CAT");
    // The words start at 0, 4, 8 and 15, with another "cat" inside "concat" at 11. Whole-word
    // search from 5 therefore passes 11 and finds 15. Without FR_DOWN the search runs backwards
    // from the first position, so from 14 it finds 11, the match that ends just there.
    struct {
        DWORD flags;
        long from, to;
        const char* what;
        long want;
    } cases[] = {{FR_DOWN, 0, -1, "cat", 0},  {FR_DOWN | FR_MATCHCASE, 0, -1, "cat", 4},
                 {FR_DOWN, 5, -1, "cat", 11}, {FR_DOWN | FR_WHOLEWORD, 5, -1, "cat", 15},
                 {0, 18, 0, "cat", 15},       {0, 14, 0, "cat", 11},
                 {FR_DOWN, 0, 10, "CAT", 0},  {FR_DOWN | FR_MATCHCASE, 0, 10, "CAT", -1},
                 {FR_DOWN, 0, -1, "dog", -1}};
    for (auto& c : cases) {
        FINDTEXTEX ft;
        CString w(c.what);
        ft.lpstrText = w;
        ft.chrg = CHARRANGE{static_cast<LONG>(c.from), static_cast<LONG>(c.to)};
        EXPECT_EQ(m.FindText(c.flags, &ft), c.want) << c.what << " " << c.flags << " " << c.from;
        // The found range is checked only after a hit; its end is exclusive, so it is the start
        // plus three letters.
        if (c.want >= 0) {
            EXPECT_EQ(ft.chrgText.cpMax, c.want + 3);
        }
    }
}

TEST(RichEditModel, CharacterFormatOfASelectionAndAtTheCaret) {
    RichEditModel m;
    m.SetWindowText("plain bold");
    m.SetSel(6, 10);
    m.SetSelectionCharFormat(Bold(true));
    CHARFORMAT2 cf;
    m.SetSel(0, 10);
    DWORD mask = m.GetSelectionCharFormat(cf);
    EXPECT_FALSE(mask & CFM_BOLD);         // not uniform
    EXPECT_TRUE(mask & CFM_FACE);          // uniform
    EXPECT_FALSE(cf.dwEffects & CFE_BOLD); // the first character's value
    m.SetSel(8, 8);
    m.GetSelectionCharFormat(cf);
    EXPECT_TRUE(cf.dwEffects & CFE_BOLD); // the character before the caret
    // a format set at a caret is what typing there uses
    m.SetSel(5, 5);
    CHARFORMAT2 red;
    red.dwMask = CFM_COLOR | CFM_SIZE;
    red.crTextColor = RGB(255, 0, 0);
    red.yHeight = 400;
    // Nothing is selected, so no existing character changes; the format waits at the caret for the
    // "X" inserted next.
    m.SetSelectionCharFormat(red);
    m.ReplaceSel("X");
    const CharFormat& x = m.GetStory().CharFormatAt(5);
    EXPECT_FALSE(x.autoColor);
    EXPECT_EQ(x.color, RGB(255, 0, 0));
    EXPECT_EQ(x.size, 400);
    // text typed after hidden text is not hidden
    CHARFORMAT2 hide;
    hide.dwMask = CFM_HIDDEN;
    hide.dwEffects = CFE_HIDDEN;
    m.SetSel(0, -1);
    m.SetSelectionCharFormat(hide);
    m.SetSel(-1, -1);
    m.ReplaceSel("seen");
    EXPECT_FALSE(m.GetStory().CharFormatAt(m.GetTextLength() - 1).hidden);
}

TEST(RichEditModel, ParagraphFormatsDefaultFormatAndIndents) {
    RichEditModel m;
    CHARFORMAT2 def;
    def.dwMask = CFM_FACE | CFM_SIZE;
    std::u16string face = u"Times New Roman";
    std::copy(face.begin(), face.end(), def.szFaceName);
    def.yHeight = 280;
    // Set before the text, so that the new text takes this face and size.
    m.SetDefaultCharFormat(def);
    m.SetWindowText("one\rtwo\rthree");
    EXPECT_EQ(m.GetStory().CharFormatAt(0).face, CString("Times New Roman"));
    EXPECT_EQ(m.GetStory().CharFormatAt(0).size, 280);
    // Offsets 2 to 6 touch the first two paragraphs in part. Paragraph formats apply to whole
    // paragraphs, and the third, starting at 8, stays as it was.
    m.SetSel(2, 6);
    PARAFORMAT2 pf;
    pf.dwMask = PFM_ALIGNMENT | PFM_OFFSETINDENT;
    pf.wAlignment = PFA_CENTER;
    pf.dxStartIndent = 360;
    m.SetParaFormat(pf);
    // The offset indent is added to what is there, so the repeated call gives 360 + 360 = 720.
    m.SetParaFormat(pf);
    EXPECT_EQ(m.GetStory().ParaFormatOf(1).startIndent, 720);
    EXPECT_EQ(m.GetStory().ParaFormatOf(2).startIndent, 0);
    PARAFORMAT2 reset;
    // With both bits set the start indent wins and is taken as absolute. Read as an offset, 0
    // would leave the paragraphs at 720.
    reset.dwMask = PFM_STARTINDENT | PFM_OFFSETINDENT;
    reset.dxStartIndent = 0;
    m.SetParaFormat(reset);
    EXPECT_EQ(m.GetStory().ParaFormatOf(0).startIndent, 0);
    PARAFORMAT2 got;
    m.SetSel(0, -1);
    // Only attributes shared by the whole selection stay in the mask. Alignment is mixed, so its
    // bit is clear, but the value still comes from the first paragraph.
    DWORD mask = m.GetParaFormat(got);
    EXPECT_FALSE(mask & PFM_ALIGNMENT);
    EXPECT_TRUE(mask & PFM_STARTINDENT);
    EXPECT_EQ(got.wAlignment, PFA_CENTER);
}

TEST(RichEditModel, NotificationsFollowTheEventMask) {
    RichEditModel m;
    Recorder r;
    m.SetListener(&r);
    m.SetWindowText("abc");
    m.SetSel(1, 2);
    // Nothing is reported until the event mask asks for it.
    EXPECT_EQ(r.selChanges, 0);
    EXPECT_EQ(r.changes, 0);
    m.SetEventMask(ENM_CHANGE | ENM_SELCHANGE);
    m.SetSel(0, 1);
    m.ReplaceSel("x");
    // One selection change comes from SetSel and one from ReplaceSel, which moves the caret as
    // well as changing the text.
    EXPECT_EQ(r.selChanges, 2);
    EXPECT_EQ(r.changes, 1);
    DWORD old = m.SetEventMask(m.GetEventMask() & ~ENM_SELCHANGE);
    EXPECT_EQ(old, ENM_CHANGE | ENM_SELCHANGE);
    m.SetSel(0, 3);
    EXPECT_EQ(r.selChanges, 2);
}

TEST(RichEditModel, LinesAndScrolling) {
    RichEditModel m;
    FixedMeasurer fixed(150); // 10 pixels a character
    m.SetMeasurer(&fixed);
    m.SetViewSize(100, 32); // 10 characters wide, two lines of 16 pixels high
    // Ten characters fit a line, so the text breaks into "aaaa bbbb ", "cccc dddd\r" and "eeee",
    // starting at 0, 10 and 20. LineLength leaves the \r out while GetLine returns it.
    m.SetWindowText("aaaa bbbb cccc dddd\reeee");
    EXPECT_EQ(m.GetLineCount(), 3);
    EXPECT_EQ(m.LineIndex(1), 10);
    EXPECT_EQ(m.LineIndex(9), -1);
    EXPECT_EQ(m.LineFromChar(12), 1);
    EXPECT_EQ(m.LineLength(12), 9);
    EXPECT_EQ(m.GetLine(1), CString("cccc dddd\r"));
    EXPECT_EQ(m.GetFirstVisibleLine(), 0);
    m.LineScroll(5);
    EXPECT_EQ(m.GetFirstVisibleLine(), 1); // no further than the last page
    EXPECT_EQ(m.PosFromChar(10), CPoint(0, 0));
    // Coordinates are relative to the scrolled view: y 20 lies in the second visible line, which
    // starts at 20, and x 21 is two characters in, giving 22.
    EXPECT_EQ(m.CharFromPos(CPoint(21, 20)), 22);
    m.SetSel(-1, -1);
    EXPECT_EQ(m.LineIndex(), 20);
}

TEST(RichEditModel, StreamingRtfAndText) {
    RichEditModel m;
    m.SetWindowText("caf\u00e9\rline");
    m.SetSel(0, 4);
    m.SetSelectionCharFormat(Bold(true));
    std::string rtf;
    EDITSTREAM out;
    out.dwCookie = reinterpret_cast<DWORD_PTR>(&rtf);
    out.pfnCallback = ToString;
    long written = m.StreamOut(SF_RTF, out);
    // StreamOut's result is the number of bytes handed to the callback.
    EXPECT_EQ(written, static_cast<long>(rtf.size()));
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    std::string text;
    out.dwCookie = reinterpret_cast<DWORD_PTR>(&text);
    m.StreamOut(SF_TEXT, out);
    // Plain text leaves as one byte for the accented letter, and each \r is written as \r\n.
    EXPECT_EQ(text, "caf\xe9\r\nline");

    RichEditModel n;
    Source src{rtf};
    EDITSTREAM in;
    in.dwCookie = reinterpret_cast<DWORD_PTR>(&src);
    in.pfnCallback = FromString;
    n.StreamIn(SF_RTF, in);
    EXPECT_EQ(n.GetText(), m.GetText());
    EXPECT_TRUE(n.GetStory().CharFormatAt(0).bold);
    EXPECT_EQ(n.GetRTF(), m.GetRTF());

    // a selection replaced by streamed text
    Source plain{"XY"};
    in.dwCookie = reinterpret_cast<DWORD_PTR>(&plain);
    n.SetSel(0, 4);
    n.StreamIn(SF_TEXT | SFF_SELECTION, in);
    EXPECT_EQ(n.GetText(), CString("XY\rline"));
}

TEST(RichEditModel, SetRtfTakesCharactersAbove127AsUnicodeAndIgnoresAnEmptyString) {
    RichEditModel m;
    m.SetWindowText("keep");
    m.SetRTF(CString());
    EXPECT_EQ(m.GetText(), CString("keep"));
    // The two characters written directly are taken as Unicode, while \'e9 is decoded as a byte of
    // the ANSI code page.
    m.SetRTF(CString(u"{\\rtf1\\ansi \u0416\u00e9\\'e9}"));
    EXPECT_EQ(m.GetText(), CString(u"\u0416\u00e9\u00e9"));
    m.SetRTF("not rtf at all");
    EXPECT_EQ(m.GetText(), CString("not rtf at all"));
    // what GetRTF writes reads back to the same text
    RichEditModel n;
    n.SetRTF(m.GetRTF());
    EXPECT_EQ(n.GetText(), m.GetText());
}

TEST(RichEditModel, UndoGroupsAndFormatChanges) {
    RichEditModel m;
    m.SetWindowText("abc");
    m.SetSel(0, 3);
    m.SetSelectionCharFormat(Bold(true));
    m.BeginUndoGroup();
    m.SetSel(3, 3);
    m.ReplaceSel("d", TRUE);
    m.ReplaceSel("e", TRUE);
    m.EndUndoGroup();
    // The bold change is one step and the group the other; its two insertions are undone together.
    // Setting the window text added none.
    EXPECT_EQ(m.UndoStepCount(), 2);
    m.Undo();
    EXPECT_EQ(m.GetText(), CString("abc"));
    EXPECT_TRUE(m.GetStory().CharFormatAt(1).bold);
    m.Undo();
    EXPECT_FALSE(m.GetStory().CharFormatAt(1).bold);
    EXPECT_FALSE(m.CanUndo());
}

TEST(RichEditModel, TheCaretReportsTheFormatOfTheCharacterBeforeIt) {
    // the publisher walks the text caret by caret and splits runs where these formats change
    RichEditModel m;
    m.SetRTF("{\\rtf1 a{\\v [0002#}{\\b b}{\\v #0002]}c}");
    // Hidden marks fill 1 to 6 and 8 to 13, around the bold letter at 7. Caret 8 follows that
    // letter and reports bold, while caret 7 follows the last "#" of the first mark and reports
    // hidden. At 0 no character comes before.
    const struct {
        long caret;
        bool hidden, bold;
    } cases[] = {{0, false, false}, {1, false, false}, {2, true, false},  {7, true, false},
                 {8, false, true},  {9, true, false},  {14, true, false}, {15, false, false}};
    for (const auto& c : cases) {
        m.SetSel(c.caret, c.caret);
        CHARFORMAT2 cf;
        m.GetSelectionCharFormat(cf);
        EXPECT_EQ((cf.dwEffects & CFE_HIDDEN) != 0, c.hidden) << c.caret;
        EXPECT_EQ((cf.dwEffects & CFE_BOLD) != 0, c.bold) << c.caret;
    }
}
