// The Import step view: a new course from Word or PowerPoint documents, a linear course from one
// document or a menu-based course with one topic per document, and its glossary documents. The
// form binds its controls to ImportPresenter.
#pragma once

#include "dialogs/controls/DropDownListCtrl.h"
#include "importview/presenter/ImportPresenter.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/ui/framework/FormView.h"

#include <memory>

class CKestrovaDoc;

namespace kv::importview {
constexpr UINT IDD_IMPORT_FORM = 9202;
}

class CImportFrmVw : public CFormView {
    DECLARE_DYNCREATE(CImportFrmVw)

public:
    CImportFrmVw();
    ~CImportFrmVw() override;
    void OnInitialUpdate() override;
    // Refreshes the controls and lists from the course.
    void UpdateFromDocument();
    kv::importview::ImportPresenter* Presenter() { return m_presenter.get(); }

    // Handlers (public for the tests that drive the form).
    void OnLinearCourse();
    void OnMenuCourse();
    void OnSourceDocumentChanged();
    void OnBrowseSourceDocument();
    void OnQuestionsAssessable();
    void OnForceTopicOrder();
    void OnMenuItemsAsList();
    void OnNoMainMenuImages();
    void OnCourseTypeHelp();
    void OnGlossaryHelp();
    void OnFastPowerpointImport();
    void OnSlidesAsImages();
    void OnFinalPerformanceScreens();
    void OnShowBannerNames();
    void OnCreateCourseNow();
    LRESULT OnListRowEdited(WPARAM wParam, LPARAM lParam);

    CDropDownListCtrl& TopicList() { return m_topics; }
    CDropDownListCtrl& GlossaryList() { return m_glossary; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    CKestrovaDoc* Course() const;
    // The presenter's state into the controls and lists, and the lists back into the presenter.
    void ShowState();
    void FillLists();
    void ReadLists();
    BOOL Checked(UINT id);

    std::unique_ptr<kv::importview::ImportPresenter> m_presenter;
    CDropDownListCtrl m_topics;
    CDropDownListCtrl m_glossary;
    BOOL m_bInitialised = FALSE;
};
