/*
 * Runs the program from start to exit around one CWinApp object, which registers itself in g_app
 * when constructed. AfxWinMain stores the command line, starts the toolkit, initialises the
 * application and enters Run, and ExitInstance saves the recent file list on the way out. While
 * the loop runs, idle passes send command updates to the shown windows, and commands that reach
 * the application go on to its document templates. Settings pass through the profile functions,
 * with binary data stored as hex text, and CWinAppEx keeps the main window's placement in that
 * form.
 */
#include "platform/ui/framework/WinApp.h"

#include "platform/base/settings/Profile.h"
#include "platform/base/settings/RecentFileList.h"
#include "platform/base/strings/StringTable.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/commands/CommandIds.h"
#include "platform/ui/dialogs/MessageBoxDialog.h"
#include "platform/ui/framework/CommandLineInfo.h"
#include "platform/ui/framework/DocTemplate.h"
#include "platform/ui/framework/Document.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/framework/UiApp.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/window/NativePeer.h"

#include <cstdio>
#include <vector>

namespace {
// Set by the last application object constructed; it does not own the object.
CWinApp* g_app = nullptr;

// Writes two digits per byte, high half first, so 0x3A becomes "3A"; GetProfileBinary relies on
// this order.
CString HexOf(const BYTE* data, UINT n) {
    static const char* digits = "0123456789ABCDEF";
    CString s;
    for (UINT i = 0; i < n; ++i) {
        s += static_cast<char16_t>(digits[data[i] >> 4]);
        s += static_cast<char16_t>(digits[data[i] & 15]);
    }
    return s;
}

// Lower case is accepted as well, although HexOf writes upper case; -1 marks a character that is
// no hex digit.
int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    return -1;
}

// The idle pass's command updates go to the shown windows: what a hidden one shows (its bars,
// its title) is brought up to date at the first pass after it is shown, and a course keeps
// thousands of hidden windows of the screens shown before.
void SendIdleUpdateToShownDescendants(HWND parent) {
    for (HWND child : kv::ui::ChildrenOf(parent)) {
        // Skipping a hidden window skips its whole subtree, whatever the style bits of its
        // children say.
        if (!(child->style & WS_VISIBLE)) {
            continue;
        }
        // The update handler may destroy the child, so its serial is taken beforehand; the handle
        // alone could not show whether it still means the same window.
        const std::uint64_t serial = child->serial;
        // A window without a permanent CWnd gets no message itself, but its children are still
        // visited.
        if (CWnd::FromHandlePermanent(child)) {
            kv::ui::Send(child, WM_IDLEUPDATECMDUI, TRUE, 0);
        }
        if (kv::ui::IsLive(child, serial)) {
            SendIdleUpdateToShownDescendants(child);
        }
    }
}
} // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnOpenRecentFile)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName) {
    if (lpszAppName) {
        m_strAppName = lpszAppName;
    }
    // The object must exist before AfxWinMain runs, as a global does, because AfxWinMain looks it
    // up here.
    g_app = this;
}

CWinApp::~CWinApp() {
    // The application owns the templates added to it and its recent file list.
    for (CDocTemplate* t : m_templates) {
        delete t;
    }
    m_templates.clear();
    delete m_pRecentFileList;
    // A newer application object may have registered itself since; its entry must survive.
    if (g_app == this) {
        g_app = nullptr;
    }
}

BOOL CWinApp::InitApplication() {
    // A name given to the constructor wins, then the title string, then the program's file name:
    // "/opt/bin/tool" gives "tool". That last choice needs SetCommandLine to have run.
    if (m_strAppName.IsEmpty()) {
        if (const char16_t* title = kv::FindStringResource(AFX_IDS_APP_TITLE)) {
            m_strAppName = title;
        } else if (!m_argv.empty()) {
            CString name = m_argv.front();
            int slash = name.ReverseFind(u'/');
            m_strAppName = slash >= 0 ? name.Mid(slash + 1) : name;
        }
    }
    // The profile name follows the application name unless something set it earlier, so this must
    // come after the name is settled.
    if (m_strProfileName.IsEmpty()) {
        m_strProfileName = m_strAppName;
    }
    return TRUE;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    SaveStdProfileSettings();
    return 0;
}

