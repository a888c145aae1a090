/*
 * Shows the print and print setup dialogs and makes the device context a job is drawn on.
 * OnInitDialog fills the controls from m_pd, m_devMode and m_printer, OnOK checks them and stores
 * them back, and DoModal then builds the context from what was stored. Groups of controls are
 * looked up before use, because the print, setup and caller's own layouts hold different ones. The
 * context writes a PDF file directly, or a spool file that is handed to the print system when the
 * document ends.
 */
#include "platform/ui/desktop/PrintDialog.h"

#include "platform/base/files/FileOps.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/desktop/DesktopPrinting.h"
#include "platform/ui/window/MessageMap.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

const char16_t* const CPrintDialog::kPdfPrinter = u"PDF file";

namespace {

using kv::ui::DlgItem;
using kv::ui::DlgItemKind;

// The range buttons are set and read as one run of ids from IDC_PRINT_ALL to IDC_PRINT_CURRENT, so
// a button added to the group needs an id inside that run.
const DlgItem kPrintItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "&Printer:", 7, 9, 40, 8},
    {DlgItemKind::ComboBox, IDC_PRINT_PRINTER, "", 50, 7, 170, 100, CBS_DROPDOWNLIST | WS_VSCROLL},
    {DlgItemKind::GroupBox, IDC_STATIC, "Print range", 7, 26, 120, 70},
    {DlgItemKind::AutoRadioButton, IDC_PRINT_ALL, "&All", 14, 38, 100, 10, WS_GROUP},
    {DlgItemKind::AutoRadioButton, IDC_PRINT_PAGES, "Pa&ges", 14, 52, 40, 10},
    {DlgItemKind::LText, IDC_STATIC, "&from:", 22, 66, 20, 8},
    {DlgItemKind::EditText, IDC_PRINT_FROM, "", 42, 64, 26, 12, ES_NUMBER},
    {DlgItemKind::LText, IDC_STATIC, "&to:", 72, 66, 12, 8},
    {DlgItemKind::EditText, IDC_PRINT_TO, "", 86, 64, 26, 12, ES_NUMBER},
    {DlgItemKind::AutoRadioButton, IDC_PRINT_CURRENT, "&Current page", 14, 80, 100, 10},
    {DlgItemKind::GroupBox, IDC_STATIC, "Copies", 134, 26, 86, 70},
    {DlgItemKind::LText, IDC_STATIC, "Number of &copies:", 140, 40, 60, 8},
    {DlgItemKind::EditText, IDC_PRINT_COPIES, "1", 190, 38, 24, 12, ES_NUMBER},
    {DlgItemKind::AutoCheckBox, IDC_PRINT_COLLATE, "C&ollate", 140, 58, 60, 10},
    {DlgItemKind::DefPushButton, IDOK, "OK", 116, 104, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 170, 104, 50, 14},
};
const kv::ui::DlgTemplate kPrintTemplate{
    "Print",     DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 227, 124, "MS Sans Serif", 8,
    kPrintItems, sizeof(kPrintItems) / sizeof(kPrintItems[0])};

// Has no range, copies or collate controls; OnInitDialog and OnOK skip those blocks when
// GetDlgItem finds nothing, and the stored values stay as they were.
const DlgItem kSetupItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "&Printer:", 7, 9, 40, 8},
    {DlgItemKind::ComboBox, IDC_PRINT_PRINTER, "", 50, 7, 170, 100, CBS_DROPDOWNLIST | WS_VSCROLL},
    {DlgItemKind::LText, IDC_STATIC, "Pape&r:", 7, 29, 40, 8},
    {DlgItemKind::ComboBox, IDC_PRINT_PAPER, "", 50, 27, 170, 100, CBS_DROPDOWNLIST | WS_VSCROLL},
    {DlgItemKind::GroupBox, IDC_STATIC, "Orientation", 7, 46, 213, 36},
    {DlgItemKind::AutoRadioButton, IDC_PRINT_PORTRAIT, "P&ortrait", 14, 60, 80, 10, WS_GROUP},
    {DlgItemKind::AutoRadioButton, IDC_PRINT_LANDSCAPE, "L&andscape", 100, 60, 80, 10},
    {DlgItemKind::DefPushButton, IDOK, "OK", 116, 90, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 170, 90, 50, 14},
};
const kv::ui::DlgTemplate kSetupTemplate{
    "Print Setup", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 227, 110, "MS Sans Serif", 8,
    kSetupItems,   sizeof(kSetupItems) / sizeof(kSetupItems[0])};

