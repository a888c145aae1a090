// Workbooks for the chart tests (make-chart-workbook.py, python3-openpyxl) and the tools a real
// Calc run needs.
#pragma once

#include <string>

namespace kvtest {
// Why a real Calc run cannot be made here (soffice, python3-uno or python3-openpyxl missing), or "".
std::string ChartToolsMissing();
// Writes a workbook with that many charts; "" when it could not be made.
std::string MakeChartWorkbook(const std::string& path, int charts);
// Spreadsheet session folders ("calc-*") left in a folder.
int CalcSessionFolders(const std::string& folder);
} // namespace kvtest
