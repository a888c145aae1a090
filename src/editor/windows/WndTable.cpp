/*
 * Hosts one rich edit control for each cell of a table object inside a tree of splitters, and
 * routes formatting, links, menu commands and table settings to them. RebuildCells makes the
 * controls row by row, then the splitters from the innermost out, then sets the bars; DestroyCells
 * undoes this, so pointers to cells or splitters do not outlive a rebuild. Selection notices keep
 * m_current and m_selection up to date, which lets colour, font and link operations find their
 * cell after the focus has moved away. A dragged bar leads to a repaint, and painting lines up the
 * columns and refreshes cell colours.
 */
#include "editor/windows/WndTable.h"

#include "dialogs/textbox/DlgInsertTable.h"
#include "editor/view/EditorFrame.h"
#include "editor/view/ScrollViewEx.h"
#include "editor/windows/LinkInsertion.h"
#include "objects/text/ComponentTable.h"
#include "platform/gfx/CDC.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "richtext/RichTextMessages.h"
#include "richtext/core/TextboxCommandRules.h"
#include "shell/widgets/SSplitter.h"

#include <algorithm>

namespace rt = kv::richtext;

namespace {
// Update table and Delete link are not in this command list, because OnCommand below handles them
// before the base class sees them.
CEditWindow::Kind TableKind() {
    CEditWindow::Kind kind;
    kind.forwarded = CEditWindow::kForwardDown;
    kind.rightButton = CEditWindow::RightButton::Menu;
    kind.menu = rt::kCellMenuId;
    // The table-wide items of the cell menu act on the table itself.
    kind.commands = {rt::ID_CELL_CUT_TABLE,     rt::ID_CELL_COPY_TABLE,
                     rt::ID_CELL_PASTE_TABLE,   rt::ID_CELL_BRING_TO_TOP,
                     rt::ID_CELL_BRING_FORWARD, rt::ID_CELL_SEND_TO_BACK,
                     rt::ID_CELL_SEND_BACKWARD, 0};
    kind.moveResize = CEditWindow::Placement::Size;
    return kind;
}
} // namespace

BEGIN_MESSAGE_MAP(CWndTable, CEditWindow)
ON_WM_PAINT()
ON_WM_SIZE()
ON_MESSAGE(rt::kSelectObjectMessage, &CWndTable::OnSelectFromCell)
ON_MESSAGE(UWM_SPLITTER_MOVED, &CWndTable::OnBarMoved)
ON_MESSAGE(rt::kCutTableMessage, &CWndTable::OnCutTable)
ON_MESSAGE(rt::kCopyTableMessage, &CWndTable::OnCopyTable)
ON_MESSAGE(rt::kBringTableToTopMessage, &CWndTable::OnBringTableToTop)
ON_MESSAGE(rt::kSendTableToBackMessage, &CWndTable::OnSendTableToBack)
ON_MESSAGE(rt::kUpdateTableMessage, &CWndTable::OnUpdateTableMessage)
ON_MESSAGE(rt::kDeleteLinkMessage, &CWndTable::OnDeleteLinkMessage)
END_MESSAGE_MAP()

CWndTable::CWndTable(CComponentBase* object) : CObjectEditWindow<kv::TableWindow>(object, TableKind()) {
    rt::RegisterCellMenu();
}

CWndTable::~CWndTable() {
    // The controls go while the other members still stand: each cell's hook captures this window,
    // and the splitters were given raw pointers to the cells.
    DestroyCells();
}

CComponentTable* CWndTable::Table() const {
    return dynamic_cast<CComponentTable*>(m_pObject);
}

// Leaves the window with no cells, splitters or plan, the state RebuildCells starts from.
// m_current and m_root point into the vectors, so they are cleared before anything they could
// refer to is destroyed.
void CWndTable::DestroyCells() {
    m_current = nullptr;
    m_root = nullptr;
    for (auto& cell : m_cells) {
        if (cell->m_hWnd) {
            cell->DestroyWindow();
        }
        // The control lets go of the object's cell only once its window is gone, and this is done
        // even for a control that has no window. The cell itself belongs to the table object and
        // stays.
        cell->AttachCell(nullptr);
    }
    // Runs backwards because the outer splitters come later in the list. Destroying a window takes
    // its child windows with it, so an inner splitter may have no handle left by the time its turn
    // comes.
    for (auto it = m_splitters.rbegin(); it != m_splitters.rend(); ++it) {
        if ((*it)->m_hWnd) {
            (*it)->DestroyWindow();
        }
    }
    m_cells.clear();
    m_cellColours.clear();
    m_splitters.clear();
    m_plan.clear();
}

