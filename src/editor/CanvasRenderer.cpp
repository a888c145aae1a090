/*
 * Paints the course page and its objects, either live through OnDraw or into bitmaps for
 * thumbnails, screen pictures and the background. The bitmap paths draw at page or target size on
 * a memory DC of their own and hand the caller a copy through CopyInto. Two mode flags, set for
 * the length of one rendering, steer the shared code: render mode changes which objects are drawn
 * and who draws them, and frame mode swaps background and grid for an etched frame. The background
 * screen is also kept as a bitmap with a text signature, which tells RefreshBackgroundBitmap
 * whether it is out of date.
 */
#include "editor/CanvasRenderer.h"

#include "document/CoursePictures.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/RenderKinds.h"
#include "objects/ComponentBase.h"
#include "objects/FieldDump.h"
#include "objects/simple/ComponentLine.h"
#include "questions/ComponentPanel.h"
#include "shell/CoursePage.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace kv::editor {
namespace {
// Shows an object that draws only while shown; one of a screen the canvas does not show is shown
// without repainting the canvas.
void ShowForDrawing(CComponentBase& object, bool onCanvas) {
    if (auto* line = dynamic_cast<CComponentLine*>(&object); line != nullptr && !onCanvas) {
        line->ShowOffCanvas();
    } else {
        object.Show();
    }
}

// A memory DC drawing into a bitmap of its own, filled white.
class BitmapCanvas {
public:
    // When the bitmap cannot be created nothing is selected or filled, so callers must check ok()
    // before they draw.
    BitmapCanvas(int width, int height) {
        m_dc.CreateCompatibleDC(nullptr);
        m_ok = m_bitmap.CreateCompatibleBitmap(&m_dc, width, height) != FALSE;
        if (m_ok) {
            m_old = m_dc.SelectObject(&m_bitmap);
            m_dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
        }
    }
    ~BitmapCanvas() {
        if (m_ok) {
            // The bitmap has to leave the DC before the members are destroyed, because GDI does
            // not delete a bitmap that is still selected.
            m_dc.SelectObject(m_old);
        }
    }
    BitmapCanvas(const BitmapCanvas&) = delete;
    BitmapCanvas& operator=(const BitmapCanvas&) = delete;
    bool ok() const { return m_ok; }
    CDC* dc() { return &m_dc; }

private:
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_old = nullptr;
    bool m_ok = false;
};

// Gives 0 by 0 for a bitmap without a handle or one that cannot be read, which StretchBitmap takes
// as nothing to draw.
CSize BitmapSize(const CBitmap& bitmap) {
    BITMAP bm{};
    if (bitmap.GetSafeHandle() == nullptr || bitmap.GetBitmap(&bm) == 0) {
        return CSize(0, 0);
    }
    return CSize(bm.bmWidth, bm.bmHeight);
}

// out takes a new width x height bitmap, filled white, with source stretched (or copied) into it.
BOOL CopyInto(CBitmap& out, CDC* source, CSize sourceSize, int width, int height, int stretchMode) {
    // The old bitmap goes before the size is checked, so a failure leaves out empty instead of
    // holding an earlier picture.
    out.DeleteObject();
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    if (width <= 0 || height <= 0 || !out.CreateCompatibleBitmap(&dc, width, height)) {
        return FALSE;
    }
    CBitmap* old = dc.SelectObject(&out);
    dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    // Mode 0 keeps the DC's default stretch mode.
    if (stretchMode != 0) {
        dc.SetStretchBltMode(stretchMode);
    }
    // Equal sizes are copied pixel for pixel; an 800 by 600 page going into 100 by 75 takes the
    // stretching branch.
    if (sourceSize.cx == width && sourceSize.cy == height) {
        dc.BitBlt(0, 0, width, height, source, 0, 0, SRCCOPY);
    } else {
        dc.StretchBlt(0, 0, width, height, source, 0, 0, sourceSize.cx, sourceSize.cy, SRCCOPY);
    }
    // Deselecting frees out for the caller, since a bitmap can be selected into only one DC at a
    // time.
    dc.SelectObject(old);
    return TRUE;
}

// Stretches a bitmap onto dc at (x, y, w, h) from its full size.
void StretchBitmap(CDC* dc, CBitmap& bitmap, int x, int y, int w, int h) {
    const CSize size = BitmapSize(bitmap);
    if (size.cx <= 0 || size.cy <= 0) {
        return;
    }
    CDC source;
    source.CreateCompatibleDC(dc);
    CBitmap* old = source.SelectObject(&bitmap);
    const int oldMode = dc->SetStretchBltMode(COLORONCOLOR);
    dc->StretchBlt(x, y, w, h, &source, 0, 0, size.cx, size.cy, SRCCOPY);
    dc->SetStretchBltMode(oldMode);
    source.SelectObject(old);
}

// Restores the DC's selection and settings when a rendering ends.
class KeptState {
public:
    // RestoreDC goes back to this exact saved level, so levels that drawing code saved above it
    // and left open are dropped too.
    explicit KeptState(CDC* dc) : m_dc(dc), m_saved(dc->SaveDC()) {}
    ~KeptState() { m_dc->RestoreDC(m_saved); }
    KeptState(const KeptState&) = delete;
    KeptState& operator=(const KeptState&) = delete;

private:
    CDC* m_dc;
    int m_saved;
};

// Sets a mode flag for one rendering.
class ModeFlag {
public:
    // Ending the mode in the destructor covers the early returns of a rendering as well.
    explicit ModeFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~ModeFlag() { m_flag = false; }
    ModeFlag(const ModeFlag&) = delete;
    ModeFlag& operator=(const ModeFlag&) = delete;

private:
    bool& m_flag;
};

// The course registered as the picture course while its objects draw themselves (the course
// name, for one, comes from it).
class CourseWhileDrawing {
public:
    explicit CourseWhileDrawing(CKestrovaDoc* doc) {
        // Without a document no course is registered, and the objects still draw.
        if (doc != nullptr) {
            m_scope.emplace(*doc);
        }
    }

private:
    std::optional<kv::CoursePictureScope> m_scope;
};

bool IsQuestionScreen(const CMetaMPage& screen) {
    return screen.Type == 3 || screen.Type == 12 || screen.Type == 10;
}

// OnDraw does not stretch the cached background picture under a screen of this type.
constexpr int kBackgroundScreenType = 11;
} // namespace

