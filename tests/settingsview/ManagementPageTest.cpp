// The Management page in the running program: its rules through its controls, the
// publishing-target sheet and its four tabs, the Publish view's labels following the server
// technology and the SCORM version, and the password boxes.
#include "ShellFixture.h"

#include "app/frame/MainFrame.h"
#include "app/views/PublishForm.h"
#include "app/views/PublishFrmVw.h"
#include "dialogs/options/OptionIds.h"
#include "document/KestrovaDoc.h"
#include "document/ui/KestrovaDocument.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/itemviews/TabCtrl.h"
#include "platform/ui/itemviews/TreeCtrl.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "publish/view/PublishViewTexts.h"
#include "settingsview/ChildDlgManagement.h"
#include "settingsview/ManagementIds.h"
#include "settingsview/SettingsFrmVw.h"

using namespace kvtest;
using namespace kv::settings;
using namespace kv::app::publish_form;

namespace {
// Reaches the page, its sheet and the Publish view through the running program. The settings page
// and the sheet have to exist before most helpers may be used, so tests begin with Start() and
// ChooseManagement().
class ManagementPageTest : public ShellTest {
protected:
    CKestrovaDoc& Course() const { return m_app->GetCourseDocument()->Course(); }
    // Null when the page is missing or of another class; Sheet() below does not check for that.
    CChildDlgManagement* Page() const {
        return dynamic_cast<CChildDlgManagement*>(m_app->m_pSettingsView->Page(kManagement));
    }
    CPropertySheetManagement& Sheet() const { return *Page()->Sheet(); }
    // Walks from the first top-level item to the one at position kManagement, so the constant has
    // to match the order of the tree.
    void ChooseManagement() {
        auto* tree = static_cast<CTreeCtrl*>(m_app->m_pSettingsView->GetCategoryTree());
        HTREEITEM item = tree->GetRootItem();
        for (int i = 0; i < kManagement; ++i) {
            item = tree->GetNextSiblingItem(item);
        }
        tree->SelectItem(item);
        Pump();
    }
    static void Click(CWnd& page, int id) {
        page.GetDlgItem(id)->SendMessage(BM_CLICK);
        Pump();
    }
    // Types text into a box and moves the focus away, as the author does.
    static void Type(CWnd& page, int id, const char16_t* text) {
        page.SetDlgItemText(id, text);
        Pump();
        // Sends the message directly, so the handler that runs on leaving a box is reached even if
        // the box never had the focus.
        page.GetDlgItem(id)->SendMessage(WM_KILLFOCUS);
        Pump();
    }
    static bool Enabled(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // Looks at the control's own style, so the answer is right even for a control on a tab that is
    // not in front. IsWindowVisible would say no there.
    static bool Shown(CWnd& page, int id) { return (page.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }
    // Reads the label from the Publish view, a different window from the one being clicked, which
    // shows that a change made on this page has travelled there.
    CString PublishLabel(int id) const { return m_app->m_pPublishView->GetDlgItemText(id); }
};
} // namespace

TEST_F(ManagementPageTest, ThePageFollowsItsRulesAboveASheetThatOpensOnTheLanTab) {
    ASSERT_TRUE(Start());
    ChooseManagement();
    CChildDlgManagement* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->Sheet(), nullptr);
    CPropertySheetManagement& sheet = Sheet();
    ASSERT_EQ(sheet.GetPageCount(), 4);
    const char* names[] = {"lan", "web", "lms", "app"};
    const char16_t* captions[] = {u"LAN-based database", u"Web-based database", u"LMS", u"App"};
    for (int i = 0; i < 4; ++i) {
        // Tabs that were never opened must have a window too, since their controls are loaded and
        // read without being shown first.
        ASSERT_NE(sheet.GetPage(i)->m_hWnd, nullptr) << "every tab was set up: " << names[i];
        CString caption = sheet.GetPage(i)->GetCaption();
        // Blanks around a caption do not count in the comparison.
        caption.Trim();
        EXPECT_EQ(caption, CString(captions[i]));
    }
    EXPECT_EQ(sheet.GetActiveIndex(), 0) << "the LAN-based database tab is left active";
    // White marks the active tab; the loop at the end uses it to check that the colour moves with
    // the selection.
    const COLORREF white = RGB(0xFF, 0xFF, 0xFF);
    EXPECT_EQ(sheet.GetTab().GetTabBkColor(0), white);
    EXPECT_NE(sheet.GetTab().GetTabBkColor(1), white);
    Screenshot(Frame(), "settings-management");

