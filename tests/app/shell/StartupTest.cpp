// Start-up and shut-down of the program: the Settings view first with the focus on its tree, the
// per-user folder, the data files, the catalogue, a course named on the command line, the
// temporary folder removed at exit.
#include "ShellFixture.h"

#include "app/dialogs/SplashWnd.h"
#include "app/frame/MainFrame.h"
#include "app/frame/ShellIds.h"
#include "app/shell/LibraryCatalogue.h"
#include "app/views/PublishFrmVw.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/view/EditFrmVw.h"
#include "importview/ImportFrmVw.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/Process.h"
#include "platform/ui/framework/Toolkit.h"
#include "settingsview/SettingsFrmVw.h"
#include "shell/AppState.h"
#include "shell/LibraryLocation.h"

#include <filesystem>

using kvtest::ShellTest;
namespace fs = std::filesystem;

namespace {
// Copies the list from head to tail so that it can be compared as a whole, order included. GetNext
// returns the entry and moves the position on; an empty list gives an empty vector.
std::vector<CString> ListOf(const CStringList& list) {
    std::vector<CString> out;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        out.push_back(list.GetNext(pos));
    }
    return out;
}
} // namespace

TEST_F(ShellTest, StartsOnTheSettingsViewWithTheFocusOnItsCategoryTree) {
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_EQ(frame->GetActiveView(), m_app->m_pSettingsView);
    EXPECT_EQ(m_app->m_pCurrentView, m_app->m_pSettingsView);
    EXPECT_EQ(m_app->m_nCurrentView, 0);
    EXPECT_EQ(CWnd::GetFocus(), m_app->m_pSettingsView->GetCategoryTree());

    // The shown view fills the frame; the hidden ones carry their own ids.
    EXPECT_EQ(m_app->m_pSettingsView->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    // Only the shown view has the pane id. This numbering is the starting point from which
    // switching views swaps ids.
    EXPECT_EQ(m_app->m_pImportView->GetDlgCtrlID(), 130);
    EXPECT_EQ(m_app->m_pEditView->GetDlgCtrlID(), 131);
    EXPECT_EQ(m_app->m_pPublishView->GetDlgCtrlID(), 132);
    EXPECT_FALSE(m_app->m_pImportView->IsWindowVisible());
    EXPECT_EQ(m_app->m_pStepViews[2], m_app->m_pEditView);
    EXPECT_EQ(CEditFrmVw::Instance(), m_app->m_pEditView);

    // Without a file the course is a new one that nobody changed yet.
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, CString("Untitled - Kestrova"));
    EXPECT_FALSE(m_app->GetCourseDocument()->IsModified());
    EXPECT_TRUE(m_messages->Texts().empty());
    EXPECT_EQ(CSplashWnd::Current(), nullptr);

    // Data files of the program folder.
    kv::AppState& state = kv::GetAppState();
    // The fixture's file holds "  The ", "AND", an empty line and "of": entries are trimmed and
    // put in lower case, and the empty line stays as an empty entry.
    EXPECT_EQ(ListOf(state.m_listExclusions),
              (std::vector<CString>{CString("the"), CString("and"), CString(), CString("of")}));
    CString special;
    // Only the first tab of a line separates key and value, so "a", tab, "b", tab, "c" is stored
    // under "a" with the second tab kept in the value.
    EXPECT_TRUE(state.m_mapSpecialChars.Lookup(CString("a"), special));
    EXPECT_EQ(special, CString("b\tc"));
    EXPECT_EQ(state.m_strLibraryRoot, CString((*m_program / "Library/").c_str()));
    EXPECT_TRUE(fs::is_directory(kv::GetUserProgramFolder().ToUtf8()));
    EXPECT_TRUE(kvtest::Screenshot(frame, "shell-settings") != "");
}

TEST_F(ShellTest, TheTemporaryFolderOfThisProcessGoesAtExitAndOthersStay) {
    ASSERT_TRUE(Start());
    CString own = m_app->GetProcessTempFolder();
    // The process id in the name keeps programs running side by side out of each other's folder;
    // process 4711 would use temp4711.
    EXPECT_EQ(own, kv::GetUserProgramFolder() +
                       CString::Formatted("/temp%d", static_cast<int>(kv::GetCurrentProcessId())));
    // Nested folders make sure that the removal at exit copes with a folder that is not empty.
    fs::create_directories(own.ToUtf8() + "/preview/sub");
    // Stands for the folder of another process, which holds as long as this one does not have the
    // id 1.
    std::string other = kv::GetUserProgramFolder().ToUtf8() + "/temp1";
    fs::create_directories(other);
    // Stopped here and not left to TearDown, which also drops the home folder that the checks
    // below look into.
    Stop();
    EXPECT_FALSE(fs::exists(own.ToUtf8()));
    EXPECT_TRUE(fs::exists(other));
}

