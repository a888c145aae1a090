/*
 * Runs the engine's copy step against a fixture installation and a fixture course, then compares
 * what lands on disk with the expected file names. The local Copy() builds the target folders,
 * runs CopySourceFiles2Target and hands back the listing, the warnings and the error text as one
 * value. The tests vary the publish mode, the course settings, the project's own media and the
 * state of the installation. Paths are compared relative to the listed folder, with forward
 * slashes and exact case.
 */
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/fixture/FixtureCourse.h"
#include "support/FifoWatchdog.h"

#include <gtest/gtest.h>

using kvtest::FixtureCourse;
using kvtest::FixtureInstall;
using Files = std::set<std::string>;

namespace {
// Holds the paths that all rows of the mode table share, whatever their mode or settings. A file
// that only some modes receive belongs in the With() call of those rows, because adding it here
// would make the other rows fail.
Files CommonFiles() {
    Files f;
    for (const char* s : {"ksv.js",           "ksv_accessible.js",  "ksv_ajax.js",
                          "ksv_audio.js",     "ksv_credentials.js", "ksv_int.js",
                          "ksv_popup.js",     "ksv_tree.js",        "ksv_keys.js",
                          "ksv_storage.js",   "wz_jsgraphics.js",   "swfobject.js",
                          "ksv_kb_effect.js", "ksv_swipe.js",       "ksv_magnifier.js",
                          "ksv_slideshow.js", "ksv_slideshow.css",  "ksv_questions.js",
                          "ksv_tracking.js",  "ksv_tree.css",       "ksv.css"}) {
        f.insert(std::string("content/scripts/") + s);
    }
    for (const char* s : {"content/scripts/pics/slideshow/arrow.png",
                          "content/scripts/pics/slideshow/themes/dark.png",
                          "content/media/flvplayer.js",
                          "content/media/ksv_countdown.js",
                          "content/media/activities/crossword.js",
                          "content/media/activities/memory2.js",
                          "content/media/x.gif",
                          "content/media/questions/audio/ksv_caf.mp3",
                          "content/media/questions/audio/ksv_waf.mp3",
                          "content/media/questions/audio/ksv_again.mp3",
                          "content/scripts/pics/x.gif",
                          "content/scripts/pics/ksv.ico",
                          "content/glossary/glossary.css",
                          "content/signin.js",
                          "content/register.js",
                          "content/scripts/pics/bg.jpg",
                          "content/scripts/pics/timer.png",
                          "content/scripts/pics/mc/check.png",
                          "content/scripts/pics/mc/nav_next.png",
                          "content/scripts/pics/mc/nav_back.png",
                          "content/scripts/pics/mc/nav_menu.png",
                          "content/scripts/pics/mc/nav_quit.png",
                          "content/scripts/pics/mc/btn_done.png",
                          "content/scripts/pics/mc/btn_play.png",
                          "content/scripts/pics/mc/btn_stop.png",
                          "content/scripts/pics/mc/btn_popup.png"}) {
        f.insert(s);
    }
    return f;
}

// Takes the base set by value, so the caller's set stays as it was and can serve the next row. A
// name that is already in the set is simply ignored by insert.
Files With(Files base, std::initializer_list<const char*> more) {
    for (const char* m : more) {
        base.insert(m);
    }
    return base;
}

// Carries the results out of Copy(), whose engine is a local object and is gone once the function
// returns.
struct Copied {
    Files files;
    BOOL result = FALSE;
    std::vector<CString> warnings;
    CString error;
};

// Runs one copy in the order the engine needs: mode first, then the target folders, then the
// files. The target is a path below the fixture's output area. Without listedFrom the listing
// starts at the target itself.
Copied Copy(FixtureCourse& c, int mode, const std::string& target = "out", BOOL lessonExport = FALSE,
            const std::string& listedFrom = "") {
    const std::string out = c.OutputFolder(target);
    CPublish engine(&c.doc, CString(out), u"c", &c.tree);
    engine.SetPublishMode(mode);
    // EXPECT is used because the ASSERT macros contain a plain return and so do not compile in a
    // function that returns a value. After a failure here the copy still runs, and its result
    // fails the calling test as well.
    EXPECT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(out), FALSE), 1);
    Copied r;
    r.result = engine.CopySourceFiles2Target(lessonExport);
    // Listing from a parent folder makes files beside the target visible. With target "App
    // Source/project" and listedFrom "App Source", the page content/done.htm is reported as
    // project/content/done.htm.
    r.files = kvtest::FilesBelow(listedFrom.empty() ? out : c.OutputFolder(listedFrom));
    r.warnings = engine.Warnings;
    r.error = engine.StepError;
    return r;
}
} // namespace

