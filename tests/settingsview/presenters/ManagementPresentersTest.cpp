// The Management page and its publishing-target tabs without a window: the enable rules, what
// each box and button stores, the sets shown by the server technology and the LMS kind, the
// Publish view's relabelling, and that passwords show only in their own boxes.
#include "document/KestrovaDoc.h"
#include "settingsview/presenters/AppPresenter.h"
#include "settingsview/presenters/LanDatabasePresenter.h"
#include "settingsview/presenters/LmsPresenter.h"
#include "settingsview/presenters/ManagementPresenter.h"
#include "settingsview/presenters/PublishViewRelabel.h"
#include "settingsview/presenters/WebDatabasePresenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace kv::settings;
using Mg = ManagementPresenter;
using Lan = LanDatabasePresenter;
using Web = WebDatabasePresenter;
using Lms = LmsPresenter;
using App = AppPresenter;

namespace {
// Shared ground for the Management tests: one course document, a count of Publish view relabels,
// and a helper that builds a page on the document. The relabel hook is set through a free function
// and not on a page, so it is installed before a test and taken out after it. Tests that loop over
// cases with a course of their own build a new CKestrovaDoc per case, so one case's stored values
// cannot reach the next.
class ManagementTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetPublishViewRelabel([this] { ++relabelled; });
        doc.SetModifiedFlag(FALSE);
    }
    // The hook holds this fixture's address, and GoogleTest destroys the fixture after its test.
    // Left in place, a relabel in a later test would count into a dead object.
    void TearDown() override { SetPublishViewRelabel(nullptr); }
    // Sets a page up as the Settings view does, then forgets that set-up marked anything.
    template <typename P> std::unique_ptr<P> Make() {
        // SetDefaults writes into the document, so a value that a test sets before Make may be
        // replaced. Tests that need their own starting values build the page directly and call
        // LoadFromDocument, or write the document after Make.
        auto page = std::make_unique<P>(doc);
        page->SetDefaults();
        doc.SetModifiedFlag(FALSE);
        return page;
    }
    bool Modified() { return doc.IsModified() != FALSE; }
    // Pages go on reading and writing this document after they are built, so it must outlive them.
    // It does, because the pages are locals of the test bodies.
    CKestrovaDoc doc;
    int relabelled = 0;
};
} // namespace

// Two conditions decide the resume box. Without "Record data" it is only disabled and AllowResume
// survives; in a linear course that ends in the assessment, loading also resets AllowResume to 0.
TEST_F(ManagementTest, ResumeFollowsRecordDataAndALinearCourseEndingInTheAssessmentNeverResumes) {
    auto page = Make<Mg>();
    EXPECT_FALSE(page->View(Mg::kPromptResume).enabled);

    // Record data off: the box is disabled and keeps the stored value.
    doc.AllowResume = 1;
    // The setting was written straight into the document, so the page has to read it again before
    // its view is checked.
    page->LoadFromDocument();
    EXPECT_FALSE(page->View(Mg::kPromptResume).enabled);
    EXPECT_TRUE(page->View(Mg::kPromptResume).checked);
    EXPECT_EQ(doc.AllowResume, 1);
    // The second argument of Click is the state the box ends in, not a request to toggle it.
    page->Click(Mg::kRecordData, true);
    EXPECT_TRUE(page->View(Mg::kPromptResume).enabled);
    EXPECT_TRUE(Modified());
    page->Click(Mg::kPromptResume, false);
    EXPECT_EQ(doc.AllowResume, 0);

    // A linear course whose last topic is the assessment: reset on loading, without marking.
    doc.AllowResume = 1;
    doc.MultipleTopicCourse = 0;
    doc.LastAssessmentTopic = 1;
    // The clicks above marked the course. Without this reset, the check that loading marks nothing
    // could not hold.
    doc.SetModifiedFlag(FALSE);
    page->LoadFromDocument();
    EXPECT_EQ(doc.AllowResume, 0);
    EXPECT_FALSE(page->View(Mg::kPromptResume).checked);
    EXPECT_FALSE(page->View(Mg::kPromptResume).enabled);
    EXPECT_FALSE(Modified());
    // Ticking "Record data" enables the box in other courses, so both states are tried here. The
    // loop ends with it ticked, and the menu-based check below relies on that.
    for (bool record : {false, true}) {
        page->Click(Mg::kRecordData, record);
        EXPECT_FALSE(page->View(Mg::kPromptResume).enabled) << record;
    }
    // A menu-based course resumes by "Record data" again.
    doc.MultipleTopicCourse = 1;
    // LastAssessmentTopic is still 1, so the change of MultipleTopicCourse alone lifts the bar.
    page->LoadFromDocument();
    EXPECT_TRUE(page->View(Mg::kPromptResume).enabled);
}

