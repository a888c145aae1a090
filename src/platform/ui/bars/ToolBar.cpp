/*
 * Builds, lays out, draws and runs toolbars whose buttons are objects rather than windows, except
 * for combo boxes. RegisterToolBar fills a table that LoadToolBar reads to make the buttons; the
 * bar stores clones, and its owner can then swap in special ones with ReplaceButton. AdjustLayout
 * gives each button the rectangle that drawing, hit testing and the size request rely on. Clicks
 * end in a WM_COMMAND to CommandOwner, and the idle update writes command state back into the
 * button styles. A list of created bars lets a command's buttons be found on all of them.
 */
#include "platform/ui/bars/ToolBar.h"

#include "platform/base/strings/StringTable.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/controls/ColourPalette.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/framework/Frame.h"
#include "platform/ui/window/NativePeer.h"
#include "platform/ui/window/Paint.h"

#include <cairo.h>

#include <algorithm>
#include <map>

IMPLEMENT_DYNAMIC(CMFCToolBarButton, CObject)
IMPLEMENT_DYNAMIC(CMFCToolBarComboBoxButton, CMFCToolBarButton)
IMPLEMENT_DYNAMIC(CMFCToolBarFontComboBox, CMFCToolBarComboBoxButton)
IMPLEMENT_DYNAMIC(CMFCToolBarFontSizeComboBox, CMFCToolBarComboBoxButton)
IMPLEMENT_DYNAMIC(CMFCToolBarMenuButton, CMFCToolBarButton)
IMPLEMENT_DYNAMIC(CMFCColorMenuButton, CMFCToolBarMenuButton)
IMPLEMENT_DYNAMIC(CMFCToolBar, CPane)
IMPLEMENT_DYNAMIC(CMFCMenuBar, CMFCToolBar)

const UINT AFX_WM_RESETTOOLBAR = RegisterWindowMessage(u"AFX_WM_RESETTOOLBAR");

namespace {
struct ToolBarTable {
    // An id of 0 stands for a separator, which uses up no image of the strip.
    std::vector<UINT> commands;
    CSize imageSize;
};
// A static inside a function is built at its first use, so a registration made during static
// initialisation already finds the map.
std::map<UINT, ToolBarTable>& Tables() {
    static std::map<UINT, ToolBarTable> m;
    return m;
}
// Bars enter in Create and leave in OnDestroy or the destructor. The list does not own them.
std::vector<CMFCToolBar*>& Bars() {
    static std::vector<CMFCToolBar*> v;
    return v;
}
// These sizes are shared by all bars. A button size of 0 means not set, and GetButtonSize then
// works from the image size.
CSize g_buttonSize(0, 0);
CSize g_imageSize(0, 0);
CSize g_lockedButtonSize(0, 0);
CSize g_lockedImageSize(0, 0);
// Pixels along the bar for a separator, the extra width for a drop-down arrow, and the margin
// around the row of buttons.
constexpr int kSeparator = 8;
constexpr int kArrow = 12;
constexpr int kBorder = 2;
// The last colour set for each command. It is kept apart from the buttons, so it can be asked for
// by id alone and outlives a button that is replaced.
std::map<UINT, COLORREF>& CommandColors() {
    static std::map<UINT, COLORREF> m;
    return m;
}

// A paler, grey copy of an image strip for disabled buttons.
HBITMAP MakeDisabled(HBITMAP source) {
    kv::gfx::BitmapPixels px;
    if (!source || !kv::gfx::ReadBitmapPixels(source, px)) {
        return nullptr;
    }
    // The weights follow the blue, green, red byte order and add up to 100. Halving the grey and
    // adding 128 moves it into the light half: black becomes 128 and white 128 + 127 = 255. An
    // incomplete pixel at the end is not touched.
    for (size_t i = 0; i + 3 < px.bgra.size(); i += 4) {
        int grey = (px.bgra[i] * 11 + px.bgra[i + 1] * 59 + px.bgra[i + 2] * 30) / 100;
        auto v = static_cast<std::uint8_t>(128 + grey / 2);
        px.bgra[i] = px.bgra[i + 1] = px.bgra[i + 2] = v;
        if (px.hasAlpha) {
            px.bgra[i + 3] = static_cast<std::uint8_t>(px.bgra[i + 3] / 2);
        }
    }
    return kv::gfx::CreateBitmapFromPixels(px);
}

// Draws image `index` of a strip at (x, y).
void DrawStripImage(CDC& dc, HBITMAP strip, int index, CSize size, int x, int y) {
    cairo_surface_t* surface = strip ? kv::gfx::BitmapSurface(strip) : nullptr;
    cairo_t* cr = dc.GetCairo();
    if (!surface || !cr || index < 0) {
        return;
    }
    // The images lie side by side. At 16 pixels each, image 3 covers 48 to 64, so a strip narrower
    // than 64 draws nothing for it.
    int sx = index * size.cx;
    if (sx + size.cx > cairo_image_surface_get_width(surface)) {
        return;
    }
    // Saving and restoring keeps the clip and the source from affecting later drawing on the same
    // context.
    cairo_save(cr);
    CPoint org = dc.GetViewportOrg();
    cairo_rectangle(cr, x + org.x, y + org.y, size.cx, size.cy);
    cairo_clip(cr);
    // The whole strip is shifted left so that the wanted image falls into the clip, which hides
    // its neighbours: for x = 10, image 2 and width 16, with no viewport offset, the strip starts
    // at 10 - 32 = -22.
    cairo_set_source_surface(cr, surface, x + org.x - sx, y + org.y);
    cairo_paint(cr);
    cairo_restore(cr);
}
} // namespace

namespace kv::ui {
void RegisterToolBar(UINT id, const UINT* commands, std::size_t count, CSize imageSize) {
    // The ids are copied, so the caller's array need not last. Registering an id again replaces
    // its entry.
    Tables()[id] = ToolBarTable{std::vector<UINT>(commands, commands + count), imageSize};
}
} // namespace kv::ui

// CMFCToolBarButton.
CMFCToolBarButton::CMFCToolBarButton() = default;

CMFCToolBarButton::CMFCToolBarButton(UINT uiID, int iImage, LPCTSTR lpszText, BOOL bUserButton, BOOL bLocked)
    : m_nID(uiID), m_iImage(iImage), m_bUserButton(bUserButton), m_bLocked(bLocked) {
    if (lpszText) {
        m_strText = lpszText;
    }
    // An id of 0 always makes a separator, even when an image or a text is given.
    if (uiID == 0) {
        m_nStyle = TBBS_SEPARATOR;
    }
}

CMFCToolBarButton::~CMFCToolBarButton() = default;

