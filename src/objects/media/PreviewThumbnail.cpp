/*
 * Picks one of three picture sources by the file's extension and uses the picture it gets only for
 * its width and height. The caller receives a fitted size, while the pixels are dropped on return.
 */
#include "objects/media/PreviewThumbnail.h"

#include "objects/media/MediaFiles.h"
#include "platform/base/files/Path.h"
#include "platform/gfx/Gdi.h"
#include "platform/image/CxImage.h"
#include "platform/media/MediaFrames.h"
#include "shell/ImageFiles.h"
#include "shell/Scaling.h"

namespace kv::media {
bool MakePreviewThumbnail(const CString& path, int width, int height, CSize& size) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    CxImage picture;
    const CString ext = LowerExtension(path);
    if (ext == u"pdf") {
        if (!RenderFirstPdfPage(path, width, height, picture)) {
            return false;
        }
    } else if (IsVideoFileExtension(ext)) {
        if (!ReadFirstVideoFrame(path, picture)) {
            return false;
        }
    } else {
        HBITMAP bitmap = nullptr;
        if (GetShellThumbnail(PathFolder(path), PathFileName(path), width, height, &bitmap) != S_OK ||
            bitmap == nullptr) {
            return false;
        }
        picture.CreateFromHBITMAP(bitmap);
        // The picture has been made from the handle, so it is released here, before the validity
        // check can return.
        DeleteObject(bitmap);
    }
    if (!picture.IsValid()) {
        return false;
    }
    float scale = 1.0f;
    // With the box 320 x 240, a 1920 x 1080 frame gives 320 x 180. scale is only there to receive
    // the factor and is not used afterwards.
    return ScaleSizeToFit(CSize(width, height),
                          CSize(static_cast<int>(picture.GetWidth()), static_cast<int>(picture.GetHeight())),
                          size, scale, FALSE) != FALSE;
}
} // namespace kv::media
