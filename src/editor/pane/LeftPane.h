// The Edit view's left pane: the course tree page and the thumbnail page in a two-tab sheet, the
// course-tree model they show, and the view's operations on them: filling the tree, inserting
// new screens into both panes, the special folders, the tree searches and moves, and building
// and refreshing the thumbnails. The Edit view owns one and answers its questions (LeftPaneHost).
#pragma once

#include "document/CourseTree.h"
#include "editor/pane/LeftPaneHost.h"
#include "editor/tree/TreeEdits.h"
#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

#include <memory>
#include <vector>

class CDragDropListCtrl;
class CDragDropTreeCtrl;
class CImageList;
class CPropPageThumbs;
class CPropPageTree;
class CPropertySheet;
class CWnd;

struct MSG;

namespace kv::editor {
class LeftPane;
// Tab or Shift+Tab pressed in a pane's control takes the focus to the view's next pane.
bool PassTabToNextPane(LeftPane* pane, const MSG& msg, CWnd& control);

class LeftPane : public TreeEditHost {
public:
    explicit LeftPane(LeftPaneHost& host);
    ~LeftPane() override;
    LeftPane(const LeftPane&) = delete;
    LeftPane& operator=(const LeftPane&) = delete;

    // Makes the sheet with both pages as a child of parent; both pages' windows exist afterwards.
    BOOL Create(CWnd* parent, const CRect& rect, UINT id);
    CPropertySheet* Sheet() const { return m_sheet.get(); }
    CPropPageTree& TreePage() { return *m_treePage; }
    CPropPageThumbs& ThumbsPage() { return *m_thumbsPage; }
    CDragDropTreeCtrl* TreeCtrl();
    CDragDropListCtrl* ThumbList();
    CourseTree& Tree() { return m_tree; }
    LeftPaneHost& Host() { return m_host; }
    CKestrovaDoc* Document() { return m_host.Document(); }

    // The view's place in the panes; every change is told to the host.
    CourseTree::Item* m_pCurrentItem = nullptr;
    int m_nThumbIndex = -1;
    void SetCurrentItem(CourseTree::Item* item);
    void SetThumbIndex(int index);
    // Takes the view's place (its tree item and thumbnail position) before an operation.
    void TakePlace(HTREEITEM item, int thumbIndex);
    // Gives the pages to a sheet the view owns (the view keeps them from then on).
    std::unique_ptr<CPropPageTree> ReleaseTreePage();
    std::unique_ptr<CPropPageThumbs> ReleaseThumbsPage();
    // Shows the tree model in the tree control (after every change of the model).
    void SyncTree();
    // As SyncTree, with only the item added (null: none) put into the tree control.
    void SyncTreeWith(CourseTree::Item* added);

    // Filling and insertion.
    void FillCourseTree();
    void AddScreenToPanes(CMetaMPage* screen);
    void UpdateScreenTreeItem(CMetaMPage* screen, BOOL complete);
    void OnNewScreen();
    // Leaves the current screen for a new one: re-renders a changed thumbnail, rebuilds the
    // background when it was the background screen, hides its objects.
    void LeaveCurrentScreen(BOOL renderChanged);
    // What follows every new screen: relabel, show, mark modified, renumber, lists, links.
    void FinishNewScreen(CMetaMPage* screen);
    void AddPopupsOnlyFolder();
    void AddGlossaryFolder();
    void AddFinalPerformanceScreens();
    BOOL InsertTopicContent();

