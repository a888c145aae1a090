// CGdiObject and its kinds: CPen, CBrush, CFont, CBitmap, CRgn. Each owns its handle and deletes it
// when destroyed (unless detached). FromHandle gives the object attached to a handle, or a temporary
// wrapper that lives until kv::gfx::DeleteTempGdiObjects (called by the window layer when idle).
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/Gdi.h"

// Puts pens, brushes, fonts, bitmaps and regions behind C++ objects, so that a handle's lifetime
// follows the object that holds it. The derived classes add no data of their own. Their inline
// creators call the global GDI function, pass the new handle through kv::gdi::ToObj and give it to
// Attach in the base, whose result they return. Typed conversions cast the one base handle back,
// which lets an object stand wherever GDI expects its kind of handle.
class CDC;

class CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    // Copying is disabled because two objects holding the same handle would both delete it.
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // Null until a handle is attached. The getter and conversions read it directly, so an empty
    // object passes a null handle on to GDI.
    HGDIOBJ m_hObject = nullptr;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }
    BOOL Attach(HGDIOBJ h);
    // The returned handle becomes the caller's to delete.
    HGDIOBJ Detach();
    BOOL DeleteObject();
    // The :: is required, since an unqualified name would find this method and not the global
    // function. The buffer must be the structure that fits the kind of object held, and size its
    // length in bytes.
    int GetObject(int size, void* buffer) const { return ::GetObject(m_hObject, size, buffer); }
    UINT GetObjectType() const { return ::GetObjectType(m_hObject); }
    BOOL CreateStockObject(int index);
    static CGdiObject* FromHandle(HGDIOBJ h);

protected:
    bool m_temporary = false;
    friend struct TempObjects;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    // The constructor drops the result of CreatePen. Code that must know whether creation worked
    // should default-construct the pen and call CreatePen itself.
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    CPen(int style, int width, const LOGBRUSH* brush, int styleCount = 0, const DWORD* styles = nullptr) {
        CreatePen(style, width, brush, styleCount, styles);
    }
    BOOL CreatePen(int style, int width, COLORREF color) {
        return Attach(kv::gdi::ToObj(::CreatePen(style, width, color)));
    }
    // The third argument picks the overload: a colour goes to the global CreatePen, a LOGBRUSH
    // pointer to ExtCreatePen. When styles is given, it must hold styleCount entries.
    BOOL CreatePen(int style, int width, const LOGBRUSH* brush, int styleCount = 0,
                   const DWORD* styles = nullptr) {
        return Attach(kv::gdi::ToObj(::ExtCreatePen(static_cast<DWORD>(style), static_cast<DWORD>(width),
                                                    brush, static_cast<DWORD>(styleCount), styles)));
    }
    BOOL CreatePenIndirect(const LOGPEN* lp) { return Attach(kv::gdi::ToObj(::CreatePenIndirect(lp))); }
    int GetLogPen(LOGPEN* lp) const { return GetObject(sizeof(LOGPEN), lp); }
    operator HPEN() const { return reinterpret_cast<HPEN>(m_hObject); }
    // The cast is unchecked here and in the other FromHandle methods, so the handle type passed in
    // is all that ties the object to its kind.
    static CPen* FromHandle(HPEN h) { return static_cast<CPen*>(CGdiObject::FromHandle(kv::gdi::ToObj(h))); }
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    // Marked explicit because COLORREF is a plain integer, which would otherwise turn into a brush
    // wherever one is expected.
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }
    BOOL CreateSolidBrush(COLORREF color) { return Attach(kv::gdi::ToObj(::CreateSolidBrush(color))); }
    BOOL CreateHatchBrush(int hatch, COLORREF color) {
        return Attach(kv::gdi::ToObj(::CreateHatchBrush(hatch, color)));
    }
    // The parameter says class CBitmap because that class is only defined further down.
    BOOL CreatePatternBrush(class CBitmap* bitmap);
    BOOL CreateBrushIndirect(const LOGBRUSH* lb) { return Attach(kv::gdi::ToObj(::CreateBrushIndirect(lb))); }
    BOOL CreateSysColorBrush(int index);
    int GetLogBrush(LOGBRUSH* lb) const { return GetObject(sizeof(LOGBRUSH), lb); }
    operator HBRUSH() const { return reinterpret_cast<HBRUSH>(m_hObject); }
    static CBrush* FromHandle(HBRUSH h) {
        return static_cast<CBrush*>(CGdiObject::FromHandle(kv::gdi::ToObj(h)));
    }
};

