// CComponentFillBlanks (type 1): a paragraph with up to ten places marked "****" and, for each, the
// word the learner types; a word may hold several accepted answers separated by ";".
#pragma once

#include "questions/quiz/ParagraphQuestion.h"

class CComponentFillBlanks : public CComponentParagraphQuestion {
    DECLARE_DYNAMIC(CComponentFillBlanks)

public:
    CComponentFillBlanks();
    explicit CComponentFillBlanks(CScrollViewEx* parentView);

    void SetWords(const CString* words) { SetSlots(words); }
    // The ten words, each the accepted answers of its marker.
    const CString* GetWords();
    void SetCaseSensitive(BOOL on) { m_bCaseSensitive = on; }
    BOOL GetCaseSensitive() const { return m_bCaseSensitive; }

    // Valid when the text has markers (at most ten), each has its word and no word lacks a marker.
    BOOL CheckComplete() override;

protected:
    CComponentParagraphQuestion* NewOfKind() const override;
    void StoreExtraFields(CArchive& ar) override;
    void LoadExtraFields(CArchive& ar) override;
    void DumpExtraFields(kv::FieldDump& out) override;
    void CopyExtraFieldsTo(CComponentParagraphQuestion* copy) const override;

private:
    BOOL m_bCaseSensitive = FALSE;
};
