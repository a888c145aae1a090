// Questions the Edit view asks of the course tree: outline ids of new screens, whether a screen
// may be added at the selection, the special folders, searches, where a new screen's item goes,
// and the icon of a screen's item.
#pragma once

#include "document/CourseTree.h"
#include "platform/base/strings/CString.h"

class CKestrovaDoc;
class CMetaMPage;

namespace kv::editor {
using TreeItem = CourseTree::Item;

// Tree icons chosen by condition (indices into the tree's image list).
enum TreeIcon : int {
    kIconIncompleteQuestion = 12,
    kIconIncompleteActivity = 13,
    kIconIncompleteBranching = 16,
    kIconContentWithKeywords = 17,
    kIconQuestionWithKeywords = 18,
};

// The screen kinds that get no thumbnail: containers, assessment folders and containers, the
// popups, remediation and glossary folders.
bool IsFolderLikeType(int type);

// The id of a new last child of item: its own id and "_1" without children, else the id after
// its last child's.
CString NextChildId(const TreeItem* item);
// The outline id of a screen about to be inserted after the current one (current screen and its
// item, either null). FALSE, with the message box, in a menu-based course without a current screen.
BOOL GetNewScreenId(const CKestrovaDoc& doc, const CMetaMPage* current, const TreeItem* currentItem,
                    CString& scratch, CString& newId);
// Whether "New screen..." may add a screen at the current tree item.
BOOL CanAddScreenAtSelection(const CKestrovaDoc& doc, const CourseTree& tree, const TreeItem* currentItem);

TreeItem* FindMainMenuItem(const CourseTree& tree);
// Walk depth first from start (the first item when null) and its following siblings.
BOOL HasMainMenuScreen(const CourseTree& tree, const TreeItem* start = nullptr);
BOOL HasAssessmentFolder(const CourseTree& tree, const TreeItem* start = nullptr);
// Only start and its following siblings (the top level when null).
BOOL HasPopupsOnlyFolder(const CourseTree& tree, const TreeItem* start = nullptr);
BOOL HasGlossaryFolder(const CourseTree& tree, const TreeItem* start = nullptr);
int CountChildItems(const TreeItem* item);
// The first item, depth first, whose label (the screen's name) equals text with case.
TreeItem* FindItemByText(const CourseTree& tree, const CString& text);
// TRUE when a's item lies on the way up from b's item to the top (b's parent first).
BOOL IsTreeAncestor(const CourseTree& tree, const CMetaMPage* a, const CMetaMPage* b);

// Inserts the item of a new screen at the author's place: under the nearest item from current
// upwards whose outline id the new id descends from (the top level when none), directly after
// current when current is one of its children, else as its last child; last top-level item
// without a current item.
TreeItem* PlaceNewScreen(CourseTree& tree, const TreeItem* current, CMetaMPage* screen);

// The icon of a screen's item: the page-type image, or one of the condition icons for an
// incomplete question, activity or branching question and for screens with branching keywords.
int ScreenTreeIcon(CMetaMPage* screen);
// A screen carries branching keywords.
BOOL HasBranchingKeywords(const CMetaMPage* screen);
} // namespace kv::editor
