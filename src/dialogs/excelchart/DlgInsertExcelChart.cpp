/*
 * Drives a spreadsheet session from a dialog, with m_pExcel as the state that decides what is
 * possible: it is set while a session runs and null otherwise. OnStartExcel creates the session
 * and enables the import button; OnImportChart saves, copies the chart and ends the session. The
 * file names travel between the edit boxes and the members through UpdateData, so handlers read
 * the boxes first and write them back after changing a name. Import, Cancel, window destruction
 * and the destructor all end the session through CloseExcel.
 */
#include "dialogs/excelchart/DlgInsertExcelChart.h"

#include "platform/base/files/FileOps.h"
#include "platform/base/strings/StringTable.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/ProcessTempFolder.h"

#include <sys/random.h>

#include <cstdint>
#include <cstring>
#include <ctime>

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;

// The instruction and warning texts are empty here because OnInitDialog fills them from the string
// table. There is no IDOK button: Start is the default, and OnImportChart ends the dialog with
// IDOK itself.
const DlgItem kExcelChartItems[] = {
    {DlgItemKind::LText, IDC_CHART_INSTRUCTIONS, "", 7, 7, 232, 42},
    {DlgItemKind::LText, IDC_CHART_WARNING, "", 7, 52, 232, 18},
    {DlgItemKind::LText, IDC_STATIC, "Select an Excel file to open (leave blank to create a new file)", 7, 76,
     232, 8},
    {DlgItemKind::EditText, IDC_CHART_OPEN_FILE, "", 7, 87, 178, 14, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_CHART_BROWSE_OPEN, "Browse...", 189, 87, 50, 14, WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDC_CHART_START, "Start Excel", 7, 107, 64, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC,
     "Name an Excel file to save to (if blank spreadsheet will not be saved):", 7, 129, 232, 8},
    {DlgItemKind::EditText, IDC_CHART_SAVE_FILE, "", 7, 140, 178, 14, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_CHART_BROWSE_SAVE, "Browse...", 189, 140, 50, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Ensure that the chart is selected before pressing 'Import chart'.", 7,
     160, 232, 8},
    {DlgItemKind::PushButton, IDC_CHART_IMPORT, "Import chart", 135, 172, 50, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 189, 172, 50, 14, WS_TABSTOP},
};

void ChartEnable(CDialog& d, int id, bool on) {
    if (CWnd* item = d.GetDlgItem(id)) {
        item->EnableWindow(on ? TRUE : FALSE);
    }
}
} // namespace

KV_DIALOG_TEMPLATE(IDD_INSERT_EXCEL_CHART, "Insert Microsoft Excel chart",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 246, 191, "MS Shell Dlg", 8,
                   kExcelChartItems);

BEGIN_MESSAGE_MAP(CDlgInsertExcelChart, CDialog)
ON_BN_CLICKED(IDC_CHART_START, &CDlgInsertExcelChart::OnStartExcel)
ON_BN_CLICKED(IDC_CHART_IMPORT, &CDlgInsertExcelChart::OnImportChart)
ON_BN_CLICKED(IDC_CHART_BROWSE_OPEN, &CDlgInsertExcelChart::OnBrowseOpen)
ON_BN_CLICKED(IDC_CHART_BROWSE_SAVE, &CDlgInsertExcelChart::OnBrowseSave)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CString NewChartWorkbookName(const CString& folder) {
    std::int32_t n = 0;
    unsigned char bytes[sizeof n] = {};
    // A short read counts as a failure too, since n needs all its bytes.
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // No secure source answered: the name need only be new, not secret.
        const auto t = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&n)) ^
                       static_cast<std::uint32_t>(time(nullptr));
        std::memcpy(bytes, &t, sizeof bytes);
    }
    std::memcpy(&n, bytes, sizeof n);
    CString base = folder;
    // "/tmp/a" and "/tmp/a/" give the same path, and an empty folder gives a bare file name
    // without a leading slash.
    if (!base.IsEmpty() && base.Right(1) != u"/") {
        base += u"/";
    }
    // The bytes are taken as a signed number, so a name such as ExcelChart_-25.xlsx is normal.
    return CString::Formatted(u"%sExcelChart_%d.xlsx", base, static_cast<int>(n));
}

namespace {
constexpr kv::StringResource kChartStrings[] = {
    {IDS_CHART_INSTRUCTIONS,
     u"Click the \"Start Excel\" button when you are ready to begin entering your data.  After you have completed "
     u"entering your data and have created and/or selected an Excel chart, click the \"Import chart\" button and the "
     u"chart will be inserted into your the current screen."},
    {IDS_CHART_WARNING,
     u"Do not close Excel - it will automatically close when you click the \"Import chart\" button."},
};
} // namespace

CDlgInsertExcelChart::CDlgInsertExcelChart(CWnd* pParent) : CDialog(IDD_INSERT_EXCEL_CHART, pParent) {
    // The texts must be registered before OnInitDialog loads them by id.
    kv::AddStringTable(kChartStrings);
}

CDlgInsertExcelChart::~CDlgInsertExcelChart() {
    CloseExcel();
}

void CDlgInsertExcelChart::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CHART_OPEN_FILE, m_strOpenFile);
    DDX_Text(pDX, IDC_CHART_SAVE_FILE, m_strSaveFile);
}