// Replaces all controls with new ones for the object's present rows and columns. barPositions are
// positions saved earlier, in the order BarPositions gives them. Without a table object or a
// window the old controls still go and nothing is built.
void CWndTable::RebuildCells(const std::vector<int>& barPositions) {
    CComponentTable* table = Table();
    DestroyCells();
    if (table == nullptr || !m_hWnd) {
        return;
    }
    const int rows = table->GetRows();
    const int columns = table->GetColumns();
    CRect client;
    GetClientRect(&client);
    const CRect grid = rt::TableGridRect(client.Size());
    // Whole pixels only: a grid 302 wide with 3 columns gives cells 100 wide and leaves 2 over.
    // That is good enough for creation, since the root splitter is later stretched over the whole
    // grid. The test for 0 avoids a division by zero.
    const int cellWidth = columns > 0 ? grid.Width() / columns : 0;
    const int cellHeight = rows > 0 ? grid.Height() / rows : 0;

    const auto& objectCells = table->GetCells();
    for (size_t i = 0; i < objectCells.size(); ++i) {
        // The object's cells are stored row by row: with 3 columns, cell 7 is in row 2, column 1,
        // both counted from 0. m_cells keeps the same order, which MakeCurrent and
        // ApplyCellColours rely on.
        const int r = static_cast<int>(i) / columns;
        const int c = static_cast<int>(i) % columns;
        auto cell = std::make_unique<CTableRichEditCtrl>();
        cell->AttachCell(objectCells[i].get());
        const CRect at(grid.left + c * cellWidth, grid.top + r * cellHeight, grid.left + (c + 1) * cellWidth,
                       grid.top + (r + 1) * cellHeight);
        // A table of one cell has no splitter to stretch it, so its control takes the whole grid
        // at once. Control ids start at 1.
        cell->CreateEx(rows * columns == 1 ? grid : at, this, static_cast<UINT>(i + 1), m_pObject);
        // A rich edit reports selection changes only when its event mask asks for them, and
        // OnNotify depends on those reports to know the current cell. Adding the bit to the
        // existing mask keeps the events already asked for.
        cell->SetEventMask(cell->GetEventMask() | ENM_SELCHANGE);
        // Rich edit needs advanced typography to show justified paragraphs, which JustifyCell
        // uses. The second argument is the mask of options to change, so the flag has to appear in
        // both.
        cell->SendMessage(EM_SETTYPOGRAPHYOPTIONS, TO_ADVANCEDTYPOGRAPHY, TO_ADVANCEDTYPOGRAPHY);
        // The controls are new on each rebuild, so a format given earlier through
        // SetCellsDefaultFormat has to be applied again here.
        if (m_hasDefaultFormat) {
            cell->SetDefaultCharFormat(m_defaultFormat);
        }
        cell->SetTableWindow(this);
        // The hook sets only this window's current cell; MakeCurrent also tells the table object.
        cell->SetCurrentCellHook([this](CTableRichEditCtrl* c) { m_current = c; });
        // A new table's header cells are centred; a loaded or shown cell keeps its alignment.
        if (objectCells[i]->IsNew() && table->GetColoursOn() &&
            rt::IsHeaderCell(table->GetHeaderCells(), r, c) && cell->GetTextLength() == 0) {
            cell->AlignCenter();
        }
        // Cleared after the test above, so the centring is tried once for a cell. A later rebuild
        // then leaves alone the alignment the author has chosen since.
        objectCells[i]->SetNotNew();
        m_cells.push_back(std::move(cell));
    }

    // The plan and m_splitters share their indexes. A pane that is not a cell refers to a splitter
    // by its index, so the plan has to list inner splitters before the ones that contain them.
    m_plan = rt::PlanTableSplitters(rows, columns, client.Size());
    for (const rt::TableSplitter& s : m_plan) {
        auto paneOf = [this](const rt::TablePane& p) -> CWnd* {
            return p.isCell ? static_cast<CWnd*>(m_cells[static_cast<size_t>(p.index)].get())
                            : static_cast<CWnd*>(m_splitters[static_cast<size_t>(p.index)].get());
        };
        // A side-by-side splitter covers its own row from the left edge through column s.column;
        // with cells 100 wide and s.column 1 it is 200 wide. A stacked one covers the full width
        // from the top through row s.row. Below, the initial split of a stacked bar is counted
        // from the bottom: a height of 200 with the bar at 80 gives 120.
        const CRect at =
            s.sideBySide ? CRect(grid.left, grid.top + s.row * cellHeight,
                                 grid.left + (s.column + 1) * cellWidth, grid.top + (s.row + 1) * cellHeight)
                         : CRect(grid.left, grid.top, grid.right, grid.top + (s.row + 1) * cellHeight);
        auto splitter = std::make_unique<CSSplitter>();
        splitter->m_bPassClicksToParent = s.passClicks ? TRUE : FALSE;
        splitter->m_bUseProfile = FALSE;
        splitter->m_bForwardToOwner = TRUE;
        // The bar starts where it belongs, so that taking the splitter in moves nothing twice.
        splitter->m_nInitialSplit = s.sideBySide ? s.barPosition : std::max(0, at.Height() - s.barPosition);
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN |
                            (s.sideBySide ? CSSplitter::splitVertical : CSSplitter::splitHorizontal) |
                            (s.root ? WS_BORDER : 0);
        // Both panes already exist here: the cells were all made above, and an inner splitter was
        // added to m_splitters in an earlier turn of this loop.
        splitter->Create(style, this, paneOf(s.first), paneOf(s.second), s.id, at, rt::kTablePaneMinimum,
                         rt::kTablePaneMinimum);
        m_splitters.push_back(std::move(splitter));
    }
    if (!m_splitters.empty()) {
        // The last splitter of the plan is the outermost one. Moving it to the grid gives the
        // panes the pixels that the division into cells left over.
        m_root = m_splitters.back().get();
        m_root->MoveWindow(&grid, TRUE);
        // Each splitter laid its panes out at the minimums while the next one took it in: the
        // bars go where they belong once the whole tree stands, outer splitters first (a bar
        // moves only the panes inside it).
        for (size_t i = m_splitters.size(); i-- > 0;) {
            if (m_splitters[i]->GetSplitterPos() != m_plan[i].barPosition) {
                m_splitters[i]->SetSplitterPos(m_plan[i].barPosition);
            }
        }
        // Stored positions are applied over the planned ones, again from the outside in, because
        // moving an outer bar resizes the panes inside it. A negative entry means there is nothing
        // stored for that bar, which then keeps its planned place.
        const std::vector<int> stored = rt::MatchStoredPositions(m_splitters.size(), barPositions);
        for (size_t i = m_splitters.size(); i-- > 0;) {
            if (stored[i] >= 0 && stored[i] != m_splitters[i]->GetSplitterPos()) {
                m_splitters[i]->SetSplitterPos(stored[i]);
            }
        }
    }
    // Read back from the splitters instead of copied from the plan or the stored values, since a
    // pane's minimum size can hold a bar short of the position asked for.
    m_builtBarPositions = BarPositions();
    ApplyCellColours();
    Invalidate(TRUE);
}

