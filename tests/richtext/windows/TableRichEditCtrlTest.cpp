/*
 * Checks how links in a table cell are kept in two places at once: as hidden markers in the text,
 * such as [0002#here#0002], and as records in the control's list, joined by the four-digit number.
 * Inserting, deleting, importing and exporting have to keep both sides in step, and the tests
 * compare the full text, markers included, with the records. A marker is six characters long,
 * which explains most of the positions used here. The last test attaches the control to a cell of
 * a table, so that edits land in that cell's own text and links.
 */
#include "richtext/TableRichEditCtrl.h"

#include "objects/text/ComponentTable.h"
#include "platform/base/system/MessageBox.h"

#include <gtest/gtest.h>

namespace {

// Returns the hidden markers as well as the visible text, since hiding is only a character format.
std::string Text(CTableRichEditCtrl& c) {
    return c.Model().GetText().ToUtf8();
}

// Checks the positions from a up to but not including b; an empty range counts as hidden.
bool Hidden(CTableRichEditCtrl& c, int a, int b) {
    for (int i = a; i < b; ++i) {
        if (!c.Model().GetStory().CharFormatAt(i).hidden) {
            return false;
        }
    }
    return true;
}

// Adds a record without touching the text, so a test can set up records and markup that do not
// agree. Position -1 stands for a record that gives no place in the text.
void AddRecord(CTableRichEditCtrl& c, int number, const char* text = "x", int position = -1) {
    c.Links().push_back(std::make_unique<CURLLink>(CString(text), number, position, 0, -1,
                                                   CString("http://a"), FALSE, FALSE, FALSE, 100, 250,
                                                   CString()));
}

void Insert(CTableRichEditCtrl& c, const CString& text, int start) {
    ASSERT_TRUE(
        c.InsertLink(text, start, 0, -1, "http://example.org", FALSE, FALSE, FALSE, 300, 400, "Title"));
    // ToggleLink works on the selection, so it relies on InsertLink having left the visible text
    // selected between its markers.
    c.ToggleLink();
}

TEST(TableRichEditCtrl, LinkNumbersOfNewLinks) {
    CTableRichEditCtrl cell;
    cell.SetAllText("go here and there");
    Insert(cell, "here", 3);
    EXPECT_EQ(Text(cell), "go [0002#here#0002] and there");
    // The opening marker covers 3 to 8, the word 9 to 12 and the closing marker 13 to 18.
    EXPECT_TRUE(Hidden(cell, 3, 9));
    EXPECT_TRUE(Hidden(cell, 13, 19));
    EXPECT_TRUE(cell.Model().GetStory().CharFormatAt(9).link);
    EXPECT_EQ(cell.GetSelText().ToUtf8(), "here") << "the visible text is left selected";
    const int there = cell.Model().GetText().Find(u"there");
    Insert(cell, "there", there);
    EXPECT_NE(Text(cell).find("[0003#there#0003]"), std::string::npos);
    EXPECT_EQ(cell.GetNextLinkNumber(), 4);

    struct Case {
        const char* name;
        std::vector<int> numbers;
        int expected;
    };
    // The new number must exceed both the highest number and the count of records: 2 and 7 give 7
    // + 1 = 8, while five records up to 3 give 5 + 1 = 6, not 4.
    const Case cases[] = {
        {"records 2 and 7", {2, 7}, 8},
        {"five records, the highest 3", {1, 2, 3, 0, 3}, 6},
    };
    for (const Case& c : cases) {
        CTableRichEditCtrl other;
        other.SetAllText("word");
        for (int n : c.numbers) {
            AddRecord(other, n);
        }
        Insert(other, "word", 0);
        // Pads the number to four digits, as the marker has it: 8 becomes "0008".
        EXPECT_NE(Text(other).find("[" + std::string(4 - std::to_string(c.expected).size(), '0') +
                                   std::to_string(c.expected) + "#word"),
                  std::string::npos)
            << c.name;
    }
}

TEST(TableRichEditCtrl, DeletingAndRepairingLinks) {
    CTableRichEditCtrl cell;
    cell.SetAllText("see [1234#this#1234] now");
    cell.HideRange(4, 10);
    cell.HideRange(14, 20);
    // The word lies between the two markers hidden above, at 10 to 13; giving it the link format
    // completes a link built by hand.
    cell.SetSel(10, 14);
    cell.ToggleLink();
    AddRecord(cell, 1234, "this");
    // One character inside the word is enough: DeleteLink has to find both markers and the record
    // from there.
    cell.SetSel(11, 12);
    cell.DeleteLink();
    EXPECT_EQ(Text(cell), "see this now");
    EXPECT_EQ(cell.FindLink(1234), nullptr);
    EXPECT_FALSE(cell.Model().GetStory().CharFormatAt(5).link);

    // Link 5's visible text deleted: its markers stand together, and storing removes them.
    CTableRichEditCtrl emptied;
    emptied.SetAllText("a[0005##0005]b");
    emptied.HideRange(1, 13);
    AddRecord(emptied, 5, "gone");
    // The export removes the record together with the markers, because a link without visible text
    // could not be clicked.
    emptied.ExportLinks();
    EXPECT_EQ(Text(emptied), "ab");
    EXPECT_EQ(emptied.GetLinkCount(), 0);

    CTableRichEditCtrl shown; // the same with markers that were never hidden
    shown.SetAllText("a[0005##0005]b");
    AddRecord(shown, 5, "gone");
    shown.ExportLinks();
    EXPECT_EQ(Text(shown), "ab");
}

TEST(TableRichEditCtrl, NumbersStayWithinFourDigits) {
    CTableRichEditCtrl cell;
    cell.SetAllText("word");
    AddRecord(cell, 9999);
    AddRecord(cell, 3);
    Insert(cell, "word", 0);
    // 9999 + 1 would need a fifth digit and break the marker's fixed length. The search then
    // starts from the bottom, and 0 is a valid number; only 3 and 9999 are taken here.
    EXPECT_EQ(Text(cell).substr(0, 6), "[0000#") << "past 9999 the lowest free number";

    CTableRichEditCtrl full;
    full.SetAllText("word");
    // Fills the numbers 0 to 9999, so neither the next number nor a free one is left.
    for (int n = 0; n <= 9999; ++n) {
        AddRecord(full, n);
    }
    // Has to exist before the call, so that the message is recorded instead of shown.
    kv::MessageBoxRecorder boxes;
    EXPECT_FALSE(full.InsertLink("word", 0, 0, -1, "http://a", FALSE, FALSE, FALSE, 100, 250, ""));
    EXPECT_EQ(boxes.Texts().size(), 1u) << "the author is told";
    EXPECT_EQ(Text(full), "word") << "nothing changes";
}

TEST(TableRichEditCtrl, ImportingRecords) {
    CTableRichEditCtrl cell;
    cell.SetAllText("[0002#one#0002] two");
    AddRecord(cell, 2, "one");
    AddRecord(cell, 4, "two"); // no markup for record 4
    cell.ImportLinks(FALSE);
    // The import drops record 4, as no marker in the text carries its number, and hides the
    // markers of record 2.
    ASSERT_EQ(cell.GetLinkCount(), 1);
    EXPECT_NE(cell.FindLink(2), nullptr);
    EXPECT_EQ(cell.FindLink(4), nullptr);
    EXPECT_TRUE(Hidden(cell, 0, 6));

    // Records of an older course: positions only; each pair of markers moves the later ones by 12.
    CTableRichEditCtrl old;
    old.SetAllText("alpha beta gamma");
    AddRecord(old, -1, "alpha", 0);
    AddRecord(old, -1, "beta", 6);
    AddRecord(old, -1, "gamma", 11);
    old.ImportLinks(FALSE);
    EXPECT_EQ(Text(old), "[0000#alpha#0000] [0001#beta#0001] [0002#gamma#0002]");
    // TextPosition points at the visible text: 6 originally, 12 for the two markers of alpha and 6
    // for its own opening marker, so 24.
    EXPECT_EQ(old.FindLink(1)->TextPosition, 6 + 12 + 6);
    EXPECT_EQ(old.FindLink(2)->TextPosition, 11 + 24 + 6);
    // Three records numbered up to 2 give 4, the count plus one, not 3.
    EXPECT_EQ(old.GetNextLinkNumber(), 4);
}

TEST(TableRichEditCtrl, PublisherQueries) {
    CTableRichEditCtrl cell;
    cell.SetAllText("x");
    cell.Links().push_back(std::make_unique<CURLLink>(CString("x"), 3, 0, 1, 42, CString(), TRUE, FALSE, TRUE,
                                                      300, 400, CString("Tip")));
    EXPECT_TRUE(cell.IsScreenLink(3));
    EXPECT_TRUE(cell.IsPopupLink(3));
    EXPECT_EQ(cell.GetLinkValue6(3), TRUE);
    // The record itself says 300; its flags ask for the maximum, which takes precedence.
    EXPECT_EQ(cell.GetLinkHeight(3), 680) << "the maximum size";
    CString target, title;
    // The record holds the id 42 and no address, so the target comes from the function passed in.
    cell.GetLinkTarget(target, 3, [](int id) { return id == 42 ? CString("7_1_q") : CString(); });
    cell.GetLinkExtraText(title, 3);
    EXPECT_EQ(target.ToUtf8(), "7_1_q");
    EXPECT_EQ(title.ToUtf8(), "Tip");
    struct Missing {
        int height, width;
    };
    // A number without a record is no error: the queries answer with the default size of 100 by
    // 250, with false, or with an empty string.
    EXPECT_EQ(cell.GetLinkHeight(99), 100);
    EXPECT_EQ(cell.GetLinkWidth(99), 250);
    EXPECT_FALSE(cell.IsScreenLink(99));
    EXPECT_FALSE(cell.IsScriptLink(99));
    EXPECT_EQ(cell.IsPopupLink(99), 0);
    // The string still holds the earlier target, so the call must clear it and not just leave it
    // alone.
    cell.GetLinkTarget(target, 99, nullptr);
    EXPECT_TRUE(target.IsEmpty());
}

TEST(TableRichEditCtrl, EditsATableCellInPlace) {
    CComponentTable table(nullptr, 1, 2, 1, 1, 1, RGB(255, 255, 255), CString(), 0, FALSE, RGB(255, 255, 255),
                          FALSE, 0, 0);
    CTableCell* cellData = table.GetCell(0, 1);
    ASSERT_NE(cellData, nullptr);
    CTableRichEditCtrl cell;
    cell.AttachCell(cellData);
    cell.SetAllText("click me");
    Insert(cell, "me", 6);
    // The text and the record are read from the cell itself, with no separate step to store them.
    EXPECT_EQ(cellData->Edit().GetText().ToUtf8(), "click [0002#me#0002]");
    EXPECT_EQ(cellData->Links().size(), 1u);
    // Detaching leaves the control with an empty text of its own.
    cell.AttachCell(nullptr);
    EXPECT_EQ(cell.GetTextLength(), 0);
}

} // namespace
