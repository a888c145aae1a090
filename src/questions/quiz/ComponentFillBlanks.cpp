/*
 * Implements the paragraph whose gaps the learner types in, adding a case-sensitive flag to what
 * the base class stores. The flag passes through the extra-field hooks for storing, loading,
 * dumping and copying, and the slots are read after UpdateData has fetched the panel's state.
 */
#include "questions/quiz/ComponentFillBlanks.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "platform/base/files/Archive.h"

IMPLEMENT_DYNAMIC(CComponentFillBlanks, CComponentParagraphQuestion)

CComponentFillBlanks::CComponentFillBlanks() : CComponentFillBlanks(nullptr) {}

CComponentFillBlanks::CComponentFillBlanks(CScrollViewEx* parentView)
    : CComponentParagraphQuestion(kv::kFillBlanks, parentView, "word") {}

const CString* CComponentFillBlanks::GetWords() {
    UpdateData(TRUE);
    return m_strSlots;
}

BOOL CComponentFillBlanks::CheckComplete() {
    UpdateData(TRUE);
    return SlotsMatchMarkers(CountMarkers());
}

CComponentParagraphQuestion* CComponentFillBlanks::NewOfKind() const {
    return new CComponentFillBlanks(m_pParentView);
}

void CComponentFillBlanks::StoreExtraFields(CArchive& ar) {
    kv::StoreFlag(ar, m_bCaseSensitive);
}

void CComponentFillBlanks::LoadExtraFields(CArchive& ar) {
    // Older archives lack the flag; reading it would take bytes of the next field, so the member
    // keeps its value.
    if (m_nVersionRead >= kv::kCaseSensitiveVersion) {
        m_bCaseSensitive = kv::LoadFlag(ar);
    }
}

void CComponentFillBlanks::DumpExtraFields(kv::FieldDump& out) {
    out.Flag("case sensitive", m_bCaseSensitive != 0);
}

void CComponentFillBlanks::CopyExtraFieldsTo(CComponentParagraphQuestion* copy) const {
    // The cast relies on copy being a CComponentFillBlanks, the type NewOfKind creates.
    static_cast<CComponentFillBlanks*>(copy)->m_bCaseSensitive = m_bCaseSensitive;
}
