// The blank markers of a paragraph question's text: each "****" made one plain run.
#include "publish/pages/StoryMaker.h"

#include "platform/rtf/RichEditModel.h"
#include "richtext/core/RichEditCommands.h"

#include <gtest/gtest.h>

namespace {
using namespace kvtest;
using kv::rtf::CharFormat;

bool IsPlain(const CharFormat& f) {
    return f.face == u"Arial" && f.size == 240 && !f.bold && !f.italic && !f.underline && !f.strike;
}

// Ten asterisks start at position 2: markers are cut from the left at 2 to 5 and 6 to 9, and the
// two left over at 10 and 11 are too few for a third, so they stay bold.
TEST(BlankMarkers, MarkersDoNotOverlapAndTheRestIsLeftAlone) {
    kv::rtf::RichEditModel model;
    model.SetStory(MakeStory({Paragraph({Bold(u"a **********", 16), Plain(u" b")})}));
    kv::richtext::HighlightBlanks(model);
    const kv::rtf::Story& s = model.GetStory();
    for (int i = 2; i < 10; ++i) {
        EXPECT_TRUE(IsPlain(s.CharFormatAt(i))) << i;
    }
    EXPECT_TRUE(s.CharFormatAt(10).bold);
    EXPECT_TRUE(s.CharFormatAt(11).bold);
    EXPECT_TRUE(s.CharFormatAt(0).bold);
    long start = 0, end = 0;
    model.GetSel(start, end);
    // The selection is left on the last marker, with its end one past the last asterisk.
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 10);
}

// The first piece is nine characters long, so its marker is at 2 to 5 and the second piece starts
// at 9, with its marker at 10 to 13 and w at 14.
TEST(BlankMarkers, AMarkerInBoldItalicTextBecomesPlain) {
    CharFormat emphasis = CourseFont();
    emphasis.bold = emphasis.italic = true;
    emphasis.face = u"Georgia";
    kv::rtf::RichEditModel model;
    model.SetStory(MakeStory({Paragraph({Plain(u"x **** y "), Piece{u"z****w", emphasis}})}));
    kv::richtext::HighlightBlanks(model);
    const kv::rtf::Story& s = model.GetStory();
    for (int i : {2, 3, 4, 5, 10, 11, 12, 13}) {
        EXPECT_TRUE(IsPlain(s.CharFormatAt(i))) << i;
    }
    EXPECT_TRUE(s.CharFormatAt(9).bold && s.CharFormatAt(9).italic && s.CharFormatAt(9).face == u"Georgia");
    EXPECT_TRUE(s.CharFormatAt(14).italic && s.CharFormatAt(14).face == u"Georgia");
}
} // namespace
