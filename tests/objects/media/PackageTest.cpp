// Silverlight packages in the project folder and HTML5 activity packages under HTML5Activities.
#include "objects/media/ComponentHTML5.h"
#include "objects/media/ComponentSilverlight.h"
#include "objects/media/MediaFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
using kvtest::RecordBytes;

// Unlike the other kinds, a package gets no subfolder: the copy lies directly in courses/intro,
// under the stripped lower-case name.
TEST(Silverlight, PackageGoesIntoTheProjectFolderItself) {
    kvtest::MediaTestEnvironment env;
    kvtest::TempDir dir;
    dir.Write("apps/My App.xap", "xap");
    kvtest::FakeScreen screen;
    auto* app = screen.Add(new CComponentSilverlight(nullptr));
    app->SetSource(CString(dir / "apps/My App.xap"));
    std::filesystem::create_directories(dir / "courses");
    const std::string bytes = kvtest::StoreObjects(dir / "courses/intro.ksv", screen.objects);
    EXPECT_EQ(kvtest::ReadFile(dir / "courses/intro/myapp.xap"), "xap");
    EXPECT_EQ(app->GetSource(), CString(dir / "courses/intro/myapp.xap"));
    // The first 20 bytes are the type code and rectangle. The source is held as the bare name
    // myapp.xap, without a path, so a course moved together with its project folder still finds
    // it.
    EXPECT_EQ(bytes.substr(20),
              RecordBytes().U32(0).U32(0).Str(u"").Str(u"2.0").U32(0xFFFFFF).Str(u"myapp.xap").Bytes());
}

TEST(Silverlight, SnippetDefaultsAndQuotedInitParams) {
    kvtest::MediaTestEnvironment env;
    CComponentSilverlight app(nullptr);
    app.SetSource(u"/p/myapp.xap");
    // The value passes through two layers of quoting. Its double quotes become single ones and &
    // and < become entities, giving a='1',b='2'&amp;c&lt;3 inside the attribute; then the
    // attribute's own quotes get a backslash, because the whole snippet is a script string.
    app.SetInitParams(u"a=\"1\",b=\"2\"&c<3");
    app.SetEnableAccess(TRUE);
    CString html;
    app.GenerateHTML(html);
    // A script literal: the page files add it to the screen's contents.
    EXPECT_EQ(
        html.ToUtf8(),
        "\"<div class=\\\"kvmedia ksvPlugin\\\" data-ksv-text=\\\"nosilverlight\\\" data-source=\\\"myapp.xap\\\" data-version=\\\"2.0\\\" data-access=\\\"true\\\" data-popup=\\\"false\\\" data-params=\\\"a='1',b='2'&amp;c&lt;3\\\" style=\\\"position:absolute; left:10px; top:10px; width:390px; height:390px; background-color:#FFFFFF;\\\"></div>\"\n");
}

class Html5 : public ::testing::Test {
protected:
    // The screen owns the returned activity. With importFolder false the store takes the start
    // page alone; with true it takes the page's whole folder.
    CComponentHTML5* Add(const std::string& start, bool importFolder) {
        auto* activity = screen.Add(new CComponentHTML5(nullptr));
        activity->SetActivityFile(CString(start));
        activity->SetImportFolder(importFolder);
        return activity;
    }
    kvtest::MediaTestEnvironment env;
    kvtest::TempDir dir;
    kvtest::FakeScreen screen{u"12"};
};

TEST_F(Html5, FirstStoreNamesThePackageAndLaterStoresReuseIt) {
    dir.Write("src/quiz.html", "quiz");
    dir.Write("src/other.html", "other");
    auto* activity = Add(dir / "src/quiz.html", false);
    // 310 - 10 = 300 and 220 - 20 = 200 are the width and height expected in the record after the
    // two names.
    activity->SetPosition(CRect(10, 20, 310, 220), TRUE);
    const std::string bytes = kvtest::StoreObjects(dir / "c.ksv", screen.objects);
    EXPECT_EQ(activity->GetFolder(), u"quiz_345_12");
    EXPECT_EQ(bytes.substr(20),
              RecordBytes().Str(u"quiz_345_12").Str(u"quiz.html").U32(300).U32(200).U8(0).Bytes());
    EXPECT_EQ(kvtest::ReadFile(dir / "c/HTML5Activities/quiz_345_12/quiz.html"), "quiz");
    // other.html lies beside the start page but the folder is not imported, so it must stay
    // behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "c/HTML5Activities/quiz_345_12/other.html"));

    // The clock moves to 346, so a package named anew would be quiz_346_12; the unchanged name
    // shows that the second store reused the first one.
    env.clock.Set(env.clock.NowMilliseconds() + 1);
    kvtest::StoreObjects(dir / "c.ksv", screen.objects);
    EXPECT_EQ(activity->GetFolder(), u"quiz_345_12");

    // Another start page empties the folder name, so the next store makes a new package.
    activity->SetActivityFile(CString(dir / "src/other.html"));
    activity->SetFolder(CString());
    kvtest::StoreObjects(dir / "c.ksv", screen.objects);
    // The new name takes the start page's base name and the clock's present milliseconds, 346,
    // while the key stays 12.
    EXPECT_EQ(activity->GetFolder(), u"other_346_12");
}

