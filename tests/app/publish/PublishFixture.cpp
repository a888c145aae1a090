/*
 * Lays the files a publish needs into the program folder that the shell fixture sets up, then
 * gives tests a course to fill and save. AddScreen and SaveCourseAs both reach it through the
 * frame's active document, so they belong after Start().
 */
#include "PublishFixture.h"

#include "app/frame/MainFrame.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/EditFrmVw.h"
#include "platform/ui/webview/WebWindows.h"

#include <filesystem>

namespace kvtest {
void PublishTest::SetUp() {
    ShellTest::SetUp();
    const std::filesystem::path data(KV_DATA_DIR);
    const auto options =
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
    // The shell fixture links the installed themes in already; the run-time is the build's, as it
    // ships.
    std::filesystem::copy(std::filesystem::path(KV_BUILT_DATA_DIR) / "source", m_program->path() / "source",
                          options);
    std::filesystem::copy_file(data / "stripchars.txt", m_program->path() / "stripchars.txt",
                               std::filesystem::copy_options::overwrite_existing);
}

void PublishTest::TearDown() {
    // Done before the base teardown, while the shell fixture is still set up.
    kv::ui::CloseWebWindow(CString());
    Pump();
    ShellTest::TearDown();
}

CKestrovaDoc& PublishTest::Course() const {
    return dynamic_cast<CKestrovaDocument*>(Frame()->GetActiveDocument())->Course();
}

CMetaMPage* PublishTest::AddScreen(int type, const char* name) {
    // Static, so ids run on across tests in one process: 7000, then 7001.
    static int nextId = 7000;
    auto* screen =
        new CMetaMPage(nextId++, CString(name), CString(u"banner"), CString(), 0, CString(u"1"), type, -1);
    Course().Screens.AddTail(screen);
    m_app->m_pEditView->PaneOps()->FillCourseTree();
    Pump();
    return screen;
}

std::string PublishTest::SaveCourseAs(const char* name) {
    const std::string path = (m_home->dir().path() / (std::string(name) + ".ksv")).string();
    EXPECT_TRUE(Course().SaveCourseFile(CString(path)));
    // Set even when the save failed, since EXPECT_TRUE does not stop the function.
    Course().SetPathName(CString(path));
    return path;
}
} // namespace kvtest
