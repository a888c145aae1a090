// Tooltips (per control, per rectangle, asked from the owner, multi-line, wrapped to a width),
// the tooltips of a window's children from the string table, bitmap buttons with their four
// pictures, the feature pack's button colours and cursor, and the colour button's palette.
#include "platform/base/strings/StringTable.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/controls/ToolTip.h"
#include "platform/ui/controls/ToolkitFaces.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/testing/WindowCapture.h"
#include "support/ui/GuiTest.h"

#include <map>
#include <memory>
#include <vector>

namespace {
// Serves both as a control id and as the key of a string-table entry, which lets the parent answer
// a tip request with a resource id. It must fit in 16 bits for MAKEINTRESOURCE.
constexpr UINT IDC_FIRST = 22007; // "Topic No." in the string table below
constexpr kv::StringResource kTipTexts[] = {{IDC_FIRST, u"Topic No."}};
constexpr UINT IDC_SECOND = 301;
constexpr UINT IDC_COLOUR = 302;

// Makes an opaque bitmap of one colour. The default size of 24 by 16 is what the bitmap button
// test expects after SizeToContent, so changing it here breaks that check.
HBITMAP Solid(COLORREF c, int w = 24, int h = 16) {
    kv::gfx::BitmapPixels px;
    px.width = w;
    px.height = h;
    // Four bytes a pixel: 24 * 16 * 4 = 1536 for the default size. The cast comes first so that
    // the whole product is computed as size_t.
    px.bgra.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.bgra.size(); i += 4) {
        // The bytes go blue, green, red, alpha, the reverse of the RGB macro's arguments: RGB(0,
        // 0, 200) is stored as 200, 0, 0, 255.
        px.bgra[i] = GetBValue(c);
        px.bgra[i + 1] = GetGValue(c);
        px.bgra[i + 2] = GetRValue(c);
        px.bgra[i + 3] = 255;
    }
    return kv::gfx::CreateBitmapFromPixels(px);
}

// The parent window of the controls under test. It answers their tip requests and counts what it
// is told, so a test can check how often it was asked as well as the text shown.
class Host : public CWnd {
public:
    int asked = 0;
    int colourClicks = 0;
    COLORREF colourSeen = 0;
    // Not owned: the test points it at its own button before the first click. While it is null,
    // OnColour records 0.
    CMFCColorButton* colour = nullptr;

protected:
    // Tips of the children: the string-table text of the control's id; the tooltip control's
    // tool 7 gets a text of its own.
    afx_msg BOOL OnToolTipText(UINT, NMHDR* hdr, LRESULT* result) {
        auto* tip = reinterpret_cast<NMTTDISPINFO*>(hdr);
        // Counted before the answer is chosen, so a refused request counts as well.
        ++asked;
        *result = 0;
        // With this flag idFrom holds the child's window handle instead of a tool id, so the
        // control id has to be fetched from the window.
        if (tip->uFlags & TTF_IDISHWND) {
            auto child = reinterpret_cast<HWND>(hdr->idFrom);
            if (::GetDlgCtrlID(child) == static_cast<int>(IDC_FIRST)) {
                // The text field may carry a string resource id in place of a pointer; the tooltip
                // then loads the text itself.
                tip->lpszText = const_cast<LPTSTR>(MAKEINTRESOURCE(IDC_FIRST));
                return TRUE;
            }
            // FALSE leaves the request unanswered, and the child ends up with an empty tip.
            return FALSE;
        }
        if (hdr->idFrom == 7) {
            std::u16string text = u"Asked for";
            // The string is local and gone when the handler returns, so its characters go into the
            // structure's own buffer instead of being pointed to.
            std::copy(text.begin(), text.end(), tip->szText);
            return TRUE;
        }
        return FALSE;
    }
    afx_msg void OnColour() {
        // The colour is read during the notification itself, which proves that the button holds
        // the new colour before its parent hears of the choice.
        ++colourClicks;
        colourSeen = colour ? colour->GetColor() : 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Host, CWnd)
ON_NOTIFY_EX(TTN_NEEDTEXTW, 0, &Host::OnToolTipText)
ON_BN_CLICKED(IDC_COLOUR, &Host::OnColour)
END_MESSAGE_MAP()

class ButtonsAndTipsTest : public kvtest::GuiTest {
protected:
    // The base fixture is set up first and torn down last, so the window lives entirely within it.
    // A failed assertion here skips the test body, but TearDown still runs.
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        kv::AddStringTable(kTipTexts);
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, u"Buttons", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200), nullptr, 0));
        host.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // The window may be missing if its creation failed in SetUp.
        if (host.m_hWnd) {
            host.DestroyWindow();
        }
        // The menu driver and the bitmap loader are installed through free functions and would
        // outlast the test. The loader reads a map local to its test, so it must not stay behind.
        kv::ui::SetPopupMenuDriver(nullptr, nullptr);
        kv::gfx::SetBitmapResourceLoader(nullptr);
        kvtest::GuiTest::TearDown();
    }
    Host host;
};

