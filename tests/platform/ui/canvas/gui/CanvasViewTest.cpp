// A canvas with three overlapping light windows: an opaque rectangle, a transparent picture and
// a text window. They paint in z-order, take clicks by hit test, reorder, and render into a
// memory context as they show on the screen.
#include "platform/ui/canvas/CanvasView.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/testing/WindowCapture.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Paint.h"
#include "support/ui/GuiTest.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace {

// Names of the clicked windows in order, shared by all pieces; a click that no piece takes leaves
// it unchanged.
std::vector<std::string> g_clicks;

// Draws its content through the drawing layer; remembers clicks.
class Piece : public CWnd {
public:
    enum Kind { Opaque, Picture, Text };
    explicit Piece(Kind k, std::string n) : kind(k), name(std::move(n)) {}
    Kind kind;
    std::string name;
    CPoint lastClick;
    int keys = 0;

    // The same drawing serves the screen and renderings without windows.
    void DrawContent(CDC& dc, const CRect& r) const {
        switch (kind) {
        case Opaque:
            dc.FillSolidRect(&r, RGB(30, 60, 200));
            break;
        case Picture: {
            CBrush red(RGB(220, 30, 30));
            CBrush* old = dc.SelectObject(&red);
            // Without a pen the ellipse has no outline, so the disc is red up to its edge.
            CPen* oldPen = static_cast<CPen*>(dc.SelectStockObject(NULL_PEN));
            dc.Ellipse(r.left, r.top, r.right, r.bottom); // the corners stay transparent
            // The old pen and brush go back before the local brush is destroyed; a brush must not
            // be deleted while a context still has it selected.
            dc.SelectObject(oldPen);
            dc.SelectObject(old);
            break;
        }
        case Text: {
            // Keeps the text from filling the background of its letters, so what lies beneath
            // stays visible.
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(RGB(0, 0, 0));
            CRect t = r;
            dc.DrawText(CString("Kestrova"), &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            // With no brush the rectangle draws only its border; the default brush would fill over
            // the text just drawn.
            CBrush* oldBrush = static_cast<CBrush*>(dc.SelectStockObject(NULL_BRUSH));
            dc.Rectangle(&r);
            dc.SelectObject(oldBrush);
            break;
        }
        }
    }

protected:
    // Draws in the window's own coordinates, starting at (0, 0); the piece does not know where on
    // the canvas it lies.
    afx_msg void OnPaint() {
        CPaintDC dc(this);
        CRect r;
        GetClientRect(&r);
        DrawContent(dc, r);
    }
    afx_msg void OnLButtonDown(UINT, CPoint p) {
        lastClick = p;
        g_clicks.push_back(name);
    }
    afx_msg void OnKeyDown(UINT, UINT, UINT) { ++keys; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Piece, CWnd)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class TestCanvas : public CCanvasView {
public:
    void OnDraw(CDC* pDC) override {
        CRect page(0, 0, 600, 400);
        pDC->FillSolidRect(&page, RGB(255, 255, 255));
        CPen grid(PS_SOLID, 1, RGB(200, 200, 200));
        CPen* old = pDC->SelectObject(&grid);
        // Lines at 40, 80 and so on up to 560. The pixel checks rely on this: x = 300 lies between
        // the lines at 280 and 320 and is white.
        for (int x = 40; x < 600; x += 40) {
            pDC->MoveTo(x, 0);
            pDC->LineTo(x, 400);
        }
        pDC->SelectObject(old);
    }
    void PostNcDestroy() override {} // owned by the test
};

struct Shade {
    int r, g, b;
};
Shade ShadeOf(COLORREF c) {
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}
// The limits are loose so that slight differences in drawing do not matter. The rectangle's 200
// blue and 30 red pass, while white fails on its red of 255.
bool IsBlue(COLORREF c) {
    return ShadeOf(c).b > 150 && ShadeOf(c).r < 80;
}
bool IsRed(COLORREF c) {
    return ShadeOf(c).r > 150 && ShadeOf(c).b < 80;
}

// Builds a frame, a canvas and three light windows. On the canvas, opaque covers 50 to 250 by 50
// to 200, picture 150 to 350 by 100 to 250 and text 300 to 480 by 80 to 140.
class CanvasViewTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        g_clicks.clear();
        ASSERT_TRUE(
            frame.CreateEx(0, nullptr, u"Canvas", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 460), nullptr, 0));
        ASSERT_TRUE(
            canvas.Create(nullptr, u"ScrollView", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &frame, 1));
        canvas.SetScrollSizes(MM_TEXT, CSize(600, 400));
        // The pieces are created hidden and with empty rectangles; the SetWindowPos calls below
        // place and show them.
        for (Piece* p : {&opaque, &picture, &text}) {
            ASSERT_TRUE(p->CreateEx(p == &picture ? WS_EX_TRANSPARENT : 0, nullptr, u"", WS_CHILD, CRect(),
                                    &canvas, 1));
        }
        // Each window in turn is put on top, so the order of these three calls sets the z-order:
        // opaque lowest, text highest. The numbers are x, y, width and height.
        opaque.SetWindowPos(&CWnd::wndTop, 50, 50, 200, 150, SWP_SHOWWINDOW);
        picture.SetWindowPos(&CWnd::wndTop, 150, 100, 200, 150, SWP_SHOWWINDOW);
        text.SetWindowPos(&CWnd::wndTop, 300, 80, 180, 60, SWP_SHOWWINDOW);
        frame.ShowWindow(SW_SHOW);
        kvtest::Pump();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            frame.DestroyWindow();
        }
        kvtest::GuiTest::TearDown();
    }
    COLORREF Pixel(int x, int y) { return kv::ui::GetWindowPixel(&canvas, CPoint(x, y)); }

    CWnd frame;
    TestCanvas canvas;
    Piece opaque{Piece::Opaque, "opaque"};
    Piece picture{Piece::Picture, "picture"};
    Piece text{Piece::Text, "text"};
};

