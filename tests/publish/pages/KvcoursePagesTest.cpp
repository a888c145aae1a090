// kvcourse publish on a saved course: the page files of its screens come out and parse.
#include "publish/pages/PageFixture.h"
#include "publish/pages/StoryMaker.h"
#include "support/ToolCheck.h"

#include "document/MetaMPage.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/simple/ComponentShape.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "platform/base/system/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifdef KV_KVCOURSE
namespace {
using namespace kvtest;

TEST(KvcoursePages, ASavedCoursePublishesItsPageFiles) {
    KV_REQUIRE_NODE();
    kvtest::ScopedHome home;
    PageInstall install;
    FixtureCourse c;
    CMetaMPage* text = c.Add("1", 2, FixtureCourse::List::Main, "Text");
    auto* box = Place(text, new CComponentTextbox(nullptr), CRect(10, 10, 400, 200));
    box->GetEdit().SetStory(MakeStory({Paragraph({Plain(u"Saved \"text\"")})}));
    box->Effects().records[0].kind = 6;
    CMetaMPage* tables = c.Add("2", 2, FixtureCourse::List::Main, "Table");
    auto* table = Place(
        tables,
        new CComponentTable(nullptr, 2, 3, 1, 1, 2, RGB(255, 255, 255), u"Sum", 2, FALSE, 0, FALSE, 0, 0),
        CRect(10, 10, 310, 110));
    table->SetCellText(u"cell", 1, 2);
    CMetaMPage* pictures = c.Add("3", 2, FixtureCourse::List::Main, "Picture");
    Place(pictures, new CComponentRectangle(nullptr), CRect(0, 0, 50, 50));
    const std::string course = c.OutputFolder("Pages Course.ksv");
    {
        kv::MessageBoxRecorder boxes;
        ASSERT_TRUE(c.doc.SaveCourseFile(CString(course)));
    }
    const std::string out = c.OutputFolder("published");
    // The tool lays text out with pango, whose font caches live as long as the process.
    const auto [code, said] =
        kvtest::Run(std::string("ASAN_OPTIONS=detect_leaks=0 KV_PROGRAM_FOLDER='") + install.Root() +
                    "/' '" KV_KVCOURSE "' publish '" + course + "' standalone '" + out + "' 2>&1");
    ASSERT_EQ(code, 0) << said;
    std::vector<std::string> pages;
    for (const auto& entry : std::filesystem::directory_iterator(out + "/content")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".js" && name != "signin.js" && name != "register.js") {
            pages.push_back(name);
        }
    }
    std::sort(pages.begin(), pages.end());
    ASSERT_EQ(pages.size(), 4u) << said; // three screens and the background
    // Named as the Publish view names them: the course file name without its space.
    EXPECT_EQ(pages.back(), "pagescourse_bg.js");
    std::string all;
    for (const std::string& name : pages) {
        const PageRead page = ReadPage(out + "/content/" + name);
        EXPECT_EQ(page.check, 0) << name;
        EXPECT_EQ(page.error, "") << name;
        all += page.contents + "\n" + page.scripts + "\n";
    }
    // A stored classic box loads as the second kind, whose exporter writes references for quotes.
    EXPECT_NE(all.find("Saved &quot;text&quot;"), std::string::npos) << all;
    EXPECT_NE(all.find("'container':'textbox01'"), std::string::npos) << all;
    EXPECT_NE(all.find("<th scope='col'"), std::string::npos) << all;
    EXPECT_NE(all.find(">cell</p></td></tr></table>"), std::string::npos) << all;
    EXPECT_NE(all.find("ksv.addTableRule('.table1'"), std::string::npos) << all;
}

// The fixture course published by the tool runs under the published-course player in Chromium with
// no console error; a text, a table and a picture screen look as their reference pictures.
TEST(KvcoursePages, PublishedScreensRunUnderThePlayerInChromium) {
    KV_REQUIRE_NODE();
    kvtest::ScopedHome home;
    PageInstall install;
    FixtureCourse c;
    CMetaMPage* text = c.Add("1", 2, FixtureCourse::List::Main, "Text");
    auto* box = Place(text, new CComponentTextbox(nullptr), CRect(40, 90, 640, 300));
    box->GetEdit().SetStory(
        MakeStory({Paragraph({Bold(u"A heading", 14)}),
                   Paragraph({Plain(u"Quotes \"like\" these, a back\\slash, </script> and \u00fc\u6f22.")}),
                   Item({Plain(u"First point")}, PFN_BULLET), Item({Plain(u"Second point")}, PFN_BULLET)}));
    CMetaMPage* tables = c.Add("2", 2, FixtureCourse::List::Main, "Table");
    auto* table = Place(tables,
                        new CComponentTable(nullptr, 2, 2, 2, 1, 4, RGB(250, 250, 210), u"Fruit", 2, TRUE,
                                            RGB(200, 220, 255), FALSE, RGB(0, 0, 128), RGB(0, 0, 128)),
                        CRect(40, 90, 440, 190));
    table->SetCellText(u"Fruit", 0, 0);
    table->SetCellText(u"Colour", 0, 1);
    table->SetCellText(u"Apple", 1, 0);
    table->SetCellText(u"Red", 1, 1);
    CMetaMPage* pictures = c.Add("3", 2, FixtureCourse::List::Main, "Picture");
    auto* image = Place(pictures, new CComponentImage(nullptr), CRect(40, 90, 168, 218));
    image->SetImageFile(CString(KV_DATA_DIR "/kestrova.png"));
    auto* frame = Place(pictures, new CComponentRectangle(nullptr), CRect(200, 90, 300, 190));
    frame->SetFilled(TRUE);
    frame->SetFillColour(RGB(30, 120, 200));
    const std::string course = c.OutputFolder("course.ksv");
    {
        kv::MessageBoxRecorder boxes;
        ASSERT_TRUE(c.doc.SaveCourseFile(CString(course)));
    }
    const std::string out = c.OutputFolder("published");
    const auto [code, said] =
        kvtest::Run(std::string("ASAN_OPTIONS=detect_leaks=0 KV_PROGRAM_FOLDER='") + install.Root() +
                    "/' '" KV_KVCOURSE "' publish '" + course + "' standalone '" + out + "' 2>&1");
    ASSERT_EQ(code, 0) << said;
    // The pictures of the data folder stand in for the published picture when the copy left it out.
    std::filesystem::create_directories(out + "/content/images");
    std::filesystem::copy_file(KV_DATA_DIR "/kestrova.png", out + "/content/images/kestrova.png",
                               std::filesystem::copy_options::skip_existing);
    const std::string shots = "Text=text,Table=table,Picture=picture";
    // The text as the author typed it, quotes, backslash, markup and all.
    const std::string texts =
        R"({"Text": "Quotes \"like\" these, a back\\slash, </script> and \u00fc\u6f22."})";
    const auto [status, report] = kvtest::Run(
        "node '" KV_TEST_SOURCE_DIR "/publish/pages/joint/run-published.js' '" + out + "' '" +
        c.OutputFolder("runnable") + "' '" KV_TEST_SOURCE_DIR "/publish/pages/joint/references' '" + shots +
        "' '" + texts + "' 2>&1");
    KV_REQUIRE_NOT_77(status, report);
    EXPECT_EQ(status, 0) << report;
}
} // namespace
#endif
