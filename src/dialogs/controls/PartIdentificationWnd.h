// A picture with up to ten label boxes over it, each moved and resized with a rectangle tracker.
// A picture larger than the window scrolls (own scroll bars), and the boxes move with it. The
// window never owns the bitmap.
#pragma once

#include "dialogs/layout/PictureWindowLayout.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/ui/tracker/RectTracker.h"
#include "platform/ui/window/Wnd.h"

#include <array>
#include <memory>

class CPartIdentificationWnd : public CWnd {
public:
    CPartIdentificationWnd();
    ~CPartIdentificationWnd() override;

    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr) override;

    virtual void PlaceImage();
    virtual void SetBitmap(HBITMAP bitmap);
    virtual void SetLabelRect(int i, const RECT& rect);
    // Draws the trackers of the boxes in use, first moving any box that left the picture.
    virtual void LayoutLabels(CDC* pDC);
    // Paints the background and the picture and updates the scroll bars; TRUE.
    virtual BOOL DrawContent(CDC* pDC);

    RECT* GetLabelRect(int i) { return &m_rcLabels[static_cast<size_t>(i)]; }
    int GetFittedWidth(int left, int top, int right, int bottom) const;
    int GetFittedHeight(int left, int top, int right, int bottom) const;
    void ScrollContent(int dx, int dy);
    void ApplyScrollOffset();
    // Moves each box in use that left the picture back onto it, as the next paint would.
    void KeepLabelsOnPicture();
    CRectTracker* GetTracker(int i) const { return m_pTrackers[static_cast<size_t>(i)].get(); }

    static constexpr UINT kTrackerStyle =
        CRectTracker::dottedLine | CRectTracker::hatchedBorder | CRectTracker::resizeInside;

    HBITMAP m_hBitmap = nullptr;
    CRect m_rcCreate;
    CRect m_rcPicture;
    std::array<CRect, kv::dialogs::kLabelBoxes> m_rcLabels;
    std::array<std::unique_ptr<CRectTracker>, kv::dialogs::kLabelBoxes> m_pTrackers;
    int m_nLabels = 1;
    CSize m_sizePicture;
    CSize m_sizeFirst;
    BOOL m_bFirstBitmap = TRUE;
    BOOL m_bHScroll = FALSE;
    BOOL m_bVScroll = FALSE;
    int m_nScrollY = 0;
    int m_nScrollX = 0;
    BOOL m_bReduceToFit = TRUE;
    BOOL m_bReduced = FALSE;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

protected:
    CSize BitmapSize() const;
    void RenewTracker(int i);
    void UpdateScrollBars();
    void Scroll(int bar, UINT code, UINT thumb);
};
