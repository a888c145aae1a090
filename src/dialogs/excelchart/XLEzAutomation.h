// The six operations the chart dialog asks of the spreadsheet program: start it with a new
// workbook, open a stored one instead, save (under a new name or in place) or discard the
// changes, put a picture of the active chart on the clipboard, and quit.
#pragma once

#include "dialogs/excelchart/XLAutomation.h"

#include <memory>

class CXLEzAutomation {
public:
    explicit CXLEzAutomation(BOOL bVisible = TRUE);
    virtual ~CXLEzAutomation();
    CXLEzAutomation(const CXLEzAutomation&) = delete;
    CXLEzAutomation& operator=(const CXLEzAutomation&) = delete;

    BOOL OpenFile(const CString& path);
    BOOL SaveFileAs(const CString& path);
    BOOL SaveFile();
    BOOL DiscardChanges();
    // Empties the clipboard, then puts the active chart's picture on it; FALSE (clipboard left
    // empty) when the workbook has no active chart.
    BOOL CopyChartToClipboard();
    void QuitExcel();

    // Whether the spreadsheet program came up.
    BOOL IsRunning() const;

private:
    std::unique_ptr<CXLAutomation> m_pXLServer;
};
