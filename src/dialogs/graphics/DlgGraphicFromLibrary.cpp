/*
 * Searches a picture catalogue by keywords, category and graphic type, shows the matches as
 * thumbnails and hands back the chosen file with its keywords, border and size. One base class
 * does the work; two small subclasses give it a template, the id of the accepting button and the
 * m_insert flag, which changes keyword handling and category order. The catalogue is loaded on
 * construction, before there is a window. OnSearch then refills the list, and OnChoose reads the
 * file back from the selected item's text, so the list itself is the store of results.
 */
#include "dialogs/graphics/DlgGraphicFromLibrary.h"

#include "dialogs/library/SearchWords.h"
#include "platform/base/system/MessageBox.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/image/CxImage.h"
#include "platform/ui/commands/CmdTarget.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/ImageFiles.h"
#include "shell/LibraryPaths.h"
#include "shell/widgets/WindowHelpers.h"

#include <chrono>

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
constexpr DWORD kGflDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// With LVS_SINGLESEL a search for the selected item finds one at most. LVS_SHOWSELALWAYS keeps the
// choice visible while the focus is on the size or border buttons.
constexpr DWORD kGflResults =
    LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_ALIGNLEFT | WS_BORDER | WS_TABSTOP;
constexpr DWORD kGflPicture = SS_BITMAP | SS_CENTERIMAGE;

// The two dialogs differ only in the accepting button and the ids of the sample boxes, so the
// layout is kept once. The accepting button starts disabled and is enabled when a result is
// selected. The last item has no trailing comma, because the macro is expanded inside the braces
// of an array.
#define KV_GFL_ITEMS(chooseId, chooseText, sampleBlack, sampleBevelled)                                       \
    {DlgItemKind::LText, IDC_STATIC, "Keywords:", 7, 7, 60, 8},                                               \
        {DlgItemKind::LText, IDC_STATIC, "1.", 7, 20, 8, 8},                                                  \
        {DlgItemKind::EditText, IDC_LIBRARY_KEYWORD1, "", 17, 18, 90, 13, ES_AUTOHSCROLL | WS_TABSTOP},       \
        {DlgItemKind::LText, IDC_STATIC, "2.", 7, 36, 8, 8},                                                  \
        {DlgItemKind::EditText, IDC_LIBRARY_KEYWORD2, "", 17, 34, 90, 13, ES_AUTOHSCROLL | WS_TABSTOP},       \
        {DlgItemKind::LText, IDC_STATIC, "3.", 7, 52, 8, 8},                                                  \
        {DlgItemKind::EditText, IDC_LIBRARY_KEYWORD3, "", 17, 50, 90, 13, ES_AUTOHSCROLL | WS_TABSTOP},       \
        {DlgItemKind::LText, IDC_STATIC, "Category:", 7, 70, 60, 8},                                          \
        {DlgItemKind::ComboBox,                                                                               \
         IDC_LIBRARY_CATEGORY,                                                                                \
         "",                                                                                                  \
         7,                                                                                                   \
         80,                                                                                                  \
         100,                                                                                                 \
         120,                                                                                                 \
         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},                                                         \
        {DlgItemKind::LText, IDC_STATIC, "Graphic type(s) to include:", 7, 98, 100, 8},                       \
        {DlgItemKind::AutoCheckBox, IDC_LIBRARY_COLOUR_PHOTOS, "Color photos", 7, 109, 100, 10, WS_TABSTOP},  \
        {DlgItemKind::AutoCheckBox, IDC_LIBRARY_MONO_PHOTOS, "B/W photos", 7, 121, 100, 10, WS_TABSTOP},      \
        {DlgItemKind::AutoCheckBox, IDC_LIBRARY_PHOTO_OBJECTS, "Photo objects", 7, 133, 100, 10, WS_TABSTOP}, \
        {DlgItemKind::AutoCheckBox, IDC_LIBRARY_CLIP_ART, "Clip art", 7, 145, 100, 10, WS_TABSTOP},           \
        {DlgItemKind::PushButton, IDC_LIBRARY_SEARCH, "&Search", 7, 160, 100, 14, WS_TABSTOP},                \
        {DlgItemKind::LText, IDC_STATIC, "Search Result:", 116, 7, 80, 8},                                    \
        {DlgItemKind::Control, IDC_LIBRARY_RESULTS, "", 116, 18, 260, 156, kGflResults, 0, "SysListView32"},  \
        {DlgItemKind::EditText, IDC_LIBRARY_COUNT, "", 326, 5, 50, 12, ES_READONLY | ES_CENTER},              \
        {DlgItemKind::AutoCheckBox,                                                                           \
         IDC_GRAPHIC_BORDER,                                                                                  \
         "Add a border to JPG Images",                                                                        \
         7,                                                                                                   \
         182,                                                                                                 \
         110,                                                                                                 \
         10,                                                                                                  \
         WS_TABSTOP},                                                                                         \
        {DlgItemKind::AutoRadioButton, IDC_GRAPHIC_BORDER_BLACK, "Black", 14, 196, 40, 10,                    \
         WS_GROUP | WS_TABSTOP},                                                                              \
        {DlgItemKind::AutoRadioButton, IDC_GRAPHIC_BORDER_BEVELLED, "Bevelled", 60, 196, 50, 10},             \
        {DlgItemKind::Control, sampleBlack, "", 120, 182, 50, 34, kGflPicture, 0, "STATIC"},                  \
        {DlgItemKind::Control, sampleBevelled, "", 174, 182, 50, 34, kGflPicture, 0, "STATIC"},               \
        {DlgItemKind::GroupBox, IDC_STATIC, "Image size", 232, 178, 64, 46},                                  \
        {DlgItemKind::AutoRadioButton, IDC_LIBRARY_SIZE_SMALL, "Small", 238, 188, 50, 10,                     \
         WS_GROUP | WS_TABSTOP},                                                                              \
        {DlgItemKind::AutoRadioButton, IDC_LIBRARY_SIZE_MEDIUM, "Medium", 238, 199, 50, 10},                  \
        {DlgItemKind::AutoRadioButton, IDC_LIBRARY_SIZE_LARGE, "Large", 238, 210, 50, 10},                    \
        {DlgItemKind::DefPushButton,         chooseId, chooseText, 326, 186, 50, 14,                          \
         WS_GROUP | WS_TABSTOP | WS_DISABLED},                                                                \
    {                                                                                                         \
        DlgItemKind::PushButton, IDCANCEL, "&Cancel", 326, 206, 50, 14, WS_TABSTOP                            \
    }

