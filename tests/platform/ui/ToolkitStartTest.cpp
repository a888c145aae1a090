// The toolkit starts without OpenGL (no view draws with it): GTK chooses its visuals without
// opening the display's GL, and the GDK_GL it was started with is not left to the programs this
// one starts. A GDK_GL the user set is theirs and stays.
#include "support/ui/GuiTest.h"

#include <link.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Taken before main, and so before the toolkit starts.
const char* const g_userGdkGl = [] {
    const char* value = std::getenv("GDK_GL");
    return value ? strdup(value) : nullptr;
}();

bool OpenGlIsLoaded() {
    bool loaded = false;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            const std::string file = name.substr(name.rfind('/') + 1);
            if (file.rfind("libGL.so", 0) == 0 || file.rfind("libGLX", 0) == 0 ||
                file.rfind("libEGL", 0) == 0) {
                *static_cast<bool*>(found) = true;
            }
            return 0;
        },
        &loaded);
    return loaded;
}

class ToolkitStart : public kvtest::GuiTest {};

TEST_F(ToolkitStart, OpensNoOpenGlAndLeavesTheEnvironmentAsItWas) {
    const char* now = std::getenv("GDK_GL");
    if (g_userGdkGl == nullptr) {
        EXPECT_EQ(now, nullptr) << now;
        EXPECT_FALSE(OpenGlIsLoaded());
    } else {
        ASSERT_NE(now, nullptr);
        EXPECT_STREQ(now, g_userGdkGl);
    }
}
} // namespace
