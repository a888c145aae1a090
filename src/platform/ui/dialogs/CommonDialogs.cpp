/*
 * Shows the file, colour and folder dialogs, each through the same three-way choice. A request is
 * filled from the dialog's settings and offered first to a handler taken from
 * TakeCommonDialogHandler; without one, an unattended run or a toolkit that cannot start is noted
 * and counts as a cancel, and otherwise the wxWidgets dialog is shown. The two dialog classes keep
 * the outcome in their members for the getters to read after DoModal, while the folder functions
 * hand it back through a parameter. Constructor arguments and m_ofn must be set before DoModal,
 * which reads them when it builds the request.
 */
#include "platform/ui/dialogs/CommonDialogs.h"

#include "platform/base/files/Path.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/window/NativePeer.h"

#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

namespace {
// Finds the widget the dialog is to be modal to: the top-level window above the given parent, or
// above the main window when no parent was given. With neither, NativeOf receives null.
wxWindow* OwnerWidget(CWnd* parent) {
    if (!parent) {
        parent = AfxGetMainWnd();
    }
    CWnd* top = parent ? parent->GetTopLevelParent() : nullptr;
    return kv::ui::NativeOf(top);
}

// "Name|*.a;*.b||" to the toolkit's wildcard form.
wxString Wildcards(const CString& filter) {
    wxString out;
    CString f(filter);
    // The toolkit also separates descriptions and patterns with single bars, so only the closing
    // bars have to go: "Text|*.txt||" becomes "Text|*.txt". Left in place, they would read as
    // further, empty entries.
    while (f.GetLength() > 0 && f[f.GetLength() - 1] == u'|') {
        f = f.Left(f.GetLength() - 1);
    }
    return kv::ui::ToWx(f);
}
} // namespace

// The last two arguments, the structure size and the style switch, are ignored. Null strings leave
// their members empty, and the flags go to m_ofn, where the caller can still change them before
// DoModal.
CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD, BOOL)
    : CCommonDialog(pParentWnd), m_bOpen(bOpenFileDialog) {
    m_ofn.Flags = dwFlags;
    if (lpszDefExt) {
        m_defExt = lpszDefExt;
    }
    if (lpszFileName) {
        m_fileName = lpszFileName;
    }
    if (lpszFilter) {
        m_filter = lpszFilter;
    }
}

INT_PTR CFileDialog::DoModal() {
    // A second run must not return the paths of the first. After a cancel the list stays empty and
    // GetPathName falls back to m_fileName.
    m_paths.clear();
    kv::ui::CommonDialogRequest request;
    request.kind = m_bOpen ? kv::ui::CommonDialogRequest::FileOpen : kv::ui::CommonDialogRequest::FileSave;
    request.title = m_ofn.lpstrTitle;
    request.initialPath = m_fileName;
    // An explicit initial directory wins; otherwise the dialog starts in the folder part of the
    // initial file name.
    const CString folder =
        m_ofn.lpstrInitialDir.IsEmpty() ? kv::PathFolder(m_fileName) : m_ofn.lpstrInitialDir;
    request.initialFolder = folder;
    request.filter = m_filter;
    request.flags = m_ofn.Flags;
    kv::ui::CommonDialogHandler handler;
    bool ok = false;
    if (kv::ui::TakeCommonDialogHandler(handler)) {
        ok = handler(request);
        if (ok) {
            // A handler may answer with a list of paths or with a single one; the list takes
            // precedence. Accepting without giving either is turned into a cancel, so that
            // m_paths.front() below has an element to return.
            if (!request.paths.empty()) {
                m_paths = request.paths;
            } else if (!request.path.IsEmpty()) {
                m_paths.push_back(request.path);
            } else {
                ok = false;
            }
        }
    } else if (kv::ui::IsUnattended() || !kv::ui::EnsureToolkit()) {
        kv::ui::NoteUnansweredDialog();
        return IDCANCEL;
    } else {
        // The overwrite question applies only to saving, and the must-exist check below only to
        // opening.
        long style = m_bOpen
                         ? wxFD_OPEN
                         : (wxFD_SAVE | ((m_ofn.Flags & OFN_OVERWRITEPROMPT) ? wxFD_OVERWRITE_PROMPT : 0));
        if (m_bOpen && (m_ofn.Flags & OFN_FILEMUSTEXIST)) {
            style |= wxFD_FILE_MUST_EXIST;
        }
        if (m_ofn.Flags & OFN_ALLOWMULTISELECT) {
            style |= wxFD_MULTIPLE;
        }
        wxFileDialog dlg(
            OwnerWidget(m_pParentWnd),
            kv::ui::ToWx(m_ofn.lpstrTitle.IsEmpty() ? CString(m_bOpen ? "Open" : "Save As")
                                                    : m_ofn.lpstrTitle),
            kv::ui::ToWx(folder), kv::ui::ToWx(kv::PathFileName(m_fileName)),
            m_filter.IsEmpty() ? wxString(wxFileSelectorDefaultWildcardStr) : Wildcards(m_filter), style);
        // nFilterIndex counts from 1 and the toolkit from 0, so 1 selects the first filter. With 0
        // the toolkit's own preselection stands. The chosen index is converted back after OK.
        if (m_ofn.nFilterIndex > 0) {
            dlg.SetFilterIndex(m_ofn.nFilterIndex - 1);
        }
        ok = dlg.ShowModal() == wxID_OK;
        if (ok) {
            wxArrayString paths;
            // With wxFD_MULTIPLE the toolkit supports only GetPaths; GetPath is for single
            // selection.
            if (style & wxFD_MULTIPLE) {
                dlg.GetPaths(paths);
            } else {
                paths.Add(dlg.GetPath());
            }
            for (const wxString& p : paths) {
                m_paths.push_back(kv::ui::FromWx(p));
            }
            m_ofn.nFilterIndex = dlg.GetFilterIndex() + 1;
        }
    }
    if (!ok) {
        return IDCANCEL;
    }
    // A name typed without an extension gets the default one when saving.
    if (!m_bOpen && !m_defExt.IsEmpty()) {
        // Answers from a handler pass through here too. With the default extension "txt", "report"
        // becomes "report.txt", while a name that already has an extension is kept.
        for (CString& p : m_paths) {
            if (kv::PathExtension(p).IsEmpty()) {
                p += CString(".") + m_defExt;
            }
        }
    }
    // The first chosen path becomes the initial name if the same object is shown again.
    m_fileName = m_paths.front();
    return IDOK;
}

