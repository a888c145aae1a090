// The colour pop-up under scripted input: the messages of accept, cancel, release outside, the
// custom box with the colour dialog, the default box, and where it opens near the screen bottom.
#include "dialogs/controls/ColourPopup.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/itemviews/ImageList.h"
#include "platform/ui/testing/InputSimulation.h"
#include "support/ui/GuiTest.h"

#include <vector>

namespace {
// One message as the host window received it. The comparison takes in all three values, so lists
// of them can be checked for content and order at once.
struct Heard {
    UINT message;
    COLORREF colour;
    LPARAM lParam;
    bool operator==(const Heard& o) const {
        return message == o.message && colour == o.colour && lParam == o.lParam;
    }
};

// Stands in for the window that owns the pop-up and notes its three messages in the order they
// arrive.
class Host : public CWnd {
public:
    std::vector<Heard> heard;
    // Leaves out the colour changes reported on the way, so a test can check how the pop-up ended
    // without listing what the mouse passed over.
    std::vector<Heard> Ends() const {
        std::vector<Heard> ends;
        for (const Heard& h : heard) {
            if (h.message != UWM_COLOUR_CHANGED) {
                ends.push_back(h);
            }
        }
        return ends;
    }

protected:
    LRESULT Note(UINT m, WPARAM w, LPARAM l) {
        heard.push_back({m, static_cast<COLORREF>(w), l});
        return 0;
    }
    afx_msg LRESULT OnChanged(WPARAM w, LPARAM l) { return Note(UWM_COLOUR_CHANGED, w, l); }
    afx_msg LRESULT OnAccepted(WPARAM w, LPARAM l) { return Note(UWM_COLOUR_ACCEPTED, w, l); }
    afx_msg LRESULT OnCancelled(WPARAM w, LPARAM l) { return Note(UWM_COLOUR_CANCELLED, w, l); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Host, CWnd)
ON_MESSAGE(UWM_COLOUR_CHANGED, &Host::OnChanged)
ON_MESSAGE(UWM_COLOUR_ACCEPTED, &Host::OnAccepted)
ON_MESSAGE(UWM_COLOUR_CANCELLED, &Host::OnCancelled)
END_MESSAGE_MAP()

constexpr COLORREF kInitial = RGB(255, 0, 0); // "Red", cell 16

// Opens the pop-up over a visible host window. The host lives for the whole test, so a test that
// opens the pop-up twice has to clear its notes in between.
class ColourPopupTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, u"Editor", WS_OVERLAPPEDWINDOW, CRect(100, 100, 400, 200), nullptr, 0));
        host.ShowWindow(SW_SHOW);
        kvtest::Pump();
    }
    void TearDown() override {
        // A handler that a failed test left unused would otherwise answer a dialog of the next
        // test.
        kv::ui::ClearDialogHandlers();
        host.DestroyWindow();
        kvtest::Pump();
        kvtest::GuiTest::TearDown();
    }
    // The constructor already creates the window, so the handle can be read right after it. The
    // tests never delete the object, and they leave the pointer alone once the pop-up has closed;
    // Closed therefore asks by the handle kept here.
    CColourPopup* Open(CPoint at = CPoint(120, 140)) {
        auto* popup = new CColourPopup(at, kInitial, &host, u"No Fill", u"More Colors");
        handle = popup->m_hWnd;
        kvtest::Pump();
        return popup;
    }
    static CPoint Centre(const CRect& r) { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
    bool Closed() const { return !IsWindow(handle); }

    Host host;
    HWND handle = nullptr;
};
} // namespace

TEST_F(ColourPopupTest, MovingReportsAndReleasingInsideAccepts) {
    CColourPopup* popup = Open();
    ASSERT_NE(handle, nullptr);
    // With the mouse captured, the pop-up also hears of a release outside its own window, which
    // the cancel test relies on.
    EXPECT_EQ(CWnd::GetCapture(), popup);
    EXPECT_EQ(popup->FindCellFromColour(kInitial), 16);
    CPoint blue = Centre(popup->Layout().CellRect(13));
    // The move highlights the blue cell and reports it; the release then accepts what is
    // highlighted. No press of the button is needed first.
    kv::ui::SimulateMouse(popup, WM_MOUSEMOVE, blue);
    kv::ui::SimulateMouse(popup, WM_LBUTTONUP, blue);
    kvtest::Pump();
    EXPECT_TRUE(Closed());
    // The whole list is compared, so a repeated change or a second closing message would fail here
    // too.
    EXPECT_EQ(host.heard, (std::vector<Heard>{{UWM_COLOUR_CHANGED, RGB(0, 0, 255), 0},
                                              {UWM_COLOUR_ACCEPTED, RGB(0, 0, 255), 0}}));
}

