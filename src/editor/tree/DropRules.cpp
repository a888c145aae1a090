/*
 * Decides what dragging one course item over another shows and what dropping it does.
 * DescribeTarget gathers the facts about the target, TreeDropFeedback turns them into a cursor and
 * highlight, and JudgeTreeDrop derives the move from that same feedback, so a drop matches the
 * cursor shown. Rules for new item types therefore belong in ByType, with the kind of move set in
 * JudgeTreeDrop. Thumbnail drops have a separate test based only on the tree.
 */
#include "editor/tree/DropRules.h"

#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/tree/TreeQueries.h"

namespace kv::editor {
namespace {
bool BeginsWithPOrG(const CString& id) {
    const CString first = id.Left(1);
    return first == u"P" || first == u"G";
}

DropFeedback Show(DropCursor cursor, DropHighlight highlight = DropHighlight::Set) {
    return DropFeedback{cursor, highlight, false};
}

// Clears the highlight as well as refusing. Some rules below instead show NoDrop with the
// highlight set; JudgeTreeDrop rejects both alike.
const DropFeedback kRefuse{DropCursor::NoDrop, DropHighlight::Clear, false};

DropFeedback ByType(int dragged, const DropTargetInfo& t) {
    const bool main = IsInMainPart(t.type, t.outlineId);
    switch (dragged) {
    case pt_folder:
        return main ? Show(DropCursor::After, DropHighlight::Keep) : kRefuse;
    case pt_remediation:
        return IsScreenType(t.type) ? Show(DropCursor::After) : kRefuse;
    case pt_container:
        // A container can only go into something, never after it, and not into another container
        // or a remediation, so containers do not nest directly.
        if (!main) {
            return kRefuse;
        }
        if (t.type == pt_container || t.type == pt_remediation) {
            return kRefuse;
        }
        return t.inIntoZone ? Show(DropCursor::Into) : Show(DropCursor::NoDrop, DropHighlight::Set);
    case pt_document:
    case pt_question:
    case pt_branching_question:
    case pt_activity: {
        const bool question = dragged == pt_question || dragged == pt_branching_question;
        if (t.inIntoZone) {
            if (t.type == pt_question || t.type == pt_branching_question || t.type == pt_activity ||
                t.type == pt_folder || t.type == pt_asmt_folder) {
                return kRefuse;
            }
            // The popups and glossary folders take documents and activities but no questions.
            if (t.type == pt_popups_only || t.type == pt_glossary) {
                return question ? kRefuse : Show(DropCursor::Into);
            }
            if (BeginsWithPOrG(t.outlineId)) {
                // Next to a "P" or "G" screen a question still gets the After cursor, while other
                // screens go inside.
                return Show(question ? DropCursor::After : DropCursor::Into);
            }
            return Show(DropCursor::Into);
        }
        // Outside the into zone a screen goes after another screen or a remediation. A folder
        // qualifies only as the tree's first item.
        if (IsScreenType(t.type) || t.type == pt_remediation || (t.isRootItem && t.type == pt_folder)) {
            return Show(DropCursor::After);
        }
        return kRefuse;
    }
    case pt_asmt_folder:
        if (!main) {
            return Show(DropCursor::Unchanged, DropHighlight::Keep);
        }
        // An assessment folder can only be reordered among its siblings; elsewhere in the main
        // part it is refused.
        return t.sameParentAsDragged ? Show(DropCursor::After) : Show(DropCursor::NoDrop, DropHighlight::Set);
    default:
        return Show(DropCursor::Unchanged, DropHighlight::Keep);
    }
}
} // namespace

bool IsInMainPart(int type, const CString& outlineId) {
    return type != pt_popups_only && type != pt_glossary && !BeginsWithPOrG(outlineId);
}

DropFeedback TreeDropFeedback(int draggedType, const DropTargetInfo* target) {
    if (target == nullptr) {
        return kRefuse;
    }
    if (draggedType == pt_popups_only || draggedType == pt_glossary) {
        return DropFeedback{DropCursor::NoDrop, DropHighlight::Clear, true};
    }
    // An item cannot land on itself or inside its own branch, since the branch would then hang
    // under itself.
    if (target->isDragged || target->insideDraggedBranch) {
        return kRefuse;
    }
    return ByType(draggedType, *target);
}

DropDecision JudgeTreeDrop(int draggedType, const DropTargetInfo* target) {
    const DropFeedback f = TreeDropFeedback(draggedType, target);
    // Only Into and After permit a drop. Unchanged, which ByType returns for types it does not
    // handle, ends here with the default decision.
    if (f.cursor != DropCursor::Into && f.cursor != DropCursor::After) {
        return {};
    }
    DropDecision d;
    d.into = f.cursor == DropCursor::Into;
    switch (draggedType) {
    case pt_folder:
    case pt_remediation:
    case pt_asmt_folder:
        d.move = DropMove::Branch;
        break;
    case pt_container:
        // A container dropped in the into zone of a main-part folder gives into = true and
        // BranchToFolder.
        d.move = DropMove::BranchToFolder;
        break;
    default:
        d.move = IsScreenType(draggedType) ? DropMove::Screen : DropMove::None;
        break;
    }
    return d;
}

// The target must have a screen. dragged may be null, in which case the flags that compare with it
// stay false.
DropTargetInfo DescribeTarget(const CourseTree& tree, const CourseTree::Item* dragged,
                              const CourseTree::Item* target, bool inIntoZone) {
    DropTargetInfo t;
    t.type = target->screen->GetType();
    t.outlineId = target->screen->GetOutlineKey();
    t.inIntoZone = inIntoZone;
    t.isDragged = target == dragged;
    // The dragged item itself is excluded here because isDragged already reports it.
    t.insideDraggedBranch =
        dragged != nullptr && CourseTree::IsInBranch(target, dragged) && target != dragged;
    t.sameParentAsDragged = dragged != nullptr && target->parent == dragged->parent;
    t.isRootItem = target == tree.First();
    return t;
}

// Refuses a pair in which either screen is an ancestor of the other, whichever way it is dragged.
bool ThumbDropAllowed(const CourseTree& tree, const CMetaMPage* source, const CMetaMPage* target) {
    return source != nullptr && target != nullptr && source != target &&
           !IsTreeAncestor(tree, source, target) && !IsTreeAncestor(tree, target, source);
}
} // namespace kv::editor
