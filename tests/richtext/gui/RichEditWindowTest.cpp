// The rich edit controls as windows: typing, keys and mouse, the clipboard, the cell menu, the
// owner's click routing, and the light form on a canvas.
#include "richtext/RichEditCtrlEx.h"
#include "richtext/RichTextMessages.h"
#include "richtext/TableRichEditCtrl.h"
#include "support/ToolCheck.h"

#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/canvas/CanvasView.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/testing/WindowCapture.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "support/TempDir.h"
#include "support/ui/GuiTest.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

using kv::ui::kControl;
using kv::ui::kShift;
namespace rt = kv::richtext;

// A window that notes the messages the rich edits send it.
class Recorder : public CWnd {
public:
    // The noted messages in order of arrival. Tests clear the list before a step and then compare
    // it whole, so an extra message fails as well as a missing one.
    std::vector<UINT> messages;
    // Where the last button press was, in the coordinates its sender put into lParam. Other
    // messages leave it as it was.
    CPoint lastPoint;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The table commands are tested as a range, so a message numbered between kCutTableMessage
        // and kDeleteLinkMessage is noted too.
        if (message == rt::kSelectObjectMessage || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN ||
            (message >= rt::kCutTableMessage && message <= rt::kDeleteLinkMessage)) {
            messages.push_back(message);
            if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
                // The words of lParam are unsigned; the cast to short brings back the sign of a
                // point left of or above the window, so 0xFFFB reads as -5.
                lastPoint = CPoint(static_cast<short>(LOWORD(static_cast<DWORD>(lParam))),
                                   static_cast<short>(HIWORD(static_cast<DWORD>(lParam))));
            }
            // A noted message ends here and does not reach CWnd, so the list shows what the
            // control sent and not what default handling made of it.
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A canvas that draws nothing itself, so dark pixels on it come from its child windows. The test
// holds it as a local variable, and the empty PostNcDestroy makes sure that nothing deletes the
// object when its window goes.
class TestCanvas : public CCanvasView {
public:
    void OnDraw(CDC*) override {}
    void PostNcDestroy() override {}
};

// Gives each test a visible top-level frame and a text box as owner. Make puts a control straight
// into a window; InPanel lets a dialog template create it instead.
class RichEditWindow : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        // The base class may have skipped the test. The frame is then not created, and TearDown
        // asks the same question before it destroys it.
        if (IsSkipped()) {
            return;
        }
        // A blinking caret would make the pixel checks and screenshots depend on the moment they
        // are taken.
        CRichEditCtrl::SetCaretBlinking(false);
        ASSERT_TRUE(frame.CreateEx(0, nullptr, u"Rich text", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                   CRect(0, 0, 500, 400), nullptr, 0));
    }
    void TearDown() override {
        if (!IsSkipped()) {
            frame.DestroyWindow();
        }
        kvtest::GuiTest::TearDown();
    }
    // An enabled control of the owner's kind as a child of parent.
    void Make(CRichEditCtrlEx& edit, CWnd& parent, CComponentBase* owner, CRect r = CRect(10, 10, 310, 160)) {
        // Every control made here has the id 100, which NotifiedParent looks for.
        ASSERT_TRUE(edit.CreateEx(r, &parent, 100, owner));
        EXPECT_FALSE(edit.IsWindowEnabled()) << "created disabled";
        // A disabled window cannot take the focus, so enabling comes first.
        // NotificationsFollowTheEventMask counts on the focus being set here exactly once.
        edit.EnableWindow(TRUE);
        edit.SetFocus();
        kvtest::Pump();
    }
    // A question panel's field: runs inPanel inside a modal dialog whose template holds a
    // "RichEdit20W" item 1201 of the style and width (dialog units) and an OK button.
    void InPanel(DWORD style, DWORD exStyle, short width, const std::function<void(CDialog&)>& inPanel) {
        const kv::ui::DlgItem items[] = {
            {kv::ui::DlgItemKind::Control, 1201, "", 7, 7, width, 40, style, exStyle, "RichEdit20W"},
            {kv::ui::DlgItemKind::DefPushButton, IDOK, "OK", 107, 52, 50, 14},
        };
        // The 2 at the end is the number of entries in items and has to change with them.
        const kv::ui::DlgTemplate t{
            "Panel", DS_MODALFRAME | WS_POPUP | WS_CAPTION, 0, 0, 0, 164, 72, "MS Sans Serif", 8, items, 2};
        CDialog dlg;
        ASSERT_TRUE(dlg.InitModalIndirect(t, &frame));
        // Queued before DoModal, because DoModal returns only once the dialog has ended.
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            // A failed ASSERT inside inPanel returns from inPanel alone, so EndDialog still runs
            // and the modal loop ends.
            inPanel(d);
            d.EndDialog(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    CWnd frame;
    // The owner most tests pass to Make. It makes the control a text box's, whose clicks go to the
    // parent window. As a member of the fixture it outlives the controls, which are local to the
    // tests.
    CComponentTextbox box{nullptr};
};

// Reads the RTF into a fresh model before looking, so it proves that the bold was written out and
// can be read again, not just that the live control shows it.
bool BoldAt(const CString& rtf, int pos) {
    kv::rtf::RichEditModel m;
    m.SetRTF(rtf);
    return m.GetStory().CharFormatAt(pos).bold;
}

TEST_F(RichEditWindow, TypingSelectingBoldAndUndo) {
    CRichEditCtrlEx edit;
    Make(edit, frame, &box);
    kv::ui::SimulateChars(&edit, "Hello world");
    EXPECT_EQ(edit.Model().GetText().ToUtf8(), "Hello world");
    // Position 11 is behind the last letter, where typing left the caret. Painting has to happen
    // before the pixel is read, hence the Pump, and 4 pixels down lies on the caret's line and not
    // at its upper end.
    const CPoint caret = edit.PosFromChar(11);
    kvtest::Pump();
    EXPECT_EQ(kv::ui::GetWindowPixel(&edit, CPoint(caret.x, caret.y + 4)), RGB(0, 0, 0))
        << "the caret is drawn";
    kvtest::Screenshot(&edit, "richedit-caret");

    // From 11 back to the start of the word: "world" covers 6 to 10, and the selection's end, 11,
    // is exclusive.
    kv::ui::SimulateKey(&edit, VK_LEFT, kControl | kShift);
    long a = 0, b = 0;
    edit.GetSel(a, b);
    EXPECT_EQ(a, 6);
    EXPECT_EQ(b, 11);
    kvtest::Pump();
    kvtest::Screenshot(&edit, "richedit-selection");

    kv::ui::SimulateKey(&edit, 'B', kControl);
    const CString rtf = edit.GetRTF();
    // The first and last letter of "world" are bold, while 4, the last letter of "Hello", is not.
    EXPECT_TRUE(BoldAt(rtf, 6));
    EXPECT_TRUE(BoldAt(rtf, 10));
    EXPECT_FALSE(BoldAt(rtf, 4));

    // One undo takes back the formatting alone; the typed text is an earlier step and stays.
    kv::ui::SimulateKey(&edit, 'Z', kControl);
    EXPECT_FALSE(BoldAt(edit.GetRTF(), 6)) << "Ctrl+Z undoes the bold";
    EXPECT_EQ(edit.Model().GetText().ToUtf8(), "Hello world");

    // Keys that move and delete.
    kv::ui::SimulateKey(&edit, VK_HOME);
    // Delete at the start removes "H" and Backspace at the end removes "d". Return then adds a
    // single "\r", the paragraph break as the model stores it.
    kv::ui::SimulateKey(&edit, VK_DELETE);
    kv::ui::SimulateKey(&edit, VK_END);
    kv::ui::SimulateKey(&edit, VK_BACK);
    kv::ui::SimulateKey(&edit, VK_RETURN);
    kv::ui::SimulateChars(&edit, "x");
    EXPECT_EQ(edit.Model().GetText().ToUtf8(), "ello worl\rx");
}

TEST_F(RichEditWindow, MouseSelectsByClickDragDoubleClickAndShiftClick) {
    CRichEditCtrlEx edit;
    Make(edit, frame, &box);
    edit.SetAllText("alpha beta gamma");
    kvtest::Pump();
    // "beta" covers 6 to 9 and "gamma" 11 to 15, so both points fall inside their word. The 5
    // pixels added to y in the clicks below move them from the top of the line into it.
    const CPoint beta = edit.PosFromChar(8);
    const CPoint gamma = edit.PosFromChar(13);
    kv::ui::SimulateDoubleClick(&edit, CPoint(beta.x, beta.y + 5));
    // A double click takes the space after the word along.
    EXPECT_EQ(edit.GetSelText().ToUtf8(), "beta ");
    kv::ui::SimulateClick(&edit, CPoint(edit.PosFromChar(2).x, beta.y + 5));
    // The plain click before set the anchor at 2, and the click with Shift moves only the other
    // end, to 13.
    kv::ui::SimulateClick(&edit, CPoint(gamma.x, gamma.y + 5), kShift);
    long a = 0, b = 0;
    edit.GetSel(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 13);
    // A press without Shift drops the old selection and starts a new one at 0. The end at 5 is
    // exclusive, so the space there is left out.
    kv::ui::SimulateMouse(&edit, WM_LBUTTONDOWN, CPoint(edit.PosFromChar(0).x, beta.y + 5));
    kv::ui::SimulateMouse(&edit, WM_MOUSEMOVE, CPoint(edit.PosFromChar(5).x, beta.y + 5));
    kv::ui::SimulateMouse(&edit, WM_LBUTTONUP, CPoint(edit.PosFromChar(5).x, beta.y + 5));
    EXPECT_EQ(edit.GetSelText().ToUtf8(), "alpha");
}

TEST_F(RichEditWindow, ShortcutsAreTheControlsOwn) {
    CRichEditCtrlEx edit;
    Make(edit, frame, &box);
    edit.SetAllText("text");
    edit.SetSel(2, 2);
    // A marker: if Ctrl+C copied an empty selection, this text would be gone at the end.
    kv::ui::SetClipboardText("before");
    // The message built below carries no modifier state, so Ctrl has to be held down around the
    // calls and let go afterwards.
    kv::ui::SimulateKeyDown(&edit, VK_CONTROL, kControl);
    MSG msg{};
    msg.hwnd = edit.m_hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = 'C';
    EXPECT_TRUE(edit.PreTranslateMessage(&msg)) << "Ctrl+C with an empty selection is consumed";
    msg.wParam = 'Z';
    EXPECT_TRUE(edit.PreTranslateMessage(&msg));
    msg.wParam = 'B';
    EXPECT_FALSE(edit.PreTranslateMessage(&msg)) << "other keys go on to the frame";
    kv::ui::SimulateKeyUp(&edit, VK_CONTROL, 0);
    CString text;
    ASSERT_TRUE(kv::ui::GetClipboardText(text));
    EXPECT_EQ(text.ToUtf8(), "before") << "nothing was copied";
}

TEST_F(RichEditWindow, CopyAndPasteKeepHiddenMarkupAndFormats) {
    CTableRichEditCtrl source;
    Make(source, frame, &box);
    source.SetAllText("go there now");
    ASSERT_TRUE(
        source.InsertLink("there", 3, 0, -1, "http://example.org", FALSE, FALSE, FALSE, 100, 250, ""));
    // The text is now "go [0002#there#0002] now": the prefix at 3 to 8, the word at 9 to 13 and
    // the suffix at 14 to 19. The format checks on the target use these places.
    source.ToggleLink();
    source.SetSel(0, 2);
    source.OnBold();
    // An end of -1 stands for the end of the text, so hidden markup is copied along with the rest.
    source.SetSel(0, -1);
    source.SetFocus();
    kv::ui::SimulateKey(&source, 'C', kControl);
    kvtest::Pump();

    CRichEditCtrlEx target;
    Make(target, frame, &box, CRect(10, 200, 310, 350));
    kv::ui::SimulateKey(&target, 'V', kControl);
    const auto& story = target.Model().GetStory();
    ASSERT_EQ(target.Model().GetText().ToUtf8(), "go [0002#there#0002] now");
    EXPECT_TRUE(story.CharFormatAt(0).bold);
    EXPECT_TRUE(story.CharFormatAt(3).hidden);
    EXPECT_FALSE(story.CharFormatAt(9).hidden);
    EXPECT_TRUE(story.CharFormatAt(14).hidden);
    CString text;
    ASSERT_TRUE(kv::ui::GetClipboardText(text));
    EXPECT_EQ(text.ToUtf8(), "go [0002#there#0002] now") << "Unicode text goes with the rich text";
}

TEST_F(RichEditWindow, RichTextFromAnotherProgramPastesFormatted) {
    if (std::system("command -v xclip > /dev/null 2>&1") != 0) {
        KV_REQUIRE_OR_SKIP("xclip is missing");
    }
    kvtest::TempDir dir;
    const std::string file = dir / "clip.rtf";
    const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 plain {\\b bold} {\\i slanted}\\par}";
    // The stream is a temporary that is closed at the end of this statement, so the file is
    // complete before xclip opens it.
    std::ofstream(file) << rtf;
    ASSERT_EQ(std::system(("xclip -selection clipboard -t text/rtf -i '" + file + "'").c_str()), 0);
    CRichEditCtrlEx edit;
    Make(edit, frame, &box);
    // An earlier test's copy may still be offered until xclip takes the clipboard over.
    ASSERT_TRUE(kvtest::WaitFor([&] {
        std::string offered;
        return kv::ui::GetClipboardBytes(RegisterClipboardFormat(kv::ui::kRichTextFormatName), offered) &&
               offered == rtf;
    }));
    edit.OnPasteText();
    // The closing \par adds no empty paragraph. "plain" starts at 0, "bold" at 6 and "slanted" at
    // 11, the places checked next.
    ASSERT_EQ(edit.Model().GetText().ToUtf8(), "plain bold slanted");
    EXPECT_FALSE(edit.Model().GetStory().CharFormatAt(0).bold);
    EXPECT_TRUE(edit.Model().GetStory().CharFormatAt(6).bold);
    EXPECT_TRUE(edit.Model().GetStory().CharFormatAt(11).italic);
}