struct Paper {
    short code;
    const char* name;
};
// OnOK uses the list's selection as an index into this table, so the combo box must keep this
// order and not sort. A4 comes first and is what an unlisted paper code falls back to. A paper
// added here also needs a size in PaperSizePoints, or no context can be made for it.
const Paper kPapers[] = {{DMPAPER_A4, "A4"},
                         {DMPAPER_LETTER, "Letter"},
                         {DMPAPER_LEGAL, "Legal"},
                         {DMPAPER_A3, "A3"},
                         {DMPAPER_A5, "A5"}};

// Pages drawn into a spool file that goes to the printer when the document ends.
class SpoolDC : public CPdfDC {
public:
    SpoolDC(CString printer, CString spool, DEVMODE mode)
        : m_printer(std::move(printer)), m_spool(std::move(spool)), m_mode(std::move(mode)) {}
    // Deletes the spool file whether or not it was sent, so the context must live until EndDoc has
    // handed the file over.
    ~SpoolDC() override { ::DeleteFile(m_spool); }
    int StartDoc(LPCTSTR docName) override {
        // Kept because the print system is given the title only in EndDoc, long after the caller's
        // pointer was passed in.
        m_docName = docName ? CString(docName) : CString("Document");
        return CPdfDC::StartDoc(docName);
    }
    int EndDoc() override {
        // The base class has to finish the PDF before it is sent; if that fails, nothing goes to
        // the printer.
        if (CPdfDC::EndDoc() < 0) {
            return -1;
        }
        CString error;
        if (!kv::ui::SendPdfToPrinter(m_printer, m_spool, m_mode, m_docName, error)) {
            AfxMessageBox(CString("The document could not be printed.\n\n") + error,
                          MB_OK | MB_ICONEXCLAMATION);
            return -1;
        }
        // A positive result is what PrintView takes as success.
        return 1;
    }

private:
    CString m_printer;
    CString m_spool;
    DEVMODE m_mode;
    CString m_docName;
};

