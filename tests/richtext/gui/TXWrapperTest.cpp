// The rich-text control host as a window: its windows and ids, the events it passes on, and the
// content operations on a box of known height.
#include "richtext/TXWrapper.h"
#include "richtext/RichTextMessages.h"

#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/testing/WindowCapture.h"
#include "richtext/HostDialogs.h"
#include "support/ui/GuiTest.h"

namespace {

namespace rt = kv::richtext;

// Plays the parent text box and records what the host sends up to it. A recorded message adds one
// entry to both vectors and gets 0 as its answer, so it goes no further.
class TextBoxWindow : public CWnd {
public:
    std::vector<UINT> messages;
    std::vector<CPoint> points;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // A plain WM_LBUTTONDOWN is not in this list: the press is expected under
        // kSelectObjectMessage, and one passed on unchanged would go to CWnd unrecorded.
        if (message == rt::kSelectObjectMessage || message == WM_MOUSEMOVE || message == WM_LBUTTONUP ||
            message == WM_RBUTTONUP) {
            messages.push_back(message);
            // Mouse coordinates are signed 16-bit values packed into lParam. Without the cast to
            // short, a point one pixel left of the window would read as 65535 instead of -1.
            points.emplace_back(static_cast<short>(LOWORD(static_cast<DWORD>(lParam))),
                                static_cast<short>(HIWORD(static_cast<DWORD>(lParam))));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Builds the chain of frame, text box and host, then the ruler and text window inside the host, so
// that a parent exists before its child. What the host's two handlers report is collected in
// members that the tests read.
class HostWindow : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        // When the base class skips the test, no window is made; TearDown repeats the check before
        // it touches the frame.
        if (IsSkipped()) {
            return;
        }
        CRichEditCtrl::SetCaretBlinking(false);
        ASSERT_TRUE(frame.CreateEx(0, nullptr, u"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                   CRect(0, 0, 500, 400), nullptr, 0));
        ASSERT_TRUE(box.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(20, 20, 420, 320), &frame, 3));
        // The host starts at (10, 10) in the box, and the text window at y = 21 in the host. The
        // mouse positions expected below are sums of these offsets.
        ASSERT_TRUE(host.CreateWrapper(&box, CRect(10, 10, 310, 210), WS_VISIBLE));
        // The rectangle has no height: the ruler is expected to take its own, 21 pixels.
        ASSERT_TRUE(host.CreateRuler(CRect(0, 0, 300, 0), WS_VISIBLE));
        ASSERT_TRUE(host.CreateTextControl(CRect(0, 21, 300, 200), WS_VISIBLE));
        host.ResetMargins();
        host.SetTextChangedHandler([this] { ++changes; });
        host.SetRightButtonHandler([this](UINT flags, CPoint p) { rightClicks.emplace_back(flags, p); });
        kvtest::Pump();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // Destroying the frame destroys its child windows too, so the box and the host need no
            // call of their own.
            frame.DestroyWindow();
        }
        kvtest::GuiTest::TearDown();
    }
    CWnd frame;
    TextBoxWindow box;
    MyTXWrapper host;
    int changes = 0;
    std::vector<std::pair<UINT, CPoint>> rightClicks;
};

TEST_F(HostWindow, WindowsAndEvents) {
    EXPECT_EQ(host.GetDlgCtrlID(), 9995);
    EXPECT_EQ(host.TextWindow().GetDlgCtrlID(), 9999);
    EXPECT_EQ(host.Ruler().GetDlgCtrlID(), 9998);
    CRect ruler;
    host.Ruler().GetClientRect(&ruler);
    EXPECT_EQ(ruler.Height(), 21);
    EXPECT_FALSE(host.Ruler().IsWindowEnabled());
    EXPECT_TRUE(host.HasRuler());
    kvtest::Pump();
    kvtest::Screenshot(&host, "richtext-host");
    // Half an inch is 48 pixels at 96 dots per inch. The mark only has to differ from the face
    // colour, so its exact shade is left open.
    EXPECT_NE(kv::ui::GetWindowPixel(&host.Ruler(), CPoint(48, 17)), GetSysColor(COLOR_3DFACE))
        << "the ruler's half-inch mark";

    host.TextWindow().EnableWindow(TRUE);
    kv::ui::SimulateChars(&host.TextWindow(), "ab");
    EXPECT_EQ(host.GetTextLength(), 2);
    EXPECT_GE(changes, 1) << "changes reach the text box";

    box.messages.clear();
    kv::ui::SimulateMouse(&host.TextWindow(), WM_LBUTTONDOWN, CPoint(5, 5));
    kv::ui::SimulateMouse(&host.TextWindow(), WM_MOUSEMOVE, CPoint(7, 6), 0);
    kv::ui::SimulateMouse(&host.TextWindow(), WM_LBUTTONUP, CPoint(7, 6));
    ASSERT_EQ(box.messages.size(), 3u);
    EXPECT_EQ(box.messages[0], rt::kSelectObjectMessage);
    EXPECT_EQ(box.messages[1], static_cast<UINT>(WM_MOUSEMOVE));
    // (7, 6) in the text window becomes (17, 37) in the box: 10 across for the host, and 10 plus
    // the ruler's 21 down.
    EXPECT_EQ(box.points[1], CPoint(10 + 7, 10 + 21 + 6)) << "in the text box's coordinates";
    EXPECT_EQ(box.messages[2], static_cast<UINT>(WM_LBUTTONUP));

    kv::ui::SimulateMouse(&host.TextWindow(), WM_RBUTTONDOWN, CPoint(30, 8));
    ASSERT_EQ(rightClicks.size(), 1u);
    // 2 is MK_RBUTTON. The point below is relative to the host, so the ruler's 21 is added to y,
    // giving (30, 29), but not the host's own offset in the box.
    EXPECT_EQ(rightClicks[0].first, 2u);
    EXPECT_EQ(rightClicks[0].second, CPoint(30, 21 + 8));
}

TEST_F(HostWindow, FitAndMoveOverflowOnABoxOfKnownHeight) {
    kv::rtf::FixedMeasurer measurer(150);
    host.Control().SetMeasurer(&measurer);
    host.SetText("aaa\rbbb\rccc");
    EXPECT_FALSE(host.FitToContent()) << "two counted lines of 16 in 200 pixels";
    CString text;
    for (int i = 0; i < 20; ++i) {
        // The box can overflow only if SetText adds to the text that is there; a lone "\rline"
        // would leave it nearly empty.
        host.SetText("\rline");
    }
    EXPECT_TRUE(host.FitToContent());
    host.SplitOverflow(text);
    EXPECT_FALSE(text.IsEmpty());
    // Measured after SplitOverflow, so the drop checked below is the work of MoveOverflow: the
    // split hands out the overflow but leaves it in the control.
    const int before = host.GetTextLength();
    auto memory = std::make_shared<kv::ui::MemoryClipboard>();
    auto old = kv::ui::SetClipboardBackend(memory);
    EXPECT_TRUE(host.MoveOverflow());
    // Put back before the checks, so that a failing ASSERT cannot leave the memory clipboard
    // installed for later tests.
    kv::ui::SetClipboardBackend(old);
    EXPECT_LT(host.GetTextLength(), before);
    ASSERT_TRUE(memory->content.rtf.has_value());
    EXPECT_EQ(memory->content.rtf->rfind("{\\rtf", 0), 0u);
    // The measurer is a local of this test, while the control belongs to the fixture and outlives
    // it.
    host.Control().SetMeasurer(nullptr);
}

TEST_F(HostWindow, ListAndTableDialogsApplyToTheControl) {
    host.SetText("one\rtwo");
    host.Control().SetSel(0, -1);
    // Queued before the dialog is opened, because a modal call does not return until something has
    // closed it; the click on OK does that.
    kv::ui::QueueDialogHandler([](CDialog& d) {
        static_cast<CComboBox*>(d.GetDlgItem(IDC_TX_LIST_TYPE))->SetCurSel(2);
        // The combo index is not the stored format: entry 3 is read back as number format 6.
        static_cast<CComboBox*>(d.GetDlgItem(IDC_TX_NUMBER_FORMAT))->SetCurSel(3);
        d.SetDlgItemText(IDC_TX_START, CString("5"));
        d.SetDlgItemText(IDC_TX_POSITION, CString("36"));
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_TRUE(host.ListAttributesDialog());
    const auto list = kv::richtext::ReadListAttributes(host.Control());
    EXPECT_EQ(list.listType, kv::rtf::RichTextControl::kListNumbers);
    EXPECT_EQ(list.numberFormat, 6) << "upper-case roman";
    EXPECT_EQ(list.start, 5);
    // The dialog takes points and the control keeps twips, 20 to the point: 36 * 20 = 720.
    EXPECT_EQ(list.textPosition, 720);

    EXPECT_FALSE(host.TablePropertiesDialog()) << "no table at the caret: no dialog";
    ASSERT_TRUE(host.Control().InsertTable(2, 2, -1, 4));
    const long cell = host.Control().CellTextPosition(4, 1, 2);
    // An empty selection puts the caret inside table 4, which is what the dialog needs to open.
    host.Control().SetSel(cell, cell);
    kv::ui::QueueDialogHandler([](CDialog& d) {
        d.SetDlgItemText(IDC_TX_BORDER, CString("2"));
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_TRUE(host.TablePropertiesDialog());
    // The caret stands in cell (1, 2) but the border is read from (2, 1), so the new width must
    // reach beyond the caret's own cell.
    EXPECT_EQ(host.Control().GetCellAttribute(4, 2, 1, 6), 2);
}

} // namespace
