// The drop-down list under scripted input: which editor a click opens, what the parent hears and
// in which order, the check and delete rules, and the row painting.
#include "dialogs/controls/DropDownListCtrl.h"
#include "dialogs/controls/ControlMessages.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/testing/WindowCapture.h"
#include "support/ui/GuiTest.h"

#include <memory>
#include <string>
#include <vector>

namespace {
constexpr UINT IDC_LIST = 300;
constexpr UINT IDC_OTHER = 301;

// Records every message the list sends, with the cell text of 0x83FD; answers 0x83FC.
class Host : public CWnd {
public:
    // Messages are appended as they arrive, so comparing the whole vector checks their order and
    // their number as well as their content. A test clears it just before the step it wants to
    // look at alone.
    std::vector<std::string> heard;
    // The combo cell of row 1 holds "down" in lower case while the choice is "Down", which lets
    // the combo test see how the two are matched.
    std::vector<CString> choices{CString(u"Across"), CString(u"Down")};

protected:
    afx_msg LRESULT OnChanged(WPARAM, LPARAM) {
        heard.push_back("changed");
        return 0;
    }
    afx_msg LRESULT OnChoices(WPARAM column, LPARAM lParam) {
        heard.push_back("choices " + std::to_string(column));
        // The list lends its own string list through lParam and the answer is written into it. It
        // is emptied first so that it ends up with exactly the entries of choices, none at all
        // when choices is empty.
        auto* list = reinterpret_cast<CStringList*>(lParam);
        list->RemoveAll();
        for (const CString& c : choices) {
            list->AddTail(c);
        }
        return 0;
    }
    afx_msg LRESULT OnEdited(WPARAM id, LPARAM lParam) {
        auto* info = reinterpret_cast<NMLVDISPINFO*>(lParam);
        // The entry reads "edited", control id, row, comma, column, text, for example "edited 300
        // 1,1 swift". The text is copied to UTF-8 here, so the record does not depend on the
        // message's buffer afterwards.
        heard.push_back("edited " + std::to_string(id) + " " + std::to_string(info->item.iItem) + "," +
                        std::to_string(info->item.iSubItem) + " " + CString(info->item.pszText).ToUtf8());
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

// The handlers are reached through this map alone; a message without an entry here would leave no
// trace in heard.
BEGIN_MESSAGE_MAP(Host, CWnd)
ON_MESSAGE(UWM_LIST_CHANGED, &Host::OnChanged)
ON_MESSAGE(UWM_GET_COMBO_CHOICES, &Host::OnChoices)
ON_MESSAGE(UWM_CELL_EDITED, &Host::OnEdited)
END_MESSAGE_MAP()

class DropDownListTest : public kvtest::GuiTest {
protected:
    // The host window must exist before the list, which is created as its child. Nothing built
    // here may leave an entry in heard, because some tests compare the whole vector without
    // clearing it first.
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, u"Activity", WS_OVERLAPPEDWINDOW, CRect(0, 0, 520, 300), nullptr, 0));
        list = std::make_unique<CDropDownListCtrl>();
        MakeList(*list, IDC_LIST);
        host.ShowWindow(SW_SHOW);
        kvtest::Pump();
    }
    void TearDown() override {
        // The list goes while its parent window still exists. Destroying the host first would take
        // the child window away under the list object.
        list.reset();
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the host may have no
        // window here.
        if (host.m_hWnd) {
            host.DestroyWindow();
        }
        kvtest::Pump();
        kvtest::GuiTest::TearDown();
    }
    // Columns: number (read-only), word (text), direction (combo), shown (check).
    void MakeList(CDropDownListCtrl& l, UINT id, int top = 0) {
        // The list is 120 high, so a second one made with top 130 lies below the first and does
        // not cover its cells.
        ASSERT_TRUE(l.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SINGLESEL |
                                 LVS_SHOWSELALWAYS,
                             CRect(0, top, 500, top + 120), &host, id));
        // The widths add up to 420 in a list 500 wide, which leaves a strip to the right of the
        // last column that the painting test samples.
        l.InsertColumn(0, u"#", LVCFMT_LEFT, 40);
        l.InsertColumn(1, u"Word", LVCFMT_LEFT, 200);
        l.InsertColumn(2, u"Direction", LVCFMT_LEFT, 120);
        l.InsertColumn(3, u"Shown", LVCFMT_LEFT, 60);
        // Each of these calls gives one column its kind; column 1 gets none and therefore takes
        // plain text.
        l.SetReadOnlyColumn(0);
        l.SetComboColumn(2);
        l.SetCheckColumn(3);
        const char16_t* words[] = {u"owl", u"lark", u"wren"};
        for (int r = 0; r < 3; ++r) {
            CString n;
            n.Format(u"%d", r + 1);
            l.InsertItem(r, n);
            l.SetItemText(r, 1, words[r]);
            l.SetItemText(r, 2, r == 1 ? u"down" : u"Across");
        }
        // Only row 0 gets a check text; the check cells of rows 1 and 2 start out empty.
        l.SetItemText(0, 3, u"TRUE");
    }
    CPoint CellPoint(CDropDownListCtrl& l, int row, int column) {
        CRect r;
        EXPECT_TRUE(l.GetSubItemRect(row, column, LVIR_BOUNDS, r));
        int left = r.left;
        // For column 0 a list view returns the bounds of the whole row. Without the cut to the
        // column's own width the middle would be near x 210, which lies in the Word column (40 to
        // 240), and the click would open a text editor.
        if (column == 0) {
            r.right = left + l.GetColumnWidth(0);
        }
        return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    void Click(int row, int column, UINT modifiers = 0) {
        kv::ui::SimulateClick(list.get(), CellPoint(*list, row, column), modifiers);
        // Pumping lets messages that were posted by the click be handled before the test looks at
        // the focus or at heard.
        kvtest::Pump();
    }
    // An editor is recognised by having the focus and the right type, so null means that the focus
    // is on something else, for instance on the list itself.
    CEdit* OpenEdit() { return dynamic_cast<CEdit*>(CWnd::GetFocus()); }
    CComboBox* OpenCombo() { return dynamic_cast<CComboBox*>(CWnd::GetFocus()); }

    Host host;
    std::unique_ptr<CDropDownListCtrl> list;
};
} // namespace

