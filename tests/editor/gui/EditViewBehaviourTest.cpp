// The Edit view itself: its panes made once, the internal clipboard, copy and paste of a screen,
// the prefix test, the text measure and the forwards that keep state.
#include "editor/gui/EditViewFixture.h"

#include "dialogs/options/SmallDialogs.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/pane/LeftPane.h"
#include "editor/pane/PropertySheetView.h"
#include "editor/view/EditorForms.h"
#include "editor/view/ScrollSteps.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/simple/ComponentShape.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/core/InvalidArgException.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/Paint.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace kvtest {
namespace {
// Counts direct children only: GW_CHILD gives the first and GW_HWNDNEXT walks its siblings, so
// windows nested deeper do not add to the number.
int ChildCount(CWnd* w) {
    int n = 0;
    for (CWnd* c = w->GetWindow(GW_CHILD); c != nullptr; c = c->GetWindow(GW_HWNDNEXT)) {
        ++n;
    }
    return n;
}

// The prefix must be strictly shorter than the text, so equal strings fail in the same case as
// well as in another. An empty prefix matches "x" but not the empty text, since there the lengths
// are equal.
TEST(StartsWithNoCase, OnlyAStrictlyShorterPrefixInAnyCase) {
    struct Case {
        const char16_t* text;
        const char16_t* prefix;
        BOOL expected;
    };
    const Case cases[] = {
        {u"Background", u"BACK", TRUE},
        {u"Background", u"background", FALSE},
        {u"Background", u"Background", FALSE},
        {u"Back", u"Background", FALSE},
        {u"Background", u"ground", FALSE},
        {u"x", u"", TRUE},
        {u"", u"", FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CEditFrmVw::StartsWithNoCase(CString(c.text), CString(c.prefix)), c.expected)
            << CString(c.text).ToUtf8() << " / " << CString(c.prefix).ToUtf8();
    }
}

// A line step is 6 and a page step is the client's 100, and the result is held within 0 to 299. So
// 4 - 6 gives 0 rather than -2, 296 + 6 gives 299 rather than 302, and 250 + 100 also ends at 299.
// The two thumb codes return the thumb whatever the position was, and SB_ENDSCROLL leaves the
// position as it is.
TEST(ScrollBarTarget, LinesOfSixPagesOfTheClientAndTheEndsOfTheBar) {
    struct Case {
        UINT code;
        int now;
        // Matters only in the SB_THUMBTRACK and SB_THUMBPOSITION rows; the others pass 0.
        int thumb;
        int expected;
    };
    // A bar with limit 300 (positions up to 299) and a client of 100.
    const Case cases[] = {
        {SB_LINEUP, 4, 0, 0},           {SB_LINEUP, 50, 0, 44},     {SB_LINEDOWN, 50, 0, 56},
        {SB_LINEDOWN, 296, 0, 299},     {SB_PAGEUP, 50, 0, 0},      {SB_PAGEUP, 150, 0, 50},
        {SB_PAGEDOWN, 150, 0, 250},     {SB_PAGEDOWN, 250, 0, 299}, {SB_THUMBTRACK, 10, 120, 120},
        {SB_THUMBPOSITION, 10, 77, 77}, {SB_TOP, 120, 0, 0},        {SB_BOTTOM, 0, 0, 299},
        {SB_ENDSCROLL, 42, 0, 42},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::editor::ScrollBarTarget(c.code, c.now, 300, 100, c.thumb), c.expected)
            << c.code << " " << c.now;
    }
}

TEST_F(EditViewTest, TheLeftPaneAndTheCanvasStandInTheSplitter) {
    ASSERT_NE(view->GetLeftPane()->m_hWnd, nullptr);
    EXPECT_EQ(view->GetSplitter().GetDlgCtrlID(), 70001);
    EXPECT_EQ(view->GetSplitter().GetSplitterPos(), 200);
    EXPECT_EQ(view->GetLeftPane()->GetPageCount(), 2);
    EXPECT_EQ(Canvas()->GetDlgCtrlID(), 1);
    CString text;
    Canvas()->GetWindowText(text);
    EXPECT_EQ(text, CString(u"ScrollView"));
    Screenshot(&frame, "edit-view");
}