TEST_F(ColourPopupTest, EscapeAndReleaseOutsideCancelWithTheInitialColour) {
    CColourPopup* popup = Open();
    // Highlights another cell first, so that the host has heard of a different colour. Cancelling
    // must then send the initial one, for the host to go back to.
    kv::ui::SimulateMouse(popup, WM_MOUSEMOVE, Centre(popup->Layout().CellRect(0)));
    kv::ui::SimulateKey(popup, VK_ESCAPE);
    kvtest::Pump();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(host.Ends(), (std::vector<Heard>{{UWM_COLOUR_CANCELLED, kInitial, 0}}));

    host.heard.clear();
    popup = Open();
    kv::ui::SimulateMouse(popup, WM_MOUSEMOVE, Centre(popup->Layout().CellRect(5)));
    // Negative coordinates lie left of and above the window, so no cell or box is hit.
    kv::ui::SimulateMouse(popup, WM_LBUTTONUP, CPoint(-40, -40));
    kvtest::Pump();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(host.Ends(), (std::vector<Heard>{{UWM_COLOUR_CANCELLED, kInitial, 0}}));
}

TEST_F(ColourPopupTest, DefaultBoxAcceptsClrDefaultWithFlag) {
    CColourPopup* popup = Open();
    CPoint box = Centre(popup->Layout().defaultBox);
    kv::ui::SimulateMouse(popup, WM_MOUSEMOVE, box);
    kv::ui::SimulateMouse(popup, WM_LBUTTONUP, box);
    kvtest::Pump();
    // The 1 in the last value marks the default box at acceptance; the change before it carries 0,
    // as it does for an ordinary cell.
    EXPECT_EQ(host.heard, (std::vector<Heard>{{UWM_COLOUR_CHANGED, CLR_DEFAULT, 0},
                                              {UWM_COLOUR_ACCEPTED, CLR_DEFAULT, 1}}));
}

TEST_F(ColourPopupTest, CustomBoxOpensTheColourDialog) {
    struct Case {
        bool ok;
        Heard end;
    } cases[] = {
        {false, {UWM_COLOUR_CANCELLED, kInitial, 0}},
        {true, {UWM_COLOUR_ACCEPTED, RGB(1, 2, 3), 0}},
    };
    for (const auto& c : cases) {
        host.heard.clear();
        COLORREF offered = 0;
        // Sets the new colour in both cases and varies the answer alone. After a refused dialog
        // the pop-up must ignore the changed request and send the initial colour. The handler
        // refers to locals of this loop, so it has to run before the iteration ends.
        kv::ui::QueueCommonDialogHandler([&](kv::ui::CommonDialogRequest& r) {
            offered = r.color;
            r.color = RGB(1, 2, 3);
            return c.ok;
        });
        CColourPopup* popup = Open();
        CPoint box = Centre(popup->Layout().customBox);
        kv::ui::SimulateMouse(popup, WM_MOUSEMOVE, box);
        kv::ui::SimulateMouse(popup, WM_LBUTTONUP, box);
        kvtest::Pump();
        EXPECT_TRUE(Closed());
        // The dialog has to start from the colour the pop-up was opened with.
        EXPECT_EQ(offered, kInitial);
        // The custom box's highlight reports the initial colour.
        ASSERT_FALSE(host.heard.empty());
        EXPECT_EQ(host.heard.front(), (Heard{UWM_COLOUR_CHANGED, kInitial, 0}));
        EXPECT_EQ(host.Ends(), (std::vector<Heard>{c.end})) << c.ok;
    }
}

TEST_F(ColourPopupTest, KeysWalkTheGridAndEnterAccepts) {
    CColourPopup* popup = Open();
    kv::ui::SimulateKey(popup, VK_DOWN); // nothing highlighted: first cell
    kv::ui::SimulateKey(popup, VK_UP);   // row 0 upward: the default box
    kv::ui::SimulateKey(popup, VK_UP);   // then the custom box
    kv::ui::SimulateKey(popup, VK_UP);   // then the last cell
    // Cells are numbered from 0, so 39 is the last of 40. Upwards the keys go round: first cell,
    // default box, custom box, last cell.
    EXPECT_EQ(popup->GetHighlighted(), 39);
    kv::ui::SimulateKey(popup, VK_RETURN);
    kvtest::Pump();
    // The last cell is white. The keys walked over other cells and boxes, so only the closing
    // message is compared.
    EXPECT_EQ(host.Ends(), (std::vector<Heard>{{UWM_COLOUR_ACCEPTED, RGB(255, 255, 255), 0}}));
}

TEST_F(ColourPopupTest, OpensAboveItsButtonNearTheScreenBottom) {
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    CRect hostRect;
    host.GetWindowRect(&hostRect);
    // Only 30 pixels are left below this point, too few for the pop-up to open downwards.
    CColourPopup* popup = Open(CPoint(120, screenHeight - 30));
    CRect rect;
    popup->GetWindowRect(&rect);
    // The pop-up moves up by its own height and that of its parent, so that it does not cover the
    // parent. With a screen of 768, a pop-up of 200 and a host of 100, the top is 738 - 200 - 100
    // = 438 and the bottom 638.
    EXPECT_EQ(rect.top, screenHeight - 30 - rect.Height() - hostRect.Height());
    EXPECT_LE(rect.bottom, screenHeight);
    kvtest::Screenshot(popup, "colour-popup");
    kv::ui::SimulateKey(popup, VK_ESCAPE);
    kvtest::Pump();
    EXPECT_TRUE(Closed());
}