TEST_F(ShellTest, ACourseNamedOnTheCommandLineIsOpenedLast) {
    std::string path = *m_program / "courses/first course.ksv";
    fs::create_directories(m_program->path() / "courses");
    {
        // This course is gone before the program starts, so the name checked later can only have
        // come through the file.
        CKestrovaDoc course;
        ASSERT_TRUE(course.OnNewDocument());
        course.CourseName = CString("Harbour safety");
        ASSERT_TRUE(course.SaveCourseFile(CString(path.c_str())));
    }
    ASSERT_TRUE(Start({path}));
    CKestrovaDocument* doc = m_app->GetCourseDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetPathName(), CString(path.c_str()));
    EXPECT_EQ(doc->Course().CourseName, CString("Harbour safety"));
    EXPECT_EQ(doc->GetTitle(), CString("first course.ksv"));
    CString title;
    Frame()->GetWindowText(title);
    EXPECT_EQ(title, CString("first course.ksv - Kestrova"));
    // Opening a course at start-up does not change the first view.
    EXPECT_EQ(Frame()->GetActiveView(), m_app->m_pSettingsView);
}

TEST_F(ShellTest, WithoutTheCatalogueTheMessageShowsAndTheProgramEnds) {
    fs::remove(m_program->path() / "Library/images.xml");
    // Starting from an empty folder keeps any images.xml in the folder the tests run from out of
    // play.
    fs::path elsewhere = m_home->dir().path() / "elsewhere";
    fs::create_directories(elsewhere);
    CString saved = kv::GetCurrentFolder();
    kv::SetCurrentFolder(CString(elsewhere.string().c_str()));
    EXPECT_FALSE(Start());
    // The current folder belongs to the whole process. It is put back before the ASSERT below,
    // which would leave the test at once on a failure.
    kv::SetCurrentFolder(saved);
    ASSERT_EQ(m_messages->Texts().size(), 1u);
    EXPECT_NE(m_messages->Texts()[0].Find(CString("images.xml")), -1);
    EXPECT_NE(m_messages->Texts()[0].Find(CString("Unable to read Library catalogue")), -1);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
}

TEST_F(ShellTest, TheCatalogueIsFoundInTheProgramFolderWhateverTheCurrentFolder) {
    // The catalogue now lies directly in the program folder instead of in Library, while the
    // current folder has none.
    fs::rename(m_program->path() / "Library/images.xml", m_program->path() / "images.xml");
    fs::path elsewhere = m_home->dir().path() / "elsewhere";
    fs::create_directories(elsewhere);
    CString saved = kv::GetCurrentFolder();
    kv::SetCurrentFolder(CString(elsewhere.string().c_str()));
    // The result is kept and checked later, so that the current folder is restored whatever the
    // outcome.
    bool started = Start();
    kv::SetCurrentFolder(saved);
    EXPECT_TRUE(started);
    EXPECT_TRUE(m_messages->Texts().empty());
}

TEST_F(ShellTest, AMissingExclusionListEndsStartUpWithTheFileError) {
    fs::remove(m_program->path() / "exclusionList.txt");
    EXPECT_FALSE(Start());
    // An ASSERT and not an EXPECT, because the next line reads the first message and needs it to
    // exist.
    ASSERT_EQ(m_messages->Texts().size(), 1u);
    EXPECT_NE(m_messages->Texts()[0].Find(CString("exclusionList.txt")), -1);
}

TEST_F(ShellTest, TheEmbeddingAndAutomationSwitchesEndQuietlyWithoutAWindow) {
    for (const char* flag : {"-Embedding", "/Automation"}) {
        EXPECT_FALSE(Start({flag})) << flag;
        EXPECT_EQ(m_app->m_pMainWnd, nullptr) << flag;
        EXPECT_TRUE(m_messages->Texts().empty()) << flag;
        // Each round ends its own application; the next Start would otherwise replace the object
        // without running its exit.
        Stop();
    }
}

