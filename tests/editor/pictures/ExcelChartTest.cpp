// Spreadsheet charts on the screen, made in a real headless LibreOffice Calc: "Microsoft Excel
// chart" inserts the chart's picture with its workbook, and "Modify Excel chart..." reopens that
// workbook and puts a new picture in the old one's place.
#include "editor/windows/WindowFixture.h"

#include "dialogs/excelchart/ChartWorkbooks.h"
#include "dialogs/excelchart/DlgInsertExcelChart.h"
#include "document/MetaMPage.h"
#include "editor/PictureRules.h"
#include "editor/windows/PictureWindows.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/image/CxImage.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/ProcessTempFolder.h"
#include "shell/Scaling.h"
#include "support/TempDir.h"
#include "support/ToolCheck.h"

#include <cairo.h>

#include <cstdlib>
#include <filesystem>

namespace kvtest {
namespace {
namespace fs = std::filesystem;

void ChartPress(CDialog& d, int id) {
    d.GetDlgItem(id)->SendMessage(BM_CLICK);
    Pump();
}

// GetNext returns the object at the position and moves the position on, so the loop header has no
// step. The list's order is kept, and the first test relies on that when it takes the last picture
// as the new chart.
std::vector<CComponentImage*> ChartPictures(CMetaMPage* page) {
    std::vector<CComponentImage*> out;
    for (POSITION pos = page->Components.GetHeadPosition(); pos != nullptr;) {
        if (auto* picture = dynamic_cast<CComponentImage*>(page->Components.GetNext(pos))) {
            out.push_back(picture);
        }
    }
    return out;
}

class ExcelChartTest : public EditWindowTest {
protected:
    void SetUp() override {
        EditWindowTest::SetUp();
        // The base fixture may skip the test, but that does not leave this method, so it returns
        // before changing the environment or the clipboard.
        if (IsSkipped()) {
            return;
        }
        // The setting belongs to the whole process, so TearDown removes it again.
        setenv("KV_CALC_HEADLESS", "1", 1);
        // TearDown deletes the folder "Charts" in the process's temporary folder, so this name and
        // that path have to change together.
        Course().CourseName = u"Charts";
        kv::ui::SetClipboardBackend(std::make_shared<kv::ui::MemoryClipboard>());
    }
    void TearDown() override {
        kv::ui::SetClipboardBackend(nullptr);
        unsetenv("KV_CALC_HEADLESS");
        std::error_code ec;
        // The error code overload does not throw, so a folder that was never made does not disturb
        // the clean-up.
        fs::remove_all(kv::GetProcessTempFolder().ToUtf8() + "/Charts", ec);
        EditWindowTest::TearDown();
    }
    TempDir files;
};
} // namespace

TEST_F(ExcelChartTest, StartThenImportInsertsTheChartPictureWithItsWorkbook) {
    KV_REQUIRE_OR_SKIP(ChartToolsMissing());
    const std::string book = MakeChartWorkbook(files / "sales.xlsx", 1);
    ASSERT_FALSE(book.empty());
    const size_t before = ChartPictures(screen).size();

    // The answer is queued first because the command runs a modal dialog and returns only when
    // that has closed.
    kv::ui::QueueDialogHandler([&book](CDialog& d) {
        d.SetDlgItemText(IDC_CHART_OPEN_FILE, CString::FromUtf8(book));
        ChartPress(d, IDC_CHART_START);
        ChartPress(d, IDC_CHART_IMPORT);
    });
    view->Inserts().OnAddExcelChart();

    std::vector<CComponentImage*> pictures = ChartPictures(screen);
    ASSERT_EQ(pictures.size(), before + 1);
    CComponentImage* chart = pictures.back();
    EXPECT_TRUE(chart->m_bChartPicture);
    EXPECT_EQ(chart->GetChartWorkbookPath(), CString::FromUtf8(book));
    // The scroll position is added because objects are placed in page coordinates: the chart lands
    // at the same offset from the visible corner however far the canvas is scrolled.
    const CPoint scroll = Canvas()->GetScrollPosition();
    EXPECT_EQ(chart->GetRect().TopLeft(), CPoint(kv::ScaleX36() + scroll.x, kv::ScaleY60Plus32() + scroll.y));
    CxImage loaded;
    ASSERT_TRUE(loaded.Load(chart->GetImageFile()));
    EXPECT_GT(loaded.GetWidth(), 200u);
    // The rectangle takes the picture's own width, so the chart is inserted without scaling its
    // width.
    EXPECT_EQ(static_cast<int>(loaded.GetWidth()), chart->GetRect().Width());
    EXPECT_EQ(view->GetSelectedComponent(), chart);

    // Cancel inserts nothing.
    kv::ui::QueueDialogHandler([](CDialog& d) { ChartPress(d, IDCANCEL); });
    view->Inserts().OnAddExcelChart();
    EXPECT_EQ(ChartPictures(screen).size(), before + 1);
}

TEST_F(ExcelChartTest, ModifyReopensTheWorkbookAndReplacesThePictureAtTheWindowsSize) {
    KV_REQUIRE_OR_SKIP(ChartToolsMissing());
    const std::string book = MakeChartWorkbook(files / "stored.xlsx", 1);
    ASSERT_FALSE(book.empty());
    const std::string old = files / "old.png";
    // At 30 x 20 the old file is far smaller than the picture's 300 x 150 rectangle, so a new file
    // of the window's size cannot be mistaken for it.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 30, 20);
    cairo_surface_write_to_png(s, old.c_str());
    cairo_surface_destroy(s);
    auto* picture = AddOnScreen<CComponentImage>(CRect(100, 120, 400, 270));
    picture->SetImageFile(CString::FromUtf8(old));
    picture->m_bChartPicture = TRUE;
    picture->SetChartWorkbookPath(CString::FromUtf8(book));
    screen->ShowComponents();
    screen->SetThumbDirty(FALSE);
    Pump();
    auto* window = dynamic_cast<CWndImage*>(picture->GetWnd());
    ASSERT_NE(window, nullptr);
    // Measured before the command, since the new picture is expected in the size of the client
    // area and not in that of the old file.
    CRect client;
    window->GetClientRect(&client);

    // Set inside the handler; if no dialog opened, the expectations in it would not run and this
    // flag would be the one to tell.
    bool checked = false;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        auto& chart = static_cast<CDlgInsertExcelChart&>(d);
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, CString(u"Modify Excel chart"));
        EXPECT_EQ(d.GetDlgItemText(IDC_CHART_IMPORT), CString(u"Replace chart"));
        EXPECT_TRUE(chart.IsSpreadsheetRunning()) << "started at once on the stored workbook";
        EXPECT_EQ(d.GetDlgItemText(IDC_CHART_OPEN_FILE), CString::FromUtf8(book));
        checked = true;
        ChartPress(d, IDC_CHART_IMPORT);
    });
    window->SendMessage(WM_COMMAND, kv::editor::kModifyChartCommand, 0);
    EXPECT_TRUE(checked);

    EXPECT_NE(picture->GetImageFile(), CString::FromUtf8(old))
        << "the course's stored picture is not overwritten";
    CxImage loaded;
    ASSERT_TRUE(loaded.Load(picture->GetImageFile()));
    EXPECT_EQ(static_cast<int>(loaded.GetWidth()), client.Width());
    EXPECT_EQ(static_cast<int>(loaded.GetHeight()), client.Height());
    EXPECT_EQ(picture->GetChartWorkbookPath(), CString::FromUtf8(book));
    EXPECT_TRUE(screen->IsThumbDirty());
    EXPECT_EQ(picture->GetRect(), CRect(100, 120, 400, 270));
}
} // namespace kvtest