// Counts line breaks plus one: "a\nb" gives 2 and an empty string gives 1.
int Lines(const CString& s) {
    int n = 1;
    for (int i = 0; i < s.GetLength(); ++i) {
        n += s[i] == u'\n' ? 1 : 0;
    }
    return n;
}
} // namespace

TEST_F(ButtonsAndTipsTest, TooltipsShowPerControlAndRectangleAndWrapToTheirWidth) {
    CButton first;
    CButton second;
    ASSERT_TRUE(first.Create(u"One", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &host, IDC_SECOND));
    ASSERT_TRUE(second.Create(u"Two", WS_CHILD | WS_VISIBLE, CRect(120, 10, 220, 40), &host, IDC_SECOND + 1));
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&host));
    tips.AddTool(&first, u"Opens the course\nfrom a file");
    EXPECT_EQ(kv::ui::ShownToolTip(&first), CString("Opens the course\nfrom a file"));

    // A width limit wraps long lines at word ends; nothing is lost.
    tips.SetMaxTipWidth(80);
    // Replaces the text of the existing tool, so the tool count further down does not grow.
    tips.UpdateTipText(u"Publishes the whole course for the web and for phones", &first);
    CString wrapped = kv::ui::ShownToolTip(&first);
    EXPECT_GT(Lines(wrapped), 2);
    CString joined = wrapped;
    // Turning each break back into a space must restore the sentence exactly. That holds only if
    // breaks replace the spaces between words and no word is split or dropped.
    joined.Replace(CString("\n"), CString(" "));
    EXPECT_EQ(joined, CString("Publishes the whole course for the web and for phones"));

    // Two rectangles of one window, one of them asked from the owner.
    CRect left(0, 0, 50, 30);
    // The rectangles meet at x = 50, which belongs to this one because a rectangle's right edge is
    // exclusive. The moves below use x = 10 and x = 70, well clear of the border.
    CRect right(50, 0, 100, 30);
    tips.AddTool(&second, u"Left half", &left, 6);
    // The callback value stands in for a text and makes the tooltip ask the owner when the tip is
    // needed. Id 7 is the one OnToolTipText answers.
    tips.AddTool(&second, LPSTR_TEXTCALLBACK, &right, 7);
    MSG move{};
    move.hwnd = second.m_hWnd;
    move.message = WM_MOUSEMOVE;
    move.lParam = MAKELPARAM(10, 10);
    // The message is built by hand and passed straight to the tooltip. The window and the client
    // position in lParam are what select the tool.
    tips.RelayEvent(&move);
    EXPECT_EQ(kv::ui::ShownToolTip(&second), CString("Left half"));
    move.lParam = MAKELPARAM(70, 10);
    tips.RelayEvent(&move);
    EXPECT_EQ(kv::ui::ShownToolTip(&second), CString("Asked for"));
    // One tool for the first button and two for the rectangles of the second: tools are counted by
    // window and id together, not by window.
    EXPECT_EQ(tips.GetToolCount(), 3);

    tips.Activate(FALSE);
    // Deactivating hides the text but keeps the tools, so activating again brings the tip back
    // without another AddTool.
    EXPECT_EQ(kv::ui::ShownToolTip(&first), CString(""));
    tips.Activate(TRUE);
    EXPECT_FALSE(kv::ui::ShownToolTip(&first).IsEmpty());
}

