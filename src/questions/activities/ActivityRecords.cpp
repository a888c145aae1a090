/*
 * Bounds the row counts read from a course file and converts picture names between their stored
 * form and the path used in memory.
 */
#include "questions/activities/ActivityRecords.h"

#include "objects/MediaNames.h"
#include "objects/text/LinkRecords.h"
#include "platform/base/files/Path.h"

namespace kv {
void CheckRowCount(CArchive& ar, unsigned int count, unsigned int cellsPerRow) {
    CheckBoundedCount(ar, count, cellsPerRow); // a stored string takes at least one byte
}

CString LoadedPicturePath(const CString& root, const CString& storedName) {
    if (IsBareFileName(storedName)) {
        return JoinBareName(root, u"Images/Activities", storedName);
    }
    const CString path = PathToSlashes(storedName);
    // A relative path, or one that steps up a folder such as "C:/a/../b.jpg", gives an empty path.
    return PathIsAbsolute(path) && path.Find(u"/../") < 0 ? path : CString();
}

CString RecordedPictureName(const CString& picture, const CString& copyName) {
    if (!copyName.IsEmpty()) {
        return copyName;
    }
    return picture;
}
} // namespace kv