// Sign-in is the outer switch for its boxes, labels and headings. Within it, a label also needs
// its own "use" box to be ticked.
TEST_F(ManagementTest, SignInEnablesItsFieldsAndEachLabelFollowsItsOwnField) {
    auto page = Make<Mg>();
    for (int control :
         {Mg::kMaySelfRegister, Mg::kUseName, Mg::kUseID, Mg::kUsePassword, Mg::kNameLabel, Mg::kIDLabel,
          Mg::kPasswordLabel, Mg::kTypeHeading, Mg::kLabelHeading, Mg::kSignInFields}) {
        EXPECT_FALSE(page->View(control).enabled) << control;
    }
    page->Click(Mg::kSignIn, true);
    // Clearing one inner box after sign-in is on separates the two levels: the ID label goes off
    // while the name and password labels stay on.
    page->Click(Mg::kUseID, false);
    EXPECT_EQ(doc.SignIn, 1);
    EXPECT_EQ(doc.UseSignInID, 0);
    EXPECT_FALSE(page->View(Mg::kIDLabel).enabled);
    EXPECT_TRUE(page->View(Mg::kNameLabel).enabled);
    EXPECT_TRUE(page->View(Mg::kPasswordLabel).enabled);
    // The box itself has to stay enabled, or the author could not tick the ID again.
    EXPECT_TRUE(page->View(Mg::kUseID).enabled);
    EXPECT_TRUE(page->View(Mg::kMaySelfRegister).enabled);

    // The address box answers to kSendEmail alone: it is still disabled here although sign-in is
    // on.
    EXPECT_FALSE(page->View(Mg::kEmailAddress).enabled);
    page->Click(Mg::kSendEmail, true);
    EXPECT_TRUE(page->View(Mg::kEmailAddress).enabled);
    EXPECT_EQ(doc.UseSendEmail, 1);
}

// The starting values all differ from the defaults expected below, so a setting that SetDefaults
// skipped would fail its check. That is why UseSignInID starts at 0 while the other flags start at
// 1.
TEST_F(ManagementTest, DefaultsReplaceTheCoursesManagementValues) {
    doc.RecordData = 1;
    doc.SignIn = 1;
    doc.MaySelfRegister = 1;
    doc.UseSignInID = 0;
    doc.SignInName = u"Learner";
    doc.EmailAddress = u"a@b.c";
    doc.UseSendEmail = 1;
    Mg page(doc);
    page.SetDefaults();
    EXPECT_EQ(doc.RecordData, 0);
    EXPECT_EQ(doc.SignIn, 0);
    EXPECT_EQ(doc.MaySelfRegister, 0);
    EXPECT_EQ(doc.UseSignInID, 1);
    EXPECT_EQ(doc.SignInName, CString(u"Name"));
    EXPECT_EQ(doc.UseSendEmail, 0);
    EXPECT_EQ(doc.EmailAddress, CString(u"Enter email address here"));
    // The page shows the new text without a LoadFromDocument in between, so SetDefaults has to
    // update the view as well as the document.
    EXPECT_EQ(page.View(Mg::kEmailAddress).text, CString(u"Enter email address here"));
}

