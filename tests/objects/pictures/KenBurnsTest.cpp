// Ken Burns records: the random effect of imported pictures and the records of older files.
#include "PictureFixtures.h"

#include "objects/pictures/ComponentImage.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/ArchiveException.h"
#include "platform/base/files/File.h"
#include "platform/base/system/Random.h"
#include "shell/AppState.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// A 500 x 250 picture: frames are 200 x 100.
struct RandomPicture {
    // Declared ahead of the picture, so the course and its options exist before the picture is
    // made and outlive it.
    kvtest::FakePictureCourse course;
    CComponentImage picture;
    // Nothing hands this to the picture: it feeds the shared random source, and its queued numbers
    // are what SetRandomKenBurns draws.
    kv::ScriptedRandom random;
    // Placed at (10, 10) and not at the origin, so that frames given in page coordinates instead
    // of the picture's own would fail.
    RandomPicture() { picture.SetPosition(CRect(10, 10, 510, 260), TRUE); }
    // The first draw picks the kind and the second the position or variant. The result refers to
    // the picture's own record 0, so it changes with the next run and ends with this object.
    const kv::KenBurnsEffect& Run(std::initializer_list<int> draws) {
        for (int d : draws) {
            random.Queue(d);
        }
        picture.SetRandomKenBurns();
        return picture.GetKenBurns(0);
    }
};

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(RandomKenBurns, ZoomFramesTakeTheSevenPositions) {
    // A 200 x 100 frame can move by 500 - 200 = 300 across and 250 - 100 = 150 down. The positions
    // are the middle row at left, centre and right (y = 75), then the four corners.
    const std::vector<POINT> corners = {{0, 75},  {150, 75}, {300, 75}, {0, 0},
                                        {0, 150}, {300, 0},  {300, 150}};
    for (int effect : {kv::kKbZoomIn, kv::kKbZoomOut}) {
        for (int position = 0; position < 7; ++position) {
            SCOPED_TRACE(effect * 10 + position);
            RandomPicture t;
            // Draws count from 0 and effects from 1, hence effect - 1.
            const kv::KenBurnsEffect& r = t.Run({effect - 1, position});
            EXPECT_EQ(r.Effect, effect);
            const POINT c = corners[position];
            EXPECT_TRUE(SameRect(r.Frame, RECT{c.x, c.y, c.x + 200, c.y + 100}));
            EXPECT_EQ(r.Random, 1);
            EXPECT_FLOAT_EQ(r.Scale, 1.0f);
            EXPECT_FLOAT_EQ(r.Duration, 6.0f);
            EXPECT_FLOAT_EQ(r.Delay, 1.0f);
            EXPECT_FALSE(t.picture.m_bStartOnClick);
        }
    }
}

TEST(RandomKenBurns, PanVariantsHaveTheirFramesAndMarkers) {
    // W 500, H 250, w 200, h 100; a = 81, b = 156; W/2 - W/5 = 150, W/2 + W/5 = 350.
    struct Variant {
        POINT frame;
        std::vector<POINT> points;
        float time;
    };
    // Markers are centre points of frames. The frame at (0, 75) has its centre at (100, 125), and
    // its marker (400, 125) is the centre of the same frame at the right edge. The longer variants
    // reach the other side in an arc: from (100, 200) up through (250, 50) and down to (400, 200).
    // The variants come in mirrored pairs.
    const std::vector<Variant> variants = {
        {{0, 75}, {{400, 125}}, 6.0f},
        {{300, 75}, {{100, 125}}, 6.0f},
        {{0, 150}, {{150, 81}, {250, 50}, {350, 81}, {400, 200}}, 2.0f},
        {{300, 150}, {{350, 81}, {250, 50}, {150, 81}, {100, 200}}, 2.0f},
        {{0, 0}, {{150, 156}, {250, 200}, {350, 156}, {400, 50}}, 2.0f},
        {{300, 0}, {{350, 156}, {250, 200}, {150, 156}, {100, 50}}, 2.0f},
    };
    for (size_t v = 0; v < variants.size(); ++v) {
        SCOPED_TRACE(v);
        RandomPicture t;
        // Draw 2 is the pan, the second number its variant.
        const kv::KenBurnsEffect& r = t.Run({2, static_cast<int>(v)});
        const Variant& want = variants[v];
        EXPECT_EQ(r.Effect, kv::kKbPan);
        EXPECT_EQ(r.PanKind, 2);
        EXPECT_FLOAT_EQ(r.MarkerWait, 0.0f);
        EXPECT_FLOAT_EQ(r.MarkerTime, want.time);
        EXPECT_TRUE(
            SameRect(r.Frame, RECT{want.frame.x, want.frame.y, want.frame.x + 200, want.frame.y + 100}));
        // Has to hold before the loop, which reads the markers by index.
        ASSERT_EQ(r.MarkerCount, static_cast<int>(want.points.size()));
        for (size_t k = 0; k < want.points.size(); ++k) {
            const POINT p = want.points[k];
            // A marker is stored as a 29 x 47 rectangle with its point 14 in from the left and
            // top: (400, 125) becomes 386, 111, 415, 158.
            EXPECT_TRUE(SameRect(r.Markers[k], RECT{p.x - 14, p.y - 14, p.x + 15, p.y + 33})) << k;
        }
    }
}

