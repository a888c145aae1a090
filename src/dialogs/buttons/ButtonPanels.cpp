/*
 * Implements the settings panels for the buttons of a course, each a child dialog bound to the
 * document. Refresh loads a panel's controls from its state, and the handlers write a change into
 * the document at once, so there is no OK step. The document pointer must be set before Refresh;
 * while it is null, Refresh and the handlers do nothing. Filling an edit box from code raises the
 * same notification as typing, so the Next and Outline panels switch their edit handlers off with
 * m_bReady while they load.
 */
#include "dialogs/buttons/ButtonPanels.h"

#include "dialogs/buttons/DlgNextButtonDelay.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "platform/gfx/CDC.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"

#include <algorithm>

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// A child without caption or border that sits inside another window; DS_CONTROL lets the Tab key
// move through its controls as if they belonged to the parent dialog.
constexpr DWORD kPanelStyle = WS_CHILD | DS_SETFONT | DS_CONTROL;
// With UDS_AUTOBUDDY a spin control takes the control created just before it as its partner, so in
// the tables below each one must directly follow its edit box. UDS_SETBUDDYINT makes it write the
// number there, and this arrives as an ordinary text change.
constexpr DWORD kPanelSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;

const DlgItem kNextPanelItems[] = {
    {DlgItemKind::GroupBox, IDC_STATIC, "Configuration", 0, 0, 327, 138},
    {DlgItemKind::LText, IDC_STATIC, "Time between screens", 10, 16, 90, 8},
    {DlgItemKind::EditText, IDC_NEXT_SECONDS, "", 102, 14, 30, 12, ES_NUMBER},
    {DlgItemKind::Control, IDC_NEXT_SECONDS_SPIN, "", 132, 14, 10, 12, kPanelSpin, 0, "msctls_updown32"},
    {DlgItemKind::AutoCheckBox, IDC_PANEL_FIRST_BOX, "Disable the next button at the last screen of a topic",
     10, 34, 300, 10},
    {DlgItemKind::PushButton, IDC_NEXT_DELAY, "Delay...", 10, 52, 50, 14},
};
const DlgItem kOutlinePanelItems[] = {
    {DlgItemKind::GroupBox, IDC_STATIC, "Configuration", 0, 0, 327, 138},
    {DlgItemKind::AutoCheckBox, IDC_PANEL_FIRST_BOX, "Hide the Outline button during an assessment", 10, 14,
     300, 10},
    {DlgItemKind::AutoCheckBox, IDC_PANEL_SECOND_BOX,
     "Automatically close the Outline when a screen is selected", 10, 28, 300, 10},
    {DlgItemKind::LText, IDC_STATIC, "Outline window size:", 10, 46, 80, 8},
    {DlgItemKind::LText, IDC_STATIC, "Width:", 20, 60, 30, 8},
    {DlgItemKind::EditText, IDC_OUTLINE_WIDTH, "", 52, 58, 36, 12, ES_NUMBER},
    {DlgItemKind::Control, IDC_OUTLINE_WIDTH_SPIN, "", 88, 58, 10, 12, kPanelSpin, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_STATIC, "Height:", 110, 60, 30, 8},
    {DlgItemKind::EditText, IDC_OUTLINE_HEIGHT, "", 142, 58, 36, 12, ES_NUMBER},
    {DlgItemKind::Control, IDC_OUTLINE_HEIGHT_SPIN, "", 178, 58, 10, 12, kPanelSpin, 0, "msctls_updown32"},
};
const DlgItem kGlossaryPanelItems[] = {
    {DlgItemKind::GroupBox, IDC_STATIC, "Configuration", 0, 0, 327, 138},
    {DlgItemKind::AutoCheckBox, IDC_PANEL_FIRST_BOX, "Hide the Glossary button during an assessment", 10, 14,
     300, 10},
};
const DlgItem kHelpPanelItems[] = {
    {DlgItemKind::GroupBox, IDC_STATIC, "Configuration", 0, 0, 327, 138},
    {DlgItemKind::AutoCheckBox, IDC_PANEL_FIRST_BOX, "Hide the Help button during an assessment", 10, 14, 300,
     10},
    {DlgItemKind::LText, IDC_STATIC, "Set the 'Popups Only' screen to use for help:", 10, 32, 300, 8},
    {DlgItemKind::ComboBox, IDC_HELP_SCREENS, "", 10, 44, 300, 100, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL},
};
const DlgItem kDonePanelItems[] = {
    {DlgItemKind::GroupBox, IDC_STATIC, "Configuration", 0, 0, 327, 138},
    {DlgItemKind::AutoCheckBox, IDC_PANEL_FIRST_BOX,
     "Disable the evaluate button until the question is attempted", 10, 14, 300, 10},
    {DlgItemKind::AutoCheckBox, IDC_PANEL_SECOND_BOX,
     "Disable the evaluate button until the assessment topic question is attempted", 10, 28, 310, 10},
};

