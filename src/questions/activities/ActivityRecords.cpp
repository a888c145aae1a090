#include "questions/activities/ActivityRecords.h"

#include "objects/MediaNames.h"
#include "platform/base/Path.h"

namespace kv {
CString LoadedPicturePath(const CString& root, const CString& storedName) {
    if (IsBareFileName(storedName)) {
        return JoinBareName(root, u"Images/Activities", storedName);
    }
    const CString path = PathToSlashes(storedName);
    return PathIsAbsolute(path) && path.Find(u"/../") < 0 ? path : CString();
}

CString RecordedPictureName(const CString& picture, const CString& copyName) {
    if (!copyName.IsEmpty()) {
        return copyName;
    }
    return picture;
}
} // namespace kv
