// Tab in the left pane's controls: the focus leaves the pane for the view's next one.
#include "editor/pane/LeftPane.h"

#include "platform/ui/window/Messages.h"
#include "platform/ui/window/Wnd.h"

namespace kv::editor {
bool PassTabToNextPane(LeftPane* pane, const MSG& msg, CWnd& control) {
    if (pane == nullptr || msg.message != WM_KEYDOWN || msg.wParam != VK_TAB || msg.hwnd != control.m_hWnd) {
        return false;
    }
    if ((GetKeyState(VK_CONTROL) & 0x8000) != 0 || (GetKeyState(VK_MENU) & 0x8000) != 0) {
        return false;
    }
    return pane->Host().FocusNextPane(&control, (GetKeyState(VK_SHIFT) & 0x8000) != 0);
}
} // namespace kv::editor