void CWndTable::EnableCellEditing(BOOL enable) {
    for (auto& cell : m_cells) {
        if (cell->m_hWnd) {
            cell->EnableWindow(enable);
        }
    }
}

void CWndTable::ClearCellSelections() {
    for (auto& cell : m_cells) {
        if (cell->m_hWnd) {
            cell->SetSel(0, 0);
        }
    }
}

// The order is that of m_splitters, inner ones first and the root last, so the result can be
// handed back to RebuildCells for the same grid.
std::vector<int> CWndTable::BarPositions() const {
    std::vector<int> out;
    for (const auto& s : m_splitters) {
        out.push_back(s->GetSplitterPos());
    }
    return out;
}

void CWndTable::SetCellsDefaultFormat(const CHARFORMAT2& format) {
    // Kept as well as applied, for the cells that a later rebuild creates.
    m_defaultFormat = format;
    m_hasDefaultFormat = true;
    for (auto& cell : m_cells) {
        cell->SetDefaultCharFormat(format);
    }
}

void CWndTable::ResizeGrid(int rows, int columns) {
    if (CComponentTable* table = Table()) {
        // Pointers to cell controls or splitters taken before this call are no longer valid after
        // it.
        table->ResizeGrid(rows, columns); // rebuilds this window's cells
    }
}

