// Bitmap buttons, the feature pack's buttons and its colour button.
#include "platform/ui/controls/FeatureButtons.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/controls/ColourPalette.h"
#include "platform/ui/controls/ToolTip.h"
#include "platform/ui/window/NativePeer.h"
#include "platform/ui/window/Paint.h"

// Gives push buttons pictures, colours and a palette. CBitmapButton is owner drawn and paints one
// of up to four bitmaps by state. CMFCButton works in two modes: its setters store a value and
// call UpdateLook, which asks DrawsItself whether the toolkit's button will do or DrawItem must
// paint. CMFCColorButton stays with the toolkit's button and hands it a swatch bitmap, remade
// whenever a colour changes. Values set before there is a window are only stored;
// PreSubclassWindow applies them once the handle exists.
IMPLEMENT_DYNAMIC(CBitmapButton, CButton)
IMPLEMENT_DYNAMIC(CMFCButton, CButton)
IMPLEMENT_DYNAMIC(CMFCColorButton, CMFCButton)

namespace {
// Marks a colour as not set. RGB() leaves the top byte zero, so no real colour, black included,
// can equal it.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);

// Gives 0 by 0 for a null handle or one GetObject rejects; callers take a zero width as "no
// picture".
CSize BitmapSize(HBITMAP b) {
    BITMAP bm{};
    if (!b || !GetObject(kv::gdi::ToObj(b), sizeof(bm), &bm)) {
        return CSize(0, 0);
    }
    return CSize(bm.bmWidth, bm.bmHeight);
}

// Copies the bitmap at its own size, without scaling or transparency. A null DC or an empty bitmap
// draws nothing.
void DrawBitmap(CDC* dc, HBITMAP b, int x, int y) {
    CSize size = BitmapSize(b);
    if (!dc || size.cx <= 0) {
        return;
    }
    CDC mem;
    if (!mem.CreateCompatibleDC(dc)) {
        return;
    }
    // The former bitmap goes back in after the copy, so that b is no longer selected when mem is
    // destroyed.
    CBitmap* old = mem.SelectObject(CBitmap::FromHandle(b));
    dc->BitBlt(x, y, size.cx, size.cy, &mem, 0, 0, SRCCOPY);
    mem.SelectObject(old);
}
} // namespace

// CBitmapButton.
BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel,
                                UINT nIDBitmapResourceFocus, UINT nIDBitmapResourceDisabled) {
    // All four are emptied first: a second call with fewer ids must not leave pictures of the
    // earlier set behind, and a failed up picture leaves none at all.
    for (CBitmap* b : {&m_bitmap, &m_bitmapSel, &m_bitmapFocus, &m_bitmapDisabled}) {
        b->DeleteObject();
    }
    if (!m_bitmap.LoadBitmap(nIDBitmapResource)) {
        return FALSE;
    }
    // The other pictures are optional. A failed load here doesn't change the result, because
    // DrawItem passes over a state without a picture.
    if (nIDBitmapResourceSel) {
        m_bitmapSel.LoadBitmap(nIDBitmapResourceSel);
    }
    if (nIDBitmapResourceFocus) {
        m_bitmapFocus.LoadBitmap(nIDBitmapResourceFocus);
    }
    if (nIDBitmapResourceDisabled) {
        m_bitmapDisabled.LoadBitmap(nIDBitmapResourceDisabled);
    }
    if (m_hWnd) {
        Invalidate();
    }
    return TRUE;
}

BOOL CBitmapButton::AutoLoad(UINT nID, CWnd* pParent) {
    if (!SubclassDlgItem(nID, pParent)) {
        return FALSE;
    }
    // The size is taken once, here. Pictures loaded after this call repaint the button but don't
    // resize it, so call LoadBitmaps first or SizeToContent afterwards.
    if (m_bitmap.GetSafeHandle()) {
        SizeToContent();
    }
    return TRUE;
}

void CBitmapButton::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    // The button type is a number in the low style bits, not a flag, so the whole mask is cleared
    // before the owner-draw type goes in.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

