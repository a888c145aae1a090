/*
 * Turns a scroll code into the bar's next position without touching a window.
 */
#include "editor/view/ScrollSteps.h"

#include "platform/ui/window/Messages.h"

#include <algorithm>

namespace kv::editor {
int ScrollBarTarget(UINT code, int now, int limit, int page, int thumb) {
    const int last = limit - 1;
    int next = now;
    switch (code) {
    case SB_LINEUP:
        next = now - kScrollLine;
        break;
    case SB_LINEDOWN:
        // With limit 100 and now 97, 103 passes the end, so the result is 99.
        next = now + kScrollLine < last ? now + kScrollLine : last;
        break;
    case SB_PAGEUP:
        next = now - page;
        break;
    case SB_PAGEDOWN:
        next = now + page < last ? now + page : last;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        next = thumb;
        break;
    case SB_TOP:
        next = 0;
        break;
    case SB_BOTTOM:
        next = last;
        break;
    default:
        break;
    }
    // Lifts negative results to 0: a line up from 4 gives -2, and a limit of 0 makes last -1.
    return std::max(next, 0);
}
} // namespace kv::editor
