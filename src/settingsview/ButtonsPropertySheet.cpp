/*
 * Shows a property sheet with one page per button and connects the page controls to a
 * ButtonPagePresenter. SetButton has to supply the document, button and host before the page
 * window exists, because OnInitDialog builds the presenter, the control bindings and the optional
 * panel from them. After that, user input arrives in OnCommand, goes to the presenter, and returns
 * to the screen through ShowState, LoadPage or the presenter's callbacks. The sheet activates its
 * pages once at the start so that Reload finds them all initialised.
 */
#include "settingsview/ButtonsPropertySheet.h"

#include "dialogs/buttons/ButtonPanels.h"
#include "document/KestrovaDoc.h"
#include "platform/base/system/MessageBox.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/SysColors.h"
#include "platform/image/CxImage.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/LookPageIds.h"
#include "settingsview/SettingsPage.h"
#include "settingsview/SettingsViewServices.h"
#include "settingsview/presenters/ButtonPreview.h"
#include "settingsview/presenters/NavButtonsPresenter.h"
#include "shell/ThemePaths.h"
#include "shell/widgets/WindowHelpers.h"

using namespace kv::settings;
using BTP = ButtonPagePresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
constexpr DWORD kBtnPageTab = WS_TABSTOP;
constexpr DWORD kBtnPagePath = ES_AUTOHSCROLL | WS_TABSTOP;
// WS_GROUP on the first radio button opens the group and WS_GROUP on the first path box ends it,
// so arrow keys and automatic unchecking stay within the two radio buttons. The empty captions of
// labels, boxes and buttons are filled in by OnInitDialog.
const DlgItem kButtonPageItems[] = {
    {DlgItemKind::LText, IDC_BTN_DESCRIPTION, "", 10, 6, 330, 26},
    {DlgItemKind::AutoCheckBox, IDC_BTN_VISIBLE, "", 10, 36, 80, 10, kBtnPageTab},
    {DlgItemKind::LText, IDC_BTN_LABEL_TEXT, "", 10, 54, 40, 8},
    {DlgItemKind::ComboBox, IDC_BTN_LABEL, "", 50, 52, 110, 100,
     CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | kBtnPageTab},
    {DlgItemKind::AutoRadioButton, IDC_BTN_THEME_BASED, "", 10, 72, 80, 10, WS_GROUP | kBtnPageTab},
    {DlgItemKind::AutoRadioButton, IDC_BTN_CUSTOM, "", 100, 72, 80, 10},
    {DlgItemKind::LText, IDC_BTN_NORMAL_LABEL, "", 20, 90, 50, 8},
    {DlgItemKind::EditText, IDC_BTN_NORMAL, "", 75, 88, 250, 12, kBtnPagePath | WS_GROUP},
    {DlgItemKind::PushButton, IDC_BTN_NORMAL_BROWSE, "", 330, 87, 55, 14, kBtnPageTab},
    {DlgItemKind::LText, IDC_BTN_OVER_LABEL, "", 20, 106, 50, 8},
    {DlgItemKind::EditText, IDC_BTN_OVER, "", 75, 104, 250, 12, kBtnPagePath},
    {DlgItemKind::PushButton, IDC_BTN_OVER_BROWSE, "", 330, 103, 55, 14, kBtnPageTab},
    {DlgItemKind::LText, IDC_BTN_INACTIVE_LABEL, "", 20, 122, 50, 8},
    {DlgItemKind::EditText, IDC_BTN_INACTIVE, "", 75, 120, 250, 12, kBtnPagePath},
    {DlgItemKind::PushButton, IDC_BTN_INACTIVE_BROWSE, "", 330, 119, 55, 14, kBtnPageTab},
    {DlgItemKind::LText, IDC_BTN_PREVIEW_LABEL, "", 360, 6, 60, 8},
    {DlgItemKind::Control, IDC_BTN_PREVIEW, "", 360, 16, 60, 40, SS_BITMAP | SS_CENTERIMAGE | WS_BORDER, 0,
     "STATIC"},
    {DlgItemKind::AutoCheckBox, IDC_BTN_SWIPE, "", 10, 140, 120, 10, kBtnPageTab},
    {DlgItemKind::PushButton, IDC_BTN_SWIPE_HELP, "?", 134, 138, 14, 14, kBtnPageTab},
    {DlgItemKind::AutoCheckBox, IDC_BTN_PAGE_ON_TOP, "", 10, 156, 120, 10, 0},
};