// InsertButton and ReplaceButton know only the base type and store what this returns. A derived
// type without its own override would end up on the bar as a plain button.
CMFCToolBarButton* CMFCToolBarButton::Clone() const {
    return new CMFCToolBarButton(*this);
}
void CMFCToolBarButton::OnAddToToolBar(CMFCToolBar* pBar, int) {
    m_pParent = pBar;
}
void CMFCToolBarButton::OnMove() {}
void CMFCToolBarButton::OnShow(BOOL) {}
void CMFCToolBarButton::OnEnable(BOOL) {}
BOOL CMFCToolBarButton::OnClickArrow(CWnd*) {
    return FALSE;
}
void CMFCToolBarButton::OnClick(CWnd* pOwner) {
    if (pOwner) {
        // An lParam of 0 marks a command, as opposed to a notification from a control.
        pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(m_nID, 0), 0);
    }
}

// CMFCToolBarComboBoxButton.
CMFCToolBarComboBoxButton::CMFCToolBarComboBoxButton()
    : m_dwStyle(CBS_DROPDOWNLIST | WS_VSCROLL), m_iWidth(150) {}

CMFCToolBarComboBoxButton::CMFCToolBarComboBoxButton(UINT uiID, int iImage, DWORD dwStyle, int iWidth)
    : CMFCToolBarButton(uiID, iImage), m_dwStyle(dwStyle), m_iWidth(iWidth > 0 ? iWidth : 150) {}

CMFCToolBarComboBoxButton::~CMFCToolBarComboBoxButton() = default;

// The combo box window is not copied. The clone makes its own in OnAddToToolBar and fills it from
// the copied items.
CMFCToolBarButton* CMFCToolBarComboBoxButton::Clone() const {
    auto* copy = new CMFCToolBarComboBoxButton(m_nID, m_iImage, m_dwStyle, m_iWidth);
    copy->m_items = m_items;
    copy->m_nDropDownHeight = m_nDropDownHeight;
    return copy;
}

CComboBox* CMFCToolBarComboBoxButton::CreateCombo(CWnd* pWndParent, const CRect& rect) {
    auto* combo = new CComboBox;
    if (!combo->Create(m_dwStyle | WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, pWndParent, m_nID)) {
        delete combo;
        return nullptr;
    }
    return combo;
}

void CMFCToolBarComboBoxButton::OnAddToToolBar(CMFCToolBar* pBar, int index) {
    CMFCToolBarButton::OnAddToToolBar(pBar, index);
    // The box needs the bar's window as its parent. Until there is one, the items just wait in
    // m_items.
    if (!m_pCombo && pBar && IsWindow(pBar->m_hWnd)) {
        m_pCombo.reset(CreateCombo(pBar, CRect(0, 0, m_iWidth, m_nDropDownHeight)));
        if (m_pCombo) {
            for (const auto& [text, data] : m_items) {
                // The data goes to the index AddString returns, since a sorted box may put the
                // text elsewhere than at the end.
                int i = m_pCombo->AddString(text);
                m_pCombo->SetItemData(i, data);
            }
        }
    }
}

void CMFCToolBarComboBoxButton::OnMove() {
    if (m_pCombo && IsWindow(m_pCombo->m_hWnd)) {
        CRect r = m_rect;
        r.DeflateRect(1, 1);
        int h = r.Height();
        // As usual for a combo box, the height passed is that of the opened list. The closed box
        // is centred as if 24 pixels high: a button rectangle of 30 leaves 28 after the inset, so
        // the box moves down by 2.
        m_pCombo->MoveWindow(r.left, r.top + std::max(0, (h - 24) / 2), r.Width(), m_nDropDownHeight, TRUE);
    }
}

void CMFCToolBarComboBoxButton::OnShow(BOOL bShow) {
    if (m_pCombo && IsWindow(m_pCombo->m_hWnd)) {
        m_pCombo->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    }
}

void CMFCToolBarComboBoxButton::OnEnable(BOOL bEnable) {
    if (m_pCombo && IsWindow(m_pCombo->m_hWnd)) {
        m_pCombo->EnableWindow(bEnable);
    }
}

BOOL CMFCToolBarComboBoxButton::HasFocus() const {
    CWnd* focus = CWnd::GetFocus();
    // The focus may be in a child of the box, such as its edit field, so children count too.
    return m_pCombo && focus && (focus == m_pCombo.get() || m_pCombo->IsChild(focus));
}

int CMFCToolBarComboBoxButton::AddItem(const CString& text, DWORD_PTR dwData) {
    // The item is recorded here as well as in the box, so that a later clone gets it. The returned
    // index is the box's own when there is one, and in a sorted box it can differ from the
    // position in m_items.
    m_items.emplace_back(text, dwData);
    if (m_pCombo && IsWindow(m_pCombo->m_hWnd)) {
        int i = m_pCombo->AddString(text);
        m_pCombo->SetItemData(i, dwData);
        return i;
    }
    return static_cast<int>(m_items.size()) - 1;
}

int CMFCToolBarComboBoxButton::GetCount() const {
    return m_pCombo && IsWindow(m_pCombo->m_hWnd) ? m_pCombo->GetCount() : static_cast<int>(m_items.size());
}

int CMFCToolBarComboBoxButton::GetCurSel() const {
    return m_pCombo ? m_pCombo->GetCurSel() : -1;
}

BOOL CMFCToolBarComboBoxButton::SelectItem(int iIndex, BOOL bNotify) {
    if (!m_pCombo || iIndex < 0 || iIndex >= m_pCombo->GetCount()) {
        return FALSE;
    }
    m_pCombo->SetCurSel(iIndex);
    // Setting the selection from code sends no notification, so it is sent by hand, to the bar.
    // The bar's OnCommand passes it on to the command owner.
    if (bNotify && m_pParent) {
        m_pParent->SendMessage(WM_COMMAND, MAKEWPARAM(m_nID, CBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(m_pCombo->m_hWnd));
    }
    return TRUE;
}

BOOL CMFCToolBarComboBoxButton::SelectItem(const CString& text) {
    if (!m_pCombo) {
        return FALSE;
    }
    // Needs the whole text to match. A failed search leaves the selection as it was, and a
    // successful one notifies nobody.
    int i = m_pCombo->FindStringExact(-1, text);
    if (i < 0) {
        return FALSE;
    }
    m_pCombo->SetCurSel(i);
    return TRUE;
}

// A negative index stands for the current selection, here and in GetItemData.
CString CMFCToolBarComboBoxButton::GetItem(int iIndex) const {
    CString s;
    if (m_pCombo) {
        m_pCombo->GetLBText(iIndex < 0 ? m_pCombo->GetCurSel() : iIndex, s);
    }
    return s;
}

DWORD_PTR CMFCToolBarComboBoxButton::GetItemData(int iIndex) const {
    return m_pCombo ? m_pCombo->GetItemData(iIndex < 0 ? m_pCombo->GetCurSel() : iIndex) : 0;
}

void CMFCToolBarComboBoxButton::RemoveAllItems() {
    // Both the record and the box are emptied, or a later clone would bring the items back.
    m_items.clear();
    if (m_pCombo) {
        m_pCombo->ResetContent();
    }
}

CString CMFCToolBarComboBoxButton::GetText() const {
    CString s;
    if (m_pCombo) {
        m_pCombo->GetWindowText(s);
    }
    return s;
}

void CMFCToolBarComboBoxButton::SetText(const CString& text) {
    if (!m_pCombo) {
        return;
    }
    // Text found in the list becomes the selection. Other text, such as an odd font size, is set
    // as the window text instead.
    int i = m_pCombo->FindStringExact(-1, text);
    if (i >= 0) {
        m_pCombo->SetCurSel(i);
    } else {
        m_pCombo->SetWindowText(text);
    }
}

// The same command can stand on several bars, and the first match in order of bar creation is
// returned. With bIsFocus only the box the user is working in counts, and the result is null if
// none has the focus.
CMFCToolBarComboBoxButton* CMFCToolBarComboBoxButton::GetByCmd(UINT uiCmd, BOOL bIsFocus) {
    CObList list;
    CMFCToolBar::GetCommandButtons(uiCmd, list);
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(list.GetNext(pos));
        if (combo && (!bIsFocus || combo->HasFocus())) {
            return combo;
        }
    }
    return nullptr;
}

