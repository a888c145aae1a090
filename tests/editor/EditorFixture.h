// Courses for the editor core tests: a background screen (background picture, top bar, Next
// button) and a content screen with a rectangle, an ellipse, a line and a button, made with the
// object kinds directly; bitmaps read back as pixels and compared with reference pictures.
#pragma once

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"

#include <string>

class CComponentBackgroundImage;
class CComponentBase;

namespace kvtest {
constexpr COLORREF kBackgroundFill = RGB(240, 220, 160);
constexpr COLORREF kTopBarFill = RGB(40, 60, 140);
constexpr COLORREF kNextFill = RGB(0, 160, 0);
constexpr COLORREF kRectangleFill = RGB(220, 30, 30);
constexpr COLORREF kEllipseFill = RGB(30, 30, 220);
constexpr COLORREF kLineColour = RGB(0, 130, 0);
constexpr COLORREF kButtonFill = RGB(250, 0, 250);

class EditorCourse {
public:
    explicit EditorCourse(int width = 1008, int height = 680);
    ~EditorCourse();
    EditorCourse(const EditorCourse&) = delete;
    EditorCourse& operator=(const EditorCourse&) = delete;

    // A background part with a filled picture.
    CComponentBackgroundImage* AddBackgroundPart(int part, const CRect& rect, COLORREF fill);
    // A filled rectangle (10) or ellipse (12) without outline.
    CComponentBase* AddShape(CMetaMPage& screen, int type, const CRect& rect, COLORREF fill);
    CComponentBase* AddLine(CMetaMPage& screen, POINT start, POINT end, int width, COLORREF colour);
    // The content screen: rectangle (100, 100, 400, 300), ellipse (500, 200, 800, 500), a line from
    // (100, 550) to (900, 600) 6 pixels wide, and a button at (850, 50, 950, 120).
    void FillScreen();

    CKestrovaDoc doc;
    CMetaMPage* screen = nullptr; // owned
};

// A bitmap's pixel.
COLORREF Pixel(const CBitmap& bitmap, int x, int y);
CSize SizeOf(const CBitmap& bitmap);
// A memory DC with a white bitmap of the size selected, for the renderers that draw into a DC.
class DrawTarget {
public:
    DrawTarget(int width, int height);
    ~DrawTarget();
    DrawTarget(const DrawTarget&) = delete;
    DrawTarget& operator=(const DrawTarget&) = delete;
    CDC dc;
    CBitmap bitmap;

private:
    CBitmap* m_old = nullptr;
};

// Compares the bitmap with tests/editor/reference/<name>.png: same size, every pixel's channels
// within tolerance; "" when equal, else what differs. KV_UPDATE_REFERENCES=1 writes the reference.
std::string CompareWithReference(const CBitmap& bitmap, const std::string& name, int tolerance = 24);
} // namespace kvtest
