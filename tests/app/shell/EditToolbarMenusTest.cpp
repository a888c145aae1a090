// The Edit toolbar's drop-down menus in the running program open at the toolbar: above it where
// the frame docks it, at the bottom, and under it when it is docked at the top; at the pointer
// while the toolbar is hidden.
#include "ShellFixture.h"

#include "app/frame/MainFrame.h"
#include "app/frame/ShellIds.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/pane/EditToolbarPlace.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/EditFrmVw.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/menus/Menu.h"

#include <functional>
#include <vector>

namespace kvtest {
namespace {
// Keeps the item count of each popup opened and chooses nothing.
UINT CountItems(CMenu& menu, void* context) {
    static_cast<std::vector<int>*>(context)->push_back(menu.GetMenuItemCount());
    return 0;
}

struct Opened {
    int items = -1;
    CPoint at;
};
Opened Open(const std::function<void()>& open) {
    std::vector<int> counts;
    kv::ui::SetPopupMenuDriver(&CountItems, &counts);
    open();
    kv::ui::SetPopupMenuDriver(nullptr, nullptr);
    Opened o;
    if (counts.size() == 1) {
        o.items = counts.front();
        const POINT p = kv::ui::LastPopupMenuPoint();
        o.at = CPoint(p.x, p.y);
    }
    return o;
}

// Each menu with its opener, its item count, the toolbar item whose width is w, k, and the
// offset of its top above a bottom toolbar.
struct MenuCase {
    const char* what;
    std::function<void(CEditFrmVw&)> open;
    int items;
    int widthItem;
    int k;
    int offset;
};
std::vector<MenuCase> MenuCases() {
    return {
        {"screens", [](CEditFrmVw& v) { v.Inserts().OnAddScreens(); }, 2, 1, 1, 0},
        {"questions", [](CEditFrmVw& v) { v.Inserts().OnAddQuestion(); }, 11, 2, 1, 5},
        {"activities", [](CEditFrmVw& v) { v.Inserts().OnAddActivity(); }, 7, 3, 2, 5},
        {"table", [](CEditFrmVw& v) { v.Inserts().OnAddTableButton(); }, 4, 3, 3, 0},
        {"media", [](CEditFrmVw& v) { v.Inserts().OnAddMediaButton(); }, 13, 5, 4, 0},
        {"graphic", [](CEditFrmVw& v) { v.Graphics().OnEditGraphic(); }, 8, 5, 5, 0},
        {"links", [](CEditFrmVw& v) { v.Inserts().OnAddLinkButton(); }, 3, 6, 6, 0},
    };
}

int ItemWidth(CMFCToolBar& bar, int index) {
    CRect item;
    bar.GetItemRect(index, &item);
    return item.Width();
}
} // namespace

class EditToolbarMenusTest : public ShellTest {
protected:
    // The Edit step shown (with its toolbar) and a screen holding a selected picture (the link menu's
    // target).
    CEditFrmVw* ShowEditView() {
        if (!Start()) {
            return nullptr;
        }
        CEditFrmVw* ev = m_app->m_pEditView;
        Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(kv::app::ID_STEP_EDIT, 0), 0); // the Edit step
        Pump();
        CKestrovaDoc& course = m_app->GetCourseDocument()->Course();
        auto* screen =
            new CMetaMPage(course.NextScreenId++, u"Screen", u"", u"", 0, u"1", kv::pt_document, -1);
        course.AddScreen(screen, nullptr, FALSE, FALSE);
        ev->PaneOps()->FillCourseTree();
        ev->SetCurrentPage(screen);
        auto* picture = new CComponentImage(ev->GetCanvas());
        screen->Components.AddTail(picture);
        ev->SelectComponent(picture);
        Pump();
        return ev;
    }
};

TEST_F(EditToolbarMenusTest, TheMenusOpenAboveTheToolbarTheFrameDocksAtTheBottom) {
    CEditFrmVw* ev = ShowEditView();
    ASSERT_NE(ev, nullptr);
    CMFCToolBar& bar = Frame()->m_wndEditBar;
    ASSERT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(kv::editor::GetEditToolbar(), &bar);
    CRect toolbar;
    bar.GetWindowRect(&toolbar);
    CRect frame;
    Frame()->GetWindowRect(&frame);
    ASSERT_GT(toolbar.Width(), 0);
    EXPECT_GT(toolbar.top, frame.CenterPoint().y); // docked at the bottom
    const int menuBar = GetSystemMetrics(SM_CYMENU);
    for (const MenuCase& c : MenuCases()) {
        const Opened o = Open([&] { c.open(*ev); });
        ASSERT_EQ(o.items, c.items) << c.what;
        EXPECT_EQ(o.at.x, toolbar.left + c.k * ItemWidth(bar, c.widthItem) + 5) << c.what;
        EXPECT_EQ(o.at.y, toolbar.top - c.items * menuBar + c.offset) << c.what;
    }
    ev->SelectComponent(nullptr);
}

TEST_F(EditToolbarMenusTest, TheMenusOpenUnderTheToolbarDockedAtTheTop) {
    CEditFrmVw* ev = ShowEditView();
    ASSERT_NE(ev, nullptr);
    CMFCToolBar& bar = Frame()->m_wndEditBar;
    bar.SetPaneStyle((bar.GetPaneStyle() & ~(CBRS_ALIGN_ANY | CBRS_BORDER_ANY)) | CBRS_TOP);
    Frame()->DockPane(&bar, AFX_IDW_DOCKBAR_TOP);
    Pump();
    CRect toolbar;
    bar.GetWindowRect(&toolbar);
    CRect frame;
    Frame()->GetWindowRect(&frame);
    EXPECT_LT(toolbar.bottom, frame.CenterPoint().y);
    for (const MenuCase& c : MenuCases()) {
        const Opened o = Open([&] { c.open(*ev); });
        ASSERT_EQ(o.items, c.items) << c.what;
        EXPECT_EQ(o.at.x, toolbar.left + c.k * ItemWidth(bar, c.widthItem) + 5) << c.what;
        EXPECT_EQ(o.at.y, toolbar.bottom) << c.what;
    }
    ev->SelectComponent(nullptr);
}

TEST_F(EditToolbarMenusTest, AMenuOpensAtThePointerWhileTheToolbarIsHiddenAndTheClosedFrameLetsGoOfIt) {
    CEditFrmVw* ev = ShowEditView();
    ASSERT_NE(ev, nullptr);
    Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(32890, 0), 0); // View, Edit toolbar: hidden
    Pump();
    ASSERT_FALSE(Frame()->m_wndEditBar.IsWindowVisible());
    const Opened o = Open([&] { ev->Inserts().OnAddQuestion(); });
    CPoint pointer;
    GetCursorPos(&pointer);
    EXPECT_EQ(o.at, pointer);
    ev->SelectComponent(nullptr);
    Stop();
    EXPECT_EQ(kv::editor::GetEditToolbar(), nullptr);
}
} // namespace kvtest
