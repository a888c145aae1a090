/*
 * Keeps a movie file's path and three option values, shows the path as its edit window's caption
 * and paints a blank placeholder elsewhere. The path is a full one in memory but a bare file name
 * in the record, so loading rebuilds it from the media root. Changes reach the window through
 * UpdateData(FALSE) or, for the path alone, through SetMediaFile.
 */
#include "objects/simple/ComponentMedia.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/simple/SimplePainting.h"
#include "platform/base/files/Archive.h"

IMPLEMENT_SERIAL(CComponentMedia, CComponentWindowed, 1)

CComponentMedia::CComponentMedia() : CComponentWindowed(kv::kMedia, nullptr) {
    // Left, top, right and bottom, so a new object is 390 by 390 until it is placed or loaded.
    m_rect = CRect(10, 10, 400, 400);
    MakeEditWindow(false);
}

CComponentMedia::CComponentMedia(CScrollViewEx* parentView) : CComponentWindowed(kv::kMedia, parentView) {
    m_rect = CRect(10, 10, 400, 400);
    MakeEditWindow(false);
}

void CComponentMedia::SetMediaFile(const CString& path) {
    m_strMediaFile = path;
    if (auto* window = dynamic_cast<kv::CaptionWindow*>(m_pWindow.get())) {
        window->SetCaption(path);
    }
}

void CComponentMedia::UpdateData(BOOL fromWindow) {
    if (fromWindow) {
        ExchangeWindowData();
        return;
    }
    // The cast gives null when no maker is registered for this type, and then the caption step is
    // skipped.
    if (auto* window = dynamic_cast<kv::CaptionWindow*>(m_pWindow.get())) {
        window->SetCaption(m_strMediaFile);
    }
    MoveWindowToRect();
}

void CComponentMedia::Draw(CDC* dc) {
    if (dc != nullptr) {
        kv::PaintPlaceholder(*dc, m_rect, CString());
    }
}

CComponentBase* CComponentMedia::Clone(BOOL samePosition) {
    auto* copy = new CComponentMedia(m_pParentView);
    PlaceCopy(copy, samePosition);
    copy->m_strMediaFile = m_strMediaFile;
    copy->UpdateData(FALSE);
    return copy;
}

void CComponentMedia::ShowProperties() {
    RunWindowProperties();
}

void CComponentMedia::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        // Loading must read the options and the name in this order, after the frame.
        ar << m_options[0] << m_options[1] << m_options[2] << kv::FileNameOf(m_strMediaFile);
        return;
    }
    LoadRect(ar, true);
    CString name;
    ar >> m_options[0] >> m_options[1] >> m_options[2] >> name;
    // A file stored as intro.avi comes back as that name in the Movies folder of the archive's
    // media root, wherever it lay before.
    m_strMediaFile = kv::JoinBareName(GetMediaRoot(ar), u"Movies", name);
    UpdateData(FALSE);
}

void CComponentMedia::DumpFields(kv::FieldDump& out) {
    out.Field("option 1", m_options[0]);
    out.Field("option 2", m_options[1]);
    out.Field("option 3", m_options[2]);
    out.Field("media file", kv::FileNameOf(m_strMediaFile));
}
