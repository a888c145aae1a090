/*
 * Decides from a page object's type, and for two image kinds from the part's own flags, how the
 * editor may move and resize it. ChooseTracker screens out question and activity kinds and passes
 * the rest to MoveResizeRule, which starts from the permissive defaults of TrackerChoice, narrows
 * them by kind and has ChooseStyle turn the flags into a style. DragAspectRatio stands apart and
 * looks only at type, rectangle and Shift.
 */
#include "editor/TrackerRule.h"

#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/pictures/ComponentComposeImage.h"

namespace kv::editor {
namespace {
bool IsVideoKind(int type) {
    return type == kVideo || type == kFlashVideo || type == kPDF;
}

void ChooseStyle(TrackerChoice& c) {
    // Resizing wins: both flags give 22, movable alone gives 6, neither gives 0 and no tracker.
    c.hasTracker = c.resizable || c.movable;
    c.style = c.resizable ? kResizeTrackerStyle : (c.movable ? kMoveTrackerStyle : 0);
}
} // namespace

TrackerChoice MoveResizeRule(CComponentBase& object) {
    TrackerChoice c;
    switch (object.GetType()) {
    case kBackgroundImage:
        if (auto* part = dynamic_cast<CComponentBackgroundImage*>(&object)) {
            c.movable = part->IsMovable() != FALSE;
            c.resizable = part->IsResizable() != FALSE;
            c.keepAspect = part->m_bKeepAspect != FALSE;
            c.ratio = part->m_fAspectRatio;
        }
        break;
    case kComposeImage:
        if (auto* part = dynamic_cast<CComponentComposeImage*>(&object)) {
            c.movable = part->IsMovable() != FALSE;
            c.resizable = part->IsResizable() != FALSE;
            c.keepAspect = part->m_bKeepAspect != FALSE;
            c.ratio = part->m_fAspectRatio;
        }
        break;
    case kButton:
    case kTopicTCImage:
    case kAudio:
        c.resizable = false;
        break;
    default:
        break;
    }
    ChooseStyle(c);
    return c;
}

TrackerChoice ChooseTracker(CComponentBase& object) {
    if (IsQuestionOrActivityType(object.GetType())) {
        // ChooseStyle is not run here, so hasTracker and style keep false and 0, but the two flags
        // default to true and must be cleared by hand.
        TrackerChoice none;
        none.movable = false;
        none.resizable = false;
        return none;
    }
    return MoveResizeRule(object);
}

float DragAspectRatio(const CComponentBase& object, bool shift) {
    const CRect& r = object.GetRect();
    const int type = object.GetType();
    // The height test also keeps a zero divisor out of the division below; a 200 by 100 image
    // gives 2.0.
    if (r.Height() <= 0 || !(type == kImage || IsVideoKind(type) || shift)) {
        return -1.0f;
    }
    return static_cast<float>(r.Width()) / static_cast<float>(r.Height());
}
} // namespace kv::editor
