/*
 * Sets up the shared picture puzzle for sliding play with a starting grid of three pieces by
 * three, and clones it by copying the base's settings into a new object.
 */
#include "questions/activities/ComponentSlider.h"

#include "objects/ComponentTypes.h"

IMPLEMENT_DYNAMIC(CComponentSlider, CComponentPicturePuzzle)

namespace {
constexpr int kSliderPieces = 3;
} // namespace

CComponentSlider::CComponentSlider() : CComponentSlider(nullptr) {}

CComponentSlider::CComponentSlider(CScrollViewEx* parentView)
    : CComponentPicturePuzzle(kv::kSlider, parentView, kSliderPieces) {}

CComponentBase* CComponentSlider::Clone(BOOL /*samePosition*/) {
    auto* copy = new CComponentSlider(m_pParentView);
    CopySettingsTo(copy);
    copy->UpdateData(FALSE);
    return copy;
}
