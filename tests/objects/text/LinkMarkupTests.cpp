/*
 * Checks links that live in two places at once: as hidden markers such as [0002# and #0002] around
 * the visible words of a rich text, and as records in a list, joined to the markers by number.
 * Inserting and deleting change both sides, exporting brings the records up to date with the text,
 * and importing restores formatting and records after loading. A marker is six characters, so a
 * link moves the text after it by 12, and most positions in these tests follow from that. The text
 * model is used directly, without a window.
 */
#include "objects/text/LinkMarkup.h"

#include <gtest/gtest.h>

using namespace kv;
using kv::rtf::RichEditModel;
using kv::rtf::Story;

namespace {

// The link record's shape as the document keeps it.
struct TestLink {
    CString Text;
    // Minus one stands for a record that has no number yet; ImportLinks gives it one and writes
    // its markers.
    int Number = -1;
    int TextPosition = -1;
    int Kind = 1;
    int TargetScreenId = -1;
    CString Address;
    BOOL Popup = 0;
    BOOL IsScript = 0;
    BOOL UseDefaultSize = 0;
    // The same 100 and 250 are what the size queries answer for a number that has no record.
    int PopupHeight = 100;
    int PopupWidth = 250;
    CString Title;
    int GetPopupHeight() const { return UseDefaultSize ? 680 : PopupHeight; }
    int GetPopupWidth() const { return UseDefaultSize ? 1008 : PopupWidth; }
};

using Markup = LinkMarkup<TestLink>;

// The markup works on the other three members, so they are declared before it and are ready when
// it is built. Tests may read or change them directly and the markup sees the same data.
struct Cell {
    RichEditModel edit;
    Markup::List links;
    int next = 0;
    Markup markup{edit, links, next};
};

TestLink Web(const char* address) {
    TestLink l;
    l.Kind = 0;
    l.Address = address;
    return l;
}

// Gives one letter for each character: h for hidden, L for visible with the link effect, and a dot
// for the rest. Hidden is tested first, so a marker shows as h even if it also has the link
// effect.
std::string HiddenMask(const RichEditModel& m) {
    std::string out;
    const Story& s = m.GetStory();
    for (int i = 0; i < s.Length(); ++i) {
        out += s.CharFormatAt(i).hidden ? 'h' : s.CharFormatAt(i).link ? 'L' : '.';
    }
    return out;
}

} // namespace

TEST(LinkMarkup, ThreeLinksDeleteTheMiddleExportAndImport) {
    Cell c;
    c.edit.SetWindowText("one two three end");
    ASSERT_TRUE(c.markup.InsertLink("one", 0, Web("http://a")));
    c.markup.ToggleLink();
    EXPECT_EQ(c.edit.GetText(), CString("[0002#one#0002] two three end"));
    long s, e;
    c.edit.GetSel(s, e);
    // The selection is on the visible word, after the six characters of the opening marker.
    EXPECT_EQ(s, 6);
    EXPECT_EQ(e, 9);
    // +12 for each link before: "two" now starts at 4 + 12
    ASSERT_TRUE(c.markup.InsertLink("two", 16, Web("http://b")));
    c.markup.ToggleLink();
    // The word stood at 8, and two links before it add 24.
    ASSERT_TRUE(c.markup.InsertLink("three", 32, Web("http://c")));
    c.markup.ToggleLink();
    EXPECT_EQ(c.edit.GetText(), CString("[0002#one#0002] [0003#two#0003] [0004#three#0004] end"));
    EXPECT_EQ(HiddenMask(c.edit), "hhhhhhLLLhhhhhh.hhhhhhLLLhhhhhh.hhhhhhLLLLLhhhhhh....");
    ASSERT_EQ(c.links.size(), 3u);
    EXPECT_EQ(c.next, 5);

    // delete the middle one from a caret inside its text
    c.edit.SetSel(23, 23);
    // The second link starts at 16 and its word covers 22 to 24, so the caret at 23 is inside.
    // Deleting takes away the markers, the link effect and the record, but leaves the word.
    c.markup.DeleteLink();
    EXPECT_EQ(c.edit.GetText(), CString("[0002#one#0002] two [0004#three#0004] end"));
    EXPECT_EQ(c.links.size(), 2u);
    EXPECT_EQ(c.markup.FindLink(3), nullptr);
    EXPECT_EQ(HiddenMask(c.edit), "hhhhhhLLLhhhhhh.....hhhhhhLLLLLhhhhhh....");

    c.markup.ExportLinks();
    ASSERT_EQ(c.links.size(), 2u);
    EXPECT_EQ(c.links[1]->Text, CString("three"));
    // The position is that of the visible word: 15 for the first link, 5 for the plain word with
    // its two spaces, and 6 for the opening marker.
    EXPECT_EQ(c.links[1]->TextPosition, 26);

    // store as RTF and load into a new cell with the records
    CString rtf = c.edit.GetRTF();
    Cell d;
    d.edit.SetRTF(rtf);
    // The records are copied, so each cell owns its own and importing into one leaves the other as
    // it was.
    for (auto& l : c.links) {
        d.links.push_back(std::make_unique<TestLink>(*l));
    }
    d.markup.ImportLinks(false);
    EXPECT_EQ(d.edit.GetText(), c.edit.GetText());
    EXPECT_EQ(HiddenMask(d.edit), HiddenMask(c.edit));
    // Import sets this from the count of records, here 2 + 1, although the highest number in use
    // is 4.
    EXPECT_EQ(d.next, 3);
    EXPECT_EQ(d.links[0]->TextPosition, 6);
    EXPECT_EQ(d.links[1]->TextPosition, 26);
    // the link effect is set on load, never toggled off
    d.markup.ImportLinks(false);
    EXPECT_EQ(HiddenMask(d.edit), HiddenMask(c.edit));
}