    // Resume: disabled until "Record data"; sign-in: only the ID label follows "ID".
    Course().SetModifiedFlag(FALSE);
    EXPECT_FALSE(Enabled(*page, IDC_MG_PROMPT_RESUME));
    Click(*page, IDC_MG_RECORD_DATA);
    EXPECT_EQ(Course().RecordData, 1);
    EXPECT_TRUE(Course().IsModified());
    EXPECT_TRUE(Enabled(*page, IDC_MG_PROMPT_RESUME));
    // The ID box is locked until sign-in is switched on.
    EXPECT_FALSE(Enabled(*page, IDC_MG_USE_ID));
    Click(*page, IDC_MG_SIGN_IN);
    // This click clears a box that starts ticked, so just the ID label is locked while the name
    // and password labels stay open.
    Click(*page, IDC_MG_USE_ID);
    EXPECT_EQ(Course().UseSignInID, 0);
    EXPECT_FALSE(Enabled(*page, IDC_MG_ID_LABEL));
    EXPECT_TRUE(Enabled(*page, IDC_MG_NAME_LABEL));
    EXPECT_TRUE(Enabled(*page, IDC_MG_PASSWORD_LABEL));

    // The same label text again marks nothing; a new one is stored as it is typed.
    Course().SetModifiedFlag(FALSE);
    // "Name" is what the course already holds, so leaving the box must not mark the course as
    // modified.
    Type(*page, IDC_MG_NAME_LABEL, u"Name");
    EXPECT_FALSE(Course().IsModified());
    // No focus change is sent this time: the new text has to reach the course from the change
    // notification alone.
    page->SetDlgItemText(IDC_MG_NAME_LABEL, u"Full name");
    Pump();
    EXPECT_EQ(Course().SignInName, CString(u"Full name"));
    EXPECT_TRUE(Course().IsModified());

    // A linear course that ends in its assessment: the resume box is cleared and stays off.
    Course().AllowResume = 1;
    Course().MultipleTopicCourse = 0;
    Course().LastAssessmentTopic = 1;
    // Loading is not read-only here. The page finds a combination it does not allow and writes
    // AllowResume back to the course as 0, besides clearing and locking the box.
    page->LoadFromDocument();
    Pump();
    EXPECT_EQ(Course().AllowResume, 0);
    EXPECT_FALSE(page->IsDlgButtonChecked(IDC_MG_PROMPT_RESUME));
    EXPECT_FALSE(Enabled(*page, IDC_MG_PROMPT_RESUME));

