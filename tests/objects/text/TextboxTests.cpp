// The classic text box: link numbering and markers, links of old courses, the record's versions
// and copies.
#include "RecordBytes.h"

#include "objects/FieldDump.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/LinkMarkup.h"
#include "objects/text/TextFormatting.h"

#include <gtest/gtest.h>

namespace {
namespace links = kv::links;

// Gives the tests the link list, to set up numbers that only a long editing history makes.
struct Probe : CComponentTextbox {
    // Adds no state or behaviour, so the tests still run the plain CComponentTextbox code; the
    // using-declaration only makes m_links reachable from a test body.
    Probe() : CComponentTextbox(nullptr) {}
    using CComponentTextbox::m_links;
};

// Returns the text with its hidden characters, so link markers show up as in "Read
// [0002#this#0002] page". The positions checked in these tests count characters of this string,
// markers included, not of what a reader sees.
CString TextOf(const CComponentTextbox& box) {
    const kv::rtf::RichEditModel& edit = box.GetEdit();
    return edit.GetTextRange(0, edit.GetTextLength());
}

// The expected numbers all equal one more than the largest of 1, the count of links and the
// highest number in use. An empty list gives 2, {1, 5, 7} gives 8 from the highest number, and {0,
// 1, 2, 3} gives 5 from the count of four, although 4 is still free.
TEST(Textbox, InsertLinkNumbersAfterTheCountAndTheHighestNumber) {
    struct Case {
        std::vector<int> numbers;
        int expected;
    } cases[] = {{{}, 2}, {{1, 5, 7}, 8}, {{1, 2}, 3}, {{0, 1, 2, 3}, 5}};
    for (const Case& c : cases) {
        Probe box;
        box.GetEdit().SetWindowText(u"Read this page");
        for (int n : c.numbers) {
            // These links carry a number and nothing else: no text and no markers. They only steer
            // the numbering, and the list takes over their ownership.
            auto link = std::make_unique<CURLLink>();
            link->Number = n;
            box.m_links.push_back(std::move(link));
        }
        ASSERT_TRUE(
            box.InsertLink(u"this", 5, 0, -1, u"http://example.org", FALSE, FALSE, FALSE, 300, 400, u"T"));
        const int n = c.expected;
        const CURLLink* link = box.FindLink(n);
        ASSERT_NE(link, nullptr) << n;
        EXPECT_EQ(link->Text, CString(u"this"));
        // The word starts at 5 and the start marker, such as "[0002#", is 6 characters long, so
        // the link's text moves to 11. TextPosition names the first visible character, not the
        // bracket.
        EXPECT_EQ(link->TextPosition, 11);
        EXPECT_EQ(link->Address, CString(u"http://example.org"));
        EXPECT_EQ(box.GetNextLinkNumber(), n + 1);
        EXPECT_EQ(TextOf(box), CString::Formatted(u"Read [%04d#this#%04d] page", n, n));
        // Ranges include their start and exclude their end: the start marker fills 5 to 11, the
        // word 11 to 15, the end marker 15 to 21. Only the markers may be hidden and only the word
        // is checked as linked; character 4 is the space before the marker and must stay plain.
        EXPECT_TRUE(links::AllHidden(box.GetEdit(), 5, 11));
        EXPECT_TRUE(links::AllHidden(box.GetEdit(), 15, 21));
        EXPECT_FALSE(links::AllHidden(box.GetEdit(), 11, 12));
        EXPECT_TRUE(links::AllLinked(box.GetEdit(), 11, 15));
        EXPECT_FALSE(links::AllLinked(box.GetEdit(), 4, 5));
    }
}

// InsertLink refuses a range that doesn't fit the text: ten characters from 0 in a text of five,
// then a negative position. On refusal it returns FALSE and leaves neither a list entry nor a
// stray marker behind.
TEST(Textbox, InsertLinkOutsideTheTextChangesNothing) {
    CComponentTextbox box(nullptr);
    box.GetEdit().SetWindowText(u"Short");
    EXPECT_FALSE(box.InsertLink(u"Short text", 0, 0, -1, u"a", FALSE, FALSE, FALSE, 1, 1, u""));
    EXPECT_FALSE(box.InsertLink(u"t", -1, 0, -1, u"a", FALSE, FALSE, FALSE, 1, 1, u""));
    EXPECT_TRUE(box.GetLinks().empty());
    EXPECT_EQ(TextOf(box), CString(u"Short"));
}

// A record of version 10000036: links without numbers and titles, positions in a text without markers.
std::string OldRecordWithTwoLinks() {
    return kvtest::Bytes([](CArchive& ar) {
        ar << 6u << RECT{10, 20, 200, 100} << CString(u"tb3.rtf") << 2u;
        struct L {
            const char16_t* text;
            unsigned int position;
        } ls[] = {{u"here", 3}, {u"there", 12}};
        for (const L& l : ls) {
            // The values follow the order of the link's fields, with the number left out: text,
            // position, kind 0, target -1 written as 0xFFFFFFFF, address.
            ar << CString(l.text) << l.position << 0u << 0xFFFFFFFFu << CString(u"http://x.org")
               << 0u;                 // popup
            ar << 1u << 100u << 250u; // default size, height, width
        }
        ar << 1u; // right to left
    });
}

// Loading alone doesn't mark anything: the text must be set first, then RenumberLinks numbers the
// links from 0 and puts the markers in. The stored positions 3 and 12 are those of "here" and
// "there" in the bare text, so each inserted marker shifts what comes after it.
TEST(Textbox, LinksOfOldCoursesAreNumberedInListOrderAndMarked) {
    auto box = kvtest::Load<CComponentTextbox>(OldRecordWithTwoLinks(), 10000036);
    // A rectangle from a record this old comes back 60 lower, so top 20 becomes 80 and bottom 100
    // becomes 160, with the height unchanged.
    EXPECT_EQ(box->GetRect(), CRect(10, 80, 200, 160));
    EXPECT_TRUE(box->GetRightToLeft());
    EXPECT_EQ(box->Frame(), kv::TextboxFrame());
    box->GetEdit().SetWindowText(u"Go here and there");
    box->RenumberLinks(FALSE);

    ASSERT_EQ(box->GetLinks().size(), 2u);
    EXPECT_EQ(box->GetLinks()[0]->Number, 0);
    EXPECT_EQ(box->GetLinks()[1]->Number, 1);
    EXPECT_EQ(TextOf(*box), CString(u"Go [0000#here#0000] and [0001#there#0001]"));
    EXPECT_EQ(box->GetLinks()[0]->TextPosition, 3 + 6);
    // Moved by the 12 marker characters of the first link, then past its own start marker.
    EXPECT_EQ(box->GetLinks()[1]->TextPosition, 12 + 12 + 6);
    EXPECT_EQ(box->GetNextLinkNumber(), 3);
    EXPECT_TRUE(links::AllHidden(box->GetEdit(), 24, 30));
    EXPECT_TRUE(links::AllLinked(box->GetEdit(), 30, 35));
    EXPECT_TRUE(box->GetLinks()[1]->Title.IsEmpty());
    EXPECT_FALSE(box->HasLinkValue7(1));
}

// Storing also tidies the box itself, so the checks after it look at the live object and not at
// the bytes. The surviving link keeps number 3; numbers are not closed up.
TEST(Textbox, StoringDropsALinkWhoseTextWasDeletedAndKeepsItsNeighbour) {
    CComponentTextbox box(nullptr);
    box.GetEdit().SetWindowText(u"one two");
    ASSERT_TRUE(box.InsertLink(u"one", 0, 0, -1, u"http://one", FALSE, FALSE, FALSE, 100, 250, u""));
    // Position 16 counts the first link's 12 marker characters: "two" stood at 4 in the bare text.
    ASSERT_TRUE(box.InsertLink(u"two", 16, 1, 7, u"", TRUE, FALSE, FALSE, 100, 250, u"Second"));
    ASSERT_EQ(TextOf(box), CString(u"[0002#one#0002] [0003#two#0003]"));
    // The author deletes the visible text of the first link.
    links::ReplaceRange(box.GetEdit(), 6, 9, CString());

    kvtest::Store(box);

    ASSERT_EQ(box.GetLinks().size(), 1u);
    const CURLLink& kept = *box.GetLinks()[0];
    EXPECT_EQ(kept.Number, 3);
    EXPECT_EQ(kept.Text, CString(u"two"));
    // The second link's text stood at 22. Deleting "one" took 3 characters and dropping the empty
    // link's two markers took 12 more, which leaves 7.
    EXPECT_EQ(kept.TextPosition, 7);
    EXPECT_EQ(TextOf(box), CString(u" [0003#two#0003]"));
    EXPECT_TRUE(links::AllHidden(box.GetEdit(), 1, 7));
    EXPECT_TRUE(links::AllHidden(box.GetEdit(), 10, 16));
    EXPECT_TRUE(links::AllLinked(box.GetEdit(), 7, 10));
    EXPECT_EQ(box.FindLink(2), nullptr);
    EXPECT_TRUE(box.IsLinkToScreen(3));
    EXPECT_EQ(box.GetLinkValue6(3), 1);
    EXPECT_EQ(box.GetLinkTooltip(3), CString(u"Second"));
    EXPECT_EQ(box.GetLinkTarget(3, [](int id) { return CString::Formatted(u"page%d", id); }),
              CString(u"page7"));
}

// This version holds a single effect as loose values, seconds and delay first, while
// kv::TextEffect begins with kind and acceleration. The loader has to reorder them into records[0]
// and leave the other three at their defaults.
TEST(Textbox, OneEffectOfVersion10000076BecomesTheFirstRecord) {
    const std::string bytes = kvtest::Bytes([](CArchive& ar) {
        ar << 6u << RECT{0, 0, 50, 50} << CString(u"tb1.rtf") << 0u << 0u;
        // The distinct values expose a shifted read; the last of the ten must arrive as the
        // background colour.
        for (unsigned int v : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 0x0000FFu, 0x00FF00u}) {
            ar << v;
        }
        ar << CString(u"dashed") << 1u << 40u;
        ar << 2.5f << 0.5f << 1u << 6u << 2u; // seconds, delay, click starts, kind, acceleration
        ar << static_cast<unsigned char>(2);  // any non-zero byte is TRUE
        for (unsigned int r : {9u, 1u, 2u, 3u, 4u}) {
            ar << r;
        }
    });
    auto box = kvtest::Load<CComponentTextbox>(bytes, 10000076);
    const kv::TextEffects& e = box->Effects();
    EXPECT_EQ(e.records[0], (kv::TextEffect{6, 2, 2.5f, 0.5f}));
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(e.records[i], kv::TextEffect());
    }
    EXPECT_TRUE(e.playInSequence);
    EXPECT_TRUE(e.clickStarts);
    EXPECT_TRUE(box->Corners().rounded);
    EXPECT_EQ(box->Corners().radii[0], 9);
    EXPECT_EQ(box->Corners().radii[4], 4);
    EXPECT_EQ(box->Frame().borderStyle, CString(u"dashed"));
    EXPECT_EQ(box->Frame().transparency, 40);
    EXPECT_EQ(box->Frame().backColour, 0x00FF00u);
}

