// The outline and search pages: the node walk, the pg lines, the special item of the final
// assessment, the profile texts, the steps' files, and the installed templates in node.
#include "publish/scripts/TreePages.h"
#include "document/KestrovaDoc.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"
#include "publish/fixture/FixtureCourse.h"
#include "publish/scripts/ScriptNode.h"
#include "questions/quiz/ComponentMCBranching.h"
#include "questions/quiz/ComponentTrueFalse.h"
#include "support/ToolCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
using kv::scripts::OutlinePageBuilder;
using kv::scripts::SearchPageBuilder;
using kvtest::FixtureCourse;

// A small template in which the pg lines replace the first marker and the tree nodes the second.
// The "--" between them lets a test cut the page in two.
constexpr const char* kOutlineNodes = "<~screens~>--\n<~dtree~>";
constexpr const char* kSearchNodes = "<~screens~>--\n<~details~>";

// Records message boxes instead of showing them. It takes over as the service for its own lifetime
// and puts the previous one back at the end, so it must be created before the step that may report
// something.
class Messages : public kv::MessageBoxService {
public:
    Messages() : m_previous(kv::SetMessageBoxService(this)) {}
    ~Messages() override { kv::SetMessageBoxService(m_previous); }
    // Answers OK at once, so the reporting code goes on without a user.
    int Show(const kv::MessageBoxRequest& request) override {
        texts.push_back(request.text);
        return IDOK;
    }
    std::vector<CString> texts;

private:
    kv::MessageBoxService* m_previous;
};

// Ties an install folder with the two small templates to a course, and builds the pages from them.
// A test that needs other templates overwrites or removes these files before it calls Outline or
// Search.
struct Course {
    kvtest::FixtureInstall install;
    FixtureCourse course;

    Course() {
        install.Write("source/PlaceHolderText/outline.htm.txt", kOutlineNodes);
        install.Write("source/PlaceHolderText/search.htm.txt", kSearchNodes);
    }
    CMetaMPage* Add(const char* key, int type, const char* name, const char* id) {
        CMetaMPage* screen = course.Add(key, type, FixtureCourse::List::Main, name);
        screen->SetPublishId(CString(id));
        return screen;
    }
    // A question screen whose true/false question is complete or not.
    CMetaMPage* Question(const char* key, const char* name, const char* id, bool complete, int type = 3) {
        CMetaMPage* screen = Add(key, type, name, id);
        // The casts give both branches the same pointer type, which the conditional operator
        // needs.
        CComponentQuestion* q = type == 12 ? static_cast<CComponentQuestion*>(new CComponentMCBranching())
                                           : static_cast<CComponentQuestion*>(new CComponentTrueFalse());
        // This flag is what decides whether the question is listed: an incomplete one is left out
        // of the pages.
        q->SetValid(complete ? TRUE : FALSE, FALSE);
        screen->Components.AddTail(q);
        return screen;
    }
    // The tree is filled again on each call, so screens added since the last page are included.
    // The page is returned as text and no file is written.
    std::string Outline(bool finalAssessment = false, const std::vector<kv::ProfileItem>& profile = {}) {
        course.FillTree();
        OutlinePageBuilder builder(&course.tree, u"course", course.doc.Charset, finalAssessment, course.doc,
                                   profile);
        return builder.Build().ToUtf8();
    }
    std::string Search(bool finalAssessment = false, const std::vector<kv::ProfileItem>& profile = {}) {
        course.FillTree();
        SearchPageBuilder builder(&course.tree, u"course", course.doc.Charset, finalAssessment, course.doc,
                                  profile);
        return builder.BuildSearchPage().ToUtf8();
    }
};

// Builds a profile text together with the places that use it: each pair names a template file and
// the marker in it that the text replaces.
kv::ProfileItem Item(const char* variable, const CString& text,
                     std::vector<std::pair<const char*, const char*>> files, int limit = 0) {
    kv::ProfileItem item;
    item.baseVariable = u"ksvPrefs.str";
    item.variable = variable;
    item.text = text;
    item.limit = limit;
    for (const auto& [file, key] : files) {
        item.files.push_back(kv::ProfileFileEntry{CString(file), u"text", CString(key)});
    }
    return item;
}

