/*
 * Checks the host layer that loads, saves, measures and splits the content of a rich text control.
 * The tests put text into the control, call the host, then read the control's text, formats and
 * selection to see what changed. Overflow decisions rest on an estimated line height, so the
 * fixture fixes the character width and a test picks the view width and the box height. The last
 * tests pass list and table attributes straight to a control without a host.
 */
#include "richtext/core/RichTextHost.h"

#include "platform/base/system/MessageBox.h"

#include <gtest/gtest.h>

using namespace kv::rtf;
using namespace kv::richtext;

namespace {

// Lines 240 twips high (12 pixels in the estimate), characters 10 pixels wide.
struct HostFixture {
    // Order matters: the control is given the measurer's address and the host refers to the
    // control, so each is built after what it uses and destroyed before it.
    FixedMeasurer measurer{150};
    RichTextControl control;
    RichTextHost host{control};
    explicit HostFixture(int widthPixels = 0) {
        control.SetMeasurer(&measurer);
        control.SetViewSize(widthPixels, 0);
    }
};

std::string Utf8(const CString& s) {
    return s.ToUtf8();
}

TEST(RichTextHost, BytesInAndOut) {
    HostFixture f;
    f.control.SetWholeText("something");
    EXPECT_TRUE(f.host.LoadFromBytes("", 0, RichTextControl::kFormatRtf, false));
    EXPECT_EQ(f.control.GetTextLength(), 0) << "zero bytes empty the control";

    const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b bold\\b0  plain\\par}";
    ASSERT_TRUE(f.host.LoadFromString(rtf, RichTextControl::kFormatRtf, false));
    EXPECT_EQ(Utf8(f.control.GetText()), "bold plain");
    std::string native;
    ASSERT_TRUE(f.host.SaveToBytes(native, RichTextControl::kFormatNative, false));
    HostFixture copy;
    ASSERT_TRUE(copy.host.LoadFromString(native, RichTextControl::kFormatNative, false));
    EXPECT_TRUE(copy.control.GetStory().CharFormatAt(0).bold);
    std::string none;
    // A format number the control does not accept makes saving fail and leaves the output empty.
    EXPECT_FALSE(f.host.SaveToBytes(none, 77, false));
    EXPECT_TRUE(none.empty());

    f.control.SetSel(2, 4);
    EXPECT_EQ(f.host.GetTextLength(), 10);
    EXPECT_EQ(f.control.GetSel().cpMin, 2) << "the selection is left where it was";
    EXPECT_EQ(f.control.GetSel().cpMax, 4);
    EXPECT_FALSE(f.host.IsUpdateSuppressed());

    // Starts with other values so that the null check shows the call cleared it.
    CRect r(1, 2, 3, 4);
    f.host.GetLineRect(5, r);
    EXPECT_TRUE(r.IsRectNull()) << "a line that does not exist";
    f.host.GetLineRect(0, r);
    EXPECT_EQ(r.bottom - r.top, 240);
}

TEST(RichTextHost, SetTextAppendsAndClearTextEmptiesTheSelection) {
    HostFixture f;
    f.host.SetText("Hello");
    f.host.SetText(" world");
    EXPECT_EQ(Utf8(f.control.GetText()), "Hello world");
    // Positions 0 to 6 are Hello and the space; the rest of the text must stay.
    f.control.SetSel(0, 6);
    f.host.ClearText();
    EXPECT_EQ(Utf8(f.control.GetText()), "world");
}

TEST(RichTextHost, BodyOfTheHtml) {
    struct Case {
        const char* name;
        const char* html;
        const char* body; // what body holds afterwards (it starts as "old")
        int messages;
    };
    const Case cases[] = {
        {"a body", "<html><body class=\"x\">text</body></html>", "text", 0},
        {"no body start tag", "<html>text</body></html>", "old", 0},
        {"no body end tag", "<html><body>text</html>", "old", 0},
        {"a start tag without its end", "<html><body", "old", 1},
    };
    for (const Case& c : cases) {
        // A new recorder per case, so the message count starts at zero.
        kv::MessageBoxRecorder boxes;
        CString body = "old";
        ExtractBodyFromHtml(CString(c.html), body);
        EXPECT_EQ(Utf8(body), c.body) << c.name;
        // Stops here on a wrong count, since the first message is read next.
        ASSERT_EQ(static_cast<int>(boxes.Texts().size()), c.messages) << c.name;
        if (c.messages) {
            EXPECT_EQ(Utf8(boxes.Texts()[0]), "Unable to find end of <body tag");
        }
    }
    HostFixture f;
    f.control.SetWholeText("Plain words");
    CString body;
    f.host.ExtractBody(body);
    EXPECT_NE(body.Find(u"Plain words"), -1);
    EXPECT_EQ(body.Find(u"<body"), -1);
}