// Font name box: each font drawn in its own face.
namespace {
class FontNameBox : public CComboBox {
public:
    const std::vector<std::unique_ptr<CMFCFontInfo>>* fonts = nullptr;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override {
        CDC* dc = lpDIS->pDC;
        if (!dc) {
            return;
        }
        CRect rc(lpDIS->rcItem);
        bool selected = (lpDIS->itemState & ODS_SELECTED) != 0;
        dc->FillSolidRect(&rc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        // An item id of -1 means there is no item to draw, so only the background is filled.
        if (lpDIS->itemID == static_cast<UINT>(-1)) {
            return;
        }
        CString name;
        GetLBText(static_cast<int>(lpDIS->itemID), name);
        LOGFONT lf;
        lf.lfHeight = -13;
        lf.lfWeight = 400;
        // One character less than the array holds leaves room for the terminating zero.
        std::copy_n(name.GetString(), std::min(name.GetLength(), LF_FACESIZE - 1), lf.lfFaceName);
        CFont font;
        font.CreateFontIndirect(&lf);
        CFont* old = dc->SelectObject(&font);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        rc.left += 3;
        dc->DrawText(name, &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        // The old font goes back before the local one is destroyed at the end of the scope, so the
        // device context is not left with a dead font.
        dc->SelectObject(old);
    }
};
} // namespace

CMFCToolBarFontComboBox::CMFCToolBarFontComboBox()
    : CMFCToolBarComboBoxButton(0, -1, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL, 175) {}

CMFCToolBarFontComboBox::CMFCToolBarFontComboBox(UINT uiID, int iImage, int, BYTE, DWORD dwStyle, int iWidth,
                                                 BYTE)
    : CMFCToolBarComboBoxButton(uiID, iImage, dwStyle, iWidth > 0 ? iWidth : 175) {}

// Items are not copied, because CreateCombo fills the clone's box from the installed fonts.
CMFCToolBarButton* CMFCToolBarFontComboBox::Clone() const {
    auto* copy = new CMFCToolBarFontComboBox(m_nID, m_iImage, 7, 1, m_dwStyle, m_iWidth);
    copy->m_nDropDownHeight = m_nDropDownHeight;
    return copy;
}

CComboBox* CMFCToolBarFontComboBox::CreateCombo(CWnd* pWndParent, const CRect& rect) {
    auto* combo = new FontNameBox;
    combo->fonts = &m_fonts;
    if (!combo->Create(m_dwStyle | CBS_SORT | WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, pWndParent, m_nID)) {
        delete combo;
        return nullptr;
    }
    m_fonts.clear();
    for (const CString& face : kv::ui::InstalledFontFaces()) {
        m_fonts.push_back(std::make_unique<CMFCFontInfo>(face));
        combo->AddString(face);
    }
    return combo;
}

BOOL CMFCToolBarFontComboBox::SetFont(const CString& lpszName, BYTE, BOOL bExact) {
    CComboBox* combo = GetComboBox();
    if (!combo) {
        return FALSE;
    }
    // Without bExact an entry that merely begins with the given name is enough.
    int i = bExact ? combo->FindStringExact(-1, lpszName) : combo->FindString(-1, lpszName);
    if (i < 0) {
        i = combo->FindStringExact(-1, lpszName);
    }
    if (i < 0) {
        return FALSE;
    }
    combo->SetCurSel(i);
    return TRUE;
}

const CMFCFontInfo* CMFCToolBarFontComboBox::GetFontDesc(int iIndex) const {
    CComboBox* combo = GetComboBox();
    if (!combo) {
        return nullptr;
    }
    int i = iIndex < 0 ? combo->GetCurSel() : iIndex;
    CString name;
    if (i < 0 || combo->GetLBText(i, name) < 0) {
        return nullptr;
    }
    // The box is sorted and m_fonts keeps the order in which the faces were listed, so an index in
    // one says nothing about the other and the name has to decide.
    for (const auto& f : m_fonts) {
        if (f->m_strName == name) {
            return f.get();
        }
    }
    return nullptr;
}

// Font size box.
CMFCToolBarFontSizeComboBox::CMFCToolBarFontSizeComboBox()
    : CMFCToolBarComboBoxButton(0, -1, CBS_DROPDOWN | WS_VSCROLL, 55) {}

CMFCToolBarFontSizeComboBox::CMFCToolBarFontSizeComboBox(UINT uiID, int iImage, DWORD dwStyle, int iWidth)
    : CMFCToolBarComboBoxButton(uiID, iImage, dwStyle, iWidth > 0 ? iWidth : 55) {}

CMFCToolBarButton* CMFCToolBarFontSizeComboBox::Clone() const {
    auto* copy = new CMFCToolBarFontSizeComboBox(m_nID, m_iImage, m_dwStyle, m_iWidth);
    copy->m_nDropDownHeight = m_nDropDownHeight;
    return copy;
}

CComboBox* CMFCToolBarFontSizeComboBox::CreateCombo(CWnd* pWndParent, const CRect& rect) {
    CComboBox* combo = CMFCToolBarComboBoxButton::CreateCombo(pWndParent, rect);
    return combo;
}

void CMFCToolBarFontSizeComboBox::RebuildFontSizes(const CString&) {
    CComboBox* combo = GetComboBox();
    if (!combo) {
        return;
    }
    // The text is read before the list is emptied and put back afterwards, so rebuilding keeps a
    // size that is not in the list.
    CString current = GetText();
    combo->ResetContent();
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) {
        CString s;
        s.Format("%d", size);
        combo->AddString(s);
    }
    if (!current.IsEmpty()) {
        SetText(current);
    }
}

// A twip is a twentieth of a point. 240 is shown as 12, and 270 as 13.5 through the branch with
// one decimal.
void CMFCToolBarFontSizeComboBox::SetTwipSize(int nSize) {
    CString s;
    if (nSize % 20 == 0) {
        s.Format("%d", nSize / 20);
    } else {
        s.Format("%.1f", nSize / 20.0);
    }
    SetText(s);
}

int CMFCToolBarFontSizeComboBox::GetTwipSize() const {
    CString text = GetText();
    double points = 0;
    // Text that is no number, or not above 0, gives -1. Otherwise adding 0.5 rounds to the nearest
    // twip: 13.5 points give 270, and 10.52 points give 210.
    if (!kv::ui::ParseExchangeDouble(text, points) || points <= 0) {
        return -1;
    }
    return static_cast<int>(points * 20 + 0.5);
}

// Menu buttons and their drop-downs.
CMFCToolBarMenuButton::CMFCToolBarMenuButton() = default;

CMFCToolBarMenuButton::CMFCToolBarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText,
                                             BOOL bUserButton)
    : CMFCToolBarButton(uiID, iImage, lpszText, bUserButton) {
    // The button holds its own copy of the menu, so the caller's handle stays with the caller. A
    // null copy leaves the button without a menu.
    if (HMENU copy = kv::ui::CopyMenu(hMenu)) {
        m_menu.Attach(copy);
    }
}

