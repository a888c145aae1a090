/*
 * Draws check box and radio marks by copying bitmaps kept in a map for the life of the process.
 * The first request for a combination of kind, flags, size and background renders a bitmap through
 * the native renderer and adds to the counter. Later requests with an equal key go straight to the
 * copy.
 */
#include "platform/ui/controls/CheckMarks.h"

#include "platform/ui/window/NativePeer.h"

#include <wx/dcmemory.h>
#include <wx/renderer.h>

#include <map>
#include <tuple>

namespace kv::ui {
namespace {
using MarkKey = std::tuple<bool, int, int, int, COLORREF>; // radio, flags, width, height, background
long g_drawn = 0;
} // namespace

void DrawCheckMark(wxWindow* window, wxDC& dc, const wxRect& at, bool radio, int flags, COLORREF background) {
    if (at.width <= 0 || at.height <= 0) {
        return;
    }
    static std::map<MarkKey, wxBitmap> marks; // a few states and sizes
    const MarkKey key{radio, flags, at.width, at.height, background};
    auto found = marks.find(key);
    if (found == marks.end()) {
        wxBitmap mark(at.width, at.height, 24);
        {
            // The inner block ends the memory context before the bitmap is stored and drawn, since
            // a bitmap should not stay selected there while it is used.
            wxMemoryDC memory(mark);
            memory.SetBackground(wxBrush(ToWxColour(background)));
            memory.Clear();
            const wxRect box(0, 0, at.width, at.height);
            if (radio) {
                wxRendererNative::Get().DrawRadioBitmap(window, memory, box, flags);
            } else {
                wxRendererNative::Get().DrawCheckBox(window, memory, box, flags);
            }
        }
        ++g_drawn;
        found = marks.emplace(key, mark).first;
    }
    dc.DrawBitmap(found->second, at.x, at.y, false);
}

long CheckMarksDrawn() {
    return g_drawn;
}
} // namespace kv::ui
