// The progress window of long operations: a status line over a bar, no caption, no buttons,
// nothing to cancel. The caller works without a message loop between the calls, so opening,
// each status text and each step paint the window at once.
#pragma once

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_PROGRESS = 323;
constexpr int IDC_PROGRESS_BAR = 1490;
constexpr int IDC_PROGRESS_STATUS = 1491;

class CDlgProgress : public CDialog {
public:
    explicit CDlgProgress(CWnd* pParent = nullptr);
    ~CDlgProgress() override;

    // The range of the bar; only a range set before Open is used.
    void SetRange(int lower, int upper);
    // Makes the window, shows it centred on the parent (the desktop without one) and paints it.
    BOOL Open(CWnd* pParent);
    // Without a window (never opened, or closed) these three do nothing.
    void SetStatusText(const CString& text);
    // One unit along the range; the bar stays full once it reaches the upper bound.
    void StepIt();
    void Close();

    int m_nUpper = 100;
    int m_nLower = 0;
    CStatic m_status;
    CProgressCtrl m_progress;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
