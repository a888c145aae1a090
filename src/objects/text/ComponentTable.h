// CComponentTable (type 16): a grid of rich-text cells, each with its own link records, with the
// table's borders, padding, colours, header cells, summary and splitter positions. The cells
// exist from construction on, so the record is the same whether or not a window shows them; on
// the canvas a table window edits them in place.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/text/CopiedLinks.h"
#include "objects/text/LinkMarkup.h"
#include "objects/text/LinkRecords.h"
#include "platform/rtf/RichEditModel.h"

#include <memory>
#include <string>
#include <vector>

namespace kv {
class TableWindow;
}

class CComponentTable;

// One cell: its rich text and the links marked in it. The text's model is made when the cell is
// first used, with the table's default font; a loaded cell keeps its stored RTF until then.
class CTableCell {
public:
    explicit CTableCell(const CComponentTable& table) : m_table(&table) {}

    kv::rtf::RichEditModel& Edit() { return Model(); }
    const kv::rtf::RichEditModel& Edit() const { return Model(); }
    kv::LinkList& Links() { return m_links; }
    const kv::LinkList& Links() const { return m_links; }
    int GetNextLinkNumber() const { return m_nextLinkNumber; }
    kv::TextLinkRecords LinkRecords() { return {&m_links, &m_nextLinkNumber}; }
    kv::LinkMarkup<CURLLink> Markup() {
        return kv::LinkMarkup<CURLLink>(Model(), m_links, m_nextLinkNumber, kv::LinkOwner::TableCell);
    }

    // Stored text, as SetRTF takes it; the RTF our writer writes waits unread in an unused cell.
    void SetStoredRtf(const CString& rtf);
    // The RTF the course file stores: stored RTF still unread goes back as it came.
    CString StoredRtf() const;
    // Whether the cell's text is still unread (an unused cell's text is).
    bool IsReadPending() const { return !m_edit || m_edit->IsReadPending(); }
    // After loading, as the link markup's import does; an unused cell without links stays unused.
    void ImportLinks(bool dropWithoutAddress);
    // Before storing, as the link markup's export does.
    void ExportLinks();
    // A cell is new until it is loaded or first shown in the table's window: only a new cell takes
    // the alignment given to a new table's header cells, never a cell whose format is the author's.
    bool IsNew() const { return m_new; }
    void SetNotNew() { m_new = false; }

private:
    kv::rtf::RichEditModel& Model() const;

    const CComponentTable* m_table;
    mutable std::unique_ptr<kv::rtf::RichEditModel> m_edit;
    mutable std::string m_storedRtf; // 7-bit, while the cell is unused
    kv::LinkList m_links;
    int m_nextLinkNumber = 0;
    bool m_new = true;
};

class CComponentTable : public CComponentBase, public kv::DefaultFontRole, public kv::TextControlRole {
    DECLARE_DYNAMIC(CComponentTable)

public:
    // Grids larger than this are taken as damaged files.
    static constexpr int kMaxCells = 10000;

    // The view constructor: an empty grid, table border 1, cell border 1, padding 1.
    explicit CComponentTable(CScrollViewEx* canvas);
    // The layout constructor of the builders and Clone.
    CComponentTable(CScrollViewEx* canvas, int rows, int columns, int tableBorder, int cellBorder,
                    int cellPadding, COLORREF tableBackground, const CString& summary, int headerCells,
                    BOOL coloursOn, COLORREF headerBackground, BOOL borderAttribute,
                    COLORREF tableBorderColour, COLORREF cellBorderColour);
    ~CComponentTable() override;

    void UpdateData(BOOL fromWindow) override;
    void SetPosition(const RECT& rect, BOOL repaint) override;
    void Show() override;
    void Hide() override;
    CWnd* GetWnd() override;
    void ReleaseWindow() override;
    // The edit window (its system window exists once the table has been shown or its window
    // asked for), or nullptr without one.
    kv::TableWindow* GetObjectWindow() const { return m_pWindow.get(); }
    kv::TableWindow* GetTableWindow() const { return m_pWindow.get(); }

    void EnableTextEditing(BOOL enable) override;
    void ClearTextSelection() override;
    CRichEditCtrlEx* GetSlotControl() override { return nullptr; }
    void AppendSpellCheckControls(std::vector<CRichEditCtrlEx*>&) override {}
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

    // Face, height size x 20 twips, colour, bold, italic and underline off, in every cell.
    void SetDefaultFont(const CString& face, int pointSize, COLORREF colour) override;