// Popup screens of these types are no help screens: containers, questions, assessment parts,
// the special folders, remediation and branching questions.
bool OffersAsHelp(int type) {
    // This is a list of exclusions, so a type not named here is offered: type 2 is, type 3 is not.
    // A new screen type is therefore offered until it is added.
    static constexpr int kLeftOut[] = {1, 3, 4, 5, 6, 7, 8, 9, 12};
    return std::find(std::begin(kLeftOut), std::end(kLeftOut), type) == std::end(kLeftOut);
}
} // namespace

KV_DIALOG_TEMPLATE(IDD_BUTTON_NEXT, nullptr, kPanelStyle, 0, 0, 327, 138, "MS Sans Serif", 8,
                   kNextPanelItems);
KV_DIALOG_TEMPLATE(IDD_BUTTON_OUTLINE, nullptr, kPanelStyle, 0, 0, 327, 138, "MS Sans Serif", 8,
                   kOutlinePanelItems);
KV_DIALOG_TEMPLATE(IDD_BUTTON_GLOSSARY, nullptr, kPanelStyle, 0, 0, 327, 138, "MS Sans Serif", 8,
                   kGlossaryPanelItems);
KV_DIALOG_TEMPLATE(IDD_BUTTON_HELP, nullptr, kPanelStyle, 0, 0, 327, 138, "MS Sans Serif", 8,
                   kHelpPanelItems);
KV_DIALOG_TEMPLATE(IDD_BUTTON_DONE, nullptr, kPanelStyle, 0, 0, 327, 138, "MS Sans Serif", 8,
                   kDonePanelItems);

namespace kv {
// Pairs the shown text with the screen's id, in the order of the popup list. Caption "1.2" and
// name "Intro" give "1.2 : Intro"; without a caption function the text starts with the separator.
std::vector<std::pair<CString, int>> HelpScreenChoices(const CKestrovaDoc& doc,
                                                       const std::function<CString(CMetaMPage*)>& caption) {
    std::vector<std::pair<CString, int>> out;
    for (POSITION pos = doc.PopupScreens.GetHeadPosition(); pos != nullptr;) {
        // GetNext moves the position on before the entry is examined, so the continue below cannot
        // loop on the same entry.
        CMetaMPage* screen = doc.PopupScreens.GetNext(pos);
        if (screen == nullptr || !OffersAsHelp(screen->GetType())) {
            continue;
        }
        const CString text = caption ? caption(screen) : CString();
        out.emplace_back(text + u" : " + screen->GetName(), screen->GetId());
    }
    return out;
}
} // namespace kv

// The shared frame.

BEGIN_MESSAGE_MAP(CButtonPanel, CDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CButtonPanel::CButtonPanel(UINT templateId) : CDialog(templateId, nullptr), m_nTemplateId(templateId) {
    // The brush is a member because Windows paints with the handle after OnCtlColor has returned;
    // it has to live as long as the panel.
    m_brush.CreateSolidBrush(RGB(255, 255, 255));
}

// Gives all controls the same look. The text background must have the brush's colour, or labels
// would show as boxes of another colour on the panel.
HBRUSH CButtonPanel::OnCtlColor(CDC* pDC, CWnd*, UINT) {
    if (pDC != nullptr) {
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->SetBkColor(RGB(255, 255, 255));
    }
    return static_cast<HBRUSH>(m_brush);
}

// Only a full check counts; the indeterminate state would read as off.
bool CButtonPanel::Checked(int id) {
    return IsDlgButtonChecked(id) == BST_CHECKED;
}
void CButtonPanel::SetChecked(int id, BOOL on) {
    CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED);
}
// An id without a control in this panel is passed over silently.
void CButtonPanel::Enable(int id, bool on) {
    if (CWnd* w = GetDlgItem(id)) {
        w->EnableWindow(on);
    }
}