TEST_F(EditViewTest, ASecondCourseGetsNoSecondPaneOrCanvas) {
    CScrollViewEx* canvas = Canvas();
    HWND pane = view->GetLeftPane()->m_hWnd;
    // Taken before the second OnInitialUpdate, so a splitter or pane made again beside the first
    // would raise the number.
    const int children = ChildCount(view);
    // Pasting with nothing copied must leave the current screen alone: the copy on the next line
    // still takes the fixture's screen.
    view->Clipboard().OnPasteScreen();
    view->Clipboard().OnCopyScreen();
    ASSERT_EQ(view->Clipboard().GetCopiedScreen(), screen);
    // The fixture has already called this once. Calling it again on the same view is what happens
    // when another course is opened, and the windows compared below must be the ones from the
    // first call.
    view->OnInitialUpdate();
    EXPECT_EQ(Canvas(), canvas);
    EXPECT_EQ(view->GetLeftPane()->m_hWnd, pane);
    EXPECT_EQ(ChildCount(view), children);
    EXPECT_EQ(view->GetCurrentPage(), screen); // the left pane shows the course's first screen again
    EXPECT_EQ(view->Clipboard().GetCopiedScreen(), nullptr); // it belonged to the course before
}

TEST_F(EditViewTest, LeftPanePagesAreReplacedInPlace) {
    auto page = std::make_unique<CPropertyPage>(kv::editor::IDD_LEFT_PANE_TREE);
    page->m_strCaption = CString(u"Tree");
    // The raw pointer is kept because the move in the next call empties page, and the checks need
    // the address to compare.
    CPropertyPage* given = page.get();
    ASSERT_TRUE(view->SetLeftPanePage(kv::editor::kCourseTreePage, std::move(page)));
    EXPECT_EQ(view->GetLeftPanePage(kv::editor::kCourseTreePage), given);
    // The course tree page sits at index 1 of the pane. The new page takes that place instead of
    // being added, so the count stays 2.
    EXPECT_EQ(view->GetLeftPane()->GetPage(1), given);
    EXPECT_EQ(view->GetLeftPane()->GetPageCount(), 2);
    // Index 2 lies just past the two pages, so the call is refused and does not append a third
    // page.
    EXPECT_FALSE(view->SetLeftPanePage(2, std::make_unique<CPropertyPage>(kv::editor::IDD_LEFT_PANE_TREE)));
}

TEST_F(EditViewTest, TheClipboardHoldsCopiesAndRefusesANegativeIndex) {
    // The second argument says whether the copy starts the clipboard afresh: TRUE then FALSE
    // leaves two items, and the later TRUE brings the count back to one.
    view->Clipboard().CopyComponent(rectangle, TRUE);
    view->Clipboard().CopyComponent(line, FALSE);
    ASSERT_EQ(view->Clipboard().GetClipboardCount(), 2);
    // The item is another object than the one on the screen, so a later change to the original
    // does not reach the copy.
    EXPECT_NE(view->Clipboard().GetClipboardItem(0), rectangle);
    EXPECT_EQ(view->Clipboard().GetClipboardItem(0)->GetRect(), rectangle->GetRect()); // same position
    EXPECT_EQ(view->Clipboard().GetClipboardItem(1)->GetType(), line->GetType());
    // One past the end gives null, while a negative index throws; callers can walk upwards until
    // null.
    EXPECT_EQ(view->Clipboard().GetClipboardItem(2), nullptr);
    EXPECT_THROW(view->Clipboard().GetClipboardItem(-1), CInvalidArgException);
    view->Clipboard().CopyComponent(rectangle, TRUE);
    EXPECT_EQ(view->Clipboard().GetClipboardCount(), 1);
    view->Clipboard().ClearClipboard();
    EXPECT_EQ(view->Clipboard().GetClipboardCount(), 0);
}

