// What a category page asks of the Settings view that holds it.
#pragma once

class CWnd;

namespace kv::settings {
class SettingsViewHost {
public:
    virtual ~SettingsViewHost() = default;
    // Reload one page.
    virtual void RefreshButtons() {}
    virtual void RefreshManagement() {}
    virtual void RefreshInteractivity() {}
    virtual void RefreshAssessment() {}
    virtual void RefreshFonts() {}
    // Switches the main window to the Edit step.
    virtual void ShowEditView() {}
    // Shows the course's accessibility report.
    virtual void RunAccessibilityReport() {}
};

// The host of a page: its parent view, or one that does nothing when the parent is no host.
SettingsViewHost& SettingsViewOf(CWnd* page);
} // namespace kv::settings