// ---- painting ----

void CWndTable::ApplyCellColours() {
    // The test of the column count also guards the divisions below.
    CComponentTable* table = Table();
    if (table == nullptr || table->GetColumns() <= 0) {
        return;
    }
    // Cells without a remembered colour start as CLR_INVALID, which differs from any real colour,
    // so each is painted on the first pass after a rebuild.
    m_cellColours.resize(m_cells.size(), CLR_INVALID);
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const int r = static_cast<int>(i) / table->GetColumns();
        const int c = static_cast<int>(i) % table->GetColumns();
        const COLORREF colour = rt::IsHeaderCell(table->GetHeaderCells(), r, c) ? table->GetHeaderBackground()
                                                                                : table->GetTableBackground();
        // Only a change repaints a cell: painting the table must not ask for another paint.
        if (m_cellColours[i] != colour) {
            // FALSE selects the given colour instead of the system window colour.
            m_cells[i]->SetBackgroundColor(FALSE, colour);
            m_cellColours[i] = colour;
        }
    }
}

// Works from the bars' present positions, so it follows a drag: if the first row's bar was moved
// to 120 and the same bar in a later row is still at 100, the later one goes to 120. A negative
// entry leaves its bar alone.
void CWndTable::AlignColumns() {
    const std::vector<int> aligned = rt::AlignedBarPositions(m_plan, BarPositions());
    for (size_t i = 0; i < aligned.size() && i < m_splitters.size(); ++i) {
        const int before = m_splitters[i]->GetSplitterPos();
        if (aligned[i] >= 0 && aligned[i] != before) {
            m_splitters[i]->SetSplitterPos(aligned[i]);
            // A bar its minimums hold back asks for no further paint.
            if (m_splitters[i]->GetSplitterPos() != before) {
                m_splitters[i]->Invalidate(TRUE);
            }
        }
    }
}

// Aligning and colouring change windows during a paint. This settles because both act only on a
// difference, so the next paint finds nothing left to change.
void CWndTable::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.Rectangle(&client);
    AlignColumns();
    ApplyCellColours();
}

// The root splitter lays out everything inside it, so moving it is enough; a single cell has no
// splitter and is moved itself. Before the cells are built, or while they are being replaced,
// neither exists and nothing is moved.
void CWndTable::OnSize(UINT, int, int) {
    Default();
    if (m_root != nullptr && m_root->m_hWnd) {
        CRect client;
        GetClientRect(&client);
        const CRect grid = rt::TableGridRect(client.Size());
        m_root->MoveWindow(&grid, TRUE);
    } else if (m_cells.size() == 1 && m_cells[0]->m_hWnd) {
        CRect client;
        GetClientRect(&client);
        const CRect grid = rt::TableGridRect(client.Size());
        m_cells[0]->MoveWindow(&grid, TRUE);
    }
}

// Draws the live layout at its own size, moved to the corner of rect and not scaled: a cell at 10,
// 5 in this window is drawn at 110, 55 when rect starts at 100, 50. The size of rect affects only
// the outer frame.
void CWndTable::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc == nullptr) {
        return;
    }
    dc->Rectangle(&rect);
    for (const auto& splitter : m_splitters) {
        CRect at;
        splitter->GetWindowRect(&at);
        ScreenToClient(&at);
        at.OffsetRect(rect.left, rect.top);
        splitter->DrawBar(dc, at);
    }
    for (const auto& cell : m_cells) {
        CRect at;
        cell->GetWindowRect(&at);
        ScreenToClient(&at);
        at.OffsetRect(rect.left, rect.top);
        cell->DrawPlainText(dc, at);
    }
}

// ---- cells ----

CTableRichEditCtrl* CWndTable::CellOf(HWND hwnd) const {
    for (const auto& cell : m_cells) {
        // The null test matters because a control without a window has a null handle too and would
        // otherwise match.
        if (hwnd != nullptr && cell->m_hWnd == hwnd) {
            return cell.get();
        }
    }
    return nullptr;
}

// Null when the focus is outside this table's cells, for example in a toolbar or dialog. Callers
// that must still work then use m_current.
CTableRichEditCtrl* CWndTable::FocusedCell() const {
    CWnd* focus = CWnd::GetFocus();
    return focus != nullptr ? CellOf(focus->m_hWnd) : nullptr;
}

