// The picture that follows the mouse while something is dragged inside the program (screens in
// the course tree and the thumbnail list): the image lists' BeginDrag, DragEnter, DragMove,
// DragLeave and EndDrag rest on it. One drag image exists at a time.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/gfx/Gdi.h"

class CWnd;

namespace kv::ui {

class DragImage {
public:
    // Starts a drag with the picture; the hot spot is the picture's point that sits under the
    // pointer (negative values put the picture below and right of the pointer).
    static bool Begin(const kv::gfx::BitmapPixels& picture, CPoint hotSpot);
    // Shows the picture at a point of the window's client area (the desktop's when null), and
    // moves it there; the picture follows the window it entered.
    static bool Enter(CWnd* pWndLock, CPoint point);
    static bool Move(CPoint point);
    // Hides the picture; the drag goes on until End.
    static bool Leave(CWnd* pWndLock);
    static bool Show(bool show);
    static void End();

    static bool IsDragging();
    static bool IsShown();
    // Where the picture's top-left corner is on the screen.
    static CPoint ScreenPosition();
};

// Makes this drag image the picture of the image lists' drags (CImageList::BeginDrag and the
// others); done once by the program and by the windows that drag image-list pictures.
void InstallDragPictureService();

} // namespace kv::ui
