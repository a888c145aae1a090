// What the conversion of an old multiple-choice question into a true/false question needs of the
// two kinds: older courses stored true/false questions as multiple-choice records with a flag.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

namespace kv {
struct ChoiceQuestionValues {
    CString questionText; // becomes the true/false statement
    CString instruction;
    CString correctFeedback;
    CString wrongFeedback;
    std::vector<CString> choices; // as RTF
    std::vector<BOOL> correct;
    BOOL singleAnswer = TRUE;
    // Scoring and the feedback sounds go over unchanged.
    BOOL nonAssessable = FALSE;
    BOOL correctUseDefault = TRUE;
    BOOL correctSoundOn = FALSE;
    CString correctSound;
    BOOL wrongUseDefault = TRUE;
    BOOL wrongSoundOn = FALSE;
    CString wrongSound;
};

// The multiple-choice question (3).
class MultipleChoiceRole {
public:
    virtual BOOL IsTrueFalseForm() const = 0;
    virtual ChoiceQuestionValues GetConversionValues() = 0;

protected:
    ~MultipleChoiceRole() = default;
};

// The true/false question (30): takes the values straight into its fields.
class TrueFalseRole {
public:
    virtual void TakeConversionValues(const ChoiceQuestionValues& values) = 0;

protected:
    ~TrueFalseRole() = default;
};
} // namespace kv
