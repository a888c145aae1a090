// The dialogs that add or edit a Flash movie, an animated GIF and a social comments box.
#pragma once

#include "platform/ui/controls/Controls.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/dialogs/Dialog.h"

class DlgAddFlash : public CCmdUIDialog {
public:
    explicit DlgAddFlash(CWnd* owner = nullptr);

    // The public members carry the presets in and the entered values out; what a caller does not
    // set keeps the default given here.
    CString m_strFilter;
    int m_bAutoStart = 0;
    int m_bLoop = 0;
    CString m_strWindowMode;
    CString m_strFile;
    int m_nVersion = 8;
    CString m_strFlashVars;
    CString m_strTitle;
    COLORREF m_crBackground = RGB(255, 255, 255);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The private control wrappers can be attached once the window and its controls exist, so
    // their setup cannot move to the constructor.
    BOOL OnInitDialog() override;
    // A version outside 6 to 10 becomes 8.
    void OnOK() override;
    void OnBrowse();
    void OnVersionChange();
    void OnColour();
    DECLARE_MESSAGE_MAP()

private:
    // Wrappers stay private and values public, so a caller works with plain members that remain
    // readable after the window is gone.
    CComboBox m_modes;
    CSpinButtonCtrl m_spin;
    CMFCColorButton m_colour;
};

class CDlgAddGIF : public CDialog {
public:
    explicit CDlgAddGIF(CWnd* owner = nullptr);

    CString m_strFilter;
    CString m_strFile;
    CString m_strAltText;
    CString m_strTitle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnBrowse();
    DECLARE_MESSAGE_MAP()
};

class CDlgAddFacebookComments : public CDialog {
public:
    explicit CDlgAddFacebookComments(CWnd* owner = nullptr);

    // Shared by all instances; pointer and text are both const, and the definition belongs in
    // exactly one source file.
    static const char16_t* const kHelpText;

    // White, 0x00FFFFFF as a COLORREF.
    COLORREF m_crBackground = RGB(255, 255, 255);
    CString m_strTitle = u"Add Facebook Comments";
    CString m_strURL;
    int m_nPosts = 10;
    CString m_strAppId;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnHelp();
    void OnColour();
    DECLARE_MESSAGE_MAP()

private:
    CSpinButtonCtrl m_spin;
    CMFCColorButton m_colour;
    CBitmapButton m_help;
};
