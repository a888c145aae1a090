// Image lists: each picture is kept as its own 32-bit bitmap with alpha; drags hand their
// picture to the drag-picture service.
#include "platform/ui/itemviews/ImageList.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/window/NativePeer.h"

#include <cairo.h>

#include <map>

// Builds lists of same-sized pictures from bitmap strips, draws them through cairo and tracks one
// drag at a time. CImageList owns a handle to this struct, and a shared map leads from the handle
// back to the object. Bitmaps coming in through creation, Add and Replace pass through Cut or
// CopyBitmap, so the list frees its own copies and leaves the source to its owner. Both draw
// methods end in DrawListImage. Drag state is shared by the whole process: BeginDrag must succeed
// before the other drag calls have any effect.
struct _IMAGELIST {
    int cx = 16;
    int cy = 16;
    // Kept so that a copied list gets the same flags; cutting and drawing here do not consult it.
    UINT flags = 0;
    // CLR_NONE means that no background is painted behind a picture.
    COLORREF background = CLR_NONE;
    std::vector<HBITMAP> images; // owned; null for an empty slot
};

namespace {
// Handle to owning object, for FromHandle. Being a function-local static, the map is built on
// first use, so it is ready even for a list created during static initialization.
std::map<HIMAGELIST, CImageList*>& Attached() {
    static std::map<HIMAGELIST, CImageList*> m;
    return m;
}

// Empties the list but leaves the struct alive, so Remove(-1) can go on using it; DeleteImageList
// deletes the struct afterwards.
void FreeImages(HIMAGELIST h) {
    for (HBITMAP b : h->images) {
        if (b) {
            DeleteObject(b);
        }
    }
    h->images.clear();
}

// Cuts a strip into pictures of the list's size; transparent where the mask is set, or where
// the colour equals key (when keyed).
std::vector<HBITMAP> Cut(HIMAGELIST h, HBITMAP strip, HBITMAP mask, bool keyed, COLORREF key) {
    // The caller owns the returned bitmaps. An empty result means that the strip could not be read
    // or that a width was not positive.
    std::vector<HBITMAP> out;
    kv::gfx::BitmapPixels px;
    if (!strip || !kv::gfx::ReadBitmapPixels(strip, px) || px.width <= 0 || h->cx <= 0) {
        return out;
    }
    // A mask or key sends even a single picture through the loop below, because its alpha has to
    // be worked out pixel by pixel.
    if (!mask && !keyed && px.width == h->cx && px.height == h->cy) {
        // One picture of the list's size: its pixels as read (opaque ones read with full alpha).
        px.hasAlpha = true;
        out.push_back(kv::gfx::CreateBitmapFromPixels(px));
        return out;
    }
    kv::gfx::BitmapPixels mp;
    // A mask is used when its size equals the strip's, which lets one byte offset address the same
    // pixel in both. A mask of another size is ignored.
    bool haveMask =
        mask && kv::gfx::ReadBitmapPixels(mask, mp) && mp.width == px.width && mp.height == px.height;
    // Leftover columns are dropped: a strip 70 wide cut at 16 gives 4 pictures and loses 6
    // columns. A strip narrower than one picture still gives one.
    int count = std::max(px.width / h->cx, 1);
    for (int n = 0; n < count; ++n) {
        kv::gfx::BitmapPixels one;
        one.width = h->cx;
        one.height = h->cy;
        one.hasAlpha = true;
        // Starting from zeros leaves whatever the strip does not cover fully transparent, such as
        // columns 10 to 15 when a strip 10 wide is cut at 16.
        one.bgra.assign(static_cast<size_t>(h->cx) * h->cy * 4, 0);
        for (int y = 0; y < h->cy && y < px.height; ++y) {
            for (int x = 0; x < h->cx; ++x) {
                int sx = n * h->cx + x;
                if (sx >= px.width) {
                    break;
                }
                // Four bytes per pixel, rows without padding. With a strip 64 wide, cx 16, n 1, x
                // 4 and y 2, sx is 20, so si is (2*64+20)*4 = 592 and di is (2*16+4)*4 = 144.
                size_t si = (static_cast<size_t>(y) * px.width + sx) * 4;
                size_t di = (static_cast<size_t>(y) * h->cx + x) * 4;
                std::uint8_t b = px.bgra[si];
                std::uint8_t g = px.bgra[si + 1];
                std::uint8_t r = px.bgra[si + 2];
                std::uint8_t a = px.hasAlpha ? px.bgra[si + 3] : 255;
                // The blue byte alone decides: above 127 counts as white, hence transparent.
                if (haveMask && mp.bgra[si] > 127) {
                    a = 0;
                }
                // The match is exact, so a shade that differs by one step from the key stays
                // visible.
                if (keyed && RGB(r, g, b) == key) {
                    a = 0;
                }
                one.bgra[di] = b;
                one.bgra[di + 1] = g;
                one.bgra[di + 2] = r;
                one.bgra[di + 3] = a;
            }
        }
        out.push_back(kv::gfx::CreateBitmapFromPixels(one));
    }
    return out;
}

// Gives null for a null or unreadable bitmap, so an empty slot stays empty when a list is copied.
HBITMAP CopyBitmap(HBITMAP b) {
    kv::gfx::BitmapPixels px;
    if (!b || !kv::gfx::ReadBitmapPixels(b, px)) {
        return nullptr;
    }
    return kv::gfx::CreateBitmapFromPixels(px);
}

// The image lists' drag: the picture goes to the drag-picture service.
struct DragState {
    bool dragging = false;
    CPoint hotSpot{0, 0};
    CPoint point{0, 0};
    HWND lock = nullptr;
    CImageList wrapper;
};
DragState& Drag() {
    static DragState d;
    return d;
}
// Not owned. Both this pointer and each function in the service may be null, so every call tests
// both first.
const kv::ui::DragPictureService* g_dragService = nullptr;
} // namespace