TEST_F(DropDownListTest, TextCellEditEndsWithTheCellSetThenBothMessages) {
    Click(1, 1);
    // The pointer is kept because the same edit control is expected again after Return.
    CEdit* edit = OpenEdit();
    ASSERT_NE(edit, nullptr);
    CString shown;
    edit->GetWindowText(shown);
    EXPECT_EQ(shown, CString(u"lark"));
    edit->SetWindowText(u"swift");
    kv::ui::SimulateKey(edit, VK_RETURN);
    kvtest::Pump();
    EXPECT_EQ(list->GetItemText(1, 1), CString(u"swift"));
    // The order matters: the parent hears of the edited cell first and of the general change
    // second, and each message comes once.
    EXPECT_EQ(host.heard, (std::vector<std::string>{"edited 300 1,1 swift", "changed"}));
    EXPECT_TRUE(list->m_modified);

    // Return moved the editor down to the next row, which it shows. Escape puts back what the
    // cell held when the editor came to it, and still reports both.
    host.heard.clear();
    // Equal pointers show that the open editor was moved to row 2 and not replaced by a new one.
    ASSERT_EQ(OpenEdit(), edit);
    edit->GetWindowText(shown);
    EXPECT_EQ(shown, CString(u"wren"));
    edit->SetWindowText(u"scrapped");
    kv::ui::SimulateKey(edit, VK_ESCAPE);
    kvtest::Pump();
    EXPECT_EQ(list->GetItemText(2, 1), CString(u"wren"));
    EXPECT_EQ(host.heard, (std::vector<std::string>{"edited 300 2,1 wren", "changed"}));
}

