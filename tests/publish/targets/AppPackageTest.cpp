/*
 * Checks what an app publish produces and sends: the information text, the icon and splash
 * pictures, the package name and the upload. The first tests call the target functions directly on
 * a small document or folder. The upload tests run the whole publish through PublishApp against
 * local FTPS servers, then compare the final message, the message boxes, the zip beside the
 * project folder and the server's folder. Target settings, the screen renderer and the progress
 * window factory are shared by the process, so they are replaced for a test and put back
 * afterwards.
 */
#include "TargetTestSupport.h"
#include "platform/net/FtpsTestServer.h"

#include "document/KestrovaDoc.h"
#include "platform/base/system/MessageBox.h"
#include "platform/gfx/Gdi.h"
#include "platform/image/CxImage.h"
#include "publish/engine/Publish.h"
#include "publish/fixture/FixtureCourse.h"
#include "publish/targets/AppPackage.h"
#include "publish/targets/AppPictures.h"
#include "publish/targets/UploadProgress.h"
#include "shell/Screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using kvtest::FixtureCourse;
using kvtest::FixtureInstall;
using kvtest::FtpsTestServer;

namespace {
const char* kUser = "kestrova";
// Contains both kinds of quote and a backslash, so a login that escapes the text wrongly fails.
// The failure cases also search the final message for it.
const char* kPassword = "up'lo\"ad\\pw";

std::string Golden(const std::string& name) {
    return kvtest::ReadFile(std::string(KV_TEST_SOURCE_DIR) + "/publish/targets/golden/" + name);
}

// Draws every screen as a grey bitmap, as the screen editor would.
class GreyRenderer : public kv::ScreenRenderer {
public:
    // Construction installs this renderer and destruction restores the one before it, so the
    // object has to live as long as pictures are being made.
    GreyRenderer() { m_previous = kv::SetScreenRenderer(this); }
    ~GreyRenderer() override { kv::SetScreenRenderer(m_previous); }
    int GetScreenType(const CMetaMPage&) override { return 2; }
    HBITMAP RenderScreenBitmap(const CMetaMPage&, int width, int height) override {
        return CreateBitmap(width, height, 1, 32, nullptr);
    }

private:
    kv::ScreenRenderer* m_previous = nullptr;
};

// The pixel size of a PNG file; (0, 0) when it does not load.
std::pair<int, int> PngSize(const std::string& path) {
    CxImage image;
    if (!image.Load(CString(path), CXIMAGE_FORMAT_PNG)) {
        return {0, 0};
    }
    return {static_cast<int>(image.GetWidth()), static_cast<int>(image.GetHeight())};
}

// The file names one picture table should yield. They form a set because the order in which a
// folder lists its files does not matter.
std::set<std::string> Expected(const std::vector<kv::targets::AppPicture>& table, bool portrait,
                               bool secondShot) {
    std::set<std::string> names;
    for (const auto& p : table) {
        // The second screenshot needs a second screen, so a course with one screen has no such
        // file.
        if (p.source == kv::targets::PictureSource::Screenshot2 && !secondShot) {
            continue;
        }
        // A null portrait name means that the picture keeps its ordinary name in both
        // orientations.
        names.insert(CString(portrait && p.portraitName != nullptr ? p.portraitName : p.name).ToUtf8());
    }
    return names;
}
} // namespace

// The name holds an accented letter and quote marks and the description is empty, so the golden
// file covers encoding, quoting and a blank value.
TEST(AppInfo, BytesGolden) {
    CKestrovaDoc d;
    d.AppName = u"Caf\u00e9 \"Trainer\"";
    d.AppDescription = u"";
    d.AppContactEmail = u"author@example.org";
    d.AppNotes = u"Line one";
    d.AppGooglePlay = FALSE;
    kvtest::TempDir dir;
    ASSERT_TRUE(kv::targets::CreateAppInfoText(d, CString(dir.path().string())));
    EXPECT_EQ(kvtest::ReadFile(dir / "appinfo.txt"), Golden("appinfo_android.txt"));
    // The second call writes to the same path, so it must replace the first text completely. A
    // course of 600 by 900 is taller than wide and gives the portrait variant.
    d.AppAndroid = FALSE;
    d.CourseWidth = 600;
    d.CourseHeight = 900;
    ASSERT_TRUE(kv::targets::CreateAppInfoText(d, CString(dir.path().string())));
    EXPECT_EQ(kvtest::ReadFile(dir / "appinfo.txt"), Golden("appinfo_ios_portrait.txt"));
}

