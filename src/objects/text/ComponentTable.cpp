/*
 * Holds a grid of rich-text cells in row-major order with the table's layout, and keeps grid, edit
 * window and stored record in step. Cells put off making their text model, and the table its
 * system window, until something needs them. Text and links live in the cells; the bar positions
 * come back from the window through UpdateData, which storing calls first. A change of grid has to
 * set the counts and m_cells together, clear m_currentCell and rebuild the cells of an existing
 * window. Loading checks the counts, builds empty cells and fills them in the order of storing.
 */
#include "objects/text/ComponentTable.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/text/TableWindow.h"
#include "objects/text/TextFormatting.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/Path.h"
#include "platform/base/strings/CodePage.h"
#include "platform/base/system/MessageBox.h"

#include <algorithm>
#include <type_traits>

// Makes the model on first use, even from const methods, which is why m_edit and m_storedRtf are
// mutable. The default font goes in before the stored RTF is read. The narrow copy is given up at
// that point, and from then on the model is the only source of the text.
kv::rtf::RichEditModel& CTableCell::Model() const {
    if (!m_edit) {
        m_edit = std::make_unique<kv::rtf::RichEditModel>();
        m_table->ApplyDefaultFont(*m_edit);
        if (!m_storedRtf.empty()) {
            const CString stored(kv::rtf::WidenBytes(m_storedRtf));
            m_storedRtf = std::string();
            m_edit->SetRTF(stored);
        }
    }
    return *m_edit;
}

void CTableCell::SetStoredRtf(const CString& rtf) {
    if (!m_edit && rtf.IsEmpty()) {
        return; // changes nothing, as for a model
    }
    // Only 7-bit RTF may wait as bytes, since it widens back to the same text. Anything else, and
    // text for a cell that already has a model, goes through the model at once.
    if (!m_edit && kv::rtf::IsRtfText(rtf.str()) && kv::rtf::IsSevenBit(rtf.str())) {
        m_storedRtf = kv::rtf::NarrowSevenBit(rtf.str());
        return;
    }
    Model().SetRTF(rtf);
}

CString CTableCell::StoredRtf() const {
    if (!m_edit && !m_storedRtf.empty()) {
        return CString(kv::rtf::WidenBytes(m_storedRtf));
    }
    // An unused cell without stored RTF gets its model here, so that an empty cell is written as
    // an empty model would write it.
    return kv::RtfOf(Model());
}

void CTableCell::ImportLinks(bool dropWithoutAddress) {
    // Markup() would make the model, so a cell with neither model nor links returns early and its
    // stored RTF stays unread.
    if (!m_edit && m_links.empty()) {
        m_nextLinkNumber = 1; // as an import of no records numbers them
        return;
    }
    Markup().ImportLinks(dropWithoutAddress);
}

void CTableCell::ExportLinks() {
    // The same shortcut as in ImportLinks: without links there is nothing to export, and calling
    // Markup() would make the model.
    if (!m_edit && m_links.empty()) {
        return;
    }
    Markup().ExportLinks();
}

IMPLEMENT_DYNAMIC(CComponentTable, CComponentBase)

namespace {
// Loading compares the file's version with these two. From kInlineTextVersion on, the record holds
// the cell texts; from kTableLayoutVersion on, also the layout values and the links. Version
// 5000000, for example, has texts but no links.
constexpr int kTableLayoutVersion = 10000039;
constexpr int kInlineTextVersion = 1000004;
} // namespace

CComponentTable::CComponentTable(CScrollViewEx* canvas) : CComponentBase(kv::kTable), m_parentView(canvas) {
    m_rect = CRect(0, 0, 484, 300);
    BuildCells();
    MakeWindow();
}

