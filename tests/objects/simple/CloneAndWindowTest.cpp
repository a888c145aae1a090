// Copies of the simple kinds, and what the objects hand their edit windows.
#include "objects/simple/ComponentButton.h"
#include "objects/simple/ComponentFacebookComments.h"
#include "objects/simple/ComponentLink.h"
#include "objects/simple/ComponentMedia.h"
#include "objects/simple/ComponentShape.h"
#include "objects/simple/ComponentYouTube.h"
#include "objects/simple/ObjectWindow.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/GdiObjects.h"
#include "shell/CoursePage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {
// Stands in for the canvas: only its address is used.
CScrollViewEx* FakeCanvas() {
    // The pointer is not null but refers to an int, so nothing may read or call through it. The
    // static keeps the address valid for the whole run.
    static int canvas;
    return reinterpret_cast<CScrollViewEx*>(&canvas);
}

// One kind to clone: make returns a new object that the caller owns, and kind labels the failures.
struct CloneCase {
    const char* kind;
    std::function<CComponentBase*()> make;
    CRect rect;
};

TEST(SimpleClones, PlacedAtTheInsertPointOrKeptWhereTheyAre) {
    // The insert point depends on the page size, which is shared by the whole program, so the test
    // sets it before cloning.
    kv::SetCoursePageSize(1008, 680);
    const CloneCase cases[] = {
        {"button", [] { return new CComponentButton(); }, {300, 400, 420, 430}},
        {"link", [] { return new CComponentLink(); }, {100, 200, 180, 216}},
        {"rectangle", [] { return new CComponentRectangle(); }, {10, 10, 210, 110}},
        {"ellipse", [] { return new CComponentEllipse(); }, {50, 60, 70, 80}},
        {"media", [] { return new CComponentMedia(); }, {10, 10, 400, 400}},
        {"youtube", [] { return new CComponentYouTube(); }, {100, 100, 660, 415}},
        {"comments", [] { return new CComponentFacebookComments(); }, {10, 70, 310, 470}},
    };
    for (const CloneCase& c : cases) {
        std::unique_ptr<CComponentBase> object(c.make());
        object->SetPosition(c.rect, TRUE);
        // TRUE keeps the copy where the original is; FALSE moves it to the insert point.
        std::unique_ptr<CComponentBase> same(object->Clone(TRUE));
        std::unique_ptr<CComponentBase> moved(object->Clone(FALSE));
        EXPECT_EQ(same->GetRect(), c.rect) << c.kind;
        // Only the corner moves and the size is kept: the button at 300,400,420,430 is 120 x 30,
        // so its copy lies at 36,92,156,122.
        EXPECT_EQ(moved->GetRect(), CRect(36, 92, 36 + c.rect.Width(), 92 + c.rect.Height())) << c.kind;
        // The class and the type code must match too, since a copy made as a related kind could
        // still have the right rectangle.
        EXPECT_EQ(moved->GetRuntimeClass(), object->GetRuntimeClass()) << c.kind;
        EXPECT_EQ(moved->GetType(), object->GetType()) << c.kind;
    }
    // On a page twice as large the insert point scales.
    kv::SetCoursePageSize(2016, 1360);
    CComponentYouTube video;
    video.SetPosition(CRect(0, 0, 560, 315), TRUE);
    std::unique_ptr<CComponentBase> copy(video.Clone(FALSE));
    // The insert point doubles from 36,92 to 72,184, but the 560 x 315 size does not scale: 72 +
    // 560 = 632 and 184 + 315 = 499.
    EXPECT_EQ(copy->GetRect(), CRect(72, 184, 632, 499));
    // Later tests expect the base page, so the size is put back.
    kv::SetCoursePageSize(1008, 680);
}

