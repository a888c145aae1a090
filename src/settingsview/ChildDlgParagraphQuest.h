// The Questions category: the questions an import of a whole document creates by itself, and
// the layout of every question screen's panels.
#pragma once

#include "settingsview/SettingsPage.h"

namespace kv::settings {
class ParagraphQuestPresenter;
}

class CChildDlgParagraphQuest : public kv::settings::CSettingsPage {
public:
    explicit CChildDlgParagraphQuest(CWnd* view);
    kv::settings::ParagraphQuestPresenter* Questions() const;

protected:
    BOOL OnInitDialog() override;
};