// Storing, loading and storing again must give the same bytes, which also covers fields no check
// names. The values set here are mostly unlike each other, for example five different radii, so
// that a swapped or skipped field shows.
TEST(Textbox, CurrentRecordReadsBackAsWritten) {
    CComponentTextbox box(nullptr);
    box.SetRtfFile(u"tb9.rtf");
    box.GetEdit().SetWindowText(u"Link here");
    ASSERT_TRUE(box.InsertLink(u"here", 5, 0, -1, u"http://x", FALSE, TRUE, TRUE, 100, 250, u"Tip"));
    box.Frame().borderStyle = u"solid";
    box.Effects().records[2] = {7, 1, 3.0f, 0.25f};
    box.Effects().playInSequence = FALSE;
    box.Corners() = {TRUE, {4, 5, 6, 7, 8}};
    box.SetRightToLeft(TRUE);
    const std::string bytes = kvtest::Store(box);

    auto loaded = kvtest::Load<CComponentTextbox>(bytes, kv::kCourseFileVersion);
    // The text follows the record; the loader puts it in and then marks the links.
    loaded->SetRtf(box.GetRtf());
    // Must come after SetRtf, as it works on the text. The text already holds its markers here,
    // and the comparison below proves that they are not added a second time.
    loaded->RenumberLinks(FALSE);
    EXPECT_EQ(TextOf(*loaded), TextOf(box));
    EXPECT_EQ(loaded->GetRtf(), box.GetRtf());
    EXPECT_EQ(loaded->GetRtfFile(), CString(u"tb9.rtf"));
    EXPECT_EQ(loaded->Frame(), box.Frame());
    EXPECT_EQ(loaded->Effects(), box.Effects());
    EXPECT_EQ(loaded->Corners(), box.Corners());
    EXPECT_TRUE(loaded->GetRightToLeft());
    ASSERT_EQ(loaded->GetLinks().size(), 1u);
    const CURLLink& l = *loaded->GetLinks()[0];
    EXPECT_EQ(l.Title, CString(u"Tip"));
    EXPECT_TRUE(l.IsScript);
    // The default size is stored as the sizes the record reports.
    EXPECT_EQ(l.PopupHeight, CURLLink::kDefaultPopupHeight);
    EXPECT_EQ(kvtest::Store(*loaded), bytes);
}

