// The media paths of a whole course moved with its project folder (kv::ProjectFolderMove).
#pragma once

#include "objects/ProjectFolderMove.h"

class CKestrovaDoc;

namespace kv {
// Hands the settings' media and every object's to the move, in the order a store copies them,
// and leaves the course as storing it at the move's new place would: true when the move was
// made, false (the course unchanged) when it was refused.
bool MoveCourseProjectFolder(CKestrovaDoc& doc, ProjectFolderMove& move);
} // namespace kv
