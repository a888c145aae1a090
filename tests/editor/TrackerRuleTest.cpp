#include "editor/TrackerRule.h"
#include "editor/HitRules.h"

#include "document/MetaMPage.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "objects/pictures/PictureCourse.h"
#include "objects/simple/ComponentLine.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
using kv::editor::ChooseTracker;
using kv::editor::kMoveTrackerStyle;
using kv::editor::kResizeTrackerStyle;

// A page object that is only its type code and rectangle.
class CodeOnly : public CComponentBase {
public:
    // The default rectangle is enough for tests that look at the kind alone. The ratio and press
    // tests pass their own.
    explicit CodeOnly(int code, const CRect& r = CRect(10, 10, 110, 60)) : CComponentBase(code) {
        m_rect = r;
    }
    void UpdateData(BOOL) override {}
    void Show() override {}
    void Hide() override {}
    CWnd* GetWnd() override { return nullptr; }
    CComponentBase* Clone(BOOL) override { return nullptr; }
};

// A course that lets the author move background parts (its theme is not locked).
class UnlockedTheme : public kv::PictureCourse {
public:
    // Registers itself and remembers the course that was set before. The destructor puts that one
    // back, so an unlocked theme does not leak into later tests. Objects of this type must
    // therefore end in the reverse order of their creation.
    UnlockedTheme() : m_previous(kv::SetPictureCourse(this)) {}
    ~UnlockedTheme() { kv::SetPictureCourse(m_previous); }
    kv::PictureCourseOptions GetPictureOptions() const override {
        kv::PictureCourseOptions o;
        // The option that background parts need before they get a tracker; the other members only
        // fill in the interface.
        o.EnableRelocation = TRUE;
        return o;
    }
    int TakeTopicPictureNumber() override { return 0; }
    void SetTopBarHeight(int) override {}
    void SetQBarHeight(int) override {}
    const ButtonsFromXML* GetButtonSet(int) const override { return nullptr; }

private:
    kv::PictureCourse* m_previous;
};

TEST(TrackerRule, QuestionAndActivityKindsGetNoTracker) {
    // These kinds must come back with no tracker and a style of 0, so a caller that reads only the
    // style gets nothing usable either.
    const int codes[] = {29, 31, 32, 33, 34, 35, 36, 0, 44, 24, 1, 3, 49, 30, 2, 4, 20, 18};
    for (int code : codes) {
        CodeOnly object(code);
        const auto c = ChooseTracker(object);
        EXPECT_FALSE(c.hasTracker) << "type " << code;
        EXPECT_EQ(c.style, 0u) << "type " << code;
        // The select-object message builds one all the same; the next paint removes it.
        EXPECT_TRUE(kv::editor::MoveResizeRule(object).hasTracker) << "type " << code;
    }
}

TEST(TrackerRule, StylesByKind) {
    struct Case {
        int code;
        UINT style;
        bool resizable;
    };
    // The style and the resizable flag have to agree: a move tracker goes with a fixed size and a
    // resize tracker with a free one. None of these plain kinds asks for fixed proportions.
    const Case cases[] = {
        {6, kResizeTrackerStyle, true},  // text box
        {7, kResizeTrackerStyle, true},  // picture
        {10, kResizeTrackerStyle, true}, // rectangle
        {8, kResizeTrackerStyle, true},  // video
        {5, kMoveTrackerStyle, false},   // button: moves, keeps its size
        {9, kMoveTrackerStyle, false},   // audio
        {42, kMoveTrackerStyle, false},  // topic tile
        {40, kResizeTrackerStyle, true},
    };
    for (const Case& c : cases) {
        CodeOnly object(c.code);
        const auto choice = ChooseTracker(object);
        EXPECT_TRUE(choice.hasTracker) << "type " << c.code;
        EXPECT_EQ(choice.style, c.style) << "type " << c.code;
        EXPECT_EQ(choice.resizable, c.resizable) << "type " << c.code;
        EXPECT_FALSE(choice.keepAspect) << "type " << c.code;
    }
}

TEST(TrackerRule, BackgroundAndComposePartsFollowTheirOwnTestsAndRatio) {
    UnlockedTheme theme;
    struct Case {
        int part;
        bool hasTracker;
        UINT style;
    };
    // With the theme unlocked, a bar can be resized, while the next button and the timer only
    // move. The background picture itself stays without a tracker.
    const Case cases[] = {
        {CComponentBackgroundImage::kTopBar, true, kResizeTrackerStyle},
        {CComponentBackgroundImage::kNext, true, kMoveTrackerStyle},
        {CComponentBackgroundImage::kTimer, true, kMoveTrackerStyle},
        {CComponentBackgroundImage::kBackground, false, 0},
    };
    for (const Case& c : cases) {
        CComponentBackgroundImage part;
        part.SetPart(c.part);
        part.m_bKeepAspect = TRUE;
        part.m_fAspectRatio = 2.5f;
        const auto choice = ChooseTracker(part);
        EXPECT_EQ(choice.hasTracker, c.hasTracker) << "part " << c.part;
        EXPECT_EQ(choice.style, c.style) << "part " << c.part;
        // The part's own proportions are passed on in every row, even for the background picture,
        // which gets no tracker.
        EXPECT_TRUE(choice.keepAspect);
        EXPECT_FLOAT_EQ(choice.ratio, 2.5f);
    }
    {
        // With no course registered the parts count as locked, so the top bar loses the tracker it
        // had in the table above.
        kv::SetPictureCourse(nullptr);
        CComponentBackgroundImage locked;
        locked.SetPart(CComponentBackgroundImage::kTopBar);
        EXPECT_FALSE(ChooseTracker(locked).hasTracker) << "a locked theme keeps its parts in place";
        // Registers the unlocked theme again for the rest of the test.
        kv::SetPictureCourse(&theme);
    }
    // Compose parts are decided by their style: a heading can be resized, a print button only
    // moved.
    CComponentComposeImage heading;
    heading.SetStyle(CComponentComposeImage::kHeading);
    EXPECT_EQ(ChooseTracker(heading).style, kResizeTrackerStyle);
    CComponentComposeImage print;
    print.SetStyle(CComponentComposeImage::kPrintButton);
    EXPECT_EQ(ChooseTracker(print).style, kMoveTrackerStyle);
}