int CWinApp::Run() {
    // Without a main window nothing could end the loop by closing, so the program goes straight to
    // its exit.
    if (!m_pMainWnd) {
        return ExitInstance();
    }
    kv::ui::RunMainLoop();
    // The program's exit code is what ExitInstance returns, so an override of it decides the code.
    return ExitInstance();
}

BOOL CWinApp::OnIdle(LONG lCount) {
    // Only the first pass of an idle period does work. The FALSE at the end asks for no further
    // pass and makes the caller start counting from 0 again; an override that returns TRUE gets
    // called with rising counts.
    if (lCount <= 0) {
        if (CWnd* main = m_pMainWnd; main && IsWindow(main->m_hWnd)) {
            if (main->IsWindowVisible()) {
                main->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
                // The main window's own handler may have destroyed it, so the handle is checked
                // again before its children are walked.
                if (IsWindow(main->m_hWnd)) {
                    SendIdleUpdateToShownDescendants(main->m_hWnd);
                }
            }
        }
    }
    return FALSE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) {
    CWnd* main = m_pMainWnd;
    HWND stop = main ? main->m_hWnd : nullptr;
    // The windows get the message first, and their handlers may destroy windows, which is why the
    // handles are tested again below.
    if (kv::ui::WalkPreTranslateTree(stop, pMsg)) {
        return TRUE;
    }
    // Keys in a plain top-level window other than the main one reach the main window's
    // accelerators; dialogs keep their keys.
    if (main && IsWindow(main->m_hWnd) && IsWindow(pMsg->hwnd)) {
        CWnd* target = CWnd::FromHandle(pMsg->hwnd);
        CWnd* top = target ? target->GetTopLevelParent() : nullptr;
        // A window belonging to the main window is excluded here, since the walk above has already
        // dealt with it.
        if (top && top != main && top->m_hWnd->cls && !dynamic_cast<wxDialog*>(top->m_hWnd->native)) {
            return main->PreTranslateMessage(pMsg);
        }
    }
    return FALSE;
}

BOOL CWinApp::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    // Templates are asked in the order they were added, and the first one that handles the command
    // ends the search.
    for (CDocTemplate* t : m_templates) {
        if (t->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
            return TRUE;
        }
    }
    return FALSE;
}

// Takes ownership of the template, which must come from new. The first one added is also the one
// used for new and opened documents.
void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    if (pTemplate) {
        m_templates.push_back(pTemplate);
        pTemplate->LoadTemplate();
    }
}

CDocTemplate* CWinApp::GetFirstDocTemplate() const {
    return m_templates.empty() ? nullptr : m_templates.front();
}

CDocTemplate* CWinApp::GetDocTemplate(int index) const {
    return index >= 0 && index < static_cast<int>(m_templates.size()) ? m_templates[index] : nullptr;
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName) {
    CDocTemplate* t = GetFirstDocTemplate();
    return t ? t->OpenDocumentFile(lpszFileName) : nullptr;
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName) {
    if (m_pRecentFileList && lpszPathName && *lpszPathName) {
        // The list is written at once rather than only at exit, so an entry survives a program
        // that ends abnormally.
        m_pRecentFileList->Add(CString(lpszPathName));
        m_pRecentFileList->WriteList();
    }
}

BOOL CWinApp::SaveAllModified() {
    for (CDocTemplate* t : m_templates) {
        // The first refusal stops the whole action, and later templates are not asked.
        if (!t->SaveAllModified()) {
            return FALSE;
        }
    }
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
    for (CDocTemplate* t : m_templates) {
        t->CloseAllDocuments(bEndSession);
    }
}

void CWinApp::OnFileNew() {
    if (CDocTemplate* t = GetFirstDocTemplate()) {
        t->OpenDocumentFile(nullptr);
    }
}

