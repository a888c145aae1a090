/*
 * Keeps a picture object's window on the canvas and turns its menu commands into edits of that
 * object. A child control covering the client area paints the bitmap, so this window mainly keeps
 * the control's image, size and badge flags current. The setters may run before any window exists:
 * they store their value first and touch a handle only if there is one, and CreateObjectWindow
 * later hands the stored bitmap to the new control. Commands enter through OnCommand and change
 * the picture object by way of helpers and dialogs.
 */
#include "editor/windows/PictureWindows.h"

#include "dialogs/links/DlgAddLink.h"
#include "document/MetaMPage.h"
#include "editor/PictureRules.h"
#include "editor/view/ChartCommands.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/PictureCommands.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/PictureDisplay.h"
#include "platform/gfx/CDC.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/CoursePage.h"

namespace {
constexpr int kPictureControlId = 1;

// Beyond what the shape windows set, a picture also sets arrowKeys and the Size placements, which
// those leave at their defaults.
CEditWindow::Kind ImageKind() {
    CEditWindow::Kind kind;
    kind.forwarded = CEditWindow::kForwardAll;
    kind.rightButton = CEditWindow::RightButton::SelectThenMenu;
    kind.menu = kv::editor::kGraphicMenu;
    kind.commands = kv::editor::GraphicMenuCommands();
    kind.moveResize = CEditWindow::Placement::Size;
    kind.properties = CEditWindow::Placement::Size;
    kind.arrowKeys = true;
    return kind;
}
} // namespace

// Only painting and sizing go through the map; OnCommand and PreTranslateMessage are virtual
// overrides and need no entry.
BEGIN_MESSAGE_MAP(CWndImage, CEditWindow)
ON_WM_PAINT()
ON_WM_SIZE()
END_MESSAGE_MAP()

CWndImage::CWndImage(CComponentBase* object) : CObjectEditWindow<kv::PictureWindow>(object, ImageKind()) {}

// The control lets go of the bitmap before it is destroyed, because the handle belongs to someone
// else and must not be tied to this window's lifetime.
CWndImage::~CWndImage() {
    m_tooltip.reset();
    if (m_picture.m_hWnd) {
        m_picture.SetImage(nullptr);
    }
}

// Null when the object is absent or of another class, so every caller here tests the result before
// using it.
CComponentImage* CWndImage::Picture() const {
    return dynamic_cast<CComponentImage*>(m_pObject);
}

// The canvas window has to exist first, since the child control needs it as parent and takes its
// client area as its rectangle. Only a failure of that first step makes the method fail.
BOOL CWndImage::CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) {
    if (!CreateOnCanvas(parent, rect, topmost)) {
        return FALSE;
    }
    CRect client;
    GetClientRect(&client);
    m_picture.Create(u"picture", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, client, this,
                     kPictureControlId);
    // A bitmap given before the window existed reaches the control here.
    m_picture.SetImage(m_bitmap);
    EnableToolTips(TRUE);
    m_tooltip = std::make_unique<CToolTipCtrl>();
    if (m_tooltip->Create(this, TTS_ALWAYSTIP)) {
        m_tooltip->AddTool(this, u"");
        m_tooltip->Activate(TRUE);
    } else {
        // Without a tooltip the window still works: the pointer goes back to null and the later
        // tests skip it.
        m_tooltip.reset();
    }
    return TRUE;
}

// The layout is worked out before the control gets the bitmap. The previous handle is simply
// replaced, not deleted, because it is not owned.
void CWndImage::SetPictureBitmap(HBITMAP bitmap) {
    m_bitmap = bitmap;
    ComputeImageLayout();
    if (m_picture.m_hWnd) {
        m_picture.SetImage(bitmap);
        m_picture.Invalidate(TRUE);
    }
    if (m_hWnd) {
        Invalidate(TRUE);
    }
}