// Next.

BEGIN_MESSAGE_MAP(CDlgButtonNext, CButtonPanel)
ON_BN_CLICKED(IDC_PANEL_FIRST_BOX, &CDlgButtonNext::OnBox)
ON_EN_CHANGE(IDC_NEXT_SECONDS, &CDlgButtonNext::OnSecondsChanged)
ON_BN_CLICKED(IDC_NEXT_DELAY, &CDlgButtonNext::OnDelay)
END_MESSAGE_MAP()

CDlgButtonNext::CDlgButtonNext() : CButtonPanel(IDD_BUTTON_NEXT) {}

// The spin control is attached by hand with a local exchange object, once the base class has set
// up the dialog. Its range is the same 0 to 100 that OnSecondsChanged enforces for typed numbers.
BOOL CDlgButtonNext::OnInitDialog() {
    CButtonPanel::OnInitDialog();
    CDataExchange attach(this, FALSE);
    DDX_Control(&attach, IDC_NEXT_SECONDS_SPIN, m_spin);
    m_spin.SetRange32(0, 100);
    return TRUE;
}

// The seconds shown come from m_nSeconds, not from the document, so the owner of the panel must
// keep that member up to date.
void CDlgButtonNext::Refresh() {
    if (m_pDoc == nullptr) {
        return;
    }
    // SetDlgItemInt raises EN_CHANGE; with the flag down OnSecondsChanged ignores it, and loading
    // does not write to the document.
    m_bReady = false;
    SetChecked(IDC_PANEL_FIRST_BOX, m_pDoc->NoNextAtTopicEnd);
    SetDlgItemInt(IDC_NEXT_SECONDS, static_cast<UINT>(m_nSeconds));
    // m_bInUse splits the panel in two: when it is set, the box and the delay button are
    // available, otherwise the seconds and their spin control are.
    Enable(IDC_PANEL_FIRST_BOX, m_bInUse != 0);
    Enable(IDC_NEXT_DELAY, m_bInUse != 0);
    Enable(IDC_NEXT_SECONDS, m_bInUse == 0);
    Enable(IDC_NEXT_SECONDS_SPIN, m_bInUse == 0);
    m_bReady = true;
}

void CDlgButtonNext::OnBox() {
    if (m_pDoc != nullptr) {
        m_pDoc->NoNextAtTopicEnd = Checked(IDC_PANEL_FIRST_BOX);
    }
}

void CDlgButtonNext::OnSecondsChanged() {
    if (!m_bReady || m_pDoc == nullptr) {
        return;
    }
    BOOL number = FALSE;
    const int seconds = static_cast<int>(GetDlgItemInt(IDC_NEXT_SECONDS, &number, FALSE));
    // An emptied box is no number and leaves the last value in place, so clearing it before typing
    // a new one does not store 0. A typed 250 is stored as 100, while the box keeps its text.
    if (number) {
        m_nSeconds = std::clamp(seconds, 0, 100);
        m_pDoc->TimeBetweenScreens = m_nSeconds;
    }
}

void CDlgButtonNext::OnDelay() {
    if (m_pDoc != nullptr) {
        kv::RunNextButtonDelay(*m_pDoc, this);
        // Loads the panel again, as the delay dialog was given the document and may have changed
        // it.
        Refresh();
    }
}

// Done.

BEGIN_MESSAGE_MAP(CDlgButtonDone, CButtonPanel)
ON_BN_CLICKED(IDC_PANEL_FIRST_BOX, &CDlgButtonDone::OnBoxes)
ON_BN_CLICKED(IDC_PANEL_SECOND_BOX, &CDlgButtonDone::OnBoxes)
END_MESSAGE_MAP()

CDlgButtonDone::CDlgButtonDone() : CButtonPanel(IDD_BUTTON_DONE) {}

