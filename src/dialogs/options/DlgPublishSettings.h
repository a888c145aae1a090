// "Publish settings": for each of four publish targets, the default location (the folder beside
// the course) or a folder of the author's. OK needs a folder for every target that does not use
// the default location.
#pragma once

#include "platform/ui/dialogs/Dialog.h"

class CDlgPublishSettings : public CDialog {
public:
    explicit CDlgPublishSettings(CWnd* pParent = nullptr);

    int m_bWebDefault = 0;
    int m_bStandaloneDefault = 0;
    int m_bLMSDefault = 0;
    int m_bLANDefault = 0;
    CString m_strLMSFolder;
    CString m_strStandaloneFolder;
    CString m_strWebFolder;
    CString m_strLANFolder;
    // The application's last publish folder: where a browser starts for a target without a
    // folder, and what a chosen folder becomes. May be null.
    CString* m_pLastPublishFolder = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDefaultClicked(UINT id);
    void OnBrowse(UINT id);
    void ShowTarget(int target);
    DECLARE_MESSAGE_MAP()
};