CanvasRenderer::CanvasRenderer() = default;
CanvasRenderer::~CanvasRenderer() = default;

CSize CanvasRenderer::PageSize() const {
    return CSize(kv::GetCoursePageWidth(), kv::GetCoursePageHeight());
}

// Copies the pointers in list order, head first, which makes the head the bottom object. It is a
// snapshot: after objects are added to or removed from the screen it must be taken again.
void CanvasRenderer::SetShownComponents(const CMetaMPage& screen) {
    m_shown.clear();
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        m_shown.push_back(screen.Components.GetNext(pos));
    }
}

void CanvasRenderer::OnDraw(CDC* dc, const CRect& client) {
    if (dc == nullptr) {
        return;
    }
    // The fills, the pen and whatever the objects set on the DC are undone when the painting ends.
    KeptState kept(dc);
    const CSize page = PageSize();
    const CRect pageRect(0, 0, page.cx, page.cy);
    if (m_options.showBackground) {
        dc->FillSolidRect(&pageRect, RGB(255, 255, 255));
    }
    // The custom colour covers the white page only when no image is set, and the cached picture
    // then covers both.
    if (!m_frameMode && m_current != nullptr && m_options.showBackground) {
        if (m_doc != nullptr && m_doc->UseCustomBackground && m_doc->BgImage.IsEmpty()) {
            dc->FillSolidRect(&pageRect, m_doc->BgColor);
        }
        if (m_current->Type != kBackgroundScreenType && GetBackgroundBitmap() != nullptr) {
            StretchBitmap(dc, m_background, 0, 0, page.cx, page.cy);
        }
    }
    // The outside is filled before the grid, so the line on the page's bottom edge stays visible.
    CRect outside[2] = {CRect(page.cx, client.top, client.right, client.bottom),
                        CRect(client.left, page.cy, std::min<LONG>(client.right, page.cx), client.bottom)};
    // For an 800 by 600 page in a 1000 by 700 client these are the strip from (800, 0) to (1000,
    // 700) and the one from (0, 600) to (800, 700), which do not overlap. A client smaller than
    // the page leaves both empty.
    for (CRect& r : outside) {
        r.IntersectRect(r, client);
        if (!r.IsRectEmpty()) {
            dc->FillSolidRect(&r, kOutsidePageColour);
        }
    }
    if (!m_frameMode && m_options.grid) {
        CPen pen;
        pen.CreatePen(PS_SOLID, 1, kGridColour);
        CPen* old = dc->SelectObject(&pen);
        // Lines start one step in, and the last may fall on the edge: a height of 600 gives 15
        // lines, the last at y = 600, while 768 gives 19, the last at y = 760.
        for (int i = 1; i <= page.cy / kGridStep; ++i) {
            dc->MoveTo(0, i * kGridStep);
            dc->LineTo(page.cx, i * kGridStep);
        }
        for (int i = 1; i <= page.cx / kGridStep; ++i) {
            dc->MoveTo(i * kGridStep, 0);
            dc->LineTo(i * kGridStep, page.cy);
        }
        // The pen is destroyed at the end of this block, earlier than the saved DC state is
        // restored, so it must be deselected here.
        dc->SelectObject(old);
    }
    if (m_frameMode) {
        CRect frame = client;
        frame.DeflateRect(5, 4);
        dc->DrawEdge(&frame, EDGE_ETCHED, BF_RECT | BF_ADJUST);
    }
    // In render mode RenderWholeInto calls DrawComponents itself after OnDraw; drawing here too
    // would paint the objects twice.
    if (!m_renderMode) {
        DrawComponents(dc);
    }
}