// Every text box of the page and its tabs: leaving it with a new text stores it and marks the
// course modified; the same text again marks nothing.
TEST_F(ManagementTest, EveryTextBoxStoresANewTextIntoItsSettingAndMarksOnlyAChange) {
    struct Case {
        const char* tab;
        // A factory and not a finished page, because a page is bound to its document when it is
        // built and every case gets a new one.
        std::function<std::unique_ptr<FormPresenter>(CKestrovaDoc&)> make;
        // Chooses the server technology before the page loads. It matters to the web tab, where
        // kTable1 stores into WebASPDbTableName or WebPHPDbTableName; the other tabs leave it
        // false.
        bool php;
        int control;
        // A pointer to a member of CourseSettings can be applied to the document because
        // CKestrovaDoc derives from that class.
        CString CourseSettings::*setting;
    };
    auto mg = [](CKestrovaDoc& d) -> std::unique_ptr<FormPresenter> { return std::make_unique<Mg>(d); };
    auto lan = [](CKestrovaDoc& d) -> std::unique_ptr<FormPresenter> { return std::make_unique<Lan>(d); };
    auto web = [](CKestrovaDoc& d) -> std::unique_ptr<FormPresenter> { return std::make_unique<Web>(d); };
    auto lms = [](CKestrovaDoc& d) -> std::unique_ptr<FormPresenter> { return std::make_unique<Lms>(d); };
    auto app = [](CKestrovaDoc& d) -> std::unique_ptr<FormPresenter> { return std::make_unique<App>(d); };
    // The web tab has both kinds of sharing: one box with two settings (kTable1, in the "asp" and
    // "php" rows) and two boxes with one setting (kTable2ASP and kTable2PHP, both
    // WebDbTable2Name). A new text box needs its row here to be covered.
    const Case cases[] = {
        {"mg", mg, false, Mg::kNameLabel, &CourseSettings::SignInName},
        {"mg", mg, false, Mg::kIDLabel, &CourseSettings::SignInID},
        {"mg", mg, false, Mg::kPasswordLabel, &CourseSettings::SignInPassword},
        {"mg", mg, false, Mg::kEmailAddress, &CourseSettings::EmailAddress},
        {"lan", lan, false, Lan::kTable1, &CourseSettings::LANDbTableName},
        {"lan", lan, false, Lan::kTable2, &CourseSettings::LANDbTable2Name},
        {"lan", lan, false, Lan::kDSN, &CourseSettings::LANDbDSN},
        {"lan", lan, false, Lan::kUID, &CourseSettings::LANDbUID},
        {"lan", lan, false, Lan::kPwd, &CourseSettings::LANDbPassword},
        {"lan", lan, false, Lan::kProvider, &CourseSettings::LANDbProvider},
        {"lan", lan, false, Lan::kDataSource, &CourseSettings::LANDbDataSource},
        {"lan", lan, false, Lan::kSundry, &CourseSettings::LANDbSundry},
        {"asp", web, false, Web::kTable1, &CourseSettings::WebASPDbTableName},
        {"asp", web, false, Web::kTable2ASP, &CourseSettings::WebDbTable2Name},
        {"asp", web, false, Web::kTable3, &CourseSettings::WebDbTable3Name},
        {"asp", web, false, Web::kTable4, &CourseSettings::WebDbTable4Name},
        {"asp", web, false, Web::kDSN, &CourseSettings::WebASPDbDSN},
        {"asp", web, false, Web::kUID, &CourseSettings::WebASPDbUID},
        {"asp", web, false, Web::kPwd, &CourseSettings::WebASPDbPassword},
        {"asp", web, false, Web::kProvider, &CourseSettings::WebASPDbProvider},
        {"asp", web, false, Web::kDataSource, &CourseSettings::WebASPDbDataSource},
        {"asp", web, false, Web::kSundry, &CourseSettings::WebASPDbSundry},
        {"asp", web, false, Web::kTracking, &CourseSettings::TrackingURL},
        {"php", web, true, Web::kTable1, &CourseSettings::WebPHPDbTableName},
        {"php", web, true, Web::kTable2PHP, &CourseSettings::WebDbTable2Name},
        {"php", web, true, Web::kServer, &CourseSettings::WebPHPServer},
        {"php", web, true, Web::kDatabase, &CourseSettings::WebPHPDatabase},
        {"php", web, true, Web::kUserID, &CourseSettings::WebPHPUserID},
        {"php", web, true, Web::kPassword, &CourseSettings::WebPHPPassword},
        {"php", web, true, Web::kConnectionString, &CourseSettings::WebPHPConnectionString},
        {"lms", lms, false, Lms::kFolder, &CourseSettings::VorlaniLessonFolder},
        {"app", app, false, App::kName, &CourseSettings::AppName},
        {"app", app, false, App::kDescription, &CourseSettings::AppDescription},
        {"app", app, false, App::kContactEmail, &CourseSettings::AppContactEmail},
        {"app", app, false, App::kNotes, &CourseSettings::AppNotes},
        {"app", app, false, App::kIcon, &CourseSettings::AppIconFile},
        {"app", app, false, App::kSplashScreen, &CourseSettings::AppSplashFile},
        {"app", app, false, App::kScreenshot1, &CourseSettings::AppScreenshot1},
        {"app", app, false, App::kScreenshot2, &CourseSettings::AppScreenshot2},
    };
    for (const Case& c : cases) {
        CKestrovaDoc course;
        // This must come before loading: a box of the set that is not chosen stores nothing, so a
        // "php" row would fail with ASP on.
        course.UseASP = c.php ? 0 : 1;
        std::unique_ptr<FormPresenter> page = c.make(course);
        page->LoadFromDocument();
        course.SetModifiedFlag(FALSE);
        // One text has to suit all the boxes, including the lesson folder, which lower-cases names
        // and refuses spaces and separators. Letters in lower case, a hyphen, a dot and a digit
        // pass through it unchanged.
        const CString text = u"new-value.1";
        EXPECT_TRUE(page->LeaveText(c.control, text)) << c.tab << " " << c.control;
        EXPECT_TRUE(course.*c.setting == text) << c.tab << " " << c.control;
        EXPECT_TRUE(course.IsModified()) << c.tab << " " << c.control;
        course.SetModifiedFlag(FALSE);
        // The flag was just cleared, so a mark after this call could only come from storing a text
        // that is already there.
        page->LeaveText(c.control, text);
        EXPECT_FALSE(course.IsModified()) << c.tab << " " << c.control << ": the same text again";
    }
}