TEST_F(CanvasViewTest, LightWindowsPaintInZOrderAndTakeClicksTopmostFirst) {
    EXPECT_TRUE(CCanvasView::IsLightWindow(&opaque));
    EXPECT_FALSE(CCanvasView::IsLightWindow(&canvas));
    EXPECT_EQ(canvas.GetLightWindows(), (std::vector<CWnd*>{&opaque, &picture, &text}));
    EXPECT_FALSE(kvtest::Screenshot(&canvas, "canvas_three_light_windows").empty());

    // (200, 130): the picture's disc lies over the opaque rectangle.
    EXPECT_TRUE(IsRed(Pixel(250, 175)));
    // Only the opaque rectangle covers this point.
    EXPECT_TRUE(IsBlue(Pixel(60, 60)));
    // The picture's corner is transparent: the rectangle beneath shows through.
    EXPECT_TRUE(IsBlue(Pixel(155, 105)));
    // Outside every window, the canvas's own drawing: white with a grid line at x = 40.
    EXPECT_EQ(Pixel(20, 300), RGB(255, 255, 255));
    EXPECT_EQ(Pixel(40, 300), RGB(200, 200, 200));

    kv::ui::SimulateClick(&canvas, CPoint(200, 130)); // where the two overlap
    ASSERT_EQ(g_clicks, (std::vector<std::string>{"picture"}));
    // The click at (200, 130) less the picture's corner at (150, 100) gives (50, 30).
    EXPECT_EQ(picture.lastClick, CPoint(50, 30)); // in the picture's own coordinates
    kv::ui::SimulateClick(&canvas, CPoint(60, 60));
    EXPECT_EQ(g_clicks.back(), "opaque");
    kv::ui::SimulateClick(&canvas, CPoint(580, 380));
    EXPECT_EQ(g_clicks.size(), 2u); // the canvas itself
}

TEST_F(CanvasViewTest, BringWindowToTopChangesThePictureAndTheHit) {
    opaque.BringWindowToTop();
    kvtest::Pump();
    // Only the raised window changes its place; the other two keep their order.
    EXPECT_EQ(canvas.GetLightWindows(), (std::vector<CWnd*>{&picture, &text, &opaque}));
    EXPECT_FALSE(kvtest::Screenshot(&canvas, "canvas_opaque_on_top").empty());
    EXPECT_TRUE(IsBlue(Pixel(200, 130)));
    EXPECT_TRUE(IsRed(Pixel(300, 200))); // the part of the disc outside the rectangle
    kv::ui::SimulateClick(&canvas, CPoint(200, 130));
    EXPECT_EQ(g_clicks, (std::vector<std::string>{"opaque"}));
    // Still the picture: the rectangle ends at 250 across, so raising it does not cover this
    // point.
    EXPECT_EQ(canvas.LightWindowFromPoint(CPoint(300, 200)), &picture);

    picture.ShowWindow(SW_HIDE);
    kvtest::Pump();
    // With the picture hidden, the canvas's own white shows again, and the hit test below finds
    // nothing there.
    EXPECT_EQ(Pixel(300, 200), RGB(255, 255, 255));
    EXPECT_EQ(canvas.LightWindowFromPoint(CPoint(300, 200)), nullptr);
    opaque.EnableWindow(FALSE);
    kv::ui::SimulateClick(&canvas, CPoint(200, 130));
    EXPECT_EQ(g_clicks.size(), 1u); // disabled: the click went to the canvas
}

