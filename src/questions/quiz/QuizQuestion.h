// CComponentQuizQuestion: what the quiz question kinds share beyond the question base: the record
// helpers for flags and the six feedback sound fields, and member-only data exchange while the
// editor panels live in their own windows.
#pragma once

#include "questions/ComponentQuestion.h"

namespace kv {
// Course-file versions that added fields to the question records.
constexpr int kOneAnswerVersion = 10000022;
constexpr int kTrueFalseFormVersion = 10000023;
constexpr int kNonAssessableVersion = 10000048;
constexpr int kCaseSensitiveVersion = 10000062;
constexpr int kQuestionSoundsVersion = 10000071;

void StoreFlag(CArchive& ar, BOOL flag);
BOOL LoadFlag(CArchive& ar);
} // namespace kv

class CComponentQuizQuestion : public CComponentQuestion {
    DECLARE_DYNAMIC(CComponentQuizQuestion)

public:
    // With a panel the panel exchanges the values (kv::ComponentPanel::ExchangeData); without one
    // the members are the data, and UpdateData(FALSE) validates them as the panel would (SetValid,
    // notify FALSE), so a loaded or built question carries its flag without ever having had a panel.
    void UpdateData(BOOL fromPanel) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;
    // The validity rule of the kind's panel: TRUE for "Valid", FALSE for "Incomplete".
    virtual BOOL CheckComplete() = 0;

protected:
    CComponentQuizQuestion(int typeCode, CScrollViewEx* parentView);

    // Correct sound uses the default, on, file; the same for the wrong sound. Files are copied into
    // the project as they are written.
    void StoreSoundSettings(CArchive& ar);
    void LoadSoundSettings(CArchive& ar);
    void DumpSoundSettings(kv::FieldDump& out) const;
};
