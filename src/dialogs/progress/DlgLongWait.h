// A box without a caption that shows one fixed message while a long step runs. The text is set
// before Create; the caller shows the window, does its work and destroys it.
#pragma once

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_LONG_WAIT = 336;
constexpr int IDC_LONG_WAIT_TEXT = 1561;

class CDlgLongWait : public CDialog {
public:
    using CDialog::Create;
    explicit CDlgLongWait(CWnd* pOwner = nullptr);

    // Only a text stored before Create is shown.
    void SetText(const CString& text) { m_strText = text; }
    // A top-level window without a parent.
    BOOL Create();

    CStatic m_text;
    CString m_strText;
    CWnd* m_pOwner;

protected:
    BOOL OnInitDialog() override;
};