TEST(AppPictures, SizesFollowTheTablesInBothOrientations) {
    FixtureInstall install;
    GreyRenderer renderer;
    struct Case {
        const char* what;
        int width, height;
        bool android, ios;
        int screens;
        bool portrait;
    };
    // Width and height decide the orientation: 680 by 1008 is portrait, while 700 by 700 has no
    // longer side and takes the landscape names and sizes.
    const Case cases[] = {
        {"landscape", 1008, 680, true, true, 2, false},
        {"portrait", 680, 1008, true, true, 2, true},
        {"square counts as landscape, Apple only, one screen", 700, 700, false, true, 1, false},
    };
    for (const Case& c : cases) {
        FixtureCourse course;
        course.doc.CourseWidth = c.width;
        course.doc.CourseHeight = c.height;
        course.doc.AppAndroid = c.android;
        course.doc.AppIOS = c.ios;
        for (int i = 0; i < c.screens; ++i) {
            course.Add(std::to_string(i + 1).c_str());
        }
        const std::string out = course.OutputFolder(c.what);
        // Both folders are made even when one platform is switched off, so the check below can
        // show that its folder stays empty.
        std::filesystem::create_directories(out + "/IconSplash/Android");
        std::filesystem::create_directories(out + "/IconSplash/Apple");
        std::vector<CString> failures;
        kv::targets::CreateIconSplash(course.doc, CString(out), failures);
        EXPECT_TRUE(failures.empty()) << c.what << ": " << (failures.empty() ? "" : failures[0].ToUtf8());
        const bool second = c.screens > 1;
        EXPECT_EQ(kvtest::FilesBelow(out + "/IconSplash/Android"),
                  c.android ? Expected(kv::targets::AndroidPictures(), c.portrait, second)
                            : std::set<std::string>{})
            << c.what;
        EXPECT_EQ(kvtest::FilesBelow(out + "/IconSplash/Apple"),
                  c.ios ? Expected(kv::targets::ApplePictures(), c.portrait, second)
                        : std::set<std::string>{})
            << c.what;
        for (const auto* table : {&kv::targets::AndroidPictures(), &kv::targets::ApplePictures()}) {
            // Comparing addresses tells the two tables apart, which relies on each accessor
            // returning a reference to the same table on every call.
            const std::string folder =
                table == &kv::targets::AndroidPictures() ? "/IconSplash/Android/" : "/IconSplash/Apple/";
            for (const auto& p : *table) {
                const std::string name =
                    CString(c.portrait && p.portraitName != nullptr ? p.portraitName : p.name).ToUtf8();
                const std::string path = out + folder + name;
                // The name sets above already decide which files must exist. This skips those that
                // rightly do not, such as the second screenshot of a course with one screen.
                if (!std::filesystem::exists(path)) {
                    continue;
                }
                const std::pair<int, int> size =
                    c.portrait ? std::pair{p.portraitWidth, p.portraitHeight} : std::pair{p.width, p.height};
                EXPECT_EQ(PngSize(path), size) << c.what << " " << name;
            }
        }
    }
}

TEST(AppPictures, APictureThatDoesNotLoadIsNamedAndNothingIsWritten) {
    FixtureInstall install;
    FixtureCourse course;
    course.doc.AppAndroid = FALSE;
    kvtest::TempDir dir;
    // The file exists but its bytes are not a picture, so it is the loading that fails and not the
    // search for the file.
    course.doc.AppIconFile = CString(dir.Write("broken.png", "not a picture"));
    const std::string out = course.OutputFolder("out");
    std::filesystem::create_directories(out + "/IconSplash/Apple");
    std::vector<CString> failures;
    kv::targets::CreateIconSplash(course.doc, CString(out), failures);
    EXPECT_EQ(failures.size(), 3u); // the three icons of the Apple table
    EXPECT_FALSE(std::filesystem::exists(out + "/IconSplash/Apple/IconVHiRes.png"));
    // The splash does not come from the icon file, so one bad source must not stop the remaining
    // pictures.
    EXPECT_TRUE(std::filesystem::exists(out + "/IconSplash/Apple/SplashIosLa.png"));
    // A missing source returns FALSE and must not leave an empty target file behind.
    EXPECT_FALSE(kv::targets::ResizeImageToPng(u"/no/such/file.png", CString(out + "/x.png"), 4, 4));
    EXPECT_FALSE(std::filesystem::exists(out + "/x.png"));
}