// Names match whatever their case, as "aligncenter" and "AlignRight" show. An unknown or empty
// name ends up as left alignment.
TEST(Textbox, AlignmentByName) {
    struct Case {
        const char16_t* name;
        WORD expected;
    } cases[] = {
        {u"aligncenter", PFA_CENTER}, {u"AlignRight", PFA_RIGHT}, {u"Justify", PFA_LEFT}, {u"", PFA_LEFT}};
    for (const Case& c : cases) {
        CComponentTextbox box(nullptr);
        box.GetEdit().SetWindowText(u"Text");
        // Paragraph formatting applies to the selection, so the whole text is selected before the
        // alignment is set and read back.
        box.GetEdit().SetSel(0, -1);
        box.SetAlignmentByName(c.name);
        PARAFORMAT2 pf;
        box.GetEdit().GetParaFormat(pf);
        EXPECT_EQ(pf.wAlignment, c.expected) << CString(c.name).ToUtf8();
    }
}

// The copied text still contains the markers of the link, yet the copy's link list is empty, so a
// marker in a clone has no record behind it. The file name and the right-to-left flag are not
// carried over either.
TEST(Textbox, CloneCopiesTextFrameEffectsAndCornersButNoLinks) {
    CComponentTextbox box(nullptr);
    box.SetDefaultFont(u"Verdana", 14, RGB(1, 2, 3));
    box.GetEdit().SetWindowText(u"Go there");
    ASSERT_TRUE(box.InsertLink(u"there", 3, 0, -1, u"http://x", FALSE, FALSE, FALSE, 100, 250, u""));
    box.Frame().borderStyle = u"solid";
    box.Frame().borderColour = RGB(255, 0, 0);
    box.Frame().border[0] = 3;
    box.Frame().backgroundOn = TRUE;
    box.Effects().records[0] = {6, 0, 2.0f, 0.0f};
    box.Corners() = {TRUE, {5, 0, 0, 0, 0}};
    box.SetRightToLeft(TRUE);
    box.SetRtfFile(u"tb1.rtf");
    box.SetPosition(CRect(300, 300, 400, 350), TRUE);

    // Clone hands over a raw pointer that the caller owns, hence the unique_ptr.
    std::unique_ptr<CComponentBase> made(box.Clone(FALSE));
    auto* copy = dynamic_cast<CComponentTextbox*>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(TextOf(*copy), TextOf(box));
    EXPECT_EQ(copy->Frame(), box.Frame());
    EXPECT_EQ(copy->Effects(), box.Effects());
    EXPECT_EQ(copy->Corners(), box.Corners());
    EXPECT_EQ(copy->GetFontFace(), CString(u"Verdana"));
    EXPECT_TRUE(copy->GetLinks().empty());
    EXPECT_FALSE(copy->GetRightToLeft());
    EXPECT_TRUE(copy->GetRtfFile().IsEmpty());
    // The copy keeps the size of 100 by 50 but not the place: its corner is at 36, 92 and not at
    // 300, 300.
    EXPECT_EQ(copy->GetRect(), CRect(36, 92, 136, 142));
}

// The dump leaves out the hidden markers and writes the single carriage return as the visible
// characters \r\n, so that the text stays on one line.
TEST(Textbox, DumpShowsTheVisibleText) {
    CComponentTextbox box(nullptr);
    box.GetEdit().SetWindowText(u"Go there\rnow");
    ASSERT_TRUE(box.InsertLink(u"there", 3, 0, -1, u"http://x", FALSE, FALSE, FALSE, 100, 250, u""));
    kv::TextFieldDump dump;
    box.DumpFields(dump);
    EXPECT_NE(dump.Text().find("link address: http://x\n"), std::string::npos) << dump.Text();
    EXPECT_NE(dump.Text().find("text: Go there\\r\\nnow\n"), std::string::npos) << dump.Text();
}
} // namespace
