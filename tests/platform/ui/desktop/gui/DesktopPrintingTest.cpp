/*
 * Tests printing in two stages: drawing pages into a PDF through a printer device context, then
 * handing that PDF to a printer of the print system. The job test prints to a file and reads it
 * back as a page count and rendered pixels, so it needs the poppler tools and a file printer.
 */
#include "platform/ui/desktop/DesktopPrinting.h"
#include "support/ToolCheck.h"

#include "platform/ui/desktop/PdfProbe.h"
#include "support/TempDir.h"
#include "support/ui/GuiTest.h"

#include <algorithm>

namespace {

// Two A4 pages, each with a black box whose place tells the page.
bool WriteTwoPages(const std::string& path) {
    DEVMODE mode;
    auto dc = kv::ui::CreatePdfPrinterDC(CString::FromUtf8(path), mode);
    // StartDoc reports failure with a negative value, as in GDI.
    if (!dc || dc->StartDoc(u"test") < 0) {
        return false;
    }
    for (int page = 0; page < 2; ++page) {
        dc->StartPage();
        // The box starts at 300 on the first page and at 1300 on the second, so their horizontal
        // ranges do not overlap.
        const int x = 300 + page * 1000;
        CRect box(x, 300, x + 600, 900);
        dc->FillSolidRect(&box, RGB(0, 0, 0));
        dc->EndPage();
    }
    return dc->EndDoc() > 0;
}

class DesktopPrinting : public kvtest::GuiTest {
protected:
    kvtest::TempDir dir;
};

TEST_F(DesktopPrinting, PaperAndOrientationSizeThePage) {
    DEVMODE mode;
    mode.dmPaperSize = DMPAPER_LETTER;
    mode.dmOrientation = DMORIENT_LANDSCAPE;
    auto dc = kv::ui::CreatePdfPrinterDC(CString::FromUtf8(dir / "letter.pdf"), mode);
    ASSERT_TRUE(dc);
    EXPECT_EQ(dc->GetDeviceCaps(HORZRES), 3300); // 11 inches at 300 dots
    // Letter is 8.5 inches on its short side, and 8.5 * 300 = 2550; landscape makes that the
    // height.
    EXPECT_EQ(dc->GetDeviceCaps(VERTRES), 2550);
    mode.dmPaperSize = 999;
    // An unknown paper size yields no device context instead of falling back to a default.
    EXPECT_FALSE(kv::ui::CreatePdfPrinterDC(CString::FromUtf8(dir / "x.pdf"), mode));
}

TEST_F(DesktopPrinting, FilePrinterOfThePrintSystemWritesTheJob) {
    const std::vector<CString> printers = kv::ui::EnumeratePrinters();
    const CString filePrinter = "Print to File";
    if (std::find(printers.begin(), printers.end(), filePrinter) == printers.end()) {
        KV_REQUIRE_OR_SKIP("the print system offers no file printer (GTK's file print backend, libgtk-3-0)");
    }
    const std::string spool = dir / "spool.pdf";
    ASSERT_TRUE(WriteTwoPages(spool));
    const std::string out = dir / "printed.pdf";
    DEVMODE mode;
    CString error;
    ASSERT_TRUE(kv::ui::SendPdfToPrinter(filePrinter, CString::FromUtf8(spool), mode, u"Two pages", error,
                                         CString::FromUtf8(out)))
        << error.ToUtf8();
    EXPECT_EQ(kvtest::PdfPageCount(out), 2);
    // 30 dpi is a tenth of the 300 the page was drawn at, so drawing coordinates divide by ten.
    auto second = kvtest::RenderPdfPage(out, 2, 30, dir / "p2");
    ASSERT_TRUE(second);
    // At 30 dpi the box of page 2 lies at x 130..190, y 30..90.
    EXPECT_EQ(second->Px(160, 60), 0u);
    // On page 1 this point would be inside the box, at 30..90, so white shows that the right page
    // was rendered.
    EXPECT_EQ(second->Px(60, 60), 0xFFFFFFu);
}

TEST_F(DesktopPrinting, UnknownPrinterIsReported) {
    CString error;
    // The PDF does not exist either, yet the message below names the printer, so that is the
    // failure a caller gets to see.
    EXPECT_FALSE(kv::ui::SendPdfToPrinter("No Such Printer", "/nonexistent.pdf", DEVMODE(), u"x", error));
    EXPECT_EQ(error, CString("The printer \"No Such Printer\" is not available."));
}

} // namespace