// The two radios share one setting, UseLANDbDSN. Switching changes which boxes are enabled and
// leaves the values of the other set in place.
TEST_F(ManagementTest, TheLanTabSwitchesItsConnectionSetAndKeepsTheOtherSetsValues) {
    doc.UseLANDbDSN = 0;
    doc.LANDbDSN = u"courses";
    doc.LANDbTable2Name = u"Results";
    // Built without Make, whose SetDefaults would empty the data source name set above.
    Lan page(doc);
    page.LoadFromDocument();
    EXPECT_TRUE(page.View(Lan::kUseOleDb).checked);
    EXPECT_FALSE(page.View(Lan::kUseDSN).checked);
    for (int control : {Lan::kDSN, Lan::kUID, Lan::kPwd, Lan::kDSNLabel}) {
        EXPECT_FALSE(page.View(control).enabled) << control;
    }
    for (int control : {Lan::kProvider, Lan::kDataSource, Lan::kSundry, Lan::kSundryLabel}) {
        EXPECT_TRUE(page.View(control).enabled) << control;
    }
    page.Click(Lan::kUseDSN, true);
    EXPECT_EQ(doc.UseLANDbDSN, 1);
    EXPECT_TRUE(page.View(Lan::kDSN).enabled);
    EXPECT_FALSE(page.View(Lan::kProvider).enabled);
    // The name was loaded while its box was disabled, so it is there as soon as the other radio is
    // chosen.
    EXPECT_EQ(page.View(Lan::kDSN).text, CString(u"courses"));

    // Typing in a connection box stores at once; the defaults keep the second table name.
    page.ChangeText(Lan::kDSN, u"learners");
    EXPECT_EQ(doc.LANDbDSN, CString(u"learners"));
    page.ChangeText(Lan::kTable2, u"Other");
    EXPECT_EQ(doc.LANDbTable2Name, CString(u"Results")) << "table 2 stores on leaving only";
    // The defaults empty the data source name and set the user to "Admin" but pass over the second
    // table name. "Other" was typed and never left, so "Results" is what the document held all
    // along.
    page.SetDefaults();
    EXPECT_EQ(doc.LANDbTable2Name, CString(u"Results"));
    EXPECT_TRUE(doc.LANDbDSN.IsEmpty());
    EXPECT_EQ(doc.LANDbUID, CString(u"Admin"));
    EXPECT_TRUE(page.Hidden(Lan::kEncoded));
    EXPECT_FALSE(page.View(Lan::kEncoded).enabled);
}