void CanvasRenderer::DrawComponents(CDC* dc) {
    if (dc == nullptr) {
        return;
    }
    CourseWhileDrawing course(m_doc);
    for (CComponentBase* object : m_shown) {
        if (object == nullptr) {
            continue;
        }
        // Render mode ignores windows and goes by the object's type. Otherwise an object with a
        // window is first offered to RepaintWindow and drawn here only if that returns false, as
        // the base class's hook does.
        if (m_renderMode) {
            if (DrawnInCanvasRender(object->GetType())) {
                object->Draw(dc);
            }
        } else if (object->GetWnd() == nullptr || !RepaintWindow(*object)) {
            object->Draw(dc);
        }
    }
}

// Works in two passes: the first picks the objects this rendering draws, the second draws them
// bottom to top. The panel areas must all be known before the second pass, because a panel is
// clipped by those above it.
void CanvasRenderer::DrawPageComponents(CMetaMPage* screen, CDC* dc, int withoutButtons, int withoutBars) {
    if (screen == nullptr || dc == nullptr) {
        return;
    }
    CourseWhileDrawing course(m_doc);
    std::vector<CComponentBase*> drawn;
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* object = screen->Components.GetNext(pos);
        if (object != nullptr && DrawnInPageRender(*object, withoutButtons, withoutBars)) {
            drawn.push_back(object);
        }
    }
    // A rendering leaves out what question panels above a panel cover of it: the ten panels of a
    // screen are drawn as one.
    std::vector<std::optional<CRect>> covers(drawn.size());
    // Outside render mode the loop does not run, so covers stays empty and the objects are drawn
    // without clipping.
    for (std::size_t i = 0; m_renderMode && i < drawn.size(); ++i) {
        RECT area{};
        if (kv::OpaquePanelArea(*drawn[i], area)) {
            covers[i] = CRect(area);
        }
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        CComponentBase* object = drawn[i];
        // Showing comes before the clipping test, so a panel that turns out to be fully covered is
        // shown as well.
        if (ShownBeforeDrawing(object->GetType())) {
            ShowForDrawing(*object, screen == m_current);
        }
        if (!covers[i]) {
            object->Draw(dc);
            continue;
        }
        // Excluded rectangles add up on the DC, so the clip is saved for each panel and restored
        // before the next object.
        const int saved = dc->SaveDC();
        for (std::size_t above = i + 1; above < drawn.size(); ++above) {
            if (covers[above]) {
                dc->ExcludeClipRect(&*covers[above]);
            }
        }
        // If two panels share the area (0, 0, 400, 300), the lower one has nothing visible left
        // and its Draw is skipped.
        if (dc->RectVisible(&*covers[i])) {
            object->Draw(dc);
        }
        dc->RestoreDC(saved);
    }
}