// A pg.push call takes at most ten entries, so 25 entries give lines of ten, ten and five. An
// empty list still gives one call without arguments.
TEST(TreePages, PageListComesInChunksOfTen) {
    auto entries = [](int n) {
        std::vector<CString> e;
        for (int i = 0; i < n; ++i) {
            // The entries arrive with their quotes already on, because PageListLines joins them as
            // they are.
            e.push_back(CString::Formatted(u"\"%d\"", i));
        }
        return e;
    };
    struct Case {
        int entries;
        const char16_t* lines;
    };
    const Case cases[] = {
        {0, u"\t\t\tpg.push();\n"},
        {1, u"\t\t\tpg.push(\"0\");\n"},
        {10, u"\t\t\tpg.push(\"0\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\");\n"},
        {11,
         u"\t\t\tpg.push(\"0\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\");\n\t\t\tpg.push(\"10\");\n"},
        {25, u"\t\t\tpg.push(\"0\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\");\n"
             u"\t\t\tpg.push(\"10\",\"11\",\"12\",\"13\",\"14\",\"15\",\"16\",\"17\",\"18\",\"19\");\n"
             u"\t\t\tpg.push(\"20\",\"21\",\"22\",\"23\",\"24\");\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OutlinePageBuilder::PageListLines(entries(c.entries)), CString(c.lines)) << c.entries;
    }
}

TEST(TreePages, TwentyFiveScreensGiveThreePgLinesAndMatchingLinks) {
    Course c;
    for (int i = 1; i <= 25; ++i) {
        const std::string key = std::to_string(i);
        c.Add(key.c_str(), 2, ("D" + key).c_str(), ("0_" + key).c_str());
    }
    const std::string page = c.Outline();
    // Only the part before the separator holds pg lines; the nodes after it would spoil the count
    // of line ends.
    const std::string pg = page.substr(0, page.find("--\n"));
    EXPECT_EQ(std::count(pg.begin(), pg.end(), '\n'), 3) << pg;
    EXPECT_NE(pg.find("\t\t\tpg.push(\"0_21\",\"0_22\",\"0_23\",\"0_24\",\"0_25\");\n"), std::string::npos)
        << pg;
    // Node 25 opens entry 24, the last screen.
    EXPECT_NE(page.find("details.push([25, 0, \"D25\", \"javascript:fPage(pg[24]);\"]);"), std::string::npos);
}

// A node line holds its number from 1, its parent's number with 0 for the root, its name and its
// link. pg counts from 0, so node 2 opens pg[1]. The type 1 screen K has no page of its own: it
// puts an unquoted 0 into pg to keep the numbers in step, and gets no link.
TEST(TreePages, WorkedExampleAndScreenKinds) {
    Course c;
    c.Add("1", 1, "K", "0_0");
    c.Add("1_1", 2, "D", "0_1");
    c.Question("1_2", "Q", "0_2q", true);
    EXPECT_EQ(c.Outline(), "\t\t\tpg.push(0,\"0_1\",\"0_2q\");\n--\n"
                           "\t\t\tdetails.push([1, 0, \"K\"]);\n"
                           "\t\t\tdetails.push([2, 1, \"D\", \"javascript:fPage(pg[1]);\"]);\n"
                           "\t\t\tdetails.push([3, 1, \"Q\", \"javascript:fPage(pg[2]);\", \"\", \"\","
                           "\"scripts/pics/tree/question.gif\"]);\n");
    // The search page lists the question without a link, yet keeps its id in pg.
    EXPECT_EQ(c.Search(), "\t\t\tpg.push(0,\"0_1\",\"0_2q\");\n--\n"
                          "\t\t\tdetails.push([\"K\"]);\n"
                          "\t\t\tdetails.push([\"D\", \"javascript:fPage(pg[1]);\"]);\n"
                          "\t\t\tdetails.push([\"Q\"]);\n");
}

TEST(TreePages, LeftOutScreensAndTheirChildren) {
    Course c;
    c.Add("1", 0, "Start", "0_0");
    // The node is recognised by its name, whatever the case of the letters, and takes its child
    // "Result" out with it.
    c.Add("2", 1, "final PERFORMANCE screens", "0_1");
    c.Add("2_1", 2, "Result", "0_2");
    c.Question("3", "Unfinished", "0_3q", false);
    c.Add("3_1", 2, "Under unfinished", "0_4");
    // The branching question is complete, so it is its type that keeps it out of the outline.
    c.Question("4", "Branch", "0_5", true, 12);
    // A remediation screen keeps a place in pg as 0, so After is node 4 and opens pg[3].
    c.Add("5", 8, "Remedy", "0_6");
    c.Add("6", 2, "After", "0_7");
    // The popups have publish ids like the other screens, so only their list can keep them out of
    // the pages.
    CMetaMPage* popups = c.course.Add("P1", 7, FixtureCourse::List::Popups, "Popups");
    popups->SetPublishId(u"1000_0");
    c.course.Add("P1_1", 2, FixtureCourse::List::Popups, "A popup")->SetPublishId(u"1000_1");
    const std::string outline = c.Outline();
    // No result screens, no incomplete question (its child goes under the node before it), no
    // branching question, the remediation node on the line of the next node, no popups.
    EXPECT_EQ(outline, "\t\t\tpg.push(\"0_0\",\"0_4\",0,\"0_7\");\n--\n"
                       "\t\t\tdetails.push([1, 0, \"Start\", \"javascript:fPage(pg[0]);\"]);\n"
                       "\t\t\tdetails.push([2, 1, \"Under unfinished\", \"javascript:fPage(pg[1]);\"]);\n"
                       "details.push([3,0,\"Remedy\",\"\",\"\",\"\",\"scripts/pics/tree/remediation.gif\","
                       "\"scripts/pics/tree/remediationopen.gif\"]);"
                       "\t\t\tdetails.push([4, 0, \"After\", \"javascript:fPage(pg[3]);\"]);\n");
    // The search page lists the branching question, so the later links shift by one.
    const std::string search = c.Search();
    // pg now holds five entries, with 0_5 of the branching question in third place, which moves
    // After from pg[3] to pg[4].
    EXPECT_NE(search.find("pg.push(\"0_0\",\"0_4\",\"0_5\",0,\"0_7\");"), std::string::npos) << search;
    EXPECT_NE(search.find("\t\t\tdetails.push([\"Branch\"]);\n"), std::string::npos);
    EXPECT_NE(search.find("\t\t\tdetails.push([\"After\", \"javascript:fPage(pg[4]);\"]);\n"),
              std::string::npos);
    EXPECT_EQ(search.find("Result"), std::string::npos);
    EXPECT_EQ(search.find("popup"), std::string::npos);
}

TEST(TreePages, NamesAreEscapedForTheScript) {
    Course c;
    c.Add("1", 2, "Say \"hi\" \\ back\nnow</script>", "0_0");
    // Besides the quotes and the line feed, the slash of the closing tag is escaped: the browser
    // ends a script block at that tag even inside a string.
    const std::string outline = c.Outline();
    EXPECT_NE(outline.find("\"Say \\\"hi\\\" \\\\ back\\nnow<\\/script>\""), std::string::npos) << outline;
}

TEST(TreePages, FinalAssessmentSpecialItem) {
    struct Case {
        int children;
        bool mode;
        bool special;
    };
    // The special item needs both the final assessment mode and more than one topic: three topics
    // in the mode get it, while one topic in the mode, or three outside it, give the plain tree.
    for (const Case& k : {Case{3, true, true}, Case{1, true, false}, Case{3, false, false}}) {
        Course c;
        CMetaMPage* menu = c.Add("1", 0, "Menu", "1_0m");
        menu->MainMenu = 1;
        for (int i = 1; i <= k.children; ++i) {
            const std::string key = "1_" + std::to_string(i);
            c.Add(key.c_str(), 1, ("Topic " + std::to_string(i)).c_str(), ("1_" + std::to_string(i)).c_str());
        }
        // A screen below the last topic shows the difference: the special item takes its place,
        // and without the special item it is listed as usual.
        c.Add(("1_" + std::to_string(k.children) + "_1").c_str(), 2, "Inside last", "1_9");
        const std::vector<kv::ProfileItem> profile = {Item("outlineassessment", u"Take the \"test\"", {})};
        const std::string outline = c.Outline(k.mode, profile);
        const std::string search = c.Search(k.mode, profile);
        const std::string last = "Topic " + std::to_string(k.children);
        // With three topics the menu is node 1, the topics are nodes 2 to 4, and the special item
        // is node 5 under node 4. Its link goes back to the menu instead of to a pg entry.
        if (k.special) {
            EXPECT_NE(
                outline.find(
                    "\t\t\tdetails.push([4, 1, \"" + last +
                    "\"]);\n"
                    "\t\t\tdetails.push([5, 4, \"Take the \\\"test\\\"\", \"javascript:fMenu();\"]);\n"),
                std::string::npos)
                << outline;
            EXPECT_EQ(outline.find("Inside last"), std::string::npos);
            // The search page repeats the item with an empty name, so the profile text appears in
            // the outline only.
            EXPECT_NE(search.find("\t\t\tdetails.push([\"" + last +
                                  "\"]);\n"
                                  "\t\t\tdetails.push([\"\", \"javascript:fMenu();\"]);\n"),
                      std::string::npos)
                << search;
            // The menu has its id, and the three topics and the special item each add a 0, which
            // makes five entries.
            EXPECT_NE(outline.find("pg.push(\"1_0m\",0,0,0,0);"), std::string::npos) << outline;
        } else {
            EXPECT_EQ(outline.find("fMenu"), std::string::npos) << k.children << k.mode;
            EXPECT_NE(outline.find("Inside last"), std::string::npos);
        }
    }
}

TEST(TreePages, ProfileTextsForEachTemplate) {
    Course c;
    // These templates put the markers side by side, so one string shows which are replaced and
    // which stay.
    c.install.Write("source/PlaceHolderText/outline.htm.txt",
                    "<~fold~>|<~shared~>|<~title~>|<~outlinetitle~>|<~charset~>|<~prefix~>");
    c.install.Write("source/PlaceHolderText/search.htm.txt",
                    "<~fold~>|<~shared~>|<~title~>|<~searchtitle~>|<~close~>Search");
    c.course.doc.OutlineLabel = u"Plan & \"map\"";
    c.course.doc.Charset = u"Western European (Windows) - [windows-1252]";
    // Items "a" and "b" both claim the shared marker of the outline, and the first one wins. The
    // entry of "b" for index.htm must not touch the marker of the same name in the outline. Item
    // "c" is cut to ten characters before its quote is escaped.
    const std::vector<kv::ProfileItem> profile = {
        Item("a", u"First \"one\"", {{"outline.htm.txt", "<~shared~>"}, {"search.htm.txt", "<~shared~>"}}),
        Item("b", u"Second", {{"outline.htm.txt", "<~shared~>"}, {"index.htm", "<~fold~>"}}),
        Item("c", u"abcdefghi\"jk", {{"outline.htm.txt", "<~fold~>"}}, 10),
        Item("d", u"Find", {{"search.htm.txt", "<~title~>"}}),
    };
    // The title marker stays as it is, because only the search template has a text for it. The
    // outline label is escaped for HTML and the profile texts for script. The character set is the
    // part in brackets without its "windows" description.
    EXPECT_EQ(c.Outline(false, profile),
              "abcdefghi\\\"|First \\\"one\\\"|<~title~>|Plan &amp; &quot;map&quot;|windows-1252|course");
    // No profile item names the search title or close markers, so they get the built-in words; the
    // fold text belongs to the outline alone.
    EXPECT_EQ(c.Search(false, profile), "<~fold~>|First \\\"one\\\"|Find|SEARCH|closeSearch");
    // A setting without brackets names no character set, and utf-8 is used.
    c.course.doc.Charset = u"no brackets";
    EXPECT_EQ(kv::scripts::CharsetOfSetting(c.course.doc.Charset), u"utf-8");
}

TEST(TreePages, MissingTemplateShowsTheMessageAndWritesAnEmptyPage) {
    Course c;
    c.install.Remove("source/PlaceHolderText/outline.htm.txt");
    c.Add("1", 2, "D", "0_0");
    c.course.FillTree();
    // Created before the engine runs, so the message is caught here and not shown.
    Messages messages;
    CPublish engine(&c.course.doc, CString(c.course.OutputFolder()), u"course", &c.course.tree);
    // The target folders must exist before the step, so that the missing template is the only
    // thing that goes wrong.
    ASSERT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(c.course.OutputFolder()), FALSE), 1);
    engine.CreateOutline();
    ASSERT_EQ(messages.texts.size(), 1U);
    EXPECT_EQ(messages.texts[0], u"FATAL Error:\nCould not open file\n" + CString(c.install.Root()) +
                                     u"/source/PlaceHolderText/outline.htm.txt");
    // The page file is still created, and holds nothing but the byte order mark.
    EXPECT_EQ(kvtest::ReadFile(c.course.OutputFolder() + "/content/outline.htm"), "\xEF\xBB\xBF");
}

