/*
 * Shows the course's sundry texts in an editable list and keeps three things in step: the course,
 * a CourseProfilePage that holds the rows, and the list control. EnsureProfile ties the profile to
 * the current course before a load, export, import, reset or change of direction, and FillList
 * copies the profile's rows into the list. Edits go the other way through OnListChanged, which
 * finds them by comparison. List row r stands for row r of the profile, so the list must keep the
 * profile's order.
 */
#include "settingsview/ChildDlgInternationalisation.h"

#include "document/KestrovaDoc.h"
#include "platform/base/files/UserFolders.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/SettingsIds.h"
#include "shell/widgets/WindowHelpers.h"

using namespace kv::settings;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kInternationalisationItems[] = {
    {DlgItemKind::LText, IDC_INT_INTRO, "", 10, 8, 510, 10},
    {DlgItemKind::Control, IDC_INT_LIST, "", 10, 22, 514, 200,
     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | LVS_NOSORTHEADER | WS_BORDER |
         WS_TABSTOP,
     0, "SysListView32"},
    {DlgItemKind::LText, IDC_INT_ALSO, "", 10, 228, 300, 8},
    {DlgItemKind::LText, IDC_INT_ACTIONS, "", 10, 240, 400, 28},
    {DlgItemKind::PushButton, IDC_INT_EXPORT, "Export...", 420, 238, 50, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_INT_IMPORT, "Import...", 474, 238, 50, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_INT_RESET, "Reset", 474, 256, 50, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_INT_DIRECTION_TEXT, "", 10, 276, 514, 56},
    {DlgItemKind::AutoCheckBox, IDC_INT_RIGHT_TO_LEFT, "", 10, 338, 250, 10, WS_TABSTOP},
};

const PageCaption kInternationalisationCaptions[] = {
    {IDC_INT_INTRO,
     u"Edit the sundry text (various dialog box messages, button labels, signin screens...) that may be displayed to "
     u"a user."},
    {IDC_INT_ALSO, u"Additionally you may do this with the sundry text:"},
    {IDC_INT_ACTIONS,
     u"- Export the currently displayed sundry text to a file for reuse in a different project.\n- Import a "
     u"previously saved sundry text file.\n- Reset the currently displayed sundry text to defaults."},
    {IDC_INT_DIRECTION_TEXT,
     u"The text direction of many languages is Left to Right.  This is the default setting of Kestrova.  Some "
     u"languages, such as Arabic and Hebrew, are Right to Left.\n\nRight to left text is only supported with "
     u"Kestrova' legacy text boxes.  Select the menu item File > Preferences > Prefer legacy text boxes for right to "
     u"left text entry.  Changing this setting has no effect on text boxes already in the project."},
    {IDC_INT_RIGHT_TO_LEFT, u"Set the default text direction to Right to Left"},
};

constexpr const char16_t* kProfileFilter = u"Internationalisation File (*.kvp)|*.kvp||";
constexpr int kTextColumn = 2;
} // namespace

KV_DIALOG_TEMPLATE(IDD_PAGE_INTERNATIONALISATION, nullptr, WS_CHILD | WS_BORDER | DS_SETFONT, 120, 0, 534,
                   358, "MS Sans Serif", 8, kInternationalisationItems);

BEGIN_MESSAGE_MAP(CChildDlgInternationalisation, CSettingsPage)
ON_MESSAGE(UWM_LIST_CHANGED, &CChildDlgInternationalisation::OnListChanged)
ON_BN_CLICKED(IDC_INT_EXPORT, &CChildDlgInternationalisation::OnExport)
ON_BN_CLICKED(IDC_INT_IMPORT, &CChildDlgInternationalisation::OnImport)
ON_BN_CLICKED(IDC_INT_RESET, &CChildDlgInternationalisation::OnReset)
ON_BN_CLICKED(IDC_INT_RIGHT_TO_LEFT, &CChildDlgInternationalisation::OnRightToLeft)
END_MESSAGE_MAP()

CChildDlgInternationalisation::CChildDlgInternationalisation(CWnd* view)
    : CSettingsPage(IDD_PAGE_INTERNATIONALISATION, view) {
    m_filterKeys = false;
}

CChildDlgInternationalisation::~CChildDlgInternationalisation() = default;

BOOL CChildDlgInternationalisation::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    SetCaptions(kInternationalisationCaptions);
    // Attaches m_list to the control in the template, so it has to come before the other calls on
    // m_list.
    m_list.SubclassDlgItem(IDC_INT_LIST, this);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    CRect rect;
    m_list.GetWindowRect(&rect);
    // Column 0 takes 30 pixels and the other two share the rest 1 to 3. At a width of 850, quarter
    // is 200, the columns take 30 + 200 + 600 = 830, and 20 pixels stay free.
    const int quarter = (rect.Width() - 50) / 4;
    m_list.InsertColumn(0, u"", LVCFMT_LEFT, 30);
    m_list.InsertColumn(1, u"Description", LVCFMT_LEFT, quarter);
    m_list.InsertColumn(kTextColumn, u"Text", LVCFMT_LEFT, 3 * quarter);
    m_list.SetReadOnlyColumn(0);
    m_list.SetReadOnlyColumn(1);
    LoadFromDocument();
    return TRUE;
}

// Makes a new profile when the course is not the one last seen. False means there is no course,
// and callers must then leave m_profile alone, as it may be null. m_course is set last, so if
// making the profile throws, the next call tries again.
bool CChildDlgInternationalisation::EnsureProfile() {
    CKestrovaDoc* course = Course();
    if (!course) {
        return false;
    }
    if (course != m_course) {
        m_profile = std::make_unique<kv::CourseProfilePage>(*course);
        m_course = course;
    }
    return true;
}

