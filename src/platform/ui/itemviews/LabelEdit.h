// Internal to platform/ui: the edit box that list and tree controls open over an item's label.
#pragma once

#include "platform/ui/controls/Controls.h"

#include <functional>

namespace kv::ui {
class LabelEdit : public CEdit {
public:
    // Called once when the edit closes: the text, or nullptr when cancelled (Escape).
    using Done = std::function<void(const CString* text)>;

    // Opens the edit over rc (the owner's client coordinates) with the text selected and focused.
    BOOL Open(CWnd* owner, const CRect& rc, const CString& text, Done done);
    // Closes it: accept takes the text (as losing the focus does), otherwise cancels.
    void Close(bool accept);
    // Closes it without calling back (an edit the owner refused to start).
    void Discard();
    bool IsOpen() const { return m_open; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool m_open = false;
    CWnd* m_owner = nullptr;
    Done m_done;
};
} // namespace kv::ui
