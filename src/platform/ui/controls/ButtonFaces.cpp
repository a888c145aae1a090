/*
 * Draws push button faces through the native renderer once per combination of flags, size and
 * background, then copies the cached bitmap on later calls.
 */
#include "platform/ui/controls/ButtonFaces.h"

#include "platform/ui/window/NativePeer.h"

#include <wx/dcmemory.h>
#include <wx/renderer.h>

#include <map>
#include <tuple>

namespace kv::ui {
namespace {
using ButtonFaceKey = std::tuple<int, int, int, COLORREF>; // flags, width, height, background
constexpr std::size_t kMaxButtonFaces = 256;               // buttons come in few sizes; emptied when full
long g_facesDrawn = 0;
} // namespace

void DrawPushButtonFace(wxWindow* window, wxDC& dc, const wxRect& at, int flags, COLORREF background) {
    // A bitmap needs a positive width and height.
    if (at.width <= 0 || at.height <= 0) {
        return;
    }
    static std::map<ButtonFaceKey, wxBitmap> faces;
    const ButtonFaceKey key{flags, at.width, at.height, background};
    auto found = faces.find(key);
    if (found == faces.end()) {
        if (faces.size() >= kMaxButtonFaces) {
            // The whole cache goes at once: the 257th distinct face empties it and becomes the
            // first entry of the new one.
            faces.clear();
        }
        wxBitmap face(at.width, at.height, 24);
        {
            // The inner scope ends the memory DC and so releases the bitmap before it is stored
            // and drawn elsewhere.
            wxMemoryDC memory(face);
            memory.SetBackground(wxBrush(ToWxColour(background)));
            memory.Clear();
            wxRendererNative::Get().DrawPushButton(window, memory, wxRect(0, 0, at.width, at.height), flags);
        }
        ++g_facesDrawn;
        found = faces.emplace(key, face).first;
    }
    dc.DrawBitmap(found->second, at.x, at.y, false);
}

long PushButtonFacesDrawn() {
    return g_facesDrawn;
}
} // namespace kv::ui
