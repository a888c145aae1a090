// Printing the course to a PDF file through the canvas's File > Print and the Edit view's print
// steps, and printing to a word-processor document (.docx, or .doc through LibreOffice) with each
// screen shown over the canvas while its picture is taken.
#include "editor/EditorFixture.h"
#include "editor/gui/EditViewFixture.h"

#include "dialogs/options/OptionIds.h"
#include "dialogs/options/SmallDialogs.h"
#include "document/PageTypes.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/PrintedScreenWindow.h"
#include "objects/simple/ComponentShape.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/system/MessageBox.h"
#include "platform/gfx/CDC.h"
#include "platform/image/CxImage.h"
#include "platform/office/LibreOfficeService.h"
#include "platform/office/ZipReader.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/desktop/PdfProbe.h"
#include "platform/ui/desktop/PrintDialog.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "support/TempDir.h"
#include "support/ToolCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using kvtest::EditViewTest;

namespace {
// Clearly different from the fixture's red shape colour, so a sampled pixel tells which of the two
// screens a picture shows.
constexpr COLORREF kResultsFill = RGB(20, 40, 220);

// Returns an empty string when the shell finds the tool and a reason when it does not.
// ReleaseBeforeSkip takes the empty string as leave to go on, and several results can be joined
// with +.
std::string MissingTool(const char* tool) {
    const std::string probe = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(probe.c_str()) == 0 ? std::string() : std::string(tool) + " is not installed";
}

// Importing the module tests the interpreter and the package in one go, since either one missing
// gives a non-zero exit status.
std::string MissingDocxReader() {
    // The system's python3, where the python3-docx package installs.
    const bool docxReader = std::system("/usr/bin/python3 -c 'import docx' >/dev/null 2>&1") == 0;
    return docxReader ? "" : "/usr/bin/python3 with python3-docx is missing";
}

// The number of pictures and the non-empty paragraphs joined by '|', as python3-docx reads them.
std::string DocxPicturesAndTexts(const std::string& docx) {
    // The output has two lines, the picture count and then the joined texts, so a document with
    // three pictures reads "3", a line break, and the captions with bars between them.
    const std::string script = "/usr/bin/python3 -c \"import docx,sys; d=docx.Document(sys.argv[1]); "
                               "print(len(d.inline_shapes)); "
                               "print('|'.join(p.text for p in d.paragraphs if p.text))\" '" +
                               docx + "'";
    return kvtest::RunCommand(script);
}

// The colour at (x, y) of each picture of the package, in the order of their numbers.
std::vector<COLORREF> DocxPictureColours(const std::string& docx, int x, int y) {
    std::vector<COLORREF> out;
    kv::office::ZipReader zip;
    CString error;
    if (!zip.OpenFile(CString::FromUtf8(docx), error)) {
        ADD_FAILURE() << error.ToUtf8();
        return out;
    }
    // Pictures are numbered from 1 and the loop ends at the first number not in the package. With
    // no pictures the result is empty, so callers must check the size before indexing.
    for (int n = 1; zip.Has("word/media/image" + std::to_string(n) + ".jpeg"); ++n) {
        std::string bytes;
        CxImage image;
        if (!zip.Read("word/media/image" + std::to_string(n) + ".jpeg", bytes, error) ||
            !image.Decode(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), CXIMAGE_FORMAT_JPG)) {
            // The failure is recorded and the colours read so far are returned. The result is then
            // short, and the caller's check of the size ends the test.
            ADD_FAILURE() << "picture " << n << " cannot be read";
            return out;
        }
        const RGBQUAD q = image.GetPixelColor(x, y, false);
        out.push_back(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue));
    }
    return out;
}

