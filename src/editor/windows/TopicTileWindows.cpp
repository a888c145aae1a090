/*
 * Paints four kinds of topic tile and lets the author replace their picture. The base class
 * creates the window and supplies the tooltip, commands and drawing helpers; its OnPaint passes
 * the client area to the derived PaintTile, while DrawPreview draws into a rectangle chosen by the
 * caller. A picture comes either from a thumbnail in the left pane's image list, reached through
 * the canvas and its view, or from the bitmap in m_bitmap; an m_nThumbnail of -1 means there is no
 * thumbnail. The completion-status tile uses the bitmap alone.
 */
#include "editor/windows/TopicTileWindows.h"

#include "dialogs/graphics/DlgGraphicFromFile.h"
#include "dialogs/graphics/DlgGraphicFromLibrary.h"
#include "editor/PictureRules.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentTopicImage.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/itemviews/ImageList.h"
#include "platform/ui/itemviews/ListCtrl.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/LibraryPaths.h"

namespace {
constexpr UINT kTtwReplaceFromFile = 32884;
constexpr UINT kTtwReplaceFromLibrary = 32885;
constexpr CSize kTtwLargePicture{200, 145}; // the large tile's picture box, and the preview's thumbnail
constexpr CSize kTtwSmallThumbnail{190, 170};
constexpr int kTtwLargeTextTop = 149;
constexpr int kTtwSmallIndentPicture = 70;
constexpr int kTtwSmallIndent = 10;

// Without a menu the right button keeps its default handling and the menu number is 0, as for the
// completion-status tile.
CEditWindow::Kind TtwKind(unsigned forwarded, bool menu) {
    CEditWindow::Kind kind;
    kind.forwarded = forwarded;
    kind.rightButton = menu ? CEditWindow::RightButton::SelectThenMenu : CEditWindow::RightButton::Default;
    kind.menu = menu ? kv::editor::kTopicMenu : 0;
    return kind;
}

// The picture fitted into the box and centred in it, each side 2 pixels shorter than fitted.
CRect TtwFittedLessTwo(const CRect& box, const CSize& picture) {
    const CRect fitted = kv::editor::FittedCentredRect(box, picture);
    // An empty result is returned as it is, since taking 2 from a zero side would make it
    // negative.
    if (fitted.IsRectEmpty()) {
        return fitted;
    }
    const int w = fitted.Width() - 2;
    const int h = fitted.Height() - 2;
    // Centred again from the middle of the box after shortening. In a box from (0, 0) to (100,
    // 100), a fitted size of 100 by 50 becomes 98 by 48 and gives (1, 26, 99, 74).
    const int left = (box.left + box.right) / 2 - w / 2;
    const int top = (box.top + box.bottom) / 2 - h / 2;
    return CRect(left, top, left + w, top + h);
}
} // namespace

BEGIN_MESSAGE_MAP(CTopicTileWindowBase, CEditWindow)
ON_WM_PAINT()
END_MESSAGE_MAP()

CTopicTileWindowBase::CTopicTileWindowBase(CComponentBase* object, const Kind& kind, bool tooltip)
    : CObjectEditWindow<kv::TopicTileWindow>(object, kind), m_hasTooltip(tooltip) {}

CTopicTileWindowBase::~CTopicTileWindowBase() {
    m_tooltip.reset();
}

BOOL CTopicTileWindowBase::CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) {
    if (!CreateOnCanvas(parent, rect, topmost)) {
        return FALSE;
    }
    // Windows then paints sibling windows lying beneath this one before the tile itself.
    ModifyStyleEx(0, WS_EX_TRANSPARENT);
    if (m_hasTooltip) {
        EnableToolTips(TRUE);
        m_tooltip = std::make_unique<CToolTipCtrl>();
        if (m_tooltip->Create(this, TTS_ALWAYSTIP)) {
            // Text set before the window existed was stored by SetToolTipText and is used here.
            m_tooltip->AddTool(this, m_strToolTip);
            m_tooltip->Activate(TRUE);
        } else {
            m_tooltip.reset();
        }
    }
    return TRUE;
}

// Tiles built without a tooltip ignore the text and do not store it.
void CTopicTileWindowBase::SetToolTipText(const CString& text) {
    if (!m_hasTooltip) {
        return;
    }
    m_strToolTip = text;
    if (m_tooltip && m_tooltip->m_hWnd) {
        m_tooltip->UpdateTipText(text, this);
    }
}

