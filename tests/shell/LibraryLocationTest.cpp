/*
 * Exercises the search for the graphics library's root folder and the lookups made inside a found
 * library. The fixture gives each test its own home, program folder, registry file and recording
 * folder picker, so a test seeds one or more sources (ini file, registry key, folder tree, picker
 * answer) and then runs kv::CheckLibraryLocation. The outcome is read from two places: the root
 * held in the application state and the value in the version 8 ini file. The LibraryPaths tests
 * need no fixture and call the lookup functions directly on a temporary tree.
 */
#include "shell/LibraryLocation.h"
#include "ShellFixtures.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/files/UserFolders.h"
#include "platform/base/settings/IniFile.h"
#include "platform/base/settings/Registry.h"
#include "shell/FolderPicker.h"
#include "shell/LibraryPaths.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {
using kvtest::Text;

// A program folder "apps/prog/" beside other installed programs, a home of its own and empty
// registry hives.
class LibraryLocation : public testing::Test {
protected:
    // m_app takes its path from m_tree, which works because members are initialised in the order
    // of their declaration, not of this list. The registry is reloaded after its path changes, so
    // that the values in use come from the new file.
    LibraryLocation() : m_app((m_tree.path() / "apps/prog").string()), m_root(CString()) {
        fs::create_directories(m_tree.path() / "apps/prog");
        kv::SetMachineRegistryPath(Text(m_tree / "machine-registry.txt"));
        kv::ReloadRegistry();
        kv::GetAppState().InitVersionTexts();
    }
    // The body runs before the members are destroyed, so the registry drops the file inside m_tree
    // while that folder still exists, and the next test does not start from this one's keys.
    ~LibraryLocation() override {
        kv::SetMachineRegistryPath(CString());
        kv::ReloadRegistry();
    }

    // A folder with the sample pictures; its path with a final separator.
    CString MakeLibrary(const std::string& folder) const {
        // One .jpg file in Photo_Objects/image_JPG is what lets a folder pass as a library. The
        // folder search test below shows that another kind of file there is not enough.
        m_tree.Write(folder + "/Photo_Objects/image_JPG/sample.jpg", "jpg");
        return Text(m_tree / folder) + u'/';
    }
    CString Folder(const std::string& folder) const { return Text(m_tree / folder); }
    // The default is an empty text, so a missing file, a missing key and an empty value all read
    // the same. Tests that must show that nothing was written look at the file itself instead.
    CString IniValue(int version) const {
        CString value;
        GetPrivateProfileString(u"Library", u"Image Root Path", u"", value, kv::GetUserIniPath(version));
        return value;
    }
    // The version's folder has to exist before the ini file can be written. A failed ASSERT leaves
    // only this helper, not the test that called it.
    void WriteIni(int version, const CString& value) const {
        kv::CreateDirectoryPath(kv::GetUserProgramFolder(version));
        ASSERT_TRUE(
            WritePrivateProfileString(u"Library", u"Image Root Path", value, kv::GetUserIniPath(version)));
    }
    // RegCreateKeyEx opens a key that exists already, so a second call for the same key replaces
    // its value.
    void WriteRegistry(const CString& key, const CString& value) const {
        HKEY h = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, key, KEY_ALL_ACCESS, &h), ERROR_SUCCESS);
        ASSERT_EQ(RegSetStringValue(h, u"Image Root Path", value), ERROR_SUCCESS);
        RegCloseKey(h);
    }
    // A reference to the live state, so each use after another check sees the new root.
    const CString& Root() const { return kv::GetAppState().m_strLibraryRoot; }

    // The order matters: m_tree must stand before m_app, which is built from its path, and
    // destruction runs the other way, so the overrides end before the folders go.
    kvtest::ScopedHome m_home;
    kvtest::TempDir m_tree;
    kvtest::ScopedAppFolder m_app;
    kvtest::ScopedLibraryRoot m_root;
    kv::FolderPickerRecorder m_picker;
};

