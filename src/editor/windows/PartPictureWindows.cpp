#include "editor/windows/PartPictureWindows.h"

#include "document/KestrovaDoc.h"
#include "editor/PictureRules.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "objects/pictures/ComponentMagnifier.h"
#include "objects/pictures/PictureDisplay.h"
#include "platform/base/TextNumbers.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Paint.h"
#include "platform/ui/WindowStyles.h"
#include "shell/CoursePage.h"
#include "shell/Scaling.h"

namespace {
constexpr int kPpwPictureControlId = 1;
constexpr int kPpwOutlinePart = 9; // the outline label of the background screen

CEditWindow::Kind PpwPartKind(bool rightButtonProperties) {
    CEditWindow::Kind kind;
    kind.forwarded = CEditWindow::kForwardAll;
    kind.moveResize = CEditWindow::Placement::Size;
    kind.properties = rightButtonProperties ? CEditWindow::Placement::Size : CEditWindow::Placement::None;
    kind.arrowKeys = true;
    return kind;
}

CSize PpwBitmapSize(HBITMAP bitmap) {
    BITMAP bm{};
    if (bitmap == nullptr || ::GetObject(kv::gdi::ToObj(bitmap), sizeof bm, &bm) == 0) {
        return CSize(0, 0);
    }
    return CSize(bm.bmWidth, bm.bmHeight);
}

// The bitmap at its natural size at (x, y); with transparentWhite its white pixels left out.
void PpwCopyBitmap(CDC* dc, HBITMAP bitmap, int x, int y, bool transparentWhite = false) {
    const CSize size = PpwBitmapSize(bitmap);
    CDC memory;
    if (size.cx <= 0 || size.cy <= 0 || !memory.CreateCompatibleDC(dc)) {
        return;
    }
    HGDIOBJ old = memory.SelectObject(kv::gdi::ToObj(bitmap));
    if (transparentWhite) {
        dc->TransparentBlt(x, y, size.cx, size.cy, &memory, 0, 0, size.cx, size.cy, RGB(255, 255, 255));
    } else {
        dc->BitBlt(x, y, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
    }
    memory.SelectObject(old);
}

void PpwStretchBitmap(CDC* dc, HBITMAP bitmap, const CRect& rect) {
    const CSize size = PpwBitmapSize(bitmap);
    CDC memory;
    if (size.cx <= 0 || size.cy <= 0 || !memory.CreateCompatibleDC(dc)) {
        return;
    }
    HGDIOBJ old = memory.SelectObject(kv::gdi::ToObj(bitmap));
    const int mode = dc->SetStretchBltMode(COLORONCOLOR);
    dc->StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, size.cx, size.cy, SRCCOPY);
    dc->SetStretchBltMode(mode);
    memory.SelectObject(old);
}

// Copies of the bitmap from the device context's origin, one bitmap apart, while the copy's corner
// lies inside the area.
void PpwTileBitmap(CDC* dc, HBITMAP bitmap, const CSize& area) {
    const CSize size = PpwBitmapSize(bitmap);
    if (size.cx <= 0 || size.cy <= 0) {
        return;
    }
    for (int y = 0; y < area.cy; y += size.cy) {
        for (int x = 0; x < area.cx; x += size.cx) {
            PpwCopyBitmap(dc, bitmap, x, y);
        }
    }
}

// Navigation buttons and the Done and Print pictures: drawn with white transparent.
bool PpwTransparentPart(int part) { return (part >= 0 && part <= 8) || part == 24 || part == 30; }
} // namespace

// The shared picture control.

BEGIN_MESSAGE_MAP(CPictureControlWindow, CEditWindow)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CPictureControlWindow::CPictureControlWindow(CComponentBase* object, const Kind& kind)
    : CObjectEditWindow<kv::BitmapWindow>(object, kind) {}

CPictureControlWindow::~CPictureControlWindow() {
    if (m_picture.m_hWnd) {
        m_picture.SetImage(nullptr);
    }
}