CMFCToolBarMenuButton::~CMFCToolBarMenuButton() = default;

CMFCToolBarButton* CMFCToolBarMenuButton::Clone() const {
    // The constructor copies the menu again, so the two buttons do not share a handle. The style
    // is no constructor argument and is set separately.
    auto* copy = new CMFCToolBarMenuButton(m_nID, m_menu.GetSafeHmenu(), m_iImage,
                                           m_strText.IsEmpty() ? nullptr : m_strText.GetString());
    copy->m_nStyle = m_nStyle;
    return copy;
}

BOOL CMFCToolBarMenuButton::OnClickArrow(CWnd* pOwner) {
    // The popup works on a further copy of the menu, so whatever OnShowPopupMenu adds or removes
    // lasts for this one opening and leaves the button's menu alone.
    CMFCPopupMenu popup(this);
    auto* frame = dynamic_cast<CFrameWndEx*>(pOwner);
    // The frame can refuse the popup. The result is still TRUE, because the click has been dealt
    // with.
    if (frame && !frame->OnShowPopupMenu(&popup)) {
        return TRUE;
    }
    if (popup.GetMenuItemCount() == 0) {
        return TRUE;
    }
    CPoint pt(m_rect.left, m_rect.bottom);
    if (m_pParent) {
        m_pParent->ClientToScreen(&pt);
    }
    // TPM_RETURNCMD makes the call return the chosen id instead of sending it, so the command is
    // sent below. An id of 0 means nothing was chosen.
    UINT command =
        static_cast<UINT>(popup.GetMenu().TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, pt.x, pt.y, pOwner));
    if (command && pOwner) {
        pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0);
    }
    return TRUE;
}

CMFCPopupMenu::CMFCPopupMenu(CMFCToolBarMenuButton* pParentButton) : m_pParentButton(pParentButton) {
    HMENU copy = pParentButton ? kv::ui::CopyMenu(pParentButton->GetMenu()) : nullptr;
    if (copy) {
        m_menu.Attach(copy);
    } else {
        // Without a menu to copy, an empty one is made so that items can still be inserted.
        m_menu.CreatePopupMenu();
    }
}

void CMFCPopupMenu::RemoveAllItems() {
    while (m_menu.GetMenuItemCount() > 0) {
        // The items behind move up after each deletion, so position 0 is deleted until none is
        // left.
        m_menu.DeleteMenu(0, MF_BYPOSITION);
    }
}

int CMFCPopupMenu::InsertItem(const CMFCToolBarMenuButton& button, int iInsertAt) {
    UINT flags = MF_STRING | MF_BYPOSITION;
    // A negative position, or one at or past the end, appends. With 3 items, 3 appends and returns
    // 3, while 1 inserts before the second item and returns 1. Only the id and the text of the
    // button are used.
    if (iInsertAt < 0 || iInsertAt >= m_menu.GetMenuItemCount()) {
        m_menu.AppendMenu(MF_STRING, button.m_nID, button.m_strText);
        return m_menu.GetMenuItemCount() - 1;
    }
    m_menu.InsertMenu(static_cast<UINT>(iInsertAt), flags, button.m_nID, button.m_strText);
    return iInsertAt;
}

int CMFCPopupMenu::InsertSeparator(int iInsertAt) {
    if (iInsertAt < 0 || iInsertAt >= m_menu.GetMenuItemCount()) {
        m_menu.AppendMenu(MF_SEPARATOR);
        return m_menu.GetMenuItemCount() - 1;
    }
    m_menu.InsertMenu(static_cast<UINT>(iInsertAt), MF_SEPARATOR | MF_BYPOSITION);
    return iInsertAt;
}

int CMFCPopupMenu::GetMenuItemCount() const {
    return m_menu.GetMenuItemCount();
}

// Colour menu button.
CMFCColorMenuButton::CMFCColorMenuButton() = default;

CMFCColorMenuButton::CMFCColorMenuButton(UINT uiCmdID, LPCTSTR lpszText, void*)
    : CMFCToolBarMenuButton(uiCmdID, nullptr, -1, lpszText) {}

CMFCToolBarButton* CMFCColorMenuButton::Clone() const {
    auto* copy = new CMFCColorMenuButton(m_nID, m_strText.IsEmpty() ? nullptr : m_strText.GetString());
    copy->m_strAutomatic = m_strAutomatic;
    copy->m_colorAutomatic = m_colorAutomatic;
    copy->m_bAutomatic = m_bAutomatic;
    copy->m_strOther = m_strOther;
    copy->m_bOther = m_bOther;
    copy->m_nColumns = m_nColumns;
    copy->m_color = m_color;
    copy->m_iImage = m_iImage;
    return copy;
}

void CMFCColorMenuButton::EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable) {
    m_strAutomatic = lpszLabel ? CString(lpszLabel) : CString();
    m_colorAutomatic = colorAutomatic;
    m_bAutomatic = bEnable;
}

void CMFCColorMenuButton::EnableOtherButton(LPCTSTR lpszLabel, BOOL, BOOL bEnable) {
    m_strOther = lpszLabel ? CString(lpszLabel) : CString();
    m_bOther = bEnable;
}

void CMFCColorMenuButton::SetColor(COLORREF clr, BOOL) {
    m_color = clr;
    // Recorded under the command too, so that a handler that knows only the id can read it through
    // GetColorByCmdID.
    CommandColors()[m_nID] = clr;
    if (m_pParent) {
        m_pParent->Invalidate();
    }
}

COLORREF CMFCColorMenuButton::GetColorByCmdID(UINT uiCmdID) {
    auto it = CommandColors().find(uiCmdID);
    // A value of -1 means that no colour was set for the command.
    return it == CommandColors().end() ? static_cast<COLORREF>(-1) : it->second;
}