BOOL CTopicTileWindowBase::PreTranslateMessage(MSG* pMsg) {
    if (m_tooltip && m_tooltip->m_hWnd) {
        m_tooltip->RelayEvent(pMsg);
    }
    return CEditWindow::PreTranslateMessage(pMsg);
}

CComponentTopicImage* CTopicTileWindowBase::Topic() const {
    return dynamic_cast<CComponentTopicImage*>(m_pObject);
}

// Canvas, view and pane may each be missing, and the result is then null. A negative index skips
// the rendering but still returns the list.
CImageList* CTopicTileWindowBase::Thumbnails() const {
    CEditFrmVw* view = m_pCanvas != nullptr ? m_pCanvas->GetEditView() : nullptr;
    kv::editor::LeftPane* pane = view != nullptr ? view->PaneOps() : nullptr;
    if (pane != nullptr && m_nThumbnail >= 0) {
        pane->RenderThumbImage(m_nThumbnail); // drawn when first seen, here or in the list
    }
    return pane != nullptr ? pane->GetThumbImageList(LVSIL_NORMAL) : nullptr;
}

void CTopicTileWindowBase::DrawThumbnail(CDC& dc, CPoint at) const {
    CImageList* list = Thumbnails();
    // The index is checked against the list because it may hold fewer images than the tile's
    // number suggests.
    if (list != nullptr && m_nThumbnail >= 0 && m_nThumbnail < list->GetImageCount()) {
        list->Draw(&dc, m_nThumbnail, at, ILD_NORMAL);
    }
}

// An image list draws at its own size, so the thumbnail is first drawn into an offscreen bitmap of
// the given size and then stretched onto the target.
void CTopicTileWindowBase::StretchThumbnail(CDC& dc, const CSize& size, const CRect& onto) const {
    CDC memory;
    CBitmap offscreen;
    // The bitmap is made compatible with the target context, because a new memory context holds a
    // monochrome bitmap and would yield a monochrome one.
    if (!memory.CreateCompatibleDC(&dc) || !offscreen.CreateCompatibleBitmap(&dc, size.cx, size.cy)) {
        return;
    }
    CBitmap* old = memory.SelectObject(&offscreen);
    // A new bitmap has undefined contents; white covers what the thumbnail leaves free, including
    // the one-pixel strip left by drawing at (1, 1).
    memory.FillSolidRect(0, 0, size.cx, size.cy, RGB(255, 255, 255));
    DrawThumbnail(memory, CPoint(1, 1));
    // The stretch mode belongs to the caller's context, so the old one is put back afterwards.
    const int mode = dc.SetStretchBltMode(COLORONCOLOR);
    dc.StretchBlt(onto.left, onto.top, onto.Width(), onto.Height(), &memory, 0, 0, size.cx, size.cy, SRCCOPY);
    dc.SetStretchBltMode(mode);
    // The offscreen bitmap is destroyed before the memory context, in reverse order of
    // declaration, and GDI cannot delete a bitmap that is still selected.
    memory.SelectObject(old);
}

// (0, 0) stands for a missing or unreadable bitmap, and StretchPicture draws nothing for it.
CSize CTopicTileWindowBase::PictureSize() const {
    BITMAP bm{};
    if (m_bitmap == nullptr || ::GetObject(kv::gdi::ToObj(m_bitmap), sizeof bm, &bm) == 0) {
        return CSize(0, 0);
    }
    return CSize(bm.bmWidth, bm.bmHeight);
}

void CTopicTileWindowBase::StretchPicture(CDC& dc, const CRect& onto) const {
    const CSize size = PictureSize();
    CDC memory;
    if (size.cx <= 0 || size.cy <= 0 || onto.IsRectEmpty() || !memory.CreateCompatibleDC(&dc)) {
        return;
    }
    HGDIOBJ old = memory.SelectObject(kv::gdi::ToObj(m_bitmap));
    const int mode = dc.SetStretchBltMode(COLORONCOLOR);
    dc.StretchBlt(onto.left, onto.top, onto.Width(), onto.Height(), &memory, 0, 0, size.cx, size.cy, SRCCOPY);
    dc.SetStretchBltMode(mode);
    // A bitmap can be selected into only one device context at a time, so it is released for the
    // next use.
    memory.SelectObject(old);
}

