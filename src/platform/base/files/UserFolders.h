// The folders the system gives the program: per-user data and configuration (XDG base
// folders), the program's own folder, and the program's version text.
#pragma once

#include "platform/base/strings/CString.h"

#include <string>
#include <string_view>

namespace kv {
// $XDG_DATA_HOME, else $HOME/.local/share (no final separator). Stands for the per-user
// application-data folder.
CString GetUserDataFolder();
// $XDG_CONFIG_HOME, else $HOME/.config (no final separator).
CString GetUserConfigFolder();
// The user's documents folder: XDG_DOCUMENTS_DIR of user-dirs.dirs in the configuration folder,
// else $HOME/Documents, else $HOME; only a folder that exists is answered.
CString GetUserDocumentsFolder();
// The XDG_DOCUMENTS_DIR="..." line of a user-dirs.dirs text, "$HOME" at its start taken for home;
// "" without one or for a value that is no absolute path.
CString DocumentsFolderInUserDirs(std::string_view text, const CString& home);
// The folder under the configuration folder where the platform layer keeps its own per-user
// files (the registry store, the data-protection key): GetUserConfigFolder() + "/kestrova".
CString GetPlatformConfigFolder();
// The program's folder, which holds its installed data (themes, templates, stripchars.txt ...),
// ending with a separator: ProgramFolderFor the folder of the running executable.
CString GetProgramFolder();
// The running program's file as the system names it (UTF-8); empty when it cannot say.
std::string GetProgramFilePath();
// Where the program whose executable lies in exeFolder finds its files: for an installed
// program (<prefix>/bin) the folder <prefix>/share/kestrova when it exists, otherwise the
// executable's own folder (a build tree lays the data out beside the executable).
CString ProgramFolderFor(const CString& exeFolder);
// The program's version text, set by the build (KV_PROGRAM_VERSION), for example "8.0.12".
CString GetProgramVersionText();
} // namespace kv