// The names in a record are joined to project paths, so a name with a separator, a parent step or
// a control character could lead out of the package folder. Such names are dropped while loading.
TEST_F(Html5, StoredFolderNamesMustBeOnePlainName) {
    for (const char16_t* bad : {u"../../outside", u"a/b", u"..", u"a\\b", u"x\ny"}) {
        // Everything but the folder name is valid here, so a cleared start page can come from the
        // folder name alone. 47 is the type code that makes the factory return an HTML5 activity.
        const std::string record =
            RecordBytes().U32(47).Rect(0, 0, 10, 10).Str(bad).Str(u"quiz.html").U32(10).U32(10).U8(1).Bytes();
        auto object = kvtest::LoadRecord(record, kv::kCourseFileVersion, &screen);
        // A cast to a reference throws std::bad_cast if the factory made another kind, which fails
        // the test.
        auto& activity = dynamic_cast<CComponentHTML5&>(*object);
        EXPECT_TRUE(activity.GetFolder().IsEmpty()) << CString(bad).ToUtf8();
        EXPECT_TRUE(activity.GetSourceFile().IsEmpty()) << CString(bad).ToUtf8();
    }
    // The other way round: the folder name is fine and the start page tries to climb out with ../,
    // so the start page must come back empty.
    const std::string good = RecordBytes()
                                 .U32(47)
                                 .Rect(0, 0, 10, 10)
                                 .Str(u"quiz_1_2")
                                 .Str(u"../quiz.html")
                                 .U32(10)
                                 .U32(10)
                                 .U8(0)
                                 .Bytes();
    auto object = kvtest::LoadRecord(good, kv::kCourseFileVersion, &screen);
    EXPECT_TRUE(dynamic_cast<CComponentHTML5&>(*object).GetSourceFile().IsEmpty());
}

// Importing start.html's folder means copying a tree that contains the copy's own destination. A
// plain recursive copy would meet the files it has just written and nest course/HTML5Activities
// inside itself.
TEST_F(Html5, StartPageAboveTheProjectNeverCopiesThePackageIntoItself) {
    // The start page's folder holds the course, so the package folder lies inside it.
    dir.Write("start.html", "start");
    dir.Write("media/a.png", "png");
    auto* activity = Add(dir / "start.html", true);
    kvtest::StoreObjects(dir / "course.ksv", screen.objects);
    const std::string package = dir / "course/HTML5Activities/start_345_12";
    // After the store the activity names the copy, not the author's page.
    EXPECT_EQ(activity->GetSourceFile(), CString(package + "/start.html"));
    EXPECT_EQ(kvtest::ReadFile(package + "/media/a.png"), "png");
    EXPECT_FALSE(std::filesystem::exists(package + "/course/HTML5Activities"));
    // The walk covers the whole temporary folder and looks for any path in which the package holds
    // a course folder, which is wider than the single check above it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().string().find("start_345_12/course/"), std::string::npos) << entry.path();
    }

    // With the folder imported, a second store copies nothing.
    const auto tree = kvtest::Snapshot(dir / "course");
    kvtest::StoreObjects(dir / "course.ksv", screen.objects);
    EXPECT_EQ(kvtest::Snapshot(dir / "course"), tree);
}
} // namespace

namespace {
// The package name is still made up when the copy fails, as the message shows with gone_345_12,
// but the activity goes on naming the author's page, so a later store can try again.
TEST_F(Html5, FailedStartPageCopyKeepsTheAuthorsPageAndIsReported) {
    // The file is never written, so the copy has nothing to read.
    const std::string missing = dir / "src/gone.html";
    auto* activity = Add(missing, false);
    kvtest::StoreObjects(dir / "c.ksv", screen.objects);
    EXPECT_EQ(activity->GetSourceFile(), CString(missing));
    // Asserted before the text is read, since indexing an empty list would be undefined.
    ASSERT_EQ(env.messages.Texts().size(), 1u);
    EXPECT_EQ(env.messages.Texts()[0], u"Failed to copy file from " + CString(missing) + u"\nto " +
                                           CString(dir / "c/HTML5Activities/gone_345_12/gone.html"));
}
} // namespace
