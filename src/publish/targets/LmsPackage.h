// The rest of an LMS publish: the clean-up of a package that the LMS opens in a window of its
// own, the ZIP of the output folder, and the lesson export of the Vorlani LMS.
#pragma once

#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"

struct ZipHandle;

namespace kv::targets {
// Deletes the pages and files such a package does not need and takes their entries out of the
// manifest, leaving no blank line. Shows a message and stops when the manifest cannot be read.
void CleanUpAutoOpenPackage(const CString& outputFolder);
// The manifest text without those entries, every line's trailing blanks and every empty line.
CString CleanedAutoOpenManifest(const CString& manifest);

// Adds every file below the folder, depth first in name order, named by its path without the
// root prefix, with '/' separators. ZIP_OK, or the first failure's code.
DWORD AddFolderToZip(ZipHandle* zip, const CString& folder, const CString& rootPrefix);
// Zips the folder into archivePath (an earlier archive there is replaced); FALSE with error
// filled ("the ZIP writer's error code" and what it means) when any entry or the archive fails.
BOOL ZipFolder(const CString& folder, const CString& archivePath, CString& error);
// A sentence for a ZIP writer result code.
CString ZipErrorText(DWORD code);

// Copies the web publish's content folder into the lesson folder beside the LMS output folder.
// The outcome is shown in message boxes; TRUE when the lesson folder was filled.
BOOL ExportVorlaniLesson(const CString& lmsOutputFolder, const CString& webOutputFolder,
                         const CString& lessonName);
// TRUE for a lesson folder name that is one path component.
BOOL IsSingleFolderName(const CString& name);
} // namespace kv::targets
