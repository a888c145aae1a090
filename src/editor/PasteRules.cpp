/*
 * Decides how a copied page object is pasted: its type code maps to a rule, and the rule tells
 * whether the copy is shifted beside the original. The shift is a single offset worked out from
 * the bounds of what was copied, so several objects keep their layout. Questions are handled
 * apart, by checking the target screen and choosing its new type.
 */
#include "editor/PasteRules.h"

#include "document/PageTypes.h"
#include "objects/ComponentTypes.h"

#include <algorithm>

namespace kv::editor {
PasteRule PasteRuleOf(int typeCode) {
    switch (typeCode) {
    case kCrossword:
    case kWordsearch:
    case kTicTacKnow:
    case kJigsaw:
    case kSlider:
    case kHangman:
    case kMemory:
        return PasteRule::CloneOwnPlace;
    case kAudio:
    case kVideo:
    case kFlashVideo:
    case kPDF:
    case kFlashQuestion:
    case kYouTube:
    case kFacebookComments:
    case kHTML5:
    case kSilverlight:
    case kImage:
    case kTopicImage:
    case kTopicTCImage:
    case kEllipse:
    case kRectangle:
    case kLine:
        return PasteRule::Clone;
    case kTextbox:
    case kTopicLabel:
    case kTextbox2:
        return PasteRule::TextFile;
    case kTable:
        return PasteRule::CellFiles;
    case kCompleteParagraph:
    case kDropdown:
    case kFillBlanks:
    case kMatchPairs:
    case kMultipleChoice:
    case kMCBranching:
    case kFreeFormText:
    case kPartIdentification:
    case kLikert:
        return PasteRule::Question;
    // A kind not listed above is not pasted at all, so a new kind needs its own case here.
    default:
        return PasteRule::NotPasted;
    }
}

bool PastesShifted(PasteRule rule) {
    return rule == PasteRule::Clone || rule == PasteRule::TextFile || rule == PasteRule::CellFiles;
}

namespace {
// The rectangle moved back inside the page; one larger than the page keeps its top-left inside.
CRect KeptInside(CRect r, const CSize& page) {
    // Right and bottom are corrected first so that left and top win: 1200 wide at x = 10 on a page
    // of 1000 goes to -200, then to 0.
    r.OffsetRect(std::min(0, page.cx - r.right), std::min(0, page.cy - r.bottom));
    r.OffsetRect(std::max(0, -r.left), std::max(0, -r.top));
    return r;
}

bool StandsAt(const std::vector<CRect>& taken, const CPoint& corner) {
    return std::any_of(taken.begin(), taken.end(), [&](const CRect& t) { return t.TopLeft() == corner; });
}
} // namespace

CSize PasteShift(const CRect& copied, const CSize& page, const std::vector<CRect>& taken) {
    CRect r = copied;
    r.NormalizeRect();
    const CPoint from = r.TopLeft();
    // Each try moves further; against the page's corner the place repeats, so the tries are bounded.
    for (std::size_t tries = 0; tries <= taken.size(); ++tries) {
        // Each try starts from the last corrected place: from (20, 20) with an object at (30, 30)
        // the copy ends at (40, 40), a shift of (20, 20). If every try is taken, the last place
        // stands.
        r = KeptInside(CRect(r.left + kPasteOffset, r.top + kPasteOffset, r.right + kPasteOffset,
                             r.bottom + kPasteOffset),
                       page);
        if (!StandsAt(taken, r.TopLeft())) {
            break;
        }
    }
    return CSize(r.left - from.x, r.top - from.y);
}

CRect BoundsOf(const std::vector<CRect>& rects) {
    if (rects.empty()) {
        return CRect();
    }
    // Starting from the first rectangle, not an empty one, keeps the point (0, 0) from being drawn
    // into the bounds.
    CRect bounds = rects.front();
    bounds.NormalizeRect();
    for (CRect r : rects) {
        r.NormalizeRect();
        bounds = CRect(std::min(bounds.left, r.left), std::min(bounds.top, r.top),
                       std::max(bounds.right, r.right), std::max(bounds.bottom, r.bottom));
    }
    return bounds;
}

bool TakesPastedQuestion(int screenType, int objectCount) {
    const bool kind =
        screenType == pt_document || screenType == pt_question || screenType == pt_branching_question;
    return kind && objectCount == 0;
}

int ScreenTypeForPastedQuestion(int typeCode) {
    return typeCode == kMCBranching ? pt_branching_question : pt_question;
}
} // namespace kv::editor
