// CComponentMultipleChoice (type 3): a question text with up to five options, any of which may be
// correct, feedback for a right and a wrong answer, and optionally feedback and a sound per option.
// A record with the true/false form set is turned into a true/false question by the screen loader.
#pragma once

#include "questions/ChoiceQuestion.h"
#include "questions/quiz/ChoiceQuestionRecord.h"

class CComponentMultipleChoice : public CComponentChoiceQuestion, public kv::MultipleChoiceRole {
    DECLARE_DYNAMIC(CComponentMultipleChoice)

public:
    CComponentMultipleChoice();
    explicit CComponentMultipleChoice(CScrollViewEx* parentView);

    void SetQuestionText(const CString& text) { m_strQuestion = text; }
    const CString& GetQuestionText() const { return m_strQuestion; }
    void SetFeedbackPerOption(BOOL on) { m_bFeedbackPerOption = on; }
    BOOL GetFeedbackPerOption() const { return m_bFeedbackPerOption; }
    void SetOptionFeedback(int option, const CString& text) { m_strOptionFeedback[option] = text; }
    const CString& GetOptionFeedback(int option) const { return m_strOptionFeedback[option]; }
    void SetOptionSound(int option, BOOL on, const CString& path);
    BOOL GetOptionSoundOn(int option) const { return m_bOptionSoundOn[option]; }
    const CString& GetOptionSound(int option) const { return m_strOptionSound[option]; }

    BOOL CheckComplete() override;

    // kv::MultipleChoiceRole
    BOOL IsTrueFalseForm() const override { return m_bTrueFalse; }
    kv::ChoiceQuestionValues GetConversionValues() override;

    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;

private:
    BOOL m_bFeedbackPerOption = FALSE;
    BOOL m_bOptionSoundOn[kv::kChoiceOptions] = {};
    CString m_strOptionSound[kv::kChoiceOptions];
    CString m_strOptionFeedback[kv::kChoiceOptions];
};