TEST_F(RichEditWindow, CellClicksAndTheCellMenu) {
    Recorder table;
    ASSERT_TRUE(table.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 380), &frame, 7));
    CComponentTable owner(nullptr);
    CTableRichEditCtrl cell;
    // The table window and the hook are in place before the control exists, so the count below
    // also covers its creation.
    cell.SetTableWindow(&table);
    int currentCellCalls = 0;
    cell.SetCurrentCellHook([&](CTableRichEditCtrl*) { ++currentCellCalls; });
    Make(cell, table, &owner, CRect(50, 50, 250, 150));
    cell.SetAllText("cell text");

    struct Case {
        const char* name;
        CPoint point;
        std::vector<UINT> messages;
    };
    // Both points are well away from the top and bottom edges, so the distance from the left edge
    // alone decides whether the press is also passed on for dragging.
    const Case cases[] = {
        {"5 pixels inside: select and drag", CPoint(5, 40), {rt::kSelectObjectMessage, WM_LBUTTONDOWN}},
        {"20 pixels inside: select only", CPoint(20, 40), {rt::kSelectObjectMessage}},
    };
    for (const Case& c : cases) {
        // The cases share one recorder; without clearing it, each would also see the messages of
        // the one before.
        table.messages.clear();
        kv::ui::SimulateClick(&cell, c.point);
        EXPECT_EQ(table.messages, c.messages) << c.name;
    }
    kv::ui::SimulateMouse(&cell, WM_LBUTTONDOWN, CPoint(5, 40));
    // The cell sits at (50, 50) in the table window, so (5, 40) in the cell arrives as (55, 90).
    EXPECT_EQ(table.lastPoint, CPoint(55, 90)) << "in the table window's coordinates";
    kv::ui::SimulateMouse(&cell, WM_LBUTTONUP, CPoint(5, 40));

    const struct {
        UINT command;
        UINT message;
    } commands[] = {{rt::ID_CELL_CUT_TABLE, rt::kCutTableMessage},
                    {rt::ID_CELL_COPY_TABLE, rt::kCopyTableMessage},
                    {rt::ID_CELL_BRING_TO_TOP, rt::kBringTableToTopMessage},
                    {rt::ID_CELL_SEND_TO_BACK, rt::kSendTableToBackMessage},
                    {rt::ID_CELL_UPDATE_TABLE, rt::kUpdateTableMessage},
                    {rt::ID_CELL_DELETE_LINK, rt::kDeleteLinkMessage}};
    for (const auto& c : commands) {
        table.messages.clear();
        cell.SendMessage(WM_COMMAND, c.command, 0);
        EXPECT_EQ(table.messages, std::vector<UINT>{c.message}) << c.command;
    }
    // The total covers creation, the clicks and all the commands above, so none of the others may
    // call the hook.
    EXPECT_EQ(currentCellCalls, 1) << "the cell became current before the delete-link message";

    // The right click shows menu 289; its underline item is routed.
    struct Driven {
        int shown = 0;
        bool underlineFound = false;
    } driven;
    kv::ui::SetPopupMenuDriver(
        [](CMenu& menu, void* ctx) -> UINT {
            auto* d = static_cast<Driven*>(ctx);
            ++d->shown;
            for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
                d->underlineFound |= menu.GetMenuItemID(i) == rt::ID_CELL_UNDERLINE;
            }
            // The returned id counts as the item the user picked.
            return rt::ID_CELL_UNDERLINE;
        },
        &driven);
    cell.SetSel(0, 4);
    table.messages.clear();
    kv::ui::SimulateMouse(&cell, WM_RBUTTONDOWN, CPoint(30, 30));
    kvtest::Pump();
    // The driver holds a pointer to the local variable driven, so it is taken out before that goes
    // out of scope.
    kv::ui::SetPopupMenuDriver(nullptr, nullptr);
    EXPECT_EQ(driven.shown, 1);
    EXPECT_TRUE(driven.underlineFound);
    // Unlike in a text box, the right click itself is not passed on; the table only hears that it
    // is to be selected.
    EXPECT_EQ(table.messages, std::vector<UINT>{rt::kSelectObjectMessage});
    EXPECT_TRUE(cell.Model().GetStory().CharFormatAt(1).underline)
        << "the underline command reached the cell";
}