void CBitmapButton::SizeToContent() {
    CSize size = BitmapSize(m_bitmap);
    if (size.cx > 0 && m_hWnd) {
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    HBITMAP picture = m_bitmap;
    UINT state = lpDIS->itemState;
    // Pressed wins over focused, and focused over disabled. A state without a picture falls
    // through to the next test: a pressed, focused button with no m_bitmapSel shows m_bitmapFocus.
    if ((state & ODS_SELECTED) && m_bitmapSel.GetSafeHandle()) {
        picture = m_bitmapSel;
    } else if ((state & ODS_FOCUS) && m_bitmapFocus.GetSafeHandle()) {
        picture = m_bitmapFocus;
    } else if ((state & ODS_DISABLED) && m_bitmapDisabled.GetSafeHandle()) {
        picture = m_bitmapDisabled;
    }
    DrawBitmap(lpDIS->pDC, picture, lpDIS->rcItem.left, lpDIS->rcItem.top);
}

// CMFCButton.
BEGIN_MESSAGE_MAP(CMFCButton, CButton)
ON_WM_SETCURSOR()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CMFCButton::CMFCButton() = default;

// One flag, m_ownImage, speaks for both the normal and the hot picture; when it is off, the
// handles belong to someone else and are left alone.
CMFCButton::~CMFCButton() {
    if (m_ownImage && m_image) {
        DeleteObject(m_image);
    }
    if (m_ownImage && m_imageHot) {
        DeleteObject(m_imageHot);
    }
}

bool CMFCButton::DrawsItself() const {
    CString text;
    if (m_hWnd) {
        GetWindowText(text);
    }
    // Each test is a look the toolkit's button isn't asked to show. A picture alone can go through
    // SetBitmap, but a picture together with a caption needs DrawItem to lay the two out.
    return m_face != kNone || m_text != kNone || m_bTransparent || m_nFlatStyle != BUTTONSTYLE_3D ||
           (m_image && !text.IsEmpty()) || m_nAlignStyle != ALIGN_CENTER;
}

// Shows the toolkit's button, or draws the button here when its looks need it.
void CMFCButton::UpdateLook() {
    // Before the window exists there is no style to change; PreSubclassWindow calls again later.
    if (!m_hWnd) {
        return;
    }
    UINT kind = GetStyle() & BS_TYPEMASK;
    // Flat style, alignment and transparency are public fields without setters, so changing them
    // on a live button switches the mode only when something next calls this method.
    if (DrawsItself()) {
        if (kind != BS_OWNERDRAW) {
            ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
        }
        // DrawItem paints m_image itself in this mode, so the toolkit's button must not hold it
        // too.
        SetBitmap(nullptr);
    } else {
        // Only the owner-draw type is undone. Another type, such as a default push button, stays
        // as it was.
        if (kind == BS_OWNERDRAW) {
            ModifyStyle(BS_TYPEMASK, BS_PUSHBUTTON);
        }
        SetBitmap(m_image);
    }
    Invalidate();
}

// Applies what the setters stored before the window existed. SetTooltip may be given m_tooltip
// itself, because it builds a new string from the argument before it assigns.
void CMFCButton::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    UpdateLook();
    if (!m_tooltip.IsEmpty()) {
        SetTooltip(m_tooltip);
    }
}

// Passing static_cast<COLORREF>(-1) returns to the system face colour, and to the toolkit's button
// if no other setting needs own drawing.
void CMFCButton::SetFaceColor(COLORREF crFace, BOOL bRepaint) {
    m_face = crFace;
    UpdateLook();
    if (bRepaint && m_hWnd) {
        Invalidate();
    }
}

void CMFCButton::SetTextColor(COLORREF clrText) {
    m_text = clrText;
    UpdateLook();
}

void CMFCButton::SetTextHotColor(COLORREF clrTextHot) {
    m_textHot = clrTextHot;
    UpdateLook();
}

void CMFCButton::SetMouseCursorHand() {
    m_handCursor = true;
}

// Stores the text in any case, with null counting as empty. The tip control needs both the window
// and its parent, so it is made on the first call that has them.
void CMFCButton::SetTooltip(LPCTSTR lpszToolTipText) {
    m_tooltip = CString(lpszToolTipText ? lpszToolTipText : u"");
    if (!m_hWnd || !GetParent()) {
        return;
    }
    if (!m_tip) {
        m_tip = std::make_unique<CToolTipCtrl>();
        m_tip->Create(GetParent());
    }
    // An empty text takes the button off the tip control, which stays ready for a later text.
    if (m_tooltip.IsEmpty()) {
        m_tip->DelTool(this);
    } else {
        m_tip->AddTool(this, m_tooltip.GetString());
    }
}

