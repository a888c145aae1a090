// Tree and list views: items with data and images, selection through clicks, hit tests, in-place
// label editing with the parent's answer, owner-drawn rows, the icon view's positions, dragging.
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/itemviews/ListCtrl.h"
#include "platform/ui/itemviews/TreeCtrl.h"
#include "platform/ui/itemviews/TreeViewClass.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/testing/WindowCapture.h"
#include "support/ui/GuiTest.h"

#include <vector>

namespace {
constexpr UINT IDC_TREE = 101;
constexpr UINT IDC_LIST = 102;

// Two 16x16 pictures side by side: blue, then orange.
HBITMAP MakeStrip() {
    kv::gfx::BitmapPixels px;
    px.width = 32;
    px.height = 16;
    px.bgra.resize(32 * 16 * 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Rows follow each other without padding: the pixel at x = 16, y = 1 starts at byte
            // (32 + 16) * 4 = 192.
            std::uint8_t* p = &px.bgra[(static_cast<size_t>(y) * 32 + x) * 4];
            bool first = x < 16;
            // Stored as blue, green, red, alpha, so the left half is RGB(0, 60, 200) and the right
            // half RGB(255, 140, 0).
            p[0] = first ? 200 : 0;
            p[1] = first ? 60 : 140;
            p[2] = first ? 0 : 255;
            p[3] = 255;
        }
    }
    return kv::gfx::CreateBitmapFromPixels(px);
}

// The parent: takes a new tree label unless it is empty, any new list label; records what it hears.
class Host : public CWnd {
public:
    // Kept in order of arrival; one test compares the whole sequence.
    std::vector<CString> events;
    bool sawCancelledEdit = false;
    // -1 means no drag has started, since 0 is a valid item index.
    int dragItem = -1;
    HTREEITEM lastSelected = nullptr;
    UINT lastAction = 0;

protected:
    afx_msg void OnTreeSelChanged(NMHDR* hdr, LRESULT* result) {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(hdr);
        lastSelected = nm->itemNew.hItem;
        lastAction = nm->action;
        events.push_back(CString("tree selected"));
        *result = 0;
    }
    afx_msg void OnTreeEndEdit(NMHDR* hdr, LRESULT* result) {
        auto* nm = reinterpret_cast<NMTVDISPINFO*>(hdr);
        // A null text means the edit was cancelled, while an empty string means the user confirmed
        // an empty label. Both are refused below, but only the first sets the flag.
        if (!nm->item.pszText) {
            sawCancelledEdit = true;
        }
        *result = nm->item.pszText && nm->item.pszText[0] ? TRUE : FALSE;
    }
    afx_msg void OnTreeDelete(NMHDR* hdr, LRESULT*) {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(hdr);
        CString e;
        // For a deletion the notification describes the item in itemOld, and its data is what
        // identifies it here.
        e.Format("deleted %d", static_cast<int>(nm->itemOld.lParam));
        events.push_back(e);
    }
    afx_msg void OnListChanged(NMHDR* hdr, LRESULT*) {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(hdr);
        // The same notification also reports other state changes, such as the focus. Only the step
        // from unselected to selected is recorded, so each selection gives one event.
        if ((nm->uNewState & LVIS_SELECTED) && !(nm->uOldState & LVIS_SELECTED)) {
            CString e;
            e.Format("list selected %d", static_cast<int>(nm->lParam));
            events.push_back(e);
        }
    }
    // TRUE makes the list take the new label; it is given here without looking at the text.
    afx_msg void OnListEndEdit(NMHDR*, LRESULT* result) { *result = TRUE; }
    afx_msg void OnListBeginDrag(NMHDR* hdr, LRESULT*) {
        dragItem = reinterpret_cast<NMLISTVIEW*>(hdr)->iItem;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Host, CWnd)
ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, &Host::OnTreeSelChanged)
ON_NOTIFY(TVN_ENDLABELEDIT, IDC_TREE, &Host::OnTreeEndEdit)
ON_NOTIFY(TVN_DELETEITEM, IDC_TREE, &Host::OnTreeDelete)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIST, &Host::OnListChanged)
ON_NOTIFY(LVN_ENDLABELEDIT, IDC_LIST, &Host::OnListEndEdit)
ON_NOTIFY(LVN_BEGINDRAG, IDC_LIST, &Host::OnListBeginDrag)
END_MESSAGE_MAP()

