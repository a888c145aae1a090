/*
 * Lays out four dialogs as item tables turned into templates, and moves their values between
 * controls and public members through DoDataExchange. In the two dialogs with a browse button, the
 * path goes from the edit box to BrowseForGraphicFile and then to CGraphicFilePreview, which
 * decodes the file and owns the bitmap on show. The radio buttons stay outside the data exchange:
 * CDlgInsertImage sets them in OnInitDialog and reads them back in OnOK. Both browsing dialogs
 * share one remembered folder for the life of the process.
 */
#include "dialogs/graphics/DlgGraphicFromFile.h"

#include "platform/base/files/Path.h"
#include "platform/image/CxImage.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/ImageFiles.h"
#include "shell/widgets/WindowHelpers.h"

#include <filesystem>

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
constexpr DWORD kGffDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// SS_CENTERIMAGE keeps the control at its template size; with SS_BITMAP alone a static control
// resizes itself to the bitmap.
constexpr DWORD kGffPicture = SS_BITMAP | SS_CENTERIMAGE;

// A WS_GROUP item opens a group that runs to the next WS_GROUP item. So Small, Medium and Large
// exclude one another up to the border check box, and Black and Bevelled form a second set that
// ends at OK.
const DlgItem kInsertImageItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Location:", 7, 9, 40, 8},
    {DlgItemKind::EditText, IDC_GRAPHIC_PATH, "", 50, 7, 180, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_GRAPHIC_BROWSE, "...", 234, 7, 18, 13, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Alternate text:", 7, 27, 50, 8},
    {DlgItemKind::EditText, IDC_GRAPHIC_ALT_TEXT, "", 60, 25, 192, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Title text:", 7, 45, 50, 8},
    {DlgItemKind::EditText, IDC_GRAPHIC_TITLE_TEXT, "", 60, 43, 192, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::GroupBox, IDC_STATIC, "Image size", 7, 62, 80, 52},
    {DlgItemKind::AutoRadioButton, IDC_GRAPHIC_SIZE_SMALL, "Small", 14, 74, 60, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_GRAPHIC_SIZE_MEDIUM, "Medium", 14, 86, 60, 10},
    {DlgItemKind::AutoRadioButton, IDC_GRAPHIC_SIZE_LARGE, "Large", 14, 98, 60, 10},
    {DlgItemKind::AutoCheckBox, IDC_GRAPHIC_BORDER, "Add a border to JPG Images", 7, 120, 110, 10,
     WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_GRAPHIC_BORDER_BLACK, "Black", 14, 134, 40, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_GRAPHIC_BORDER_BEVELLED, "Bevelled", 60, 134, 50, 10},
    {DlgItemKind::Control, IDC_GRAPHIC_SAMPLE_BLACK, "", 14, 148, 50, 34, kGffPicture, 0, "STATIC"},
    {DlgItemKind::Control, IDC_GRAPHIC_SAMPLE_BEVELLED, "", 68, 148, 50, 34, kGffPicture, 0, "STATIC"},
    {DlgItemKind::Control, IDC_GRAPHIC_PREVIEW, "", 132, 62, 120, 90, WS_BORDER, 0, "STATIC"},
    {DlgItemKind::DefPushButton, IDOK, "OK", 146, 190, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 202, 190, 50, 14, WS_TABSTOP},
};

// Holds no size, border or text controls, so the class using it exchanges the path and the preview
// alone.
const DlgItem kReplaceFromFileItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Location:", 7, 9, 40, 8},
    {DlgItemKind::EditText, IDC_GRAPHIC_PATH, "", 50, 7, 150, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_GRAPHIC_BROWSE, "...", 204, 7, 18, 13, WS_TABSTOP},
    {DlgItemKind::GroupBox, IDC_STATIC, "Preview", 7, 26, 120, 110},
    {DlgItemKind::Control, IDC_GRAPHIC_PREVIEW, "", 14, 38, 100, 90, WS_BORDER, 0, "STATIC"},
    {DlgItemKind::DefPushButton, IDOK, "OK", 172, 100, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 172, 118, 50, 14, WS_TABSTOP},
};

