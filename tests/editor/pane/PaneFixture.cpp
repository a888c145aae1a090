/*
 * Builds a left pane in a real window for each test and offers helpers that fill a course, read
 * the pane back as text and drive it with simulated mouse input. Tests add screens to the document
 * first and then call OpenCourse, which fills the tree before the thumbnails. The host answers the
 * pane from plain fields and logs its requests, while the window collects key codes. The name of
 * an item is the handle for finding it, and points computed from its label steer the drags.
 */
#include "editor/pane/PaneFixture.h"

#include "document/builders/DocumentBuilders.h"
#include "editor/pane/DragDropListCtrl.h"
#include "editor/pane/DragDropTreeCtrl.h"
#include "editor/pane/PropertySheetView.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/CoursePage.h"

namespace kvtest {
BEGIN_MESSAGE_MAP(KeyWindow, CWnd)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void KeyWindow::OnKeyDown(UINT nChar, UINT, UINT) {
    keys.push_back(nChar);
}

void PaneHost::ShowScreen(CMetaMPage* screen) {
    // The renderer is told too, so what it takes as shown matches the log.
    renderer.SetShownComponents(*screen);
    log.push_back("show " + screen->GetName().ToUtf8());
}

void PaneHost::HideScreen(CMetaMPage* screen) {
    log.push_back("hide " + screen->GetName().ToUtf8());
}

void PaneTest::SetUp() {
    ArtworkGuiTest::SetUp();
    kv::InstallDocumentBuilders();
    kv::SetCoursePageSize(kv::kBasePageWidth, kv::kBasePageHeight);
    views.editView = true;
    host.doc = &doc;
    host.window = &window;
    host.renderer.SetDocument(&doc);
    ASSERT_TRUE(window.CreateEx(0, nullptr, u"Pane", WS_OVERLAPPEDWINDOW, CRect(0, 0, 260, 560), nullptr, 0));
    window.ShowWindow(SW_SHOW);
    // The host must have its document and window by now, because the pane is built on it, and the
    // window must exist to be the parent in Create.
    pane = std::make_unique<kv::editor::LeftPane>(host);
    ASSERT_TRUE(pane->Create(&window, CRect(0, 0, 240, 520), 70002));
}

void PaneTest::TearDown() {
    // The pane goes first, while the window it sits in and the screens its items point to still
    // exist.
    pane.reset();
    window.DestroyWindow();
    doc.DeleteContents();
    ArtworkGuiTest::TearDown();
}

CMetaMPage* PaneTest::Add(const char* key, int type, List list, const char* name) {
    // Without a name the key serves as one. Screens go to the end of their list, so callers add
    // them in outline order.
    auto* s = new CMetaMPage(m_nextId++, name ? CString(name) : CString(key), u"", u"", 0, key, type, -1);
    (list == List::Main     ? doc.Screens
     : list == List::Popups ? doc.PopupScreens
                            : doc.GlossaryScreens)
        .AddTail(s);
    return s;
}

void PaneTest::AddFixtureCourse() {
    Add("1");
    Add("1_1");
    Add("1_2");
    Add("2");
    Add("3_1");
    // The document keeps a pointer to each special folder besides the list entry, so both are set.
    doc.PopupsFolderScreen = Add("P4", 7, List::Popups, "Popups Only");
    Add("P4_1", 2, List::Popups, "popup");
    doc.GlossaryFolderScreen = Add("G1", 9, List::Glossary, "Glossary");
    Add("G1_1", 2, List::Glossary, "term");
}

void PaneTest::OpenCourse() {
    pane->FillCourseTree();
    pane->BuildThumbnails();
}

namespace {
void ShapeOf(CTreeCtrl& tree, HTREEITEM first, std::string& out) {
    for (HTREEITEM i = first; i != nullptr; i = tree.GetNextSiblingItem(i)) {
        if (i != first) {
            out += " ";
        }
        out += tree.GetItemText(i).ToUtf8();
        // Brackets appear only around children: a root 1 with 1_1 and 1_2 gives "1[1_1 1_2]", a
        // leaf just its name.
        if (HTREEITEM child = tree.GetChildItem(i)) {
            out += "[";
            ShapeOf(tree, child, out);
            out += "]";
        }
    }
}

HTREEITEM Find(CTreeCtrl& tree, HTREEITEM first, const CString& name) {
    for (HTREEITEM i = first; i != nullptr; i = tree.GetNextSiblingItem(i)) {
        if (tree.GetItemText(i) == name) {
            return i;
        }
        // Depth first, so among equal names the first from the top wins. A leaf passes null down,
        // which ends the search there.
        if (HTREEITEM found = Find(tree, tree.GetChildItem(i), name)) {
            return found;
        }
    }
    return nullptr;
}
} // namespace

std::string PaneTest::TreeShape() {
    std::string out;
    ShapeOf(*pane->TreeCtrl(), pane->TreeCtrl()->GetRootItem(), out);
    return out;
}

std::vector<std::string> PaneTest::Captions() {
    std::vector<std::string> out;
    CDragDropListCtrl* list = pane->ThumbList();
    for (int i = 0; i < list->GetItemCount(); ++i) {
        out.push_back(list->GetItemText(i, 0).ToUtf8());
    }
    return out;
}

HTREEITEM PaneTest::ItemNamed(const char* name) {
    return Find(*pane->TreeCtrl(), pane->TreeCtrl()->GetRootItem(), CString(name));
}

CPoint PaneTest::IntoZone(HTREEITEM item) {
    CRect label;
    pane->TreeCtrl()->GetItemRect(item, &label, TRUE);
    // Two pixels inside the right edge, so the point still hits the label.
    return CPoint(label.right - 2, (label.top + label.bottom) / 2);
}

CPoint PaneTest::AfterZone(HTREEITEM item) {
    CRect label;
    pane->TreeCtrl()->GetItemRect(item, &label, TRUE);
    return CPoint(label.left + 1, (label.top + label.bottom) / 2);
}

void PaneTest::ShowTree() {
    pane->Sheet()->SetActivePage(kv::editor::kCourseTreePage);
}

void PaneTest::Drag(HTREEITEM from, CPoint to) {
    ShowTree();
    CDragDropTreeCtrl* tree = pane->TreeCtrl();
    // Starts on the item itself; the move and the release then share one point, so the feedback
    // and the drop are judged at the same place.
    tree->BeginItemDrag(from, AfterZone(from));
    kv::ui::SimulateMouse(tree, WM_MOUSEMOVE, to);
    kv::ui::SimulateMouse(tree, WM_LBUTTONUP, to);
}
} // namespace kvtest