TEST(SimpleClones, CopyTheirValues) {
    CComponentButton button;
    button.SetFont(u"Arial", 12);
    button.SetCaption(u"Print this page");
    std::unique_ptr<CComponentBase> b(button.Clone(FALSE));
    auto* buttonCopy = dynamic_cast<CComponentButton*>(b.get());
    EXPECT_EQ(buttonCopy->GetCaption(), u"Print this page");
    EXPECT_EQ(buttonCopy->GetFontFace(), u"Arial");
    EXPECT_EQ(buttonCopy->GetFontSize(), 12);

    CComponentLink link;
    link.SetText(u"Link: Topic");
    link.SetLinkTarget(u"page3.htm");
    // Set only to show that it is left behind: the copy keeps the link target and starts with an
    // empty target name.
    link.SetTargetName(u"3");
    std::unique_ptr<CComponentBase> l(link.Clone(TRUE));
    auto* linkCopy = dynamic_cast<CComponentLink*>(l.get());
    EXPECT_EQ(linkCopy->GetText(), u"Link: Topic");
    EXPECT_EQ(linkCopy->GetLinkTarget(), u"page3.htm");
    EXPECT_TRUE(linkCopy->GetTargetName().IsEmpty()); // the screen name is not copied

    CComponentEllipse ellipse;
    // The style values are all different from each other, so a copy that mixed up two of them
    // would not compare equal.
    ellipse.SetFilled(TRUE);
    ellipse.SetFillColour(RGB(1, 2, 3));
    ellipse.SetOutlined(FALSE);
    ellipse.SetLineColour(RGB(4, 5, 6));
    ellipse.SetLineWidth(7);
    std::unique_ptr<CComponentBase> e(ellipse.Clone(FALSE));
    EXPECT_EQ(dynamic_cast<CComponentShape*>(e.get())->GetStyle(), ellipse.GetStyle());

    CComponentFacebookComments comments;
    comments.m_strURL = u"https://example.org/";
    comments.m_strAppId = u"42";
    comments.m_crBackground = RGB(9, 8, 7);
    comments.m_nPosts = 3;
    std::unique_ptr<CComponentBase> f(comments.Clone(FALSE));
    auto* commentsCopy = dynamic_cast<CComponentFacebookComments*>(f.get());
    EXPECT_EQ(commentsCopy->m_strURL, comments.m_strURL);
    EXPECT_EQ(commentsCopy->m_strAppId, comments.m_strAppId);
    EXPECT_EQ(commentsCopy->m_crBackground, comments.m_crBackground);
    EXPECT_EQ(commentsCopy->m_nPosts, 3);

    CComponentYouTube video;
    video.m_strEmbedCode = u"<iframe></iframe>";
    std::unique_ptr<CComponentBase> v(video.Clone(FALSE));
    EXPECT_EQ(dynamic_cast<CComponentYouTube*>(v.get())->m_strEmbedCode, u"<iframe></iframe>");
}

// A window that records what it is handed and measures captions in a memory context.
struct WindowLog {
    std::vector<CString> calls;
};
// The log is global because the makers below are plain functions with no room for it. It must
// point at a living log whenever a fake window writes to it, so tests set it first and clear it
// last.
WindowLog* g_log = nullptr;

// Takes the place of a caption window without a system window behind it. The calls a test checks
// by order go to the log; the caption, face and height are kept as members to be read directly.
class FakeCaptionWindow : public kv::CaptionWindow {
public:
    BOOL CreateObjectWindow(CScrollViewEx*, const RECT& r, bool topmost) override {
        g_log->calls.push_back(
            CString::Formatted(u"create %d,%d %s", r.left, r.top, topmost ? u"topmost" : u"plain"));
        created = true;
        return TRUE;
    }
    // Returns null until creation, then its own address as a mark that a window exists. The object
    // is no CWnd, so the pointer is good only for comparing with null.
    CWnd* GetWindow() override { return created ? reinterpret_cast<CWnd*>(this) : nullptr; }
    void MoveObjectWindow(const RECT& r) override {
        g_log->calls.push_back(CString::Formatted(u"move %d,%d,%d,%d", r.left, r.top, r.right, r.bottom));
    }
    void ShowObjectWindow(BOOL show) override { g_log->calls.push_back(show ? u"show" : u"hide"); }
    void InvalidateObjectWindow() override {}
    void ExchangeData() override { g_log->calls.push_back(u"exchange"); }
    void ShowWindowProperties() override { g_log->calls.push_back(u"properties"); }
    void SetCaption(const CString& c) override { caption = c; }
    CString GetCaption() const override { return caption; }
    void SetCaptionFont(const CString& f, int h) override {
        face = f;
        height = h;
        g_log->calls.push_back(CString::Formatted(u"font %s %d", f, h));
    }
    // Measures with the font last set through SetCaptionFont, so the result follows the face and
    // height the object handed over. A memory context is enough and no window has to exist.
    CSize MeasureCaption(const CString& text) override {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CFont font;
        font.CreateFont(height, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 0, 0, face.GetString());
        CFont* old = dc.SelectObject(&font);
        const CSize extent = dc.GetTextExtent(text);
        // A font must not be destroyed while it is selected, so the old one goes back before the
        // local font ends.
        dc.SelectObject(old);
        return extent;
    }