// Captions that are the same for all buttons. The description and the swipe caption depend on the
// button, so OnInitDialog sets them separately.
const PageCaption kButtonPageCaptions[] = {
    {IDC_BTN_VISIBLE, u"Visible"},         {IDC_BTN_LABEL_TEXT, u"Label"},
    {IDC_BTN_THEME_BASED, u"Theme based"}, {IDC_BTN_CUSTOM, u"Custom images"},
    {IDC_BTN_NORMAL_LABEL, u"Normal"},     {IDC_BTN_OVER_LABEL, u"Mouse over"},
    {IDC_BTN_INACTIVE_LABEL, u"Inactive"}, {IDC_BTN_NORMAL_BROWSE, u"Browse ..."},
    {IDC_BTN_OVER_BROWSE, u"Browse ..."},  {IDC_BTN_INACTIVE_BROWSE, u"Browse ..."},
    {IDC_BTN_PREVIEW_LABEL, u"Preview"},   {IDC_BTN_PAGE_ON_TOP, u"Always on top"},
};

// Description and patterns are separated by a bar, and two bars end the list, as CFileDialog
// expects.
constexpr const char16_t* kButtonPictureFilter =
    u"Picture Files (*.bmp,*.gif,*.jpg,*.jpeg,*.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png||";

// Where the button's panel sits in its page, in pixels.
constexpr int kPanelLeft = 18;
constexpr int kPanelTop = 305;
constexpr int kPanelWidth = 490;

// Ties a path box and its Browse button to one presenter control, so that OnCommand can serve the
// three picture rows with a single loop.
struct PicturePath {
    int edit;
    int control;
    int browse;
};
constexpr PicturePath kPicturePaths[] = {{IDC_BTN_NORMAL, BTP::kNormal, IDC_BTN_NORMAL_BROWSE},
                                         {IDC_BTN_OVER, BTP::kOver, IDC_BTN_OVER_BROWSE},
                                         {IDC_BTN_INACTIVE, BTP::kInactive, IDC_BTN_INACTIVE_BROWSE}};
} // namespace

KV_DIALOG_TEMPLATE(IDD_BUTTONS_PAGE, nullptr, WS_CHILD | DS_SETFONT, 0, 0, 490, 290, "MS Sans Serif", 8,
                   kButtonPageItems);

BEGIN_MESSAGE_MAP(CPropPageButtons, CPropertyPage)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CPropPageButtons::CPropPageButtons() : CPropertyPage(IDD_BUTTONS_PAGE) {}
CPropPageButtons::~CPropPageButtons() = default;

// The cast is valid because OnInitDialog hands m_controls a ButtonPagePresenter. A page without a
// document is given none, so LoadPage and OnCommand test the result for null.
ButtonPagePresenter* CPropPageButtons::Button() const {
    return static_cast<ButtonPagePresenter*>(m_controls.Presenter());
}

// Call this before AddPage, so that the tab has its label, and before the window is created,
// because OnInitDialog reads these members. The document is kept as a plain pointer and must
// outlive the page's use of it.
void CPropPageButtons::SetButton(CKestrovaDoc* doc, int button, CWnd* host) {
    m_pDoc = doc;
    m_button = button;
    m_host = host;
    m_strCaption = ButtonTabLabel(button);
}

