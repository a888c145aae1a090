// The application object: starts the program in its fixed order, switches among the four step
// views, carries out the application's commands and removes the process's temporary folder at
// exit.
#pragma once

#include "platform/base/settings/Registry.h"
#include "platform/ui/framework/WinApp.h"

#include <array>
#include <memory>

class CView;
class CCmdUI;
class CEditFrmVw;
class CImportFrmVw;
class CPublishFrmVw;
class CSettingsFrmVw;
class CMainFrame;
class CKestrovaDocument;

class CKestrovaApp : public CWinAppEx {
public:
    CKestrovaApp();
    ~CKestrovaApp() override;

    std::array<CView*, 4> m_pStepViews{};
    CView* m_pCurrentView = nullptr;
    int m_nCurrentView = 0;
    // Set once start-up has shown the main window (or had nothing to show by request).
    BOOL m_bStartedUp = FALSE;
    CEditFrmVw* m_pEditView = nullptr;
    CImportFrmVw* m_pImportView = nullptr;
    CPublishFrmVw* m_pPublishView = nullptr;
    CSettingsFrmVw* m_pSettingsView = nullptr;
    CString m_strLastPublishFolder;

    BOOL InitInstance() override;
    int ExitInstance() override;

    // Shows step view index (0 Settings, 1 Import, 2 Edit, 3 Publish); returns the view shown
    // before, null while no view is recorded.
    CView* SwitchView(int index);
    CMainFrame* GetMainFrame() const;
    CKestrovaDocument* GetCourseDocument() const;
    // Whether the open course holds unsaved changes.
    bool CourseMayHaveChanged() const;
    // Reports a command that threw, after saving a recovery copy where the course may have changed.
    void OnCommandFailed(const CString& what, bool modifiedBefore);
    // The per-process temporary folder under the per-user folder.
    CString GetProcessTempFolder() const;
    // Step 12 of start-up: makes sure the program's registry key exists.
    void CheckRegistryKey();
    static BOOL CreateProductRegistryKey(HKEY parent, HKEY* key);

    afx_msg void OnHelpAbout();
    afx_msg void OnWindowsSettings();
    afx_msg void OnWindowsImport();
    afx_msg void OnWindowsEdit();
    afx_msg void OnWindowsPublish();
    afx_msg void OnUpdateWindowsSettings(CCmdUI* pCmdUI);
    afx_msg void OnUpdateWindowsImport(CCmdUI* pCmdUI);
    afx_msg void OnUpdateWindowsEdit(CCmdUI* pCmdUI);
    afx_msg void OnUpdateWindowsPublish(CCmdUI* pCmdUI);
    afx_msg void OnFileNewCourse();
    afx_msg BOOL OnOpenRecentCourse(UINT nID);
    afx_msg void OnCheckForUpdates();
    // File, Preferences, "Auto-backup settings...": the course's three backup settings.
    afx_msg void OnAutoBackupSettings();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void InstallCourseServices();
    void SwitchAndUpdateBars(int index);
    BOOL CreateHiddenViews();
    template <class View> View* CreateStepView(UINT id, int index);
};
