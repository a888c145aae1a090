// Cleaning the names of files the program copies into a project or a published course, and the
// copy of a question's sound into the project folder.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// Removes from the name every character of the strip list and every space; an empty name stays.
// The strip list is read once per run from the first non-empty line of stripchars.txt in the
// program folder; " <>&#[]" when the file holds no such line, empty when it cannot be opened.
void StripSpecialChars(CString& name);
// The strip list in use (read on first use).
const CString& GetStripList();
// Forgets the strip list, so the next use reads stripchars.txt again.
void ForgetStripList();

// Copies a question's sound into "<project folder>/Questions/Audio/" under its file name with
// the special characters stripped; the project folder is the course file's path without its
// extension, or with pathIsFolder the folder of the first argument. An empty sound path or
// "Browse/record..." empties the sound path and copies nothing. A sound that is already there
// (compared without regard to case) is not copied again; otherwise it is copied under a
// lower-case file name, overwriting. Once the sound is at its target, the sound path names the
// target and fileName its file name. A copy that fails shows "Failed to copy file from %s\nto %s"
// and leaves both arguments as they were, so the caller never points at a missing file.
void CopyQuestionAudioToProject(const CString& coursePath, CString& soundPath, CString& fileName,
                                BOOL pathIsFolder);
} // namespace kv
