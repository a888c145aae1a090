/*
 * Keeps an HTML5 activity's start page and package folder name, and copies the page into
 * HTML5Activities/<package folder> when the object is stored. Storing settles the package name
 * first, then copies the page, writes the archive fields and, if asked, copies the files around
 * the page. Loading reads the same fields in the same order and rebuilds the full path from the
 * project folder, because only bare names are archived. Position and visibility changes are passed
 * on to the edit window, which paints from the object's own values.
 */
#include "objects/media/ComponentHTML5.h"
#include "objects/FailedCopies.h"

#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/ProjectFolderMove.h"
#include "objects/media/PackageCopy.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/Clock.h"
#include "platform/base/system/MessageBox.h"
#include "shell/FileNames.h"
#include "shell/FolderHelpers.h"

using kv::FileNameOf;
using kv::PathFileTitle;
using kv::PathFolder;
using kv::PathJoin;

IMPLEMENT_DYNAMIC(CComponentHTML5, CComponentBase)

CComponentHTML5::CComponentHTML5() : CComponentBase(kv::kHTML5) {
    // The corners give a box of 400 x 400, which matches the activity size a new object starts
    // with.
    m_rect = CRect(10, 70, 410, 470);
}

CComponentHTML5::CComponentHTML5(CScrollViewEx* view) : CComponentHTML5() {
    m_pParentView = view;
    m_editWindow.Make(this, view);
}

// Placing the object also sets the activity size to the box, so a size given through
// SetActivitySize lasts only until the next call here.
void CComponentHTML5::SetPosition(const RECT& rect, BOOL repaint) {
    m_rect = rect;
    m_nWidth = m_rect.Width();
    m_nHeight = m_rect.Height();
    if (repaint) {
        m_editWindow.Move(m_rect);
    }
}

void CComponentHTML5::Show() {
    m_editWindow.Show(TRUE);
}
void CComponentHTML5::Hide() {
    m_editWindow.Show(FALSE);
}
CWnd* CComponentHTML5::GetWnd() {
    return m_editWindow.Ensure();
}
void CComponentHTML5::ShowProperties() {
    m_editWindow.Properties();
}

// TRUE has no effect here; only FALSE pushes values towards the window.
void CComponentHTML5::UpdateData(BOOL fromWindow) {
    // The window paints from the object's own values: it is moved and painted again.
    if (!fromWindow) {
        m_editWindow.Move(m_rect);
        m_editWindow.Invalidate();
    }
}

CComponentBase* CComponentHTML5::Clone(BOOL samePosition) {
    auto* copy = new CComponentHTML5(m_pParentView);
    PlaceCopy(copy, samePosition);
    copy->SetActivityFile(m_strActivityFile);
    copy->SetFolder(m_strFolder);
    // Copied after PlaceCopy, so the activity size is the source's own whatever the placing did to
    // it.
    copy->m_nWidth = m_nWidth;
    copy->m_nHeight = m_nHeight;
    copy->m_bImportFolder = m_bImportFolder;
    return copy;
}

// For a page titled "intro", millisecond value 250 and outline key "1_2" this gives
// "intro_250_1_2". Without a screen the key is empty and the name ends in an underscore.
// Replacement runs only when the whole name fails the bare name test; a failing "a.b_250_1_2" then
// becomes "a_b_250_1_2".
CString CComponentHTML5::NewPackageName() const {
    CString title = PathFileTitle(FileNameOf(m_strActivityFile));
    const CString key = GetPage() != nullptr ? GetPage()->GetOutlineKey() : CString();
    CString name = CString::Formatted(u"%s_%d_%s", title, kv::CurrentMillisecondField(), key);
    if (!kv::IsBareFileName(name)) {
        for (const char16_t bad : {u'.', u'/', u'\\'}) {
            name.Replace(bad, u'_');
        }
        for (int i = 0; i < name.GetLength(); ++i) {
            if (name[i] < 0x20) {
                name.SetAt(i, u'_');
            }
        }
    }
    return name;
}

void CComponentHTML5::SerializeComponent(CArchive& ar) {
    const CString project = kv::ProjectFolderOf(ar.GetFilePath());
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        // A name is made only once. Later stores keep it and so write into the same package.
        if (m_strFolder.IsEmpty()) {
            m_strFolder = NewPackageName();
        }
        const CString package = PathJoin(PathJoin(project, u"HTML5Activities"), m_strFolder);
        // Name and source folder are taken before the path below is switched to the stored copy.
        // Read afterwards, the source folder would be the package itself and the author's other
        // files would not be found.
        const CString name = FileNameOf(m_strActivityFile);
        const CString sourceFolder = PathFolder(m_strActivityFile);
        if (!m_strActivityFile.IsEmpty()) {
            // The package folder is made for a page to go into, never empty.
            kv::CreateFolderPath(package);
            const CString target = PathJoin(package, name);
            if (!kv::media::CopyFileWhenChanged(m_strActivityFile, package)) {
                // The object keeps the author's page, so the next store tries again.
                kv::ReportFailedCopy(m_strActivityFile, target);
            } else if (!m_bKeepPaths) {
                m_strActivityFile = target;
            }
        }
        // The load branch reads these fields in exactly this order. The name is written even when
        // the copy failed.
        ar << m_strFolder << name << static_cast<unsigned>(m_nWidth) << static_cast<unsigned>(m_nHeight)
           << static_cast<unsigned char>(m_bImportFolder ? 1 : 0);
        if (m_bImportFolder && !sourceFolder.IsEmpty()) {
            kv::media::CopyTreeWhenChanged(sourceFolder, package);
        }
        return;
    }
    LoadRect(ar, false);
    CString folder;
    CString name;
    unsigned width = 0, height = 0;
    ar >> folder >> name >> width >> height >> m_bImportFolder;
    m_nWidth = static_cast<int>(width);
    m_nHeight = static_cast<int>(height);
    // A folder name that is not one plain name is dropped, so the next store makes a new package.
    m_strFolder = kv::IsBareFileName(folder) ? folder : CString();
    // Without a usable folder name the page path is cleared too, even if the archive held a page
    // name.
    m_strActivityFile = m_strFolder.IsEmpty()
                            ? CString()
                            : kv::JoinBareName(PathJoin(project, u"HTML5Activities"), m_strFolder, name);
    UpdateData(FALSE);
}

void CComponentHTML5::DumpFields(kv::FieldDump& out) {
    out.Field("package folder", m_strFolder);
    out.Field("activity file", FileNameOf(m_strActivityFile));
    out.Field("width", m_nWidth);
    out.Field("height", m_nHeight);
    out.Flag("import folder", m_bImportFolder);
}

void CComponentHTML5::MoveProjectFolder(kv::ProjectFolderMove& move) {
    // A store names a package the object has none of.
    if (m_strFolder.IsEmpty()) {
        move.Refuse();
    } else if (!m_bKeepPaths) {
        move.Media(m_strActivityFile);
    }
}