TEST_F(EditViewTest, OnlyCopyableScreensAreCopiedAndAnObjectCopyForgetsTheScreen) {
    struct Case {
        int type;
        bool copied;
    };
    const Case cases[] = {{kv::pt_document, true},        {kv::pt_container, true},
                          {kv::pt_question, true},        {kv::pt_glossary, false},
                          {kv::pt_popups_only, false},    {kv::pt_asmt_folder, false},
                          {kv::pt_asmt_container, false}, {kv::pt_asmt_document, false}};
    // The order of the rows matters: the glossary row follows three successful copies of the same
    // screen, so its false also shows that a refused copy drops the screen copied before it.
    for (const Case& c : cases) {
        screen->SetType(c.type);
        view->Clipboard().OnCopyScreen();
        EXPECT_EQ(view->Clipboard().GetCopiedScreen() == screen, c.copied) << c.type;
    }
    // Back to a type that can be copied, so that there is a copied screen for the object copy to
    // displace.
    screen->SetType(kv::pt_document);
    view->Clipboard().OnCopyScreen();
    view->Clipboard().CopyComponent(rectangle, TRUE);
    EXPECT_EQ(view->Clipboard().GetCopiedScreen(), nullptr);
    // The paste must add no screen: the object copy has left it nothing to paste.
    const auto screens = Course().Screens.GetCount();
    view->Clipboard().OnPasteScreen();
    EXPECT_EQ(Course().Screens.GetCount(), screens);
}

TEST_F(EditViewTest, APasteNeverUsesACopiedScreenThatLeftTheCourse) {
    auto* other = new CMetaMPage(2, u"Other", u"", u"", 0, u"2", kv::pt_document, -1);
    Course().AddScreen(other, screen, FALSE, FALSE);
    view->SetCurrentPage(other);
    view->Clipboard().OnCopyScreen();
    // Without this check the null at the end would prove nothing, since it would also hold if the
    // copy had never been made.
    ASSERT_EQ(view->Clipboard().GetCopiedScreen(), other);
    // The view moves to the remaining screen before the removal, so its current page does not
    // refer to a screen that has left the course.
    view->SetCurrentPage(screen);
    Course().RemoveScreen(other, TRUE);
    const auto screens = Course().Screens.GetCount();
    // The clipboard still had the removed screen from the copy. The paste must neither insert it
    // nor keep it for a later paste.
    view->Clipboard().OnPasteScreen();
    EXPECT_EQ(Course().Screens.GetCount(), screens);
    EXPECT_EQ(view->Clipboard().GetCopiedScreen(), nullptr);
}

// An empty text still gets a usable size, that of a single blank. The expected size is measured
// here independently, with a font built to match the one the view uses.
TEST_F(EditViewTest, MeasuringNothingGivesTheExtentOfOneBlank) {
    CRect empty(0, 0, 0, 0);
    view->MeasureTextInCourseFont(CString(), empty, 0);
    CRect blank(0, 0, 0, 0);
    {
        // The memory context is made from the canvas's own, so the resolution used for the font
        // height is that of the window being edited.
        CClientDC client(Canvas());
        CDC dc;
        dc.CreateCompatibleDC(&client);
        CFont font;
        // The size is 12 + 2 = 14 points. At 96 dots per inch that is 14 * 96 / 72 = 18.67, which
        // MulDiv rounds to 19; the minus sign asks for the character height instead of the cell
        // height.
        font.CreateFont(-MulDiv(12 + 2, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                        FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                        DEFAULT_PITCH, CString(u"Arial"));
        CFont* old = dc.SelectObject(&font);
        // DT_CALCRECT only widens the rectangle to the text's extent and draws nothing.
        dc.DrawText(CString(u" "), &blank, DT_CALCRECT | DT_SINGLELINE);
        // The old font goes back before the block ends, because font is destroyed ahead of dc and
        // must not be selected in it then.
        dc.SelectObject(old);
    }
    EXPECT_GT(empty.Width(), 0);
    EXPECT_GT(empty.Height(), 0);
    EXPECT_EQ(empty, blank);
    CRect word(0, 0, 0, 0);
    view->MeasureTextInCourseFont(CString(u"Menu"), word, 0);
    EXPECT_GT(word.Width(), empty.Width());
}

TEST_F(EditViewTest, ReplacingAPictureIsOfferedOnlyWithAPictureSelected) {
    CComponentImage picture;
    CComponentTextbox text(nullptr);
    struct Case {
        CComponentBase* selected;
        BOOL enabled;
    };
    for (const Case& c : {Case{nullptr, FALSE}, Case{&text, FALSE}, Case{&picture, TRUE}}) {
        view->SelectComponent(c.selected);
        // Both commands follow the same rule, so each is asked for every selection.
        for (UINT id : {32843u, 32797u}) {
            kv::ui::StateCmdUI ui;
            ui.m_nID = id;
            // CN_UPDATE_COMMAND_UI asks for the state of the command without running it. The call
            // returns TRUE even when the command ends up disabled, since TRUE means that a handler
            // was found.
            EXPECT_TRUE(view->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr));
            EXPECT_EQ(ui.m_bEnabled, c.enabled) << id;
        }
    }
    // picture and text are locals, while the view lives on until TearDown; the selection must not
    // keep pointing at them.
    view->SelectComponent(nullptr);
}