// The usual result is one past the highest number, but at least 2 and at least one past the count:
// the five records 1, 2, 3, 3, 1 give 6. Past 9999 the lowest free number is taken, so 9999 alone
// gives 0.
TEST(LinkMarkup, Numbering) {
    struct Case {
        std::vector<int> numbers;
        int want;
    } cases[] = {{{}, 2},        {{2}, 3},    {{2, 7}, 8},   {{1, 2, 3, 3, 1}, 6},
                 {{1, 5, 7}, 8}, {{9999}, 0}, {{0, 9999}, 1}};
    for (const Case& k : cases) {
        Cell c;
        for (int n : k.numbers) {
            auto l = std::make_unique<TestLink>();
            l->Number = n;
            c.links.push_back(std::move(l));
        }
        EXPECT_EQ(c.markup.NewNumber(), k.want);
    }
    Cell full;
    for (int n = 0; n <= kMaxLinkNumber; ++n) {
        auto l = std::make_unique<TestLink>();
        l->Number = n;
        full.links.push_back(std::move(l));
    }
    full.edit.SetWindowText("text");
    kv::MessageBoxRecorder boxes;
    // With no number left the insertion fails before it touches the text, and reports that once.
    EXPECT_FALSE(full.markup.InsertLink("text", 0, Web("x")));
    EXPECT_EQ(full.edit.GetText(), CString("text"));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(kNoFreeLinkNumberMessage));
}

TEST(LinkMarkup, DeletingEveryVisibleCharacterLeavesMarkersThatExportRemoves) {
    Cell c;
    c.edit.SetWindowText("aa bb cc");
    c.markup.InsertLink("bb", 3, Web("x"));
    c.markup.ToggleLink();
    // The word moved from 6 to 18 because of the link before it.
    c.markup.InsertLink("cc", 18, Web("y"));
    c.markup.ToggleLink();
    EXPECT_EQ(c.edit.GetText(), CString("aa [0002#bb#0002] [0003#cc#0003]"));
    // Selects just the visible bb: 3 for the text before it and 6 for the marker. The hidden
    // markers stay behind as an empty pair until the export removes them with their record.
    c.edit.SetSel(9, 11);
    c.edit.ReplaceSel("");
    c.markup.ExportLinks();
    EXPECT_EQ(c.edit.GetText(), CString("aa  [0003#cc#0003]"));
    ASSERT_EQ(c.links.size(), 1u);
    EXPECT_EQ(c.links[0]->Number, 3);
    EXPECT_EQ(c.links[0]->Text, CString("cc"));
}

TEST(LinkMarkup, DeleteRemovesTheRecordByNumberAndOnlyInsideALink) {
    Cell c;
    c.edit.SetWindowText("x [1234#link#1234] y");
    auto l = std::make_unique<TestLink>(Web("z"));
    l->Number = 1234;
    l->Text = "LINK";
    c.links.push_back(std::move(l));
    c.markup.ImportLinks(false);
    c.edit.SetSel(0, 1);
    c.markup.DeleteLink(); // not in a link: nothing
    EXPECT_EQ(c.links.size(), 1u);
    // The word starts at 8, so this selects only its middle; a part of the link is enough to
    // delete the whole link.
    c.edit.SetSel(9, 11);
    c.markup.DeleteLink();
    EXPECT_EQ(c.edit.GetText(), CString("x link y"));
    EXPECT_TRUE(c.links.empty());
    EXPECT_EQ(HiddenMask(c.edit), "........");
}

