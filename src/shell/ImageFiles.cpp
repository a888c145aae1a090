/*
 * Picks an image format from the file extension and uses it to measure a picture or build a
 * thumbnail. For a thumbnail, a picture file is loaded itself, while any other file is replaced by
 * its cached thumbnail, read as PNG. Both then go through the same fitting step, which hands a new
 * bitmap to the caller.
 */
#include "shell/ImageFiles.h"

#include "platform/base/files/Path.h"
#include "platform/image/CxImage.h"
#include "shell/PathHelpers.h"
#include "shell/Scaling.h"
#include "shell/ThumbnailCache.h"

#include <algorithm>

namespace kv {
namespace {
// The picture of a file fitted into width x height without enlarging it; nullptr when it does not load.
HBITMAP FittedBitmap(const CString& path, DWORD format, int width, int height) {
    CxImage image;
    if (!image.Load(path, format)) {
        return nullptr;
    }
    CSize fitted;
    float scale = 1.0f;
    const CSize size(static_cast<int>(image.GetWidth()), static_cast<int>(image.GetHeight()));
    if (!ScaleSizeToFit(CSize(width, height), size, fitted, scale, FALSE)) {
        return nullptr;
    }
    // A long, thin picture can shrink to nothing on one side: 1000 x 2 fitted into 100 x 100
    // scales by 0.1 to a height of 0.2, so each side is held at 1 or more.
    fitted = CSize(std::max(1, static_cast<int>(fitted.cx)), std::max(1, static_cast<int>(fitted.cy)));
    // A picture that already fits is not resampled and keeps its pixels as they are.
    if (!(fitted == size) && !image.Resample2(fitted.cx, fitted.cy, IM_BICUBIC, OM_REPEAT)) {
        return nullptr;
    }
    return image.MakeBitmap();
}
} // namespace

int GetImageFileType(const CString& fileName) {
    if (fileName.IsEmpty()) {
        return CXIMAGE_FORMAT_UNKNOWN;
    }
    CString extension;
    GetFileExtension(fileName, extension);
    extension.MakeLower();
    if (extension == "bmp") {
        return CXIMAGE_FORMAT_BMP;
    }
    if (extension == "gif") {
        return CXIMAGE_FORMAT_GIF;
    }
    if (extension == "jpg" || extension == "jpeg") {
        return CXIMAGE_FORMAT_JPG;
    }
    if (extension == "png") {
        return CXIMAGE_FORMAT_PNG;
    }
    if (extension == "wmf") {
        return CXIMAGE_FORMAT_WMF;
    }
    return CXIMAGE_FORMAT_UNKNOWN;
}

CSize GetImageFileSize(const CString& fileName) {
    CxImage image;
    if (fileName.IsEmpty() || !image.Load(fileName, static_cast<DWORD>(GetImageFileType(fileName)))) {
        return CSize(0, 0);
    }
    return CSize(static_cast<int>(image.GetWidth()), static_cast<int>(image.GetHeight()));
}

HRESULT GetShellThumbnail(const CString& folder, const CString& fileName, int width, int height,
                          HBITMAP* bitmap) {
    // Cleared before any return, so a caller never finds an old handle there after a failure.
    if (bitmap) {
        *bitmap = nullptr;
    }
    CString extension;
    GetFileExtension(fileName, extension);
    // Tested ahead of the arguments, so a "mov" file gives E_NOINTERFACE even with a null bitmap
    // or a size of zero.
    if (extension.CompareNoCase(CString(u"mov")) == 0) {
        return E_NOINTERFACE;
    }
    if (!bitmap || width <= 0 || height <= 0) {
        return E_FAIL;
    }
    // Nothing thrown while finding, loading or scaling leaves this function; it turns into a
    // result code.
    try {
        const CString path = PathJoin(folder, fileName);
        const int format = GetImageFileType(fileName);
        CString source = path;
        if (format == CXIMAGE_FORMAT_UNKNOWN) {
            // The cache is asked with a single size, the longer side of the box: 160 x 120 asks
            // for 160.
            source = FindCachedThumbnail(path, std::max(width, height));
            if (source.IsEmpty()) {
                return E_FAIL;
            }
        }
        *bitmap = FittedBitmap(
            source, format == CXIMAGE_FORMAT_UNKNOWN ? CXIMAGE_FORMAT_PNG : static_cast<DWORD>(format), width,
            height);
        return *bitmap ? S_OK : E_FAIL;
    } catch (...) {
        *bitmap = nullptr;
        return E_ABORT;
    }
}
} // namespace kv
