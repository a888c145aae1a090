/*
 * Shows a sheet of speech bubbles and turns a mouse release on one of them into a shape number.
 * The dialog attaches the picker window to its picture control, and the picker shows a bitmap
 * through a child static and passes clicks back in dialog coordinates. Moving the pointer swaps in
 * the bitmap for the bubble beneath it, while a release over a bubble stores the shape and closes
 * the dialog.
 */
#include "dialogs/graphics/DlgSpeechBubbleShape.h"

#include "dialogs/layout/BubbleShapePicker.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kSpeechBubbleShapeItems[] = {
    {DlgItemKind::LText, IDC_BUBBLE_PICTURE, "", 0, 0, 142, 110},
    {DlgItemKind::PushButton, IDC_BUBBLE_NONE, "None", 22, 114, 46, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 74, 114, 46, 14, WS_TABSTOP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_SPEECH_BUBBLE_SHAPE, "Select speech bubble shape",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 142, 132, "MS Shell Dlg", 8,
                   kSpeechBubbleShapeItems);

BEGIN_MESSAGE_MAP(CWndPickerImage, CWnd)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CWndPickerImage::~CWndPickerImage() {
    if (m_bitmap != nullptr) {
        ::DeleteObject(m_bitmap);
    }
}

// The window must already be attached, since the child static takes its size from this client
// area.
BOOL CWndPickerImage::CreatePicture(CWnd* owner) {
    m_owner = owner;
    CRect client;
    GetClientRect(&client);
    m_picture.Create(u"picture", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, client, this, 1);
    return TRUE;
}

void CWndPickerImage::SetBitmap(HBITMAP bitmap) {
    // Setting the same handle again must not delete it, as it is about to be shown.
    if (m_bitmap != nullptr && m_bitmap != bitmap) {
        ::DeleteObject(m_bitmap);
    }
    m_bitmap = bitmap;
    if (m_picture.m_hWnd != nullptr) {
        m_picture.SetImage(bitmap);
        m_picture.Invalidate();
    }
    if (m_hWnd != nullptr) {
        Invalidate();
    }
}

void CWndPickerImage::ForwardToOwner(UINT message, UINT flags, CPoint point) {
    CWnd* target = m_owner != nullptr ? m_owner : GetParent();
    if (target == nullptr) {
        return;
    }
    // The point arrives relative to the picker, while the owner tests it in its own coordinates.
    // With the picker 12 pixels in from the owner's left edge, x 30 becomes 42.
    MapWindowPoints(target, &point, 1);
    target->SendMessage(message, flags, MAKELPARAM(point.x, point.y));
}

void CWndPickerImage::OnLButtonDown(UINT flags, CPoint point) {
    ForwardToOwner(WM_LBUTTONDOWN, flags, point);
}
void CWndPickerImage::OnLButtonUp(UINT flags, CPoint point) {
    ForwardToOwner(WM_LBUTTONUP, flags, point);
}

BEGIN_MESSAGE_MAP(CDlgSpeechBubbleShape, CDialog)
ON_BN_CLICKED(IDC_BUBBLE_NONE, &CDlgSpeechBubbleShape::OnNone)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_PAINT()
END_MESSAGE_MAP()

CDlgSpeechBubbleShape::CDlgSpeechBubbleShape(CWnd* pParent) : CDialog(IDD_SPEECH_BUBBLE_SHAPE, pParent) {}

void CDlgSpeechBubbleShape::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BUBBLE_PICTURE, m_wndPicker);
}

BOOL CDlgSpeechBubbleShape::OnInitDialog() {
    // The base call has to come first: it runs the data exchange that attaches m_wndPicker.
    CDialog::OnInitDialog();
    m_wndPicker.CreatePicture(this);
    ShowHighlight(kv::BubbleShapeHighlight(m_nShape));
    return TRUE;
}

void CDlgSpeechBubbleShape::ShowHighlight(UINT bitmap) {
    // Moves within one bubble end here, without loading its bitmap again.
    if (bitmap == m_shown) {
        return;
    }
    HBITMAP loaded = kv::gfx::LoadBitmapResource(bitmap);
    m_shown = bitmap;
    m_wndPicker.SetBitmap(loaded);
}

void CDlgSpeechBubbleShape::OnMouseMove(UINT, CPoint point) {
    const int shape = kv::BubbleShapeAt(point);
    // A negative shape means no bubble, so the last highlight stays.
    if (shape >= 0) {
        ShowHighlight(kv::BubbleShapeHighlight(shape));
    }
}

void CDlgSpeechBubbleShape::OnLButtonUp(UINT, CPoint point) {
    const int shape = kv::BubbleShapeAt(point);
    if (shape >= 0) {
        m_nShape = shape;
        EndDialog(IDOK);
    }
}

void CDlgSpeechBubbleShape::OnNone() {
    // Closes with IDOK, so the opener sees "None" as a choice and not as a cancel.
    m_nShape = kv::kBubbleShapeNone;
    EndDialog(IDOK);
}

void CDlgSpeechBubbleShape::OnPaint() {
    // Constructing and destroying the paint DC validates the window; without it Windows would keep
    // sending WM_PAINT.
    CPaintDC dc(this);
}
