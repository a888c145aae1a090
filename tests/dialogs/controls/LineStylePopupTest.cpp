// The line-width pop-up: each row reports its width, a release outside or before any row was hot
// cancels with the initial width.
#include "dialogs/controls/LineStylePopup.h"
#include "dialogs/layout/PopupLayout.h"
#include "platform/ui/testing/InputSimulation.h"
#include "support/ui/GuiTest.h"

#include <utility>
#include <vector>

namespace {
// Stands in as the pop-up's owner and records each answer as message and width. Keeping the
// message id is what separates an accepted width from a cancelled one, since both carry a number.
class Host : public CWnd {
public:
    std::vector<std::pair<UINT, int>> heard;

protected:
    afx_msg LRESULT OnAccepted(WPARAM w, LPARAM) {
        heard.emplace_back(UWM_LINE_WIDTH_ACCEPTED, static_cast<int>(w));
        return 0;
    }
    afx_msg LRESULT OnCancelled(WPARAM w, LPARAM) {
        heard.emplace_back(UWM_LINE_WIDTH_CANCELLED, static_cast<int>(w));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Host, CWnd)
ON_MESSAGE(UWM_LINE_WIDTH_ACCEPTED, &Host::OnAccepted)
ON_MESSAGE(UWM_LINE_WIDTH_CANCELLED, &Host::OnCancelled)
END_MESSAGE_MAP()

class LineStylePopupTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, u"Editor", WS_OVERLAPPEDWINDOW, CRect(100, 100, 400, 200), nullptr, 0));
        host.ShowWindow(SW_SHOW);
        kvtest::Pump();
    }
    void TearDown() override {
        host.DestroyWindow();
        kvtest::Pump();
        kvtest::GuiTest::TearDown();
    }
    CLineStylePopup* Open(int width = 3) {
        auto* popup = new CLineStylePopup(CPoint(120, 140), width, &host);
        // The window handle is copied while the pop-up is open, because the release of the button
        // closes it. Afterwards the tests ask about the handle and no longer touch the popup
        // pointer.
        handle = popup->m_hWnd;
        kvtest::Pump();
        return popup;
    }
    static CPoint RowPoint(int row) {
        // The 100 is the width of the pop-up, which the first test confirms, so x 50 is the middle
        // of the row.
        CRect r = kv::dialogs::LineRowRect(row, 100);
        return CPoint(50, (r.top + r.bottom) / 2);
    }
    Host host;
    HWND handle = nullptr;
};
} // namespace

TEST_F(LineStylePopupTest, EveryRowReportsItsWidth) {
    for (int row = 0; row < 10; ++row) {
        host.heard.clear();
        CLineStylePopup* popup = Open();
        CRect rect;
        popup->GetWindowRect(&rect);
        EXPECT_EQ(rect.Width(), 100);
        EXPECT_EQ(rect.Height(), 225);
        // The move makes the row hot and must come before the release; a release without it
        // cancels.
        kv::ui::SimulateMouse(popup, WM_MOUSEMOVE, RowPoint(row));
        kv::ui::SimulateMouse(popup, WM_LBUTTONUP, RowPoint(row));
        kvtest::Pump();
        EXPECT_FALSE(IsWindow(handle));
        // Rows count from 0 and widths from 1, so row 0 reports 1 and row 9 reports 10. Comparing
        // the whole vector also shows that one message is sent and no more.
        EXPECT_EQ(host.heard, (std::vector<std::pair<UINT, int>>{{UWM_LINE_WIDTH_ACCEPTED, row + 1}})) << row;
    }
}

TEST_F(LineStylePopupTest, ReleasesOutsideOrBeforeAnyRowCancel) {
    // The result depends on two things: whether the release is inside the 100 x 225 window and
    // whether a row was hot. The point 150, 20 is too far right, while 1, 224 is on the last pixel
    // line and still inside, so hot row 6 gives width 7.
    struct Case {
        bool hover;
        CPoint release;
        std::pair<UINT, int> heard;
    } cases[] = {
        {true, CPoint(150, 20), {UWM_LINE_WIDTH_CANCELLED, 3}}, // outside
        {false, RowPoint(5), {UWM_LINE_WIDTH_CANCELLED, 3}},    // inside, but no row was hot yet
        {true, CPoint(1, 224), {UWM_LINE_WIDTH_ACCEPTED, 7}},   // the border area, after row 6 was hot
    };
    for (const auto& c : cases) {
        host.heard.clear();
        // The initial width 3 differs from the 7 of the hovered row, so a cancel cannot be
        // mistaken for the hot row's width.
        CLineStylePopup* popup = Open(3);
        if (c.hover) {
            kv::ui::SimulateMouse(popup, WM_MOUSEMOVE, RowPoint(6));
        }
        kv::ui::SimulateMouse(popup, WM_LBUTTONUP, c.release);
        kvtest::Pump();
        EXPECT_FALSE(IsWindow(handle));
        EXPECT_EQ(host.heard, (std::vector<std::pair<UINT, int>>{c.heard}))
            << c.release.x << "," << c.release.y;
    }
}

TEST_F(LineStylePopupTest, Screenshot) {
    CLineStylePopup* popup = Open(4);
    kv::ui::SimulateMouse(popup, WM_MOUSEMOVE, RowPoint(7));
    kvtest::Pump();
    EXPECT_FALSE(kvtest::Screenshot(popup, "line-width-popup").empty());
    // A release outside closes the pop-up and reports the initial 4, although row 7 with width 8
    // was hot.
    kv::ui::SimulateMouse(popup, WM_LBUTTONUP, CPoint(-5, -5));
    kvtest::Pump();
    EXPECT_EQ(host.heard, (std::vector<std::pair<UINT, int>>{{UWM_LINE_WIDTH_CANCELLED, 4}}));
}
