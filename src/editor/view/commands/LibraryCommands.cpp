// The content-library commands of the Edit view: chosen screens of the course saved as the items
// of a library, and chosen items of a library inserted at the current screen, each in its place in
// the course tree.
#include "editor/view/commands/LibraryCommands.h"

#include "dialogs/contentlibrary/LibraryDialogs.h"
#include "dialogs/courserules/LibraryPlacement.h"
#include "dialogs/library/ContentLibrary.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/Topic.h"
#include "document/builders/FolderScreens.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/pane/LeftPane.h"
#include "editor/pane/PropPageThumbs.h"
#include "editor/pane/PropPageTree.h"
#include "editor/tree/CourseTreeSync.h"
#include "editor/tree/TreeQueries.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/strings/TextNumbers.h"
#include "platform/gfx/CDC.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/framework/Document.h"
#include "shell/Vocabularies.h"

#include <algorithm>

namespace {
// Moves screens between the open course and content libraries. Saving flattens the course tree
// into records with a depth, lets the user choose among them and adds the chosen screens to a
// library's catalogue. Inserting walks the chosen items in order and turns each depth back into an
// outline key, carrying the parent screen, the reference key and the topic counter from one item
// to the next. The panes, menu and topics are brought up to date after the last item, and both
// directions remember the library's path in the course.
bool LibraryFileReadable(const CString& path) {
    return !path.IsEmpty() && kv::IsExistingFile(path);
}

// Cuts the path at its last separator of either kind: "courses/libs/a.kvl" gives "courses/libs". A
// bare file name gives ".", the current folder.
CString LibraryFolderOf(const CString& path) {
    const int slash = std::max(path.ReverseFind(u'/'), path.ReverseFind(u'\\'));
    return slash < 0 ? CString(u".") : path.Left(slash);
}
} // namespace

void kv::editor::LibraryCommands::CollectScreens(std::vector<LibraryScreenRecord>& out,
                                                 const kv::CourseTree::Item* first, int depth) {
    const kv::CourseTree& tree = m_view.PaneOps()->Tree();
    const kv::CourseTree::Items& items = first ? tree.SiblingsOf(first) : tree.Roots();
    // Siblings before the given item are passed over until it is reached; with null the walk
    // starts at once, at the first root.
    bool started = first == nullptr;
    for (const auto& item : items) {
        started = started || item.get() == first;
        if (!started) {
            continue;
        }
        // A tree item without a screen adds no record, but its children are still visited one
        // level deeper.
        if (CMetaMPage* screen = item->screen) {
            LibraryScreenRecord r;
            r.outlineId = screen->GetOutlineKey();
            r.label = screen->GetName();
            r.typeLabel = screen->MainMenu == 1
                              ? CString(u"Main Menu")
                              : kv::GetPageTypeDisplayName(kv::GetPageTypeName(screen->GetType()));
            // Depth is kept as text in the record; InsertFromLibrary turns its items' depth text
            // back into a number with LeadingInt.
            r.depth = CString::Formatted(u"%d", depth);
            out.push_back(r);
        }
        if (!item->children.empty()) {
            // Passing the first child is enough, as the call goes on through all its following
            // siblings.
            CollectScreens(out, item->children.front().get(), depth + 1);
        }
    }
}

void kv::editor::LibraryCommands::SaveToLibrary() {
    CKestrovaDoc* course = m_view.GetCourse();
    if (course == nullptr) {
        return;
    }
    CDlgSaveToLibrary2 dialog(&m_view);
    dialog.m_pDoc = course;
    dialog.m_pCurrentScreen = m_view.GetCurrentPage();
    dialog.m_strLibraryPath = course->LastLibraryFilename;
    // The description is filled in beforehand only when the last used library still exists and its
    // catalogue can be read; otherwise the dialog opens without it.
    if (LibraryFileReadable(dialog.m_strLibraryPath)) {
        ContentLibrary library(course);
        if (library.ReadCatalogue(dialog.m_strLibraryPath)) {
            dialog.m_strDescription = library.GetLibraryDescription();
        }
    }
    // The dialog gets only a pointer to this list, so the list must outlive DoModal.
    std::vector<LibraryScreenRecord> screens;
    CollectScreens(screens, nullptr, 0);
    dialog.m_pScreens = &screens;
    if (dialog.DoModal() != IDOK) {
        return;
    }
    m_view.BeginWaitCursor();
    ContentLibrary library(course);
    for (const LibraryScreenRecord& r : dialog.m_result) {
        // The records name screens by outline key, so each one is looked up again; a key that
        // finds no screen is skipped and the rest are still saved.
        CMetaMPage* screen = course->FindScreenByOutlineKey(r.outlineId);
        if (screen == nullptr) {
            continue;
        }
        library.AddItem(dialog.m_strLibraryPath, dialog.m_strDescription, screen, r.label, r.description,
                        r.depth, TRUE);
    }
    // The catalogue is written once, after all the items were added.
    library.SaveCatalogue();
    course->LastLibraryFilename = dialog.m_strLibraryPath;
    m_view.EndWaitCursor();
}