void CDlgButtonDone::Refresh() {
    if (m_pDoc == nullptr) {
        return;
    }
    SetChecked(IDC_PANEL_FIRST_BOX, m_pDoc->DisableDoneUntilAttempt);
    SetChecked(IDC_PANEL_SECOND_BOX, m_pDoc->DisableDoneUntilAttemptTest);
    // Only the first box depends on whether the button is used; the second can be changed either
    // way.
    Enable(IDC_PANEL_FIRST_BOX, m_pDoc->Buttons[kv::kBtnDone].Use != 0);
}

// Serves both boxes and stores both states; the box that was not clicked just writes its old value
// again.
void CDlgButtonDone::OnBoxes() {
    if (m_pDoc != nullptr) {
        m_pDoc->DisableDoneUntilAttempt = Checked(IDC_PANEL_FIRST_BOX);
        m_pDoc->DisableDoneUntilAttemptTest = Checked(IDC_PANEL_SECOND_BOX);
    }
}

// Glossary.

BEGIN_MESSAGE_MAP(CDlgButtonGlossary, CButtonPanel)
ON_BN_CLICKED(IDC_PANEL_FIRST_BOX, &CDlgButtonGlossary::OnBox)
END_MESSAGE_MAP()

CDlgButtonGlossary::CDlgButtonGlossary() : CButtonPanel(IDD_BUTTON_GLOSSARY) {}

void CDlgButtonGlossary::Refresh() {
    if (m_pDoc == nullptr) {
        return;
    }
    SetChecked(IDC_PANEL_FIRST_BOX, m_pDoc->HideGlossaryInAssessment);
    // An unused button greys the box out but does not clear it, so the setting is still there when
    // the button is used again.
    Enable(IDC_PANEL_FIRST_BOX, m_pDoc->Buttons[kv::kBtnGlossary].Use != 0);
}

void CDlgButtonGlossary::OnBox() {
    if (m_pDoc != nullptr) {
        m_pDoc->HideGlossaryInAssessment = Checked(IDC_PANEL_FIRST_BOX);
    }
}

// Help.

BEGIN_MESSAGE_MAP(CDlgButtonHelp, CButtonPanel)
ON_BN_CLICKED(IDC_PANEL_FIRST_BOX, &CDlgButtonHelp::OnBox)
ON_CBN_SELCHANGE(IDC_HELP_SCREENS, &CDlgButtonHelp::OnScreenChosen)
END_MESSAGE_MAP()

CDlgButtonHelp::CDlgButtonHelp() : CButtonPanel(IDD_BUTTON_HELP) {}

// Rebuilds the choices on each call, so popup screens added or renamed since the last one are
// taken up. Selecting from code sends no CBN_SELCHANGE, which is why this panel needs no m_bReady
// guard.
void CDlgButtonHelp::Refresh() {
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_HELP_SCREENS));
    if (m_pDoc == nullptr || list == nullptr) {
        return;
    }
    SetChecked(IDC_PANEL_FIRST_BOX, m_pDoc->HideHelpInAssessment);
    const bool used = m_pDoc->Buttons[kv::kBtnHelp].Use != 0;
    Enable(IDC_PANEL_FIRST_BOX, used);
    Enable(IDC_HELP_SCREENS, used);
    list->ResetContent();
    for (const auto& [text, id] : kv::HelpScreenChoices(*m_pDoc, m_caption)) {
        // The list sorts itself, so AddString returns the place the text was given, and the id
        // must be attached to that row. Later texts may push the row down, but its id moves with
        // it.
        const int index = list->AddString(text);
        list->SetItemData(index, static_cast<DWORD_PTR>(id));
    }
    list->SetCurSel(-1);
    // The current screen is searched by id after filling, because row numbers are final only then.
    // If no row has the id, nothing is selected and the document keeps its value.
    for (int i = 0; i < list->GetCount(); ++i) {
        if (static_cast<int>(list->GetItemData(i)) == m_pDoc->HelpScreenId) {
            list->SetCurSel(i);
            break;
        }
    }
}

void CDlgButtonHelp::OnBox() {
    if (m_pDoc != nullptr) {
        m_pDoc->HideHelpInAssessment = Checked(IDC_PANEL_FIRST_BOX);
    }
}

