// Installed templates are 7-bit ASCII (other characters as entities), so reading them in the
// ANSI code page and as UTF-8 gives the same text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

TEST(InstalledTemplates, EveryFileUnderSourceIsAscii) {
    const std::filesystem::path root = std::filesystem::path(KV_DATA_DIR) / "source";
    ASSERT_TRUE(std::filesystem::is_directory(root));
    int files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) {
            continue;
        }
        const auto ext = e.path().extension().string();
        if (ext == ".png" || ext == ".gif" || ext == ".jpg" || ext == ".ico" || ext == ".mp3" ||
            ext == ".mdb") {
            continue;
        }
        ++files;
        std::ifstream in(e.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (size_t i = 0; i < bytes.size(); ++i) {
            ASSERT_LT(static_cast<unsigned char>(bytes[i]), 0x80u) << e.path() << " at byte " << i;
        }
    }
    EXPECT_GT(files, 0);
}
