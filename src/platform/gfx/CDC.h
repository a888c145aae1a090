// CDC: the device context. Everything the program draws goes through it: windows, memory bitmaps
// (thumbnails, screen pictures), and printed pages (PDF).
//
// Targets (the backend seam): a memory DC draws into the cairo image surface of its selected CBitmap;
// a window DC draws through a cairo context that the window layer attaches (AttachCairo); a PDF DC
// (CPdfDC) draws onto cairo PDF pages. Device units are pixels at 96 DPI for screen and memory DCs.
// Raster operations that read the destination (ROP codes, SetROP2 modes other than R2_COPYPEN,
// FloodFill, GetPixel, InvertRect) are exact on image surfaces; on other targets the inverting modes
// are drawn with cairo's difference operator, FloodFill fails and GetPixel answers CLR_INVALID.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/gfx/SysColors.h"

#include <memory>
#include <vector>

typedef struct _cairo cairo_t;

namespace kv::gfx {
struct DcState;
struct DcTarget;
} // namespace kv::gfx

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A memory DC compatible with dc (or with the screen when dc is null); it starts with a 1 x 1
    // monochrome bitmap selected.
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    // The window layer's seam: draw through cr (its current matrix maps device units to the window).
    // The DC does not take ownership; width and height give the device size.
    BOOL AttachCairo(cairo_t* cr, int width, int height);
    void DetachCairo();
    // Cairo context of the target, for the window layer (null without a target).
    cairo_t* GetCairo() const;
    // Non-null while the DC has a target (the framework's handle test).
    const void* GetSafeHdc() const;
    CDC* GetAttribDC() { return this; }
    BOOL IsPrinting() const;

    // Printing (PDF DCs); other DCs answer -1 (SP_ERROR).
    virtual int StartDoc(LPCTSTR docName);
    virtual int StartPage();
    virtual int EndPage();
    virtual int EndDoc();
    virtual int AbortDoc();

    int GetDeviceCaps(int index) const;

    // Objects
    HGDIOBJ SelectObject(HGDIOBJ h);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    // Selecting a region sets the clip region (a copy); answers the region's complexity.
    int SelectObject(CRgn* rgn);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;
    // TRUE while a memory DC still has the 1 x 1 bitmap it was created with.
    BOOL HasInitialBitmap() const;

    // Attributes
    COLORREF SetTextColor(COLORREF c);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF c);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    int SetROP2(int mode);
    int GetROP2() const;
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const;
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const;
    int SetArcDirection(int dir);
    int GetArcDirection() const;
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const;
    CPoint SetBrushOrg(int x, int y);
    CPoint SetBrushOrg(POINT p) { return SetBrushOrg(p.x, p.y); }
    CPoint GetBrushOrg() const;

    // Coordinates
    int SetMapMode(int mode);
    int GetMapMode() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT p) { return SetWindowOrg(p.x, p.y); }
    CPoint OffsetWindowOrg(int dx, int dy);
    CPoint GetWindowOrg() const;
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE s) { return SetWindowExt(s.cx, s.cy); }
    CSize GetWindowExt() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const;
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE s) { return SetViewportExt(s.cx, s.cy); }
    CSize GetViewportExt() const;
    void LPtoDP(POINT* pts, int count = 1) const;
    void LPtoDP(RECT* r) const;
    void LPtoDP(SIZE* s) const;
    void DPtoLP(POINT* pts, int count = 1) const;
    void DPtoLP(RECT* r) const;
    void DPtoLP(SIZE* s) const;

    int SaveDC();
    BOOL RestoreDC(int saved);

    // Clipping (regions in logical units, kept in device units)
    int SelectClipRgn(CRgn* rgn);
    int SelectClipRgn(CRgn* rgn, int mode);
    int IntersectClipRect(int l, int t, int r, int b);
    int IntersectClipRect(const RECT* r) { return IntersectClipRect(r->left, r->top, r->right, r->bottom); }
    int ExcludeClipRect(int l, int t, int r, int b);
    int ExcludeClipRect(const RECT* r) { return ExcludeClipRect(r->left, r->top, r->right, r->bottom); }
    int GetClipBox(RECT* r) const;
    BOOL PtVisible(int x, int y) const;
    BOOL PtVisible(POINT p) const { return PtVisible(p.x, p.y); }
    BOOL RectVisible(const RECT* r) const;

    // Lines and figures
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    CPoint GetCurrentPosition() const;
    BOOL Polyline(const POINT* pts, int count);
    BOOL PolylineTo(const POINT* pts, int count);
    BOOL Polygon(const POINT* pts, int count);
    BOOL PolyPolygon(const POINT* pts, const int* counts, int polyCount);
    BOOL Rectangle(int l, int t, int r, int b);
    BOOL Rectangle(const RECT* r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    BOOL RoundRect(int l, int t, int r, int b, int w, int h);
    BOOL RoundRect(const RECT* r, POINT p) {
        return RoundRect(r->left, r->top, r->right, r->bottom, p.x, p.y);
    }
    BOOL Ellipse(int l, int t, int r, int b);
    BOOL Ellipse(const RECT* r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
    BOOL Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2);
    BOOL ArcTo(int l, int t, int r, int b, int x1, int y1, int x2, int y2);
    BOOL ArcTo(const RECT* r, POINT start, POINT end) {
        return ArcTo(r->left, r->top, r->right, r->bottom, start.x, start.y, end.x, end.y);
    }
    BOOL Pie(int l, int t, int r, int b, int x1, int y1, int x2, int y2);
    BOOL Chord(int l, int t, int r, int b, int x1, int y1, int x2, int y2);

    // Areas
    void FillRect(const RECT* r, CBrush* brush);
    void FillRect(const RECT* r, HBRUSH brush);
    // Fills with the colour; like the framework, leaves that colour as the background colour.
    void FillSolidRect(const RECT* r, COLORREF c);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF c);
    void FrameRect(const RECT* r, CBrush* brush);
    void InvertRect(const RECT* r);
    void Draw3dRect(const RECT* r, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    BOOL DrawEdge(RECT* r, UINT edge, UINT flags);
    BOOL DrawFrameControl(RECT* r, UINT type, UINT state);
    void DrawFocusRect(const RECT* r);
    BOOL FillRgn(CRgn* rgn, CBrush* brush);
    BOOL FrameRgn(CRgn* rgn, CBrush* brush, int w, int h);
    BOOL InvertRgn(CRgn* rgn);
    BOOL PaintRgn(CRgn* rgn);

    // Pixels
    COLORREF SetPixel(int x, int y, COLORREF c);
    COLORREF SetPixel(POINT p, COLORREF c) { return SetPixel(p.x, p.y, c); }
    BOOL SetPixelV(int x, int y, COLORREF c) { return SetPixel(x, y, c) != CLR_INVALID; }
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT p) const { return GetPixel(p.x, p.y); }
    // Fills with the current brush from (x, y) up to pixels of the border colour.
    BOOL FloodFill(int x, int y, COLORREF border);
    BOOL ExtFloodFill(int x, int y, COLORREF c, UINT type);

    // Blits
    BOOL PatBlt(int x, int y, int w, int h, DWORD rop);
    BOOL BitBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, DWORD rop);
    BOOL StretchBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, int ws, int hs, DWORD rop);
    // Copies the source scaled, leaving out the pixels of the transparent colour.
    BOOL TransparentBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, int ws, int hs,
                        UINT transparent);
    // Composes the source over the destination by its alpha channel, times constAlpha / 255.
    BOOL AlphaBlend(int x, int y, int w, int h, CDC* src, int xs, int ys, int ws, int hs, BYTE constAlpha);

    // Text
    BOOL TextOut(int x, int y, const CString& text);
    BOOL TextOut(int x, int y, LPCTSTR text, int count);
    BOOL ExtTextOut(int x, int y, UINT options, const RECT* r, const CString& text, const int* dx = nullptr);
    // Lays the text out in the rectangle by the DT_* flags; answers the text's height (with DT_VCENTER or
    // DT_BOTTOM, the offset from the top to the bottom of the text). DT_CALCRECT measures only.
    int DrawText(const CString& text, RECT* r, UINT format);
    int DrawText(LPCTSTR text, int count, RECT* r, UINT format);
    CSize GetTextExtent(const CString& text) const;
    CSize GetTextExtent(LPCTSTR text, int count) const;
    CSize GetOutputTextExtent(const CString& text) const { return GetTextExtent(text); }
    BOOL GetTextMetrics(TEXTMETRIC* tm) const;
    BOOL GetOutputTextMetrics(TEXTMETRIC* tm) const { return GetTextMetrics(tm); }
    int GetTextFace(CString& face) const;