TEST(RandomKenBurns, KindsFollowTheCourseSettings) {
    {
        RandomPicture t; // zoom in is left out: draws go on until an included kind comes
        t.course.options.KenBurnsZoomIn = FALSE;
        // Both zeros mean zoom in and are passed over; 3 is the first kind allowed.
        EXPECT_EQ(t.Run({0, 0, 3}).Effect, kv::kKbFadeIn);
    }
    {
        RandomPicture t;
        t.course.options.KenBurnsZoomIn = t.course.options.KenBurnsZoomOut = FALSE;
        t.course.options.KenBurnsPan = t.course.options.KenBurnsFadeIn = FALSE;
        // A copy, not a reference: Run returns the same record, which would then be compared with
        // itself.
        const kv::KenBurnsEffect before = t.picture.GetKenBurns(0);
        // With no kind left to choose, drawing on would never end; the call has to return and
        // leave the record as it was.
        EXPECT_EQ(t.Run({0, 1, 2, 3}), before);
    }
}

TEST(RandomKenBurns, PhotoObjectsGrowFromTheBottomMiddle) {
    kv::GetAppState().m_strLibraryRoot = u"/library/";
    RandomPicture t;
    t.picture.SetImageFile(u"/library/Photo_Objects/image_JPG/apple.jpg");
    ASSERT_TRUE(t.picture.IsPhotoObject());
    // The same draw 3 that gives an ordinary picture a fade in gives a photo object the grow
    // effect.
    const kv::KenBurnsEffect& r = t.Run({3});
    EXPECT_EQ(r.Effect, kv::kKbGrow);
    // Centred across, (500 - 200) / 2 = 150, and resting on the bottom edge, 250 - 100 = 150.
    EXPECT_TRUE(SameRect(r.Frame, RECT{150, 150, 350, 250}));
    kv::GetAppState().m_strLibraryRoot.Empty();
}

// A picture record as a file of the version writes it, with the Ken Burns data and the fields
// that version has.
std::string OldRecord(int version, bool fourRecords) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar << 7u << RECT{10, 20, 110, 70} << CString(u"p.jpg") << CString(u"alt") << CString() << CString() << 0
       << 0;
    if (version >= 10000037) {
        ar << -1;
    }
    ar << 1 << 5 << CString();
    if (version >= 10000025) {
        ar << 0 << 1 << 100 << 250;
    }
    if (version >= 10000062) {
        ar << CString(u"link title");
    }
    if (fourRecords) {
        // With four records the title comes once, ahead of them; in the older single record it
        // sits in the middle, after the delay.
        ar << CString(u"Title");
        for (int i = 0; i < 4; ++i) {
            // The 1 after the delay 1.0f is the marker count, and just one marker rectangle
            // follows the frame. Effects run from 1 to 4 so that swapped records would show.
            ar << (i + 1) << 0 << 6.0f << 1.0f << 1 << 0.0f << RECT{1, 2, 3, 4} << 2 << RECT{5, 6, 7, 8}
               << 1.0f << 2.0f << 0;
        }
        ar << 0 << 1 << 0;
    } else if (version >= 10000043) {
        // Here the marker count is 2, so two rectangles, 5 to 8 and 9 to 12, have to follow.
        ar << 3 << 1 << 5.0f << 0.5f << CString(u"Title") << 2 << 0.25f << RECT{1, 2, 3, 4} << 2 << 1
           << RECT{5, 6, 7, 8} << RECT{9, 10, 11, 12} << 1.5f << 2.5f << 0;
        if (version >= 10000045) {
            ar << 0;
        }
    }
    if (version >= 10000050) {
        ar << 0u << 0xFFFFFFu << 0u << CString(u"3") << CString(u"right");
        if (version >= 10000052) {
            ar << CString(u"bottom");
        }
        ar << 1 << 0 << CString(u"Verdana") << CString(u"14") << 1 << CString(u"Back side");
    }
    if (version >= 10000073) {
        ar << 0 << CString();
    }
    if (version >= 10000077) {
        ar << 0 << 0;
    }
    // Close writes out what the archive still has in its buffer; without it Bytes could lack the
    // end of the record.
    ar.Close();
    return file.Bytes();
}