namespace kv::ui {
// Draws straight in cairo's coordinates; callers holding a device context add its viewport origin
// first. An index out of range, or a slot without a surface, draws nothing, not even the
// background.
void DrawListImage(HIMAGELIST list, int index, cairo_t* cr, int x, int y, UINT style) {
    if (!list || !cr || index < 0 || index >= static_cast<int>(list->images.size())) {
        return;
    }
    cairo_surface_t* s = kv::gfx::BitmapSurface(list->images[static_cast<size_t>(index)]);
    if (!s) {
        return;
    }
    cairo_save(cr);
    if (list->background != CLR_NONE && !(style & ILD_TRANSPARENT)) {
        COLORREF c = list->background;
        cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
        cairo_rectangle(cr, x, y, list->cx, list->cy);
        cairo_fill(cr);
    }
    cairo_set_source_surface(cr, s, x, y);
    cairo_paint(cr);
    if (style & (ILD_BLEND50 | ILD_BLEND25)) {
        // The selection colour over the picture's opaque pixels.
        COLORREF c = GetSysColor(COLOR_HIGHLIGHT);
        double alpha = (style & ILD_BLEND50) ? 0.5 : 0.25;
        cairo_set_source_rgba(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0, alpha);
        // The picture's own alpha serves as the mask, so the tint leaves transparent pixels
        // untouched. When both blend bits are set, the 50 percent one wins.
        cairo_mask_surface(cr, s, x, y);
    }
    cairo_restore(cr);
}

CSize ImageListSize(HIMAGELIST list) {
    return list ? CSize(list->cx, list->cy) : CSize(0, 0);
}

void SetDragPictureService(const DragPictureService* service) {
    // The pointer is stored, not the struct's contents, so the service must stay alive while it is
    // registered. Passing null unregisters it.
    g_dragService = service;
}

bool ImageListDragging() {
    return Drag().dragging;
}

// The new handle belongs to the caller, who can hand it to CImageList::Attach to have it freed
// with that object. The list takes its size from the bitmap.
HIMAGELIST ImageListFromBitmap(HBITMAP picture) {
    BITMAP bm{};
    if (!picture || !GetObject(kv::gdi::ToObj(picture), sizeof(bm), &bm)) {
        return nullptr;
    }
    auto* h = new _IMAGELIST;
    h->cx = bm.bmWidth;
    h->cy = bm.bmHeight;
    h->flags = ILC_COLOR32;
    h->images.push_back(CopyBitmap(picture));
    return h;
}
} // namespace kv::ui

