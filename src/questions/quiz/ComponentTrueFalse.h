// CComponentTrueFalse (type 30): a statement and two answers (A and B) of which one is correct,
// with feedback for a right and a wrong answer. Options C to E exist only for the record's shape
// and are always empty.
#pragma once

#include "questions/ChoiceQuestion.h"
#include "questions/quiz/ChoiceQuestionRecord.h"

class CComponentTrueFalse : public CComponentChoiceQuestion, public kv::TrueFalseRole {
    DECLARE_DYNAMIC(CComponentTrueFalse)

public:
    CComponentTrueFalse();
    explicit CComponentTrueFalse(CScrollViewEx* parentView);

    void SetStatement(const CString& text) { m_strQuestion = text; }
    const CString& GetStatement() const { return m_strQuestion; }

    BOOL CheckComplete() override;

    // kv::TrueFalseRole
    void TakeConversionValues(const kv::ChoiceQuestionValues& values) override;

    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
};
