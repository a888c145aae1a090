/*
 * Edits a slideshow: a grid of images with title and information text, plus heading, duration and
 * four display switches. OnInitDialog fills the grid from m_slides, and RebuildSlides does the
 * reverse after each reported list change and on OK, so the grid is the master copy while the
 * dialog is open. Heading and duration go through DoDataExchange, whereas the switches are set and
 * read through their button objects and reach the members on OK.
 */
#include "dialogs/media/DlgSlideshow.h"

#include "dialogs/media/MediaDialogIds.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kSlideshowItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Select the images to include in the Slide Show", 7, 7, 300, 8},
    {DlgItemKind::Control, IDC_SS_LIST, "", 7, 18, 435, 170,
     LVS_REPORT | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP, 0, "SysListView32"},
    {DlgItemKind::LText, IDC_STATIC, "Options:", 7, 196, 40, 8},
    {DlgItemKind::LText, IDC_STATIC, "Heading", 7, 212, 40, 8},
    {DlgItemKind::EditText, IDC_SS_HEADING, "", 60, 210, 200, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Duration per slide", 7, 230, 60, 8},
    {DlgItemKind::EditText, IDC_MEDIA_VERSION, "", 70, 228, 36, 13, ES_NUMBER | WS_TABSTOP},
    {DlgItemKind::Control, IDC_SS_SPIN, "", 106, 228, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 0, "msctls_updown32"},
    {DlgItemKind::AutoCheckBox, IDC_SS_AUTOSTART, "Start slideshow automatically", 280, 200, 150, 10,
     WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_MEDIA_OPTION, "Show top bar", 280, 213, 150, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_SS_THUMBNAILS, "Show thumbnails", 280, 226, 150, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_SS_INFOBAR, "Show information bar", 280, 239, 150, 10, WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 338, 260, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 392, 260, 50, 14, WS_TABSTOP},
};

// Compares the text after the last dot, ignoring case: "photo.JPG" and "a.b.jpeg" pass,
// "photo.png" and "photo." do not. Without a dot the whole text is taken as the extension, so a
// bare "jpg" passes too.
bool SlideshowIsJpeg(const CString& path) {
    const int dot = path.ReverseFind(u'.');
    const CString extension = dot < 0 ? path : path.Mid(dot + 1);
    return extension.CompareNoCase(u"jpg") == 0 || extension.CompareNoCase(u"jpeg") == 0;
}

// The flags are passed as unsigned char, while DDX_Check works on an int, so this pair takes the
// place of the exchange for the four switches.
void SlideshowCheck(CButton& box, unsigned char on) {
    box.SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
}
unsigned char SlideshowChecked(CButton& box) {
    return box.GetCheck() == BST_CHECKED ? 1 : 0;
}
} // namespace

KV_DIALOG_TEMPLATE(IDD_SLIDESHOW, "Add SlideShow", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                   449, 281, "MS Sans Serif", 8, kSlideshowItems);

BEGIN_MESSAGE_MAP(CDlgSlideshow, CDialog)
ON_MESSAGE(UWM_LIST_CHANGED, &CDlgSlideshow::OnListChanged)
END_MESSAGE_MAP()

CDlgSlideshow::CDlgSlideshow(CWnd* owner) : CDialog(IDD_SLIDESHOW, owner) {}

// Heading and duration appear twice, once to attach the control and once to move the value. The
// four check boxes are just attached here, so UpdateData never changes their flags.
void CDlgSlideshow::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SS_LIST, m_list);
    DDX_Control(pDX, IDC_SS_HEADING, m_heading);
    DDX_Control(pDX, IDC_MEDIA_VERSION, m_duration);
    DDX_Control(pDX, IDC_SS_AUTOSTART, m_autostart);
    DDX_Control(pDX, IDC_MEDIA_OPTION, m_topBar);
    DDX_Control(pDX, IDC_SS_THUMBNAILS, m_thumbnails);
    DDX_Control(pDX, IDC_SS_INFOBAR, m_infoBar);
    DDX_Control(pDX, IDC_SS_SPIN, m_spin);
    DDX_Text(pDX, IDC_SS_HEADING, m_strHeading);
    DDX_Text(pDX, IDC_MEDIA_VERSION, m_nDuration);
}