CImageList::~CImageList() {
    DeleteImageList();
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int, int) {
    // The old list goes before the size is checked, so a call with a bad size leaves the object
    // without a list.
    DeleteImageList();
    if (cx <= 0 || cy <= 0) {
        return FALSE;
    }
    auto* h = new _IMAGELIST;
    h->cx = cx;
    h->cy = cy;
    h->flags = nFlags;
    return Attach(h);
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask) {
    HBITMAP strip = kv::gfx::LoadBitmapResource(nBitmapID);
    if (!strip) {
        return FALSE;
    }
    BITMAP bm{};
    GetObject(kv::gdi::ToObj(strip), sizeof(bm), &bm);
    // The strip's height becomes the picture height: a 64 by 15 strip with cx 16 gives four
    // pictures of 16 by 15.
    if (!Create(cx, bm.bmHeight, ILC_COLOR32 | ILC_MASK, 0, nGrow)) {
        DeleteObject(strip);
        return FALSE;
    }
    for (HBITMAP b : Cut(m_hImageList, strip, nullptr, crMask != CLR_NONE, crMask)) {
        m_hImageList->images.push_back(b);
    }
    // The cut pictures are separate bitmaps, so the strip is no longer needed.
    DeleteObject(strip);
    return TRUE;
}

BOOL CImageList::Create(CImageList* pImageList) {
    if (!pImageList || !pImageList->m_hImageList) {
        return FALSE;
    }
    HIMAGELIST src = pImageList->m_hImageList;
    if (!Create(src->cx, src->cy, src->flags, 0, 0)) {
        return FALSE;
    }
    m_hImageList->background = src->background;
    for (HBITMAP b : src->images) {
        // Empty slots are copied as null, which keeps every index the same in both lists.
        m_hImageList->images.push_back(CopyBitmap(b));
    }
    return TRUE;
}

BOOL CImageList::DeleteImageList() {
    // Detaching first removes the map entry and clears the member, so neither refers to the handle
    // once it is freed. With no list held, this returns FALSE and does nothing.
    HIMAGELIST h = Detach();
    if (!h) {
        return FALSE;
    }
    FreeImages(h);
    delete h;
    return TRUE;
}

// Takes ownership of the handle: the object frees it unless Detach gives it up first. The list
// held before is destroyed.
BOOL CImageList::Attach(HIMAGELIST hImageList) {
    if (!hImageList) {
        return FALSE;
    }
    DeleteImageList();
    m_hImageList = hImageList;
    Attached()[hImageList] = this;
    return TRUE;
}

HIMAGELIST CImageList::Detach() {
    HIMAGELIST h = m_hImageList;
    if (h) {
        auto it = Attached().find(h);
        // If the handle has since been attached to another object, the entry belongs to that
        // object and must stay.
        if (it != Attached().end() && it->second == this) {
            Attached().erase(it);
        }
    }
    m_hImageList = nullptr;
    return h;
}

CImageList* CImageList::FromHandle(HIMAGELIST hImageList) {
    // Uses find because indexing the map would insert an entry for an unknown handle.
    auto it = Attached().find(hImageList);
    return it == Attached().end() ? nullptr : it->second;
}

int CImageList::GetImageCount() const {
    return m_hImageList ? static_cast<int>(m_hImageList->images.size()) : 0;
}

