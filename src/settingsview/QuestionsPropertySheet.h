// The "Question panel layout" sheet of the Questions page: an introduction, the Q bar and the
// top and bottom panels of every question screen.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/dialogs/PropertySheet.h"
#include "settingsview/PresenterControls.h"

class CKestrovaDoc;

namespace kv::settings {
class BackgroundPresenter;
}

class CQuestionsPropertyPageIntro : public CPropertyPage {
public:
    CQuestionsPropertyPageIntro();

protected:
    BOOL OnInitDialog() override;
    // The drawing of a question screen with its three panels.
    afx_msg void OnPaint();
    CFont m_nameFont;
    DECLARE_MESSAGE_MAP()
};

// A page over one background presenter: the Q bar's or a panel's.
class CQuestionsLayoutPage : public CPropertyPage {
public:
    explicit CQuestionsLayoutPage(UINT templateId);
    void SetDocument(CKestrovaDoc* doc) { m_pDoc = doc; }
    void LoadFromDocument();
    kv::settings::BackgroundPresenter* Background() const;

protected:
    virtual std::unique_ptr<kv::settings::BackgroundPresenter> MakePresenter(CKestrovaDoc& doc,
                                                                             std::vector<CString> themes) = 0;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void ShowState();
    void Browse();

    CKestrovaDoc* m_pDoc = nullptr;
    kv::settings::PresenterControls m_controls;
    CMFCColorButton m_colour;
    CMFCColorButton m_borderColour;
};

class CQuestionsPropertyPageQBar : public CQuestionsLayoutPage {
public:
    CQuestionsPropertyPageQBar();

protected:
    std::unique_ptr<kv::settings::BackgroundPresenter> MakePresenter(CKestrovaDoc& doc,
                                                                     std::vector<CString> themes) override;
};

class CQuestionsPropertyPagePanel : public CQuestionsLayoutPage {
public:
    CQuestionsPropertyPagePanel();
    // The page edits the bottom panel (the top one unless told).
    void SetBottomPanel() { m_bottom = true; }

protected:
    BOOL OnInitDialog() override;
    std::unique_ptr<kv::settings::BackgroundPresenter> MakePresenter(CKestrovaDoc& doc,
                                                                     std::vector<CString> themes) override;
    bool m_bottom = false;
};

class CQuestionsPropertySheet : public CMFCPropertySheet {
public:
    CQuestionsPropertySheet(CKestrovaDoc* doc, CWnd* parent);
    // Reloads the bottom panel, the top panel and the Q bar pages.
    void LoadFromDocument();
    BOOL OnInitDialog() override;

    CQuestionsPropertyPageIntro m_intro;
    CQuestionsPropertyPageQBar m_qbar;
    CQuestionsPropertyPagePanel m_top;
    CQuestionsPropertyPagePanel m_bottom;
};
