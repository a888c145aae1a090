// Loading a profile file as a course takes it: read into a new profile, and merged with the
// installed extension profile when it was written by another version of the program.
#pragma once

#include "settings/profile/InternationalProfileFromXML.h"

#include <memory>

namespace kv {
enum class ProfileLoadResult {
    Loaded,
    Unreadable,          // the file cannot be read or holds no profile: nothing was loaded
    ExtensionUnreadable, // the profile was read, the extension could not be: the profile alone
};

// A profile is current when its version begins with the program's version text (exact case); a
// shorter version, "0.000" included, is not.
bool IsProfileVersionCurrent(const CString& profileVersion, const CString& programVersion);
// Adds the extension's items whose base variable and variable the profile lacks (exact case), in
// the extension's order; the profile takes the extension's version. Texts the profile already
// has are never replaced.
void MergeProfileExtension(InternationalProfileFromXML& profile, InternationalProfileFromXML& extension);
// Reads path; when its version is not current and extensionPath names a readable file, merges
// that file. out is set for Loaded and ExtensionUnreadable and left alone for Unreadable.
ProfileLoadResult LoadProfileFile(const CString& path, const CString& programVersion,
                                  const CString& extensionPath,
                                  std::unique_ptr<InternationalProfileFromXML>& out);

// The rules of a text the author edits: FALSE (nothing stored) for an empty text of an item that
// cannot be null; a line break is kept (as CR LF) only in a multi-line item and becomes a blank in
// any other.
BOOL StoreEditedText(InternationalProfileItemFromXML& item, const CString& text);
} // namespace kv
