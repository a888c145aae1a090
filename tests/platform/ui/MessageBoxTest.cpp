// The message box of the window system: its text, caption (the application's title), buttons and
// default button; the recorder sees the same request without a window; the wait cursor.
#include "platform/base/system/MessageBox.h"
#include "platform/ui/commands/CmdTarget.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/MessageBoxDialog.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/BusyCursor.h"
#include "platform/ui/window/NativePeer.h"
#include "support/ui/GuiTest.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <vector>

namespace {
// Checks message boxes from the call to the answer, along with the text wrapping, text drawing and
// wait cursor around them. The fixture installs a service that shows real dialogs, so
// AfxMessageBox runs a modal loop and a handler queued beforehand reads the box and answers it. A
// recorder created within a test takes the requests instead, and no window appears. The
// application object gives boxes their default caption, so tests create one before asking for a
// box.
class TitledApp : public CWinApp {
public:
    TitledApp() : CWinApp(u"Course Editor") {}
};

// Swaps in the dialog service after the base set-up and puts the previous one back before the base
// tear-down. The service is a member of the fixture, so leaving it installed would leave a
// dangling pointer once the test object is gone.
class MessageBoxTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        m_previous = kv::SetMessageBoxService(&m_dialogs);
    }
    void TearDown() override {
        kv::SetMessageBoxService(m_previous);
        kvtest::GuiTest::TearDown();
    }
    kv::ui::MessageBoxDialogService m_dialogs;
    kv::MessageBoxService* m_previous = nullptr;
};
} // namespace