TEST_F(ButtonsAndTipsTest, ChildrenOfAWindowWithTooltipsAskItForTheirText) {
    CButton first;
    CButton second;
    ASSERT_TRUE(first.Create(u"One", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &host, IDC_FIRST));
    ASSERT_TRUE(second.Create(u"Two", WS_CHILD | WS_VISIBLE, CRect(120, 10, 220, 40), &host, IDC_SECOND));
    // No tooltip control is made here: the host's own tooltips serve its children, and the text
    // comes from OnToolTipText.
    host.EnableToolTips(TRUE);
    kv::ui::SimulateMouse(&first, WM_MOUSEMOVE, CPoint(5, 5));
    EXPECT_EQ(kv::ui::ShownToolTip(&first), CString("Topic No."));
    kv::ui::SimulateMouse(&second, WM_MOUSEMOVE, CPoint(5, 5));
    EXPECT_EQ(kv::ui::ShownToolTip(&second), CString(""));
    // One question for each child, including the second one, whose id has no text.
    EXPECT_EQ(host.asked, 2);
    host.EnableToolTips(FALSE);
}

TEST_F(ButtonsAndTipsTest, BitmapButtonsShowThePictureOfTheirState) {
    std::map<UINT, COLORREF> pictures = {
        {501, RGB(0, 0, 200)}, {502, RGB(200, 0, 0)}, {503, RGB(0, 150, 0)}, {504, RGB(90, 90, 90)}};
    static std::map<UINT, COLORREF>* s_pictures = nullptr;
    // Assigned apart from the declaration because a static is initialised only once, while the map
    // is new on each run of the test.
    s_pictures = &pictures;
    // The lambda captures nothing and reaches the map through the static pointer, so it can serve
    // as a plain function. Unknown ids give a null bitmap.
    kv::gfx::SetBitmapResourceLoader([](UINT id) -> HBITMAP {
        auto it = s_pictures->find(id);
        return it == s_pictures->end() ? nullptr : Solid(it->second);
    });
    CBitmapButton help;
    // The order is normal, pressed, focused, disabled. The pressed picture is loaded but not
    // checked below.
    ASSERT_TRUE(help.LoadBitmaps(501, 502, 503, 504));
    ASSERT_TRUE(
        help.Create(u"?", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 60, 60), &host, IDC_SECOND));
    // The button was created as a push button; the bitmap class switches it to owner-draw so that
    // it can paint the pictures itself.
    EXPECT_EQ(help.GetButtonStyle() & BS_TYPEMASK, static_cast<UINT>(BS_OWNERDRAW));
    help.SizeToContent();
    CRect rc;
    help.GetWindowRect(&rc);
    // The button shrinks from 50 by 50 to the size of its picture.
    EXPECT_EQ(rc.Size(), CSize(24, 16));
    EXPECT_EQ(kv::ui::GetWindowPixel(&help, CPoint(5, 5)), RGB(0, 0, 200));
    help.SetFocus();
    EXPECT_EQ(kv::ui::GetWindowPixel(&help, CPoint(5, 5)), RGB(0, 150, 0));
    help.EnableWindow(FALSE);
    // The button had the focus just before, yet the disabled picture is the one expected.
    EXPECT_EQ(kv::ui::GetWindowPixel(&help, CPoint(5, 5)), RGB(90, 90, 90));
}

