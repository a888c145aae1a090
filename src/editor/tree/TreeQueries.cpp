/*
 * Answers questions about the course tree from item positions, screen types and outline ids, and
 * places new items. Adding a screen uses several of these in turn: GetNewScreenId works out the
 * id, and PlaceNewScreen later finds the parent by comparing outline ids, so the screen must
 * already carry its id by then. Searches go either through WalkFrom, which enters branches, or
 * through SiblingOfType, which stays on one level. PlaceNewScreen is the one function here that
 * changes the tree.
 */
#include "editor/tree/TreeQueries.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/tree/TreeMessages.h"
#include "platform/base/system/MessageBox.h"
#include "shell/Vocabularies.h"

#include <functional>

namespace kv::editor {
namespace {
// Depth first from start and its following siblings; stops at the first item pred accepts.
TreeItem* WalkFrom(const CourseTree& tree, const TreeItem* start,
                   const std::function<bool(TreeItem*)>& pred) {
    const CourseTree::Items& list = tree.SiblingsOf(start);
    // Siblings before start are not visited. An index below zero ends the loop at once, so the
    // search then finds nothing.
    int i = start != nullptr ? tree.IndexOf(start) : 0;
    for (; i >= 0 && i < static_cast<int>(list.size()); ++i) {
        TreeItem* item = list[static_cast<size_t>(i)].get();
        if (pred(item)) {
            return item;
        }
        if (!item->children.empty()) {
            // Starting at the first child is enough to cover all children, because the inner call
            // goes on through the following siblings.
            if (TreeItem* found = WalkFrom(tree, item->children.front().get(), pred)) {
                return found;
            }
        }
    }
    return nullptr;
}

BOOL SiblingOfType(const CourseTree& tree, const TreeItem* start, int type) {
    const CourseTree::Items& list = tree.SiblingsOf(start);
    for (int i = start != nullptr ? tree.IndexOf(start) : 0; i >= 0 && i < static_cast<int>(list.size());
         ++i) {
        if (list[static_cast<size_t>(i)]->screen->GetType() == type) {
            return TRUE;
        }
    }
    return FALSE;
}
} // namespace

// pt_folder is not among these kinds, so plain folders pass the thumbnail filter like ordinary
// screens.
bool IsFolderLikeType(int type) {
    return type == pt_container || type == pt_asmt_folder || type == pt_asmt_container ||
           type == pt_popups_only || type == pt_remediation || type == pt_glossary;
}

CString NextChildId(const TreeItem* item) {
    if (item == nullptr) {
        return NextOutlineId(CString());
    }
    if (item->children.empty()) {
        // An item "2_3" without children gives "2_3_1". With children only the last one's id
        // counts, so gaps earlier in the list are not filled.
        return item->screen->GetOutlineKey() + u"_1";
    }
    return NextOutlineId(item->children.back()->screen->GetOutlineKey());
}

BOOL GetNewScreenId(const CKestrovaDoc& doc, const CMetaMPage* current, const TreeItem* currentItem,
                    CString& scratch, CString& newId) {
    // On this refusal scratch and newId keep their old values. On success scratch holds the
    // current screen's id, or is empty without one.
    if (doc.MultipleTopicCourse && current == nullptr) {
        AfxMessageBox(CString(kEmptyMenuCourseMessage), MB_OK);
        return FALSE;
    }
    if (current == nullptr) {
        scratch.Empty();
        newId = NextOutlineId(CString());
        return TRUE;
    }
    scratch = current->GetOutlineKey();
    const int t = current->GetType();
    // Containers, popups and glossary take the new screen as a child; beside other types it
    // becomes the next sibling. A missing item also falls back to the sibling id.
    if ((t == pt_container || t == pt_popups_only || t == pt_glossary) && currentItem != nullptr) {
        newId = NextChildId(currentItem);
    } else {
        newId = NextOutlineId(scratch);
    }
    return TRUE;
}

BOOL CanAddScreenAtSelection(const CKestrovaDoc& doc, const CourseTree& tree, const TreeItem* currentItem) {
    if (!doc.MultipleTopicCourse) {
        return TRUE;
    }
    if (currentItem == nullptr) {
        return FALSE;
    }
    // The first item is accepted whatever its type; a pt_folder anywhere else is refused by the
    // type list below.
    if (currentItem == tree.First()) {
        return TRUE;
    }
    const CMetaMPage* screen = currentItem->screen;
    if (screen == nullptr) {
        return FALSE;
    }
    const int t = screen->GetType();
    BOOL result = t == pt_container || t == pt_document || t == pt_question || t == pt_branching_question ||
                  t == pt_activity || t == pt_remediation || t == pt_popups_only || t == pt_glossary;
    if (t == pt_container) {
        for (const auto& child : currentItem->children) {
            if (child->screen->GetType() == pt_asmt_folder) {
                result = FALSE;
            }
        }
        // A second loop lets this name override the assessment folder's refusal wherever the two
        // children stand. In a single loop the later child would decide.
        for (const auto& child : currentItem->children) {
            if (child->screen->GetName() == u"Final Performance Screens") {
                result = TRUE;
            }
        }
    }
    return result;
}

// Looks at top-level items only, whereas HasMainMenuScreen also enters branches, so the two can
// disagree about a nested main menu.
TreeItem* FindMainMenuItem(const CourseTree& tree) {
    for (const auto& item : tree.Roots()) {
        if (IsMainMenuScreen(item->screen)) {
            return item.get();
        }
    }
    return nullptr;
}

BOOL HasMainMenuScreen(const CourseTree& tree, const TreeItem* start) {
    return WalkFrom(tree, start, [](TreeItem* i) { return IsMainMenuScreen(i->screen) != FALSE; }) != nullptr;
}

BOOL HasAssessmentFolder(const CourseTree& tree, const TreeItem* start) {
    return WalkFrom(tree, start, [](TreeItem* i) { return i->screen->IsAssessment() != FALSE; }) != nullptr;
}

BOOL HasPopupsOnlyFolder(const CourseTree& tree, const TreeItem* start) {
    return SiblingOfType(tree, start, pt_popups_only);
}

BOOL HasGlossaryFolder(const CourseTree& tree, const TreeItem* start) {
    return SiblingOfType(tree, start, pt_glossary);
}

int CountChildItems(const TreeItem* item) {
    return item != nullptr ? static_cast<int>(item->children.size()) : 0;
}

TreeItem* FindItemByText(const CourseTree& tree, const CString& text) {
    return WalkFrom(tree, nullptr, [&](TreeItem* i) { return i->screen->GetName() == text; });
}

BOOL IsTreeAncestor(const CourseTree& tree, const CMetaMPage* a, const CMetaMPage* b) {
    const TreeItem* ia = tree.Find(a);
    const TreeItem* ib = tree.Find(b);
    if (ia == nullptr || ib == nullptr || ib->parent == nullptr) {
        return FALSE;
    }
    // The walk starts at b's parent, so a screen is not its own ancestor. Screens without an item
    // in the tree give FALSE above.
    for (const TreeItem* p = ib->parent; p != nullptr; p = p->parent) {
        if (p == ia) {
            return TRUE;
        }
    }
    return FALSE;
}

TreeItem* PlaceNewScreen(CourseTree& tree, const TreeItem* current, CMetaMPage* screen) {
    if (current == nullptr) {
        return tree.Insert(screen, nullptr, -1);
    }
    TreeItem* parent = const_cast<TreeItem*>(current);
    // The climb begins at current itself, which may become the parent. With current "2_3", a new
    // "2_4" stops at "2" and goes directly after current, while a new "2_3_1" stops at current and
    // becomes its last child. Climbing past the top leaves parent null, meaning the top level.
    while (parent != nullptr &&
           !IsOutlineDescendant(parent->screen->GetOutlineKey(), screen->GetOutlineKey())) {
        parent = parent->parent;
    }
    if (current->parent == parent) {
        return tree.Insert(screen, parent, tree.IndexOf(current) + 1);
    }
    return tree.Insert(screen, parent, -1);
}

BOOL HasBranchingKeywords(const CMetaMPage* screen) {
    return screen != nullptr && screen->HasBranches();
}

int ScreenTreeIcon(CMetaMPage* screen) {
    if (screen == nullptr) {
        return GetPageTypeImageIndex(pt_document, 0);
    }
    const int t = screen->GetType();
    const BOOL complete = screen->IsQuestionValid();
    // Incompleteness is tested first, so an incomplete question with keywords shows the incomplete
    // icon. Types without an icon of their own here, such as a complete branching question with
    // keywords, fall through to the page-type image.
    if (!complete) {
        if (t == pt_question) {
            return kIconIncompleteQuestion;
        }
        if (t == pt_activity) {
            return kIconIncompleteActivity;
        }
        if (t == pt_branching_question) {
            return kIconIncompleteBranching;
        }
    } else if (HasBranchingKeywords(screen)) {
        if (t == pt_document) {
            return kIconContentWithKeywords;
        }
        if (t == pt_question) {
            return kIconQuestionWithKeywords;
        }
    }
    return GetPageTypeImageIndex(t, screen->MainMenu);
}
} // namespace kv::editor
