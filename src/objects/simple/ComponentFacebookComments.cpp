/*
 * Keeps the settings of a comments box and draws only a labelled placeholder for it on the canvas.
 * Settings are public fields, so a change made directly does not reach the edit window until
 * UpdateData(FALSE). Storing first collects the window's data, and loading finishes by moving the
 * window to the rectangle read.
 */
#include "objects/simple/ComponentFacebookComments.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/simple/SimplePainting.h"
#include "platform/base/files/Archive.h"

IMPLEMENT_SERIAL(CComponentFacebookComments, CComponentWindowed, 1)

CComponentFacebookComments::CComponentFacebookComments()
    : CComponentWindowed(kv::kFacebookComments, nullptr) {
    // A starting box 300 wide and 400 high, set before the edit window is made.
    m_rect = CRect(10, 70, 310, 470);
    MakeEditWindow(false);
}

CComponentFacebookComments::CComponentFacebookComments(CScrollViewEx* parentView)
    : CComponentWindowed(kv::kFacebookComments, parentView) {
    m_rect = CRect(10, 70, 310, 470);
    MakeEditWindow(false);
}

void CComponentFacebookComments::UpdateData(BOOL fromWindow) {
    if (fromWindow) {
        ExchangeWindowData();
    } else {
        MoveWindowToRect();
    }
}

void CComponentFacebookComments::Draw(CDC* dc) {
    if (dc != nullptr) {
        kv::PaintPlaceholder(*dc, m_rect, u"Comments box");
    }
}

CComponentBase* CComponentFacebookComments::Clone(BOOL samePosition) {
    auto* copy = new CComponentFacebookComments(m_pParentView);
    PlaceCopy(copy, samePosition);
    // PlaceCopy is given only the copy and the position choice, so the settings are copied here; a
    // new field must be added to this list, the record and the dump.
    copy->m_strURL = m_strURL;
    copy->m_strAppId = m_strAppId;
    copy->m_crBackground = m_crBackground;
    copy->m_nPosts = m_nPosts;
    return copy;
}

void CComponentFacebookComments::ShowProperties() {
    RunWindowProperties();
}

void CComponentFacebookComments::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        // Takes over what the window holds before anything is written.
        UpdateData(TRUE);
        StoreFrame(ar);
        ar << m_strURL << m_strAppId << static_cast<unsigned int>(m_crBackground) << m_nPosts;
        return;
    }
    LoadRect(ar, false);
    // The colour is read into the same unsigned int type it was written as, then assigned to the
    // COLORREF.
    unsigned int background = 0;
    ar >> m_strURL >> m_strAppId >> background >> m_nPosts;
    m_crBackground = background;
    UpdateData(FALSE);
}

void CComponentFacebookComments::DumpFields(kv::FieldDump& out) {
    out.Field("url", m_strURL);
    out.Field("application id", m_strAppId);
    out.Colour("background", m_crBackground);
    out.Field("number of posts", m_nPosts);
}