void CWinApp::OnFileOpen() {
    CString path;
    if (CDocTemplate* t = GetFirstDocTemplate()) {
        if (t->PromptForFileName(path, TRUE)) {
            OpenDocumentFile(path);
        }
    }
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd && IsWindow(m_pMainWnd->m_hWnd)) {
        // Closing goes through the main window, so its close handler can still ask about unsaved
        // work or refuse.
        m_pMainWnd->SendMessage(WM_CLOSE);
    }
}

BOOL CWinApp::OnOpenRecentFile(UINT nID) {
    if (!m_pRecentFileList) {
        return FALSE;
    }
    // The menu ids run in sequence, so the third id gives index 2. An id below the first one turns
    // negative in the cast and is rejected below.
    int index = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (index < 0 || index >= m_pRecentFileList->GetSize()) {
        return FALSE;
    }
    // A copy is kept because opening a document may change the list.
    CString path = (*m_pRecentFileList)[index];
    if (path.IsEmpty()) {
        return FALSE;
    }
    // A file that does not open is dropped from the list. The command still counts as handled, so
    // TRUE is returned.
    if (!OpenDocumentFile(path)) {
        m_pRecentFileList->Remove(index);
        m_pRecentFileList->WriteList();
    }
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    std::vector<CString> files;
    if (m_pRecentFileList) {
        for (int i = 0; i < m_pRecentFileList->GetSize(); ++i) {
            if (!(*m_pRecentFileList)[i].IsEmpty()) {
                files.push_back(m_pRecentFileList->GetDisplayName(i));
            }
        }
    }
    CMenu* menu = pCmdUI->m_pMenu;
    // Past this point there is at least one file, which also proves that the list exists and keeps
    // the size() - 1 below from wrapping.
    if (menu == nullptr || files.empty()) {
        pCmdUI->Enable(!files.empty());
        return;
    }
    // In a menu the one placeholder item becomes one item per file, "&1 path" first.
    const UINT first = m_pRecentFileList->GetStartId();
    // Removes the placeholder as well as items from an earlier update; without this the files
    // would pile up each time the menu opens.
    for (int i = 0; i < m_pRecentFileList->GetSize(); ++i) {
        menu->DeleteMenu(first + static_cast<UINT>(i), MF_BYCOMMAND);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        CString path = files[i];
        path.Replace(CString(u"&"), CString(u"&&")); // an ampersand of the path is no mnemonic
        CString text;
        text.Format(u"&%d %s", static_cast<int>(i + 1), path);
        menu->InsertMenu(pCmdUI->m_nIndex + static_cast<UINT>(i), MF_STRING | MF_BYPOSITION,
                         first + static_cast<UINT>(i), text);
    }
    // Moves the index to the last inserted item so that the caller's loop goes on after the files:
    // three files inserted at 5 take 5 to 7 and leave the index at 7. The item count has changed
    // too, so the maximum is read anew.
    pCmdUI->m_nIndex += static_cast<UINT>(files.size()) - 1;
    pCmdUI->m_nIndexMax = static_cast<UINT>(menu->GetMenuItemCount());
    // Marks the enabling as decided, so the caller does not disable the item for lack of a command
    // handler.
    pCmdUI->m_bEnableChanged = TRUE;
}

void CWinApp::SetCommandLine(int argc, char** argv) {
    m_argv.clear();
    m_lpCmdLine.Empty();
    // m_argv keeps the program name at index 0, while m_lpCmdLine leaves it out. Joining loses the
    // argument borders: "-x" and "my file" become "-x my file", so parsing must use m_argv.
    for (int i = 0; i < argc; ++i) {
        CString arg = CString::FromUtf8(argv[i] ? argv[i] : "");
        m_argv.push_back(arg);
        if (i > 0) {
            if (i > 1) {
                m_lpCmdLine += u' ';
            }
            m_lpCmdLine += arg;
        }
    }
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    for (size_t i = 1; i < m_argv.size(); ++i) {
        // The second argument tells the parser that this is the last argument.
        rCmdInfo.ParseArgument(m_argv[i], i + 1 == m_argv.size());
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // Command routing comes first, so a handler mapped by a derived application or a template
        // replaces the default OnFileNew.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr)) {
            OnFileNew();
        }
        // The routed command does not report whether a document was made, so the existence of a
        // main window stands for success.
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::AppRegister:
    case CCommandLineInfo::AppUnregister:
        return FALSE;
    default:
        return TRUE;
    }
}

