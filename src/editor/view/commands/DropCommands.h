// The Edit view's pictures and files pasted from the system clipboard or dropped onto the view.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

class CEditFrmVw;
class COleDataObject;

namespace kv::editor {
class DropCommands {
public:
    explicit DropCommands(CEditFrmVw& view) : m_view(view) {}

    // The clipboard's picture saved as a 24-bit BMP file, with its size; FALSE when the clipboard
    // holds no picture or the file cannot be written.
    BOOL SaveClipboardImage(const CString& file, int& width, int& height);
    // A picture of the system clipboard, and dropped or copied files, at a page point; filled by
    // the picture and drop commands.
    void PasteImage(int x, int y, int flag, const CString& name);
    void DropFiles(COleDataObject* data, DWORD effect, CPoint point);
    // Drops onto the view (points in the view's client coordinates).
    DWORD OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point);
    DWORD OnDragOver(COleDataObject* data, DWORD keyState, CPoint point);
    BOOL OnDrop(COleDataObject* data, DWORD effect, CPoint point);
    BOOL IsDroppableFileList(COleDataObject* data);
    // The dropped files at a page point; FALSE when the data holds no file list.
    BOOL InsertDroppedFiles(COleDataObject* data, CPoint point);
    // A current screen for a paste or a drop: a blank screen "1" is made in a course without a
    // menu; false in a menu-based course without a current screen.
    bool EnsureScreenForInsertion();
    // A point of the view's client area in page coordinates of the canvas (its scroll added).
    CPoint DropPointOnPage(CPoint viewPoint);

private:
    CEditFrmVw& m_view;
};
} // namespace kv::editor
