/*
 * Changes the course tree while keeping the document's screen lists and outline ids in step with
 * it. A screen move, a deletion or a new container first alters the tree, then goes through
 * AfterTreeChange, which numbers the screens, rebuilds the lists, marks the document modified and
 * tells the host. MoveBranch and MoveBranchToFolder change only the tree and the target's type, so
 * ids and lists stay as they were until AfterTreeChange runs. Item pointers come from the tree,
 * which owns the items, while screens are deleted separately.
 */
#include "editor/tree/TreeEdits.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/FolderScreens.h"
#include "editor/tree/CourseTreeSync.h"
#include "editor/tree/TreeMessages.h"
#include "platform/base/system/MessageBox.h"

namespace kv::editor {
namespace {
using Item = CourseTree::Item;

enum class FolderKind { None, Popups, Glossary };

// Looks at the direct parent only; a top-level item, which has no parent, counts as None.
FolderKind KindOf(const Item* parent) {
    if (parent == nullptr) {
        return FolderKind::None;
    }
    switch (parent->screen->GetType()) {
    case pt_popups_only:
        return FolderKind::Popups;
    case pt_glossary:
        return FolderKind::Glossary;
    default:
        return FolderKind::None;
    }
}

// Moves item into target (last child) or after it.
Item* MoveTo(CourseTree& tree, Item* item, Item* target, BOOL into) {
    // A target inside the moved branch would leave the tree together with item, so such a move is
    // refused and item comes back unchanged.
    if (item == nullptr || target == nullptr || item == target || CourseTree::IsInBranch(target, item)) {
        return item;
    }
    if (into) {
        MakeFolder(target->screen);
    }
    std::unique_ptr<Item> moving = tree.Detach(item);
    if (into) {
        return tree.Attach(std::move(moving), target, -1);
    }
    // The index is read after Detach because removing item may shift target. With siblings A, B, C
    // and A moved after C, C is then at index 1 and A goes in at 2.
    return tree.Attach(std::move(moving), target->parent, tree.IndexOf(target) + 1);
}

// One pass is enough: changing a type removes no item, so a parent that has children still has
// them afterwards.
void FixEmpty(CourseTree::Items& list) {
    for (auto& item : list) {
        if (item->children.empty()) {
            CMetaMPage* s = item->screen;
            if (s->GetType() == pt_folder && !IsMainMenuScreen(s)) {
                s->SetType(pt_document);
            }
        } else {
            FixEmpty(item->children);
        }
    }
}

void RemoveFromItsList(CKestrovaDoc& doc, CMetaMPage* screen) {
    if (doc.IsPopupScreen(screen)) {
        doc.RemovePopupScreen(screen, FALSE);
    } else if (doc.IsGlossaryScreen(screen)) {
        doc.RemoveGlossaryScreen(screen, FALSE);
    } else {
        doc.RemoveScreen(screen, FALSE);
    }
    // The document keeps direct pointers to its special folders. They are cleared here because
    // DeleteScreenItem deletes the screen right after, which would leave them dangling.
    if (doc.AssessmentFolderScreen == screen) {
        doc.AssessmentFolderScreen = nullptr;
    }
    if (doc.PopupsFolderScreen == screen) {
        doc.PopupsFolderScreen = nullptr;
    }
    if (doc.GlossaryFolderScreen == screen) {
        doc.GlossaryFolderScreen = nullptr;
    }
    if (doc.FinalPerformanceFolderScreen == screen) {
        doc.FinalPerformanceFolderScreen = nullptr;
    }
}
} // namespace

void MakeFolder(CMetaMPage* screen) {
    if (screen != nullptr && IsScreenType(screen->GetType())) {
        screen->SetType(pt_folder);
    }
}

CourseTree::Item* MoveBranch(CourseTree& tree, CourseTree::Item* item, CourseTree::Item* target, BOOL into) {
    return MoveTo(tree, item, target, into);
}

CourseTree::Item* MoveBranchToFolder(CourseTree& tree, CourseTree::Item* item, CourseTree::Item* target,
                                     BOOL into) {
    return MoveTo(tree, item, target, into);
}

void AfterTreeChange(CourseTree& tree, CKestrovaDoc& doc, TreeEditHost* host) {
    NumberScreens(tree, doc);
    CourseTreeSync(tree, doc).RebuildPageLists();
    doc.SetModifiedFlag(TRUE);
    if (host != nullptr) {
        host->RelabelThumbs();
    }
}

CourseTree::Item* MoveScreenItem(CourseTree& tree, CKestrovaDoc& doc, CourseTree::Item* item,
                                 CourseTree::Item* target, BOOL into, TreeEditHost* host) {
    if (item == nullptr || target == nullptr || item == target || CourseTree::IsInBranch(target, item)) {
        return item;
    }
    CMetaMPage* screen = item->screen;
    // Both kinds are read before the move, since the item's parent changes with it. Dropping into
    // the popups folder gives Popups; dropping after that folder at the top level gives None.
    const FolderKind oldKind = KindOf(item->parent);
    const FolderKind newKind = into ? KindOf(target) : KindOf(target->parent);
    Item* moved = MoveTo(tree, item, target, into);
    // The lists are touched only when the screen changes kind. It is added under the new kind
    // first, and oldKind then picks the list it leaves.
    if (oldKind != newKind) {
        doc.AddScreen(screen, target->screen, newKind == FolderKind::Popups, newKind == FolderKind::Glossary);
        switch (oldKind) {
        case FolderKind::Popups:
            doc.RemovePopupScreen(screen, FALSE);
            break;
        case FolderKind::Glossary:
            doc.RemoveGlossaryScreen(screen, FALSE);
            break;
        case FolderKind::None:
            doc.RemoveScreen(screen, FALSE);
            break;
        }
    }
    CString id = screen->GetOutlineKey();
    const CString first = id.Left(1);
    if (newKind == FolderKind::Popups) {
        if (first != u"P") {
            id.Insert(0, u'P');
        }
    } else if (first == u"P") {
        id.Delete(0);
    }
    if (newKind == FolderKind::Glossary) {
        // The first letter is read again because the step above may have removed a "P". A screen
        // "P2" moved from popups to glossary becomes "2" there and "G2" here.
        if (id.Left(1) != u"G") {
            id.Insert(0, u'G');
        }
    } else if (id.Left(1) == u"G") {
        id.Delete(0);
    }
    screen->SetOutlineKey(id);
    AfterTreeChange(tree, doc, host);
    return moved;
}

void FixEmptyFolders(CourseTree& tree) {
    FixEmpty(tree.Roots());
}

BOOL DeleteScreenItem(CourseTree& tree, CKestrovaDoc& doc, CourseTree::Item* item, BOOL ask,
                      TreeEditHost& host) {
    if (item == nullptr) {
        return TRUE;
    }
    CMetaMPage* screen = item->screen;
    if (screen->GetType() == pt_background) {
        return FALSE;
    }
    if (IsQuestionScreenType(screen->GetType()) && screen->IsCompositionMode()) {
        // The host is called while CompositionMode is still set; the flag is cleared only
        // afterwards.
        host.LeaveComposition(screen);
        screen->CompositionMode = FALSE;
    }
    if (!item->children.empty()) {
        AfxMessageBox(CString(kFolderHasContentMessage), MB_OK);
        return TRUE;
    }
    const BOOL isMenu = IsMainMenuScreen(screen);
    // The main menu question appears even when ask is FALSE, and its default button is No. The
    // ordinary question depends on ask.
    if (isMenu) {
        if (AfxMessageBox(CString(kDeleteMainMenuQuestion), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
            IDYES) {
            return TRUE;
        }
    } else if (ask && AfxMessageBox(CString(kDeleteScreenQuestion), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return TRUE;
    }
    const Item* parent = item->parent;
    // Worked out now because it needs the parent link and the screen, which are gone after the
    // deletion. It holds for a direct child of a folder marked MainMenu and for the main menu
    // itself at the top level.
    const bool rebuildTopics =
        (parent != nullptr && parent->screen->GetType() == pt_folder && parent->screen->MainMenu) ||
        (parent == nullptr && isMenu);
    const int thumbIndex = host.ThumbIndexOf(screen);
    // The item to select next must be chosen before Detach cuts the links: the following sibling,
    // else the previous one, else the parent. It stays null when the tree's last item goes.
    Item* next = tree.NextSibling(item);
    if (next == nullptr) {
        next = tree.PrevSibling(item);
    }
    if (next == nullptr) {
        next = item->parent;
    }
    host.DropCurrentScreen();
    // The item goes first, so the tree never holds a deleted screen; the screen goes only when
    // its item has gone.
    std::unique_ptr<Item> gone = tree.Detach(item);
    if (gone != nullptr) {
        gone.reset();
        // This is the last host call that may use the screen. After the delete, ScreenDeleted gets
        // only the next item and the thumbnail index taken earlier.
        host.ScreenDeleting(screen);
        RemoveFromItsList(doc, screen);
        delete screen;
        host.ScreenDeleted(next, thumbIndex);
        AfterTreeChange(tree, doc, &host);
    }
    // The parent may just have lost its last child, in which case a plain folder turns back into a
    // document.
    FixEmptyFolders(tree);
    host.UpdateMenuLinks();
    if (rebuildTopics) {
        host.RebuildMainMenu(FALSE);
        doc.MultipleTopicCourse = FALSE;
        // The old import topics are dropped before new ones are built from the tree, and the host
        // is told last so that it sees the finished set.
        doc.DeleteImportTopics();
        CourseTreeSync(tree, doc).RebuildTopics();
        host.TopicsChanged();
    }
    return TRUE;
}

CourseTree::Item* AddContainer(CourseTree& tree, CKestrovaDoc& doc, CourseTree::Item* folder,
                               TreeEditHost* host) {
    if (folder == nullptr) {
        return nullptr;
    }
    CMetaMPage* screen = CreateScreen(doc, u"Untitled", CString(), CString(), 0, u"0", folder->screen);
    if (screen == nullptr) {
        return nullptr;
    }
    Item* item = tree.Insert(screen, folder, -1);
    AfterTreeChange(tree, doc, host);
    CourseTreeSync sync(tree, doc);
    if (host != nullptr) {
        // The callback holds the raw host pointer, which is fine only while host outlives sync, a
        // local of this call. Without a host it stays unset.
        sync.topicsChanged = [host] { host->TopicsChanged(); };
    }
    sync.RebuildTopics();
    return item;
}

CourseTree::Item* AddContainerToDocument(CourseTree& tree, CKestrovaDoc& doc, CourseTree::Item* document,
                                         TreeEditHost* host) {
    if (document == nullptr) {
        return nullptr;
    }
    // The type is changed before CreateScreen receives the screen, so the new container is created
    // under a folder. Unlike AddContainer, this path does not rebuild the topics.
    document->screen->SetType(pt_folder);
    CMetaMPage* screen = CreateScreen(doc, u"Untitled", CString(), CString(), 0, u"0", document->screen);
    if (screen == nullptr) {
        return nullptr;
    }
    Item* item = tree.Insert(screen, document, -1);
    AfterTreeChange(tree, doc, host);
    return item;
}
} // namespace kv::editor
