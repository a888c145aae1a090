// CComponentRemediation (type 22): makes a screen a remediation screen. It lists the question
// screens that count towards the remediation, the pass mark that avoids it, and the screens to go
// to after it and when the learner backs out of it. It has no window and no drawing.
#pragma once

#include "objects/ComponentBase.h"
#include "platform/base/collections/List.h"

class CComponentRemediation : public CComponentBase {
    DECLARE_SERIAL(CComponentRemediation)

public:
    CComponentRemediation();

    void SetPosition(const RECT& rect, BOOL repaint) override;
    void UpdateData(BOOL fromWindow) override;
    void Show() override;
    void Hide() override;
    CWnd* GetWnd() override;
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void ShowProperties() override;
    // u32 count, the ids, next screen, previous screen and pass mark; no rectangle.
    void SerializeComponent(CArchive& ar) override;

    // Replaces the list of question screens.
    void SetQuestionScreens(const CList<int, int>& screens);
    // The ids whose screens still exist; the others are dropped from the record.
    void GetQuestionScreens(CList<int, int>& out);
    // -1 once the screen named no longer exists.
    int GetNextScreen();
    int GetPrevScreen();

    CList<int, int> m_QuestionScreens{10};
    int m_nNextScreen = 0;
    int m_nPrevScreen = 0;
    int m_nPassMark = 0;
};