// Before DoModal, or after a cancel, this is the initial name; after a multiple selection it is
// the first path. The name, extension, title and folder getters below all build on it.
CString CFileDialog::GetPathName() const {
    return m_paths.empty() ? m_fileName : m_paths.front();
}
CString CFileDialog::GetFileName() const {
    return kv::PathFileName(GetPathName());
}
CString CFileDialog::GetFileExt() const {
    CString ext = kv::PathExtension(GetPathName());
    // The extension is returned without its dot, "txt" rather than ".txt".
    return ext.GetLength() > 0 && ext[0] == u'.' ? ext.Mid(1) : ext;
}
CString CFileDialog::GetFileTitle() const {
    return kv::PathFileTitle(GetPathName());
}
CString CFileDialog::GetFolderPath() const {
    return kv::PathFolder(GetPathName());
}

// A POSITION here is no real pointer but an index into m_paths counted from 1, so that null can
// stand for the end of the list.
POSITION CFileDialog::GetStartPosition() const {
    return m_paths.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(1));
}

// Returns the path at pos and moves pos on. With two paths, position 1 gives m_paths[0] and
// becomes 2, then 2 gives m_paths[1] and becomes null. A null or too large position gives an empty
// string and null.
CString CFileDialog::GetNextPathName(POSITION& pos) const {
    auto i = reinterpret_cast<std::uintptr_t>(pos);
    if (i == 0 || i > m_paths.size()) {
        pos = nullptr;
        return CString();
    }
    CString p = m_paths[i - 1];
    pos = i < m_paths.size() ? reinterpret_cast<POSITION>(i + 1) : nullptr;
    return p;
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_color(clrInit) {}

// m_color is both the colour preselected and the result; it changes only on acceptance, so after a
// cancel GetColor still returns the earlier colour.
INT_PTR CColorDialog::DoModal() {
    kv::ui::CommonDialogRequest request;
    request.kind = kv::ui::CommonDialogRequest::Color;
    request.color = m_color;
    kv::ui::CommonDialogHandler handler;
    if (kv::ui::TakeCommonDialogHandler(handler)) {
        if (!handler(request)) {
            return IDCANCEL;
        }
        m_color = request.color;
        return IDOK;
    }
    if (kv::ui::IsUnattended() || !kv::ui::EnsureToolkit()) {
        kv::ui::NoteUnansweredDialog();
        return IDCANCEL;
    }
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(kv::ui::ToWxColour(m_color));
    wxColourDialog dlg(OwnerWidget(m_pParentWnd), &data);
    if (dlg.ShowModal() != wxID_OK) {
        return IDCANCEL;
    }
    m_color = kv::ui::FromWxColour(dlg.GetColourData().GetColour());
    return IDOK;
}

namespace kv::ui {
// Folds the three outcomes into two: a cancel and an item without a path (-1) both give FALSE,
// with chosen left empty.
BOOL BrowseForFolder(CWnd* pOwner, const CString& instruction, const CString& initialFolder,
                     CString& chosen) {
    return BrowseForFolderItem(pOwner, instruction, initialFolder, chosen) == IDOK ? TRUE : FALSE;
}

INT_PTR BrowseForFolderItem(CWnd* pOwner, const CString& instruction, const CString& initialFolder,
                            CString& chosen) {
    // Cleared up front, so that each return other than IDOK leaves it empty.
    chosen.Empty();
    CommonDialogRequest request;
    request.kind = CommonDialogRequest::Folder;
    request.title = instruction;
    // Here the start folder travels in initialPath; the file dialog passes its folder in
    // initialFolder.
    request.initialPath = initialFolder;
    CString item;
    CommonDialogHandler handler;
    if (TakeCommonDialogHandler(handler)) {
        if (!handler(request)) {
            return IDCANCEL;
        }
        item = request.path;
    } else if (IsUnattended() || !EnsureToolkit()) {
        NoteUnansweredDialog();
        return IDCANCEL;
    } else {
        wxDirDialog dlg(OwnerWidget(pOwner), ToWx(instruction), ToWx(initialFolder), wxDD_DEFAULT_STYLE);
        if (dlg.ShowModal() != wxID_OK) {
            return IDCANCEL;
        }
        item = FromWx(dlg.GetPath());
    }
    // A path is absolute; anything else ("", "smb://host/", "recent:///") has none.
    if (item.IsEmpty() || item[0] != u'/') {
        // Distinct from IDCANCEL, so the caller can tell an unusable choice from no choice.
        return -1;
    }
    chosen = item;
    return IDOK;
}
} // namespace kv::ui