class CommonControlsTest : public kvtest::GuiTest {
protected:
    // Creates the parent window and the two-picture image list. The window stays hidden until a
    // test shows it.
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, u"Course", WS_OVERLAPPEDWINDOW, CRect(0, 0, 460, 260), nullptr, 0));
        CBitmap strip;
        // The bitmap object takes ownership of the handle and frees it at the end of SetUp. The
        // image list keeps its own copy of the pixels.
        strip.Attach(kv::gdi::ToObj(MakeStrip()));
        images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 0);
        // Add returns the index of the first new image. The strip is 32 wide and the images 16, so
        // one call adds two.
        ASSERT_EQ(images.Add(&strip, CLR_NONE), 0);
        ASSERT_EQ(images.GetImageCount(), 2);
    }
    void TearDown() override {
        // One test destroys the window itself, so it may already be gone here.
        if (host.m_hWnd) {
            host.DestroyWindow();
        }
        images.DeleteImageList();
        kvtest::GuiTest::TearDown();
    }
    // Types a new label into the open edit and ends it with the key.
    static void Retype(CEdit* edit, const char* text, UINT key) {
        ASSERT_NE(edit, nullptr);
        edit->SetWindowText(CString(text));
        kv::ui::SimulateKey(edit, key);
    }
    static CPoint Centre(const CRect& r) { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

    Host host;
    CImageList images;
};
} // namespace