    // Tree operations.
    BOOL CanAddScreenAtSelection();
    BOOL GetNewScreenId(CString& scratch, CString& newId);
    CString NextChildId(CourseTree::Item* item);
    CourseTree::Item* GetTreeItemOfScreen(CMetaMPage* screen);
    CourseTree::Item* SelectScreenByName(const CString& name);
    BOOL IsTreeAncestor(CMetaMPage* a, CMetaMPage* b);
    BOOL MoveTreeItem(CMetaMPage* moved, CMetaMPage* target);
    BOOL DeleteScreenTreeItem(CMetaMPage* screen);
    void UpdateTreeItemText();
    CourseTree::Item* InsertScreenAtTreeTop(CMetaMPage* screen);
    void ResetView();
    void ClearCourseTree();
    // Outline ids from the tree, publish ids before publishing.
    void NumberScreens();
    void AssignScreenIds(BOOL noMenu);
    // Renumbers, rebuilds the document's lists, relabels (after a change of the tree).
    void TreeChanged();

    // Thumbnails.
    void CreateThumbImageLists();
    void BuildThumbnails();
    void RelistThumbs();
    void DeleteAllThumbItems();
    void DeleteThumbItem(int position);
    int FindThumbIndex(CMetaMPage* screen);
    int SelectThumbByCaption(const CString& text);
    // Draws the thumbnail of what the canvas shows now.
    void UpdateCurrentThumb();
    // The screen's thumbnail is drawn again at the list's next paint: once, however often asked
    // before.
    void UpdateThumb(CMetaMPage* screen);
    // How many thumbnails this process has drawn (tests see what work a change did).
    static long ThumbnailsRendered();
    // A thumbnail is drawn when first seen and kept until its screen changes: these draw the ones
    // of list items first to last, or of one image, that are not drawn yet.
    void RenderSeenThumbs(int first, int last);
    void RenderThumbImage(int image);
    // Whether the thumbnail of the list item is drawn.
    bool IsThumbDrawn(int position);
    CImageList* GetThumbImageList(int kind);
    // The large pictures: those of the thumbnails drawn so far, each drawn when first asked for.
    CImageList* LargeImageList();
    void LabelThumbs();
    CString ThumbCaptionOf(CMetaMPage* screen);

    // TreeEditHost
    int ThumbIndexOf(CMetaMPage* screen) override { return FindThumbIndex(screen); }
    void LeaveComposition(CMetaMPage* screen) override { m_host.LeaveComposition(screen); }
    void ScreenDeleting(CMetaMPage* screen) override { m_host.ScreenDeleting(screen); }
    void DropCurrentScreen() override;
    void ScreenDeleted(CourseTree::Item* select, int thumbIndex) override;
    void RelabelThumbs() override { LabelThumbs(); }
    void UpdateMenuLinks() override { m_host.UpdateMenuLinks(); }
    void RebuildMainMenu(BOOL full) override { m_host.RebuildMainMenu(full, FALSE); }
    void TopicsChanged() override { m_host.TopicsChanged(); }

private:
    // Renders a screen (null: what the canvas shows) into the two thumbnail pictures, or one.
    BOOL RenderPictures(CMetaMPage* screen, CBitmap& small, CBitmap& large);
    BOOL RenderSmallPicture(CMetaMPage* screen, CBitmap& small);
    BOOL RenderLargePicture(CMetaMPage* screen, CBitmap& large);
    void RenderPendingLargePictures();
    void ReplaceThumbImages(int position, CBitmap& small, CBitmap& large);
    void RenderThumbAt(int position);
    int ImageAt(int position);
    bool IsPending(int image) const;
    // Adds a folder made by the document as the last top-level item.
    void AddTopLevelFolder(CMetaMPage* folder);

    LeftPaneHost& m_host;
    CourseTree m_tree;
    void PublishPlace();

    std::unique_ptr<CPropertySheet> m_sheet;
    std::unique_ptr<CPropPageTree> m_ownedTreePage;
    std::unique_ptr<CPropPageThumbs> m_ownedThumbsPage;
    CPropPageTree* m_treePage;
    CPropPageThumbs* m_thumbsPage;
    // By image: a blank stands in until the thumbnail is first seen.
    std::vector<bool> m_thumbPending;
    // By image: the small picture is drawn, the large one not yet.
    std::vector<bool> m_largePending;
};
} // namespace kv::editor