CComponentTable::CComponentTable(CScrollViewEx* canvas, int rows, int columns, int tableBorder,
                                 int cellBorder, int cellPadding, COLORREF tableBackground,
                                 const CString& summary, int headerCells, BOOL coloursOn,
                                 COLORREF headerBackground, BOOL borderAttribute, COLORREF tableBorderColour,
                                 COLORREF cellBorderColour)
    : CComponentBase(kv::kTable), m_rows(std::max(0, rows)), m_columns(std::max(0, columns)),
      m_tableBorder(tableBorder), m_cellPadding(cellPadding), m_cellBorder(cellBorder),
      m_tableBackground(tableBackground), m_headerBackground(headerBackground),
      m_tableBorderColour(tableBorderColour), m_cellBorderColour(cellBorderColour), m_coloursOn(coloursOn),
      m_borderAttribute(borderAttribute), m_headerCells(headerCells), m_summary(summary),
      m_parentView(canvas) {
    // The product is taken in 64 bits because two large int counts could overflow. A grid over the
    // limit becomes empty instead of being cut down: 100 by 100 is kept, 200 by 51 (10200 cells)
    // becomes 0 by 0.
    if (static_cast<long long>(m_rows) * m_columns > kMaxCells) {
        m_rows = m_columns = 0;
    }
    m_rect = CRect(0, 0, 484, 300);
    BuildCells();
    MakeWindow();
}

CComponentTable::~CComponentTable() {
    // The window was made with a pointer to this table, so it goes first, while the cells are
    // still alive, whatever the order of the members.
    m_pWindow.reset();
}

void CComponentTable::MakeWindow() {
    std::unique_ptr<kv::ObjectWindow> made = kv::MakeObjectWindow(kv::kTable, this);
    // Ownership passes to m_pWindow only when the cast succeeds; otherwise made destroys the
    // window and the table works without one.
    if (auto* window = dynamic_cast<kv::TableWindow*>(made.get())) {
        made.release();
        m_pWindow.reset(window); // its system window and cells are made when first needed
    }
}

bool CComponentTable::EnsureWindow() {
    // A new system window has no cells yet, so they are built here with the stored bar positions.
    // The result is asked of the window itself, because a window that was already there must also
    // give true.
    if (kv::CreateWindowIfMissing(m_pWindow.get(), m_parentView, m_rect, false)) {
        m_pWindow->RebuildCells(m_splitterPositions);
    }
    return kv::SystemWindowOf(m_pWindow.get()) != nullptr;
}

void CComponentTable::SetPosition(const RECT& rect, BOOL repaint) {
    // Without a system window the rectangle just waits in m_rect, which EnsureWindow passes on
    // when it makes one.
    m_rect = rect;
    if (repaint && m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->MoveObjectWindow(m_rect);
    }
}

void CComponentTable::Show() {
    if (EnsureWindow()) {
        m_pWindow->ShowObjectWindow(TRUE);
    }
}

void CComponentTable::Hide() {
    if (m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->ShowObjectWindow(FALSE);
    }
}

void CComponentTable::ReleaseWindow() {
    if (!m_pWindow || m_pWindow->GetWindow() == nullptr) {
        return;
    }
    UpdateData(TRUE); // the bars as the author left them
    // A new window object takes the old one's place, so a later Show can make the system window
    // again, with the bars saved above.
    m_pWindow.reset();
    MakeWindow();
}

// Asking for the window makes it when there is a view to put it on. Code that only wants to know
// whether one exists should go through GetObjectWindow.
CWnd* CComponentTable::GetWnd() {
    return EnsureWindow() ? m_pWindow->GetWindow() : nullptr;
}

void CComponentTable::EnableTextEditing(BOOL enable) {
    if (m_pWindow) {
        m_pWindow->EnableCellEditing(enable);
    }
}

void CComponentTable::ClearTextSelection() {
    for (auto& cell : m_cells) {
        // Edit() makes the model of a cell not used before, so after this loop each cell has one.
        cell->Edit().SetSel(0, 0);
    }
    if (m_pWindow) {
        m_pWindow->ClearCellSelections();
    }
}

void CComponentTable::BuildCells() {
    // m_currentCell points into m_cells without owning, so it is cleared before the cells are
    // destroyed.
    m_currentCell = nullptr;
    m_cells.clear();
    // The int product cannot overflow, because the constructor and the loader have already held it
    // to kMaxCells. A count of zero rows or columns gives no cells.
    const int count = m_rows * m_columns;
    for (int i = 0; i < count; ++i) {
        m_cells.push_back(NewCell());
    }
}