BOOL CPictureControlWindow::CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) {
    if (!CreateOnCanvas(parent, rect, topmost)) {
        return FALSE;
    }
    CRect client;
    GetClientRect(&client);
    m_picture.Create(u"picture", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, client, this, kPpwPictureControlId);
    PrepareControl();
    m_picture.SetImage(m_bitmap);
    return TRUE;
}

void CPictureControlWindow::SetPictureBitmap(HBITMAP bitmap) {
    m_bitmap = bitmap;
    if (m_picture.m_hWnd) {
        PrepareControl();
        m_picture.SetImage(bitmap);
        m_picture.Invalidate(TRUE);
    }
    if (m_hWnd) {
        Invalidate(TRUE);
    }
}

CKestrovaDoc* CPictureControlWindow::Course() const {
    return m_pCanvas != nullptr && m_pCanvas->GetEditView() != nullptr ? m_pCanvas->GetEditView()->GetCourse() : nullptr;
}

void CPictureControlWindow::OnSize(UINT nType, int cx, int cy) {
    CEditWindow::OnSize(nType, cx, cy);
    if (m_picture.m_hWnd) {
        m_picture.MoveWindow(0, 0, cx, cy, TRUE);
        m_picture.Invalidate(TRUE);
    }
}

// A part of the background screen.

BEGIN_MESSAGE_MAP(CWndBackgroundImage, CPictureControlWindow)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CWndBackgroundImage::CWndBackgroundImage(CComponentBase* object) : CPictureControlWindow(object, PpwPartKind(false)) {}

int CWndBackgroundImage::PartCode() const {
    const auto* part = dynamic_cast<const CComponentBackgroundImage*>(m_pObject);
    return part != nullptr ? part->GetPartNumber() : -1;
}

bool CWndBackgroundImage::CanNudge() const {
    if (const auto* part = dynamic_cast<const CComponentBackgroundImage*>(m_pObject)) {
        return part->IsMovable() != FALSE;
    }
    if (const auto* composed = dynamic_cast<const CComponentComposeImage*>(m_pObject)) {
        return composed->IsMovable() != FALSE;
    }
    return false;
}

void CWndBackgroundImage::PrepareControl() {
    m_picture.SetStretch(m_nStretch != 0 ? TRUE : FALSE);
    m_picture.m_tile = m_nTile != 0 ? TRUE : FALSE;
    if (PpwTransparentPart(PartCode())) {
        m_picture.m_transparent = TRUE;
    }
    // The course name is painted by the window itself.
    if (m_picture.m_hWnd && PartCode() == CComponentBackgroundImage::kCourseName) {
        m_picture.ShowWindow(SW_HIDE);
    }
}

CString CWndBackgroundImage::CourseNameText() const {
    const CKestrovaDoc* course = Course();
    return kv::editor::ShownCourseName(course != nullptr ? course->CourseName : CString());
}

int CWndBackgroundImage::CourseNameWeight() const {
    const CKestrovaDoc* course = Course();
    return kv::editor::CourseNameWeight(course != nullptr ? course->FontWeight[1] : CString());
}

void CWndBackgroundImage::DrawCourseName(CDC& dc, CPoint at, const CString& suffix) const {
    const CKestrovaDoc* course = Course();
    CString face = u"Arial";
    int points = 36;
    COLORREF colour = 0;
    if (course != nullptr) {
        face = course->FontName[1];
        points = kv::LeadingInt(course->FontSizePoints[1]);
        colour = course->FontColor[1];
    }
    CFont font;
    font.CreateFont(-MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, CourseNameWeight(), FALSE, FALSE, FALSE,
                    DEFAULT_CHARSET, OUT_TT_PRECIS, 0, CLEARTYPE_QUALITY, 0, face.Left(31));
    CFont* old = dc.SelectObject(&font);
    const int mode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(colour);
    dc.TextOut(at.x, at.y, CourseNameText() + suffix);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(mode);
    dc.SelectObject(old);
}

void CWndBackgroundImage::OnPaint() {
    CPaintDC dc(this);
    if (PartCode() == CComponentBackgroundImage::kCourseName) {
        DrawCourseName(dc, CPoint(0, 0), u"  ");
    }
}

