// What the canvas's paste of page objects does with each kind in the internal clipboard, and which
// screens take a pasted question.
#pragma once

#include "platform/base/core/Geometry.h"

#include <vector>

namespace kv::editor {
enum class PasteRule {
    NotPasted,     // buttons, links, magnifiers, true/false questions and the other kinds
    Clone,         // placed by the kind's offset rule alone, several keep their layout
    CloneOwnPlace, // activities: always by the kind's offset rule
    TextFile,      // text boxes: a new "tb%d.rtf"
    CellFiles,     // tables: a new cell-file base "t%d"
    Question,      // only onto an empty screen, which becomes a question screen
};

PasteRule PasteRuleOf(int typeCode);

// Whether the copy goes beside what was copied (PasteShift); activities and questions take their
// kind's own place.
bool PastesShifted(PasteRule rule);

// How far right and down a pasted copy lands from what was copied.
inline constexpr int kPasteOffset = 10;

// Where pasted objects whose bounds are copied go, as an offset to add to each: kPasteOffset right
// and down, again while an object of the screen (taken) already stands at that top-left corner,
// kept inside the page (page.cx by page.cy) as far as the bounds fit.
CSize PasteShift(const CRect& copied, const CSize& page, const std::vector<CRect>& taken);

// The smallest rectangle holding every (normalised) rectangle, empty ones included; empty for none.
CRect BoundsOf(const std::vector<CRect>& rects);

// A question goes onto an empty content, question or branching-question screen only.
bool TakesPastedQuestion(int screenType, int objectCount);
// The screen type a screen takes with a pasted question of that kind.
int ScreenTypeForPastedQuestion(int typeCode);

inline constexpr const char16_t* kQuestionNeedsEmptyScreen = u"Question can only be pasted onto empty page.";
} // namespace kv::editor
