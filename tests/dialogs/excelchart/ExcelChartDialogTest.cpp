// The chart dialog over a real, headless LibreOffice Calc: the picture of a workbook's chart on
// the clipboard after Import, the workbook saved where the dialog says, nothing saved on Cancel,
// a workbook without a chart kept open, and the messages when the spreadsheet cannot start.
#include "dialogs/excelchart/DlgInsertExcelChart.h"

#include "ChartWorkbooks.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/ProcessTempFolder.h"
#include "support/TempDir.h"
#include "support/ToolCheck.h"
#include "support/ui/GuiTest.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>

namespace {
namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The old value is copied before the variable is changed, since the pointer from getenv
        // may not survive a setenv.
        if (const char* old = std::getenv(name)) {
            m_old = old;
            m_had = true;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (m_had) {
            setenv(m_name, m_old.c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* m_name;
    std::string m_old;
    // Tells a variable that was set to an empty text from one that was not set: the first is
    // restored as empty, the second is removed again.
    bool m_had = false;
};

// The message is sent and not posted, so the button's handler has run before Pump deals with what
// it left in the queue. The control must exist in the dialog.
void Click(CDialog& d, int id) {
    d.GetDlgItem(id)->SendMessage(BM_CLICK);
    kvtest::Pump();
}
bool Enabled(CDialog& d, int id) {
    return d.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}

// Pixels that are neither white nor transparent: the chart's bars, axes and text.
int InkedPixels(const kv::gfx::BitmapPixels& p) {
    int n = 0;
    for (size_t i = 0; i + 3 < p.bgra.size(); i += 4) {
        // One colour channel below 200 is enough. Pure red counts because its blue and green are
        // 0, while a light grey of 210 does not.
        n += p.bgra[i] < 200 || p.bgra[i + 1] < 200 || p.bgra[i + 2] < 200;
    }
    return n;
}

class ExcelChartDialogTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        // A clipboard in memory stands in for the desktop's, so that the tests can set its content
        // and read it back directly.
        m_clipboard = std::make_shared<kv::ui::MemoryClipboard>();
        kv::ui::SetClipboardBackend(m_clipboard);
    }
    void TearDown() override {
        kv::ui::SetClipboardBackend(nullptr);
        kvtest::GuiTest::TearDown();
    }
    // DoModal does not return until the dialog closes, so the steps are queued beforehand and run
    // inside it. They have to end the dialog themselves, by Import or Cancel. An ASSERT that fails
    // in the steps leaves only the steps, not the test.
    int Run(CDlgInsertExcelChart& dlg, std::function<void(CDlgInsertExcelChart&)> steps) {
        kv::ui::QueueDialogHandler([&dlg, steps](CDialog&) { steps(dlg); });
        return static_cast<int>(dlg.DoModal());
    }
    std::string Temp() const { return kv::GetProcessTempFolder().ToUtf8(); }

    kvtest::ScopedHome m_home;
    // Holds for all tests of the fixture; a ScopedEnv inside a test can override it and puts this
    // value back at its end.
    ScopedEnv m_headless{"KV_CALC_HEADLESS", "1"};
    std::shared_ptr<kv::ui::MemoryClipboard> m_clipboard;
};
} // namespace

