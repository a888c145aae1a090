/*
 * Runs the editor's left pane: a course tree and a thumbnail list on two pages of one property
 * sheet, with the CourseTree model m_tree behind the tree. A change goes into the model first, is
 * carried to the tree control by SyncTree() or SyncTreeWith(), and ends in a report of the current
 * place to the host. That place is the pair m_pCurrentItem and m_nThumbIndex; insertion reads it,
 * so callers set it before they add a screen. Thumbnails are drawn late: m_thumbPending and
 * m_largePending, indexed by image and not by list position, mark pictures still to be drawn.
 */
#include "editor/pane/LeftPane.h"

#include "dialogs/options/SmallDialogs.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/BuilderSupport.h"
#include "document/builders/FolderScreens.h"
#include "document/builders/ResultScreens.h"
#include "document/builders/ScreenLayouts.h"
#include "editor/CanvasRenderer.h"
#include "editor/pane/DragDropListCtrl.h"
#include "editor/pane/DragDropTreeCtrl.h"
#include "editor/pane/PaneIds.h"
#include "editor/pane/PaneResources.h"
#include "editor/pane/PicturesAhead.h"
#include "editor/pane/PropPageThumbs.h"
#include "editor/pane/PropPageTree.h"
#include "editor/pane/PropertySheetView.h"
#include "editor/tree/CourseTreeSync.h"
#include "editor/tree/ThumbRules.h"
#include "editor/tree/TreeMessages.h"
#include "editor/tree/TreeQueries.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/system/MessageBox.h"
#include "platform/gfx/CDC.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/CoursePage.h"

