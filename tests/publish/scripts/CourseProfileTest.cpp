// The publisher's profile is the course's own: the provider over the document's profile, what an
// engine made without a profile takes from it, and kvcourse publishing a saved course with one.
#include "document/KestrovaDoc.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/CourseProfileProvider.h"
#include "publish/engine/Publish.h"
#include "publish/fixture/FixtureCourse.h"
#include "publish/scripts/ScriptNode.h"
#include "settings/profile/InternationalProfileFromXML.h"
#include "shell/ProgramInfo.h"

#include <gtest/gtest.h>

namespace {
// One place where an item's text is used: the template file and the placeholder in it that the
// text replaces.
struct Entry {
    const char* file;
    const char* key;
};

// Builds the item completely before moving it into the profile, and returns a reference to the
// item the profile then holds. A limit of 0 leaves the text whole, and a positive one is the
// number of characters kept.
InternationalProfileItemFromXML& AddItem(InternationalProfileFromXML& profile, const char* base,
                                         const char* variable, const CString& text, int limit,
                                         std::vector<Entry> files) {
    auto item = std::make_unique<InternationalProfileItemFromXML>(CString(base), TRUE, limit, FALSE);
    item->SetVariable(CString(variable));
    item->SetText(text);
    for (const Entry& e : files) {
        auto file = std::make_unique<InternationalItemFileFromXML>();
        file->SetFilename(CString(e.file));
        file->SetPublishType(u"text");
        file->SetReplaceStr(CString(e.key));
        item->AddFile(std::move(file));
    }
    return *profile.AddItem(std::move(item));
}

// A course profile of three items: one for the outline page, one for two templates, one cut.
void GiveProfile(CKestrovaDoc& doc) {
    auto profile = std::make_shared<InternationalProfileFromXML>();
    profile->SetVersion(kv::GetProgramVersion());
    AddItem(*profile, "ksvPrefs.str", "outlineassessment", u"Final \"test\"", 0,
            {{"outline.htm.txt", "<~outlineassessment~>"}});
    // The line break is CR LF on purpose: the script must show it as a single \n. This item serves
    // two files under two different placeholders.
    AddItem(*profile, "ksvPrefs.str", "welcome", u"Hello\r\nthere", 0,
            {{"index.htm", "<~welcome~>"}, {"search.htm.txt", "<~searchbutton~>"}});
    // Twelve letters with a limit of 10, so "abcdefghij" is what remains. Without files the item
    // goes into the script but into no template.
    AddItem(*profile, "ksvPrefs.msg", "cut", u"abcdefghijkl", 10, {});
    doc.ProfileEntries = std::move(profile);
}

// The provider is one setting for the whole process. Taking it away in the destructor keeps later
// tests free of it, even when an assertion ends this test early.
class ScopedProvider {
public:
    ScopedProvider() { kv::InstallCourseProfileProvider(); }
    ~ScopedProvider() { kv::SetPublishProfileProvider(nullptr); }
};

TEST(CourseProfile, AnEngineTakesTheCoursesOwnProfile) {
    kvtest::FixtureInstall install;
    kvtest::FixtureCourse c;
    ScopedProvider provider;
    {
        // The provider is installed, but the document has no profile yet, so the engine gets no
        // items. This engine is gone before the profile is set, and the next one is made
        // afterwards, since the items are looked at on a new engine.
        CPublish engine(&c.doc, CString(c.OutputFolder()), u"course", &c.tree);
        EXPECT_TRUE(engine.GetProfileItems().empty());
    }
    GiveProfile(c.doc);
    CPublish engine(&c.doc, CString(c.OutputFolder()), u"course", &c.tree);
    const std::vector<kv::ProfileItem>& items = engine.GetProfileItems();
    // The checks below index into the list, so a wrong size has to end the test here.
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[1].baseVariable, u"ksvPrefs.str");
    EXPECT_EQ(items[1].variable, u"welcome");
    EXPECT_EQ(items[1].text, u"Hello\r\nthere");
    ASSERT_EQ(items[1].files.size(), 2U);
    EXPECT_EQ(items[1].files[1].filename, u"search.htm.txt");
    EXPECT_EQ(items[1].files[1].publishtype, u"text");
    EXPECT_EQ(items[1].files[1].replacestr, u"<~searchbutton~>");
    EXPECT_EQ(items[2].limit, 10);
    // The template placeholders come from the same items; outline entries are the outline page's.
    EXPECT_EQ(engine.GetReplacements().count(u"<~welcome~>"), 1U);
    EXPECT_EQ(engine.GetReplacements().count(u"<~outlineassessment~>"), 0U);

