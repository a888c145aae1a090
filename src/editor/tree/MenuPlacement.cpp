/*
 * Finds an Edit toolbar menu in a fixed table by its id, then works out its top-left corner from
 * that entry.
 */
#include "editor/tree/MenuPlacement.h"

#include <iterator>

namespace kv::editor {
namespace {
constexpr DropDownMenu kMenus[] = {
    {190, 1, 1, 0}, {195, 2, 1, 5}, {439, 3, 2, 5}, {476, 3, 3, 0},
    {308, 5, 4, 0}, {196, 5, 5, 0}, {477, 6, 6, 0},
};
} // namespace

const DropDownMenu* FindDropDownMenu(UINT menuId) {
    for (const DropDownMenu& m : kMenus) {
        if (m.menuId == menuId) {
            return &m;
        }
    }
    return nullptr;
}

CPoint DropDownMenuOrigin(const DropDownMenu& menu, const CRect& toolbar, int itemWidth, bool dockedBottom,
                          int menuItems, int menuBarHeight) {
    const int left = toolbar.left + menu.k * itemWidth + 5;
    if (!dockedBottom) {
        return CPoint(left, toolbar.bottom);
    }
    // With toolbar top 700, four items of height 20 and an offset of 5, y is 700 - 80 + 5 = 625.
    return CPoint(left, toolbar.top - menuItems * menuBarHeight + menu.bottomOffset);
}
} // namespace kv::editor