    for (int i = 0; i < 4; ++i) {
        sheet.SetActivePage(i);
        Pump();
        EXPECT_EQ(sheet.GetTab().GetTabBkColor(i), white) << names[i];
        Screenshot(Frame(), std::string("settings-management-") + names[i]);
    }
}

TEST_F(ManagementPageTest, TheWebTabShowsOneSetAndThePublishViewFollowsTheServerTechnology) {
    ASSERT_TRUE(Start());
    ChooseManagement();
    CPropPageManagementWeb& web = Sheet().m_web;
    Sheet().SetActivePage(&web);
    Pump();
    // The label checks below read from this view, so the test stops here if it was not created.
    ASSERT_NE(m_app->m_pPublishView, nullptr);
    ASSERT_NE(m_app->m_pPublishView->m_hWnd, nullptr);
    EXPECT_EQ(PublishLabel(IDC_LABEL_WEB), CString(kv::publish_view_text::kServerAsp));

    // Typed into the ASP set and expected again after the trip through PHP, which shows that
    // switching hides the set without losing it.
    Type(web, IDC_WEB_DSN, u"aspdsn");
    Click(web, IDC_WEB_PHP);
    EXPECT_EQ(Course().UseASP, 0);
    EXPECT_EQ(PublishLabel(IDC_LABEL_WEB), CString(kv::publish_view_text::kServerPhp));
    EXPECT_FALSE(Shown(web, IDC_WEB_DSN));
    EXPECT_FALSE(Shown(web, IDC_WEB_EMAIL_SETTINGS));
    EXPECT_TRUE(Shown(web, IDC_WEB_SERVER));
    EXPECT_TRUE(Shown(web, IDC_WEB_DB_TYPE));
    // The two technologies share some controls, which get other texts and places instead of being
    // duplicated.
    EXPECT_EQ(web.GetDlgItemText(IDC_WEB_CONNECTION1), CString(u"Standard parameters"));
    CRect second;
    web.GetDlgItem(IDC_WEB_CONNECTION2)->GetWindowRect(&second);
    // GetWindowRect gives screen coordinates, so the rectangle is converted to the page's own
    // before the check. The group stands at 163 for PHP and at 133 for ASP.
    web.ScreenToClient(&second);
    EXPECT_EQ(second.TopLeft(), CPoint(32, 163));
    Screenshot(Frame(), "settings-management-web-php");

    // A typed type finds its row and driver; one no row begins with keeps the driver.
    auto* types = static_cast<CComboBox*>(web.GetDlgItem(IDC_WEB_DB_TYPE));
    types->SetCurSel(6);
    // Sent by hand because SetCurSel does not notify the parent.
    web.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WEB_DB_TYPE, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(types->m_hWnd));
    Pump();
    EXPECT_EQ(Course().WebPHPDbType4Publish, CString(u"ado_mssql"));
    // The order matters. "Oracle" finds its row and sets the driver "oracle"; "zzz" then matches
    // no row, so its text is stored but the driver from the round before remains.
    for (const char16_t* typed : {u"Oracle", u"zzz"}) {
        // Drops the selected row, so the text set next is treated as typed and not as a choice
        // from the list.
        types->SetCurSel(-1);
        types->SetWindowText(typed);
        web.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WEB_DB_TYPE, CBN_KILLFOCUS),
                        reinterpret_cast<LPARAM>(types->m_hWnd));
        Pump();
        EXPECT_EQ(Course().WebPHPDbType, CString(typed));
        EXPECT_EQ(Course().WebPHPDbType4Publish, CString(u"oracle"));
    }

    Click(web, IDC_WEB_ASP);
    EXPECT_EQ(PublishLabel(IDC_LABEL_WEB), CString(kv::publish_view_text::kServerAsp));
    EXPECT_EQ(web.GetDlgItemText(IDC_WEB_DSN), CString(u"aspdsn"));
    web.GetDlgItem(IDC_WEB_CONNECTION2)->GetWindowRect(&second);
    web.ScreenToClient(&second);
    EXPECT_EQ(second.TopLeft(), CPoint(32, 133));

    // The e-mail settings: Cancel keeps the course's, OK stores what the dialog holds.
    Click(web, IDC_WEB_PAYPAL);
    // The settings button opens up once payment is chosen; clicking it while locked would open no
    // dialog and leave the handler queued.
    ASSERT_TRUE(Enabled(web, IDC_WEB_EMAIL_SETTINGS));
    // Cancel goes first, while the course's values are still empty, so a value stored by mistake
    // shows up. OK then stores the same entries.
    for (int answer : {IDCANCEL, IDOK}) {
        // Queued before the click, because the dialog is modal and the click does not return until
        // something inside closes it.
        kv::ui::QueueDialogHandler([answer](CDialog& d) {
            // OK needs every required field.
            d.SetDlgItemText(IDC_MAIL_SERVER, u"smtp.example");
            d.SetDlgItemText(IDC_MAIL_USER, u"mailer");
            d.SetDlgItemText(IDC_MAIL_PASSWORD, u"mail-Secret-5");
            d.SetDlgItemText(IDC_MAIL_ADDRESS, u"courses@example.org");
            d.SetDlgItemText(IDC_MAIL_URL, u"https://courses.example.org/");
            d.GetDlgItem(answer)->SendMessage(BM_CLICK);
        });
        Click(web, IDC_WEB_EMAIL_SETTINGS);
        EXPECT_EQ(Course().PayPalServerName, answer == IDOK ? CString(u"smtp.example") : CString()) << answer;
        // Compares inside EXPECT_TRUE, so a failure prints the expression and not the password, as
        // EXPECT_EQ would.
        EXPECT_TRUE(Course().PayPalPassword == (answer == IDOK ? CString(u"mail-Secret-5") : CString()))
            << answer;
    }
}

