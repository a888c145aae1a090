/*
 * Gives each test a throw-away program folder, home and machine registry, and runs the application
 * on them inside the test process. SetUp lays out the folder and then points the global app folder
 * and registry path at it. Start builds the application from a command line, Stop takes it down,
 * and the helpers for screens and saved copies work on the application in between, so they need a
 * Start before them. TearDown calls Stop first, then undoes the global paths before the folders
 * behind them go away.
 */
#include "ShellFixture.h"

#include "app/frame/MainFrame.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/EditFrmVw.h"
#include "platform/base/settings/Registry.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/framework/Document.h"
#include "platform/ui/testing/InputSimulation.h"
#include "shell/AppState.h"
#include "shell/ProgramInfo.h"

#include <filesystem>

namespace kvtest {
void ShellTest::SetUp() {
    GuiTest::SetUp();
    m_home = std::make_unique<ScopedHome>();
    m_program = std::make_unique<TempDir>();
    m_program->Write("exclusionList.txt", "  The \nAND\n\nof\n");
    m_program->Write("specialChars.txt", "a\tb\tc\n\xe9\t&eacute;\n");
    m_program->Write("Library/Photo_Objects/image_JPG/sample.jpg", "jpeg");
    m_program->Write("Library/images.xml", "<library/>");
    std::filesystem::copy(std::filesystem::path(KV_DATA_DIR) / "art", m_program->path() / "art");
    std::filesystem::copy(std::filesystem::path(KV_DATA_DIR) / "bitmaps", m_program->path() / "bitmaps");
    // The installed profiles that the Settings view's Internationalization page loads.
    for (const char* profile : {"kv_profile.kvp", "kv_profile_ext.kvp"}) {
        std::filesystem::copy_file(std::filesystem::path(KV_DATA_DIR) / profile, m_program->path() / profile);
    }
    // The installed themes (read only): the Settings view's Themes page needs them to start.
    std::filesystem::create_directory_symlink(std::filesystem::path(KV_DATA_DIR) / "Themes",
                                              m_program->path() / "Themes");
    const std::filesystem::path sounds = "source/publish/content/media/default_audio";
    std::filesystem::create_directories(m_program->path() / sounds);
    std::filesystem::copy(std::filesystem::path(KV_DATA_DIR) / sounds, m_program->path() / sounds);
    kv::SetAppFolder(CString(m_program->path().string().c_str()));
    kv::SetMachineRegistryPath(CString((*m_program / "machine-registry.txt").c_str()));
    kv::ReloadRegistry();
    m_messages = std::make_unique<kv::MessageBoxRecorder>();
    kv::AppState& state = kv::GetAppState();
    // The application state is shared by the whole process, so entries loaded by an earlier test
    // could otherwise show up in this one's lists.
    state.m_strLibraryRoot.Empty();
    state.m_listExclusions.RemoveAll();
    state.m_mapSpecialChars.RemoveAll();
}

void ShellTest::TearDown() {
    Stop();
    m_messages.reset();
    kv::SetMachineRegistryPath(CString());
    kv::SetAppFolder(CString());
    kv::ReloadRegistry();
    m_program.reset();
    m_home.reset();
    GuiTest::TearDown();
}

bool ShellTest::Start(const std::vector<std::string>& args) {
    m_app = std::make_unique<CKestrovaApp>();
    std::vector<std::string> words = {"kestrova"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // By reference, because argv points into the strings of words themselves. Copies would leave
    // dangling pointers, and words must not grow or change once the pointers are taken.
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    m_app->SetCommandLine(static_cast<int>(argv.size()), argv.data());
    m_app->InitApplication();
    // The application object stays in m_app even when this fails, so a test can still look at its
    // messages and windows and Stop can still run the exit.
    m_started = m_app->InitInstance();
    Pump();
    return m_started;
}

void ShellTest::Stop() {
    // Makes a second call harmless: TearDown calls Stop even after a test has done so or has reset
    // m_app itself.
    if (!m_app) {
        return;
    }
    if (m_app->m_pMainWnd && IsWindow(m_app->m_pMainWnd->m_hWnd)) {
        // A course without the modified flag gives no reason to ask about saving while the window
        // closes.
        if (CDocument* doc = Frame() ? Frame()->GetActiveDocument() : nullptr) {
            doc->SetModifiedFlag(FALSE);
        }
        m_app->m_pMainWnd->DestroyWindow();
    }
    m_app->ExitInstance();
    m_app.reset();
    // A handler that no dialog used would otherwise answer a dialog of the next test.
    kv::ui::ClearDialogHandlers();
    Pump();
}

CMainFrame* ShellTest::Frame() const {
    return m_app ? m_app->GetMainFrame() : nullptr;
}

CMetaMPage* ShellTest::AddCurrentScreen(int type) {
    CKestrovaDoc& course = m_app->GetCourseDocument()->Course();
    auto* screen = new CMetaMPage(course.NextScreenId++, u"Screen", u"", u"", 0, u"1", type, -1);
    course.AddScreen(screen, nullptr, FALSE, FALSE);
    m_app->m_pEditView->PaneOps()->FillCourseTree();
    m_app->m_pEditView->SetCurrentPage(screen);
    return screen;
}

bool ShellTest::SaveCopyAndRead(const char* name, CKestrovaDoc& copy) {
    const CString path((m_program->path() / name).string().c_str());
    // The copy is read only if the save succeeded; after a failed save the caller's course is left
    // untouched.
    return m_app->GetCourseDocument()->OnSaveDocument(path.GetString()) && copy.OpenCourseFile(path);
}

void ShellTest::PressCtrl(char key) {
    CWnd* target = CWnd::GetFocus();
    // Without a focused window the key goes to the main frame.
    kv::ui::SimulateKey(target ? target : Frame(), static_cast<UINT>(key), kv::ui::kControl);
    Pump();
}
} // namespace kvtest
