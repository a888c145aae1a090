// The copies of activity pictures a course keeps in its project: Images/Activities (the copy the
// record names) and Images/Activities/Resized (what the published player shows), their names,
// and the fit rule of the player's area.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

class CxImage;

namespace kv {
constexpr int kActivityAreaWidth = 1004;

// The height a picture may take in the player: 506 when an instruction (or the jigsaw's Clue
// button) takes room above it, else 556.
int ActivityAvailableHeight(bool instructionShown);
// The fitted size: scaled by min(1, availableHeight / height, 1004 / width), the scale held as a
// 32-bit float and the products truncated, so a side may fall one pixel short of its limit.
// Empty sizes stay empty.
CSize FitActivityPicture(int width, int height, int availableHeight);

// root/Images/Activities and root/Images/Activities/Resized.
CString ActivitiesFolder(const CString& mediaRoot);
CString ResizedActivitiesFolder(const CString& mediaRoot);

// The copy's name: the picture's file title with special characters stripped, word ("_Jigsaw_",
// "_Sliding_", "_Memory_"), the screen's outline id, "_" and number when number > 0, ".jpg".
// A picture that is already a copy in a project's Images/Activities folder (this course's, or
// the one it was saved from) keeps the title it was copied from, so a second store gives the same
// name instead of appending the word again.
CString ActivityCopyName(const CString& picture, const CString& word, const CString& outline, int number);

// Loads a named picture by its extension (the case-insensitive fallback applies); a picture that
// does not load is reported ("Unable to read picture file:\n<path>") and false is returned.
bool LoadActivityPicture(CxImage& picture, const CString& file);

// Writes the picture as JPEG at width x height (0: its own size) to folder/name, keeping an
// existing copy of that size that is not older than source. A failed write is reported as a
// failed copy; false then.
bool WriteActivityCopy(const CxImage& picture, int width, int height, const CString& source,
                       const CString& folder, const CString& name);
} // namespace kv
