// The left pane's sheet: the thumbnails first, the page inset, the tab colours and the editor's
// keys typed on the sheet itself.
#include "editor/pane/PaneFixture.h"

#include "editor/pane/PropertySheetView.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/itemviews/TabCtrl.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/WindowStyles.h"

#include <gtest/gtest.h>

using kvtest::PaneTest;

namespace {
// Window rectangles are given in screen coordinates, so the page's is converted to the sheet's
// client coordinates before a test compares it with GetClientRect.
CRect PageRectInSheet(CPropertySheet& sheet) {
    CRect page;
    sheet.GetActivePage()->GetWindowRect(&page);
    sheet.ScreenToClient(&page);
    return page;
}
} // namespace

TEST_F(PaneTest, TheSheetShowsTheThumbnailsFirstAndKeepsThePageInsetWhenResized) {
    Add("1");
    OpenCourse();
    auto* sheet = dynamic_cast<CPropertySheetView*>(pane->Sheet());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetActiveIndex(), kv::editor::kThumbnailPage);
    // The course tree is not the active page here, so a window handle shows that its page was
    // created without being activated by the test.
    EXPECT_NE(sheet->PageAt(kv::editor::kCourseTreePage)->m_hWnd, nullptr);
    // After the first, each size makes one side larger and the other smaller than before, so an
    // inset kept from the previous layout would show.
    for (CSize size : {CSize(240, 520), CSize(310, 400), CSize(180, 700)}) {
        sheet->MoveWindow(0, 0, size.cx, size.cy);
        for (int page : {kv::editor::kCourseTreePage, kv::editor::kThumbnailPage}) {
            sheet->SetActivePage(page);
            CRect client;
            sheet->GetClientRect(&client);
            const CRect inner = PageRectInSheet(*sheet);
            // The page leaves 24 pixels for the tabs at the top and 5 on the other sides: a client
            // area of 240 x 520 gives (5, 24, 235, 515).
            EXPECT_EQ(inner, CRect(5, 24, client.right - 5, client.bottom - 5)) << size.cx << "x" << size.cy;
            CRect strip;
            sheet->GetTabControl()->GetWindowRect(&strip);
            sheet->ScreenToClient(&strip);
            EXPECT_EQ(strip, client);
        }
    }
}

TEST_F(PaneTest, TheActiveTabIsWhiteAndTheOtherInTheWindowColour) {
    Add("1");
    OpenCourse();
    auto* sheet = dynamic_cast<CPropertySheetView*>(pane->Sheet());
    ASSERT_NE(sheet, nullptr);
    auto* tabs = static_cast<CMFCTabCtrl*>(sheet->GetTabControl());
    const COLORREF other = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(tabs->GetTabBkColor(kv::editor::kThumbnailPage), RGB(255, 255, 255));
    EXPECT_EQ(tabs->GetTabBkColor(kv::editor::kCourseTreePage), other);
    sheet->SetActivePage(kv::editor::kCourseTreePage);
    EXPECT_EQ(tabs->GetTabBkColor(kv::editor::kThumbnailPage), other);
    EXPECT_EQ(tabs->GetTabBkColor(kv::editor::kCourseTreePage), RGB(255, 255, 255));
}

TEST_F(PaneTest, EditorKeysTypedOnTheSheetReachTheView) {
    Add("1");
    OpenCourse();
    CPropertySheet* sheet = pane->Sheet();
    struct Case {
        UINT key;
        UINT modifiers;
        bool forwarded;
    };
    // F12 is listed with and without Control because the modifier decides: Ctrl+F12 goes on to the
    // view, plain F12 does not.
    const Case cases[] = {
        {VK_F3, kv::ui::kControl, true},
        {VK_F10, kv::ui::kControl, true},
        {VK_F12, kv::ui::kControl, true},
        {'C', kv::ui::kControl, true},
        {'V', kv::ui::kControl, true},
        {VK_F1, 0, true},
        {VK_F5, 0, true},
        {VK_F6, 0, true},
        {VK_F2, 0, false},
        {VK_F12, 0, false},
        {'X', kv::ui::kControl, false},
        {'A', 0, false},
    };
    for (const Case& c : cases) {
        // The window collects the keys of every case, so without clearing, a key from the row
        // before would fail the exact comparison below.
        window.keys.clear();
        kv::ui::SimulateKey(sheet, c.key, c.modifiers);
        EXPECT_EQ(window.keys, c.forwarded ? std::vector<UINT>{c.key} : std::vector<UINT>{}) << c.key;
    }
}