TEST_F(CanvasViewTest, NativeChildrenLieAboveTheLightOnes) {
    // Created with the native child class, so it gets a widget of its own instead of being drawn
    // by the canvas; the list of light windows stays at three.
    CWnd native;
    ASSERT_TRUE(native.CreateEx(0, kv::ui::kNativeChildClass, u"", WS_CHILD | WS_VISIBLE,
                                CRect(60, 60, 100, 100), &canvas, 7));
    kvtest::Pump();
    EXPECT_FALSE(CCanvasView::IsLightWindow(&native));
    EXPECT_EQ(canvas.GetLightWindows().size(), 3u);
    // The native child's own (erased, white) area covers the opaque light window beneath it.
    EXPECT_FALSE(IsBlue(Pixel(80, 80)));
    // Five units outside the native child, the opaque window is still visible.
    EXPECT_TRUE(IsBlue(Pixel(55, 55)));
    native.DestroyWindow();
}

// Light windows inside light windows (a table's splitters and cells): positions are kept in the
// parent's coordinates, so mapping, window rectangles, size-only moves and clicks agree at any depth.
TEST_F(CanvasViewTest, NestedLightWindowsMapAndTakeClicksInTheirOwnCoordinates) {
    Piece middle{Piece::Opaque, "middle"};
    Piece inner{Piece::Text, "inner"};
    ASSERT_TRUE(middle.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(20, 10, 120, 110), &opaque, 2));
    ASSERT_TRUE(inner.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(5, 5, 65, 45), &middle, 3));
    opaque.BringWindowToTop();
    kvtest::Pump();

    CRect r;
    inner.GetWindowRect(&r);
    canvas.ScreenToClient(&r);
    // The far corner adds the size of 60 by 40: 75 + 60 = 135 and 65 + 40 = 105.
    EXPECT_EQ(r, CRect(75, 65, 135, 105)) << "50 + 20 + 5, 50 + 10 + 5";
    inner.GetWindowRect(&r);
    middle.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(5, 5, 65, 45));
    CPoint p(1, 2);
    inner.MapWindowPoints(&opaque, &p, 1);
    // Mapping climbs through both levels: 1 + 5 + 20 = 26 and 2 + 5 + 10 = 17. The call below
    // takes the same way back.
    EXPECT_EQ(p, CPoint(26, 17));
    p = CPoint(26, 17);
    opaque.MapWindowPoints(&inner, &p, 1);
    EXPECT_EQ(p, CPoint(1, 2));

    // A size-only change leaves the window where it is in its parent.
    inner.SetWindowPos(nullptr, 0, 0, 40, 30, SWP_NOMOVE | SWP_NOZORDER);
    inner.GetWindowRect(&r);
    middle.ScreenToClient(&r);
    // SWP_NOMOVE makes the zeros passed as position count for nothing: the corner stays at (5, 5)
    // and only the size becomes 40 by 30.
    EXPECT_EQ(r, CRect(5, 5, 45, 35));
    middle.SetWindowPos(nullptr, 0, 0, 90, 90, SWP_NOMOVE | SWP_NOZORDER);
    middle.GetWindowRect(&r);
    opaque.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(20, 10, 110, 100));

    // Inner's corner is at (75, 65) on the canvas, so this click arrives at (2, 3) in the deepest
    // window.
    kv::ui::SimulateClick(&canvas, CPoint(77, 68));
    ASSERT_EQ(g_clicks, (std::vector<std::string>{"inner"}));
    EXPECT_EQ(inner.lastClick, CPoint(2, 3));
    // Left of and above inner, but inside middle, whose corner is at (70, 60); so middle takes it
    // at (2, 2).
    kv::ui::SimulateClick(&canvas, CPoint(72, 62));
    EXPECT_EQ(g_clicks.back(), "middle");
    EXPECT_EQ(middle.lastClick, CPoint(2, 2));
    // Both windows are locals and go out of scope before TearDown destroys the frame, so they are
    // destroyed here, the inner one first.
    inner.DestroyWindow();
    middle.DestroyWindow();
}