// Paints a plain white page without the background picture, then the objects. The frame uses the
// DC's current pen and brush, and for an 800 by 600 page runs from (5, 4) to (795, 596).
void CanvasRenderer::RenderPage(CMetaMPage* screen, CDC* dc) {
    if (screen == nullptr || dc == nullptr) {
        return;
    }
    const CSize page = PageSize();
    CRect r(0, 0, page.cx, page.cy);
    dc->FillSolidRect(&r, RGB(255, 255, 255));
    if (m_frameMode) {
        r.DeflateRect(5, 4);
        dc->Rectangle(&r);
    }
    DrawPageComponents(screen, dc, 0, 0);
}

COLORREF CanvasRenderer::BackgroundPageColour() const {
    if (m_doc == nullptr) {
        return RGB(255, 255, 255);
    }
    // The custom colour comes first, but only without an image; with one set, the theme colour is
    // tried next and white is the last resort.
    if (m_doc->UseCustomBackground && m_doc->BgImage.IsEmpty()) {
        return m_doc->BgColor;
    }
    if (m_doc->NoThemeBackground) {
        const BYTE* rgb = m_doc->ThemeBackgroundRGB;
        return RGB(rgb[0], rgb[1], rgb[2]);
    }
    return RGB(255, 255, 255);
}

void CanvasRenderer::RenderBackgroundPage(CMetaMPage* screen, CDC* dc, int withoutButtons, int withoutBars) {
    if (screen == nullptr || dc == nullptr) {
        return;
    }
    const CSize page = PageSize();
    dc->FillSolidRect(0, 0, page.cx, page.cy, BackgroundPageColour());
    DrawPageComponents(screen, dc, withoutButtons, withoutBars);
}

// Paints no ground of its own and does no panel clipping, so the caller must have prepared the
// surface.
void CanvasRenderer::DrawPageForPrint(CMetaMPage* screen, CDC* dc) {
    if (screen == nullptr || dc == nullptr) {
        return;
    }
    CourseWhileDrawing course(m_doc);
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* object = screen->Components.GetNext(pos);
        if (object != nullptr && DrawnInPrintRender(object->GetType())) {
            if (ShownBeforeDrawing(object->GetType())) {
                ShowForDrawing(*object, screen == m_current);
            }
            object->Draw(dc);
        }
    }
}

void CanvasRenderer::RenderScreen(CMetaMPage* screen, CDC* dc, int left, int top, int right, int bottom) {
    if (screen == nullptr || dc == nullptr) {
        return;
    }
    // The rectangle applies only to the background; the objects are drawn by their own coordinates
    // and the DC's mapping. The background is rendered afresh into a local bitmap, which leaves
    // the cached one and the selection alone. Without a background screen that step fails and only
    // the objects are drawn.
    if (!IsQuestionScreen(*screen) && m_options.showBackground) {
        CBitmap background;
        if (RenderBackgroundToBitmap(background, 0, 0)) {
            StretchBitmap(dc, background, left, top, right - left, bottom - top);
        }
    }
    DrawPageForPrint(screen, dc);
}

