/*
 * Ties wrapper objects to raw GDI handles and creates brushes, fonts and bitmaps on top of them.
 * Creation functions pass a new handle to Attach, which records the wrapper in a process-wide map
 * guarded by a mutex; Detach removes that record, and DeleteObject also frees the handle.
 * FromHandle goes the other way: it answers the recorded wrapper or makes a temporary one that
 * does not own its handle. Temporary wrappers live until DeleteTempGdiObjects runs, so pointers to
 * them must not be kept beyond that call.
 */
#include "platform/gfx/CGdiObject.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/GdiObjects.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>

// The permanent map only points at wrappers owned elsewhere; the temporary map owns its wrappers,
// though not their handles.
struct TempObjects {
    std::mutex mutex;
    std::unordered_map<HGDIOBJ, CGdiObject*> permanent;
    std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>> temporary;
};

namespace {
TempObjects& Maps() {
    // Allocated once and never freed, so wrappers with static lifetime can still unregister when
    // they are destroyed at exit.
    static TempObjects* m = new TempObjects();
    return *m;
}
} // namespace

// A temporary wrapper only borrows its handle, so destroying it must leave the GDI object alive.
CGdiObject::~CGdiObject() {
    if (!m_temporary) {
        DeleteObject();
    }
}

// A null handle fails and leaves the current object in place, so creation functions can pass their
// result on unchecked. Otherwise an owned object is deleted before the new handle replaces it.
BOOL CGdiObject::Attach(HGDIOBJ h) {
    if (!h) {
        return FALSE;
    }
    if (m_hObject && !m_temporary) {
        DeleteObject();
    }
    m_hObject = h;
    if (!m_temporary) {
        std::lock_guard lock(Maps().mutex);
        Maps().permanent[h] = this;
    }
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = m_hObject;
    if (h && !m_temporary) {
        std::lock_guard lock(Maps().mutex);
        auto it = Maps().permanent.find(h);
        // Two wrappers can hold the same handle, such as a stock object, and the later Attach
        // takes the map entry. The earlier one must not erase it.
        if (it != Maps().permanent.end() && it->second == this) {
            Maps().permanent.erase(it);
        }
    }
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) {
        return FALSE;
    }
    // Detaching first drops the map entry before the handle is freed, so a reused handle value
    // cannot lead FromHandle to this wrapper.
    HGDIOBJ h = Detach();
    return ::DeleteObject(h);
}

BOOL CGdiObject::CreateStockObject(int index) {
    HGDIOBJ h = ::GetStockObject(index);
    if (!h) {
        return FALSE;
    }
    // Stock objects are shared: deleting them does nothing.
    return Attach(h);
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ h) {
    if (!h) {
        return nullptr;
    }
    TempObjects& m = Maps();
    {
        std::lock_guard lock(m.mutex);
        if (auto it = m.permanent.find(h); it != m.permanent.end()) {
            return it->second;
        }
        if (auto it = m.temporary.find(h); it != m.temporary.end()) {
            return it->second.get();
        }
    }
    std::unique_ptr<CGdiObject> w;
    // The handle's type picks the wrapper class, so the result can be cast to CPen, CBrush and so
    // on.
    switch (::GetObjectType(h)) {
    case OBJ_PEN:
        w = std::make_unique<CPen>();
        break;
    case OBJ_BRUSH:
        w = std::make_unique<CBrush>();
        break;
    case OBJ_FONT:
        w = std::make_unique<CFont>();
        break;
    case OBJ_BITMAP:
        w = std::make_unique<CBitmap>();
        break;
    case OBJ_REGION:
        w = std::make_unique<CRgn>();
        break;
    default:
        w = std::make_unique<CGdiObject>();
        break;
    }
    // Must be set before the wrapper can be destroyed, or its destructor would delete the borrowed
    // handle.
    w->m_temporary = true;
    w->m_hObject = h;
    CGdiObject* p = w.get();
    std::lock_guard lock(m.mutex);
    m.temporary[h] = std::move(w);
    return p;
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap) {
    return bitmap ? Attach(kv::gdi::ToObj(::CreatePatternBrush(*bitmap))) : FALSE;
}

// The colour is read once here; a later change of the system colour does not reach the brush.
BOOL CBrush::CreateSysColorBrush(int index) {
    return Attach(kv::gdi::ToObj(::CreateSolidBrush(::GetSysColor(index))));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCTSTR face) {
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    for (int i = 0; face && face[i] && i < LF_FACESIZE - 1; ++i) {
        lf.lfFaceName[i] = face[i];
    }
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR face, CDC* dc) {
    LOGFONT lf;
    // Holds tenths of a point for now; CreatePointFontIndirect converts it.
    lf.lfHeight = pointSize;
    lf.lfCharSet = DEFAULT_CHARSET;
    for (int i = 0; face && face[i] && i < LF_FACESIZE - 1; ++i) {
        lf.lfFaceName[i] = face[i];
    }
    return CreatePointFontIndirect(&lf, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* plf, CDC* dc) {
    if (!plf) {
        return FALSE;
    }
    LOGFONT lf = *plf;
    int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    // Tenths of a point to device pixels, then to logical units of the device context.
    POINT pt{0, MulDiv(lf.lfHeight, dpi, 720)};
    POINT org{0, 0};
    if (dc) {
        dc->DPtoLP(&pt);
        dc->DPtoLP(&org);
    }
    // Subtracting the mapped origin cancels any origin offset, leaving a pure length. The negative
    // sign asks for character height rather than cell height, whichever way the y axis runs. For
    // 12 points, 120 * 96 / 720 gives 16 pixels, so -16 when units are pixels; at 300 DPI it is
    // 50.
    lf.lfHeight = -std::abs(pt.y - org.y);
    return CreateFontIndirect(&lf);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    // Unlike the framework, a fresh memory DC (with its initial 1 x 1 bitmap) gives a colour bitmap;
    // only a DC with a monochrome bitmap selected by the program gives a monochrome one.
    CBitmap* current = dc ? dc->GetCurrentBitmap() : nullptr;
    BITMAP bm;
    // With no DC or no selected bitmap the test fails and a 32-bit bitmap is made.
    if (current && current->GetBitmap(&bm) && bm.bmBitsPixel == 1 && !dc->HasInitialBitmap()) {
        return CreateBitmap(width, height, 1, 1, nullptr);
    }
    cairo_surface_t* s = kv::gdi::NewSurface(width, height, false);
    if (!s) {
        return FALSE;
    }
    // Device bitmaps start black, with opaque pixels.
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return Attach(kv::gdi::Register(std::make_shared<kv::gdi::Bitmap>(s, 32)));
}

BOOL CBitmap::LoadBitmap(UINT id) {
    return Attach(kv::gdi::ToObj(kv::gfx::LoadBitmapResource(id)));
}

CSize CBitmap::GetBitmapDimension() const {
    BITMAP bm;
    if (!GetBitmap(&bm)) {
        return {};
    }
    return {bm.bmWidth, bm.bmHeight};
}

namespace kv::gfx {
void DeleteTempGdiObjects() {
    // Declared outside the locked block so that the wrappers are destroyed after the mutex is
    // released.
    std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>> doomed;
    {
        std::lock_guard lock(Maps().mutex);
        doomed.swap(Maps().temporary);
    }
}
} // namespace kv::gfx