void CComponentTable::ApplyDefaultFont(kv::rtf::RichEditModel& edit) const {
    if (!m_fontFace.IsEmpty() || m_fontSize != 0) {
        // The size is passed in twips, 20 to the point: 12 points become 240. With neither a face
        // nor a size set, the model keeps its own format and the colour is not applied.
        kv::ApplyDefaultCharFormat(edit, m_fontFace, m_fontSize * 20, m_fontColour, true);
    }
}

void CComponentTable::SetDefaultFont(const CString& face, int pointSize, COLORREF colour) {
    // The three fields are set before the loop because both ApplyDefaultFont and a model made by
    // Edit() read them.
    m_fontFace = face;
    m_fontSize = pointSize;
    m_fontColour = colour;
    // Every cell, used or not: an unused cell's stored text is read in the font it was given.
    for (auto& cell : m_cells) {
        ApplyDefaultFont(cell->Edit());
    }
}

void CComponentTable::SetColumns(int columns) {
    // A refused count is ignored silently. Zero is accepted and leaves the rows without cells.
    if (columns < 0 || columns == m_columns || static_cast<long long>(m_rows) * columns > kMaxCells) {
        return;
    }
    std::vector<std::unique_ptr<CTableCell>> cells;
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c < m_columns) {
                // The old index needs the old m_columns, so that member changes only after the
                // loop. Going from 3 to 4 columns, cell (1, 0) moves from index 3 to index 4.
                // Cells beyond the new width stay behind and are destroyed when m_cells is
                // replaced.
                cells.push_back(std::move(m_cells[static_cast<size_t>(r * m_columns + c)]));
            } else {
                cells.push_back(NewCell());
            }
        }
    }
    m_columns = columns;
    m_cells = std::move(cells);
    m_currentCell = nullptr;
    if (m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->RebuildCells({});
    }
}

BOOL CComponentTable::ResizeGrid(int rows, int columns) {
    // An unchanged size is not refused: it passes through and resets the bars.
    if (rows < 1 || columns < 1 || static_cast<long long>(rows) * columns > kMaxCells) {
        return FALSE;
    }
    std::vector<std::unique_ptr<CTableCell>> cells;
    cells.reserve(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (r < m_rows && c < m_columns) {
                // Moving the pointer keeps the cell object itself, and with it the text, links and
                // numbering. From 3 by 4 to 2 by 5, cell (1, 3) goes from index 7 to index 8, and
                // the old third row is dropped.
                cells.push_back(std::move(m_cells[static_cast<size_t>(r * m_columns + c)]));
            } else {
                cells.push_back(NewCell());
            }
        }
    }
    m_rows = rows;
    m_columns = columns;
    m_cells = std::move(cells);
    // The current cell may be among those just destroyed.
    m_currentCell = nullptr;
    // The stored bars belonged to the old grid; an empty list lets the window place them itself.
    m_splitterPositions.clear();
    if (m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->RebuildCells({});
    }
    return TRUE;
}

CTableCell* CComponentTable::GetCell(int row, int column) const {
    if (row < 0 || column < 0 || row >= m_rows || column >= m_columns) {
        return nullptr;
    }
    // The table keeps ownership. The pointer is good only until the cell is dropped by a change of
    // grid or a load.
    return m_cells[static_cast<size_t>(row * m_columns + column)].get();
}

void CComponentTable::SetCellText(const CString& text, int row, int column) {
    if (CTableCell* cell = GetCell(row, column)) {
        // The range 0 to -1 selects the whole text, so ReplaceSel replaces all of it.
        cell->Edit().SetSel(0, -1);
        cell->Edit().ReplaceSel(text);
    }
}

BOOL CComponentTable::InsertLink(int row, int column, const CString& text, int position,
                                 const CURLLink& values) {
    CTableCell* cell = GetCell(row, column);
    // The null test comes first because the length test uses the cell. The text must end within
    // the cell: in a cell of 10 characters a link text of 4 may start at 6 but not at 7.
    if (cell == nullptr || text.IsEmpty() || position < 0 ||
        position + text.GetLength() > cell->Edit().GetTextLength()) {
        return FALSE;
    }
    return cell->Markup().InsertLink(text, position, values) ? TRUE : FALSE;
}