TEST_F(ShellTest, TheSplashIsUpWhileTheCatalogueLoadsAndGoneOnceItIsLoaded) {
    bool splashDuringLoad = false;
    CString loadedPath;
    // Takes the place of the real loader and notes what it sees when called, the one moment at
    // which the splash can be checked during the load. It refers to locals of this test, so it
    // must be taken out again before they end.
    kv::app::SetCatalogueLoader([&](const CString& path, const CStringList&, CStringList&) {
        splashDuringLoad = CSplashWnd::Current() != nullptr;
        loadedPath = path;
        return TRUE;
    });
    bool started = Start();
    kv::app::SetCatalogueLoader(nullptr);
    ASSERT_TRUE(started);
    EXPECT_TRUE(splashDuringLoad);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(loadedPath, CString((*m_program / "Library/images.xml").c_str()));
}

TEST_F(ShellTest, ACatalogueTheLoaderRefusesEndsStartUpWithTheMessage) {
    // The catalogue file is present here; only the loader's FALSE stops the start, and the message
    // still has to name the path.
    kv::app::SetCatalogueLoader([](const CString&, const CStringList&, CStringList&) { return FALSE; });
    bool started = Start();
    kv::app::SetCatalogueLoader(nullptr);
    EXPECT_FALSE(started);
    ASSERT_EQ(m_messages->Texts().size(), 1u);
    EXPECT_NE(m_messages->Texts()[0].Find(CString("Library/images.xml")), -1);
}

TEST_F(ShellTest, ACourseOpenedFromTheCommandLineIsNotModified) {
    std::string path = *m_program / "courses/opened.ksv";
    fs::create_directories(m_program->path() / "courses");
    {
        CKestrovaDoc course;
        ASSERT_TRUE(course.OnNewDocument());
        ASSERT_TRUE(course.SaveCourseFile(CString(path.c_str())));
    }
    ASSERT_TRUE(Start({path}));
    // Idle work and waiting messages run once on the Settings view and again after the change to
    // the Edit step, since updates put off until then could also mark the course as modified.
    kv::ui::RunIdle();
    kvtest::Pump();
    m_app->OnWindowsEdit();
    kv::ui::RunIdle();
    kvtest::Pump();
    EXPECT_FALSE(m_app->GetCourseDocument()->IsModified());
    // Closing at once asks nothing.
    EXPECT_TRUE(m_app->GetCourseDocument()->SaveModified());
    // The text after << is evaluated only when the check fails, and then there is at least one
    // message, so the index is valid.
    EXPECT_TRUE(m_messages->Texts().empty()) << m_messages->Texts()[0].ToUtf8();
}

TEST_F(ShellTest, AFileThatIsNoCourseLeavesTheProgramRunningWithANewCourse) {
    m_program->Write("courses/notes.ksv", "These are my notes, not a course.\n");
    const std::string path = *m_program / "courses/notes.ksv";
    ASSERT_TRUE(Start({path}));
    ASSERT_EQ(m_messages->Texts().size(), 1u);
    EXPECT_NE(m_messages->Texts()[0].Find(u"is not a course file"), -1) << m_messages->Texts()[0].ToUtf8();
    // The message must not blame a newer version: text that is no course at all is a different
    // case.
    EXPECT_EQ(m_messages->Texts()[0].Find(u"newer version"), -1);
    ASSERT_NE(Frame(), nullptr);
    EXPECT_TRUE(Frame()->IsWindowVisible());
    CKestrovaDocument* doc = m_app->GetCourseDocument();
    ASSERT_NE(doc, nullptr);
    // The refused file does not become the path of the new course.
    EXPECT_TRUE(doc->GetPathName().IsEmpty());
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(ShellTest, AStartUpThatEndsWithoutAWindowExitsWithAFailure) {
    fs::remove(m_program->path() / "exclusionList.txt");
    EXPECT_FALSE(Start());
    // Closes down by hand instead of calling Stop, because Stop drops the result of ExitInstance,
    // which is what this test checks.
    if (m_app->m_pMainWnd != nullptr && IsWindow(m_app->m_pMainWnd->m_hWnd)) {
        m_app->m_pMainWnd->DestroyWindow();
    }
    EXPECT_NE(m_app->ExitInstance(), 0);
    // With m_app empty, the Stop in TearDown returns at once and the exit does not run twice.
    m_app.reset();
    kvtest::Pump();
}

TEST_F(ShellTest, CheckForUpdatesWithoutAnUpdateAddressSaysSoAndOpensNothing) {
    ASSERT_TRUE(Start());
    Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(kv::app::ID_CHECK_FOR_UPDATES, 0), 0);
    // SendMessage returns after the command has been handled, so its message is already recorded
    // here.
    ASSERT_EQ(m_messages->Texts().size(), 1u);
    EXPECT_NE(m_messages->Texts()[0].Find(u"No update address"), -1) << m_messages->Texts()[0].ToUtf8();
}