TEST_F(RichEditWindow, RightClicksByOwner) {
    Recorder panel;
    ASSERT_TRUE(panel.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 380), &frame, 8));
    int menus = 0;
    // The comma expression counts the menu and then returns 0, which picks no item.
    kv::ui::SetPopupMenuDriver([](CMenu&, void* ctx) -> UINT { return ++*static_cast<int*>(ctx), 0; },
                               &menus);

    CComponentMultipleChoice choice;
    CRichEditCtrlEx option;
    Make(option, panel, &choice, CRect(20, 20, 220, 80));
    option.SetAllText("an option");
    // The caret is put at 3 and the click lands far to the right of it, so a click that was
    // processed would show as a moved caret.
    option.SetSel(3, 3);
    kv::ui::SimulateMouse(&option, WM_RBUTTONDOWN, CPoint(150, 10));
    kvtest::Pump();
    EXPECT_EQ(menus, 0) << "no menu in a multiple-choice field";
    EXPECT_TRUE(panel.messages.empty());
    long a = 0, b = 0;
    option.GetSel(a, b);
    EXPECT_EQ(a, 3) << "the caret stays";

    CRichEditCtrlEx text;
    Make(text, panel, &box, CRect(20, 100, 220, 160));
    kv::ui::SimulateMouse(&text, WM_RBUTTONDOWN, CPoint(10, 12));
    EXPECT_EQ(panel.messages, (std::vector<UINT>{rt::kSelectObjectMessage, WM_RBUTTONDOWN}));
    // The control's corner is at (20, 100) in the panel, so (10, 12) becomes (30, 112).
    EXPECT_EQ(panel.lastPoint, CPoint(30, 112));
    EXPECT_FALSE(text.Model().IsSelectionHidden()) << "the selection shows again after the right click";
    kv::ui::SetPopupMenuDriver(nullptr, nullptr);
}