const DlgItem kInsertFromLibraryItems[] = {
    KV_GFL_ITEMS(IDC_LIBRARY_INSERT, "&Insert", IDC_GRAPHIC_SAMPLE_BLACK, IDC_GRAPHIC_SAMPLE_BEVELLED)};
// No code addresses the sample boxes of this dialog, so both take IDC_STATIC. The insert table
// gives them ids of their own because CDlgInsertGraphicFromLib may hide them.
const DlgItem kReplaceFromLibraryItems[] = {
    KV_GFL_ITEMS(IDC_LIBRARY_UPDATE, "&Update", IDC_STATIC, IDC_STATIC)};
#undef KV_GFL_ITEMS

// Needs both radio buttons to exist, as the results of GetDlgItem are used unchecked; both
// templates supply them through the macro.
void GflEnableBorderStyles(CDialog& d, BOOL on) {
    d.GetDlgItem(IDC_GRAPHIC_BORDER_BLACK)->EnableWindow(on);
    d.GetDlgItem(IDC_GRAPHIC_BORDER_BEVELLED)->EnableWindow(on);
}
} // namespace

// Both templates have the same size because they share one layout: the result list ends at 116 +
// 260 = 376, which leaves 7 units to the right edge.
KV_DIALOG_TEMPLATE(IDD_ADD_GRAPHIC_FROM_LIBRARY, "Add graphic from library", kGflDialogStyle, 0, 0, 383, 228,
                   "MS Shell Dlg", 8, kInsertFromLibraryItems);
KV_DIALOG_TEMPLATE(IDD_REPLACE_GRAPHIC_FROM_LIBRARY, "Replace graphic from library", kGflDialogStyle, 0, 0,
                   383, 228, "MS Shell Dlg", 8, kReplaceFromLibraryItems);

