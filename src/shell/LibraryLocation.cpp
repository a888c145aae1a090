/*
 * Finds the graphics library's folder and keeps it in the application state. Candidates come from
 * the settings of this and earlier major versions, then from around the program folder, and at
 * last from the user; HasLibrarySamples decides whether one is accepted. CheckLibraryLocation
 * makes this full search and can write the result to the current ini file, whereas
 * FindGraphicsLibrary makes a short one that asks nobody and writes nothing. Both hold a reference
 * to the shared root, so what the reading functions store shows up in it at once.
 */
#include "shell/LibraryLocation.h"

#include "platform/base/files/Path.h"
#include "platform/base/files/UserFolders.h"
#include "platform/base/settings/IniFile.h"
#include "platform/base/settings/Registry.h"
#include "shell/AppState.h"
#include "shell/FolderHelpers.h"
#include "shell/FolderPicker.h"
#include "shell/LibraryPaths.h"
#include "shell/ProgramInfo.h"

namespace kv {
namespace {
constexpr const char16_t* kSection = u"Library";
constexpr const char16_t* kKey = u"Image Root Path";
constexpr int kNewMakerVersion = 8;
constexpr int kOldestVersion = 5;

// Fills the version texts on first need, so paths and keys built from the major version do not
// depend on an earlier start-up step.
AppState& State() {
    AppState& state = GetAppState();
    if (state.m_strMajorVersion.IsEmpty()) {
        state.InitVersionTexts();
    }
    return state;
}

int VersionOrCurrent(int majorVersion) {
    return majorVersion < 1 ? GetCurrentMajorVersion() : majorVersion;
}

CString WithSeparator(const CString& folder) {
    return folder.IsEmpty() || folder.Right(1) == "/" ? folder : folder + u'/';
}

CString ReadIniRoot(int majorVersion) {
    CString value;
    GetPrivateProfileString(kSection, kKey, u"", value, GetUserIniPath(majorVersion));
    return value;
}

// The folder that holds the program folder.
CString ProgramFolderParent() {
    const CString programFolder = PathWithoutSeparator(GetAppFolder());
    const int slash = programFolder.ReverseFind(u'/');
    // "/opt/app" gives "/opt"; for a folder directly under the root the slash is at 0, and Left
    // would give an empty text instead of "/".
    return slash <= 0 ? CString(u"/") : programFolder.Left(slash);
}

UINT PickerFlags() {
    return BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE;
}
} // namespace

int GetCurrentMajorVersion() {
    const CString& major = State().m_strMajorVersion;
    int value = 0;
    // Takes leading digits only and stops once the value reaches 100000, so a long run cannot
    // overflow: "1234567" ends as 123456. A text without leading digits gives 0.
    for (int i = 0; i < major.GetLength() && major[i] >= u'0' && major[i] <= u'9' && value < 100000; ++i) {
        value = value * 10 + (major[i] - u'0');
    }
    return value;
}

CString GetUserProgramFolder(int majorVersion) {
    const int version = VersionOrCurrent(majorVersion);
    CString folder;
    // Versions from 8 on have a different parent folder from earlier ones, so an older version's
    // settings are reached only by passing its number.
    folder.Format("%s/%s/Kestrova%d", GetUserDataFolder(),
                  version >= kNewMakerVersion ? "Dunmarle" : "Carrowen", version);
    return folder;
}

CString GetUserIniPath(int majorVersion) {
    return GetUserProgramFolder(majorVersion) + "/ksv.ini";
}

CString GetProductRegistryKey(int majorVersion) {
    const int version = VersionOrCurrent(majorVersion);
    CString key(u"Software\\Dunmarle\\Kestrova 8");
    const CString& current = State().m_strMajorVersion;
    // When the current text is "8" and version 7 is asked for, the 8 in the key becomes 7, and the
    // maker's name changes below as well.
    if (!current.IsEmpty()) {
        key.Replace(current, CString::Formatted("%d", version));
    }
    if (version < kNewMakerVersion) {
        key.Replace(CString(u"Dunmarle"), CString(u"Carrowen"));
    }
    return key;
}

void ReadLibraryRootFromIni(int majorVersion) {
    const CString value = ReadIniRoot(VersionOrCurrent(majorVersion));
    // A missing or unsuitable value leaves the root as it was, so a caller can try one version
    // after another.
    if (!value.IsEmpty() && HasLibrarySamples(value)) {
        State().m_strLibraryRoot = value;
    }
}

void ReadLibraryRootFromRegistry(int majorVersion) {
    CString& root = State().m_strLibraryRoot;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, GetProductRegistryKey(majorVersion), 0, KEY_READ, &key) ==
        ERROR_SUCCESS) {
        CString value;
        if (RegQueryStringValue(key, kKey, value) == ERROR_SUCCESS) {
            root = value;
        }
        RegCloseKey(key);
    }
    // Unlike the ini reader, this tests the root whatever its source, so an unsuitable one held
    // from before is emptied too.
    if (!root.IsEmpty() && !HasLibrarySamples(root)) {
        root.Empty();
    }
}

