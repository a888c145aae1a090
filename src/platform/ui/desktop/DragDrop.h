// Files dragged from the desktop onto windows: the drop handle of WM_DROPFILES (DragAcceptFiles,
// DragQueryFile, DragQueryPoint, DragFinish), and drop targets with a data object for windows
// that judge a drag while it moves over them (COleDropTarget, COleDataObject). The data object
// also reads the clipboard (AttachClipboard).
//
// While a drag moves over a window the desktop tells that a file list is on offer but not its
// names; the names come with the drop. A target that looks at the names during the drag sees
// none (GetFileList fails) and must judge them again at the drop.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/ui/window/Wnd.h"

#include <memory>
#include <vector>

using DROPEFFECT = DWORD;
constexpr DROPEFFECT DROPEFFECT_NONE = 0;
constexpr DROPEFFECT DROPEFFECT_COPY = 1;
constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
constexpr DROPEFFECT DROPEFFECT_LINK = 4;
constexpr DROPEFFECT DROPEFFECT_SCROLL = 0x80000000;

// Windows that accept files get WM_DROPFILES with a drop handle (wParam).
void DragAcceptFiles(HWND hWnd, BOOL fAccept);
// iFile 0xFFFFFFFF: the number of files. A null buffer: the length of the name (without the
// terminating zero). Otherwise copies at most cch - 1 characters and a zero; the count copied.
UINT DragQueryFile(HDROP hDrop, UINT iFile, LPTSTR lpszFile, UINT cch);
// The drop point in the window's client coordinates; TRUE when it lies in the client area.
BOOL DragQueryPoint(HDROP hDrop, LPPOINT lppt);
void DragFinish(HDROP hDrop);

class COleDataObject {
public:
    COleDataObject();
    ~COleDataObject();
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    // Reads the clipboard from now on; FALSE when there is no clipboard.
    BOOL AttachClipboard();
    void Release();
    BOOL IsDataAvailable(UINT cfFormat) const;
    // CF_HDROP: a drop handle for DragQueryFile, owned by the data object; null for other formats.
    void* GetGlobalData(UINT cfFormat);
    HDROP GetHDrop() { return static_cast<HDROP>(GetGlobalData(15)); }
    // The dropped (or copied) files; FALSE when there are none or their names are not known yet.
    BOOL GetFileList(std::vector<CString>& files) const;

    // Filled by the layer.
    void SetFiles(std::vector<CString> files, CPoint point);
    void SetFilesOnOffer();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

class COleDropTarget {
public:
    COleDropTarget();
    virtual ~COleDropTarget();
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    // Makes the window a drop target for files from the desktop; FALSE when it has no widget of
    // its own (a light window).
    BOOL Register(CWnd* pWnd);
    void Revoke();
    CWnd* GetWindow() const;

    // Points are client coordinates of the window; key states are MK_* flags.
    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);

private:
    HWND m_hWnd = nullptr;
};

namespace kv::ui {
// A drop of files onto a window, as the desktop delivers it: through the window's drop target
// (enter, over, drop) or, for a window that accepts files, as WM_DROPFILES. FALSE when the window
// takes no drops or refuses this one.
BOOL DeliverFileDrop(CWnd* pWnd, const std::vector<CString>& files, CPoint point,
                     DWORD keyState = MK_LBUTTON);
} // namespace kv::ui