TEST_F(ButtonsAndTipsTest, FeatureButtonsPaintTheirFaceAndTheColourButtonChoosesFromItsPalette) {
    CMFCButton browse;
    ASSERT_TRUE(browse.Create(u"Browse", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &host, IDC_SECOND));
    browse.SetFaceColor(RGB(250, 220, 120));
    browse.SetMouseCursorHand();
    browse.SetTooltip(u"Choose a file");
    EXPECT_EQ(kv::ui::GetWindowPixel(&browse, CPoint(6, 6)), RGB(250, 220, 120));
    kv::ui::SimulateMouse(&browse, WM_MOUSEMOVE, CPoint(20, 10));
    EXPECT_EQ(kv::ui::ShownToolTip(&browse), CString("Choose a file"));

    CMFCColorButton colour;
    // Must be set before the click below, or OnColour would record 0 instead of the chosen colour.
    host.colour = &colour;
    ASSERT_TRUE(colour.Create(u"", WS_CHILD | WS_VISIBLE, CRect(120, 10, 200, 40), &host, IDC_COLOUR));
    colour.EnableOtherButton(u"More");
    colour.SetColumnsNumber(10);
    colour.SetColor(RGB(255, 255, 255));
    EXPECT_EQ(kv::ui::GetWindowPixel(&colour, CPoint(20, 20)), RGB(255, 255, 255));
    // The palette offers the standard colours and "More"; picking red tells the parent.
    static CString s_lastItem;
    // The driver takes the user's place: it receives the popup menu and returns the id of the
    // chosen item, or 0 for none. It captures nothing, so the last item's text leaves it through a
    // static.
    kv::ui::SetPopupMenuDriver(
        [](CMenu& menu, void*) -> UINT {
            menu.GetMenuString(static_cast<UINT>(menu.GetMenuItemCount() - 1), s_lastItem, MF_BYPOSITION);
            for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
                CString text;
                menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
                // The entry is found by its text, so the test does not depend on where red stands
                // in the palette.
                if (text == CString("#FF0000")) {
                    return menu.GetMenuItemID(i);
                }
            }
            return 0U;
        },
        nullptr);
    kv::ui::SimulateClick(&colour, CPoint(30, 15));
    EXPECT_EQ(s_lastItem, CString("More"));
    // Exactly one notification: the earlier SetColor call did not count as a choice by the user.
    EXPECT_EQ(host.colourClicks, 1);
    EXPECT_EQ(host.colourSeen, RGB(255, 0, 0));
    EXPECT_EQ(colour.GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(kv::ui::GetWindowPixel(&colour, CPoint(20, 20)), RGB(255, 0, 0));
    // Closing the palette without a choice changes nothing and tells nobody.
    kv::ui::SetPopupMenuDriver([](CMenu&, void*) -> UINT { return 0; }, nullptr);
    kv::ui::SimulateClick(&colour, CPoint(30, 15));
    EXPECT_EQ(host.colourClicks, 1);
    EXPECT_FALSE(kvtest::Screenshot(&host, "feature_buttons").empty());
}

