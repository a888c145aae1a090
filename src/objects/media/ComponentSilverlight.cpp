/*
 * Stores, loads and publishes a Silverlight application with its host options. Storing copies the
 * package into the media root and archives only its file name; loading rebuilds the path from that
 * name. The published markup comes from a text template whose placeholders are replaced with
 * escaped or formatted values. The edit window holds no values of its own, so UpdateData only
 * moves and repaints it.
 */
#include "objects/media/ComponentSilverlight.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/ProjectFolderMove.h"
#include "objects/SnippetTemplate.h"
#include "objects/media/MediaFiles.h"
#include "objects/media/SnippetText.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/Path.h"
#include "shell/FileNames.h"

using kv::FileNameOf;

IMPLEMENT_DYNAMIC(CComponentSilverlight, CComponentBase)

CComponentSilverlight::CComponentSilverlight() : CComponentBase(kv::kSilverlight) {
    m_rect = CRect(10, 10, 400, 400);
}

// The default constructor runs first, so the rectangle is set before the edit window is made for
// this object.
CComponentSilverlight::CComponentSilverlight(CScrollViewEx* view) : CComponentSilverlight() {
    m_pParentView = view;
    m_editWindow.Make(this, view);
}

void CComponentSilverlight::SetPosition(const RECT& rect, BOOL repaint) {
    m_rect = rect;
    if (repaint) {
        m_editWindow.Move(m_rect);
    }
}

void CComponentSilverlight::Show() {
    m_editWindow.Show(TRUE);
}
void CComponentSilverlight::Hide() {
    m_editWindow.Show(FALSE);
}
CWnd* CComponentSilverlight::GetWnd() {
    return m_editWindow.Ensure();
}
void CComponentSilverlight::ShowProperties() {
    m_editWindow.Properties();
}

void CComponentSilverlight::UpdateData(BOOL fromWindow) {
    // The window paints from the object's own values: it is moved and painted again.
    if (!fromWindow) {
        m_editWindow.Move(m_rect);
        m_editWindow.Invalidate();
    }
}

CComponentBase* CComponentSilverlight::Clone(BOOL samePosition) {
    auto* copy = new CComponentSilverlight(m_pParentView);
    PlaceCopy(copy, samePosition);
    copy->SetSource(m_strSource);
    copy->m_bEnableAccess = m_bEnableAccess;
    copy->m_bAllowPopup = m_bAllowPopup;
    copy->SetInitParams(m_strInitParams);
    copy->SetVersion(m_strVersion);
    copy->m_background = m_background;
    return copy;
}

void CComponentSilverlight::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        // The flags and the colour travel as unsigned values, and loading reads them into unsigned
        // variables before assigning them. Changing a width or the order on one side alone would
        // shift every field after it.
        ar << static_cast<unsigned>(m_bEnableAccess) << static_cast<unsigned>(m_bAllowPopup);
        ar << m_strInitParams << m_strVersion << static_cast<unsigned>(m_background);
        CString name;
        if (!m_strSource.IsEmpty()) {
            const kv::media::MediaCopy copy = kv::media::CopyMediaInto(m_strSource, GetMediaRoot(ar));
            name = FileNameOf(copy.target);
            // After a failed copy the object keeps the author's path, so the next store tries
            // again. With m_bKeepPaths set the path stays as it was even after a good copy.
            if (copy.copied && !m_bKeepPaths) {
                m_strSource = copy.target;
            }
        }
        // Written even when there is no source, as an empty string, because loading always reads a
        // name here.
        ar << name;
        return;
    }
    LoadRect(ar, true);
    unsigned access = 0, popup = 0, background = 0;
    ar >> access >> popup >> m_strInitParams >> m_strVersion >> background;
    m_bEnableAccess = access, m_bAllowPopup = popup, m_background = background;
    CString name;
    ar >> name;
    m_strSource = kv::media::StoredMediaPath(GetMediaRoot(ar), CString(), name);
    UpdateData(FALSE);
}

void CComponentSilverlight::DumpFields(kv::FieldDump& out) {
    out.Flag("enable access", m_bEnableAccess);
    out.Flag("allow popup", m_bAllowPopup);
    out.Field("initialisation parameters", m_strInitParams);
    out.Field("version", m_strVersion);
    out.Colour("background", m_background);
    out.Field("source", FileNameOf(m_strSource));
}

void CComponentSilverlight::GenerateHTML(CString& out) {
    CString text;
    // When the template cannot be read, out keeps what it held before.
    if (!kv::ReadSnippetTemplate(kv::media::MediaTemplatePath(u"Media/silverlight.txt"),
                                 "CComponentSilverlight", text)) {
        return;
    }
    CString params = m_strInitParams;
    // Double quotes become single ones in a local copy, so a="1" is published as a='1' while the
    // object keeps its own text. This comes before the attribute escaping, which then meets no
    // double quotes.
    params.Replace(u'"', u'\'');
    kv::ReplaceRectPlaceholders(text, m_rect);
    // Only the file name is published, without the folder it is stored in.
    text.Replace(u"<~source~>", kv::XmlEscapeAttribute(FileNameOf(m_strSource)));
    text.Replace(u"<~background~>", kv::media::HexColour(m_background));
    text.Replace(u"<~version~>", kv::XmlEscapeAttribute(m_strVersion));
    text.Replace(u"<~enableaccess~>", kv::media::TrueFalse(m_bEnableAccess != 0));
    text.Replace(u"<~allowpopup~>", kv::media::TrueFalse(m_bAllowPopup != 0));
    text.Replace(u"<~initparams~>", kv::XmlEscapeAttribute(params));
    out = text;
}

void CComponentSilverlight::MoveProjectFolder(kv::ProjectFolderMove& move) {
    // Paths that a store would leave alone are left alone here too.
    if (!m_bKeepPaths) {
        move.Media(m_strSource);
    }
}