void CMFCButton::SetImage(HBITMAP hBitmap, BOOL bAutoDestroy, HBITMAP hBitmapHot) {
    // The old pictures are released under the old ownership flag, so this must come before the
    // flag is overwritten. A handle passed in again is kept: SetImage(a, TRUE) followed by
    // SetImage(a, FALSE) leaves a alive and gives it back to the caller.
    if (m_ownImage && m_image && m_image != hBitmap) {
        DeleteObject(m_image);
    }
    if (m_ownImage && m_imageHot && m_imageHot != hBitmapHot) {
        DeleteObject(m_imageHot);
    }
    m_image = hBitmap;
    m_imageHot = hBitmapHot;
    m_ownImage = bAutoDestroy;
    UpdateLook();
}

void CMFCButton::SetImage(UINT uiBmpResId, UINT uiBmpHotResId) {
    HBITMAP image = uiBmpResId ? kv::gfx::LoadBitmapResource(uiBmpResId) : nullptr;
    HBITMAP hot = uiBmpHotResId ? kv::gfx::LoadBitmapResource(uiBmpHotResId) : nullptr;
    // The button loaded these pictures, so it owns them. An id of 0 means no picture, and two
    // zeros remove both.
    SetImage(image, TRUE, hot);
}

void CMFCButton::SizeToContent(BOOL) {
    if (!m_hWnd) {
        return;
    }
    CString text;
    GetWindowText(text);
    CClientDC dc(this);
    // The font must be selected before measuring, or the extent would be that of the DC's default
    // font.
    if (CFont* font = GetFont()) {
        dc.SelectObject(font);
    }
    CSize extent = text.IsEmpty() ? CSize(0, 0) : dc.GetTextExtent(text);
    CSize image = BitmapSize(m_image);
    // The gap of 3 counts only when picture and text are both there. A 16 by 16 picture with a 40
    // by 13 text gives 16 + 3 + 40 + 16 = 75 wide and 16 + 10 = 26 high; an empty button gets 16
    // by 23.
    int width = image.cx + (image.cx && extent.cx ? 3 : 0) + extent.cx + 16;
    int height = std::max<int>(std::max<int>(image.cy, extent.cy) + 10, 23);
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMFCButton::EnableWindowsTheming(BOOL) {}

BOOL CMFCButton::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    // Only the button's own window gets the hand. TRUE ends the message here, so the default
    // handling can't put the arrow back; without a native peer the base class decides.
    if (m_handCursor && pWnd == this) {
        if (wxWindow* native = kv::ui::NativeOf(this)) {
            native->SetCursor(wxCursor(wxCURSOR_HAND));
            return TRUE;
        }
    }
    return CButton::OnSetCursor(pWnd, nHitTest, message);
}

void CMFCButton::OnDestroy() {
    // The tip control goes with the window, not with this object. m_tooltip keeps the text, so
    // attaching to a new window builds the tip again.
    m_tip.reset();
    CButton::OnDestroy();
}