TEST_F(RichEditWindow, TheFontDialogSetsFaceSizeAndColour) {
    CRichEditCtrlEx edit;
    Make(edit, frame, &box);
    edit.SetAllText("styled words");
    edit.SetSel(0, 6);
    // The handler stands in for the user and must be queued before OnFont opens the dialog. It
    // changes the request, and returning true is the OK button.
    kv::ui::QueueCommonDialogHandler([](kv::ui::CommonDialogRequest& r) {
        EXPECT_EQ(r.fontPoints, 12) << "the dialog opens on the selection's size";
        r.fontFace = "DejaVu Serif";
        r.fontPoints = 20;
        r.color = RGB(200, 0, 0);
        return true;
    });
    edit.OnFont();
    const auto& f = edit.Model().GetStory().CharFormatAt(2);
    EXPECT_EQ(f.face.ToUtf8(), "DejaVu Serif");
    // The format keeps sizes in twentieths of a point: 20 points are 400, and the default of 12
    // points is 240.
    EXPECT_EQ(f.size, 400);
    EXPECT_EQ(f.color, RGB(200, 0, 0));
    EXPECT_EQ(edit.Model().GetStory().CharFormatAt(8).size, 240) << "outside the selection nothing changes";
}

TEST_F(RichEditWindow, DirectionFromTheCourseAndPlainDrawing) {
    rt::SetCourseRightToLeftQuery([] { return true; });
    CRichEditCtrlEx edit;
    Make(edit, frame, &box);
    // The answer was taken when the control was created. Removing the query at once shows that the
    // flag is kept, and leaves no query behind for other tests.
    rt::SetCourseRightToLeftQuery(nullptr);
    EXPECT_TRUE(edit.GetRightToLeftFlag());
    edit.SetAllText("one\rtwo");
    EXPECT_EQ(edit.Model().GetStory().ParaFormatOf(0).align, PFA_LEFT) << "creation leaves the text alone";
    edit.SetRightToLeft(TRUE);
    EXPECT_TRUE(edit.GetExStyle() & WS_EX_RIGHT);
    EXPECT_EQ(edit.Model().GetStory().ParaFormatOf(1).align, PFA_RIGHT);
    edit.SetRightToLeft(FALSE);
    EXPECT_FALSE(edit.GetRightToLeftFlag());
    EXPECT_EQ(edit.Model().GetStory().ParaFormatOf(0).align, PFA_LEFT);

    // The plain text of the lines into a device context, top left in the rectangle.
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&mem, 100, 60));
    CBitmap* old = mem.SelectObject(&bmp);
    CRect all(0, 0, 100, 60);
    // A white ground, so that a dark pixel can only come from the text.
    mem.FillSolidRect(&all, RGB(255, 255, 255));
    edit.DrawPlainText(&mem, CRect(0, 0, 100, 60));
    // The bitmap has to be out of the device context before its pixels are read.
    mem.SelectObject(old);
    kv::gfx::BitmapPixels px;
    ASSERT_TRUE(kv::gfx::ReadBitmapPixels(bmp, px));
    // Tells whether a row from top up to, but not including, bottom has a dark pixel in its first
    // 40 columns. Each pixel takes four bytes in the order blue, green, red, alpha, so the + 2
    // picks red.
    auto inkIn = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 40; ++x) {
                if (px.bgra[static_cast<size_t>((y * px.width + x) * 4 + 2)] < 128) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(inkIn(0, 14)) << "the first line";
    EXPECT_TRUE(inkIn(14, 30)) << "the second line below it";
    // Two lines were given, so nothing may be drawn further down.
    EXPECT_FALSE(inkIn(40, 60));
}

