// The PDF edit window under the window system: the first page of a document made with the
// program's PDF context, 5 pixels inside the window, and the bar following the Edit dialog.
#include "editor/windows/WindowFixture.h"

#include "editor/EditorFixture.h"

#include "dialogs/media/MediaDialogIds.h"
#include "editor/windows/MediaWindows.h"
#include "editor/windows/PdfWindow.h"
#include "objects/media/ComponentPDF.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/desktop/PrintSetup.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/testing/InputSimulation.h"
#include "support/TempDir.h"

namespace kvtest {
namespace {
// One portrait page whose upper half is black.
bool WriteHalfBlackPage(const std::string& path) {
    DEVMODE mode;
    auto dc = kv::ui::CreatePdfPrinterDC(CString::FromUtf8(path), mode);
    if (!dc || dc->StartDoc(u"fixture") < 0) {
        return false;
    }
    dc->StartPage();
    const int width = dc->GetDeviceCaps(HORZRES);
    const int height = dc->GetDeviceCaps(VERTRES);
    CRect upper(0, 0, width, height / 2);
    dc->FillSolidRect(&upper, RGB(0, 0, 0));
    dc->EndPage();
    return dc->EndDoc() > 0;
}

bool IsDark(COLORREF c) {
    return GetRValue(c) < 60 && GetGValue(c) < 60 && GetBValue(c) < 60;
}
bool IsWhite(COLORREF c) {
    return GetRValue(c) > 240 && GetGValue(c) > 240 && GetBValue(c) > 240;
}

class PdfWindowTest : public EditWindowTest {
protected:
    void SetUp() override {
        EditWindowTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        ShowScreen(screen);
        fixture = (dir.path() / "half.pdf").string();
        ASSERT_TRUE(WriteHalfBlackPage(fixture));
    }
    // A PDF object at (10, 10, 400, 400) showing the fixture, with or without its bars; its window.
    CWndPDF* ShowFixture(BOOL toolbar, BOOL scrollbars) {
        auto* pdf = AddOnScreen<CComponentPDF>(CRect(10, 10, 400, 400));
        pdf->SetToolbar(toolbar);
        pdf->SetScrollbar(scrollbars);
        pdf->SetDocumentFile(CString::FromUtf8(fixture));
        pdf->Show();
        Pump();
        return dynamic_cast<CWndPDF*>(pdf->GetWnd());
    }
    TempDir dir;
    std::string fixture;
};

TEST_F(PdfWindowTest, TheFirstPageFillsTheViewerFivePixelsIn) {
    CWndPDF* window = ShowFixture(FALSE, FALSE);
    ASSERT_NE(window, nullptr);
    CPdfViewWnd* viewer = window->Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->GetDlgCtrlID(), static_cast<int>(CWndPDF::kViewerId));
    CRect viewerClient;
    viewer->GetClientRect(&viewerClient);
    EXPECT_EQ(viewerClient, CRect(0, 0, 380, 380));
    EXPECT_EQ(viewer->View().GetViewRect(), CRect(5, 5, 385, 385)) << "(5, 5) and 380 x 380";
    ASSERT_TRUE(viewer->View().HasDocument());