TEST_F(CommonControlsTest, TreeAndReportListHoldItemDataAndAreEditedInPlace) {
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                                TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS,
                            CRect(10, 10, 210, 240), &host, IDC_TREE));
    tree.SetImageList(&images, TVSIL_NORMAL);
    HTREEITEM course = tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, u"Course", 0,
                                       1, 0, 0, 100, TVI_ROOT, TVI_LAST);
    HTREEITEM topic2 = tree.InsertItem(u"Topic 2", 0, 1, course);
    // Inserted after Topic 2 but placed ahead of it by TVI_FIRST. The sibling checks below depend
    // on this order.
    HTREEITEM topic1 = tree.InsertItem(u"Topic 1", 0, 1, course, TVI_FIRST);
    HTREEITEM screen = tree.InsertItem(u"Screen 1.1", 1, 1, topic1);
    tree.SetItemData(topic1, 101);
    tree.SetItemData(topic2, 102);
    tree.SetItemData(screen, 111);
    // Both levels are opened so that the screen item counts as visible when the next visible item
    // is asked for.
    tree.Expand(course, TVE_EXPAND);
    tree.Expand(topic1, TVE_EXPAND);
    // The course, two topics and one screen.
    EXPECT_EQ(tree.GetCount(), 4u);
    EXPECT_EQ(tree.GetRootItem(), course);
    EXPECT_EQ(tree.GetChildItem(course), topic1);
    EXPECT_EQ(tree.GetNextSiblingItem(topic1), topic2);
    EXPECT_EQ(tree.GetParentItem(screen), topic1);
    EXPECT_EQ(tree.GetNextVisibleItem(topic1), screen);
    EXPECT_EQ(tree.GetItemData(topic2), 102u);
    EXPECT_TRUE(tree.ItemHasChildren(topic1));
    EXPECT_FALSE(tree.ItemHasChildren(topic2));

    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_EDITLABELS |
                                LVS_SHOWSELALWAYS | LVS_SINGLESEL,
                            CRect(220, 10, 450, 240), &host, IDC_LIST));
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list.SetImageList(&images, LVSIL_SMALL);
    list.InsertColumn(0, u"Name", LVCFMT_LEFT, 120);
    list.InsertColumn(1, u"Kind", LVCFMT_LEFT, 90);
    const char16_t* names[] = {u"Alpha", u"Beta", u"Gamma"};
    for (int i = 0; i < 3; ++i) {
        // The remainder picks the image: rows 0 and 2 get the blue picture, row 1 the orange one.
        list.InsertItem(i, names[i], i % 2);
        list.SetItemText(i, 1, i == 1 ? u"Question" : u"Screen");
        // The data is 200 plus the row, which makes it differ from the row index. A result of 201
        // in the events therefore proves that data was reported and not the position.
        list.SetItemData(i, static_cast<DWORD_PTR>(200 + i));
    }
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);
    EXPECT_EQ(list.GetColumnWidth(1), 90);
    EXPECT_EQ(list.GetItemText(1, 1), CString("Question"));
    LVFINDINFO find;
    // Searches by item data alone: 202 belongs to row 2.
    find.flags = LVFI_PARAM;
    find.lParam = 202;
    EXPECT_EQ(list.FindItem(&find), 2);
    host.ShowWindow(SW_SHOW);
    kvtest::Pump();

    // A click on a label selects the item; the parent hears which.
    CRect label;
    // TRUE asks for the rectangle of the label only, without the indent and the image, so its
    // centre is sure to hit the text.
    ASSERT_TRUE(tree.GetItemRect(topic2, &label, TRUE));
    UINT flags = 0;
    EXPECT_EQ(tree.HitTest(Centre(label), &flags), topic2);
    EXPECT_TRUE(flags & TVHT_ONITEMLABEL);
    kv::ui::SimulateClick(&tree, Centre(label));
    EXPECT_EQ(tree.GetSelectedItem(), topic2);
    EXPECT_EQ(host.lastSelected, topic2);
    EXPECT_EQ(host.lastAction, TVC_BYMOUSE);

    CRect row;
    ASSERT_TRUE(list.GetItemRect(1, &row, LVIR_BOUNDS));
    // The first column is 120 wide and the second 90, so an offset of 150 falls into the second
    // one.
    CPoint inKind(row.left + 150, (row.top + row.bottom) / 2);
    LVHITTESTINFO hit;
    hit.pt = inKind;
    EXPECT_EQ(list.SubItemHitTest(&hit), 1);
    EXPECT_EQ(hit.iSubItem, 1);
    kv::ui::SimulateClick(&list, inKind);
    // The click was on the second column, yet it selects the row, because full row selection is
    // switched on.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(list.GetItemState(1, LVIS_FOCUSED), LVIS_FOCUSED);
    POSITION pos = list.GetFirstSelectedItemPosition();
    EXPECT_EQ(list.GetNextSelectedItem(pos), 1);
    // The position becomes null after the last selected item, which ends the usual loop. With a
    // single selection that is after one step.
    EXPECT_EQ(pos, nullptr);

    // Tree labels: a new text is taken, an empty one is refused, Escape cancels.
    Retype(tree.EditLabel(topic2), "Topic Two", VK_RETURN);
    // The edit control exists only while a label is being edited.
    EXPECT_EQ(tree.GetEditControl(), nullptr);
    EXPECT_EQ(tree.GetItemText(topic2), CString("Topic Two"));
    Retype(tree.EditLabel(topic2), "", VK_RETURN);
    // The parent answered FALSE to the empty text, so the previous label stays.
    EXPECT_EQ(tree.GetItemText(topic2), CString("Topic Two"));
    Retype(tree.EditLabel(topic2), "Scrapped", VK_ESCAPE);
    EXPECT_TRUE(host.sawCancelledEdit);
    EXPECT_EQ(tree.GetItemText(topic2), CString("Topic Two"));
    // Three edits of the label have left the item's data untouched.
    EXPECT_EQ(tree.GetItemData(topic2), 102u);

    // List labels: the parent takes the text.
    Retype(list.EditLabel(1), "Beta 2", VK_RETURN);
    EXPECT_EQ(list.GetItemText(1, 0), CString("Beta 2"));
    EXPECT_EQ(list.GetItemData(1), 201u);

    // The drop highlight is separate from the selection. It is set for the screenshot and cleared
    // again with a null item.
    tree.SelectDropTarget(topic1);
    EXPECT_EQ(tree.GetDropHilightItem(), topic1);
    EXPECT_FALSE(kvtest::Screenshot(&host, "tree_and_list").empty());
    tree.SelectDropTarget(nullptr);
    EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
    // Row 1 carries 201. The event came from the click in its second column.
    EXPECT_NE(std::find(host.events.begin(), host.events.end(), CString("list selected 201")),
              host.events.end());
    // Destroys the parent and its child windows while the tree and list objects are still in
    // scope. TearDown then finds no window to destroy.
    host.DestroyWindow();
}