void FindGraphicsLibrary() {
    CString& root = State().m_strLibraryRoot;
    if (!root.IsEmpty() && HasLibrarySamples(root)) {
        return;
    }
    ReadLibraryRootFromIni(0);
    // The ini reader may have left an unsuitable root in place, so it is tested again before the
    // library beside the program is tried.
    if (root.IsEmpty() || !HasLibrarySamples(root)) {
        const CString installed = PathWithSeparator(PathJoin(GetAppFolder(), u"Library"));
        root = HasLibrarySamples(installed) ? installed : CString();
    }
}

void CheckLibraryLocation() {
    CString& root = State().m_strLibraryRoot;
    const int current = GetCurrentMajorVersion();

    // A good value in the current ini file replaces a root already held; without one, the held
    // root is tested next.
    ReadLibraryRootFromIni(current);
    if (!root.IsEmpty()) {
        if (HasLibrarySamples(root)) {
            return;
        }
        root.Empty();
    }
    // All older ini files come before the registry: for version 8 the order is ini 7, 6, 5, then
    // registry 8, 7, 6, 5. Both loops stop as soon as a root is found.
    for (int version = current - 1; root.IsEmpty() && version >= kOldestVersion; --version) {
        ReadLibraryRootFromIni(version);
    }
    for (int version = current; root.IsEmpty() && version >= kOldestVersion; --version) {
        ReadLibraryRootFromRegistry(version);
    }
    if (root.IsEmpty()) {
        root = GetAppFolder() + "Library/";
    }
    // A value from the settings may lack its final separator, so it is added before the test.
    root = WithSeparator(root);
    if (!HasLibrarySamples(root)) {
        root.Empty();
    }
    if (root.IsEmpty()) {
        CString found;
        if (FindLibraryFolder(ProgramFolderParent(), found)) {
            root = WithSeparator(found);
            if (!HasLibrarySamples(root)) {
                root.Empty();
            }
        }
    }
    if (root.IsEmpty()) {
        FolderPickerRequest request;
        request.instruction = CString(
            u"The graphics library was not found.\n\nPlease select the location of the graphics library:");
        request.flags = PickerFlags();
        CString chosen;
        // After a cancel or a folder without samples the root stays empty and nothing is written
        // below, so a later check searches again.
        if (PickFolder(request, chosen)) {
            chosen = WithSeparator(chosen);
            if (HasLibrarySamples(chosen)) {
                root = chosen;
            }
        }
    }
    if (!root.IsEmpty()) {
        // The ini file lies in this folder, which has to exist before the value can be written.
        CreateFolderPath(GetUserProgramFolder());
        root = WithSeparator(root);
        WritePrivateProfileString(kSection, kKey, root, GetUserIniPath());
    }
}

void ChooseGraphicsLibraryLocation() {
    CreateFolderPath(GetUserProgramFolder());
    FolderPickerRequest request;
    request.ownedByMainWindow = true;
    request.instruction = CString(u"\nPlease select the location of the graphics library:");
    request.initialFolder = ReadIniRoot(GetCurrentMajorVersion());
    request.flags = PickerFlags();
    CString chosen;
    if (!PickFolder(request, chosen)) {
        return;
    }
    chosen = WithSeparator(chosen);
    if (HasLibrarySamples(chosen)) {
        WritePrivateProfileString(kSection, kKey, chosen, GetUserIniPath());
    }
    // The choice takes effect through the ini file, which the check reads first. The check also
    // runs after an unsuitable folder and may then ask again, but a cancel has already returned
    // above.
    CheckLibraryLocation();
}
} // namespace kv
