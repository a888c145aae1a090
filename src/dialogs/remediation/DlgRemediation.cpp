/*
 * Lets the user choose which question screens count towards a remediation, the pass mark, and the
 * screens to go to afterwards or on reversing out. Each row of the lists carries its screen id as
 * item data, and that id, not the text, is what gets read back. OnAdd and OnRemove move rows
 * between the candidate and counted lists without touching m_questionScreens. OnOK rebuilds that
 * vector from the counted list, so the controls hold the working state while the dialog is open.
 */
#include "dialogs/remediation/DlgRemediation.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/RemediationRules.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/widgets/WindowHelpers.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// UDS_AUTOBUDDY pairs the spin with the control created just before it, and UDS_SETBUDDYINT writes
// the number there. The spin's entry must therefore stay directly after the pass mark edit in
// kItems.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
const DlgItem kItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Select and add questions that count towards this remediation", 7, 7,
     278, 8},
    {DlgItemKind::ComboBox, IDC_REMEDIATION_CANDIDATES, "", 7, 19, 220, 120, kDropList},
    {DlgItemKind::PushButton, IDC_REMEDIATION_ADD, "Add", 235, 18, 50, 14},
    {DlgItemKind::ListBox, IDC_REMEDIATION_COUNTED, "", 7, 38, 220, 66,
     LBS_EXTENDEDSEL | LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_REMEDIATION_REMOVE, "Remove", 235, 38, 50, 14},
    {DlgItemKind::EditText, IDC_REMEDIATION_PASSMARK, "", 7, 112, 36, 14, ES_AUTOHSCROLL},
    {DlgItemKind::Control, IDC_REMEDIATION_PASSMARK_SPIN, "", 43, 112, 10, 14, kSpin, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_STATIC, "Set the percentage passmark to avoid remediation", 58, 115, 227, 8},
    {DlgItemKind::LText, IDC_STATIC, "If the user \"reverses out\" of remediation go to this screen", 7, 134,
     278, 8},
    {DlgItemKind::ComboBox, IDC_REMEDIATION_REVERSE, "", 7, 145, 278, 120, kDropList},
    {DlgItemKind::LText, IDC_STATIC, "After the user completes remediation go to this screen", 7, 166, 278,
     8},
    {DlgItemKind::ComboBox, IDC_REMEDIATION_AFTER, "", 7, 177, 278, 120, kDropList},
    {DlgItemKind::DefPushButton, IDOK, "OK", 180, 211, 50, 14, WS_GROUP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 235, 211, 50, 14},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_REMEDIATION, "Remediation", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                   292, 232, "MS Sans Serif", 8, kItems);

// A double-click on a counted row runs the same handler as the Remove button.
BEGIN_MESSAGE_MAP(CDlgRemediation, CDialog)
ON_BN_CLICKED(IDC_REMEDIATION_ADD, &CDlgRemediation::OnAdd)
ON_BN_CLICKED(IDC_REMEDIATION_REMOVE, &CDlgRemediation::OnRemove)
ON_LBN_DBLCLK(IDC_REMEDIATION_COUNTED, &CDlgRemediation::OnRemove)
ON_NOTIFY(UDN_DELTAPOS, IDC_REMEDIATION_PASSMARK_SPIN, &CDlgRemediation::OnDeltaPos)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDlgRemediation::CDlgRemediation(CWnd* pParent) : CDialog(IDD_REMEDIATION, pParent) {}

// Replaces any earlier ids and keeps the list's order. GetNext returns the current id and moves
// pos on, ending the loop when pos becomes null.
void CDlgRemediation::SetScreens(const CList<int, int>& screens) {
    m_questionScreens.clear();
    for (POSITION pos = screens.GetHeadPosition(); pos != nullptr;) {
        m_questionScreens.push_back(screens.GetNext(pos));
    }
}

void CDlgRemediation::SetScreens(const std::vector<int>& screens) {
    m_questionScreens = screens;
}

// Only the pass mark goes through the exchange; the lists are filled in OnInitDialog and read in
// OnOK.
void CDlgRemediation::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_REMEDIATION_PASSMARK, m_nPassMark);
}

// Without an m_caption callback the text starts with the separator. With caption "Quiz" and name
// "Q1" it is "Quiz : Q1". The screen must not be null.
CString CDlgRemediation::EntryText(CMetaMPage* screen) const {
    const CString caption = m_caption ? m_caption(screen) : CString();
    return caption + u" : " + screen->GetName();
}

// The first row stands for "no particular screen" and carries -1. It is also the fallback: if
// selected is -1, or its screen is not among the targets, no row matches and chosen stays 0.
void CDlgRemediation::FillTargets(CComboBox& box, const char16_t* first, int selected) {
    box.ResetContent();
    box.SetItemData(box.AddString(first), static_cast<DWORD_PTR>(-1));
    int chosen = 0;
    if (m_pDoc != nullptr) {
        for (CMetaMPage* s : kv::editor::RemediationTargets(*m_pDoc)) {
            const int i = box.AddString(EntryText(s));
            box.SetItemData(i, static_cast<DWORD_PTR>(s->GetId()));
            if (s->GetId() == selected) {
                chosen = i;
            }
        }
    }
    box.SetCurSel(chosen);
}

