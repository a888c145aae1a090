/*
 * Gives page objects their shared behaviour: empty defaults for optional operations, the record
 * frame, the placement of copies and saving one object alone. SaveToFile runs the kind's
 * SerializeComponent against an archive in memory, then writes the finished bytes out. LoadRect
 * depends on the version given through SetVersionRead, so that has to be set before the record is
 * read.
 */
#include "objects/ComponentBase.h"

#include "objects/InsertPoint.h"
#include "objects/MediaNames.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "platform/base/files/FileBytes.h"

#include <algorithm>
#include <climits>

IMPLEMENT_DYNAMIC(CComponentBase, CObject)

CComponentBase::CComponentBase(int typeCode) : m_nType(typeCode) {}

CComponentBase::~CComponentBase() = default;

void CComponentBase::SetPosition(const RECT& rect, BOOL /*repaint*/) {
    m_rect = rect;
}

void CComponentBase::Draw(CDC* /*dc*/) {}

void CComponentBase::ReservedHook() {}

void CComponentBase::ShowProperties() {}

void CComponentBase::SerializeComponent(CArchive& /*ar*/) {}

void CComponentBase::DumpFields(kv::FieldDump& /*out*/) {}

void CComponentBase::MoveProjectFolder(kv::ProjectFolderMove& /*move*/) {}

void CComponentBase::ReleaseWindow() {}

BOOL CComponentBase::SaveToFile(const CString& path) {
    // Stored in memory first and written under a temporary name renamed over the target: a store
    // that fails, however it fails, leaves no part of a file behind.
    CMemFile file;
    // Set before storing, because GetMediaRoot derives the media folder from the archive's file
    // path.
    file.SetFilePath(path);
    try {
        CArchive ar(&file, CArchive::store, 4096);
        SerializeComponent(ar);
        // Flushes what the archive still buffers, so it comes before Bytes() and stays inside the
        // try.
        ar.Close();
    } catch (CException&) {
        return FALSE;
    }
    return kv::WriteFileAtomic(path, file.Bytes());
}

CString CComponentBase::GetMediaRoot(CArchive& ar) const {
    const CString archivePath = ar.GetFilePath();
    return m_bMediaBesideArchive ? kv::ArchiveFolderOf(archivePath) : kv::ProjectFolderOf(archivePath);
}

void CComponentBase::StoreFrame(CArchive& ar) const {
    ar << static_cast<unsigned int>(m_nType);
    ar << static_cast<const RECT&>(m_rect);
}

void CComponentBase::LoadRect(CArchive& ar, bool sixtyPixelRule) {
    RECT r;
    ar >> r;
    // Top 100 and bottom 150 become 160 and 210: the height stays 50 unless the cap cuts in.
    if (sixtyPixelRule && m_nVersionRead < kv::kLayoutChangeVersion) {
        // Saturating, so a damaged rectangle cannot overflow.
        r.top = static_cast<LONG>(std::min<long long>(r.top + 60LL, INT_MAX));
        r.bottom = static_cast<LONG>(std::min<long long>(r.bottom + 60LL, INT_MAX));
    }
    m_rect = r;
}

void CComponentBase::PlaceCopy(CComponentBase* copy, BOOL samePosition) const {
    if (copy == nullptr) {
        return;
    }
    CRect r = m_rect;
    // A rectangle (10,20)-(110,70) with the insert point at (5,5) gives (5,5)-(105,55).
    if (!samePosition) {
        const CPoint at = kv::DefaultInsertPoint();
        r = CRect(at.x, at.y, at.x + m_rect.Width(), at.y + m_rect.Height());
    }
    copy->SetPosition(r, TRUE);
}
