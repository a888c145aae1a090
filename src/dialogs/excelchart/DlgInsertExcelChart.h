// The "Insert Microsoft Excel chart" dialog: starts the spreadsheet program on a new or an
// existing workbook, stays above every window while the author makes the chart there, and on
// "Import chart" saves the workbook, puts a picture of the selected chart on the clipboard and
// closes the spreadsheet. IDOK: the picture is on the clipboard and m_strSaveFile (or, when
// empty, m_strOpenFile) names the workbook behind it. IDCANCEL: nothing was imported.
#pragma once

#include "dialogs/excelchart/XLEzAutomation.h"
#include "platform/ui/dialogs/Dialog.h"

#include <memory>

constexpr UINT IDD_INSERT_EXCEL_CHART = 571;
constexpr int IDC_CHART_INSTRUCTIONS = 1395;
constexpr int IDC_CHART_WARNING = 1034;
constexpr int IDC_CHART_OPEN_FILE = 2084;
constexpr int IDC_CHART_BROWSE_OPEN = 1226;
constexpr int IDC_CHART_START = 1527;
constexpr int IDC_CHART_SAVE_FILE = 2086;
constexpr int IDC_CHART_BROWSE_SAVE = 2087;
constexpr int IDC_CHART_IMPORT = 2024;
constexpr UINT IDS_CHART_INSTRUCTIONS = 61571;
constexpr UINT IDS_CHART_WARNING = 61572;

class CDlgInsertExcelChart : public CDialog {
public:
    explicit CDlgInsertExcelChart(CWnd* pParent = nullptr);
    ~CDlgInsertExcelChart() override;

    CString m_strCaption;  // in: the window caption when not empty
    CString m_strOpenFile; // in/out: the workbook to open (empty: a new one)
    CString m_strSaveFile; // out: the workbook the chart was saved to
    int m_bReplace = 0;    // in: set by "Modify Excel chart..."

    // Whether the spreadsheet program runs for the dialog now.
    bool IsSpreadsheetRunning() const { return m_pExcel != nullptr; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    afx_msg void OnStartExcel();
    afx_msg void OnImportChart();
    afx_msg void OnBrowseOpen();
    afx_msg void OnBrowseSave();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void CloseExcel();

    std::unique_ptr<CXLEzAutomation> m_pExcel;
};

// "<folder>/ExcelChart_<n>.xlsx" with n from the system's secure random source, as a signed number.
CString NewChartWorkbookName(const CString& folder);
