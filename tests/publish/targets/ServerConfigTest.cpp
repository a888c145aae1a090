#include "TargetTestSupport.h"

#include "document/KestrovaDoc.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/fixture/FixtureCourse.h"
#include "publish/fixture/TargetTemplates.h"
#include "publish/targets/ConfigLiterals.h"
#include "publish/targets/ServerConfig.h"
#include "publish/targets/TargetFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using kvtest::FixtureCourse;
using kvtest::FixtureInstall;

namespace {
const char* kTrickyPassword = "p'a\"ss\\w0rd'); system('x";

std::string Golden(const std::string& name) {
    return kvtest::ReadFile(std::string(KV_TEST_SOURCE_DIR) + "/publish/targets/golden/" + name);
}

// Compares with the golden file; KV_UPDATE_GOLDEN=1 rewrites it instead.
void ExpectGolden(const std::string& name, const std::string& actual) {
    const std::string path = std::string(KV_TEST_SOURCE_DIR) + "/publish/targets/golden/" + name;
    if (const char* update = std::getenv("KV_UPDATE_GOLDEN");
        update != nullptr && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << actual;
    }
    EXPECT_EQ(actual, Golden(name)) << name;
}

kv::targets::ServerTexts Texts() {
    return {u"Sign-in failed: it's \"busy\"", u"Can't register \\ now"};
}

void Tricky(CKestrovaDoc& d) {
    d.CourseName = u"O'Brien's \"Q&A\" <1> \\ \u00e9t\u00e9";
    d.CourseCode = u"C\"1'\nx";
    d.WebPHPPassword = CString(kTrickyPassword);
    d.WebPHPServer = u"db.example";
    d.WebPHPUserID = u"kv'user";
    d.WebPHPDatabase = u"courses";
    d.WebPHPDbType4Publish = u"mysqli";
    d.WebPHPConnectionString = u"mysqli://kv:p'w\\x@db.example/courses";
    d.UseWebPHPPersistence = TRUE;
    d.UseSignInID = FALSE;
    d.WebASPDbPassword = CString(kTrickyPassword);
}
} // namespace

TEST(ServerConfig, LiteralForms) {
    using namespace kv::targets;
    EXPECT_EQ(CleanCourseName(u"O'Brien \"Q\" \\x"), CString(u"OBrien Q x"));
    struct Case {
        const char16_t* in;
        const char16_t* terminated;
        const char16_t* doubled;
    };
    const Case cases[] = {
        {u"", u"", u""},
        {u"MyDsn;", u"MyDsn;", u"MyDsn;"},
        {u"C:\\data\\kv.mdb", u"C:\\data\\kv.mdb;", u"C:\\\\data\\\\kv.mdb"},
        {u"C:\\\\data\\\\kv.mdb", u"C:\\\\data\\\\kv.mdb;", u"C:\\\\data\\\\kv.mdb"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Terminated(c.in), CString(c.terminated)) << CString(c.in).ToUtf8();
        EXPECT_EQ(BackslashesDoubled(c.in), CString(c.doubled)) << CString(c.in).ToUtf8();
    }
}

