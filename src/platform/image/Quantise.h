// Colour reduction of 24-bit pixels to a palette chosen for the picture.
#pragma once

#include "platform/image/Raster.h"

#include <vector>

namespace kv::image {

// Up to `colours` entries by median cut of the picture's colours; pixels where skip is set
// (non-empty skip, one flag a pixel) take no part.
std::vector<RGBQUAD> MedianCutPalette(const Raster& picture24, size_t colours, const std::vector<bool>& skip);

// The index of the palette entry nearest each pixel, from entry `first` on, into indexes (one a
// pixel); Floyd-Steinberg error diffusion when asked. Pixels where skip is set are left alone.
void MapToPalette(const Raster& picture24, const std::vector<RGBQUAD>& palette, size_t first,
                  bool errorDiffusion, const std::vector<bool>& skip, std::vector<std::uint8_t>& indexes);

} // namespace kv::image
