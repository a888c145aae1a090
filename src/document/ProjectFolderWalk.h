// The media paths of a whole course moved with its project folder (kv::ProjectFolderMove).
#pragma once

#include "objects/ProjectFolderMove.h"

class CKestrovaDoc;

namespace kv {
// Hands the settings' media and every object's to the move: false when it was refused.
bool HandCourseMedia(CKestrovaDoc& doc, ProjectFolderMove& move);
// Makes a move that was not refused, leaving the course as storing it at the move's new place
// would.
void MoveCourseMedia(CKestrovaDoc& doc, ProjectFolderMove& move);
// Before a save to path: when the course's project folder is gone and path's is there (a folder
// renamed while the course was open), the media missing at the old place are taken from the
// same places in the new one.
void FindMediaOfMovedFolder(CKestrovaDoc& doc, const CString& path);
} // namespace kv