TEST(ImageVersions, OlderFilesGiveTheirFieldsAndDefaults) {
    {
        SCOPED_TRACE("10000044: one record in the older order");
        CComponentImage p;
        kvtest::LoadRecord(p, OldRecord(10000044, false), "/c/course.ksv", 10000044);
        // The record holds 10, 20, 110, 70; at this version the load moves it 60 down, 20 to 80
        // and 70 to 130. The newest record below keeps its place.
        EXPECT_EQ(p.GetRect(), CRect(10, 80, 110, 130));
        EXPECT_EQ(p.GetKenBurns(0).Effect, kv::kKbPan);
        EXPECT_EQ(p.GetKenBurns(0).MarkerCount, 2);
        EXPECT_TRUE(SameRect(p.GetKenBurns(0).Markers[1], RECT{9, 10, 11, 12}));
        EXPECT_FLOAT_EQ(p.GetKenBurns(0).MarkerTime, 2.5f);
        EXPECT_TRUE(p.m_bStartOnClick);
        EXPECT_TRUE(p.m_bPlayInSequence);
        EXPECT_EQ(p.GetKenBurns(1).Effect, kv::kKbNone);
        EXPECT_EQ(p.GetTitleText(), u"Title");
        // This version has no flip card fields at all, so "middle" is the default.
        EXPECT_EQ(p.GetFlipcardString3(), u"middle");
    }
    {
        SCOPED_TRACE("10000051: flip card without its vertical alignment");
        CComponentImage p;
        kvtest::LoadRecord(p, OldRecord(10000051, false), "/c/course.ksv", 10000051);
        EXPECT_EQ(p.GetFlipcardString2(), u"right");
        EXPECT_EQ(p.GetFlipcardString3(), u"middle");
        // The font comes right after the missing alignment, so reading it correctly shows that the
        // loader skipped nothing else.
        EXPECT_EQ(p.GetFlipcardString4(), u"Verdana");
        EXPECT_TRUE(p.GetFlipCard());
        EXPECT_EQ(p.GetFlipcardString6(), u"Back side");
    }
    {
        SCOPED_TRACE("10000078: four records");
        CComponentImage p;
        kvtest::LoadRecord(p, OldRecord(10000078, true), "/c/course.ksv", 10000078);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(p.GetKenBurns(i).Effect, i + 1);
        }
        EXPECT_FALSE(p.m_bPlayInSequence);
        EXPECT_EQ(p.GetLink().Title, u"link title");
        // "bottom" differs from the default "middle", so it must have come from the record.
        EXPECT_EQ(p.GetFlipcardString3(), u"bottom");
        EXPECT_EQ(p.GetRect(), CRect(10, 20, 110, 70));
    }
    {
        SCOPED_TRACE("10000024: the link's size takes its defaults");
        CComponentImage p;
        // This version ends the link before its size and text position, so the values checked here
        // are all supplied by the load.
        kvtest::LoadRecord(p, OldRecord(10000024, false), "/c/course.ksv", 10000024);
        EXPECT_EQ(p.GetLink().TextPosition, -1);
        EXPECT_TRUE(p.GetLink().UseDefaultSize);
        EXPECT_EQ(p.GetLink().Width, 100);
        EXPECT_EQ(p.GetLink().Height, 250);
    }
}

// A negative count, one slightly too large and one huge: each must stop the load with an exception
// before the count is used to read markers.
TEST(ImageVersions, AMarkerCountOutsideTheRecordIsRefused) {
    for (int count : {-1, 13, 1 << 20}) {
        SCOPED_TRACE(count);
        CComponentImage source;
        // 7.25 has an exact float value and is unlikely elsewhere in the record, so its four bytes
        // can be searched for.
        source.KenBurns(2).Delay = 7.25f; // the marker count follows the delay
        std::string record = kvtest::StoreRecord(source, "/nonexistent/c.ksv");
        const float delay = 7.25f;
        const size_t at = record.find(std::string(reinterpret_cast<const char*>(&delay), 4));
        ASSERT_NE(at, std::string::npos);
        // Overwrites only the count, the four bytes behind the delay; the rest of the record stays
        // valid, so the exception can only be due to the count.
        std::memcpy(&record[at + 4], &count, 4);
        CComponentImage loaded;
        EXPECT_THROW(kvtest::LoadRecord(loaded, record, "/nonexistent/c.ksv"), CArchiveException);
    }
}
} // namespace
