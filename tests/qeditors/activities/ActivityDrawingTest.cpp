// What the activity panels draw: the placeholder of the thumbnails and the previews of their
// controls.
#include "qeditors/activities/ActivityFixture.h"

#include "editor/EditorFixture.h"
#include "qeditors/activities/ActivityIds.h"
#include "qeditors/activities/ActivityPanel.h"
#include "qeditors/activities/CrosswordWindow.h"
#include "qeditors/activities/JigsawWindow.h"
#include "qeditors/activities/MemoryWindow.h"
#include "qeditors/activities/WordsearchWindow.h"
#include "questions/activities/ComponentCrossword.h"
#include "questions/activities/ComponentJigsaw.h"
#include "questions/activities/ComponentMemory.h"
#include "questions/activities/ComponentWordsearch.h"
#include "shell/CoursePage.h"

namespace act = kv::qeditors::act;
using kvtest::ActivityPanelTest;

namespace {
// Checks the activity drawings by their pixels, either probed in a DrawTarget held in memory or
// compared as a whole with a reference picture. IsRed finds the cross that marks an invalid
// activity: each channel may be 60 away from pure red, so (200, 50, 50) counts and (190, 0, 0)
// does not. The first test calls the placeholder drawing directly, the second reaches it through
// an activity's Draw, and the third renders previews of live panels.
bool IsRed(COLORREF c) {
    return kvtest::IsNear(c, RGB(255, 0, 0), 60);
}
} // namespace

TEST_F(ActivityPanelTest, ThePlaceholderIsThePagesCogWheelCrossedInRedWhileInvalid) {
    // The square page is the boundary case: at equal width and height the tall bitmap is expected.
    struct Case {
        int pageWidth, pageHeight;
        UINT bitmap;
    } cases[] = {{1008, 680, act::IDB_ACTIVITY_PLACEHOLDER_WIDE},
                 {680, 680, act::IDB_ACTIVITY_PLACEHOLDER_TALL},
                 {680, 1008, act::IDB_ACTIVITY_PLACEHOLDER_TALL}};
    for (const Case& c : cases) {
        // The page size outlives the test's own objects, so each case sets it and the end of the
        // test puts back the size SetUp chose.
        kv::SetCoursePageSize(c.pageWidth, c.pageHeight);
        EXPECT_EQ(act::ActivityPlaceholderBitmapFor(c.pageWidth, c.pageHeight), c.bitmap);
        CBitmap picture;
        ASSERT_TRUE(picture.LoadBitmap(c.bitmap));
        BITMAP bm{};
        picture.GetBitmap(&bm);
        EXPECT_EQ(bm.bmWidth, c.bitmap == act::IDB_ACTIVITY_PLACEHOLDER_WIDE ? 988 : 540);
        EXPECT_EQ(bm.bmHeight, c.bitmap == act::IDB_ACTIVITY_PLACEHOLDER_WIDE ? 540 : 750);
        // A margin of 10 on each side lets the bitmap sit unscaled, so its pixel (x, y) is found
        // at (x + 10, y + 10) of the target.
        const int w = bm.bmWidth + 20;
        const int h = bm.bmHeight + 20;
        for (bool valid : {true, false}) {
            kvtest::DrawTarget target(w, h);
            act::DrawActivityPlaceholder(target.dc, CRect(0, 0, w, h), valid);
            // Takes the bitmap out of the device context before its pixels are read, since GDI
            // lets a bitmap be selected into one context at a time.
            target.dc.SelectObject(static_cast<CBitmap*>(nullptr));
            int differ = 0;
            // Samples every seventh pixel both ways; the wide bitmap of 988 by 540 gives 142 * 78
            // = 11076 comparisons.
            for (int y = 0; y < bm.bmHeight; y += 7) {
                for (int x = 0; x < bm.bmWidth; x += 7) {
                    differ += kvtest::Pixel(target.bitmap, x + 10, y + 10) != kvtest::Pixel(picture, x, y);
                }
            }
            if (valid) {
                EXPECT_EQ(differ, 0) << c.bitmap;
                EXPECT_FALSE(IsRed(kvtest::Pixel(target.bitmap, 41, 21)));
            } else {
                EXPECT_GT(differ, 0);
                EXPECT_TRUE(IsRed(kvtest::Pixel(target.bitmap, w / 2, h / 2))) << c.bitmap;
                EXPECT_TRUE(IsRed(kvtest::Pixel(target.bitmap, 41, 21)));
                // This is the mirror image of (41, 21): counted from the far edges, w - 1 - 41 and
                // h - 1 - 21.
                EXPECT_TRUE(IsRed(kvtest::Pixel(target.bitmap, w - 42, h - 22)));
                // A point nearer the corner stays free of red, so the cross ends short of the
                // picture's corner.
                EXPECT_FALSE(IsRed(kvtest::Pixel(target.bitmap, 30, 12)));
            }
        }
    }
    kv::SetCoursePageSize(1008, 680);
}

