/*
 * Lets the user give the whole interface one theme or choose separate themes for four of its
 * elements, with a scaled preview picture. User commands go to the presenter, and ShowPage then
 * brings the controls, texts and preview back in line with it. The m_showing flag separates that
 * refresh from the user's own choices. The preview is decoded again only when its file changes or
 * the last attempt gave no bitmap.
 */
#include "settingsview/ChildDlgThemes.h"

#include "dialogs/buttons/DlgSetButtonSizes.h"
#include "document/KestrovaDoc.h"
#include "platform/image/CxImage.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "settings/themes/ThemeFolders.h"
#include "settingsview/HeadlessPages.h"
#include "settingsview/LookPageIds.h"
#include "settingsview/SettingsIds.h"
#include "settingsview/SettingsViewServices.h"
#include "settingsview/presenters/ThemesPresenter.h"
#include "shell/ThemePaths.h"

#include <algorithm>
#include <functional>

using namespace kv::settings;
using TP = ThemesPresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// Without CBS_SORT the rows keep the order in which they are added, which matters because a row
// index is what ChooseElement receives.
constexpr DWORD kElementList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
const DlgItem kThemesItems[] = {
    {DlgItemKind::LText, IDC_THM_INTRO, "", 10, 6, 360, 34},
    {DlgItemKind::LText, IDC_THM_LIST_LABEL, "", 10, 44, 100, 8},
    {DlgItemKind::ListBox, IDC_THM_LIST, "", 10, 54, 110, 176, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::Control, IDC_THM_PREVIEW, "", 130, 54, 240, 150, SS_BITMAP | SS_CENTERIMAGE | WS_BORDER, 0,
     "STATIC"},
    {DlgItemKind::LText, IDC_THM_NAME, "", 130, 208, 240, 10},
    {DlgItemKind::LText, IDC_THM_DESCRIPTION, "", 130, 220, 240, 20},
    {DlgItemKind::AutoRadioButton, IDC_THM_SAME, "", 10, 248, 250, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_THM_MIX, "", 10, 262, 300, 10},
    {DlgItemKind::LText, IDC_THM_TOP_LABEL, "", 24, 280, 60, 8},
    {DlgItemKind::ComboBox, IDC_THM_TOP, "", 90, 278, 120, 120, kElementList | WS_GROUP},
    {DlgItemKind::LText, IDC_THM_NAV_LABEL, "", 24, 298, 60, 8},
    {DlgItemKind::ComboBox, IDC_THM_NAV, "", 90, 296, 120, 120, kElementList},
    {DlgItemKind::LText, IDC_THM_BACKGROUND_LABEL, "", 24, 316, 60, 8},
    {DlgItemKind::ComboBox, IDC_THM_BACKGROUND, "", 90, 314, 120, 120, kElementList},
    {DlgItemKind::LText, IDC_THM_BUTTONS_LABEL, "", 24, 334, 60, 8},
    {DlgItemKind::ComboBox, IDC_THM_BUTTONS, "", 90, 332, 120, 120, kElementList},
    {DlgItemKind::PushButton, IDC_THM_SET_SIZES, "", 250, 331, 100, 14, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_THM_LOCK, "", 10, 354, 250, 10, WS_DISABLED},
};

// The name, description and preview have no caption here, as ShowPage and ShowPreview fill them
// for the current theme.
const PageCaption kThemesCaptions[] = {
    {IDC_THM_INTRO,
     u"Selecting a new theme changes the look of the interface. It does not change the way any of the interface "
     u"elements function.  Note that changing themes will also cause default font settings (Settings>Fonts) to be "
     u"changed to those defined for the theme."},
    {IDC_THM_LIST_LABEL, u"Theme to use:"},
    {IDC_THM_SAME, u"Apply same theme to entire interface"},
    {IDC_THM_MIX, u"Mix and match the theme used for each type of interface element"},
    {IDC_THM_TOP_LABEL, u"Top bar"},
    {IDC_THM_NAV_LABEL, u"Navigation bar"},
    {IDC_THM_BACKGROUND_LABEL, u"Background"},
    {IDC_THM_BUTTONS_LABEL, u"Buttons"},
    {IDC_THM_SET_SIZES, u"Set button sizes ..."},
    {IDC_THM_LOCK, u"Lock theme - this restricts what can be edited in a theme."},
};

