/*
 * Checks caret movement, deletion and typing in rich text where some characters are hidden markers
 * or table marks. One fixture holds a link between hidden markers, the other a small table beside
 * plain text. The tests pass positions counted over the whole text, hidden characters and marks
 * included, and compare the resulting positions, text or formats. Cases that edit build a fresh
 * fixture, so no edit reaches the next case.
 */
#include "platform/rtf/EditingRules.h"
#include "richtext/core/RichEditCommands.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kv::rtf;
using namespace kv::rtf::editing;

namespace {

// "a[0002#link#0002]b": the markers are hidden, "link" is linked.
struct LinkedText {
    RichEditModel m;
    LinkedText() {
        m.SetWindowText("a[0002#link#0002]b");
        // Offsets: a is 0, the prefix 1 to 6, link 7 to 10, the suffix 11 to 16 and b 17. Range
        // ends are exclusive, so 1, 7 hides six characters.
        kv::richtext::HideRange(m, 1, 7);
        kv::richtext::HideRange(m, 11, 17);
        m.SetSel(7, 11);
        kv::richtext::ToggleEffect(m, CFE_LINK);
        m.SetSel(0, 0);
    }
};

TEST(EditingRules, TheCaretNeverRestsInsideHiddenText) {
    LinkedText t;
    struct Case {
        long from;
        int dir;
        long to;
    };
    // A position inside a marker moves to the marker's edge in the given direction: 3 lies in the
    // prefix and goes to 7 or 1. The edges 1 and 7 are valid stops and stay put.
    const Case stops[] = {{3, 1, 7}, {3, -1, 1}, {1, 1, 1}, {7, -1, 7}, {14, 1, 17}, {14, -1, 11}};
    for (const Case& c : stops) {
        EXPECT_EQ(CaretStop(t.m, c.from, c.dir), c.to) << c.from << " going " << c.dir;
    }
    EXPECT_EQ(NextCharacter(t.m, 1), 8) << "from before the prefix over it and one visible character";
    EXPECT_EQ(PreviousCharacter(t.m, 7), 0);
    EXPECT_EQ(NextCharacter(t.m, 11), 18);
    EXPECT_EQ(PreviousCharacter(t.m, 18), 17);
    EXPECT_EQ(PreviousCharacter(t.m, 17), 10) << "over the suffix and one visible character";
}

TEST(EditingRules, BackspaceAndDeleteStepOverHiddenCharacters) {
    struct Case {
        const char* name;
        long selStart, selEnd;
        bool backspace;
        const char* after;
    };
    // GetText includes hidden characters, so the expected strings show that the markers survive
    // when the caret stands beside them.
    const Case cases[] = {
        {"backspace after the suffix deletes the last linked character", 17, 17, true, "a[0002#lin#0002]b"},
        {"backspace at the start of the link deletes before the prefix", 7, 7, true, "[0002#link#0002]b"},
        {"delete before the prefix deletes the first linked character", 1, 1, false, "a[0002#ink#0002]b"},
        {"delete at the end of the link deletes after the suffix", 11, 11, false, "a[0002#link#0002]"},
        {"a selection over the markers deletes them", 0, 18, true, ""},
    };
    for (const Case& c : cases) {
        LinkedText t;
        t.m.SetSel(c.selStart, c.selEnd);
        if (c.backspace) {
            Backspace(t.m);
        } else {
            DeleteForward(t.m);
        }
        EXPECT_EQ(t.m.GetText().ToUtf8(), c.after) << c.name;
    }
}

TEST(EditingRules, TypingAfterALinkDoesNotContinueIt) {
    LinkedText t;
    t.m.SetSel(11, 11);
    TypeText(t.m, "s");
    // The typed s now stands at 11, between linked text and the hidden suffix, and must take its
    // format from neither.
    const CharFormat& f = t.m.GetStory().CharFormatAt(11);
    EXPECT_FALSE(f.link);
    EXPECT_FALSE(f.hidden);
    EXPECT_TRUE(t.m.CanUndo());
}

TEST(EditingRules, WordsAndLines) {
    FixedMeasurer measurer(150);
    RichEditModel m;
    m.SetMeasurer(&measurer);
    m.SetViewSize(100, 0); // ten characters a line
    m.SetWindowText("Hello world, again and again");
    EXPECT_EQ(NextWord(m, 0), 6);
    EXPECT_EQ(PreviousWord(m, 11), 6);
    EXPECT_EQ(PreviousWord(m, 6), 0);
    const CHARRANGE w = WordAt(m, 8);
    EXPECT_EQ(w.cpMin, 6);
    EXPECT_EQ(w.cpMax, 11);
    EXPECT_EQ(LineStart(m, 8), 6);
    EXPECT_EQ(LineEnd(m, 0), 6);
    EXPECT_EQ(m.LineFromChar(VerticalMove(m, 2, 1)), 1);
    EXPECT_EQ(VerticalMove(m, 2, -1), 0) << "above the first line: its start";

    // A plain move sets the anchor to 3 as well as the caret. Extending moves the caret and leaves
    // the anchor, so going to 8 and then to 1 selects 3 to 8 and then 1 to 3.
    long anchor = 0;
    MoveCaret(m, anchor, 3, false);
    MoveCaret(m, anchor, 8, true);
    EXPECT_EQ(m.GetSel().cpMin, 3);
    EXPECT_EQ(m.GetSel().cpMax, 8);
    MoveCaret(m, anchor, 1, true);
    EXPECT_EQ(m.GetSel().cpMin, 1);
    EXPECT_EQ(m.GetSel().cpMax, 3);
}

} // namespace