TEST(LinkMarkup, LoadingDropsRecordsWithoutMarkupAndMarksOldRecordsByPosition) {
    Cell c;
    c.edit.SetWindowText("[0002#a#0002] b");
    // The text has markers for number 2 only, so record 4 has nothing to belong to and is dropped.
    for (int n : {2, 4}) {
        auto l = std::make_unique<TestLink>(Web("u"));
        l->Number = n;
        l->Text = "a";
        c.links.push_back(std::move(l));
    }
    c.markup.ImportLinks(false);
    ASSERT_EQ(c.links.size(), 1u);
    EXPECT_EQ(c.links[0]->Number, 2);

    // records of an older course: no numbers, no markup, positions only
    Cell old;
    old.edit.SetWindowText("first and second and third");
    const struct {
        const char* text;
        int pos;
    } recs[] = {{"first", 0}, {"second", 10}, {"third", 21}};
    for (auto& r : recs) {
        auto l = std::make_unique<TestLink>(Web("u"));
        l->Text = r.text;
        l->TextPosition = r.pos;
        old.links.push_back(std::move(l));
    }
    old.markup.ImportLinks(false);
    EXPECT_EQ(old.edit.GetText(), CString("[0000#first#0000] and [0001#second#0001] and [0002#third#0002]"));
    // The stored position counts the 12 characters of the link before it and the 6 of its own
    // opening marker; the third word has two links before it, hence 24.
    EXPECT_EQ(old.links[1]->TextPosition, 10 + 12 + 6);
    EXPECT_EQ(old.links[2]->TextPosition, 21 + 24 + 6);
    EXPECT_EQ(old.next, 4);
    // dropping records without an address
    Cell drop;
    drop.edit.SetWindowText("[0002#a#0002]");
    // This record has a number and matching markers, so only its empty address can be the reason
    // for dropping it.
    auto l = std::make_unique<TestLink>();
    l->Number = 2;
    drop.links.push_back(std::move(l));
    drop.markup.ImportLinks(true);
    EXPECT_TRUE(drop.links.empty());
}

TEST(LinkMarkup, PublisherQueries) {
    Cell c;
    TestLink screen;
    screen.Kind = 1;
    screen.TargetScreenId = 42;
    screen.Popup = 1;
    screen.UseDefaultSize = 1;
    screen.Title = "tip";
    c.edit.SetWindowText("go");
    c.markup.InsertLink("go", 0, screen);
    TestLink script = Web("alert(1)");
    script.IsScript = 1;
    script.PopupHeight = 300;
    c.edit.SetWindowText(c.edit.GetText() + " run");
    // The first link takes 2 + 12 characters and the space one more, so run starts at 15.
    c.markup.InsertLink("run", 15, script);
    // Stands in for the publisher's table of page names. A screen link is answered through it,
    // while a script link answers with its own address.
    auto lookup = [](int id) { return id == 42 ? CString("p42") : CString(); };
    EXPECT_EQ(c.markup.GetLinkCount(), 2);
    EXPECT_TRUE(c.markup.IsScreenLink(2));
    EXPECT_FALSE(c.markup.IsScreenLink(3));
    EXPECT_TRUE(c.markup.IsScriptLink(3));
    EXPECT_EQ(c.markup.IsPopupLink(2), 1);
    EXPECT_EQ(c.markup.GetLinkHeight(2), 680);
    EXPECT_EQ(c.markup.GetLinkWidth(2), 1008);
    EXPECT_EQ(c.markup.GetLinkHeight(3), 300);
    EXPECT_EQ(c.markup.GetLinkTarget(2, lookup), CString("p42"));
    EXPECT_EQ(c.markup.GetLinkTarget(3, lookup), CString("alert(1)"));
    EXPECT_EQ(c.markup.GetLinkExtraText(2), CString("tip"));
    // An unknown number is no error: the size queries give the defaults and the target is empty.
    EXPECT_EQ(c.markup.GetLinkHeight(77), 100);
    EXPECT_EQ(c.markup.GetLinkWidth(77), 250);
    EXPECT_EQ(c.markup.GetLinkTarget(77, lookup), CString());
    EXPECT_FALSE(c.markup.IsScreenLink(77));
}

TEST(LinkMarkup, TextBoxVariantSetsTheLinkEffectAndDeletesWhateverTheText) {
    RichEditModel edit;
    LinkMarkup<TestLink>::List list;
    int next = 0;
    LinkMarkup<TestLink> box(edit, list, next, LinkOwner::TextBox);
    edit.SetWindowText("see here");
    // In this variant the insertion itself sets the link effect, with no ToggleLink after it.
    box.InsertLink("here", 4, Web("u"));
    EXPECT_EQ(HiddenMask(edit), "....hhhhhhLLLLhhhhhh");
    // The record no longer matches the word in the text. The caret at 11 is inside the word, which
    // starts at 10, and that is enough to delete the link.
    list[0]->Text = "changed";
    edit.SetSel(11, 11);
    box.DeleteLink();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(edit.GetText(), CString("see here"));
}
