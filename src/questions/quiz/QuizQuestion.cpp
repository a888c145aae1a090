/*
 * Gives the quiz question kinds their common handling of validity, feedback sounds and project
 * moves. Data exchange goes to the panel while one is open; otherwise the members stand as they
 * are and only the validity is worked out from them. The sound settings are stored, loaded and
 * dumped in one fixed order, with flags passing through a pair of helpers.
 */
#include "questions/quiz/QuizQuestion.h"

#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/ProjectFolderMove.h"
#include "platform/base/files/Archive.h"

namespace kv {
// Written at the width of unsigned; LoadFlag has to read the same type back, or the fields that
// follow in the record shift.
void StoreFlag(CArchive& ar, BOOL flag) {
    ar << static_cast<unsigned>(flag);
}

BOOL LoadFlag(CArchive& ar) {
    unsigned v = 0;
    ar >> v;
    return static_cast<BOOL>(v);
}
} // namespace kv

IMPLEMENT_DYNAMIC(CComponentQuizQuestion, CComponentQuestion)

CComponentQuizQuestion::CComponentQuizQuestion(int typeCode, CScrollViewEx* parentView)
    : CComponentQuestion(typeCode, parentView) {}

void CComponentQuizQuestion::UpdateData(BOOL fromPanel) {
    if (m_pPanel != nullptr) {
        m_pPanel->ExchangeData(fromPanel);
    } else if (!fromPanel) {
        // Only the direction towards a panel validates; without a panel UpdateData(TRUE) has
        // nothing to fetch and does nothing.
        SetValid(CheckComplete(), FALSE);
    }
}

// The order is the record layout, so a change here needs the same change in LoadSoundSettings.
void CComponentQuizQuestion::StoreSoundSettings(CArchive& ar) {
    kv::StoreFlag(ar, m_bCorrectUseDefault);
    kv::StoreFlag(ar, m_bCorrectSoundOn);
    StoreFeedbackSound(ar, m_strCorrectSound);
    kv::StoreFlag(ar, m_bWrongUseDefault);
    kv::StoreFlag(ar, m_bWrongSoundOn);
    StoreFeedbackSound(ar, m_strWrongSound);
}

void CComponentQuizQuestion::LoadSoundSettings(CArchive& ar) {
    m_bCorrectUseDefault = kv::LoadFlag(ar);
    m_bCorrectSoundOn = kv::LoadFlag(ar);
    LoadFeedbackSound(ar, m_strCorrectSound);
    m_bWrongUseDefault = kv::LoadFlag(ar);
    m_bWrongSoundOn = kv::LoadFlag(ar);
    LoadFeedbackSound(ar, m_strWrongSound);
}

void CComponentQuizQuestion::DumpSoundSettings(kv::FieldDump& out) const {
    out.Flag("correct sound uses default", m_bCorrectUseDefault != 0);
    out.Flag("correct sound on", m_bCorrectSoundOn != 0);
    out.Field("correct sound", kv::FileNameOf(m_strCorrectSound));
    out.Flag("wrong sound uses default", m_bWrongUseDefault != 0);
    out.Flag("wrong sound on", m_bWrongSoundOn != 0);
    out.Field("wrong sound", kv::FileNameOf(m_strWrongSound));
}

void CComponentQuizQuestion::MoveProjectFolder(kv::ProjectFolderMove& move) {
    if (m_bKeepPaths) {
        return;
    }
    for (CString* sound : {&m_strCorrectSound, &m_strWrongSound}) {
        // A store empties the panel's text.
        if (*sound == kv::kBrowseRecord) {
            move.Refuse();
        }
        move.Media(*sound);
    }
}
