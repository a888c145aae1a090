// "Element Properties": the top, left, width and height of a page object in course-page pixels,
// always kept inside the page. Preview moves the target window by message 0x13AA; the caller
// applies the numbers after OK and puts its window back after Cancel.
#pragma once

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"

// Message 0x13AA: move and resize an edit window; lParam a WINDOWPOS of the new rectangle.
constexpr UINT WM_MOVE_RESIZE_ELEMENT = WM_USER + 4010;

constexpr UINT IDD_ELEMENT_PROPERTIES = 382;
constexpr int IDC_ELEMENT_TOP = 1325;
constexpr int IDC_ELEMENT_LEFT = 1326;
constexpr int IDC_ELEMENT_WIDTH = 1666;
constexpr int IDC_ELEMENT_HEIGHT = 1716;
constexpr int IDC_ELEMENT_TOP_SPIN = 1714;
constexpr int IDC_ELEMENT_LEFT_SPIN = 1715;
constexpr int IDC_ELEMENT_WIDTH_SPIN = 1717;
constexpr int IDC_ELEMENT_HEIGHT_SPIN = 1718;
constexpr int IDC_ELEMENT_PREVIEW = 1101;

class CDlgElementProperties : public CDialog {
public:
    explicit CDlgElementProperties(CWnd* pParent = nullptr);

    CWnd* m_pTargetWnd = nullptr;
    int m_nTop = 0;
    int m_nLeft = 0;
    int m_nWidth;
    int m_nHeight;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPreview();
    // Reads the numbers, keeps them in the page and shows them again; FALSE when one is no number.
    BOOL ReadAndKeepInPage();

    CSpinButtonCtrl m_topSpin;
    CSpinButtonCtrl m_leftSpin;
    CSpinButtonCtrl m_widthSpin;
    CSpinButtonCtrl m_heightSpin;
    DECLARE_MESSAGE_MAP()
};
