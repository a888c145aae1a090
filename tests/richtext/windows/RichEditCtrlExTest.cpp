/*
 * Drives the rich-edit control and the host around it without creating a window. Text goes in as
 * plain text, RTF or saved bytes and is read back from the model, from a second control or from
 * the clipboard. The clipboard is replaced by one in memory for the length of a test, so cut and
 * paste can be checked by content. Layout is made repeatable by a fixed measurer and a view size
 * set by hand.
 */
#include "richtext/RichEditCtrlEx.h"
#include "richtext/TXWrapper.h"

#include "platform/ui/desktop/Clipboard.h"

#include <gtest/gtest.h>

namespace {

// Swaps the clipboard for its own lifetime. The board must be declared before old, since members
// are initialised in that order and the initialiser of old installs the board and keeps the
// previous backend for the destructor.
struct MemoryClipboard {
    std::shared_ptr<kv::ui::MemoryClipboard> board = std::make_shared<kv::ui::MemoryClipboard>();
    std::shared_ptr<kv::ui::ClipboardBackend> old = kv::ui::SetClipboardBackend(board);
    ~MemoryClipboard() { kv::ui::SetClipboardBackend(old); }
};

TEST(RichEditCtrlEx, WorksWithoutAWindow) {
    MemoryClipboard clip;
    kv::rtf::FixedMeasurer measurer(150);
    CRichEditCtrlEx edit;
    edit.Model().SetMeasurer(&measurer);
    edit.Model().SetViewSize(100, 32);
    edit.SetRTF(""); // empty: nothing changes
    edit.AppendText("aaaa; bbbb cccc dddd eeee", 0);
    const CString rtf = edit.GetRTF();
    EXPECT_EQ(rtf.Left(5).ToUtf8(), "{\\rtf");

    ASSERT_TRUE(edit.HasOverflow());
    EXPECT_EQ(edit.CutOverflowText(), 1);
    // The cut falls between words: "aaaa; " stays with its space, and the rest moves to the
    // clipboard as a whole.
    EXPECT_EQ(edit.Model().GetText().ToUtf8(), "aaaa; ");
    ASSERT_TRUE(clip.board->content.text.has_value());
    EXPECT_EQ(clip.board->content.text->ToUtf8(), "bbbb cccc dddd eeee");
    ASSERT_TRUE(clip.board->content.rtf.has_value());
    // A cut that finds nothing must leave the clipboard alone, because the paste below still
    // relies on the first one.
    EXPECT_EQ(edit.CutOverflowText(), 0) << "nothing overflows any more";

    CRichEditCtrlEx other;
    other.OnPasteText();
    EXPECT_EQ(other.Model().GetText().ToUtf8(), "bbbb cccc dddd eeee");
    // This RTF was taken before the cut, and it replaces the pasted text rather than joining it.
    other.SetRTF(rtf);
    EXPECT_EQ(other.Model().GetText().ToUtf8(), "aaaa; bbbb cccc dddd eeee");

    // Characters beyond one byte survive the string round trip.
    CRichEditCtrlEx wide;
    wide.SetAllText(CString(u"\u0141\u00F3d\u017A \u2014 \u65E5\u672C"));
    CRichEditCtrlEx back;
    back.SetRTF(wide.GetRTF());
    EXPECT_EQ(back.Model().GetText(), CString(u"\u0141\u00F3d\u017A \u2014 \u65E5\u672C"));
}

TEST(RichEditCtrlEx, MalformedAndHugeClipboardRtfPastesWhatItCan) {
    MemoryClipboard clip;
    const std::string cases[] = {
        "{\\rtf1\\ansi{\\b bold",                    // truncated
        "{\\rtf1 " + std::string(100000, '{') + "x", // deep nesting
        "{\\rtf1\\bin999999999 abc}",                // \bin beyond the data
        "{\\rtf1\\fs999999999\\li-2147483648 text}", // numbers out of range
        "not rtf at all",
    };
    for (const std::string& c : cases) {
        // Fresh content each round, with RTF alone, so there is no plain text from this or an
        // earlier case to paste instead.
        clip.board->content = kv::ui::ClipboardContent();
        clip.board->content.rtf = c;
        CRichEditCtrlEx edit;
        edit.SetAllText("keep ");
        edit.SetSel(-1, -1);
        edit.OnPasteText();
        // What the paste adds differs from case to case, so the check covers only the five
        // characters that were there before.
        EXPECT_EQ(edit.Model().GetText().Left(5).ToUtf8(), "keep ") << c.substr(0, 30);
    }
}

TEST(MyTXWrapper, OperationsWithoutAWindow) {
    MemoryClipboard clip;
    MyTXWrapper host;
    EXPECT_TRUE(host.LoadFromBytes("", 0, 5, false));
    host.SetText("First line.");
    CString body;
    host.ExtractBody(body);
    EXPECT_NE(body.Find(u"First line."), -1);
    EXPECT_FALSE(host.MoveOverflow()) << "one line never overflows";
    // A move that finds no overflow must not write to the clipboard either.
    EXPECT_FALSE(clip.board->content.text.has_value());
    std::string native;
    ASSERT_TRUE(host.SaveToBytes(native, 8, false));
    MyTXWrapper copy;
    // The format number and flag must match those of the save above.
    ASSERT_TRUE(copy.LoadFromString(native, 8, false));
    EXPECT_EQ(copy.GetTextLength(), host.GetTextLength());
    // Without a window the control still keeps its undo steps.
    const int steps = host.UndoCount();
    host.SetText("Second line.");
    ASSERT_GT(host.UndoCount(), steps);
    host.Undo();
    // One Undo takes back the whole SetText, so the count returns to its value from before the
    // call and the first text is still there.
    EXPECT_EQ(host.UndoCount(), steps);
    CString undone;
    host.ExtractBody(undone);
    EXPECT_NE(undone.Find(u"First line."), -1);
}

} // namespace