// A question panel's field: a "RichEdit20W" item of a dialog template, a native control that a
// CRichEditCtrlEx takes over.
TEST_F(RichEditWindow, DialogTemplatesMakeTheControl) {
    CString typed;
    bool light = true;
    // The results are copied into variables outside, because the control is gone by the time
    // DoModal returns.
    InPanel(ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL, 0, 150, [&](CDialog& d) {
        CRichEditCtrlEx field;
        ASSERT_TRUE(field.SubclassDlgItem(1201, &d));
        light = CCanvasView::IsLightWindow(&field) != FALSE;
        field.SetFocus();
        kv::ui::SimulateChars(&field, "Option one");
        field.SetSel(0, 6);
        field.OnBold();
        typed = field.GetRTF();
        // The dialog's window lives longer than field, so the two are separated before field is
        // destroyed.
        field.UnsubclassWindow();
    });
    EXPECT_FALSE(light) << "native in a dialog";
    EXPECT_TRUE(BoldAt(typed, 2));
    EXPECT_FALSE(BoldAt(typed, 8));
}

TEST_F(RichEditWindow, ABoxOfADialogTemplateWrapsAtItsWidth) {
    int lines = 0;
    int width = 0;
    // There is no ES_AUTOHSCROLL in the style, so a multiline control breaks lines at its right
    // edge; the box is only 80 dialog units wide, too narrow for the sentence.
    InPanel(ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, 0, 80, [&](CDialog& d) {
        CRichEditCtrlEx field;
        ASSERT_TRUE(field.SubclassDlgItem(1201, &d));
        field.SetAllText("No, the correct answer is now shown, and the box wraps it to its width.");
        lines = field.Model().GetLineCount();
        width = field.Model().GetViewSize().cx;
        field.UnsubclassWindow();
    });
    EXPECT_GT(width, 0);
    EXPECT_GT(lines, 1) << "the text wraps instead of running past the right edge";
}

