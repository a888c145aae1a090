/*
 * Saves a picture of a course screen as a JPEG file. The drawing is left to a renderer registered
 * beforehand through SetScreenRenderer; until one is set, SavePageScreenshot returns FALSE. The
 * renderer also supplies the screen type that decides the picture's size.
 */
#include "shell/Screenshot.h"

#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/gfx/Gdi.h"
#include "platform/image/CxImage.h"
#include "shell/CoursePage.h"

namespace kv {
namespace {
ScreenRenderer*& Registered() {
    static ScreenRenderer* renderer = nullptr;
    return renderer;
}
} // namespace

ScreenRenderer* GetScreenRenderer() {
    return Registered();
}

// Returns the renderer it replaces, so a caller can put that one back; neither is deleted here.
ScreenRenderer* SetScreenRenderer(ScreenRenderer* renderer) {
    ScreenRenderer* previous = Registered();
    Registered() = renderer;
    return previous;
}

CSize ScreenshotSize(int screenType) {
    if (screenType == 3 || screenType == 10 || screenType == 12) {
        return CSize(kBasePageWidth, kBasePageHeight);
    }
    return CSize(GetCoursePageWidth(), GetCoursePageHeight());
}

CString ScreenshotFileName(const CString& path, int n) {
    if (path.IsEmpty()) {
        return CString::Formatted("%sSavedScreenshot%d.jpg", PathWithSeparator(GetTempFolder()), n);
    }
    const int dot = path.ReverseFind(u'.');
    // A full stop before the last separator belongs to a folder name, so "a.b/c" counts as having
    // no extension and gives an empty name.
    if (dot < 0 || dot < path.ReverseFind(u'/')) {
        return CString();
    }
    return path.Left(dot) + ".jpg";
}

BOOL SavePageScreenshot(const CMetaMPage* screen, CString& path, int n) {
    ScreenRenderer* renderer = GetScreenRenderer();
    if (!screen || !renderer) {
        return FALSE;
    }
    const CString file = ScreenshotFileName(path, n);
    if (file.IsEmpty()) {
        return FALSE;
    }
    const CSize size = ScreenshotSize(renderer->GetScreenType(*screen));
    HBITMAP bitmap = renderer->RenderScreenBitmap(*screen, size.cx, size.cy);
    if (!bitmap) {
        return FALSE;
    }
    CxImage image;
    const bool saved = image.CreateFromHBITMAP(bitmap) && image.Save(file, CXIMAGE_FORMAT_JPG);
    // Released before the result is tested, so a failed save does not leak the bitmap.
    DeleteObject(bitmap);
    if (!saved) {
        return FALSE;
    }
    // The caller's path changes only after a successful save.
    path = file;
    return TRUE;
}
} // namespace kv
