/*
 * Builds the small courses that the editor tests draw, and reads the finished bitmaps back as
 * pixels. EditorCourse sets the page size and creates both screens; its Add methods create
 * objects, set them up and append them to a screen's list, whose order is the painting order.
 * DrawTarget supplies the bitmap to draw on, and Pixel and CompareWithReference inspect the result
 * through its cairo surface. The page size is shared by the whole process, so two courses of
 * different sizes should not be alive at once.
 */
#include "editor/EditorFixture.h"

#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/simple/ComponentButton.h"
#include "objects/simple/ComponentLine.h"
#include "objects/simple/ComponentShape.h"
#include "platform/gfx/Gdi.h"
#include "shell/CoursePage.h"

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

namespace kvtest {
EditorCourse::EditorCourse(int width, int height) {
    kv::SetCoursePageSize(width, height);
    doc.BackgroundScreen = new CMetaMPage(900, u"Background", u"", u"", 0, u"B1", 11, -1);
    screen = new CMetaMPage(1, u"Screen", u"banner", u"", 0, u"1", 2, -1);
}

// The content screen belongs to this class, while the background screen was handed to the document
// and is not deleted here. The base page size is put back so that the next test does not inherit a
// special one.
EditorCourse::~EditorCourse() {
    delete screen;
    kv::SetCoursePageSize(kv::kBasePageWidth, kv::kBasePageHeight);
}

// The returned pointer is for later changes such as moving the part; the screen's list holds the
// same object, so callers must not delete it while it is listed.
CComponentBackgroundImage* EditorCourse::AddBackgroundPart(int part, const CRect& rect, COLORREF fill) {
    auto* p = new CComponentBackgroundImage();
    p->SetPart(part);
    p->SetPosition(rect, FALSE);
    p->CreateFilledImage(fill, FALSE, CString(), FALSE);
    doc.BackgroundScreen->Components.AddTail(p);
    return p;
}

CComponentBase* EditorCourse::AddShape(CMetaMPage& on, int type, const CRect& rect, COLORREF fill) {
    CComponentShape* shape = nullptr;
    // Any type other than 10 gives an ellipse, not just 12.
    if (type == 10) {
        shape = new CComponentRectangle();
    } else {
        shape = new CComponentEllipse();
    }
    shape->SetPosition(rect, FALSE);
    shape->SetFilled(TRUE);
    shape->SetFillColour(fill);
    // Without an outline, the shape shows its fill colour alone.
    shape->SetOutlined(FALSE);
    on.Components.AddTail(shape);
    return shape;
}

CComponentBase* EditorCourse::AddLine(CMetaMPage& on, POINT start, POINT end, int width, COLORREF colour) {
    auto* line = new CComponentLine();
    line->SetPoints(start, end, TRUE);
    line->SetLineWidth(width);
    line->SetLineColour(colour);
    on.Components.AddTail(line);
    return line;
}

// The objects do not overlap, so a probe inside one cannot hit another. A second call would add a
// second set.
void EditorCourse::FillScreen() {
    AddShape(*screen, 10, CRect(100, 100, 400, 300), kRectangleFill);
    AddShape(*screen, 12, CRect(500, 200, 800, 500), kEllipseFill);
    AddLine(*screen, CPoint(100, 550), CPoint(900, 600), 6, kLineColour);
    auto* button = new CComponentButton();
    button->SetPosition(CRect(850, 50, 950, 120), FALSE);
    screen->Components.AddTail(button);
}

COLORREF Pixel(const CBitmap& bitmap, int x, int y) {
    cairo_surface_t* s = kv::gfx::BitmapSurface(bitmap);
    // The stride counts bytes and may exceed the width times 4, so the row is found with byte
    // arithmetic before the cast. The coordinates are not checked and must lie inside the bitmap.
    cairo_surface_flush(s);
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                        y * cairo_image_surface_get_stride(s));
    const uint32_t p = row[x];
    // Cairo keeps red in the high colour byte, COLORREF in the low one, so the channels are
    // repacked: 0xFFF0DCA0 becomes RGB(240, 220, 160). Alpha is dropped.
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

CSize SizeOf(const CBitmap& bitmap) {
    BITMAP bm{};
    if (bitmap.GetSafeHandle() == nullptr || bitmap.GetBitmap(&bm) == 0) {
        return CSize(0, 0);
    }
    return CSize(bm.bmWidth, bm.bmHeight);
}

DrawTarget::DrawTarget(int width, int height) {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    m_old = dc.SelectObject(&bitmap);
    // Must follow SelectObject, because the fill goes to whichever bitmap is selected.
    dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
}

DrawTarget::~DrawTarget() {
    // The bitmap member is destroyed after this body, and GDI requires that a bitmap is no longer
    // selected in a DC when it is deleted.
    dc.SelectObject(m_old);
}

std::string CompareWithReference(const CBitmap& bitmap, const std::string& name, int tolerance) {
    const std::string path = std::string(KV_EDITOR_REFERENCES) + "/" + name + ".png";
    cairo_surface_t* actual = kv::gfx::BitmapSurface(bitmap);
    if (actual == nullptr) {
        return "no bitmap";
    }
    cairo_surface_flush(actual);
    const char* update = std::getenv("KV_UPDATE_REFERENCES");
    if (update != nullptr && std::string(update) == "1") {
        cairo_surface_write_to_png(actual, path.c_str());
    }
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> expected(
        cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
    // Cairo reports a missing or unreadable file through the surface's status and does not return
    // null.
    if (cairo_surface_status(expected.get()) != CAIRO_STATUS_SUCCESS) {
        return "cannot read " + path;
    }
    const int w = cairo_image_surface_get_width(expected.get());
    const int h = cairo_image_surface_get_height(expected.get());
    const CSize size = SizeOf(bitmap);
    // Checked before the pixel loop, which takes its bounds from the reference and would otherwise
    // read outside a smaller bitmap.
    if (size.cx != w || size.cy != h) {
        std::ostringstream out;
        out << "size " << size.cx << "x" << size.cy << ", reference " << w << "x" << h;
        return out.str();
    }
    const unsigned char* data = cairo_image_surface_get_data(expected.get());
    const int stride = cairo_image_surface_get_stride(expected.get());
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const COLORREF a = Pixel(bitmap, x, y);
            const uint32_t e = row[x];
            const int dr = std::abs(static_cast<int>(GetRValue(a)) - static_cast<int>((e >> 16) & 0xFF));
            const int dg = std::abs(static_cast<int>(GetGValue(a)) - static_cast<int>((e >> 8) & 0xFF));
            const int db = std::abs(static_cast<int>(GetBValue(a)) - static_cast<int>(e & 0xFF));
            // Channels are judged one by one and the limit is inclusive: with a tolerance of 24,
            // 240 against 216 passes and 240 against 215 fails. The first mismatch, row by row
            // from the top, ends the comparison.
            if (dr > tolerance || dg > tolerance || db > tolerance) {
                std::ostringstream out;
                out << "pixel (" << x << ", " << y << ") is " << std::hex << a << ", reference "
                    << (e & 0xFFFFFF);
                return out.str();
            }
        }
    }
    return std::string();
}
} // namespace kvtest
