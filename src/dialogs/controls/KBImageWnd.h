// The Ken Burns preview: the picture fitted to the view, label box 0 as the effect's frame with an
// aspect-keeping tracker, and up to twelve numbered pan markers the author drags.
#pragma once

#include "dialogs/controls/PartIdentificationWnd.h"
#include "dialogs/layout/KenBurnsLayout.h"
#include "platform/gfx/CGdiObject.h"

#include <array>
#include <memory>

class CKBImageWnd;

// Bitmaps of the marker numbers 1 to 12.
constexpr UINT IDB_PAN_MARKER_FIRST = 396;

class CWndPanMarker : public CWnd {
public:
    CWndPanMarker(CKBImageWnd* preview, int number);
    void LoadMarkerBitmap();
    void SetMarkerRect(const RECT& rect) { m_rect = rect; }
    const CRect& GetMarkerRect() const { return m_rect; }
    int GetNumber() const { return m_number; }
    virtual void DrawMarker(CDC* pDC);

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CKBImageWnd* m_preview;
    int m_number;
    CBitmap m_bitmap;
    BOOL m_loaded = FALSE;
    CRect m_rect;
    BOOL m_dragging = FALSE;
    CPoint m_grab;
};

class CKBImageWnd : public CPartIdentificationWnd {
public:
    CKBImageWnd();
    ~CKBImageWnd() override;

    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr) override;
    void PlaceImage() override;
    // Takes the picture and owns it (a replaced one is deleted).
    void SetBitmap(HBITMAP bitmap) override;
    void SetLabelRect(int i, const RECT& rect) override {
        (void)i;
        SetImageRect(rect, FALSE);
    }
    void LayoutLabels(CDC* pDC) override;
    BOOL DrawContent(CDC* pDC) override;

    // The frame; fromRecord converts a stored frame by the picture's scale.
    void SetImageRect(const RECT& frame, BOOL fromRecord);
    const CRect& GetImageRect() const { return m_rcLabels[0]; }
    void SetEffect(int effect);
    void SetPanKind(int kind);
    void SetMarkerCount(int n);
    int GetMarkerCount() const { return m_nMarkers; }
    void SaveMarkerRects();
    void ClampMarkerRect(RECT& marker) const;
    CWndPanMarker* GetMarker(int k) const { return m_markers[static_cast<size_t>(k)].get(); }
    CRect& MarkerRect(int k) { return m_rcMarkers[static_cast<size_t>(k)]; }
    void SetMarkerRect(int k, const RECT& rect);

    CSize m_sizeDisplayed;
    CSize m_sizeBitmap;
    BOOL m_bFit = TRUE;
    BOOL m_bScaled = FALSE;
    int m_nEffect = 0;
    int m_nPanKind = 2;
    CSize m_sizeView;

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    bool FrameShown() const { return m_nEffect != 0 && m_nEffect != 6 && m_nEffect != 7; }
    void RenewFrameTracker();
    void MakeMarker(int k);
    kv::dialogs::KenBurnsPicture Layout();

    BOOL m_bFirstPicture = TRUE;
    std::array<std::unique_ptr<CWndPanMarker>, kv::dialogs::kMaxPanMarkers> m_markers;
    int m_nMarkers = 1;
    std::array<CRect, kv::dialogs::kMaxPanMarkers> m_rcMarkers;
};
