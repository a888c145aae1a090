// CImageList: a row of same-sized pictures with transparency, drawn by index; the lists, trees,
// tab controls and toolbars show their images from one. The drag functions move a picture with
// the pointer while something is dragged.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/window/Handles.h"
#include "platform/ui/window/WinStructs.h"

class CDC;
class CWnd;

constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR = 0x0000;
constexpr UINT ILC_COLOR4 = 0x0004;
constexpr UINT ILC_COLOR8 = 0x0008;
constexpr UINT ILC_COLOR16 = 0x0010;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;

constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;
constexpr UINT ILD_MASK = 0x0010;
constexpr UINT ILD_BLEND25 = 0x0002;
constexpr UINT ILD_FOCUS = ILD_BLEND25;
constexpr UINT ILD_BLEND50 = 0x0004;
constexpr UINT ILD_SELECTED = ILD_BLEND50;
constexpr UINT ILD_BLEND = ILD_BLEND50;

constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

struct IMAGEINFO {
    HBITMAP hbmImage = nullptr;
    HBITMAP hbmMask = nullptr;
    RECT rcImage{};
};

class CImageList {
public:
    CImageList() = default;
    virtual ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST m_hImageList = nullptr;

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // From a bitmap resource cut into pictures cx wide; crMask marks the transparent colour.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL Create(CImageList* pImageList);
    BOOL DeleteImageList();
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }
    BOOL Attach(HIMAGELIST hImageList);
    HIMAGELIST Detach();
    // The object attached to the handle, or nullptr.
    static CImageList* FromHandle(HIMAGELIST hImageList);

    int GetImageCount() const;
    BOOL SetImageCount(UINT uNewCount);
    // Appends the pictures of a strip (cut at the list's width); set bits of the mask (white) are
    // transparent. Returns the index of the first new picture, -1 on failure.
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    int Add(CBitmap* pbmImage, COLORREF crMask);
    BOOL Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask);
    // Removes one picture, or all with -1.
    BOOL Remove(int nImage);
    BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const;
    COLORREF SetBkColor(COLORREF cr);
    COLORREF GetBkColor() const;
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
    BOOL DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg, UINT nStyle);
    BOOL SetDragCursorImage(int nDrag, CPoint ptHotSpot);

    // Dragging: BeginDrag picks the picture, DragEnter shows it at pt (in pWndLock's client
    // coordinates, the screen's when null), DragMove follows the pointer, DragLeave hides it and
    // EndDrag ends the drag. The picture is shown by the drag-picture service.
    BOOL BeginDrag(int nImage, CPoint ptHotSpot);
    static void EndDrag();
    static BOOL DragEnter(CWnd* pWndLock, CPoint point);
    static BOOL DragLeave(CWnd* pWndLock);
    static BOOL DragMove(CPoint pt);
    static BOOL DragShowNolock(BOOL bShow);
    static CImageList* GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot);
};

BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy);
int ImageList_GetImageCount(HIMAGELIST himl);

namespace kv::ui {
// What shows the picture of the image lists' drags (the desktop layer's drag image registers
// itself); without one the drag functions keep their state and show nothing.
struct DragPictureService {
    bool (*begin)(const kv::gfx::BitmapPixels& picture, CPoint hotSpot);
    bool (*enter)(CWnd* pWndLock, CPoint point);
    bool (*move)(CPoint point);
    bool (*leave)(CWnd* pWndLock);
    bool (*show)(bool show);
    void (*end)();
};
void SetDragPictureService(const DragPictureService* service);
// Whether an image list drag is in progress (BeginDrag to EndDrag).
bool ImageListDragging();
// A new image list of one picture: the given bitmap (copied).
HIMAGELIST ImageListFromBitmap(HBITMAP picture);
} // namespace kv::ui