// Reuses the alternate and title text ids of the insert table; ids need to be unique only within
// one dialog.
const DlgItem kAltTextItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Edit the Alt(ernate) text for the graphic:", 7, 7, 200, 8},
    {DlgItemKind::EditText, IDC_GRAPHIC_ALT_TEXT, "", 7, 18, 220, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Edit the Title text for the graphic:", 7, 38, 200, 8},
    {DlgItemKind::EditText, IDC_GRAPHIC_TITLE_TEXT, "", 7, 49, 220, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 121, 70, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 177, 70, 50, 14, WS_TABSTOP},
};

const DlgItem kKeywordsItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Enter a keyword and click Update to change the graphic", 7, 7, 210, 8},
    {DlgItemKind::EditText, IDC_GRAPHIC_KEYWORD, "", 7, 18, 160, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_GRAPHIC_KEYWORD_UPDATE, "Update", 171, 18, 46, 13, WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 111, 40, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 167, 40, 50, 14, WS_TABSTOP},
};

// Uses the result of GetDlgItem directly, so call it only on a dialog whose template has both
// border radio buttons and whose window exists.
void GffEnableBorderStyles(CDialog& d, BOOL on) {
    d.GetDlgItem(IDC_GRAPHIC_BORDER_BLACK)->EnableWindow(on);
    d.GetDlgItem(IDC_GRAPHIC_BORDER_BEVELLED)->EnableWindow(on);
}
} // namespace

// Sizes are in dialog units and leave a margin of 7 past the outermost items. Here Cancel ends at
// 202 + 50 = 252 across and 190 + 14 = 204 down, which gives 259 by 211. Moving an item outwards
// means enlarging these numbers too.
KV_DIALOG_TEMPLATE(IDD_ADD_GRAPHIC_FROM_FILE, "Add graphic from file", kGffDialogStyle, 0, 0, 259, 211,
                   "MS Shell Dlg", 8, kInsertImageItems);
KV_DIALOG_TEMPLATE(IDD_REPLACE_GRAPHIC_FROM_FILE, "Replace graphic from file", kGffDialogStyle, 0, 0, 229,
                   143, "MS Shell Dlg", 8, kReplaceFromFileItems);
KV_DIALOG_TEMPLATE(IDD_ALT_TITLE_TEXT, "Alt/Title text", kGffDialogStyle, 0, 0, 234, 91, "MS Shell Dlg", 8,
                   kAltTextItems);
KV_DIALOG_TEMPLATE(IDD_GRAPHIC_KEYWORDS, "Keywords", kGffDialogStyle, 0, 0, 224, 61, "MS Shell Dlg", 8,
                   kKeywordsItems);

// The handle from MakeBitmap belongs to this object. Load frees each bitmap it replaces, so only
// the last one remains here.
CGraphicFilePreview::~CGraphicFilePreview() {
    if (m_bitmap != nullptr) {
        ::DeleteObject(m_bitmap);
    }
}

void CGraphicFilePreview::Attach(CDialog& dialog, CImageStatic& preview) {
    preview.SetStretch(FALSE);
    CRect r;
    preview.GetWindowRect(&r);
    // GetWindowRect answers in screen coordinates, but MoveWindow places a child in its parent's
    // client coordinates. Without this step the preview would shift by the dialog's position on
    // the screen.
    dialog.ScreenToClient(&r);
    // The width is passed for the height as well: a control 150 wide and 135 high becomes 150 by
    // 150, with its top left corner unmoved.
    preview.MoveWindow(r.left, r.top, r.Width(), r.Width());
}

void CGraphicFilePreview::Load(CImageStatic& preview, const CString& path) {
    if (path.IsEmpty()) {
        return;
    }
    CxImage image;
    // The decoder is picked by the type found for the path. Each early return comes before the
    // control or m_bitmap is touched, which is what keeps the former picture on show.
    if (!image.Load(path, static_cast<DWORD>(kv::GetImageFileType(path)))) {
        return;
    }
    HBITMAP bitmap = image.MakeBitmap();
    if (bitmap == nullptr) {
        return;
    }
    // The control gets the new bitmap before the old one is deleted, so it is not left drawing
    // from a freed handle.
    preview.SetImage(bitmap);
    if (m_bitmap != nullptr) {
        ::DeleteObject(m_bitmap);
    }
    m_bitmap = bitmap;
    preview.Invalidate();
}

