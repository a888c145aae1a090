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
} // namespace kv