TEST_F(ManagementPageTest, PasswordBoxesAreMaskedAndKeepTheirTextOffTheClipboard) {
    ASSERT_TRUE(Start());
    ChooseManagement();
    const CString secret = u"pw-Secret-9";
    Course().LANDbPassword = secret;
    Course().WebASPDbPassword = secret;
    Course().UseASP = 1;
    // The values were written straight to the course, so the page has to load them before its
    // boxes hold anything.
    Page()->LoadFromDocument();
    Pump();
    struct Box {
        CWnd* tab;
        int id;
    } boxes[] = {
        {&Sheet().m_lan, IDC_LAN_PWD}, {&Sheet().m_web, IDC_WEB_PWD}, {&Sheet().m_web, IDC_WEB_PASSWORD}};
    for (const Box& box : boxes) {
        CWnd* edit = box.tab->GetDlgItem(box.id);
        // The masking style is checked on each of the three boxes; the clipboard part below uses
        // the LAN one.
        EXPECT_NE(edit->GetStyle() & ES_PASSWORD, 0u) << box.id;
    }
    // The box has to be on the active tab for the focus calls below to work on it.
    Sheet().SetActivePage(&Sheet().m_lan);
    Pump();
    CWnd* edit = Sheet().m_lan.GetDlgItem(IDC_LAN_PWD);
    // The program can still read the full text; it is copying by the user that must yield nothing.
    EXPECT_TRUE(Sheet().m_lan.GetDlgItemText(IDC_LAN_PWD) == secret);
    // An ordinary box copies, so the clipboard is seen to work here.
    Course().LANDbDSN = u"dsn-plain";
    Sheet().m_lan.LoadFromDocument();
    CWnd* plain = Sheet().m_lan.GetDlgItem(IDC_LAN_DSN);
    // A known text beforehand, so that finding "dsn-plain" afterwards proves the copy took place.
    ASSERT_TRUE(kv::ui::SetClipboardText(u"before"));
    plain->SetFocus();
    plain->SendMessage(EM_SETSEL, 0, -1);
    plain->SendMessage(WM_COPY);
    Pump();
    CString copied;
    kv::ui::GetClipboardText(copied);
    EXPECT_EQ(copied, CString(u"dsn-plain"));
    // Reset, so that the text left by the ordinary box is not mistaken for a result of the next
    // copy.
    ASSERT_TRUE(kv::ui::SetClipboardText(u"before"));
    edit->SetFocus();
    // Selects the whole text. Without a selection WM_COPY would have nothing to copy and the check
    // would pass for the wrong reason.
    edit->SendMessage(EM_SETSEL, 0, -1);
    edit->SendMessage(WM_COPY);
    Pump();
    CString clip;
    kv::ui::GetClipboardText(clip);
    // Searches for the password anywhere in the clipboard text, so a copy with something around it
    // would be caught as well.
    EXPECT_TRUE(clip.Find(secret) < 0) << "the password reached the clipboard";
}