TEST(ServerConfig, PhpConfigurationGoldenAndAcceptedByPhp) {
    KV_REQUIRE_TOOL("/usr/bin/php");
    for (bool standard : {true, false}) {
        CKestrovaDoc d;
        Tricky(d);
        d.UseWebPHPStandardParameters = standard;
        const CString filled = kv::targets::FillPhpConfig(CString(kvtest::kKvConfigPhpTemplate),
                                                          kv::targets::PhpConfigValues(d, Texts()));
        const std::string name = standard ? "kvconfig_standard.php" : "kvconfig_dsn.php";
        ExpectGolden(name, filled.ToUtf8());
        kvtest::TempDir dir;
        const std::string file = dir.Write(name, filled.ToUtf8());
        const kvtest::ToolRun lint = kvtest::RunTool({"/usr/bin/php", "-l", file});
        EXPECT_EQ(lint.status, 0) << lint.output;
        // The values read back exactly as the settings hold them.
        dir.Write("show.php", "<?php include '" + file +
                                  "'; echo json_encode([$kv_dsn, $kv_host, $kv_password, $kv_course_code, "
                                  "$kv_course_name, $kv_persistent, $kv_id_required]);");
        const kvtest::ToolRun show = kvtest::RunTool({"/usr/bin/php", dir / "show.php"});
        ASSERT_EQ(show.status, 0) << show.output;
        const std::string expected =
            standard
                ? R"([null,"db.example","p'a\"ss\\w0rd'); system('x","C\"1'\nx","OBriens Q&A <1>  \u00e9t\u00e9",true,false])"
                : R"(["mysqli:\/\/kv:p'w\\x@db.example\/courses",null,null,"C\"1'\nx","OBriens Q&A <1>  \u00e9t\u00e9",null,false])";
        EXPECT_EQ(show.output, expected);
    }
}

TEST(ServerConfig, PhpReplacesOnlyTheFirstPlaceholderOfALine) {
    CKestrovaDoc d;
    const CString filled = kv::targets::FillPhpConfig(u"x {table2} {table1} {table1}\r\nlast {table2}",
                                                      kv::targets::PhpConfigValues(d, {}));
    EXPECT_EQ(filled, CString(u"x {table2} 'Table1' 'Table1'\nlast 'Table2'\n"));
}

// The server's e-mail address is written only when the course e-mails, as one PHP literal.
TEST(ServerConfig, PhpEmailAddressOnlyWhenSendingIsOn) {
    struct Case {
        BOOL send;
        const char16_t* address;
        const char16_t* literal;
    };
    const Case cases[] = {
        {FALSE, u"tutor@example.org", u"NULL"},
        {TRUE, u" tutor@example.org\t", u"'tutor@example.org'"},
        {TRUE, u"o'brien@example.org', 'x", u"'o\\'brien@example.org\\', \\'x'"},
    };
    for (const Case& c : cases) {
        CKestrovaDoc d;
        d.UseSendEmail = c.send;
        d.EmailAddress = c.address;
        const CString filled = kv::targets::FillPhpConfig(u"$kvConfig['emailTo'] = {email_to};",
                                                          kv::targets::PhpConfigValues(d, Texts()));
        EXPECT_EQ(filled, u"$kvConfig['emailTo'] = " + CString(c.literal) + u";\n")
            << CString(c.address).ToUtf8();
    }
}

TEST(ServerConfig, AspConfigurationGolden) {
    struct Case {
        const char* golden;
        bool dsn;
        const char16_t* uidOrSource;
        const char16_t* dsnOrProvider;
        const char16_t* sundry;
    };
    const Case cases[] = {
        {"kv_config_dsn.asp", true, u"\\\\server\\share", u"KvCourses;", u""},
        {"kv_config_provider.asp", false, u"C:\\data\\kv.mdb", u"Provider=Example.Provider.1", u""},
        {"kv_config_provider_doubled.asp", false, u"C:\\\\data\\\\kv.mdb", u"Provider=Example.Provider.1;",
         u"Mode=Read"},
    };
    for (const Case& c : cases) {
        CKestrovaDoc d;
        Tricky(d);
        d.SignIn = TRUE;
        d.UseWebDbASPDSN = c.dsn;
        if (c.dsn) {
            d.WebASPDbUID = c.uidOrSource;
            d.WebASPDbDSN = c.dsnOrProvider;
        } else {
            d.WebASPDbDataSource = c.uidOrSource;
            d.WebASPDbProvider = c.dsnOrProvider;
            d.WebASPDbSundry = c.sundry;
        }
        d.WebDbTable3Name = u"Ta\"ble3";
        ExpectGolden(c.golden, kv::targets::FillPlaceholders(
                                   kv::targets::WithLfOnly(CString(kvtest::kConfigAspTemplate)),
                                   kv::targets::AspConfigValues(d, Texts()))
                                   .ToUtf8());
    }
    // Both spellings of the data source give the same doubled path.
    EXPECT_NE(Golden("kv_config_provider.asp").find("Const KV_DB_PATH = \"C:\\\\data\\\\kv.mdb;\""),
              std::string::npos);
    EXPECT_NE(Golden("kv_config_provider_doubled.asp").find("Const KV_DB_PATH = \"C:\\\\data\\\\kv.mdb;\""),
              std::string::npos);
}