TEST_F(DropDownListTest, ReturnAndTabMoveTheEditorThroughTheTextCellsKeepingTheFocus) {
    list->SetComboColumn(2, FALSE); // columns 1 and 2 take text, 3 is a check
    struct Step {
        UINT key;
        UINT modifiers;
        const char16_t* typed;
        int row, column; // where the editor is after the key
    } steps[] = {
        {VK_TAB, 0, u"kite", 0, 2},          // on to the next cell of the row
        {VK_TAB, 0, u"Up", 1, 1},            // past the check cell to the next row's first text cell
        {VK_TAB, kv::ui::kShift, u"", 0, 2}, // back
        {VK_RETURN, 0, u"Left", 1, 2},       // down the column
        {VK_RETURN, 0, u"Right", 2, 2},
    };
    // The walk starts at row 0, column 1 and each step continues from where the one before left
    // the editor, so the steps cannot be reordered on their own.
    Click(0, 1);
    CEdit* edit = OpenEdit();
    ASSERT_NE(edit, nullptr);
    for (const Step& step : steps) {
        // An empty string means that nothing is typed. The Shift+Tab step leaves row 1, column 1
        // in this way, and that cell must still read "lark" at the end.
        if (*step.typed) {
            edit->SetWindowText(step.typed);
        }
        kv::ui::SimulateKey(edit, step.key, step.modifiers);
        kvtest::Pump();
        ASSERT_EQ(OpenEdit(), edit) << step.row << "," << step.column;
        CString shown;
        edit->GetWindowText(shown);
        // After a move the editor must show the text of the cell it came to. After Shift+Tab this
        // is "Up", stored by the Tab two steps earlier.
        EXPECT_EQ(shown, list->GetItemText(step.row, step.column)) << step.row << "," << step.column;
        CRect cell, box;
        ASSERT_TRUE(list->GetCellRect(step.row, step.column, cell));
        edit->GetWindowRect(&box);
        // The edit's rectangle comes in screen coordinates and the cell's in those of the list, so
        // one is converted before the corners are compared.
        list->ScreenToClient(&box);
        EXPECT_EQ(box.TopLeft(), cell.TopLeft()) << step.row << "," << step.column;
    }
    EXPECT_EQ(list->GetItemText(0, 1), CString(u"kite"));
    // This cell was edited twice: "Up" was stored on the first visit and "Left" replaced it when
    // Return moved on to row 1.
    EXPECT_EQ(list->GetItemText(0, 2), CString(u"Left"));
    EXPECT_EQ(list->GetItemText(1, 1), CString(u"lark"));
    EXPECT_EQ(list->GetItemText(1, 2), CString(u"Right"));
    EXPECT_EQ(list->GetItemText(0, 3), CString(u"TRUE")); // Tab never toggles a check cell

    // Return on the last row ends the edit in the list; Return there opens the focused row's first
    // text cell again.
    edit->SetWindowText(u"Last");
    kv::ui::SimulateKey(edit, VK_RETURN);
    kvtest::Pump();
    EXPECT_EQ(list->GetItemText(2, 2), CString(u"Last"));
    EXPECT_EQ(CWnd::GetFocus(), list.get());
    // The arguments are row, new state and mask, so this both selects row 1 and gives it the
    // focus. Return must then open column 1 of that row, not of row 2 where the last edit ended.
    list->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    kv::ui::SimulateKey(list.get(), VK_RETURN);
    kvtest::Pump();
    edit = OpenEdit();
    ASSERT_NE(edit, nullptr);
    CString shown;
    edit->GetWindowText(shown);
    EXPECT_EQ(shown, CString(u"lark"));
}

TEST_F(DropDownListTest, ComboAsksForChoicesThenReportsTheChangeAndTheEnd) {
    Click(1, 2);
    CComboBox* combo = OpenCombo();
    ASSERT_NE(combo, nullptr);
    // Opening the drop-down alone already sends two messages: the request for the choices of
    // column 2, and then the change, before anything is picked.
    EXPECT_EQ(host.heard, (std::vector<std::string>{"choices 2", "changed"}));
    EXPECT_EQ(combo->GetCount(), 2);
    EXPECT_EQ(combo->GetCurSel(), 1); // "down" selects "Down" without regard to case
    // Setting the selection from code sends no selection notification to the combo's parent, so
    // the new text has to be picked up when the edit ends.
    combo->SetCurSel(0);
    host.heard.clear();
    // Taking the focus away ends the edit. This time a single "edited" is heard, with no "changed"
    // after it as a text cell would give.
    list->SetFocus();
    kvtest::Pump();
    EXPECT_EQ(list->GetItemText(1, 2), CString(u"Across"));
    EXPECT_EQ(host.heard, (std::vector<std::string>{"edited 300 1,2 Across"}));

    // Escape keeps the text the cell had; an empty choice list gives an empty drop-down.
    host.choices.clear();
    host.heard.clear();
    Click(0, 2);
    combo = OpenCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetCount(), 0);
    // With no choices there is nothing selected, yet the end of the edit still reports "Across",
    // the text of the cell before it was opened.
    kv::ui::SimulateKey(combo, VK_ESCAPE);
    kvtest::Pump();
    EXPECT_EQ(host.heard, (std::vector<std::string>{"choices 2", "changed", "edited 300 0,2 Across"}));
}

