/*
 * Draws and measures one-line captions for the button and link windows on the canvas. Both windows
 * keep caption, face and height in their shared base, and painting, preview and measuring all pick
 * the font through SelectCaptionFont, so they agree on it. The setters work before the window
 * exists: they store the values and repaint only when there is a window. The link can also replace
 * its text from its menu, which passes the new text on to the page object and marks the page's
 * thumbnail for renewal.
 */
#include "editor/windows/CaptionWindows.h"

#include "dialogs/links/DlgUpdateLinkText.h"
#include "document/MetaMPage.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/simple/ComponentLink.h"
#include "platform/gfx/CDC.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Paint.h"

namespace kv::editor {
namespace {
// The caption font: all zero but the height and the face (at most 31 characters).
CFont* SelectCaptionFont(CDC& dc, CFont& font, const CString& face, int height) {
    // Null means that nothing was selected: the context keeps its own font and the caller has
    // nothing to restore.
    if (face.IsEmpty() || height == 0) {
        return nullptr;
    }
    if (!font.CreateFont(height, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, face.Left(31))) {
        return nullptr;
    }
    // The caller owns the font and must select the returned one back before the font object is
    // destroyed, since GDI must not delete a font that is still selected into a context.
    return dc.SelectObject(&font);
}
} // namespace

void PaintCaption(CDC& dc, const CRect& box, const CString& caption, const CString& face, int height) {
    CFont font;
    CFont* old = SelectCaptionFont(dc, font, face, height);
    // DrawText takes a rectangle it may write to, so it gets a copy of the const box.
    CRect area = box;
    // DT_VCENTER works only together with DT_SINGLELINE; without it the caption would sit at the
    // top of the box.
    dc.DrawText(caption, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (old != nullptr) {
        dc.SelectObject(old);
    }
}
} // namespace kv::editor

void CCaptionEditWindow::SetCaption(const CString& caption) {
    m_caption = caption;
    if (m_hWnd) {
        Invalidate(TRUE);
    }
}

void CCaptionEditWindow::SetCaptionFont(const CString& face, int height) {
    // Windows face names hold 32 characters with the closing null, so a 40-character name is kept
    // as its first 31.
    m_face = face.Left(31);
    m_height = height;
    if (m_hWnd) {
        Invalidate(TRUE);
    }
}

// Measures the text passed in, not the stored caption, so a new text can be sized before it is
// set. It uses the stored face and height, as painting does.
CSize CCaptionEditWindow::MeasureCaption(const CString& caption) {
    CClientDC client(this);
    CFont font;
    CFont* old = kv::editor::SelectCaptionFont(client, font, m_face, m_height);
    const CSize extent = client.GetTextExtent(caption);
    if (old != nullptr) {
        client.SelectObject(old);
    }
    return extent;
}

// The button.

namespace {
CEditWindow::Kind ButtonKind() {
    CEditWindow::Kind kind;
    // The button hands press, move and release to the canvas, so it can be dragged by its face.
    // The link below forwards the press only and opens a menu on the right button.
    kind.forwarded = CEditWindow::kForwardAll;
    kind.rightButton = CEditWindow::RightButton::Default;
    return kind;
}

CEditWindow::Kind LinkKind() {
    CEditWindow::Kind kind;
    kind.forwarded = CEditWindow::kForwardDown;
    kind.rightButton = CEditWindow::RightButton::Menu;
    kind.menu = kv::editor::kLinkMenu;
    return kind;
}
} // namespace

BEGIN_MESSAGE_MAP(CWndButton, CEditWindow)
ON_WM_PAINT()
END_MESSAGE_MAP()

CWndButton::CWndButton(CComponentBase* object) : CCaptionEditWindow(object, ButtonKind()) {}

void CWndButton::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // Outlines with the context's current pen and fills with its brush, so the caption must be
    // drawn after it. DrawPreview leaves this step out.
    dc.Rectangle(&client);
    kv::editor::PaintCaption(dc, client, m_caption, m_face, m_height);
}

void CWndButton::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc != nullptr) {
        kv::editor::PaintCaption(*dc, rect, m_caption, m_face, m_height);
    }
}

// The link.

BEGIN_MESSAGE_MAP(CWndLink, CEditWindow)
ON_WM_PAINT()
ON_COMMAND(kv::editor::ID_REPLACE_LINK_TEXT, &CWndLink::OnReplaceLinkText)
END_MESSAGE_MAP()

CWndLink::CWndLink(CComponentBase* object) : CCaptionEditWindow(object, LinkKind()) {}

void CWndLink::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    kv::editor::PaintCaption(dc, client, m_caption, m_face, m_height);
}

void CWndLink::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc != nullptr) {
        kv::editor::PaintCaption(*dc, rect, m_caption, m_face, m_height);
    }
}

void CWndLink::OnReplaceLinkText() {
    CDlgUpdateLinkText dialog;
    dialog.m_strLinkText = m_caption;
    if (dialog.DoModal() != IDOK) {
        // Cancel leaves both the window's caption and the link object as they were.
        return;
    }
    m_caption = dialog.m_strLinkText;
    CScrollViewEx* canvas = m_pCanvas;
    auto* link = dynamic_cast<CComponentLink*>(m_pObject);
    if (canvas == nullptr || link == nullptr) {
        return;
    }
    // The tracker goes first because it was laid out for the old rectangle, and the link fits
    // itself to the new text in SetText.
    canvas->RemoveTracker(TRUE);
    const CPoint scroll = canvas->GetScrollPosition();
    canvas->Invalidate(FALSE);
    // The text is set with the canvas at its origin, and the saved position is restored
    // afterwards, as ApplyTextColour does for colours.
    canvas->ScrollToPosition(CPoint(0, 0));
    link->SetText(m_caption);
    canvas->ScrollToPosition(scroll);
    canvas->Invalidate(TRUE);
    if (CEditFrmVw* view = canvas->GetEditView(); view && view->GetCurrentPage()) {
        // The page's thumbnail still shows the old text, so it is marked for redrawing.
        view->GetCurrentPage()->SetThumbDirty(TRUE);
    }
}