void CWinApp::SetRegistryKey(const CString& key) {
    m_strRegistryKey = key;
    // This can run before InitApplication, so the profile name gets the same fallback here before
    // it is handed on.
    if (m_strProfileName.IsEmpty()) {
        m_strProfileName = m_strAppName;
    }
    kv::SetProfileRegistryKey(key, m_strProfileName);
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey) {
    const char16_t* key = kv::FindStringResource(nIDRegistryKey);
    SetRegistryKey(CString(key ? key : u""));
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    if (nMaxMRU == 0) {
        return;
    }
    delete m_pRecentFileList;
    // At most 16 entries are kept, matching the menu ids routed to OnOpenRecentFile. A size of 0
    // returned above without creating a list, which is why the other methods test the pointer.
    m_pRecentFileList = new CRecentFileList(ID_FILE_MRU_FILE1, CString("Recent File List"), CString("File%d"),
                                            static_cast<int>(std::min<UINT>(nMaxMRU, 16)));
    m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pRecentFileList) {
        m_pRecentFileList->WriteList();
    }
}

UINT CWinApp::GetProfileInt(const CString& section, const CString& entry, int nDefault) {
    return kv::GetProfileInt(section, entry, nDefault);
}

BOOL CWinApp::WriteProfileInt(const CString& section, const CString& entry, int nValue) {
    return kv::WriteProfileInt(section, entry, nValue);
}

CString CWinApp::GetProfileString(const CString& section, const CString& entry, const CString& defaultValue) {
    return kv::GetProfileString(section, entry, defaultValue);
}

BOOL CWinApp::WriteProfileString(const CString& section, const CString& entry, const CString& value) {
    return kv::WriteProfileString(section.GetString(), entry.GetString(), value.GetString());
}

BOOL CWinApp::GetProfileBinary(const CString& section, const CString& entry, std::vector<BYTE>& data) {
    CString hex = GetProfileString(section, entry);
    data.clear();
    // Each byte takes two digits, so text of odd length is rejected as a whole.
    if (hex.IsEmpty() || hex.GetLength() % 2) {
        return FALSE;
    }
    for (int i = 0; i < hex.GetLength(); i += 2) {
        int hi = HexDigit(hex[i]);
        int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            // The bytes decoded so far are dropped, so a caller never sees part of a value.
            data.clear();
            return FALSE;
        }
        // For "3A" this gives 3 * 16 + 10 = 58.
        data.push_back(static_cast<BYTE>(hi * 16 + lo));
    }
    return TRUE;
}

BOOL CWinApp::WriteProfileBinary(const CString& section, const CString& entry, const BYTE* data,
                                 UINT nBytes) {
    return WriteProfileString(section, entry, HexOf(data, nBytes));
}

int CWinApp::DoMessageBox(const CString& prompt, UINT nType, UINT) {
    kv::MessageBoxRequest request;
    request.text = prompt;
    request.caption = m_strAppName;
    request.type = nType;
    return kv::GetMessageBoxService().Show(request);
}

// Passes no name, so InitApplication has to find one.
CWinAppEx::CWinAppEx(BOOL) : CWinApp(nullptr) {}