// Pairs a combo box id with the presenter's control for the same interface element. Both the
// filling of the lists and the handling of their selections run over this table; a further element
// also needs its binding in SetPresenter.
struct ElementList {
    int id;
    int control;
};
constexpr ElementList kThemeElementIds[] = {{IDC_THM_TOP, TP::kTopBar},
                                            {IDC_THM_NAV, TP::kNavBar},
                                            {IDC_THM_BACKGROUND, TP::kBackground},
                                            {IDC_THM_BUTTONS, TP::kButtons}};
} // namespace

KV_DIALOG_TEMPLATE(IDD_PAGE_THEMES, nullptr, WS_CHILD | WS_BORDER | DS_SETFONT, 120, 1, 380, 370,
                   "MS Sans Serif", 8, kThemesItems);

CChildDlgThemes::CChildDlgThemes(CWnd* view) : CSettingsPage(IDD_PAGE_THEMES, view) {}

// Null until OnInitDialog has installed the presenter, and for good when the page has no course.
ThemesPresenter* CChildDlgThemes::Themes() const {
    return static_cast<ThemesPresenter*>(Presenter());
}

BOOL CChildDlgThemes::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    SetCaptions(kThemesCaptions);
    CreatePageFont(m_nameFont, u"Microsoft Sans Serif", 10, 600);
    GetDlgItem(IDC_THM_NAME)->SetFont(&m_nameFont);
    // The check box is hidden, yet it remains bound to kLock in the table below.
    GetDlgItem(IDC_THM_LOCK)->ShowWindow(SW_HIDE);
    CKestrovaDoc* course = Course();
    if (!course) {
        return TRUE;
    }
    // The raw pointer is taken before the presenter is moved into the page. It stays valid
    // afterwards, because the move hands over the same object.
    auto presenter = std::make_unique<ThemesPresenter>(*course, kv::InstalledThemesFolder());
    ConnectThemes(*presenter, SettingsViewOf(this));
    ThemesPresenter* page = presenter.get();
    SetPresenter(std::move(presenter), {{IDC_THM_LIST, TP::kThemeList, Bound::Other},
                                        {IDC_THM_SAME, TP::kSame, Bound::Button},
                                        {IDC_THM_MIX, TP::kMix, Bound::Button},
                                        {IDC_THM_TOP, TP::kTopBar, Bound::List},
                                        {IDC_THM_NAV, TP::kNavBar, Bound::List},
                                        {IDC_THM_BACKGROUND, TP::kBackground, Bound::List},
                                        {IDC_THM_BUTTONS, TP::kButtons, Bound::List},
                                        {IDC_THM_LOCK, TP::kLock, Bound::Button}});
    // The lists are filled before the reset selects in them.
    const CString folder = page->ThemesFolder();
    // The theme list is sorted, while the four combo boxes keep the order of EnumerateThemes. The
    // same theme can thus have different row numbers, so an index from one kind of list must not
    // be used in the other.
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_THM_LIST));
    for (const CString& theme : kv::SortThemeNames(kv::EnumerateThemes(folder))) {
        list->AddString(theme);
    }
    for (const ElementList& e : kThemeElementIds) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(e.id));
        for (const CString& theme : kv::EnumerateThemes(folder)) {
            combo->AddString(theme);
        }
    }
    // The view made the page's window after the course had its settings: the reset stores defaults
    // the view replaces with the course's own, so it leaves the question screens as they are.
    std::function<void()> rebuildQBar = std::move(page->rebuildQBar);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly before the
    // reset runs.
    page->rebuildQBar = nullptr;
    page->SetDefaults();
    page->rebuildQBar = std::move(rebuildQBar);
    ShowPage();
    return TRUE;
}

// Does nothing without a presenter. Otherwise the whole page is shown again, since the reload may
// bring another theme with another preview.
void CChildDlgThemes::LoadFromDocument(BOOL applyThemeDefaults) {
    if (Themes()) {
        Themes()->LoadFromDocument(applyThemeDefaults != FALSE);
        ShowPage();
    }
}