// Insert and Update lead to the same handler; each dialog holds only one of the two buttons.
BEGIN_MESSAGE_MAP(CDlgGraphicFromLibrary, CDialog)
ON_BN_CLICKED(IDC_LIBRARY_SEARCH, &CDlgGraphicFromLibrary::OnSearch)
ON_BN_CLICKED(IDC_LIBRARY_INSERT, &CDlgGraphicFromLibrary::OnChooseClicked)
ON_BN_CLICKED(IDC_LIBRARY_UPDATE, &CDlgGraphicFromLibrary::OnChooseClicked)
ON_BN_CLICKED(IDC_GRAPHIC_BORDER, &CDlgGraphicFromLibrary::OnBorderCheck)
ON_NOTIFY(NM_CLICK, IDC_LIBRARY_RESULTS, &CDlgGraphicFromLibrary::OnResultsClick)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDlgGraphicFromLibrary::CDlgGraphicFromLibrary(UINT templateId, int chooseId, bool insert, CWnd* pParent)
    : CDialog(templateId, pParent), m_insert(insert), m_chooseId(chooseId) {
    // Runs while the object is being built, so a load failure is reported before the dialog
    // appears.
    LoadCatalogue();
}

CDlgGraphicFromLibrary::~CDlgGraphicFromLibrary() = default;

// Clears the results of the dialog and sets the size to 1, which is Medium. A catalogue that fails
// to load is reported but does not stop the dialog from opening.
void CDlgGraphicFromLibrary::LoadCatalogue() {
    m_strFile.Empty();
    m_strKeywords.Empty();
    m_nSize = 1;
    // The catalogue at the library's root, never whatever the current folder holds.
    const CString path = kv::FindGraphicsCatalogue();
    if (!m_catalogue.Load(path)) {
        AfxMessageBox(u"Failed to load the XML file: " + path);
    }
}

// Size, border style and category are not exchanged here: OnChoose reads the radio buttons and
// OnSearch reads the combo box when they need them.
void CDlgGraphicFromLibrary::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIBRARY_RESULTS, m_results);
    DDX_Control(pDX, IDC_LIBRARY_CATEGORY, m_category);
    DDX_Control(pDX, IDC_LIBRARY_COUNT, m_count);
    DDX_Text(pDX, IDC_LIBRARY_KEYWORD1, m_strKeyword1);
    DDX_Text(pDX, IDC_LIBRARY_KEYWORD2, m_strKeyword2);
    DDX_Text(pDX, IDC_LIBRARY_KEYWORD3, m_strKeyword3);
    DDX_Check(pDX, IDC_GRAPHIC_BORDER, m_bBorder);
    DDX_Check(pDX, IDC_LIBRARY_COLOUR_PHOTOS, m_bColourPhotos);
    DDX_Check(pDX, IDC_LIBRARY_MONO_PHOTOS, m_bMonoPhotos);
    DDX_Check(pDX, IDC_LIBRARY_PHOTO_OBJECTS, m_bPhotoObjects);
    DDX_Check(pDX, IDC_LIBRARY_CLIP_ART, m_bClipArt);
}

