// CComponentTicTacKnow (type 32): noughts and crosses in which a move counts only when the learner
// answers a multiple-choice question correctly; a bank of questions with options A to D and the
// letter of the right one, with a Restart button and sound effects.
#pragma once

#include "questions/activities/WordListActivity.h"

#include <tuple>
#include <vector>

namespace kv {
// One row of the question bank, or a record kept from it (the cells as they are).
struct TicTacKnowRow {
    CString number;
    CString question;
    CString optionA;
    CString optionB;
    CString optionC;
    CString optionD;
    CString answer; // "A" to "D"
    auto Cells() { return std::tie(number, question, optionA, optionB, optionC, optionD, answer); }
};
constexpr int kMaxTicTacKnowOption = 24;
constexpr int kTicTacKnowQuestionsNeeded = 9;
// The answer's index: 0 to 3 for "A" to "D" in either case, 0 for anything else.
int TicTacKnowAnswerIndex(const CString& answer);
} // namespace kv

class CComponentTicTacKnow : public CWordListActivity<kv::TicTacKnowRow> {
    DECLARE_DYNAMIC(CComponentTicTacKnow)

public:
    CComponentTicTacKnow();
    explicit CComponentTicTacKnow(CScrollViewEx* parentView);

    // A list row becomes a record when its question is not empty.
    static bool AcceptsRow(const kv::TicTacKnowRow& row);
    // Valid with at least nine questions, each with options A and B, options of at most 24
    // characters, an answer A to D (either case) whose option is not empty.
    static BOOL CheckRows(const std::vector<kv::TicTacKnowRow>& rows);
    // What an edit of the answer cell leaves: the letter in upper case when the trimmed text is
    // one of A to D in either case, "" for an empty text, "A" for anything else.
    static CString NormaliseAnswerCell(const CString& typed);

    BOOL GetRestartButton() const { return m_bRestartButton; }
    void SetRestartButton(BOOL on) { m_bRestartButton = on; }

    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void ReplacePlaceholders(CString& text) override;

    CString GetDataFileSuffix() const override { return u"_tictacknow.txt"; }
    // The question count, four choices per question, then per question its text, its answer's
    // index and each non-empty option as its choice (A 0, B 1, C 2, D 3), and an empty line.
    CString GetDataFileText() override;

protected:
    std::vector<kv::TicTacKnowRow> KeptRecords(const std::vector<kv::TicTacKnowRow>& rows) const override;
    BOOL CheckList(const std::vector<kv::TicTacKnowRow>& rows) const override;
    CString GetTemplateName() const override { return u"TicTacKnow.txt"; }

private:
    BOOL m_bRestartButton = TRUE;
};