// One page carries an ASP and a PHP set, and UseASP picks the one shown. The test fills the ASP
// set, switches to PHP and fills that, then switches back to see that neither overwrote the other.
TEST_F(ManagementTest, SwitchingTheServerTechnologyShowsOneSetAndKeepsBothSetsValues) {
    auto page = Make<Web>();
    EXPECT_FALSE(page->Hidden(Web::kDSN));
    EXPECT_TRUE(page->Hidden(Web::kServer));
    page->LeaveText(Web::kTable1, u"AspTable");
    page->LeaveText(Web::kDSN, u"aspdsn");
    // This stores the ASP connection choice. PHP keeps a choice of its own, which is why
    // kConnection1 is the checked one after the switch below.
    page->Click(Web::kConnection2, true);
    EXPECT_EQ(doc.UseWebDbASPDSN, 0);

    page->Click(Web::kPHP, true);
    EXPECT_EQ(doc.UseASP, 0);
    EXPECT_TRUE(Modified());
    // The click alone calls the relabel hook, once per switch; going back to ASP brings the count
    // to 2.
    EXPECT_EQ(relabelled, 1);
    for (int control :
         {Web::kDSN, Web::kTable3, Web::kPayPal, Web::kEmailSettings, Web::kTracking, Web::kTable2ASP}) {
        EXPECT_TRUE(page->Hidden(control)) << control;
    }
    for (int control :
         {Web::kDbType, Web::kServer, Web::kPersistent, Web::kConnectionString, Web::kTable2PHP}) {
        EXPECT_FALSE(page->Hidden(control)) << control;
    }
    // The same radio serves both sets under different captions: "Standard parameters" with PHP,
    // "Data source name" with ASP.
    EXPECT_EQ(page->View(Web::kConnection1).text, CString(u"Standard parameters"));
    EXPECT_TRUE(page->View(Web::kConnection1).checked) << "PHP's own connection choice";
    // kTable1 is shared too, so it has to show PHP's own table name here and not the "AspTable"
    // typed before the switch.
    EXPECT_EQ(page->View(Web::kTable1).text, CString(u"Table1"));
    page->LeaveText(Web::kTable1, u"PhpTable");
    page->LeaveText(Web::kServer, u"db.example");
    // A box of the ASP set stores nothing while PHP is chosen.
    page->LeaveText(Web::kDSN, u"stray");
    EXPECT_EQ(doc.WebASPDbDSN, CString(u"aspdsn"));
    // The rule holds for check boxes as well: while PHP is chosen, this click leaves the ASP
    // setting at 0.
    page->Click(Web::kRelativePath, true);
    EXPECT_EQ(doc.UseWebASPDbRelativePath, 0);

    // Switching back has to refill the shared controls from the ASP settings, while the texts
    // entered under PHP stay in the WebPHP settings.
    page->Click(Web::kASP, true);
    EXPECT_EQ(relabelled, 2);
    EXPECT_EQ(doc.WebASPDbTableName, CString(u"AspTable"));
    EXPECT_EQ(doc.WebPHPDbTableName, CString(u"PhpTable"));
    EXPECT_EQ(doc.WebPHPServer, CString(u"db.example"));
    EXPECT_EQ(page->View(Web::kTable1).text, CString(u"AspTable"));
    EXPECT_EQ(page->View(Web::kDSN).text, CString(u"aspdsn"));
    EXPECT_EQ(page->View(Web::kConnection1).text, CString(u"Data source name"));
    EXPECT_TRUE(page->View(Web::kConnection2).checked);
    // The second connection choice was remembered, so the boxes of the first are disabled although
    // the ASP set is visible again.
    EXPECT_FALSE(page->View(Web::kDSN).enabled);
    EXPECT_TRUE(page->View(Web::kProvider).enabled);

    // The two "2." boxes are one setting.
    page->LeaveText(Web::kTable2ASP, u"Scores");
    EXPECT_EQ(doc.WebDbTable2Name, CString(u"Scores"));
    // The PHP box is hidden at this point and still has to follow, or a later switch to PHP would
    // show an outdated name.
    EXPECT_EQ(page->View(Web::kTable2PHP).text, CString(u"Scores"));
    // Typing alone stores nothing.
    page->ChangeText(Web::kTracking, u"https://t.example/");
    // The tracking address is stored on leaving the box only, unlike the connection boxes of the
    // LAN tab, which store while typing.
    EXPECT_TRUE(doc.TrackingURL.IsEmpty());
}

// A row's index is what ChooseDbType takes and what the view reports as its selection. Choosing or
// typing stores two things: the text shown and the driver name used for publishing.
TEST_F(ManagementTest, TheDbTypeListPairsEachRowWithItsDriverAndTypedTextFindsItsRow) {
    const auto& rows = DbTypeRows();
    // ASSERT stops the test here if the list is shorter; going on would read rows[6] and rows[29]
    // past its end.
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(CString(rows[6].text), CString(u"Microsoft SQL Server - ADO"));
    EXPECT_EQ(CString(rows[29].driver), CString(u"sybase"));

    // The type box belongs to the PHP set and would store nothing with ASP on.
    doc.UseASP = 0;
    Web page(doc);
    page.LoadFromDocument();
    page.ChooseDbType(6);
    EXPECT_EQ(doc.WebPHPDbType, CString(u"Microsoft SQL Server - ADO"));
    EXPECT_EQ(doc.WebPHPDbType4Publish, CString(u"ado_mssql"));

    struct Typed {
        const char16_t* typed;
        int row;                // selected afterwards; -1 none
        const char16_t* type;   // WebPHPDbType
        const char16_t* driver; // WebPHPDbType4Publish
    } cases[] = {
        {u"Oracle", 19, u"Oracle", u"oracle"},
        {u"mysql", 14, u"mysql", u"mysql"},
        {u"postgresql 8", 27, u"postgresql 8", u"postgre8"},
        {u"zzz", -1, u"zzz", u"postgre8"}, // no row: the driver chosen before stays
        {u"Sybase", 29, u"Sybase", u"sybase"},
        {u"", -1, u"", u""},
    };
    // The cases run in order on one page and build on each other. "zzz" matches no row and keeps
    // "postgre8" from the case before it, so moving it would change its expected driver. An empty
    // text differs from an unknown one: it clears the driver too. The text is stored as typed, so
    // "mysql" finds row 14 and stays in lower case.
    for (const Typed& c : cases) {
        page.LeaveText(Web::kDbType, c.typed);
        EXPECT_EQ(page.View(Web::kDbType).selection, c.row) << CString(c.typed).ToUtf8();
        EXPECT_EQ(doc.WebPHPDbType, CString(c.type)) << CString(c.typed).ToUtf8();
        EXPECT_EQ(doc.WebPHPDbType4Publish, CString(c.driver)) << CString(c.typed).ToUtf8();
    }
    EXPECT_EQ(page.View(Web::kDbType).text, CString());
}

