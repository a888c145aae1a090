// Picture copies the media kinds write into the project (posters, slides) through the image
// toolkit. Writing is skipped when the file already holds the same bytes, so storing a course
// twice leaves its pictures untouched.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/image/CxImage.h"

namespace kv::media {
// Encodes the picture in the format and writes it to path (its folder created) unless the file
// already holds exactly those bytes; false when it cannot be encoded or written.
bool SaveImageIfChanged(const CxImage& image, const CString& path, DWORD format);

// A copy of the picture resampled to width x height (two-pass resampler, Lanczos, edge repeat).
CxImage ResampledCopy(const CxImage& image, long width, long height);
} // namespace kv::media