    void SetCellFileBase(const CString& base) { m_cellFileBase = base; }
    const CString& GetCellFileBase() const { return m_cellFileBase; }
    int GetRows() const { return m_rows; }
    int GetColumns() const { return m_columns; }
    // A new column count regrids the cells, keeping the text of the cells that stay.
    void SetColumns(int columns);
    // A new grid: every cell inside both grids is kept whole (its rich text, its link records and
    // its next link number), the others are new and empty; the current cell is cleared. FALSE
    // (nothing changed) for a count below 1 or a grid over kMaxCells.
    BOOL ResizeGrid(int rows, int columns);
    int GetTableBorder() const { return m_tableBorder; }
    void SetTableBorder(int width) { m_tableBorder = width; }
    void SetCellBorder(int width) { m_cellBorder = width; }
    void SetCellPadding(int padding) { m_cellPadding = padding; }
    void SetTableBackground(COLORREF colour) { m_tableBackground = colour; }
    void SetHeaderBackground(COLORREF colour) { m_headerBackground = colour; }
    void SetTableBorderColour(COLORREF colour) { m_tableBorderColour = colour; }
    void SetCellBorderColour(COLORREF colour) { m_cellBorderColour = colour; }
    void SetColoursOn(BOOL on) { m_coloursOn = on; }
    void SetBorderAttribute(BOOL on) { m_borderAttribute = on; }
    void SetHeaderCells(int kind) { m_headerCells = kind; }
    void SetSummary(const CString& summary) { m_summary = summary; }
    int GetCellBorder() const { return m_cellBorder; }
    int GetCellPadding() const { return m_cellPadding; }
    COLORREF GetTableBackground() const { return m_tableBackground; }
    COLORREF GetHeaderBackground() const { return m_headerBackground; }
    COLORREF GetTableBorderColour() const { return m_tableBorderColour; }
    COLORREF GetCellBorderColour() const { return m_cellBorderColour; }
    BOOL GetColoursOn() const { return m_coloursOn; }
    BOOL GetBorderAttribute() const { return m_borderAttribute; }
    // 0 none, 1 first column, 2 first row, 3 both.
    int GetHeaderCells() const { return m_headerCells; }
    const CString& GetSummary() const { return m_summary; }
    const CString& GetProjectFolder() const { return m_projectFolder; }
    const std::vector<int>& GetSplitterPositions() const { return m_splitterPositions; }
    void SetSplitterPositions(const std::vector<int>& positions) { m_splitterPositions = positions; }

    // Cells in row-major order: index = row x columns + column.
    const std::vector<std::unique_ptr<CTableCell>>& GetCells() const { return m_cells; }
    CTableCell* GetCell(int row, int column) const;
    // Replaces the text of a cell inside the grid by plain text; outside it nothing happens.
    void SetCellText(const CString& text, int row, int column);
    // Inserts a link over the text at position of the cell; FALSE when the cell or the text is
    // not there or no link number is free.
    BOOL InsertLink(int row, int column, const CString& text, int position, const CURLLink& values);
    // The cell being edited, as the table's editing window reports it; a place outside the grid
    // sets none. None at first and after the grid changes.
    void SetCurrentCell(int row, int column) { m_currentCell = GetCell(row, column); }
    CTableCell* GetCurrentCell() const { return m_currentCell; }
    void SetCurrentCell(CTableCell* cell) { m_currentCell = cell; }
    // The cell files an older course named that were not there when it was read (those cells are
    // empty).
    const std::vector<CString>& GetMissingCellFiles() const { return m_missingCellFiles; }

private:
    friend class CTableCell; // a cell made on first use takes the table's default font

    void BuildCells();
    std::unique_ptr<CTableCell> NewCell() const { return std::make_unique<CTableCell>(*this); }
    void ApplyDefaultFont(kv::rtf::RichEditModel& edit) const;
    void LoadCellTexts(CArchive& ar);
    void LoadOldCellFiles();
    void MakeWindow();
    // Makes the system window and its cells when there are none yet: a table gets them when it is
    // first shown or asked for its window, not when its course is read. True when there is one.
    bool EnsureWindow();

    CString m_projectFolder;
    std::vector<int> m_splitterPositions;
    int m_rows = 0;
    int m_columns = 0;
    int m_tableBorder = 1;
    int m_cellPadding = 1;
    int m_cellBorder = 1;
    COLORREF m_tableBackground = RGB(255, 255, 255);
    COLORREF m_headerBackground = RGB(255, 255, 255);
    COLORREF m_tableBorderColour = RGB(0, 0, 0);
    COLORREF m_cellBorderColour = RGB(0, 0, 0);
    BOOL m_coloursOn = FALSE;
    BOOL m_borderAttribute = FALSE;
    int m_headerCells = 0;
    CString m_summary;
    CString m_fontFace;
    int m_fontSize = 0;
    COLORREF m_fontColour = 0;
    CString m_cellFileBase;
    CScrollViewEx* m_parentView;
    std::vector<std::unique_ptr<CTableCell>> m_cells;
    CTableCell* m_currentCell = nullptr;
    std::vector<CString> m_missingCellFiles;
    std::unique_ptr<kv::TableWindow> m_pWindow;
};