void CTopicTileWindowBase::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    PaintTile(dc, client);
}

void CTopicTileWindowBase::PrepareMenu(CMenu& popup) {
    // A tile tied to a thumbnail does not offer the commands for replacing its picture.
    if (m_nThumbnail != -1) {
        popup.EnableMenuItem(kTtwReplaceFromFile, MF_BYCOMMAND | MF_GRAYED);
        popup.EnableMenuItem(kTtwReplaceFromLibrary, MF_BYCOMMAND | MF_GRAYED);
    }
}

BOOL CTopicTileWindowBase::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (lParam == 0) {
        switch (LOWORD(static_cast<DWORD>(wParam))) {
        case kTtwReplaceFromFile:
            OnReplaceFromFile();
            return TRUE;
        case kTtwReplaceFromLibrary:
            OnReplaceFromLibrary();
            return TRUE;
        default:
            break;
        }
    }
    return CEditWindow::OnCommand(wParam, lParam);
}

void CTopicTileWindowBase::OnReplaceFromFile() {
    CComponentTopicImage* topic = Topic();
    if (topic == nullptr) {
        return;
    }
    CDlgUpdateGraphicFromFile1 dlg;
    // The topic picture opens on its file; the buttons start empty.
    if (topic->GetType() == kv::kTopicImage) {
        dlg.m_strPath = topic->GetImageFile();
    }
    // OK with an empty path is treated like Cancel.
    if (dlg.DoModal() != IDOK || dlg.m_strPath.IsEmpty()) {
        return;
    }
    topic->SetImageFile(dlg.m_strPath);
    if (m_hWnd) {
        Invalidate(TRUE);
    }
}

void CTopicTileWindowBase::OnReplaceFromLibrary() {
    CComponentTopicImage* topic = Topic();
    if (topic == nullptr) {
        return;
    }
    CDlgUpdateGraphicFromLib dlg;
    if (dlg.DoModal() != IDOK) {
        return;
    }
    CString path = dlg.m_strFile;
    // An empty choice, or one the library lookup does not find, leaves the topic unchanged.
    if (path.IsEmpty() || !kv::FindLibraryImage(path)) {
        return;
    }
    topic->SetImageFile(path);
    if (m_hWnd) {
        Invalidate(TRUE);
    }
}

// The large topic button.

CWndLargeTopic::CWndLargeTopic(CComponentBase* object)
    : CTopicTileWindowBase(object, TtwKind(kForwardDown, true), false) {}