BOOL CImageList::SetImageCount(UINT uNewCount) {
    if (!m_hImageList) {
        return FALSE;
    }
    auto& v = m_hImageList->images;
    while (v.size() > uNewCount) {
        if (v.back()) {
            DeleteObject(v.back());
        }
        v.pop_back();
    }
    // Growing adds null slots, which count as pictures and can be filled with Replace.
    v.resize(uNewCount, nullptr);
    return TRUE;
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask) {
    if (!m_hImageList || !pbmImage) {
        return -1;
    }
    auto pictures =
        Cut(m_hImageList, *pbmImage, pbmMask ? static_cast<HBITMAP>(*pbmMask) : nullptr, false, 0);
    if (pictures.empty()) {
        return -1;
    }
    // Taken before the insertion: with 3 pictures present, adding a strip of 4 returns 3 and the
    // new ones have indexes 3 to 6.
    int first = GetImageCount();
    m_hImageList->images.insert(m_hImageList->images.end(), pictures.begin(), pictures.end());
    return first;
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask) {
    if (!m_hImageList || !pbmImage) {
        return -1;
    }
    // CLR_NONE turns colour keying off, so the strip's own alpha decides.
    auto pictures = Cut(m_hImageList, *pbmImage, nullptr, crMask != CLR_NONE, crMask);
    if (pictures.empty()) {
        return -1;
    }
    int first = GetImageCount();
    m_hImageList->images.insert(m_hImageList->images.end(), pictures.begin(), pictures.end());
    return first;
}

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask) {
    if (!m_hImageList || !pbmImage || nImage < 0 || nImage >= GetImageCount()) {
        return FALSE;
    }
    auto pictures =
        Cut(m_hImageList, *pbmImage, pbmMask ? static_cast<HBITMAP>(*pbmMask) : nullptr, false, 0);
    if (pictures.empty()) {
        return FALSE;
    }
    // The old picture is freed only after the new one has been cut, so a failed call leaves the
    // slot as it was.
    HBITMAP& slot = m_hImageList->images[static_cast<size_t>(nImage)];
    if (slot) {
        DeleteObject(slot);
    }
    slot = pictures[0];
    // A wider strip yields several pictures but one slot takes just the first; the others must be
    // freed here.
    for (size_t i = 1; i < pictures.size(); ++i) {
        DeleteObject(pictures[i]);
    }
    return TRUE;
}

BOOL CImageList::Remove(int nImage) {
    if (!m_hImageList) {
        return FALSE;
    }
    if (nImage == -1) {
        FreeImages(m_hImageList);
        return TRUE;
    }
    if (nImage < 0 || nImage >= GetImageCount()) {
        return FALSE;
    }
    auto& v = m_hImageList->images;
    if (v[static_cast<size_t>(nImage)]) {
        DeleteObject(v[static_cast<size_t>(nImage)]);
    }
    // Later pictures move down by one: after removing index 2, the former 3 is drawn as 2.
    v.erase(v.begin() + nImage);
    return TRUE;
}

BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const {
    if (!m_hImageList || !pImageInfo || nImage < 0 || nImage >= GetImageCount()) {
        return FALSE;
    }
    // This is the list's own bitmap, not a copy, so the caller must not delete it. The rectangle
    // starts at 0,0 because each picture has its own bitmap.
    pImageInfo->hbmImage = m_hImageList->images[static_cast<size_t>(nImage)];
    pImageInfo->hbmMask = nullptr;
    pImageInfo->rcImage = CRect(0, 0, m_hImageList->cx, m_hImageList->cy);
    return TRUE;
}

COLORREF CImageList::SetBkColor(COLORREF cr) {
    if (!m_hImageList) {
        return CLR_NONE;
    }
    COLORREF old = m_hImageList->background;
    m_hImageList->background = cr;
    return old;
}

COLORREF CImageList::GetBkColor() const {
    return m_hImageList ? m_hImageList->background : CLR_NONE;
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) {
    if (!pDC || !m_hImageList || nImage < 0 || nImage >= GetImageCount()) {
        return FALSE;
    }
    cairo_t* cr = pDC->GetCairo();
    if (!cr) {
        return FALSE;
    }
    CPoint org = pDC->GetViewportOrg();
    kv::ui::DrawListImage(m_hImageList, nImage, cr, pt.x + org.x, pt.y + org.y, nStyle);
    return TRUE;
}

