/*
 * Paints control faces by copying bitmaps kept from earlier drawings. DrawToolkitFace looks for a
 * bitmap under its key; on a miss DrawWithToolkit renders one in memory and the kind's counter
 * goes up, and in both cases the bitmap is then copied to the target. ToolkitFacesDrawn reads that
 * counter, so a repeated paint that hits the cache leaves it unchanged.
 */
#include "platform/ui/controls/ToolkitFaces.h"

#include "platform/ui/window/NativePeer.h"

#include <wx/dcmemory.h>
#include <wx/renderer.h>

#include <array>
#include <map>
#include <tuple>

namespace kv::ui {
namespace {
using FaceKey = std::tuple<ToolkitFace, int, int, int, COLORREF>; // kind, flags, width, height, background
constexpr std::size_t kMaxFaces = 256; // controls come in few sizes; emptied when full
// Indexed by the enum's value, so a kind added to ToolkitFace needs another slot here.
std::array<long, 3> g_drawn{};

void DrawWithToolkit(ToolkitFace kind, wxWindow* window, wxDC& dc, const wxRect& box, int flags) {
    wxRendererNative& toolkit = wxRendererNative::Get();
    switch (kind) {
    case ToolkitFace::PushButton:
        toolkit.DrawPushButton(window, dc, box, flags);
        break;
    case ToolkitFace::CheckBox:
        toolkit.DrawCheckBox(window, dc, box, flags);
        break;
    case ToolkitFace::Radio:
        toolkit.DrawRadioBitmap(window, dc, box, flags);
        break;
    }
}
} // namespace

void DrawToolkitFace(ToolkitFace kind, wxWindow* window, wxDC& dc, const wxRect& at, int flags,
                     COLORREF background) {
    if (at.width <= 0 || at.height <= 0) {
        return;
    }
    static std::map<FaceKey, wxBitmap> faces;
    const FaceKey key{kind, flags, at.width, at.height, background};
    auto found = faces.find(key);
    if (found == faces.end()) {
        if (faces.size() >= kMaxFaces) {
            faces.clear();
        }
        // At 24 bits there is no alpha channel, so the background must be painted in, which is why
        // its colour belongs to the key.
        wxBitmap face(at.width, at.height, 24);
        {
            // The inner scope ends the memory DC, releasing the bitmap before it is stored and
            // drawn from.
            wxMemoryDC memory(face);
            memory.SetBackground(wxBrush(ToWxColour(background)));
            memory.Clear();
            DrawWithToolkit(kind, window, memory, wxRect(0, 0, at.width, at.height), flags);
        }
        ++g_drawn[static_cast<std::size_t>(kind)];
        found = faces.emplace(key, face).first;
    }
    dc.DrawBitmap(found->second, at.x, at.y, false);
}

long ToolkitFacesDrawn(ToolkitFace kind) {
    return g_drawn[static_cast<std::size_t>(kind)];
}
} // namespace kv::ui
