// The edit windows of the picture kinds on the canvas, as their objects see them. Each shows the
// object's display bitmap (the object keeps owning it). Made from the screen editor's registered
// maker; without one an object has no window and draws itself.
#pragma once

#include "objects/pictures/PartPainting.h"
#include "objects/simple/ObjectWindow.h"
#include "platform/gfx/GdiTypes.h"

#include <memory>

class CComponentBase;

namespace kv {
// A window showing a bitmap: background parts, composed question pictures, magnifier lenses.
class BitmapWindow : public ObjectWindow {
public:
    // Shows the bitmap (null: none) and repaints; the window never frees it.
    virtual void SetPictureBitmap(HBITMAP bitmap) = 0;
    // How the bitmap fills the window; windows that always stretch ignore it.
    virtual void SetDisplayModes(const PictureDisplayModes& /*modes*/) {}
};

// A graphic's window: also its alternative text as a tooltip and the corner badge of its Ken
// Burns, flip-card or magnifier effect.
class PictureWindow : public BitmapWindow {
public:
    virtual void SetToolTipText(const CString& text) = 0;
    virtual void SetBadges(BOOL kenBurns, BOOL flipCard, BOOL magnifier) = 0;
};

// A main-menu topic tile's window: the screen thumbnail it shows (-1: its own picture, the bitmap),
// the topic's name and whether pictures are shown at all.
class TopicTileWindow : public BitmapWindow {
public:
    virtual void SetTopicText(const CString& text) = 0;
    virtual void SetThumbnailNumber(int number) = 0;
    virtual void SetShowPicture(BOOL show) = 0;
    virtual void SetToolTipText(const CString& text) = 0;
};

// The window of a bitmap-showing object: made when the object is made for a canvas, its system
// window created when the object is first shown. Without a maker every call does nothing.
class BitmapWindowHost {
public:
    void Make(CComponentBase* owner, CScrollViewEx* canvas);
    // Creates the system window when needed, hands it the bitmap and shows it at rect.
    void Show(const RECT& rect, HBITMAP bitmap);
    void Hide();
    void Move(const RECT& rect);
    // A new bitmap for a shown window (null first, before the object frees the old one).
    void SetBitmap(HBITMAP bitmap);
    void SetDisplayModes(const PictureDisplayModes& modes);
    CWnd* Get() const;
    BitmapWindow* Window() const { return m_window.get(); }
    // The tile interface of a topic window, or nullptr.
    TopicTileWindow* Tile() const { return dynamic_cast<TopicTileWindow*>(m_window.get()); }

private:
    std::unique_ptr<BitmapWindow> m_window;
    CScrollViewEx* m_canvas = nullptr;
};
} // namespace kv