namespace kv::editor {
namespace {
// Counts the calls of RenderSmallPicture() for the whole process, not for one pane. It goes up
// before the renderer is looked for, so a drawing that fails is counted as well.
long g_smallPicturesRendered = 0;

// Draws a picture into a bitmap of the given size, stretched to fill it.
void ScaleInto(CBitmap& picture, CBitmap& out, CSize size) {
    CDC source;
    source.CreateCompatibleDC(nullptr);
    CDC target;
    target.CreateCompatibleDC(nullptr);
    // The caller may pass a bitmap that already holds a picture; it is released first, because a
    // new one can be created only in an empty object.
    out.DeleteObject();
    out.CreateBitmap(size.cx, size.cy, 1, 32, nullptr);
    CBitmap* oldSource = source.SelectObject(&picture);
    CBitmap* oldTarget = target.SelectObject(&out);
    BITMAP info{};
    picture.GetBitmap(&info);
    target.SetStretchBltMode(HALFTONE);
    target.StretchBlt(0, 0, size.cx, size.cy, &source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    // Both bitmaps are taken out of their device contexts before these are destroyed. A bitmap
    // still selected into one could not be deleted or selected into another, and the callers go on
    // to use both.
    source.SelectObject(oldSource);
    target.SelectObject(oldTarget);
}
} // namespace

// Makes both pages at once but no window. The raw pointers m_treePage and m_thumbsPage stay in use
// after Create() has handed the ownership of the pages to the sheet.
LeftPane::LeftPane(LeftPaneHost& host)
    : m_host(host), m_ownedTreePage(std::make_unique<CPropPageTree>()),
      m_ownedThumbsPage(std::make_unique<CPropPageThumbs>()), m_treePage(m_ownedTreePage.get()),
      m_thumbsPage(m_ownedThumbsPage.get()) {
    RegisterPaneResources();
    m_treePage->SetPane(this);
    m_thumbsPage->SetPane(this);
}

// Destroys the window while the sheet, its pages and this pane all still exist, since the pages
// were given a pointer to the pane. Only then is the sheet object released.
LeftPane::~LeftPane() {
    if (m_sheet != nullptr && m_sheet->m_hWnd != nullptr) {
        m_sheet->DestroyWindow();
    }
    m_sheet.reset();
}

// Works once per pane. The pages are moved into the sheet here, so a later call finds none left to
// give and returns FALSE.
BOOL LeftPane::Create(CWnd* parent, const CRect& rect, UINT id) {
    if (m_sheet != nullptr || m_ownedTreePage == nullptr || m_ownedThumbsPage == nullptr) {
        return FALSE;
    }
    auto sheet = std::make_unique<CPropertySheetView>();
    sheet->ReplacePage(kThumbnailPage, ReleaseThumbsPage());
    sheet->ReplacePage(kCourseTreePage, ReleaseTreePage());
    sheet->SetKeyTarget(parent);
    if (!sheet->Create(parent, WS_CHILD | WS_VISIBLE, 0)) {
        return FALSE;
    }
    sheet->SetDlgCtrlID(static_cast<int>(id));
    sheet->MoveWindow(rect.left, rect.top, rect.Width(), rect.Height());
    m_sheet = std::move(sheet);
    // The two controls can be joined only now: TreeCtrl() and ThumbList() return nullptr until the
    // controls have windows, which come with the sheet.
    TreeCtrl()->m_pThumbList = ThumbList();
    return TRUE;
}

// Gives the tree control only while it has a window. Callers test the result each time, which lets
// the model and the current place change without any tree on screen.
CDragDropTreeCtrl* LeftPane::TreeCtrl() {
    return m_treePage->m_tree.m_hWnd != nullptr ? &m_treePage->m_tree : nullptr;
}

CDragDropListCtrl* LeftPane::ThumbList() {
    return m_thumbsPage->m_list.m_hWnd != nullptr ? &m_thumbsPage->m_list : nullptr;
}

// Changes the model's side of the place and tells the host at once. The item must belong to
// m_tree, as it is kept as a plain pointer.
void LeftPane::SetCurrentItem(CourseTree::Item* item) {
    m_pCurrentItem = item;
    PublishPlace();
}

void LeftPane::SetThumbIndex(int index) {
    m_nThumbIndex = index;
    PublishPlace();
}

// Takes over a place given from outside as a tree handle and a list position. Unlike
// SetCurrentItem() and SetThumbIndex() it does not call PublishPlace(), so the host gets no
// PlaceChanged() in answer. Without a tree control the handle cannot be turned into an item and
// the current item becomes nullptr.
void LeftPane::TakePlace(HTREEITEM item, int thumbIndex) {
    CDragDropTreeCtrl* tree = TreeCtrl();
    m_pCurrentItem = tree != nullptr ? tree->ModelOf(item) : nullptr;
    m_nThumbIndex = thumbIndex;
}

// The host knows the place by tree handle, so the model item is translated here. With no tree
// control it is told nullptr together with the thumbnail index.
void LeftPane::PublishPlace() {
    CDragDropTreeCtrl* tree = TreeCtrl();
    m_host.PlaceChanged(tree != nullptr ? tree->ItemOf(m_pCurrentItem) : nullptr, m_nThumbIndex);
}

// Hands the page to the caller, who owns it from then on; a second call returns an empty pointer.
// m_treePage keeps pointing to the same page.
std::unique_ptr<CPropPageTree> LeftPane::ReleaseTreePage() {
    return std::move(m_ownedTreePage);
}

std::unique_ptr<CPropPageThumbs> LeftPane::ReleaseThumbsPage() {
    return std::move(m_ownedThumbsPage);
}

// Rebuilds the whole tree control from the model. m_bDeleting is up for the rebuild alone and is
// down again before the host hears of the place; without a tree control only that report is made.
void LeftPane::SyncTree() {
    if (CDragDropTreeCtrl* tree = TreeCtrl()) {
        m_treePage->m_bDeleting = TRUE;
        tree->Rebuild();
        m_treePage->m_bDeleting = FALSE;
    }
    PublishPlace();
}

// The cheaper form of SyncTree(): shows just the added item and then selects the current one. With
// nullptr nothing is added and only the selection is renewed. If the single item cannot be shown,
// the full rebuild takes over.
void LeftPane::SyncTreeWith(CourseTree::Item* added) {
    CDragDropTreeCtrl* tree = TreeCtrl();
    if (tree == nullptr || (added != nullptr && !tree->ShowNewItem(*added))) {
        SyncTree();
        return;
    }
    m_treePage->m_bDeleting = TRUE;
    tree->SelectCurrent();
    m_treePage->m_bDeleting = FALSE;
    PublishPlace();
}

// ---- Filling and insertion ----

void LeftPane::ClearCourseTree() {
    m_treePage->m_bDeleting = TRUE;
    // The current item points into the model, so it is dropped before Clear() destroys the items;
    // otherwise the pane would keep a pointer to a destroyed item.
    SetCurrentItem(nullptr);
    m_tree.Clear();
    if (CDragDropTreeCtrl* tree = TreeCtrl()) {
        tree->Rebuild();
    }
    m_treePage->m_bDeleting = FALSE;
}

// Empties the panes' tree even when there is no document, and fills the model before the control,
// which is rebuilt from it.
void LeftPane::FillCourseTree() {
    ClearCourseTree();
    if (CKestrovaDoc* doc = Document()) {
        m_tree.Fill(*doc);
    }
    SyncTree();
    if (CDragDropTreeCtrl* tree = TreeCtrl()) {
        // Puts the first root at the top of the view, wherever the rebuild left the scroll
        // position.
        if (HTREEITEM first = tree->GetRootItem()) {
            tree->SelectSetFirstVisible(first);
        }
    }
}

// Adds a finished screen to the model, the tree control and, unless it is folder-like, the
// thumbnail list, and makes it the current one in each. Adding several screens in a row therefore
// chains them: each is placed by the one before, unless the caller sets the current item in
// between. Nullptr is ignored, so the result of a builder can be passed on untested.
void LeftPane::AddScreenToPanes(CMetaMPage* screen) {
    if (screen == nullptr) {
        return;
    }
    // PlaceNewScreen() is given the old current item to go by, so this has to come before
    // SetCurrentItem() replaces it.
    CourseTree::Item* item = PlaceNewScreen(m_tree, m_pCurrentItem, screen);
    SetCurrentItem(item);
    SyncTreeWith(item);
    if (!IsFolderLikeType(screen->GetType()) && ThumbList() != nullptr) {
        CDragDropListCtrl& list = *ThumbList();
        CBitmap small;
        int image = -1;
        if (CanvasRenderer* renderer = m_host.Renderer();
            renderer != nullptr && renderer->RenderThumbnail(nullptr, small)) {
            image = m_thumbsPage->m_thumbImages.Add(&small, static_cast<CBitmap*>(nullptr));
        } else {
            // When nothing could be drawn, an empty bitmap of thumbnail size still takes a slot,
            // so that the screen has an image index like any other.
            const CSize size = SmallThumbSize(GetCoursePageWidth(), GetCoursePageHeight());
            small.CreateBitmap(size.cx, size.cy, 1, 32, nullptr);
            image = m_thumbsPage->m_thumbImages.Add(&small, static_cast<CBitmap*>(nullptr));
        }
        screen->SetIndex(image);
        CBitmap placeholder;
        const bool wide = GetCoursePageWidth() > GetCoursePageHeight();
        const CSize large = LargeThumbSize(GetCoursePageWidth(), GetCoursePageHeight());
        CBitmap scaled;
        if (placeholder.LoadBitmap(wide ? IDB_PLACEHOLDER_WIDE : IDB_PLACEHOLDER_TALL)) {
            ScaleInto(placeholder, scaled, large);
        } else {
            scaled.CreateBitmap(large.cx, large.cy, 1, 32, nullptr);
        }
        // The large list gets one picture for each one added to the small list.
        // ReplaceThumbImages() uses an item's single image index in both lists, and the two would
        // drift apart if either branch above left the picture out.
        m_thumbsPage->m_largeImages.Add(&scaled, static_cast<CBitmap*>(nullptr));
        // With m_nThumbIndex 2 the item goes to position 3 and is captioned "4". With -1 and five
        // items in the list it goes to the end, position 5, captioned "6".
        const int at = m_nThumbIndex < 0 ? list.GetItemCount() : m_nThumbIndex + 1;
        CString caption;
        caption.Format(u"%d", at + 1);
        const int inserted = list.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, at, caption, 0, 0, image,
                                             reinterpret_cast<LPARAM>(screen));
        m_treePage->m_bDeleting = TRUE;
        list.SetItemState(inserted, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_treePage->m_bDeleting = FALSE;
        // The position returned by the list is recorded, so the next screen added is inserted
        // behind this one.
        SetThumbIndex(inserted);
        if (list.GetItemCount() > 1) {
            CPoint position;
            list.GetItemPosition(inserted, &position);
            list.Scroll(CSize(0, position.y));
        }
    }
    m_host.SetCurrentScreen(screen);
    // The item is already in the tree, so only its selection is renewed and the place reported
    // once more, now that the host has the new current screen.
    SyncTreeWith(nullptr);
}

void LeftPane::UpdateScreenTreeItem(CMetaMPage* screen, BOOL complete) {
    (void)complete;
    // An item's icon is drawn from its own screen's state alone: the item takes it again.
    CourseTree::Item* item = screen != nullptr ? m_tree.Find(screen) : nullptr;
    CDragDropTreeCtrl* tree = TreeCtrl();
    if (item == nullptr || tree == nullptr) {
        return;
    }
    // One icon is refreshed in place; only if that fails is the whole tree rebuilt from the model.
    if (!tree->RefreshIcon(*item)) {
        SyncTree();
    }
}

// Must run while the old screen is still current and m_nThumbIndex still belongs to it, because
// UpdateCurrentThumb() draws the host's current screen into the picture at that index. With FALSE
// the screen is only hidden and its dirty mark stays for a later call.
void LeftPane::LeaveCurrentScreen(BOOL renderChanged) {
    CMetaMPage* current = m_host.CurrentScreen();
    if (current == nullptr) {
        return;
    }
    if (renderChanged && current->IsThumbDirty()) {
        UpdateCurrentThumb();
        // A changed background screen also has a bitmap of its own kept by the host, which is
        // rebuilt along with the thumbnail.
        if (current->GetType() == pt_background) {
            m_host.BuildBackgroundScreen();
            m_host.RebuildBackgroundBitmap();
        }
        current->SetThumbDirty(FALSE);
    }
    m_host.HideScreen(current);
    m_host.ClearCanvasSelection();
}

// The last steps for a screen that AddScreenToPanes() has already placed. The document is used
// untested, so a caller must have made sure there is one.
void LeftPane::FinishNewScreen(CMetaMPage* screen) {
    LabelThumbs();
    m_host.ShowScreen(screen);
    // Marked dirty so that LeaveCurrentScreen() draws the thumbnail again when the user moves on,
    // with whatever has been edited by then.
    screen->SetThumbDirty(TRUE);
    Document()->SetModifiedFlag(TRUE);
    TreeChanged();
    m_host.UpdateMenuLinks();
}

void LeftPane::OnNewScreen() {
    CKestrovaDoc* doc = Document();
    if (doc == nullptr) {
        return;
    }
    CMetaMPage* current = m_host.CurrentScreen();
    // In a course of several topics a new screen needs a current screen to go by, so the user is
    // told before the dialog opens and not after filling it in.
    if (doc->MultipleTopicCourse && current == nullptr) {
        AfxMessageBox(CString(kEmptyMenuCourseMessage), MB_OK);
        return;
    }
    CDlgAddScreen dlg(m_host.KeyWindow());
    if (dlg.DoModal() != IDOK) {
        return;
    }
    CString id;
    const int t = current != nullptr ? current->GetType() : -1;
    // If the current screen is one of these four folder types, the new screen gets an id as its
    // child; otherwise the id follows the current screen's own key. With no current screen t is
    // -1, which takes the second way with an empty key.
    if (t == pt_container || t == pt_popups_only || t == pt_remediation || t == pt_glossary) {
        id = NextChildId(m_pCurrentItem);
    } else {
        id = NextOutlineId(current != nullptr ? current->GetOutlineKey() : CString());
    }
    const int layout = dlg.m_nLayout;
    CMetaMPage* screen = nullptr;
    const CString label(u"Click to change the label");
    // Layouts 0 to 9 share one builder. Any other number that is not kLayoutBlank ends in the
    // text-only screen, so no choice in the dialog is left without a result.
    if (layout >= 0 && layout <= 9) {
        screen = AddScreenOfLayout(*doc, layout, label, id, current, doc->GraphicSize, TRUE);
    } else if (layout == kLayoutBlank) {
        screen = AddScreenBlank(*doc, label, id, current, TRUE);
    } else {
        screen = AddScreenTextOnly(*doc, label, id, current, TRUE);
    }
    if (screen == nullptr) {
        return;
    }
    // The old screen is left only after the new one has been built, so a failed build returns
    // above with the old screen still shown.
    LeaveCurrentScreen(TRUE);
    AddScreenToPanes(screen);
    FinishNewScreen(screen);
}

// With no current item and a thumbnail index of -1, AddScreenToPanes() places the folder without a
// neighbour to go by. The document is used untested, which both callers in this class have
// checked.
void LeftPane::AddTopLevelFolder(CMetaMPage* folder) {
    if (folder == nullptr) {
        return;
    }
    SetCurrentItem(nullptr);
    SetThumbIndex(-1);
    AddScreenToPanes(folder);
    Document()->SetModifiedFlag(TRUE);
    TreeChanged();
}

// A course has at most one such folder, so the call does nothing when the tree already holds one.
void LeftPane::AddPopupsOnlyFolder() {
    CKestrovaDoc* doc = Document();
    if (doc == nullptr || HasPopupsOnlyFolder(m_tree)) {
        return;
    }
    if (CMetaMPage* current = m_host.CurrentScreen()) {
        m_host.HideScreen(current);
        m_host.ClearCanvasSelection();
    }
    SetCurrentItem(nullptr);
    CMetaMPage* folder = CreatePopupsOnlyFolder(*doc, u"Popups Only", u"1000", nullptr);
    doc->PopupsFolderScreen = folder;
    AddTopLevelFolder(folder);
}

void LeftPane::AddGlossaryFolder() {
    CKestrovaDoc* doc = Document();
    if (doc == nullptr || HasGlossaryFolder(m_tree)) {
        return;
    }
    // Comes before SetCurrentItem() and before the folder is added, while the old screen and its
    // thumbnail position still match.
    LeaveCurrentScreen(TRUE);
    SetCurrentItem(nullptr);
    CMetaMPage* folder = CreateGlossaryFolder(*doc, u"Glossary", u"9000", nullptr);
    doc->GlossaryFolderScreen = folder;
    AddTopLevelFolder(folder);
}

// Builds the assessment folder with either a Pass and a Fail container or a single Completed one,
// each holding one message screen. The order of the calls shapes the tree, since each
// AddScreenToPanes() goes by the item the previous one made current.
void LeftPane::AddFinalPerformanceScreens() {
    CKestrovaDoc* doc = Document();
    if (doc == nullptr) {
        return;
    }
    if (CMetaMPage* current = m_host.CurrentScreen()) {
        m_host.HideScreen(current);
        m_host.ClearCanvasSelection();
    }
    SetCurrentItem(nullptr);
    SetThumbIndex(-1);
    CString id(u"1");
    CMetaMPage* after = nullptr;
    if (HasMainMenuScreen(m_tree)) {
        CourseTree::Item* menu = FindMainMenuItem(m_tree);
        if (menu == nullptr) {
            menu = m_tree.First();
        }
        // Under a main menu with topics the folder is placed by the last topic. If that topic's
        // key is "1_4", the folder is built with id "1_4_1" and its first container with
        // "1_4_1_1". A menu without topics lends its own key in the same way, and without a menu
        // the id stays "1".
        if (menu != nullptr && !menu->children.empty()) {
            SetCurrentItem(menu->children.back().get());
            id = m_pCurrentItem->screen->GetOutlineKey() + u"_1";
            after = m_pCurrentItem->screen;
        } else if (menu != nullptr) {
            id = menu->screen->GetOutlineKey() + u"_1";
            after = menu->screen;
        }
    }
    CMetaMPage* folder = CreateAssessmentFolder(*doc, u"Final Performance Screens", id, after);
    if (folder == nullptr) {
        return;
    }
    doc->AssessmentFolderScreen = folder;
    doc->FinalPerformanceFolderScreen = folder;
    AddScreenToPanes(folder);
    // Adds the one message screen of a container with the given builder. The container must not be
    // nullptr, as its outline key is read. The message is made the host's current screen before
    // its thumbnail is asked for.
    auto addMessage = [&](CMetaMPage* container, CMetaMPage* (*builder)(CKestrovaDoc&, const CString&,
                                                                        const CString&, CMetaMPage*)) {
        CMetaMPage* message = builder(*doc, u"Message", container->GetOutlineKey() + u"_1", container);
        AddScreenToPanes(message);
        if (message != nullptr) {
            m_host.SetCurrentScreen(message);
            UpdateThumb(message);
        }
        return message;
    };
    if (doc->SetPercentagePassMark) {
        CMetaMPage* pass = CreateAssessmentContainer(*doc, u"Pass", id + u"_1", folder);
        AddScreenToPanes(pass);
        CMetaMPage* passMessage = pass != nullptr ? addMessage(pass, &AddPassScreen) : nullptr;
        if (passMessage != nullptr) {
            m_host.HideScreen(passMessage);
            m_host.ClearCanvasSelection();
        }
        // Adding the Pass message made that message current. The Pass container is set again so
        // that Fail is placed by the container and not by the message inside it.
        SetCurrentItem(m_tree.Find(pass));
        CMetaMPage* fail = CreateAssessmentContainer(*doc, u"Fail", NextOutlineId(id + u"_1"), pass);
        AddScreenToPanes(fail);
        if (fail != nullptr) {
            addMessage(fail, &AddFailScreen);
        }
    } else {
        CMetaMPage* done = CreateAssessmentContainer(*doc, u"Completed", id + u"_1", folder);
        AddScreenToPanes(done);
        if (done != nullptr) {
            addMessage(done, &AddResultsScreen);
        }
    }
    LabelThumbs();
    doc->SetModifiedFlag(TRUE);
    TreeChanged();
    m_host.InvalidateCanvas();
}

// Gives each topic of the main menu that has no children one text screen with a placeholder text.
// FALSE means there was no document, no main menu or no topic to look at; TRUE is returned even
// when every topic already had content.
BOOL LeftPane::InsertTopicContent() {
    CKestrovaDoc* doc = Document();
    CourseTree::Item* menu = nullptr;
    for (const auto& root : m_tree.Roots()) {
        if (kv::IsMainMenuScreen(root->screen)) {
            menu = root.get();
            break;
        }
    }
    if (doc == nullptr || menu == nullptr || menu->children.empty()) {
        return FALSE;
    }
    // The empty topics are collected first, because adding screens changes the tree that this loop
    // walks.
    std::vector<CourseTree::Item*> empty;
    for (const auto& child : menu->children) {
        const int t = child->screen->GetType();
        if (t != pt_asmt_folder && t != pt_popups_only && t != pt_glossary && child->children.empty()) {
            empty.push_back(child.get());
        }
    }
    const CString text(u"Topic content undefined");
    for (CourseTree::Item* topic : empty) {
        CMetaMPage* screen = AddScreenTextOnly(*doc, text, NextChildId(topic), topic->screen, FALSE);
        if (screen == nullptr) {
            continue;
        }
        SetCurrentItem(topic);
        // With the index at -1 the new thumbnail goes to the end of the list, while the current
        // item set above decides its place in the tree.
        SetThumbIndex(-1);
        AddScreenToPanes(screen);
        LabelThumbs();
        m_thumbsPage->RefreshList();
        for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
            CComponentBase* c = screen->Components.GetNext(pos);
            // The document's setting decides which of the two text box classes is looked for. Only
            // the first match receives the text, and the loop ends there.
            if (doc->KeepClassicTextboxes ? dynamic_cast<CComponentTextbox*>(c) != nullptr
                                          : dynamic_cast<CComponentTextbox2*>(c) != nullptr) {
                kv::builders::PutText(c, text);
                break;
            }
        }
    }
    TreeChanged();
    return TRUE;
}

// ---- Tree operations ----

BOOL LeftPane::CanAddScreenAtSelection() {
    CKestrovaDoc* doc = Document();
    return doc != nullptr && kv::editor::CanAddScreenAtSelection(*doc, m_tree, m_pCurrentItem);
}

BOOL LeftPane::GetNewScreenId(CString& scratch, CString& newId) {
    CKestrovaDoc* doc = Document();
    return doc != nullptr &&
           kv::editor::GetNewScreenId(*doc, m_host.CurrentScreen(), m_pCurrentItem, scratch, newId);
}

CString LeftPane::NextChildId(CourseTree::Item* item) {
    // The namespace is needed: the bare name would find this method again and call itself without
    // end.
    return kv::editor::NextChildId(item);
}

// Tries the current item first, which spares a search of the tree in the common case.
CourseTree::Item* LeftPane::GetTreeItemOfScreen(CMetaMPage* screen) {
    if (screen != nullptr && m_pCurrentItem != nullptr && m_pCurrentItem->screen == screen) {
        return m_pCurrentItem;
    }
    return m_tree.Find(screen);
}

// Makes the found screen current in the pane and the host, but does not show it on the canvas or
// move the thumbnail index. When no item has that text, nothing changes and nullptr is returned.
CourseTree::Item* LeftPane::SelectScreenByName(const CString& name) {
    CourseTree::Item* item = FindItemByText(m_tree, name);
    if (item != nullptr) {
        SetCurrentItem(item);
        m_host.SetCurrentScreen(item->screen);
        SyncTree();
    }
    return item;
}

BOOL LeftPane::IsTreeAncestor(CMetaMPage* a, CMetaMPage* b) {
    return kv::editor::IsTreeAncestor(m_tree, a, b);
}

// The type of the moved screen picks the way: a pt_folder goes as a branch, the three container
// types as a branch into a folder, and any other screen by MoveScreenItem(). TRUE is returned on
// every path, also when an item is not found, so it does not tell whether anything moved.
BOOL LeftPane::MoveTreeItem(CMetaMPage* moved, CMetaMPage* target) {
    CourseTree::Item* item = m_tree.Find(moved);
    CourseTree::Item* onto = m_tree.Find(target);
    CKestrovaDoc* doc = Document();
    if (item == nullptr || onto == nullptr || doc == nullptr) {
        return TRUE;
    }
    switch (moved->GetType()) {
    case pt_folder:
        MoveBranch(m_tree, item, onto, FALSE);
        TreeChanged();
        break;
    case pt_container:
    case pt_popups_only:
    case pt_glossary:
        MoveBranchToFolder(m_tree, item, onto, FALSE);
        TreeChanged();
        break;
    default:
        kv::editor::MoveScreenItem(m_tree, *doc, item, onto, FALSE, this);
        break;
    }
    // Looked up again by its screen, so that the code does not rely on the item pointer from
    // before the move.
    SetCurrentItem(m_tree.Find(moved));
    RelistThumbs();
    SyncTree();
    return TRUE;
}

BOOL LeftPane::DeleteScreenTreeItem(CMetaMPage* screen) {
    CourseTree::Item* item = m_tree.Find(screen);
    CKestrovaDoc* doc = Document();
    if (item == nullptr || doc == nullptr) {
        return TRUE;
    }
    // Deletion counts as done only if the call reports it and the model no longer holds the
    // screen. The tree control is rebuilt in either case.
    const BOOL deleted =
        kv::editor::DeleteScreenItem(m_tree, *doc, item, TRUE, *this) && m_tree.Find(screen) == nullptr;
    SyncTree();
    return deleted;
}

void LeftPane::UpdateTreeItemText() {
    if (m_pCurrentItem != nullptr) {
        SyncTree();
    }
}

CourseTree::Item* LeftPane::InsertScreenAtTreeTop(CMetaMPage* screen) {
    if (screen == nullptr) {
        return nullptr;
    }
    LabelThumbs();
    m_host.ShowScreen(screen);
    screen->SetThumbDirty(TRUE);
    if (CKestrovaDoc* doc = Document()) {
        doc->SetModifiedFlag(TRUE);
    }
    NumberScreens();
    if (m_tree.IsEmpty()) {
        return nullptr;
    }
    CourseTree::Item* first = m_tree.First();
    // If a background screen already heads the tree, that item becomes current and nothing is
    // inserted; otherwise the screen goes in as the first root.
    if (first->screen->GetType() != pt_background) {
        first = m_tree.Insert(screen, nullptr, 0);
    }
    SetCurrentItem(first);
    SyncTree();
    return first;
}

// Returns to the first item of the tree: the old screen is hidden, the marks in the list are
// cleared, and item, screen and thumbnail index are set together before the new screen is shown.
// An empty tree leaves everything as it was.
void LeftPane::ResetView() {
    if (m_tree.IsEmpty()) {
        return;
    }
    if (CMetaMPage* current = m_host.CurrentScreen()) {
        m_host.HideScreen(current);
        m_host.ClearCanvasSelection();
        m_host.SetCurrentScreen(nullptr);
    }
    if (CDragDropListCtrl* list = ThumbList()) {
        for (int i = 0; i < list->GetItemCount(); ++i) {
            // Drop highlighting is cleared along with selection and focus, as a mark left by a
            // drag would otherwise stay visible.
            list->SetItemState(i, 0, LVIS_SELECTED | LVIS_FOCUSED | LVIS_DROPHILITED);
        }
    }
    SetCurrentItem(m_tree.First());
    m_host.SetCurrentScreen(m_pCurrentItem->screen);
    SetThumbIndex(FindThumbIndex(m_pCurrentItem->screen));
    m_host.ShowScreen(m_pCurrentItem->screen);
    SyncTree();
}

void LeftPane::NumberScreens() {
    if (CKestrovaDoc* doc = Document()) {
        kv::NumberScreens(m_tree, *doc);
    }
}

void LeftPane::AssignScreenIds(BOOL noMenu) {
    if (CKestrovaDoc* doc = Document()) {
        kv::AssignScreenIds(m_tree, *doc, noMenu);
    }
}

void LeftPane::TreeChanged() {
    if (CKestrovaDoc* doc = Document()) {
        AfterTreeChange(m_tree, *doc, this);
    }
}

// Clears the canvas before the host lets go of the screen, as hiding needs the current screen. The
// pane's own item and thumbnail index stay; ScreenDeleted() sets those.
void LeftPane::DropCurrentScreen() {
    if (CMetaMPage* current = m_host.CurrentScreen()) {
        m_host.HideScreen(current);
    }
    m_host.RemoveCanvasTracker();
    m_host.ClearCanvasSelection();
    m_host.SetCurrentScreen(nullptr);
}

// The thumbnail is removed before the next screen's position is looked up, because items behind it
// move up. If position 2 is deleted and the next screen stood at 3, it is now found at 2. With no
// item to select, the host has no current screen and the index becomes -1.
void LeftPane::ScreenDeleted(CourseTree::Item* select, int thumbIndex) {
    SetCurrentItem(select);
    CMetaMPage* next = select != nullptr ? select->screen : nullptr;
    DeleteThumbItem(thumbIndex);
    m_host.SetCurrentScreen(next);
    SetThumbIndex(FindThumbIndex(next));
    if (next != nullptr) {
        m_host.ShowScreen(next);
    }
    LabelThumbs();
    m_thumbsPage->RefreshList();
}

// ---- Thumbnails ----

void LeftPane::CreateThumbImageLists() {
    m_thumbsPage->CreateImageLists();
    if (CDragDropListCtrl* list = ThumbList()) {
        // List items refer to their pictures by index, and such indexes would mean nothing in
        // newly made image lists.
        list->DeleteAllItems();
    }
}

BOOL LeftPane::RenderPictures(CMetaMPage* screen, CBitmap& small, CBitmap& large) {
    // Lives until the return expression is finished and so covers both drawings. The large picture
    // is not tried when the small one fails.
    const CComponentImage::KeepDrawnBitmaps keep;
    return RenderSmallPicture(screen, small) && RenderLargePicture(screen, large);
}

BOOL LeftPane::RenderSmallPicture(CMetaMPage* screen, CBitmap& small) {
    ++g_smallPicturesRendered;
    CanvasRenderer* renderer = m_host.Renderer();
    return renderer != nullptr && renderer->RenderThumbnail(screen, small);
}

BOOL LeftPane::RenderLargePicture(CMetaMPage* screen, CBitmap& large) {
    CanvasRenderer* renderer = m_host.Renderer();
    CBitmap rendered;
    if (renderer == nullptr || !renderer->RenderThumbnail2(screen, rendered)) {
        return FALSE;
    }
    ScaleInto(rendered, large, LargeThumbSize(GetCoursePageWidth(), GetCoursePageHeight()));
    return TRUE;
}

// Draws the large pictures marked by RenderThumbAt(). An image whose thumbnail is itself still
// waiting carries no mark here.
void LeftPane::RenderPendingLargePictures() {
    CDragDropListCtrl* list = ThumbList();
    if (list == nullptr) {
        return;
    }
    for (int i = 0; i < list->GetItemCount(); ++i) {
        const int image = ImageAt(i);
        if (image < 0 || static_cast<std::size_t>(image) >= m_largePending.size() ||
            !m_largePending[static_cast<std::size_t>(image)]) {
            continue;
        }
        // Cleared before drawing, so a picture that fails is not tried again until its thumbnail
        // has been redrawn.
        m_largePending[static_cast<std::size_t>(image)] = false;
        CBitmap large;
        if (CMetaMPage* screen = list->ScreenAt(i); screen != nullptr && RenderLargePicture(screen, large)) {
            m_thumbsPage->m_largeImages.Replace(image, &large, nullptr);
        }
    }
}

// Starts the thumbnail list afresh. Both pending lists are emptied before the early return, so
// that no marks remain for pictures that have gone.
void LeftPane::BuildThumbnails() {
    CreateThumbImageLists();
    m_thumbPending.clear();
    m_largePending.clear();
    CKestrovaDoc* doc = Document();
    CDragDropListCtrl* list = ThumbList();
    if (doc == nullptr || list == nullptr || CountAllScreens(*doc) == 0) {
        return;
    }
    // Every screen gets its item now and an empty image slot; its pictures are drawn into the slot
    // when the item is first seen, so opening a course reads no screen that is not shown.
    const std::vector<CMetaMPage*> screens = ThumbnailScreens(*doc);
    const int base = m_thumbsPage->m_thumbImages.GetImageCount();
    // With two pictures already in the list and five screens, total is 7 and the screens get
    // images 2 to 6. Both image lists and both pending lists are given this size, so one index
    // fits all four.
    const int total = base + static_cast<int>(screens.size());
    m_thumbsPage->m_thumbImages.SetImageCount(static_cast<UINT>(total));
    m_thumbsPage->m_largeImages.SetImageCount(static_cast<UINT>(total));
    m_thumbPending.assign(static_cast<std::size_t>(total), false);
    m_largePending.assign(static_cast<std::size_t>(total), false);
    int position = 0;
    // Redrawing is off during the loop so the list does not repaint for each item, and must be
    // turned on again afterwards.
    list->SetRedraw(FALSE);
    for (CMetaMPage* screen : screens) {
        const int image = base + position;
        screen->SetIndex(image);
        m_thumbPending[static_cast<std::size_t>(image)] = true;
        const int at =
            list->InsertItem(LVIF_TEXT | LVIF_IMAGE, position, screen->GetOutlineKey(), 0, 0, image, 0);
        // The insertion passes no LVIF_PARAM, so the screen pointer is attached separately. It is
        // a plain pointer, and the item must go when the screen does.
        list->SetItemData(at, reinterpret_cast<DWORD_PTR>(screen));
        ++position;
    }
    list->SetRedraw(TRUE);
    LabelThumbs();
}

// Any index is allowed. Both -1 and an image added after the last BuildThumbnails(), which lies
// beyond the end of m_thumbPending, count as not pending.
bool LeftPane::IsPending(int image) const {
    return image >= 0 && static_cast<std::size_t>(image) < m_thumbPending.size() &&
           m_thumbPending[static_cast<std::size_t>(image)];
}

// Returns -1 for a missing list or a position outside it, which IsPending() takes as not pending,
// so the two can be chained without tests.
int LeftPane::ImageAt(int position) {
    CDragDropListCtrl* list = ThumbList();
    if (list == nullptr || position < 0 || position >= list->GetItemCount()) {
        return -1;
    }
    LVITEM item;
    item.mask = LVIF_IMAGE;
    item.iItem = position;
    return list->GetItem(&item) ? item.iImage : -1;
}

// Draws the small picture of one item if it is waiting. The list needs no test of its own: without
// one ImageAt() gives -1 and the method returns early.
void LeftPane::RenderThumbAt(int position) {
    CDragDropListCtrl* list = ThumbList();
    const int image = ImageAt(position);
    if (!IsPending(image)) {
        return;
    }
    // Cleared first, so a screen that cannot be drawn is not tried again at every paint.
    m_thumbPending[static_cast<std::size_t>(image)] = false;
    CMetaMPage* screen = list->ScreenAt(position);
    CBitmap small;
    if (screen != nullptr && RenderSmallPicture(screen, small)) {
        if (CImageList* images = list->GetImageList(LVSIL_NORMAL)) {
            images->Replace(image, &small, nullptr);
        }
        if (static_cast<std::size_t>(image) < m_largePending.size()) {
            // The large picture is now out of step with the small one, and is left for
            // RenderPendingLargePictures() to draw when it is wanted.
            m_largePending[static_cast<std::size_t>(image)] = true;
        }
    }
}

// Draws the waiting thumbnails from first to last, both included, after cutting the range to the
// list. An empty list gives last -1 and a span of 0, so nothing is drawn or looked up ahead.
void LeftPane::RenderSeenThumbs(int first, int last) {
    CDragDropListCtrl* list = ThumbList();
    if (list == nullptr) {
        return;
    }
    last = std::min(last, list->GetItemCount() - 1);
    first = std::max(first, 0);
    for (int i = first; i <= last; ++i) {
        RenderThumbAt(i);
    }
    // Scrolling on, the next screens' thumbnails find their pictures decoded: those below, then
    // those above, a list's height of each.
    const int span = last - first + 1;
    std::vector<CMetaMPage*> next;
    auto addPending = [&](int position) {
        if (IsPending(ImageAt(position))) {
            if (CMetaMPage* screen = list->ScreenAt(position)) {
                next.push_back(screen);
            }
        }
    };
    for (int i = last + 1; i <= last + span && i < list->GetItemCount(); ++i) {
        addPending(i);
    }
    for (int i = first - 1; i >= first - span && i >= 0; --i) {
        addPending(i);
    }
    DecodePicturesAhead(next);
}

// Starts from an image index, where RenderThumbAt() wants a position. The two differ once items
// have been inserted, moved or deleted, so the list is searched.
void LeftPane::RenderThumbImage(int image) {
    CDragDropListCtrl* list = ThumbList();
    if (list == nullptr || !IsPending(image)) {
        return;
    }
    for (int i = 0; i < list->GetItemCount(); ++i) {
        if (ImageAt(i) == image) {
            RenderThumbAt(i);
            return;
        }
    }
}

// A picture whose drawing failed also counts as drawn, because its pending mark is gone. A
// position outside the list does not.
bool LeftPane::IsThumbDrawn(int position) {
    const int image = ImageAt(position);
    return image >= 0 && !IsPending(image);
}

void LeftPane::DeleteAllThumbItems() {
    if (CDragDropListCtrl* list = ThumbList()) {
        list->DeleteAllItems();
    }
}

// Lists the screens again in the document's present order without drawing anything. Each screen
// keeps its image index, so its picture and its pending marks remain valid at the new position.
void LeftPane::RelistThumbs() {
    CKestrovaDoc* doc = Document();
    CDragDropListCtrl* list = ThumbList();
    if (doc == nullptr || list == nullptr) {
        return;
    }
    DeleteAllThumbItems();
    int position = 0;
    for (CMetaMPage* screen : RelistScreens(*doc)) {
        list->InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, position++, screen->GetOutlineKey(), 0, 0,
                         screen->GetIndex(), reinterpret_cast<LPARAM>(screen));
    }
    LabelThumbs();
    SetThumbIndex(FindThumbIndex(m_host.CurrentScreen()));
}

