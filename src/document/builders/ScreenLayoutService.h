// What the builders ask of the Edit view's layout: the rectangle of a question-panel part or an
// activity heading, the banner layout before a "Print" button is placed, and the background
// screen drawn into a picture for publishing. The screen editor registers its own; until then a
// stand-in answers with a fixed layout of the base page scaled to the course page, and draws the
// background screen's objects itself.
#pragma once

#include "platform/base/core/Geometry.h"

#include <vector>

class CComponentBase;
class CKestrovaDoc;
class CxImage;

namespace kv {
class ScreenLayoutService {
public:
    virtual ~ScreenLayoutService() = default;
    // The rectangle a part of that number occupies on the present page layout; around holds the
    // parts the caller is replacing (they are off the screen while it asks).
    virtual CRect PartRectangle(int part, const std::vector<CComponentBase*>& around) = 0;
    // Lays out the banner and its buttons for the current page size.
    virtual void LayOutBanner() = 0;
    // Draws the document's background screen into out, the course page size: the course
    // background colour, then its objects bottom first. The publish form leaves out the parts the
    // published page draws itself (codes 0 to 8, 13, 14, 17, 18, 19 and 32); the popup form leaves
    // out 10, 11 and 16 as well. FALSE, out untouched, when there is no background screen or
    // nothing can draw it.
    virtual bool RenderBackground(const CKestrovaDoc& doc, bool popupForm, bool publishForm,
                                  CxImage& out) = 0;
};

// The registered layout, or the stand-in.
ScreenLayoutService& GetScreenLayoutService();
// Registers a layout (nullptr: the stand-in again); returns the one replaced (nullptr for the
// stand-in).
ScreenLayoutService* SetScreenLayoutService(ScreenLayoutService* service);

// The stand-in's rectangle of a part at the current page size (empty for a number it has none for).
CRect StandInPartRectangle(int part);
// True for a background part code that the form of the render leaves out.
bool BackgroundPartLeftOut(int code, bool popupForm, bool publishForm);
} // namespace kv
