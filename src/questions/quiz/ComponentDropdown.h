// CComponentDropdown (type 44): a paragraph with up to ten places marked "****" and, for each, a
// list of options separated by ";" with the correct one first; the published page offers each
// list sorted.
#pragma once

#include "questions/quiz/BlankPicker.h"
#include "questions/quiz/ParagraphQuestion.h"

namespace kv {
// The most options one list offers.
constexpr int kMaxDropdownOptions = 20;
// The options of a list as the published list offers them: split at ";" (empty ones skipped), the
// first twenty, each without line breaks and commas and trimmed.
std::vector<CString> CleanDropdownOptions(const CString& answers);
} // namespace kv

class CComponentDropdown : public CComponentParagraphQuestion {
    DECLARE_DYNAMIC(CComponentDropdown)

public:
    CComponentDropdown();
    explicit CComponentDropdown(CScrollViewEx* parentView);

    void SetAnswers(const CString* answers) { SetSlots(answers); }
    const CString* GetAnswers() const { return m_strSlots; }
    // How many of the ten answer lists are not empty.
    int CountAnswers();
    // The correct option of each list up to the first empty list, cleaned like the offered options.
    const CString* GetCorrectWords();
    // The options of list blank (0 to 9), sorted without regard to case, into out from entry 0;
    // an empty list leaves out untouched.
    void GetSortedOptions(int blank, CString* out);
    // Blanks up to count words (at most ten) and gives every marker the list of all picked words
    // with its own first; FALSE, changing nothing, when it has run on this object before.
    BOOL GenerateDropdowns(int count);

    // Valid when lists 1 to n (n markers) are the only lists, each with a correct option and
    // without an option offered twice.
    BOOL CheckComplete() override;

protected:
    CComponentParagraphQuestion* NewOfKind() const override;

private:
    CString m_strCorrectWords[kv::kParagraphSlots];
    BOOL m_bBlanksGenerated = FALSE;
};
