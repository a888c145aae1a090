// CWinApp: the application object. There is one per program, usually a global object; the
// framework's main calls its InitInstance, runs the message loop and calls ExitInstance.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/ui/commands/CmdTarget.h"
#include "platform/ui/window/WinStructs.h"

#include <memory>
#include <vector>

class CWnd;
class CDocTemplate;
class CDocument;
class CRecentFileList;
class CCommandLineInfo;

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    CWnd* m_pMainWnd = nullptr;
    // The application's name (the title of message boxes), the registry key and the profile name.
    CString m_strAppName;
    CString m_strRegistryKey;
    CString m_strProfileName;
    int m_nCmdShow = 1;
    CString m_lpCmdLine;
    std::vector<CString> m_argv;
    CRecentFileList* m_pRecentFileList = nullptr;

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // Runs the message loop until the main window closes; returns ExitInstance's result.
    virtual int Run();
    // Idle processing; lCount counts the passes since the last message. TRUE asks for more.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    CWnd* GetMainWnd() const { return m_pMainWnd; }

    // Documents.
    void AddDocTemplate(CDocTemplate* pTemplate);
    CDocTemplate* GetFirstDocTemplate() const;
    int GetDocTemplateCount() const { return static_cast<int>(m_templates.size()); }
    CDocTemplate* GetDocTemplate(int index) const;
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);

    // Command line.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    // The arguments the program was started with (set by the framework's main).
    void SetCommandLine(int argc, char** argv);

    // Registry and profile: values under the per-user key Software\<key>\<profile name>.
    void SetRegistryKey(const CString& key);
    void SetRegistryKey(UINT nIDRegistryKey);
    // Reads the recent-file list of nMaxMRU entries (section "Recent File List").
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    UINT GetProfileInt(const CString& section, const CString& entry, int nDefault);
    BOOL WriteProfileInt(const CString& section, const CString& entry, int nValue);
    CString GetProfileString(const CString& section, const CString& entry,
                             const CString& defaultValue = CString());
    BOOL WriteProfileString(const CString& section, const CString& entry, const CString& value);
    BOOL GetProfileBinary(const CString& section, const CString& entry, std::vector<BYTE>& data);
    BOOL WriteProfileBinary(const CString& section, const CString& entry, const BYTE* data, UINT nBytes);

    // Message boxes: the application's title as the caption.
    virtual int DoMessageBox(const CString& prompt, UINT nType, UINT nIDPrompt);

    // The standard commands, for the application's table.
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnAppExit();

protected:
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    std::vector<CDocTemplate*> m_templates;
    friend class CDocTemplate;
};

// The feature-pack application: the same object with the managers and the state store.
class CWinAppEx : public CWinApp {
public:
    explicit CWinAppEx(BOOL bResourceSmartUpdate = FALSE);
    BOOL InitContextMenuManager() { return TRUE; }
    BOOL InitKeyboardManager() { return TRUE; }
    BOOL InitTooltipManager() { return TRUE; }
    BOOL InitShellManager() { return TRUE; }
    void EnableTaskbarInteraction(BOOL = TRUE) {}
    void SetRegistryBase(const CString& base) { m_strRegistryBase = base; }
    const CString& GetRegistryBase() const { return m_strRegistryBase; }
    // The main window's placement under the registry base ("Workspace" section).
    BOOL LoadWindowPlacement(CRect& rectNormalPosition, int& nFlags, int& nShowCmd);
    BOOL StoreWindowPlacement(const CRect& rectNormalPosition, int nFlags, int nShowCmd);
    int GetInt(const CString& entry, int nDefault = 0);
    BOOL WriteInt(const CString& entry, int nValue);
    CString GetString(const CString& entry, const CString& defaultValue = CString());
    BOOL WriteString(const CString& entry, const CString& value);

private:
    CString m_strRegistryBase;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
CString AfxGetAppName();
// The program's main: starts the toolkit, runs the application object, returns its exit code.
int AfxWinMain(int argc, char** argv);
