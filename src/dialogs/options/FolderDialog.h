// The program's folder picker: an instruction, a starting folder and a typed-name box over the
// platform's folder dialog. A typed name that is no folder beeps and the picker stays open.
#pragma once

#include "platform/ui/dialogs/CommonDialogs.h"
#include "shell/FolderPicker.h"

class CFolderDialog : public CCommonDialog {
public:
    // flags: the callers pass BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE.
    CFolderDialog(const CString& instruction, const CString& startFolder = CString(),
                  CWnd* pParentWnd = nullptr,
                  UINT flags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE);

    // IDOK with GetFolderPath, IDCANCEL when cancelled, -1 when the chosen item has no path.
    INT_PTR DoModal() override;
    const CString& GetFolderPath() const { return m_strFolderPath; }

    CString m_strInstruction;
    CString m_strStartFolder;
    UINT m_nFlags;

protected:
    // A typed name that is not a folder: beeps; TRUE keeps the picker open.
    virtual BOOL OnValidateFailed(const CString& typedName);

    CString m_strFolderPath;
};