BOOL CWinAppEx::LoadWindowPlacement(CRect& rect, int& nFlags, int& nShowCmd) {
    CString section = m_strRegistryBase.IsEmpty() ? CString("Workspace") : m_strRegistryBase + "\\Workspace";
    std::vector<BYTE> data;
    // The record is six 32-bit values, 24 bytes in all; any other length is treated as no stored
    // placement.
    if (!GetProfileBinary(section + "\\WindowPlacement", CString("MainWindowRect"), data) ||
        data.size() != 24) {
        return FALSE;
    }
    // Reads value i with its lowest byte first, whatever the machine's own byte order: 2C 01 00 00
    // gives 300.
    auto read = [&](int i) {
        std::uint32_t v = 0;
        for (int b = 0; b < 4; ++b) {
            v |= static_cast<std::uint32_t>(data[static_cast<size_t>(i * 4 + b)]) << (8 * b);
        }
        return static_cast<int>(v);
    };
    rect = CRect(read(0), read(1), read(2), read(3));
    nFlags = read(4);
    nShowCmd = read(5);
    // The outputs are already overwritten when an empty rectangle yields FALSE, so callers should
    // use them only after TRUE.
    return !rect.IsRectEmpty();
}

BOOL CWinAppEx::StoreWindowPlacement(const CRect& rect, int nFlags, int nShowCmd) {
    CString section = m_strRegistryBase.IsEmpty() ? CString("Workspace") : m_strRegistryBase + "\\Workspace";
    BYTE data[24];
    // The order of these values is the stored format and must match the indexes read in
    // LoadWindowPlacement.
    int values[6] = {static_cast<int>(rect.left),
                     static_cast<int>(rect.top),
                     static_cast<int>(rect.right),
                     static_cast<int>(rect.bottom),
                     nFlags,
                     nShowCmd};
    for (int i = 0; i < 6; ++i) {
        // Shifting an unsigned copy keeps negative coordinates intact: -8 is stored as F8 FF FF FF
        // and reads back as -8.
        auto v = static_cast<std::uint32_t>(values[i]);
        for (int b = 0; b < 4; ++b) {
            data[i * 4 + b] = static_cast<BYTE>((v >> (8 * b)) & 0xFF);
        }
    }
    return WriteProfileBinary(section + "\\WindowPlacement", CString("MainWindowRect"), data, 24);
}

int CWinAppEx::GetInt(const CString& entry, int nDefault) {
    // GetProfileInt returns a UINT, so a stored -5 arrives as 4294967291 and the cast turns it
    // back into -5.
    return static_cast<int>(GetProfileInt(
        m_strRegistryBase.IsEmpty() ? CString("Workspace") : m_strRegistryBase, entry, nDefault));
}

BOOL CWinAppEx::WriteInt(const CString& entry, int nValue) {
    return WriteProfileInt(m_strRegistryBase.IsEmpty() ? CString("Workspace") : m_strRegistryBase, entry,
                           nValue);
}

CString CWinAppEx::GetString(const CString& entry, const CString& defaultValue) {
    return GetProfileString(m_strRegistryBase.IsEmpty() ? CString("Workspace") : m_strRegistryBase, entry,
                            defaultValue);
}

BOOL CWinAppEx::WriteString(const CString& entry, const CString& value) {
    return WriteProfileString(m_strRegistryBase.IsEmpty() ? CString("Workspace") : m_strRegistryBase, entry,
                              value);
}

CWinApp* AfxGetApp() {
    return g_app;
}

CWnd* AfxGetMainWnd() {
    return g_app ? g_app->m_pMainWnd : nullptr;
}

CString AfxGetAppName() {
    return g_app ? g_app->m_strAppName : CString();
}

int AfxWinMain(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    if (!app) {
        std::fprintf(stderr, "no application object\n");
        return 1;
    }
    // Must come before InitApplication, which may take the application's name from the arguments.
    app->SetCommandLine(argc, argv);
    if (!kv::ui::StartFramework()) {
        std::fprintf(stderr, "%s: cannot open the display\n", argc > 0 && argv[0] ? argv[0] : "program");
        return 1;
    }
    // Installed before InitInstance, so that message boxes shown during start-up already have
    // their dialog.
    kv::ui::InstallMessageBoxDialog();
    int code = 0;
    if (app->InitApplication() && app->InitInstance()) {
        code = app->Run();
    } else {
        // Run calls ExitInstance itself, so it is called here only when initialisation failed, and
        // each path calls it once.
        code = app->ExitInstance();
    }
    // Events still queued after the loop has ended are handled now, while the application object
    // still exists.
    kv::ui::PumpEvents();
    return code;
}