TEST_F(CommonControlsTest, TreeSelectionLeavesCollapsedAndDeletedBranches) {
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 200, 200),
                            &host, IDC_TREE));
    HTREEITEM a = tree.InsertItem(u"A");
    HTREEITEM b = tree.InsertItem(u"B");
    HTREEITEM a1 = tree.InsertItem(u"A1", a);
    HTREEITEM a2 = tree.InsertItem(u"A2", a);
    tree.SetItemData(a, 1);
    tree.SetItemData(b, 2);
    tree.SetItemData(a1, 11);
    tree.SetItemData(a2, 12);
    // Selecting an item in a closed branch opens it.
    tree.SelectItem(a2);
    // The parent item was never expanded explicitly; selecting its child did that.
    EXPECT_TRUE(tree.GetItemState(a, TVIS_EXPANDED) & TVIS_EXPANDED);
    tree.Expand(a, TVE_COLLAPSE);
    // The selected child is hidden by the collapse, so the selection moves up to the parent.
    EXPECT_EQ(tree.GetSelectedItem(), a);
    // Deleting the selected branch selects its next sibling; children go before their parent.
    host.events.clear();
    tree.DeleteItem(a);
    EXPECT_EQ(tree.GetSelectedItem(), b);
    // The selection moves to B before anything is deleted, so the parent is never told of a
    // selected item that no longer exists. Then come A1, A2 and last A itself.
    std::vector<CString> expected = {CString("tree selected"), CString("deleted 11"), CString("deleted 12"),
                                     CString("deleted 1")};
    EXPECT_EQ(host.events, expected);
    EXPECT_EQ(tree.GetCount(), 1u);
    // A stale handle is refused, not followed.
    EXPECT_EQ(tree.GetItemData(a1), 0u);
    // The handle belongs to a child deleted along with its parent. Reading its data gives 0 and
    // writing its text fails.
    EXPECT_FALSE(tree.SetItemText(a1, u"gone"));
    // Keys: Down moves, Left goes to the parent.
    HTREEITEM b1 = tree.InsertItem(u"B1", b);
    // Down moves among visible items only, so B must be open for B1 to be reached.
    tree.Expand(b, TVE_EXPAND);
    tree.SetFocus();
    kv::ui::SimulateKey(&tree, VK_DOWN);
    EXPECT_EQ(tree.GetSelectedItem(), b1);
    EXPECT_EQ(host.lastAction, TVC_BYKEYBOARD);
    // B1 has no children to close, so Left goes straight to its parent.
    kv::ui::SimulateKey(&tree, VK_LEFT);
    EXPECT_EQ(tree.GetSelectedItem(), b);
}