// Compares three ways to the same picture: RenderClient into a memory bitmap, a screenshot, and
// the drawing code called without windows. The first serves as the reference for the other two.
TEST_F(CanvasViewTest, MemoryRenderingGivesTheScreenPixels) {
    CRect client;
    canvas.GetClientRect(&client);
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&mem, client.Width(), client.Height()));
    CBitmap* old = mem.SelectObject(&bmp);
    canvas.RenderClient(&mem);
    // The bitmap is taken out of the context before its pixels are read.
    mem.SelectObject(old);

    kv::gfx::BitmapPixels px;
    ASSERT_TRUE(kv::gfx::ReadBitmapPixels(bmp, px));
    const std::string shot = kvtest::Screenshot(&canvas, "canvas_for_memory_rendering");
    ASSERT_FALSE(shot.empty());
    cairo_surface_t* screen = cairo_image_surface_create_from_png(shot.c_str());
    ASSERT_EQ(cairo_surface_status(screen), CAIRO_STATUS_SUCCESS);
    // The screenshot may be larger than the client area, but not smaller, since the loops below
    // read the full client size from it.
    ASSERT_GE(cairo_image_surface_get_width(screen), client.Width());
    ASSERT_GE(cairo_image_surface_get_height(screen), client.Height());
    int differing = 0;
    for (int y = 0; y < client.Height(); ++y) {
        // Rows are found by the stride in bytes, because cairo may pad them beyond the width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(screen) +
                                                                 y * cairo_image_surface_get_stride(screen));
        for (int x = 0; x < client.Width(); ++x) {
            // The bitmap holds four bytes per pixel in the order blue, green, red, alpha; the
            // screenshot's pixel is one word with red in bits 16 to 23. Hence p[2] is compared
            // with the shift by 16.
            const BYTE* p = px.bgra.data() + (static_cast<size_t>(y) * px.width + x) * 4;
            const std::uint32_t s = row[x];
            const int d = std::abs(p[2] - static_cast<int>((s >> 16) & 0xFF)) +
                          std::abs(p[1] - static_cast<int>((s >> 8) & 0xFF)) +
                          std::abs(p[0] - static_cast<int>(s & 0xFF));
            // Adds one for each pixel whose three channel differences total more than 60. A pixel
            // that is off by 20 in each channel makes exactly 60 and is not counted.
            differing += d > 60;
        }
    }
    cairo_surface_destroy(screen);
    EXPECT_LT(differing, 200); // edges of anti-aliased text and discs may differ slightly

    // The same objects drawn without windows (no display needed) give those pixels too.
    CDC headless;
    ASSERT_TRUE(headless.CreateCompatibleDC(nullptr));
    CBitmap hb;
    ASSERT_TRUE(hb.CreateCompatibleBitmap(&headless, client.Width(), client.Height()));
    CBitmap* oldH = headless.SelectObject(&hb);
    // Draws the background alone. The light windows follow in the loop, bottom to top, as later
    // drawing covers earlier.
    canvas.OnDraw(&headless);
    for (Piece* p : {&opaque, &picture, &text}) {
        CRect r;
        p->GetWindowRect(&r);
        canvas.ScreenToClient(&r);
        // Saved and restored around each piece, so that its clip and origin do not carry over to
        // the next one.
        headless.SaveDC();
        // The clip is set while the origin is still the canvas's, because the rectangle is in
        // canvas coordinates. Only then does the origin move, to (150, 100) for the picture, and
        // the piece draws from (0, 0).
        headless.IntersectClipRect(&r);
        headless.SetViewportOrg(r.left, r.top);
        p->DrawContent(headless, CRect(0, 0, r.Width(), r.Height()));
        headless.RestoreDC(-1);
    }
    headless.SelectObject(oldH);
    kv::gfx::BitmapPixels hp;
    ASSERT_TRUE(kv::gfx::ReadBitmapPixels(hb, hp));
    int mismatched = 0;
    for (size_t i = 0; i < hp.bgra.size(); i += 4) {
        // The sum is formed before the comparison, so each pixel adds 0 or 1; alpha is left out.
        mismatched += std::abs(hp.bgra[i] - px.bgra[i]) + std::abs(hp.bgra[i + 1] - px.bgra[i + 1]) +
                          std::abs(hp.bgra[i + 2] - px.bgra[i + 2]) >
                      60;
    }
    EXPECT_LT(mismatched, 50);
}

TEST_F(CanvasViewTest, ScrollingCarriesLightWindowsAndKeysReachTheFocusedOne) {
    // The content must be larger than the client area, otherwise there would be nothing to scroll
    // to.
    canvas.SetScrollSizes(MM_TEXT, CSize(1200, 900));
    canvas.ScrollToPosition(CPoint(40, 30));
    kvtest::Pump();
    CRect r;
    opaque.GetWindowRect(&r);
    canvas.ScreenToClient(&r);
    // The window at (50, 50) moves against the scroll: 50 - 40 = 10 and 50 - 30 = 20.
    EXPECT_EQ(r.TopLeft(), CPoint(10, 20));
    // This point lies outside the window's unscrolled place, so the hit shows that hit testing
    // follows the scroll.
    kv::ui::SimulateClick(&canvas, CPoint(15, 25));
    EXPECT_EQ(g_clicks, (std::vector<std::string>{"opaque"}));
    canvas.ScrollToPosition(CPoint(0, 0));

    opaque.SetFocus();
    kvtest::Pump();
    EXPECT_EQ(CWnd::GetFocus(), &opaque);
    // The key goes to the canvas, which has the native widget, and must be handed on to the light
    // window that holds the focus.
    kv::ui::SimulateKey(&canvas, 'A');
    EXPECT_EQ(opaque.keys, 1);
    EXPECT_EQ(text.keys, 0);
}

} // namespace
