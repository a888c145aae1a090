// The question, activity and remediation insertions of the Edit view: each makes its screen
// through a document builder after the current screen, then the view shows it.
#pragma once

#include "editor/presenters/ScreenInsertion.h"

#include <vector>

class CKestrovaDoc;

namespace kv::editor {
enum class QuestionKind {
    CompleteParagraph,
    FillBlanks,
    MatchPairs,
    MultipleChoice,
    TrueFalse,
    PartsIdentification,
    FreeFormText,
    Flash,
    Likert,
    Dropdown,
    Branching
};

// What the remediation dialog answers.
struct RemediationAnswer {
    std::vector<int> questionScreens;
    int screenAfter = -1;
    int screenReverse = -1;
    int passMark = 80;
};

class QuestionView : public ScreenInsertionView {
public:
    // A yes/no question to the author; true for Yes.
    virtual bool AskYesNo(const CString& text) = 0;
    // Whether the screen (null: none) is in the course's last assessment topic.
    virtual bool IsInLastAssessmentTopic(CMetaMPage* screen) = 0;
    // The canvas, when shown, scrolled back to the page's origin.
    virtual void ScrollCanvasToOrigin() = 0;
    // The remediation dialog; false when cancelled.
    virtual bool AskRemediation(RemediationAnswer& answer) = 0;
    // A new remediation screen shown as the current one, without the question flow's thumbnail
    // and sub-menu links.
    virtual void ShowRemediationScreen(CMetaMPage* screen) = 0;

protected:
    ~QuestionView() = default;
};

extern const char16_t kAccessibilityQuestion[];

class QuestionPresenter {
public:
    QuestionPresenter(CKestrovaDoc& course, QuestionView& view) : m_course(course), m_view(view) {}
    // Its feedback texts are the assessment's in the last assessment topic, else the course's;
    // the kinds without accessibility ask first when the course has it on. No Flash question on
    // a tablet or phone course.
    void AddQuestion(QuestionKind kind);
    // The activity screen of the type code (a crossword scrolls the canvas home first).
    void AddActivity(int typeCode, const CString& name);
    // After the current screen only.
    void AddRemediation();

private:
    CKestrovaDoc& m_course;
    QuestionView& m_view;
};
} // namespace kv::editor