class CFont : public CGdiObject {
public:
    BOOL CreateFontIndirect(const LOGFONT* lf) { return Attach(kv::gdi::ToObj(::CreateFontIndirect(lf))); }
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, LPCTSTR face);
    // pointSize in tenths of a point, at the device's vertical resolution (96 without a device).
    BOOL CreatePointFont(int pointSize, LPCTSTR face, CDC* dc = nullptr);
    BOOL CreatePointFontIndirect(const LOGFONT* lf, CDC* dc = nullptr);
    int GetLogFont(LOGFONT* lf) const { return GetObject(sizeof(LOGFONT), lf); }
    operator HFONT() const { return reinterpret_cast<HFONT>(m_hObject); }
    static CFont* FromHandle(HFONT h) {
        return static_cast<CFont*>(CGdiObject::FromHandle(kv::gdi::ToObj(h)));
    }
};

class CBitmap : public CGdiObject {
public:
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
        return Attach(kv::gdi::ToObj(::CreateBitmap(width, height, planes, bitsPerPixel, bits)));
    }
    // A device bitmap (no alpha channel) of the size, black; a monochrome DC gives a monochrome bitmap.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // Discardable bitmaps get no special treatment; the result is an ordinary compatible bitmap.
    BOOL CreateDiscardableBitmap(CDC* dc, int width, int height) {
        return CreateCompatibleBitmap(dc, width, height);
    }
    // A bitmap resource of the program, through the loader the application registered.
    BOOL LoadBitmap(UINT id);
    int GetBitmap(BITMAP* bm) const { return GetObject(sizeof(BITMAP), bm); }
    CSize GetBitmapDimension() const;
    operator HBITMAP() const { return reinterpret_cast<HBITMAP>(m_hObject); }
    static CBitmap* FromHandle(HBITMAP h) {
        return static_cast<CBitmap*>(CGdiObject::FromHandle(kv::gdi::ToObj(h)));
    }
};

class CRgn : public CGdiObject {
public:
    BOOL CreateRectRgn(int l, int t, int r, int b) {
        return Attach(kv::gdi::ToObj(::CreateRectRgn(l, t, r, b)));
    }
    BOOL CreateRectRgnIndirect(const RECT* r) { return Attach(kv::gdi::ToObj(::CreateRectRgnIndirect(r))); }
    BOOL CreateEllipticRgn(int l, int t, int r, int b) {
        return Attach(kv::gdi::ToObj(::CreateEllipticRgn(l, t, r, b)));
    }
    BOOL CreateEllipticRgnIndirect(const RECT* r) {
        return Attach(kv::gdi::ToObj(::CreateEllipticRgnIndirect(r)));
    }
    BOOL CreateRoundRectRgn(int l, int t, int r, int b, int w, int h) {
        return Attach(kv::gdi::ToObj(::CreateRoundRectRgn(l, t, r, b, w, h)));
    }
    BOOL CreatePolygonRgn(const POINT* pts, int count, int mode) {
        return Attach(kv::gdi::ToObj(::CreatePolygonRgn(pts, count, mode)));
    }
    // Stores the result in the region this object already holds, so one must have been created
    // first. The return value is a region kind, not a BOOL: an empty result gives NULLREGION,
    // which is nonzero, and failure gives ERROR, which is zero.
    int CombineRgn(const CRgn* a, const CRgn* b, int mode) {
        return ::CombineRgn(*this, a ? HRGN(*a) : nullptr, b ? HRGN(*b) : nullptr, mode);
    }
    // Copies the shape, not the handle, so both objects keep their own region. This one must
    // already hold a region, for example from CreateRectRgn(0, 0, 0, 0).
    int CopyRgn(const CRgn* src) {
        return ::CombineRgn(*this, src ? HRGN(*src) : nullptr, nullptr, RGN_COPY);
    }
    void SetRectRgn(int l, int t, int r, int b) { ::SetRectRgn(*this, l, t, r, b); }
    // Unlike EqualRgn, which accepts null, this reads through r at once, so r must point to a
    // rectangle.
    void SetRectRgn(const RECT* r) { ::SetRectRgn(*this, r->left, r->top, r->right, r->bottom); }
    int OffsetRgn(int dx, int dy) { return ::OffsetRgn(*this, dx, dy); }
    int OffsetRgn(POINT p) { return ::OffsetRgn(*this, p.x, p.y); }
    int GetRgnBox(RECT* box) const { return ::GetRgnBox(*this, box); }
    BOOL PtInRegion(int x, int y) const { return ::PtInRegion(*this, x, y); }
    BOOL PtInRegion(POINT p) const { return ::PtInRegion(*this, p.x, p.y); }
    BOOL RectInRegion(const RECT* r) const { return ::RectInRegion(*this, r); }
    // A null argument compares as not equal.
    BOOL EqualRgn(const CRgn* o) const { return o && ::EqualRgn(*this, *o); }
    operator HRGN() const { return reinterpret_cast<HRGN>(m_hObject); }
    static CRgn* FromHandle(HRGN h) { return static_cast<CRgn*>(CGdiObject::FromHandle(kv::gdi::ToObj(h))); }
};

namespace kv::gfx {
// Frees the temporary wrappers made by FromHandle (the framework does this when the program is idle).
void DeleteTempGdiObjects();
} // namespace kv::gfx
