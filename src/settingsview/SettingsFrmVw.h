// The Settings step view: the category tree and, right of it, one of the fourteen category pages
// of the course-wide settings.
#pragma once

#include "platform/gfx/GdiTypes.h"
#include "platform/ui/framework/FormView.h"
#include "platform/ui/itemviews/ImageList.h"
#include "settingsview/SettingsViewServices.h"

#include <array>
#include <memory>

class CKestrovaDocument;

namespace kv::settings {
class CSettingsPage;
class HeadlessPage;

// The categories in tree order.
enum SettingsCategory {
    kGeneral,
    kThemes,
    kBackground,
    kTemplates,
    kFonts,
    kGraphics,
    kButtons,
    kInteractivity,
    kQuestions,
    kAssessment,
    kConstruction,
    kManagement,
    kInternationalisation,
    kAccessibility,
    kCategoryCount
};
// The caption of a category's tree item.
CString CategoryCaption(int category);
} // namespace kv::settings

class CSettingsFrmVw : public CFormView, public kv::settings::SettingsViewHost {
    DECLARE_DYNCREATE(CSettingsFrmVw)

public:
    CSettingsFrmVw();
    ~CSettingsFrmVw() override;
    CKestrovaDocument* GetDocument() const;
    CWnd* GetCategoryTree();
    // The page of a category, its window made when first asked for (after the first initial
    // update); until then the page's presenters keep its settings without a window.
    kv::settings::CSettingsPage* Page(int category);
    // Whether the page's window has been made.
    bool HasPageWindow(int category) const;
    BOOL IsInitialised() const { return m_initialised; }

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Reload one page when its window exists.
    void RefreshManagement() override { Refresh(kv::settings::kManagement); }
    void RefreshButtons() override { Refresh(kv::settings::kButtons); }
    void RefreshInteractivity() override { Refresh(kv::settings::kInteractivity); }
    void RefreshAssessment() override { Refresh(kv::settings::kAssessment); }
    void RefreshFonts() override { Refresh(kv::settings::kFonts); }
    void ShowEditView() override;
    void RefreshThemes(BOOL applyThemeDefaults);
    void RunAccessibilityReport() override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult);
    // The form paints in the main window's look colours.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void Refresh(int category);
    void BuildTree();
    void CreatePages();
    // Makes the page's window, hidden, holding the course as it was: the window's own set-up
    // stores the page's defaults, which the course already has or has replaced.
    void MakePageWindow(int category);

    BOOL m_initialised = FALSE;
    CImageList m_images;
    std::array<std::unique_ptr<kv::settings::CSettingsPage>, kv::settings::kCategoryCount> m_pages;
    std::array<std::unique_ptr<kv::settings::HeadlessPage>, kv::settings::kCategoryCount> m_headless;
    DECLARE_MESSAGE_MAP()
};
