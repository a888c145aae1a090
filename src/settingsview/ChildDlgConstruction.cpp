/*
 * Runs a settings page on which most controls are tied to a presenter through a table of bindings,
 * while the number box, its spin control, the date picker and the message box also have handlers
 * of their own. Those handlers pass what the user enters to the presenter, which holds the values.
 * ShowState shows the bound state and ShowDate copies the presenter's date into the picker. The
 * presenter exists only after OnInitDialog has run with a course, so the handlers check for it
 * first.
 */
#include "settingsview/ChildDlgConstruction.h"

#include "platform/base/system/MessageBox.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/SettingsIds.h"
#include "settingsview/presenters/ConstructionPresenter.h"

using namespace kv::settings;
using C = ConstructionPresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// UDS_AUTOBUDDY attaches the spin control to the window created just before it, and
// UDS_SETBUDDYINT makes it write its position into that window. The spin row must therefore stay
// directly after the IDC_CON_COUNT row in the table below.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
// The texts are left empty here and come from kConstructionCaptions. Page breaks and headings are
// indented to 30 where their neighbours start at 15, which shows them as sub-options of the
// new-screen box.
const DlgItem kConstructionItems[] = {
    {DlgItemKind::GroupBox, IDC_CON_OBJECTIVE_GROUP, "", 7, 4, 451, 48},
    {DlgItemKind::LText, IDC_CON_OBJECTIVE_TEXT, "", 15, 15, 435, 18},
    {DlgItemKind::AutoCheckBox, IDC_CON_OBJECTIVE, "", 15, 36, 200, 10, WS_TABSTOP},
    {DlgItemKind::GroupBox, IDC_CON_WARN_GROUP, "", 7, 56, 451, 56},
    {DlgItemKind::LText, IDC_CON_WARN_TEXT, "", 15, 67, 435, 18},
    {DlgItemKind::AutoCheckBox, IDC_CON_WARN, "", 15, 92, 80, 10, WS_TABSTOP},
    {DlgItemKind::EditText, IDC_CON_COUNT, "", 100, 90, 30, 12, ES_NUMBER | WS_TABSTOP},
    {DlgItemKind::Control, IDC_CON_COUNT_SPIN, "", 130, 90, 10, 12, kSpin, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_CON_COUNT_LABEL, "", 145, 92, 200, 8},
    {DlgItemKind::GroupBox, IDC_CON_LISTS_GROUP, "", 7, 116, 451, 56},
    {DlgItemKind::LText, IDC_CON_LISTS_TEXT, "", 15, 127, 435, 18},
    {DlgItemKind::AutoCheckBox, IDC_CON_LEFT_BULLETED, "", 15, 152, 150, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_CON_LEFT_NUMBERED, "", 175, 152, 150, 10, WS_TABSTOP},
    {DlgItemKind::GroupBox, IDC_CON_SCREENS_GROUP, "", 7, 176, 451, 76},
    {DlgItemKind::LText, IDC_CON_SCREENS_TEXT, "", 15, 187, 435, 10},
    {DlgItemKind::AutoCheckBox, IDC_CON_NEW_SCREEN, "", 15, 202, 150, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_CON_PAGE_BREAKS, "", 30, 218, 200, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_CON_HEADINGS, "", 30, 234, 200, 10, WS_TABSTOP},
    {DlgItemKind::GroupBox, IDC_CON_EXPIRY_GROUP, "", 7, 256, 451, 100},
    {DlgItemKind::LText, IDC_CON_EXPIRY_TEXT, "", 15, 267, 435, 18},
    {DlgItemKind::AutoCheckBox, IDC_CON_SET_EXPIRY, "", 15, 290, 100, 10, WS_TABSTOP},
    {DlgItemKind::Control, IDC_CON_EXPIRY_DATE, "", 120, 288, 150, 14, DTS_LONGDATEFORMAT | WS_TABSTOP, 0,
     "SysDateTimePick32"},
    {DlgItemKind::LText, IDC_CON_MESSAGE_LABEL, "", 15, 310, 60, 8},
    {DlgItemKind::EditText, IDC_CON_MESSAGE, "", 15, 321, 435, 28,
     ES_MULTILINE | ES_AUTOVSCROLL | WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_CON_NO_START, "", 15, 380, 200, 10, WS_TABSTOP, 0, nullptr, WS_VISIBLE},
    {DlgItemKind::LText, IDC_CON_NO_START_TEXT, "", 15, 365, 435, 10, 0, 0, nullptr, WS_VISIBLE},
};