void CMFCColorMenuButton::SetColorByCmdID(UINT uiCmdID, COLORREF color) {
    // Writes the table alone; the colour held by a button of this command stays as it is.
    CommandColors()[uiCmdID] = color;
}

const std::vector<COLORREF>& CMFCColorMenuButton::PaletteColors() {
    return kv::ui::StandardPalette();
}

BOOL CMFCColorMenuButton::OnClickArrow(CWnd* pOwner) {
    kv::ui::PaletteOptions options;
    options.automatic = m_bAutomatic != FALSE;
    options.automaticLabel = m_strAutomatic;
    options.automaticColor = m_colorAutomatic;
    options.other = m_bOther != FALSE;
    options.otherLabel = m_strOther;
    options.columns = m_nColumns;
    CPoint pt(m_rect.left, m_rect.bottom);
    if (m_pParent) {
        m_pParent->ClientToScreen(&pt);
    }
    kv::ui::PaletteChoice choice = kv::ui::ChooseFromPalette(pOwner, pt, m_color, options);
    if (!choice.chosen) {
        return TRUE;
    }
    // The colour is set before the command is sent, so the handler already reads the new one. A
    // cancelled palette has returned above with nothing changed.
    SetColor(choice.color);
    OnClick(pOwner);
    return TRUE;
}

// CMFCToolBar.
BEGIN_MESSAGE_MAP(CMFCToolBar, CPane)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_CAPTURECHANGED()
ON_WM_SIZE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CMFCToolBar::CMFCToolBar() = default;

CMFCToolBar::~CMFCToolBar() {
    auto& bars = Bars();
    // OnDestroy normally took the bar off the list already, in which case this erases nothing.
    bars.erase(std::remove(bars.begin(), bars.end(), this), bars.end());
    // The flag marks a strip that MakeDisabled made for this bar; only such a strip is deleted
    // here.
    if (m_ownDisabled && m_disabledImages) {
        DeleteObject(static_cast<HBITMAP>(m_disabledImages));
    }
}

void CMFCToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage) {
    g_buttonSize = CSize(sizeButton);
    g_imageSize = CSize(sizeImage);
}

void CMFCToolBar::SetLockedSizes(SIZE sizeButton, SIZE sizeImage) {
    g_lockedButtonSize = CSize(sizeButton);
    g_lockedImageSize = CSize(sizeImage);
}

const std::vector<CMFCToolBar*>& CMFCToolBar::AllToolBars() {
    return Bars();
}

// Adds to the list without emptying it first. The pointers still belong to their bars and become
// invalid when a bar removes or replaces the button.
int CMFCToolBar::GetCommandButtons(UINT uiCmd, CObList& listButtons) {
    int n = 0;
    for (CMFCToolBar* bar : Bars()) {
        for (auto& b : bar->m_buttons) {
            if (b->m_nID == uiCmd && !(b->m_nStyle & TBBS_SEPARATOR)) {
                listButtons.AddTail(b.get());
                ++n;
            }
        }
    }
    return n;
}

BOOL CMFCToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect, UINT nID) {
    return Create(pParentWnd, dwStyle, nID);
}

BOOL CMFCToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    // The gripper bit lies above the low 16 bits, among the window styles, so it has to be named
    // here to stay out of the window style.
    constexpr DWORD kBarBits = 0x0000FFFF | CBRS_GRIPPER;
    m_dwBarStyle = dwStyle & kBarBits;
    // A bar with no side given goes to the top.
    if (!(m_dwBarStyle & CBRS_ALIGN_ANY)) {
        m_dwBarStyle |= CBRS_ALIGN_TOP;
    }
    DWORD windowStyle = (dwStyle & ~kBarBits) | WS_CHILD;
    if (!CWnd::CreateEx(0, nullptr, nullptr, windowStyle, 0, 0, 0, 0,
                        pParentWnd ? pParentWnd->m_hWnd : nullptr, nID)) {
        return FALSE;
    }
    // Listed only once the window exists, so the searches over all bars meet no bar whose creation
    // failed.
    Bars().push_back(this);
    AttachToFrame(pParentWnd);
    return TRUE;
}

BOOL CMFCToolBar::LoadToolBar(UINT uiResID, UINT uiColdResID, UINT, BOOL bLocked, UINT uiDisabledResID, UINT,
                              UINT uiHotResID) {
    auto it = Tables().find(uiResID);
    if (it == Tables().end()) {
        return FALSE;
    }
    m_uiResID = uiResID;
    m_bLocked = bLocked;
    m_imageSize = it->second.imageSize;
    HBITMAP normal = kv::gfx::LoadBitmapResource(uiColdResID ? uiColdResID : uiResID);
    // When the strip asked for cannot be loaded, the one under the toolbar's own id takes its
    // place.
    if (!normal && uiColdResID) {
        normal = kv::gfx::LoadBitmapResource(uiResID);
    }
    m_images = normal;
    m_hotImages = uiHotResID ? kv::gfx::LoadBitmapResource(uiHotResID) : nullptr;
    if (uiDisabledResID) {
        m_disabledImages = kv::gfx::LoadBitmapResource(uiDisabledResID);
    }
    // With no disabled strip named or loaded, one is derived from the normal strip.
    if (!m_disabledImages && normal) {
        m_disabledImages = MakeDisabled(normal);
        m_ownDisabled = m_disabledImages != nullptr;
    }
    // Comes after the image size is set, because each inserted button runs a layout that uses it.
    if (!SetButtons(it->second.commands.data(), static_cast<int>(it->second.commands.size()))) {
        return FALSE;
    }
    OnReset();
    // The owner is told when all the standard buttons are in place, so that its handler can find
    // and replace them by command. The layout below then covers what it changed.
    if (CWnd* owner = CommandOwner()) {
        owner->SendMessage(AFX_WM_RESETTOOLBAR, uiResID, 0);
    }
    AdjustLayout();
    return TRUE;
}

BOOL CMFCToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    RemoveAllButtons();
    int image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        UINT id = lpIDArray ? lpIDArray[i] : 0;
        if (id == 0) {
            InsertSeparator();
        } else {
            // The image number advances only for real buttons: the ids 10, 0, 20 give image 0, a
            // separator and image 1.
            InsertButton(CMFCToolBarButton(id, image++, nullptr, FALSE, m_bLocked));
        }
    }
    return TRUE;
}

CMFCToolBarButton* CMFCToolBar::GetButton(int iIndex) const {
    return iIndex >= 0 && iIndex < GetCount() ? m_buttons[static_cast<size_t>(iIndex)].get() : nullptr;
}

int CMFCToolBar::CommandToIndex(UINT nIDFind, int iIndexFirst) const {
    for (int i = std::max(iIndexFirst, 0); i < GetCount(); ++i) {
        if (m_buttons[static_cast<size_t>(i)]->m_nID == nIDFind) {
            return i;
        }
    }
    return -1;
}

