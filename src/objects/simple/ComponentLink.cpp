/*
 * Holds a link's caption, target and font, fits its rectangle to the caption and produces its page
 * HTML. Text and position setters store their values and then run UpdateData(FALSE), which hands
 * the caption to the edit window and takes the size that window measures. While no system window
 * exists, the members stand alone and the rectangle stays as given.
 */
#include "objects/simple/ComponentLink.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/simple/SimplePainting.h"
#include "objects/simple/SnippetText.h"
#include "platform/base/files/Archive.h"

IMPLEMENT_SERIAL(CComponentLink, CComponentWindowed, 1)

CComponentLink::CComponentLink() : CComponentWindowed(kv::kLink, nullptr) {
    MakeEditWindow(false);
}

CComponentLink::CComponentLink(CScrollViewEx* parentView) : CComponentWindowed(kv::kLink, parentView) {
    MakeEditWindow(false);
}

void CComponentLink::SetText(const CString& caption) {
    m_strCaption = caption;
    UpdateData(FALSE);
}

void CComponentLink::SetFont(const CString& face, int pointSize) {
    m_strFontFace = face;
    // The cast drops the fraction of a negative height: 12 points give -16, which a zoom of 1.5
    // makes -24, while 10 points give -13 and then -19. The zoom is read only here, so changing it
    // later leaves m_nFontHeight as it is until SetFont runs again.
    m_nFontHeight =
        static_cast<int>(static_cast<float>(kv::FontHeightForPoints(pointSize)) * kv::GetCanvasZoomFactor());
    if (auto* window = dynamic_cast<kv::CaptionWindow*>(m_pWindow.get())) {
        window->SetCaptionFont(face, m_nFontHeight);
    }
}

void CComponentLink::SetDefaultFont(const CString& face, int pointSize, COLORREF /*colour*/) {
    SetFont(face, pointSize);
}

void CComponentLink::SetPosition(const RECT& rect, BOOL /*repaint*/) {
    m_rect.left = rect.left;
    m_rect.top = rect.top;
    m_rect.right = rect.right;
    // With a system window, UpdateData works out the bottom and replaces the right edge too: left
    // 10, top 20 and a measured caption of 80 by 16 give right 90 and bottom 36.
    if (!HasSystemWindow()) {
        m_rect.bottom = rect.bottom;
    }
    UpdateData(FALSE);
}

void CComponentLink::UpdateData(BOOL fromWindow) {
    if (fromWindow) {
        ExchangeWindowData();
        return;
    }
    // The caption is measured in a device context of the window, so without one the rectangle must
    // not be touched.
    if (!HasSystemWindow()) {
        return;
    }
    auto* window = dynamic_cast<kv::CaptionWindow*>(m_pWindow.get());
    if (window != nullptr) {
        window->SetCaption(m_strCaption);
        const CSize extent = window->MeasureCaption(m_strCaption);
        m_rect.right = m_rect.left + extent.cx;
        m_rect.bottom = m_rect.top + extent.cy;
    }
    MoveWindowToRect();
}

void CComponentLink::Draw(CDC* dc) {
    if (dc != nullptr) {
        kv::PaintLinkCaption(*dc, m_rect, m_strCaption, m_strFontFace, m_nFontHeight);
    }
}

CComponentBase* CComponentLink::Clone(BOOL samePosition) {
    auto* copy = new CComponentLink(m_pParentView);
    PlaceCopy(copy, samePosition);
    copy->m_strCaption = m_strCaption;
    copy->m_strTarget = m_strTarget;
    copy->UpdateData(FALSE);
    return copy;
}

void CComponentLink::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        // Loading reads the three strings in this same order. The target screen pointer is not
        // written, only the name.
        ar << m_strCaption << m_strTarget << m_strTargetName;
        return;
    }
    LoadRect(ar, true);
    ar >> m_strCaption >> m_strTarget >> m_strTargetName;
    UpdateData(FALSE);
}

void CComponentLink::DumpFields(kv::FieldDump& out) {
    out.Field("caption", m_strCaption);
    out.Field("target", m_strTarget);
    out.Field("target screen name", m_strTargetName);
}

void CComponentLink::GenerateHTML(CString& out, const CString& targetScreenPage) {
    const CString& target =
        !m_strTargetName.IsEmpty() && !targetScreenPage.IsEmpty() ? targetScreenPage : m_strTarget;
    // The target is escaped as a JavaScript string first and as an attribute second, because a
    // browser undoes them in reverse: it decodes the attribute, then parses the script.
    kv::FillSnippet(u"link.txt", "CComponentLink", m_rect,
                    {{u"<~caption~>", kv::HtmlEscapeAttribute(m_strCaption)},
                     {u"<~target~>", kv::HtmlEscapeAttribute(kv::JsStringEscapeForAttribute(target))}},
                    out);
}