// The number box, spin control, date picker and message box have no row because they show values,
// not captions. A new label or check box needs a row both here and in the item table.
const PageCaption kConstructionCaptions[] = {
    {IDC_CON_OBJECTIVE_GROUP, u"Objective screens"},
    {IDC_CON_OBJECTIVE_TEXT,
     u"Kestrova can automatically create objective screens for each topic when you import an entire document, "
     u"though you will need to complete them."},
    {IDC_CON_OBJECTIVE, u"Create objective screens"},
    {IDC_CON_WARN_GROUP, u"Question density"},
    {IDC_CON_WARN_TEXT,
     u"A warning can be provided if the average ratio of questions to content drops below a recommended level."},
    {IDC_CON_WARN, u"Display warning"},
    {IDC_CON_COUNT_LABEL, u"screens of content between questions"},
    {IDC_CON_LISTS_GROUP, u"Lists"},
    {IDC_CON_LISTS_TEXT,
     u"When published, bulleted and numbered lists are automatically indented.  You may override this behaviour "
     u"here."},
    {IDC_CON_LEFT_BULLETED, u"Left align bulleted lists"},
    {IDC_CON_LEFT_NUMBERED, u"Left align numbered lists"},
    {IDC_CON_SCREENS_GROUP, u"New screens"},
    {IDC_CON_SCREENS_TEXT, u"New screens can be created from specific points in your document."},
    {IDC_CON_NEW_SCREEN, u"Create new screen"},
    {IDC_CON_PAGE_BREAKS, u"When manual page breaks encountered"},
    {IDC_CON_HEADINGS, u"When Word headings encountered"},
    {IDC_CON_EXPIRY_GROUP, u"Expiry"},
    {IDC_CON_EXPIRY_TEXT,
     u"If the course is to stop running after a specific date then you can set an expiry date here.\nNote that it "
     u"is dependant upon the clock setting on the end users' computers."},
    {IDC_CON_SET_EXPIRY, u"Set an expiry date"},
    {IDC_CON_MESSAGE_LABEL, u"Message"},
    {IDC_CON_NO_START, u"Do not show the 'Start' screen"},
    {IDC_CON_NO_START_TEXT,
     u"On touch-enabled devices, courses can be opened directly without first showing a 'Start' screen."},
};

SYSTEMTIME ToSystemTime(const CTime& t) {
    SYSTEMTIME s;
    s.wYear = static_cast<WORD>(t.GetYear());
    s.wMonth = static_cast<WORD>(t.GetMonth());
    s.wDay = static_cast<WORD>(t.GetDay());
    // CTime counts weekdays from 1 for Sunday, SYSTEMTIME from 0, so a Wednesday goes from 4 to 3.
    s.wDayOfWeek = static_cast<WORD>(t.GetDayOfWeek() - 1);
    s.wHour = static_cast<WORD>(t.GetHour());
    s.wMinute = static_cast<WORD>(t.GetMinute());
    s.wSecond = static_cast<WORD>(t.GetSecond());
    return s;
}

using B = CSettingsPage;
} // namespace

KV_DIALOG_TEMPLATE(IDD_PAGE_CONSTRUCTION, nullptr, WS_CHILD | WS_BORDER | DS_SETFONT, 120, 1, 465, 450,
                   "MS Sans Serif", 8, kConstructionItems);

// The number is passed on at each change and checked when the box loses focus, while the message
// is read only when its box loses focus.
BEGIN_MESSAGE_MAP(CChildDlgConstruction, CSettingsPage)
ON_EN_CHANGE(IDC_CON_COUNT, &CChildDlgConstruction::OnCountChanged)
ON_EN_KILLFOCUS(IDC_CON_COUNT, &CChildDlgConstruction::OnCountLeft)
ON_NOTIFY(UDN_DELTAPOS, IDC_CON_COUNT_SPIN, &CChildDlgConstruction::OnCountStep)
ON_NOTIFY(DTN_DATETIMECHANGE, IDC_CON_EXPIRY_DATE, &CChildDlgConstruction::OnDateChanged)
ON_EN_KILLFOCUS(IDC_CON_MESSAGE, &CChildDlgConstruction::OnMessageLeft)
END_MESSAGE_MAP()

CChildDlgConstruction::CChildDlgConstruction(CWnd* view) : CSettingsPage(IDD_PAGE_CONSTRUCTION, view) {}

// The cast is unchecked. It holds because OnInitDialog gives this page no other kind of presenter,
// and a null presenter stays null through the cast.
ConstructionPresenter* CChildDlgConstruction::Construction() const {
    return static_cast<ConstructionPresenter*>(Presenter());
}

