// The panels of the paragraph, free-form and Likert questions on the panel fixture's screen.
#pragma once

#include "editor/EditorFixture.h"
#include "qeditors/PanelFixture.h"
#include "questions/ComponentQuestion.h"

namespace kvtest {
class TextPanelTest : public PanelTest {
protected:
    // A new question of the kind over the screen's page.
    template <class Question> Question* Add() {
        auto* q = new Question();
        Place(q);
        return q;
    }
    // Shown as the screen's Show does, and its panel.
    template <class Panel> Panel* ShowAs(CComponentQuestion* question) {
        question->Show();
        Pump();
        return dynamic_cast<Panel*>(question->GetPanel());
    }
    CString Status(CWnd& panel) { return panel.GetDlgItemText(1768); }
    // Share of the pixels inside the control's place in a preview that are not white.
    double InkIn(const CBitmap& preview, CWnd& panel, int id);
};
} // namespace kvtest
