// What a drop of a dragged screen would do in the course tree, by the dragged screen's type and
// the item under the pointer; the same rule gives the cursor while dragging and decides the drop
// at the release point. The thumbnail list's drop test is here too.
#pragma once

#include "document/CourseTree.h"
#include "platform/base/strings/CString.h"

class CMetaMPage;

namespace kv::editor {
enum class DropCursor { NoDrop, Into, After, Unchanged };
enum class DropHighlight { Set, Clear, Keep };

struct DropFeedback {
    DropCursor cursor = DropCursor::NoDrop;
    DropHighlight highlight = DropHighlight::Clear;
    bool hideImage = false; // the dragged folder cannot move: its picture is hidden
    bool operator==(const DropFeedback&) const = default;
};

// The item under the pointer, as the rule sees it.
struct DropTargetInfo {
    int type = 0;
    CString outlineId;
    bool inIntoZone = false;          // from the middle of the label to the row's right end
    bool isDragged = false;           // the dragged item itself
    bool insideDraggedBranch = false; // a descendant of the dragged item
    bool sameParentAsDragged = false;
    bool isRootItem = false; // the tree's first item
};

// A target is in the main part when it is neither the popups nor the glossary folder and its
// outline id begins with neither "P" nor "G".
bool IsInMainPart(int type, const CString& outlineId);
// The feedback for a drag of a screen of draggedType over target (null: no item there).
DropFeedback TreeDropFeedback(int draggedType, const DropTargetInfo* target);

// What the release does.
enum class DropMove { None, Branch, BranchToFolder, Screen };
struct DropDecision {
    DropMove move = DropMove::None;
    bool into = false;
};
// The drop at the release point, worked out again from the rule (not from the cursor last
// shown): no move where the rule refuses or leaves the cursor unchanged.
DropDecision JudgeTreeDrop(int draggedType, const DropTargetInfo* target);

// Builds the rule's view of target while item is dragged (both items of tree).
DropTargetInfo DescribeTarget(const CourseTree& tree, const CourseTree::Item* dragged,
                              const CourseTree::Item* target, bool inIntoZone);

// The thumbnail list accepts a drop on a target that is not the source and whose screen is neither
// an ancestor nor a descendant of the source screen in the course tree.
bool ThumbDropAllowed(const CourseTree& tree, const CMetaMPage* source, const CMetaMPage* target);
} // namespace kv::editor
