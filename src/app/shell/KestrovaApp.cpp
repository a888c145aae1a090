/*
 * Brings the program up, then joins the framework, the open course and the four step views.
 * InitInstance installs services, makes a blank course with its frame and Settings view, loads the
 * picture catalogue, creates the other three views hidden and only then opens a course named on
 * the command line. Step commands go through SwitchAndUpdateBars to SwitchView, which relies on
 * the view slots filled at start-up. Commands that throw end in OnCommandFailed, and ExitInstance
 * takes down the command hooks and the editor link.
 */
#include "app/shell/KestrovaApp.h"

#include "app/dialogs/AboutDlg.h"
#include "app/dialogs/ShellArtwork.h"
#include "app/dialogs/ShellServices.h"
#include "app/dialogs/SpellCheckDlg.h"
#include "app/dialogs/SplashWnd.h"
#include "app/frame/MainFrame.h"
#include "app/frame/MainWindowPlacement.h"
#include "app/frame/ShellIds.h"
#include "app/frame/ShellResources.h"
#include "app/shell/EditorFrameLink.h"
#include "app/shell/LibraryCatalogue.h"
#include "app/views/PublishFrmVw.h"
#include "app/views/PublishWindows.h"
#include "dialogs/options/SmallDialogs.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/view/EditFrmVw.h"
#include "editor/windows/EditWindowKinds.h"
#include "importview/ImportFrmVw.h"
#include "importview/ImportServicesInstall.h"
#include "platform/base/files/FileException.h"
#include "platform/base/files/FolderOps.h"
#include "platform/base/settings/Registry.h"
#include "platform/base/system/MessageBox.h"
#include "platform/base/system/Process.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/commands/CommandGuard.h"
#include "platform/ui/framework/CommandLineInfo.h"
#include "platform/ui/framework/DocTemplate.h"
#include "publish/view/PublishingServices.h"
#include "richtext/RichEditCtrlEx.h"
#include "settingsview/SettingsFrmVw.h"
#include "shell/AppState.h"
#include "shell/CoursePage.h"
#include "shell/EditViewServices.h"
#include "shell/FolderHelpers.h"
#include "shell/LibraryLocation.h"
#include "shell/ProcessTempFolder.h"
#include "shell/Processes.h"
#include "shell/ProgramInfo.h"

using namespace kv::app;

namespace {
constexpr UINT kSplashTimeoutMs = 120000;
const char16_t kRegistryMessage[] =
    u"Kestrova is unable to read the registry key.\nEither Kestrova has not been installed or installation was "
    u"unable to create the registry key.";
// Built while the program's globals are being constructed. theApp lives in another source file and
// C++ fixes no order between the two, so the constructor below must not use this string; it takes
// kProductKeyName, a plain pointer, instead.
const CString kMakerKey = CString(u"Software\\") + CString(kv::kProgramCompany);
const char16_t* const kProductKeyName = kv::kProgramProfileName;
const char16_t kImageRootValue[] = u"Image Root Path";
} // namespace