BOOL CPropPageButtons::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    SetPageCaptions(*this, kButtonPageCaptions);
    // The brushes are members because OnCtlColor returns their handles and the system paints with
    // them afterwards. They are made before the document test, so a page without a document can be
    // painted too.
    m_white.CreateSolidBrush(RGB(255, 255, 255));
    m_face.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    GetDlgItem(IDC_BTN_PAGE_ON_TOP)->ShowWindow(SW_HIDE);
    if (!m_pDoc) {
        return TRUE;
    }
    auto presenter = std::make_unique<ButtonPagePresenter>(*m_pDoc, m_button);
    // A local copy lets the next two lambdas hold the window pointer itself; the two after them
    // work on this page and capture it.
    CWnd* host = m_host;
    presenter->refreshInteractivity = [host] { SettingsViewOf(host).RefreshInteractivity(); };
    presenter->refreshAssessment = [host] { SettingsViewOf(host).RefreshAssessment(); };
    presenter->refreshPanel = [this] { RefreshPanel(); };
    presenter->previewChanged = [this] { UpdatePreview(); };
    SetDlgItemText(IDC_BTN_DESCRIPTION, ButtonDescription(m_button));
    SetDlgItemText(IDC_BTN_SWIPE, ButtonSwipeCaption(m_button));
    // The presenter has to be asked before std::move gives it away below.
    if (!presenter->ShowsSwipe()) {
        GetDlgItem(IDC_BTN_SWIPE)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_BTN_SWIPE_HELP)->ShowWindow(SW_HIDE);
    }
    if (!presenter->ShowsVisibleBox()) {
        GetDlgItem(IDC_BTN_VISIBLE)->ShowWindow(SW_HIDE);
    }
    const Bound button = Bound::Button;
    // From here on the presenter is reached through Button(). Clicks on the Browse and help
    // buttons, bound as Other, are dealt with in OnCommand.
    m_controls.Set(std::move(presenter), {{IDC_BTN_VISIBLE, BTP::kVisible, button},
                                          {IDC_BTN_LABEL, BTP::kLabel, Bound::List},
                                          {IDC_BTN_THEME_BASED, BTP::kThemeBased, button},
                                          {IDC_BTN_CUSTOM, BTP::kCustom, button},
                                          {IDC_BTN_NORMAL, BTP::kNormal, Bound::Text},
                                          {IDC_BTN_OVER, BTP::kOver, Bound::Text},
                                          {IDC_BTN_INACTIVE, BTP::kInactive, Bound::Text},
                                          {IDC_BTN_NORMAL_BROWSE, BTP::kBrowseNormal, Bound::Other},
                                          {IDC_BTN_OVER_BROWSE, BTP::kBrowseOver, Bound::Other},
                                          {IDC_BTN_INACTIVE_BROWSE, BTP::kBrowseInactive, Bound::Other},
                                          {IDC_BTN_SWIPE, BTP::kSwipe, button},
                                          {IDC_BTN_SWIPE_HELP, BTP::kSwipeHelp, Bound::Other},
                                          {IDC_BTN_PAGE_ON_TOP, BTP::kAlwaysOnTop, button}});
    // The panel comes before the load, so that a refreshPanel call made during the load finds it.
    CreatePanel();
    LoadPage(true);
    return TRUE;
}

void CPropPageButtons::CreatePanel() {
    switch (m_button) {
    case kv::kBtnNext:
        m_panel = std::make_unique<CDlgButtonNext>();
        break;
    case kv::kBtnGlossary:
        m_panel = std::make_unique<CDlgButtonGlossary>();
        break;
    case kv::kBtnOutline:
        m_panel = std::make_unique<CDlgButtonOutline>();
        break;
    case kv::kBtnHelp: {
        auto help = std::make_unique<CDlgButtonHelp>();
        help->m_caption = [](CMetaMPage*) { return CString(); };
        m_panel = std::move(help);
        break;
    }
    case kv::kBtnDone:
        m_panel = std::make_unique<CDlgButtonDone>();
        break;
    default:
        // The remaining buttons have no panel; m_panel stays null, which RefreshPanel accepts.
        return;
    }
    // Set before Create, so that the panel already has the document while its window is being
    // initialised.
    m_panel->m_pDoc = m_pDoc;
    if (!m_panel->Create(this)) {
        // A panel whose window could not be created is dropped, and the page goes on without one.
        m_panel.reset();
        return;
    }
    CRect r;
    m_panel->GetWindowRect(&r);
    // Position and width are imposed, while the height stays the one the panel was created with.
    // Being pixels and not dialog units, the numbers do not follow the dialog font as the page's
    // own controls do.
    m_panel->SetWindowPos(nullptr, kPanelLeft, kPanelTop, kPanelWidth, r.Height(), SWP_NOZORDER);
    m_panel->ShowWindow(SW_SHOW);
}