// Removes only the list item. Its picture stays in the image lists, so the indexes held by the
// other items still fit.
void LeftPane::DeleteThumbItem(int position) {
    CDragDropListCtrl* list = ThumbList();
    if (list != nullptr && position >= 0 && position < list->GetItemCount()) {
        list->DeleteItem(position);
    }
}

int LeftPane::FindThumbIndex(CMetaMPage* screen) {
    CDragDropListCtrl* list = ThumbList();
    if (screen == nullptr || list == nullptr) {
        return -1;
    }
    // The last known position is tried first; the full search follows only when another screen now
    // stands there.
    if (m_nThumbIndex >= 0 && m_nThumbIndex < list->GetItemCount() &&
        list->ScreenAt(m_nThumbIndex) == screen) {
        return m_nThumbIndex;
    }
    for (int i = 0; i < list->GetItemCount(); ++i) {
        if (list->ScreenAt(i) == screen) {
            return i;
        }
    }
    return -1;
}

CString LeftPane::ThumbCaptionOf(CMetaMPage* screen) {
    const int index = FindThumbIndex(screen);
    return index >= 0 ? ThumbList()->GetItemText(index, 0) : CString();
}

// Selects the item whose whole caption equals the text and makes its screen the host's current
// one. If none does, the list is left with no selection and the index at -1, while the host keeps
// its current screen.
int LeftPane::SelectThumbByCaption(const CString& text) {
    CDragDropListCtrl* list = ThumbList();
    if (list == nullptr) {
        return -1;
    }
    for (int i = 0; i < list->GetItemCount(); ++i) {
        list->SetItemState(i, 0, LVIS_SELECTED | LVIS_FOCUSED | LVIS_DROPHILITED);
    }
    LVFINDINFO find;
    find.flags = LVFI_STRING;
    find.psz = text.c_str();
    const int found = list->FindItem(&find, -1);
    if (found < 0) {
        SetThumbIndex(-1);
        return -1;
    }
    list->SetItemState(found, LVIS_SELECTED, LVIS_SELECTED);
    m_host.SetCurrentScreen(list->ScreenAt(found));
    SetThumbIndex(found);
    return found;
}