TEST_F(ActivityPanelTest, TheObjectDrawsItsPanelsPlaceholderFollowingItsState) {
    auto* words = Add<CComponentWordsearch>();
    auto* panel = PanelOf<CWordsearchWindow>(words);
    ASSERT_NE(panel, nullptr);
    kvtest::DrawTarget before(1008, 680);
    words->Draw(&before.dc);
    EXPECT_TRUE(IsRed(kvtest::Pixel(before.bitmap, 504, 340)));
    // Ten different words, worda to wordj, which is the number a word search needs to become
    // valid.
    for (int row = 0; row < 10; ++row) {
        panel->List().SetItemText(row, 1, CString(u"word") + CString(static_cast<char16_t>(u'a' + row)));
    }
    // Setting cells does not tell the object anything; this message hands the rows over and turns
    // the flag that Draw follows.
    ListChanged(*panel);
    ASSERT_TRUE(words->IsValid());
    kvtest::DrawTarget after(1008, 680);
    words->Draw(&after.dc);
    EXPECT_FALSE(IsRed(kvtest::Pixel(after.bitmap, 504, 340)));
}

TEST_F(ActivityPanelTest, ThePreviewsDrawTheLivePanelsWithTheirFirstRows) {
    auto* crossword = Add<CComponentCrossword>();
    auto* crosswordPanel = PanelOf<CCrosswordWindow>(crossword);
    auto* words = Add<CComponentWordsearch>();
    auto* wordPanel = PanelOf<CWordsearchWindow>(words);
    ASSERT_NE(crosswordPanel, nullptr);
    ASSERT_NE(wordPanel, nullptr);
    // Every row filled: only the first 14 and 23 are drawn.
    for (int row = 0; row < 50; ++row) {
        const CString n = CString::Formatted(u"%d", row + 1);
        Fill(*crosswordPanel, row, {u"answer" + n, u"clue " + n});
        Fill(*wordPanel, row, {u"word" + n});
    }
    ListChanged(*crosswordPanel);
    ListChanged(*wordPanel);
    crossword->Hide();
    // The crossword is hidden by now and the word search still shown, so the previews cover both
    // states.
    EXPECT_EQ(PreviewAgainstReference(*crosswordPanel, "crossword-preview"), "");
    EXPECT_EQ(PreviewAgainstReference(*wordPanel, "wordsearch-preview"), "");

    auto* memory = Add<CComponentMemory>();
    auto* memoryPanel = PanelOf<CMemoryWindow>(memory);
    auto* jigsaw = Add<CComponentJigsaw>();
    auto* jigsawPanel = PanelOf<CJigsawWindow>(jigsaw);
    ASSERT_NE(memoryPanel, nullptr);
    ASSERT_NE(jigsawPanel, nullptr);
    // Nothing has been filled in for these two, so their references show the panels as they are
    // when new.
    EXPECT_EQ(PreviewAgainstReference(*memoryPanel, "memory-preview"), "");
    EXPECT_EQ(PreviewAgainstReference(*jigsawPanel, "jigsaw-preview"), "");
}
