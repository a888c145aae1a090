/*
 * Builds the accessibility settings page from a control table and a caption table and ties its
 * controls to an AccessibilityPresenter working on the open course. OnInitDialog prepares the
 * controls first; when there is a course, it then creates the presenter, binds control ids to
 * presenter fields, applies the defaults and shows the result. User edits come back through the
 * message map to short handlers that pass the control's value to the presenter. The page can also
 * exist without a course, and then without a presenter, so the handlers that use the presenter
 * test for it first.
 */
#include "settingsview/ChildDlgAccessibility.h"

#include "document/ui/KestrovaDocument.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/framework/View.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/SettingsIds.h"
#include "settingsview/SettingsViewServices.h"
#include "settingsview/presenters/AccessibilityPresenter.h"

using namespace kv::settings;
using A = AccessibilityPresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// Positions and sizes are in dialog units, and the row order is also the tab order. The last
// height of the thickness combo box, 120, takes in its dropped-down list, not just the closed box.
const DlgItem kAccessibilityItems[] = {
    {DlgItemKind::AutoCheckBox, IDC_ACC_ALLOW, "", 10, 10, 200, 10, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_ACC_HELP, "?", 215, 8, 14, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_ACC_LANGUAGE_LABEL, "", 20, 32, 60, 8},
    {DlgItemKind::EditText, IDC_ACC_LANGUAGE, "", 85, 30, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_ACC_LANGUAGE_NOTE, "", 155, 32, 200, 8},
    {DlgItemKind::LText, IDC_ACC_EXAMPLES, "", 85, 48, 60, 8},
    {DlgItemKind::LText, IDC_ACC_CODE1, "", 85, 60, 40, 10},
    {DlgItemKind::LText, IDC_ACC_MEANING1, "", 130, 60, 230, 8},
    {DlgItemKind::LText, IDC_ACC_CODE2, "", 85, 72, 40, 10},
    {DlgItemKind::LText, IDC_ACC_MEANING2, "", 130, 72, 230, 8},
    {DlgItemKind::LText, IDC_ACC_CODE3, "", 85, 84, 40, 10},
    {DlgItemKind::LText, IDC_ACC_MEANING3, "", 130, 84, 230, 8},
    {DlgItemKind::LText, IDC_ACC_TITLE_LABEL, "", 20, 104, 60, 8},
    {DlgItemKind::EditText, IDC_ACC_TITLE, "", 85, 102, 270, 12, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_ACC_TITLE_NOTE, "", 85, 118, 280, 40},
    {DlgItemKind::AutoCheckBox, IDC_ACC_GROW_SHRINK, "", 20, 166, 280, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_ACC_HIGHLIGHTS, "", 20, 186, 200, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_ACC_HIGHLIGHTS_NOTE, "", 30, 200, 330, 24},
    {DlgItemKind::LText, IDC_ACC_COLOUR_LABEL, "", 30, 232, 40, 8},
    {DlgItemKind::PushButton, IDC_ACC_COLOUR, "", 75, 229, 50, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_ACC_THICKNESS_LABEL, "", 140, 232, 40, 8},
    {DlgItemKind::ComboBox, IDC_ACC_THICKNESS, "", 185, 229, 40, 120,
     CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
};

// Texts are matched to controls by id. The two edit fields, the colour button, the thickness list
// and the help button have no row here; a new label needs a row in both tables.
const PageCaption kAccessibilityCaptions[] = {
    {IDC_ACC_ALLOW, u"Allow for additional assistive elements"},
    {IDC_ACC_LANGUAGE_LABEL, u"Language"},
    {IDC_ACC_LANGUAGE_NOTE, u"The code for the primary language used"},
    {IDC_ACC_EXAMPLES, u"Examples:"},
    {IDC_ACC_CODE1, u"en"},
    {IDC_ACC_MEANING1, u"- English"},
    {IDC_ACC_CODE2, u"en-AU"},
    {IDC_ACC_MEANING2, u"- English as used in Australia"},
    {IDC_ACC_CODE3, u"en-US"},
    {IDC_ACC_MEANING3, u"- English as used in the United States"},
    {IDC_ACC_TITLE_LABEL, u"Title"},
    {IDC_ACC_TITLE_NOTE,
     u"By default, the course name entered at Settings > Management is used as the title for the published project "
     u"(when viewed in a browser, the title generally appears on the browser's title bar.)  A different or more "
     u"informative title can be set here."},
    {IDC_ACC_GROW_SHRINK, u"Show the grow/shrink buttons (on the navigation bar)"},
    {IDC_ACC_HIGHLIGHTS, u"Keyboard activated highlights"},
    {IDC_ACC_HIGHLIGHTS_NOTE,
     u"As the user tabs about the screen, elements with focus (that can be highlighted with a colored border) will "
     u"be highlighted.  This is not supported by all browsers."},
    {IDC_ACC_COLOUR_LABEL, u"Color"},
    {IDC_ACC_THICKNESS_LABEL, u"Thickness"},
};

// Ends with a blank line because OnHelp joins the two parts directly, and the second has to start
// as a new paragraph.
constexpr const char16_t* kHelpFirst =
    u"Checking the box 'Allow for additional assistive elements' will activate/display other assistive elements "
    u"which will make the course more accessible to users with some level of impairment.\n\n";
constexpr const char16_t* kHelpSecond =
    u"These options allow you to add accessibility capabilities to most screens.  However, not every screen can be "
    u"made accessible.  For example, screens that require drag and drop interactivity or the parts identification "
    u"question cannot be made accessible.\n\nYou should always test the published output under the conditions it "
    u"will be used.  For an accessible project this may include testing using a screen reader.";

using B = CSettingsPage;
} // namespace