TEST_F(ExcelChartDialogTest, ImportPutsTheChartOfAnOpenedWorkbookOnTheClipboardAndSavesItInPlace) {
    KV_REQUIRE_OR_SKIP(kvtest::ChartToolsMissing());
    kvtest::TempDir files;
    const std::string book = kvtest::MakeChartWorkbook(files / "sales.xlsx", 1);
    ASSERT_FALSE(book.empty());
    // Placed there so that its absence after Import shows that the old content was replaced and
    // not added to.
    m_clipboard->content.text = CString(u"old clipboard");

    CDlgInsertExcelChart dlg;
    dlg.m_strOpenFile = CString::FromUtf8(book);
    const int result = Run(dlg, [](CDlgInsertExcelChart& d) {
        EXPECT_FALSE(Enabled(d, IDC_CHART_IMPORT));
        EXPECT_EQ(d.GetDlgItemText(IDC_CHART_IMPORT), CString(u"Import chart"));
        Click(d, IDC_CHART_START);
        ASSERT_TRUE(d.IsSpreadsheetRunning());
        EXPECT_FALSE(Enabled(d, IDC_CHART_START));
        EXPECT_TRUE(Enabled(d, IDC_CHART_IMPORT));
        EXPECT_TRUE(d.GetDlgItemText(IDC_CHART_SAVE_FILE).IsEmpty())
            << "an opened workbook needs no new name";
        // This click also closes the dialog: Run returns IDOK without any other button being
        // pressed.
        Click(d, IDC_CHART_IMPORT);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_FALSE(dlg.IsSpreadsheetRunning());
    EXPECT_EQ(dlg.m_strSaveFile, CString::FromUtf8(book)) << "the opened workbook holds the chart";
    ASSERT_TRUE(m_clipboard->content.picture.has_value());
    EXPECT_FALSE(m_clipboard->content.text.has_value()) << "the clipboard holds the chart alone";
    const kv::gfx::BitmapPixels& picture = *m_clipboard->content.picture;
    EXPECT_GT(picture.width, 200);
    EXPECT_GT(picture.height, 100);
    // At least a fiftieth of the picture must be inked, so a blank picture of the right size
    // fails. For 400 x 300 that means more than 2400 pixels.
    EXPECT_GT(InkedPixels(picture), picture.width * picture.height / 50) << "the chart is drawn";
    // The dialog object is still alive here, so the session folder has to go when the dialog
    // closes and not in the destructor.
    EXPECT_EQ(kvtest::CalcSessionFolders(Temp()), 0) << "the session's files are gone";
}

TEST_F(ExcelChartDialogTest, ANewWorkbookGetsATemporaryNameAndWithoutAChartTheSpreadsheetStaysOpen) {
    KV_REQUIRE_OR_SKIP(kvtest::ChartToolsMissing());
    kv::MessageBoxRecorder boxes;
    CDlgInsertExcelChart dlg;
    CString saveName;
    const int result = Run(dlg, [&](CDlgInsertExcelChart& d) {
        Click(d, IDC_CHART_START);
        ASSERT_TRUE(d.IsSpreadsheetRunning());
        saveName = d.GetDlgItemText(IDC_CHART_SAVE_FILE);
        // Shows that a running session does have a folder, which gives the count of 0 at the end
        // its meaning.
        EXPECT_EQ(kvtest::CalcSessionFolders(Temp()), 1);
        Click(d, IDC_CHART_IMPORT);
        // Import without a chart only reports it. The session goes on, and the button stays
        // enabled for another attempt.
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{CString(u"No chart was selected")});
        EXPECT_TRUE(d.IsSpreadsheetRunning()) << "the author can still make the chart";
        EXPECT_TRUE(Enabled(d, IDC_CHART_IMPORT));
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    // The folder's path goes into a pattern, so its special characters are escaped first:
    // "/tmp/a.b" becomes "/tmp/a\.b". In the replacement, $& stands for the matched character.
    const std::regex form(std::regex_replace(Temp(), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                          "/ExcelChart_-?[0-9]+\\.xlsx");
    EXPECT_TRUE(std::regex_match(saveName.ToUtf8(), form)) << saveName.ToUtf8();
    EXPECT_FALSE(dlg.IsSpreadsheetRunning());
    EXPECT_FALSE(m_clipboard->content.picture.has_value());
    EXPECT_EQ(kvtest::CalcSessionFolders(Temp()), 0);
}

TEST_F(ExcelChartDialogTest, CancelClosesTheSpreadsheetWithoutSaving) {
    KV_REQUIRE_OR_SKIP(kvtest::ChartToolsMissing());
    kvtest::TempDir files;
    const std::string book = kvtest::MakeChartWorkbook(files / "kept.xlsx", 1);
    ASSERT_FALSE(book.empty());
    // Read before the dialog opens the workbook, so that any write during the session would show
    // as a difference.
    const std::string before = kvtest::ReadBytes(book);
    const std::string target = files / "never.xlsx";

    CDlgInsertExcelChart dlg;
    dlg.m_strOpenFile = CString::FromUtf8(book);
    // A save name is given on purpose: Cancel must leave even a named target unwritten.
    dlg.m_strSaveFile = CString::FromUtf8(target);
    const int result = Run(dlg, [](CDlgInsertExcelChart& d) {
        Click(d, IDC_CHART_START);
        ASSERT_TRUE(d.IsSpreadsheetRunning());
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(dlg.IsSpreadsheetRunning());
    EXPECT_EQ(kvtest::ReadBytes(book), before) << "the opened workbook is not written";
    EXPECT_FALSE(fs::exists(target)) << "nor the one named to save to";
    EXPECT_FALSE(m_clipboard->content.picture.has_value());
    EXPECT_EQ(kvtest::CalcSessionFolders(Temp()), 0);
}

TEST_F(ExcelChartDialogTest, ASpreadsheetThatCannotStartIsReportedOnceAndStartCanBeTriedAgain) {
    struct Case {
        const char* soffice; // KV_SOFFICE, or null for the installed one
        bool headless;
        const char16_t* text;
    };
    const Case cases[] = {
        {"/nonexistent/soffice", true, u"Cannot obtain CLSID from ProgID"},
        {nullptr, false, u"Cannot start an instance of Excel for Automation."}, // no desktop to show it on
    };
    for (const Case& c : cases) {
        // Only the second case is skipped without the tools. The first points to a program that
        // does not exist and can run anywhere.
        if (c.soffice == nullptr && !kvtest::ChartToolsMissing().empty()) {
            continue; // the installed program is needed to get past the first check
        }
        // These four live for one pass of the loop, so each case starts from the restored
        // environment. Removing both display variables leaves no desktop, which makes the second
        // case fail at the start of the program and not at the search for it.
        ScopedEnv soffice("KV_SOFFICE", c.soffice);
        ScopedEnv headless("KV_CALC_HEADLESS", c.headless ? "1" : nullptr);
        ScopedEnv display("DISPLAY", nullptr);
        ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
        kv::MessageBoxRecorder boxes;
        CDlgInsertExcelChart dlg;
        const int result = Run(dlg, [](CDlgInsertExcelChart& d) {
            Click(d, IDC_CHART_START);
            EXPECT_FALSE(d.IsSpreadsheetRunning());
            // A failed start must leave the buttons as they were at opening, with Start ready for
            // another attempt and Import disabled.
            EXPECT_TRUE(Enabled(d, IDC_CHART_START));
            EXPECT_FALSE(Enabled(d, IDC_CHART_IMPORT));
            Click(d, IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        ASSERT_EQ(boxes.Requests().size(), 1u) << c.headless;
        EXPECT_EQ(boxes.Requests()[0].text, CString(c.text));
        EXPECT_EQ(boxes.Requests()[0].caption, CString(u"Failed"));
        // The type also carries the button bits, so the mask picks out the icon alone.
        EXPECT_EQ(boxes.Requests()[0].type & MB_ICONMASK, MB_ICONSTOP);
    }
}

TEST(ExcelChartNames, ANewWorkbookNameLiesInTheFolderWithASignedRandomNumber) {
    const CString a = NewChartWorkbookName(u"/tmp/x");
    // The folder may end in a slash or not; the pattern accepts just one slash before the file
    // name in both cases.
    const CString b = NewChartWorkbookName(u"/tmp/x/");
    const std::regex form("/tmp/x/ExcelChart_-?[0-9]+\\.xlsx");
    EXPECT_TRUE(std::regex_match(a.ToUtf8(), form)) << a.ToUtf8();
    EXPECT_TRUE(std::regex_match(b.ToUtf8(), form)) << b.ToUtf8();
    // Both names lie in the same folder, so the difference can only come from the number.
    EXPECT_NE(a, b);
}