// Loading corrects one known pairing: the exact text "Microsoft SQL Server - ADO" with the driver
// "ado_mysql" gets "ado_mssql". The shorter "Microsoft SQL Server" also selects row 6 but keeps
// its driver, so selecting a row is not enough to trigger the correction.
TEST_F(ManagementTest, LoadingRepairsOnlyTheSqlServerAdoRowsOldDriverAndReadsTheOldOracleSpelling) {
    struct Stored {
        const char16_t* type;
        const char16_t* driver;
        const char16_t* driverAfter;
        int row;
    } cases[] = {
        {u"Microsoft SQL Server - ADO", u"ado_mysql", u"ado_mssql", 6},
        {u"Microsoft SQL Server", u"ado_mysql", u"ado_mysql", 6}, // not exactly the row's text
        {u"MySQL", u"mysql", u"mysql", 14},
        {u"Oracel 8/9", u"oci8", u"oci8", 21},
        {u"Something else", u"custom", u"custom", -1},
    };
    for (const Stored& c : cases) {
        CKestrovaDoc course;
        course.UseASP = 0;
        course.WebPHPDbType = c.type;
        course.WebPHPDbType4Publish = c.driver;
        Web page(course);
        page.LoadFromDocument();
        EXPECT_EQ(course.WebPHPDbType4Publish, CString(c.driverAfter)) << CString(c.type).ToUtf8();
        // The stored type is left as it was, even where another spelling is recognised: "Oracel
        // 8/9" selects row 21 and is not rewritten.
        EXPECT_EQ(course.WebPHPDbType, CString(c.type)) << CString(c.type).ToUtf8();
        EXPECT_EQ(page.View(Web::kDbType).selection, c.row) << CString(c.type).ToUtf8();
        // Loading is not an edit by the author, so even the corrected driver leaves the course
        // unmarked.
        EXPECT_FALSE(course.IsModified());
    }
}

// Editing needs the PayPal integration ticked and ASP chosen. The page hands out the e-mail
// settings as a value; changes to it reach the course only through StoreEmailSettings.
TEST_F(ManagementTest, EmailSettingsAreEditedOnlyWithTheIntegrationUnderAsp) {
    auto page = Make<Web>();
    EXPECT_FALSE(page->View(Web::kEmailSettings).enabled);
    EXPECT_FALSE(page->CanEditEmailSettings());
    page->Click(Web::kPayPal, true);
    EXPECT_TRUE(page->View(Web::kEmailSettings).enabled);
    EXPECT_TRUE(page->View(Web::kDebugFiles).enabled);
    EXPECT_EQ(doc.PayPalIntegration, 1);
    PayPalEmailSettings settings = page->EmailSettings();
    EXPECT_EQ(settings.port, 25);
    EXPECT_EQ(settings.subject, CString(u"Enrolled in course"));
    settings.server = u"smtp.example";
    settings.port = 587;
    // Clears what the click on kPayPal may have marked, so the check below speaks for
    // StoreEmailSettings alone.
    doc.SetModifiedFlag(FALSE);
    page->StoreEmailSettings(settings);
    EXPECT_EQ(doc.PayPalServerName, CString(u"smtp.example"));
    EXPECT_EQ(doc.PayPalPort, 587);
    EXPECT_TRUE(Modified());

    page->Click(Web::kPHP, true);
    EXPECT_FALSE(page->CanEditEmailSettings());
    settings.port = 2525;
    // The integration is still ticked, but PHP is chosen, so the store is ignored and the port
    // stays 587 instead of 2525.
    page->StoreEmailSettings(settings);
    EXPECT_EQ(doc.PayPalPort, 587);
}