BOOL CanvasRenderer::RenderScreenBitmap(CMetaMPage* screen, CBitmap& out, int left, int top, int right,
                                        int bottom) {
    out.DeleteObject();
    const int width = right - left;
    const int height = bottom - top;
    if (screen == nullptr || width <= 0 || height <= 0) {
        return FALSE;
    }
    BitmapCanvas canvas(width, height);
    if (!canvas.ok()) {
        return FALSE;
    }
    {
        // The inner block ends render mode before the finished picture is copied out.
        ModeFlag render(m_renderMode);
        RenderScreen(screen, canvas.dc(), left, top, right, bottom);
    }
    return CopyInto(out, canvas.dc(), CSize(width, height), width, height, 0);
}

// Writes what the background picture depends on as one text, so that comparing two texts tells
// whether it changed. Something an object draws from but leaves out of DumpFields goes unnoticed
// by RefreshBackgroundBitmap.
std::string CanvasRenderer::BackgroundSignature() const {
    if (m_doc == nullptr || m_doc->BackgroundScreen == nullptr) {
        return std::string();
    }
    const CMetaMPage& screen = *m_doc->BackgroundScreen;
    const CSize page = PageSize();
    kv::TextFieldDump dump("");
    // The address tells a replaced background screen from the old one even when their contents are
    // equal.
    dump.Field("screen", static_cast<long long>(reinterpret_cast<std::uintptr_t>(&screen)));
    dump.Field("page", CRect(0, 0, page.cx, page.cy));
    dump.Colour("colour", BackgroundPageColour());
    // The look of the course name comes from the document, not from the objects' fields, so it has
    // to be added separately.
    const kv::CourseNameLook name = kv::CourseNameLookOf(*m_doc);
    dump.Field("courseName", name.Name);
    dump.Field("courseNameFont", name.Face);
    dump.Field("courseNameSize", name.Points);
    dump.Field("courseNameWeight", name.Weight);
    dump.Colour("courseNameColour", name.Colour);
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* object = screen.Components.GetNext(pos);
        dump.Field("object", static_cast<long long>(reinterpret_cast<std::uintptr_t>(object)));
        if (object != nullptr) {
            dump.Field("type", object->GetType());
            dump.Field("rect", object->GetRect());
            object->DumpFields(dump);
        }
    }
    return dump.Text();
}

BOOL CanvasRenderer::BuildBackgroundBitmap() {
    if (m_doc == nullptr || m_doc->BackgroundScreen == nullptr) {
        return FALSE;
    }
    ClearSelection();
    // Freeing also clears the signature, so a build that fails below leaves no bitmap and the next
    // refresh tries again.
    FreeBackgroundBitmap();
    const CSize page = PageSize();
    BitmapCanvas canvas(page.cx, page.cy);
    if (!canvas.ok()) {
        return FALSE;
    }
    RenderBackgroundPage(m_doc->BackgroundScreen, canvas.dc(), 0, 0);
    if (!CopyInto(m_background, canvas.dc(), page, page.cx, page.cy, 0)) {
        return FALSE;
    }
    // Taken after the rendering, so it describes the objects' fields as drawing left them.
    m_backgroundSignature = BackgroundSignature();
    return TRUE;
}

// TRUE means a new bitmap was built; FALSE covers both an up-to-date picture and a build that
// failed.
BOOL CanvasRenderer::RefreshBackgroundBitmap() {
    if (GetBackgroundBitmap() != nullptr && BackgroundSignature() == m_backgroundSignature) {
        return FALSE;
    }
    return BuildBackgroundBitmap();
}

void CanvasRenderer::FreeBackgroundBitmap() {
    m_background.DeleteObject();
    m_backgroundSignature.clear();
}

BOOL CanvasRenderer::RenderBackgroundToBitmap(CBitmap& out, int withoutBars, int withoutButtons) {
    if (m_doc == nullptr || m_doc->BackgroundScreen == nullptr) {
        return FALSE;
    }
    const CSize page = PageSize();
    BitmapCanvas canvas(page.cx, page.cy);
    if (!canvas.ok()) {
        return FALSE;
    }
    // RenderBackgroundPage takes the two flags in the opposite order, so they are swapped here on
    // purpose.
    RenderBackgroundPage(m_doc->BackgroundScreen, canvas.dc(), withoutButtons, withoutBars);
    return CopyInto(out, canvas.dc(), page, page.cx, page.cy, 0);
}