// Each step has two command ids, ID_STEP_ and ID_WINDOWS_, that share one handler and one update
// rule. The recent-file range covers four ids, matching the four entries InitInstance loads, so
// the two numbers must change together.
BEGIN_MESSAGE_MAP(CKestrovaApp, CWinAppEx)
ON_COMMAND(ID_APP_ABOUT, &CKestrovaApp::OnHelpAbout)
ON_COMMAND(ID_STEP_SETTINGS, &CKestrovaApp::OnWindowsSettings)
ON_UPDATE_COMMAND_UI(ID_STEP_SETTINGS, &CKestrovaApp::OnUpdateWindowsSettings)
ON_COMMAND(ID_STEP_IMPORT, &CKestrovaApp::OnWindowsImport)
ON_UPDATE_COMMAND_UI(ID_STEP_IMPORT, &CKestrovaApp::OnUpdateWindowsImport)
ON_COMMAND(ID_STEP_EDIT, &CKestrovaApp::OnWindowsEdit)
ON_UPDATE_COMMAND_UI(ID_STEP_EDIT, &CKestrovaApp::OnUpdateWindowsEdit)
ON_COMMAND(ID_STEP_PUBLISH, &CKestrovaApp::OnWindowsPublish)
ON_UPDATE_COMMAND_UI(ID_STEP_PUBLISH, &CKestrovaApp::OnUpdateWindowsPublish)
ON_COMMAND(ID_WINDOWS_SETTINGS, &CKestrovaApp::OnWindowsSettings)
ON_UPDATE_COMMAND_UI(ID_WINDOWS_SETTINGS, &CKestrovaApp::OnUpdateWindowsSettings)
ON_COMMAND(ID_WINDOWS_IMPORT, &CKestrovaApp::OnWindowsImport)
ON_UPDATE_COMMAND_UI(ID_WINDOWS_IMPORT, &CKestrovaApp::OnUpdateWindowsImport)
ON_COMMAND(ID_WINDOWS_EDIT, &CKestrovaApp::OnWindowsEdit)
ON_UPDATE_COMMAND_UI(ID_WINDOWS_EDIT, &CKestrovaApp::OnUpdateWindowsEdit)
ON_COMMAND(ID_WINDOWS_PUBLISH, &CKestrovaApp::OnWindowsPublish)
ON_UPDATE_COMMAND_UI(ID_WINDOWS_PUBLISH, &CKestrovaApp::OnUpdateWindowsPublish)
ON_COMMAND(ID_FILE_NEW, &CKestrovaApp::OnFileNewCourse)
ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 3, &CKestrovaApp::OnOpenRecentCourse)
ON_COMMAND(ID_CHECK_FOR_UPDATES, &CKestrovaApp::OnCheckForUpdates)
ON_COMMAND(ID_AUTO_BACKUP_SETTINGS, &CKestrovaApp::OnAutoBackupSettings)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

CKestrovaApp::CKestrovaApp() : CWinAppEx(TRUE) {
    m_strAppName = CString(kProductKeyName);
    kv::GetAppState().InitVersionTexts();
}

CKestrovaApp::~CKestrovaApp() = default;

CMainFrame* CKestrovaApp::GetMainFrame() const {
    return dynamic_cast<CMainFrame*>(m_pMainWnd);
}

CKestrovaDocument* CKestrovaApp::GetCourseDocument() const {
    auto* frame = GetMainFrame();
    return frame ? dynamic_cast<CKestrovaDocument*>(frame->GetActiveDocument()) : nullptr;
}

CString CKestrovaApp::GetProcessTempFolder() const {
    return kv::GetProcessTempFolder();
}

// The services the document, the publisher and the rich edits take from the program.
void CKestrovaApp::InstallCourseServices() {
    // Called before the document template exists, because the first ProcessShellCommand already
    // builds a document and a view that may need these services.
    kv::InstallPublishingServices();
    kv::editor::RegisterEditWindows();
    kv::app::InstallPublishWindows();

    InstallSpellCheckWindow();
    kv::importview::InstallImportServices();
    kv::importview::SetStepViewSwitch([this](bool edit) { SwitchAndUpdateBars(edit ? 2 : 1); });
    // Both hooks capture this object, so ExitInstance replaces them with empty ones before the
    // application goes away.
    kv::ui::SetCommandGuardHooks(
        {[this] { return CourseMayHaveChanged(); },
         [this](const CString& what, bool before) { OnCommandFailed(what, before); }});
    // Looks the document up at each call instead of keeping a pointer, so the answer follows the
    // course that is open then; with no document it is false.
    kv::richtext::SetCourseRightToLeftQuery([this] {
        CKestrovaDocument* document = GetCourseDocument();
        return document != nullptr && document->Course().RightToLeft == 1;
    });
}

bool CKestrovaApp::CourseMayHaveChanged() const {
    CKestrovaDocument* document = GetCourseDocument();
    return document != nullptr && document->Course().IsModified();
}