BOOL CDlgGraphicFromLibrary::OnInitDialog() {
    CDialog::OnInitDialog();
    // Each image is a square of kLibraryThumbnailSize, the same size MakeThumbnail draws. There is
    // room for 10 images at first, and the list grows by one at a time.
    m_imageList.Create(kv::kLibraryThumbnailSize, kv::kLibraryThumbnailSize, ILC_COLOR16, 10, 1);
    m_results.SetImageList(&m_imageList, LVSIL_NORMAL);
    std::vector<CString> names = kv::LibraryCategoryNames();
    // Only the insert dialog sorts the categories; the replace dialog shows them in the order
    // LibraryCategoryNames returns.
    if (m_insert) {
        std::sort(names.begin(), names.end(),
                  [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
    }
    for (const CString& name : names) {
        m_category.AddString(name);
    }
    // Starting at -1 searches the whole list, and the match is by leading text.
    m_category.SelectString(-1, kv::LibraryAllCategories());
    ShowCount(0);
    GflEnableBorderStyles(*this, FALSE);
    CheckRadioButton(IDC_GRAPHIC_BORDER_BLACK, IDC_GRAPHIC_BORDER_BEVELLED, IDC_GRAPHIC_BORDER_BLACK);
    // Medium agrees with the m_nSize of 1 set by LoadCatalogue.
    CheckRadioButton(IDC_LIBRARY_SIZE_SMALL, IDC_LIBRARY_SIZE_LARGE, IDC_LIBRARY_SIZE_MEDIUM);
    return TRUE;
}

void CDlgGraphicFromLibrary::ShowCount(int count) {
    if (m_count.m_hWnd != nullptr) {
        m_count.SetWindowText(CString::Formatted(u"%d", count));
        // Paints the number at once. A search keeps the message loop waiting, so the count would
        // otherwise not be seen to rise until the end.
        m_count.UpdateWindow();
    }
}

void CDlgGraphicFromLibrary::ClearResults() {
    // Goes from the last image to the first because each removal moves the later ones down. With
    // three images it removes 2, 1 and 0; counting upwards would skip some.
    for (int i = m_imageList.GetImageCount() - 1; i >= 0; --i) {
        m_imageList.Remove(i);
    }
    m_results.DeleteAllItems();
    // Shows the empty list before the search begins, while redrawing is still on.
    m_results.UpdateWindow();
}

// Turns the filled keyword boxes into search words and skips the empty ones. The normalized text
// is stored back in the members, though not in the edit boxes, and OnChoose builds its keyword
// list from those members.
std::vector<CString> CDlgGraphicFromLibrary::PrepareKeywords() {
    std::vector<CString> keywords;
    for (CString* box : {&m_strKeyword1, &m_strKeyword2, &m_strKeyword3}) {
        if (box->IsEmpty()) {
            continue;
        }
        *box = m_insert ? kv::NormalizeInsertKeyword(*box) : kv::NormalizeReplaceKeyword(*box);
        keywords.push_back(*box);
        // The spelling variant goes only into the search list. With boxes 1 and 3 filled and a
        // variant known for the first, the list is word 1, its variant, word 3; the members still
        // hold just the two words.
        if (m_insert) {
            const CString variant = kv::GetSpellingVariant(*box);
            if (!variant.IsEmpty()) {
                keywords.push_back(variant);
            }
        }
    }
    return keywords;
}

// Draws one library picture into a new square bitmap. It returns FALSE when the name is empty or
// the file cannot be found, decoded or turned into a bitmap, and OnSearch then leaves the file
// out.
BOOL CDlgGraphicFromLibrary::MakeThumbnail(const CString& file, CBitmap& thumbnail) {
    if (file.IsEmpty()) {
        return FALSE;
    }
    // The lookup works on a copy, so the caller's text stays as the catalogue gave it.
    CString path = file;
    if (!kv::FindLibraryImage(path)) {
        return FALSE;
    }
    CxImage image;
    if (!image.Load(path, static_cast<DWORD>(kv::GetImageFileType(path)))) {
        return FALSE;
    }
    CBitmap picture;
    // A null bitmap makes Attach fail. Otherwise picture takes over the handle and releases it
    // when the function ends.
    if (!picture.Attach(kv::gdi::ToObj(image.MakeBitmap()))) {
        return FALSE;
    }
    const CRect place =
        kv::LibraryThumbnailRect(static_cast<int>(image.GetWidth()), static_cast<int>(image.GetHeight()));
    CDC source;
    CDC target;
    source.CreateCompatibleDC(nullptr);
    target.CreateCompatibleDC(nullptr);
    thumbnail.CreateCompatibleBitmap(&target, kv::kLibraryThumbnailSize, kv::kLibraryThumbnailSize);
    CBitmap* oldSource = source.SelectObject(&picture);
    CBitmap* oldTarget = target.SelectObject(&thumbnail);
    // COLORONCOLOR simply drops surplus pixels when shrinking. The default mode combines them with
    // the ones that stay, which spoils colour pictures.
    target.SetStretchBltMode(COLORONCOLOR);
    target.StretchBlt(place.left, place.top, place.Width(), place.Height(), &source, 0, 0,
                      static_cast<int>(image.GetWidth()), static_cast<int>(image.GetHeight()), SRCCOPY);
    // Both bitmaps must leave their device contexts: one that is still selected cannot be deleted,
    // nor can it be added to an image list.
    source.SelectObject(oldSource);
    target.SelectObject(oldTarget);
    return TRUE;
}

// Runs a whole search on the interface thread. The order matters: fields are read first, old
// results are cleared while the list can still repaint, and only then are the keywords normalized
// over the values just read.
void CDlgGraphicFromLibrary::OnSearch() {
    CWaitCursor wait;
    UpdateData(TRUE);
    ShowCount(0);
    ClearResults();
    const std::vector<CString> keywords = PrepareKeywords();
    // Stops the list repainting for every item added. It must be matched by SetRedraw(TRUE) after
    // the search, or the list would stay frozen.
    m_results.SetRedraw(FALSE);
    CString category;
    const int selected = m_category.GetCurSel();
    // With nothing selected the index is negative and category stays empty.
    if (selected >= 0) {
        m_category.GetLBText(selected, category);
    }
    const kv::LibraryTypes types{m_bColourPhotos, m_bMonoPhotos, m_bPhotoObjects, m_bClipArt};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Takes the milliseconds within the current second, so the seed lies between 0 and 999 and
    // varies from search to search: a clock at 5,123,456 ms gives 456.
    const unsigned seed =
        static_cast<unsigned>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
    int count = 0;
    // Called for each candidate file. The return value tells the search whether the file was
    // shown, so a picture that cannot be drawn is neither listed nor counted.
    kv::SearchLibraryCatalogue(m_catalogue, keywords, category, types, seed, [&](const CString& file) {
        CBitmap thumbnail;
        if (!MakeThumbnail(file, thumbnail)) {
            return false;
        }
        const int image = m_imageList.Add(&thumbnail, static_cast<CBitmap*>(nullptr));
        // The item's text is the file itself and its image is the index just returned by Add.
        // OnChoose depends on this text being the unaltered file.
        m_results.InsertItem(m_results.GetItemCount(), file, image);
        ShowCount(++count);
        return true;
    });
    m_results.SetRedraw(TRUE);
    m_results.Invalidate();
    if (CWnd* choose = GetDlgItem(m_chooseId)) {
        // The new items are not selected yet, so this normally disables the button until a result
        // is clicked.
        choose->EnableWindow(m_results.GetNextItem(-1, LVNI_SELECTED) >= 0);
    }
}

void CDlgGraphicFromLibrary::OnResultsClick(NMHDR*, LRESULT* pResult) {
    if (CWnd* choose = GetDlgItem(m_chooseId)) {
        // A click on empty space clears the selection, so the button has to be disabled here as
        // well as enabled.
        choose->EnableWindow(m_results.GetNextItem(-1, LVNI_SELECTED) >= 0);
    }
    if (pResult != nullptr) {
        *pResult = 0;
    }
}

void CDlgGraphicFromLibrary::OnBorderCheck() {
    UpdateData(TRUE);
    GflEnableBorderStyles(*this, m_bBorder);
}

void CDlgGraphicFromLibrary::OnChooseClicked() {
    OnChoose();
}

// Gathers the outcome of the dialog and closes it. It is reached from the accepting button and
// from Enter in the result list.
void CDlgGraphicFromLibrary::OnChoose() {
    const int selected = m_results.GetNextItem(-1, LVNI_SELECTED);
    // Stops here with a message when nothing is selected, leaving the dialog open and its results
    // unset.
    if (selected < 0) {
        AfxMessageBox(u"Please select a graphic.");
        return;
    }
    m_strFile = m_results.GetItemText(selected, 0);
    m_strKeywords = m_strKeyword1;
    for (const CString* k : {&m_strKeyword2, &m_strKeyword3}) {
        if (k->IsEmpty()) {
            continue;
        }
        // Adds a comma only where one is needed. "sea", an empty box and "boat" give "sea,boat";
        // so do "sea," and "boat", and an empty first box leaves no leading comma.
        if (!m_strKeywords.IsEmpty() && m_strKeywords.Right(1) != u",") {
            m_strKeywords += u",";
        }
        m_strKeywords += *k;
    }
    if (IsDlgButtonChecked(IDC_GRAPHIC_BORDER_BLACK)) {
        m_nBorderStyle = 0;
    } else if (IsDlgButtonChecked(IDC_GRAPHIC_BORDER_BEVELLED)) {
        m_nBorderStyle = 1;
    }
    // Relies on the three size ids being consecutive: Small gives 0, Medium 1 and Large 2.
    for (int i = 0; i < 3; ++i) {
        if (IsDlgButtonChecked(IDC_LIBRARY_SIZE_SMALL + i)) {
            m_nSize = i;
        }
    }
    // The framework's OK reads the fields again; the keywords stay as the last search left them.
    const CString k1 = m_strKeyword1, k2 = m_strKeyword2, k3 = m_strKeyword3;
    // If the exchange fails the dialog stays open, and the user can choose again.
    if (!UpdateData(TRUE)) {
        return;
    }
    m_strKeyword1 = k1;
    m_strKeyword2 = k2;
    m_strKeyword3 = k3;
    // Closes directly, because the base class's OnOK would exchange the fields once more and
    // overwrite the keywords just restored.
    EndDialog(IDOK);
}

// Catches Enter before the dialog's own key handling, which would press the default button. In a
// keyword box it searches, and in the list it accepts the selected picture. Anywhere else it is
// swallowed, so it does not close the dialog by accident.
BOOL CDlgGraphicFromLibrary::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        CWnd* focus = GetFocus();
        // With no focused window the id is 0, which matches none of the controls tested.
        const int id = focus != nullptr ? focus->GetDlgCtrlID() : 0;
        if (id == IDC_LIBRARY_KEYWORD1 || id == IDC_LIBRARY_KEYWORD2 || id == IDC_LIBRARY_KEYWORD3) {
            OnSearch();
        } else if (id == IDC_LIBRARY_RESULTS && m_results.GetNextItem(-1, LVNI_SELECTED) >= 0) {
            OnChoose();
        }
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgGraphicFromLibrary::DestroyWindow() {
    if (m_results.m_hWnd != nullptr) {
        // A list control without LVS_SHAREIMAGELISTS destroys its image list along with itself.
        // Detaching it first leaves m_imageList as the only owner, so that it is deleted once,
        // below.
        m_results.SetImageList(nullptr, LVSIL_NORMAL);
        m_results.DeleteAllItems();
    }
    m_imageList.DeleteImageList();
    return CDialog::DestroyWindow();
}

HBRUSH CDlgGraphicFromLibrary::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}

// The button id must be the one in the template, since the base class enables and disables the
// accepting button through it. Passing true selects sorted categories, insert normalization and
// spelling variants.
CDlgInsertGraphicFromLib::CDlgInsertGraphicFromLib(CWnd* pParent)
    : CDlgGraphicFromLibrary(IDD_ADD_GRAPHIC_FROM_LIBRARY, IDC_LIBRARY_INSERT, true, pParent) {}

BOOL CDlgInsertGraphicFromLib::OnInitDialog() {
    CDlgGraphicFromLibrary::OnInitDialog();
    // Set m_bShowBorderOptions before the dialog opens, as it is read only here. The hidden check
    // box still takes part in the exchange, so m_bBorder keeps the opener's value.
    if (!m_bShowBorderOptions) {
        for (int id : {IDC_GRAPHIC_BORDER_BLACK, IDC_GRAPHIC_BORDER_BEVELLED, IDC_GRAPHIC_BORDER,
                       IDC_GRAPHIC_SAMPLE_BLACK, IDC_GRAPHIC_SAMPLE_BEVELLED}) {
            if (CWnd* item = GetDlgItem(id)) {
                item->ShowWindow(SW_HIDE);
            }
        }
    }
    return TRUE;
}

// Passing false keeps the categories in their given order, uses the replace normalization and
// searches without spelling variants.
CDlgUpdateGraphicFromLib::CDlgUpdateGraphicFromLib(CWnd* pParent)
    : CDlgGraphicFromLibrary(IDD_REPLACE_GRAPHIC_FROM_LIBRARY, IDC_LIBRARY_UPDATE, false, pParent) {}
