/*
 * Keeps a video's embed code as one string and places it on the published page at the object's
 * rectangle. The edit window never receives the code: UpdateData(FALSE) only moves the window, and
 * Draw paints a labelled placeholder instead of the video.
 */
#include "objects/simple/ComponentYouTube.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/simple/SimplePainting.h"
#include "objects/simple/SnippetText.h"
#include "platform/base/files/Archive.h"

IMPLEMENT_SERIAL(CComponentYouTube, CComponentWindowed, 1)

CComponentYouTube::CComponentYouTube() : CComponentWindowed(kv::kYouTube, nullptr) {
    // Left, top, right and bottom, so a new object is 50 wide and 60 high.
    m_rect = CRect(10, 70, 60, 130);
    MakeEditWindow(false);
}

CComponentYouTube::CComponentYouTube(CScrollViewEx* parentView)
    : CComponentWindowed(kv::kYouTube, parentView) {
    m_rect = CRect(10, 70, 60, 130);
    MakeEditWindow(false);
}

void CComponentYouTube::UpdateData(BOOL fromWindow) {
    if (fromWindow) {
        ExchangeWindowData();
    } else {
        MoveWindowToRect();
    }
}

void CComponentYouTube::Draw(CDC* dc) {
    if (dc != nullptr) {
        kv::PaintPlaceholder(*dc, m_rect, u"YouTube video");
    }
}

CComponentBase* CComponentYouTube::Clone(BOOL samePosition) {
    auto* copy = new CComponentYouTube(m_pParentView);
    PlaceCopy(copy, samePosition);
    // No UpdateData(FALSE) is needed after this, since the window shows nothing that depends on
    // the code.
    copy->m_strEmbedCode = m_strEmbedCode;
    return copy;
}

void CComponentYouTube::ShowProperties() {
    RunWindowProperties();
}

void CComponentYouTube::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        // The window's data exchange must come before the frame and the code are written; without
        // a system window it does nothing.
        UpdateData(TRUE);
        StoreFrame(ar);
        ar << m_strEmbedCode;
        return;
    }
    LoadRect(ar, true);
    ar >> m_strEmbedCode;
    UpdateData(FALSE);
}

void CComponentYouTube::DumpFields(kv::FieldDump& out) {
    out.Field("embed code", m_strEmbedCode);
}

void CComponentYouTube::GenerateHTML(CString& out) {
    kv::FillSnippet(u"youtube.txt", "CComponentYouTube", m_rect, {{u"<~embed~>", m_strEmbedCode}}, out);
}