TEST(TreePages, StepsWritePagesAndTreePictures) {
    Course c;
    c.install.Write("source/tree/question.gif", "GIF89a q");
    c.install.Write("source/tree/remediation.gif", "GIF89a r");
    c.Add("1", 2, "D", "0_0");
    c.course.FillTree();
    const std::string out = c.course.OutputFolder();
    CPublish engine(&c.course.doc, CString(out), u"course", &c.course.tree);
    ASSERT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(out), FALSE), 1);
    EXPECT_TRUE(engine.CreateOutline());
    EXPECT_TRUE(engine.CreateSearchHtml());
    // The step adds the byte order mark when it writes the file; the texts that the builders
    // return do not have it.
    EXPECT_EQ(kvtest::ReadFile(out + "/content/outline.htm").substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(kvtest::ReadFile(out + "/content/search.htm").find("\"D\""), std::string::npos);
    EXPECT_EQ(kvtest::ReadFile(out + "/content/scripts/pics/tree/question.gif"), "GIF89a q");
    EXPECT_TRUE(engine.Warnings.empty());

    // A page that cannot be written fails the step with a warning; the run goes on.
    std::filesystem::remove_all(out + "/content/search.htm");
    // A folder that is not empty now stands where the page should go, so opening the file fails
    // whatever the user's rights are. The page written above had to be removed first to free the
    // name.
    std::filesystem::create_directories(out + "/content/search.htm/blocked");
    EXPECT_FALSE(engine.CreateSearchHtml());
    ASSERT_EQ(engine.Warnings.size(), 1U);
    EXPECT_NE(engine.Warnings[0].Find(u"content/search.htm"), -1);
}