// While busy is set the bitmap is selected into a running rendering's DC and must be neither
// reused nor replaced. The size stays 0 by 0 until a bitmap exists, so a surface whose creation
// failed is replaced on the next call.
struct CanvasRenderer::PageSurface {
    CBitmap bitmap;
    CSize size{0, 0};
    bool busy = false;
};

BOOL CanvasRenderer::RenderWholeInto(CMetaMPage* screen, CBitmap& out, int width, int height) {
    out.DeleteObject();
    const CSize page = PageSize();
    if (page.cx <= 0 || page.cy <= 0) {
        return FALSE;
    }
    // A rendering inside a rendering (an object drawing a screen) takes a surface of its own.
    std::unique_ptr<PageSurface> nested;
    // A busy surface is left alone even when the page size has changed. Otherwise the kept one is
    // reused if its size still matches, and replaced if not.
    PageSurface* surface = m_pageSurface.get();
    if (surface != nullptr && surface->busy) {
        nested = std::make_unique<PageSurface>();
        surface = nested.get();
    } else if (surface == nullptr || surface->size != page) {
        m_pageSurface = std::make_unique<PageSurface>();
        surface = m_pageSurface.get();
    }
    // A fresh DC each time: no drawing state carries over from the last rendering, only the
    // pixels, which are painted over white (a screen's rendering paints its page white itself).
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    if (surface->bitmap.GetSafeHandle() == nullptr) {
        if (!surface->bitmap.CreateCompatibleBitmap(&dc, page.cx, page.cy)) {
            return FALSE;
        }
        surface->size = page;
    }
    ModeFlag busy(surface->busy);
    CBitmap* old = dc.SelectObject(&surface->bitmap);
    if (screen == nullptr) {
        // OnDraw whitens the page only when the background is shown, so without this fill the last
        // rendering's pixels could show through.
        dc.FillSolidRect(0, 0, page.cx, page.cy, RGB(255, 255, 255));
    }
    {
        // The block restores the DC before the copy, so clipping or mapping left by the objects
        // cannot distort what CopyInto reads.
        KeptState kept(&dc);
        if (screen == nullptr) {
            // OnDraw leaves the objects out only in render mode, which both callers switch on; the
            // next call then draws them.
            OnDraw(&dc, CRect(0, 0, page.cx, page.cy));
            DrawComponents(&dc);
        } else {
            RenderPage(screen, &dc);
        }
    }
    const BOOL ok = CopyInto(out, &dc, page, width, height, 0);
    // The kept bitmap must leave this DC so that the next rendering can select it into a new one.
    dc.SelectObject(old);
    return ok;
}

BOOL CanvasRenderer::RenderThumbnail(CMetaMPage* screen, CBitmap& out) {
    out.DeleteObject();
    const CSize page = PageSize();
    // The width is a divisor below, so an empty page has to be turned away first.
    if (page.cx <= 0 || page.cy <= 0) {
        return FALSE;
    }
    // An 800 by 600 page gives a height of 75; fractions are cut off, so 1000 by 667 gives 66.
    const int height = static_cast<int>(static_cast<double>(page.cy) / page.cx * kThumbnailWidth);
    ModeFlag frame(m_frameMode);
    ModeFlag render(m_renderMode);
    return RenderWholeInto(screen, out, kThumbnailWidth, height);
}

BOOL CanvasRenderer::RenderThumbnail2(CMetaMPage* screen, CBitmap& out) {
    out.DeleteObject();
    const CSize page = PageSize();
    if (page.cx <= 0 || page.cy <= 0) {
        return FALSE;
    }
    // A square page counts as tall and gives 170 by 190. Frame mode stays off, so a null screen is
    // painted with the background and grid the options ask for.
    const SIZE size = page.cx > page.cy ? kLargeThumbnailWide : kLargeThumbnailTall;
    ModeFlag render(m_renderMode);
    return RenderWholeInto(screen, out, size.cx, size.cy);
}
} // namespace kv::editor
