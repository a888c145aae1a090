// "Edit media" of an audio object (CDlgUpdateAudio) and of the older media object
// (CDlgUpdateVideo): the file with its playback flags, no checks.
#pragma once

#include "platform/ui/dialogs/Dialog.h"

class CDlgUpdateAudio : public CDialog {
public:
    // The second argument is kept for callers and not used.
    CDlgUpdateAudio(CWnd* owner = nullptr, int unused = 0);

    CString m_strFile;
    int m_bAutoStart = 0;
    int m_bLoop = 0;
    int m_bDisplayButtons = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBrowse();
    DECLARE_MESSAGE_MAP()
};

class CDlgUpdateVideo : public CDialog {
public:
    explicit CDlgUpdateVideo(CWnd* owner = nullptr);

    CString m_strFile;
    int m_bAutoStart = 0;
    int m_bDisplayController = 0;
    int m_bLoop = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBrowse();
    DECLARE_MESSAGE_MAP()
};