TEST(RichTextHost, HeightEstimateAgainstTheBox) {
    // Each counted line adds ceil(240 / 20) + 3 and 1; the first line (top 0) is not counted.
    struct Case {
        const char* text;
        int height;
        bool over;
    };
    // A counted line adds 12 + 3 + 1 = 16, so three lines give 2 * 16 = 32. A box of exactly that
    // height is not over; one of 31 is.
    const Case cases[] = {
        {"a\rb\rc", 32, false}, // two counted lines: 32
        {"a\rb\rc", 31, true},
        {"a", 0, false},          // one line is never counted
        {"a\rb\rc\rd", 40, true}, // 48
    };
    for (const Case& c : cases) {
        HostFixture f;
        f.control.SetWholeText(c.text);
        EXPECT_EQ(f.host.FitToContent(c.height), c.over) << c.text << " in " << c.height;
    }
}

TEST(RichTextHost, SplitOverflowLeavesTheText) {
    struct Case {
        const char* name;
        const char16_t* text;
        int width;
        int height;
        const char* overflow;
    };
    // At 12 pixels a line, a box of 40 holds three lines (36). In the first case they end with ccc
    // and its paragraph end, so ddd starts the overflow. At width 50 a line takes five characters:
    // in the second case line three is cccc, and the split moves on to the next full stop, after
    // dd. The third case has no later stop, so the split falls back to the one after bbbb, and
    // cccc moves although its line fits.
    const Case cases[] = {
        {"after the paragraph of the last line that fits", u"aaa\rbbb\rccc\rddd\reee", 0, 40, "ddd\reee"},
        {"the next sentence end when no paragraph ends", u"aaaa bbbb cccc dd. eeee ffff", 50, 40,
         " eeee ffff"},
        {"nothing after the last line that fits", u"aaaa bbbb. cccc dddd eeee", 50, 40, "cccc dddd eeee"},
        {"nothing to split at gives nothing", u"aaaaaaaaaaaaaaa", 50, 10, ""},
        {"a space at the very start", u"aaaaa bbbbbbbbbb", 50, 10, "bbbbbbbbbb"},
    };
    for (const Case& c : cases) {
        HostFixture f(c.width);
        f.control.SetWholeText(CString(c.text));
        // Copied first because the split must report the overflow without cutting it.
        const CString before = f.control.GetText();
        EXPECT_EQ(Utf8(f.host.SplitOverflow(c.height)), c.overflow) << c.name;
        EXPECT_EQ(f.control.GetText(), before) << c.name;
    }
}

TEST(RichTextHost, MoveOverflowCutsAndKeepsTheFont) {
    HostFixture f;
    f.control.SetWholeText("aaa\rbbb\rccc\rddd\reee");
    // aaa and bbb with their paragraph ends take 8 characters, so the new font covers ccc to the
    // end, the part that is cut.
    f.control.SetSel(8, -1);
    f.control.SetFormatSelection(true);
    f.control.SetFontName("Verdana");
    f.control.SetFontSize(20);
    CutContent cut;
    // The estimate goes 57, 69, 81, so ccc is the first line past 80.
    ASSERT_TRUE(f.host.MoveOverflow(80, cut)); // 45 + 12 a line passes 80 at the third line
    EXPECT_EQ(Utf8(cut.text), "ccc\rddd\reee");
    EXPECT_NE(cut.rtf.find("Verdana"), std::string::npos);
    EXPECT_EQ(Utf8(f.control.GetText()), "aaa\rbbb\r");
    EXPECT_EQ(Utf8(f.control.GetStory().CharFormatAt(0).face), "Verdana")
        << "what stays takes the cut part's font";
    EXPECT_EQ(f.control.GetStory().CharFormatAt(0).size, 400);

    HostFixture one;
    one.control.SetWholeText("just one line");
    EXPECT_FALSE(one.host.MoveOverflow(0, cut)) << "one line never overflows";
    EXPECT_EQ(Utf8(one.control.GetText()), "just one line");
}