// A command that threw: a course that may have changed is saved as a recovery copy before
// anything else, then the author is told; the program goes on.
void CKestrovaApp::OnCommandFailed(const CString& what, bool modifiedBefore) {
    CString text;
    // The course is called unchanged only if it had no unsaved edits before the command and has
    // none now. Earlier edits hide whether the command added more, so with modifiedBefore true a
    // recovery copy is attempted even if the command did nothing.
    if (!modifiedBefore && !CourseMayHaveChanged()) {
        text.Format(u"The command could not be completed: %s; the course is unchanged.", what);
    } else if (CKestrovaDocument* document = GetCourseDocument()) {
        const CString copy = document->Course().SaveRecoveryCopy(kv::GetUserProgramFolder() + u"/Recovery");
        if (copy.IsEmpty()) {
            text.Format(
                u"The command could not be completed: %s; the course may have changed and no recovery "
                u"copy could be saved.",
                what);
        } else {
            text.Format(
                u"The command could not be completed: %s; the course may have changed. A recovery copy "
                u"was saved as\n%s",
                what, copy);
        }
    } else {
        text.Format(u"The command could not be completed: %s.", what);
    }
    AfxMessageBox(text, MB_OK | MB_ICONSTOP);
}

// Returning FALSE ends the program through ExitInstance, which reads m_bStartedUp: a failed step
// leaves it FALSE and gives exit code 1, while the automation branch sets it first and so passes
// on the framework's own code.
BOOL CKestrovaApp::InitInstance() {
    CWinAppEx::InitInstance();
    SetRegistryKey(CString(kv::kProgramCompany));
    LoadStdProfileSettings(4);
    InitContextMenuManager();
    InitShellManager();
    InitKeyboardManager();
    InitTooltipManager();
    // m_strMajorVersion was set with the version texts when the object was made.

    RegisterShellResources();
    InstallArtworkLoader(kv::GetAppFolder());
    InstallShellServices();
    InstallCourseServices();

    auto* docTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CKestrovaDocument),
                                               RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CSettingsFrmVw));
    // Seven fields split by line feeds, in the framework's fixed order: window title, document
    // name, new-file name, filter name, filter extension, registered type id and registered type
    // name. Dropping one shifts those after it.
    docTemplate->SetDocStrings(CString(
        "Kestrova\nUntitled\nKestrova\nKestrova File (*.ksv)\n.ksv\nKestrova.Document\nKestrova Course"));
    AddDocTemplate(docTemplate);

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (cmdInfo.m_bRunEmbedded || cmdInfo.m_bRunAutomated) {
        m_bStartedUp = TRUE;
        return FALSE; // there is no automation server: nothing to register, no window
    }

    // A default command line means a new, empty document. The author's own command line waits in
    // cmdInfo until all four views exist, since the hidden views need a frame and a document to be
    // created against.
    CCommandLineInfo fresh;
    if (!ProcessShellCommand(fresh)) {
        return FALSE;
    }
    kv::app::ShowMainWindowAtStart(*GetMainFrame(),
                                   SIZE{kv::GetCoursePageWidth(), kv::GetCoursePageHeight()});
    m_pMainWnd->UpdateWindow();

    CSplashWnd::EnableSplashScreen(TRUE);
    CSplashWnd::ShowSplashScreen(kSplashTimeoutMs, IDB_SPLASH, m_pMainWnd);

    // Runs ahead of the catalogue load because it may fill in m_strLibraryRoot, the first place
    // that load searches.
    CheckRegistryKey();
    kv::CreateFolderPath(kv::GetUserProgramFolder());
    kv::CheckLibraryLocation();

    kv::AppState& state = kv::GetAppState();
    CFileException error;
    if (!state.LoadExclusionList(&error)) {
        CSplashWnd::HideSplashScreen();
        error.ReportError();
        return FALSE;
    }
    CKestrovaDocument* document = GetCourseDocument();
    BOOL catalogued = LoadGraphicsLibraryCatalogue(state.m_strLibraryRoot, state.m_listExclusions,
                                                   document->Course().DocumentStrings);
    CSplashWnd::HideSplashScreen();
    // The load has already told the author what failed, so nothing more is shown here.
    if (!catalogued) {
        return FALSE;
    }
    state.LoadSpecialCharacters();

    CMainFrame* frame = GetMainFrame();
    // The template made the Settings view, so slot 0 is the view that is active now. Until
    // m_pCurrentView is set here, SwitchView returns null and does nothing.
    m_nCurrentView = 0;
    m_pCurrentView = frame->GetActiveView();
    m_pStepViews[0] = m_pCurrentView;
    m_pSettingsView = dynamic_cast<CSettingsFrmVw*>(m_pCurrentView);
    if (!CreateHiddenViews()) {
        return FALSE;
    }

    frame->ShowEditToolbarForView();
    frame->ShowFormatToolbarForView();
    frame->ShowAlignToolbarForView();
    frame->UpdateToolbarsForView(TRUE);
    frame->SetFontToolbarValues(CString("Arial"), 12);

    // A course that cannot be opened has said why; the author goes on with a new course.
    if (cmdInfo.m_nShellCommand != CCommandLineInfo::FileOpen || !ProcessShellCommand(cmdInfo)) {
        // Taken when no file was named and also when the named file failed to open; either way a
        // fresh course replaces the one made for building the views.
        if (!ProcessShellCommand(fresh)) {
            return FALSE;
        }
        // The course made at start-up is the author's blank page, not a change to save.
        GetCourseDocument()->SetModifiedFlag(FALSE);
    }

    if (m_pSettingsView) {
        if (CWnd* tree = m_pSettingsView->GetCategoryTree()) {
            tree->SetFocus();
        }
    }
    m_bStartedUp = TRUE;
    return TRUE;
}