TEST_F(CommonControlsTest, TreeMeasuresALabelOnceForEachTextWeightAndFont) {
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 200, 300), &host, IDC_TREE));
    std::vector<HTREEITEM> items;
    for (int i = 0; i < 300; ++i) {
        items.push_back(tree.InsertItem(CString::Formatted(u"Screen %d", i + 1)));
    }
    tree.SelectItem(items[0]);
    // Reaches the control's own state behind the window handle, where the number of label
    // measurements is kept.
    kv::ui::TreeViewClass* view = kv::ui::TreeViewOf(tree.m_hWnd);
    ASSERT_NE(view, nullptr);
    // Taken after the items are inserted and the first one is selected, so that work is left out
    // of the comparison.
    const int measured = view->labelMeasurements;
    for (int i = 1; i < 60; ++i) {
        // Selects items 5, 10 and so on up to 295, far more rows than the control can show at
        // once. The selection therefore also travels through labels not yet in view.
        tree.SelectItem(items[static_cast<size_t>(i * 5)]);
    }
    EXPECT_EQ(view->labelMeasurements, measured) << "moving the selection measures no label again";

    // A new text, bold and a larger font each widen the label.
    auto width = [&](HTREEITEM item) {
        CRect label;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a lambda that returns
        // a value.
        EXPECT_TRUE(tree.GetItemRect(item, &label, TRUE));
        return label.Width();
    };
    // Each change is tried on an item of its own, 3, 4 and 5, so an earlier change cannot widen a
    // label measured later.
    const int plain = width(items[3]);
    tree.SetItemText(items[3], u"Screen 4, now with a much longer title");
    EXPECT_GT(width(items[3]), plain);
    const int normal = width(items[4]);
    tree.SetItemState(items[4], TVIS_BOLD, TVIS_BOLD);
    EXPECT_GT(width(items[4]), normal);
    const int small = width(items[5]);
    CFont large;
    // The size is in tenths of a point: 240 is 24 points.
    ASSERT_TRUE(large.CreatePointFont(240, u"Arial"));
    tree.SetFont(&large);
    // Nothing was changed on this item itself, so a stored width must be dropped when the font of
    // the whole control changes.
    EXPECT_GT(width(items[5]), small);
}

namespace {
// Rows painted by the control's owner-draw handler: even rows in one colour, odd in another.
class StripedList : public CListCtrl {
public:
    // Collects the row numbers in the order of painting. A row appears again each time it is
    // repainted.
    std::vector<UINT> drawn;
    void DrawItem(LPDRAWITEMSTRUCT dis) override {
        drawn.push_back(dis->itemID);
        // Fills the row and draws no text, so a pixel sampled from it shows the plain colour.
        dis->pDC->FillSolidRect(&dis->rcItem, dis->itemID % 2 ? RGB(0, 128, 0) : RGB(237, 243, 254));
    }
};
} // namespace

TEST_F(CommonControlsTest, OwnerDrawnRowsAreDrawnByTheControl) {
    StripedList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED, CRect(0, 0, 300, 200),
                            &host, IDC_LIST));
    list.InsertColumn(0, u"Word", LVCFMT_LEFT, 150);
    list.InsertColumn(1, u"Clue", LVCFMT_LEFT, 150);
    for (int i = 0; i < 4; ++i) {
        list.InsertItem(i, u"x");
    }
    host.ShowWindow(SW_SHOW);
    CRect second;
    ASSERT_TRUE(list.GetItemRect(1, &second, LVIR_BOUNDS));
    // The row spans both columns, 150 + 150.
    EXPECT_EQ(second.Width(), 300);
    // x = 250 lies in the second column, which shows that the handler paints the whole row and not
    // just its first cell. Row 1 is odd, hence green.
    EXPECT_EQ(kv::ui::GetWindowPixel(&list, CPoint(250, second.top + 2)), RGB(0, 128, 0));
    // Two pixels below row 1 is already row 2, which is even and gets the light colour.
    EXPECT_EQ(kv::ui::GetWindowPixel(&list, CPoint(250, second.bottom + 2)), RGB(237, 243, 254));
    EXPECT_NE(std::find(list.drawn.begin(), list.drawn.end(), 3u), list.drawn.end());
}

