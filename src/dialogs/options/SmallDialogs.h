// The small dialogs that ask for one setting or one choice: the caller fills the public fields,
// runs the dialog and copies the fields back after IDOK.
#pragma once

#include "platform/base/collections/PtrList.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/dialogs/Dialog.h"

class CMetaMPage;

// "Template": the layout of a new screen.
class CDlgAddScreen : public CDialog {
public:
    explicit CDlgAddScreen(CWnd* pParent = nullptr);
    // Out: 0 to 9 for the pictured layouts, 15 "Text only", 16 "Blank".
    int m_nLayout = 0;
    // The bitmap resource the preview shows.
    UINT m_nPreviewBitmap = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnSelectionChange();
    void OnTemplateChosen();
    CBitmap m_preview;
    CListBox m_list;
    DECLARE_MESSAGE_MAP()
};

// "Auto-backup settings": the limit is never below 5.
class CDlgAutoBackupSetting : public CDialog {
public:
    explicit CDlgAutoBackupSetting(CWnd* pParent = nullptr);
    int m_bEnable = 1;
    UINT m_nLimit = 5;
    int m_bLimit = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnEnable();
    void RefreshLimit();
    DECLARE_MESSAGE_MAP()
};

// "Capture screenshot": the picture file; OK waits for a path.
class CDlgCaptureScreenshot : public CDialog {
public:
    explicit CDlgCaptureScreenshot(CWnd* pParent = nullptr);
    CString m_strPath;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnBrowse();
    void OnPathChange();
    DECLARE_MESSAGE_MAP()
};

// "Edit Progress Bar": the bar's theme (a folder of the installed themes, or "Default") and
// three options.
class CDlgEditProgressBar : public CDialog {
public:
    explicit CDlgEditProgressBar(CWnd* pParent = nullptr);
    int m_bHorizontal = 1;
    int m_bShadow = 1;
    CString m_strTheme;
    int m_bMoveWithTopic = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOptionClicked();
    void OnHelp();
    CComboBox m_themes;
    CBitmapButton m_help;
    DECLARE_MESSAGE_MAP()
};

// "Import new document": the documents, and a new topic or the glossary.
class CDlgImportNewDocument : public CDialog {
public:
    explicit CDlgImportNewDocument(CWnd* pParent = nullptr);
    int m_bMayCreateTopic = 1;
    CMetaMPage* m_pCurrentScreen = nullptr;
    CString m_strDocuments;
    CString m_strTopicTitle;
    int m_bCreateTopic = 0;
    CString m_strBanner;
    int m_bGlossaryOnly = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void Refresh();
    void OnGlossaryOnly();
    void OnBrowse();
    DECLARE_MESSAGE_MAP()
};

// "Print to Word document": the file, the screens and whether to open it afterwards.
class CDlgPrintToWordDocument : public CDialog {
public:
    explicit CDlgPrintToWordDocument(CWnd* pParent = nullptr);
    // The range radio buttons' states, kept by the dialog.
    int m_bRange = 0;
    int m_bAll = 1;
    int m_bCurrent = 0;
    int m_bCourseScreens = 1;
    int m_bGlossaryScreens = 0;
    int m_bPopupScreens = 0;
    int m_nFrom = 0;
    int m_nTo = 0;
    CString m_strWordPath;
    int m_bOpenOnCompletion = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnRange(UINT id);
    void OnBrowse();
    void OnPathChange();
    void OnOpenAfter();
    void ShowRange();
    DECLARE_MESSAGE_MAP()
};

// "PayPal email configuration": the mail server of enrolment e-mails. The password is masked,
// returned exactly as typed and never shown in the clear.
class CDlgPayPalEmail : public CDialog {
public:
    explicit CDlgPayPalEmail(CWnd* pParent = nullptr);
    CString m_strServer;
    int m_nPort = 25;
    int m_nMechanism = 2;
    int m_bUseSSL = 0;
    int m_bAuthentication = 1;
    CString m_strUser;
    CString m_strPassword;
    int m_nAuthenticationType = 1;
    CString m_strAddress;
    CString m_strReplyTo;
    CString m_strSubject = u"Enrolled in course";
    CString m_strDefaultEmail;
    CString m_strURL;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnAuthentication();
    DECLARE_MESSAGE_MAP()
};

// "Exit": the SCORM exit value, double quotes included.
class CDlgSCORMExitCode : public CDialog {
public:
    explicit CDlgSCORMExitCode(CWnd* pParent = nullptr);
    CString m_strExit;
    // 1: SCORM 1.2; any other value: SCORM 2004.
    int m_nVersion = 1;

protected:
    BOOL OnInitDialog() override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnSelectionChange();
    CComboBox m_list;
    DECLARE_MESSAGE_MAP()
};

// "Set priorities": the image categories to prefer, in order.
class CDlgSetCategoriesPriority : public CDialog {
public:
    explicit CDlgSetCategoriesPriority(CWnd* pParent = nullptr);
    CStringList m_available;
    CStringList m_selected;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnAdd();
    void OnRemove();
    void OnMoveUp();
    void OnMoveDown();
    void Move(int offset);
    CListBox m_availableList;
    CListBox m_selectedList;
    DECLARE_MESSAGE_MAP()
};