    bool created = false;
    CString caption;
    CString face;
    int height = 0;
};

std::unique_ptr<kv::ObjectWindow> MakeFakeCaptionWindow(CComponentBase*) {
    return std::make_unique<FakeCaptionWindow>();
}

// Puts the fake window in place of the button and link windows for one test. Registering returns
// the maker it replaces, which TearDown registers again.
class CaptionWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log = &log;
        previousButton = kv::RegisterObjectWindow(5, &MakeFakeCaptionWindow);
        previousLink = kv::RegisterObjectWindow(15, &MakeFakeCaptionWindow);
    }
    void TearDown() override {
        kv::RegisterObjectWindow(5, previousButton);
        kv::RegisterObjectWindow(15, previousLink);
        // The zoom factor is shared by the whole program and one of the tests sets it to 1.5.
        kv::SetCanvasZoomFactor(1.0f);
        // The objects local to the test body are gone by now, so no fake window can reach the
        // cleared log.
        g_log = nullptr;
    }
    WindowLog log;
    kv::ObjectWindowMaker previousButton = nullptr;
    kv::ObjectWindowMaker previousLink = nullptr;
};

TEST_F(CaptionWindowTest, AButtonShowsItsCaptionAndTakesTheEditedOne) {
    CComponentButton button(FakeCanvas());
    // The window object exists as soon as the button has a canvas; the system window behind it
    // comes later.
    auto* window = dynamic_cast<FakeCaptionWindow*>(button.GetObjectWindow());
    ASSERT_NE(window, nullptr);
    button.SetFont(u"Arial", 12);
    // 12 points become 12 x 96 / 72 = 16, and the minus sign asks GDI for a character height
    // rather than a cell height.
    EXPECT_EQ(window->height, -16);
    button.SetCaption(u"Print");
    EXPECT_EQ(window->caption, u"Print");
    EXPECT_FALSE(window->created) << "the system window waits until the button is shown";
    button.Show();
    ASSERT_TRUE(window->created);
    // Entry 0 is the font call from SetFont; passing the caption on is not logged, so creation
    // comes second.
    EXPECT_EQ(log.calls.at(1), u"create 0,0 topmost");
    EXPECT_EQ(window->caption, u"Print");
    EXPECT_EQ(window->height, -16);
    // Stands for the user typing into the window. UpdateData(TRUE) then brings the text from the
    // window into the button.
    window->caption = u"Edited";
    button.UpdateData(TRUE);
    EXPECT_EQ(button.GetCaption(), u"Edited");
}

TEST_F(CaptionWindowTest, ALinkFitsItsRectangleToTheCaption) {
    // Set before the link gets its font, since the zoom goes into the font height.
    kv::SetCanvasZoomFactor(1.5f);
    CComponentLink link(FakeCanvas());
    auto* window = dynamic_cast<FakeCaptionWindow*>(link.GetObjectWindow());
    ASSERT_NE(window, nullptr);
    link.SetFont(u"Arial", 10);
    EXPECT_EQ(link.GetFontHeight(), -19); // -13 x 1.5, truncated
    link.SetPosition(CRect(100, 200, 900, 900), FALSE);
    link.SetText(u"Link: A topic");
    // Until it is shown the link keeps the rectangle it was given; its window, made then, fits it.
    EXPECT_EQ(link.GetRect(), CRect(100, 200, 900, 900));
    EXPECT_FALSE(window->created);
    // Asking for the window creates it, and that is when the link first fits its rectangle.
    ASSERT_NE(link.GetWnd(), nullptr);
    // The expected size is measured with the same window, so the test does not depend on the fonts
    // installed.
    const CSize extent = window->MeasureCaption(u"Link: A topic");
    // With an extent of zero the checks below would accept an empty rectangle.
    ASSERT_GT(extent.cx, 0);
    // The corner 100,200 stays, and the 800 x 700 given before is replaced by the size of the
    // caption.
    EXPECT_EQ(link.GetRect(), CRect(100, 200, 100 + extent.cx, 200 + extent.cy));
    EXPECT_EQ(window->caption, u"Link: A topic");
    EXPECT_EQ(log.calls.back(), CString::Formatted(u"move 100,200,%d,%d", 100 + extent.cx, 200 + extent.cy));
    // The link's window is created plain, where the button's is topmost, and at the corner that
    // the fit leaves alone.
    EXPECT_EQ(log.calls.at(1), u"create 100,200 plain");
    // Now that the window exists, a new text refits the rectangle at once.
    link.SetText(u"Link: Another topic");
    const CSize longer = window->MeasureCaption(u"Link: Another topic");
    EXPECT_EQ(link.GetRect(), CRect(100, 200, 100 + longer.cx, 200 + longer.cy));
}