// Handles the cells' selection notices: records the range, makes the sending cell current and
// shows its font in the toolbar. Other notices go to the base class.
BOOL CWndTable::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == EN_SELCHANGE) {
        const auto* change = reinterpret_cast<const SELCHANGE*>(lParam);
        // SetCellFontSize selects this range again before it sets the size.
        m_selection = change->chrg;
        // Matched by the control itself: any number of cells.
        if (CTableRichEditCtrl* cell = CellOf(header->hwndFrom)) {
            MakeCurrent(cell);
            CHARFORMAT2 cf;
            const DWORD mask = cell->GetSelectionCharFormat(cf);
            // Rich edit leaves out of the mask the attributes that vary within the selection. With
            // mixed fonts or sizes the toolbar therefore keeps its old values instead of showing
            // one that holds for only part of the text.
            if ((mask & CFM_SIZE) && (mask & CFM_FACE)) {
                if (kv::editor::EditorFrame* frame = kv::editor::GetEditorFrame()) {
                    // yHeight is in twips, 20 to the point: 240 gives 12, and 210 (10.5 points) is
                    // cut to 10.
                    frame->SetFontToolbarValues(CString(cf.szFaceName), static_cast<int>(cf.yHeight) / 20);
                }
            }
        }
        *pResult = 0;
        return TRUE;
    }
    return CEditWindow::OnNotify(wParam, lParam, pResult);
}

void CWndTable::PrepareMenu(CMenu& popup) {
    rt::MapCellMenuCommands(popup);
    // There is no table on a clipboard to paste here.
    popup.EnableMenuItem(rt::ID_CELL_PASTE_TABLE, MF_BYCOMMAND | MF_GRAYED);
}

BOOL CWndTable::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(static_cast<DWORD>(wParam));
    // lParam is 0 for a menu item or accelerator and holds the control's handle for a control's
    // notice. The test keeps a notice whose control id happens to match from being taken as a
    // command.
    if (lParam == 0) {
        if (id == rt::ID_CELL_UPDATE_TABLE) {
            OnUpdateTable();
            return TRUE;
        }
        if (id == rt::ID_CELL_DELETE_LINK) {
            OnDeleteLinkMessage(0, 0);
            return TRUE;
        }
    }
    return CEditWindow::OnCommand(wParam, lParam);
}

void CWndTable::GetFocusedCellSel(long& start, long& end) {
    start = end = 0;
    if (CTableRichEditCtrl* cell = FocusedCell()) {
        // Sets the window's current cell directly; the table object is not told, as it would be by
        // MakeCurrent.
        m_current = cell;
        cell->GetSel(start, end);
    }
}

CString CWndTable::GetFocusedCellSelText() {
    CTableRichEditCtrl* cell = FocusedCell();
    return cell != nullptr ? cell->GetSelText() : CString();
}

// Goes to the current cell and not the focused one, so it still works when choosing the colour has
// taken the focus out of the table.
void CWndTable::SetCellTextColor(COLORREF colour) {
    if (m_current != nullptr) {
        m_current->SetSelColor(colour);
    }
}

void CWndTable::SetCellFontName(const CString& face) {
    if (m_current != nullptr) {
        m_current->SetSelFontName(face);
    }
}

void CWndTable::SetCellFontSize(int points) {
    if (m_current != nullptr) {
        // Puts back the range last reported to OnNotify, so the size goes to those characters. The
        // colour and font name setters above use whatever the cell has selected at the time.
        m_current->SetSel(m_selection);
        m_current->SetSelFontSize(points);
    }
}

BOOL CWndTable::InsertLink(const CString& text, int start, int kind, int targetScreen, const CString& address,
                           BOOL popup, BOOL isScript, BOOL useDefaultSize, int height, int width,
                           const CString& title) {
    if (m_current == nullptr) {
        return FALSE;
    }
    return m_current->InsertLink(text, start, kind, targetScreen, address, popup, isScript, useDefaultSize,
                                 height, width, title);
}