namespace {
// The error_code overload makes a missing or unreadable path count as no folder instead of
// throwing.
bool IsFolder(const CString& path) {
    std::error_code error;
    return !path.IsEmpty() && std::filesystem::is_directory(path.ToUtf8(), error);
}
} // namespace

BOOL BrowseForGraphicFile(CWnd* parent, CString& path, const CString& folder) {
    static CString lastFolder; // of the picture last chosen
    // The current path is offered as the file name only if its folder still exists; an empty path,
    // or one whose folder is gone, falls through to the starting folders below.
    const bool named = !path.IsEmpty() && IsFolder(kv::PathFolder(path));
    CFileDialog dialog(
        TRUE, nullptr, named ? path.GetString() : nullptr, OFN_HIDEREADONLY,
        u"Picture Files (*.bmp,*.gif,*.jpg,*.jpeg,*.png,*.wmf)|*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.wmf|All "
        u"Files (*.*)|*.*||",
        parent);
    if (!named) {
        // The remembered folder is tested again because it may have been removed since. The
        // structure holds just a pointer, and both strings outlive DoModal.
        dialog.m_ofn.lpstrInitialDir = !lastFolder.IsEmpty() && IsFolder(lastFolder) ? lastFolder : folder;
    }
    if (dialog.DoModal() != IDOK) {
        return FALSE;
    }
    path = dialog.GetPathName();
    // Reached only after an accepted choice, so cancelling changes neither path nor the remembered
    // folder.
    lastFolder = kv::PathFolder(path);
    return TRUE;
}

BEGIN_MESSAGE_MAP(CDlgInsertImage, CDialog)
ON_BN_CLICKED(IDC_GRAPHIC_BROWSE, &CDlgInsertImage::OnBrowse)
ON_BN_CLICKED(IDC_GRAPHIC_BORDER, &CDlgInsertImage::OnBorderCheck)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDlgInsertImage::CDlgInsertImage(CWnd* pParent) : CDialog(IDD_ADD_GRAPHIC_FROM_FILE, pParent) {}

void CDlgInsertImage::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Ties m_preview to its window during the first exchange; before that the member has no
    // control to draw in.
    DDX_Control(pDX, IDC_GRAPHIC_PREVIEW, m_preview);
    DDX_Text(pDX, IDC_GRAPHIC_PATH, m_strPath);
    DDX_Text(pDX, IDC_GRAPHIC_ALT_TEXT, m_strAltText);
    DDX_Text(pDX, IDC_GRAPHIC_TITLE_TEXT, m_strTitleText);
    DDX_Check(pDX, IDC_GRAPHIC_BORDER, m_bBorder);
}

BOOL CDlgInsertImage::OnInitDialog() {
    // The base call runs the first exchange, which fills the controls and attaches m_preview, so
    // everything below depends on it coming first.
    CDialog::OnInitDialog();
    // Replaces the template's title, which lets one template serve under different captions.
    SetWindowText(m_strCaption);
    m_loader.Attach(*this, m_preview);
    m_loader.Load(m_preview, m_strPath);
    GffEnableBorderStyles(*this, m_bBorder);
    // A border style other than 1 shows as Black.
    CheckRadioButton(IDC_GRAPHIC_BORDER_BLACK, IDC_GRAPHIC_BORDER_BEVELLED,
                     m_nBorderStyle == 1 ? IDC_GRAPHIC_BORDER_BEVELLED : IDC_GRAPHIC_BORDER_BLACK);
    // A size outside 0 to 2 falls back to 1, so -1 or 5 selects Medium. The result is added to the
    // id of Small, so the three size ids must stay consecutive and in this order.
    const int size = m_nSize >= 0 && m_nSize <= 2 ? m_nSize : 1;
    CheckRadioButton(IDC_GRAPHIC_SIZE_SMALL, IDC_GRAPHIC_SIZE_LARGE, IDC_GRAPHIC_SIZE_SMALL + size);
    const UINT samples[2] = {IDB_BORDER_SAMPLE_BLACK, IDB_BORDER_SAMPLE_BEVELLED};
    const int sampleIds[2] = {IDC_GRAPHIC_SAMPLE_BLACK, IDC_GRAPHIC_SAMPLE_BEVELLED};
    for (int i = 0; i < 2; ++i) {
        if (auto* picture = static_cast<CStatic*>(GetDlgItem(sampleIds[i]))) {
            // The bitmaps live in m_samples because the static controls go on drawing from the
            // handles after this loop. A failed load passes null and leaves that box empty.
            picture->SetBitmap(m_samples[i].LoadBitmap(samples[i]) ? m_samples[i].GetSafeHandle() : nullptr);
        }
    }
    return TRUE;
}