TEST(AppPackageNames, OnlyExactPackageNamesOfTheIdentifierAreOld) {
    struct Case {
        const char* name;
        bool old;
    };
    // A name matches when it is the identifier, an underscore, eight digits, a hyphen, six digits
    // and a lower-case .zip. The third entry splits its digits seven and seven, so it has the
    // right length with the hyphen one place early. The last has a letter among the date digits.
    const Case cases[] = {
        {"ACME_20261217-011502.zip", true},   {"ACME_20261217-0115020.zip", false},
        {"ACME_2026121-0115021.zip", false},  {"ACME_20261217-011502.ZIP", false},
        {"ACMEX_20261217-011502.zip", false}, {"acme_20261217-011502.zip", false},
        {"ACME_backup.zip", false},           {"ACME_2026121a-011502.zip", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::targets::IsAppPackageName(CString(c.name), u"ACME"), c.old) << c.name;
    }
    // An empty identifier matches nothing, even where the rest of the name has the right form.
    EXPECT_FALSE(kv::targets::IsAppPackageName(u"_20261217-011502.zip", u""));
    kvtest::TempDir dir;
    for (const Case& c : cases) {
        dir.Write(c.name, "x");
    }
    dir.Write("other.zip", "x");
    // The same table now drives real files: deletion has to agree with the name check, so the near
    // misses stay on disk.
    kv::targets::DeleteOldAppPackages(CString(dir.path().string()), u"ACME");
    for (const Case& c : cases) {
        EXPECT_EQ(std::filesystem::exists(dir / c.name), !c.old) << c.name;
    }
}

// The hour is on the 24-hour clock, so packages of the morning and the afternoon never share a name.
TEST(AppPackageNames, TheNameTakesTheHourOnTheTwentyFourHourClock) {
    // On a twelve-hour clock 15:09:08 and 03:09:08 would both give 030908. Single digits are
    // padded, so midnight, five minutes and nine seconds gives 000509.
    EXPECT_EQ(kv::targets::AppPackageName(u"ACME", CTime(2026, 12, 17, 15, 9, 8)),
              CString(u"ACME_20261217-150908.zip"));
    EXPECT_EQ(kv::targets::AppPackageName(u"ACME", CTime(2026, 12, 17, 3, 9, 8)),
              CString(u"ACME_20261217-030908.zip"));
    EXPECT_EQ(kv::targets::AppPackageName(u"ACME", CTime(2026, 12, 17, 0, 5, 9)),
              CString(u"ACME_20261217-000509.zip"));
}

namespace {
// What one publish leaves for the checks: the folder that holds both the project and its package,
// the texts of the message boxes, and the closing message.
struct AppRun {
    std::string base;
    std::vector<CString> boxes;
    CString final;
};

// Adds one screen and publishes into a "project" folder below the base, so the package lands
// beside the project. Runs that share a course must use different names if their folders are to
// stay apart.
AppRun PublishApp(FixtureCourse& c, const std::string& name = "App Source") {
    c.Add("1");
    c.FillTree();
    AppRun run;
    run.base = c.OutputFolder(name);
    // The recorder must exist before the publish starts, because a failing step reports through a
    // message box.
    kv::MessageBoxRecorder boxes;
    CPublish engine(&c.doc, CString(run.base + "/project"), u"course", &c.tree);
    run.final = engine.PublishApp(kv::AppRunTarget::App);
    run.boxes = boxes.Texts();
    return run;
}

// Lists all zip files directly in the folder, including ones that are not app packages, in no
// fixed order.
std::vector<std::string> Packages(const std::string& folder) {
    std::vector<std::string> zips;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        if (e.path().extension() == ".zip") {
            zips.push_back(e.path().filename().string());
        }
    }
    return zips;
}

