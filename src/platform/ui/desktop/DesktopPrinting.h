// The desktop's print system: its printers, and sending a printed PDF to one of them. Needs the
// toolkit (GTK) to be running.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/ui/desktop/PrintSetup.h"

#include <vector>

namespace kv::ui {

// The printers on offer, the print system's "Print to File" included; empty without a desktop.
std::vector<CString> EnumeratePrinters();
// The default printer's name, or "" when there is none.
CString DefaultPrinterName();
// Sends a PDF file to the named printer with the device mode's copies, collation, paper and
// orientation, and waits until the print system has taken the job. A printer that writes files
// writes outputFile. False, with the print system's message in error, on failure.
bool SendPdfToPrinter(const CString& printer, const CString& pdfPath, const DEVMODE& mode,
                      const CString& jobName, CString& error, const CString& outputFile = CString());

} // namespace kv::ui