TEST(TrackerRule, DragRatioHeldForPicturesAndVideoAlwaysForOthersWithShift) {
    struct Case {
        int code;
        bool shift;
        float ratio;
    };
    // The ratio is width over height, 200 / 100 = 2. A result of -1 means that the drag is free.
    // Pictures and videos hold their ratio without Shift, while text boxes and rectangles hold it
    // only with Shift.
    const Case cases[] = {{7, false, 2.0f},  {8, false, 2.0f}, {23, false, 2.0f},  {26, false, 2.0f},
                          {6, false, -1.0f}, {6, true, 2.0f},  {10, false, -1.0f}, {10, true, 2.0f}};
    for (const Case& c : cases) {
        CodeOnly object(c.code, CRect(0, 0, 200, 100));
        EXPECT_FLOAT_EQ(kv::editor::DragAspectRatio(object, c.shift), c.ratio) << "type " << c.code;
    }
}

TEST(HitRules, TopmostWindowTakesThePressAndQuestionsArePassedOverWhileComposing) {
    CodeOnly bottom(6, CRect(0, 0, 300, 300));
    CodeOnly question(3, CRect(0, 0, 500, 500));
    CodeOnly picture(7, CRect(200, 200, 400, 400));
    CComponentLine line;
    line.SetPoints(CPoint(600, 100), CPoint(800, 100), TRUE);
    line.SetLineWidth(4);
    // Later entries lie on top. At (250, 250) the first three objects overlap and the picture,
    // added last of them, takes the press.
    std::vector<CComponentBase*> shown = {&bottom, &question, &picture, &line};
    // Kind 11 reports no rectangle here, so the line has to be hit by its own shape: a press one
    // pixel off it counts, one 30 pixels off does not.
    const kv::editor::WindowRectOf windows = [](CComponentBase& o) -> std::optional<CRect> {
        if (o.GetType() == 11) {
            return std::nullopt;
        }
        return o.GetRect();
    };
    CMetaMPage screen(1, u"Q", u"", u"", 0, u"1", 3, -1);
    const POINT none{0, 0};
    struct Case {
        POINT p;
        BOOL composing;
        CComponentBase* taken;
    };
    // At (450, 450) only the question lies under the press. While composing it is passed over and
    // nothing else is there, so the result is null and callers must allow for that.
    const Case cases[] = {
        {{250, 250}, FALSE, &picture}, {{100, 100}, FALSE, &question},
        {{100, 100}, TRUE, &bottom}, // the hidden question lets the press through
        {{450, 450}, TRUE, nullptr},   {{700, 101}, FALSE, &line},
        {{700, 130}, FALSE, nullptr},
    };
    for (const Case& c : cases) {
        screen.CompositionMode = c.composing;
        EXPECT_EQ(kv::editor::HitTestShown(shown, &screen, c.p, none, windows), c.taken)
            << c.p.x << "," << c.p.y << " composing " << c.composing;
    }
    // Scrolled by (0, 50): the press at client y = 51 is the line's page y = 101.
    screen.CompositionMode = FALSE;
    // The scroll offset is added to the press before the test, 51 + 50 = 101, because the objects
    // keep page coordinates.
    EXPECT_EQ(kv::editor::HitTestShown(shown, &screen, CPoint(700, 51), CPoint(0, 50), windows), &line);
    // A content screen never passes over a question kind.
    CMetaMPage content(2, u"C", u"", u"", 0, u"2", 2, -1);
    // Composition mode alone is not enough to pass over a question kind; the screen has to be a
    // question screen too.
    content.CompositionMode = TRUE;
    EXPECT_EQ(kv::editor::HitTestShown(shown, &content, CPoint(100, 100), none, windows), &question);
    // Kinds 49 and 20 both go without a tracker, yet only 49 is skipped by a group click, so one
    // list cannot stand for the other.
    EXPECT_TRUE(kv::editor::SkippedByGroupClick(49));
    EXPECT_FALSE(kv::editor::SkippedByGroupClick(20));
    EXPECT_FALSE(kv::editor::SkippedByGroupClick(6));
}
} // namespace