void CWndBackgroundImage::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc == nullptr) {
        return;
    }
    if (m_bSolidFill) {
        CBrush brush;
        brush.CreateSolidBrush(m_crBackground);
        CBrush* old = dc->SelectObject(&brush);
        dc->Rectangle(&rect);
        dc->SelectObject(old);
        return;
    }
    const int part = PartCode();
    if (part == CComponentBackgroundImage::kCourseName) {
        DrawCourseName(*dc, rect.TopLeft(), CString());
        return;
    }
    if (part == kPpwOutlinePart) {
        const CKestrovaDoc* course = Course();
        CFont font;
        const CString face = course != nullptr ? course->FontName[2] : CString(u"Arial");
        const int points = course != nullptr ? kv::LeadingInt(course->FontSizePoints[2]) : 10;
        font.CreateFont(-static_cast<int>(static_cast<float>(points) * kv::GetMaxScale()), 0, 0, 0, 700, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_TT_PRECIS, 0, CLEARTYPE_QUALITY, 0, face.Left(31));
        CFont* old = dc->SelectObject(&font);
        const int mode = dc->SetBkMode(TRANSPARENT);
        const COLORREF oldColour = dc->SetTextColor(course != nullptr ? course->FontColor[2] : 0);
        dc->TextOut(rect.left, rect.top, course != nullptr ? course->OutlineLabel : CString(u"OUTLINE"));
        dc->SetTextColor(oldColour);
        dc->SetBkMode(mode);
        dc->SelectObject(old);
        return;
    }
    if (m_bitmap == nullptr) {
        return;
    }
    const CSize size = PpwBitmapSize(m_bitmap);
    if (m_nStretch != 0) {
        PpwStretchBitmap(dc, m_bitmap, rect);
    } else if (m_nCentre != 0) {
        const CPoint c = rect.CenterPoint();
        PpwCopyBitmap(dc, m_bitmap, c.x - size.cx / 2, c.y - size.cy / 2);
    } else if (m_nTile != 0) {
        PpwTileBitmap(dc, m_bitmap, rect.Size());
    } else {
        PpwCopyBitmap(dc, m_bitmap, rect.left, rect.top, PpwTransparentPart(part));
    }
}

// A composed question-screen picture.

CWndComposeImage::CWndComposeImage(CComponentBase* object) : CPictureControlWindow(object, PpwPartKind(false)) {}

bool CWndComposeImage::CanNudge() const {
    const auto* composed = dynamic_cast<const CComponentComposeImage*>(m_pObject);
    return composed != nullptr && composed->IsMovable() != FALSE;
}

void CWndComposeImage::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc == nullptr || m_bitmap == nullptr) {
        return;
    }
    const CSize size = PpwBitmapSize(m_bitmap);
    if (m_nStretch != 0) {
        PpwStretchBitmap(dc, m_bitmap, rect);
    } else if (m_nCentre != 0) {
        const CPoint c = rect.CenterPoint();
        PpwCopyBitmap(dc, m_bitmap, c.x - size.cx / 2, c.y - size.cy / 2);
    } else if (m_nTile != 0) {
        // The whole page from the origin, not only the picture's rectangle.
        PpwTileBitmap(dc, m_bitmap, CSize(kv::GetCoursePageWidth(), kv::GetCoursePageHeight()));
    } else {
        PpwCopyBitmap(dc, m_bitmap, rect.left, rect.top);
    }
}

// A magnifier lens.

BEGIN_MESSAGE_MAP(WndMagnifier, CPictureControlWindow)
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

WndMagnifier::WndMagnifier(CComponentBase* object) : CPictureControlWindow(object, PpwPartKind(true)) {}

void WndMagnifier::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc != nullptr && m_bitmap != nullptr) {
        PpwStretchBitmap(dc, m_bitmap, rect);
    }
}

void WndMagnifier::OnRButtonDown(UINT /*nFlags*/, CPoint /*point*/) { OnProperties(); }