protected:
    // The PDF backend installs its target here.
    void SetTarget(std::shared_ptr<kv::gfx::DcTarget> target);
    kv::gfx::DcTarget* Target() const { return m_target.get(); }

private:
    friend struct kv::gfx::DcState;
    std::shared_ptr<kv::gfx::DcTarget> m_target;
    std::unique_ptr<kv::gfx::DcState> m_state;
    std::vector<std::unique_ptr<kv::gfx::DcState>> m_saved;
    HGDIOBJ m_ownBitmap = nullptr; // a memory DC's initial 1 x 1 bitmap
};

// A CDC that draws PDF pages (the print surface). Page size in points (1/72 inch); device units are
// dots at the given resolution, so GetDeviceCaps(HORZRES) is the page width in dots.
class CPdfDC : public CDC {
public:
    CPdfDC() = default;
    ~CPdfDC() override;
    BOOL Create(const CString& path, double pageWidthPt, double pageHeightPt, int dpi = 300);
    int StartDoc(LPCTSTR docName) override;
    int StartPage() override;
    int EndPage() override;
    // Finishes the document and writes the file; -1 when it cannot be written.
    int EndDoc() override;
    int AbortDoc() override;

private:
    CString m_path;
    bool m_inPage = false;
};

// The framework's paint-time double buffer: draws into a memory bitmap and copies it to the target
// DC when destroyed.
class CMemDC {
public:
    CMemDC(CDC& target, const RECT& area);
    ~CMemDC();
    CDC& GetDC() { return m_mem; }
    CDC* operator->() { return &m_mem; }

private:
    CDC& m_target;
    CRect m_area;
    CDC m_mem;
    CBitmap m_bitmap;
    CBitmap* m_old = nullptr;
};