void CPropPageButtons::RefreshPanel() {
    if (!m_panel || !m_panel->m_hWnd) {
        return;
    }
    // The Next panel has its two values pushed in before Refresh; for other panels the cast gives
    // null and they are only refreshed. Without a presenter the button counts as not in use.
    if (auto* next = dynamic_cast<CDlgButtonNext*>(m_panel.get())) {
        next->m_nSeconds = m_pDoc->TimeBetweenScreens;
        next->m_bInUse = Button() && Button()->NextReachable() ? TRUE : FALSE;
    }
    m_panel->Refresh();
}

void CPropPageButtons::LoadPage(bool rebuild) {
    ButtonPagePresenter* page = Button();
    if (!page) {
        return;
    }
    // The number of rows is compared across the presenter's load, which may change the choices.
    // With rebuild false and equal counts the old rows stay in the box, so pass true when their
    // texts may have changed.
    const size_t rowsBefore = page->LabelChoices().size();
    page->LoadPage(rebuild);
    auto* labels = static_cast<CComboBox*>(GetDlgItem(IDC_BTN_LABEL));
    if (rebuild || labels->GetCount() != static_cast<int>(page->LabelChoices().size()) ||
        rowsBefore != page->LabelChoices().size()) {
        // While showing is set, OnCommand does not take notifications from the box for user input.
        m_controls.showing = true;
        labels->ResetContent();
        for (const CString& row : page->LabelChoices()) {
            labels->AddString(row);
        }
        m_controls.showing = false;
    }
    ShowState();
}

void CPropPageButtons::ShowState() {
    m_controls.Show(*this);
}

void CPropPageButtons::UpdatePreview() {
    // The presenter's callback can ask for a preview when there is no window to draw it in.
    if (!m_pDoc || !m_hWnd) {
        return;
    }
    // The call below is qualified because this member function would otherwise hide the one in
    // kv::settings.
    CxImage picture;
    const PreviewResult result =
        kv::settings::UpdatePreview(*m_pDoc, kv::InstalledThemesFolder(), m_button, picture);
    if (result == PreviewResult::Unchanged) {
        return;
    }
    auto* preview = static_cast<CStatic*>(GetDlgItem(IDC_BTN_PREVIEW));
    // The control has to let go of the old bitmap before DeleteObject frees it. A result that is
    // neither Unchanged nor Picture therefore ends with an empty preview.
    preview->SetBitmap(nullptr);
    m_preview.DeleteObject();
    if (result == PreviewResult::Picture) {
        // Attach makes m_preview the owner: the bitmap lives as long as the control shows it, and
        // the next update can delete it.
        m_preview.Attach(kv::gdi::ToObj(picture.MakeBitmap()));
        preview->SetBitmap(m_preview.GetSafeHandle());
    }
    preview->Invalidate();
}

BOOL CPropPageButtons::OnSetActive() {
    const BOOL shown = CPropertyPage::OnSetActive();
    // OnCtlColor paints the page white while this is set. The load that follows keeps the label
    // rows if their number has not changed.
    m_active = true;
    LoadPage(false);
    return shown;
}

BOOL CPropPageButtons::OnKillActive() {
    m_active = false;
    return CPropertyPage::OnKillActive();
}

HBRUSH CPropPageButtons::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    // The text background must match the returned brush, or the text would stand in boxes of
    // another colour. Other kinds of control, such as edit boxes, get the common colours.
    if (nCtlColor == CTLCOLOR_STATIC || nCtlColor == CTLCOLOR_DLG || nCtlColor == CTLCOLOR_BTN) {
        pDC->SetTextColor(RGB(0, 0, 0));
        const bool white = m_active;
        pDC->SetBkColor(white ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE));
        return static_cast<HBRUSH>(white ? m_white : m_face);
    }
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}