TEST(ServerConfig, PayPalConfigurationGolden) {
    CKestrovaDoc d;
    Tricky(d);
    d.PayPalIntegration = TRUE;
    d.PayPalServerName = u"smtp.example";
    d.PayPalUsername = u"shop\\\\user";
    d.PayPalPassword = CString(kTrickyPassword);
    d.PayPalEmailAddress = u"shop@example.org";
    d.PayPalReplytoAddress = u"reply@example.org";
    d.PayPalURL = u"https://shop.example/course";
    d.PayPalDefaultEmail = u"Dear \"learner\",\r\n\r\nWelcome.\r\n";
    d.PayPalUseSSL = TRUE;
    d.UseWebDbASPDSN = FALSE;
    d.WebASPDbDataSource = u"C:\\data\\kv.mdb";
    d.WebASPDbProvider = u"Provider=\"Example\"";
    ExpectGolden("ksv_ipn_config.asp", kv::targets::FillPlaceholders(
                                           kv::targets::WithLfOnly(CString(kvtest::kPayPalConfigAspTemplate)),
                                           kv::targets::PayPalConfigValues(d))
                                           .ToUtf8());
    EXPECT_TRUE(kv::targets::PayPalWarnings(d).empty());
    d.PayPalUseSSL = FALSE;
    EXPECT_EQ(kv::targets::PayPalWarnings(d).size(), 1u);
    d.PayPalServerOutgoingAuthentication = FALSE;
    EXPECT_TRUE(kv::targets::PayPalWarnings(d).empty());
}

namespace {
// Problems our ASP lint finds in the file, empty when it passes.
std::string AspLintProblems(const std::string& file) {
    const kvtest::ToolRun run = kvtest::RunTool(
        {"/usr/bin/node", std::string(KV_TEST_SOURCE_DIR) + "/runtime/lms/asp-lint.js", file});
    return run.status == 0 ? std::string() : run.output + " (status " + std::to_string(run.status) + ")";
}
} // namespace