TEST_F(DropDownListTest, ModifiedClicksAndReadOnlyCellsOpenNoEditor) {
    Click(1, 1, kv::ui::kShift);
    EXPECT_EQ(OpenEdit(), nullptr);
    Click(2, 2, kv::ui::kControl);
    EXPECT_EQ(OpenCombo(), nullptr);
    // Clicks with Shift or Control are silent altogether; not even the change message is sent,
    // unlike for the plain click on a read-only cell below.
    EXPECT_TRUE(host.heard.empty());
    Click(2, 0); // read-only: only the change message
    EXPECT_EQ(OpenEdit(), nullptr);
    EXPECT_EQ(host.heard, (std::vector<std::string>{"changed"}));
}

TEST_F(DropDownListTest, CheckCellsToggleBetweenTrueAndFalse) {
    // The text "TRUE" counts as checked whatever its case and turns into "false". An empty cell
    // and any other word such as "yes" count as unchecked and turn into "true".
    struct Case {
        int row;
        const char16_t* before;
        const char16_t* after;
    } cases[] = {
        {0, u"TRUE", u"false"},
        {1, u"", u"true"},
        {2, u"yes", u"true"},
    };
    for (const auto& c : cases) {
        list->SetItemText(c.row, 3, c.before);
        // Clearing comes after the cell is set, so that what remains in heard is due to the click.
        host.heard.clear();
        Click(c.row, 3);
        EXPECT_EQ(list->GetItemText(c.row, 3), CString(c.after)) << c.row;
        EXPECT_EQ(host.heard, (std::vector<std::string>{"changed"}));
    }
    EXPECT_TRUE(list->GetCheck(1, 3));
    EXPECT_FALSE(list->GetCheck(1, 1)); // not a check column
    // On a column that is not a check column SetCheck returns 0 and leaves the cell alone; "lark"
    // must not become "true".
    EXPECT_EQ(list->SetCheck(1, 1, TRUE), 0);
    EXPECT_EQ(list->GetItemText(1, 1), CString(u"lark"));
}

TEST_F(DropDownListTest, DeleteRemovesTheFocusedRowAppendsOneAndRenumbers) {
    // Clicking the read-only column gives the row the focus without opening an editor, so the
    // Delete key goes to the list and not to an edit control.
    Click(0, 0);
    host.heard.clear();
    kv::ui::SimulateKey(list.get(), VK_DELETE); // the flag is off: nothing happens
    EXPECT_EQ(list->GetItemCount(), 3);
    EXPECT_TRUE(host.heard.empty());

    list->m_deleteAndRenumber = TRUE;
    // The mark is put on "wren", the row below the one about to be deleted. The rows owl, lark,
    // wren become owl, wren and an empty one, so the mark has to move from row 2 to row 1.
    list->SetMultiLineRow(2);
    Click(1, 0);
    host.heard.clear();
    kv::ui::SimulateKey(list.get(), VK_DELETE);
    kvtest::Pump();
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItemText(0, 1), CString(u"owl"));
    EXPECT_EQ(list->GetItemText(1, 1), CString(u"wren"));
    EXPECT_EQ(list->GetItemText(2, 1), CString(u""));
    // The numbers are written anew from 1 to 3; without this the first column would read 1, 3 and
    // whatever the appended row got.
    for (int r = 0; r < 3; ++r) {
        CString n;
        n.Format(u"%d", r + 1);
        EXPECT_EQ(list->GetItemText(r, 0), n);
    }
    EXPECT_FALSE(list->IsMultiLineRow(0));
    EXPECT_TRUE(list->IsMultiLineRow(1)); // row 2's mark followed it up
    EXPECT_FALSE(list->IsMultiLineRow(2));
    // Removing, appending and renumbering together are announced to the parent by one change
    // message.
    EXPECT_EQ(host.heard, (std::vector<std::string>{"changed"}));

    // Deleting a multi-line row takes its mark along; no other row inherits it.
    Click(1, 0);
    // Row 1 is now the marked "wren". Once it is gone the empty row 2 moves up into its place,
    // which is why row 1 ends with empty text and without a mark.
    kv::ui::SimulateKey(list.get(), VK_DELETE);
    kvtest::Pump();
    for (int r = 0; r < 3; ++r) {
        EXPECT_FALSE(list->IsMultiLineRow(r)) << r;
    }
    EXPECT_EQ(list->GetItemText(1, 1), CString(u""));
}

