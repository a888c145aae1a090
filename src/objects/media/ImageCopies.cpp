/*
 * Encodes pictures in memory before touching the disk, and makes resampled copies.
 */
#include "objects/media/ImageCopies.h"

#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"

#include <string>

namespace kv::media {
bool SaveImageIfChanged(const CxImage& image, const CString& path, DWORD format) {
    std::vector<BYTE> bytes;
    if (!image.IsValid() || !image.Encode(bytes, format)) {
        return false;
    }
    const std::string encoded(bytes.begin(), bytes.end());
    std::string old;
    // An unreadable or missing old file counts as different and is written.
    if (ReadFileBytes(path, old) && old == encoded) {
        return true;
    }
    CreateDirectoryPath(PathFolder(path));
    return WriteFileAtomic(path, encoded) != FALSE;
}

CxImage ResampledCopy(const CxImage& image, long width, long height) {
    CxImage out(image);
    // A size of zero or less, or a failed resample, yields an emptied image, which
    // SaveImageIfChanged refuses as invalid.
    if (width <= 0 || height <= 0 || !out.Resample2(width, height, IM_LANCZOS, OM_REPEAT)) {
        out.Destroy();
    }
    return out;
}
} // namespace kv::media
