// The table window on the canvas: its cells and splitters, the first row's column bars that the
// other rows follow, Tab through the cells, the cells' menu, Update table with the clipboard left
// alone and the current cell of a large table.
#include "editor/windows/WindowFixture.h"

#include "dialogs/textbox/DlgInsertTable.h"
#include "document/MetaMPage.h"
#include "editor/windows/WndTable.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/TextFormatting.h"
#include "platform/ui/canvas/CanvasView.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/WindowStyles.h"
#include "richtext/RichTextMessages.h"
#include "shell/widgets/SSplitter.h"

#include <functional>

namespace kvtest {
namespace {
using kv::ui::SimulateMouse;

// Drives a table's window through messages, simulated input and scripted drags, then compares two
// views of the result: the window's cells and splitters, and the table object's stored rows, texts
// and links. The tests start from AddTable, which puts a new object on the shown screen, keeps it
// in the fixture and returns its window. Cells lie row by row, so index 3 of a 2 by 2 table is row
// 1, column 1. Dialog handlers, menu answers and drag scripts are set up first, because they are
// used up while the input that follows is handled.
CURLLink TableLink(const char16_t* address) {
    CURLLink values;
    values.Kind = 0;
    values.Address = address;
    return values;
}

class TableWindowTest : public EditWindowTest {
protected:
    // rebuild: the cells made again for the table's own size (the window was made at the default).
    CWndTable* AddTable(int rows, int columns, const CRect& rect = CRect(300, 100, 710, 410),
                        bool rebuild = true) {
        table = new CComponentTable(Canvas(), rows, columns, 1, 1, 5, RGB(255, 255, 255), u"", 0, FALSE,
                                    RGB(200, 220, 240), TRUE, 0, 0);
        table->SetPosition(rect, TRUE);
        screen->AddComponent(table);
        ShowScreen(screen);
        auto* window = dynamic_cast<CWndTable*>(table->GetWnd());
        // A fatal assertion needs a function returning void, so this one only records the failure
        // and callers check the returned pointer with ASSERT_NE before using it.
        EXPECT_NE(window, nullptr);
        if (window != nullptr && rebuild) {
            window->RebuildCells({});
        }
        return window;
    }
    static CPoint BarCentre(const CSSplitter& s) { return s.m_rcVertBar.CenterPoint(); }
    // A drag of the splitter's bar as its messages, in its client coordinates.
    void Drag(CSSplitter& s, CPoint from, CPoint to) {
        // The first move goes halfway in x but already to the final y, and the second finishes the
        // drag: for a 40 pixel drag to the left the bar sees -20, then -40. The release carries no
        // button flag, as the button is up by then.
        s.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        s.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((from.x + to.x) / 2, to.y));
        s.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        s.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        Pump();
    }
    // The bar of column c in a grid of the window's client size.
    static int ColumnBar(CWndTable& w, int columns, int c) {
        CRect client;
        w.GetClientRect(&client);
        // The division drops its remainder before the 5 is taken off and c multiplies the result,
        // so the order of the steps matters. A client 410 wide with 4 columns gives (410 - 10) / 4
        // = 100, less 5 is 95, so bar 2 is at 190 and bar 3 at 285.
        return c * ((client.Width() - 10) / columns - 5);
    }
    CComponentTable* table = nullptr;
};
} // namespace

TEST_F(TableWindowTest, CellsAndSplittersFollowTheGrid) {
    CWndTable* one = AddTable(1, 1, CRect(20, 20, 120, 80));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->Cells().size(), 1u);
    EXPECT_TRUE(one->Splitters().empty());
    EXPECT_EQ(one->GetRootSplitter(), nullptr);

    CWndTable* window = AddTable(3, 4);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Cells().size(), 12u);
    // A grid needs one splitter fewer than it has cells: three in each of 3 rows plus two that
    // join the rows make 11. The list holds row 1 at 0 to 2, row 2 at 3 to 5, the splitter joining
    // them at 6, row 3 at 7 to 9 and the root last.
    ASSERT_EQ(window->Splitters().size(), 11u);
    EXPECT_EQ(window->GetRootSplitter(), window->Splitters().back().get());
    EXPECT_TRUE(window->GetRootSplitter()->GetStyle() & WS_BORDER);
    EXPECT_EQ(window->Splitters()[0]->GetDlgCtrlID(), 70001);
    EXPECT_EQ(window->Splitters()[6]->GetDlgCtrlID(), 70002);
    // Bars at c x (cell width - 5) and r x (cell height - 5).
    EXPECT_EQ(window->Splitters()[1]->GetSplitterPos(), ColumnBar(*window, 4, 2));
    EXPECT_EQ(window->Splitters()[5]->GetSplitterPos(), ColumnBar(*window, 4, 3));
    for (size_t i = 0; i < window->Cells().size(); ++i) {
        EXPECT_EQ(window->Cells()[i]->GetDlgCtrlID(), static_cast<int>(i) + 1);
    }
    // Bars where they were made are stored as none; a moved bar stores them all.
    table->UpdateData(TRUE);
    EXPECT_TRUE(table->GetSplitterPositions().empty());
    window->Splitters()[1]->SetSplitterPos(window->Splitters()[1]->GetSplitterPos() - 20);
    table->UpdateData(TRUE);
    EXPECT_EQ(table->GetSplitterPositions(), window->BarPositions());
    EXPECT_FALSE(table->GetSplitterPositions().empty());
}