// Null when the layout lacks the control. The cast is unchecked, so a caller's own layout must use
// these ids for combo boxes only.
CComboBox* Combo(CWnd* dlg, int id) {
    return static_cast<CComboBox*>(dlg->GetDlgItem(id));
}

} // namespace

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_bPrintSetupOnly(bPrintSetupOnly) {
    // Setup mode only collects settings. The other mode adds PD_RETURNDC, which makes GetDefaults
    // and DoModal build a context at once.
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    m_pd.nFromPage = m_pd.nToPage = 1;
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog() = default;

BOOL CPrintDialog::GetDefaults() {
    // A printer set earlier by the caller is kept; otherwise the desktop's default is taken, and
    // "PDF file" when there is none.
    if (m_printer.IsEmpty()) {
        m_printer = kv::ui::DefaultPrinterName();
        if (m_printer.IsEmpty()) {
            m_printer = kPdfPrinter;
        }
    }
    // The result may be null, for instance for "PDF file" without an output path. Callers learn
    // this from GetPrinterDC, which tries once more.
    if (m_pd.Flags & PD_RETURNDC) {
        m_dc = CreatePrinterDC();
    }
    return TRUE;
}

INT_PTR CPrintDialog::DoModal() {
    // Null when the caller asked for no layout of its own or its id is not registered; the
    // built-in layout for the mode is used then.
    const kv::ui::DlgTemplate* own =
        (m_pd.Flags & PD_ENABLEPRINTTEMPLATE) ? kv::ui::FindDialogTemplate(m_pd.nPrintTemplate) : nullptr;
    if (own) {
        InitModalIndirect(*own, m_pParentWnd);
    } else {
        InitModalIndirect(m_bPrintSetupOnly ? kSetupTemplate : kPrintTemplate, m_pParentWnd);
    }
    const INT_PTR result = CCommonDialog::DoModal();
    // Made anew after OK, since printer, paper or copies may have changed. This frees the former
    // context, so pointers taken earlier from GetPrinterDC end here.
    if (result == IDOK && !m_bPrintSetupOnly && (m_pd.Flags & PD_RETURNDC)) {
        m_dc = CreatePrinterDC();
    }
    return result;
}

BOOL CPrintDialog::OnInitDialog() {
    CCommonDialog::OnInitDialog();
    m_printers = kv::ui::EnumeratePrinters();
    // "PDF file" goes in front, so there is an entry to choose even when the desktop has no
    // printers.
    m_printers.insert(m_printers.begin(), CString(kPdfPrinter));
    if (m_printer.IsEmpty()) {
        const CString def = kv::ui::DefaultPrinterName();
        m_printer = def.IsEmpty() ? CString(kPdfPrinter) : def;
    }
    if (CComboBox* printers = Combo(this, IDC_PRINT_PRINTER)) {
        for (const CString& p : m_printers) {
            printers->AddString(p);
        }
        const int at = printers->FindStringExact(-1, m_printer);
        // A printer that is no longer in the list falls back to the first entry.
        printers->SetCurSel(at >= 0 ? at : 0);
    }
    if (CComboBox* paper = Combo(this, IDC_PRINT_PAPER)) {
        int chosen = 0;
        for (size_t i = 0; i < std::size(kPapers); ++i) {
            paper->AddString(kPapers[i].name);
            if (kPapers[i].code == m_devMode.dmPaperSize) {
                chosen = static_cast<int>(i);
            }
        }
        paper->SetCurSel(chosen);
    }
    if (GetDlgItem(IDC_PRINT_PORTRAIT)) {
        CheckRadioButton(IDC_PRINT_PORTRAIT, IDC_PRINT_LANDSCAPE,
                         m_devMode.dmOrientation == DMORIENT_LANDSCAPE ? IDC_PRINT_LANDSCAPE
                                                                       : IDC_PRINT_PORTRAIT);
    }
    if (GetDlgItem(IDC_PRINT_ALL)) {
        int range = IDC_PRINT_ALL;
        if (PrintRange()) {
            range = IDC_PRINT_PAGES;
        } else if (PrintCurrentPage()) {
            range = IDC_PRINT_CURRENT;
        }
        CheckRadioButton(IDC_PRINT_ALL, IDC_PRINT_CURRENT, range);
        SetDlgItemInt(IDC_PRINT_FROM, m_pd.nFromPage, FALSE);
        SetDlgItemInt(IDC_PRINT_TO, m_pd.nToPage, FALSE);
        // The flag disables the button together with both number fields, so that a range cannot be
        // typed when the job has no page numbers.
        const BOOL pages = !(m_pd.Flags & PD_NOPAGENUMS);
        for (int id : {IDC_PRINT_PAGES, IDC_PRINT_FROM, IDC_PRINT_TO}) {
            if (CWnd* w = GetDlgItem(id)) {
                w->EnableWindow(pages);
            }
        }
        if (CWnd* current = GetDlgItem(IDC_PRINT_CURRENT)) {
            current->EnableWindow(!(m_pd.Flags & PD_NOCURRENTPAGE));
        }
    }
    if (GetDlgItem(IDC_PRINT_COPIES)) {
        // The count comes from the device mode or from m_pd, depending on the flag, and is shown
        // as at least 1. OnOK writes both places, so they agree afterwards.
        SetDlgItemInt(
            IDC_PRINT_COPIES,
            std::max<int>(1, (m_pd.Flags & PD_USEDEVMODECOPIES) ? m_devMode.dmCopies : m_pd.nCopies), FALSE);
    }
    if (GetDlgItem(IDC_PRINT_COLLATE)) {
        CheckDlgButton(IDC_PRINT_COLLATE, (PrintCollate() || m_devMode.dmCollate == DMCOLLATE_TRUE) ? 1 : 0);
    }
    return TRUE;
}

void CPrintDialog::OnOK() {
    // The printer is stored first because PrintToPdfFile, asked further down, compares m_printer.
    if (CComboBox* printers = Combo(this, IDC_PRINT_PRINTER)) {
        const int at = printers->GetCurSel();
        if (at >= 0) {
            printers->GetLBText(at, m_printer);
        }
    }
    if (CComboBox* paper = Combo(this, IDC_PRINT_PAPER)) {
        const int at = paper->GetCurSel();
        if (at >= 0 && at < static_cast<int>(std::size(kPapers))) {
            m_devMode.dmPaperSize = kPapers[at].code;
        }
    }
    if (GetDlgItem(IDC_PRINT_PORTRAIT)) {
        m_devMode.dmOrientation =
            GetCheckedRadioButton(IDC_PRINT_PORTRAIT, IDC_PRINT_LANDSCAPE) == IDC_PRINT_LANDSCAPE
                ? DMORIENT_LANDSCAPE
                : DMORIENT_PORTRAIT;
    }
    if (GetDlgItem(IDC_PRINT_ALL)) {
        const int range = GetCheckedRadioButton(IDC_PRINT_ALL, IDC_PRINT_CURRENT);
        if (range == IDC_PRINT_PAGES) {
            BOOL okFrom = FALSE;
            BOOL okTo = FALSE;
            const UINT from = GetDlgItemInt(IDC_PRINT_FROM, &okFrom, FALSE);
            const UINT to = GetDlgItemInt(IDC_PRINT_TO, &okTo, FALSE);
            // With pages 1 to 5, a range of 3 to 3 passes, while 2 to 6 and 4 to 2 are refused.
            // What passes is no more than nMaxPage, itself a WORD, so the casts below lose
            // nothing.
            if (!okFrom || !okTo || from < m_pd.nMinPage || to > m_pd.nMaxPage || from > to) {
                CString text;
                text.Format("Enter page numbers between %d and %d.", static_cast<int>(m_pd.nMinPage),
                            static_cast<int>(m_pd.nMaxPage));
                AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
                return; // the dialog stays open
            }
            m_pd.nFromPage = static_cast<WORD>(from);
            m_pd.nToPage = static_cast<WORD>(to);
        }
        // The three range flags exclude one another, so they are cleared before one is set; none
        // set means all pages.
        m_pd.Flags &= ~(PD_PAGENUMS | PD_CURRENTPAGE | PD_SELECTION);
        if (range == IDC_PRINT_PAGES) {
            m_pd.Flags |= PD_PAGENUMS;
        } else if (range == IDC_PRINT_CURRENT) {
            m_pd.Flags |= PD_CURRENTPAGE;
        }
    }
    if (GetDlgItem(IDC_PRINT_COPIES)) {
        BOOL ok = FALSE;
        const UINT copies = GetDlgItemInt(IDC_PRINT_COPIES, &ok, FALSE);
        // The upper limit also keeps the count within the short that dmCopies is.
        if (!ok || copies < 1 || copies > 9999) {
            AfxMessageBox(CString("Enter a number of copies between 1 and 9999."),
                          MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        m_pd.nCopies = static_cast<WORD>(copies);
        m_devMode.dmCopies = static_cast<short>(copies);
    }
    if (GetDlgItem(IDC_PRINT_COLLATE)) {
        const BOOL collate = IsDlgButtonChecked(IDC_PRINT_COLLATE) != 0;
        m_pd.Flags = collate ? (m_pd.Flags | PD_COLLATE) : (m_pd.Flags & ~PD_COLLATE);
        m_devMode.dmCollate = collate ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
    }
    // Asked last, so the file dialog appears only once the other entries have passed. An earlier
    // output file is offered again as the suggestion.
    if (!m_bPrintSetupOnly && PrintToPdfFile()) {
        CFileDialog file(FALSE, u"pdf", m_outputFile.IsEmpty() ? u"print.pdf" : m_outputFile.GetString(),
                         OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, u"PDF files (*.pdf)|*.pdf||", this);
        if (file.DoModal() != IDOK) {
            return; // back to the print dialog
        }
        m_outputFile = file.GetPathName();
    }
    CCommonDialog::OnOK();
}

std::unique_ptr<CDC> CPrintDialog::CreatePrinterDC() {
    // Works on a copy, so the count put in below does not alter the dialog's own device mode.
    DEVMODE mode = m_devMode;
    if (!(m_pd.Flags & PD_USEDEVMODECOPIES)) {
        mode.dmCopies = static_cast<short>(std::max<int>(1, m_pd.nCopies));
    }
    if (PrintToPdfFile()) {
        if (m_outputFile.IsEmpty()) {
            return nullptr;
        }
        return kv::ui::CreatePdfPrinterDC(m_outputFile, mode);
    }
    double w = 0;
    double h = 0;
    // Tested before the spool file is created, so an unknown paper leaves no temporary file
    // behind.
    if (!kv::ui::PaperSizePoints(mode.dmPaperSize, w, h)) {
        return nullptr;
    }
    // The sizes come in portrait: Letter at 612 by 792 points becomes 792 by 612.
    if (mode.dmOrientation == DMORIENT_LANDSCAPE) {
        std::swap(w, h);
    }
    const CString spool = kv::CreateTempFile(kv::GetTempFolder(), "kv-print-", ".pdf");
    if (spool.IsEmpty()) {
        return nullptr;
    }
    // From here the context owns the spool file, so a failed Create below removes it through the
    // destructor.
    auto dc = std::make_unique<SpoolDC>(m_printer, spool, mode);
    if (!dc->Create(spool, w, h, kv::ui::kPrintResolution)) {
        return nullptr;
    }
    return dc;
}

CDC* CPrintDialog::GetPrinterDC() {
    // A context that could not be made is not remembered as a failure; the next call tries again
    // with the settings of that moment.
    if (!m_dc) {
        m_dc = CreatePrinterDC();
    }
    return m_dc.get();
}
