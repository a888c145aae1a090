/*
 * Registers the remediation maker with the component factory unless that type code already has a
 * maker, so a repeated call changes nothing.
 */
#include "questions/QuestionKinds.h"

#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "questions/ComponentRemediation.h"

namespace kv {
namespace {
CComponentBase* MakeRemediation(CScrollViewEx*) {
    return new CComponentRemediation;
}
} // namespace

void RegisterQuestionKinds() {
    if (FindComponentMaker(kRemediation) == nullptr) {
        RegisterComponentKind(kRemediation, &MakeRemediation);
    }
}
} // namespace kv