BOOL CChildDlgConstruction::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    SetCaptions(kConstructionCaptions);
    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_CON_COUNT_SPIN));
    // Set before the course check, so the spin control has its limits even on a page without a
    // course.
    spin->SetRange32(ConstructionPresenter::kMinScreens, ConstructionPresenter::kMaxScreens);
    CKestrovaDoc* course = Course();
    if (!course) {
        return TRUE;
    }
    const B::Bound button = B::Bound::Button;
    // Each row joins a control's ID to the presenter's own constant and a kind of binding. The
    // date picker is bound as Other, and its date is set through ShowDate, so a refresh of the
    // page needs both ShowState and ShowDate.
    SetPresenter(std::make_unique<ConstructionPresenter>(*course),
                 {{IDC_CON_OBJECTIVE, C::kObjectiveScreens, button},
                  {IDC_CON_WARN, C::kWarnTooLow, button},
                  {IDC_CON_COUNT, C::kScreenCount, B::Bound::Text},
                  {IDC_CON_COUNT_SPIN, C::kScreenCountSpin, B::Bound::Other},
                  {IDC_CON_COUNT_LABEL, C::kScreenCountLabel, B::Bound::Other},
                  {IDC_CON_NEW_SCREEN, C::kForceNewPage, button},
                  {IDC_CON_PAGE_BREAKS, C::kPageBreaks, button},
                  {IDC_CON_HEADINGS, C::kWordHeadings, button},
                  {IDC_CON_LEFT_BULLETED, C::kLeftBulleted, button},
                  {IDC_CON_LEFT_NUMBERED, C::kLeftNumbered, button},
                  {IDC_CON_NO_START, C::kNoStartScreen, button},
                  {IDC_CON_SET_EXPIRY, C::kSetExpiry, button},
                  {IDC_CON_EXPIRY_DATE, C::kExpiryDate, B::Bound::Other},
                  {IDC_CON_MESSAGE, C::kExpiryMessage, B::Bound::Text}});
    // The page's set-up marks nothing modified: the presenter counts typing only after it.
    Construction()->SetDefaults();
    // Both calls follow SetDefaults so that the controls show the presenter's state as that call
    // leaves it.
    ShowState();
    ShowDate();
    return TRUE;
}

// The date is read back from the presenter, so the base class must reload first; in the other
// order the picker could keep the old course's date.
void CChildDlgConstruction::LoadFromDocument() {
    CSettingsPage::LoadFromDocument();
    ShowDate();
}

// Does nothing while there is no presenter, which lets LoadFromDocument call it on a page without
// a course.
void CChildDlgConstruction::ShowDate() {
    if (Construction()) {
        const SYSTEMTIME shown = ToSystemTime(Construction()->ExpiryDateShown());
        static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_CON_EXPIRY_DATE))->SetTime(&shown);
    }
}

// EN_CHANGE also arrives when code sets the box's text. The m_showing test keeps such a refresh
// from being taken for typing.
void CChildDlgConstruction::OnCountChanged() {
    if (Construction() && !m_showing) {
        Construction()->TypeScreenCount(GetDlgItemText(IDC_CON_COUNT));
    }
}

// LeaveScreenCount comes last in the condition, so it runs only for a real departure from the box,
// and the message appears only when it returns false. ES_NUMBER stops typed letters but not an
// empty box or pasted text, so a check on leaving is still needed.
void CChildDlgConstruction::OnCountLeft() {
    if (Construction() && !m_showing && !Construction()->LeaveScreenCount()) {
        AfxMessageBox(CString(u"Please enter an integer."), MB_OK | MB_ICONEXCLAMATION);
    }
}

void CChildDlgConstruction::OnCountStep(NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* step = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    if (Construction()) {
        // UDN_DELTAPOS arrives before the position changes, so the new value is the sum: position
        // 5 with a step of -1 passes 4. The zero result then lets the control make the move and
        // update its buddy box.
        Construction()->StepScreenCount(step->iPos + step->iDelta);
    }
    *pResult = 0;
}

void CChildDlgConstruction::OnDateChanged(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (!Construction()) {
        return;
    }
    SYSTEMTIME chosen;
    // Any result but GDT_VALID means that the picker gave no usable date, so the presenter keeps
    // the one it has.
    if (static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_CON_EXPIRY_DATE))->GetTime(&chosen) != GDT_VALID) {
        return;
    }
    Construction()->ChooseExpiryDate(
        CTime(chosen.wYear, chosen.wMonth, chosen.wDay, chosen.wHour, chosen.wMinute, chosen.wSecond));
    // The presenter may keep a different date from the one chosen. Both are compared as whole
    // seconds: if noon on the 10th was chosen and the presenter reports noon on the 11th, they
    // differ by 86400 and the picker is set again. When they match, the picker is left alone.
    if (Construction()->ExpiryDateShown().GetTime() !=
        CTime(chosen.wYear, chosen.wMonth, chosen.wDay, chosen.wHour, chosen.wMinute, chosen.wSecond)
            .GetTime()) {
        ShowDate();
    }
}

// The whole text is handed over once, on loss of focus, so the presenter does not see the
// half-typed message.
void CChildDlgConstruction::OnMessageLeft() {
    if (Construction() && !m_showing) {
        Construction()->LeaveExpiryMessage(GetDlgItemText(IDC_CON_MESSAGE));
    }
}
