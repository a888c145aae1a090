// The running program: its folder, its version text and the system's text for the last error.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// The folder of the running program, ending with a separator. Installed data files (themes,
// templates, stripchars.txt ...) are found under it.
void GetAppFolder(CString& folder);
CString GetAppFolder();
// Makes GetAppFolder answer another folder (tests, tools that run beside an installed data
// folder); an empty folder restores the program's own.
void SetAppFolder(const CString& folder);

// The version text of the running program: major, a full stop, then minor, build and revision
// run together, the revision left out when it is 0 (8.0.0.5 gives "8.005", 8.1.2.0 "8.12");
// "3.0" when the program carries no version.
CString GetProgramVersion();
// The same text for the four numbers of a version.
CString FormatProgramVersion(int major, int minor, int build, int revision);
// The text of a version before its first full stop (the whole text when it has none).
CString MajorVersionOf(const CString& version);

// The program's settings key, "Software\<company>\<application>", in the user's hive.
inline constexpr const char16_t* kProgramCompany = u"Dunmarle";
inline constexpr const char16_t* kProgramProfileName = u"Kestrova 8";
// Points the profile at the program's settings (tools that run without the application object).
void UseProgramProfile();

// The system's message text for the calling thread's last error code.
void GetLastErrorText(CString& text);
} // namespace kv