TEST_F(CommonControlsTest, IconViewKeepsPositionsAndStartsDrags) {
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON, CRect(0, 0, 300, 200), &host, IDC_LIST));
    list.SetImageList(&images, LVSIL_NORMAL);
    for (int i = 0; i < 3; ++i) {
        list.InsertItem(i, u"Screen", i % 2);
    }
    host.ShowWindow(SW_SHOW);
    CPoint p0;
    CPoint p1;
    ASSERT_TRUE(list.GetItemPosition(0, &p0));
    ASSERT_TRUE(list.GetItemPosition(1, &p1));
    EXPECT_GT(p1.x, p0.x); // laid out in a row
    // Moves the third item away from the automatic layout; reading the position back must give
    // exactly this point.
    EXPECT_TRUE(list.SetItemPosition(2, CPoint(40, 120)));
    CPoint p2;
    list.GetItemPosition(2, &p2);
    EXPECT_EQ(p2, CPoint(40, 120));
    CRect icon;
    list.GetItemRect(2, &icon, LVIR_ICON);
    EXPECT_EQ(list.HitTest(Centre(icon)), 2);
    list.SetHotItem(1);
    EXPECT_EQ(list.GetHotItem(), 1);
    // Pressing on an item and moving a few pixels starts a drag.
    kv::ui::SimulateMouse(&list, WM_LBUTTONDOWN, Centre(icon));
    kv::ui::SimulateMouse(&list, WM_MOUSEMOVE, Centre(icon) + CSize(12, 8));
    kv::ui::SimulateMouse(&list, WM_LBUTTONUP, Centre(icon) + CSize(12, 8));
    EXPECT_EQ(host.dragItem, 2);
    CPoint topLeft;
    // CreateDragImage returns a new image list that the caller has to delete, hence the owning
    // pointer.
    std::unique_ptr<CImageList> picture(list.CreateDragImage(2, &topLeft));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetImageCount(), 1);
    // The drag functions hand the picture and the moves to the drag-picture service.
    static std::vector<CString> s_calls;
    // The service is made of lambdas without captures, so what they record has to be static. The
    // list of calls is cleared before use because statics outlive a run of the test.
    static int s_width = 0;
    s_calls.clear();
    static const kv::ui::DragPictureService service = {
        [](const kv::gfx::BitmapPixels& p, CPoint hot) {
            s_width = p.width;
            // The hot spot must arrive unchanged from BeginDrag; any other value is logged as "?"
            // and fails the final comparison.
            s_calls.push_back(CString("begin ") + (hot == CPoint(-15, -15) ? "hot" : "?"));
            return true;
        },
        [](CWnd*, CPoint pt) {
            s_calls.push_back(pt == CPoint(50, 50) ? CString("enter") : CString("enter?"));
            return true;
        },
        [](CPoint pt) {
            s_calls.push_back(pt == CPoint(60, 70) ? CString("move") : CString("move?"));
            return true;
        },
        [](CWnd*) {
            s_calls.push_back(CString("leave"));
            return true;
        },
        [](bool) { return true; },
        [] { s_calls.push_back(CString("end")); }};
    // The service is passed by address, so it must live as long as it is installed; being static
    // ensures that.
    kv::ui::SetDragPictureService(&service);
    EXPECT_TRUE(picture->BeginDrag(0, CPoint(-15, -15)));
    EXPECT_TRUE(CImageList::DragEnter(&list, CPoint(50, 50)));
    EXPECT_TRUE(CImageList::DragMove(CPoint(60, 70)));
    // Still dragging after entering and moving: only EndDrag finishes it, while DragLeave just
    // takes the picture off the window.
    EXPECT_TRUE(kv::ui::ImageListDragging());
    CImageList::DragLeave(&list);
    CImageList::EndDrag();
    // Removes the service before the test ends so that later drags do not write into this test's
    // log.
    kv::ui::SetDragPictureService(nullptr);
    EXPECT_FALSE(kv::ui::ImageListDragging());
    EXPECT_GT(s_width, 16); // the icon and its label
    // The order matters as well: begin, enter, move, leave, end, each passed on exactly once.
    EXPECT_EQ(s_calls, (std::vector<CString>{CString("begin hot"), CString("enter"), CString("move"),
                                             CString("leave"), CString("end")}));
}