void CDlgInsertImage::OnBrowse() {
    // Saves what has been typed so far. The UpdateData(FALSE) below writes every exchanged field
    // back, and would otherwise overwrite unsaved alternate and title text with old values.
    UpdateData(TRUE);
    if (BrowseForGraphicFile(this, m_strPath, m_strFolder)) {
        m_loader.Load(m_preview, m_strPath);
        UpdateData(FALSE);
    }
}

void CDlgInsertImage::OnBorderCheck() {
    // Brings the new check state into m_bBorder, which the next line relies on.
    UpdateData(TRUE);
    GffEnableBorderStyles(*this, m_bBorder);
}

// Collects the radio choices by hand, then lets the base class exchange the other fields and
// close. If no button of a set is checked, its member keeps the former value.
void CDlgInsertImage::OnOK() {
    for (int i = 0; i < 3; ++i) {
        if (GetDlgItem(IDC_GRAPHIC_SIZE_SMALL + i) != nullptr &&
            IsDlgButtonChecked(IDC_GRAPHIC_SIZE_SMALL + i)) {
            m_nSize = i;
        }
    }
    if (IsDlgButtonChecked(IDC_GRAPHIC_BORDER_BLACK)) {
        m_nBorderStyle = 0;
    } else if (IsDlgButtonChecked(IDC_GRAPHIC_BORDER_BEVELLED)) {
        m_nBorderStyle = 1;
    }
    CDialog::OnOK();
}

HBRUSH CDlgInsertImage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}

BEGIN_MESSAGE_MAP(CDlgUpdateGraphicFromFile1, CDialog)
ON_BN_CLICKED(IDC_GRAPHIC_BROWSE, &CDlgUpdateGraphicFromFile1::OnBrowse)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDlgUpdateGraphicFromFile1::CDlgUpdateGraphicFromFile1(CWnd* pParent)
    : CDialog(IDD_REPLACE_GRAPHIC_FROM_FILE, pParent) {}

void CDlgUpdateGraphicFromFile1::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRAPHIC_PREVIEW, m_preview);
    DDX_Text(pDX, IDC_GRAPHIC_PATH, m_strPath);
}

BOOL CDlgUpdateGraphicFromFile1::OnInitDialog() {
    CDialog::OnInitDialog();
    // Without an attached preview window the dialog still works as a plain path entry.
    if (m_preview.m_hWnd != nullptr) {
        m_loader.Attach(*this, m_preview);
        m_loader.Load(m_preview, m_strPath);
    }
    return TRUE;
}

void CDlgUpdateGraphicFromFile1::OnBrowse() {
    // Reads the typed path first, so browsing starts from what the box shows now and not from the
    // value last exchanged.
    UpdateData(TRUE);
    if (BrowseForGraphicFile(this, m_strPath, m_strFolder)) {
        m_loader.Load(m_preview, m_strPath);
        UpdateData(FALSE);
    }
}

HBRUSH CDlgUpdateGraphicFromFile1::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}

BEGIN_MESSAGE_MAP(CDlgAltText, CDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDlgAltText::CDlgAltText(CWnd* pParent) : CDialog(IDD_ALT_TITLE_TEXT, pParent) {}

// There is no OnOK here: the base class handles OK and runs this exchange, while Cancel leaves
// both texts as the opener set them.
void CDlgAltText::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_GRAPHIC_ALT_TEXT, m_strAltText);
    DDX_Text(pDX, IDC_GRAPHIC_TITLE_TEXT, m_strTitleText);
}

HBRUSH CDlgAltText::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}

BEGIN_MESSAGE_MAP(CDlgKeywords, CDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDlgKeywords::CDlgKeywords(CWnd* pParent) : CDialog(IDD_GRAPHIC_KEYWORDS, pParent) {}

// As in CDlgAltText, the keyword reaches the member when OK runs the exchange.
void CDlgKeywords::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_GRAPHIC_KEYWORD, m_strKeyword);
}

HBRUSH CDlgKeywords::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}