BOOL CDlgSlideshow::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    m_spin.SetRange(0, 60);
    // Passes the low 16 bits, so 5 stays 5. Setting the position also writes to the duration field
    // next to the spin, and the UpdateData(FALSE) at the end writes m_nDuration there again.
    m_spin.SetPos(m_nDuration & 0xFFFF);
    SlideshowCheck(m_autostart, m_bAutostart);
    SlideshowCheck(m_topBar, m_bShowTopBar);
    SlideshowCheck(m_thumbnails, m_bShowThumbnails);
    SlideshowCheck(m_infoBar, m_bShowInfoBar);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, u"", LVCFMT_LEFT, 30);
    m_list.InsertColumn(1, u"Image", LVCFMT_LEFT, 150);
    m_list.InsertColumn(2, u"Image title text", LVCFMT_LEFT, 100);
    m_list.InsertColumn(3, u"Information (optional)", LVCFMT_LEFT, 300);
    // Column 0 holds the row number and is not for editing; column 1 offers browsing, limited by
    // the JPEG filter below. RebuildSlides relies on this column order when it reads image, title
    // and information from 1, 2 and 3.
    m_list.SetReadOnlyColumn(0);
    m_list.SetBrowseColumn(1);
    m_list.EnableWindow(TRUE);
    m_list.m_deleteAndRenumber = TRUE;
    m_list.SetBrowseFilter(kv::media_dialogs::kJpegFilter);
    int row = 0;
    for (const SlideRecord& slide : m_slides) {
        m_list.InsertItem(row, CString::Formatted(u"%d", row + 1));
        m_list.SetItemText(row, 1, slide.image);
        m_list.SetItemText(row, 2, slide.title);
        m_list.SetItemText(row, 3, slide.information);
        ++row;
    }
    // Continues with the row reached above and adds empty numbered rows up to kRows. After 3
    // slides the first empty row has index 3 and shows 4. With kRows slides or more nothing is
    // added, and all slides remain listed.
    for (; row < kRows; ++row) {
        m_list.InsertItem(row, CString::Formatted(u"%d", row + 1));
    }
    UpdateData(FALSE);
    return TRUE;
}

// Rebuilds m_slides and m_nSlideCount from the grid in row order, so both always match. It can
// also change the grid, because rows with a file that is not a JPEG are removed after a message.
void CDlgSlideshow::RebuildSlides() {
    m_nSlideCount = 0;
    m_slides.clear();
    for (int row = 0; row < m_list.GetItemCount();) {
        const CString information = m_list.GetItemText(row, 3);
        const CString title = m_list.GetItemText(row, 2);
        const CString image = m_list.GetItemText(row, 1);
        // A row without an image is no slide, so its title or information, if any, is not stored;
        // the row itself stays in the grid.
        if (image.IsEmpty()) {
            ++row;
            continue;
        }
        if (!SlideshowIsJpeg(image)) {
            AfxMessageBox(u"Only .jpg/.jpeg images are allowed in the slideshow", MB_OK);
            // The next row moves up into this index, so row is not advanced. With a.jpg, b.png and
            // c.jpg, deleting row 1 brings c.jpg to row 1, where the next pass reads it, and two
            // slides result. Advancing would skip it.
            m_list.DeleteItem(row);
            continue;
        }
        m_slides.push_back(SlideRecord{image, title, information, 0});
        ++m_nSlideCount;
        ++row;
    }
}

LRESULT CDlgSlideshow::OnListChanged(WPARAM, LPARAM) {
    // A duration that is no whole number is reported by the exchange and keeps its old value.
    const int duration = m_nDuration;
    if (!UpdateData(TRUE)) {
        m_nDuration = duration;
    }
    // Runs even when the duration could not be read, so the slides still follow the grid. The
    // exchange after it then puts the kept duration back over the rejected text.
    RebuildSlides();
    UpdateData(FALSE);
    return 0;
}

// A duration that cannot be read stops here and leaves the dialog open. Otherwise the slides are
// taken from the grid once more, which catches edits made since the last change message; with no
// images the dialog closes with m_nSlideCount at 0.
void CDlgSlideshow::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    RebuildSlides();
    // The switches are read here and nowhere else, so Cancel leaves their flags as they were,
    // unlike m_slides, which OnListChanged may already have rebuilt.
    m_bAutostart = SlideshowChecked(m_autostart);
    m_bShowTopBar = SlideshowChecked(m_topBar);
    m_bShowThumbnails = SlideshowChecked(m_thumbnails);
    m_bShowInfoBar = SlideshowChecked(m_infoBar);
    EndDialog(IDOK);
}