// Two independent choices are covered. The LMS kind decides which set of controls is visible; the
// SCORM version decides which of two exit strings ExitValue and StoreExitValue work on.
TEST_F(ManagementTest, ALessonCourseHidesTheScormSetAndTheVersionKeepsBothExitValues) {
    doc.LmsScorm = 0;
    doc.LmsVorlani = 1;
    Lms page(doc);
    page.LoadFromDocument();
    for (int control :
         {Lms::kSCORMText, Lms::kSCORMHeading, Lms::kVersion12, Lms::kVersion2004, Lms::kCreateZip,
          Lms::kCompatibilityLabel, Lms::kCompatibility, Lms::kNewWindow, Lms::kLockPassed, Lms::kSetExit}) {
        EXPECT_TRUE(page.Hidden(control)) << control;
    }
    for (int control : {Lms::kVorlaniText, Lms::kFolderLabel, Lms::kFolder}) {
        EXPECT_FALSE(page.Hidden(control)) << control;
    }
    EXPECT_TRUE(page.View(Lms::kVorlani).checked);

    // One click has to write both flags, because LmsScorm and LmsVorlani exclude each other.
    page.Click(Lms::kSCORM, true);
    EXPECT_EQ(doc.LmsScorm, 1);
    EXPECT_EQ(doc.LmsVorlani, 0);
    EXPECT_FALSE(page.Hidden(Lms::kSetExit));
    EXPECT_TRUE(page.Hidden(Lms::kFolder));

    // The quotation marks are part of the stored exit values.
    doc.ScormExit12 = u"\"suspend\"";
    doc.ScormExit2004 = u"\"normal\"";
    doc.SetModifiedFlag(FALSE);
    page.Click(Lms::kVersion2004, true);
    EXPECT_EQ(doc.SCORM12, 0);
    EXPECT_TRUE(Modified());
    // The count is 1 after the version click, so the earlier change from lesson to SCORM did not
    // relabel the Publish view.
    EXPECT_EQ(relabelled, 1);
    EXPECT_EQ(page.ExitValue(), CString(u"\"normal\""));
    // With version 2004 chosen this goes to ScormExit2004 only, so returning to 1.2 shows
    // "suspend" again.
    page.StoreExitValue(u"\"logout\"");
    page.Click(Lms::kVersion12, true);
    EXPECT_EQ(relabelled, 2);
    EXPECT_EQ(page.ExitValue(), CString(u"\"suspend\""));
    EXPECT_EQ(doc.ScormExit2004, CString(u"\"logout\""));

    page.ChooseCompatibility(1);
    EXPECT_EQ(doc.LmsCompatibility, CString(u"SumTotal"));
    // A shortened name in another letter case still selects the "SumTotal" row when the page
    // loads.
    doc.LmsCompatibility = u"sum";
    page.LoadFromDocument();
    EXPECT_EQ(page.View(Lms::kCompatibility).selection, 1);
}

// A name is stored in lower case, so "Unit-1" becomes "unit-1". Names that could point elsewhere
// ("..", ".", a slash, a backslash, a drive colon) or contain a space are refused. An empty text
// is accepted and clears the setting.
TEST_F(ManagementTest, TheLessonFolderIsOneLowerCaseFolderNameOrRefused) {
    struct Case {
        const char16_t* typed;
        bool accepted;
        const char16_t* stored;
    } cases[] = {
        {u"Unit-1", true, u"unit-1"},
        {u"lesson_2.v3", true, u"lesson_2.v3"},
        {u"", true, u""},
        {u"../x", false, u"kept"},
        {u"a/b", false, u"kept"},
        {u"a\\b", false, u"kept"},
        {u"..", false, u"kept"},
        {u".", false, u"kept"},
        {u"two words", false, u"kept"},
        {u"C:", false, u"kept"},
    };
    for (const Case& c : cases) {
        CKestrovaDoc course;
        course.VorlaniLessonFolder = u"kept";
        Lms page(course);
        page.LoadFromDocument();
        EXPECT_EQ(page.LeaveText(Lms::kFolder, c.typed), c.accepted) << CString(c.typed).ToUtf8();
        EXPECT_EQ(course.VorlaniLessonFolder, CString(c.stored)) << CString(c.typed).ToUtf8();
        // After a refusal the box goes back to the stored name, so the page never shows a folder
        // the course does not hold.
        EXPECT_EQ(page.View(Lms::kFolder).text, CString(c.stored)) << CString(c.typed).ToUtf8();
        // The refusal text has to be empty exactly when the name was accepted.
        EXPECT_EQ(page.Refusal().IsEmpty(), c.accepted) << CString(c.typed).ToUtf8();
    }
}

