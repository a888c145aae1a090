/*
 * Connects the type codes of the activities to functions that construct them. One template
 * supplies a maker for each class, and its address goes to the component factory, which can then
 * build an activity from its code alone.
 */
#include "questions/activities/ActivityKinds.h"

#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "questions/activities/ComponentCrossword.h"
#include "questions/activities/ComponentFlashQuestion.h"
#include "questions/activities/ComponentHangman.h"
#include "questions/activities/ComponentJigsaw.h"
#include "questions/activities/ComponentMemory.h"
#include "questions/activities/ComponentSlider.h"
#include "questions/activities/ComponentTicTacKnow.h"
#include "questions/activities/ComponentWordsearch.h"

namespace kv {
namespace {
// Kind needs a constructor that takes the parent view; the caller receives a new object as a base
// pointer.
template <class Kind> CComponentBase* Make(CScrollViewEx* canvas) {
    return new Kind(canvas);
}

// A maker registered earlier for the code wins, so repeated registration is harmless.
void Register(int code, ComponentMaker maker) {
    if (FindComponentMaker(code) == nullptr) {
        RegisterComponentKind(code, maker);
    }
}
} // namespace

void RegisterActivityKinds() {
    Register(kCrossword, &Make<CComponentCrossword>);
    Register(kHangman, &Make<CComponentHangman>);
    Register(kWordsearch, &Make<CComponentWordsearch>);
    Register(kTicTacKnow, &Make<CComponentTicTacKnow>);
    Register(kMemory, &Make<CComponentMemory>);
    Register(kJigsaw, &Make<CComponentJigsaw>);
    Register(kSlider, &Make<CComponentSlider>);
    Register(kFlashQuestion, &Make<CComponentFlashQuestion>);
}
} // namespace kv
