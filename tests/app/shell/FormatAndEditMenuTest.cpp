// The main window's Format menu and its Edit menu's Undo and Paste on the Edit view's selected
// object in the running program: each item is offered for the kinds that have it and opens that
// kind's dialog or changes its text; the others are greyed, as are the commands without an effect.
#include "ShellFixture.h"

#include "app/frame/MainFrame.h"
#include "app/frame/ShellIds.h"
#include "dialogs/textbox/DlgTextboxFormat.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/simple/ComponentLine.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/window/WindowStyles.h"
#include "richtext/core/RichEditCommands.h"

#include <map>

namespace kvtest {
namespace {
constexpr UINT kFormatTextbox = 33349;
constexpr UINT kFormatTable = 33351;
constexpr UINT kFormatFont = 33350;
constexpr UINT kFormatKenBurns = 33352;
constexpr UINT kObjectProperties = 33353;
constexpr UINT kUndo = 57643;
constexpr UINT kPaste = 57637;

// Each test starts with the Edit view showing a content screen of its own, set as the current
// page. The objects under test are added to that screen, and commands go through the main frame,
// as a menu choice would.
class FormatAndEditMenuTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
        ev = m_app->m_pEditView;
        m_app->SwitchView(2);
        Pump();
        CKestrovaDoc& course = m_app->GetCourseDocument()->Course();
        // The screen takes the course's next free id and moves the counter on, so a screen added
        // later cannot get the same one.
        screen = new CMetaMPage(course.NextScreenId++, u"Screen", u"", u"", 0, u"1", kv::pt_document, -1);
        course.AddScreen(screen, nullptr, FALSE, FALSE);
        // The tree is filled after the course has the screen and before the screen becomes
        // current, so the pane already knows the page the view switches to.
        ev->PaneOps()->FillCourseTree();
        ev->SetCurrentPage(screen);
    }
    // The view lets go of the selected object and the page before the base fixture's TearDown
    // runs, while the pointer to the view can still be used.
    void TearDown() override {
        ev->SelectComponent(nullptr);
        ev->SetCurrentPage(nullptr);
        ShellTest::TearDown();
    }
    // Builds an object of kind T on the canvas and puts it on the current screen. The canvas is
    // the constructor's first argument and args follow it, passed by value. Nothing is selected
    // here; a test calls Select when a command needs a target.
    template <class T, class... A> T* Add(const CRect& rect, A... args) {
        auto* object = new T(ev->GetCanvas(), args...);
        object->SetPosition(rect, TRUE);
        screen->AddComponent(object);
        screen->ShowComponents();
        Pump();
        return object;
    }
    void Select(CComponentBase* object) {
        ev->SelectComponent(object);
        Pump();
    }
    // Puts an empty selection behind the last character, so that a following ReplaceSel or paste
    // inserts instead of replacing. For "First" that is SetSel(5, 5).
    static void CaretToEnd(CComponentTextbox& box) {
        const long end = box.GetEdit().GetText().GetLength();
        box.GetEdit().SetSel(end, end);
    }
    bool Enabled(UINT id) { return kv::ui::IsCommandEnabled(Frame(), id) != FALSE; }
    // Runs a frame command, cancelling its dialog; the captions of the dialogs it showed.
    std::vector<CString> RunCancelled(UINT id) {
        // The list of captions is emptied first, so its size afterwards counts the dialogs of this
        // one command.
        kv::ui::ClearShownDialogCaptions();
        kv::ui::QueueDialogHandler([](CDialog& d) { d.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK); });
        Frame()->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        Pump();
        // A command that shows no dialog leaves the Cancel handler queued. Without this it would
        // answer the next dialog a test opens.
        kv::ui::ClearDialogHandlers();
        return kv::ui::ShownDialogCaptions();
    }

    CEditFrmVw* ev = nullptr;
    CMetaMPage* screen = nullptr;
};
} // namespace