void CComponentTable::UpdateData(BOOL fromWindow) {
    // The cells hold their own text; the window keeps only the bar positions.
    if (!m_pWindow || !m_pWindow->GetWindow()) {
        return;
    }
    if (fromWindow) {
        // A table stored without bar positions keeps none while its bars stand where they were
        // made: the same layout, in fewer bytes.
        std::vector<int> bars = m_pWindow->BarPositions();
        // With an empty list, bars at 100 and 200 that were built there leave it empty; once one
        // is moved to 120, both are kept. A list that already has positions is always refreshed.
        if (!m_splitterPositions.empty() || bars != m_pWindow->BuiltBarPositions()) {
            m_splitterPositions = std::move(bars);
        }
    } else {
        m_pWindow->RebuildCells(m_splitterPositions);
    }
}

CComponentBase* CComponentTable::Clone(BOOL samePosition) {
    auto* copy =
        new CComponentTable(m_parentView, m_rows, m_columns, m_tableBorder, m_cellBorder, m_cellPadding,
                            m_tableBackground, m_summary, m_headerCells, m_coloursOn, m_headerBackground,
                            m_borderAttribute, m_tableBorderColour, m_cellBorderColour);
    copy->SetDefaultFont(m_fontFace, m_fontSize, m_fontColour);
    copy->m_cellFileBase = m_cellFileBase;
    PlaceCopy(copy, samePosition);
    // Rich content is copied in memory; the system clipboard is left alone.
    for (size_t i = 0; i < m_cells.size() && i < copy->m_cells.size(); ++i) {
        copy->m_cells[i]->Edit().SetStory(m_cells[i]->Edit().GetStory());
    }
    return copy;
}

void CComponentTable::LoadCellTexts(CArchive& ar) {
    for (auto& cell : m_cells) {
        CString rtf;
        ar >> rtf;
        // RTF that can wait unread stays so, and reading a course need not make a model for each
        // cell.
        cell->SetStoredRtf(rtf);
    }
}

void CComponentTable::LoadOldCellFiles() {
    m_missingCellFiles.clear();
    for (size_t k = 0; k < m_cells.size(); ++k) {
        // Files are numbered by the row-major index: in a table of 2 columns, cell (1, 0) has k =
        // 2 and its name ends in _2.rtf.
        const CString name = CString::Formatted(u"%s_%d.rtf", m_cellFileBase, static_cast<int>(k));
        // Older courses spelled the folder "Rtfs" or "rtfs".
        const CString path = kv::JoinBareName(m_projectFolder, u"rtfs", name);
        std::string bytes;
        if (!path.IsEmpty() && kv::ReadFileBytes(kv::ResolveExistingPath(path), bytes)) {
            m_cells[k]->Edit().SetRTF(kv::AnsiToString(bytes));
        } else {
            // An empty path counts as missing, as does a file that cannot be read; the loop goes
            // on with the next cell.
            m_missingCellFiles.push_back(name);
        }
    }
    if (m_missingCellFiles.empty()) {
        return;
    }
    // The course opens with those cells empty; the author hears once which files were missing.
    CString message(u"These table cells were not found in the course's Rtfs folder and are left empty:");
    for (const CString& name : m_missingCellFiles) {
        message += u"\n";
        message += name;
    }
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}

