#include "questions/quiz/QuizQuestionKinds.h"

#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentTrueFalse.h"

namespace kv {
namespace {
template <class Kind> CComponentBase* Make(CScrollViewEx* canvas) {
    return new Kind(canvas);
}

void Register(int code, ComponentMaker maker) {
    if (FindComponentMaker(code) == nullptr) {
        RegisterComponentKind(code, maker);
    }
}
} // namespace

void RegisterQuizQuestionKinds() {
    Register(kMultipleChoice, &Make<CComponentMultipleChoice>);
    Register(kTrueFalse, &Make<CComponentTrueFalse>);
}
} // namespace kv
