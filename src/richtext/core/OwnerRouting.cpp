/*
 * Decides where mouse clicks go without sending any message itself. KindOfOwner reduces the
 * owner's class to an OwnerKind, and the two route functions turn that kind into flags for the
 * caller to act on. Flags start out false, so a kind that a route does not handle yields no
 * action.
 */
#include "richtext/core/OwnerRouting.h"

#include "objects/text/ComponentHTMLEditor.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "questions/quiz/ComponentCompleteParagraph.h"
#include "questions/quiz/ComponentDropdown.h"
#include "questions/quiz/ComponentFillBlanks.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentLikert.h"
#include "questions/quiz/ComponentMatchPairs.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentPartIdentification.h"
#include "questions/quiz/ComponentTrueFalse.h"

namespace kv::richtext {

// IsKindOf also accepts derived classes, so the first matching test decides; a class derived from
// one tested earlier takes the earlier kind.
OwnerKind KindOfOwner(const CComponentBase* owner) {
    if (!owner) {
        return OwnerKind::None;
    }
    // The HTML text box's edit selects its box and opens its menu as a text box's does.
    if (owner->IsKindOf(RUNTIME_CLASS(CComponentTextbox)) ||
        owner->IsKindOf(RUNTIME_CLASS(CComponentHTMLEditor))) {
        return OwnerKind::Textbox;
    }
    if (owner->IsKindOf(RUNTIME_CLASS(CComponentCompleteParagraph))) {
        return OwnerKind::CompleteParagraph;
    }
    if (owner->IsKindOf(RUNTIME_CLASS(CComponentDropdown))) {
        return OwnerKind::Dropdown;
    }
    if (owner->IsKindOf(RUNTIME_CLASS(CComponentTable))) {
        return OwnerKind::Table;
    }
    // These classes need no kinds of their own, because both routes treat them alike.
    if (owner->IsKindOf(RUNTIME_CLASS(CComponentFillBlanks)) ||
        owner->IsKindOf(RUNTIME_CLASS(CComponentFreeFormText)) ||
        owner->IsKindOf(RUNTIME_CLASS(CComponentMultipleChoice)) ||
        owner->IsKindOf(RUNTIME_CLASS(CComponentMatchPairs)) ||
        owner->IsKindOf(RUNTIME_CLASS(CComponentPartIdentification)) ||
        owner->IsKindOf(RUNTIME_CLASS(CComponentLikert)) ||
        owner->IsKindOf(RUNTIME_CLASS(CComponentTrueFalse))) {
        return OwnerKind::Question;
    }
    return OwnerKind::None;
}

// For a client of 0,0 to 100,40 the inner rectangle is 8,8 to 92,32: x = 7 is in the band and x =
// 8 is not, while x = 92 is in it again because PtInRect excludes the right and bottom edges. A
// client no more than 16 pixels wide or high is all band.
bool InCellBorderBand(CPoint point, const CRect& client) {
    CRect inner = client;
    inner.DeflateRect(kCellBorderBand, kCellBorderBand);
    return client.PtInRect(point) && !inner.PtInRect(point);
}

LeftClickRoute RouteLeftClick(OwnerKind kind, CPoint point, const CRect& client) {
    LeftClickRoute r;
    switch (kind) {
    case OwnerKind::Textbox:
    case OwnerKind::CompleteParagraph:
    case OwnerKind::Dropdown:
    case OwnerKind::Question:
        r.selectThroughParent = true;
        break;
    case OwnerKind::Table:
        r.selectThroughTable = true;
        // Dragging comes on top of selecting: a click in the band sets both flags.
        r.dragTable = InCellBorderBand(point, client);
        break;
    case OwnerKind::None:
        break;
    }
    return r;
}

RightClickRoute RouteRightClick(OwnerKind kind) {
    RightClickRoute r;
    switch (kind) {
    case OwnerKind::Textbox:
    case OwnerKind::CompleteParagraph:
    case OwnerKind::Dropdown:
        r.selectThroughParent = true;
        r.defaultProcessing = true;
        break;
    case OwnerKind::Table:
        r.selectThroughTable = true;
        r.defaultProcessing = true;
        break;
    // Question lands here as well as None, so a question's right click sets no flag although its
    // left click selects.
    default:
        break;
    }
    return r;
}

} // namespace kv::richtext