#include "platform/rtf/RichTextControl.h"

namespace {

// A 2 x 2 table with "x" and "y" in its first row: [x|y|][||] then "ab".
struct Table {
    RichTextControl c;
    long cell2 = 0;
    Table() {
        c.SetWholeText("ab");
        c.InsertTable(2, 2, -1, 5);
        c.SetCellText(5, 1, 1, "x");
        c.SetCellText(5, 1, 2, "y");
        // Looked up after both texts are set, since putting x into the first cell shifts the
        // second.
        cell2 = c.CellTextPosition(5, 1, 2);
    }
    // Keeps the table marks and drops the cell text, so an edit that changes text but not
    // structure leaves the result equal.
    std::u16string Marks() const {
        std::u16string out;
        for (char16_t ch : c.GetStory().Text()) {
            if (IsTableMark(ch)) {
                out += ch;
            }
        }
        return out;
    }
};

TEST(EditingRules, TablesKeepTheirShape) {
    struct Case {
        const char* name;
        std::function<void(Table&)> edit;
        const char* text; // the cells' texts afterwards
    };
    const Case cases[] = {
        {"backspace at the start of a cell",
         [](Table& t) {
             t.c.SetSel(t.cell2, t.cell2);
             Backspace(t.c);
         },
         "xy"},
        {"delete at the end of a cell",
         [](Table& t) {
             t.c.SetSel(t.cell2 - 1, t.cell2 - 1);
             DeleteForward(t.c);
         },
         "xy"},
        {"a selection over two cells empties them",
         [](Table& t) {
             // cell2 - 2 is before x and cell2 + 1 after y, so the selection holds x, a cell mark
             // and y. The mark must outlast the deletion.
             t.c.SetSel(t.cell2 - 2, t.cell2 + 1);
             Backspace(t.c);
         },
         ""},
        {"typing over two cells",
         [](Table& t) {
             t.c.SetSel(t.cell2 - 2, t.cell2 + 1);
             TypeText(t.c, "z");
         },
         "z"},
    };
    for (const Case& c : cases) {
        Table t;
        const std::u16string marks = t.Marks();
        c.edit(t);
        EXPECT_EQ(t.Marks(), marks) << c.name;
        EXPECT_EQ((t.c.GetCellText(5, 1, 1) + t.c.GetCellText(5, 1, 2)).ToUtf8(), c.text) << c.name;
        EXPECT_TRUE(t.c.GetStory().CheckInvariants().empty()) << c.name;
    }
    Table t;
    const long endOfRow = t.cell2 + 1; // after "y", before its cell mark
    const long next = NextCharacter(t.c, endOfRow);
    EXPECT_EQ(next, t.c.CellTextPosition(5, 2, 1)) << "from the last cell to the next row's first";
    EXPECT_EQ(PreviousCharacter(t.c, next), endOfRow);
}

// Tab and Shift+Tab go from cell to cell, across rows, and stop at the table's ends.
TEST(EditingRules, TabGoesFromCellToCell) {
    Table t;
    const long cells[] = {t.c.CellTextPosition(5, 1, 1), t.c.CellTextPosition(5, 1, 2),
                          t.c.CellTextPosition(5, 2, 1), t.c.CellTextPosition(5, 2, 2)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(InTableCell(t.c, cells[i])) << i;
        // The expected value is -1 where the walk would leave the table: forward from the fourth
        // cell and back from the first.
        EXPECT_EQ(NeighbourCell(t.c, cells[i], 1), i < 3 ? cells[i + 1] : -1) << "Tab from cell " << i;
        EXPECT_EQ(NeighbourCell(t.c, cells[i], -1), i > 0 ? cells[i - 1] : -1) << "Shift+Tab from cell " << i;
    }
    EXPECT_EQ(NeighbourCell(t.c, cells[0] + 1, 1), cells[1]) << "from after the cell's text";
    const long outside = t.c.GetStory().Text().find(u"ab");
    EXPECT_FALSE(InTableCell(t.c, outside));
    EXPECT_EQ(NeighbourCell(t.c, outside, 1), -1);
}

} // namespace