BOOL CDlgRemediation::OnInitDialog() {
    CDialog::OnInitDialog();
    m_candidates.SubclassDlgItem(IDC_REMEDIATION_CANDIDATES, this);
    m_counted.SubclassDlgItem(IDC_REMEDIATION_COUNTED, this);
    m_reverse.SubclassDlgItem(IDC_REMEDIATION_REVERSE, this);
    m_after.SubclassDlgItem(IDC_REMEDIATION_AFTER, this);
    m_spin.SubclassDlgItem(IDC_REMEDIATION_PASSMARK_SPIN, this);
    // Limits the arrows, not what is typed into the edit, so OnOK clamps the number as well.
    m_spin.SetRange32(0, 100);

    m_candidates.ResetContent();
    m_counted.ResetContent();
    if (m_pDoc != nullptr) {
        for (CMetaMPage* s : kv::editor::RemediationCandidates(*m_pDoc, m_questionScreens)) {
            m_candidates.SetItemData(m_candidates.AddString(EntryText(s)),
                                     static_cast<DWORD_PTR>(s->GetId()));
        }
        // An id whose screen is gone is dropped.
        m_questionScreens = kv::editor::ExistingScreenIds(*m_pDoc, m_questionScreens);
        // Runs after the ids have been filtered, because EntryText uses the screen found here
        // without a null check.
        for (int id : m_questionScreens) {
            CMetaMPage* s = m_pDoc->FindScreenInAllLists(id);
            m_counted.SetItemData(m_counted.AddString(EntryText(s)), static_cast<DWORD_PTR>(id));
        }
    } else {
        // With no document there are no screens to match the ids to, so the dialog starts with
        // nothing counted and OK disabled.
        m_questionScreens.clear();
    }
    m_candidates.SetCurSel(0);
    FillTargets(m_after, u"Next screen after remediation", m_nScreenAfter);
    FillTargets(m_reverse, u"Last screen viewed before remediation", m_nScreenReverse);
    // OK needs at least one counted question; OnAdd and OnRemove keep to the same rule.
    GetDlgItem(IDOK)->EnableWindow(!m_questionScreens.empty());
    return TRUE;
}

void CDlgRemediation::OnAdd() {
    UpdateData(TRUE);
    const int selected = m_candidates.GetCurSel();
    // Also the case once all candidates have been moved, since selecting row 0 of an empty list
    // leaves no selection.
    if (selected < 0) {
        return;
    }
    CString text;
    m_candidates.GetLBText(selected, text);
    // Text and id are fetched before DeleteString, after which the index would mean another row.
    const DWORD_PTR data = m_candidates.GetItemData(selected);
    m_counted.SetItemData(m_counted.AddString(text), data);
    m_candidates.DeleteString(static_cast<UINT>(selected));
    m_candidates.SetCurSel(0);
    GetDlgItem(IDOK)->EnableWindow(TRUE);
}

void CDlgRemediation::OnRemove() {
    UpdateData(TRUE);
    const int count = m_counted.GetSelCount();
    if (count > 0) {
        std::vector<int> selected(static_cast<size_t>(count));
        m_counted.GetSelItems(count, selected.data());
        // Goes from the last selected row to the first, because deleting a row shifts those below
        // it. With rows 1 and 3 selected, removing 3 first leaves 1 valid; removing 1 first would
        // move the other to 2.
        for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
            CString text;
            m_counted.GetText(*it, text);
            const DWORD_PTR data = m_counted.GetItemData(*it);
            const int added = m_candidates.AddString(text);
            m_candidates.SetItemData(added, data);
            // Leaves the row moved last selected in the candidates, so Add can put it straight
            // back.
            m_candidates.SetCurSel(added);
            m_counted.DeleteString(static_cast<UINT>(*it));
        }
    }
    GetDlgItem(IDOK)->EnableWindow(m_counted.GetCount() > 0);
}

// A zero result lets the spin control go ahead with the change.
void CDlgRemediation::OnDeltaPos(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
    *pResult = 0;
}

// If the pass mark can't be read, the dialog stays open and the results are not rebuilt.
void CDlgRemediation::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    m_nPassMark = kv::editor::ClampPassMark(m_nPassMark);
    m_questionScreens.clear();
    for (int i = 0; i < m_counted.GetCount(); ++i) {
        m_questionScreens.push_back(static_cast<int>(m_counted.GetItemData(i)));
    }
    // Gives -1 both for no selection and for the first row, whose item data is -1. The cast
    // through the signed INT_PTR restores that value from the unsigned item data.
    auto selectedId = [](CComboBox& box) {
        const int i = box.GetCurSel();
        return i < 0 ? -1 : static_cast<int>(static_cast<INT_PTR>(box.GetItemData(i)));
    };
    m_nScreenAfter = selectedId(m_after);
    m_nScreenReverse = selectedId(m_reverse);
    // Shows the clamped pass mark in the edit before the dialog closes.
    UpdateData(FALSE);
    EndDialog(IDOK);
}

// Leaves colouring to the routine in kv::app; the brush it returns paints the control's
// background.
HBRUSH CDlgRemediation::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}