// Turns the selected text of a cell into a link: asks for the link's values, replaces the
// selection with the link text, then marks that text as the link.
void CWndTable::OnInsertLink() {
    CTableRichEditCtrl* cell = FocusedCell();
    if (cell == nullptr) {
        cell = m_current;
    }
    if (cell == nullptr) {
        return;
    }
    // Done before the dialog opens and takes the focus, so that the cell stays the current one for
    // operations that go by m_current.
    MakeCurrent(cell);
    long start = 0;
    long end = 0;
    cell->GetSel(start, end);
    // A link needs text to stand on, so with an empty selection the dialog is not even shown.
    if (end <= start) {
        return;
    }
    kv::editor::LinkValues link;
    if (!kv::editor::AskForLink(m_pCanvas, cell->GetSelText(), link)) {
        return;
    }
    // The markup goes around exactly the selected characters, whatever the link text's length.
    if (!rt::ReplaceSelectionWithLinkText(cell->Model(), start, end, link.text)) {
        return;
    }
    // The link starts at the old start but has the new text's length: with 10 to 14 selected and a
    // link text of 8 characters, it covers 10 to 18. That is why the text is replaced first and a
    // failed replacement ends the operation.
    if (cell->InsertLink(link.text, static_cast<int>(start), link.kind, link.targetScreen, link.address,
                         link.popup, link.script, link.maximumSize, link.height, link.width, link.title)) {
        cell->ToggleLink();
    }
}

void CWndTable::OnDeleteLink() {
    OnDeleteLinkMessage(0, 0);
}

void CWndTable::MakeCurrent(CTableRichEditCtrl* cell) {
    m_current = cell;
    CComponentTable* table = Table();
    if (table == nullptr) {
        return;
    }
    // Pairs the control with the object's cell by index. The loop stops at the shorter list, so a
    // grid and a set of controls that differ in size for a moment cause no access past the end.
    for (size_t i = 0; i < m_cells.size() && i < table->GetCells().size(); ++i) {
        if (m_cells[i].get() == cell) {
            table->SetCurrentCell(table->GetCells()[i].get());
        }
    }
}

void CWndTable::ToggleCellLink() {
    if (m_current != nullptr) {
        m_current->ToggleLink();
    }
}

// This and the formatting commands after it go by keyboard focus, unlike colour, font name and
// size, which go by m_current.
void CWndTable::BoldCell() {
    if (CTableRichEditCtrl* cell = FocusedCell()) {
        cell->OnBold();
    }
}
void CWndTable::ItalicCell() {
    if (CTableRichEditCtrl* cell = FocusedCell()) {
        cell->OnItalic();
    }
}
void CWndTable::UnderlineCell() {
    if (CTableRichEditCtrl* cell = FocusedCell()) {
        cell->OnUnderline();
    }
}
void CWndTable::StrikeoutCell() {
    if (CTableRichEditCtrl* cell = FocusedCell()) {
        cell->OnStrikeout();
    }
}
void CWndTable::BulletCell() {
    if (CTableRichEditCtrl* cell = FocusedCell()) {
        cell->ToggleBullets();
    }
}
void CWndTable::NumberCell() {
    if (CTableRichEditCtrl* cell = FocusedCell()) {
        cell->ToggleNumbering(2);
    }
}
void CWndTable::AlignCellLeft() {
    if (CTableRichEditCtrl* cell = FocusedCell()) {
        cell->AlignLeft();
    }
}
void CWndTable::AlignCellCenter() {
    if (CTableRichEditCtrl* cell = FocusedCell()) {
        cell->AlignCenter();
    }
}
void CWndTable::AlignCellRight() {
    if (CTableRichEditCtrl* cell = FocusedCell()) {
        cell->AlignRight();
    }
}
void CWndTable::JustifyCell() {
    if (CTableRichEditCtrl* cell = FocusedCell()) {
        cell->AlignJustify();
    }
}
void CWndTable::IndentCell() {
    if (CTableRichEditCtrl* cell = FocusedCell()) {
        cell->IncreaseIndent();
    }
}
void CWndTable::OutdentCell() {
    if (CTableRichEditCtrl* cell = FocusedCell()) {
        cell->DecreaseIndent();
    }
}

// Tab moves the focus to the next cell in row order and from the last back to the first: with 4
// cells, cell 3 leads to cell 0. When no cell has the focus it goes to the first. The key is
// consumed here, so it does not reach the cell as text.
BOOL CWndTable::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && !m_cells.empty()) {
        CTableRichEditCtrl* focused = FocusedCell();
        size_t next = 0;
        for (size_t i = 0; focused != nullptr && i < m_cells.size(); ++i) {
            if (m_cells[i].get() == focused) {
                next = i + 1 < m_cells.size() ? i + 1 : 0;
            }
        }
        m_cells[next]->SetFocus();
        return TRUE;
    }
    return CEditWindow::PreTranslateMessage(pMsg);
}