UINT CMFCToolBar::GetItemID(int nIndex) const {
    CMFCToolBarButton* b = GetButton(nIndex);
    return b ? b->m_nID : 0;
}

UINT CMFCToolBar::GetButtonStyle(int nIndex) const {
    CMFCToolBarButton* b = GetButton(nIndex);
    return b ? b->m_nStyle : 0;
}

void CMFCToolBar::SetButtonStyle(int nIndex, UINT nStyle) {
    CMFCToolBarButton* b = GetButton(nIndex);
    if (!b) {
        return;
    }
    UINT old = b->m_nStyle;
    b->m_nStyle = nStyle;
    // The button is told only when the disabled bit really changes; a combo box then enables or
    // disables its window.
    if ((old ^ nStyle) & TBBS_DISABLED) {
        b->OnEnable(!(nStyle & TBBS_DISABLED));
    }
    if (old != nStyle) {
        // Only the separator and hidden bits affect sizes, so other changes just repaint. An
        // unchanged style does nothing at all, which keeps repeated idle updates cheap.
        if ((old ^ nStyle) & (TBBS_SEPARATOR | TBBS_HIDDEN)) {
            AdjustLayout();
        }
        Invalidate();
    }
}

void CMFCToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const {
    CMFCToolBarButton* b = GetButton(nIndex);
    nID = b ? b->m_nID : 0;
    nStyle = b ? b->m_nStyle : 0;
    iImage = b ? b->m_iImage : -1;
}

void CMFCToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage) {
    CMFCToolBarButton* b = GetButton(nIndex);
    if (!b) {
        return;
    }
    b->m_nID = nID;
    b->m_nStyle = nStyle;
    b->m_iImage = iImage;
    AdjustLayout();
    Invalidate();
}

CString CMFCToolBar::GetButtonText(int nIndex) const {
    CMFCToolBarButton* b = GetButton(nIndex);
    return b ? b->m_strText : CString();
}

BOOL CMFCToolBar::SetButtonText(int nIndex, const CString& text) {
    CMFCToolBarButton* b = GetButton(nIndex);
    if (!b) {
        return FALSE;
    }
    b->m_strText = text;
    Invalidate();
    return TRUE;
}

int CMFCToolBar::InsertButton(const CMFCToolBarButton& button, int iInsertAt) {
    // The bar stores and owns a clone, so the caller may pass a temporary. Positions outside the
    // row append.
    std::unique_ptr<CMFCToolBarButton> copy(button.Clone());
    if (iInsertAt < 0 || iInsertAt > GetCount()) {
        iInsertAt = GetCount();
    }
    CMFCToolBarButton* raw = copy.get();
    m_buttons.insert(m_buttons.begin() + iInsertAt, std::move(copy));
    // Called through the raw pointer, because the unique_ptr is empty after the move. By now the
    // button is in its place in the row.
    raw->OnAddToToolBar(this, iInsertAt);
    AdjustLayout();
    return iInsertAt;
}

int CMFCToolBar::InsertSeparator(int iInsertAt) {
    CMFCToolBarButton sep;
    sep.m_nStyle = TBBS_SEPARATOR;
    return InsertButton(sep, iInsertAt);
}

int CMFCToolBar::ReplaceButton(UINT uiCmd, const CMFCToolBarButton& button, BOOL bAll) {
    int replaced = 0;
    for (int i = 0; i < GetCount(); ++i) {
        if (m_buttons[static_cast<size_t>(i)]->m_nID != uiCmd ||
            (m_buttons[static_cast<size_t>(i)]->m_nStyle & TBBS_SEPARATOR)) {
            continue;
        }
        // Read before the old button is destroyed by the assignment below. A new button with no
        // image of its own inherits it, so a replaced button keeps its picture.
        int image = m_buttons[static_cast<size_t>(i)]->m_iImage;
        std::unique_ptr<CMFCToolBarButton> copy(button.Clone());
        if (copy->m_iImage < 0) {
            copy->m_iImage = image;
        }
        CMFCToolBarButton* raw = copy.get();
        m_buttons[static_cast<size_t>(i)] = std::move(copy);
        raw->OnAddToToolBar(this, i);
        ++replaced;
        if (!bAll) {
            break;
        }
    }
    if (replaced) {
        AdjustLayout();
        Invalidate();
    }
    return replaced;
}

BOOL CMFCToolBar::RemoveButton(int iIndex) {
    if (iIndex < 0 || iIndex >= GetCount()) {
        return FALSE;
    }
    m_buttons.erase(m_buttons.begin() + iIndex);
    AdjustLayout();
    Invalidate();
    return TRUE;
}

void CMFCToolBar::RemoveAllButtons() {
    m_buttons.clear();
    // Both are indexes into the row and would point at buttons that are gone.
    m_hot = -1;
    m_pressed = -1;
}

CSize CMFCToolBar::GetButtonSize() const {
    CSize set = m_bLocked ? g_lockedButtonSize : g_buttonSize;
    CSize image = m_imageSize;
    // With no size set, a 16 by 15 image gives a button of 23 by 22. A set size wins but is never
    // smaller than the image: 20 by 20 with an image of 24 by 16 gives 24 by 20.
    CSize size(image.cx + 7, image.cy + 7);
    if (set.cx > 0 && set.cy > 0) {
        size = CSize(std::max<int>(set.cx, image.cx), std::max<int>(set.cy, image.cy));
    }
    return size;
}

// Walks the row once and places each button behind the one before. On a horizontal bar with
// buttons of 23 pixels, a button, a separator and a button span 2 to 25, 25 to 33 and 33 to 56.
void CMFCToolBar::AdjustLayout() {
    CSize button = GetButtonSize();
    bool horizontal = IsHorizontal();
    int pos = kBorder;
    for (auto& b : m_buttons) {
        int extent = 0;
        if (!b->m_bVisible || (b->m_nStyle & TBBS_HIDDEN)) {
            // The empty rectangle keeps a hidden button from taking up length in CalcFixedLayout.
            b->m_rect = CRect(0, 0, 0, 0);
            b->OnShow(FALSE);
            continue;
        }
        if (b->m_nStyle & TBBS_SEPARATOR) {
            extent = kSeparator;
        } else {
            // A width of the button's own counts only on a horizontal bar. The arrow is added on
            // top, but not for combo boxes, which draw their own.
            extent = b->GetWidth() > 0 && horizontal ? b->GetWidth() : (horizontal ? button.cx : button.cy);
            if (b->IsDropDown() && !dynamic_cast<CMFCToolBarComboBoxButton*>(b.get())) {
                extent += kArrow;
            }
        }
        b->m_rect = horizontal ? CRect(pos, kBorder, pos + extent, kBorder + button.cy)
                               : CRect(kBorder, pos, kBorder + button.cx, pos + extent);
        pos += extent;
        // Has to follow the new rectangle, because a combo box places its window from m_rect.
        b->OnMove();
        b->OnShow(TRUE);
    }
}

