/*
 * Runs the question-layout sheet: an introduction that paints a sample question, then pages for
 * the Q bar, the top panel and the bottom panel. The three editing pages share a base class that
 * asks the derived page for a presenter, binds the controls to it, sends commands to it and shows
 * the resulting state. The sheet gives these pages the document before their windows exist,
 * because their initialisation builds the presenter from it. It then activates every page once, so
 * that a later reload reaches them all.
 */
#include "settingsview/QuestionsPropertySheet.h"

#include "document/KestrovaDoc.h"
#include "platform/gfx/CDC.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/SettingsIds.h"
#include "settingsview/SettingsPage.h"
#include "settingsview/presenters/QuestionLayoutPresenter.h"
#include "shell/ThemePaths.h"

using namespace kv::settings;
using BG = BackgroundPresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
constexpr DWORD kLayoutPageStyle = WS_CHILD | DS_SETFONT;
// There is no CBS_SORT, so a row's index matches the theme's place in the presenter's list.
constexpr DWORD kThemeListStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

const DlgItem kIntroItems[] = {
    {DlgItemKind::LText, IDC_QL_INTRO, "", 8, 8, 200, 16},
    {DlgItemKind::LText, IDC_QL_NOTE_PANELS, "", 8, 30, 200, 16},
    {DlgItemKind::LText, IDC_QL_NAME_QBAR, "", 8, 54, 60, 8},
    {DlgItemKind::LText, IDC_QL_TEXT_QBAR, "", 70, 54, 150, 16},
    {DlgItemKind::LText, IDC_QL_NAME_TOP, "", 8, 76, 60, 8},
    {DlgItemKind::LText, IDC_QL_TEXT_TOP, "", 70, 76, 150, 16},
    {DlgItemKind::LText, IDC_QL_NAME_BOTTOM, "", 8, 98, 60, 8},
    {DlgItemKind::LText, IDC_QL_TEXT_BOTTOM, "", 70, 98, 160, 24},
};

// WS_GROUP on the Theme button and again on the theme list encloses the three radio buttons, so
// choosing one clears only the other two. Ids are shared with kPanelItems, which lets one base
// class drive both templates.
const DlgItem kQBarItems[] = {
    {DlgItemKind::AutoCheckBox, IDC_QL_DISPLAY, "", 8, 8, 150, 10, WS_TABSTOP},
    {DlgItemKind::GroupBox, IDC_QL_GROUP, "", 8, 24, 380, 96},
    {DlgItemKind::AutoRadioButton, IDC_QL_THEME, "", 18, 40, 50, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_QL_COLOUR, "", 18, 58, 50, 10},
    {DlgItemKind::AutoRadioButton, IDC_QL_IMAGE, "", 18, 76, 50, 10},
    {DlgItemKind::ComboBox, IDC_QL_THEME_LIST, "", 75, 38, 120, 100, kThemeListStyle | WS_GROUP},
    {DlgItemKind::PushButton, IDC_QL_COLOUR_BUTTON, "", 75, 56, 50, 14, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_QL_TRANSPARENT, "", 135, 58, 80, 10, WS_TABSTOP},
    {DlgItemKind::EditText, IDC_QL_PATH, "", 75, 74, 230, 12, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_QL_BROWSE, "", 310, 73, 60, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_QL_NOTE, "", 75, 94, 230, 8},
};

// Holds two separate radio groups, one for the background and one for the border. The WS_GROUP
// marks keep a border choice from clearing the background choice.
const DlgItem kPanelItems[] = {
    {DlgItemKind::GroupBox, IDC_QL_GROUP, "", 8, 4, 380, 96},
    {DlgItemKind::AutoRadioButton, IDC_QL_THEME, "", 18, 20, 50, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_QL_COLOUR, "", 18, 38, 50, 10},
    {DlgItemKind::AutoRadioButton, IDC_QL_IMAGE, "", 18, 56, 50, 10},
    {DlgItemKind::ComboBox, IDC_QL_THEME_LIST, "", 75, 18, 120, 100, kThemeListStyle | WS_GROUP},
    {DlgItemKind::PushButton, IDC_QL_COLOUR_BUTTON, "", 75, 36, 50, 14, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_QL_TRANSPARENT, "", 135, 38, 80, 10, WS_TABSTOP},
    {DlgItemKind::EditText, IDC_QL_PATH, "", 75, 54, 230, 12, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_QL_BROWSE, "", 310, 53, 60, 14, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_QL_TILED, "", 75, 74, 80, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_QL_BORDER, "", 8, 106, 80, 10, WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_QL_BORDER_THEME, "", 18, 122, 50, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_QL_BORDER_COLOUR, "", 18, 140, 50, 10},
    {DlgItemKind::ComboBox, IDC_QL_BORDER_THEME_LIST, "", 75, 120, 120, 100, kThemeListStyle | WS_GROUP},
    {DlgItemKind::PushButton, IDC_QL_BORDER_COLOUR_BUTTON, "", 75, 138, 50, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_QL_NOTE, "", 8, 160, 300, 8},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_QLAYOUT_INTRO, nullptr, kLayoutPageStyle, 0, 0, 396, 170, "MS Sans Serif", 8,
                   kIntroItems);
