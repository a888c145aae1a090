/*
 * Implements the paragraph whose gaps are filled from lists of options. Each slot holds one list
 * as a single string separated by ";", and its first option is the correct one.
 * CleanDropdownOptions is the one place that splits such a string, so the correct word, the sorted
 * list and the completeness check agree on what an option is.
 */
#include "questions/quiz/ComponentDropdown.h"

#include "objects/ComponentTypes.h"
#include "questions/quiz/QuestionText.h"

#include <algorithm>

namespace kv {
std::vector<CString> CleanDropdownOptions(const CString& answers) {
    std::vector<CString> options;
    int start = 0;
    while (static_cast<int>(options.size()) < kMaxDropdownOptions) {
        CString option = answers.Tokenize(u";", start);
        // Tokenize signals the end by a negative start, not by an empty result. The list
        // "cat;;do,g" gives "cat" and "dog"; a piece of spaces alone is kept as an empty option
        // and counts towards the limit.
        if (start < 0) {
            break;
        }
        option.Remove(u'\n');
        option.Remove(u'\r');
        option.Remove(u',');
        option.Trim();
        options.push_back(option);
    }
    return options;
}
} // namespace kv

IMPLEMENT_DYNAMIC(CComponentDropdown, CComponentParagraphQuestion)

CComponentDropdown::CComponentDropdown() : CComponentDropdown(nullptr) {}

CComponentDropdown::CComponentDropdown(CScrollViewEx* parentView)
    : CComponentParagraphQuestion(kv::kDropdown, parentView, "answers") {}

int CComponentDropdown::CountAnswers() {
    UpdateData(TRUE);
    int count = 0;
    for (const CString& answers : m_strSlots) {
        count += answers.IsEmpty() ? 0 : 1;
    }
    return count;
}

// Returns the object's own array, which the next call overwrites. It reads the slots as stored,
// without UpdateData.
const CString* CComponentDropdown::GetCorrectWords() {
    // Cleared first so that no word of an earlier, longer set of lists remains behind the first
    // empty list.
    for (CString& word : m_strCorrectWords) {
        word.Empty();
    }
    for (int i = 0; i < kv::kParagraphSlots && !m_strSlots[i].IsEmpty(); ++i) {
        const std::vector<CString> options = kv::CleanDropdownOptions(m_strSlots[i]);
        if (!options.empty()) {
            m_strCorrectWords[i] = options.front();
        }
    }
    return m_strCorrectWords;
}

// The array out needs room for kMaxDropdownOptions entries. Entries beyond the list's options are
// not touched, and neither is anything when blank is out of range.
void CComponentDropdown::GetSortedOptions(int blank, CString* out) {
    if (blank < 0 || blank >= kv::kParagraphSlots || m_strSlots[blank].IsEmpty()) {
        return;
    }
    std::vector<CString> options = kv::CleanDropdownOptions(m_strSlots[blank]);
    std::stable_sort(options.begin(), options.end(),
                     [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    std::copy(options.begin(), options.end(), out);
}

BOOL CComponentDropdown::GenerateDropdowns(int count) {
    if (m_bBlanksGenerated) {
        return FALSE;
    }
    m_bBlanksGenerated = TRUE;
    UpdateData(TRUE);
    const kv::PickedBlanks picked = kv::PickBlanks(kv::QuestionPlainText(m_strQuestion), count);
    m_strQuestion = picked.text;
    for (size_t i = 0; i < picked.words.size(); ++i) {
        // The slot's own word goes first because the first option counts as correct. With cat, dog
        // and owl picked, the second list is "dog;cat;owl;"; the final ";" adds no option.
        CString list = picked.words[i].word + u";";
        for (size_t j = 0; j < picked.words.size(); ++j) {
            if (j != i) {
                list += picked.words[j].word + u";";
            }
        }
        m_strSlots[i] = list;
    }
    UpdateData(FALSE);
    return TRUE;
}

BOOL CComponentDropdown::CheckComplete() {
    UpdateData(TRUE);
    const int markers = CountMarkers();
    if (!SlotsMatchMarkers(markers)) {
        return FALSE;
    }
    for (int i = 0; i < markers; ++i) {
        const std::vector<CString> options = kv::CleanDropdownOptions(m_strSlots[i]);
        // Catches a list such as ";", which is not empty as a string but has no options, and one
        // whose first option is only spaces.
        if (options.empty() || options.front().IsEmpty()) {
            return FALSE;
        }
        // Compares cleaned options, so "ab;a,b" fails: both read "ab" once the comma is gone.
        for (size_t a = 0; a < options.size(); ++a) {
            for (size_t b = a + 1; b < options.size(); ++b) {
                if (options[a] == options[b]) {
                    return FALSE;
                }
            }
        }
    }
    return TRUE;
}

CComponentParagraphQuestion* CComponentDropdown::NewOfKind() const {
    return new CComponentDropdown(m_pParentView);
}