// Adds up the rectangles of the last AdjustLayout, so that must have run first. Two buttons of 23
// by 22 with a separator between them want 2 + 23 + 8 + 23 + 2 = 58 by 22 + 4 = 26 on a horizontal
// bar.
CSize CMFCToolBar::CalcFixedLayout(BOOL, BOOL bHorz) {
    CSize button = GetButtonSize();
    int length = kBorder;
    for (auto& b : m_buttons) {
        if (b->m_bVisible && !(b->m_nStyle & TBBS_HIDDEN)) {
            length += b->m_rect.Width() > 0 && bHorz ? b->m_rect.Width()
                                                     : (bHorz ? b->m_rect.Width() : b->m_rect.Height());
        }
    }
    length += kBorder;
    return bHorz ? CSize(length, button.cy + 2 * kBorder) : CSize(button.cx + 2 * kBorder, length);
}

void CMFCToolBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    CMFCToolBarButton* b = GetButton(nIndex);
    *lpRect = b ? b->m_rect : CRect();
}

int CMFCToolBar::HitTest(CPoint point) const {
    for (int i = 0; i < GetCount(); ++i) {
        const auto& b = m_buttons[static_cast<size_t>(i)];
        // Disabled buttons are hit as well, so that they still show a tooltip; the mouse handler
        // checks for them itself.
        if (b->m_bVisible && !(b->m_nStyle & (TBBS_SEPARATOR | TBBS_HIDDEN)) && b->m_rect.PtInRect(point)) {
            return i;
        }
    }
    return -1;
}

CString CMFCToolBar::GetTooltipText(int nIndex) const {
    CMFCToolBarButton* b = GetButton(nIndex);
    if (!b) {
        return CString();
    }
    if (const char16_t* s = kv::FindStringResource(b->m_nID)) {
        CString text(s);
        // The string may hold two parts split by a newline, and the tooltip is the second: "Save
        // the file\nSave" gives "Save". Without a newline the whole string is used, and without a
        // string the button's own text.
        int nl = text.Find(u'\n');
        return nl >= 0 ? text.Mid(nl + 1) : text;
    }
    return b->m_strText;
}

CWnd* CMFCToolBar::CommandOwner() const {
    CWnd* owner = GetOwner();
    // An owner that is not simply the parent comes first, then the docking frame, then the parent.
    if (owner && owner != GetParent()) {
        return owner;
    }
    if (CFrameWnd* frame = GetDockingFrame()) {
        return frame;
    }
    return GetParent();
}

BOOL CMFCToolBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Notifications of the boxes on the bar go on to the frame, named by the button's command.
    if (lParam) {
        if (CWnd* owner = CommandOwner()) {
            owner->SendMessage(WM_COMMAND, wParam, lParam);
            return TRUE;
        }
    }
    return CPane::OnCommand(wParam, lParam);
}

BOOL CMFCToolBar::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        for (const auto& button : m_buttons) {
            auto* box = dynamic_cast<CMFCToolBarComboBoxButton*>(button.get());
            CComboBox* combo = box != nullptr ? box->GetComboBox() : nullptr;
            if (combo != nullptr && IsWindow(combo->m_hWnd) &&
                (pMsg->hwnd == combo->m_hWnd || combo->IsChild(CWnd::FromHandle(pMsg->hwnd)))) {
                // Enter in a box counts as making a choice, so a typed value takes effect. The
                // message goes to the bar itself, whose OnCommand forwards it, and TRUE stops
                // further handling of the key.
                SendMessage(WM_COMMAND, MAKEWPARAM(box->m_nID, CBN_SELCHANGE),
                            reinterpret_cast<LPARAM>(combo->m_hWnd));
                return TRUE;
            }
        }
    }
    return CPane::PreTranslateMessage(pMsg);
}

void CMFCToolBar::Press(int index) {
    CMFCToolBarButton* b = GetButton(index);
    if (!b || (b->m_nStyle & (TBBS_DISABLED | TBBS_SEPARATOR))) {
        return;
    }
    // A checkbox button flips before the command goes out, so the handler sees the new state. The
    // next idle update may set it again through SetCheck.
    if (b->m_nStyle & TBBS_CHECKBOX) {
        b->m_nStyle ^= TBBS_CHECKED;
        Invalidate();
    }
    b->OnClick(CommandOwner());
}

void CMFCToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    class ToolCmdUI : public CCmdUI {
    public:
        CMFCToolBar* bar = nullptr;
        void Enable(BOOL bOn) override {
            m_bEnableChanged = TRUE;
            UINT style = bar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~TBBS_DISABLED;
            if (!bOn) {
                // A button that is turned off must not go on looking pressed.
                style |= TBBS_DISABLED;
                style &= ~TBBS_PRESSED;
            }
            bar->SetButtonStyle(static_cast<int>(m_nIndex), style);
        }
        void SetCheck(int nCheck) override {
            // Both check bits are cleared first, so checked and indeterminate exclude each other.
            UINT style =
                bar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
            if (nCheck == 1) {
                style |= TBBS_CHECKED;
            } else if (nCheck == 2) {
                style |= TBBS_INDETERMINATE;
            }
            bar->SetButtonStyle(static_cast<int>(m_nIndex), style);
        }
        void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
        void SetText(const CString&) override {}
    };
    ToolCmdUI state;
    state.bar = this;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        CMFCToolBarButton* b = GetButton(static_cast<int>(state.m_nIndex));
        // Buttons with id 0 have no command to ask about, so they are left alone rather than
        // disabled for want of a handler.
        if (!b || (b->m_nStyle & TBBS_SEPARATOR) || b->m_nID == 0) {
            continue;
        }
        state.m_nID = b->m_nID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