// A Const string takes one literal: a value that would end the ASP block, the string or the script
// text fails its step, naming the setting; the letter, an expression, holds any value.
TEST(ServerConfig, AspConstStringsRefuseWhatWouldBreakThePage) {
    KV_REQUIRE_TOOL("/usr/bin/node");
    FixtureInstall install;
    struct Case {
        std::u16string value;
        const char16_t* problem; // nullptr: the value is written
    };
    const Case cases[] = {
        {u"Course 1", nullptr},
        {u"say \"hi\" 'now'", nullptr},
        {u"tab\there", nullptr},
        {u"\u00dcberkurs \u00e9t\u00e9 \u65e5\u672c", nullptr},
        {u"50%> off", u"the characters %>"},
        {u"<%= 1 %>", u"the characters %>"},
        {u"one\rtwo", u"a line break"},
        {u"one\ntwo", u"a line break"},
        {u"one\r\ntwo", u"a line break"},
        {std::u16string(u"a\0b", 3), u"a NUL character"},
    };
    for (const Case& c : cases) {
        const CString value(c.value.data(), static_cast<int>(c.value.size()));
        SCOPED_TRACE(value.ToUtf8());
        kvtest::TempDir dir;
        std::filesystem::create_directories(dir / "content/include");
        std::filesystem::create_directories(dir / "ksv_ipn");
        const std::string config = dir / "content/include/kv_config.asp";
        const std::string ipn = dir / "ksv_ipn/ksv_ipn_config.asp";
        auto expectRefused = [&](BOOL written, const CString& error, const std::string& file,
                                 const char16_t* setting) {
            EXPECT_FALSE(written);
            EXPECT_EQ(error.ToUtf8(), (CString(u"The setting \"") + setting + u"\" cannot hold " + c.problem +
                                       u" in an ASP course.")
                                          .ToUtf8());
            EXPECT_FALSE(std::filesystem::exists(file));
        };
        auto expectWritten = [&](BOOL written, const CString& error, const std::string& file) {
            EXPECT_TRUE(written) << error.ToUtf8();
            EXPECT_EQ(AspLintProblems(file), "");
        };
        CKestrovaDoc d;
        d.CourseName = value;
        d.PayPalIntegration = TRUE;
        CString error;
        BOOL written = kv::targets::CreateConfigAsp(d, Texts(), kv::targets::AspConfigTarget::WebDatabase,
                                                    CString(dir.path().string()), u"", error);
        c.problem ? expectRefused(written, error, config, u"Course name")
                  : expectWritten(written, error, config);

        d.CourseName = u"Course";
        d.PayPalSubject = value;
        error = u"";
        written = kv::targets::CreatePayPalConfigAsp(d, CString(dir.path().string()), error);
        c.problem ? expectRefused(written, error, ipn, u"E-mail subject")
                  : expectWritten(written, error, ipn);

        d.PayPalSubject = u"Welcome";
        d.PayPalDefaultEmail = u"Dear learner,\r\n" + value + u"\r\n";
        error = u"";
        expectWritten(kv::targets::CreatePayPalConfigAsp(d, CString(dir.path().string()), error), error, ipn);
    }
    // The database settings are named by the connection they make.
    CKestrovaDoc d;
    d.UseWebDbASPDSN = FALSE;
    d.WebASPDbSundry = u"Mode=Read\nx";
    CString error;
    EXPECT_FALSE(kv::targets::CreateConfigAsp(d, Texts(), kv::targets::AspConfigTarget::WebDatabase,
                                              u"/nonexistent", u"", error));
    EXPECT_EQ(error.ToUtf8(),
              "The setting \"Database parameters\" cannot hold a line break in an ASP course.");
    d.UseWebDbASPDSN = TRUE;
    d.WebASPDbPassword = u"pw%>";
    EXPECT_FALSE(kv::targets::CreateConfigAsp(d, Texts(), kv::targets::AspConfigTarget::WebDatabase,
                                              u"/nonexistent", u"", error));
    EXPECT_EQ(error.ToUtf8(),
              "The setting \"Database password\" cannot hold the characters %> in an ASP course.");
}

TEST(ServerConfig, AspValueAConstCannotHoldFailsThePublish) {
    FixtureInstall install;
    FixtureCourse c;
    c.doc.CourseName = u"Fees: 50%> off";
    c.Add("1");
    c.FillTree();
    kv::MessageBoxRecorder boxes;
    const std::string out = c.OutputFolder();
    CPublish engine(&c.doc, CString(out), u"course", &c.tree);
    const CString text = engine.PublishApp(kv::AppRunTarget::AspWebDatabase);
    const std::vector<CString> shown = boxes.Texts();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], CString(u"Fail while publishing.\nError occurs at CreateConfigAsp."));
    EXPECT_NE(text.Find(u"The setting \"Course name\" cannot hold the characters %> in an ASP course."), -1)
        << text.ToUtf8();
    EXPECT_FALSE(std::filesystem::exists(out + "/content/include/kv_config.asp"));
}