template <class View> View* CKestrovaApp::CreateStepView(UINT id, int index) {
    CMainFrame* frame = GetMainFrame();
    auto* view = new View;
    // Filled before Create, so the slot must be emptied again on failure or it would point at a
    // deleted view.
    m_pStepViews[static_cast<size_t>(index)] = view;
    CCreateContext context;
    context.m_pCurrentDoc = GetCourseDocument();
    context.m_pCurrentFrame = frame;
    // No WS_VISIBLE and an empty rectangle: the view stays hidden and unsized until SwitchView
    // lays it out and shows it. The context ties it to the open document and the frame.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_BORDER, CRect(0, 0, 0, 0), frame, id, &context)) {
        m_pStepViews[static_cast<size_t>(index)] = nullptr;
        return nullptr; // a view whose window failed deletes itself
    }
    return view;
}

BOOL CKestrovaApp::CreateHiddenViews() {
    auto* import = CreateStepView<CImportFrmVw>(IDW_IMPORT_VIEW, 1);
    if (!import) {
        return FALSE;
    }
    import->OnInitialUpdate();
    m_pImportView = import;

    // Comes before the Edit view so that the editor can already reach the main window while it is
    // being created.
    kv::app::InstallEditorFrameLink(GetMainFrame());
    auto* edit = CreateStepView<CEditFrmVw>(IDW_EDIT_VIEW, 2);
    if (!edit) {
        return FALSE;
    }
    // Set before OnInitialUpdate, unlike the other two views, so code that the update reaches
    // through the application object already finds the Edit view.
    m_pEditView = edit;
    edit->OnInitialUpdate();

    auto* publish = CreateStepView<CPublishFrmVw>(IDW_PUBLISH_VIEW, 3);
    if (!publish) {
        return FALSE;
    }
    publish->OnInitialUpdate();
    m_pPublishView = publish;
    return TRUE;
}

int CKestrovaApp::ExitInstance() {
    kv::DeleteFolderContents(GetProcessTempFolder(), TRUE, TRUE);
    RemoveShellServices();
    kv::importview::RemoveImportServices();
    // Drops the link's frame pointer, so a late editor call does nothing instead of reaching a
    // window that is gone.
    kv::app::RemoveEditorFrameLink();
    kv::ui::SetCommandGuardHooks({});
    const int code = CWinAppEx::ExitInstance();
    // A start-up that ended without a window to show is a failure for whoever started the program.
    return m_bStartedUp ? code : 1;
}

// On TRUE the caller owns *key and must close it; on FALSE there is nothing to close.
BOOL CKestrovaApp::CreateProductRegistryKey(HKEY parent, HKEY* key) {
    return RegCreateKeyEx(parent, CString(kProductKeyName), KEY_ALL_ACCESS, key) == ERROR_SUCCESS;
}