KV_DIALOG_TEMPLATE(IDD_QLAYOUT_QBAR, nullptr, kLayoutPageStyle, 0, 0, 396, 170, "MS Sans Serif", 8,
                   kQBarItems);
// The top and the bottom panel pages are both made from this template.
KV_DIALOG_TEMPLATE(IDD_QLAYOUT_PANEL, nullptr, kLayoutPageStyle, 0, 0, 396, 170, "MS Sans Serif", 8,
                   kPanelItems);

namespace {
const PageCaption kIntroCaptions[] = {
    {IDC_QL_INTRO, u"Here you may customise how a question's panels will\nappear in your project."},
    {IDC_QL_NOTE_PANELS, u"Note, all questions appear on the screen within three\npanels:"},
    {IDC_QL_NAME_QBAR, u"Q bar"},
    {IDC_QL_TEXT_QBAR, u"The panel that runs across the top of the question."},
    {IDC_QL_NAME_TOP, u"Top panel"},
    {IDC_QL_TEXT_TOP, u"The panel that contains the student instruction."},
    {IDC_QL_NAME_BOTTOM, u"Bottom panel"},
    {IDC_QL_TEXT_BOTTOM, u"The panel that contains the interactive part of the\nquestion."},
};

// Serves both templates, though some ids exist in only one: the display box is on the Q bar page,
// the tiled and border controls are on the panel pages. IDC_QL_NOTE is left out because its text
// depends on the page.
const PageCaption kBackgroundCaptions[] = {
    {IDC_QL_DISPLAY, u"Display the Q bar"},
    {IDC_QL_GROUP, u"Background"},
    {IDC_QL_THEME, u"Theme"},
    {IDC_QL_COLOUR, u"Color"},
    {IDC_QL_IMAGE, u"Image"},
    {IDC_QL_TRANSPARENT, u"Transparent"},
    {IDC_QL_BROWSE, u"Browse ..."},
    {IDC_QL_TILED, u"Tiled"},
    {IDC_QL_BORDER, u"Border"},
    {IDC_QL_BORDER_THEME, u"Theme"},
    {IDC_QL_BORDER_COLOUR, u"Color"},
};

// Each entry is a description and its patterns, separated by a bar; the double bar ends the list.
const char16_t* const kPictureFilter =
    u"Picture Files (*.bmp,*.gif,*.jpg,*jpeg)|*.bmp;*.gif;*.jpg;*.jpeg|All Files (*.*)|*.*||";
} // namespace

BEGIN_MESSAGE_MAP(CQuestionsPropertyPageIntro, CPropertyPage)
ON_WM_PAINT()
END_MESSAGE_MAP()

CQuestionsPropertyPageIntro::CQuestionsPropertyPageIntro() : CPropertyPage(IDD_QLAYOUT_INTRO) {
    // The spaces are part of the label and make the tab wider.
    m_strCaption = u" Introduction  ";
}

BOOL CQuestionsPropertyPageIntro::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    SetPageCaptions(*this, kIntroCaptions);
    // The labels refer to the font without owning it, so it is a member that lives as long as the
    // page.
    CreatePageFont(m_nameFont, u"MS Sans Serif", 8, 600);
    for (int id : {IDC_QL_NAME_QBAR, IDC_QL_NAME_TOP, IDC_QL_NAME_BOTTOM}) {
        GetDlgItem(id)->SetFont(&m_nameFont);
    }
    return TRUE;
}

