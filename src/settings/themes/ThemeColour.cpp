/*
 * Turns hexadecimal text into a COLORREF: "#FF8000" gives red 255, green 128, blue 0.
 */
#include "settings/themes/ThemeColour.h"

#include "platform/base/strings/TextNumbers.h"

namespace kv {
COLORREF ColourFromHexText(const CString& text) {
    auto pair = [&](int first) { return static_cast<int>(kv::HexToInt(text.Mid(first, 2)) & 0xFF); };
    return RGB(pair(1), pair(3), pair(5));
}
} // namespace kv