// Does nothing before the window exists, unlike LoadProfile, which then loads the profile and
// leaves the list alone.
void CChildDlgInternationalisation::LoadFromDocument() {
    if (!m_hWnd || !EnsureProfile()) {
        return;
    }
    m_list.DeleteAllItems();
    m_list.ClearMultiLineRows();
    m_profile->LoadFromDocument();
    FillList();
    ShowDirection();
}

BOOL CChildDlgInternationalisation::LoadProfile(const CString& path) {
    if (!EnsureProfile()) {
        return FALSE;
    }
    const BOOL loaded = m_profile->LoadProfile(path);
    // A failed load can leave the profile without rows. The list is refilled then too, so that it
    // does not go on showing rows the profile no longer has. If a failed load leaves rows behind,
    // the list stays as it is.
    if (m_hWnd && (loaded || m_profile->Rows().empty())) {
        FillList();
    }
    return loaded;
}

void CChildDlgInternationalisation::SetProfilePath(const CString& path) {
    if (EnsureProfile()) {
        m_profile->SetProfilePath(path);
    }
}

void CChildDlgInternationalisation::FillList() {
    m_list.DeleteAllItems();
    // Multi-line marks are set by row number, so they are cleared along with the items; a mark for
    // the old row 5 must not fall on a new text in that place.
    m_list.ClearMultiLineRows();
    const auto& rows = m_profile->Rows();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& row = rows[static_cast<size_t>(r)];
        m_list.InsertItem(r, row.number);
        m_list.SetItemText(r, 1, row.description);
        m_list.SetItemText(r, kTextColumn, row.text);
        if (row.multiline) {
            m_list.SetMultiLineRow(r);
        }
    }
}

// Reads the direction from the course, so a caller that changes it must store it there first. With
// no course the text runs left to right.
void CChildDlgInternationalisation::ShowDirection() {
    const bool rightToLeft = m_course && m_course->RightToLeft != 0;
    CheckDlgButton(IDC_INT_RIGHT_TO_LEFT, rightToLeft ? BST_CHECKED : BST_UNCHECKED);
    m_list.m_rightToLeft = rightToLeft ? TRUE : FALSE;
    LVCOLUMN column;
    // The mask limits the call to the alignment: the column keeps its title and width, and the
    // unset fields are ignored.
    column.mask = LVCF_FMT;
    column.fmt = rightToLeft ? LVCFMT_RIGHT : LVCFMT_LEFT;
    m_list.SetColumn(kTextColumn, &column);
}

// The message parameters are not used, so changed rows are found by comparing list and profile,
// and unchanged ones never reach EditText. The smaller of the two counts is the limit, so neither
// side is read past its end.
LRESULT CChildDlgInternationalisation::OnListChanged(WPARAM, LPARAM) {
    if (!m_profile) {
        return 0;
    }
    const int rows = std::min(m_list.GetItemCount(), static_cast<int>(m_profile->Rows().size()));
    for (int r = 0; r < rows; ++r) {
        const CString text = m_list.GetItemText(r, kTextColumn);
        const CString& stored = m_profile->Rows()[static_cast<size_t>(r)].text;
        if (text == stored) {
            continue;
        }
        m_profile->EditText(r, text);
        // The text is read back from the profile, so the list shows what was stored even if that
        // differs from what was typed. Rows() is asked again instead of reusing the reference
        // taken before the edit.
        m_list.SetItemText(r, kTextColumn, m_profile->Rows()[static_cast<size_t>(r)].text);
    }
    return 0;
}

void CChildDlgInternationalisation::OnExport() {
    if (!EnsureProfile()) {
        return;
    }
    // FALSE makes this a save dialog. It asks before replacing a file or creating a new one, and
    // adds "kvp" to a name typed without an extension.
    CFileDialog dialog(FALSE, u"kvp", u"kv_profile.kvp",
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_CREATEPROMPT, kProfileFilter, this);
    dialog.m_ofn.lpstrInitialDir = kv::GetUserDocumentsFolder();
    if (dialog.DoModal() == IDOK) {
        m_profile->Export(dialog.GetPathName());
    }
}

void CChildDlgInternationalisation::OnImport() {
    if (!EnsureProfile()) {
        return;
    }
    CFileDialog dialog(TRUE, u"kvp", u"kv_profile.kvp", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kProfileFilter,
                       this);
    dialog.m_ofn.lpstrInitialDir = kv::GetUserDocumentsFolder();
    if (dialog.DoModal() == IDOK && m_profile->Import(dialog.GetPathName())) {
        FillList();
    }
}

void CChildDlgInternationalisation::OnReset() {
    if (EnsureProfile() && m_profile->Reset()) {
        FillList();
    }
}

void CChildDlgInternationalisation::OnRightToLeft() {
    if (!EnsureProfile()) {
        return;
    }
    // The check box has already switched when the click arrives, so this is the new direction.
    // EnsureProfile has set m_course, which is used untested below.
    const bool rightToLeft = IsDlgButtonChecked(IDC_INT_RIGHT_TO_LEFT) != 0;
    m_course->RightToLeft = rightToLeft ? 1 : 0;
    m_course->SetModifiedFlag(TRUE);
    kv::app::SetRightToLeftLayout(this, rightToLeft ? TRUE : FALSE);
    // ShowDirection reads the flag just stored in the course. The profile's own FillList has to
    // run before the page's, which copies Rows() as it finds them.
    ShowDirection();
    m_profile->FillList();
    FillList();
}