void LeftPane::ReplaceThumbImages(int position, CBitmap& small, CBitmap& large) {
    CDragDropListCtrl* list = ThumbList();
    if (list == nullptr || position < 0 || position >= list->GetItemCount()) {
        return;
    }
    LVITEM item;
    item.mask = LVIF_IMAGE;
    item.iItem = position;
    list->GetItem(&item);
    // The pictures handed in are finished, so both marks are dropped. Otherwise the item would be
    // drawn again over them at the next paint.
    if (IsPending(item.iImage)) {
        m_thumbPending[static_cast<std::size_t>(item.iImage)] = false;
    }
    if (item.iImage >= 0 && static_cast<std::size_t>(item.iImage) < m_largePending.size()) {
        m_largePending[static_cast<std::size_t>(item.iImage)] = false;
    }
    if (CImageList* images = list->GetImageList(LVSIL_NORMAL)) {
        images->Replace(item.iImage, &small, nullptr);
    }
    m_thumbsPage->m_largeImages.Replace(item.iImage, &large, nullptr);
    CRect bounds;
    if (list->GetItemRect(position, &bounds, LVIR_BOUNDS)) {
        list->InvalidateRect(&bounds, FALSE);
    }
}

// Draws both sizes at once instead of marking them pending, since LeaveCurrentScreen() hides the
// screen right afterwards. An index of -1 means the current screen has no thumbnail to update.
void LeftPane::UpdateCurrentThumb() {
    if (m_host.CurrentScreen() == nullptr || m_nThumbIndex == -1) {
        return;
    }
    CBitmap small;
    CBitmap large;
    if (RenderPictures(nullptr, small, large)) {
        ReplaceThumbImages(m_nThumbIndex, small, large);
    }
}

