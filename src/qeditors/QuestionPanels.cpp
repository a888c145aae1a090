/*
 * Supplies the makers that build an editor panel for a question object and installs them in the
 * component panel registry, one per component kind. A maker casts its owner to the question class
 * it serves, asks the program's callback for the canvas window, constructs the panel on that
 * window and hands it back already tied to its owner. The two callbacks are kept in file-level
 * pointers shared by the makers and PanelCourse, so registration has to come before a maker can
 * deliver a panel. Unregistering takes the makers out and then clears the pointers.
 */
#include "qeditors/QuestionPanels.h"

#include "objects/ComponentTypes.h"
#include "qeditors/BranchingWindow.h"
#include "qeditors/CompleteParagraphWindow.h"
#include "qeditors/DropdownWindow.h"
#include "qeditors/FillBlanksWindow.h"
#include "qeditors/FlashQuestionWindow.h"
#include "qeditors/FreeFormTextWindow.h"
#include "qeditors/LikertWindow.h"
#include "qeditors/MatchPairsWindow.h"
#include "qeditors/MultipleChoiceWindow.h"
#include "qeditors/PanelPainters.h"
#include "qeditors/PartsIdentificationWindow.h"
#include "qeditors/TrueFalseWindow.h"
#include "questions/activities/ComponentFlashQuestion.h"
#include "questions/quiz/ComponentCompleteParagraph.h"
#include "questions/quiz/ComponentDropdown.h"
#include "questions/quiz/ComponentFillBlanks.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentLikert.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentTrueFalse.h"

namespace kv::qeditors {
namespace {
// Both pointers are null before registration and again after unregistering; the code that calls
// through them tests for that first.
CanvasWindowOf g_canvasWindow = nullptr;
CourseSource g_course = nullptr;

// Null when the owner is not a question or no callback is registered; MakePanel then makes no
// panel.
CWnd* ParentOf(CComponentBase* owner) {
    auto* question = dynamic_cast<CComponentQuestion*>(owner);
    return question && g_canvasWindow ? g_canvasWindow(question->GetParentView()) : nullptr;
}

// One instantiation serves one kind. An owner of another class fails the cast and yields null, as
// does a missing canvas window, so callers must accept an empty result. Ownership of the panel
// passes to the caller.
template <class Panel, class Question> std::unique_ptr<kv::ComponentPanel> MakePanel(CComponentBase* owner) {
    auto* question = dynamic_cast<Question*>(owner);
    CWnd* parent = ParentOf(owner);
    if (!question || !parent) {
        return nullptr;
    }
    auto panel = std::make_unique<Panel>(parent);
    panel->SetComponent(question);
    return panel;
}
// The Flash question's maker runs inside the activity's constructor, so the owner is taken as the
// activity it is by then. One read from a course file (no parent view) gets its window when first
// shown.
std::unique_ptr<kv::ComponentPanel> MakeFlashPanel(CComponentBase* owner) {
    // While a constructor runs, dynamic_cast sees only the classes built so far, so a cast to the
    // Flash question's own class would give null here.
    auto* activity = dynamic_cast<CComponentActivity*>(owner);
    CWnd* parent = activity && g_canvasWindow ? g_canvasWindow(activity->GetParentView()) : nullptr;
    if (!parent) {
        return nullptr;
    }
    auto panel = std::make_unique<CFlashQuestionWindow>(parent);
    panel->SetActivity(activity);
    return panel;
}

// The paragraph, free-form and Likert panels.
constexpr int kTextPanelKinds[] = {kv::kCompleteParagraph, kv::kDropdown, kv::kFillBlanks, kv::kFreeFormText,
                                   kv::kLikert};

void RegisterTextPanels() {
    kv::RegisterComponentPanel(kv::kCompleteParagraph,
                               &MakePanel<CCompleteParagraphWindow, CComponentCompleteParagraph>);
    kv::RegisterComponentPanel(kv::kDropdown, &MakePanel<CDropdownWindow, CComponentDropdown>);
    kv::RegisterComponentPanel(kv::kFillBlanks, &MakePanel<CFillBlanksWindow, CComponentFillBlanks>);
    kv::RegisterComponentPanel(kv::kFreeFormText, &MakePanel<CFreeFormTextWindow, CComponentFreeFormText>);
    kv::RegisterComponentPanel(kv::kLikert, &MakePanel<CLikertWindow, CComponentLikert>);
}

// Works from kTextPanelKinds, so a kind added to RegisterTextPanels must be added to that list
// too, or its maker would stay registered.
void UnregisterTextPanels() {
    for (int kind : kTextPanelKinds) {
        kv::RegisterComponentPanel(kind, nullptr);
    }
}
} // namespace

// The makers read the stored callbacks when they run, not when they are registered, so a later
// call with other callbacks also changes where new panels go.
void RegisterQuestionPanels(CanvasWindowOf canvasWindow, CourseSource course) {
    g_canvasWindow = canvasWindow;
    g_course = course;
    kv::RegisterComponentPanel(kv::kMultipleChoice,
                               &MakePanel<CMultipleChoiceWindow, CComponentMultipleChoice>);
    kv::RegisterComponentPanel(kv::kTrueFalse, &MakePanel<CTrueFalseWindow, CComponentTrueFalse>);
    kv::RegisterComponentPanel(kv::kMCBranching, &MakePanel<CMCBranchingWindow, CComponentMCBranching>);
    kv::RegisterComponentPanel(kv::kMatchPairs, &MakePanel<CMatchPairsWindow, CComponentMatchPairs>);
    kv::RegisterComponentPanel(kv::kPartIdentification,
                               &MakePanel<CPartsIdentificationWindow, CComponentPartIdentification>);
    kv::RegisterComponentPanel(kv::kFlashQuestion, &MakeFlashPanel);
    RegisterTextPanels();
    RegisterQuestionPainters();
}

void UnregisterQuestionPanels() {
    kv::RegisterComponentPanel(kv::kMultipleChoice, nullptr);
    kv::RegisterComponentPanel(kv::kTrueFalse, nullptr);
    kv::RegisterComponentPanel(kv::kMCBranching, nullptr);
    kv::RegisterComponentPanel(kv::kMatchPairs, nullptr);
    kv::RegisterComponentPanel(kv::kPartIdentification, nullptr);
    kv::RegisterComponentPanel(kv::kFlashQuestion, nullptr);
    UnregisterTextPanels();
    UnregisterQuestionPainters();
    g_canvasWindow = nullptr;
    g_course = nullptr;
}

// Null without a registered source or when the source has no course, so callers must check the
// result.
CKestrovaDoc* PanelCourse() {
    return g_course ? g_course() : nullptr;
}
} // namespace kv::qeditors