    // The script is written below content/scripts, so the folders have to be made first.
    ASSERT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(c.OutputFolder()), FALSE), 1);
    ASSERT_TRUE(engine.WriteInternationalisationVariables());
    // The file starts with the UTF-8 byte order mark. Each base variable is set to an empty object
    // once, ahead of its first item: ksvPrefs.str gets one such line for its two items. The escape
    // \xBF ends before the "k", which is not a hex digit.
    EXPECT_EQ(
        kvtest::ReadFile(c.OutputFolder() + "/content/scripts/internationalisation.js"),
        "\xEF\xBB\xBFksvPrefs.str = {};\nksvPrefs.str.outlineassessment = \"Final \\\"test\\\"\";\n"
        "ksvPrefs.str.welcome = \"Hello\\nthere\";\nksvPrefs.msg = {};\nksvPrefs.msg.cut = \"abcdefghij\";\n");
}

#ifdef KV_KVCOURSE
TEST(CourseProfile, KvcoursePublishesTheSavedCoursesProfile) {
    kvtest::ScopedHome home;
    kvtest::FixtureInstall install;
    // A template for the program folder that holds the placeholder named by the second file entry
    // of the "welcome" item.
    install.Write("source/PlaceHolderText/search.htm.txt",
                  "<button><~searchbutton~></button>\n<~details~>\n");
    kvtest::FixtureCourse c;
    CMetaMPage* menu = c.Add("1", 0, kvtest::FixtureCourse::List::Main, "Menu");
    menu->MainMenu = 1;
    c.Add("1_1", 1, kvtest::FixtureCourse::List::Main, "Topic");
    c.Add("1_2", 1, kvtest::FixtureCourse::List::Main, "Assessment");
    // The outline page is checked for the "outlineassessment" text at the end, so the course has
    // more than one topic and its last one is an assessment.
    c.doc.MultipleTopicCourse = TRUE;
    c.doc.LastAssessmentTopic = TRUE;
    // The profile has to be in the document before saving, because the command below gets nothing
    // but the saved file.
    GiveProfile(c.doc);
    const std::string course = c.OutputFolder("Profile Course.ksv");
    {
        kv::MessageBoxRecorder boxes;
        ASSERT_TRUE(c.doc.SaveCourseFile(CString(course)));
    }
    const std::string out = c.OutputFolder("published");
    // The publisher runs as a separate process, so no provider set in this one can help it. Leak
    // detection is turned off so that leaks in a sanitizer build do not change the exit code, and
    // error output is joined in to be shown on failure.
    const auto [code, said] =
        kvtest::RunCommand("ASAN_OPTIONS=detect_leaks=0 KV_PROGRAM_FOLDER='" + install.Root() +
                           "/' '" KV_KVCOURSE "' publish '" + course + "' standalone '" + out + "' 2>&1");
    ASSERT_EQ(code, 0) << said;
    EXPECT_NE(kvtest::ReadFile(out + "/content/scripts/internationalisation.js")
                  .find("ksvPrefs.msg.cut = \"abcdefghij\";"),
              std::string::npos);
    // The line break of the same item differs between the two pages: index.htm has two backslashes
    // before the "n", search.htm only one.
    EXPECT_NE(kvtest::ReadFile(out + "/index.htm").find("<body>Hello\\\\nthere</body>"), std::string::npos)
        << kvtest::ReadFile(out + "/index.htm");
    EXPECT_NE(kvtest::ReadFile(out + "/content/search.htm").find("<button>Hello\\nthere</button>"),
              std::string::npos);
    EXPECT_NE(kvtest::ReadFile(out + "/content/outline.htm")
                  .find("\"Final \\\"test\\\"\", \"javascript:fMenu();\""),
              std::string::npos)
        << kvtest::ReadFile(out + "/content/outline.htm");
}
#endif
} // namespace