// Draws the sample question straight onto the page, with sizes taken as fractions of the mapped
// rectangle so that the picture scales with the dialog font.
void CQuestionsPropertyPageIntro::OnPaint() {
    CPaintDC dc(this);
    // Starts at 240, to the right of the labels, which end at 230 (70 + 160). MapDialogRect turns
    // the units into pixels.
    CRect r(240, 8, 380, 138); // dialog units
    MapDialogRect(&r);
    const COLORREF ink = RGB(0x40, 0x40, 0x40);
    dc.FillSolidRect(&r, RGB(0xFF, 0xFF, 0xFF));
    const int w = r.Width();
    const int h = r.Height();
    // Each panel is placed from the bottom edge of the one above. With w = 224 and h = 240,
    // measured from the top left of r, the bar runs from 20 to 50, the top panel from 60 to 108
    // and the bottom panel from 118 to 220, all of them 14 pixels in from the sides.
    const CRect bar(r.left + w / 16, r.top + h / 12, r.right - w / 16, r.top + h / 12 + h / 8);
    const CRect top(bar.left, bar.bottom + h / 24, bar.right, bar.bottom + h / 24 + h / 5);
    const CRect bottom(bar.left, top.bottom + h / 24, bar.right, r.bottom - h / 12);
    dc.FillSolidRect(&bar, RGB(0x3A, 0x6E, 0xA5));
    dc.FillSolidRect(&top, RGB(0xDD, 0xE8, 0xF3));
    dc.FillSolidRect(&bottom, RGB(0xEE, 0xF3, 0xF8));
    // Keeps the text from painting a background box over the coloured panels.
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0xFF, 0xFF, 0xFF));
    dc.TextOut(bar.left + 6, bar.top + 2, CString(u"Q"));
    dc.SetTextColor(ink);
    dc.TextOut(top.left + 6, top.top + 4, CString(u"Which of these is a mammal?"));
    const char16_t* options[] = {u"Trout", u"Dolphin", u"Eagle", u"Frog"};
    // Dividing by five for four rows leaves space for the Done button. In the example above the
    // bottom panel is 102 high, so step is (102 - 24) / 5 = 15 and the rows start at 124, 139, 154
    // and 169, while the button starts at 198.
    const int step = (bottom.Height() - 24) / 5;
    for (int i = 0; i < 4; ++i) {
        const int y = bottom.top + 6 + i * step;
        dc.Rectangle(bottom.left + 8, y + 2, bottom.left + 18, y + 12);
        dc.TextOut(bottom.left + 24, y, CString(options[i]));
    }
    const CRect done(bottom.right - 56, bottom.bottom - 22, bottom.right - 8, bottom.bottom - 6);
    dc.FillSolidRect(&done, RGB(0x3A, 0x6E, 0xA5));
    dc.SetTextColor(RGB(0xFF, 0xFF, 0xFF));
    dc.TextOut(done.left + 8, done.top + 1, CString(u"Done"));
}

CQuestionsLayoutPage::CQuestionsLayoutPage(UINT templateId) : CPropertyPage(templateId) {}

// The cast holds because MakePresenter returns a BackgroundPresenter and nothing else is stored.
// Null until the page has been initialised with a document.
BackgroundPresenter* CQuestionsLayoutPage::Background() const {
    return static_cast<BackgroundPresenter*>(m_controls.Presenter());
}

