// The Questions category: the questions an import of a whole document creates by itself, and
// the layout of every question screen's panels.
#pragma once

#include "settingsview/SettingsPage.h"

#include <memory>

class CQuestionsPropertySheet;

namespace kv::settings {
class ParagraphQuestPresenter;
}

class CChildDlgParagraphQuest : public kv::settings::CSettingsPage {
public:
    explicit CChildDlgParagraphQuest(CWnd* view);
    ~CChildDlgParagraphQuest() override;
    kv::settings::ParagraphQuestPresenter* Questions() const;
    CQuestionsPropertySheet* LayoutSheet() const { return m_sheet.get(); }
    // The page's controls, then the layout sheet.
    void LoadFromDocument() override;

protected:
    BOOL OnInitDialog() override;
    void CreateLayoutSheet(CKestrovaDoc* course);
    std::unique_ptr<CQuestionsPropertySheet> m_sheet;
};