TEST_F(EditViewTest, SavingTheScreenToTheLibraryAsksForAnItemFileOnlyWithACurrentScreen) {
    ScopedHome home;
    TempDir dir;
    const std::string item = dir / "screen.kvl";
    CString filter;
    int asked = 0;
    // Stands in for the file dialog: it records the filter, supplies the path and returns true as
    // if the user had accepted.
    kv::ui::QueueCommonDialogHandler([&](kv::ui::CommonDialogRequest& request) {
        ++asked;
        filter = request.filter;
        request.path = CString(item);
        return true;
    });
    // With no current screen the save must stop before the dialog. The handler stays queued and
    // serves the second save, so asked goes from 0 to 1.
    view->SetCurrentPage(nullptr);
    view->Library().OnSaveScreenToLibrary();
    EXPECT_EQ(asked, 0);
    view->SetCurrentPage(screen);
    view->Library().OnSaveScreenToLibrary();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(filter, CString(u"Library Files (*.kvl) |*.kvl||"));
    EXPECT_TRUE(std::filesystem::exists(item));
    // The handler refers to locals of this test and must not outlive them.
    kv::ui::ClearDialogHandlers();
}

TEST_F(EditViewTest, KeysOfTheViewWithoutCtrlOpenHelpAndImportOnlyWhenAllowed) {
    struct Case {
        UINT key;
        UINT modifiers;
        BOOL importAllowed;
        int helps;
        bool imported;
    };
    const Case cases[] = {
        {VK_F1, 0, TRUE, 1, false},
        {VK_F1, kv::ui::kShift, TRUE, 0, false}, // Shift: only the default processing
        {VK_F6, 0, FALSE, 0, true},
        {VK_F6, 0, TRUE, 0, false}, // the Import view may still build the course
    };
    // Records the message boxes so that their texts can be checked; it is emptied for each row.
    kv::MessageBoxRecorder messages;
    for (const Case& c : cases) {
        status.helps = 0;
        messages.Clear();
        bool imported = false;
        // The cast tells the import dialog from any other that might open, and IDCANCEL closes it
        // without importing anything.
        kv::ui::QueueDialogHandler([&imported](CDialog& d) {
            imported = dynamic_cast<CDlgImportNewDocument*>(&d) != nullptr;
            d.EndDialog(IDCANCEL);
        });
        Course().ImportAllowed = c.importAllowed;
        kv::ui::SimulateKey(view, c.key, c.modifiers);
        // Rows that open no dialog leave the handler queued. It has to go before the round ends,
        // because it refers to this round's imported.
        kv::ui::ClearDialogHandlers();
        EXPECT_EQ(status.helps, c.helps) << c.key;
        EXPECT_EQ(imported, c.imported) << c.key << ": the import dialog";
        // F6 before the Import view built the course says why nothing happens.
        const bool told = c.key == VK_F6 && c.importAllowed;
        // An assertion rather than an expectation, as the text at index 0 is read next and would
        // not exist in an empty list.
        ASSERT_EQ(messages.Texts().size(), told ? 1u : 0u) << c.key;
        if (told) {
            EXPECT_NE(messages.Texts()[0].Find(u"use \"Import document(s) now\" in the Import view first"),
                      -1);
        }
    }
}

TEST_F(EditViewTest, CtrlCOnTheViewCopiesTheCurrentScreen) {
    // An object copy comes first, so that the zero count below shows it was dropped. This is the
    // reverse of the object copy that forgets a copied screen.
    view->Clipboard().CopyComponent(rectangle, TRUE);
    kv::ui::SimulateKey(view, 'C', kv::ui::kControl);
    EXPECT_EQ(view->Clipboard().GetCopiedScreen(), screen);
    EXPECT_EQ(view->Clipboard().GetClipboardCount(), 0); // the object copies go
}

