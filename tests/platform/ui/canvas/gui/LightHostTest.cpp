/*
 * Checks a host that keeps lightweight child windows on one real canvas: stacking, hit testing,
 * scrolling, and what is left of a widget once the host is gone. Each widget registers with the
 * host when constructed, and the tests then drive the widget and ask the host what lies at a
 * point. The scroll field is shared state: a test scrolls by assigning it.
 */
#include "platform/ui/canvas/LightHost.h"

#include "support/ui/GuiTest.h"

#include <wx/frame.h>

namespace {

class LightHostTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        // A skip in the base class does not end this override, so it must return itself; frame
        // then stays null, which TearDown allows for.
        if (IsSkipped()) {
            return;
        }
        frame = new wxFrame(nullptr, wxID_ANY, "host", wxPoint(0, 0), wxSize(400, 300));
        canvas = new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
        // The callback reads the field on each call, so a later assignment takes effect without
        // telling the host.
        host = std::make_unique<kv::ui::LightHost>(canvas, [this] { return scroll; });
    }
    void TearDown() override {
        // The host goes before the frame, because it was built on a canvas that the frame owns.
        host.reset();
        if (frame) {
            frame->Destroy();
        }
        kvtest::GuiTest::TearDown();
    }
    wxFrame* frame = nullptr;
    wxWindow* canvas = nullptr;
    CPoint scroll;
    std::unique_ptr<kv::ui::LightHost> host;
};

TEST_F(LightHostTest, WidgetCallsMoveShowAndOrderTheLightWindows) {
    auto* a = new kv::ui::LightWidget(*host, CRect(10, 10, 110, 110));
    auto* b = new kv::ui::LightWidget(*host, CRect(60, 60, 160, 160));
    EXPECT_FALSE(a->IsShown());
    EXPECT_EQ(host->HitTest(CPoint(80, 80)), nullptr); // hidden
    a->Show();
    b->Show();
    // (80, 80) lies in both squares, which overlap from 60 to 110, so the hit shows which one is
    // on top.
    EXPECT_EQ(host->HitTest(CPoint(80, 80)), b);
    a->Raise();
    EXPECT_EQ(host->HitTest(CPoint(80, 80)), a);
    EXPECT_EQ(host->BottomToTop(), (std::vector<kv::ui::LightWidget*>{b, a}));
    a->PlaceBelow(b);
    EXPECT_EQ(host->HitTest(CPoint(80, 80)), b);

    b->SetSize(200, 20, 50, 40);
    EXPECT_EQ(b->GetPosition(), wxPoint(200, 20));
    EXPECT_EQ(b->GetClientSize(), wxSize(50, 40));
    EXPECT_EQ(host->HitTest(CPoint(80, 80)), a);
    b->Enable(false);
    EXPECT_FALSE(b->IsEnabled());
    // The point is inside b's new rectangle, 200..250 by 20..60, so only being disabled explains
    // the miss.
    EXPECT_EQ(host->HitTest(CPoint(210, 30)), nullptr);
    b->Destroy();
    EXPECT_EQ(host->BottomToTop(), (std::vector<kv::ui::LightWidget*>{a}));
    a->Destroy();
}

TEST_F(LightHostTest, ScrollingCarriesTheLightWindows) {
    auto* a = new kv::ui::LightWidget(*host, CRect(100, 100, 150, 150));
    a->Show();
    scroll = CPoint(40, 30);
    // Positions are relative to the visible client area: 100 - 40 = 60 and 100 - 30 = 70.
    EXPECT_EQ(a->GetPosition(), wxPoint(60, 70));
    EXPECT_EQ(host->HitTest(CPoint(65, 75)), a);
    a->SetSize(0, 0, 10, 10); // placed at the client origin while scrolled
    scroll = CPoint(0, 0);
    EXPECT_EQ(a->GetPosition(), wxPoint(40, 30));
    const wxPoint screen = a->ClientToScreen(wxPoint(0, 0));
    EXPECT_EQ(screen, canvas->ClientToScreen(wxPoint(40, 30)));
    a->Destroy();
}

TEST_F(LightHostTest, WidgetsOutliveTheirHostSafely) {
    auto* a = new kv::ui::LightWidget(*host, CRect(0, 0, 10, 10));
    host.reset();
    EXPECT_EQ(a->Host(), nullptr);
    a->Show();
    a->SetSize(1, 1, 5, 5);
    a->Refresh();
    // Without a host the earlier SetSize leaves no trace, and the size reads as zero.
    EXPECT_EQ(a->GetSize(), wxSize(0, 0));
    a->Destroy();
}

} // namespace
