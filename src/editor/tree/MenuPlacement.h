// Where a drop-down menu under an Edit toolbar button opens: below the toolbar, or above it when
// the toolbar is docked at the bottom of the frame.
#pragma once

#include "platform/base/core/Geometry.h"

namespace kv::editor {
struct DropDownMenu {
    UINT menuId;
    int widthItem; // the toolbar item whose width is w
    int k;         // the left edge is the toolbar's left + k * w + 5
    int bottomOffset;
};
// The seven menus of the Edit toolbar (190, 195, 439, 476, 308, 196, 477); null for another id.
const DropDownMenu* FindDropDownMenu(UINT menuId);
// The top-left corner of the menu in screen coordinates.
CPoint DropDownMenuOrigin(const DropDownMenu& menu, const CRect& toolbar, int itemWidth, bool dockedBottom,
                          int menuItems, int menuBarHeight);
// The control-bar style bits of a toolbar docked at the bottom (bottom alignment and top border).
constexpr DWORD kDockedBottomBits = 0x8200;
} // namespace kv::editor