TEST_F(LibraryLocation, VersionFoldersAndKeys) {
    const CString data = kv::GetUserDataFolder();
    EXPECT_EQ(kv::GetCurrentMajorVersion(), 8);
    // The parent folder changes between versions 7 and 8, and so does the parent registry key. The
    // folder name joins the version directly, while the key has a space before it.
    EXPECT_EQ(kv::GetUserProgramFolder(), data + "/Dunmarle/Kestrova8");
    EXPECT_EQ(kv::GetUserIniPath(9), data + "/Dunmarle/Kestrova9/ksv.ini");
    EXPECT_EQ(kv::GetUserIniPath(7), data + "/Carrowen/Kestrova7/ksv.ini");
    // Version 0 means the running version, so it gives the same key as 8.
    EXPECT_EQ(kv::GetProductRegistryKey(0), "Software\\Dunmarle\\Kestrova 8");
    EXPECT_EQ(kv::GetProductRegistryKey(8), "Software\\Dunmarle\\Kestrova 8");
    EXPECT_EQ(kv::GetProductRegistryKey(6), "Software\\Carrowen\\Kestrova 6");
}

TEST_F(LibraryLocation, CurrentIniValueIsTakenAndNothingIsWritten) {
    const CString library = MakeLibrary("data/Library");
    WriteIni(8, library);
    // A rewrite with the same text would leave the value equal, so the file's modification time is
    // compared as well.
    const auto written = fs::last_write_time(kv::GetUserIniPath().ToUtf8());
    kv::CheckLibraryLocation();
    EXPECT_EQ(Root(), library);
    EXPECT_EQ(fs::last_write_time(kv::GetUserIniPath().ToUtf8()), written);
    EXPECT_TRUE(m_picker.Requests().empty());
}

// The stored value lacks its final separator and fails the sample test as it stands. The same
// folder lies inside the program folder, where a later step finds it and stores it with the
// separator.
TEST_F(LibraryLocation, IniValueWithoutSeparatorIsRewrittenWhenALaterStepFindsIt) {
    const CString library = MakeLibrary("apps/prog/Library");
    WriteIni(8, kv::PathWithoutSeparator(library));
    kv::CheckLibraryLocation();
    EXPECT_EQ(Root(), library);
    EXPECT_EQ(IniValue(8), library);
}

// Versions 7 and 6 both name a valid library and the nearer version wins. The result is copied to
// the version 8 ini file, and the old file stays where it is.
TEST_F(LibraryLocation, EarlierVersionsIniIsTakenAndWrittenForThisVersion) {
    const CString library = MakeLibrary("old/Library");
    WriteIni(7, library);
    WriteIni(6, MakeLibrary("older/Library"));
    kv::CheckLibraryLocation();
    EXPECT_EQ(Root(), library);
    EXPECT_EQ(IniValue(8), library);
    EXPECT_TRUE(fs::exists(kv::GetUserIniPath(7).ToUtf8()));
}

TEST_F(LibraryLocation, RegistryOnly) {
    const CString library = MakeLibrary("registered/Library");
    WriteRegistry(CString("Software\\Dunmarle\\Kestrova 8"), library);
    kv::CheckLibraryLocation();
    EXPECT_EQ(Root(), library);
    EXPECT_EQ(IniValue(8), library);
}

TEST_F(LibraryLocation, EarlierVersionsRegistryKeyWithoutSeparator) {
    const CString library = MakeLibrary("six/Library");
    // This version's value names a folder without samples: it is dropped and the search goes on.
    WriteRegistry(CString("Software\\Dunmarle\\Kestrova 8"), Folder("nothing"));
    WriteRegistry(CString("Software\\Carrowen\\Kestrova 6"), kv::PathWithoutSeparator(library));
    kv::CheckLibraryLocation();
    // Read as it is, without its separator, it fails the sample test; the program's own folder
    // has no library either, so the tree beside the program is searched next and finds nothing.
    EXPECT_EQ(Root(), "");

    // The first check left the root empty, so the next one searches again; a root that is already
    // held would simply be kept.
    WriteRegistry(CString("Software\\Carrowen\\Kestrova 6"), library);
    kv::CheckLibraryLocation();
    EXPECT_EQ(Root(), library);
    EXPECT_EQ(IniValue(8), library);
}

TEST_F(LibraryLocation, FolderSearchBesideTheProgramFolder) {
    // This folder has samples but is passed over because of the dot in "x.y"; the search does not
    // enter such folders.
    MakeLibrary("apps/x.y/Library");
    // The name must match in case, so "library" does not count. This needs a file system that
    // tells case apart, since "Library" is made beside it on the next line.
    MakeLibrary("apps/other/library");
    m_tree.Write("apps/other/Library/Photo_Objects/image_JPG/readme.txt", "no pictures");
    // The link leads back to a folder above it, so a search that followed it would walk the same
    // tree again and again.
    fs::create_directory_symlink(m_tree.path() / "apps", m_tree.path() / "apps/other/loop");
    const CString found = MakeLibrary("apps/other/zz/Library");
    kv::CheckLibraryLocation();
    EXPECT_EQ(Root(), found);
    EXPECT_EQ(IniValue(8), found);
    EXPECT_TRUE(m_picker.Requests().empty());
}

