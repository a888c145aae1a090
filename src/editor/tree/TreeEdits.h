// The changes the course tree makes to itself and to the document: moving branches and screens,
// turning folders into documents and back, deleting a screen, and the container icon's drops.
// Each renumbers the tree and rebuilds the document's lists; what the Edit view must do besides
// (thumbnails, current screen, main menu) goes to the host.
#pragma once

#include "document/CourseTree.h"

class CKestrovaDoc;
class CMetaMPage;

namespace kv::editor {
class TreeEditHost {
public:
    virtual ~TreeEditHost() = default;
    // Thumbnail list position of a screen, -1 when it has none.
    virtual int ThumbIndexOf(CMetaMPage* /*screen*/) { return -1; }
    // A question screen in composition mode leaves it before it is deleted.
    virtual void LeaveComposition(CMetaMPage* /*screen*/) {}
    // A screen is about to be deleted (its item has left the tree).
    virtual void ScreenDeleting(CMetaMPage* /*screen*/) {}
    // The view lets go of its current screen, canvas tracker and selection.
    virtual void DropCurrentScreen() {}
    // After a deletion: the item now selected (null: none) and the thumbnail to remove.
    virtual void ScreenDeleted(CourseTree::Item* /*select*/, int /*thumbIndex*/) {}
    virtual void RelabelThumbs() {}
    virtual void UpdateMenuLinks() {}
    virtual void RebuildMainMenu(BOOL /*full*/) {}
    // The import topics changed (the Import view shows them).
    virtual void TopicsChanged() {}
};

// Turns a document, question, branching question or activity screen into a folder (type 0).
void MakeFolder(CMetaMPage* screen);
// Moves item with its branch into target (as its last child; a plain screen target becomes a
// folder first) or after it. The same for container screens.
CourseTree::Item* MoveBranch(CourseTree& tree, CourseTree::Item* item, CourseTree::Item* target, BOOL into);
CourseTree::Item* MoveBranchToFolder(CourseTree& tree, CourseTree::Item* item, CourseTree::Item* target,
                                     BOOL into);
// Moves one screen into or after target, moving it between the document's lists and giving or
// taking its "P" or "G" when it enters or leaves the popups or glossary folder; then renumbers
// and rebuilds the lists. Returns the moved item.
CourseTree::Item* MoveScreenItem(CourseTree& tree, CKestrovaDoc& doc, CourseTree::Item* item,
                                 CourseTree::Item* target, BOOL into, TreeEditHost* host = nullptr);
// Renumbers the tree, rebuilds the document's lists and has the host relabel the thumbnails.
void AfterTreeChange(CourseTree& tree, CKestrovaDoc& doc, TreeEditHost* host);
// Every item without children whose screen is a folder and not the main menu becomes a document.
void FixEmptyFolders(CourseTree& tree);
// Deletes an item and its screen after the questions; the item leaves the tree before the screen
// is deleted. FALSE for the background screen (never deleted), TRUE otherwise (also when the
// user declined or the folder still has content).
BOOL DeleteScreenItem(CourseTree& tree, CKestrovaDoc& doc, CourseTree::Item* item, BOOL ask,
                      TreeEditHost& host);

// The container icon dropped on a folder: a new container "Untitled" as its last child. The
// document's topics are rebuilt too.
CourseTree::Item* AddContainer(CourseTree& tree, CKestrovaDoc& doc, CourseTree::Item* folder,
                               TreeEditHost* host);
// Dropped on a document: the document becomes a folder holding the new container.
CourseTree::Item* AddContainerToDocument(CourseTree& tree, CKestrovaDoc& doc, CourseTree::Item* document,
                                         TreeEditHost* host);
} // namespace kv::editor
