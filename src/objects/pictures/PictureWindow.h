// The edit window of a picture on the canvas, as the picture sees it: it shows the picture's
// display bitmap (the picture keeps owning it), its alternative text as a tooltip and the corner
// badge of its Ken Burns, flip-card or magnifier effect. Made from the screen editor's registered
// maker; without one the picture has no window.
#pragma once

#include "objects/simple/ObjectWindow.h"
#include "platform/gfx/GdiTypes.h"

namespace kv {
class PictureWindow : public ObjectWindow {
public:
    // Shows the bitmap (null: none) and repaints; the window never frees it.
    virtual void SetPictureBitmap(HBITMAP bitmap) = 0;
    virtual void SetToolTipText(const CString& text) = 0;
    virtual void SetBadges(BOOL kenBurns, BOOL flipCard, BOOL magnifier) = 0;
};
} // namespace kv