TEST_F(TableWindowTest, TheFirstRowsColumnBarDragsAndTheOtherRowsFollowAtTheNextPaint) {
    CWndTable* window = AddTable(3, 4);
    ASSERT_NE(window, nullptr);
    const auto& s = window->Splitters();
    CSSplitter& firstRow = *s[1];
    const int before = firstRow.GetSplitterPos();
    const CPoint bar = BarCentre(firstRow);
    Drag(firstRow, bar, CPoint(bar.x - 40, bar.y));
    EXPECT_EQ(firstRow.GetSplitterPos(), before - 40);
    // The later rows take over the first row's bar while the window paints, so the paint is forced
    // here; right after the drag they may still hold their old places.
    window->UpdateWindow();
    Pump();
    // Indexes 4 and 8 are the second bars of rows 2 and 3. The step between them is one more than
    // a row's three splitters because index 6 joins the rows.
    EXPECT_EQ(s[4]->GetSplitterPos(), before - 40) << "row 2 follows";
    EXPECT_EQ(s[8]->GetSplitterPos(), before - 40) << "row 3 follows";
    Screenshot(window, "table-window-columns-aligned");

    // The bars of the later rows do not drag: the press goes on to the canvas, which drags the
    // table from there (here back to where it was).
    CSSplitter& secondRow = *s[4];
    const CPoint other = BarCentre(secondRow);
    CPoint onCanvas = other;
    secondRow.MapWindowPoints(Canvas(), &onCanvas, 1);
    const CRect place = table->GetRect();
    ASSERT_TRUE(place.PtInRect(onCanvas));
    {
        ScriptedDrags drags;
        drags.Add({onCanvas, onCanvas});
        Drag(secondRow, other, CPoint(other.x + 30, other.y));
        // One played script shows that the canvas ran a drag, so the press was passed on and not
        // swallowed by the splitter; an unmoved bar alone would not tell these apart.
        EXPECT_EQ(drags.Played(), 1);
    }
    window->UpdateWindow();
    Pump();
    EXPECT_EQ(secondRow.GetSplitterPos(), before - 40);
    EXPECT_EQ(firstRow.GetSplitterPos(), before - 40);
    EXPECT_EQ(table->GetRect(), place);
}

TEST_F(TableWindowTest, AClickFivePixelsInsideACellEdgeDragsTheTableAndOneFurtherInsideDoesNot) {
    CWndTable* window = AddTable(2, 2);
    ASSERT_NE(window, nullptr);
    Canvas()->OnSelectComponent(0, reinterpret_cast<LPARAM>(table));
    Pump();
    CTableRichEditCtrl* cell = window->Cells()[0].get();
    CRect at;
    cell->GetWindowRect(&at);
    Canvas()->ScreenToClient(&at);
    const CPoint edge(at.left + 5, at.CenterPoint().y);
    // Hit testing still names the cell here, so it is the distance from the edge, not a different
    // window, that must turn the press into a drag.
    ASSERT_EQ(Canvas()->LightWindowFromPoint(edge), cell) << "the point lies in the cell";
    {
        ScriptedDrags drags;
        drags.Add({CPoint(edge.x + 20, edge.y + 10), CPoint(edge.x + 40, edge.y + 30)});
        SimulateMouse(Canvas(), WM_LBUTTONDOWN, edge);
        SimulateMouse(Canvas(), WM_LBUTTONUP, CPoint(edge.x + 40, edge.y + 30));
        Pump();
        EXPECT_EQ(drags.Played(), 1);
    }
    // The script ends 40 right and 30 down of the press, so the rectangle 300, 100, 710, 410 moves
    // by that much and keeps its size of 410 by 310.
    EXPECT_EQ(table->GetRect(), CRect(340, 130, 750, 440));
    EXPECT_EQ(Canvas()->GetSelectedComponent(), table);

    // The table has moved, so the cell's place is read again; the old rectangle would give a point
    // 40 by 30 pixels off.
    cell->GetWindowRect(&at);
    Canvas()->ScreenToClient(&at);
    const CPoint inside = at.CenterPoint();
    ASSERT_EQ(Canvas()->LightWindowFromPoint(inside), cell);
    {
        ScriptedDrags drags;
        drags.Add({CPoint(inside.x + 20, inside.y), CPoint(inside.x + 40, inside.y)});
        SimulateMouse(Canvas(), WM_LBUTTONDOWN, inside);
        SimulateMouse(Canvas(), WM_LBUTTONUP, inside);
        Pump();
        EXPECT_EQ(drags.Played(), 0);
    }
    EXPECT_EQ(table->GetRect(), CRect(340, 130, 750, 440));
    EXPECT_EQ(CWnd::GetFocus(), cell) << "the caret is placed";
}

