// The course dump tool shows every activity kind's fields.
#include "ActivityFixtures.h"

#include "../../document/LegacyCourse.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace {
#ifdef KV_KVCOURSE
// Quotes both paths for the shell and joins the error output to the normal output, so a failing
// run shows its message in the test log. The exit code is -1 if the pipe could not be opened or
// the tool did not end by itself.
std::string RunKvcourseDump(const std::string& course, int& exitCode) {
    const std::string command = "'" KV_KVCOURSE "' dump '" + course + "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        exitCode = -1;
        return output;
    }
    char buf[4096];
    size_t n = 0;
    // Reads until end of file before pclose; a tool still writing into a closed pipe would be
    // stopped early.
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) {
        output.append(buf, n);
    }
    const int status = pclose(pipe);
    // pclose returns a packed wait status, so the exit code has to be extracted, and a run ended
    // by a signal has none.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

std::string Indented(const std::string& lines, const std::string& indent) {
    std::istringstream in(lines);
    std::string line;
    std::string out;
    while (std::getline(in, line)) {
        out += indent + line + "\n";
    }
    return out;
}

TEST(ActivityKvcourse, DumpsTheFieldsOfEveryActivityKind) {
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kvtest::LegacyCourse course;
    int id = 1;
    for (const kvtest::RecordCase& c : kvtest::RecordCases()) {
        kvtest::LegacyScreen screen;
        // The first screen gets id 1 and outline key "1"; the counter moves on two lines further
        // down, after both have used it.
        screen.id = id;
        screen.name = c.name;
        screen.outlineKey = std::to_string(id++);
        screen.type = 3;
        kvtest::Bytes object;
        object.raw(c.record);
        screen.objects.push_back(object);
        course.mainScreens.push_back(screen);
    }
    int exitCode = 0;
    const std::string output =
        RunKvcourseDump(dir.Write("activities.ksv", kvtest::WriteLegacyCourse(course)), exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    // Must keep the order of RecordCases, since the loop below pairs the two by position.
    const char* classes[] = {"CComponentCrossword",  "CComponentHangman",      "CComponentWordsearch",
                             "CComponentTicTacKnow", "CComponentMemory",       "CComponentJigsaw",
                             "CComponentSlider",     "CComponentFlashQuestion"};
    int index = 0;
    for (const kvtest::RecordCase& c : kvtest::RecordCases()) {
        // The type code is stored with its low byte first, so byte 0 is enough for these small
        // codes: 29 for the crossword. The cast avoids a negative number for values above 127.
        const std::string expected = "  object: 1 " + std::string(classes[index++]) + "\n    type code: " +
                                     std::to_string(static_cast<unsigned char>(c.record[0])) +
                                     "\n    rect: (0,0)-(1008,680)\n" + Indented(c.dump, "    ");
        EXPECT_NE(output.find(expected), std::string::npos) << expected << "\n--- in ---\n" << output;
    }
}
#else
// Fails instead of skipping, so a build without the tool cannot pass unnoticed.
TEST(ActivityKvcourse, IsBuiltWithTheTests) {
    FAIL() << "the kvcourse tool is not part of this build";
}
#endif
} // namespace
