/*
 * Shows a page object's bitmap in a child picture control that fills the edit window, and draws
 * the same picture straight into a device context for previews. The base class creates the
 * control, hands it new bitmaps and keeps it at the client size; PrepareControl runs before
 * SetImage so that a subclass can set the control's modes first. The background window paints the
 * course name itself and, in previews, chooses between a solid fill, that name, the outline label
 * and the picture. Bitmaps are borrowed from the object and have to outlive their use here.
 */
#include "editor/windows/PartPictureWindows.h"

#include "document/CoursePictures.h"
#include "document/KestrovaDoc.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "objects/pictures/ComponentMagnifier.h"
#include "objects/pictures/PartPainting.h"
#include "platform/base/strings/TextNumbers.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/CoursePage.h"
#include "shell/Scaling.h"

namespace {
constexpr int kPpwPictureControlId = 1;
constexpr int kPpwOutlinePart = 9; // the outline label of the background screen

// With false, Properties gets no placement, and ShowWindowProperties then does nothing. Only the
// magnifier passes true.
CEditWindow::Kind PpwPartKind(bool rightButtonProperties) {
    CEditWindow::Kind kind;
    kind.forwarded = CEditWindow::kForwardAll;
    kind.moveResize = CEditWindow::Placement::Size;
    kind.properties = rightButtonProperties ? CEditWindow::Placement::Size : CEditWindow::Placement::None;
    kind.arrowKeys = true;
    return kind;
}

kv::PictureDisplayModes PpwModes(int stretch, int centre, int tile) {
    kv::PictureDisplayModes modes;
    modes.Stretch = stretch;
    modes.Centre = centre;
    modes.Tile = tile;
    return modes;
}
} // namespace

// The shared picture control.

BEGIN_MESSAGE_MAP(CPictureControlWindow, CEditWindow)
ON_WM_SIZE()
END_MESSAGE_MAP()

CPictureControlWindow::CPictureControlWindow(CComponentBase* object, const Kind& kind)
    : CObjectEditWindow<kv::BitmapWindow>(object, kind) {}

// The control lets go of the bitmap before m_picture is destroyed, because the handle belongs to
// the object.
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
    m_picture.Create(u"picture", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, client, this,
                     kPpwPictureControlId);
    // A bitmap set before creation was only stored in m_bitmap; it reaches the control here, once
    // the modes are in place.
    PrepareControl();
    m_picture.SetImage(m_bitmap);
    return TRUE;
}

// Can be called before or after creation. The handle is kept, not copied, and DrawPreview reads it
// again later, so the object must pass a new handle or null before it deletes the bitmap.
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

// Null while the window has no canvas or the canvas has no edit view, so callers need a fallback.
CKestrovaDoc* CPictureControlWindow::Course() const {
    return m_pCanvas != nullptr && m_pCanvas->GetEditView() != nullptr ? m_pCanvas->GetEditView()->GetCourse()
                                                                       : nullptr;
}

void CPictureControlWindow::OnSize(UINT nType, int cx, int cy) {
    CEditWindow::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the window itself is being created, before the control exists.
    if (m_picture.m_hWnd) {
        m_picture.MoveWindow(0, 0, cx, cy, TRUE);
        m_picture.Invalidate(TRUE);
    }
}

// A part of the background screen.

BEGIN_MESSAGE_MAP(CWndBackgroundImage, CPictureControlWindow)
ON_WM_PAINT()
END_MESSAGE_MAP()

CWndBackgroundImage::CWndBackgroundImage(CComponentBase* object)
    : CPictureControlWindow(object, PpwPartKind(false)) {}

// Gives -1 when the object is not a background part, which can happen because CanNudge also
// accepts a composed picture here.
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

// Before creation the modes are only stored, and CreateObjectWindow applies them through
// PrepareControl. Centre is not passed to the control; it is used by DrawPreview.
void CWndBackgroundImage::SetDisplayModes(const kv::PictureDisplayModes& modes) {
    m_nStretch = modes.Stretch;
    m_nCentre = modes.Centre;
    m_nTile = modes.Tile;
    if (m_picture.m_hWnd) {
        PrepareControl();
        m_picture.Invalidate(TRUE);
    }
}

void CWndBackgroundImage::PrepareControl() {
    m_picture.SetStretch(m_nStretch != 0 ? TRUE : FALSE);
    m_picture.m_tile = m_nTile != 0 ? TRUE : FALSE;
    if (CComponentBackgroundImage::IsWhiteTransparentPart(PartCode())) {
        m_picture.m_transparent = TRUE;
    }
    // The course name is painted by the window itself.
    if (m_picture.m_hWnd && PartCode() == CComponentBackgroundImage::kCourseName) {
        // The control is created visible and fills the client area, so it would cover the text
        // that OnPaint draws.
        m_picture.ShowWindow(SW_HIDE);
    }
}