TEST_F(TableWindowTest, TabGoesThroughTheCellsAndFromTheLastToTheFirst) {
    CWndTable* window = AddTable(2, 2);
    ASSERT_NE(window, nullptr);
    Canvas()->OnSelectComponent(0, reinterpret_cast<LPARAM>(table));
    Pump();
    const auto& cells = window->Cells();
    cells[2]->SetFocus();
    kv::ui::SimulateKey(cells[2].get(), VK_TAB);
    Pump();
    EXPECT_EQ(CWnd::GetFocus(), cells[3].get());
    kv::ui::SimulateKey(cells[3].get(), VK_TAB);
    Pump();
    EXPECT_EQ(CWnd::GetFocus(), cells[0].get());
    EXPECT_TRUE(kv::VisibleText(table->GetCell(0, 0)->Edit()).IsEmpty()) << "the Tab is not typed";
    // A key pressed on the display arrives at the widget holding the toolkit's focus, the canvas
    // for a cell drawn on it: the table still sees the Tab before the cell does.
    ASSERT_TRUE(CCanvasView::IsLightWindow(cells[0].get()));
    kv::ui::SimulateKey(Canvas(), VK_TAB);
    Pump();
    EXPECT_EQ(CWnd::GetFocus(), cells[1].get()) << "a Tab that reached the canvas";
    EXPECT_TRUE(kv::VisibleText(table->GetCell(0, 0)->Edit()).IsEmpty()) << "the Tab is not typed";
}

// Escape in a cell, or a click on the area beside the page, ends the text editing: the canvas
// takes the keys back and the table stays where it was.
TEST_F(TableWindowTest, EscapeOrAClickBesideThePageEndsTextEditing) {
    CWndTable* window = AddTable(2, 2);
    ASSERT_NE(window, nullptr);
    CWnd* cell = window->Cells()[1].get();
    CRect client;
    Canvas()->GetClientRect(&client);
    // The click below lands at x = 1018. A narrower canvas could put that point outside its client
    // area, and the case would test nothing.
    ASSERT_GT(client.right, 1008 + 20) << "the canvas shows the area beside the page";
    struct Case {
        const char* how;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"Escape", [&] { kv::ui::SimulateKey(cell, VK_ESCAPE); }},
        {"a click beside the page", [&] { kv::ui::SimulateClick(Canvas(), CPoint(1008 + 10, 300)); }},
    };
    for (const Case& c : cases) {
        cell->SetFocus();
        Pump();
        ASSERT_EQ(CWnd::GetFocus(), cell) << c.how;
        c.end();
        Pump();
        EXPECT_EQ(CWnd::GetFocus(), Canvas()) << c.how;
        // An unchanged rectangle shows that the click did not drag the table, and the empty text
        // of cell (0, 1), the same cell as index 1, shows that the Escape was not typed.
        EXPECT_EQ(table->GetRect(), CRect(300, 100, 710, 410)) << c.how;
        EXPECT_TRUE(kv::VisibleText(table->GetCell(0, 1)->Edit()).IsEmpty()) << c.how;
    }
}