BOOL CImageList::DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF, UINT nStyle) {
    if (!pDC || !m_hImageList || nImage < 0 || nImage >= GetImageCount()) {
        return FALSE;
    }
    cairo_t* cr = pDC->GetCairo();
    if (!cr) {
        return FALSE;
    }
    CPoint org = pDC->GetViewportOrg();
    // The size clips and does not scale: a width of 8 on a list of 16 by 16 shows the left half. A
    // zero or negative extent falls back to the list's own.
    int w = sz.cx > 0 ? sz.cx : m_hImageList->cx;
    int hgt = sz.cy > 0 ? sz.cy : m_hImageList->cy;
    cairo_save(cr);
    cairo_rectangle(cr, pt.x + org.x, pt.y + org.y, w, hgt);
    cairo_clip(cr);
    if (clrBk != CLR_NONE && clrBk != CLR_DEFAULT) {
        pDC->FillSolidRect(pt.x, pt.y, w, hgt, clrBk);
    }
    // ILD_TRANSPARENT is forced so that the list's background colour does not paint over clrBk.
    kv::ui::DrawListImage(m_hImageList, nImage, cr, pt.x + org.x, pt.y + org.y, nStyle | ILD_TRANSPARENT);
    cairo_restore(cr);
    return TRUE;
}

BOOL CImageList::SetDragCursorImage(int, CPoint) {
    return TRUE;
}

BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot) {
    if (!m_hImageList || nImage < 0 || nImage >= GetImageCount()) {
        return FALSE;
    }
    // Closes a drag still in progress, so the service gets its end call before the next begin.
    // This happens even if reading the new picture then fails.
    EndDrag();
    kv::gfx::BitmapPixels picture;
    if (!kv::gfx::ReadBitmapPixels(m_hImageList->images[static_cast<size_t>(nImage)], picture)) {
        return FALSE;
    }
    DragState& d = Drag();
    d.dragging = true;
    d.hotSpot = ptHotSpot;
    if (g_dragService && g_dragService->begin) {
        g_dragService->begin(picture, ptHotSpot);
    }
    return TRUE;
}

// Harmless without a drag: the service hears of the end only if one was in progress.
void CImageList::EndDrag() {
    DragState& d = Drag();
    if (d.dragging && g_dragService && g_dragService->end) {
        g_dragService->end();
    }
    d.dragging = false;
    d.lock = nullptr;
}

BOOL CImageList::DragEnter(CWnd* pWndLock, CPoint point) {
    DragState& d = Drag();
    if (!d.dragging) {
        return FALSE;
    }
    d.lock = pWndLock ? pWndLock->m_hWnd : nullptr;
    d.point = point;
    // Without a service the call still succeeds, as the state has been recorded; with one, its
    // answer is returned.
    return g_dragService && g_dragService->enter ? g_dragService->enter(pWndLock, point) : TRUE;
}

BOOL CImageList::DragLeave(CWnd* pWndLock) {
    if (!Drag().dragging) {
        return FALSE;
    }
    return g_dragService && g_dragService->leave ? g_dragService->leave(pWndLock) : TRUE;
}

BOOL CImageList::DragMove(CPoint pt) {
    DragState& d = Drag();
    if (!d.dragging) {
        return FALSE;
    }
    d.point = pt;
    return g_dragService && g_dragService->move ? g_dragService->move(pt) : TRUE;
}

BOOL CImageList::DragShowNolock(BOOL bShow) {
    if (!Drag().dragging) {
        return FALSE;
    }
    return g_dragService && g_dragService->show ? g_dragService->show(bShow != FALSE) : TRUE;
}

// Returns null outside a drag. The object is part of the static drag state, so the caller must not
// delete it; either output pointer may be null.
CImageList* CImageList::GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot) {
    DragState& d = Drag();
    if (!d.dragging) {
        return nullptr;
    }
    if (lpPoint) {
        *lpPoint = d.point;
    }
    if (lpPointHotSpot) {
        *lpPointHotSpot = d.hotSpot;
    }
    return &d.wrapper;
}

BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy) {
    if (!himl) {
        return FALSE;
    }
    if (cx) {
        *cx = himl->cx;
    }
    if (cy) {
        *cy = himl->cy;
    }
    return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST himl) {
    return himl ? static_cast<int>(himl->images.size()) : 0;
}