TEST_F(DropDownListTest, DestroyingOneListLeavesAnotherListsEditorOpen) {
    auto other = std::make_unique<CDropDownListCtrl>();
    MakeList(*other, IDC_OTHER, 130);
    // Open and close an editor in the other list so it has editor objects of its own.
    kv::ui::SimulateClick(other.get(), CellPoint(*other, 0, 1));
    kvtest::Pump();
    // Moving the focus ends the other list's edit, so that just one editor is open when the first
    // list is clicked.
    other->SetFocus();
    kvtest::Pump();
    Click(0, 1);
    CEdit* edit = OpenEdit();
    ASSERT_NE(edit, nullptr);
    // The other list is destroyed while the first one's editor is open. If the two shared editor
    // objects, this would close or free the control that edit points to.
    other->DestroyWindow();
    other.reset();
    kvtest::Pump();
    ASSERT_EQ(OpenEdit(), edit);
    edit->SetWindowText(u"kite");
    kv::ui::SimulateKey(edit, VK_RETURN);
    kvtest::Pump();
    EXPECT_EQ(list->GetItemText(0, 1), CString(u"kite"));
}

TEST_F(DropDownListTest, MultiLineRowsTakeEnterAndValidCharactersFilterTyping) {
    // The mark is set before the click because the edit control must be created with the
    // multi-line style; Windows does not let ES_MULTILINE be changed on an existing edit.
    list->SetMultiLineRow(1);
    list->m_validChars = u"abc";
    Click(1, 1);
    CEdit* edit = OpenEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->GetStyle() & ES_MULTILINE);
    CRect cell, box;
    list->GetCellRect(1, 1, cell);
    edit->GetWindowRect(&box);
    // The editor of a multi-line row covers the height of three rows, starting from a cell of row
    // 1.
    EXPECT_EQ(box.Height(), 3 * cell.Height());
    kv::ui::SimulateKey(edit, VK_RETURN); // a line break, not the end of the edit
    kvtest::Pump();
    EXPECT_EQ(OpenEdit(), edit);
    EXPECT_TRUE(host.heard.empty());
    edit->SetWindowText(u"");
    // The characters are sent straight to the edit's window procedure, where the filter has to
    // act: 'z' is not in "abc" and must not reach the text.
    edit->SendMessage(WM_CHAR, 'z');
    edit->SendMessage(WM_CHAR, 'b');
    CString typed;
    edit->GetWindowText(typed);
    EXPECT_EQ(typed.Find(u'z'), -1);
    // Since Return makes a line break here, the edit is ended by moving the focus, and two
    // messages are expected from that.
    list->SetFocus();
    kvtest::Pump();
    ASSERT_EQ(host.heard.size(), 2u);
}

TEST_F(DropDownListTest, EvenRowsAreTintedAndCheckCellsDrawn) {
    // The arguments are row, state and mask, so a state of 0 clears the bits in the mask. After
    // these four calls no row is selected, and the highlight cannot hide the row colours.
    list->SetItemState(2, 0, LVIS_SELECTED | LVIS_FOCUSED);
    list->SetItemState(0, 0, LVIS_SELECTED | LVIS_FOCUSED);
    list->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    list->SetItemState(1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    kvtest::Pump();
    CRect row0, row1;
    ASSERT_TRUE(list->GetItemRect(0, &row0, LVIR_BOUNDS));
    ASSERT_TRUE(list->GetItemRect(1, &row1, LVIR_BOUNDS));
    // The columns end at x 420, so this point at 495 shows that the tint runs on to the right of
    // the last cell. Rows count from 0, so rows 0, 2 and so on are the even ones.
    EXPECT_EQ(kv::ui::GetWindowPixel(list.get(), CPoint(495, row0.top + 1)), RGB(237, 243, 254));
    EXPECT_EQ(kv::ui::GetWindowPixel(list.get(), CPoint(495, row1.top + 1)), GetSysColor(COLOR_WINDOW));
    kvtest::Screenshot(list.get(), "drop-down-list");
}
