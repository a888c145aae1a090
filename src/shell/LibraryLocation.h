// Where the graphics library is: establishing AppState::m_strLibraryRoot at start-up and after
// the author chooses a folder. The root is kept per user in ksv.ini, section "Library", key
// "Image Root Path"; a folder counts as the root only when it holds the sample pictures
// (HasLibrarySamples).
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// The number of the running program's major version (AppState::m_strMajorVersion).
int GetCurrentMajorVersion();
// The per-user folder of a major version (below 1: the current one), no final separator:
// "<app data>/Dunmarle/Kestrova<N>" for N of 8 and above, "<app data>/Carrowen/Kestrova<N>"
// below.
CString GetUserProgramFolder(int majorVersion = 0);
// That folder's ksv.ini.
CString GetUserIniPath(int majorVersion = 0);
// The program's registry key of a major version below HKEY_CURRENT_USER:
// "Software\Dunmarle\Kestrova 8" with the current major version's text replaced by N and, below
// 8, "Dunmarle" by "Carrowen".
CString GetProductRegistryKey(int majorVersion = 0);

// Takes the version's ini value as the root when it is not empty and holds the samples as read;
// otherwise the root stays as it was.
void ReadLibraryRootFromIni(int majorVersion);
// Reads the value "Image Root Path" of the version's registry key into the root when the key
// opens and holds it; then empties a root that does not hold the samples.
void ReadLibraryRootFromRegistry(int majorVersion);

// Establishes the root: this version's ini value; else a root already held that still holds
// the samples (nothing is written then); else the ini values and then the registry keys of this
// and the earlier versions down to 5; else the program folder's "Library/"; else a folder
// named "Library" in the tree beside the program folder; else the folder the author picks.
// A root found by these later steps is written into this version's ksv.ini with its final
// separator. When nothing is found the root is empty and nothing is written.
void CheckLibraryLocation();
// The root as a process without windows finds it when none is held: this version's ini value,
// else the program folder's "Library/". Asks nothing and writes nothing.
void FindGraphicsLibrary();
// The "Set graphics library location..." command: the author picks a folder, starting at the
// stored one; one that holds the samples is stored in ksv.ini; then CheckLibraryLocation runs,
// so a folder without the samples is ignored and the stored root established again.
void ChooseGraphicsLibraryLocation();
} // namespace kv