// Paints from back to front: face, border, picture, text, focus. The content rectangle shrinks as
// the picture takes its share, and the text gets what is left.
void CMFCButton::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    CDC* dc = lpDIS->pDC;
    if (!dc) {
        return;
    }
    CRect rc(lpDIS->rcItem);
    UINT state = lpDIS->itemState;
    bool pressed = (state & ODS_SELECTED) != 0;
    bool hot = (state & ODS_HOTLIGHT) != 0;
    bool disabled = (state & ODS_DISABLED) != 0;
    // IsPressed and IsHighlighted answer from these fields, so they tell the state at the last own
    // drawing, not the state at the moment of the call.
    m_pressed = pressed;
    m_hot = hot;
    if (!m_bTransparent) {
        dc->FillSolidRect(&rc, m_face != kNone ? m_face : GetSysColor(COLOR_BTNFACE));
    }
    COLORREF light = GetSysColor(COLOR_3DHILIGHT);
    COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
    COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
    switch (m_nFlatStyle) {
    // Draw3dRect takes the top and left colour first. Raised, the edge is two rings, light above
    // and dark below; pressed, it is a single ring with the colours swapped.
    case BUTTONSTYLE_3D:
        if (pressed) {
            dc->Draw3dRect(&rc, dark, light);
        } else {
            dc->Draw3dRect(&rc, light, dark);
            CRect inner = rc;
            inner.DeflateRect(1, 1);
            dc->Draw3dRect(&inner, light, shadow);
        }
        break;
    case BUTTONSTYLE_FLAT:
        // A flat button has a border only while the pointer is over it or it is held down.
        if (pressed || hot) {
            dc->Draw3dRect(&rc, pressed ? shadow : light, pressed ? light : shadow);
        }
        break;
    case BUTTONSTYLE_SEMIFLAT:
        dc->Draw3dRect(&rc, pressed ? shadow : light, pressed ? light : shadow);
        break;
    case BUTTONSTYLE_NOBORDERS:
        break;
    }
    CRect content = rc;
    content.DeflateRect(4, 2);
    if (pressed) {
        // Picture and text move by one pixel together, while face and border stay in place.
        content.OffsetRect(1, 1);
    }
    HBITMAP image = hot && m_imageHot ? m_imageHot : m_image;
    CSize imageSize = BitmapSize(image);
    CString text;
    GetWindowText(text);
    if (image) {
        int x = content.left;
        int y = content.top + (content.Height() - imageSize.cy) / 2;
        // A top picture takes precedence over a right one; without either flag it stands left of
        // the text, or centred if there is no text. With content from 4 to 96, a right picture 16
        // wide starts at 80 and the text ends at 77.
        if (m_bTopImage) {
            x = content.left + (content.Width() - imageSize.cx) / 2;
            y = content.top;
            content.top += imageSize.cy + 2;
        } else if (m_bRightImage) {
            x = content.right - imageSize.cx;
            content.right = x - 3;
        } else if (text.IsEmpty()) {
            x = content.left + (content.Width() - imageSize.cx) / 2;
        } else {
            content.left += imageSize.cx + 3;
        }
        DrawBitmap(dc, image, x, y);
    }
    if (!text.IsEmpty()) {
        CFont* oldFont = nullptr;
        if (CFont* font = GetFont()) {
            oldFont = dc->SelectObject(font);
        }
        dc->SetBkMode(TRANSPARENT);
        // Grey for a disabled button beats the hot colour, which beats the set colour, which beats
        // the system's.
        COLORREF colour = m_text != kNone ? m_text : GetSysColor(COLOR_BTNTEXT);
        if (hot && m_textHot != kNone) {
            colour = m_textHot;
        }
        dc->SetTextColor(disabled ? GetSysColor(COLOR_GRAYTEXT) : colour);
        UINT align = m_nAlignStyle == ALIGN_LEFT    ? DT_LEFT
                     : m_nAlignStyle == ALIGN_RIGHT ? DT_RIGHT
                                                    : DT_CENTER;
        dc->DrawText(text, &content, align | DT_VCENTER | DT_SINGLELINE);
        if (oldFont) {
            dc->SelectObject(oldFont);
        }
    }
    // Measured from the button's rectangle, not the shifted content, so the focus frame doesn't
    // move with a press.
    if ((state & ODS_FOCUS) && m_bDrawFocus) {
        CRect focus = rc;
        focus.DeflateRect(3, 3);
        dc->DrawFocusRect(&focus);
    }
}

// CMFCColorButton.
BEGIN_MESSAGE_MAP(CMFCColorButton, CMFCButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, &CMFCColorButton::OnClicked)
END_MESSAGE_MAP()

CMFCColorButton::CMFCColorButton() = default;
// m_swatch is destroyed before the base destructor runs, with m_image possibly still holding its
// handle. MakeSwatch turned m_ownImage off, so the base class doesn't delete that handle a second
// time.
CMFCColorButton::~CMFCColorButton() = default;

void CMFCColorButton::PreSubclassWindow() {
    // The base class goes first; its UpdateLook settles the button type before the swatch is put
    // on it.
    CMFCButton::PreSubclassWindow();
    MakeSwatch();
}

