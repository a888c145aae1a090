// Printing a view through the print protocol: the program's print dialog chooses the PDF file,
// the view prints two pages, and the PDF's pages render with what the view drew.
#include "platform/ui/canvas/CanvasView.h"

#include "platform/base/system/MessageBox.h"
#include "platform/gfx/CDC.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/desktop/PdfProbe.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "support/TempDir.h"
#include "support/ui/GuiTest.h"

namespace {

// A view that logs each call of the print protocol in steps and draws something different on each
// page, so both the order of calls and the resulting pages can be checked.
class PagesView : public CCanvasView {
public:
    std::vector<std::string> steps;
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        steps.push_back("prepare");
        // Set before the dialog runs, because the dialog checks the page range entered against it.
        pInfo->SetMaxPage(2);
        // The result decides whether printing goes on; after a cancelled dialog none of the later
        // steps is called.
        return kv::ui::DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo* pInfo) override {
        steps.push_back("begin " + std::to_string(pInfo->GetMaxPage()));
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        steps.push_back("page " + std::to_string(pInfo->m_nCurPage));
        // A black square, one inch, an inch further right on each page.
        const int dpi = pDC->GetDeviceCaps(LOGPIXELSX);
        // At 300 dots per inch, page 1 has its box from 300 to 600 across and page 2 from 600 to
        // 900; both lie from 300 to 600 down.
        const int x = dpi * static_cast<int>(pInfo->m_nCurPage);
        CRect box(x, dpi, x + dpi, 2 * dpi);
        pDC->FillSolidRect(&box, RGB(0, 0, 0));
        pDC->TextOut(dpi, 3 * dpi, CString("Page ") + CString(std::to_string(pInfo->m_nCurPage).c_str()));
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { steps.push_back("end"); }
    // The view is a member of the fixture, so it must not delete itself when its window goes.
    void PostNcDestroy() override {}
};

class CanvasPrintTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        // A skip in the base SetUp does not stop this one, so it has to return before making
        // windows. TearDown makes the same check.
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(
            frame.CreateEx(0, nullptr, u"Print", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(view.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 380, 280), &frame, 1));
    }
    void TearDown() override {
        if (!IsSkipped()) {
            frame.DestroyWindow();
        }
        kvtest::GuiTest::TearDown();
    }
    // Answers the print dialog: the PDF printer, then the file name.
    void AnswerWithPdf(const std::string& path, std::function<void(CDialog&)> more = nullptr) {
        // Only queued here: the dialogs open later, inside the print command, so this must be
        // called first. The handlers capture by value because they run after this function has
        // returned.
        kv::ui::QueueDialogHandler([more](CDialog& d) {
            static_cast<CComboBox*>(d.GetDlgItem(IDC_PRINT_PRINTER))->SetCurSel(0);
            // Runs before the final OK, so a test can change the page range or provoke a refusal
            // first.
            if (more) {
                more(d);
            }
            d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        kv::ui::QueueCommonDialogHandler([path](kv::ui::CommonDialogRequest& r) {
            EXPECT_EQ(r.kind, kv::ui::CommonDialogRequest::FileSave);
            r.path = CString::FromUtf8(path);
            return true;
        });
    }
    kvtest::TempDir dir;
    CWnd frame;
    PagesView view;
};

TEST_F(CanvasPrintTest, TwoPagesToAPdfFile) {
    const std::string pdf = dir / "two pages.pdf";
    AnswerWithPdf(pdf);
    view.SendMessage(WM_COMMAND, ID_FILE_PRINT, 0); // File > Print
    EXPECT_EQ(view.steps, (std::vector<std::string>{"prepare", "begin 2", "page 1", "page 2", "end"}));
    ASSERT_EQ(kvtest::PdfPageCount(pdf), 2);
    for (int page : {1, 2}) {
        auto r = kvtest::RenderPdfPage(pdf, page, 20, dir / ("page" + std::to_string(page)));
        ASSERT_TRUE(r);
        // 210 mm is about 8.27 inches, or 165.4 dots, rounded up to 166.
        EXPECT_EQ(r->Width(), 166); // A4 portrait at 20 dots per inch
        // The page's box lies one inch further right on each page.
        const int boxX = 20 * page + 10;
        // At 20 dots per inch page 1's box spans 20 to 40 and page 2's 40 to 60, so boxX is the
        // middle, 30 or 50. The points 20 dots to either side are outside it; on page 2 the left
        // one is where page 1 had its box.
        EXPECT_EQ(r->Px(boxX, 30), 0u) << "page " << page;
        EXPECT_EQ(r->Px(boxX + 20, 30), 0xFFFFFFu);
        EXPECT_EQ(r->Px(boxX - 20, 30), 0xFFFFFFu);
    }
}

TEST_F(CanvasPrintTest, PageRangeAndBadInput) {
    kv::MessageBoxRecorder boxes;
    const std::string pdf = dir / "second.pdf";
    AnswerWithPdf(pdf, [](CDialog& d) {
        d.CheckRadioButton(IDC_PRINT_ALL, IDC_PRINT_CURRENT, IDC_PRINT_PAGES);
        d.SetDlgItemInt(IDC_PRINT_FROM, 2);
        d.SetDlgItemInt(IDC_PRINT_TO, 5); // beyond the last page: refused, the dialog stays open
        // This first OK is refused with a message. The range is then corrected, and the OK that
        // AnswerWithPdf clicks afterwards closes the dialog.
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        d.SetDlgItemInt(IDC_PRINT_TO, 2);
    });
    view.SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    ASSERT_EQ(boxes.Texts(), (std::vector<CString>{"Enter page numbers between 1 and 2."}));
    // The view still hears of 2 pages at the start, but only the chosen page is printed.
    EXPECT_EQ(view.steps, (std::vector<std::string>{"prepare", "begin 2", "page 2", "end"}));
    EXPECT_EQ(kvtest::PdfPageCount(pdf), 1);
}

TEST_F(CanvasPrintTest, CancelPrintsNothing) {
    kv::ui::QueueDialogHandler([](CDialog& d) { d.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK); });
    view.SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    EXPECT_EQ(view.steps, (std::vector<std::string>{"prepare"}));
    // No further dialog, such as the one for the file name, was opened after the cancel.
    EXPECT_EQ(kv::ui::UnansweredDialogCount(), 0);
}

TEST_F(CanvasPrintTest, SetupDialogChangesPaperAndOrientation) {
    CPrintDialog setup(TRUE);
    kv::ui::QueueDialogHandler([](CDialog& d) {
        static_cast<CComboBox*>(d.GetDlgItem(IDC_PRINT_PAPER))->SetCurSel(1); // Letter
        d.CheckRadioButton(IDC_PRINT_PORTRAIT, IDC_PRINT_LANDSCAPE, IDC_PRINT_LANDSCAPE);
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    ASSERT_EQ(setup.DoModal(), IDOK);
    EXPECT_EQ(setup.GetDevMode()->dmPaperSize, DMPAPER_LETTER);
    EXPECT_EQ(setup.GetDevMode()->dmOrientation, DMORIENT_LANDSCAPE);
    // Printer and output file are set in code, so the printer context can be created without
    // asking for a file name.
    setup.SetPrinter(CPrintDialog::kPdfPrinter);
    setup.SetOutputFile(CString::FromUtf8(dir / "letter.pdf"));
    auto dc = setup.CreatePrinterDC();
    ASSERT_TRUE(dc);
    // Letter paper on its side is 11 inches wide: 11 × 300 dots per inch = 3300. In portrait the
    // width would be smaller.
    EXPECT_EQ(dc->GetDeviceCaps(HORZRES), 3300);
}

} // namespace