// Inserts the chosen items one after another. Each new screen becomes the reference for the next
// key, so the order of the dialog's result matters.
void kv::editor::LibraryCommands::InsertFromLibrary() {
    CKestrovaDoc* course = m_view.GetCourse();
    if (course == nullptr) {
        return;
    }
    CDlgInsertFromLibrary dialog(&m_view);
    dialog.m_pDoc = course;
    dialog.m_strLibraryPath = course->LastLibraryFilename;
    if (dialog.DoModal() != IDOK) {
        return;
    }
    const CString folder = LibraryFolderOf(dialog.m_strLibraryPath);
    kv::editor::LeftPane* pane = m_view.PaneOps();
    kv::CourseTree& tree = pane->Tree();

    CMetaMPage* parent = m_view.GetCurrentPage();
    CString referenceId = m_view.GetCurrentPage() ? m_view.GetCurrentPage()->GetOutlineKey() : CString();
    int baseDepth = 0;
    // Starts one past the number of known topics: with three topics the next key ends in 4.
    int topicCounter = static_cast<int>(course->ImportTopics.GetCount()) + 1;
    kv::editor::LibraryDepthStack stack;
    bool handled = false;

    for (const LibraryInsertRecord& item : dialog.m_result) {
        // Set before any item can be skipped, so the panes are refreshed even when nothing was
        // inserted but the parent or the course type may have changed.
        handled = true;
        const int depth = kv::LeadingInt(item.depth);
        // Runs for skipped items as well, so the stack sees every depth; SetLastId below records
        // only the keys of screens that were inserted.
        stack.Enter(depth, baseDepth, referenceId);
        // Read before the lines below can turn the course into a multiple topic one, so a main
        // menu item is itself still handled by the old setting and the items after it by the new
        // one.
        const bool menuBased = course->MultipleTopicCourse != FALSE;
        const bool topicItem = item.auxiliaryPageType == u"apt_topic";
        if (item.auxiliaryPageType == u"apt_multi_topic_menu") {
            // A main menu is accepted only into a course without screens; in any other course the
            // item is skipped.
            if (!course->Screens.IsEmpty()) {
                continue;
            }
            course->MultipleTopicCourse = TRUE;
        }
        // A course without a menu takes no topics or top containers. Just the item is skipped;
        // those that follow it are still handled.
        if (!menuBased && (topicItem || (item.pageType == u"pt_container" && depth == 1))) {
            continue;
        }
        // A course that already has this folder gets no second one: the existing folder becomes
        // the parent of the items that follow. The glossary folder is handled the same way.
        if (item.pageType == u"pt_popups_only" && course->PopupsFolderScreen != nullptr) {
            parent = course->PopupsFolderScreen;
            continue;
        }
        if (item.pageType == u"pt_glossary" && course->GlossaryFolderScreen != nullptr) {
            parent = course->GlossaryFolderScreen;
            continue;
        }
        bool topicUnderMenu = false;
        if (menuBased && depth == 1 && (topicItem || item.pageType == u"pt_container")) {
            if (kv::CourseTree::Item* menu = kv::editor::FindMainMenuItem(tree)) {
                pane->SetCurrentItem(menu);
                parent = menu->screen;
                topicUnderMenu = true;
            }
        }
        const bool pageItem = item.pageType == u"pt_question" || item.pageType == u"pt_branching_question" ||
                              item.pageType == u"pt_activity" || item.pageType == u"pt_document";
        // A page may not sit directly under the main menu, so an untitled topic is made to hold
        // it. With menu key K and counter 4 the topic gets K_4 and the counter moves on to 5.
        if (menuBased && pageItem && parent != nullptr && kv::IsMainMenuScreen(parent)) {
            const CString topicId = CString::Formatted(u"%s_%d", parent->GetOutlineKey(), topicCounter++);
            CMetaMPage* topic =
                kv::CreateScreen(*course, u"Untitled", CString(), CString(), 0, topicId, parent);
            if (topic != nullptr) {
                // The value 2 marks a topic; the choice of key further down tests it to place the
                // page below the topic and not beside it.
                topic->MainMenu = 2;
                m_view.PaneOps()->AddScreenToPanes(topic);
                // The counter has already moved on, so minus one gives the number used in the
                // topic's key.
                course->ImportTopics.AddTail(new CTopic(CString::Formatted(u"%d", topicCounter - 1),
                                                        u"Untitled", CString(), CString(), u"FALSE"));
                parent = topic;
                referenceId = topic->GetOutlineKey();
            }
        }
        // A path that leaves the library's folder is refused as an unreadable item is.
        CMetaMPage* screen =
            course->InsertLibraryItem(ResolveLibraryItemPath(folder, item.relativePath), parent);
        // Ends the whole insertion, not just this item; screens inserted earlier stay, and the
        // refresh below still runs for them.
        if (screen == nullptr) {
            break;
        }
        // Happens when there was no current screen to begin from; the parent's key serves, or else
        // the key stored with the new screen.
        if (referenceId.IsEmpty()) {
            referenceId = parent ? parent->GetOutlineKey() : screen->GetOutlineKey();
        }
        CString id;
        if (parent != nullptr && parent->GetType() == kv::pt_popups_only) {
            // NextChildId takes no parent, so the folder is made the current tree item first.
            pane->SetCurrentItem(tree.Find(parent));
            id = m_view.NextChildId();
        } else if (parent != nullptr && parent->GetType() == kv::pt_glossary) {
            pane->SetCurrentItem(tree.Find(parent));
            id = m_view.NextChildId();
        } else if (topicUnderMenu) {
            id = CString::Formatted(u"%s_%d", parent->GetOutlineKey(), topicCounter++);
        } else if (depth <= baseDepth && (parent == nullptr || parent->MainMenu != 2)) {
            // An item no deeper than the base follows the reference on its level, unless its
            // parent is a topic. Deeper items and pages of a topic go below the reference through
            // MoveStoredIdUnder.
            id = kv::NextOutlineId(referenceId);
        } else {
            id = kv::editor::MoveStoredIdUnder(screen->GetOutlineKey(), referenceId);
        }
        // Set before the panes are told of the screen, since they are given the screen alone and
        // no separate position.
        screen->SetOutlineKey(id);
        stack.SetLastId(id);
        if (m_view.GetCurrentPage() != nullptr) {
            m_view.GetCurrentPage()->HideComponents();
        }
        m_view.PaneOps()->AddScreenToPanes(screen);
        m_view.ClearCanvasSelection();
        screen->SetThumbDirty(TRUE);
        screen->ShowComponents();
        course->SetModifiedFlag(TRUE);
        m_view.PaneOps()->UpdateCurrentThumb();
        referenceId = screen->GetOutlineKey();
        // The items after a topic belong inside it, so it becomes their parent.
        if (topicUnderMenu) {
            parent = screen;
        }
    }
    if (handled) {
        m_view.PaneOps()->NumberScreens();
        m_view.PaneOps()->LabelThumbs();
        m_view.PaneOps()->ThumbsPage().RefreshList();
        m_view.PaneOps()->TreeChanged();
        m_view.Layout().UpdateMenuLinks();
        m_view.Layout().RebuildMainMenu(FALSE, TRUE);
    }
    if (m_view.GetCurrentPage() != nullptr) {
        m_view.GetCurrentPage()->ShowComponents();
    }
    kv::editor::CourseTreeSync(tree, *course).RebuildTopics();
    course->SetModifiedFlag(TRUE);
    course->LastLibraryFilename = dialog.m_strLibraryPath;
    if (CDocument* document = m_view.GetDocument()) {
        document->UpdateAllViews(&m_view);
    }
}

// Saves the current screen as one library file of its own, without touching a catalogue or the
// remembered library path. The dialog asks before an existing file is replaced.
void kv::editor::LibraryCommands::OnSaveScreenToLibrary() {
    CKestrovaDoc* course = m_view.GetCourse();
    if (m_view.GetCurrentPage() == nullptr || course == nullptr) {
        return;
    }
    CFileDialog dialog(FALSE, u"kvl", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       u"Library Files (*.kvl) |*.kvl||", &m_view);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    course->SaveScreenAsLibraryItem(dialog.GetPathName(), m_view.GetCurrentPage());
}
