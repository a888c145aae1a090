// The Edit view's cut, copy and paste of page objects and of one copied screen, with the internal
// clipboards they use.
#pragma once

#include "editor/presenters/ScreenClipboard.h"
#include "platform/base/collections/Array.h"
#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

class CEditFrmVw;
class CComponentBase;
class CMetaMPage;

namespace kv::editor {
class ClipboardCommands {
public:
    explicit ClipboardCommands(CEditFrmVw& view) : m_view(view) {}
    ~ClipboardCommands() { Clear(); }
    ClipboardCommands(const ClipboardCommands&) = delete;
    ClipboardCommands& operator=(const ClipboardCommands&) = delete;
    // Both clipboards emptied.
    void Clear();

    // The internal page-object clipboard.
    int GetClipboardCount() const { return static_cast<int>(m_clipboard.GetSize()); }
    void CopyComponent(CComponentBase* object, BOOL clearFirst);
    void ClearClipboard();
    // The clone at index, null at or past the end; a negative index throws CInvalidArgException.
    CComponentBase* GetClipboardItem(int index) const;
    CMetaMPage* GetCopiedScreen() const { return m_screenClipboard.Copied(); }
    // Copy and paste of a screen (command 32935 and Ctrl+C, 32936 and Ctrl+V).
    void OnCopyScreen();
    void OnPasteScreen();
    // The copied screen is forgotten (its screen is being deleted).
    void ForgetScreen(CMetaMPage* screen);
    void OnCutObjects();
    void OnCopyObjects();
    void OnPasteObjects();
    void OnPaste();
    // The chart picture the Excel chart dialog left on the system clipboard, as Paste does it.
    void PasteChartPicture(int flag, const CString& name);
    // Where the clipboard's objects that go beside what was copied are pasted on the screen.
    CSize PasteShiftOnScreen(const CMetaMPage& screen) const;

private:
    CEditFrmVw& m_view;
    CTypedPtrArray<CPtrArray, CComponentBase*> m_clipboard;
    ScreenClipboard m_screenClipboard;
};
} // namespace kv::editor