class FakeShapeWindow : public kv::ShapeWindow {
public:
    BOOL CreateObjectWindow(CScrollViewEx*, const RECT&, bool topmost) override {
        g_log->calls.push_back(topmost ? u"create topmost" : u"create plain");
        created = true;
        return TRUE;
    }
    CWnd* GetWindow() override { return created ? reinterpret_cast<CWnd*>(this) : nullptr; }
    void MoveObjectWindow(const RECT& r) override {
        g_log->calls.push_back(CString::Formatted(u"move %d,%d,%d,%d", r.left, r.top, r.right, r.bottom));
    }
    void ShowObjectWindow(BOOL) override {}
    void InvalidateObjectWindow() override {}
    void ExchangeData() override { g_log->calls.push_back(u"exchange"); }
    void ShowWindowProperties() override { g_log->calls.push_back(u"properties"); }
    void SetShapeStyle(const kv::ShapeStyle& s) override {
        // A COLORREF holds blue in its high byte and red in its low one, so RGB(0x11, 0x22, 0x33)
        // is logged as 332211.
        g_log->calls.push_back(CString::Formatted(u"style %d %06x %d %06x %d", s.filled, s.fillColour,
                                                  s.outlined, s.outlineColour, s.lineWidth));
    }

    bool created = false;
};

std::unique_ptr<kv::ObjectWindow> MakeFakeShapeWindow(CComponentBase*) {
    return std::make_unique<FakeShapeWindow>();
}

TEST(ShapeWindows, TheWindowFollowsTheShapeWhateverRepaintSays) {
    WindowLog log;
    g_log = &log;
    const kv::ObjectWindowMaker previous = kv::RegisterObjectWindow(12, &MakeFakeShapeWindow);
    {
        // The inner scope ends the ellipse and its copy while the log and the fake maker are still
        // in place.
        CComponentEllipse ellipse(FakeCanvas());
        ellipse.SetPosition(CRect(1, 2, 3, 4), FALSE);
        ellipse.SetFilled(TRUE); // no window yet: nothing to follow
        ellipse.Show();
        // A style change on a shown shape sends the style and then the rectangle again, although
        // the rectangle is the same; a new position sends only a move.
        ellipse.SetFillColour(RGB(0x11, 0x22, 0x33));
        ellipse.SetPosition(CRect(5, 6, 7, 8), FALSE);
        ellipse.ShowProperties(); // the shapes have no properties dialog
        // The copy has no window until it is shown, then gets its own with the copied style. Its 2
        // x 2 rectangle lands at 36,92,38,94.
        std::unique_ptr<CComponentBase> copy(ellipse.Clone(FALSE));
        copy->Show();
        const std::vector<CString> expected = {
            u"create plain", // shown
            u"style 1 ffffff 1 000000 1",
            u"move 1,2,3,4",
            u"style 1 332211 1 000000 1",
            u"move 1,2,3,4",
            u"move 5,6,7,8",
            u"create plain", // the copy, shown
            u"style 1 332211 1 000000 1",
            u"move 36,92,38,94",
        };
        // The whole list is compared, so an extra call such as a properties request fails the test
        // as much as a missing one.
        EXPECT_EQ(log.calls, expected);
    }
    kv::RegisterObjectWindow(12, previous);
    g_log = nullptr;
}

TEST(SimpleWindows, WithoutARegisteredWindowTheObjectsWorkOnTheirMembers) {
    // The link has a canvas but no maker is registered for its kind, so it gets no window. This
    // relies on the tests above having put the earlier makers back.
    CComponentLink link(FakeCanvas());
    EXPECT_EQ(link.GetWnd(), nullptr);
    link.SetPosition(CRect(10, 20, 30, 40), TRUE);
    link.SetText(u"Caption");
    EXPECT_EQ(link.GetRect(), CRect(10, 20, 30, 40)); // nothing to measure in: the rectangle stays
    link.Show();
    link.Hide();
    link.ShowProperties();
    CComponentButton button(FakeCanvas());
    button.SetCaption(u"Print");
    // With no window to read from, the update must leave the caption as it is and not empty it.
    button.UpdateData(TRUE);
    EXPECT_EQ(button.GetCaption(), u"Print");
}
} // namespace
