/*
 * Supplies what a jigsaw adds to the picture puzzle base: its piece count, and a Clue switch that
 * is carried into clones and the archive.
 */
#include "questions/activities/ComponentJigsaw.h"

#include "objects/ComponentTypes.h"
#include "questions/activities/ActivityRecords.h"

IMPLEMENT_DYNAMIC(CComponentJigsaw, CComponentPicturePuzzle)

namespace {
constexpr int kJigsawPieces = 6;
} // namespace

CComponentJigsaw::CComponentJigsaw() : CComponentJigsaw(nullptr) {}

CComponentJigsaw::CComponentJigsaw(CScrollViewEx* parentView)
    : CComponentPicturePuzzle(kv::kJigsaw, parentView, kJigsawPieces) {}

CComponentBase* CComponentJigsaw::Clone(BOOL /*samePosition*/) {
    auto* copy = new CComponentJigsaw(m_pParentView);
    CopySettingsTo(copy);
    copy->m_bClueButton = m_bClueButton;
    copy->UpdateData(FALSE);
    return copy;
}

// Must write exactly the one number that LoadClue reads, or the fields after it would load out of
// step.
void CComponentJigsaw::StoreClue(CArchive& ar) {
    kv::StoreNumber(ar, m_bClueButton);
}

void CComponentJigsaw::LoadClue(CArchive& ar) {
    m_bClueButton = kv::LoadNumber(ar);
}
