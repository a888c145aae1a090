// The common dialogs: file open and save, colour, folder. Tests answer them through
// QueueCommonDialogHandler (ModalDriver.h).
#pragma once

#include "platform/base/collections/List.h"
#include "platform/base/strings/CString.h"
#include "platform/ui/dialogs/Dialog.h"

#include <vector>

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;

class CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)

public:
    explicit CCommonDialog(CWnd* pParentWnd) : CDialog(0, pParentWnd) {}
};

class CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)

public:
    // lpszFilter: "Name|*.a;*.b|Other|*.c||".
    CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                CWnd* pParentWnd = nullptr, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);
    INT_PTR DoModal() override;

    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;

    struct OpenFileName {
        DWORD Flags = 0;
        CString lpstrInitialDir;
        CString lpstrTitle;
        int nFilterIndex = 1;
    } m_ofn;

private:
    BOOL m_bOpen;
    CString m_defExt;
    CString m_fileName;
    CString m_filter;
    std::vector<CString> m_paths;
};

class CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)

public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
    INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_color; }
    void SetCurrentColor(COLORREF c) { m_color = c; }

private:
    COLORREF m_color;
};

// The platform's folder picker: an instruction text, an initial folder; the chosen folder or "".
namespace kv::ui {
BOOL BrowseForFolder(CWnd* pOwner, const CString& instruction, const CString& initialFolder, CString& chosen);
// The same with the outcome told apart: IDOK with the chosen folder's path, IDCANCEL, or -1 when
// the chosen item is no place in the file system (an address such as "recent:///", or an item
// the picker gives no path for).
INT_PTR BrowseForFolderItem(CWnd* pOwner, const CString& instruction, const CString& initialFolder,
                            CString& chosen);
} // namespace kv::ui
