// Decks imported as an author would, through kvcourse import, and read back with kvcourse dump:
// shapes drawn alone, their text as alternative text, a placeholder's table, the slide's z-order.
#include "platform/image/CxImage.h"
#include "platform/office/LibreOfficeService.h"
#include "platform/office/OfficeFixtures.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "support/ToolCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#ifdef KV_KVCOURSE
namespace {
kvtest::CommandRun RunKvcourseCommand(const std::string& arguments) {
    return kvtest::RunCommand("'" KV_KVCOURSE "' " + arguments + " 2>&1");
}

// One object of a screen in the dump: its kind and fields ("rect", "file", "altText", "text").
struct DumpedObject {
    std::string kind;
    std::string rect;
    std::string file;
    std::string altText;
    std::string text;
};

// The objects of the screen with that name, in the order the dump lists them (z-order).
std::vector<DumpedObject> ObjectsOfScreen(const std::string& dump, const std::string& name) {
    std::vector<DumpedObject> out;
    std::istringstream in(dump);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("screen: ", 0) == 0) {
            inside = false;
        } else if (line == "  name: " + name) {
            inside = true;
        } else if (inside && line.rfind("  object: ", 0) == 0) {
            out.push_back({line.substr(line.rfind(' ') + 1), "", "", "", ""});
        } else if (inside && !out.empty()) {
            auto field = [&](const char* key, std::string& into) {
                const std::string prefix = std::string("    ") + key + ": ";
                if (line.rfind(prefix, 0) == 0 && into.empty()) {
                    into = line.substr(prefix.size());
                }
            };
            field("rect", out.back().rect);
            field("file", out.back().file);
            field("altText", out.back().altText);
            field("text", out.back().text);
        }
    }
    return out;
}

// The deck fixtures and LibreOffice, a home and a folder of the test's own.
class KvcourseDeckImport : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        decks = kvtest::DeckFixtures(&why);
        KV_REQUIRE_OR_SKIP(why);
        KV_REQUIRE_OR_SKIP(
            kv::office::LibreOfficeService::FindProgram().IsEmpty() ? "soffice is not installed" : "");
    }
    std::string decks;
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
};
} // namespace

TEST_F(KvcourseDeckImport, ShapesComeInAloneWithTheirTextAndTheSlidesOrder) {
    const std::string course = dir / "shapes.ksv";
    const kvtest::CommandRun imported =
        RunKvcourseCommand("import '" + course + "' '" + decks + "/shapes.pptx'");
    ASSERT_EQ(imported.exitCode, 0) << imported.output;
    EXPECT_NE(imported.output.find("progress: Slide 4 of 4 imported (LibreOffice: "), std::string::npos)
        << imported.output;
    const kvtest::CommandRun dumped = RunKvcourseCommand("dump '" + course + "'");
    ASSERT_EQ(dumped.exitCode, 0) << dumped.output;

    // The photo, then the rounded rectangle over it, which says its words.
    const std::vector<DumpedObject> one = ObjectsOfScreen(dumped.output, "Slide 1");
    ASSERT_EQ(one.size(), 3u) << dumped.output;
    EXPECT_EQ(one[1].kind, "CComponentImage");
    EXPECT_EQ(one[1].altText, "");
    EXPECT_EQ(one[2].kind, "CComponentImage");
    EXPECT_EQ(one[2].altText, "Press here");
    EXPECT_EQ(one[2].rect, "(294,220)-(454,280)");
    // Its picture, as the course keeps it: transparent round its corners, nothing of the photo.
    CxImage button(CString((dir / "shapes/Images/") + one[2].file), CXIMAGE_FORMAT_PNG);
    ASSERT_TRUE(button.IsValid()) << one[2].file;
    ASSERT_TRUE(button.AlphaIsValid());
    int transparent = 0;
    int photo = 0;
    for (long y = 0; y < static_cast<long>(button.GetHeight()); ++y) {
        for (long x = 0; x < static_cast<long>(button.GetWidth()); ++x) {
            const RGBQUAD q = button.GetPixelColor(x, y, true);
            transparent += q.rgbReserved == 0 ? 1 : 0;
            photo += q.rgbReserved > 16 && q.rgbGreen > 120 && q.rgbRed < 80 && q.rgbBlue < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(transparent, 0);
    EXPECT_EQ(photo, 0);

    // The overlapping ellipses in the slide's order: red under blue.
    const std::vector<DumpedObject> two = ObjectsOfScreen(dumped.output, "Slide 2");
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[1].rect, "(244,170)-(444,320)");
    EXPECT_EQ(two[2].rect, "(344,220)-(544,370)");

    // The placeholder's table is a text box holding the table's cells.
    const std::vector<DumpedObject> four = ObjectsOfScreen(dumped.output, "Slide 4");
    ASSERT_EQ(four.size(), 2u);
    EXPECT_EQ(four[1].kind, "CComponentTextbox2");
    EXPECT_NE(four[1].text.find("North"), std::string::npos) << four[1].text;
    EXPECT_NE(four[1].text.find("West"), std::string::npos) << four[1].text;
}

// A deck whose name is not UTF-8 with a picture that does not decode: the picture is left out and
// named, every picture object of the course has its file.
TEST_F(KvcourseDeckImport, NoPictureObjectIsLeftWithoutItsFile) {
    const std::string deck = dir / "caf\xe9 media.pptx";
    std::filesystem::copy_file(decks + "/bad-media.pptx", deck);
    const std::string course = dir / "media.ksv";
    const kvtest::CommandRun imported = RunKvcourseCommand("import '" + course + "' '" + deck + "'");
    ASSERT_EQ(imported.exitCode, 0) << imported.output;
    EXPECT_NE(
        imported.output.find("could not be drawn were left out (1):\n\nSlide 1: shape \"Broken Picture\" "
                             "(the picture does not decode)"),
        std::string::npos)
        << imported.output;
    const kvtest::CommandRun dumped = RunKvcourseCommand("dump '" + course + "'");
    ASSERT_EQ(dumped.exitCode, 0) << dumped.output;
    const std::vector<DumpedObject> slide = ObjectsOfScreen(dumped.output, "Slide 1");
    int pictures = 0;
    for (const DumpedObject& object : slide) {
        if (object.kind == "CComponentImage") {
            ++pictures;
            EXPECT_TRUE(std::filesystem::is_regular_file(dir / ("media/Images/" + object.file)))
                << object.file;
        }
    }
    EXPECT_EQ(pictures, 2) << dumped.output; // the master's logo and the good picture
}
#endif
