// What the multiple-choice and the true/false question store alike: a question text (the
// true/false statement), five options with their correct flags, the two feedbacks, the one-answer
// and true/false flags, the instruction, non-assessable and the two feedback sounds, in that order.
#pragma once

#include "questions/quiz/QuizQuestion.h"

namespace kv {
constexpr int kChoiceOptions = 5;
} // namespace kv

class CComponentChoiceQuestion : public CComponentQuizQuestion {
    DECLARE_DYNAMIC(CComponentChoiceQuestion)

public:
    // Out pointers to the five option texts and the five correct flags, as stored (RTF or plain).
    virtual void GetChoices(CString** texts, BOOL** correct, BOOL rtf);
    void SetChoices(const CString* texts, const BOOL* correct);
    // The panel's side: the options and flags as stored, and storing them without the exchange
    // with the panel that GetChoices and SetChoices run. Options the kind does not use are
    // stored empty.
    const CString& GetStoredOption(int option) const { return m_strOptions[option]; }
    BOOL GetStoredCorrect(int option) const { return m_bCorrect[option]; }
    void StoreChoices(const CString* texts, const BOOL* correct);
    // The true/false form takes the flag; one answer always becomes TRUE.
    void SetTrueFalse(BOOL flag);
    void SetCorrectFeedback(const CString& text) { m_strCorrectFeedback = text; }
    void SetWrongFeedback(const CString& text) { m_strWrongFeedback = text; }
    void SetInstruction(const CString& text) { m_strInstruction = text; }
    void SetOneAnswer(BOOL on) { m_bOneAnswer = on; }

    const CString& GetCorrectFeedback() const { return m_strCorrectFeedback; }
    const CString& GetWrongFeedback() const { return m_strWrongFeedback; }
    const CString& GetInstruction() const { return m_strInstruction; }
    BOOL GetOneAnswer() const { return m_bOneAnswer; }
    BOOL GetTrueFalse() const { return m_bTrueFalse; }
    // The options the publisher writes: up to the last one with non-blank text.
    int GetPublishedOptionCount();
    // "01" for a correct option, "00" for another, for each published option.
    CString GetAnswerCodes();

protected:
    // usedOptions: how many of the five options the kind has; the others are always empty.
    CComponentChoiceQuestion(int typeCode, CScrollViewEx* parentView, int usedOptions = kv::kChoiceOptions);

    // Fields 1 to 23 (the sounds are copied into the project as they are written).
    void StoreChoiceFields(CArchive& ar);
    void LoadChoiceFields(CArchive& ar);
    void DumpChoiceFields(kv::FieldDump& out, const char* questionName);
    void CopyChoiceFieldsTo(CComponentChoiceQuestion* copy) const;
    // Whether a correct option lacks text, and how many correct options have text.
    int CountCorrectOptions(int options, bool& correctWithoutText);

    CString m_strQuestion;
    CString m_strInstruction;
    CString m_strCorrectFeedback;
    CString m_strWrongFeedback;
    CString m_strOptions[kv::kChoiceOptions];
    BOOL m_bCorrect[kv::kChoiceOptions] = {};
    BOOL m_bOneAnswer = FALSE;
    BOOL m_bTrueFalse = FALSE;

private:
    void EmptyUnusedOptions();
    const int m_usedOptions;
};
