/*
 * Checks how a story keeps its text, character runs, paragraph formats, fields and anchors in step
 * while the text is edited. Each test builds its own small story, edits it by character position
 * and reads the parts back. Ranges are half-open and a paragraph mark counts as one character.
 */
#include "platform/rtf/Story.h"

#include <gtest/gtest.h>

using namespace kv::rtf;

namespace {
CharFormat Bold() {
    CharFormat f;
    f.bold = true;
    return f;
}
} // namespace

TEST(Story, InsertKeepsRunsParagraphsAndInvariants) {
    Story s;
    s.Insert(0, u"Hello\rWorld", CharFormat{});
    EXPECT_EQ(s.Length(), 11);
    EXPECT_EQ(s.ParagraphCount(), 2);
    EXPECT_EQ(s.ParagraphStart(1), 6);
    EXPECT_EQ(s.ParagraphEnd(0), 5);
    s.ChangeCharFormat(2, 8, [](CharFormat& f) { f.bold = true; });
    // Bold on 2 to 8 splits the single run into 0-2, 2-8 and 8-11.
    ASSERT_EQ(s.Runs().size(), 3u);
    EXPECT_TRUE(s.CharFormatAt(2).bold);
    EXPECT_FALSE(s.CharFormatAt(8).bold);
    EXPECT_EQ(s.CheckInvariants(), "");
}

TEST(Story, DeletingAMarkMergesIntoTheLaterParagraph) {
    Story s;
    s.Insert(0, u"ab\rcd", CharFormat{});
    ParaFormat centred;
    centred.align = PFA_CENTER;
    s.SetParaFormat(1, centred);
    // Position 2 holds the mark, so the joined paragraph takes the centring set on paragraph 1.
    s.Erase(2, 3);
    EXPECT_EQ(s.Text(), u"abcd");
    EXPECT_EQ(s.ParagraphCount(), 1);
    EXPECT_EQ(s.ParaFormatOf(0).align, PFA_CENTER);
}

TEST(Story, ExtractAndReplaceRoundTrip) {
    Story s;
    s.Insert(0, u"one\rtwo\rthree", CharFormat{});
    s.SetCharFormat(4, 7, Bold());
    ParaFormat right;
    right.align = PFA_RIGHT;
    s.SetParaFormat(1, right);
    Story frag = s.Extract(2, 9);
    EXPECT_EQ(frag.Text(), u"e\rtwo\rt");
    EXPECT_EQ(frag.ParaFormatOf(1).align, PFA_RIGHT);
    Story copy = s;
    // Putting the fragment back over its own range must restore runs and paragraph formats too,
    // since whole stories are compared.
    copy.Replace(2, 9, frag);
    EXPECT_EQ(copy, s);
}

TEST(Story, FieldsShrinkGrowAndVanish) {
    Story s;
    s.Insert(0, u"see the link here", CharFormat{});
    Field f;
    f.id = 1;
    f.start = 8;
    f.end = 12;
    s.Fields().push_back(f);
    s.Insert(10, u"XX", CharFormat{}); // inside: grows
    EXPECT_EQ(s.Fields()[0].end, 14);
    s.Insert(8, u"A", CharFormat{}); // at its start: moves
    EXPECT_EQ(s.Fields()[0].start, 9);
    s.Insert(15, u"B", CharFormat{}); // at its end: stays outside
    EXPECT_EQ(s.Fields()[0].end, 15);
    // After the inserts the field covers exactly 9 to 15, so nothing of it remains.
    s.Erase(9, 15);
    EXPECT_TRUE(s.Fields().empty());
}

TEST(Story, AnchorsMoveWithTheirCharacters) {
    Story s;
    std::u16string t = u"ab";
    t += kObjectChar;
    s.Insert(0, t, CharFormat{});
    Picture p;
    p.id = 3;
    s.SetAnchor(2, p);
    s.Insert(0, u"xyz", CharFormat{});
    ASSERT_NE(s.AnchorAt(5), nullptr);
    EXPECT_EQ(std::get<Picture>(s.AnchorAt(5)->data).id, 3);
    // Three characters inserted in front moved the anchor from 2 to 5, inside this range.
    s.Erase(4, 6);
    EXPECT_TRUE(s.Anchors().empty());
    EXPECT_EQ(s.CheckInvariants(), "");
}