TEST_F(EditViewTest, TheSpellingLanguageIsKeptInTheCourse) {
    // The course stores the command id itself, not an index made from it, so the same number must
    // come back from both places.
    for (UINT id : {32958u, 32959u, 32960u}) {
        view->Tools().SetSpellingLanguage(id);
        EXPECT_EQ(view->Tools().GetSpellingLanguage(), id);
        EXPECT_EQ(Course().SpellLanguage, static_cast<int>(id));
    }
}

TEST_F(EditViewTest, TheDrawingToolsArmTheCanvasAndTheSelectionForwardsReachIt) {
    struct Tool {
        std::function<void()> command;
        int kind;
    };
    const Tool tools[] = {{[this] { view->Drawing().OnLine(); }, kv::editor::kLineTool},
                          {[this] { view->Drawing().OnRectangle(); }, kv::editor::kRectangleTool},
                          {[this] { view->Drawing().OnCircle(); }, kv::editor::kEllipseTool}};
    for (const Tool& t : tools) {
        // The command alone arms the tool; no mouse event is needed. The tool is not disarmed
        // between rounds, so in the second and third it is the kind that shows the new command
        // took effect.
        t.command();
        EXPECT_TRUE(Canvas()->IsToolArmed());
        EXPECT_EQ(Canvas()->GetToolKind(), t.kind);
    }
    view->SelectComponent(rectangle);
    EXPECT_EQ(view->GetSelectedComponent(), rectangle);
    // Returns the canvas as well as clearing the selection, so a caller can go on working with it.
    EXPECT_EQ(view->ClearCanvasSelection(), Canvas());
    EXPECT_EQ(view->GetSelectedComponent(), nullptr);
}
} // namespace

namespace {
// Answers the next popup menus with one command and keeps the first item of each.
struct MenuAnswer {
    // The id returned as the user's choice; 0 chooses nothing.
    UINT command = 0;
    std::vector<std::string> firstItems;
};
// The driver for popup menus: context is the MenuAnswer given to SetPopupMenuDriver, which must
// stay alive while the driver is set. One entry is stored per menu, so the length of firstItems is
// also the number of menus opened.
UINT AnswerMenu(CMenu& menu, void* context) {
    auto* answer = static_cast<MenuAnswer*>(context);
    CString first;
    // By position, because an item's id is not known here and 0 would otherwise be looked up as an
    // id.
    menu.GetMenuString(0, first, MF_BYPOSITION);
    answer->firstItems.push_back(first.ToUtf8());
    return answer->command;
}
} // namespace