BOOL CMFCToolBar::OnEraseBkgnd(CDC* pDC) {
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CMFCToolBar::DrawButton(CDC& dc, int index) {
    CMFCToolBarButton* b = GetButton(index);
    if (!b || !b->m_bVisible || (b->m_nStyle & TBBS_HIDDEN) || b->m_rect.IsRectEmpty()) {
        return;
    }
    CRect r = b->m_rect;
    if (b->m_nStyle & TBBS_SEPARATOR) {
        int x = r.CenterPoint().x;
        dc.FillSolidRect(x, r.top + 3, 1, r.Height() - 6, GetSysColor(COLOR_BTNSHADOW));
        return;
    }
    if (dynamic_cast<CMFCToolBarComboBoxButton*>(b)) {
        return; // the box draws itself
    }
    bool disabled = (b->m_nStyle & TBBS_DISABLED) != 0;
    bool checked = (b->m_nStyle & (TBBS_CHECKED | TBBS_INDETERMINATE)) != 0;
    bool pressed = index == m_pressed && m_pressInside;
    bool hot = index == m_hot && !disabled;
    if (pressed || checked || hot) {
        // Pressed wins over checked, and checked over hot. A disabled button is never hot.
        COLORREF face = pressed ? RGB(152, 181, 226) : checked ? RGB(195, 213, 242) : RGB(224, 232, 246);
        dc.FillSolidRect(&r, face);
        dc.Draw3dRect(&r, RGB(100, 140, 200), RGB(100, 140, 200));
    }
    CRect imageArea = r;
    if (b->IsDropDown()) {
        imageArea.right -= kArrow;
        int ax = imageArea.right + kArrow / 2;
        int ay = r.CenterPoint().y;
        for (int i = 0; i < 3; ++i) {
            // The three rows are 7, 5 and 3 pixels wide, each one pixel lower and further right,
            // which makes a triangle pointing down.
            dc.FillSolidRect(ax - 3 + i, ay - 1 + i, 7 - 2 * i, 1,
                             GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        }
    }
    auto* colorButton = dynamic_cast<CMFCColorMenuButton*>(b);
    // A disabled button uses the disabled strip and a hot one the hot strip; where that strip is
    // missing, the normal one serves.
    HBITMAP strip = static_cast<HBITMAP>(
        disabled && m_disabledImages ? m_disabledImages : (hot && m_hotImages ? m_hotImages : m_images));
    int ix = imageArea.left + (imageArea.Width() - m_imageSize.cx) / 2;
    int iy = imageArea.top + (imageArea.Height() - m_imageSize.cy) / 2;
    if (b->m_iImage >= 0 && strip) {
        // A pressed image moves one pixel right and down. Text is drawn only when there is no
        // image to show.
        DrawStripImage(dc, strip, b->m_iImage, m_imageSize, ix + (pressed ? 1 : 0), iy + (pressed ? 1 : 0));
    } else if (!b->m_strText.IsEmpty() || colorButton) {
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        CRect text = imageArea;
        if (colorButton) {
            text.bottom -= 4;
        }
        dc.DrawText(b->m_strText, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    }
    if (colorButton) {
        // The current colour as a bar under the face.
        COLORREF c = colorButton->GetColor();
        // With no colour chosen the bar is drawn black.
        dc.FillSolidRect(imageArea.left + 4, imageArea.bottom - 5, imageArea.Width() - 8, 3,
                         c == static_cast<COLORREF>(-1) ? 0 : c);
    }
}

void CMFCToolBar::OnPaint() {
    CPaintDC dc(this);
    for (int i = 0; i < GetCount(); ++i) {
        DrawButton(dc, i);
    }
}

void CMFCToolBar::OnLButtonDown(UINT, CPoint point) {
    int i = HitTest(point);
    if (i < 0) {
        return;
    }
    CMFCToolBarButton* b = GetButton(i);
    if (b->m_nStyle & TBBS_DISABLED) {
        return;
    }
    // The arrow opens its menu on the press, without waiting for the release. With a right edge of
    // 60 it starts at x = 48.
    if (b->IsDropDown() && point.x >= b->m_rect.right - kArrow) {
        b->OnClickArrow(CommandOwner());
        return;
    }
    m_pressed = i;
    m_pressInside = true;
    // The capture brings the release to this bar even when the pointer has left it.
    SetCapture();
    Invalidate();
}

void CMFCToolBar::OnLButtonUp(UINT, CPoint point) {
    // The press is copied and cleared before anything else runs: giving up the capture can call
    // OnCaptureChanged, and the command can change the buttons.
    int pressed = m_pressed;
    bool inside = pressed >= 0 && HitTest(point) == pressed;
    m_pressed = -1;
    m_pressInside = false;
    if (GetCapture() == this) {
        ReleaseCapture();
    }
    Invalidate();
    if (inside) {
        CMFCToolBarButton* b = GetButton(pressed);
        // A menu button without a command of its own opens its menu wherever it is clicked. Colour
        // buttons are left out, so they go through Press.
        if (b && b->IsDropDown() && dynamic_cast<CMFCToolBarMenuButton*>(b) &&
            !dynamic_cast<CMFCColorMenuButton*>(b) && b->m_nID == 0) {
            b->OnClickArrow(CommandOwner());
            return;
        }
        Press(pressed);
    }
}

void CMFCToolBar::OnMouseMove(UINT, CPoint point) {
    int i = HitTest(point);
    if (m_pressed >= 0) {
        bool inside = i == m_pressed;
        // Repaints only when the pointer crosses the edge of the pressed button, which then looks
        // released or pressed again.
        if (inside != m_pressInside) {
            m_pressInside = inside;
            Invalidate();
        }
    }
    if (i != m_hot) {
        m_hot = i;
        TRACKMOUSEEVENT t;
        t.dwFlags = TME_LEAVE;
        t.hwndTrack = m_hWnd;
        // A request for the leave message is used up once it is delivered, so it is made again
        // whenever the hot button changes.
        TrackMouseEvent(&t);
        if (wxWindow* w = kv::ui::NativeOf(this)) {
            // The tooltip belongs to the window as a whole, so it is exchanged for each button and
            // removed where there is no text.
            CString tip = i >= 0 ? GetTooltipText(i) : CString();
            if (tip.IsEmpty()) {
                w->UnsetToolTip();
            } else {
                w->SetToolTip(kv::ui::ToWx(tip));
            }
        }
        Invalidate();
    }
}

void CMFCToolBar::OnMouseLeave() {
    if (m_hot >= 0) {
        m_hot = -1;
        Invalidate();
    }
}

void CMFCToolBar::OnCaptureChanged(CWnd*) {
    // The capture can be lost without a release, and the press is then dropped with no command
    // sent. After a normal release m_pressed is already -1 and nothing happens.
    if (m_pressed >= 0) {
        m_pressed = -1;
        Invalidate();
    }
}

void CMFCToolBar::OnSize(UINT nType, int cx, int cy) {
    CPane::OnSize(nType, cx, cy);
    // Places the buttons again, which also moves the combo box windows.
    AdjustLayout();
}

void CMFCToolBar::OnDestroy() {
    auto& bars = Bars();
    // Once off the list, its buttons are no longer found by command, even if the object lives on.
    bars.erase(std::remove(bars.begin(), bars.end(), this), bars.end());
    for (auto& b : m_buttons) {
        if (auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(b.get())) {
            (void)combo;
        }
    }
    CPane::OnDestroy();
}

// CMFCMenuBar.
BOOL CMFCMenuBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    // Created without WS_VISIBLE, and CalcFixedLayout asks for no room, so the bar exists as a
    // window but takes up no space in the frame.
    if (!CMFCToolBar::Create(pParentWnd, dwStyle & ~WS_VISIBLE, nID)) {
        return FALSE;
    }
    return TRUE;
}

CSize CMFCMenuBar::CalcFixedLayout(BOOL, BOOL) {
    return CSize(0, 0);
}
