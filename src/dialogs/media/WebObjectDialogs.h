// The dialogs of the web-style page objects: a PDF document, a Silverlight package, an HTML
// embed code, an HTML5 activity and a magnifier's border colour.
#pragma once

#include "platform/ui/controls/Controls.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/dialogs/Dialog.h"

class DlgAddPDF : public CCmdUIDialog {
public:
    explicit DlgAddPDF(CWnd* owner = nullptr);

    CString m_strFilter;
    CString m_strCaption;
    CString m_strFile;
    int m_bToolbar = 1;
    int m_bScrollbar = 1;
    int m_bNavPanes = 1;
    CString m_strTitle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnBrowse();
    void OnOption(UINT id);
    DECLARE_MESSAGE_MAP()
};

class CDlgAddSilverlight : public CDialog {
public:
    explicit CDlgAddSilverlight(CWnd* owner = nullptr);

    CString m_strFilter;
    CString m_strCaption = u"Add Silverlight";
    CString m_strFile;
    int m_bEnableHtmlAccess = 0;
    int m_bAllowPopups = 0;
    CString m_strInitParams;
    CString m_strVersion = u"2.0";
    COLORREF m_crBackground = RGB(255, 255, 255);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // OK stays disabled until a file is chosen through Browse, also with a preset file.
    BOOL OnInitDialog() override;
    void OnBrowse();
    void OnColour();
    DECLARE_MESSAGE_MAP()

private:
    CMFCColorButton m_colour;
};

class DlgAddYouTube : public CDialog {
public:
    explicit DlgAddYouTube(CWnd* owner = nullptr);

    CString m_strCaption = u"Add YouTube";
    CString m_strEmbedCode;
    int m_bEnableOK = 0;

    // The typographic double quotes become plain ones.
    static void PlainQuotes(CString& code);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Plain quotes, no trailing white space; an empty code is refused.
    void OnOK() override;
    void OnCodeChange();
    void OnCodeLeft();
    DECLARE_MESSAGE_MAP()
};

class CDlgAddHTML5Activity : public CDialog {
public:
    explicit CDlgAddHTML5Activity(CWnd* owner = nullptr);

    CString m_strCaption;
    CString m_strActivityFile;
    int m_nWidth = 400;
    int m_nHeight = 400;
    int m_bImportAll = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnBrowse();
    void OnImportAll();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    CSpinButtonCtrl m_widthSpin, m_heightSpin;
    CBitmapButton m_help;
};

class CDlgAddMagnifier : public CDialog {
public:
    explicit CDlgAddMagnifier(CWnd* owner = nullptr);

    COLORREF m_crBorder = RGB(221, 0, 0);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnColour();
    DECLARE_MESSAGE_MAP()

private:
    CMFCColorButton m_colour;
};
