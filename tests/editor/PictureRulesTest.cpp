// Where replaced, pasted and dropped pictures land, which dropped files are taken, what colour
// replies change on shapes, which graphic menu items grey, and the tile and course-name rules.
#include "editor/PictureRules.h"
#include "objects/pictures/PartPainting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kvtest {
namespace {
using namespace kv::editor;

const CSize kPage(1008, 680);
// Upper limit for a replaced picture. The limit does not depend on the old picture's size, so a
// small old picture can give way to a larger new one.
const CSize kMedium(400, 266);

// ReplacedPictureRect works in three steps: shrink the new picture by one factor until it fits the
// box, centre it on the old rectangle's centre, then shift it back if it crosses a page edge. The
// order matters because the shift needs the final size.
TEST(PictureRulesTest, AReplacedPictureFitsTheBoxAroundTheOldCentreAndStaysOnThePage) {
    struct Case {
        CRect old;
        CSize picture;
        CRect want;
    };
    // In the second row 800 x 532 halves to 400 x 266. Around the centre (300, 250) that gives
    // left 300 - 200 = 100 and top 250 - 133 = 117. In the last row the centre is (310, 670), so
    // the bottom would be 803. It moves up to 675, which puts the top at 409.
    const Case cases[] = {
        // Twice the old size: at most 400 x 266, centred on the old centre (300, 250).
        {CRect(100, 150, 500, 350), CSize(800, 400), CRect(100, 150, 500, 350)},
        {CRect(200, 200, 400, 300), CSize(800, 532), CRect(100, 117, 500, 383)},
        // A picture that fits keeps its size.
        {CRect(200, 200, 400, 300), CSize(100, 50), CRect(250, 225, 350, 275)},
        // Fitted rectangle starting at x = -30 (centre 170) moves to 5.
        {CRect(140, 200, 200, 300), CSize(400, 266), CRect(5, 117, 405, 383)},
        // One ending 20 pixels past the right edge ends 5 inside.
        {CRect(778, 300, 878, 400), CSize(400, 266), CRect(603, 217, 1003, 483)},
        // Near the top-left corner it starts at (5, 5).
        {CRect(0, 0, 20, 20), CSize(400, 266), CRect(5, 5, 405, 271)},
        // Near the bottom edge it ends 5 above it.
        {CRect(300, 660, 320, 680), CSize(400, 266), CRect(110, 409, 510, 675)},
    };
    for (const Case& c : cases) {
        const CRect got = ReplacedPictureRect(c.old, c.picture, kMedium, kPage);
        EXPECT_EQ(got, c.want) << c.old.left << "," << c.old.top << " " << c.picture.cx << "x"
                               << c.picture.cy;
        // The shift back onto the page may only move the rectangle, so the box limit has to hold
        // for the shifted rows as well.
        EXPECT_LE(got.Width(), kMedium.cx);
        EXPECT_LE(got.Height(), kMedium.cy);
    }
}

// The factor is the room available divided by the far edge of the picture, not by its size, so the
// paste position counts too. Width and height share one factor to keep the proportions.
TEST(PictureRulesTest, APastedPictureShrinksOnlyWhenItCrossesThePageOrTheBars) {
    struct Case {
        CPoint at;
        CSize picture;
        int available;
        CSize want;
    };
    // In the first row the right edge would be 1000 + 1016 = 2016, and 1008 / 2016 halves the
    // picture to 508 x 250. The second row is 8 pixels wider than the page, yet at the origin it
    // keeps its size. In the fourth row the bottom is 260 + 400 = 660, and 560 / 660 gives 169.7 x
    // 339.4, cut to 169 x 339.
    const Case cases[] = {
        {CPoint(1000, 100), CSize(1016, 500), 680, CSize(508, 250)},
        {CPoint(0, 0), CSize(1016, 500), 680, CSize(1016, 500)},
        {CPoint(0, 0), CSize(500, 300), 680, CSize(500, 300)},
        // Both bars shown: 680 - 60 - 60 left; the height decides.
        {CPoint(0, 260), CSize(200, 400), 560, CSize(169, 339)},
        // Both edges over: the smaller factor wins.
        {CPoint(508, 180), CSize(1000, 500), 600, CSize(668, 334)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PastedPictureSize(c.at, c.picture, 1008, c.available), c.want)
            << c.at.x << "," << c.at.y << " " << c.picture.cx << "x" << c.picture.cy;
    }
}

// The number passed in is only where the search starts. PastedPictureFile counts up from it until
// the exists callback reports a free name, so a picture already on disk is not overwritten.
TEST(PictureRulesTest, APastedPictureTakesTheNextUnusedNumberAndASafeCourseName) {
    std::set<CString> files;
    // Stands in for the disk: a name counts as taken once it is in the set. The set is captured by
    // reference, so names inserted later are seen by the next call.
    auto exists = [&files](const CString& f) { return files.count(f) != 0; };
    const CString first = PastedPictureFile(u"/tmp/kv/Demo", u"Demo", u"1.2", 3, exists);
    EXPECT_EQ(first, CString(u"/tmp/kv/Demo/Demo_Image_1.2_3.wmf"));
    files.insert(first);
    // With 3 and 4 both taken, the search has to go on past the first clash and end at 5.
    files.insert(u"/tmp/kv/Demo/Demo_Image_1.2_4.wmf");
    // After a delete the object count is 3 again: the file another picture uses is skipped.
    EXPECT_EQ(PastedPictureFile(u"/tmp/kv/Demo", u"Demo", u"1.2", 3, exists),
              CString(u"/tmp/kv/Demo/Demo_Image_1.2_5.wmf"));

    struct Case {
        const char16_t* course;
        const char16_t* want;
    };
    // Spaces and pairs of dots are dropped, and both kinds of slash become an underscore.
    // "../../etc" loses its two dot pairs and turns its two slashes into "__", which leaves
    // "__etc". An empty name gets a fixed word so that the file name still has a course part.
    const Case names[] = {
        {u"", u"untitled"},
        {u"My Course", u"MyCourse"},
        {u"../../etc", u"__etc"},
        {u"a/b\\c", u"a_b_c"},
    };
    for (const Case& c : names) {
        const CString name = PastedPictureCourseName(c.course);
        EXPECT_EQ(name, CString(c.want)) << CString(c.course).ToUtf8();
        // With no separator and no dot pair left in it, the course part cannot move the file out
        // of the folder that was passed in.
        EXPECT_EQ(name.Find(u'/'), -1);
        EXPECT_EQ(name.Find(CString(u"..")), -1);
    }
    // Only the course part is cleaned, never the folder.
    EXPECT_EQ(PastedPictureFile(u"/tmp/a b/x", u"", u"1", 1, nullptr),
              CString(u"/tmp/a b/x/untitled_Image_1_1.wmf"));
}

// The kind comes from the text after the last dot of the file name, in any letter case. A dot in a
// folder name does not count, so "/d.png/noext" has no kind, and neither has "mp4" without a dot.
TEST(PictureRulesTest, DroppedFilesByExtension) {
    struct Case {
        const char16_t* file;
        DroppedKind kind;
    };
    const Case cases[] = {
        {u"/d/a.PNG", DroppedKind::Picture},    {u"/d/a.jpeg", DroppedKind::Picture},
        {u"/d/a.wmf", DroppedKind::Picture},    {u"/d/a.bmp", DroppedKind::Picture},
        {u"/d/a.gif", DroppedKind::Picture},    {u"/d/doc.Pdf", DroppedKind::Pdf},
        {u"/d/m.swf", DroppedKind::Flash},      {u"/d/c.mp4", DroppedKind::Video},
        {u"/d/c.mpg4", DroppedKind::Video},     {u"/d/c.rm", DroppedKind::Video},
        {u"/d/c.MOV", DroppedKind::Video},      {u"/d/c.flv", DroppedKind::FlashVideo},
        {u"/d/c.f4v", DroppedKind::FlashVideo}, {u"/d/s.mp3", DroppedKind::Audio},
        {u"/d/s.wma", DroppedKind::Audio},      {u"/d/s.aif", DroppedKind::Audio},
        {u"/d/b.txt", DroppedKind::None},       {u"/d.png/noext", DroppedKind::None},
        {u"/d/mp4", DroppedKind::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DroppedFileKind(c.file), c.kind) << CString(c.file).ToUtf8();
    }
    // One file of a known kind is enough to accept the whole list. The unknown ones beside it do
    // not block the drop, while an empty list is refused.
    EXPECT_FALSE(IsDroppableFileList({u"/d/b.txt"}));
    EXPECT_FALSE(IsDroppableFileList({}));
    EXPECT_TRUE(IsDroppableFileList({u"/d/b.txt", u"/d/a.png"}));
}

// Each further file lands 50 pixels right of and below the one before, so files dropped together
// do not cover each other completely.
TEST(PictureRulesTest, DroppedFilesCascadeFromTheDropPoint) {
    const CPoint drop(-60, 200);
    EXPECT_EQ(DroppedFilePoint(drop, 0, DroppedKind::Picture), CPoint(-60, 200))
        << "the document keeps pictures on the page";
    // One step from x = -60 gives -10, which comes out as 10 for media. Two steps give 40, which
    // is already on the page and stays. Pictures keep even a negative x.
    EXPECT_EQ(DroppedFilePoint(drop, 1, DroppedKind::Video), CPoint(10, 250));
    EXPECT_EQ(DroppedFilePoint(drop, 2, DroppedKind::Audio), CPoint(40, 300));
    EXPECT_EQ(DroppedFilePoint(CPoint(100, 100), 2, DroppedKind::Video), CPoint(200, 200));
    // The drop point is the top-left corner and the size depends on the kind alone: 390 x 390 for
    // video and 74 x 71 for audio.
    EXPECT_EQ(DroppedMediaRect(CPoint(200, 200), DroppedKind::Video), CRect(200, 200, 590, 590));
    EXPECT_EQ(DroppedMediaRect(CPoint(200, 200), DroppedKind::Audio), CRect(200, 200, 274, 271));
}

TEST(PictureRulesTest, ColourRepliesOnShapes) {
    // Four different starting values, so a reply that changes the wrong member shows up in the
    // comparison.
    const ShapeColours start{TRUE, RGB(1, 2, 3), TRUE, RGB(4, 5, 6)};
    struct Case {
        ColourTarget target;
        bool defaultBox;
        ShapeColours want;
    };
    const COLORREF red = RGB(255, 0, 0);
    // The default box switches the fill or the outline off but still stores the replied colour.
    // Callers must therefore look at the flag before they use the colour. The half that was not
    // the target stays as it was.
    const Case cases[] = {
        {ColourTarget::Fill, false, {TRUE, red, TRUE, RGB(4, 5, 6)}},
        {ColourTarget::Fill, true, {FALSE, red, TRUE, RGB(4, 5, 6)}},
        {ColourTarget::Line, false, {TRUE, RGB(1, 2, 3), TRUE, red}},
        {ColourTarget::Line, true, {TRUE, RGB(1, 2, 3), FALSE, red}},
    };
    for (const Case& c : cases) {
        const ShapeColours got = ApplyShapeColour(start, c.target, red, c.defaultBox);
        EXPECT_EQ(got.filled, c.want.filled);
        EXPECT_EQ(got.fill, c.want.fill);
        EXPECT_EQ(got.outlined, c.want.outlined);
        EXPECT_EQ(got.line, c.want.line);
    }
    // Text has no flag to switch off, so the default box gives black and the replied colour is
    // ignored.
    EXPECT_EQ(TextColourOfReply(red, true), RGB(0, 0, 0));
    EXPECT_EQ(TextColourOfReply(red, false), red);
}

TEST(PictureRulesTest, TheGraphicMenuGreysWhatTheStateExcludes) {
    auto has = [](const std::vector<UINT>& ids, UINT id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    struct Case {
        GraphicMenuState state;
        std::vector<UINT> greyed;
        std::vector<UINT> offered;
    };
    // Each of the first three flags keeps its own command offered and greys the other two out of
    // Ken Burns, flipcard and magnifier. The fourth flag greys both replace commands and opens the
    // chart command. The fifth swaps inserting a link for editing it. A row checks only the ids it
    // lists.
    const Case cases[] = {
        {{},
         {kModifyChartCommand, kEditLinkCommand},
         {kKenBurnsCommand, kFlipcardCommand, kMagnifierCommand, kInsertLinkCommand, kDeleteLinkCommand}},
        {{true, false, false, false, false}, {kKenBurnsCommand, kMagnifierCommand}, {kFlipcardCommand}},
        {{false, true, false, false, false}, {kKenBurnsCommand, kFlipcardCommand}, {kMagnifierCommand}},
        {{false, false, true, false, false}, {kFlipcardCommand, kMagnifierCommand}, {kKenBurnsCommand}},
        {{false, false, false, true, false},
         {kReplaceFromFileCommand, kReplaceFromLibraryCommand, kFlipcardCommand},
         {kModifyChartCommand, kReplaceAltTitleCommand}},
        {{false, false, false, false, true}, {kInsertLinkCommand}, {kEditLinkCommand, kDeleteLinkCommand}},
    };
    for (const Case& c : cases) {
        const std::vector<UINT> got = GreyedGraphicCommands(c.state);
        for (UINT id : c.greyed) {
            EXPECT_TRUE(has(got, id)) << id;
        }
        for (UINT id : c.offered) {
            EXPECT_FALSE(has(got, id)) << id;
        }
    }
}

TEST(PictureRulesTest, CourseNameAndTiles) {
    struct Weight {
        const char16_t* text;
        int weight;
    };
    // Only the three words change the weight, in any letter case. Other text, even a number such
    // as "600", falls back to 400.
    for (const Weight& w : {Weight{u"Bold", 700}, Weight{u"bolder", 900}, Weight{u"LIGHTER", 100},
                            Weight{u"normal", 400}, Weight{u"600", 400}, Weight{u"", 400}}) {
        EXPECT_EQ(kv::CourseNameWeight(w.text), w.weight) << CString(w.text).ToUtf8();
    }
    EXPECT_EQ(kv::ShownCourseName(CString()), CString(u"Course Name"));
    EXPECT_EQ(kv::ShownCourseName(u"Safety"), CString(u"Safety"));

    // The picture area runs from 1 to 39, 38 pixels each way. A 100 x 50 picture becomes 38 x 19,
    // and the 19 spare pixels split into 10 above and 9 below.
    EXPECT_EQ(SmallTilePictureRect(CSize(100, 50)), CRect(1, 11, 39, 30));
    EXPECT_EQ(SmallTilePictureRect(CSize(50, 100)), CRect(11, 1, 30, 39));
    EXPECT_EQ(SmallTilePictureRect(CSize(40, 40)), CRect(1, 1, 39, 39));
    // A picture with no width has no proportions to scale by, so the result is an empty rectangle.
    EXPECT_TRUE(SmallTilePictureRect(CSize(0, 10)).IsRectEmpty());
    // The box is 200 x 145, so 400 x 145 halves to 200 x 72, with 36 spare pixels above and 37
    // below. The odd pixel goes to the other side than in the small tile. The next check shows
    // that a picture smaller than the box is centred but not enlarged.
    EXPECT_EQ(FittedCentredRect(CRect(1, 1, 201, 146), CSize(400, 145)), CRect(1, 37, 201, 109));
    EXPECT_EQ(FittedCentredRect(CRect(0, 0, 100, 100), CSize(20, 10)), CRect(40, 45, 60, 55));
}

TEST(PictureRulesTest, APictureWindowCentresASmallerBitmapAtTheTopAndPinsALargerOneToTheCorner) {
    struct Case {
        CRect client;
        CSize bitmap;
        CRect laid;
    };
    // For a width of 51 the two halves are cut separately: 100 - 25 = 75, where halving the
    // difference would give 74. A bitmap too large in one direction goes to the corner in both, so
    // the 20 x 101 one starts at x = 0 although its width would fit. The bitmap is not scaled in
    // any row.
    const Case cases[] = {
        {CRect(0, 0, 200, 100), CSize(50, 40), CRect(75, 0, 125, 40)},
        {CRect(0, 0, 200, 100), CSize(51, 40), CRect(75, 0, 125, 40)}, // halvings truncate
        {CRect(0, 0, 200, 100), CSize(201, 40), CRect(0, 0, 201, 40)}, // wider
        {CRect(0, 0, 200, 100), CSize(20, 101), CRect(0, 0, 20, 101)}, // taller
        {CRect(0, 0, 200, 100), CSize(200, 100), CRect(0, 0, 200, 100)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PictureLayoutRect(c.client, c.bitmap), c.laid) << c.bitmap.cx << " x " << c.bitmap.cy;
    }
}
} // namespace
} // namespace kvtest
