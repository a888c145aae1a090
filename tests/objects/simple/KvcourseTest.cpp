// The course dump tool on the fixture of the simple kinds and on a damaged file.
#include "SimpleFixture.h"

#include "support/RunCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {
#ifdef KV_KVCOURSE
kvtest::CommandRun RunKvcourse(const std::string& course) {
    // KV_KVCOURSE is a string literal that the compiler joins to its neighbours. The single quotes
    // keep paths with spaces in one piece, and 2>&1 puts error output into the same text the tests
    // search.
    return kvtest::RunCommand("'" KV_KVCOURSE "' dump '" + course + "' 2>&1");
}

TEST(Kvcourse, DumpsEachObjectsFields) {
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    // This version is read without the 60-pixel shift, so the rectangles below are those of the
    // fixture as stored.
    kvtest::LegacyCourse c = kvtest::SimpleKindsCourse(10000062);
    c.s["CourseName"] = u"Dump course";
    c.s["LANDbPassword"] = u"clear-secret"; // an older file's password in the clear
    const kvtest::CommandRun run = RunKvcourse(dir.Write("dump.ksv", kvtest::WriteLegacyCourse(c)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Pieces to be found anywhere in the output; their order among each other is not checked.
    // Colours are stored with red in the low byte, so the fixture's 0x0000FF appears as #ff0000.
    // The line's rectangle is worked out from its points: x 100 with width 4 is padded by 6 to 94
    // and 106.
    const char* expected[] = {
        "version: 10000062\n",
        "settings:\n  setting 1: Dump course\n",
        "screen: main 1\n  id: 1\n  name: Simple kinds\n  type: 2 pt_document\n",
        "  object: 1 CComponentButton\n    type code: 5\n    rect: (100,100)-(220,130)\n    caption: Print\n",
        "  object: 2 CComponentLink\n    type code: 15\n    rect: (40,200)-(140,220)\n    caption: Link: Topic\n"
        "    target: page2.htm\n    target screen name: 3_1\n",
        "  object: 3 CComponentRectangle\n    type code: 10\n    rect: (10,10)-(400,400)\n    filled: 1\n"
        "    fill colour: #ff0000\n    outlined: 1\n    outline colour: #00ff00\n    line width: 3\n",
        "  object: 4 CComponentEllipse\n    type code: 12\n    rect: (20,30)-(120,90)\n    filled: 0\n",
        "  object: 5 CComponentLine\n    type code: 11\n    rect: (94,50)-(106,200)\n    start: (100,50)\n"
        "    end: (100,200)\n    line width: 4\n    line colour: #ff0000\n",
        "  object: 6 CComponentYouTube\n    type code: 21\n    rect: (10,70)-(570,385)\n"
        "    embed code: <iframe width=\"560\" height=\"315\" src=\"https://www.youtube.com/embed/x\"></iframe>\n",
        "  object: 7 CComponentFacebookComments\n    type code: 46\n    rect: (10,70)-(310,470)\n"
        "    url: https://example.org/course\n    application id: 12345\n    background: #f0f0f0\n"
        "    number of posts: 25\n",
        "screen: main 2\n  id: 2\n  name: Media only\n",
        "screen: background 1\n",
        "message: The course holds old media objects (type code 17)",
        ": (password)\n",
    };
    for (const char* text : expected) {
        EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n--- in ---\n" << run.output;
    }
    EXPECT_EQ(run.output.find("clear-secret"), std::string::npos);
    // Numbers count the objects that were loaded. The media record is sixth of eight in the file
    // and is stepped over, so the comments box, stored last, is object 7.
    EXPECT_EQ(run.output.find("object: 8"), std::string::npos);
}

TEST(Kvcourse, ATruncatedFilePrintsTheOpenMessageAndFails) {
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    const std::string whole = kvtest::WriteLegacyCourse(kvtest::SimpleKindsCourse(10000086));
    // Only the last 40 bytes are missing, yet no screen may be printed: a course that fails to
    // open is not dumped in part.
    const std::string path = dir.Write("cut.ksv", whole.substr(0, whole.size() - 40));
    const kvtest::CommandRun run = RunKvcourse(path);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("message: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("cut.ksv"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("screen: "), std::string::npos) << run.output;
}
#else
TEST(Kvcourse, IsBuiltWithTheTests) {
    // Without the tool the suite fails outright, so a build that leaves it out cannot pass
    // unnoticed.
    FAIL() << "the kvcourse tool is not part of this build";
}
#endif
} // namespace