kv::CourseNameLook CWndBackgroundImage::NameLook() const {
    const CKestrovaDoc* course = Course();
    return course != nullptr ? kv::CourseNameLookOf(*course) : kv::CourseNameLook{};
}

CString CWndBackgroundImage::CourseNameText() const {
    return kv::ShownCourseName(NameLook().Name);
}

int CWndBackgroundImage::CourseNameWeight() const {
    return kv::CourseNameWeight(NameLook().Weight);
}

void CWndBackgroundImage::OnPaint() {
    // Made for every part, even where nothing is drawn: it validates the update region, without
    // which WM_PAINT would keep coming back. The other parts are shown by the child control.
    CPaintDC dc(this);
    if (PartCode() == CComponentBackgroundImage::kCourseName) {
        kv::PaintCourseName(dc, CPoint(0, 0), NameLook(), u"  ");
    }
}

void CWndBackgroundImage::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc == nullptr) {
        return;
    }
    // The solid fill is tested first and so wins over the name, the label and the picture.
    if (m_bSolidFill) {
        CBrush brush;
        brush.CreateSolidBrush(m_crBackground);
        CBrush* old = dc->SelectObject(&brush);
        dc->Rectangle(&rect);
        // The old brush goes back before the local one is destroyed, since a GDI object must not
        // be deleted while selected.
        dc->SelectObject(old);
        return;
    }
    const int part = PartCode();
    if (part == CComponentBackgroundImage::kCourseName) {
        kv::PaintCourseName(*dc, rect.TopLeft(), NameLook());
        return;
    }
    if (part == kPpwOutlinePart) {
        const CKestrovaDoc* course = Course();
        CFont font;
        const CString face = course != nullptr ? course->FontName[2] : CString(u"Arial");
        const int points = course != nullptr ? kv::LeadingInt(course->FontSizePoints[2]) : 10;
        // The negative height asks for character height rather than cell height, and the cast
        // drops the fraction: 11 points at a scale of 1.5 give 16.5, so -16. The face is cut to 31
        // characters because a GDI face name holds 32 with its terminator.
        font.CreateFont(-static_cast<int>(static_cast<float>(points) * kv::GetMaxScale()), 0, 0, 0, 700,
                        FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, 0, CLEARTYPE_QUALITY, 0,
                        face.Left(31));
        CFont* old = dc->SelectObject(&font);
        const int mode = dc->SetBkMode(TRANSPARENT);
        const COLORREF oldColour = dc->SetTextColor(course != nullptr ? course->FontColor[2] : 0);
        dc->TextOut(rect.left, rect.top, course != nullptr ? course->OutlineLabel : CString(u"OUTLINE"));
        // The caller's context gets its colour, mode and font back, and the local font is free to
        // be deleted.
        dc->SetTextColor(oldColour);
        dc->SetBkMode(mode);
        dc->SelectObject(old);
        return;
    }
    // The area passed is the part's own size, whereas the composed picture passes the whole page.
    kv::PaintPictureByModes(*dc, m_bitmap, rect, PpwModes(m_nStretch, m_nCentre, m_nTile), rect.Size(),
                            CComponentBackgroundImage::IsWhiteTransparentPart(part));
}

// A composed question-screen picture.

CWndComposeImage::CWndComposeImage(CComponentBase* object)
    : CPictureControlWindow(object, PpwPartKind(false)) {}

bool CWndComposeImage::CanNudge() const {
    const auto* composed = dynamic_cast<const CComponentComposeImage*>(m_pObject);
    return composed != nullptr && composed->IsMovable() != FALSE;
}

// PrepareControl keeps its empty default in this class, so the three modes are applied here and
// not to the child control.
void CWndComposeImage::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc != nullptr) {
        // Tiles cover the whole page from the origin, not only the picture's rectangle.
        kv::PaintPictureByModes(*dc, m_bitmap, rect, PpwModes(m_nStretch, m_nCentre, m_nTile),
                                CSize(kv::GetCoursePageWidth(), kv::GetCoursePageHeight()), false);
    }
}

// A magnifier lens.

BEGIN_MESSAGE_MAP(WndMagnifier, CPictureControlWindow)
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

WndMagnifier::WndMagnifier(CComponentBase* object) : CPictureControlWindow(object, PpwPartKind(true)) {}

// The lens picture is stretched to the rectangle whatever its own size.
void WndMagnifier::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc != nullptr) {
        kv::PaintPictureByModes(*dc, m_bitmap, rect, PpwModes(1, 0, 0), rect.Size(), false);
    }
}

// The press is not passed on to the base class's handler.
void WndMagnifier::OnRButtonDown(UINT /*nFlags*/, CPoint /*point*/) {
    OnProperties();
}