void CComponentTable::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        // Fetches the bars from an open window before their count is written.
        UpdateData(TRUE);
        StoreFrame(ar);
        ar << m_cellFileBase << static_cast<unsigned int>(m_rows) << static_cast<unsigned int>(m_columns)
           << static_cast<unsigned int>(m_tableBorder) << static_cast<unsigned int>(m_cellBorder)
           << static_cast<unsigned int>(m_cellPadding) << static_cast<unsigned int>(m_tableBackground)
           << m_summary << static_cast<unsigned int>(m_headerCells) << static_cast<unsigned int>(m_coloursOn)
           << static_cast<unsigned int>(m_headerBackground) << static_cast<unsigned int>(m_borderAttribute)
           << static_cast<unsigned int>(m_tableBorderColour) << static_cast<unsigned int>(m_cellBorderColour);
        ar.WriteCount(m_splitterPositions.size());
        for (int p : m_splitterPositions) {
            ar << p;
        }
        // The texts of all cells come first and then the links of all cells, so loading also takes
        // two passes.
        for (auto& cell : m_cells) {
            ar << cell->StoredRtf();
        }
        for (auto& cell : m_cells) {
            cell->ExportLinks();
            kv::StoreLinks(ar, cell->Links());
        }
        return;
    }

    const int v = m_nVersionRead;
    // Tables of files older than the layout change move down with the text boxes around them.
    LoadRect(ar, true);
    ar >> m_cellFileBase;
    const unsigned int rows = kv::ReadBoundedCount(ar, 1, kMaxCells);
    const unsigned int columns = kv::ReadBoundedCount(ar, 1, kMaxCells);
    // Each cell holds at least an empty string from the inline-text version on, and a link count
    // from the table-layout version on.
    const unsigned int perCell = v >= kTableLayoutVersion ? 5 : (v >= kInlineTextVersion ? 1 : 0);
    // Each count alone may be within the limit while the product is not: 200 by 100 is 20000
    // cells. The check comes before BuildCells allocates anything.
    const unsigned long long cells = static_cast<unsigned long long>(rows) * columns;
    kv::CheckBoundedCount(ar, cells, perCell, kMaxCells);
    // The fields are stored as unsigned int; the cast brings each back to its own type, so a
    // stored -1 returns as -1.
    auto u32 = [&ar](auto& value) {
        unsigned int u = 0;
        ar >> u;
        value = static_cast<std::remove_reference_t<decltype(value)>>(u);
    };
    u32(m_tableBorder);
    // Older files lack these values, and the members then keep what they had.
    if (v >= kTableLayoutVersion) {
        u32(m_cellBorder);
        u32(m_cellPadding);
        u32(m_tableBackground);
        ar >> m_summary;
        u32(m_headerCells);
        u32(m_coloursOn);
        u32(m_headerBackground);
        u32(m_borderAttribute);
        u32(m_tableBorderColour);
        u32(m_cellBorderColour);
    }
    const unsigned long long splitters = ar.ReadCount();
    kv::CheckBoundedCount(ar, splitters, 4);
    m_splitterPositions.clear();
    for (unsigned long long i = 0; i < splitters; ++i) {
        int p = 0;
        ar >> p;
        m_splitterPositions.push_back(p);
    }
    m_projectFolder = kv::ProjectFolderOf(ar.GetFilePath());
    // The counts must be set before BuildCells, which sizes the grid by them, and the project
    // folder before LoadOldCellFiles, which looks there.
    m_rows = static_cast<int>(rows);
    m_columns = static_cast<int>(columns);
    BuildCells();
    for (auto& cell : m_cells) {
        cell->SetNotNew();
    }
    if (v >= kInlineTextVersion) {
        LoadCellTexts(ar);
    } else {
        LoadOldCellFiles();
    }
    if (v >= kTableLayoutVersion) {
        for (auto& cell : m_cells) {
            // The text has to be in place before the import, which works on text and records
            // together.
            kv::LoadLinks(ar, cell->Links(), v, v);
            cell->ImportLinks(false);
        }
    }
    // An existing window gets the new grid here; otherwise EnsureWindow builds it later.
    UpdateData(FALSE);
}

void CComponentTable::DumpFields(kv::FieldDump& out) {
    out.Field("cell file base", m_cellFileBase);
    out.Field("rows", m_rows);
    out.Field("columns", m_columns);
    out.Field("table border", m_tableBorder);
    out.Field("cell border", m_cellBorder);
    out.Field("cell padding", m_cellPadding);
    out.Colour("table background", m_tableBackground);
    out.Field("summary", m_summary);
    out.Field("header cells", m_headerCells);
    out.Flag("colours on", m_coloursOn != 0);
    out.Colour("header background", m_headerBackground);
    out.Flag("border attribute", m_borderAttribute != 0);
    out.Colour("table border colour", m_tableBorderColour);
    out.Colour("cell border colour", m_cellBorderColour);
    out.Field("splitters", static_cast<int>(m_splitterPositions.size()));
    for (int p : m_splitterPositions) {
        out.Field("splitter position", p);
    }
    for (size_t k = 0; k < m_cells.size(); ++k) {
        // Reading the visible text makes the cell's model if it has none.
        out.Field("cell text", kv::VisibleText(m_cells[k]->Edit()));
    }
    for (auto& cell : m_cells) {
        kv::DumpLinks(out, cell->Links());
    }
}