TEST(RichTextHost, TrailingRunAndLastLineBullet) {
    HostFixture f;
    f.control.SetWholeText("body\rHead one\rHead two");
    f.control.SetSel(5, -1);
    f.control.SetFormatSelection(true);
    f.control.SetBold(1);
    f.control.SetFontSize(16);
    // The run is read back from the caret, so the caret goes to the end of the text first.
    f.control.SetSelStart(-1);
    EXPECT_EQ(Utf8(f.host.GetTrailingRun("arial", 16)), "Head one\rHead two");
    EXPECT_EQ(Utf8(f.host.GetTrailingRun("Arial", 12)), "");
    f.control.SetSel(0, 0);
    EXPECT_EQ(Utf8(f.host.GetTrailingRun("Arial", 16)), "") << "up to the caret";

    // Position 14 is the start of Head two: 5 characters for body and its paragraph end, 9 for
    // Head one and its own.
    f.control.SetSel(14, 14);
    f.control.SetListType(RichTextControl::kListBullets);
    f.control.SetSel(1, 2);
    EXPECT_TRUE(f.host.IsLastLineBulleted());
    EXPECT_EQ(f.control.GetSel().cpMin, 1);
    EXPECT_EQ(f.control.GetSel().cpMax, 2);
    f.control.SetSel(14, 14);
    f.control.SetListType(RichTextControl::kListNone);
    f.control.SetSel(0, 0);
    EXPECT_FALSE(f.host.IsLastLineBulleted());
}

} // namespace

#include "richtext/core/HostFormats.h"

namespace {

TEST(HostFormats, ListAttributesRoundTrip) {
    RichTextControl c;
    c.SetWholeText("one\rtwo");
    c.SetSel(0, -1);
    ListAttributes a;
    a.listType = RichTextControl::kListNumbers;
    a.numberFormat = 6;
    a.start = 4;
    a.textPosition = 720;
    ApplyListAttributes(c, a);
    const ListAttributes back = ReadListAttributes(c);
    EXPECT_EQ(back.listType, RichTextControl::kListNumbers);
    EXPECT_EQ(back.numberFormat, 6);
    EXPECT_EQ(back.start, 4);
    EXPECT_EQ(back.textPosition, 720);
    a.listType = RichTextControl::kListNone;
    ApplyListAttributes(c, a);
    EXPECT_EQ(ReadListAttributes(c).listType, RichTextControl::kListNone);
}

TEST(HostFormats, TablePropertiesReachEveryCell) {
    RichTextControl c;
    c.SetWholeText("before");
    TableProperties p;
    EXPECT_FALSE(ReadTableProperties(c, p)) << "the caret is not in a table";
    EXPECT_EQ(ApplyTableProperties(c, p), 0);
    ASSERT_TRUE(c.InsertTable(2, 3, -1, 11));
    // A caret in one cell is enough to pick the table; the properties then go to the other cells
    // too.
    c.SetSel(c.CellTextPosition(11, 2, 2), c.CellTextPosition(11, 2, 2));
    ASSERT_TRUE(ReadTableProperties(c, p));
    p.background = RGB(10, 20, 30);
    p.borderWidth = 3;
    // The result is the number of cells reached, 2 * 3 = 6. The cells read below are not the one
    // with the caret.
    EXPECT_EQ(ApplyTableProperties(c, p), 6);
    EXPECT_EQ(static_cast<COLORREF>(c.GetCellAttribute(11, 2, 3, 4)), RGB(10, 20, 30));
    EXPECT_EQ(c.GetCellAttribute(11, 1, 1, 8), 3);
}

} // namespace
