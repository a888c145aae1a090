// Buttons beyond the standard ones: CBitmapButton (four pictures: up, down, focused, disabled),
// the feature pack's CMFCButton (face and text colours, flat styles, a picture, a hand cursor,
// a tooltip) and CMFCColorButton (shows a colour and drops a palette down; the parent hears
// BN_CLICKED once a colour was chosen).
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/controls/Controls.h"

#include <memory>

class CToolTipCtrl;

class CBitmapButton : public CButton {
    DECLARE_DYNAMIC(CBitmapButton)

public:
    // Bitmap resources; 0 leaves a state without its own picture (the up picture is used).
    BOOL LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel = 0, UINT nIDBitmapResourceFocus = 0,
                     UINT nIDBitmapResourceDisabled = 0);
    // Takes over the dialog's button nID (the pictures are loaded with LoadBitmaps).
    BOOL AutoLoad(UINT nID, CWnd* pParent);
    // Sizes the button to its up picture.
    void SizeToContent();
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

    CBitmap m_bitmap;
    CBitmap m_bitmapSel;
    CBitmap m_bitmapFocus;
    CBitmap m_bitmapDisabled;

protected:
    void PreSubclassWindow() override;
};

class CMFCButton : public CButton {
    DECLARE_DYNAMIC(CMFCButton)

public:
    enum FlatStyle { BUTTONSTYLE_3D, BUTTONSTYLE_FLAT, BUTTONSTYLE_SEMIFLAT, BUTTONSTYLE_NOBORDERS };
    enum AlignStyle { ALIGN_LEFT, ALIGN_RIGHT, ALIGN_CENTER };

    CMFCButton();
    ~CMFCButton() override;

    FlatStyle m_nFlatStyle = BUTTONSTYLE_3D;
    AlignStyle m_nAlignStyle = ALIGN_CENTER;
    BOOL m_bTransparent = FALSE;
    BOOL m_bDrawFocus = TRUE;
    BOOL m_bRightImage = FALSE;
    BOOL m_bTopImage = FALSE;

    void SetFaceColor(COLORREF crFace, BOOL bRepaint = TRUE);
    COLORREF GetFaceColor() const { return m_face; }
    void SetTextColor(COLORREF clrText);
    void SetTextHotColor(COLORREF clrTextHot);
    // The pointer shows a hand over the button.
    void SetMouseCursorHand();
    void SetTooltip(LPCTSTR lpszToolTipText);
    // A picture beside the text (the caller keeps ownership unless bAutoDestroy).
    void SetImage(HBITMAP hBitmap, BOOL bAutoDestroy = TRUE, HBITMAP hBitmapHot = nullptr);
    void SetImage(UINT uiBmpResId, UINT uiBmpHotResId = 0);
    void SizeToContent(BOOL bVCenter = FALSE);
    static void EnableWindowsTheming(BOOL bEnable = TRUE);
    BOOL IsPressed() const { return m_pressed; }
    BOOL IsHighlighted() const { return m_hot; }
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

protected:
    // TRUE when the button draws itself instead of showing the toolkit's button.
    virtual bool DrawsItself() const;
    void UpdateLook();
    void PreSubclassWindow() override;
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

protected:
    COLORREF m_face = static_cast<COLORREF>(-1);
    COLORREF m_text = static_cast<COLORREF>(-1);
    COLORREF m_textHot = static_cast<COLORREF>(-1);
    bool m_handCursor = false;
    HBITMAP m_image = nullptr;
    HBITMAP m_imageHot = nullptr;
    BOOL m_ownImage = FALSE;
    BOOL m_pressed = FALSE;
    BOOL m_hot = FALSE;
    CString m_tooltip;
    std::unique_ptr<CToolTipCtrl> m_tip;
};

class CMFCColorButton : public CMFCButton {
    DECLARE_DYNAMIC(CMFCColorButton)

public:
    CMFCColorButton();
    ~CMFCColorButton() override;

    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_color; }
    COLORREF GetAutomaticColor() const { return m_colorAutomatic; }
    void EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable = TRUE);
    void EnableOtherButton(LPCTSTR lpszLabel, BOOL bAltColorDlg = TRUE, BOOL bEnable = TRUE);
    void SetColumnsNumber(int nColumns) { m_nColumns = nColumns; }

    BOOL m_bAutoSetFocus = TRUE;

protected:
    bool DrawsItself() const override { return false; }
    void PreSubclassWindow() override;
    afx_msg BOOL OnClicked();
    DECLARE_MESSAGE_MAP()

private:
    void MakeSwatch();
    COLORREF m_color = 0;
    COLORREF m_colorAutomatic = 0;
    CString m_strAutomatic;
    CString m_strOther;
    BOOL m_bAutomatic = FALSE;
    BOOL m_bOther = FALSE;
    int m_nColumns = 8;
    CBitmap m_swatch;
};