TEST_F(RichEditWindow, ADisabledBoxOfADialogLooksDisabled) {
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    COLORREF enabled = 0;
    COLORREF disabled = 0;
    InPanel(ES_MULTILINE, WS_EX_STATICEDGE, 150, [&](CDialog& d) {
        CWnd* field = d.GetDlgItem(1201);
        ASSERT_NE(field, nullptr);
        CRect r;
        field->GetClientRect(&r);
        // Near the lower right corner, inside the border. The box holds no text, so the pixel
        // shows the background.
        const CPoint inside(r.right - 20, r.bottom - 5);
        enabled = kv::ui::GetWindowPixel(field, inside);
        field->EnableWindow(FALSE);
        disabled = kv::ui::GetWindowPixel(field, inside);
    });
    EXPECT_EQ(enabled, window);
    EXPECT_NE(disabled, window) << "the theme's insensitive background";
    // Text on a page, disabled while it is not edited, keeps its colours (LightOnTheCanvasWhileNotEnabled).
}

TEST_F(RichEditWindow, MessagesTheProgramSends) {
    CRichEditCtrlEx edit;
    Make(edit, frame, &box);
    edit.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u"plain words"));
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text.ToUtf8(), "plain words");

    // In "plain words" the second word covers 6 to 10; the end, 11, is exclusive, and
    // EM_GETSELTEXT returns the 5 characters it copied.
    CHARRANGE cr{6, 11};
    edit.SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr));
    TCHAR buffer[32] = {};
    EXPECT_EQ(edit.SendMessage(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(buffer)), 5);
    EXPECT_EQ(CString(buffer).ToUtf8(), "words");

    CHARFORMAT2 cf;
    // The mask names what the message may change. With CFM_ITALIC alone, size, face and the other
    // effects stay as they are.
    cf.dwMask = CFM_ITALIC;
    cf.dwEffects = CFE_ITALIC;
    edit.SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
    CHARFORMAT2 got;
    edit.SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&got));
    EXPECT_TRUE(got.dwEffects & CFE_ITALIC);

    // Streaming out and in through callbacks, as the program's RTF helpers do.
    struct Buffer {
        std::string bytes;
        // How far the reading callback has got; writing does not use it.
        size_t read = 0;
    } out;
    EDITSTREAM es;
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&out);
    // The callback is a plain function pointer, so the buffer travels in the cookie. Returning 0
    // means no error and lets the stream go on.
    es.pfnCallback = [](DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* pcb) -> DWORD {
        reinterpret_cast<Buffer*>(cookie)->bytes.append(reinterpret_cast<const char*>(buf),
                                                        static_cast<size_t>(cb));
        *pcb = cb;
        return 0;
    };
    edit.SendMessage(EM_STREAMOUT, SF_RTF, reinterpret_cast<LPARAM>(&es));
    ASSERT_EQ(out.bytes.rfind("{\\rtf", 0), 0u);
    CRichEditCtrlEx copy;
    Make(copy, frame, &box, CRect(10, 200, 310, 350));
    es.pfnCallback = [](DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* pcb) -> DWORD {
        auto* b = reinterpret_cast<Buffer*>(cookie);
        // Hands over at most what is left. Once everything is read, n is 0, and a read of no bytes
        // ends the stream.
        const size_t n = std::min(static_cast<size_t>(cb), b->bytes.size() - b->read);
        std::copy_n(b->bytes.data() + b->read, n, reinterpret_cast<char*>(buf));
        b->read += n;
        *pcb = static_cast<LONG>(n);
        return 0;
    };
    // The cookie still points to out, so the copy reads exactly the bytes the first control wrote.
    copy.SendMessage(EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&es));
    EXPECT_EQ(copy.Model().GetText().ToUtf8(), "plain words");
    EXPECT_TRUE(copy.Model().GetStory().CharFormatAt(7).italic);

    FINDTEXTEX find;
    // 0 to -1 searches the whole text. FR_DOWN comes without FR_MATCHCASE, so "WORDS" finds
    // "words" at 6.
    find.chrg = CHARRANGE{0, -1};
    find.lpstrText = u"WORDS";
    EXPECT_EQ(copy.SendMessage(EM_FINDTEXTEX, FR_DOWN, reinterpret_cast<LPARAM>(&find)), 6);
    EXPECT_EQ(copy.SendMessage(EM_GETLINECOUNT), 1);

    copy.SendMessage(EM_SETBKGNDCOLOR, 0, RGB(0, 0, 200));
    kvtest::Pump();
    // The point lies far below the single line of text, where only the background is painted.
    EXPECT_EQ(kv::ui::GetWindowPixel(&copy, CPoint(200, 100)), RGB(0, 0, 200)) << "the background colour";
    copy.SendMessage(EM_SETREADONLY, TRUE);
    kv::ui::SimulateChars(&copy, "x");
    EXPECT_EQ(copy.Model().GetText().ToUtf8(), "plain words");
}