TEST(RuntimeCopy, CopiedSetPerMode) {
    FixtureInstall install;
    struct Case {
        const char* name;
        int mode;
        // A plain function pointer is enough because the lambdas in the table capture nothing. A
        // lambda with a capture would not convert to it.
        void (*settings)(CKestrovaDoc&);
        Files expected;
    };
    const Files common = CommonFiles();
    // The page files differ by mode: rows of mode 3 expect neither done.htm nor nav.htm, rows of
    // mode 2 expect done.htm alone, and modes 0, 1 and 4 expect both. The last row shows that
    // MaySelfRegister without SignIn adds nothing in mode 4, as its set equals the standalone one.
    const Case cases[] = {
        {"standalone", 4, [](CKestrovaDoc&) {}, With(common, {"content/done.htm", "content/nav.htm"})},
        {"preview", 0, [](CKestrovaDoc&) {}, With(common, {"content/done.htm", "content/nav.htm"})},
        {"lan, encoded stays clear", 1, [](CKestrovaDoc& d) { d.Encoded = TRUE; },
         With(common, {"content/done.htm", "content/nav.htm", "content/scripts/ksv_loc.js", "ksv.mdb"})},
        {"scorm 1.2", 3, [](CKestrovaDoc& d) { d.SCORM12 = TRUE; },
         With(common, {"content/scripts/ksv_scorm.js", "imsmanifest.xsd"})},
        {"scorm 2004", 3, [](CKestrovaDoc& d) { d.SCORM12 = FALSE; },
         With(common, {"content/scripts/ksv_scorm.js", "adlcp_v1p3.xsd", "common/anyelement.xsd",
                       "extend/custom.xsd", "unique/loose.xsd", "vocab/credit.xsd"})},
        {"web asp", 2, [](CKestrovaDoc& d) { d.UseASP = TRUE; },
         With(common, {"content/done.htm", "content/include/kvdb.asp", "content/include/tables-sqlite.sql",
                       "database-setup.txt"})},
        {"web asp with sign-in and recording", 2,
         [](CKestrovaDoc& d) {
             // These settings differ from the plain ASP row only by sign-in and recording, and the
             // expected set differs only by ksv.mdb.
             d.UseASP = TRUE;
             d.SignIn = TRUE;
             d.RecordData = TRUE;
         },
         With(common, {"content/done.htm", "content/include/kvdb.asp", "content/include/tables-sqlite.sql",
                       "database-setup.txt", "ksv.mdb"})},
        {"web php with sign-in and registration", 2,
         [](CKestrovaDoc& d) {
             // The PHP row expects no ksv.mdb although sign-in is on. It gets the PHP includes,
             // the adodb files and the MariaDB table script instead.
             d.UseASP = FALSE;
             d.SignIn = TRUE;
             d.MaySelfRegister = TRUE;
         },
         With(common,
              {"content/done.htm", "content/include/kvdb.php", "content/include/kvinc.php",
               "content/include/writedata.php", "content/include/recordtext.php",
               "content/include/emailtext.php", "content/include/common.php", "content/include/.htaccess",
               "content/include/checksignin.php", "content/include/checkregister.php",
               "content/include/session.php", "content/include/tables-mariadb.sql", "database-setup.txt",
               "content/adodb/adodb.inc.php", "content/adodb/drivers/adodb-mysql.inc.php",
               "content/adodb/lang/adodb-en.inc.php"})},
        {"self-registration alone", 4, [](CKestrovaDoc& d) { d.MaySelfRegister = TRUE; },
         With(common, {"content/done.htm", "content/nav.htm"})},
    };
    for (const Case& tc : cases) {
        // A new course for each row keeps the settings of one row from reaching the next, since
        // the settings functions only switch on or off what their own row needs.
        FixtureCourse c;
        tc.settings(c.doc);
        const Copied r = Copy(c, tc.mode);
        EXPECT_TRUE(r.result) << tc.name;
        // Comparing whole sets catches a surplus file as well as a missing one, so a file newly
        // copied by the engine has to be added to the table.
        EXPECT_EQ(r.files, tc.expected) << tc.name;
    }
}

