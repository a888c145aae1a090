// "Textbox Format": a text box's background (on or off, colour, transparency), inner margins,
// border (style, colour, thickness) and rounded corners. Margins, borders and corners each take one
// value for all four sides or four values. The caller fills the fields, runs the dialog and takes
// them back after OK; the dialog only keeps them consistent.
#pragma once

#include "platform/gfx/Gdi.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_TEXTBOX_FORMAT = 472;
constexpr UINT IDB_TEXTBOX_MARGINS = 573;
constexpr UINT IDB_TEXTBOX_BORDERS = 574;
constexpr UINT IDB_TEXTBOX_CORNERS = 575;

constexpr int IDC_TBF_BACK_COLOUR = 1021;
constexpr int IDC_TBF_BORDER_COLOUR = 1702;
constexpr int IDC_TBF_MARGIN_ALL = 1330;
constexpr int IDC_TBF_MARGIN_LEFT = 1331;
constexpr int IDC_TBF_MARGIN_RIGHT = 1332;
constexpr int IDC_TBF_MARGIN_TOP = 1333;
constexpr int IDC_TBF_MARGIN_BOTTOM = 1334;
constexpr int IDC_TBF_BORDER_ALL = 1325;
constexpr int IDC_TBF_BORDER_LEFT = 1326;
constexpr int IDC_TBF_BORDER_RIGHT = 1327;
constexpr int IDC_TBF_BORDER_TOP = 1328;
constexpr int IDC_TBF_BORDER_BOTTOM = 1329;
// The spins of the margins and borders: this base plus the edit's offset from 1325.
constexpr int IDC_TBF_SPIN_BASE = 1340;
constexpr int IDC_TBF_STYLE = 1616;
// The margin, border and corner pictures.
constexpr int IDC_TBF_PICTURE_FIRST = 1960;
constexpr int IDC_TBF_BACKGROUND = 1268;
constexpr int IDC_TBF_TRANSPARENCY = 1843;
constexpr int IDC_TBF_TRANSPARENCY_TEXT = 1666;
constexpr int IDC_TBF_ROUNDED = 1678;
constexpr int IDC_TBF_RADIUS_ALL = 2116;
constexpr int IDC_TBF_RADIUS_TOP_LEFT = 2119;
constexpr int IDC_TBF_RADIUS_TOP_RIGHT = 2121;
constexpr int IDC_TBF_RADIUS_BOTTOM_LEFT = 2123;
constexpr int IDC_TBF_RADIUS_BOTTOM_RIGHT = 2125;
constexpr int IDC_TBF_MARGINS_EQUAL = 1741;
constexpr int IDC_TBF_MARGINS_DIFFERENT = 1836;
constexpr int IDC_TBF_BORDERS_EQUAL = 1808;
constexpr int IDC_TBF_BORDERS_DIFFERENT = 1831;
constexpr int IDC_TBF_CORNERS_EQUAL = 1935;
constexpr int IDC_TBF_CORNERS_DIFFERENT = 2118;

class CDlgTextboxFormat : public CDialog {
public:
    explicit CDlgTextboxFormat(CWnd* pParent = nullptr);

    COLORREF m_crBackground = RGB(255, 255, 255);
    COLORREF m_crBorder = RGB(130, 140, 255);
    CString m_strBorderStyle = u"none";
    int m_bBordersEqual = 1;
    int m_bMarginsEqual = 1;
    int m_bNoBackground = 1;
    int m_bBackgroundRequired = 0;
    int m_bCornersEqual = 1;
    int m_nMarginAll = 0;
    int m_nMarginLeft = 0;
    int m_nMarginRight = 0;
    int m_nMarginTop = 0;
    int m_nMarginBottom = 0;
    int m_nBorderAll = 0;
    int m_nBorderLeft = 0;
    int m_nBorderRight = 0;
    int m_nBorderTop = 0;
    int m_nBorderBottom = 0;
    int m_bBackground = 0;
    int m_nTransparency = 0;
    int m_bRoundedCorners = 0;
    int m_nRadiusAll = 0;
    int m_nRadiusTopLeft = 0;
    int m_nRadiusTopRight = 0;
    int m_nRadiusBottomLeft = 0;
    int m_nRadiusBottomRight = 0;

    CMFCColorButton m_backColour;
    CMFCColorButton m_borderColour;
    CComboBox m_style;
    CSliderCtrl m_slider;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnBackground();
    afx_msg void OnBackColour();
    afx_msg void OnBorderColour();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnStyleChange();
    afx_msg void OnMarginsEqual();
    afx_msg void OnMarginsDifferent();
    afx_msg void OnBordersEqual();
    afx_msg void OnBordersDifferent();
    afx_msg void OnCornersEqual();
    afx_msg void OnCornersDifferent();
    afx_msg void OnMarginAllChange();
    afx_msg void OnBorderAllChange();
    afx_msg void OnRadiusAllChange();
    afx_msg void OnRounded();
    DECLARE_MESSAGE_MAP()

private:
    bool StyleIsNone() const;
    void EnableControl(int id, bool enable);
    // An edit and the spin beside it.
    void EnableNumber(int id, bool enable);
    void EnableMargins();
    void EnableBorders();
    void EnableCorners();
    // Reads the number edits without complaint: an edit that holds no whole number keeps its value.
    void ReadNumbers();
    void ShowNumbers();

    CBitmap m_pictures[3];
    bool m_showing = false;
};
