/*
 * Loads, writes and edits the profile that a document owns, telling the user of failures by
 * message box. The free functions work on the document alone; CourseProfilePage calls them and
 * adds its own path and a list of display rows. Those rows are copies matched to the profile's
 * items by position, so the list has to be refilled after a load before a row can be edited.
 */
#include "document/CourseProfile.h"

#include "document/KestrovaDoc.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "settings/profile/InternationalProfileFromXML.h"
#include "settings/profile/ProfileLoading.h"
#include "shell/ProgramInfo.h"

namespace kv {
namespace {
void ShowUnreadableProfile() {
    AfxMessageBox(u"Unable to read International Profile sundry text", MB_OK | MB_ICONEXCLAMATION);
}
} // namespace

CString GetProfileExtensionPath() {
    return PathJoin(GetAppFolder(), u"kv_profile_ext.kvp");
}

BOOL LoadCourseProfile(CKestrovaDoc& doc, const CString& path, bool* extensionFailed) {
    if (extensionFailed != nullptr) {
        *extensionFailed = false;
    }
    // Held locally until the result is known, so an unreadable file leaves the course's present
    // profile untouched.
    std::unique_ptr<InternationalProfileFromXML> profile;
    const ProfileLoadResult result =
        LoadProfileFile(path, GetProgramVersion(), GetProfileExtensionPath(), profile);
    if (result == ProfileLoadResult::Unreadable) {
        ShowUnreadableProfile();
        return FALSE;
    }
    doc.ProfileEntries = std::move(profile);
    // The course already has the profile here, so the function still ends in TRUE; extensionFailed
    // is how a caller learns of it.
    if (result == ProfileLoadResult::ExtensionUnreadable) {
        if (extensionFailed != nullptr) {
            *extensionFailed = true;
        }
        ShowUnreadableProfile();
    }
    return TRUE;
}

BOOL WriteCourseProfile(const CKestrovaDoc& doc, const CString& path) {
    if (!doc.ProfileEntries) {
        return FALSE;
    }
    if (!doc.ProfileEntries->WriteInternationalProfileXml(path)) {
        CString text;
        text.Format(u"Unable to write International Profile sundry text to\n%s", path);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return TRUE;
}

bool GetCourseProfileItems(const CKestrovaDoc& doc, std::vector<ProfileItemText>& items) {
    // Cleared first, so a caller that ignores a false result finds no stale items.
    items.clear();
    if (!doc.ProfileEntries) {
        return false;
    }
    for (const auto& item : doc.ProfileEntries->Items()) {
        items.push_back(ProfileItemText{item->GetBaseVariable(), item->GetVariable(), item->GetText()});
    }
    return true;
}

void CourseProfilePage::LoadFromDocument() {
    m_rows.clear();
    // The page's own path wins over the course's. The result is dropped: a failed load leaves the
    // list empty because the rows are already cleared.
    LoadProfile(m_strProfilePath.IsEmpty() ? m_doc.InternationalProfileFilename : m_strProfilePath);
}

BOOL CourseProfilePage::LoadProfile(const CString& path) {
    bool extensionFailed = false;
    if (!LoadCourseProfile(m_doc, path, &extensionFailed)) {
        return FALSE;
    }
    m_strProfilePath = path;
    m_rows.clear();
    // FALSE here still means that the course took the profile and the page took the path, only
    // without rows.
    if (extensionFailed) {
        return FALSE;
    }
    FillList();
    return TRUE;
}

void CourseProfilePage::FillList() {
    m_rows.clear();
    if (!m_doc.ProfileEntries) {
        return;
    }
    // Has to come before the rows are built: EditText uses the row number as the index into
    // Items().
    m_doc.ProfileEntries->RemoveDuplicateItems();
    int number = 0;
    for (const auto& item : m_doc.ProfileEntries->Items()) {
        m_rows.push_back(Row{CString::Formatted(u"%d", ++number), item->GetDescription(),
                             item->GetTextForScript(), item->IsMultiline() != FALSE});
    }
}

BOOL CourseProfilePage::Export(const CString& path) {
    if (!m_doc.ProfileEntries) {
        AfxMessageBox(u"There is no sundry text to export.", MB_OK | MB_ICONINFORMATION);
        return FALSE;
    }
    if (!WriteCourseProfile(m_doc, path)) {
        return FALSE;
    }
    m_strProfilePath = path;
    m_doc.InternationalProfileFilename = path;
    m_doc.SetModifiedFlag(TRUE);
    return TRUE;
}

BOOL CourseProfilePage::Import(const CString& path) {
    if (!LoadProfile(path)) {
        return FALSE;
    }
    m_doc.InternationalProfileFilename = path;
    m_doc.SetModifiedFlag(TRUE);
    return TRUE;
}

BOOL CourseProfilePage::Reset() {
    bool extensionFailed = false;
    if (!m_doc.ResetInternationalProfile(&extensionFailed)) {
        return FALSE;
    }
    m_strProfilePath = m_doc.InternationalProfileFilename;
    m_rows.clear();
    // Marked before the extension is looked at, since the course has already changed its profile
    // and file name.
    m_doc.SetModifiedFlag(TRUE);
    if (extensionFailed) {
        return FALSE;
    }
    FillList();
    return TRUE;
}

BOOL CourseProfilePage::EditText(int row, const CString& text) {
    // Rows and items are checked separately because the rows are a snapshot: they can be empty
    // while the profile still has items.
    if (!m_doc.ProfileEntries || row < 0 || row >= static_cast<int>(m_rows.size()) ||
        row >= static_cast<int>(m_doc.ProfileEntries->Items().size())) {
        return FALSE;
    }
    InternationalProfileItemFromXML& item = *m_doc.ProfileEntries->Items()[static_cast<size_t>(row)];
    const BOOL stored = StoreEditedText(item, text);
    // Read back from the item rather than taken from the argument, so a refused edit restores the
    // old cell.
    m_rows[static_cast<size_t>(row)].text = item.GetTextForScript();
    m_doc.SetModifiedFlag(TRUE);
    return stored;
}
} // namespace kv

BOOL CKestrovaDoc::ResetInternationalProfile(bool* extensionFailed) {
    const CString path = kv::DefaultProfileFilename();
    if (!kv::LoadCourseProfile(*this, path, extensionFailed)) {
        return FALSE;
    }
    // Set only after a successful load; Reset then reads the page's path from here.
    InternationalProfileFilename = path;
    return TRUE;
}
