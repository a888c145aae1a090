/*
 * Tests registry calls that work on text files, one for the current user below the home folder and
 * one for the machine at a path the fixture sets. Values are written through key handles, then the
 * store is reloaded, replaced or made read-only, and the results and error codes are compared.
 * Handles stay separate from the keys they name: a key can be deleted while a handle to it is
 * open, and the handle must still be closed.
 */
#include "platform/base/settings/Registry.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {
// Both stores live in temporary folders that exist before SetUp and outlast TearDown, so the tests
// never touch the real settings of the user or the machine.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        kv::ReloadRegistry();
        kv::SetMachineRegistryPath(CString::FromUtf8(m_machine / "machine-registry.txt"));
    }
    // The folder gets its write permission back first, because a test below takes it away and
    // files in a read-only folder cannot be deleted when m_machine is cleaned up.
    void TearDown() override {
        ::chmod(m_machine.path().c_str(), 0700);
        kv::SetMachineRegistryPath(CString());
        kv::ReloadRegistry();
    }
    kvtest::ScopedHome m_home;
    kvtest::TempDir m_machine;
};
} // namespace

TEST_F(RegistryTest, ValuesSurviveARestartOfTheStore) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Dunmarle\\Kestrova 8", KEY_ALL_ACCESS, &key,
                             &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    // In the store file a tab separates the fields and a line break ends an entry, so this text
    // comes back whole only if such characters are escaped on writing.
    const CString tricky = "C:\\Library\\\ttab\r\nline 100% ]";
    EXPECT_EQ(RegSetStringValue(key, "Image Root Path", tricky), ERROR_SUCCESS);
    // The largest 32-bit value, which would not survive being handled as a signed number.
    EXPECT_EQ(RegSetDWORDValue(key, "Count", 0xFFFFFFFFu), ERROR_SUCCESS);
    EXPECT_EQ(RegSetStringValue(key, "", "default"), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // The first close ended the handle, so a second one is reported as an error.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);

    EXPECT_EQ(kv::GetRegistryStorePath(HKEY_CURRENT_USER),
              CString::FromUtf8((m_home.dir().path() / ".config/kestrova/registry.txt").string()));
    EXPECT_TRUE(fs::exists(m_home.dir().path() / ".config/kestrova/registry.txt"));
    kv::ReloadRegistry();

    // Key names match in any case, and so do value names, as "image root path" shows below.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "software\\DUNMARLE\\kestrova 8", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    CString text;
    DWORD number = 0;
    EXPECT_EQ(RegQueryStringValue(key, "image root path", text), ERROR_SUCCESS);
    EXPECT_EQ(text, tricky);
    EXPECT_EQ(RegQueryDWORDValue(key, "Count", number), ERROR_SUCCESS);
    EXPECT_EQ(number, 0xFFFFFFFFu);
    EXPECT_EQ(RegQueryStringValue(key, "", text), ERROR_SUCCESS);
    EXPECT_EQ(text, "default");
    // A query for the other type is refused; the value is not converted.
    EXPECT_EQ(RegQueryDWORDValue(key, "Image Root Path", number), ERROR_UNSUPPORTED_TYPE);
    EXPECT_EQ(RegQueryStringValue(key, "Missing", text), ERROR_FILE_NOT_FOUND);
    // A handle opened for reading cannot change values.
    EXPECT_EQ(RegSetDWORDValue(key, "Count", 1), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Other", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, EnumerationAndDeletion) {
    HKEY app = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\App", KEY_ALL_ACCESS, &app), ERROR_SUCCESS);
    HKEY sub = nullptr;
    // "Beta\Inner" creates both levels with one call.
    for (const char* name : {"Zeta", "alpha", "Beta\\Inner"}) {
        ASSERT_EQ(RegCreateKeyEx(app, name, KEY_ALL_ACCESS, &sub), ERROR_SUCCESS);
        RegCloseKey(sub);
    }
    RegSetDWORDValue(app, "b", 2);
    RegSetDWORDValue(app, "a", 1);
    CString name;
    std::vector<std::string> keys, values;
    // Enumeration goes by index and ends at the first result other than ERROR_SUCCESS. Deleting
    // keys inside such a loop would shift the later indexes.
    for (DWORD i = 0; RegEnumKeyEx(app, i, name) == ERROR_SUCCESS; ++i) {
        keys.push_back(name.ToUtf8());
    }
    DWORD type = 0;
    for (DWORD i = 0; RegEnumValue(app, i, name, &type) == ERROR_SUCCESS; ++i) {
        values.push_back(name.ToUtf8());
        EXPECT_EQ(type, REG_DWORD);
    }
    // Subkeys come sorted without regard to case, since by character code "Beta" would stand
    // before "alpha". Values keep the order in which they were set, b before a.
    EXPECT_EQ(keys, (std::vector<std::string>{"alpha", "Beta", "Zeta"}));
    EXPECT_EQ(values, (std::vector<std::string>{"b", "a"}));

    // Beta still has the subkey Inner, so it cannot be deleted yet. Once Inner is gone the same
    // key can go.
    EXPECT_EQ(RegDeleteKey(app, "beta"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(app, "Beta\\Inner"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(app, "Beta"), ERROR_SUCCESS);
    // The value was set as "a" and is found as "A". The second call finds nothing left to delete.
    EXPECT_EQ(RegDeleteValue(app, "A"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(app, "A"), ERROR_FILE_NOT_FOUND);

    // This handle is opened before the tree is deleted, to show what happens to handles whose key
    // is gone.
    ASSERT_EQ(RegOpenKeyEx(app, "Zeta", 0, KEY_ALL_ACCESS, &sub), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteTree(HKEY_CURRENT_USER, "Software\\App"), ERROR_SUCCESS);
    // Both handles are still valid but their keys no longer exist, so reads and writes give
    // ERROR_KEY_DELETED instead of creating the key anew.
    EXPECT_EQ(RegSetDWORDValue(sub, "x", 1), ERROR_KEY_DELETED);
    EXPECT_EQ(RegEnumKeyEx(app, 0, name), ERROR_KEY_DELETED);
    RegCloseKey(sub);
    RegCloseKey(app);
}

TEST_F(RegistryTest, ChangesOfAnotherProcessAreSeen) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\App", KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    RegSetDWORDValue(key, "n", 1);
    const std::string store = kv::GetRegistryStorePath(HKEY_CURRENT_USER).ToUtf8();
    kvtest::TempDir other;
    // Replaces the store file while the key is open, as another process would. There is no
    // ReloadRegistry here: the query itself must notice the new file and return 2 instead of 1.
    // The text shows the format: a header line, a key in brackets, then type, name and value
    // separated by tabs.
    fs::copy_file(other.Write("r", "# kestrova registry 1\n[Software\\App]\ndword\tn\t2\n"), store,
                  fs::copy_options::overwrite_existing);
    DWORD n = 0;
    EXPECT_EQ(RegQueryDWORDValue(key, "n", n), ERROR_SUCCESS);
    EXPECT_EQ(n, 2u);
    RegCloseKey(key);
}

TEST_F(RegistryTest, ReadOnlyMachineStoreRefusesCreation) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\Dunmarle", KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    RegSetStringValue(key, "Installed", "yes");
    RegCloseKey(key);

    // Read-only by its permission bits, which hold for the superuser too.
    ::chmod((m_machine / "machine-registry.txt").c_str(), 0444);
    // The reload makes the store take notice of the new permission.
    kv::ReloadRegistry();
    EXPECT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\Dunmarle\\Kestrova 8", KEY_ALL_ACCESS, &key),
              ERROR_ACCESS_DENIED);
    // A failed creation sets the handle to null, so the closed handle from above does not remain
    // in the variable.
    EXPECT_EQ(key, nullptr);
    // Asking for write access already fails on opening, while KEY_READ on the same key succeeds.
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Dunmarle", 0, KEY_ALL_ACCESS, &key),
              ERROR_ACCESS_DENIED);
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Dunmarle", 0, KEY_READ, &key), ERROR_SUCCESS);
    CString text;
    EXPECT_EQ(RegQueryStringValue(key, "Installed", text), ERROR_SUCCESS);
    EXPECT_EQ(text, "yes");
    RegCloseKey(key);
    // The predefined root serves as a handle too, and writing through it is refused in the same
    // way.
    EXPECT_EQ(RegSetStringValue(HKEY_LOCAL_MACHINE, "x", "y"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteTree(HKEY_LOCAL_MACHINE, "Software"), ERROR_ACCESS_DENIED);
    // None of the refused calls changed the file. The parent key Software has a line of its own
    // although it holds no values.
    EXPECT_EQ(kvtest::ReadBytes(m_machine / "machine-registry.txt"),
              "# kestrova registry 1\n[Software]\n[Software\\Dunmarle]\nsz\tInstalled\tyes\n");

    // A store not yet written, in a folder that cannot be written.
    fs::remove(m_machine / "machine-registry.txt");
    ::chmod(m_machine.path().c_str(), 0555);
    // KEY_READ does not help here, because creating the key means writing the file.
    EXPECT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software", KEY_READ, &key), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(fs::exists(m_machine / "machine-registry.txt"));
}