// ---- messages from the cells ----

LRESULT CWndTable::OnSelectFromCell(WPARAM, LPARAM) {
    SelectOwnObject();
    return 0;
}

LRESULT CWndTable::OnBarMoved(WPARAM, LPARAM) {
    // The repaint is what carries the move to the other rows, since OnPaint calls AlignColumns.
    Invalidate(TRUE);
    return 0;
}

LRESULT CWndTable::OnCutTable(WPARAM, LPARAM) {
    // A cell's menu request takes the same path as the table's own menu: the 0 marks it as a menu
    // command, and the base class handles it as one of the commands listed in TableKind.
    CEditWindow::OnCommand(rt::ID_CELL_CUT_TABLE, 0);
    return 0;
}

LRESULT CWndTable::OnCopyTable(WPARAM, LPARAM) {
    CEditWindow::OnCommand(rt::ID_CELL_COPY_TABLE, 0);
    return 0;
}

LRESULT CWndTable::OnBringTableToTop(WPARAM, LPARAM) {
    CEditWindow::OnCommand(rt::ID_CELL_BRING_TO_TOP, 0);
    return 0;
}

LRESULT CWndTable::OnSendTableToBack(WPARAM, LPARAM) {
    CEditWindow::OnCommand(rt::ID_CELL_SEND_TO_BACK, 0);
    return 0;
}

LRESULT CWndTable::OnUpdateTableMessage(WPARAM, LPARAM) {
    OnUpdateTable();
    return 0;
}

LRESULT CWndTable::OnDeleteLinkMessage(WPARAM, LPARAM) {
    // Reached from the cell's message, the menu command and OnDeleteLink, so the missing current
    // cell is dealt with here for all three.
    if (m_current != nullptr) {
        m_current->DeleteLink();
    }
    return 0;
}

void CWndTable::OnUpdateTable() {
    CComponentTable* table = Table();
    if (table == nullptr) {
        return;
    }
    // The dialog works on copies of the object's values; any answer but OK leaves the table
    // untouched.
    CDlgInsertTable dlg;
    dlg.m_strCaption = u"Update table";
    dlg.m_nRows = table->GetRows();
    dlg.m_nColumns = table->GetColumns();
    dlg.m_nTableBorder = table->GetTableBorder();
    dlg.m_nCellBorder = table->GetCellBorder();
    dlg.m_nCellPadding = table->GetCellPadding();
    dlg.m_nHeaderCells = table->GetHeaderCells();
    dlg.m_bSetColours = table->GetColoursOn() ? 1 : 0;
    dlg.m_bOldStyleBorders = table->GetBorderAttribute() ? 1 : 0;
    dlg.m_crTableBackground = table->GetTableBackground();
    dlg.m_crHeaderBackground = table->GetHeaderBackground();
    dlg.m_crTableBorder = table->GetTableBorderColour();
    dlg.m_crCellBorder = table->GetCellBorderColour();
    dlg.m_strSummary = table->GetSummary();
    if (dlg.DoModal() != IDOK) {
        return;
    }
    // Resizing rebuilds all the controls, so it is done only when the row or column count has
    // really changed.
    if (dlg.m_nRows != table->GetRows() || dlg.m_nColumns != table->GetColumns()) {
        ResizeGrid(dlg.m_nRows, dlg.m_nColumns);
    }
    table->SetTableBorder(dlg.m_nTableBorder);
    table->SetCellBorder(dlg.m_nCellBorder);
    table->SetCellPadding(dlg.m_nCellPadding);
    table->SetTableBackground(dlg.m_crTableBackground);
    table->SetSummary(dlg.m_strSummary);
    table->SetHeaderCells(dlg.m_nHeaderCells);
    table->SetColoursOn(dlg.m_bSetColours ? TRUE : FALSE);
    table->SetHeaderBackground(dlg.m_crHeaderBackground);
    table->SetBorderAttribute(dlg.m_bOldStyleBorders ? TRUE : FALSE);
    table->SetTableBorderColour(dlg.m_crTableBorder);
    table->SetCellBorderColour(dlg.m_crCellBorder);
    // A resize above has already coloured the new cells, but with the table's earlier colours and
    // header setting. This pass brings them to the values just stored.
    ApplyCellColours();
    Invalidate(TRUE);
}
