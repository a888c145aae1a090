/*
 * Ties the type code of each quiz question kind to a function that builds it on a given canvas,
 * and hands the pairs to the component factory. A code that already has a maker is passed over.
 */
#include "questions/quiz/QuizQuestionKinds.h"

#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "questions/quiz/ComponentCompleteParagraph.h"
#include "questions/quiz/ComponentDropdown.h"
#include "questions/quiz/ComponentFillBlanks.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentLikert.h"
#include "questions/quiz/ComponentMCBranching.h"
#include "questions/quiz/ComponentMatchPairs.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentPartIdentification.h"
#include "questions/quiz/ComponentTrueFalse.h"

namespace kv {
namespace {
// Each instantiation is an ordinary function, so its address can be passed as a ComponentMaker
// without writing one by hand for each kind.
template <class Kind> CComponentBase* Make(CScrollViewEx* canvas) {
    return new Kind(canvas);
}

// The first maker for a code wins, so calling RegisterQuizQuestionKinds again adds nothing and
// does not replace a maker set earlier.
void Register(int code, ComponentMaker maker) {
    if (FindComponentMaker(code) == nullptr) {
        RegisterComponentKind(code, maker);
    }
}
} // namespace

void RegisterQuizQuestionKinds() {
    Register(kMultipleChoice, &Make<CComponentMultipleChoice>);
    Register(kTrueFalse, &Make<CComponentTrueFalse>);
    Register(kFillBlanks, &Make<CComponentFillBlanks>);
    Register(kCompleteParagraph, &Make<CComponentCompleteParagraph>);
    Register(kDropdown, &Make<CComponentDropdown>);
    Register(kMatchPairs, &Make<CComponentMatchPairs>);
    Register(kPartIdentification, &Make<CComponentPartIdentification>);
    Register(kLikert, &Make<CComponentLikert>);
    Register(kFreeFormText, &Make<CComponentFreeFormText>);
    Register(kMCBranching, &Make<CComponentMCBranching>);
}
} // namespace kv