// A null or unreadable bitmap ends the method early and leaves the earlier sizes and rectangle in
// place.
void CWndImage::ComputeImageLayout() {
    BITMAP bm{};
    if (m_bitmap == nullptr || ::GetObject(kv::gdi::ToObj(m_bitmap), sizeof bm, &bm) == 0) {
        return;
    }
    m_bitmapSize = CSize(bm.bmWidth, bm.bmHeight);
    // (0, 0) marks that no bitmap has been measured yet, so the first size is recorded once. A 640
    // by 480 bitmap followed by one of 800 by 600 leaves 640 by 480 here and 800 by 600 in
    // m_bitmapSize.
    if (m_firstBitmapSize == CSize(0, 0)) {
        m_firstBitmapSize = m_bitmapSize;
    }
    // Before the window exists there is no client area, and the layout is computed for an empty
    // rectangle.
    CRect client(0, 0, 0, 0);
    if (m_hWnd) {
        GetClientRect(&client);
    }
    m_pictureRect = kv::editor::PictureLayoutRect(client, m_bitmapSize);
}

void CWndImage::SetToolTipText(const CString& text) {
    m_strToolTip = text;
    if (m_tooltip && m_tooltip->m_hWnd) {
        m_tooltip->UpdateTipText(text, this);
    }
}

// The flags are plain members of the control object, so they can be set before its window is
// created; only the repaint needs the handle.
void CWndImage::SetBadges(BOOL kenBurns, BOOL flipCard, BOOL magnifier) {
    m_picture.m_kenBurnsBadge = kenBurns;
    m_picture.m_flipCardBadge = flipCard;
    m_picture.m_magnifierBadge = magnifier;
    if (m_picture.m_hWnd) {
        m_picture.Invalidate(TRUE);
    }
}

void CWndImage::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc != nullptr && m_bitmap != nullptr) {
        kv::PaintBitmap(dc, m_bitmap, rect);
    }
}

BOOL CWndImage::PreTranslateMessage(MSG* pMsg) {
    if (m_tooltip && m_tooltip->m_hWnd) {
        // The tooltip control must see this window's mouse messages to know when to appear; the
        // message then continues to the base class as usual.
        m_tooltip->RelayEvent(pMsg);
    }
    return CEditWindow::PreTranslateMessage(pMsg);
}

// The CPaintDC is needed although nothing is drawn with it: constructing it validates the update
// region, and without that Windows would keep sending WM_PAINT.
void CWndImage::OnPaint() {
    CPaintDC dc(this); // the picture control paints the bitmap
}

void CWndImage::OnSize(UINT nType, int cx, int cy) {
    CEditWindow::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the window is still being created, before the control exists.
    if (m_picture.m_hWnd) {
        m_picture.MoveWindow(0, 0, cx, cy, TRUE);
    }
}

void CWndImage::PrepareMenu(CMenu& popup) {
    CComponentImage* picture = Picture();
    if (picture == nullptr) {
        return;
    }
    kv::editor::GraphicMenuState state;
    state.flipCard = picture->GetFlipCard() != FALSE;
    state.magnifier = picture->GetMagnifier() != FALSE;
    state.kenBurns = picture->AnyKenBurns() != FALSE;
    state.chart = picture->m_bChartPicture != FALSE;
    state.link = picture->HasLink() != FALSE;
    // The rules return command ids, so the items are greyed by command, which also reaches those
    // inside submenus.
    for (UINT id : kv::editor::GreyedGraphicCommands(state)) {
        popup.EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
    }
}

BOOL CWndImage::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A zero lParam means a menu or accelerator command. Otherwise it is the handle of a control,
    // such as the child picture control, and the notification goes to the base class.
    if (lParam == 0) {
        switch (LOWORD(static_cast<DWORD>(wParam))) {
        case kv::editor::kReplaceFromFileCommand:
            OnReplaceFromFile();
            return TRUE;
        case kv::editor::kReplaceFromLibraryCommand:
            OnReplaceFromLibrary();
            return TRUE;
        case kv::editor::kReplaceAltTitleCommand:
            OnReplaceAltTitleText();
            return TRUE;
        case kv::editor::kKenBurnsCommand:
            OnKenBurnsEffect();
            return TRUE;
        case kv::editor::kFlipcardCommand:
            OnFlipcard();
            return TRUE;
        case kv::editor::kMagnifierCommand:
            OnMagnifier();
            return TRUE;
        case kv::editor::kInsertLinkCommand:
            OnInsertLink();
            return TRUE;
        case kv::editor::kEditLinkCommand:
            OnEditLink();
            return TRUE;
        case kv::editor::kDeleteLinkCommand:
            OnDeleteLink();
            return TRUE;
        case kv::editor::kModifyChartCommand:
            // The command counts as handled even when the picture is not a chart and nothing
            // happens.
            if (CComponentImage* picture = Picture(); picture != nullptr && picture->m_bChartPicture) {
                CRect client;
                GetClientRect(&client);
                kv::editor::ModifyChartPicture(*picture, client.Size());
            }
            return TRUE;
        default:
            break;
        }
    }
    return CEditWindow::OnCommand(wParam, lParam);
}

