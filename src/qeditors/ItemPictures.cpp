/*
 * Turns a picture file into a small bitmap: LoadPictureBitmap loads and masks it, shrinks it to
 * the size from ItemPictureSize, then flattens any transparency.
 */
#include "qeditors/ItemPictures.h"

#include "objects/pictures/PictureCopies.h"
#include "platform/image/CxImage.h"
#include "shell/LibraryPaths.h"
#include "shell/Scaling.h"

namespace kv::qeditors {
// An 80 x 60 picture becomes 40 x 30; a size that cannot be fitted gives 0 x 0, which
// LoadPictureBitmap treats as failure.
CSize ItemPictureSize(const CSize& picture) {
    CSize size;
    float scale = 1.0F;
    if (!kv::ScaleSizeToFit(CSize(kItemPictureSide, kItemPictureSide), picture, size, scale, FALSE)) {
        return CSize(0, 0);
    }
    return size;
}

bool LoadMaskedPicture(CxImage& picture, const CString& path) {
    if (!kv::LoadPictureFile(picture, path)) {
        return false;
    }
    // The mask is applied at full size, before any resampling, so picture and alpha shrink
    // together.
    if (kv::IsLibraryPhotoPath(path)) {
        kv::ApplyPhotoMask(picture, path);
    }
    return true;
}

HBITMAP LoadPictureBitmap(const CString& path) {
    if (path.IsEmpty()) {
        return nullptr;
    }
    CxImage picture;
    if (!LoadMaskedPicture(picture, path)) {
        return nullptr;
    }
    const CSize size =
        ItemPictureSize(CSize(static_cast<int>(picture.GetWidth()), static_cast<int>(picture.GetHeight())));
    if (size.cx <= 0 || size.cy <= 0) {
        return nullptr;
    }
    if (size.cx != static_cast<int>(picture.GetWidth()) || size.cy != static_cast<int>(picture.GetHeight())) {
        picture.Resample2(size.cx, size.cy, IM_LANCZOS, OM_REPEAT, nullptr, false);
    }
    if (picture.AlphaIsValid()) {
        // The cut-out shows on the panel's white.
        picture.SetTransColor(RGBQUAD{255, 255, 255, 0});
        picture.AlphaStrip();
    }
    picture.SetTransIndex(-1);
    return picture.MakeBitmap();
}
} // namespace kv::qeditors
