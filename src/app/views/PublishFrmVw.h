// The Publish step view (form 531): one "Publish now" button per target with its picture,
// description and open button, the server and SCORM labels, the links to the publish settings
// and the Settings view, and the testing-mode box. What the buttons do is the presenter's.
#pragma once

#include "dialogs/controls/ImageStatic.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/framework/FormView.h"
#include "publish/view/PublishViewPresenter.h"

#include <array>
#include <memory>

class CPublishFrmVw : public CFormView {
    DECLARE_DYNCREATE(CPublishFrmVw)

public:
    CPublishFrmVw();
    ~CPublishFrmVw() override;
    // Sets the server and LMS labels and the remote and App buttons from the course.
    void UpdateServerLabels();
    // The presenter (made in the initial update; tests read it).
    kv::PublishViewPresenter* GetPresenter() const { return m_presenter.get(); }

    void OnInitialUpdate() override;

    afx_msg void OnPublishStandalone();
    afx_msg void OnPublishLan();
    afx_msg void OnPublishWeb();
    afx_msg void OnPublishWebRemote();
    afx_msg void OnPublishApp();
    afx_msg void OnPublishLms();
    afx_msg void OnPreview();
    afx_msg void OnOpenStandaloneFolder();
    afx_msg void OnOpenLanFolder();
    afx_msg void OnOpenWebFolder();
    afx_msg void OnOpenLmsFolder();
    afx_msg void OnOpenWebRemoteFolder();
    afx_msg void OnOpenAppFolder();
    afx_msg void OnPublishSettings();
    afx_msg void OnCourseSettings();
    afx_msg void OnTestingMode();
    afx_msg void OnTestingModeHelp();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The form paints in the main window's look colours.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    BOOL OnToolTipText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    class Host;
    CKestrovaDoc* Course() const;
    BOOL TestingModeChecked() const;
    // The open buttons follow the presenter.
    void UpdateOpenButtons();

    std::unique_ptr<Host> m_host;
    std::unique_ptr<kv::PublishViewPresenter> m_presenter;
    CFont m_titleFont;
    CFont m_nameFont;
    CFont m_linkFont;
    std::array<CImageStatic, 6> m_pictures;
    std::array<CBitmap, 6> m_bitmaps;
    std::array<CBitmapButton, 7> m_openButtons; // 1527 .. 1533
    CMFCButton m_settingsLink;
    CMFCButton m_courseSettingsLink;
    CBitmapButton m_testingHelp;
};
