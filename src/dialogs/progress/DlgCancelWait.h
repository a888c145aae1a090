// A small modeless window with one message and a Cancel button, shown while another program runs.
// The caller pumps events between its checks; Cancel only raises the flag, the caller ends the
// window.
#pragma once

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_CANCEL_WAIT = 397;
constexpr int IDC_CANCEL_WAIT_TEXT = 1761;

class CDlgCancelWait : public CDialog {
public:
    using CDialog::Create;
    CDlgCancelWait() = default;

    // Only a text stored before Create is shown.
    void SetText(const CString& text) { m_strText = text; }
    // A top-level window without a parent.
    BOOL Create();
    BOOL IsCancelled() const { return m_bCancelled; }

    CStatic m_text;
    CString m_strText;
    BOOL m_bCancelled = FALSE;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override { m_bCancelled = TRUE; }
};
