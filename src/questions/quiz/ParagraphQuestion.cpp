/*
 * Shared part of the question kinds whose text contains blank markers matched by a row of slots.
 * It stores, loads, clones and dumps the common fields and calls the extra-field hooks at fixed
 * points, so a derived kind adds its own data without repeating the rest.
 */
#include "questions/quiz/ParagraphQuestion.h"

#include "objects/FieldDump.h"
#include "platform/base/files/Archive.h"
#include "questions/quiz/QuestionText.h"

#include <string>

namespace kv {
int CountBlankMarkers(const CString& text) {
    int count = 0;
    // The search resumes four characters after the start of the last match: one found at 10
    // continues at 14. A negative result ends the loop.
    for (int at = text.Find(kBlankMarker); at >= 0; at = text.Find(kBlankMarker, at + 4)) {
        ++count;
    }
    return count;
}
} // namespace kv

IMPLEMENT_DYNAMIC(CComponentParagraphQuestion, CComponentQuizQuestion)

CComponentParagraphQuestion::CComponentParagraphQuestion(int typeCode, CScrollViewEx* parentView,
                                                         const char* slotName)
    : CComponentQuizQuestion(typeCode, parentView), m_slotName(slotName) {}

void CComponentParagraphQuestion::Validate() {
    SetValid(CheckComplete(), TRUE);
}

// Reads kParagraphSlots strings from the pointer, so a shorter array must not be passed.
// UpdateData(FALSE) then brings the panel in line with the fields.
void CComponentParagraphQuestion::SetSlots(const CString* slots) {
    for (int i = 0; i < kv::kParagraphSlots; ++i) {
        m_strSlots[i] = slots[i];
    }
    UpdateData(FALSE);
}

int CComponentParagraphQuestion::CountMarkers() const {
    // Counts in the plain text, so formatting codes in the stored text play no part.
    return kv::CountBlankMarkers(kv::QuestionPlainText(m_strQuestion));
}

bool CComponentParagraphQuestion::SlotsMatchMarkers(int markers) const {
    if (markers <= 0 || markers > kv::kParagraphSlots) {
        return false;
    }
    for (int i = 0; i < kv::kParagraphSlots; ++i) {
        // Slots below markers must be filled and the rest empty. With markers = 2, an empty slot 0
        // compares true with true and a filled slot 2 false with false; both fail.
        if (m_strSlots[i].IsEmpty() == (i < markers)) {
            return false;
        }
    }
    return true;
}

// By default a kind has no extra fields. One that stores some must load the same fields in the
// same order.
void CComponentParagraphQuestion::StoreExtraFields(CArchive& /*ar*/) {}
void CComponentParagraphQuestion::LoadExtraFields(CArchive& /*ar*/) {}
void CComponentParagraphQuestion::DumpExtraFields(kv::FieldDump& /*out*/) {}
void CComponentParagraphQuestion::CopyExtraFieldsTo(CComponentParagraphQuestion* /*copy*/) const {}

CComponentBase* CComponentParagraphQuestion::Clone(BOOL /*samePosition*/) {
    UpdateData(TRUE);
    // NewOfKind lets the derived class choose the type, so CopyExtraFieldsTo receives a copy of
    // its own kind.
    CComponentParagraphQuestion* copy = NewOfKind();
    CopyBaseTo(copy);
    copy->m_strInstruction = m_strInstruction;
    copy->m_strQuestion = m_strQuestion;
    for (int i = 0; i < kv::kParagraphSlots; ++i) {
        copy->m_strSlots[i] = m_strSlots[i];
    }
    copy->m_strCorrectFeedback = m_strCorrectFeedback;
    copy->m_strWrongFeedback = m_strWrongFeedback;
    CopyExtraFieldsTo(copy);
    return FinishClone(copy);
}

void CComponentParagraphQuestion::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        ar << m_strInstruction << m_strQuestion;
        for (const CString& slot : m_strSlots) {
            ar << slot;
        }
        ar << m_strCorrectFeedback << m_strWrongFeedback;
        kv::StoreFlag(ar, m_bNonAssessable);
        // The extra fields sit between the non-assessable flag and the sound settings, and the
        // load calls its hook at the same point.
        StoreExtraFields(ar);
        StoreSoundSettings(ar);
        EndStore();
        return;
    }
    LoadRect(ar, false);
    ar >> m_strInstruction >> m_strQuestion;
    for (CString& slot : m_strSlots) {
        ar >> slot;
    }
    ar >> m_strCorrectFeedback >> m_strWrongFeedback;
    // The flag is missing from older records, so reading it there would consume the start of the
    // next field.
    if (m_nVersionRead >= kv::kNonAssessableVersion) {
        m_bNonAssessable = kv::LoadFlag(ar);
    }
    LoadExtraFields(ar);
    if (m_nVersionRead >= kv::kQuestionSoundsVersion) {
        LoadSoundSettings(ar);
    }
    EndLoad();
}

void CComponentParagraphQuestion::DumpFields(kv::FieldDump& out) {
    out.Field("instruction", m_strInstruction);
    out.Field("question text", m_strQuestion);
    for (int i = 0; i < kv::kParagraphSlots; ++i) {
        // Slot numbers start at 1 in the dump, so slot 0 is labelled with the slot name and 1.
        const std::string name = std::string(m_slotName) + " " + std::to_string(i + 1);
        out.Field(name.c_str(), m_strSlots[i]);
    }
    out.Field("correct feedback", m_strCorrectFeedback);
    out.Field("wrong feedback", m_strWrongFeedback);
    out.Flag("non-assessable", m_bNonAssessable != 0);
    DumpExtraFields(out);
    DumpSoundSettings(out);
}
