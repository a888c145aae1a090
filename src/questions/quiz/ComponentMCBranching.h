// CComponentMCBranching (type 49): a question text with up to five options, each leading to a
// branch of the course named by its key, and one feedback. There is no correct answer, no
// scoring and no feedback sound.
#pragma once

#include "questions/quiz/QuizQuestion.h"

#include <vector>

namespace kv {
constexpr int kBranchOptions = 5;
} // namespace kv

class CComponentMCBranching : public CComponentQuizQuestion {
    DECLARE_DYNAMIC(CComponentMCBranching)

public:
    CComponentMCBranching();
    explicit CComponentMCBranching(CScrollViewEx* parentView);

    void SetQuestionText(const CString& text) { m_strQuestion = text; }
    void SetFeedback(const CString& text) { m_strFeedback = text; }
    const CString& GetQuestionText() const { return m_strQuestion; }
    const CString& GetFeedback() const { return m_strFeedback; }
    void SetOptionTexts(const CString* texts);
    // Out pointer to the five option texts, as stored (RTF or plain).
    void GetOptionTexts(CString** texts, BOOL rtf);
    void SetBranchTargets(const CString* keys);
    // The panel's copies, stored without a push back into the panel.
    void StoreOptions(const CString* texts, const CString* keys);
    const CString& GetStoredOption(int option) const { return m_strOptions[option]; }
    const CString& GetStoredBranch(int option) const { return m_strBranches[option]; }
    // Out pointer to the five branch keys, as typed.
    void GetBranchTargets(CString** keys);
    // "01" for the first option and "00" for every other, up to the last non-blank trimmed key.
    CString GetAnswerCodes();
    // The non-blank keys, trimmed, as script string literals (the preferences script's array).
    CString GetBranchKeyArray();

    // Every option with text needs a key, every key an option text, and one key at least.
    BOOL CheckComplete() override;
    void Validate();

    void DestroyWnd() override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;

private:
    CString m_strQuestion;
    CString m_strFeedback;
    CString m_strOptions[kv::kBranchOptions];
    CString m_strBranches[kv::kBranchOptions];
};