void CDlgButtonHelp::OnScreenChosen() {
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_HELP_SCREENS));
    if (m_pDoc != nullptr && list != nullptr) {
        const int index = list->GetCurSel();
        // Without a selected row the id 0 is stored.
        m_pDoc->HelpScreenId = index >= 0 ? static_cast<int>(list->GetItemData(index)) : 0;
    }
}

// Outline.

BEGIN_MESSAGE_MAP(CDlgButtonOutline, CButtonPanel)
ON_BN_CLICKED(IDC_PANEL_FIRST_BOX, &CDlgButtonOutline::OnBoxes)
ON_BN_CLICKED(IDC_PANEL_SECOND_BOX, &CDlgButtonOutline::OnBoxes)
ON_EN_CHANGE(IDC_OUTLINE_WIDTH, &CDlgButtonOutline::OnSizeChanged)
ON_EN_CHANGE(IDC_OUTLINE_HEIGHT, &CDlgButtonOutline::OnSizeChanged)
END_MESSAGE_MAP()

CDlgButtonOutline::CDlgButtonOutline() : CButtonPanel(IDD_BUTTON_OUTLINE) {}

// Both spin controls are attached once the base class has set up the dialog, since setting a range
// needs a live window.
BOOL CDlgButtonOutline::OnInitDialog() {
    CButtonPanel::OnInitDialog();
    CDataExchange attach(this, FALSE);
    DDX_Control(&attach, IDC_OUTLINE_WIDTH_SPIN, m_widthSpin);
    DDX_Control(&attach, IDC_OUTLINE_HEIGHT_SPIN, m_heightSpin);
    m_widthSpin.SetRange32(50, 1008);
    m_heightSpin.SetRange32(50, 800);
    return TRUE;
}

void CDlgButtonOutline::Refresh() {
    if (m_pDoc == nullptr) {
        return;
    }
    // OnSizeChanged reads both boxes, so it must not run between the two calls that fill them.
    // With 300 by 200 on screen and 600 by 400 in the document, setting the width would otherwise
    // store the old height 200 over the 400.
    m_bReady = false;
    SetChecked(IDC_PANEL_FIRST_BOX, m_pDoc->OutlineHideInAssessment);
    SetChecked(IDC_PANEL_SECOND_BOX, m_pDoc->OutlineCloseOnSelect);
    SetDlgItemInt(IDC_OUTLINE_WIDTH, static_cast<UINT>(m_pDoc->OutlineWidth));
    SetDlgItemInt(IDC_OUTLINE_HEIGHT, static_cast<UINT>(m_pDoc->OutlineHeight));
    const bool used = m_pDoc->Buttons[kv::kBtnOutline].Use != 0;
    for (int id : {IDC_PANEL_FIRST_BOX, IDC_PANEL_SECOND_BOX, IDC_OUTLINE_WIDTH, IDC_OUTLINE_HEIGHT,
                   IDC_OUTLINE_WIDTH_SPIN, IDC_OUTLINE_HEIGHT_SPIN}) {
        Enable(id, used);
    }
    m_bReady = true;
}

// One handler for both boxes: each click stores the two states together.
void CDlgButtonOutline::OnBoxes() {
    if (m_pDoc != nullptr) {
        m_pDoc->OutlineHideInAssessment = Checked(IDC_PANEL_FIRST_BOX);
        m_pDoc->OutlineCloseOnSelect = Checked(IDC_PANEL_SECOND_BOX);
    }
}

// Runs for either box and reads both. Each value is stored only if its own box holds a number, so
// emptying the width keeps the last width and does not hold up the height.
void CDlgButtonOutline::OnSizeChanged() {
    if (!m_bReady || m_pDoc == nullptr) {
        return;
    }
    BOOL number = FALSE;
    const int width = static_cast<int>(GetDlgItemInt(IDC_OUTLINE_WIDTH, &number, FALSE));
    if (number) {
        m_pDoc->OutlineWidth = width;
    }
    const int height = static_cast<int>(GetDlgItemInt(IDC_OUTLINE_HEIGHT, &number, FALSE));
    if (number) {
        m_pDoc->OutlineHeight = height;
    }
}