TEST_F(ButtonsAndTipsTest, APushButtonShowsWhenItHasTheKeyboardFocus) {
    CButton ok;
    CButton cancel;
    ASSERT_TRUE(ok.Create(u"OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 110, 40), &host, IDOK));
    ASSERT_TRUE(cancel.Create(u"Cancel", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(120, 10, 220, 40),
                              &host, IDCANCEL));
    // A stretch of the frame inside the face, along its top: where the focus ring runs.
    auto ring = [](CWnd& button) {
        // Samples 16 neighbouring pixels, x = 10 to 25, so the comparison does not hang on a
        // single pixel that might look alike with and without the focus.
        std::vector<COLORREF> pixels;
        for (int x = 10; x < 26; ++x) {
            pixels.push_back(kv::ui::GetWindowPixel(&button, CPoint(x, 3)));
        }
        return pixels;
    };
    // Moves the focus to the other button first, so that the reference pixels of OK are surely
    // taken without it.
    cancel.SetFocus();
    const std::vector<COLORREF> without = ring(ok);
    ok.SetFocus();
    EXPECT_NE(ring(ok), without);
    cancel.SetFocus();
    // Losing the focus must restore the frame exactly, leaving no trace of the ring.
    EXPECT_EQ(ring(ok), without);
}

// Push buttons of one size and state show the same face, which the toolkit draws once; a button
// in another state shows its own.
TEST_F(ButtonsAndTipsTest, PushButtonFacesOfOneStateAreDrawnOnceAndShowTheirState) {
    constexpr int kEach = 3;
    // Held by pointer so that the window objects keep their addresses while the vector grows.
    std::vector<std::unique_ptr<CButton>> buttons;
    for (int i = 0; i < kEach; ++i) {
        buttons.push_back(std::make_unique<CButton>());
        ASSERT_TRUE(buttons.back()->Create(u"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                           CRect(10, 10 + 40 * i, 110, 40 + 40 * i), &host, 500 + i));
    }
    // Pixels along the face's top edge, its middle and its bottom edge (no caption).
    auto face = [](CButton& button) {
        std::vector<COLORREF> pixels;
        for (int y : {1, 15, 28}) {
            // Six columns, x = 2, 18, 34, 50, 66 and 82, on three rows: 18 pixels of a face 100
            // wide and 30 high.
            for (int x = 2; x < 98; x += 16) {
                pixels.push_back(kv::ui::GetWindowPixel(&button, CPoint(x, y)));
            }
        }
        return pixels;
    };
    // The counter keeps running across drawings, so the checks compare differences and not totals.
    const long before = kv::ui::ToolkitFacesDrawn(kv::ui::ToolkitFace::PushButton);
    const std::vector<COLORREF> first = face(*buttons[0]);
    for (int i = 1; i < kEach; ++i) {
        EXPECT_EQ(face(*buttons[static_cast<size_t>(i)]), first) << i;
    }
    // At most one, not exactly one: the face may already have been drawn before this count began,
    // and then nothing new is needed.
    EXPECT_LE(kv::ui::ToolkitFacesDrawn(kv::ui::ToolkitFace::PushButton) - before, 1);
    buttons[1]->EnableWindow(FALSE);
    const long enabled = kv::ui::ToolkitFacesDrawn(kv::ui::ToolkitFace::PushButton);
    EXPECT_NE(face(*buttons[1]), first);
    // The enabled neighbour keeps its face, so drawing the disabled one has not replaced the
    // stored picture.
    EXPECT_EQ(face(*buttons[2]), first);
    EXPECT_LE(kv::ui::ToolkitFacesDrawn(kv::ui::ToolkitFace::PushButton) - enabled, 1);
}

// Check boxes and radio buttons of one state show the same mark, which the toolkit draws once.
TEST_F(ButtonsAndTipsTest, CheckMarksOfOneStateAreDrawnOnceAndShowTheirState) {
    constexpr int kEach = 3;
    std::vector<std::unique_ptr<CButton>> checks;
    std::vector<std::unique_ptr<CButton>> radios;
    for (int i = 0; i < kEach; ++i) {
        checks.push_back(std::make_unique<CButton>());
        ASSERT_TRUE(checks.back()->Create(u"Check", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX,
                                          CRect(10, 10 + 24 * i, 150, 30 + 24 * i), &host, 400 + i));
        radios.push_back(std::make_unique<CButton>());
        ASSERT_TRUE(radios.back()->Create(u"Radio", WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON,
                                          CRect(200, 10 + 24 * i, 340, 30 + 24 * i), &host, 410 + i));
    }
    // Pixels across the mark (the first 14 columns): along its middle row and column.
    auto mark = [](CButton& button) {
        std::vector<COLORREF> pixels;
        // Seven pixels along the middle row of a control 20 high, then five down the column at x =
        // 6.
        for (int x = 1; x < 14; x += 2) {
            pixels.push_back(kv::ui::GetWindowPixel(&button, CPoint(x, 10)));
        }
        for (int y = 4; y < 17; y += 3) {
            pixels.push_back(kv::ui::GetWindowPixel(&button, CPoint(6, y)));
        }
        return pixels;
    };
    // Adds both counters, so each limit below allows two drawings, one for the check box and one
    // for the radio button.
    auto marksDrawn = [] {
        return kv::ui::ToolkitFacesDrawn(kv::ui::ToolkitFace::CheckBox) +
               kv::ui::ToolkitFacesDrawn(kv::ui::ToolkitFace::Radio);
    };
    const long before = marksDrawn();
    const std::vector<COLORREF> check = mark(*checks[0]);
    const std::vector<COLORREF> radio = mark(*radios[0]);
    // Also shows that the samples really hit the marks: blank background would be the same for
    // both.
    EXPECT_NE(check, radio);
    for (int i = 1; i < kEach; ++i) {
        EXPECT_EQ(mark(*checks[static_cast<size_t>(i)]), check) << i;
        EXPECT_EQ(mark(*radios[static_cast<size_t>(i)]), radio) << i;
    }
    EXPECT_LE(marksDrawn() - before, 2);
    // A checked box shows another mark, drawn for its state.
    checks[1]->SetCheck(BST_CHECKED);
    radios[1]->SetCheck(BST_CHECKED);
    const long unchecked = marksDrawn();
    EXPECT_NE(mark(*checks[1]), check);
    EXPECT_NE(mark(*radios[1]), radio);
    // The box left unchecked still shows its old mark after its neighbour changed.
    EXPECT_EQ(mark(*checks[2]), check);
    EXPECT_LE(marksDrawn() - unchecked, 2);
}