// Selects one object of each kind in turn and compares the enabled state of the five items with a
// table, then runs offered items to see that each opens exactly one dialog.
TEST_F(FormatAndEditMenuTest, EachKindIsOfferedExactlyTheFormatItemsItHas) {
    auto* box = Add<CComponentTextbox>(CRect(100, 100, 400, 200));
    auto* box2 = Add<CComponentTextbox2>(CRect(100, 250, 400, 400));
    auto* table = Add<CComponentTable>(CRect(500, 100, 900, 300), 2, 2, 1, 1, 5, RGB(255, 255, 255),
                                       CString(), 0, FALSE, RGB(255, 255, 255), TRUE, 0, 0);
    auto* line = Add<CComponentLine>(CRect(500, 400, 900, 450));
    // One object with the expected state of each item, keyed by command id. False entries count as
    // much as true ones: an item offered for the wrong kind fails too.
    struct Row {
        CComponentBase* object;
        std::map<UINT, bool> offered;
    };
    const Row rows[] = {
        {box,
         {{kFormatTextbox, true},
          {kFormatFont, true},
          {kFormatKenBurns, true},
          {kFormatTable, false},
          {kObjectProperties, true}}},
        {box2,
         {{kFormatTextbox, true},
          {kFormatFont, true},
          {kFormatKenBurns, true},
          {kFormatTable, false},
          {kObjectProperties, true}}},
        {table,
         {{kFormatTextbox, false},
          {kFormatFont, false},
          {kFormatKenBurns, false},
          {kFormatTable, true},
          {kObjectProperties, false}}},
        {line,
         {{kFormatTextbox, false},
          {kFormatFont, false},
          {kFormatKenBurns, false},
          {kFormatTable, false},
          {kObjectProperties, false}}},
    };
    for (const Row& row : rows) {
        Select(row.object);
        // Four objects with five items each give twenty checks. They are EXPECTs, so one wrong
        // item does not hide the others, and the message names the object's class and the command
        // id.
        for (const auto& [id, offered] : row.offered) {
            EXPECT_EQ(Enabled(id), offered) << row.object->GetRuntimeClass()->m_lpszClassName << " " << id;
        }
    }
    // The dialogs behind the offered items.
    Select(box);
    EXPECT_EQ(RunCancelled(kFormatKenBurns).size(), 1u);
    EXPECT_EQ(RunCancelled(kObjectProperties).size(), 1u);
    Select(box2);
    EXPECT_EQ(RunCancelled(kObjectProperties).size(), 1u);
    Select(table);
    EXPECT_EQ(RunCancelled(kFormatTable).size(), 1u);

    // The second kind offers its table's properties while the caret is in one.
    box2->GetControl().InsertTable(2, 2, -1, 10);
    // The 10 is the same value that was passed to InsertTable above, and the caret goes into a
    // cell of that table. In the rows above the same object had no table, and there the item was
    // expected to be off.
    box2->GetControl().SetSelStart(box2->GetControl().CellTextPosition(10, 1, 1));
    Select(box2);
    EXPECT_TRUE(Enabled(kFormatTable));
    EXPECT_EQ(RunCancelled(kFormatTable).size(), 1u);

    // No item acts on an object that is not on a current screen.
    ev->SetCurrentPage(nullptr);
    // The item was on for this object in the table above, so only the missing page can turn it
    // off. The command is then sent all the same, and the empty caption list shows that it opens
    // nothing.
    EXPECT_FALSE(Enabled(kFormatTextbox));
    EXPECT_TRUE(RunCancelled(kFormatTextbox).empty());
}

