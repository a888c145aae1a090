// Internal to platform/ui: the colour palette that colour buttons drop down: an automatic
// entry, the standard colours as swatches, and an entry for the colour dialog.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

#include <vector>

class CWnd;

namespace kv::ui {
struct PaletteOptions {
    bool automatic = false;
    CString automaticLabel;
    COLORREF automaticColor = 0;
    bool other = false;
    CString otherLabel;
    int columns = 8;
};
struct PaletteChoice {
    bool chosen = false;
    bool automatic = false;
    COLORREF color = 0;
};
// The forty colours offered, in order.
const std::vector<COLORREF>& StandardPalette();
// Drops the palette down at a screen point and returns what the user chose.
PaletteChoice ChooseFromPalette(CWnd* owner, CPoint screen, COLORREF current, const PaletteOptions& options);
} // namespace kv::ui
