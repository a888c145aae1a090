// "Next Button Delay": whether the Next button is disabled for some seconds at each screen, and
// a countdown timer with its position.
#pragma once

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"

class CKestrovaDoc;

constexpr UINT IDD_NEXT_BUTTON_DELAY = 468;
constexpr int IDC_DELAY_DISABLE = 1479;
constexpr int IDC_DELAY_SECONDS = 1325;
constexpr int IDC_DELAY_TIMER = 1611;
constexpr int IDC_DELAY_LEFT = 1326;
constexpr int IDC_DELAY_TOP = 1666;
constexpr int IDC_DELAY_LEFT_SPIN = 1815;
constexpr int IDC_DELAY_TOP_SPIN = 1816;

class CDlgNextButtonDelay : public CDialog {
public:
    explicit CDlgNextButtonDelay(CWnd* pParent = nullptr);

    int m_bDisable = 0;
    int m_nSeconds = 7;
    int m_bTimer = 0;
    int m_nLeft = 15;
    int m_nTop = 4;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnDisable();
    afx_msg void OnTimer();
    DECLARE_MESSAGE_MAP()

private:
    void EnableControls();
    CSpinButtonCtrl m_leftSpin;
    CSpinButtonCtrl m_topSpin;
};

namespace kv {
// The Next panel's "Delay...": the dialog filled from the course (the timer position proposed
// from the Next button's table entry, scaled), and on OK only the values stored back. TRUE for OK.
BOOL RunNextButtonDelay(CKestrovaDoc& doc, CWnd* parent);
} // namespace kv