// Prepares the controls, builds the presenter, fills the lists, binds and loads, in that order.
// Each step relies on the one before it.
BOOL CQuestionsLayoutPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    SetPageCaptions(*this, kBackgroundCaptions);
    // The colour controls take over plain buttons from the template. The Q bar template has no
    // border button, so each one is looked up first.
    if (GetDlgItem(IDC_QL_COLOUR_BUTTON)) {
        m_colour.SubclassDlgItem(IDC_QL_COLOUR_BUTTON, this);
        m_colour.SetColumnsNumber(10);
        m_colour.EnableOtherButton(u"More");
    }
    if (GetDlgItem(IDC_QL_BORDER_COLOUR_BUTTON)) {
        m_borderColour.SubclassDlgItem(IDC_QL_BORDER_COLOUR_BUTTON, this);
        m_borderColour.SetColumnsNumber(10);
        m_borderColour.EnableOtherButton(u"More");
    }
    // Without a document there is no presenter, and OnCommand leaves every command to the base
    // class.
    if (!m_pDoc) {
        return TRUE;
    }
    // The derived page decides which presenter it needs, so the base class does not have to know
    // whether it edits the Q bar or a panel.
    auto presenter = MakePresenter(*m_pDoc, QuestionThemeList(kv::InstalledThemesFolder()));
    // The rows are added while the presenter is still held here, before it is moved into
    // m_controls, and before the first Show selects one by index. The border list is skipped where
    // the template has none.
    for (int id : {IDC_QL_THEME_LIST, IDC_QL_BORDER_THEME_LIST}) {
        if (auto* list = static_cast<CComboBox*>(GetDlgItem(id))) {
            for (const CString& theme : presenter->Themes()) {
                list->AddString(theme);
            }
        }
    }
    const Bound button = Bound::Button;
    const Bound other = Bound::Other;
    // One table covers both templates, since Show passes over ids that the page does not have. For
    // the Other bindings Show sets only whether the control is enabled; OnCommand handles their
    // clicks.
    m_controls.Set(std::move(presenter), {{IDC_QL_DISPLAY, BG::kDisplay, button},
                                          {IDC_QL_THEME, BG::kTheme, button},
                                          {IDC_QL_COLOUR, BG::kColour, button},
                                          {IDC_QL_IMAGE, BG::kImage, button},
                                          {IDC_QL_THEME_LIST, BG::kThemeList, Bound::List},
                                          {IDC_QL_COLOUR_BUTTON, BG::kColourButton, other},
                                          {IDC_QL_TRANSPARENT, BG::kTransparent, button},
                                          {IDC_QL_PATH, BG::kPath, Bound::Text},
                                          {IDC_QL_BROWSE, BG::kBrowse, other},
                                          {IDC_QL_TILED, BG::kTiled, button},
                                          {IDC_QL_BORDER, BG::kBorder, button},
                                          {IDC_QL_BORDER_THEME, BG::kBorderTheme, button},
                                          {IDC_QL_BORDER_COLOUR, BG::kBorderColour, button},
                                          {IDC_QL_BORDER_THEME_LIST, BG::kBorderThemeList, Bound::List},
                                          {IDC_QL_BORDER_COLOUR_BUTTON, BG::kBorderColourButton, other}});
    LoadFromDocument();
    return TRUE;
}

// A page whose window has not been created has no presenter yet, so the call does nothing. Its own
// initialisation loads the document later.
void CQuestionsLayoutPage::LoadFromDocument() {
    if (Background()) {
        Background()->LoadFromDocument();
        ShowState();
    }
}

// PresenterControls does not handle colours, so they are set here after the bound controls. A
// colour button missing from the template was never subclassed and has no window handle.
void CQuestionsLayoutPage::ShowState() {
    m_controls.Show(*this);
    if (BackgroundPresenter* presenter = Background()) {
        if (m_colour.m_hWnd) {
            m_colour.SetColor(presenter->Colour(BG::kColourButton));
        }
        if (m_borderColour.m_hWnd) {
            m_borderColour.SetColor(presenter->Colour(BG::kBorderColourButton));
        }
    }
}

// Check boxes and radio buttons go through the bindings first. Lists, colours, the path and
// browsing are then handled one by one, and anything left goes to the base class.
BOOL CQuestionsLayoutPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = static_cast<int>(LOWORD(wParam));
    const UINT code = HIWORD(wParam);
    BackgroundPresenter* presenter = Background();
    // While Show is filling the controls their notifications skip the presenter, otherwise the
    // path being shown would come back as typed text.
    if (!presenter || m_controls.showing) {
        return CPropertyPage::OnCommand(wParam, lParam);
    }
    if (m_controls.Command(*this, id, code)) {
        return TRUE;
    }
    if (code == CBN_SELCHANGE && (id == IDC_QL_THEME_LIST || id == IDC_QL_BORDER_THEME_LIST)) {
        // Passes the row index, which is the theme's position in the list the presenter supplied.
        presenter->ChooseTheme(id == IDC_QL_THEME_LIST ? BG::kThemeList : BG::kBorderThemeList,
                               static_cast<CComboBox*>(GetDlgItem(id))->GetCurSel());
        ShowState();
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_QL_COLOUR_BUTTON) {
        // The button already holds the picked colour when it notifies, so nothing needs to be
        // shown again.
        presenter->ChooseColour(BG::kColourButton, m_colour.GetColor());
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_QL_BORDER_COLOUR_BUTTON) {
        presenter->ChooseColour(BG::kBorderColourButton, m_borderColour.GetColor());
        return TRUE;
    }
    if (code == EN_CHANGE && id == IDC_QL_PATH) {
        // The state is not shown again here, so the caret stays in place during typing.
        presenter->TypePath(GetDlgItemText(IDC_QL_PATH));
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_QL_BROWSE) {
        Browse();
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

// Cancelling leaves the presenter and the controls as they were. Background() needs no test
// because OnCommand gets here only with a presenter.
void CQuestionsLayoutPage::Browse() {
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kPictureFilter, this);
    if (dialog.DoModal() == IDOK) {
        Background()->Browsed(dialog.GetPathName());
        ShowState();
    }
}