TEST_F(MessageBoxTest, TheBoxShowsTheTextTheTitleAndTheButtonsOfItsType) {
    TitledApp app;
    const CString text("The course \"Safety\" has changed.\nSave it before closing?");
    CString caption;
    CString shown;
    bool hasYes = false;
    bool hasNo = false;
    bool hasCancel = false;
    DWORD defId = 0;
    // The findings are copied to locals because the box no longer exists when AfxMessageBox
    // returns.
    kv::ui::QueueDialogHandler([&](CDialog& box) {
        box.GetWindowText(caption);
        box.GetDlgItemText(kv::ui::kMessageBoxTextId, shown);
        hasYes = box.GetDlgItem(IDYES) != nullptr;
        hasNo = box.GetDlgItem(IDNO) != nullptr;
        hasCancel = box.GetDlgItem(IDCANCEL) != nullptr;
        defId = box.GetDefID();
        EXPECT_FALSE(kvtest::Screenshot(&box, "message_box").empty());
        box.GetDlgItem(IDNO)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(caption, CString("Course Editor"));
    EXPECT_EQ(shown, text);
    EXPECT_TRUE(hasYes);
    EXPECT_TRUE(hasNo);
    EXPECT_FALSE(hasCancel);
    // GetDefID returns the button's id in the low word and a flag in the high word, hence LOWORD.
    // MB_DEFBUTTON2 picks the second button of Yes and No, which is No.
    EXPECT_EQ(LOWORD(defId), static_cast<WORD>(IDNO));

    // Enter takes the default button; a caption given by the caller is kept.
    kv::ui::QueueDialogHandler([&](CDialog& box) {
        box.GetWindowText(caption);
        // MAKEWPARAM keeps the low word of its first argument, so the flag in GetDefID's result
        // does not disturb the command id.
        box.SendMessage(WM_COMMAND, MAKEWPARAM(box.GetDefID(), BN_CLICKED), 0);
    });
    EXPECT_EQ(CWnd().MessageBox(CString("Replace the picture?"), CString("Pictures"), MB_OKCANCEL), IDOK);
    EXPECT_EQ(caption, CString("Pictures"));
}

// A button's underlined letter answers the box, typed alone or with Alt; other letters do not.
TEST_F(MessageBoxTest, AButtonsLetterAnswersTheBox) {
    TitledApp app;
    struct Case {
        UINT type;
        UINT key;
        UINT modifiers;
        int answer;
    };
    // The same letter can mean different buttons: C answers Cancel in most types but Continue in
    // the cancel, try, continue box. Most cases pick a button other than the default, so the
    // letter and not the default decides the answer.
    const Case cases[] = {
        {MB_YESNO | MB_ICONQUESTION, 'N', 0, IDNO},
        {MB_YESNOCANCEL, 'Y', 0, IDYES},
        {MB_YESNOCANCEL, 'C', 0, IDCANCEL},
        {MB_ABORTRETRYIGNORE, 'R', 0, IDRETRY},
        {MB_ABORTRETRYIGNORE, 'A', 0, IDABORT},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, 'I', kv::ui::kAlt, IDIGNORE},
        {MB_RETRYCANCEL, 'C', 0, IDCANCEL},
        {MB_CANCELTRYCONTINUE, 'C', 0, IDCONTINUE},
        {MB_CANCELTRYCONTINUE, 'T', 0, IDTRYAGAIN},
    };
    for (const Case& c : cases) {
        bool stayed = false;
        // Declared outside the handler so that a failure message can list the box's buttons after
        // the box has closed.
        CString labels;
        kv::ui::QueueDialogHandler([&](CDialog& box) {
            for (int id : {IDYES, IDNO, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDTRYAGAIN, IDCONTINUE}) {
                CString label;
                if (CWnd* b = box.GetDlgItem(id)) {
                    b->GetWindowText(label);
                    labels += label + "|";
                }
            }
            CWnd* focus = CWnd::GetFocus();
            ASSERT_NE(focus, nullptr);
            kv::ui::SimulateKey(focus, 'X'); // no button's letter
            kvtest::Pump();
            // This has to be read before the real key is sent, since that key closes the box and
            // the check would then fail for the wrong reason.
            stayed = IsWindow(box.m_hWnd) != FALSE;
            kv::ui::SimulateKey(focus, c.key, c.modifiers);
        });
        EXPECT_EQ(AfxMessageBox(CString("Save changes to course.ksv?"), c.type), c.answer) << labels.ToUtf8();
        EXPECT_TRUE(stayed) << labels.ToUtf8();
    }
}

TEST_F(MessageBoxTest, TheBoxTakesTheWholeTextWrappingLongPaths) {
    TitledApp app;
    const CString from(
        "/home/author/Courses/Harbour safety induction 2026/Harbour safety induction 2026/Images/"
        "resized/png8/a picture with a rather long name of its own.png");
    const CString to(
        "/home/author/Courses/Harbour safety induction 2026 copy/Harbour safety induction 2026 copy/"
        "Images/resized/png8/a picture with a rather long name of its own.png");
    // The newline makes two paragraphs, which are wrapped separately below because a newline
    // starts a new line whatever room is left.
    const CString text = CString("Failed to copy file from ") + from + "\nto " + to;
    CRect textRect;
    CRect okRect;
    kv::ui::QueueDialogHandler([&](CDialog& box) {
        CWnd* shown = box.GetDlgItem(kv::ui::kMessageBoxTextId);
        ASSERT_NE(shown, nullptr);
        shown->GetWindowRect(&textRect);
        box.ScreenToClient(&textRect);
        box.GetDlgItem(IDOK)->GetWindowRect(&okRect);
        box.ScreenToClient(&okRect);
        EXPECT_FALSE(kvtest::Screenshot(&box, "message_box_long_paths").empty());
        box.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION), IDOK);
    // The static breaks each paragraph into lines at its own width: all of them fit its height,
    // the "to" line among them, above the button.
    const wxFont font = kv::ui::MakeDialogFont("Segoe UI", 9);
    wxBitmap probe(8, 8);
    // A memory DC needs a bitmap selected before it can measure text; nothing is drawn, so 8 by 8
    // pixels are enough.
    wxMemoryDC dc(probe);
    dc.SetFont(font);
    size_t lines = 0;
    for (const CString& paragraph : {CString("Failed to copy file from ") + from, CString("to ") + to}) {
        lines += kv::ui::WrapWords(dc, kv::ui::ToWx(paragraph), textRect.Width()).size();
    }
    // Unwrapped, the text would take two lines; at least four show that the paths really were
    // broken.
    EXPECT_GE(lines, 4u);
    // The height must hold the counted lines: five lines of 16 pixels, for example, need 80.
    EXPECT_GE(textRect.Height(), static_cast<int>(lines) * dc.GetCharHeight());
    EXPECT_LE(textRect.bottom, okRect.top);
}

// Widths are kept by font: one paragraph broken at one width in a small, a large and the small
// font again gives more lines in the large one, each of them fitting, and the first lines again.
TEST_F(MessageBoxTest, WordsAreBrokenByTheFontTheyAreDrawnIn) {
    const wxString paragraph = "The same words broken at one width in two sizes of one face";
    wxBitmap probe(8, 8);
    wxMemoryDC dc(probe);
    auto wrap = [&](int points) {
        dc.SetFont(kv::ui::MakeDialogFont("Segoe UI", points));
        return kv::ui::WrapWords(dc, paragraph, 160);
    };
    const std::vector<wxString> small = wrap(8);
    const std::vector<wxString> large = wrap(16);
    EXPECT_GT(large.size(), small.size());
    for (const wxString& line : large) {
        EXPECT_LE(dc.GetTextExtent(line).x, 160) << line;
    }
    // The large font was measured in between, so widths kept for it must not be used for the small
    // one.
    EXPECT_EQ(wrap(8), small);
}

// A caption drawn from its kept layout shows the pixels the toolkit's DrawText gives: in other
// fonts and colours, underlined, and drawn again at another place.
TEST_F(MessageBoxTest, CaptionsDrawAsTheToolkitDrawsThem) {
    struct Case {
        int points;
        wxColour colour;
        bool underlined;
    };
    const Case cases[] = {
        {9, *wxBLACK, false}, {14, wxColour(200, 30, 30), false}, {9, wxColour(20, 90, 200), true}};
    // Draws the caption on white, through DrawControlText if kept is set and otherwise through the
    // toolkit, and returns a copy of the RGB bytes: 480 * 40 * 3 = 57600. Two drawings match when
    // these vectors are equal.
    auto drawn = [](const Case& c, bool kept, int x) {
        wxBitmap bitmap(480, 40, 24);
        {
            // The inner scope ends the DC's hold on the bitmap before the bitmap is converted to
            // an image.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            wxFont font = kv::ui::MakeDialogFont("Segoe UI", c.points);
            font.SetUnderlined(c.underlined);
            dc.SetFont(font);
            dc.SetTextForeground(c.colour);
            dc.SetBackgroundMode(wxTRANSPARENT);
            if (kept) {
                // The rectangle starts at the same (x, 4) that DrawText gets, so the two results
                // can be compared pixel by pixel.
                kv::ui::DrawControlText(dc, CString(u"Which of these is screen 7's answer?"),
                                        CRect(x, 4, 480, 40), kv::ui::tf::SingleLine | kv::ui::tf::NoPrefix);
            } else {
                dc.DrawText("Which of these is screen 7's answer?", x, 4);
            }
        }
        const wxImage image = bitmap.ConvertToImage();
        return std::vector<unsigned char>(image.GetData(), image.GetData() + 480 * 40 * 3);
    };
    for (const Case& c : cases) {
        // The second position repeats the text in the same font, so a kept layout must not carry
        // the first position with it.
        for (int x : {0, 13}) {
            const std::vector<unsigned char> toolkit = drawn(c, false, x);
            EXPECT_NE(toolkit, drawn({c.points, *wxWHITE, false}, false, x)); // something is drawn
            EXPECT_EQ(drawn(c, true, x), toolkit) << c.points << " pt at " << x;
        }
    }
}

TEST_F(MessageBoxTest, TheRecorderSeesTheSameRequestWithoutAWindow) {
    TitledApp app;
    kv::MessageBoxRecorder recorder;
    // One answer is given for two boxes: the first returns IDYES, the second returns IDOK, as
    // suits its single button.
    recorder.Answer(IDYES);
    EXPECT_EQ(AfxMessageBox(CString("Delete the screen \"Intro\"?"), MB_YESNO), IDYES);
    EXPECT_EQ(AfxMessageBox(CString("Done."), MB_OK | MB_ICONINFORMATION), IDOK);
    ASSERT_EQ(recorder.Requests().size(), 2u);
    EXPECT_EQ(recorder.Requests()[0].text, CString("Delete the screen \"Intro\"?"));
    // The mask removes icon and default button bits, leaving the set of buttons.
    EXPECT_EQ(recorder.Requests()[0].type & MB_TYPEMASK, MB_YESNO);
    EXPECT_TRUE(kv::ui::ShownDialogCaptions().empty());
}

// The watch shows over a shown window from the outer wait cursor's start to its end.
TEST_F(MessageBoxTest, WaitCursorsNest) {
    // Allocated with new because Destroy, called at the end, deletes the frame itself.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Waiting");
    frame->Show();
    EXPECT_EQ(kv::ui::WaitCursorDepth(), 0);
    EXPECT_FALSE(kv::ui::ShowsBusyCursor(frame));
    {
        CWaitCursor outer;
        EXPECT_TRUE(kv::ui::ShowsBusyCursor(frame));
        {
            CWaitCursor inner;
            // The inner cursor ends with this scope, taking the depth from 2 to 1; the watch must
            // stay until the outer one brings it to 0.
            EXPECT_EQ(kv::ui::WaitCursorDepth(), 2);
        }
        EXPECT_EQ(kv::ui::WaitCursorDepth(), 1);
        EXPECT_TRUE(kv::ui::ShowsBusyCursor(frame));
    }
    EXPECT_EQ(kv::ui::WaitCursorDepth(), 0);
    EXPECT_FALSE(kv::ui::ShowsBusyCursor(frame));
    frame->Destroy();
}
