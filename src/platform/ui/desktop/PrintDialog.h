// CPrintDialog: the program's own print dialog (printer, print range, copies and collation; in
// setup mode printer, paper and orientation). Its printers are the desktop's print system's, and
// "PDF file", which asks for a file name after OK. Pages are drawn into a PDF surface: written to
// the chosen file, or sent to the printer through the print system when the document ends.
//
// A dialog may bring its own layout (m_pd.nPrintTemplate with PD_ENABLEPRINTTEMPLATE): a
// registered dialog template that holds the standard controls below and any of its own.
#pragma once

#include "platform/ui/desktop/PrintSetup.h"
#include "platform/ui/dialogs/CommonDialogs.h"

#include <memory>
#include <vector>

// Control ids of the print dialog's layout.
constexpr int IDC_PRINT_ALL = 1056;       // "&All"
constexpr int IDC_PRINT_SELECTION = 1057; // "Selection"
constexpr int IDC_PRINT_PAGES = 1058;     // "Pages" with the from and to fields
constexpr int IDC_PRINT_CURRENT = 1059;   // "Current page"
constexpr int IDC_PRINT_FROM = 1152;
constexpr int IDC_PRINT_TO = 1153;
constexpr int IDC_PRINT_COPIES = 1154;
constexpr int IDC_PRINT_COLLATE = 1041;
constexpr int IDC_PRINT_PRINTER = 1139;  // the printer list
constexpr int IDC_PRINT_PAPER = 1137;    // setup: the paper list
constexpr int IDC_PRINT_PORTRAIT = 1066; // setup: orientation
constexpr int IDC_PRINT_LANDSCAPE = 1067;

class CPrintDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPrintDialog)

public:
    // The entry of the printer list that prints to a PDF file.
    static const char16_t* const kPdfPrinter;

    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                          PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);
    ~CPrintDialog() override;

    INT_PTR DoModal() override;
    // Fills in the default printer and device mode without showing anything; FALSE without one.
    BOOL GetDefaults();

    // The print record and the device mode; callers set them before DoModal.
    PRINTDLG m_pd;
    DEVMODE* GetDevMode() { return &m_devMode; }
    CString GetDeviceName() const { return m_printer; }
    CString GetPortName() const { return m_printer; }
    // Where "PDF file" writes.
    CString GetOutputFile() const { return m_outputFile; }
    void SetOutputFile(const CString& path) { m_outputFile = path; }
    void SetPrinter(const CString& name) { m_printer = name; }
    BOOL PrintToPdfFile() const { return m_printer == kPdfPrinter; }

    BOOL PrintAll() const { return !PrintRange() && !PrintSelection() && !PrintCurrentPage(); }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
    BOOL PrintCurrentPage() const { return (m_pd.Flags & PD_CURRENTPAGE) != 0; }
    BOOL PrintCollate() const { return (m_pd.Flags & PD_COLLATE) != 0; }
    int GetCopies() const { return m_pd.nCopies; }
    int GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }
    int GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }

    // The device context of the chosen printer (made on first use, owned by the dialog); null
    // when it cannot be made. CreatePrinterDC makes a new one the caller owns.
    CDC* GetPrinterDC();
    std::unique_ptr<CDC> CreatePrinterDC();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL m_bPrintSetupOnly;
    DEVMODE m_devMode;
    CString m_printer;
    CString m_outputFile;

private:
    std::vector<CString> m_printers;
    std::unique_ptr<CDC> m_dc;
};
