// The Publish view in the running program: its form, the labels and buttons that follow the
// course, the testing-mode box, the links, and a Standalone publish from the File menu.
#include "PublishFixture.h"

#include "app/frame/MainFrame.h"
#include "app/views/PublishFrmVw.h"
#include "dialogs/options/DlgPublishSettings.h"
#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/framework/Document.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/window/Messages.h"

#include <filesystem>

using kvtest::PublishTest;
using kvtest::Pump;

namespace {
CString TextOf(CWnd* form, int id) {
    CString text;
    form->GetDlgItemText(id, text);
    return text;
}

// A control that is missing from the form counts as disabled.
bool Enabled(CWnd* form, int id) {
    CWnd* w = form->GetDlgItem(id);
    return w != nullptr && w->IsWindowEnabled();
}
} // namespace

TEST_F(PublishTest, TheFormShowsItsTargetsAndItsLabelsFollowTheCourse) {
    ASSERT_TRUE(Start());
    CPublishFrmVw* view = m_app->m_pPublishView;
    CKestrovaDoc& doc = Course();
    // Set before the switch to view 3, because the form takes its labels from the course when the
    // view is shown.
    doc.UseASP = 1;
    doc.SCORM12 = 1;
    m_app->SwitchView(3);
    Pump();
    EXPECT_EQ(TextOf(view, 1396), CString(u"Publishing options"));
    EXPECT_EQ(TextOf(view, 1028), CString(u"Click on a 'Publish now' button to publish your course."));
    CString standalone;
    standalone.LoadString(25020);
    EXPECT_EQ(TextOf(view, 2009), standalone);
    EXPECT_EQ(TextOf(view, 2028), CString(u"Web-based database - remote (cross-domain) servers"));
    EXPECT_EQ(TextOf(view, 2167), CString(u"Server: ASP"));
    EXPECT_EQ(TextOf(view, 2169), CString(u"SCORM 1.2"));
    EXPECT_TRUE(Enabled(view, 1163));
    EXPECT_TRUE(Enabled(view, 1164));
    // Nothing has been published yet, so these seven controls have nothing to open. The Standalone
    // test finds 1527 and 1528 enabled after its publish.
    for (int id = 1527; id <= 1533; ++id) {
        EXPECT_FALSE(Enabled(view, id)) << id;
    }
    EXPECT_NE(kvtest::Screenshot(view, "publish-view"), "");

    // The view switch refreshes the labels from the course.
    doc.UseASP = 0;
    doc.SCORM12 = 0;
    // Going to view 0 first makes the return to view 3 a real change of view.
    m_app->SwitchView(0);
    m_app->SwitchView(3);
    Pump();
    // With UseASP at 0 the label 2167 turns from ASP to PHP, while 2168 and 2170 name ASP. SCORM12
    // does the same for 2169, from 1.2 to 2004.
    EXPECT_EQ(TextOf(view, 2167), CString(u"Server: PHP"));
    EXPECT_EQ(TextOf(view, 2168), CString(u"Server: ASP"));
    EXPECT_EQ(TextOf(view, 2170), CString(u"Server: ASP"));
    EXPECT_EQ(TextOf(view, 2169), CString(u"SCORM 2004"));
    EXPECT_FALSE(Enabled(view, 1163));
    EXPECT_FALSE(Enabled(view, 1164));
}

