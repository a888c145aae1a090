// The navigation-buttons sheet: one page per button of the published course, each over a
// ButtonPagePresenter, with the button's preview and its option panel.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/dialogs/PropertySheet.h"
#include "settingsview/PresenterControls.h"

#include <memory>

class CButtonPanel;
class CKestrovaDoc;

namespace kv::settings {
class ButtonPagePresenter;
}

class CPropPageButtons : public CPropertyPage {
public:
    CPropPageButtons();
    ~CPropPageButtons() override;
    // Set before the page is created: the course, the button's number and the category page
    // whose view the page asks for reloads of other pages.
    void SetButton(CKestrovaDoc* doc, int button, CWnd* host);
    void LoadPage(bool rebuild);
    kv::settings::ButtonPagePresenter* Button() const;
    CButtonPanel* Panel() const { return m_panel.get(); }
    bool IsActive() const { return m_active; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void ShowState();
    void UpdatePreview();
    void RefreshPanel();
    void CreatePanel();
    void Browse(int control);

    CKestrovaDoc* m_pDoc = nullptr;
    CWnd* m_host = nullptr;
    int m_button = 0;
    bool m_active = false;
    kv::settings::PresenterControls m_controls;
    CBitmap m_preview;
    std::unique_ptr<CButtonPanel> m_panel;
    CBrush m_white;
    CBrush m_face;
    DECLARE_MESSAGE_MAP()
};

class CPropertySheetButtons : public CMFCPropertySheet {
public:
    static constexpr int kButtonPages = 14;
    CPropertySheetButtons(CKestrovaDoc* doc, CWnd* parent);
    // Every page shows its button's record again, rebuilding its fixed parts.
    void Reload();
    BOOL OnInitDialog() override;

    CPropPageButtons m_pages[kButtonPages];

private:
    CKestrovaDoc* m_pDoc;
};