BOOL CDlgInsertExcelChart::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_strCaption.IsEmpty()) {
        SetWindowText(m_strCaption);
    }
    CString text;
    text.LoadString(IDS_CHART_INSTRUCTIONS);
    SetDlgItemText(IDC_CHART_INSTRUCTIONS, text);
    text.LoadString(IDS_CHART_WARNING);
    SetDlgItemText(IDC_CHART_WARNING, text);
    // Import stays disabled until OnStartExcel has a running session.
    ChartEnable(*this, IDC_CHART_IMPORT, false);
    // The boxes must hold the members before OnStartExcel runs, because it begins by reading them
    // back.
    UpdateData(FALSE);
    // When replacing a chart, the session starts at once without waiting for the Start button.
    if (m_bReplace) {
        SetDlgItemText(IDC_CHART_IMPORT, u"Replace chart");
        OnStartExcel();
    }
    return TRUE;
}

void CDlgInsertExcelChart::OnStartExcel() {
    UpdateData(TRUE);
    const CString temp = kv::GetProcessTempFolder();
    // A temporary name is made only when both boxes are blank. With just a file to open, the save
    // name stays empty, which OnImportChart takes as saving in place.
    if (m_strOpenFile.IsEmpty() && m_strSaveFile.IsEmpty()) {
        kv::CreateDirectoryPath(temp);
        m_strSaveFile = NewChartWorkbookName(temp);
    }
    CRect client;
    GetClientRect(&client);
    SetWindowPos(&wndTopMost, 10, 10, client.Width(), client.Height() + 20, SWP_SHOWWINDOW);
    // Disabled before the launch and left so on success, so that a second click cannot replace the
    // running session.
    ChartEnable(*this, IDC_CHART_START, false);
    m_pExcel = std::make_unique<CXLEzAutomation>(TRUE);
    if (!m_pExcel->IsRunning()) {
        // The failure was reported; the author may try again or cancel.
        m_pExcel.reset();
        ChartEnable(*this, IDC_CHART_START, true);
        // Shows a generated save name, which the next attempt reads back and reuses instead of
        // making another.
        UpdateData(FALSE);
        return;
    }
    ChartEnable(*this, IDC_CHART_IMPORT, true);
    if (!m_strOpenFile.IsEmpty() && !m_pExcel->OpenFile(m_strOpenFile)) {
        AfxMessageBox(
            CString::Formatted(u"The Excel file \"%s\" could not be opened; a new workbook is used instead.",
                               m_strOpenFile),
            MB_OK | MB_ICONEXCLAMATION);
        // Clearing the name matters later: OnImportChart would otherwise save in place and report
        // the unopened file as the chart's workbook.
        m_strOpenFile.Empty();
        if (m_strSaveFile.IsEmpty()) {
            kv::CreateDirectoryPath(temp);
            m_strSaveFile = NewChartWorkbookName(temp);
        }
    }
    UpdateData(FALSE);
}

void CDlgInsertExcelChart::OnImportChart() {
    UpdateData(TRUE);
    if (m_pExcel) {
        // The save box decides: a name there means save under it; blank with an opened file means
        // save that file in place; both blank, as when the author clears the generated name, means
        // discard the changes.
        if (m_strSaveFile.IsEmpty()) {
            if (!m_strOpenFile.IsEmpty()) {
                m_pExcel->SaveFile();
                // Reports the opened file as the one behind the chart. If the copy below fails,
                // the next attempt finds this name and goes through SaveFileAs.
                m_strSaveFile = m_strOpenFile;
            } else {
                m_pExcel->DiscardChanges();
            }
        } else {
            m_pExcel->SaveFileAs(m_strSaveFile);
        }
        // The copy needs the session alive, so it comes before CloseExcel. On failure the session
        // and the dialog both stay open, though the workbook has already been saved or its changes
        // discarded.
        if (!m_pExcel->CopyChartToClipboard()) {
            // Nothing to import yet: the author selects a chart and tries again.
            AfxMessageBox(CString(u"No chart was selected"), MB_OK | MB_ICONEXCLAMATION);
            UpdateData(FALSE);
            return;
        }
        CloseExcel();
    }
    EndDialog(IDOK);
}

void CDlgInsertExcelChart::OnCancel() {
    CloseExcel();
    EndDialog(IDCANCEL);
}

void CDlgInsertExcelChart::OnDestroy() {
    // Covers a window destroyed without Import or Cancel; after either of those the call does
    // nothing.
    CloseExcel();
    CDialog::OnDestroy();
}

// Clearing the pointer makes repeated calls harmless, which matters because one closing dialog can
// reach this from its handler, OnDestroy and the destructor.
void CDlgInsertExcelChart::CloseExcel() {
    if (m_pExcel) {
        m_pExcel->QuitExcel();
        m_pExcel.reset();
    }
}

void CDlgInsertExcelChart::OnBrowseOpen() {
    // Reads both boxes first; otherwise UpdateData(FALSE) below would overwrite text just typed in
    // the save box with its old value.
    UpdateData(TRUE);
    CFileDialog dlg(
        TRUE, nullptr, m_strOpenFile, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        u"Excel Files (*.xl*,*.xlsx,*.xlsm,*.xlsb,*.xls,*.xlt*)|*.xl*;*.xlsx;*.xlsm;*.xlsb;*.xls;*.xlt*|"
        u"All Files (*.*)|*.*||",
        this);
    if (dlg.DoModal() == IDOK) {
        m_strOpenFile = dlg.GetPathName();
        UpdateData(FALSE);
    }
}

void CDlgInsertExcelChart::OnBrowseSave() {
    UpdateData(TRUE);
    // The "xlsx" default is appended when the author types a name without an extension, and the
    // overwrite flag asks before an existing file is chosen.
    CFileDialog dlg(FALSE, u"xlsx", m_strSaveFile, OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    u"Excel File(*.xlsx)|*.xlsx||", this);
    if (dlg.DoModal() == IDOK) {
        m_strSaveFile = dlg.GetPathName();
        UpdateData(FALSE);
    }
}