BOOL CPropPageButtons::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = static_cast<int>(LOWORD(wParam));
    const UINT code = HIWORD(wParam);
    ButtonPagePresenter* page = Button();
    // Filling the controls from code can raise the same notifications as typing. Without this test
    // they would be written back to the presenter as if the user had made the change.
    if (!page || m_controls.showing) {
        return CPropertyPage::OnCommand(wParam, lParam);
    }
    // The bindings get the first try, and only what they decline reaches the branches below. The
    // visible and swipe boxes also reload the page, which refills the label list if the number of
    // choices has changed.
    if (m_controls.Command(*this, id, code)) {
        if (id == IDC_BTN_VISIBLE || id == IDC_BTN_SWIPE) {
            LoadPage(false);
        }
        return TRUE;
    }
    // At CBN_SELCHANGE the edit part does not yet hold the chosen row, so the row index is passed
    // on. CBN_EDITCHANGE comes after the text has changed, so there the text can be read.
    if (id == IDC_BTN_LABEL && code == CBN_SELCHANGE) {
        page->ChooseLabel(static_cast<CComboBox*>(GetDlgItem(IDC_BTN_LABEL))->GetCurSel());
        return TRUE;
    }
    if (id == IDC_BTN_LABEL && code == CBN_EDITCHANGE) {
        page->TypeLabel(GetDlgItemText(IDC_BTN_LABEL));
        return TRUE;
    }
    for (const PicturePath& p : kPicturePaths) {
        // EN_CHANGE comes with each alteration of the text, so the presenter also receives partly
        // typed paths.
        if (id == p.edit && code == EN_CHANGE) {
            page->TypePicture(p.control, GetDlgItemText(p.edit));
            ShowState();
            return TRUE;
        }
        if (id == p.browse && code == BN_CLICKED) {
            Browse(p.control);
            return TRUE;
        }
    }
    if (id == IDC_BTN_SWIPE_HELP && code == BN_CLICKED) {
        AfxMessageBox(SwipeHelpText(), MB_OK | MB_ICONINFORMATION);
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

void CPropPageButtons::Browse(int control) {
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kButtonPictureFilter,
                       this);
    if (dialog.DoModal() == IDOK) {
        // A picked file takes the same route as a typed path, and cancelling changes nothing.
        // Button() needs no null test, as OnCommand calls Browse only when there is a presenter.
        Button()->TypePicture(control, dialog.GetPathName());
        ShowState();
    }
}

CPropertySheetButtons::CPropertySheetButtons(CKestrovaDoc* doc, CWnd* parent)
    : CMFCPropertySheet(u"Buttons", parent), m_pDoc(doc) {
    // The page index is also the button number, so the tabs follow the numbering of the buttons.
    // The sheet keeps the page objects itself, and AddPage receives only their addresses.
    for (int i = 0; i < kButtonPages; ++i) {
        m_pages[i].SetButton(doc, i, parent);
        AddPage(&m_pages[i]);
    }
}

BOOL CPropertySheetButtons::OnInitDialog() {
    CMFCPropertySheet::OnInitDialog();
    // Every page window exists from here on; page 0 is shown.
    for (int page = kButtonPages - 1; page >= 0; --page) {
        // A page window is created when the page is first activated, and that runs the
        // OnInitDialog which builds its presenter. Counting down makes page 0 the last one
        // activated.
        SetActivePage(page);
    }
    GetTab().EnableAutoColor(FALSE);
    GetTab().SetActiveTabColor(RGB(0xFF, 0xFF, 0xFF));
    if (m_pDoc) {
        // The pages have already loaded during the activation above, so Reload is needed to show
        // whatever this call sets in the document.
        SetButtonSheetDefaults(*m_pDoc);
        Reload();
    }
    return TRUE;
}

void CPropertySheetButtons::Reload() {
    for (CPropPageButtons& page : m_pages) {
        // Passing true refills the label list even if the number of rows is the same. A page
        // without a presenter returns at once.
        page.LoadPage(true);
    }
}
