/*
 * Runs the platform's folder picker in a loop until it yields an acceptable folder, is cancelled,
 * or OnValidateFailed gives up.
 */
#include "dialogs/options/FolderDialog.h"

#include "platform/base/files/FileOps.h"

CFolderDialog::CFolderDialog(const CString& instruction, const CString& startFolder, CWnd* pParentWnd,
                             UINT flags)
    : CCommonDialog(pParentWnd), m_strInstruction(instruction), m_strStartFolder(startFolder),
      m_nFlags(flags) {}

INT_PTR CFolderDialog::DoModal() {
    // Clears the path of an earlier run, so a cancelled run leaves it empty.
    m_strFolderPath.Empty();
    while (true) {
        CString chosen;
        const INT_PTR result =
            kv::ui::BrowseForFolderItem(m_pParentWnd, m_strInstruction, m_strStartFolder, chosen);
        if (result != IDOK) {
            return result;
        }
        // The check applies only with BIF_EDITBOX, where a name can be typed.
        if (!(m_nFlags & BIF_EDITBOX) || kv::IsExistingFolder(chosen)) {
            m_strFolderPath = chosen;
            return IDOK;
        }
        if (!OnValidateFailed(chosen)) {
            return IDCANCEL;
        }
    }
}

BOOL CFolderDialog::OnValidateFailed(const CString&) {
    MessageBeep(MB_ICONHAND);
    return TRUE;
}
