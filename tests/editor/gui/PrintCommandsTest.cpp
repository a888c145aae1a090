// Printing the course to a PDF file through the canvas's File > Print and the Edit view's print
// steps, and printing to a word-processor document.
#include "editor/gui/EditViewFixture.h"

#include "dialogs/options/OptionIds.h"
#include "dialogs/options/SmallDialogs.h"
#include "document/PageTypes.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/desktop/PdfProbe.h"
#include "platform/ui/desktop/PrintDialog.h"
#include "support/TempDir.h"
#include "support/ToolCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>

using kvtest::EditViewTest;

namespace {
std::string MissingTool(const char* tool) {
    const std::string probe = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(probe.c_str()) == 0 ? std::string() : std::string(tool) + " is not installed";
}

class PrintCommandsTest : public EditViewTest {
protected:
    void SetUp() override {
        EditViewTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        screen->SetName(u"Welcome");
        auto* second = new CMetaMPage(2, u"Results", u"", u"", 0, u"2", kv::pt_document, -1);
        Course().AddScreen(second, screen, FALSE, FALSE);
        auto* folder = new CMetaMPage(3, u"Topic", u"", u"", 0, u"3", kv::pt_folder, -1);
        Course().AddScreen(folder, second, FALSE, FALSE);
        view->FillCourseTree();
        view->BuildThumbnails();
    }
    // A skipped test leaves the fixture's windows to its tear-down, which passes over skipped
    // tests: they go first.
    std::string ReleaseBeforeSkip(const std::string& reason) {
        if (!reason.empty()) {
            EditViewTest::TearDown();
            released = true;
        }
        return reason;
    }
    void TearDown() override {
        if (!released) {
            EditViewTest::TearDown();
        }
    }
    bool released = false;
    kvtest::TempDir dir;
};
} // namespace

TEST_F(PrintCommandsTest, ScreensPrintToAPdfFileOnePagePerScreenWithTheirCaptions) {
    KV_REQUIRE_OR_SKIP(ReleaseBeforeSkip(MissingTool("pdftotext") + MissingTool("pdfinfo")));
    const std::string pdf = dir / "course.pdf";
    kv::ui::QueueDialogHandler([](CDialog& d) {
        static_cast<CComboBox*>(d.GetDlgItem(IDC_PRINT_PRINTER))->SetCurSel(0);
        d.CheckRadioButton(IDC_PRINT_ALL, IDC_PRINT_CURRENT, IDC_PRINT_PAGES);
        d.SetDlgItemInt(IDC_PRINT_FROM, 1);
        d.SetDlgItemInt(IDC_PRINT_TO, 2);
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    kv::ui::QueueCommonDialogHandler([pdf](kv::ui::CommonDialogRequest& r) {
        r.path = CString::FromUtf8(pdf);
        return true;
    });
    Canvas()->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    ASSERT_EQ(kvtest::PdfPageCount(pdf), 2);
    const std::string text = kvtest::RunCommand("pdftotext '" + pdf + "' -");
    EXPECT_NE(text.find("Screen 1 - Welcome"), std::string::npos) << text;
    EXPECT_NE(text.find("Screen 2 - Results"), std::string::npos) << text;
    EXPECT_EQ(text.find("Topic"), std::string::npos) << text;
}

TEST_F(PrintCommandsTest, PrintToDocumentWritesAPictureAndACaptionPerScreen) {
    // The system's python3, where the python3-docx package installs.
    const bool docxReader = std::system("/usr/bin/python3 -c 'import docx' >/dev/null 2>&1") == 0;
    KV_REQUIRE_OR_SKIP(ReleaseBeforeSkip(docxReader ? "" : "/usr/bin/python3 with python3-docx is missing"));
    const std::string docx = dir / "course.docx";
    kv::MessageBoxRecorder boxes;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        auto& dialog = static_cast<CDlgPrintToWordDocument&>(d);
        d.SetDlgItemText(IDC_WORD_PATH, CString::FromUtf8(docx));
        dialog.UpdateData(TRUE);
        dialog.m_strWordPath = CString::FromUtf8(docx);
        dialog.m_bOpenOnCompletion = 0;
        dialog.UpdateData(FALSE);
        dialog.CheckDlgButton(IDC_WORD_OPEN_AFTER, BST_UNCHECKED);
        d.EndDialog(IDOK);
    });
    view->PrintToWord();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString::FromUtf8("Print completed to Word document \"" + docx + "\""));
    const std::string script = "/usr/bin/python3 -c \"import docx,sys; d=docx.Document(sys.argv[1]); "
                               "print(len(d.inline_shapes)); "
                               "print('|'.join(p.text for p in d.paragraphs if p.text))\" '" + docx + "'";
    const std::string out = kvtest::RunCommand(script);
    EXPECT_EQ(out, "3\nScreen 1 - Welcome|Screen 2 - Results|Screen 3 - Topic\n");
}
