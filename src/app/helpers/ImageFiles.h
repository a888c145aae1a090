// Pictures on disk: the image format of a file name, the pixel size of an image file and the
// thumbnail of a file. Loading and scaling pictures is the image toolkit's work, reached through
// ImageToolkitServices, which the toolkit registers.
#pragma once

#include "app/helpers/ResultCodes.h"
#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/gfx/GdiTypes.h"

namespace kv {
// Image format codes of the toolkit.
constexpr int kImageFormatNone = 0;
constexpr int kImageFormatBmp = 1;
constexpr int kImageFormatGif = 2;
constexpr int kImageFormatJpeg = 3;
constexpr int kImageFormatPng = 4;
constexpr int kImageFormatWmf = 10;

// What the picture helpers need of the image toolkit.
class ImageToolkitServices {
public:
    virtual ~ImageToolkitServices() = default;
    // Loads the file by the format code; false when it does not load, else its pixel size.
    virtual bool GetImageSize(const CString& path, int format, CSize& size) = 0;
    // A new bitmap of the file fitted into width x height with its aspect ratio kept (the caller
    // owns it); nullptr when the file does not load.
    virtual HBITMAP MakeThumbnail(const CString& path, int format, int width, int height) = 0;
    // Saves the bitmap as a JPEG file with the toolkit's default quality; false on failure.
    virtual bool SaveAsJpeg(HBITMAP bitmap, const CString& path) = 0;
};

// The registered toolkit, or nullptr.
ImageToolkitServices* GetImageToolkitServices();
// Registers the toolkit (nullptr removes it); returns the one replaced.
ImageToolkitServices* SetImageToolkitServices(ImageToolkitServices* services);

// The format code from the text after the last full stop, without regard to case: "bmp" 1,
// "gif" 2, "jpg" and "jpeg" 3, "png" 4, "wmf" 10, anything else 0; 0 for an empty name.
int GetImageFileType(const CString& fileName);
// The pixel size of the image file loaded by its format; (0, 0) for an empty name or an image
// that does not load.
CSize GetImageFileSize(const CString& fileName);

// A thumbnail of the file at most width x height, in bitmap (owned by the caller on success).
// A picture file gets it from the image toolkit; any other file the freedesktop thumbnail of
// the per-user thumbnail cache when there is one. "mov" files are refused with E_NOINTERFACE;
// a file without a thumbnail gives E_FAIL, an error inside E_ABORT; bitmap is null then.
HRESULT GetShellThumbnail(const CString& folder, const CString& fileName, int width, int height, HBITMAP* bitmap);
} // namespace kv