TEST_F(ManagementTest, TheAppTabsDefaultsClearTheTrackingUrlAndEveryChangeMarksTheCourse) {
    doc.TrackingURL = u"https://t.example/";
    doc.AppAndroid = 0;
    doc.AppDescription = u"Mine";
    auto page = Make<App>();
    // The web tab edits this address, yet the App tab's SetDefaults empties it. Setting up the App
    // tab therefore reaches beyond its own boxes.
    EXPECT_TRUE(doc.TrackingURL.IsEmpty());
    EXPECT_EQ(doc.AppAndroid, 1);
    EXPECT_EQ(doc.AppDescription, CString(u"Custom training app."));
    EXPECT_EQ(page->View(App::kDescription).text, CString(u"Custom training app."));
    page->Click(App::kAndroid, false);
    EXPECT_EQ(doc.AppAndroid, 0);
    EXPECT_TRUE(Modified());
    doc.SetModifiedFlag(FALSE);
    // A chosen picture is stored at once; no LeaveText is needed.
    page->ChoosePicture(App::kIcon, u"/pictures/icon.png");
    EXPECT_EQ(doc.AppIconFile, CString(u"/pictures/icon.png"));
    EXPECT_EQ(page->View(App::kIcon).text, CString(u"/pictures/icon.png"));
    EXPECT_TRUE(Modified());
}

// The passwords appear only in their own (masked) boxes: no other control of any tab shows them.
TEST_F(ManagementTest, PasswordsShowOnlyInTheirOwnBoxes) {
    // The four texts differ, so a box that shows another box's password fails as well. The mail
    // password is in no page's list below, so no control at all may show it.
    const CString lan = u"lan-Secret-1";
    const CString asp = u"asp-Secret-2";
    const CString php = u"php-Secret-3";
    const CString mail = u"mail-Secret-4";
    doc.LANDbPassword = lan;
    doc.WebASPDbPassword = asp;
    doc.WebPHPPassword = php;
    doc.PayPalPassword = mail;
    struct OwnBox {
        int control;
        CString password;
    };
    struct Shown {
        FormPresenter* page;
        std::vector<OwnBox> own; // the password boxes and what each may show
    };
    Lan lanPage(doc);
    Web webPage(doc);
    Lms lmsPage(doc);
    App appPage(doc);
    Mg mgPage(doc);
    const Shown pages[] = {{&lanPage, {{Lan::kPwd, lan}}},
                           {&webPage, {{Web::kPwd, asp}, {Web::kPassword, php}}},
                           {&lmsPage, {}},
                           {&appPage, {}},
                           {&mgPage, {}}};
    // The web tab fills different controls for ASP and PHP, so the whole search runs once for
    // either technology.
    for (int useAsp : {1, 0}) {
        doc.UseASP = useAsp;
        for (const Shown& s : pages) {
            s.page->LoadFromDocument();
            // Control numbers run from 0 to ControlCount() - 1. The walk takes in hidden and
            // disabled controls too, since their text is held by the page all the same.
            for (int control = 0; control < s.page->ControlCount(); ++control) {
                const CString& text = s.page->View(control).text;
                for (const CString& secret : {lan, asp, php, mail}) {
                    bool allowed = false;
                    for (const OwnBox& box : s.own) {
                        // Both parts must match: being a password box is not enough, it must also
                        // be that box's own password.
                        allowed = allowed || (box.control == control && box.password == secret);
                    }
                    // EXPECT_TRUE, not EXPECT_EQ: a failure must not print the password.
                    EXPECT_TRUE(text.Find(secret) < 0 || allowed)
                        << "control " << control << ", ASP " << useAsp;
                }
            }
        }
        // The search above would also pass if the boxes were empty, so this confirms that the
        // passwords do arrive in them. Comparing inside EXPECT_TRUE keeps them out of the failure
        // output.
        EXPECT_TRUE(lanPage.View(Lan::kPwd).text == lan);
        EXPECT_TRUE(webPage.View(useAsp ? Web::kPwd : Web::kPassword).text == (useAsp ? asp : php));
    }
}
