/*
 * Keeps a button's caption and font in the object and mirrors them to an edit window when there is
 * one. Setters update the field first and the window second, so the object works without a window.
 * UpdateData carries the caption in either direction, and loading ends with it so that the window
 * shows what was read.
 */
#include "objects/simple/ComponentButton.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/simple/SimplePainting.h"
#include "platform/base/files/Archive.h"

// The macro's CreateObject uses the default constructor, which makes a button without a canvas.
IMPLEMENT_SERIAL(CComponentButton, CComponentWindowed, 1)

CComponentButton::CComponentButton() : CComponentWindowed(kv::kButton, nullptr) {
    MakeEditWindow(true);
}

CComponentButton::CComponentButton(CScrollViewEx* parentView) : CComponentWindowed(kv::kButton, parentView) {
    MakeEditWindow(true);
}

void CComponentButton::SetFont(const CString& face, int pointSize) {
    m_strFontFace = face;
    m_nFontSize = pointSize;
    if (auto* window = dynamic_cast<kv::CaptionWindow*>(m_pWindow.get())) {
        // The field stays in points; the window receives the converted font height.
        window->SetCaptionFont(face, kv::FontHeightForPoints(pointSize));
    }
}

void CComponentButton::SetCaption(const CString& caption) {
    m_strCaption = caption;
    if (auto* window = dynamic_cast<kv::CaptionWindow*>(m_pWindow.get())) {
        window->SetCaption(caption);
    }
}

void CComponentButton::UpdateData(BOOL fromWindow) {
    auto* window = dynamic_cast<kv::CaptionWindow*>(m_pWindow.get());
    if (fromWindow) {
        if (window != nullptr) {
            m_strCaption = window->GetCaption();
        }
        // Reading from the window takes the caption alone and must not move the window.
        return;
    }
    if (window != nullptr) {
        window->SetCaption(m_strCaption);
    }
    MoveWindowToRect();
}

void CComponentButton::Draw(CDC* dc) {
    if (dc != nullptr) {
        kv::PaintButton(*dc, m_rect, m_strCaption, m_strFontFace, kv::FontHeightForPoints(m_nFontSize));
    }
}

CComponentBase* CComponentButton::Clone(BOOL samePosition) {
    auto* copy = new CComponentButton(m_pParentView);
    PlaceCopy(copy, samePosition);
    // The setters also pass the values to the copy's own window, which plain field copies would
    // not do.
    copy->SetFont(m_strFontFace, m_nFontSize);
    copy->SetCaption(m_strCaption);
    return copy;
}

void CComponentButton::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreFrame(ar);
        ar << m_strCaption;
        return;
    }
    // Reads in the order of storing: frame, then caption. The font is not part of the record.
    LoadRect(ar, true);
    ar >> m_strCaption;
    UpdateData(FALSE);
}

void CComponentButton::DumpFields(kv::FieldDump& out) {
    out.Field("caption", m_strCaption);
}
