/*
 * Finds a page's host through its parent window, with a shared do-nothing host sparing callers a
 * null check.
 */
#include "settingsview/SettingsViewServices.h"

#include "platform/ui/window/Wnd.h"

namespace kv::settings {
SettingsViewHost& SettingsViewOf(CWnd* page) {
    static SettingsViewHost none;
    auto* host = page ? dynamic_cast<SettingsViewHost*>(page->GetParent()) : nullptr;
    return host ? *host : none;
}
} // namespace kv::settings