TEST(RuntimeCopy, ServerFilesGoBesideTheProjectFolder) {
    FixtureInstall install;
    {
        FixtureCourse c;
        c.doc.SignIn = TRUE;
        c.doc.RecordData = TRUE;
        c.doc.PayPalIntegration = TRUE;
        // The target lies one level below the listed folder. Names without the project/ prefix are
        // therefore files placed next to the project folder.
        const Copied r = Copy(c, 5, "App Source/project", FALSE, "App Source");
        for (const char* f :
             {"ksv.mdb", "Tracking/track.asp", "Tracking/tables-sqlite.sql", "database-setup.txt",
              "ksv_ipn/ksv_ipn_email.asp", "ksv_ipn/ksv_ipn_handler.asp", "ksv_ipn/ksv_ipn_inc.asp",
              "project/content/done.htm"}) {
            EXPECT_EQ(r.files.count(f), 1u) << f;
        }
        // Three ksv_ipn scripts are expected above, but the log script must stay out even with
        // PayPalIntegration on.
        EXPECT_EQ(r.files.count("ksv_ipn/ksv_ipn_log.asp"), 0u);
        EXPECT_EQ(r.files.count("project/content/include/kvdb.asp"), 0u)
            << "modes 5 and 6 get no include folder";
    }
    {
        // Mode 6 installs the tracking scripts, and with them the database they write to.
        FixtureCourse c;
        // No setting is changed here, so the database has to come from the mode alone. In contrast
        // to mode 5, Tracking and ksv.mdb are expected inside the project folder.
        const Copied r = Copy(c, 6, "Remote/Project", FALSE, "Remote");
        EXPECT_EQ(r.files.count("Project/Tracking/track.asp"), 1u);
        EXPECT_EQ(r.files.count("Project/ksv.mdb"), 1u);
    }
    {
        // A lesson export of the web target never gets the database.
        FixtureCourse c;
        // The same settings bring ksv.mdb along in the mode table's ASP row with sign-in and
        // recording. Only the lesson export flag differs, so the flag is what keeps the database
        // out.
        c.doc.UseASP = TRUE;
        c.doc.SignIn = TRUE;
        c.doc.RecordData = TRUE;
        const Copied r = Copy(c, 2, "out", TRUE);
        EXPECT_EQ(r.files.count("ksv.mdb"), 0u);
    }
}

TEST(RuntimeCopy, ProjectMediaLowerCasedAndStrippedNamesListed) {
    FixtureInstall install;
    FixtureCourse c;
    // Four kinds of name are set up: upper case that only needs lowering, a blank or a # that gets
    // the file listed in the warning, an activity in a folder of its own, and a logo lying
    // directly in the project folder.
    c.WriteProjectFile("images/resized/Photo.JPG", "jpg");
    c.WriteProjectFile("images/resized/My Pic.png", "png");
    c.WriteProjectFile("Sounds/Intro#1.mp3", "mp3");
    c.WriteProjectFile("Sounds/Voice.MP3", "mp3");
    c.WriteProjectFile("html5activities/Game One/Index.html", "html");
    c.WriteProjectFile("images/questions/Q1.png", "png");
    c.WriteProjectFile("Company Logo.PNG", "logo");
    // LogoImage takes a full path, so it is built from the output area and the project folder's
    // name. It must point at the file written just above.
    c.doc.LogoImage = CString(c.OutputFolder("My Course/Company Logo.PNG"));
    {
        const Copied r = Copy(c, 4);
        EXPECT_EQ(r.files.count("content/images/photo.jpg"), 1u);
        EXPECT_EQ(r.files.count("content/media/voice.mp3"), 1u);
        // Only the file name is lowered here. The activity's folder keeps its capitals and its
        // blank.
        EXPECT_EQ(r.files.count("content/media/html5activities/Game One/index.html"), 1u);
        EXPECT_EQ(r.files.count("content/images/questions/q1.png"), 1u);
        EXPECT_EQ(r.files.count("content/scripts/pics/companylogo.png"), 1u);
        EXPECT_EQ(r.files.count("content/images/companylogo.png"), 1u) << "where the logo token points";
        // The search text is in lower case because copied names are lowered. A copy that kept the
        // blank would show up as "my pic.png".
        for (const auto& f : r.files) {
            EXPECT_EQ(f.find("my pic"), std::string::npos) << f;
        }
        // ASSERT stops the test here, because the next lines index the first warning. Both refused
        // names must share that single warning.
        ASSERT_EQ(r.warnings.size(), 1u);
        EXPECT_NE(r.warnings[0].Find(u"My Pic.png"), -1);
        EXPECT_NE(r.warnings[0].Find(u"Intro#1.mp3"), -1);
    }
    {
        // The preview copies the question media but none of the other project media.
        const Copied r = Copy(c, 0, "preview");
        EXPECT_EQ(r.files.count("content/images/questions/q1.png"), 1u);
        EXPECT_EQ(r.files.count("content/images/photo.jpg"), 1u)
            << "mode 0 without the preview flag copies media";
    }
}

