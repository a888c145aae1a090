/*
 * Decides by link type which screens a link may list, and sizes the glossary popup.
 */
#include "dialogs/layout/LinkScreenRules.h"

#include <algorithm>

namespace kv {
bool LinkListsMainScreen(int type, bool popupTicked, bool isMainMenu) {
    switch (type) {
    case 1:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        return false;
    default:
        break;
    }
    // Types 3 and 12 lose main screens only while popup is ticked, as does any type on the main
    // menu.
    if (popupTicked && (type == 3 || type == 12 || isMainMenu)) {
        return false;
    }
    return true;
}

bool LinkListsPopupOrGlossaryScreen(int type) {
    switch (type) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 12:
        return false;
    default:
        return true;
    }
}

SIZE GlossaryPopupSize(SIZE window, SIZE course) {
    // The minimum is applied before the course limit, so a smaller course wins: 500 x 400 in a 600
    // x 450 course ends as 600 x 450.
    SIZE size{std::max<LONG>(window.cx, 650), std::max<LONG>(window.cy, 475)};
    size.cx = std::min(size.cx, course.cx);
    size.cy = std::min(size.cy, course.cy);
    return size;
}
} // namespace kv