TEST_F(LibraryLocation, NoLibraryAnywhere) {
    kv::CheckLibraryLocation();
    EXPECT_EQ(Root(), "");
    // Not even the program's user folder may be created when there is nothing to store.
    EXPECT_FALSE(fs::exists(kv::GetUserProgramFolder().ToUtf8()));
    // An ASSERT, since the next line takes element 0.
    ASSERT_EQ(m_picker.Requests().size(), 1u);
    const kv::FolderPickerRequest& request = m_picker.Requests()[0];
    // The check asks without the main window as owner, whereas the menu command in ChooseCommand
    // has it as owner.
    EXPECT_FALSE(request.ownedByMainWindow);
    EXPECT_EQ(request.instruction,
              "The graphics library was not found.\n\nPlease select the location of the graphics library:");
    EXPECT_EQ(request.initialFolder, "");
    EXPECT_EQ(request.flags, BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE);
}

TEST_F(LibraryLocation, PickedFolder) {
    m_picker.Answer(Folder("nothing"));
    kv::CheckLibraryLocation();
    EXPECT_EQ(Root(), "");
    EXPECT_FALSE(fs::exists(kv::GetUserIniPath().ToUtf8()));

    const CString library = MakeLibrary("picked/Lib");
    // A picked folder arrives without a separator. Unlike a registry value it is completed before
    // the test for samples, so it is accepted and stored with the separator.
    m_picker.Answer(kv::PathWithoutSeparator(library));
    kv::CheckLibraryLocation();
    EXPECT_EQ(Root(), library);
    EXPECT_EQ(IniValue(8), library);
}

// A root held before the check ends the search, and since it came from no search it is not stored
// in the ini file.
TEST_F(LibraryLocation, RootHeldAlreadyIsKeptWithoutWriting) {
    const CString library = MakeLibrary("default/Library");
    kv::GetAppState().m_strLibraryRoot = library;
    kv::CheckLibraryLocation();
    EXPECT_EQ(Root(), library);
    EXPECT_FALSE(fs::exists(kv::GetUserIniPath().ToUtf8()));
}

TEST_F(LibraryLocation, ChooseCommand) {
    const CString stored = MakeLibrary("stored/Library");
    WriteIni(8, stored);
    kv::CheckLibraryLocation();
    ASSERT_EQ(Root(), stored);

    // A folder without the samples writes nothing; the stored root is established again.
    m_picker.Answer(Folder("nothing"));
    kv::ChooseGraphicsLibraryLocation();
    ASSERT_EQ(m_picker.Requests().size(), 1u);
    EXPECT_TRUE(m_picker.Requests()[0].ownedByMainWindow);
    EXPECT_EQ(m_picker.Requests()[0].instruction, "\nPlease select the location of the graphics library:");
    // The dialog opens at the root in use, which the check above has set from the ini file.
    EXPECT_EQ(m_picker.Requests()[0].initialFolder, stored);
    EXPECT_EQ(IniValue(8), stored);
    EXPECT_EQ(Root(), stored);

    const CString chosen = MakeLibrary("chosen/Library");
    m_picker.Answer(kv::PathWithoutSeparator(chosen));
    kv::ChooseGraphicsLibraryLocation();
    EXPECT_EQ(IniValue(8), chosen);
    EXPECT_EQ(Root(), chosen);

    // No folder comes back from the dialog, so both the stored value and the root stay as the last
    // choice left them.
    m_picker.Answer(std::nullopt);
    kv::ChooseGraphicsLibraryLocation();
    EXPECT_EQ(IniValue(8), chosen);
    EXPECT_EQ(Root(), chosen);
}

TEST(LibraryPaths, FindLibraryFolder) {
    kvtest::TempDir tree;
    // The old text shows that a failed search empties the result instead of leaving it alone, even
    // when the start folder is empty.
    CString root("stale");
    EXPECT_FALSE(kv::FindLibraryFolder(CString(), root));
    EXPECT_EQ(root, "");
    tree.Write("a.b/Library/Photo_Objects/image_JPG/s.jpg", "x");
    tree.Write("c/library/Photo_Objects/image_JPG/s.jpg", "x");
    root = CString("stale");
    EXPECT_FALSE(kv::FindLibraryFolder(Text(tree.path().string()), root));
    EXPECT_EQ(root, "");
    // The outer Library has no samples of its own, so the search goes on inside it and takes the
    // inner one. The upper-case extension counts as a picture too.
    tree.Write("d/Library/Library/Photo_Objects/image_JPG/S.JPG", "x");
    EXPECT_TRUE(kv::FindLibraryFolder(Text(tree.path().string()) + u'/', root));
    EXPECT_EQ(root, Text(tree / "d/Library/Library") + u'/');
}