TEST_F(FormatAndEditMenuTest, TextboxAndFontChangeTheSelectedTextBox) {
    auto* box = Add<CComponentTextbox>(CRect(100, 100, 400, 200));
    box->GetEdit().SetSel(0, -1);
    box->GetEdit().ReplaceSel(u"Styled words");
    Select(box);

    // The old state is kept and compared for inequality, so the test holds whether a new box
    // starts with its background on or off.
    const BOOL background = box->Frame().backgroundOn;
    // The click on the check box flips the setting in the dialog, and the click on OK then closes
    // it with that change.
    kv::ui::QueueDialogHandler([](CDialog& d) {
        d.GetDlgItem(IDC_TBF_BACKGROUND)->SendMessage(BM_CLICK);
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    Frame()->OnCmdMsg(kFormatTextbox, CN_COMMAND, nullptr, nullptr);
    Pump();
    // An empty queue proves that the command opened a dialog and the handler ran.
    EXPECT_FALSE(kv::ui::HasQueuedDialogHandler());
    EXPECT_NE(box->Frame().backgroundOn, background);

    // The font command works on selected text, so the whole text is selected again after the
    // format dialog.
    box->GetEdit().SetSel(0, -1);
    bool asked = false;
    // The handler plays a user who turns underline on and accepts. It notes the kind of dialog, so
    // a different common dialog would leave asked false.
    kv::ui::QueueCommonDialogHandler([&asked](kv::ui::CommonDialogRequest& r) {
        asked = r.kind == kv::ui::CommonDialogRequest::Font;
        r.fontUnderline = true;
        return true;
    });
    Frame()->OnCmdMsg(kFormatFont, CN_COMMAND, nullptr, nullptr);
    Pump();
    EXPECT_TRUE(asked);
    CHARFORMAT2 cf;
    // The character format is read from the selection, so the selection is set once more instead
    // of relying on what the command left.
    box->GetEdit().SetSel(0, -1);
    box->GetEdit().GetSelectionCharFormat(cf);
    EXPECT_TRUE(cf.dwEffects & CFE_UNDERLINE);
}

TEST_F(FormatAndEditMenuTest, UndoIsOfferedOnlyWhereThereIsATextChangeToUndo) {
    auto* box = Add<CComponentTextbox>(CRect(100, 100, 400, 200));
    auto* line = Add<CComponentLine>(CRect(500, 400, 900, 450));
    box->GetEdit().SetSel(0, -1);
    box->GetEdit().ReplaceSel(u"First");
    // The setup text must not count as an undoable change, or the first check below would find
    // Undo enabled.
    box->GetEdit().EmptyUndoBuffer();
    Select(box);
    EXPECT_FALSE(Enabled(kUndo));

    CaretToEnd(*box);
    // TRUE records the insertion for undo. The text is now "First and second", and one Undo must
    // bring back "First" and leave nothing more to undo.
    box->GetEdit().ReplaceSel(u" and second", TRUE);
    EXPECT_TRUE(Enabled(kUndo));
    Frame()->OnCmdMsg(kUndo, CN_COMMAND, nullptr, nullptr);
    Pump();
    EXPECT_EQ(box->GetEdit().GetText(), CString(u"First"));
    EXPECT_FALSE(Enabled(kUndo));

    // Kinds without text have nothing to undo; commands without an effect are never offered.
    Select(line);
    EXPECT_FALSE(Enabled(kUndo));
    for (UINT id : {33056u, 59425u, 33291u}) {
        EXPECT_FALSE(Enabled(id)) << id;
    }
}

// Both clipboards are filled, the view's own with a line and the system's with text, and the
// selection decides which of them Paste uses.
TEST_F(FormatAndEditMenuTest, PasteGivesASelectedTextBoxTheTextBeforeTheCopiedObjects) {
    auto* box = Add<CComponentTextbox>(CRect(100, 100, 400, 200));
    auto* line = Add<CComponentLine>(CRect(500, 400, 900, 450));
    box->GetEdit().SetSel(0, -1);
    box->GetEdit().ReplaceSel(u"Start");
    ev->Clipboard().CopyComponent(line, TRUE);
    // The system clipboard has to be open before it can be emptied and filled, and it is closed
    // again so that Paste can open it.
    ASSERT_TRUE(OpenClipboard(Frame()->GetSafeHwnd()));
    EmptyClipboard();
    kv::ui::SetClipboardText(u" pasted");
    CloseClipboard();
    const INT_PTR objects = screen->Components.GetCount();

    Select(box);
    CaretToEnd(*box);
    ASSERT_TRUE(Enabled(kPaste));
    Frame()->OnCmdMsg(kPaste, CN_COMMAND, nullptr, nullptr);
    Pump();
    EXPECT_EQ(box->GetEdit().GetText(), CString(u"Start pasted"));
    // The count stays the same, which shows that the text went into the box and the copied line
    // was not pasted as well.
    EXPECT_EQ(screen->Components.GetCount(), objects);

    // The same command with nothing selected takes the other path: the clipboards are unchanged,
    // but now the copied object is added to the screen.
    Select(nullptr);
    Frame()->OnCmdMsg(kPaste, CN_COMMAND, nullptr, nullptr);
    Pump();
    EXPECT_EQ(screen->Components.GetCount(), objects + 1) << "the copied line";
    // The copied line is dropped here so that it does not outlive the test in the view's
    // clipboard.
    ev->Clipboard().ClearClipboard();
}
TEST_F(FormatAndEditMenuTest, TheSecondTextBoxIsOfferedTheNumberingStylesAndEachReachesItsOwnHandler) {
    auto* box = Add<CComponentTextbox>(CRect(100, 100, 400, 200));
    auto* box2 = Add<CComponentTextbox2>(CRect(100, 250, 400, 400));
    CMainFrame* frame = Frame();
    auto* numbering = dynamic_cast<CMFCToolBarMenuButton*>(
        frame->m_wndFormatBar.GetButton(frame->m_wndFormatBar.CommandToIndex(kv::app::ID_NUMBERING)));
    ASSERT_NE(numbering, nullptr);
    // Selects the object, then hands the frame a fresh popup of the Numbering button, as if it
    // were about to open, and returns how many items it holds afterwards. The selection must come
    // first because the frame fills the popup according to it.
    auto itemsFor = [&](CComponentBase* object) {
        Select(object);
        CMFCPopupMenu popup(numbering);
        frame->OnShowPopupMenu(&popup);
        return popup.GetMenuItemCount();
    };
    EXPECT_EQ(itemsFor(box), 0);
    EXPECT_EQ(itemsFor(box2), 5);

    // The Edit view's own table numbers the text in the style; the frame's forward of the same
    // command takes the numbering off again.
    const std::pair<UINT, WORD> styles[] = {
        {33209, PFN_ARABIC},  {33210, PFN_UCLETTER}, {33211, PFN_LCLETTER},
        {33212, PFN_UCROMAN}, {33213, PFN_LCROMAN},
    };
    Select(box2);
    kv::richtext::SetAllText(box2->GetControl(), u"One");
    // Gives the numbering of the whole text, or 0 for none. A paragraph can be unnumbered in two
    // ways, with wNumbering at 0 or with the PFNS_NONUMBER style, and both are mapped to 0 so that
    // the loop compares one value.
    const auto numberingOf = [box2] {
        box2->GetControl().SetSel(0, -1);
        PARAFORMAT2 pf;
        box2->GetControl().GetParaFormat(pf);
        return pf.wNumberingStyle == PFNS_NONUMBER ? WORD(0) : pf.wNumbering;
    };
    // Each turn starts and ends without numbering, so a style cannot pass on what the previous one
    // left. For 33209 the value goes from 0 to PFN_ARABIC through the view and back to 0 through
    // the frame.
    for (const auto& [id, style] : styles) {
        ASSERT_EQ(numberingOf(), 0) << id;
        ev->SendMessage(WM_COMMAND, id, 0);
        EXPECT_EQ(numberingOf(), style) << id;
        frame->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(numberingOf(), 0) << id;
    }
}
} // namespace kvtest