    // On the canvas the viewer starts at the object's corner + 5. The page is 380 high and
    // centred: its upper half black, its lower half white; the margin is the canvas's.
    CBitmap shown;
    RenderCanvas(shown);
    Screenshot(Canvas(), "pdf-window-first-page");
    EXPECT_TRUE(IsDark(Pixel(shown, 15 + 190, 15 + 60)));
    EXPECT_TRUE(IsWhite(Pixel(shown, 15 + 190, 15 + 300)));
    EXPECT_TRUE(IsDark(Pixel(shown, 15 + 190, 15 + 2))) << "the page starts at the viewer's top";
    EXPECT_FALSE(IsDark(Pixel(shown, 12, 12 + 60))) << "nothing is drawn in the margin";
}

TEST_F(PdfWindowTest, ClearingTheToolbarInEditHidesTheBar) {
    auto* pdf = AddOnScreen<CComponentPDF>(CRect(10, 10, 400, 400));
    pdf->SetToolbar(TRUE);
    pdf->SetScrollbar(TRUE);
    pdf->SetDocumentFile(CString::FromUtf8(fixture));
    pdf->Show();
    Pump();
    auto* window = dynamic_cast<CWndPDF*>(pdf->GetWnd());
    ASSERT_NE(window, nullptr);
    CPdfViewWnd* viewer = window->Viewer();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    CBitmap shown;
    RenderCanvas(shown);
    Screenshot(Canvas(), "pdf-window-with-bar");
    EXPECT_EQ(Pixel(shown, 15 + 370, 15 + 12), face) << "the bar spans the top";

    kv::ui::QueueDialogHandler([](CDialog& d) {
        d.CheckDlgButton(IDC_PDF_TOOLBAR, BST_UNCHECKED);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PDF_TOOLBAR, BN_CLICKED),
                      reinterpret_cast<LPARAM>(d.GetDlgItem(IDC_PDF_TOOLBAR)->m_hWnd));
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    window->SendMessage(WM_COMMAND, kv::editor::ID_MEDIA_EDIT, 0);
    Pump();
    EXPECT_FALSE(pdf->GetToolbar());
    EXPECT_FALSE(viewer->View().ToolbarShown());
    RenderCanvas(shown);
    Screenshot(Canvas(), "pdf-window-without-bar");
    EXPECT_NE(Pixel(shown, 15 + 370, 15 + 12), face) << "the page takes the bar's place";
    EXPECT_EQ(window->GetDocument(), CString::FromUtf8(fixture)) << "the chosen file is shown at once";
}

TEST_F(PdfWindowTest, APdfThatDoesNotLoadLeavesTheViewerEmpty) {
    auto* pdf = AddOnScreen<CComponentPDF>(CRect(10, 10, 400, 400));
    pdf->SetDocumentFile(CString::FromUtf8((dir.path() / "missing.pdf").string()));
    auto* window = dynamic_cast<CWndPDF*>(pdf->GetWnd());
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Viewer()->View().HasDocument());
    pdf->Show();
    Pump();
    EXPECT_TRUE(window->IsWindowVisible());
}

TEST_F(PdfWindowTest, TheScrollBarsScrollAPageLargerThanTheViewer) {
    CWndPDF* window = ShowFixture(FALSE, TRUE);
    ASSERT_NE(window, nullptr);
    CPdfViewWnd* viewer = window->Viewer();
    ASSERT_NE(viewer, nullptr);
    kv::media::PdfView& view = viewer->View();
    view.SetZoom(view.Zoom() * 3);
    viewer->Invalidate(TRUE);
    Pump();
    ASSERT_EQ(view.ScrollPosition(), CPoint(0, 0));
    const CPoint origin = view.GetViewRect().TopLeft();
    auto client = [&](const CRect& r, int dx, int dy) {
        return CPoint(r.left - origin.x + dx, r.top - origin.y + dy);
    };

    // A press in the track below the thumb scrolls down by the page area: near the area's foot
    // the page (three areas high, its upper half black) turns from black to white.
    const CRect track = view.VerticalTrack();
    const int foot = 15 + view.PageArea().bottom - origin.y - 20;
    CBitmap shown;
    RenderCanvas(shown);
    EXPECT_TRUE(IsDark(Pixel(shown, 15 + 100, foot)));
    kv::ui::SimulateClick(viewer, CPoint(track.left - origin.x + 3, track.bottom - origin.y - 3));
    Pump();
    EXPECT_EQ(view.ScrollPosition().y, view.PageArea().Height());
    RenderCanvas(shown);
    EXPECT_TRUE(IsWhite(Pixel(shown, 15 + 100, foot))) << "the page moved up by the area";

    // Dragging the horizontal thumb to the right scrolls right; the wheel scrolls back up.
    const CRect thumb = view.HorizontalThumb();
    kv::ui::SimulateMouse(viewer, WM_LBUTTONDOWN, client(thumb, 2, 2), MK_LBUTTON);
    kv::ui::SimulateMouse(viewer, WM_MOUSEMOVE, client(thumb, 62, 2), MK_LBUTTON);
    kv::ui::SimulateMouse(viewer, WM_LBUTTONUP, client(thumb, 62, 2));
    Pump();
    EXPECT_EQ(view.ScrollPosition().x, view.ScrollForThumbMove(false, 60));
    EXPECT_GT(view.ScrollPosition().x, 0);
    EXPECT_GT(view.HorizontalThumb().left, thumb.left);
    const int down = view.ScrollPosition().y;
    viewer->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_EQ(view.ScrollPosition().y, down - 40);
}
} // namespace
} // namespace kvtest