// JPEG keeps colours only roughly.
bool NearColour(COLORREF a, COLORREF b) {
    // Each channel may be off by at most 23. Against a blue of 220, a value of 197 passes and 196
    // does not. The channel values are widened to int before the subtraction, so a negative
    // difference does not wrap round.
    return std::abs(GetRValue(a) - GetRValue(b)) < 24 && std::abs(GetGValue(a) - GetGValue(b)) < 24 &&
           std::abs(GetBValue(a) - GetBValue(b)) < 24;
}

// Prepares three screens that can be told apart in print: the fixture's own, one with a blue
// rectangle, and an empty folder. It also drives the Word dialog and samples the canvas for the
// tests.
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
        auto* shape = new CComponentRectangle();
        // The rectangle covers (200, 200), the point the tests sample in every picture, and it is
        // filled without an outline.
        shape->SetPosition(CRect(100, 100, 400, 300), FALSE);
        shape->SetFilled(TRUE);
        shape->SetFillColour(kResultsFill);
        shape->SetOutlined(FALSE);
        second->Components.AddTail(shape);
        auto* folder = new CMetaMPage(3, u"Topic", u"", u"", 0, u"3", kv::pt_folder, -1);
        Course().AddScreen(folder, second, FALSE, FALSE);
        view->PaneOps()->FillCourseTree();
        view->PaneOps()->BuildThumbnails();
    }
    // A skipped test leaves the fixture's windows to its tear-down, which passes over skipped
    // tests: they go first.
    std::string ReleaseBeforeSkip(const std::string& reason) {
        // Tearing down here and setting "released" belong together: without the flag, TearDown
        // below would take the fixture down a second time. The reason is passed through unchanged
        // for the skip macro to judge.
        if (!reason.empty()) {
            EditViewTest::TearDown();
            released = true;
        }
        return reason;
    }
    // Runs "Print to Word document..." for all course screens to path, without opening it.
    void PrintToDocument(const std::string& path) {
        // The path is captured by value, so the queued handler holds its own copy.
        kv::ui::QueueDialogHandler([path](CDialog& d) {
            auto& dialog = static_cast<CDlgPrintToWordDocument&>(d);
            d.SetDlgItemText(IDC_WORD_PATH, CString::FromUtf8(path));
            // The order matters: UpdateData(TRUE) copies the controls into the members, then the
            // members get their values, and UpdateData(FALSE) writes them back to the controls.
            // Setting the members first would let the controls overwrite them.
            dialog.UpdateData(TRUE);
            dialog.m_strWordPath = CString::FromUtf8(path);
            dialog.m_bOpenOnCompletion = 0;
            dialog.UpdateData(FALSE);
            dialog.CheckDlgButton(IDC_WORD_OPEN_AFTER, BST_UNCHECKED);
            // Ends the dialog directly instead of pressing OK, so the dialog's own OK handling
            // does not run. That is why the members are filled in by hand above.
            d.EndDialog(IDOK);
        });
        view->Print().PrintToWord();
    }
    // Renders the canvas anew on every call, so two calls can be compared to see what changed
    // between them. A window shown over the canvas is part of the picture.
    COLORREF CanvasPixel(int x, int y) {
        CBitmap shown;
        RenderCanvas(shown);
        return kvtest::Pixel(shown, x, y);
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
    // The two reasons are joined, so the test goes on only when both are empty, that is, when both
    // tools are present.
    KV_REQUIRE_OR_SKIP(ReleaseBeforeSkip(MissingTool("pdftotext") + MissingTool("pdfinfo")));
    const std::string pdf = dir / "course.pdf";
    // Two handlers are queued for one command: this one fills in the print dialog, and the one
    // after it answers the request for a file name.
    kv::ui::QueueDialogHandler([](CDialog& d) {
        static_cast<CComboBox*>(d.GetDlgItem(IDC_PRINT_PRINTER))->SetCurSel(0);
        d.CheckRadioButton(IDC_PRINT_ALL, IDC_PRINT_CURRENT, IDC_PRINT_PAGES);
        // The range takes in screens 1 and 2 of the three. This is what the two pages and the
        // missing "Topic" below depend on.
        d.SetDlgItemInt(IDC_PRINT_FROM, 1);
        d.SetDlgItemInt(IDC_PRINT_TO, 2);
        // Clicks the real button, so the dialog reads the printer and the range from its controls
        // by its own code.
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    kv::ui::QueueCommonDialogHandler([pdf](kv::ui::CommonDialogRequest& r) {
        r.path = CString::FromUtf8(pdf);
        return true;
    });
    Canvas()->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    ASSERT_EQ(kvtest::PdfPageCount(pdf), 2);
    // The final "-" makes pdftotext write to standard output, where RunCommand can collect it.
    const std::string text = kvtest::RunCommand("pdftotext '" + pdf + "' -");
    EXPECT_NE(text.find("Screen 1 - Welcome"), std::string::npos) << text;
    EXPECT_NE(text.find("Screen 2 - Results"), std::string::npos) << text;
    EXPECT_EQ(text.find("Topic"), std::string::npos) << text;
}

TEST_F(PrintCommandsTest, PrintToDocumentWritesAPictureAndACaptionPerScreen) {
    KV_REQUIRE_OR_SKIP(ReleaseBeforeSkip(MissingDocxReader()));
    const std::string docx = dir / "course.docx";
    kv::MessageBoxRecorder boxes;
    PrintToDocument(docx);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString::FromUtf8("Print completed to Word document \"" + docx + "\""));
    // All three screens are expected, the folder "Topic" included: it has no objects of its own
    // here but still gets a picture and a caption.
    EXPECT_EQ(DocxPicturesAndTexts(docx), "3\nScreen 1 - Welcome|Screen 2 - Results|Screen 3 - Topic\n");
}

TEST_F(PrintCommandsTest, EachScreenIsShownWhileItsPictureIsTakenAndTheAuthorsScreenComesBack) {
    ShowScreen(screen);
    // Fixes the starting point: the author's screen shows its shape at this position, so the
    // changes of colour below can be put down to the picture window.
    ASSERT_EQ(CanvasPixel(200, 200), kvtest::kShapeFill);
    {
        // A picture shown over the canvas covers the screen until it is hidden.
        CBitmap picture;
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        picture.CreateCompatibleBitmap(&dc, 1008, 680);
        CBitmap* old = dc.SelectObject(&picture);
        const CRect whole(0, 0, 1008, 680);
        dc.FillSolidRect(&whole, RGB(0, 160, 60));
        // The bitmap has to be selected out of the device context before it is handed over,
        // because GDI does not let a bitmap be used freely while it is selected into one.
        dc.SelectObject(old);
        CPrintedScreenWindow shown;
        ASSERT_TRUE(shown.Show(Canvas(), picture, CSize(1008, 680)));
        // Show takes over the bitmap's handle and leaves this object empty, so the picture must
        // not be drawn on or shown again through it.
        EXPECT_EQ(picture.GetSafeHandle(), nullptr);
        EXPECT_EQ(CanvasPixel(200, 200), RGB(0, 160, 60));
        // The last pixel of the 1008 by 680 area shows that the window reaches the far corner and
        // does not just cover the shape.
        EXPECT_EQ(CanvasPixel(1007, 679), RGB(0, 160, 60));
        shown.Hide();
        EXPECT_EQ(CanvasPixel(200, 200), kvtest::kShapeFill);
    }

    const std::string docx = dir / "course.docx";
    kv::MessageBoxRecorder boxes;
    PrintToDocument(docx);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // Each picture is its own screen's: the first screen's red rectangle, the second's blue one.
    const std::vector<COLORREF> colours = DocxPictureColours(docx, 200, 200);
    // Asserted before the indexing below, since a package that could not be read in full gives
    // fewer colours.
    ASSERT_EQ(colours.size(), 3u);
    EXPECT_TRUE(NearColour(colours[0], kvtest::kShapeFill)) << std::hex << colours[0];
    EXPECT_TRUE(NearColour(colours[1], kResultsFill)) << std::hex << colours[1];
    // The empty folder comes after the blue screen, so blue here would mean that the previous
    // screen's picture had been taken again.
    EXPECT_FALSE(NearColour(colours[2], kResultsFill)) << std::hex << colours[2];
    // The last screen shown was "Topic"; the canvas is back on the author's screen.
    EXPECT_EQ(view->GetCurrentPage(), screen);
    EXPECT_EQ(CanvasPixel(200, 200), kvtest::kShapeFill);
    EXPECT_EQ(CanvasPixel(700, 500), kvtest::kPageBackground);
}

TEST_F(PrintCommandsTest, ADocNameIsWrittenInTheOldWordFormat) {
    const bool soffice = !kv::office::LibreOfficeService::FindProgram().IsEmpty();
    // LibreOffice is needed to write the file and the Python reader to check it, so lacking either
    // one skips the test, and the message names what is missing.
    KV_REQUIRE_OR_SKIP(
        ReleaseBeforeSkip((soffice ? "" : std::string("soffice is not installed; ")) + MissingDocxReader()));
    // The ending is in capitals on purpose: the choice of the old format must not depend on the
    // case of the file name.
    const std::string doc = dir / "Course.DOC";
    kv::MessageBoxRecorder boxes;
    PrintToDocument(doc);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString::FromUtf8("Print completed to Word document \"" + doc + "\""));
    // No .docx named after the target may be left beside it once the conversion is done.
    EXPECT_FALSE(std::filesystem::exists(doc + ".docx"));
    std::string bytes;
    ASSERT_TRUE(kv::ReadFileBytes(CString::FromUtf8(doc), bytes));
    const std::string compoundFile("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // The name alone proves nothing about the content. A .docx is a ZIP package and starts with
    // "PK", so the first eight bytes tell whether the file was really converted.
    ASSERT_EQ(bytes.substr(0, 8), compoundFile);
    // Read back through LibreOffice: the pictures and the captions survived.
    kv::office::LibreOfficeService service(180);
    CString docx, error;
    ASSERT_TRUE(service.ConvertToDocx(CString::FromUtf8(doc), docx, error)) << error.ToUtf8();
    EXPECT_EQ(DocxPicturesAndTexts(docx.ToUtf8()),
              "3\nScreen 1 - Welcome|Screen 2 - Results|Screen 3 - Topic\n");
}

TEST_F(PrintCommandsTest, AFailedConversionIsReportedAndLeavesTheOldFile) {
    // A file of that name exists beforehand, so the test can see whether a failed print touches
    // it. No tool is needed here, as the conversion is meant to fail.
    const std::string doc = dir / "course.doc";
    {
        std::ofstream old(doc);
        old << "old";
    }
    // Points the program's path at a file that does not exist, so the test runs the same with or
    // without LibreOffice. The final 1 replaces a value that is already set.
    setenv("KV_SOFFICE", (dir / "no-soffice").c_str(), 1);
    kv::MessageBoxRecorder boxes;
    PrintToDocument(doc);
    // Done straight after the print and before the assertions, so an early end cannot leave the
    // setting behind for other tests in the same process.
    unsetenv("KV_SOFFICE");
    ASSERT_EQ(boxes.Texts().size(), 1u);
    const std::string said = boxes.Texts()[0].ToUtf8();
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the message begins with this text. The cause that follows is looked for separately.
    EXPECT_EQ(said.rfind("Could not save the document \"" + doc + "\": ", 0), 0u) << said;
    EXPECT_NE(said.find("not installed"), std::string::npos) << said;
    std::string bytes;
    ASSERT_TRUE(kv::ReadFileBytes(CString::FromUtf8(doc), bytes));
    EXPECT_EQ(bytes, "old");
    // Counts the entries in the folder. One means that only the old document is there and the
    // failed attempt left no intermediate file next to it.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
        1);
}
