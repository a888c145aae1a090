// The size of a medium's preview on the canvas: the first video frame, the first PDF page, or
// the desktop's thumbnail of any other file, fitted into a box.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

namespace kv::media {
// True with the preview's size (at most width x height, proportions kept, never enlarged) when
// the file gives a preview.
bool MakePreviewThumbnail(const CString& path, int width, int height, CSize& size);
} // namespace kv::media
