/*
 * Decides which key presses in an editor panel belong to the frames around it and offers them
 * there. TranslateFrameShortcut filters a message through IsFrameShortcut, then asks each
 * enclosing frame in turn.
 */
#include "qeditors/PanelShortcuts.h"

#include "platform/ui/framework/Frame.h"
#include "platform/ui/window/Messages.h"

namespace kv::qeditors {
bool IsFrameShortcut(const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) {
        return false;
    }
    const UINT key = static_cast<UINT>(msg.wParam);
    if (key >= VK_F1 && key <= VK_F12) {
        return true;
    }
    // A modifier going down alone is no chord; without this test, pressing Ctrl by itself would
    // reach the switch and return true.
    if (key == VK_CONTROL || key == VK_MENU || key == VK_SHIFT) {
        return false;
    }
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    if (ctrl && !alt) {
        switch (key) {
        case 'A':
        case 'C':
        case 'V':
        case 'X':
        case 'Y':
        case 'Z':
        case VK_INSERT:
            return false;
        default:
            return true;
        }
    }
    return ctrl || alt;
}

BOOL TranslateFrameShortcut(CWnd& panel, MSG* msg) {
    if (msg == nullptr || !IsFrameShortcut(*msg)) {
        return FALSE;
    }
    // Goes from the nearest frame outwards and stops at the first that takes the key.
    for (CFrameWnd* frame = panel.GetParentFrame(); frame != nullptr; frame = frame->GetParentFrame()) {
        if (frame->PreTranslateMessage(msg)) {
            return TRUE;
        }
    }
    return FALSE;
}
} // namespace kv::qeditors
