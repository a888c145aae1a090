// Pictures on disk: the image format of a file name, the pixel size of an image file and the
// thumbnail of a file, through the image toolkit (platform/image).
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"
#include "shell/ResultCodes.h"

namespace kv {
// The format code from the text after the last full stop, without regard to case: "bmp" 1,
// "gif" 2, "jpg" and "jpeg" 3, "png" 4, "wmf" 10, anything else 0; 0 for an empty name.
int GetImageFileType(const CString& fileName);
// The pixel size of the image file loaded by its format; (0, 0) for an empty name or an image
// that does not load.
CSize GetImageFileSize(const CString& fileName);

// A thumbnail of the file at most width x height with its proportions kept, never enlarged, in
// bitmap (the caller frees it with DeleteObject). A picture file (a format code other than 0) is
// loaded itself; any other file gets the desktop's cached thumbnail when there is a current one.
// "mov" files are refused with E_NOINTERFACE; a file without a thumbnail gives E_FAIL, an error
// inside E_ABORT; bitmap is null then.
HRESULT GetShellThumbnail(const CString& folder, const CString& fileName, int width, int height,
                          HBITMAP* bitmap);
} // namespace kv