void LeftPane::UpdateThumb(CMetaMPage* screen) {
    if (screen == nullptr) {
        return;
    }
    const int position = FindThumbIndex(screen);
    const int image = ImageAt(position);
    if (image < 0 || static_cast<std::size_t>(image) >= m_thumbPending.size()) {
        return;
    }
    // Drawn again when next painted (or asked for): however often a change of the screen reports
    // itself before then, its thumbnail is drawn once.
    m_thumbPending[static_cast<std::size_t>(image)] = true;
    if (static_cast<std::size_t>(image) < m_largePending.size()) {
        // A large picture drawn now would soon be replaced; RenderThumbAt() sets this mark again
        // once the small one is drawn.
        m_largePending[static_cast<std::size_t>(image)] = false;
    }
    CDragDropListCtrl* list = ThumbList();
    CRect item;
    if (list->GetItemRect(position, &item, LVIR_BOUNDS)) {
        list->InvalidateRect(&item, FALSE);
    }
}

long LeftPane::ThumbnailsRendered() {
    return g_smallPicturesRendered;
}

CImageList* LeftPane::GetThumbImageList(int kind) {
    CDragDropListCtrl* list = ThumbList();
    return list != nullptr ? list->GetImageList(kind) : nullptr;
}

// Draws what is marked before returning, so a call can take time after many changes. The list
// still belongs to the page, and the caller must not delete it.
CImageList* LeftPane::LargeImageList() {
    RenderPendingLargePictures();
    return &m_thumbsPage->m_largeImages;
}

void LeftPane::LabelThumbs() {
    m_thumbsPage->LabelThumbs();
}
} // namespace kv::editor