TEST(RuntimeCopy, MissingInstalledScriptFailsNamingIt) {
    FixtureInstall install;
    // Two required files are removed at once, so the error has to collect both names and not stop
    // at the first.
    install.Remove("source/publish/content/scripts/ksv_popup.js");
    install.Remove("source/publish/content/scripts/ksv.css");
    install.Remove("source/publish/content/media/flvplayer.js"); // players are optional
    FixtureCourse c;
    const Copied r = Copy(c, 4);
    EXPECT_FALSE(r.result);
    EXPECT_NE(r.error.Find(u"ksv_popup.js"), -1) << r.error.ToUtf8();
    EXPECT_NE(r.error.Find(u"ksv.css"), -1);
    // A missing optional player must not be reported among the files that made the step fail.
    EXPECT_EQ(r.error.Find(u"flvplayer"), -1);
    EXPECT_EQ(r.files.count("content/scripts/ksv.js"), 1u) << "the rest is still copied";
}

// A FIFO in the project folder or in the installed theme is refused at once and named in the
// run's warnings; everything else is still copied.
TEST(RuntimeCopy, PipesAreNamedNotWaitedOn) {
    FixtureInstall install;
    FixtureCourse c;
    c.WriteProjectFile("Sounds/Voice.mp3", "mp3");
    // One pipe takes the place of a project sound and the other that of a theme file, so both copy
    // paths meet one in the same run.
    const std::string sound = c.OutputFolder("My Course/Sounds/pipe.mp3");
    const std::string css = install.Root() + "/themes/Classical/Classical.css";
    // The regular style sheet has to go first, because a FIFO cannot be created at a path that
    // already exists.
    std::filesystem::remove(css);
    ASSERT_TRUE(kvtest::MakeFifo(sound));
    ASSERT_TRUE(kvtest::MakeFifo(css));
    // Opening a FIFO for reading normally blocks until a writer opens it, so a copy that tried
    // would hang the test run. The watchdog therefore has to exist before Copy() is called.
    kvtest::FifoWatchdog watchdog({sound, css}, 5);
    const Copied r = Copy(c, 4);
    EXPECT_FALSE(watchdog.Fired());
    // Unlike a missing required script, a refused pipe leaves the step successful and only adds a
    // warning.
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.files.count("content/media/voice.mp3"), 1u);
    EXPECT_EQ(r.files.count("content/media/pipe.mp3"), 0u);
    // Both pipes are reported in one warning, which the following lines search for the reason and
    // for each name.
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].Find(u"not regular files"), -1) << r.warnings[0].ToUtf8();
    EXPECT_NE(r.warnings[0].Find(CString::FromUtf8(sound)), -1) << r.warnings[0].ToUtf8();
    EXPECT_NE(r.warnings[0].Find(u"Classical.css"), -1) << r.warnings[0].ToUtf8();
}