// ShowState deals with the bound controls. The theme list is bound as Other, so its row is
// selected here, along with the texts and the picture that the binding table does not contain.
void CChildDlgThemes::ShowPage() {
    ShowState();
    ThemesPresenter* page = Themes();
    if (!page) {
        return;
    }
    // While this is set, OnCommand passes notifications straight to the base page, so the refresh
    // cannot be mistaken for a user's choice.
    m_showing = true;
    static_cast<CListBox*>(GetDlgItem(IDC_THM_LIST))->SetCurSel(page->View(TP::kThemeList).selection);
    m_showing = false;
    SetDlgItemText(IDC_THM_NAME, page->PreviewName());
    SetDlgItemText(IDC_THM_DESCRIPTION, page->Description());
    ShowPreview();
}

// Needs a presenter; ShowPage has checked for one before calling.
void CChildDlgThemes::ShowPreview() {
    const CString& file = Themes()->PreviewPicture();
    // An unchanged name is enough only if it is empty or its bitmap exists. A picture that failed
    // to load leaves m_preview empty, so the next refresh tries it again.
    if (file == m_previewShown && (file.IsEmpty() || m_preview.GetSafeHandle())) {
        return;
    }
    m_previewShown = file;
    auto* picture = static_cast<CStatic*>(GetDlgItem(IDC_THM_PREVIEW));
    // The control lets go of the bitmap before it is deleted, so it is not left with a dead
    // handle. If loading then fails, the preview simply stays blank.
    picture->SetBitmap(nullptr);
    m_preview.DeleteObject();
    CxImage image;
    if (file.IsEmpty() || !image.Load(file, CXIMAGE_FORMAT_JPG) || !image.IsValid()) {
        picture->Invalidate();
        return;
    }
    CRect box;
    picture->GetClientRect(&box);
    const double w = image.GetWidth();
    const double h = image.GetHeight();
    // Only pictures that exceed the box less 2 pixels are reduced; smaller ones keep their size.
    // One scale for both sides keeps the proportions: in a 362 x 302 box, a 720 x 400 picture gets
    // min(0.5, 0.75) = 0.5 and becomes 360 x 200. The lower limit of 1 matters for very thin
    // pictures, whose short side would otherwise be cut to 0.
    if (box.Width() > 2 && box.Height() > 2 && (w > box.Width() - 2 || h > box.Height() - 2)) {
        const double scale = std::min((box.Width() - 2) / w, (box.Height() - 2) / h);
        image.Resample2(std::max(1L, static_cast<long>(w * scale)),
                        std::max(1L, static_cast<long>(h * scale)), IM_BICUBIC);
    }
    // m_preview now owns the bitmap and frees it when the next picture replaces it.
    m_preview.Attach(kv::gdi::ToObj(image.MakeBitmap()));
    picture->SetBitmap(m_preview.GetSafeHandle());
    picture->Invalidate();
}

// The theme list, element lists and size button are handled here first; the rest goes to the base
// page, followed by a full refresh if it reports the command as handled. Without a presenter, or
// during a refresh, the base page gets everything.
BOOL CChildDlgThemes::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = static_cast<int>(LOWORD(wParam));
    const UINT code = HIWORD(wParam);
    ThemesPresenter* page = Themes();
    if (!page || m_showing) {
        return CSettingsPage::OnCommand(wParam, lParam);
    }
    if (id == IDC_THM_LIST && code == LBN_SELCHANGE) {
        page->ChooseTheme(static_cast<CListBox*>(GetDlgItem(IDC_THM_LIST))->GetCurSel());
        ShowPage();
        return TRUE;
    }
    for (const ElementList& e : kThemeElementIds) {
        if (id == e.id && code == CBN_SELCHANGE) {
            page->ChooseElement(e.control, static_cast<CComboBox*>(GetDlgItem(e.id))->GetCurSel());
            ShowPage();
            return TRUE;
        }
    }
    if (id == IDC_THM_SET_SIZES && code == BN_CLICKED) {
        SetButtonSizes();
        return TRUE;
    }
    if (CSettingsPage::OnCommand(wParam, lParam)) {
        // A radio button: the lists and the button theme may have changed with it.
        ShowPage();
        return TRUE;
    }
    return FALSE;
}

// Called from OnCommand once it has found a presenter, so Themes() is not tested again. The
// presenter hears of new sizes only when the dialog reports success.
void CChildDlgThemes::SetButtonSizes() {
    CKestrovaDoc* course = Course();
    if (course && kv::RunSetButtonSizes(*course, this)) {
        Themes()->ButtonSizesChanged();
        ShowPage();
    }
}
