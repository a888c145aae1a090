// The About box: the program's picture and its version with the time of day it was built.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/dialogs/Dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    CString m_strVersion;

    // "<version> (<hhmmss>)" from a version text and a build time written "hh:mm:ss".
    static CString FormatVersionText(const CString& version, const char* buildTime);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    CBitmap m_picture;
};