// Looks first for the product key under HKEY_LOCAL_MACHINE. If that cannot be read but the company
// key there opens with full access, the product key is created under it or, failing that, found or
// created under HKEY_CURRENT_USER. If the company key does not open, only an existing per-user
// product key is accepted. Failure shows a message and returns, and start-up carries on.
void CKestrovaApp::CheckRegistryKey() {
    const CString productKey = CString(kMakerKey) + CString(u"\\") + CString(kProductKeyName);
    // The closing slash is needed because FindCatalogueFile appends the file name directly: a
    // program folder of C:/App/ gives C:/App/Library/images.xml.
    const CString defaultRoot = kv::GetAppFolder() + CString("Library/");
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, productKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        RegCloseKey(key);
        return;
    }
    HKEY maker = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, CString(kMakerKey), 0, KEY_ALL_ACCESS, &maker) == ERROR_SUCCESS) {
        BOOL created = CreateProductRegistryKey(maker, &key);
        // Closed before the result is tested, so no path below has to release it and maker can be
        // reused for the per-user key.
        RegCloseKey(maker);
        if (created) {
            RegCloseKey(key);
            return;
        }
        if (RegOpenKeyEx(HKEY_CURRENT_USER, productKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
            RegCloseKey(key);
            return;
        }
        if (RegCreateKeyEx(HKEY_CURRENT_USER, CString(kMakerKey), KEY_ALL_ACCESS, &maker) != ERROR_SUCCESS) {
            AfxMessageBox(CString(kRegistryMessage), MB_OK);
            return;
        }
        created = CreateProductRegistryKey(maker, &key);
        RegCloseKey(maker);
        if (!created) {
            AfxMessageBox(CString(kRegistryMessage), MB_OK);
            return;
        }
        kv::GetAppState().m_strLibraryRoot = defaultRoot;
        RegSetStringValue(key, CString(kImageRootValue), defaultRoot);
        RegCloseKey(key);
        return;
    }
    if (RegOpenKeyEx(HKEY_CURRENT_USER, productKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) {
        AfxMessageBox(CString(kRegistryMessage), MB_OK);
        return;
    }
    CString root;
    if (RegQueryStringValue(key, CString(kImageRootValue), root) != ERROR_SUCCESS || root.IsEmpty()) {
        kv::GetAppState().m_strLibraryRoot = defaultRoot;
        RegSetStringValue(key, CString(kImageRootValue), defaultRoot);
    }
    RegCloseKey(key);
}

// Exchanges the visible step view without destroying either one. The index must lie in 0 to 3 and
// its slot must already hold a view, as neither is checked here.
CView* CKestrovaApp::SwitchView(int index) {
    if (!m_pCurrentView) {
        return nullptr;
    }
    CView* newView = m_pStepViews[static_cast<size_t>(index)];
    CView* oldView = m_pCurrentView;
    if (newView == oldView) {
        return oldView;
    }
    m_nCurrentView = index;
    // The frame lays out the child that carries the main pane's id, so the two views trade ids.
    // Say Settings has the pane id P: going to Import gives Import P and Settings IDW_IMPORT_VIEW;
    // going on to Edit gives Edit P and Import IDW_EDIT_VIEW. A view therefore cannot be found
    // later by the id it was created with.
    int oldId = oldView->GetDlgCtrlID();
    oldView->SetDlgCtrlID(newView->GetDlgCtrlID());
    newView->SetDlgCtrlID(oldId);
    if (oldView == m_pSettingsView) {
        if (CWnd* tree = m_pSettingsView->GetCategoryTree()) {
            tree->SetFocus();
        }
    }
    oldView->ShowWindow(SW_HIDE);
    if (oldView == m_pEditView) {
        m_pEditView->ClearCanvasSelection();
    }
    if (newView == m_pSettingsView) {
        m_pSettingsView->RefreshManagement();
        m_pSettingsView->RefreshButtons();
        m_pSettingsView->RefreshInteractivity();
    } else if (newView == m_pImportView) {
        m_pImportView->UpdateFromDocument();
    } else if (newView == m_pEditView) {
        m_pEditView->Layout().RebuildMainMenu();
        m_pEditView->Layout().BuildBackgroundScreen();
    } else if (newView == m_pPublishView) {
        m_pPublishView->UpdateServerLabels();
        // Also clears the selection when Publish is entered from Settings or Import, where the
        // test above did not apply, then rebuilds the menu and background screens as entering Edit
        // would.
        if (m_pEditView) {
            m_pEditView->ClearCanvasSelection();
            m_pEditView->Layout().RebuildMainMenu();
            m_pEditView->Layout().BuildBackgroundScreen();
        }
    }
    CMainFrame* frame = GetMainFrame();
    // Activation and layout come before ShowWindow, so the view appears at its final size.
    frame->SetActiveView(newView, TRUE);
    frame->RecalcLayout(TRUE);
    newView->ShowWindow(SW_SHOW);
    newView->Invalidate(TRUE);
    m_pCurrentView = frame->GetActiveView();
    return oldView;
}

// The toolbars are refreshed even when SwitchView finds the step already shown.
void CKestrovaApp::SwitchAndUpdateBars(int index) {
    SwitchView(index);
    if (CMainFrame* frame = GetMainFrame()) {
        frame->ShowEditToolbarForView();
        frame->ShowFormatToolbarForView();
        frame->ShowAlignToolbarForView();
        frame->UpdateToolbarsForView(TRUE);
    }
}

void CKestrovaApp::OnWindowsSettings() {
    SwitchAndUpdateBars(0);
}
void CKestrovaApp::OnWindowsImport() {
    SwitchAndUpdateBars(1);
}
void CKestrovaApp::OnWindowsEdit() {
    SwitchAndUpdateBars(2);
}
void CKestrovaApp::OnWindowsPublish() {
    SwitchAndUpdateBars(3);
}
void CKestrovaApp::OnUpdateWindowsSettings(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_nCurrentView != 0);
}
void CKestrovaApp::OnUpdateWindowsImport(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_nCurrentView != 1);
}
void CKestrovaApp::OnUpdateWindowsEdit(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_nCurrentView != 2);
}
void CKestrovaApp::OnUpdateWindowsPublish(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_nCurrentView != 3);
}