TEST_F(TableWindowTest, DeleteLinkFromACellsMenuActsOnThatCell) {
    CWndTable* window = AddTable(2, 2);
    ASSERT_NE(window, nullptr);
    table->SetCellText(u"see here", 0, 0);
    table->SetCellText(u"other", 1, 1);
    // The offset counts visible characters: "here" starts at 4 in "see here", and "other" at 0.
    ASSERT_TRUE(table->InsertLink(0, 0, u"here", 4, TableLink(u"http://a")));
    ASSERT_TRUE(table->InsertLink(1, 1, u"other", 0, TableLink(u"http://b")));
    window->RebuildCells({});
    Canvas()->OnSelectComponent(0, reinterpret_cast<LPARAM>(table));
    Pump();
    const auto& cells = window->Cells();
    // A cell's link shows as linked text, as inserting it from the Edit view leaves it.
    cells[0]->SetSel(10, 14);
    cells[0]->ToggleLink();
    cells[3]->SetSel(6, 11);
    cells[3]->ToggleLink();
    cells[3]->SetSel(7, 7);
    EXPECT_EQ(window->GetCurrentCell(), cells[3].get());
    cells[0]->SetSel(10, 10); // inside "here" past its hidden marker
    // Cell 3 is made current last on purpose. The right click goes to cell 0, so the command must
    // act on the clicked cell and not on the one that was current before.
    cells[3]->SetSel(8, 8);
    ASSERT_EQ(window->GetCurrentCell(), cells[3].get());
    {
        MenuAnswers answers(kv::richtext::ID_CELL_DELETE_LINK);
        SimulateMouse(cells[0].get(), WM_RBUTTONDOWN, CPoint(10, 10));
        Pump();
        ASSERT_EQ(answers.shown.size(), 1u);
        // "&Paste Table" is greyed.
        EXPECT_TRUE(answers.greyed[0][2]);
    }
    EXPECT_TRUE(table->GetCell(0, 0)->Links().empty());
    EXPECT_EQ(table->GetCell(0, 0)->Edit().GetText(), CString(u"see here"));
    EXPECT_EQ(table->GetCell(1, 1)->Links().size(), 1u);
}

TEST_F(TableWindowTest, UpdateTableResizesKeepingTextsAndLinksAndLeavesTheClipboard) {
    CWndTable* window = AddTable(2, 2);
    ASSERT_NE(window, nullptr);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            table->SetCellText(CString::Formatted(u"cell %d %d", r, c), r, c);
            ASSERT_TRUE(table->InsertLink(r, c, u"cell", 0, TableLink(u"http://x")));
        }
    }
    window->RebuildCells({});
    ASSERT_TRUE(kv::ui::SetClipboardText(u"the author's clipboard"));
    kv::ui::QueueDialogHandler([](CDialog& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, CString(u"Update table"));
        EXPECT_EQ(d.GetDlgItemInt(IDC_TABLE_ROWS), 2u);
        d.SetDlgItemInt(IDC_TABLE_ROWS, 3);
        d.SetDlgItemInt(IDC_TABLE_COLUMNS, 3);
        d.GetDlgItem(IDC_TABLE_HEADER_BOTH)->SendMessage(BM_CLICK);
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    window->SendMessage(kv::richtext::kUpdateTableMessage, 0, 0);
    Pump();
    EXPECT_EQ(table->GetRows(), 3);
    EXPECT_EQ(table->GetColumns(), 3);
    EXPECT_EQ(table->GetHeaderCells(), 3);
    ASSERT_EQ(window->Cells().size(), 9u);
    EXPECT_EQ(window->Splitters().size(), 8u);
    int empty = 0;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Old cells are kept by row and column, not by index: cell (1, 0) was index 2 of four
            // and is index 3 of nine.
            if (r < 2 && c < 2) {
                EXPECT_EQ(kv::VisibleText(table->GetCell(r, c)->Edit()),
                          CString::Formatted(u"cell %d %d", r, c));
                EXPECT_EQ(table->GetCell(r, c)->Links().size(), 1u);
            } else {
                empty += kv::VisibleText(table->GetCell(r, c)->Edit()).IsEmpty() ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(empty, 5);
    // No cell is current after the resize, so callers of GetCurrentCell must be ready for null.
    EXPECT_EQ(window->GetCurrentCell(), nullptr);
    CString clip;
    ASSERT_TRUE(kv::ui::GetClipboardText(clip));
    EXPECT_EQ(clip, CString(u"the author's clipboard"));
}

TEST_F(TableWindowTest, AThirtyByThirtyTableTracksItsCurrentCell) {
    CWndTable* window = AddTable(30, 30, CRect(0, 0, 1000, 660), false);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Cells().size(), 900u);
    // The first and last cells and two neighbours in the middle stand for the rest. The window and
    // the object each report a current cell of their own, so both are compared at the same index.
    for (size_t i : {size_t{0}, size_t{499}, size_t{500}, size_t{899}}) {
        window->Cells()[i]->SetSel(0, 0);
        window->Cells()[i]->ReplaceSel(u"x");
        EXPECT_EQ(window->GetCurrentCell(), window->Cells()[i].get()) << i;
        EXPECT_EQ(table->GetCurrentCell(), table->GetCells()[i].get()) << i;
    }
}

} // namespace kvtest
