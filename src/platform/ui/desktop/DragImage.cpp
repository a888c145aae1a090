/*
 * Shows a half-transparent picture that follows the pointer during a drag, in a borderless window
 * of its own. One static DragState holds everything, so there is a single drag at a time. Begin
 * converts the pixels, Enter creates the window, Move, Show and Leave change its place or
 * visibility through Place, and End clears up; between End and the next successful Begin they
 * return false. InstallDragPictureService hands these calls over as a table of functions.
 */
#include "platform/ui/desktop/DragImage.h"

#include "platform/ui/itemviews/ImageList.h"
#include "platform/ui/window/NativePeer.h"

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/weakref.h>

namespace kv::ui {

namespace {

// A borderless window above the others that shows the picture.
class ImageWindow : public wxFrame {
public:
    explicit ImageWindow(const wxBitmap& bmp)
        : wxFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, bmp.GetSize(),
                  wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP | wxBORDER_NONE),
          m_bmp(bmp) {
        // Tells wx that the paint handler covers the whole surface, so the background is not
        // erased first.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.DrawBitmap(m_bmp, 0, 0, true);
        });
    }

private:
    wxBitmap m_bmp;
};

struct DragState {
    bool dragging = false;
    wxBitmap bitmap;
    CPoint hotSpot;
    HWND lock = nullptr;
    // Becomes null by itself if the window is destroyed elsewhere, which Place, Enter and End test
    // for.
    wxWeakRef<wxFrame> window;
    CPoint screen;
    bool shown = false;
};

DragState& Drag() {
    static DragState s;
    return s;
}

CPoint ToScreen(HWND lock, CPoint p) {
    // Without a live lock window the point is taken to be in screen coordinates already.
    if (IsWindow(lock) && lock->wnd) {
        lock->wnd->ClientToScreen(&p);
    }
    return p;
}

void Place() {
    DragState& s = Drag();
    if (!s.window) {
        return;
    }
    // Moved even while hidden, so that it reappears at the latest point.
    s.window->Move(s.screen.x, s.screen.y);
    s.window->Show(s.shown);
    if (s.shown) {
        s.window->Raise();
        s.window->Update();
    }
}

} // namespace

bool DragImage::Begin(const kv::gfx::BitmapPixels& p, CPoint hotSpot) {
    // Comes before the checks, so a Begin that fails also ends the drag before it.
    End();
    if (p.width <= 0 || p.height <= 0 || !EnsureToolkit()) {
        return false;
    }
    // Not cleared, since the loop writes each pixel.
    wxImage image(p.width, p.height, false);
    image.InitAlpha();
    for (int i = 0; i < p.width * p.height; ++i) {
        // The source is BGRA with no gaps between rows; wxImage takes RGB and a separate alpha
        // plane.
        image.GetData()[i * 3] = p.bgra[i * 4 + 2];
        image.GetData()[i * 3 + 1] = p.bgra[i * 4 + 1];
        image.GetData()[i * 3 + 2] = p.bgra[i * 4];
        // Half transparent, as a dragged picture shows.
        image.GetAlpha()[i] = static_cast<unsigned char>((p.hasAlpha ? p.bgra[i * 4 + 3] : 255) / 2);
    }
    DragState& s = Drag();
    s.dragging = true;
    s.bitmap = wxBitmap(image);
    s.hotSpot = hotSpot;
    return true;
}

bool DragImage::Enter(CWnd* pWndLock, CPoint point) {
    DragState& s = Drag();
    if (!s.dragging) {
        return false;
    }
    s.lock = pWndLock ? pWndLock->m_hWnd : nullptr;
    if (!s.window) {
        s.window = new ImageWindow(s.bitmap);
    }
    const CPoint screen = ToScreen(s.lock, point);
    // Keeps the hot spot under the pointer: screen point (300, 200) with hot spot (10, 5) puts the
    // window's corner at (290, 195).
    s.screen = CPoint(screen.x - s.hotSpot.x, screen.y - s.hotSpot.y);
    s.shown = true;
    Place();
    return true;
}

bool DragImage::Move(CPoint point) {
    DragState& s = Drag();
    if (!s.dragging) {
        return false;
    }
    const CPoint screen = ToScreen(s.lock, point);
    s.screen = CPoint(screen.x - s.hotSpot.x, screen.y - s.hotSpot.y);
    Place();
    return true;
}

bool DragImage::Leave(CWnd*) {
    return Show(false);
}

bool DragImage::Show(bool show) {
    DragState& s = Drag();
    if (!s.dragging) {
        return false;
    }
    s.shown = show;
    Place();
    return true;
}

void DragImage::End() {
    DragState& s = Drag();
    if (s.window) {
        s.window->Destroy();
    }
    // Destroy may delete the frame only later; clearing the reference now makes the next Enter
    // build a window with the new bitmap.
    s.window = nullptr;
    s.dragging = false;
    s.shown = false;
    s.lock = nullptr;
    // The screen position is not reset, so ScreenPosition still gives the last place.
    s.bitmap = wxBitmap();
}

bool DragImage::IsDragging() {
    return Drag().dragging;
}
bool DragImage::IsShown() {
    return Drag().dragging && Drag().shown;
}
CPoint DragImage::ScreenPosition() {
    return Drag().screen;
}

void InstallDragPictureService() {
    // Static because its address is passed on and must stay valid after this function returns.
    static const DragPictureService service{
        [](const kv::gfx::BitmapPixels& picture, CPoint hotSpot) {
            return DragImage::Begin(picture, hotSpot);
        },
        [](CWnd* lock, CPoint point) { return DragImage::Enter(lock, point); },
        [](CPoint point) { return DragImage::Move(point); },
        [](CWnd* lock) { return DragImage::Leave(lock); },
        [](bool show) { return DragImage::Show(show); },
        [] { DragImage::End(); },
    };
    SetDragPictureService(&service);
}

} // namespace kv::ui
