/*
 * Supplies the activity objects with functions that make their editor panels.
 * RegisterActivityPanels stores the canvas lookup and registers a maker for each type, then the
 * painters. A maker called later with an object asks the lookup for the parent window, builds the
 * panel and gives it its owner. All makers share that one stored lookup, so they return nothing
 * before registration and after UnregisterActivityPanels.
 */
#include "qeditors/activities/ActivityPanels.h"

#include "objects/ComponentTypes.h"
#include "qeditors/activities/ActivityPainters.h"
#include "qeditors/activities/CrosswordWindow.h"
#include "qeditors/activities/HangmanWindow.h"
#include "qeditors/activities/JigsawWindow.h"
#include "qeditors/activities/MemoryWindow.h"
#include "qeditors/activities/SliderWindow.h"
#include "qeditors/activities/TicTacKnowWindow.h"
#include "qeditors/activities/WordsearchWindow.h"
#include "questions/ComponentActivity.h"

namespace kv::qeditors {
namespace {
ActivityCanvasOf g_activityCanvas = nullptr;

// The object is still being constructed: it is known as an activity only.
template <class Panel> std::unique_ptr<kv::ComponentPanel> MakeActivityPanel(CComponentBase* owner) {
    auto* activity = dynamic_cast<CComponentActivity*>(owner);
    // A wrong kind of object, an unset lookup or a canvas without a window all end in a null
    // parent, and then no panel is made.
    CWnd* parent = activity && g_activityCanvas ? g_activityCanvas(activity->GetParentView()) : nullptr;
    if (parent == nullptr) {
        return nullptr;
    }
    auto panel = std::make_unique<Panel>(parent);
    // Only the pointer is stored here; the caller owns the panel and creates its window later
    // through CreatePanel.
    panel->SetComponent(activity);
    return panel;
}

// Has to name the same types as RegisterActivityPanels; a kind missing here would keep its maker
// after removal.
constexpr int kActivityKinds[] = {kv::kCrossword, kv::kHangman, kv::kWordsearch, kv::kTicTacKnow,
                                  kv::kMemory,    kv::kJigsaw,  kv::kSlider};
} // namespace

void RegisterActivityPanels(ActivityCanvasOf canvasWindow) {
    g_activityCanvas = canvasWindow;
    kv::RegisterComponentPanel(kv::kCrossword, &MakeActivityPanel<CCrosswordWindow>);
    kv::RegisterComponentPanel(kv::kHangman, &MakeActivityPanel<CHangmanWindow>);
    kv::RegisterComponentPanel(kv::kWordsearch, &MakeActivityPanel<CWordsearchWindow>);
    kv::RegisterComponentPanel(kv::kTicTacKnow, &MakeActivityPanel<CTicTacKnowWindow>);
    kv::RegisterComponentPanel(kv::kMemory, &MakeActivityPanel<CMemoryWindow>);
    kv::RegisterComponentPanel(kv::kJigsaw, &MakeActivityPanel<CJigsawWindow>);
    kv::RegisterComponentPanel(kv::kSlider, &MakeActivityPanel<CSliderWindow>);
    act::RegisterActivityPainters();
}

void UnregisterActivityPanels() {
    for (int kind : kActivityKinds) {
        kv::RegisterComponentPanel(kind, nullptr);
    }
    act::UnregisterActivityPainters();
    // Cleared last, so a maker still held somewhere finds no canvas and returns null.
    g_activityCanvas = nullptr;
}
} // namespace kv::qeditors