TEST_F(ManagementPageTest, TheLmsTabHidesTheScormSetForALessonAndTakesOnlyAFolderName) {
    ASSERT_TRUE(Start());
    ChooseManagement();
    CPropPageManagementLMS& lms = Sheet().m_lms;
    Sheet().SetActivePage(&lms);
    Pump();
    // Puts the course into the lesson state directly, then reloads the page, which has to hide the
    // SCORM controls without any click.
    Course().LmsScorm = 0;
    Course().LmsVorlani = 1;
    Page()->LoadFromDocument();
    Pump();
    for (int id : {IDC_LMS_SCORM_TEXT, IDC_LMS_SCORM_HEADING, IDC_LMS_VERSION12, IDC_LMS_COMPATIBILITY,
                   IDC_LMS_COMPATIBILITY_LABEL, IDC_LMS_SET_EXIT}) {
        EXPECT_FALSE(Shown(lms, id)) << id;
    }
    // The folder box belongs to the lesson set, so it stays while the SCORM controls go.
    EXPECT_TRUE(Shown(lms, IDC_LMS_FOLDER));
    EXPECT_TRUE(lms.IsDlgButtonChecked(IDC_LMS_VORLANI));
    Screenshot(Frame(), "settings-management-lms-lesson");

    Type(lms, IDC_LMS_FOLDER, u"Unit-1");
    // The name is stored in lower case: "Unit-1" becomes "unit-1".
    EXPECT_EQ(Course().VorlaniLessonFolder, CString(u"unit-1"));
    // Emptied so that the single request counted below is the refusal itself.
    m_messages->Clear();
    // A name with a path in it is refused as a whole. The course keeps "unit-1" and the box is set
    // back to it, so the two never disagree.
    Type(lms, IDC_LMS_FOLDER, u"../x");
    EXPECT_EQ(Course().VorlaniLessonFolder, CString(u"unit-1"));
    EXPECT_EQ(lms.GetDlgItemText(IDC_LMS_FOLDER), CString(u"unit-1"));
    EXPECT_EQ(m_messages->Requests().size(), 1u) << "the refusal is told";

    Click(lms, IDC_LMS_SCORM);
    EXPECT_TRUE(Shown(lms, IDC_LMS_SET_EXIT));
    // Choosing 2004 clears the SCORM12 flag and changes the label in the Publish view at once.
    Click(lms, IDC_LMS_VERSION2004);
    EXPECT_EQ(Course().SCORM12, 0);
    EXPECT_EQ(PublishLabel(IDC_LABEL_LMS), CString(kv::publish_view_text::kScorm2004));

    // "Set exit" edits the value of the version chosen; Cancel keeps it.
    Course().ScormExit12 = u"\"suspend\"";
    // Both versions start with the same value, so it shows which of the two the dialog has
    // changed. The quotation marks are part of the stored text.
    Course().ScormExit2004 = u"\"suspend\"";
    // Cancel first, which must leave "suspend" in place, then OK with the same choice, which must
    // store "logout".
    for (int answer : {IDCANCEL, IDOK}) {
        kv::ui::QueueDialogHandler([answer](CDialog& d) {
            auto* values = static_cast<CComboBox*>(d.GetDlgItem(IDC_SCORM_EXIT));
            // Row 0 holds the "logout" value expected after OK. The notification is sent by hand,
            // since SetCurSel gives none.
            values->SetCurSel(0);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SCORM_EXIT, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(values->m_hWnd));
            d.GetDlgItem(answer)->SendMessage(BM_CLICK);
        });
        Click(lms, IDC_LMS_SET_EXIT);
        EXPECT_EQ(Course().ScormExit2004, CString(answer == IDOK ? u"\"logout\"" : u"\"suspend\"")) << answer;
    }
    // The dialog ran while 2004 was chosen, so the value for 1.2 must be untouched even after OK.
    EXPECT_EQ(Course().ScormExit12, CString(u"\"suspend\""));
    Click(lms, IDC_LMS_VERSION12);
    EXPECT_EQ(PublishLabel(IDC_LABEL_LMS), CString(kv::publish_view_text::kScorm12));
}

TEST_F(ManagementPageTest, TheAppTabStoresTypedAndChosenPictures) {
    ASSERT_TRUE(Start());
    ChooseManagement();
    CPropPageManagementApp& app = Sheet().m_app;
    Sheet().SetActivePage(&app);
    Pump();
    // Cleared so that the flag checked after typing comes from the splash picture.
    Course().SetModifiedFlag(FALSE);
    Type(app, IDC_APP_SPLASH, u"/pictures/splash.png");
    EXPECT_EQ(Course().AppSplashFile, CString(u"/pictures/splash.png"));
    EXPECT_TRUE(Course().IsModified());
    // The handler fills in a path both times, so on the first round only its FALSE result, a
    // cancelled dialog, keeps the icon out of the course.
    for (bool ok : {false, true}) {
        // Stands in for the file dialog and has to be queued before the click that opens it.
        kv::ui::QueueCommonDialogHandler([ok](kv::ui::CommonDialogRequest& r) {
            r.path = u"/pictures/icon.png";
            return ok;
        });
        Click(app, IDC_APP_ICON_BROWSE);
        EXPECT_EQ(Course().AppIconFile, ok ? CString(u"/pictures/icon.png") : CString()) << ok;
    }
    // The chosen path must also appear in the box, not just in the course.
    EXPECT_EQ(app.GetDlgItemText(IDC_APP_ICON), CString(u"/pictures/icon.png"));
}