TEST_F(PublishTest, TheTestingModeBoxReachesTheCourseAndItsHelpExplainsIt) {
    ASSERT_TRUE(Start());
    CPublishFrmVw* view = m_app->m_pPublishView;
    m_app->SwitchView(3);
    Pump();
    EXPECT_EQ(Course().TestingMode, 0);
    CWnd* box = view->GetDlgItem(1678);
    ASSERT_NE(box, nullptr);
    box->SendMessage(BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(view->IsDlgButtonChecked(1678), UINT(BST_CHECKED));
    // The click alone is enough: the course has the new value without leaving the view or saving.
    EXPECT_EQ(Course().TestingMode, 1);

    // Emptied so that the only message recorded afterwards is the one from the help button.
    m_messages->Clear();
    view->GetDlgItem(2035)->SendMessage(BM_CLICK, 0, 0);
    Pump();
    CString a;
    CString b;
    a.LoadString(61578);
    b.LoadString(61579);
    // An ASSERT, because the checks below index the first entry.
    ASSERT_EQ(m_messages->Texts().size(), 1u);
    EXPECT_EQ(m_messages->Texts()[0], a + b);
    EXPECT_EQ(m_messages->Requests()[0].type, UINT(MB_OK | MB_ICONINFORMATION));
}

TEST_F(PublishTest, ThePublishSettingsLinkEditsTheCoursesLocations) {
    ASSERT_TRUE(Start());
    CPublishFrmVw* view = m_app->m_pPublishView;
    m_app->SwitchView(3);
    Pump();
    CKestrovaDoc& doc = Course();
    doc.WebUseDefaultFolder = 0;
    doc.WebPublishFolder = u"/srv/courses";
    // Cleared after the direct edits above, so a modified course at the end can only be the
    // dialog's doing.
    Frame()->GetActiveDocument()->SetModifiedFlag(FALSE);
    const CString lms(m_home->dir().path().string());
    CString seenWeb;
    // Queued before the click, since the dialog is answered while that click is still being
    // handled. The handler notes the web folder first, which proves that the dialog was filled
    // from the course.
    kv::ui::QueueDialogHandler([&](CDialog& dialog) {
        auto& d = dynamic_cast<CDlgPublishSettings&>(dialog);
        seenWeb = d.m_strWebFolder;
        d.m_bLMSDefault = 0;
        d.m_strLMSFolder = lms;
        // Writes the changed members into the controls. Without it, OK would read the old values
        // back from the controls over them.
        d.UpdateData(FALSE);
        dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK, 0, 0);
    });
    view->GetDlgItem(2023)->SendMessage(BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(seenWeb, CString(u"/srv/courses"));
    EXPECT_EQ(doc.LmsUseDefaultFolder, 0);
    EXPECT_EQ(doc.LmsPublishFolder, lms);
    // Only the LMS fields were edited, so the web folder has to come back through the dialog
    // unchanged.
    EXPECT_EQ(doc.WebPublishFolder, CString(u"/srv/courses"));
    EXPECT_TRUE(Frame()->GetActiveDocument()->IsModified());

    // Cancel changes nothing.
    kv::ui::QueueDialogHandler([](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    Frame()->GetActiveDocument()->SetModifiedFlag(FALSE);
    // This time the dialog is opened by the frame's command instead of the link in the view.
    Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(32926, 0), 0);
    Pump();
    EXPECT_FALSE(Frame()->GetActiveDocument()->IsModified());

    // The Settings link shows the Settings view.
    view->GetDlgItem(2024)->SendMessage(BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(m_app->m_nCurrentView, 0);
}

TEST_F(PublishTest, TheFileMenusStandaloneCommandPublishesThroughTheViewsButton) {
    ASSERT_TRUE(Start());
    CPublishFrmVw* view = m_app->m_pPublishView;
    AddScreen(kv::pt_document, "Welcome");
    // The published folder is named after the saved file and sits beside it: Safety.ksv gives
    // "Safety Published files", with a Standalone folder inside.
    const std::string course = SaveCourseAs("Safety");
    m_messages->Clear();
    Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(32981, 0), 0);
    Pump();
    // The command was sent to the frame from whatever view was current, so it has to bring up the
    // Publish view itself.
    EXPECT_EQ(m_app->m_pCurrentView, static_cast<CView*>(view));
    const std::filesystem::path folder = m_home->dir().path() / "Safety Published files" / "Standalone";
    EXPECT_TRUE(std::filesystem::exists(folder / "index.htm")) << folder;
    // Accepts either the named pages file or, failing that, a content folder with at least one
    // entry.
    EXPECT_TRUE(std::filesystem::exists(folder / "content" / "safety_pages.js") ||
                !std::filesystem::is_empty(folder / "content"));
    ASSERT_FALSE(m_messages->Texts().empty());
    // Find returning 0 means the last message begins with this text; what follows it is left open.
    EXPECT_EQ(m_messages->Texts().back().Find(u"Publish has completed successfully to:"), 0)
        << m_messages->Texts().back().ToUtf8();
    EXPECT_TRUE(Enabled(view, 1527));
    EXPECT_TRUE(Enabled(view, 1528));
    EXPECT_FALSE(Enabled(view, 1529));
    // Of the two controls a Standalone publish enables, 1528 opens the folder and 1527 the start
    // page within it.
    EXPECT_EQ(view->GetPresenter()->OpenTarget(1528), CString(folder.string()));
    EXPECT_EQ(view->GetPresenter()->OpenTarget(1527), CString((folder / "index.htm").string()));
    EXPECT_NE(kvtest::Screenshot(view, "publish-view-after-standalone"), "");
}
