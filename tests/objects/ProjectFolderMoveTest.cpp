// The move of the objects' media paths with a copied project folder: only files the copy made are
// taken, and a move refused changes nothing.
#include "objects/ProjectFolderMove.h"
#include "platform/base/FileOps.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {
TEST(ProjectFolderMove, OnlyPathsToFilesTheCopyMadeAreMovedAndARefusedMoveChangesNothing) {
    kvtest::TempDir dir;
    for (const char* name :
         {"old/Images/a.jpg", "new/Images/a.jpg", "new/Images/b.jpg", "new/Sounds/s.mp3"}) {
        fs::create_directories((dir.path() / name).parent_path());
        std::ofstream(dir / name) << name;
    }
    // The copy made a.jpg and s.mp3; b.jpg was in the new folder before.
    kv::ProjectFolderMove::MadeFiles made;
    for (const char* name : {"new/Images/a.jpg", "new/Sounds/s.mp3"}) {
        kv::FileStamp stamp;
        ASSERT_TRUE(kv::GetFileStamp(CString(dir / name), stamp));
        made.insert(kv::ProjectFolderMove::KeyOf(stamp));
    }
    const CString from(dir / "old");
    const CString to(dir / "new");
    const struct {
        const char* name;
        const char* other; // below dir; "" for none
        bool moved;
    } cases[] = {
        {"every path to a file made", "old/Sounds/s.mp3", true},
        {"a file the copy did not make", "old/Images/b.jpg", false},
        {"a file not in the new folder", "old/Images/c.jpg", false},
        {"a path outside the old folder", "elsewhere/a.jpg", false},
        {"the old folder itself", "old", false},
        {"a folder beside the old one, its name longer", "older/Images/a.jpg", false},
        {"an empty path", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CString first(dir / "old/Images/a.jpg");
        CString shared = first;
        CString other = *c.other != '\0' ? CString(dir / c.other) : CString();
        const CString otherBefore = other;
        kv::ProjectFolderMove move(from, to, made);
        move.Media(first);
        move.Media(other);
        move.Media(shared);
        // Nothing changes before the move is made.
        EXPECT_EQ(first, CString(dir / "old/Images/a.jpg"));
        EXPECT_EQ(move.Apply(), c.moved);
        EXPECT_EQ(first, c.moved ? CString(dir / "new/Images/a.jpg") : CString(dir / "old/Images/a.jpg"));
        EXPECT_EQ(shared, first);
        const std::string otherMoved = *c.other != '\0' ? dir / ("new" + std::string(c.other).substr(3)) : "";
        EXPECT_EQ(other, c.moved ? CString(otherMoved.c_str()) : otherBefore);
    }
}
} // namespace