KV_DIALOG_TEMPLATE(IDD_PAGE_ACCESSIBILITY, nullptr, WS_CHILD | WS_BORDER | DS_SETFONT, 120, 0, 382, 375,
                   "MS Sans Serif", 8, kAccessibilityItems);

// The check boxes have no entry: their clicks go on to CSettingsPage, where SetPresenter has bound
// them as buttons.
BEGIN_MESSAGE_MAP(CChildDlgAccessibility, CSettingsPage)
ON_EN_CHANGE(IDC_ACC_LANGUAGE, &CChildDlgAccessibility::OnLanguageChanged)
ON_EN_CHANGE(IDC_ACC_TITLE, &CChildDlgAccessibility::OnTitleChanged)
ON_CBN_SELCHANGE(IDC_ACC_THICKNESS, &CChildDlgAccessibility::OnThicknessChanged)
ON_BN_CLICKED(IDC_ACC_COLOUR, &CChildDlgAccessibility::OnColour)
ON_BN_CLICKED(IDC_ACC_HELP, &CChildDlgAccessibility::OnHelp)
END_MESSAGE_MAP()

CChildDlgAccessibility::CChildDlgAccessibility(CWnd* view) : CSettingsPage(IDD_PAGE_ACCESSIBILITY, view) {}

// The cast is unchecked and holds because OnInitDialog gives this page no other kind of presenter.
// Without one the result is null, which callers test.
AccessibilityPresenter* CChildDlgAccessibility::Accessibility() const {
    return static_cast<AccessibilityPresenter*>(Presenter());
}