// A parent that notes the control's notifications.
class NotifiedParent : public CWnd {
public:
    // Codes from WM_COMMAND and WM_NOTIFY go into one list in order of arrival, because the
    // control uses both ways to notify.
    std::vector<int> codes;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // The low word of wParam is the control's id and the high word the notification code.
        if (LOWORD(static_cast<DWORD>(wParam)) == 100) {
            codes.push_back(HIWORD(static_cast<DWORD>(wParam)));
            return TRUE;
        }
        return CWnd::OnCommand(wParam, lParam);
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
        if (hdr && hdr->idFrom == 100) {
            codes.push_back(static_cast<int>(hdr->code));
            return TRUE;
        }
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

TEST_F(RichEditWindow, NotificationsFollowTheEventMask) {
    NotifiedParent parent;
    ASSERT_TRUE(parent.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 380), &frame, 9));
    CRichEditCtrlEx edit;
    Make(edit, parent, &box);
    EXPECT_EQ(parent.codes, std::vector<int>{EN_SETFOCUS}) << "focus is told whatever the mask";
    parent.codes.clear();
    kv::ui::SimulateChars(&edit, "a");
    EXPECT_TRUE(parent.codes.empty()) << "no change notice without the mask";
    edit.SetEventMask(ENM_CHANGE | ENM_SELCHANGE);
    kv::ui::SimulateChars(&edit, "b");
    // The test asks only that both codes came; their order and number are left open.
    EXPECT_NE(std::find(parent.codes.begin(), parent.codes.end(), EN_CHANGE), parent.codes.end());
    EXPECT_NE(std::find(parent.codes.begin(), parent.codes.end(), EN_SELCHANGE), parent.codes.end());
    parent.codes.clear();
    frame.SetFocus();
    EXPECT_EQ(parent.codes, std::vector<int>{EN_KILLFOCUS});
}

