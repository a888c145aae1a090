// Borders drawn into the pixels of a picture: a black band, or a bevel that lightens the top and
// left edges and darkens the bottom and right ones.
#pragma once

class CxImage;

namespace kv {
constexpr int kBorderBlack = 0;
constexpr int kBorderBevel = 1;

// The band width: twice the larger side, divided by 100.
int BorderBandWidth(int width, int height);
// Draws the border of the style (0 black, 1 bevel) into the picture (made 24-bit first).
void DrawPictureBorder(CxImage& picture, int style);
} // namespace kv
