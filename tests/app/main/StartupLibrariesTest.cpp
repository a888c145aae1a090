// The program does not link the libraries it opens on first use (GStreamer, poppler, libcurl),
// nor OpenGL: each of them would be loaded, with all it loads in turn, at every start.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
// The output of the command ("" when it cannot be run) and whether it ran to a zero exit.
bool RunCommand(const std::string& command, std::string& output) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return false;
    }
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, n);
    }
    return pclose(pipe) == 0;
}
} // namespace

TEST(StartupLibraries, NoneOfTheLibrariesOpenedOnFirstUseIsLoadedAtStart) {
    std::string libraries;
    ASSERT_TRUE(RunCommand("ldd '" KV_PROGRAM_BUILD_FOLDER "/kestrova'", libraries)) << libraries;
    ASSERT_NE(libraries.find("libgtk-3.so"), std::string::npos) << libraries;
    for (const char* lazy :
         {"libgstreamer-1.0.so", "libgstapp-1.0.so", "libgstvideo-1.0.so", "libgstpbutils-1.0.so",
          "libpoppler-glib.so", "libpoppler.so", "libcurl.so", "libGL.so", "libGLX.so", "libEGL.so"}) {
        EXPECT_EQ(libraries.find(std::string("\t") + lazy), std::string::npos) << lazy << " is linked";
    }
}