TEST_F(EditViewTest, AToolbarMenuSendsTheChosenItemToTheView) {
    view->PaneOps()->FillCourseTree(); // the question and activity commands rebuild the lists from the tree
    // The picture joins the screen's list like the fixture's own objects, so this test does not
    // delete it.
    auto* picture = new CComponentImage(Canvas());
    screen->Components.AddTail(picture);
    // What the chosen item does: a new screen of the kind, or a dialog of its own. The link
    // commands need the object's window (their dialogs are the link command tests'): here the
    // chosen item only has to be one the view handles.
    const struct {
        std::function<void(CEditFrmVw&)> open;
        CComponentBase* selected;
        UINT command;
        const char* first;
        // The text built from what really opened; it stays empty for the link case, whose command
        // opens nothing here.
        const char* opens;
    } cases[] = {
        {[](CEditFrmVw& v) { v.Inserts().OnAddQuestion(); }, nullptr, 32790, "Complete the paragraph",
         "screen \"Complete Paragraph\""},
        {[](CEditFrmVw& v) { v.Inserts().OnAddActivity(); }, nullptr, 33114, "Crossword puzzle",
         "screen \"Crossword puzzle\""},
        {[](CEditFrmVw& v) { v.Inserts().OnAddTableButton(); }, nullptr, 33227, "Add to textbox",
         "dialog \"Insert Table\""},
        {[](CEditFrmVw& v) { v.Inserts().OnAddMediaButton(); }, nullptr, 32949, "Audio",
         "dialog \"Add media\""},
        {[](CEditFrmVw& v) { v.Graphics().OnEditGraphic(); }, nullptr, 32796, "Add graphic from file...",
         "dialog \"Add graphic from file\""},
        {[](CEditFrmVw& v) { v.Inserts().OnAddLinkButton(); }, picture, 33231, "Insert", ""},
    };
    for (const auto& c : cases) {
        MenuAnswer answer{c.command, {}};
        kv::ui::SetPopupMenuDriver(&AnswerMenu, &answer);
        view->SelectComponent(c.selected);
        // Captions left from an earlier round would otherwise be counted as dialogs of this one.
        kv::ui::ClearShownDialogCaptions();
        std::string opened;
        // Cancels a file dialog and notes its title. A command that opened one instead of the
        // expected dialog would fail the comparison with that text.
        kv::ui::QueueCommonDialogHandler([&opened](kv::ui::CommonDialogRequest& request) {
            opened = "file dialog \"" + request.title.ToUtf8() + "\"";
            return false;
        });
        CMetaMPage* current = view->GetCurrentPage();
        c.open(*view);
        // Runs while the menu driver and the dialog handlers are still set, so that a command
        // waiting in the queue finds them too.
        Pump();
        kv::ui::ClearDialogHandlers();
        kv::ui::SetPopupMenuDriver(nullptr, nullptr);
        // A question or activity shows itself as a change of the current screen. The view then
        // returns to the starting screen, so each round begins from the same place.
        if (view->GetCurrentPage() != current && view->GetCurrentPage() != nullptr) {
            opened = "screen \"" + view->GetCurrentPage()->Name.ToUtf8() + "\"";
            view->SetCurrentPage(current);
        }
        // Further captions are joined with "; ", so a second, unexpected dialog makes the text
        // differ from the expected one.
        for (const CString& caption : kv::ui::ShownDialogCaptions()) {
            opened += (opened.empty() ? "" : "; ") + ("dialog \"" + caption.ToUtf8() + "\"");
        }
        // Comparing with a list of one checks both the first item and that exactly one menu was
        // shown.
        EXPECT_EQ(answer.firstItems, std::vector<std::string>{c.first}) << c.command;
        EXPECT_EQ(opened, c.opens) << c.command;
        // With a handler info passed, OnCmdMsg reports whether a handler exists and does not run
        // it. The link command can therefore be checked without its dialog.
        AFX_CMDHANDLERINFO info;
        EXPECT_TRUE(view->OnCmdMsg(c.command, CN_COMMAND, nullptr, &info)) << c.command;
    }
    view->SelectComponent(nullptr);
}

TEST_F(EditViewTest, MenusThatNeedAScreenOrATargetStayClosed) {
    MenuAnswer answer;
    kv::ui::SetPopupMenuDriver(&AnswerMenu, &answer);
    view->SelectComponent(rectangle); // a shape takes no link
    view->Inserts().OnAddLinkButton();
    // First a selection that cannot carry a link, then no selection at all; either must keep the
    // link menu closed.
    view->SelectComponent(nullptr);
    view->Inserts().OnAddLinkButton();
    view->SetCurrentPage(nullptr);
    view->Inserts().OnAddMediaButton();
    view->Inserts().OnAddTableButton();
    // Counts the fixture's own screen, which still exists although the view shows none, so a
    // bubble put there by mistake would be noticed.
    const int objects = ScreenObjectCount();
    view->Inserts().AddSpeechBubble(2);
    kv::ui::SetPopupMenuDriver(nullptr, nullptr);
    // Any menu opened by the calls above would have left its first item here.
    EXPECT_TRUE(answer.firstItems.empty());
    EXPECT_EQ(ScreenObjectCount(), objects);
}

TEST_F(EditViewTest, ASpeechBubbleOfTheShapeGoesOnTheCurrentScreen) {
    const int objects = ScreenObjectCount();
    view->Inserts().AddSpeechBubble(3);
    ASSERT_EQ(ScreenObjectCount(), objects + 1);
    // New objects are appended, so the bubble is the last in the list. The cast gives null if some
    // other kind was added.
    auto* bubble = dynamic_cast<CComponentTextbox2*>(screen->Components.GetTail());
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->GetSpeechBubble());
    EXPECT_EQ(bubble->GetBubbleShape(), 3);
}
} // namespace kvtest
