// The multiple-choice question being collected from "stem", "option" and "optionyes" paragraphs.
#pragma once

#include "platform/base/strings/CString.h"

#include <array>

class CImportedQuestion {
public:
    CImportedQuestion() { Reset(); }
    void Reset();
    void SetStem(const CString& stem) { m_stem = stem; }
    const CString& GetStem() const { return m_stem; }
    // Stores the option in the next free slot; past five shows message 35065 and drops it.
    void AddOption(const CString& text, int correct);
    void GetOptions(std::array<CString, 5>*& options, std::array<int, 5>*& correct) {
        options = &m_options;
        correct = &m_correct;
    }
    const std::array<CString, 5>& Options() const { return m_options; }
    const std::array<int, 5>& Correct() const { return m_correct; }
    int GetCount() const { return m_count; }

private:
    CString m_stem;
    std::array<CString, 5> m_options;
    std::array<int, 5> m_correct{};
    int m_count = 0;
};