TEST(ServerConfig, RunsWriteTheirFilesWithTheirMarksAndWarnings) {
    FixtureInstall install;
    kvtest::TargetSettingsScope settings;
    auto publish = [](FixtureCourse& c, const std::string& folder, int kind) {
        c.Add("1");
        c.FillTree();
        kv::MessageBoxRecorder boxes;
        CPublish engine(&c.doc, CString(folder), u"course", &c.tree);
        engine.StepOverride = [](const CString& name) { return name == "CreateAppZipFile" ? 1 : -1; };
        CString text;
        switch (kind) {
        case 0:
            engine.PublishWebDatabase();
            break;
        case 1:
            text = engine.PublishApp(kv::AppRunTarget::AspWebDatabase);
            break;
        case 2:
            text = engine.PublishApp(kv::AppRunTarget::App);
            break;
        case 3:
            engine.PublishLanDatabase();
            break;
        }
        std::vector<CString> shown = boxes.Texts();
        if (!text.IsEmpty()) {
            shown.push_back(text);
        }
        return shown;
    };
    {
        FixtureCourse c;
        const std::string out = c.OutputFolder("php");
        publish(c, out, 0);
        const std::string php = kvtest::ReadFile(out + "/content/include/kvconfig.php");
        EXPECT_EQ(php.rfind("<?php\n", 0), 0u) << php;
        EXPECT_EQ(php.find('\r'), std::string::npos);
    }
    {
        FixtureCourse c;
        c.doc.PayPalIntegration = TRUE;
        c.doc.PayPalUseSSL = FALSE;
        const std::string out = c.OutputFolder("asp");
        const std::vector<CString> shown = publish(c, out, 1);
        EXPECT_EQ(kvtest::ReadFile(out + "/content/include/kv_config.asp").rfind("\xEF\xBB\xBF<%\n", 0), 0u);
        EXPECT_EQ(kvtest::ReadFile(out + "/ksv_ipn/ksv_ipn_config.asp").rfind("\xEF\xBB\xBF<%\n", 0), 0u);
        ASSERT_FALSE(shown.empty());
        EXPECT_NE(shown.back().Find(u"without SSL"), -1) << shown.back().ToUtf8();
    }
    {
        FixtureCourse c;
        const std::string base = c.OutputFolder("App Source");
        publish(c, base + "/project", 2);
        EXPECT_FALSE(std::filesystem::exists(base + "/Tracking/kv_appconfig.asp"));
        FixtureCourse tracked;
        tracked.doc.SignIn = TRUE;
        tracked.doc.RecordData = TRUE;
        const std::string base2 = tracked.OutputFolder("App Source 2");
        publish(tracked, base2 + "/project", 2);
        EXPECT_EQ(kvtest::ReadFile(base2 + "/Tracking/kv_appconfig.asp").rfind("\xEF\xBB\xBF", 0), 0u);
    }
    {
        FixtureCourse c;
        c.doc.LANDbPassword = u"secret";
        const std::vector<CString> shown = publish(c, c.OutputFolder("lan"), 3);
        ASSERT_FALSE(shown.empty());
        EXPECT_NE(shown.back().Find(u"LAN database password"), -1) << shown.back().ToUtf8();
        EXPECT_EQ(shown.back().Find(u"secret"), -1);
    }
}

TEST(ServerConfig, AMissingTemplateFailsItsStep) {
    FixtureInstall install;
    install.Remove("source/publishPhp/content/include/kvconfig.php");
    install.Remove("source/PlaceHolderText/kv_config_asp.txt");
    for (int run = 0; run < 2; ++run) {
        FixtureCourse c;
        c.Add("1");
        c.FillTree();
        kv::MessageBoxRecorder boxes;
        CPublish engine(&c.doc, CString(c.OutputFolder()), u"course", &c.tree);
        CString text;
        if (run == 0) {
            engine.PublishWebDatabase();
        } else {
            text = engine.PublishApp(kv::AppRunTarget::AspWebDatabase);
        }
        const std::vector<CString> shown = boxes.Texts();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0], CString(run == 0 ? u"Fail while publishing.\nError occurs at CreateKvConfigFile."
                                             : u"Fail while publishing.\nError occurs at CreateConfigAsp."));
        const CString final = run == 0 ? shown.back() : text;
        EXPECT_NE(final.Find(u"Could not open file"), -1) << final.ToUtf8();
    }
}