BOOL CChildDlgAccessibility::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    SetCaptions(kAccessibilityCaptions);
    // The font is a member because a control keeps using the font handle it was given and does not
    // own it; a local CFont would be destroyed while the code samples still draw with it.
    CreatePageFont(m_codeFont, u"Arial", 12, 700);
    for (int id : {IDC_ACC_CODE1, IDC_ACC_CODE2, IDC_ACC_CODE3}) {
        GetDlgItem(id)->SetFont(&m_codeFont);
    }
    // The template creates a plain push button. Subclassing attaches the colour button object to
    // that window, so it has to come before the object is used as the control.
    m_colour.SubclassDlgItem(IDC_ACC_COLOUR, this);
    m_colour.SetColumnsNumber(10);
    m_colour.EnableOtherButton(u"More", TRUE);
    auto* thickness = static_cast<CComboBox*>(GetDlgItem(IDC_ACC_THICKNESS));
    // The rows read 1 up to kThicknessRows, while list indexes start at 0. Choosing the row "3"
    // therefore reaches ChooseThickness as 2.
    for (int i = 1; i <= AccessibilityPresenter::kThicknessRows; ++i) {
        CString row;
        row.Format("%d", i);
        thickness->AddString(row);
    }
    // The control setup above runs with or without a course; what follows needs one.
    CKestrovaDoc* course = Course();
    if (!course) {
        return TRUE;
    }
    auto presenter = std::make_unique<AccessibilityPresenter>(*course);
    // Both callbacks capture the page, so the presenter must not outlive it. They reach the rest
    // of the settings view through SettingsViewOf.
    presenter->buttonsChanged = [this] { SettingsViewOf(this).RefreshButtons(); };
    presenter->runReport = [this] { SettingsViewOf(this).RunAccessibilityReport(); };
    // The colour button and its label share kColour, as the thickness list and its label share
    // kThickness, so a label follows the same presenter field as its control. The colour button is
    // bound as Other, and its value travels through ShowColour and OnColour instead.
    SetPresenter(std::move(presenter), {{IDC_ACC_ALLOW, A::kAllow, B::Bound::Button},
                                        {IDC_ACC_LANGUAGE, A::kLanguage, B::Bound::Text},
                                        {IDC_ACC_TITLE, A::kTitle, B::Bound::Text},
                                        {IDC_ACC_GROW_SHRINK, A::kGrowShrink, B::Bound::Button},
                                        {IDC_ACC_HIGHLIGHTS, A::kHighlights, B::Bound::Button},
                                        {IDC_ACC_COLOUR, A::kColour, B::Bound::Other},
                                        {IDC_ACC_COLOUR_LABEL, A::kColour, B::Bound::Other},
                                        {IDC_ACC_THICKNESS, A::kThickness, B::Bound::List},
                                        {IDC_ACC_THICKNESS_LABEL, A::kThickness, B::Bound::Other}});
    // Comes before ShowState so that the controls show the values as they stand after the defaults
    // are applied.
    Accessibility()->SetDefaults();
    ShowState();
    ShowColour();
    return TRUE;
}

// The colour is outside the bound values that the base class handles, so a reload has to fetch it
// separately.
void CChildDlgAccessibility::LoadFromDocument() {
    CSettingsPage::LoadFromDocument();
    ShowColour();
}

void CChildDlgAccessibility::ShowColour() {
    if (Accessibility()) {
        m_colour.SetColor(Accessibility()->Colour());
    }
}

// EN_CHANGE is also sent when the program sets the text. The m_showing test keeps such a change
// from being stored as if the user had typed it.
void CChildDlgAccessibility::OnLanguageChanged() {
    if (Accessibility() && !m_showing) {
        Accessibility()->TypeText(A::kLanguage, GetDlgItemText(IDC_ACC_LANGUAGE));
    }
}

void CChildDlgAccessibility::OnTitleChanged() {
    if (Accessibility() && !m_showing) {
        Accessibility()->TypeText(A::kTitle, GetDlgItemText(IDC_ACC_TITLE));
    }
}

// Passes on the zero-based list index, not the number shown in the row.
void CChildDlgAccessibility::OnThicknessChanged() {
    if (Accessibility() && !m_showing) {
        Accessibility()->ChooseThickness(static_cast<CComboBox*>(GetDlgItem(IDC_ACC_THICKNESS))->GetCurSel());
    }
}

// The notification carries just the control's id, so the chosen colour is read from the button
// itself.
void CChildDlgAccessibility::OnColour() {
    if (Accessibility()) {
        Accessibility()->ChooseColour(m_colour.GetColor());
    }
}

void CChildDlgAccessibility::OnHelp() {
    AfxMessageBox(CString(kHelpFirst) + CString(kHelpSecond), MB_OK | MB_ICONINFORMATION);
}