CQuestionsPropertyPageQBar::CQuestionsPropertyPageQBar() : CQuestionsLayoutPage(IDD_QLAYOUT_QBAR) {
    m_strCaption = u"     Q bar     ";
}

std::unique_ptr<BackgroundPresenter> CQuestionsPropertyPageQBar::MakePresenter(CKestrovaDoc& doc,
                                                                               std::vector<CString> themes) {
    return std::make_unique<QBarPresenter>(doc, std::move(themes));
}

// One class serves both panels. The sheet sets the caption and calls SetBottomPanel on the bottom
// one.
CQuestionsPropertyPagePanel::CQuestionsPropertyPagePanel() : CQuestionsLayoutPage(IDD_QLAYOUT_PANEL) {}

BOOL CQuestionsPropertyPagePanel::OnInitDialog() {
    CQuestionsLayoutPage::OnInitDialog();
    // Only the top panel's page carries this note; on the bottom panel's page the label stays
    // empty.
    if (!m_bottom) {
        SetDlgItemText(IDC_QL_NOTE, CString(u"Note that any border will also appear on the Q bar"));
    }
    return TRUE;
}

std::unique_ptr<BackgroundPresenter> CQuestionsPropertyPagePanel::MakePresenter(CKestrovaDoc& doc,
                                                                                std::vector<CString> themes) {
    // m_bottom tells the presenter which panel it edits, so it has to be set before the page is
    // initialised.
    return std::make_unique<PanelLayoutPresenter>(doc, std::move(themes), m_bottom);
}

CQuestionsPropertySheet::CQuestionsPropertySheet(CKestrovaDoc* doc, CWnd* parent)
    : CMFCPropertySheet(u"Questions", parent) {
    // The captions are set before AddPage, as the tabs take their labels from the pages.
    m_top.m_strCaption = u"  Top panel    ";
    m_bottom.m_strCaption = u" Bottom panel  ";
    m_bottom.SetBottomPanel();
    for (CQuestionsLayoutPage* page :
         {static_cast<CQuestionsLayoutPage*>(&m_qbar), static_cast<CQuestionsLayoutPage*>(&m_top),
          static_cast<CQuestionsLayoutPage*>(&m_bottom)}) {
        // The introduction is not in this list because it has no presenter and needs no document.
        page->SetDocument(doc);
    }
    // The order of these calls gives the tab order and the page indexes, from 0 for the
    // introduction to 3 for the bottom panel.
    AddPage(&m_intro);
    AddPage(&m_qbar);
    AddPage(&m_top);
    AddPage(&m_bottom);
}

BOOL CQuestionsPropertySheet::OnInitDialog() {
    CMFCPropertySheet::OnInitDialog();
    // Every page window exists from here on.
    for (int page = GetPageCount() - 1; page >= 0; --page) {
        // A page's window is created when the page is first activated. Going from 3 down to 0
        // creates all four and leaves the introduction in front.
        SetActivePage(page);
    }
    // Automatic colouring would give the tabs colours of their own, so it is turned off before the
    // active tab is made white.
    GetTab().EnableAutoColor(FALSE);
    GetTab().SetActiveTabColor(RGB(0xFF, 0xFF, 0xFF));
    return TRUE;
}

// Reloads the three editing pages, with the Q bar last. The introduction shows fixed content and
// is left out.
void CQuestionsPropertySheet::LoadFromDocument() {
    m_bottom.LoadFromDocument();
    m_top.LoadFromDocument();
    m_qbar.LoadFromDocument();
}