TEST_F(RichEditWindow, TheViewFollowsTheCaret) {
    CRichEditCtrlEx edit;
    // Only 60 pixels high, so the thirteen lines made below cannot all be seen at once.
    Make(edit, frame, &box, CRect(10, 10, 310, 70));
    for (int i = 0; i < 12; ++i) {
        kv::ui::SimulateChars(&edit, "line");
        kv::ui::SimulateKey(&edit, VK_RETURN);
    }
    EXPECT_GT(edit.GetFirstVisibleLine(), 6) << "typing at the end scrolls down";
    kv::ui::SimulateKey(&edit, VK_HOME, kControl);
    EXPECT_EQ(edit.GetFirstVisibleLine(), 0);
    kv::ui::SimulateKey(&edit, VK_NEXT);
    long a = 0, b = 0;
    edit.GetSel(a, b);
    EXPECT_GT(edit.LineFromChar(a), 1) << "Page Down moves the caret by the visible lines";
    kvtest::Pump();
    kvtest::Screenshot(&edit, "richedit-scrolled");

    edit.SetReadOnly(TRUE);
    const CString before = edit.Model().GetText();
    kv::ui::SimulateChars(&edit, "zz");
    kv::ui::SimulateKey(&edit, VK_BACK);
    EXPECT_EQ(edit.Model().GetText(), before) << "a read-only control does not change";
}

// On the canvas the control is a light window: painted by the canvas in z-order, and while it
// is disabled (its object not selected) clicks reach the window around it.
TEST_F(RichEditWindow, LightOnTheCanvasWhileNotEnabled) {
    TestCanvas canvas;
    ASSERT_TRUE(canvas.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 380), &frame, 1));
    Recorder editWindow; // stands for the text box's edit window
    ASSERT_TRUE(
        editWindow.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(40, 40, 340, 200), &canvas, 5));
    CRichEditCtrlEx edit;
    // Make is not used here because it enables the control, and the first half of the test needs
    // it disabled as created.
    ASSERT_TRUE(edit.CreateEx(CRect(0, 0, 300, 160), &editWindow, 6, &box));
    EXPECT_TRUE(CCanvasView::IsLightWindow(&edit));
    CHARFORMAT2 cf;
    cf.dwMask = CFM_SIZE;
    // 480 twentieths are 24 points: the strokes are then thick enough to give clearly dark pixels.
    cf.yHeight = 480;
    edit.SetDefaultCharFormat(cf);
    edit.SetAllText("MMMM MMMM");
    kvtest::Pump();

    bool inked = false;
    // The edit window starts at (40, 40) on the canvas, so the scan runs along a row 15 pixels
    // below its top, through the first line of text.
    for (int x = 45; x < 120 && !inked; ++x) {
        inked = GetRValue(kv::ui::GetWindowPixel(&canvas, CPoint(x, 55))) < 100;
    }
    EXPECT_TRUE(inked) << "the canvas paints the disabled control's text";
    kvtest::Screenshot(&canvas, "richedit-light");

    kv::ui::SimulateClick(&canvas, CPoint(60, 60));
    EXPECT_EQ(editWindow.messages, std::vector<UINT>{WM_LBUTTONDOWN})
        << "a disabled control hands the click on";

    editWindow.messages.clear();
    edit.EnableWindow(TRUE); // the canvas enables the selected object's text
    // The same click as before now lands in the control itself, at (20, 20), which asks its parent
    // to select the object and keeps the press.
    kv::ui::SimulateClick(&canvas, CPoint(60, 60));
    EXPECT_EQ(editWindow.messages, std::vector<UINT>{rt::kSelectObjectMessage});
    EXPECT_EQ(CWnd::GetFocus(), &edit);
    // The key goes to the canvas, not to the control. "MMMM MMMM" has 9 characters, so a length of
    // 10 shows that it arrived.
    kv::ui::SimulateChars(&canvas, "x");
    EXPECT_EQ(edit.Model().GetText().GetLength(), 10) << "keys reach the light control through the canvas";
    // From the inside out, so that each window is destroyed while its parent still exists.
    edit.DestroyWindow();
    editWindow.DestroyWindow();
    canvas.DestroyWindow();
}

} // namespace
