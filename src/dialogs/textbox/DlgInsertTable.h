// "Add table" / "Update table": the shape of a table of the program's own text boxes: rows,
// columns, borders, padding, header cells, colours and a summary for screen readers. The caller
// fills the fields (an existing table's values and the caption "Update table") and takes them back
// after OK.
#pragma once

#include "platform/gfx/Gdi.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_INSERT_TABLE = 199;
constexpr UINT IDB_TABLE_HEADER_NONE = 375;
constexpr UINT IDB_TABLE_HEADER_LEFT = 376;
constexpr UINT IDB_TABLE_HEADER_BOTH = 377;
constexpr UINT IDB_TABLE_HEADER_TOP = 378;

constexpr int IDC_TABLE_ROWS = 1222;
constexpr int IDC_TABLE_COLUMNS = 1223;
constexpr int IDC_TABLE_BORDER = 1224;
constexpr int IDC_TABLE_CELL_BORDER = 1325;
constexpr int IDC_TABLE_CELL_PADDING = 1326;
constexpr int IDC_TABLE_BACK_COLOUR = 1527;
constexpr int IDC_TABLE_SUMMARY = 1666;
constexpr int IDC_TABLE_SET_COLOURS = 1678;
constexpr int IDC_TABLE_OLD_BORDERS = 1611;
constexpr int IDC_TABLE_HEADER_NONE = 1696;
constexpr int IDC_TABLE_HEADER_LEFT = 1697;
constexpr int IDC_TABLE_HEADER_TOP = 1698;
constexpr int IDC_TABLE_HEADER_BOTH = 1699;
constexpr int IDC_TABLE_HEADER_COLOUR = 1701;
constexpr int IDC_TABLE_BORDER_COLOUR = 1702;
constexpr int IDC_TABLE_CELL_BORDER_COLOUR = 1703;
// The four header pictures, in the order of the radios.
constexpr int IDC_TABLE_HEADER_PICTURE_FIRST = 1704;

class CDlgInsertTable : public CDialog {
public:
    // Rows and columns a table may have here.
    static constexpr int kMaxRowsOrColumns = 50;

    explicit CDlgInsertTable(CWnd* pParent = nullptr);

    int m_nRows = 2;
    int m_nColumns = 2;
    int m_nTableBorder = 1;
    CString m_strCaption = u"Add table";
    int m_nCellBorder = 1;
    int m_nCellPadding = 5;
    CString m_strSummary;
    COLORREF m_crTableBackground = RGB(255, 255, 255);
    COLORREF m_crHeaderBackground = RGB(255, 255, 255);
    COLORREF m_crTableBorder = RGB(0, 0, 0);
    COLORREF m_crCellBorder = RGB(0, 0, 0);
    // 0 none, 1 left column, 2 top row, 3 both.
    int m_nHeaderCells = 0;
    int m_bSetColours = 1;
    int m_bOldStyleBorders = 1;

    CMFCColorButton m_tableBackground;
    CMFCColorButton m_headerBackground;
    CMFCColorButton m_tableBorder;
    CMFCColorButton m_cellBorder;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnHeaderNone();
    afx_msg void OnHeaderLeft();
    afx_msg void OnHeaderTop();
    afx_msg void OnHeaderBoth();
    afx_msg void OnTableBackground();
    afx_msg void OnHeaderBackground();
    afx_msg void OnTableBorderColour();
    afx_msg void OnCellBorderColour();
    afx_msg void OnSetColours();
    afx_msg void OnOldStyleBorders();
    DECLARE_MESSAGE_MAP()

private:
    void ShowHeader();
    // The colour buttons and the cell border edit after the two flags.
    void ApplyFlags();

    CBitmap m_pictures[4];
};
