// What a category page asks of the Settings view that holds it.
#pragma once

class CWnd;

namespace kv::settings {
class SettingsViewHost {
public:
    virtual ~SettingsViewHost() = default;
    // Reloads the navigation-buttons page.
    virtual void RefreshButtons() {}
    // Shows the course's accessibility report.
    virtual void RunAccessibilityReport() {}
};

// The host of a page: its parent view, or one that does nothing when the parent is no host.
SettingsViewHost& SettingsViewOf(CWnd* page);
} // namespace kv::settings
