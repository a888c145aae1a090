// Pictures of whole screens saved as JPEG files. Rendering a screen is the screen editor's work,
// reached through ScreenRenderer, which the editor registers; the image toolkit saves the JPEG
// file with its default quality.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

class CMetaMPage;

namespace kv {
class ScreenRenderer {
public:
    virtual ~ScreenRenderer() = default;
    // The screen's type code.
    virtual int GetScreenType(const CMetaMPage& screen) = 0;
    // A new bitmap of width x height with the screen drawn as the canvas draws it (the caller
    // owns it); nullptr on failure.
    virtual HBITMAP RenderScreenBitmap(const CMetaMPage& screen, int width, int height) = 0;
};

// The registered renderer, or nullptr.
ScreenRenderer* GetScreenRenderer();
// Registers a renderer (nullptr removes it); returns the one replaced.
ScreenRenderer* SetScreenRenderer(ScreenRenderer* renderer);

// The size of a screen's picture: the course page size, but the base page size for question
// (3), activity (10) and branching question (12) screens.
CSize ScreenshotSize(int screenType);
// The file a screenshot is saved as: "SavedScreenshot<n>.jpg" in the system's temporary folder
// for an empty path; the path up to the last full stop of its file name followed by ".jpg"; ""
// (nothing is saved) for a path whose file name holds no full stop.
CString ScreenshotFileName(const CString& path, int n);
// Renders the screen and saves it as JPEG under ScreenshotFileName; on success the path names the
// file written and the result is TRUE. A null screen, a path without an extension, a missing
// renderer, or a failed rendering or save leave the path unchanged: FALSE.
BOOL SavePageScreenshot(const CMetaMPage* screen, CString& path, int n);
} // namespace kv
