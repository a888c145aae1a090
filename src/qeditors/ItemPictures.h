// The small pictures of the match-the-pairs panel: decoded at each update, shrunk to at most
// 40 x 40 pixels, a library photo object cut out by its mask on white.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

class CxImage;

namespace kv::qeditors {
constexpr int kItemPictureSide = 40;

// The picture's size fitted into 40 x 40, never enlarged, proportions kept.
CSize ItemPictureSize(const CSize& picture);
// Loads the file by its extension; a library photo object takes its mask as alpha. False when
// the file does not load.
bool LoadMaskedPicture(CxImage& picture, const CString& path);
// A new bitmap (the caller deletes it) of the picture at its item size, any transparency mixed
// with white; nullptr for an empty path or a file that does not load.
HBITMAP LoadPictureBitmap(const CString& path);
} // namespace kv::qeditors