// static_cast<COLORREF>(-1) selects the automatic colour. GetColor then returns that marker, and
// GetAutomaticColor has the colour to use.
void CMFCColorButton::SetColor(COLORREF color) {
    m_color = color;
    MakeSwatch();
}

void CMFCColorButton::EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable) {
    m_strAutomatic = CString(lpszLabel ? lpszLabel : u"");
    m_colorAutomatic = colorAutomatic;
    m_bAutomatic = bEnable;
    // The swatch may be showing the automatic colour, so it is made anew.
    MakeSwatch();
}

// Nothing is redrawn, because the label and flag are read only when a click opens the palette. The
// middle argument is ignored.
void CMFCColorButton::EnableOtherButton(LPCTSTR lpszLabel, BOOL, BOOL bEnable) {
    m_strOther = CString(lpszLabel ? lpszLabel : u"");
    m_bOther = bEnable;
}

// The button shows the colour as a swatch picture with a drop-down arrow.
void CMFCColorButton::MakeSwatch() {
    if (!m_hWnd) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    // The swatch takes its size from the client area at this moment, less a margin, but at least
    // 20 by 8. A client area of 75 by 23 gives 61 by 13.
    int width = std::max(client.Width() - 14, 20);
    int height = std::max(client.Height() - 10, 8);
    // The button has to let go of the old bitmap before it is deleted two lines down.
    m_image = nullptr;
    SetBitmap(nullptr);
    m_swatch.DeleteObject();
    m_swatch.CreateBitmap(width, height, 1, 32, nullptr);
    CDC mem;
    if (!mem.CreateCompatibleDC(nullptr)) {
        return;
    }
    CBitmap* old = mem.SelectObject(&m_swatch);
    mem.FillSolidRect(0, 0, width, height, GetSysColor(COLOR_BTNFACE));
    // No colour of its own means the automatic one is in force, so that is what the box shows.
    COLORREF shown = m_color == kNone ? m_colorAutomatic : m_color;
    int boxRight = width - 12;
    mem.FillSolidRect(0, 0, boxRight, height, GetSysColor(COLOR_3DSHADOW));
    // Leaves one pixel of the shadow colour showing on each side as a frame.
    mem.FillSolidRect(1, 1, boxRight - 2, height - 2, shown);
    // The arrow.
    int ax = width - 9;
    int ay = height / 2 - 2;
    // Four rows, 7, 5, 3 and 1 pixels wide, each starting one pixel further right, make a triangle
    // that points down. At a width of 61 the top row covers 52 to 58.
    for (int i = 0; i < 4; ++i) {
        mem.FillSolidRect(ax + i, ay + i, 7 - 2 * i, 1, GetSysColor(COLOR_BTNTEXT));
    }
    // The bitmap must leave the memory DC before the button is given it.
    mem.SelectObject(old);
    m_image = static_cast<HBITMAP>(m_swatch);
    // m_swatch owns the bitmap and m_image only borrows it, so the base class must not delete it.
    m_ownImage = FALSE;
    SetBitmap(m_image);
    Invalidate();
}

BOOL CMFCColorButton::OnClicked() {
    if (m_bAutoSetFocus) {
        SetFocus();
    }
    CRect rc;
    // Screen coordinates: the palette opens at the button's lower left corner.
    GetWindowRect(&rc);
    kv::ui::PaletteOptions options;
    options.automatic = m_bAutomatic != FALSE;
    options.automaticLabel = m_strAutomatic;
    options.automaticColor = m_colorAutomatic;
    options.other = m_bOther != FALSE;
    options.otherLabel = m_strOther;
    options.columns = m_nColumns;
    kv::ui::PaletteChoice choice =
        kv::ui::ChooseFromPalette(this, CPoint(rc.left, rc.bottom), GetColor(), options);
    if (!choice.chosen) {
        return TRUE; // nothing chosen: the parent hears nothing
    }
    // The automatic choice is stored as the marker, not as its colour, so a later
    // EnableAutomaticButton with another colour still changes the swatch.
    SetColor(choice.automatic ? kNone : choice.color);
    return FALSE; // the parent hears BN_CLICKED with the new colour in place
}