class AbortingWindow : public kv::targets::UploadProgressWindow {
public:
    void Open(const CString&, const CString& target) override { opened = target; }
    // The author presses Abort as soon as the window shows progress.
    bool Update(std::uint64_t, std::uint64_t) override { return false; }
    void Close() override { closed = true; }
    // The factory creates the window and the test holds no pointer to it, so what happened is kept
    // in static members that can be read after the publish.
    static inline CString opened;
    static inline bool closed = false;
};
} // namespace

TEST(AppUpload, ThePackageArrivesByteEqualAndFailuresFailTheStep) {
    KV_REQUIRE_TOOL("/usr/bin/unzip");
    // The TLS server takes the real upload. The plain one shows that a publish refuses a server
    // without encryption.
    FtpsTestServer tls(FtpsTestServer::Mode::Tls, kUser, kPassword);
    KV_REQUIRE_FTP_SERVER(tls);
    FtpsTestServer plain(FtpsTestServer::Mode::Plain, kUser, kPassword);
    KV_REQUIRE_FTP_SERVER(plain);
    FixtureInstall install;
    kvtest::TargetSettingsScope settings(std::map<std::string, std::string>{{"AppServer", tls.Host()},
                                                                            {"AppServerUser", kUser},
                                                                            {"AppServerCaFile", tls.CaFile()},
                                                                            {"CustomerId", "ACME"}});
    settings.SetPassword(kPassword);

    FixtureCourse sent;
    sent.WriteProjectFile("images/m/big.png", kvtest::SmallPng(0x101010) + std::string(300000, 'x'));
    const AppRun ok = PublishApp(sent);
    EXPECT_EQ(ok.final,
              CString(u"Publish has completed successfully to:\n\n" + CString(ok.base + "/project") +
                      u"\n\nOur team is currently processing your app.  We will notify you by email once the "
                      u"app is ready for testing."));
    // Stops here if there is no package, since the next line takes the first entry.
    ASSERT_EQ(Packages(ok.base).size(), 1u) << ok.final.ToUtf8();
    const std::string package = Packages(ok.base)[0];
    EXPECT_TRUE(kv::targets::IsAppPackageName(CString(package), u"ACME")) << package;
    // Comparing the server's copy with the local one proves that the whole package arrived
    // unchanged.
    EXPECT_EQ(kvtest::ReadFile(tls.Root() + "/" + package), kvtest::ReadFile(ok.base + "/" + package));
    const kvtest::ToolRun list = kvtest::RunTool({"/usr/bin/unzip", "-Z1", ok.base + "/" + package});
    // The listing has one name per line. The line feed put in front lets the search match a whole
    // line even when appinfo.txt comes first.
    EXPECT_NE(("\n" + list.output).find("\nappinfo.txt\n"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("IconSplash/Apple/IconVHiRes.png\n"), std::string::npos) << list.output;
    // Entries are named relative to the project folder, so its own name must not appear in them.
    EXPECT_EQ(list.output.find("project/"), std::string::npos);

    struct Failure {
        // An empty entry means that the value is the password; otherwise it names the setting to
        // replace.
        const char* what;
        std::string entry;
        std::string value;
        const char16_t* because;
    };
    const Failure failures[] = {
        {"wrong password", "", "not-it", u"user name or password"},
        {"server without TLS", "AppServer", plain.Host(), u"TLS"},
        {"no customer identifier", "CustomerId", "", u"customer identifier"},
    };
    for (const Failure& f : failures) {
        // Each case starts from working settings and spoils one of them, so the reason found in
        // the message can come from that one alone.
        kvtest::TargetSettingsScope scope(
            std::map<std::string, std::string>{{"AppServer", tls.Host()},
                                               {"AppServerUser", kUser},
                                               {"AppServerCaFile", tls.CaFile()},
                                               {"CustomerId", "ACME"}});
        scope.SetPassword(f.entry.empty() ? f.value : kPassword);
        if (!f.entry.empty()) {
            scope.Set(f.entry, f.value);
        }
        FixtureCourse c;
        const AppRun failed = PublishApp(c, std::string("App ") + f.what);
        // The box names the step that failed, while the closing message below gives the cause.
        EXPECT_NE(std::find(failed.boxes.begin(), failed.boxes.end(),
                            CString(u"Fail while publishing.\nError occurs at CreateAppZipFile.")),
                  failed.boxes.end())
            << f.what;
        EXPECT_EQ(failed.final.Find(u"Failed to publish the project."), 0) << f.what;
        EXPECT_NE(failed.final.Find(f.because), -1) << f.what << ": " << failed.final.ToUtf8();
        // The closing message is shown to the author, so it must not repeat the password.
        EXPECT_EQ(failed.final.Find(CString(kPassword)), -1) << f.what;
    }
    // Nothing may arrive on the plain server: a missing TLS reply must end the upload, not fall
    // back to an open one.
    EXPECT_TRUE(std::filesystem::is_empty(plain.Root()));
}

TEST(AppUpload, AbortFromTheProgressWindowFailsTheStepAndDontSendSendsNothing) {
    FtpsTestServer tls(FtpsTestServer::Mode::Tls, kUser, kPassword);
    KV_REQUIRE_FTP_SERVER(tls);
    FixtureInstall install;
    kvtest::TargetSettingsScope settings(std::map<std::string, std::string>{{"AppServer", tls.Host()},
                                                                            {"AppServerUser", kUser},
                                                                            {"AppServerCaFile", tls.CaFile()},
                                                                            {"CustomerId", "ACME"}});
    settings.SetPassword(kPassword);

    // The factory serves the whole process, so it is set back to null right after the aborted run.
    // Otherwise the publish further down would use the aborting window too.
    kv::targets::SetUploadProgressFactory(
        []() -> kv::targets::UploadProgressWindow* { return new AbortingWindow; });
    FixtureCourse c;
    c.WriteProjectFile("Movies/noise.mp4", [] {
        std::string s(3 * 1024 * 1024, '\0');
        for (size_t i = 0; i < s.size(); ++i) {
            // Scrambled bytes hardly compress, so the package stays large and the transfer is
            // still under way when the window asks to stop. The first three bytes come out as 0,
            // 187 and 119.
            s[i] = static_cast<char>((i * 2654435761u) >> 13);
        }
        return s;
    }());
    const AppRun aborted = PublishApp(c);
    kv::targets::SetUploadProgressFactory(nullptr);
    EXPECT_TRUE(AbortingWindow::closed);
    // The window is told the package name as its target, which starts with the customer
    // identifier.
    EXPECT_NE(AbortingWindow::opened.Find(u"ACME_"), -1);
    EXPECT_EQ(aborted.final.Find(u"Failed to publish the project."), 0) << aborted.final.ToUtf8();
    EXPECT_NE(aborted.final.Find(u"cancelled"), -1) << aborted.final.ToUtf8();
    ASSERT_EQ(Packages(aborted.base).size(), 1u); // the package stays
    // An aborted upload may leave part of the file on the server, so the check asks that it
    // differs from the local package and not that it is absent.
    EXPECT_NE(kvtest::ReadFile(tls.Root() + "/" + Packages(aborted.base)[0]),
              kvtest::ReadFile(aborted.base + "/" + Packages(aborted.base)[0]));

    // Clears what the aborted run left, so that an empty folder after the next publish proves that
    // nothing was sent.
    for (const auto& e : std::filesystem::directory_iterator(tls.Root())) {
        std::filesystem::remove(e.path());
    }
    FixtureCourse kept;
    // With this flag the package is still built locally but not uploaded.
    kept.doc.AppNoProcessing = TRUE;
    // An earlier package of this identifier is replaced; another file stays.
    std::filesystem::create_directories(kept.OutputFolder("App Kept"));
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the publish looks for old packages.
    std::ofstream(kept.OutputFolder("App Kept") + "/ACME_20200101-010101.zip") << "old";
    std::ofstream(kept.OutputFolder("App Kept") + "/ACME_notes.zip") << "mine";
    const AppRun notSent = PublishApp(kept, "App Kept");
    // The sentence about the team processing the app is absent, since no package reached them.
    EXPECT_EQ(notSent.final,
              CString(u"Publish has completed successfully to:\n\n" + CString(notSent.base + "/project")));
    EXPECT_TRUE(std::filesystem::is_empty(tls.Root()));
    const std::vector<std::string> zips = Packages(notSent.base);
    // The new package and ACME_notes.zip make two; a count of three would mean that the package
    // from 2020 had survived.
    EXPECT_EQ(zips.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(notSent.base + "/ACME_20200101-010101.zip"));
    EXPECT_TRUE(std::filesystem::exists(notSent.base + "/ACME_notes.zip"));
}