void CKestrovaApp::OnHelpAbout() {
    CAboutDlg about;
    about.DoModal();
}

void CKestrovaApp::OnFileNewCourse() {
    kv::ExitCompositionBeforeFileCommand();
    CWinApp::OnFileNew();
}

BOOL CKestrovaApp::OnOpenRecentCourse(UINT nID) {
    kv::ExitCompositionBeforeFileCommand();
    return CWinApp::OnOpenRecentFile(nID);
}

void CKestrovaApp::OnAutoBackupSettings() {
    CKestrovaDocument* document = GetCourseDocument();
    if (document == nullptr) {
        return;
    }
    CKestrovaDoc& course = document->Course();
    CDlgAutoBackupSetting dialog(m_pMainWnd);
    dialog.m_bEnable = course.EnableAutoBackup;
    // The dialog's limit is unsigned, so a stored negative such as -1 is shown as 0 rather than as
    // a huge number.
    dialog.m_nLimit = course.BackupLimit > 0 ? static_cast<UINT>(course.BackupLimit) : 0;
    dialog.m_bLimit = course.LimitBackups;
    if (dialog.DoModal() != IDOK) {
        return;
    }
    const int limit = static_cast<int>(dialog.m_nLimit);
    // The settings are stored in the course file: a change must reach the next save.
    if (course.EnableAutoBackup != dialog.m_bEnable || course.BackupLimit != limit ||
        course.LimitBackups != dialog.m_bLimit) {
        // Pressing OK with nothing altered, say a limit of 5 left at 5, does not mark the course
        // as modified.
        course.EnableAutoBackup = dialog.m_bEnable;
        course.BackupLimit = limit;
        course.LimitBackups = dialog.m_bLimit;
        document->SetModifiedFlag(TRUE);
    }
}

void CKestrovaApp::OnCheckForUpdates() {
    const CString& version = kv::GetAppState().m_strVersion;
    // The address is looked up only to test that there is one; CheckForUpdates is given the
    // version, not the address.
    if (kv::GetUpdatePageAddress(version).IsEmpty()) {
        AfxMessageBox(
            CString(u"No update address is set for this copy of the program, so there is no update page "
                    u"to open."),
            MB_OK | MB_ICONINFORMATION);
        return;
    }
    kv::CheckForUpdates(version);
}
