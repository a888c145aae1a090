// The painting of the editing canvas and the screen renderers: the page under the objects (white
// page, custom background colour, the cached background screen stretched under every other screen,
// the 40-pixel grid, the window colour outside the page, the etched frame of thumbnails), the shown
// objects in z-order, and screens rendered into bitmaps for thumbnails, printing, screen pictures
// and publishing. Headless: the canvas window owns one and adds what needs windows through the
// two hooks.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"

#include <memory>
#include <string>
#include <vector>

class CComponentBase;
class CKestrovaDoc;
class CMetaMPage;

namespace kv::editor {
constexpr COLORREF kOutsidePageColour = RGB(193, 215, 245);
constexpr COLORREF kGridColour = RGB(200, 200, 200);
constexpr int kGridStep = 40;
constexpr int kThumbnailWidth = 100;
constexpr SIZE kLargeThumbnailWide = {190, 170};
constexpr SIZE kLargeThumbnailTall = {170, 190};

// The Edit view's choices the painting follows.
struct CanvasOptions {
    bool showBackground = true; // View > Background
    bool grid = false;
};

class CanvasRenderer {
public:
    CanvasRenderer();
    virtual ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    void SetDocument(CKestrovaDoc* doc) { m_doc = doc; }
    CKestrovaDoc* GetDocument() const { return m_doc; }
    void SetCurrentScreen(CMetaMPage* screen) { m_current = screen; }
    CMetaMPage* GetCurrentScreen() const { return m_current; }
    CanvasOptions& Options() { return m_options; }

    // The objects the canvas shows, bottom first (not owned).
    void SetShownComponents(const std::vector<CComponentBase*>& objects) { m_shown = objects; }
    void SetShownComponents(const CMetaMPage& screen);
    std::vector<CComponentBase*>& Shown() { return m_shown; }

    // Paints the page into dc; client is the visible area in page coordinates.
    void OnDraw(CDC* dc, const CRect& client);
    // The shown objects in z-order: in render mode those the canvas render draws, otherwise the
    // objects without a window (windowed ones through RepaintWindow), then the overlays.
    void DrawComponents(CDC* dc);

    void DrawPageComponents(CMetaMPage* screen, CDC* dc, int withoutButtons, int withoutBars);
    void RenderPage(CMetaMPage* screen, CDC* dc);
    void RenderBackgroundPage(CMetaMPage* screen, CDC* dc, int withoutButtons, int withoutBars);
    void DrawPageForPrint(CMetaMPage* screen, CDC* dc);
    void RenderScreen(CMetaMPage* screen, CDC* dc, int left, int top, int right, int bottom);
    // out takes a new (right - left) by (bottom - top) bitmap of the screen; FALSE leaves it empty.
    BOOL RenderScreenBitmap(CMetaMPage* screen, CBitmap& out, int left, int top, int right, int bottom);

    // Renders the background screen into the cached bitmap (nothing without a background screen).
    BOOL BuildBackgroundBitmap();
    // Rebuilds the cached bitmap only when the background screen changed since it was built.
    BOOL RefreshBackgroundBitmap();
    void FreeBackgroundBitmap();
    CBitmap* GetBackgroundBitmap() { return m_background.GetSafeHandle() ? &m_background : nullptr; }
    // The background screen for publishing: withoutBars (B) comes first, as its callers pass it.
    BOOL RenderBackgroundToBitmap(CBitmap& out, int withoutBars, int withoutButtons);

    // 100 pixels wide, H/W * 100 high, with an etched frame and no background picture or grid; a null
    // screen paints the canvas itself.
    BOOL RenderThumbnail(CMetaMPage* screen, CBitmap& out);
    // 190 by 170 (170 by 190 for a page higher than wide), stretched whatever the proportion.
    BOOL RenderThumbnail2(CMetaMPage* screen, CBitmap& out);

    bool InFrameMode() const { return m_frameMode; }
    bool InRenderMode() const { return m_renderMode; }

protected:
    // Window layer hook: repaint an object's edit window now.
    virtual bool RepaintWindow(CComponentBase& /*object*/) { return false; }
    // Called when building the cached bitmap clears the selection.
    virtual void ClearSelection() {}

private:
    CSize PageSize() const;
    COLORREF BackgroundPageColour() const;
    std::string BackgroundSignature() const;
    // Renders the screen (null: the canvas itself) at page size and stretches the page into out,
    // width by height, on a white ground.
    BOOL RenderWholeInto(CMetaMPage* screen, CBitmap& out, int width, int height);

    // The page-size surface thumbnails are rendered on, kept from one rendering to the next.
    struct PageSurface;
    std::unique_ptr<PageSurface> m_pageSurface;

    CKestrovaDoc* m_doc = nullptr;
    CMetaMPage* m_current = nullptr;
    CanvasOptions m_options;
    std::vector<CComponentBase*> m_shown;
    CBitmap m_background;
    std::string m_backgroundSignature;
    bool m_frameMode = false;
    bool m_renderMode = false;
};
} // namespace kv::editor
