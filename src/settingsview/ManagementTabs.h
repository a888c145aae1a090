// The four tabs of the Management page's publishing-target sheet: the LAN-based database, the
// web-based database, the LMS and the app. Each mirrors its presenter and writes straight into
// the course.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/dialogs/PropertySheet.h"
#include "settingsview/FormControls.h"

#include <memory>
#include <vector>

class CKestrovaDoc;

namespace kv::settings {
class AppPresenter;
class FormPresenter;
class LanDatabasePresenter;
class LmsPresenter;
class WebDatabasePresenter;
} // namespace kv::settings

// A tab over one presenter. Its set-up runs the tab's defaults.
class CManagementTabPage : public CMFCPropertyPage {
public:
    CManagementTabPage(UINT templateId, const char16_t* caption, bool white);
    void SetDocument(CKestrovaDoc* doc) { m_pDoc = doc; }
    void LoadFromDocument();
    kv::settings::FormPresenter* Form() const { return m_form.Presenter(); }

protected:
    using Binding = kv::settings::Binding;
    using Bound = kv::settings::Bound;
    virtual std::unique_ptr<kv::settings::FormPresenter> MakePresenter(CKestrovaDoc& doc) = 0;
    virtual std::vector<Binding> Bindings() const = 0;
    // Captions and list rows, before the defaults run.
    virtual void SetUpControls() = 0;
    // A command the bindings do not take; true when handled.
    virtual bool OnTabCommand(int /*id*/, UINT /*code*/) { return false; }
    // After the state is shown (placing controls that move with it).
    virtual void AfterShow() {}
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void ShowState();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    CKestrovaDoc* m_pDoc = nullptr;
    kv::settings::FormControls m_form;
    bool m_white;
    CBrush m_whiteBrush;
    DECLARE_MESSAGE_MAP()
};

class CPropPageManagementLAN : public CManagementTabPage {
public:
    CPropPageManagementLAN();
    kv::settings::LanDatabasePresenter* Lan() const;

protected:
    std::unique_ptr<kv::settings::FormPresenter> MakePresenter(CKestrovaDoc& doc) override;
    std::vector<Binding> Bindings() const override;
    void SetUpControls() override;
    bool OnTabCommand(int id, UINT code) override;
};

class CPropPageManagementWeb : public CManagementTabPage {
public:
    CPropPageManagementWeb();
    kv::settings::WebDatabasePresenter* Web() const;

protected:
    std::unique_ptr<kv::settings::FormPresenter> MakePresenter(CKestrovaDoc& doc) override;
    std::vector<Binding> Bindings() const override;
    void SetUpControls() override;
    bool OnTabCommand(int id, UINT code) override;
    // The second connection radio button stands below the set shown.
    void AfterShow() override;
    void OnEmailSettings();
};

class CPropPageManagementLMS : public CManagementTabPage {
public:
    CPropPageManagementLMS();
    kv::settings::LmsPresenter* Lms() const;

protected:
    std::unique_ptr<kv::settings::FormPresenter> MakePresenter(CKestrovaDoc& doc) override;
    std::vector<Binding> Bindings() const override;
    void SetUpControls() override;
    bool OnTabCommand(int id, UINT code) override;
    void OnSetExit();
};

class CPropPageManagementApp : public CManagementTabPage {
public:
    CPropPageManagementApp();
    kv::settings::AppPresenter* App() const;

protected:
    std::unique_ptr<kv::settings::FormPresenter> MakePresenter(CKestrovaDoc& doc) override;
    std::vector<Binding> Bindings() const override;
    void SetUpControls() override;
    bool OnTabCommand(int id, UINT code) override;
    void Browse(int control);
};

// The publishing-target sheet: the four tabs, the LAN-based database tab active after creation.
class CPropertySheetManagement : public CMFCPropertySheet {
public:
    CPropertySheetManagement(CKestrovaDoc* doc, CWnd* parent);
    // Reloads the tabs: LAN, web, LMS, app.
    void LoadFromDocument();
    // The active tab white, the others in the main window's settings colour.
    void ColourTabs();
    BOOL OnInitDialog() override;

    CPropPageManagementLAN m_lan;
    CPropPageManagementWeb m_web;
    CPropPageManagementLMS m_lms;
    CPropPageManagementApp m_app;

protected:
    void OnActivatePage(CPropertyPage* pPage) override;
    bool m_tabLookSet = false;
};