void CWndImage::OnReplaceFromFile() {
    if (CComponentImage* picture = Picture()) {
        kv::editor::ReplacePictureFromFileDialog(*picture);
    }
}

void CWndImage::OnReplaceFromLibrary() {
    if (CComponentImage* picture = Picture()) {
        kv::editor::ReplacePictureFromLibraryDialog(*picture);
    }
}

void CWndImage::OnReplaceAltTitleText() {
    if (CComponentImage* picture = Picture()) {
        kv::editor::EditPictureAltTitle(*picture);
    }
}

void CWndImage::OnKenBurnsEffect() {
    if (CComponentImage* picture = Picture()) {
        kv::editor::EditPictureKenBurns(*picture);
    }
}

void CWndImage::OnFlipcard() {
    CComponentImage* picture = Picture();
    // The control is repainted only when the helper reports true.
    if (picture != nullptr && kv::editor::EditPictureFlipcard(*picture) && m_picture.m_hWnd) {
        m_picture.Invalidate(TRUE);
    }
}

void CWndImage::OnMagnifier() {
    // The view's magnifier command is given no picture, so this object is made the selection
    // first.
    SelectOwnObject();
    if (m_pCanvas != nullptr && m_pCanvas->GetEditView() != nullptr) {
        m_pCanvas->GetEditView()->Activities().OnMagnifier();
    }
}

void CWndImage::RunLinkDialog(bool edit) {
    CComponentImage* picture = Picture();
    if (picture == nullptr) {
        return;
    }
    CDlgAddLink dlg;
    dlg.m_pDoc = m_pCanvas != nullptr && m_pCanvas->GetEditView() != nullptr
                     ? m_pCanvas->GetEditView()->GetCourse()
                     : nullptr;
    // Insert leaves the dialog's own starting values alone and does not read a link the picture
    // may already have.
    if (edit) {
        const kv::PictureLink& link = picture->GetLink();
        dlg.m_strCaption = u"Edit link";
        dlg.m_bLinkToScreen = link.Kind == 1 ? 1 : 0;
        dlg.m_bLinkToScript = link.Value7 ? 1 : 0;
        dlg.m_nTargetScreenId = link.Target;
        dlg.m_bPopup = link.Value6 ? 1 : 0;
        dlg.m_bMaximumSize = link.UseDefaultSize ? 1 : 0;
        dlg.m_nWidth = link.Width;
        dlg.m_nHeight = link.Height;
        dlg.m_strTitle = link.Title;
        // One stored address serves two dialog fields. With Value7 set it is shown as the script;
        // with Value7 clear and Kind 0 it is shown as the URL; a Kind 1 link without Value7 fills
        // neither.
        if (link.Value7) {
            dlg.m_strScript = link.Address;
        } else if (link.Kind == 0) {
            dlg.m_strUrl = link.Address;
        }
    }
    if (dlg.DoModal() != IDOK) {
        return;
    }
    // A picture's script is stored as typed (text boxes escape theirs inside their markup).
    const CString address = dlg.m_bLinkToScript ? dlg.m_strScript : dlg.m_strUrl;
    // Insert and Edit both end here, passing a complete set of link values rather than only those
    // that were changed.
    picture->SetLink(dlg.m_bLinkToScreen ? 1 : 0, dlg.m_nTargetScreenId, address, dlg.m_bPopup,
                     dlg.m_bLinkToScript, dlg.m_bMaximumSize, dlg.m_nWidth, dlg.m_nHeight, dlg.m_strTitle);
}

void CWndImage::OnInsertLink() {
    RunLinkDialog(false);
}

void CWndImage::OnEditLink() {
    RunLinkDialog(true);
}

void CWndImage::OnDeleteLink() {
    if (CComponentImage* picture = Picture()) {
        picture->DeleteLink();
    }
}
