/*
 * Checks the formatting, appending and overflow commands that work on a rich edit model and its
 * current selection. A typical test sets text and a selection, calls a command and reads the
 * formats back from the story, where font sizes are stored as points times 20. The overflow tests
 * also need a view size and a fixed character width, because wrapping decides which lines fit.
 * Some commands leave the selection or scroll position changed, and later steps in the same test
 * depend on that.
 */
#include "richtext/core/RichEditCommands.h"
#include "richtext/core/Overflow.h"

#include <gtest/gtest.h>

using namespace kv::rtf;
using namespace kv::richtext;

namespace {

// A control of `width` x `height` pixels, every character 10 pixels wide, lines 16 pixels high.
struct Fixture {
    // Declared before the model, which is given its address, so it is destroyed after the model.
    FixedMeasurer measurer{150};
    RichEditModel m;
    Fixture(int width, int height) {
        m.SetMeasurer(&measurer);
        m.SetViewSize(width, height);
    }
};

std::string Utf8(const CString& s) {
    return s.ToUtf8();
}

const ParaFormat& ParaAt(const RichEditModel& m, int pos) {
    return m.GetStory().ParaFormatOf(m.GetStory().ParagraphOf(pos));
}

TEST(RichEditCommands, AppendsSelectTheRunAndFormatIt) {
    Fixture f(0, 0);
    f.m.SetWindowText("Body ");
    // The existing text takes positions 0 to 4, so the five added characters end up selected as 5
    // to 10.
    AppendText(f.m, "plain", 1);
    EXPECT_EQ(f.m.GetSel().cpMin, 5);
    EXPECT_EQ(f.m.GetSel().cpMax, 10);
    const CharFormat& run = f.m.GetStory().CharFormatAt(6);
    EXPECT_EQ(run.size, 240);
    EXPECT_EQ(run.offset, 20);
    EXPECT_FALSE(run.bold);
    EXPECT_FALSE(f.m.CanUndo());

    AppendFormattedText(f.m, "Head", "Verdana", 18);
    // Position 11 is inside Head, which starts at 10. Size 18 is stored as 18 * 20 = 360.
    const CharFormat& head = f.m.GetStory().CharFormatAt(11);
    EXPECT_TRUE(head.bold);
    EXPECT_EQ(head.size, 360);
    EXPECT_EQ(head.offset, 200);
    EXPECT_EQ(Utf8(head.face), "Verdana");
    EXPECT_EQ(f.m.GetStory().CharFormatAt(0).offset, 0) << "text before the run is left alone";

    AppendBulletParagraph(f.m);
    AppendText(f.m, "item", 0);
    EXPECT_EQ(ParaAt(f.m, f.m.GetTextLength() - 1).numbering, PFN_BULLET);
    EXPECT_EQ(ParaAt(f.m, f.m.GetTextLength() - 1).offset, 10);
    EXPECT_EQ(ParaAt(f.m, 0).numbering, 0) << "the paragraph before the new one stays unbulleted";
}

TEST(RichEditCommands, TogglesActOnTheWholeSelection) {
    Fixture f(0, 0);
    f.m.SetWindowText("one two");
    f.m.SetSel(0, 3);
    ToggleEffect(f.m, CFE_BOLD);
    f.m.SetSel(0, 7); // partly bold: set on all
    ToggleEffect(f.m, CFE_BOLD);
    EXPECT_TRUE(f.m.GetStory().CharFormatAt(5).bold);
    ToggleEffect(f.m, CFE_BOLD); // wholly bold: removed
    EXPECT_FALSE(f.m.GetStory().CharFormatAt(0).bold);

    SetSelColor(f.m, RGB(200, 0, 0));
    EXPECT_FALSE(f.m.GetStory().CharFormatAt(0).autoColor);
    ResetSelFormat(f.m);
    const CharFormat& reset = f.m.GetStory().CharFormatAt(3);
    EXPECT_EQ(Utf8(reset.face), "Arial");
    EXPECT_EQ(reset.size, 240);
    EXPECT_EQ(reset.color, RGB(0, 0, 0));

    // The end is exclusive: 0 to 4 hides positions 0 to 3.
    HideRange(f.m, 0, 4);
    EXPECT_TRUE(f.m.GetStory().CharFormatAt(3).hidden);
    EXPECT_FALSE(f.m.GetStory().CharFormatAt(4).hidden);
}

TEST(RichEditCommands, NumberingStylesToggleAndSwitch) {
    struct Case {
        const char* name;
        WORD numbering; // before
        WORD style;     // before
        WORD start;     // before
        WORD asked;
        WORD numberingAfter;
        WORD styleAfter;
        WORD startAfter;
    };
    // Asking for the numbering already in force turns it off. A switch from one number style to
    // another keeps the start, so 5 stays 5, while coming from bullets or plain text restarts at
    // 1, so 7 and 9 become 1. PFNS_NONUMBER counts as not in force, so the same request turns
    // numbering on and keeps start 3.
    const Case cases[] = {
        {"same style removes", PFN_ARABIC, PFNS_PERIOD, 1, PFN_ARABIC, 0, PFNS_NONUMBER, 1},
        {"other style keeps the start", PFN_ARABIC, PFNS_PERIOD, 5, PFN_UCLETTER, PFN_UCLETTER, PFNS_PERIOD,
         5},
        {"no-number style switches", PFN_ARABIC, PFNS_NONUMBER, 3, PFN_ARABIC, PFN_ARABIC, PFNS_PERIOD, 3},
        {"bullets start at 1", PFN_BULLET, PFNS_PLAIN, 7, PFN_LCROMAN, PFN_LCROMAN, PFNS_PERIOD, 1},
        {"plain starts at 1", 0, PFNS_PERIOD, 9, PFN_UCROMAN, PFN_UCROMAN, PFNS_PERIOD, 1},
    };
    for (const Case& c : cases) {
        Fixture f(0, 0);
        f.m.SetWindowText("a\rb");
        f.m.SetSel(0, -1);
        PARAFORMAT2 pf;
        // Just the fields named in the mask are applied, so the mask must cover the three values
        // set below.
        pf.dwMask = PFM_NUMBERING | PFM_NUMBERINGSTYLE | PFM_NUMBERINGSTART;
        pf.wNumbering = c.numbering;
        pf.wNumberingStyle = c.style;
        pf.wNumberingStart = c.start;
        f.m.SetParaFormat(pf);
        ToggleNumbering(f.m, c.asked);
        // Positions 0 and 2 are the a and the b, one in each paragraph. The offset is 10 even when
        // numbering is removed.
        for (int pos : {0, 2}) {
            const ParaFormat& after = ParaAt(f.m, pos);
            EXPECT_EQ(after.numbering, c.numberingAfter) << c.name;
            EXPECT_EQ(after.numberingStyle, c.styleAfter) << c.name;
            EXPECT_EQ(after.numberingStart, c.startAfter) << c.name;
            EXPECT_EQ(after.offset, 10) << c.name;
        }
    }
}

TEST(RichEditCommands, BulletsIndentsAndAlignment) {
    Fixture f(0, 0);
    f.m.SetWindowText("a\rb");
    f.m.SetSel(0, -1);
    ToggleBullets(f.m);
    EXPECT_EQ(ParaAt(f.m, 2).numbering, PFN_BULLET);
    EXPECT_EQ(ParaAt(f.m, 2).numberingStyle, PFNS_PLAIN);
    EXPECT_TRUE(IsNumbered(f.m));
    ToggleBullets(f.m);
    EXPECT_EQ(ParaAt(f.m, 0).numbering, 0);
    EXPECT_FALSE(IsNumbered(f.m));

    // Changes are relative: 360 + 360 - 360 leaves 360.
    ChangeIndent(f.m, 360);
    ChangeIndent(f.m, 360);
    ChangeIndent(f.m, -360);
    EXPECT_EQ(ParaAt(f.m, 2).startIndent, 360);
    ResetIndent(f.m);
    EXPECT_EQ(ParaAt(f.m, 0).startIndent, 0);

    // The caret is in the first paragraph, yet the second must be aligned as well.
    f.m.SetSel(1, 1);
    AlignWholeText(f.m, true);
    EXPECT_EQ(ParaAt(f.m, 0).align, PFA_RIGHT);
    EXPECT_EQ(ParaAt(f.m, 2).align, PFA_RIGHT);
    EXPECT_EQ(f.m.GetSel().cpMin, 1) << "the selection is kept";
}

TEST(RichEditCommands, LastLineBulletedKeepsTheSelection) {
    Fixture f(0, 0);
    f.m.SetWindowText("head\ritem");
    f.m.SetSel(5, 9);
    ToggleBullets(f.m);
    f.m.SetSel(1, 2);
    EXPECT_TRUE(IsLastLineBulleted(f.m));
    EXPECT_EQ(f.m.GetSel().cpMin, 1);
    EXPECT_EQ(f.m.GetSel().cpMax, 2);
    // From here the head gets a bullet and the item loses its own, so the answer must come from
    // the last line.
    f.m.SetSel(0, 0);
    ToggleBullets(f.m); // the head
    f.m.SetSel(6, 6);
    ToggleBullets(f.m); // the item off
    EXPECT_FALSE(IsLastLineBulleted(f.m));
}

TEST(RichEditCommands, TrailingRunOfHeadings) {
    Fixture f(0, 0);
    f.m.SetWindowText("");
    AppendText(f.m, "Body text\r", 0);
    AppendFormattedText(f.m, "Heading one\r", "Arial", 14);
    AppendText(f.m, "\r", 0);
    AppendFormattedText(f.m, "Heading two\r", "ARIAL", 14);
    // The run is followed back from the end. Font names match without regard to case, and the
    // blank line appended by AppendText does not break the run. The body line and its paragraph
    // end take 10 characters, so the run starts at 10.
    EXPECT_EQ(Utf8(GetTrailingRun(f.m, "arial", 14)), "Heading one\r\rHeading two\r");
    EXPECT_EQ(f.m.GetSel().cpMin, 10) << "the run is left selected";
    EXPECT_EQ(Utf8(GetTrailingRun(f.m, "Arial", 12)), "") << "another size";
    AppendText(f.m, "Body again", 1);
    EXPECT_EQ(Utf8(GetTrailingRun(f.m, "Arial", 14)), "") << "the last line is no heading";
}

TEST(RichEditCommands, PlainTextOfLines) {
    Fixture f(50, 0); // five characters a line
    f.m.SetWindowText("abc defgh\rxy");
    // Wrapped lines end in a newline as paragraphs do, and the space at the wrap after abc is
    // dropped.
    EXPECT_EQ(Utf8(LinesAsPlainText(f.m)), "abc\ndefgh\nxy\n");
    EXPECT_EQ(Utf8(GetAllText(f.m)), "abc defgh\rxy");
    SetAllText(f.m, "new");
    EXPECT_EQ(Utf8(f.m.GetText()), "new");
    ClearAll(f.m);
    EXPECT_EQ(f.m.GetTextLength(), 0);
    EXPECT_TRUE(f.m.CanUndo());
}

// The overflow cases: text in a control 100 pixels wide (ten characters a line) and two lines
// high; the third line is the first that does not fit.
TEST(Overflow, SplitPointsByTerminator) {
    struct Case {
        const char* name;
        const char16_t* text;
        const char* overflow; // GetOverflowText
        const char* cut;      // what CutOverflowText takes
    };
    // A full stop with a closing quotation mark beats a later plain full stop, which in turn beats
    // a later question mark. In the second case the two lines that fit hold "aa. bb. c?" and
    // "ddddd", so the split follows "bb." although "c?" comes later. The text to cut leaves out
    // the white space at the start of the overflow.
    const Case cases[] = {
        {"only a semicolon", u"aaaa; bbbb cccc dddd eeee", " bbbb cccc dddd eeee", "bbbb cccc dddd eeee"},
        {"last full stop before a later question mark", u"aa. bb. c? ddddd eeeee", " c? ddddd eeeee",
         "c? ddddd eeeee"},
        {"full stop with closing quotation mark", u"a.\u201D b. cc? dd eeeeeeeee", " b. cc? dd eeeeeeeee",
         "b. cc? dd eeeeeeeee"},
        {"full stop with straight quotation mark", u"a.\" bb; ccc ddd eeeeee", " bb; ccc ddd eeeeee",
         "bb; ccc ddd eeeeee"},
        {"no terminator: the first line that does not fit", u"aaaaa bbbbb ccccc", "ccccc", "ccccc"},
        {"blank first overflow line", u"aaaa bbbb.\r\r  cccc", "\r\r  cccc", "cccc"},
    };
    for (const Case& c : cases) {
        Fixture f(100, 32);
        f.m.SetWindowText(CString(c.text));
        ASSERT_TRUE(HasOverflow(f.m)) << c.name;
        EXPECT_EQ(Utf8(GetOverflowText(f.m)), c.overflow) << c.name;
        ASSERT_TRUE(SelectOverflowToCut(f.m)) << c.name;
        EXPECT_EQ(Utf8(f.m.GetSelText()), c.cut) << c.name;
    }
}

TEST(Overflow, CountsAndDeletes) {
    Fixture f(100, 32);
    f.m.SetWindowText("one\rtwo");
    EXPECT_EQ(CountOverflowLines(f.m), 0);
    EXPECT_FALSE(HasOverflow(f.m));
    DeleteOverflowText(f.m);
    EXPECT_EQ(Utf8(f.m.GetText()), "one\rtwo") << "nothing to delete";

    f.m.SetWindowText("one.\rtwo\rthree\rfour");
    EXPECT_EQ(CountOverflowLines(f.m), 2);
    EXPECT_EQ(f.m.GetFirstVisibleLine(), 2) << "left at the last page";
    ScrollToTop(f.m);
    EXPECT_EQ(f.m.GetFirstVisibleLine(), 0);
    // The second line fits but is deleted too, since the text is split after the full stop that
    // ends the first.
    DeleteOverflowText(f.m);
    EXPECT_EQ(Utf8(f.m.GetText()), "one.");

    Fixture unlaid(0, 0);
    unlaid.m.SetWindowText("a\rb\rc");
    EXPECT_FALSE(HasOverflow(unlaid.m)) << "a control without a size reports no overflow";
}

} // namespace
