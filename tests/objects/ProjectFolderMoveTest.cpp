// The move of the objects' media paths with a copied project folder: only files the copy made are
// taken, and a move refused changes nothing.
#include "objects/ProjectFolderMove.h"
#include "platform/base/files/FileOps.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {
// Real files are needed, because a path may move only if its counterpart in the new folder is one
// the copy made, and that is recognised by the file's stamp. Each case pairs a path that could
// move with one that may not, to show that a single refusal holds back the whole move.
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
        // The set holds keys made from the stamps, not paths. b.jpg is left out, so it counts as a
        // file that was there already.
        made.insert(kv::ProjectFolderMove::KeyOf(stamp));
    }
    const CString from(dir / "old");
    const CString to(dir / "new");
    // The flag tells whether the whole move goes through. The "older" case begins with the same
    // letters as "old" but lies beside it, so comparing the start of the text is not enough. An
    // empty path has nothing to move and blocks nothing.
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
        // A second string with the same path: each registered string has to be changed, not each
        // different path once.
        CString shared = first;
        CString other = *c.other != '\0' ? CString(dir / c.other) : CString();
        const CString otherBefore = other;
        kv::ProjectFolderMove move(from, to, made);
        // Media only registers the string, and Apply writes to it later, so the strings must live
        // until then.
        move.Media(first);
        move.Media(other);
        move.Media(shared);
        // Nothing changes before the move is made.
        EXPECT_EQ(first, CString(dir / "old/Images/a.jpg"));
        EXPECT_EQ(move.Apply(), c.moved);
        EXPECT_EQ(first, c.moved ? CString(dir / "new/Images/a.jpg") : CString(dir / "old/Images/a.jpg"));
        EXPECT_EQ(shared, first);
        // Cutting three characters takes off "old": old/Sounds/s.mp3 becomes new/Sounds/s.mp3. For
        // paths outside that folder the result is meaningless, but it is compared only when a move
        // is expected.
        const std::string otherMoved = *c.other != '\0' ? dir / ("new" + std::string(c.other).substr(3)) : "";
        EXPECT_EQ(other, c.moved ? CString(otherMoved.c_str()) : otherBefore);
    }
}
} // namespace

namespace {
TEST(ProjectFolderMove, AFileFromOutsideMovesToTheCopyOfItsCopyInTheOldFolderWhenThatHoldsItsBytes) {
    // A built-in sound a store copies into the project folder: the copy the folder's copy made
    // answers for it only when it holds the same bytes.
    kvtest::TempDir dir;
    const auto write = [&](const char* name, const char* bytes) {
        fs::create_directories((dir.path() / name).parent_path());
        std::ofstream(dir / name) << bytes;
    };
    write("builtin/ding.mp3", "ding");
    write("new/Audio/ding.mp3", "ding");
    write("new/Audio/other.mp3", "other");
    // The same bytes as the sound, but left out of the made files below, so equal content alone
    // must not be enough.
    write("new/Audio/before.mp3", "ding");
    kv::ProjectFolderMove::MadeFiles made;
    for (const char* name : {"new/Audio/ding.mp3", "new/Audio/other.mp3"}) {
        kv::FileStamp stamp;
        ASSERT_TRUE(kv::GetFileStamp(CString(dir / name), stamp));
        made.insert(kv::ProjectFolderMove::KeyOf(stamp));
    }
    const struct {
        const char* name;
        const char* copy; // below dir
        bool moved;
    } cases[] = {
        {"the copy made holds its bytes", "old/Audio/ding.mp3", true},
        {"the copy made holds other bytes", "old/Audio/other.mp3", false},
        {"the copy was not made by the folder's copy", "old/Audio/before.mp3", false},
        {"no copy there", "old/Audio/none.mp3", false},
        {"a copy outside the old folder", "elsewhere/ding.mp3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CString sound(dir / "builtin/ding.mp3");
        kv::ProjectFolderMove move(CString(dir / "old"), CString(dir / "new"), made);
        // The second path says where the sound's copy lay in the old folder. Nothing is written
        // there in this test, so the decision rests on the matching file in the new folder.
        move.MediaCopiedTo(sound, CString(dir / c.copy));
        EXPECT_EQ(move.Apply(), c.moved);
        const std::string movedTo = dir / ("new" + std::string(c.copy).substr(3));
        // When the move is refused, the sound keeps pointing to the built-in file.
        EXPECT_EQ(sound, c.moved ? CString(movedTo.c_str()) : CString(dir / "builtin/ding.mp3"));
    }
}
} // namespace
