// CComponentParagraphQuestion: the paragraph-with-markers questions (complete the paragraph,
// fill in the blanks, dropdown). Each holds an instruction, a paragraph in which the n-th "****"
// belongs to slot n of ten plain-text slots (words or answer lists), two feedbacks,
// non-assessable and the feedback sounds, stored in that order.
#pragma once

#include "questions/quiz/QuizQuestion.h"

#include <algorithm>

namespace kv {
constexpr int kParagraphSlots = 10;
inline constexpr const char16_t* kBlankMarker = u"****";
// The markers in a text as the publisher fills them: each search goes on after the four stars of
// the last hit, so "*****" holds one marker and eight stars hold two.
int CountBlankMarkers(const CString& text);
} // namespace kv

class CComponentParagraphQuestion : public CComponentQuizQuestion {
    DECLARE_DYNAMIC(CComponentParagraphQuestion)

public:
    void SetInstruction(const CString& text) { m_strInstruction = text; }
    void SetQuestionText(const CString& text) { m_strQuestion = text; }
    void SetCorrectFeedback(const CString& text) { m_strCorrectFeedback = text; }
    void SetWrongFeedback(const CString& text) { m_strWrongFeedback = text; }
    const CString& GetInstruction() const { return m_strInstruction; }
    const CString& GetQuestionText() const { return m_strQuestion; }
    const CString& GetCorrectFeedback() const { return m_strCorrectFeedback; }
    const CString& GetWrongFeedback() const { return m_strWrongFeedback; }
    // The ten slots as stored (what each kind calls its words or answer lists).
    const CString* GetSlots() const { return m_strSlots; }
    void SetSlots(const CString* slots);
    // The slots as the open panel hands them back, without refreshing the panel.
    void StoreSlots(const CString* slots) { std::copy_n(slots, kv::kParagraphSlots, m_strSlots); }

    // Reports the validity as a panel does.
    void Validate();

    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

protected:
    CComponentParagraphQuestion(int typeCode, CScrollViewEx* parentView, const char* slotName);

    virtual CComponentParagraphQuestion* NewOfKind() const = 0;
    // Fields a kind keeps after non-assessable and before the sounds (none by default).
    virtual void StoreExtraFields(CArchive& ar);
    virtual void LoadExtraFields(CArchive& ar);
    virtual void DumpExtraFields(kv::FieldDump& out);
    virtual void CopyExtraFieldsTo(CComponentParagraphQuestion* copy) const;

    // The markers in the paragraph's plain text.
    int CountMarkers() const;
    // Slots 1..markers all filled and none after them: what the kinds' panels accept as complete.
    bool SlotsMatchMarkers(int markers) const;

    CString m_strInstruction;
    CString m_strQuestion;
    CString m_strSlots[kv::kParagraphSlots];
    CString m_strCorrectFeedback;
    CString m_strWrongFeedback;

private:
    const char* m_slotName;
};