// The installed templates, filled with hostile names and profile texts, run in node.
TEST(TreePages, InstalledPagesParseWithHostileTexts) {
    KV_REQUIRE_NODE();
    Course c;
    auto installed = [](const char* name) {
        std::ifstream in(std::string(KV_DATA_DIR) + "/source/PlaceHolderText/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    c.install.Write("source/PlaceHolderText/outline.htm.txt", installed("outline.htm.txt"));
    c.install.Write("source/PlaceHolderText/search.htm.txt", installed("search.htm.txt"));
    // The three bytes near the end are the UTF-8 form of U+2028, which some script engines treat
    // as a line end inside a string.
    const char* hostile = "a\"b\\c'd\ne</script>f\xE2\x80\xA8g";
    c.Add("1", 1, hostile, "0_0");
    c.Add("1_1", 2, "Plain", "0_1");
    const std::vector<kv::ProfileItem> profile = {
        Item("outlinefold", CString::FromUtf8(hostile) + u"\\", {{"outline.htm.txt", "<~outlinefold~>"}}),
    };
    for (const std::string& page : {c.Outline(false, profile), c.Search(false, profile)}) {
        // The page's own code is in the last script block, so both searches run from the end. The
        // opening tag is 31 characters long, which is the offset used to cut out the body.
        const size_t open = page.rfind("<script type=\"text/javascript\">");
        const size_t close = page.rfind("</script>");
        ASSERT_NE(open, std::string::npos);
        ASSERT_NE(close, std::string::npos);
        const std::string body = page.substr(open + 31, close - open - 31);
        // A name written with its closing tag intact would end the block early in a browser,
        // although node would accept the script.
        EXPECT_EQ(body.find("</script"), std::string::npos);
        // Node has no browser objects, so the script gets small substitutes for the window, the
        // parent, the document and the tree, just enough for the page code to run to its end.
        const std::string script =
            "var window = {}; var parent = {postMessage: function () {}};"
            "var ksvTree = {build: function () {}, flat: function () { return []; }};"
            "var document = {addEventListener: function () {}, getElementById: function () {"
            " return {focus: function () {}}; }};\n" +
            body;
        EXPECT_EQ(kvtest::NodeCheckError(CString::FromUtf8(script)), "");
        // An outline row begins with the node number and has the name at index 2, while a search
        // row begins with the name. The expression picks the right one, so both pages share the
        // check. The chapter fills pg[0] with 0, which puts the id of Plain in pg[1].
        const std::vector<std::string> values = kvtest::NodeValues(
            CString::FromUtf8(script), {"details[0][0] === 1 ? details[0][2] : details[0][0]", "pg[1]"});
        ASSERT_EQ(values.size(), 2U);
        EXPECT_EQ(values[0], hostile);
        EXPECT_EQ(values[1], "0_1");
    }
}
} // namespace

namespace {
// Quotes a text for the checks passed to the player script. It escapes quotes and backslashes
// only, which is enough for the names used here because they hold no control characters.
std::string Json(const CString& text) {
    std::string out = "\"";
    for (const char c : text.ToUtf8()) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// The pages the steps write, from the installed templates, under the player: a click on an
// outline node and on a search hit shows that screen.
TEST(TreePages, PublishedPagesRunUnderThePlayerInChromium) {
    KV_REQUIRE_NODE();
    Course c;
    for (const char* name : {"outline.htm.txt", "search.htm.txt"}) {
        std::ifstream in(std::string(KV_DATA_DIR) + "/source/PlaceHolderText/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        c.install.Write(std::string("source/PlaceHolderText/") + name, s.str());
    }
    for (const char* picture : {"question.gif", "remediation.gif", "remediationopen.gif"}) {
        std::filesystem::create_directories(c.install.Root() + "/source/tree");
        std::filesystem::copy_file(std::string(KV_DATA_DIR) + "/source/tree/" + picture,
                                   c.install.Root() + "/source/tree/" + picture);
    }
    c.course.Add("1", 1, FixtureCourse::List::Main, "Basics");
    CMetaMPage* alpha = c.course.Add("1_1", 2, FixtureCourse::List::Main, "Alpha");
    CMetaMPage* beta = c.course.Add("1_2", 2, FixtureCourse::List::Main, "Beta \"quoted\" & <b>");
    CMetaMPage* quiz = c.Question("1_3", "Quiz", "", true);
    CMetaMPage* gamma = c.course.Add("2", 2, FixtureCourse::List::Main, "Gamma");
    // The order matters: the tree is filled first, then the screens are numbered and given their
    // ids, and only then are the pages written, since the pages and the checks below both use
    // those ids.
    c.course.FillTree();
    kv::NumberScreens(c.course.tree, c.course.doc);
    kv::AssignScreenIds(c.course.tree, c.course.doc, TRUE);
    const std::string out = c.course.OutputFolder();
    CPublish engine(&c.course.doc, CString(out), u"course", &c.course.tree);
    ASSERT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(out), FALSE), 1);
    ASSERT_TRUE(engine.CreateOutline());
    ASSERT_TRUE(engine.CreateSearchHtml());

    std::string screens;
    // Basics is left out of the screen list because a chapter has no page to show, though it stays
    // among the expected nodes. Only Gamma gets a word, so a search for "gam" has one hit.
    for (CMetaMPage* s : {alpha, beta, quiz, gamma}) {
        screens += std::string(screens.empty() ? "" : ",") + "{\"id\":" + Json(s->GetPublishId()) +
                   ",\"name\":" + Json(s->GetName()) + ",\"words\":[" + (s == gamma ? "\"gamma\"" : "") +
                   "]}";
    }
    const std::string checks =
        "{\"screens\":[" + screens + "],\"nodes\":[\"Basics\",\"Alpha\"," + Json(beta->GetName()) +
        ",\"Quiz\",\"Gamma\"],\"outline\":{\"name\":" + Json(beta->GetName()) +
        ",\"id\":" + Json(beta->GetPublishId()) +
        "},\"search\":{\"words\":\"gam\",\"names\":[\"Gamma\"],\"id\":" + Json(gamma->GetPublishId()) + "}}";
    // The checks are passed inside single quotes in a shell command. A single quote in them is
    // written as a closing quote, an escaped quote and an opening quote, so it's becomes it'\''s.
    std::string quoted;
    for (const char ch : checks) {
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    }
    // The script gets the published folder, a second folder to work in, and the checks. Its error
    // output is merged into the report, so a failure shows everything it printed.
    const auto [status, report] =
        kvtest::RunCommand("node '" KV_TEST_SOURCE_DIR "/publish/scripts/joint/run-tree-pages.js' '" + out +
                           "' '" + c.course.OutputFolder("runnable") + "' '" + quoted + "' 2>&1");
    KV_REQUIRE_NOT_77(status, report);
    EXPECT_EQ(status, 0) << report << checks << "\n" << kvtest::ReadFile(out + "/content/outline.htm");
}
} // namespace
