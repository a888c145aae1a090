// The "Flipcard" dialog: the text side of a picture that turns over when the learner clicks it,
// with its font, size, colours, alignment, border and the side shown first. OK takes the text
// (the card is a flip card when it is not empty); Clear, after its question, empties the card and
// ends with its own result; Cancel ends with IDCANCEL. The caller copies the values back on OK
// and on Clear only.
#pragma once

#include "platform/ui/controls/Controls.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/controls/FontFaceCombo.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_FLIPCARD = 465;
constexpr int IDC_FLIP_TEXT = 1325;
constexpr int IDC_FLIP_FONT = 1073;
constexpr int IDC_FLIP_TEXT_COLOUR = 1046;
constexpr int IDC_FLIP_SIZE = 1044;
constexpr int IDC_FLIP_ALIGN = 1809;
constexpr int IDC_FLIP_BACKGROUND = 1021;
constexpr int IDC_FLIP_ADD_BORDER = 1060;
constexpr int IDC_FLIP_BORDER_COLOUR = 1702;
constexpr int IDC_FLIP_BORDER_COLOUR_LABEL = 1052;
constexpr int IDC_FLIP_THICKNESS = 1812;
constexpr int IDC_FLIP_THICKNESS_LABEL = 1814;
constexpr int IDC_FLIP_TEXT_FIRST = 1611;
constexpr int IDC_FLIP_VALIGN = 1616;
constexpr int IDC_FLIP_CLEAR = 1813;
// The result of a dialog closed by Clear (answered Yes).
constexpr int kFlipcardCleared = IDC_FLIP_CLEAR;

class CDlgFlipcard : public CDialog {
public:
    explicit CDlgFlipcard(CWnd* pParent = nullptr);

    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBackground = RGB(255, 255, 255);
    COLORREF m_crBorder = RGB(0, 0, 0);
    CString m_strBorderThickness = u"2";
    CString m_strAlign = u"left";
    CString m_strVAlign = u"middle";
    int m_bAddBorder = 1;
    int m_bTextFirst = 0;
    CString m_strFont = u"Arial";
    CString m_strFontSize = u"12";
    int m_bIsFlipcard = 0;
    CString m_strText;

    CEdit m_text;
    CFontFaceComboBox m_font;
    CComboBox m_size;
    CComboBox m_align;
    CComboBox m_valign;
    CComboBox m_thickness;
    CMFCColorButton m_textColour;
    CMFCColorButton m_backgroundColour;
    CMFCColorButton m_borderColour;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnFontChange();
    afx_msg void OnSizeChange();
    afx_msg void OnAlignChange();
    afx_msg void OnVAlignChange();
    afx_msg void OnThicknessChange();
    afx_msg void OnTextColour();
    afx_msg void OnBackgroundColour();
    afx_msg void OnBorderColour();
    afx_msg void OnAddBorder();
    afx_msg void OnTextFirst();
    afx_msg void OnClear();
    DECLARE_MESSAGE_MAP()

private:
    void EnableBorder();
};