TEST(LibraryPaths, PicturesInTheLibrary) {
    kvtest::TempDir tree;
    const CString library = Text(tree.path().string()) + u'/';
    // tree.jpg exists in two folders, and the table below expects the one from this folder, so it
    // is searched before Photo_Objects.
    tree.Write("Stock Photo - color/tree.jpg", "color");
    tree.Write("Photo_Objects/image_JPG/tree.jpg", "photo");
    tree.Write("Photo_Objects/image_JPG/cat.jpg", "cat");
    tree.Write("Vector/Shape.wmf", "wmf");
    // Lies directly in the root, where "../secret.txt" would lead from any of the picture folders.
    // Names with a folder part or a wildcard must find nothing.
    tree.Write("secret.txt", "x");
    kvtest::ScopedLibraryRoot root(library);

    const std::pair<const char*, std::string> cases[] = {
        {"tree.jpg", "Stock Photo - color/tree.jpg"},
        {"cat.jpg", "Photo_Objects/image_JPG/cat.jpg"},
        {"shape.WMF", "Vector/Shape.wmf"},
        {"missing.jpg", ""},
        {"../secret.txt", ""},
        {"Photo_Objects/image_JPG/cat.jpg", ""},
        {"*.jpg", ""},
        {"", ""},
    };
    for (const auto& [name, found] : cases) {
        // The argument goes in as a bare name and comes back as the full path spelled as on disk,
        // or empty when nothing is found. "shape.WMF" therefore returns ".../Vector/Shape.wmf".
        CString file(name);
        EXPECT_EQ(kv::FindLibraryImage(file), found.empty() ? FALSE : TRUE) << name;
        EXPECT_EQ(file, found.empty() ? CString() : library + Text(found)) << name;
    }

    // The path must begin with the current root, match the sample folder in case and name a file
    // directly inside it.
    EXPECT_TRUE(kv::IsLibraryPhotoPath(library + "Photo_Objects/image_JPG/cat.jpg"));
    EXPECT_FALSE(kv::IsLibraryPhotoPath(library + "photo_objects/image_jpg/cat.jpg"));
    EXPECT_FALSE(kv::IsLibraryPhotoPath(library + "Photo_Objects/image_JPG/sub/cat.jpg"));
    EXPECT_FALSE(kv::IsLibraryPhotoPath(CString("cat.jpg")));
}

TEST(LibraryPaths, CatalogueIsLookedForInTheLibraryTheProgramAndTheCurrentFolder) {
    kvtest::TempDir tree;
    // The small files serve only to create the three folders.
    tree.Write("lib/x", "");
    tree.Write("prog/x", "");
    tree.Write("cwd/x", "");
    kvtest::ScopedLibraryRoot root(Text(tree / "lib") + u'/');
    kvtest::ScopedAppFolder app(tree / "prog");
    // The current folder belongs to the whole process, so it is put back at the end, before the
    // temporary tree is removed.
    const CString saved = kv::GetCurrentFolder();
    ASSERT_TRUE(kv::SetCurrentFolder(Text(tree / "cwd")));

    // With no catalogue anywhere the bare name comes back. The files are then added from the last
    // place searched to the first, so each new one must take over from the one before.
    EXPECT_EQ(kv::FindGraphicsCatalogue(), "images.xml");
    tree.Write("cwd/images.xml", "<c/>");
    EXPECT_EQ(kv::FindGraphicsCatalogue(), Text(tree / "cwd/images.xml"));
    // The name is matched without regard to case, and the result keeps the spelling on disk.
    tree.Write("prog/Images.XML", "<c/>");
    EXPECT_EQ(kv::FindGraphicsCatalogue(), Text(tree / "prog/Images.XML"));
    tree.Write("lib/images.xml", "<c/>");
    EXPECT_EQ(kv::FindGraphicsCatalogue(), Text(tree / "lib/images.xml"));
    kv::SetCurrentFolder(saved);
}
} // namespace
