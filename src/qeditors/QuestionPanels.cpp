#include "qeditors/QuestionPanels.h"

#include "objects/ComponentTypes.h"
#include "qeditors/BranchingWindow.h"
#include "qeditors/MatchPairsWindow.h"
#include "qeditors/MultipleChoiceWindow.h"
#include "qeditors/PartsIdentificationWindow.h"
#include "qeditors/TrueFalseWindow.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentTrueFalse.h"

namespace kv::qeditors {
namespace {
CanvasWindowOf g_canvasWindow = nullptr;
CourseSource g_course = nullptr;

CWnd* ParentOf(CComponentBase* owner) {
    auto* question = dynamic_cast<CComponentQuestion*>(owner);
    return question && g_canvasWindow ? g_canvasWindow(question->GetParentView()) : nullptr;
}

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
} // namespace

void RegisterQuestionPanels(CanvasWindowOf canvasWindow, CourseSource course) {
    g_canvasWindow = canvasWindow;
    g_course = course;
    kv::RegisterComponentPanel(kv::kMultipleChoice, &MakePanel<CMultipleChoiceWindow, CComponentMultipleChoice>);
    kv::RegisterComponentPanel(kv::kTrueFalse, &MakePanel<CTrueFalseWindow, CComponentTrueFalse>);
    kv::RegisterComponentPanel(kv::kMCBranching, &MakePanel<CMCBranchingWindow, CComponentMCBranching>);
    kv::RegisterComponentPanel(kv::kMatchPairs, &MakePanel<CMatchPairsWindow, CComponentMatchPairs>);
    kv::RegisterComponentPanel(kv::kPartIdentification,
                               &MakePanel<CPartsIdentificationWindow, CComponentPartIdentification>);
}

void UnregisterQuestionPanels() {
    kv::RegisterComponentPanel(kv::kMultipleChoice, nullptr);
    kv::RegisterComponentPanel(kv::kTrueFalse, nullptr);
    kv::RegisterComponentPanel(kv::kMCBranching, nullptr);
    kv::RegisterComponentPanel(kv::kMatchPairs, nullptr);
    kv::RegisterComponentPanel(kv::kPartIdentification, nullptr);
    g_canvasWindow = nullptr;
    g_course = nullptr;
}

CKestrovaDoc* PanelCourse() { return g_course ? g_course() : nullptr; }
} // namespace kv::qeditors