// The picture box runs from (1, 1) to (201, 146), and the caption area starts at 149, just below
// it. A thumbnail is drawn at its own size, while a bitmap is fitted into the box.
void CWndLargeTopic::PaintTile(CDC& dc, const CRect& client) {
    dc.Rectangle(&client);
    if (ShowsThumbnail()) {
        m_drawnSize = kTtwLargePicture;
        DrawThumbnail(dc, CPoint(1, 1));
    } else if (m_nShowPicture != 0 && m_bitmap != nullptr) {
        const CRect at = kv::editor::FittedCentredRect(CRect(CPoint(1, 1), kTtwLargePicture), PictureSize());
        m_drawnSize = at.Size();
        StretchPicture(dc, at);
    }
    CRect text = client;
    // In a client area of 202 by 180 the caption gets (25, 4, 177, 176); with a picture its top
    // moves down to 149. Without one, the caption is centred in the whole tile.
    text.DeflateRect(25, 4);
    if (m_nShowPicture != 0) {
        text.top = client.top + kTtwLargeTextTop;
    }
    dc.DrawText(m_strTopicText, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Shared by the previews of the large tile and the topic picture. A thumbnail is stretched over
// the whole inner area, whereas a bitmap goes into a fitted, centred rectangle. The inner area is
// returned so that the caller can place a caption in it.
CRect CTopicTileWindowBase::DrawFramedPreview(CDC& dc, const CRect& rect) const {
    dc.Rectangle(&rect);
    CRect inner = rect;
    inner.DeflateRect(2, 2);
    if (ShowsThumbnail()) {
        StretchThumbnail(dc, kTtwLargePicture, inner);
    } else if (m_nShowPicture != 0 && m_bitmap != nullptr) {
        StretchPicture(dc, kv::editor::FittedCentredRect(inner, PictureSize()));
    }
    return inner;
}

void CWndLargeTopic::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc == nullptr) {
        return;
    }
    const CRect inner = DrawFramedPreview(*dc, rect);
    CRect text = inner;
    text.DeflateRect(25, 4);
    if (m_nShowPicture != 0) {
        // The offset is added to an area already inset by 2 and 4, so for a rectangle starting at
        // 0 the caption area starts at 155.
        text.top += kTtwLargeTextTop;
    }
    dc->DrawText(m_strTopicText, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// The small topic button.

CWndSmallTopic::CWndSmallTopic(CComponentBase* object)
    : CTopicTileWindowBase(object, TtwKind(0, true), false) {}

// Serves both painting and preview, so every position is taken relative to the frame rather than
// to the window's origin.
void CWndSmallTopic::PaintAt(CDC& dc, const CRect& frame) {
    dc.Rectangle(&frame);
    int indent = kTtwSmallIndent;
    if (m_nShowPicture != 0) {
        // The wider indent depends on the show flag alone, so the caption keeps its place even
        // when there is no bitmap to draw.
        indent = kTtwSmallIndentPicture;
        if (m_nThumbnail == -1 && m_bitmap != nullptr) {
            CRect at = kv::editor::SmallTilePictureRect(PictureSize());
            // The rectangle is computed from the picture size alone and has to be moved to the
            // frame's corner.
            at.OffsetRect(frame.TopLeft());
            m_drawnSize = at.Size();
            StretchPicture(dc, at);
        } else if (m_nThumbnail != -1) {
            // The 190 by 170 offscreen image is squeezed into a 40 by 40 square, one pixel inside
            // the frame.
            StretchThumbnail(dc, kTtwSmallThumbnail,
                             CRect(frame.left + 1, frame.top + 1, frame.left + 41, frame.top + 41));
            m_drawnSize = CSize(38, 38);
        }
    }
    CRect text = frame;
    text.left += indent;
    dc.DrawText(m_strTopicText, &text, DT_VCENTER | DT_SINGLELINE);
}

void CWndSmallTopic::PaintTile(CDC& dc, const CRect& client) {
    PaintAt(dc, client);
}

void CWndSmallTopic::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc != nullptr) {
        PaintAt(*dc, rect);
    }
}

// The topic picture.

CWndTopicImage::CWndTopicImage(CComponentBase* object)
    : CTopicTileWindowBase(object, TtwKind(kForwardDown, true), true) {}

void CWndTopicImage::PaintTile(CDC& dc, const CRect& client) {
    dc.Rectangle(&client);
    if (ShowsThumbnail()) {
        m_drawnSize = client.Size();
        // Drawn at its own size, not stretched, so whatever exceeds the window is clipped.
        DrawThumbnail(dc, CPoint(1, 1));
    } else if (m_nShowPicture != 0 && m_bitmap != nullptr) {
        // The box leaves one pixel on each side for the frame: a client area of 100 by 80 gives
        // (1, 1, 99, 79).
        const CRect box(1, 1, 1 + client.Width() - 2, 1 + client.Height() - 2);
        m_drawnSize = kv::editor::FittedCentredRect(box, PictureSize()).Size();
        StretchPicture(dc, TtwFittedLessTwo(box, PictureSize()));
    }
}

void CWndTopicImage::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc == nullptr) {
        return;
    }
    // This tile has no caption, so the returned inner area is not needed.
    DrawFramedPreview(*dc, rect);
}

// The topic's completion-status picture.

CWndTopicTCImage::CWndTopicTCImage(CComponentBase* object)
    : CTopicTileWindowBase(object, TtwKind(kForwardDown, false), true) {}

// Neither a frame nor a background is drawn, and without a bitmap the tile paints nothing at all.
void CWndTopicTCImage::PaintTile(CDC& dc, const CRect& client) {
    if (m_bitmap != nullptr) {
        StretchPicture(dc, TtwFittedLessTwo(client, PictureSize()));
    }
}

void CWndTopicTCImage::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc != nullptr && m_bitmap != nullptr) {
        // The preview uses the full fitted size, without the 2 pixels that PaintTile takes off.
        StretchPicture(*dc, kv::editor::FittedCentredRect(rect, PictureSize()));
    }
}
