/*
 * Tells the format of a picture file, measures it and makes thumbnails, leaving the loading itself
 * to one registered toolkit object. The format code taken from the extension tells the toolkit how
 * to load a picture. While no toolkit is registered, sizes come back as (0, 0) and thumbnails
 * fail.
 */
#include "app/helpers/ImageFiles.h"

#include "app/helpers/PathHelpers.h"
#include "app/helpers/ThumbnailCache.h"
#include "platform/base/Path.h"

#include <algorithm>

namespace kv {
namespace {
// The one slot behind the getter and the setter, returned by reference so that the setter can
// assign to it. Nothing here deletes the toolkit, so it must stay alive for as long as it is
// registered.
ImageToolkitServices*& Registered() {
    static ImageToolkitServices* services = nullptr;
    return services;
}
} // namespace

ImageToolkitServices* GetImageToolkitServices() { return Registered(); }

ImageToolkitServices* SetImageToolkitServices(ImageToolkitServices* services) {
    ImageToolkitServices* previous = Registered();
    Registered() = services;
    return previous;
}

int GetImageFileType(const CString& fileName) {
    if (fileName.IsEmpty()) {
        return kImageFormatNone;
    }
    CString extension;
    GetFileExtension(fileName, extension);
    extension.MakeLower();
    if (extension == "bmp") {
        return kImageFormatBmp;
    }
    if (extension == "gif") {
        return kImageFormatGif;
    }
    if (extension == "jpg" || extension == "jpeg") {
        return kImageFormatJpeg;
    }
    if (extension == "png") {
        return kImageFormatPng;
    }
    if (extension == "wmf") {
        return kImageFormatWmf;
    }
    return kImageFormatNone;
}

CSize GetImageFileSize(const CString& fileName) {
    CSize size(0, 0);
    ImageToolkitServices* toolkit = GetImageToolkitServices();
    if (fileName.IsEmpty() || !toolkit || !toolkit->GetImageSize(fileName, GetImageFileType(fileName), size) ||
        size.cx <= 0 || size.cy <= 0) {
        return CSize(0, 0);
    }
    return size;
}

HRESULT GetShellThumbnail(const CString& folder, const CString& fileName, int width, int height, HBITMAP* bitmap) {
    if (bitmap) {
        *bitmap = nullptr;
    }
    CString extension;
    GetFileExtension(fileName, extension);
    // Tested before the arguments, so a mov file gives E_NOINTERFACE even with a null bitmap or a
    // zero size.
    if (extension.CompareNoCase(CString(u"mov")) == 0) {
        return E_NOINTERFACE;
    }
    if (!bitmap || width <= 0 || height <= 0) {
        return E_FAIL;
    }
    // An exception from the toolkit or the cache search ends here as E_ABORT and does not reach
    // the caller.
    try {
        ImageToolkitServices* toolkit = GetImageToolkitServices();
        if (!toolkit) {
            return E_FAIL;
        }
        const CString path = PathJoin(folder, fileName);
        const int format = GetImageFileType(fileName);
        CString source = path;
        int sourceFormat = format;
        if (format == kImageFormatNone) {
            // The cache is searched by the longer side, 160 for a 160 x 120 request. What it finds
            // is loaded as PNG, whatever the extension of the file asked about.
            source = FindCachedThumbnail(path, std::max(width, height));
            sourceFormat = kImageFormatPng;
            if (source.IsEmpty()) {
                return E_FAIL;
            }
        }
        *bitmap = toolkit->MakeThumbnail(source, sourceFormat, width, height);
        return *bitmap ? S_OK : E_FAIL;
    } catch (...) {
        *bitmap = nullptr;
        return E_ABORT;
    }
}
} // namespace kv
