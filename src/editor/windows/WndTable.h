// CWndTable: the edit window of a table on the canvas. It holds one table cell control per cell of
// the table object, laid out by a tree of splitters whose first-row column bars the author drags
// (painting aligns the other rows to them) and whose row bars move rows. Its cells send it their
// menu's table commands; the Edit view calls its formatting operations for the cell being edited.
#pragma once

#include "editor/windows/ObjectEditWindow.h"
#include "objects/text/TableWindow.h"
#include "platform/rtf/RichEditTypes.h"
#include "richtext/TableRichEditCtrl.h"
#include "richtext/core/TableGrid.h"

#include <memory>
#include <vector>

class CComponentTable;
class CSSplitter;

class CWndTable : public CObjectEditWindow<kv::TableWindow> {
public:
    explicit CWndTable(CComponentBase* object);
    ~CWndTable() override;

    // kv::TableWindow
    void RebuildCells(const std::vector<int>& barPositions) override;
    void EnableCellEditing(BOOL enable) override;
    void ClearCellSelections() override;
    std::vector<int> BarPositions() const override;
    std::vector<int> BuiltBarPositions() const override { return m_builtBarPositions; }

    // Gives every cell this default character format.
    void SetCellsDefaultFormat(const CHARFORMAT2& format);
    // A new grid for the object (rows first); every kept cell keeps its text and links.
    void ResizeGrid(int rows, int columns);
    // Grid lines and each cell's plain text, for thumbnails.
    void DrawPreview(CDC* dc, const CRect& rect) override;

    // The cell with the keyboard focus becomes the current one; its selection, or 0, 0.
    void GetFocusedCellSel(long& start, long& end);
    CString GetFocusedCellSelText();
    // On the current cell's selection; nothing without a current cell.
    void SetCellTextColor(COLORREF colour);
    void SetCellFontName(const CString& face);
    void SetCellFontSize(int points);
    BOOL InsertLink(const CString& text, int start, int kind, int targetScreen, const CString& address,
                    BOOL popup, BOOL isScript, BOOL useDefaultSize, int height, int width,
                    const CString& title);
    void ToggleCellLink();
    // The Edit view's link menu: a link of the selection of the cell being edited (the focused
    // cell, else the current one) through the add-link dialog, and removal of the current cell's
    // link at its selection.
    void OnInsertLink() override;
    void OnDeleteLink() override;
    // On the cell with the keyboard focus when it is one of this table's cells; else nothing.
    void BoldCell();
    void ItalicCell();
    void UnderlineCell();
    void StrikeoutCell();
    void BulletCell();
    void NumberCell();
    void AlignCellLeft();
    void AlignCellCenter();
    void AlignCellRight();
    void JustifyCell();
    void IndentCell();
    void OutdentCell();

    // Update table: the table dialog on the object's values; OK resizes and takes them back.
    void OnUpdateTable();
    // Format > Table and the Edit view's <Table> Properties: the table dialog.
    bool FormatTable() override {
        OnUpdateTable();
        return true;
    }

    const std::vector<std::unique_ptr<CTableRichEditCtrl>>& Cells() const { return m_cells; }
    const std::vector<std::unique_ptr<CSSplitter>>& Splitters() const { return m_splitters; }
    CSSplitter* GetRootSplitter() const { return m_root; }
    CTableRichEditCtrl* GetCurrentCell() const { return m_current; }
    CHARRANGE GetCurrentSelection() const { return m_selection; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PrepareMenu(CMenu& popup) override;

    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSelectFromCell(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBarMoved(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCutTable(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCopyTable(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBringTableToTop(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSendTableToBack(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateTableMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDeleteLinkMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CComponentTable* Table() const;
    void DestroyCells();
    CTableRichEditCtrl* CellOf(HWND hwnd) const;
    CTableRichEditCtrl* FocusedCell() const;
    // The cell becomes the window's and the object's current cell.
    void MakeCurrent(CTableRichEditCtrl* cell);
    void ApplyCellColours();
    // The first row's column bars given to every later row.
    void AlignColumns();

    std::vector<std::unique_ptr<CTableRichEditCtrl>> m_cells;
    std::vector<COLORREF> m_cellColours; // as last given to each cell
    std::vector<std::unique_ptr<CSSplitter>> m_splitters;
    std::vector<kv::richtext::TableSplitter> m_plan;
    std::vector<int> m_builtBarPositions;
    CSSplitter* m_root = nullptr;
    CHARFORMAT2 m_defaultFormat{};
    bool m_hasDefaultFormat = false;
    CTableRichEditCtrl* m_current = nullptr;
    CHARRANGE m_selection{0, 0};
};
