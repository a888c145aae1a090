/*
 * Prepares and checks what the chart tests need from outside the program, mostly by running Python
 * through the shell. ChartToolsMissing should be asked first, because MakeChartWorkbook uses the
 * same interpreter without checking again that one was found. Failures come back as plain values,
 * a text or an empty path, so the caller decides whether to skip or to fail.
 */
#include "ChartWorkbooks.h"

#include "platform/office/LibreOfficeService.h"
#include "platform/office/SpreadsheetService.h"

#include <cstdlib>
#include <filesystem>

namespace kvtest {
namespace {
std::string ChartPython() {
    return kv::office::SpreadsheetService::FindPython().ToUtf8();
}
} // namespace

std::string ChartToolsMissing() {
    if (kv::office::LibreOfficeService::FindProgram().IsEmpty()) {
        return "LibreOffice (soffice) is not installed";
    }
    const std::string python = ChartPython();
    if (python.empty()) {
        return "python3 is not installed";
    }
    if (std::system(("'" + python + "' -c 'import uno' >/dev/null 2>&1").c_str()) != 0) {
        return "python3-uno is not installed";
    }
    if (std::system(("'" + python + "' -c 'import openpyxl' >/dev/null 2>&1").c_str()) != 0) {
        return "python3-openpyxl is not installed";
    }
    return "";
}

std::string MakeChartWorkbook(const std::string& path, int charts) {
    const std::string script = std::string(KV_CHART_FIXTURES) + "/make-chart-workbook.py";
    const std::string command = "'" + ChartPython() + "' '" + script + "' '" + path + "' " +
                                std::to_string(charts) + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 && std::filesystem::exists(path) ? path : "";
}

int CalcSessionFolders(const std::string& folder) {
    int n = 0;
    std::error_code ec;
    // With the error code a folder that cannot be opened gives an empty walk and the count 0, not
    // an exception.
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        // Searching backwards from position 0 can match only at the start of the name.
        n += e.path().filename().string().rfind("calc-", 0) == 0;
    }
    return n;
}
} // namespace kvtest
