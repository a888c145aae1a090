/*
 * Moves image categories between an available and a selected list and lets the user order the
 * selected ones. OnInitDialog copies the two string lists into the list boxes, and the buttons
 * then change only the boxes. OnOK reads both boxes back, so cancelling leaves the caller's lists
 * untouched. The order of the right-hand box from top to bottom is the priority order.
 */
#include "dialogs/options/OptionIds.h"
#include "dialogs/options/SmallDialogs.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/widgets/WindowHelpers.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// Only the available box has LBS_SORT. The selected box must stay unsorted, since AddString would
// otherwise put a category in its alphabetical place and lose the user's order.
const DlgItem kSetCategoriesPriorityItems[] = {
    {DlgItemKind::LText, IDC_CAT_EXPLANATION, "", 7, 7, 320, 30},
    {DlgItemKind::LText, IDC_CAT_AVAILABLE_LABEL, "", 7, 42, 130, 8},
    {DlgItemKind::ListBox, IDC_CAT_AVAILABLE, "", 7, 53, 130, 115, LBS_SORT | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_CAT_ADD, "", 145, 62, 44, 14},
    {DlgItemKind::PushButton, IDC_CAT_REMOVE, "", 145, 80, 44, 14},
    {DlgItemKind::PushButton, IDC_CAT_UP, "", 145, 104, 44, 14},
    {DlgItemKind::PushButton, IDC_CAT_DOWN, "", 145, 122, 44, 14},
    {DlgItemKind::LText, IDC_CAT_SELECTED_LABEL, "", 197, 42, 130, 8},
    {DlgItemKind::ListBox, IDC_CAT_SELECTED, "", 197, 53, 130, 115, WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 222, 174, 50, 14, WS_GROUP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 277, 174, 50, 14},
};

// Appends to what the box already holds, so it suits a box that is still empty. GetNext returns
// the current string and advances p, which becomes null after the last one.
void Fill(CListBox& box, CStringList& list) {
    for (POSITION p = list.GetHeadPosition(); p;) {
        box.AddString(list.GetNext(p));
    }
}

// Replaces the whole list; box index 0 becomes the head, which keeps the priority order.
void Read(const CListBox& box, CStringList& list) {
    list.RemoveAll();
    for (int i = 0; i < box.GetCount(); ++i) {
        CString text;
        box.GetText(i, text);
        list.AddTail(text);
    }
}
} // namespace

KV_DIALOG_TEMPLATE(IDD_CATEGORY_PRIORITIES, "Set priorities",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 334, 194, "MS Sans Serif", 8,
                   kSetCategoriesPriorityItems);

BEGIN_MESSAGE_MAP(CDlgSetCategoriesPriority, CDialog)
ON_WM_CTLCOLOR()
ON_BN_CLICKED(IDC_CAT_ADD, &CDlgSetCategoriesPriority::OnAdd)
ON_BN_CLICKED(IDC_CAT_REMOVE, &CDlgSetCategoriesPriority::OnRemove)
ON_BN_CLICKED(IDC_CAT_UP, &CDlgSetCategoriesPriority::OnMoveUp)
ON_BN_CLICKED(IDC_CAT_DOWN, &CDlgSetCategoriesPriority::OnMoveDown)
END_MESSAGE_MAP()

CDlgSetCategoriesPriority::CDlgSetCategoriesPriority(CWnd* pParent)
    : CDialog(IDD_CATEGORY_PRIORITIES, pParent) {}

BOOL CDlgSetCategoriesPriority::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(
        IDC_CAT_EXPLANATION,
        CString(u"Click and add categories in the order that you most want Kestrova to use it is when "
                u"automatically generating images for your courseware screens. Note that Kestrova will "
                u"still choose images from other categories if it does not find a satisfactory match "
                u"within the nominated categories."));
    SetDlgItemText(IDC_CAT_AVAILABLE_LABEL, CString(u"Available categories"));
    SetDlgItemText(IDC_CAT_SELECTED_LABEL, CString(u"Selected categories"));
    SetDlgItemText(IDC_CAT_ADD, CString(u"Add"));
    SetDlgItemText(IDC_CAT_REMOVE, CString(u"Remove"));
    SetDlgItemText(IDC_CAT_UP, CString(u"Move up"));
    SetDlgItemText(IDC_CAT_DOWN, CString(u"Move down"));
    // Both boxes must be attached before Fill, which works through these two objects.
    m_availableList.SubclassDlgItem(IDC_CAT_AVAILABLE, this);
    m_selectedList.SubclassDlgItem(IDC_CAT_SELECTED, this);
    Fill(m_availableList, m_available);
    Fill(m_selectedList, m_selected);
    return TRUE;
}

// Appends the category at the end of the selected box, thus with the lowest priority. Without a
// selection it does nothing.
void CDlgSetCategoriesPriority::OnAdd() {
    const int selected = m_availableList.GetCurSel();
    if (selected < 0) {
        return;
    }
    CString text;
    // The text is copied out before the entry is deleted, as the index is of no use for it
    // afterwards.
    m_availableList.GetText(selected, text);
    m_selectedList.AddString(text);
    m_availableList.DeleteString(static_cast<UINT>(selected));
}

// The reverse of OnAdd: the sorted available box puts the category back in its alphabetical place,
// and those below it in the selected box move up by one.
void CDlgSetCategoriesPriority::OnRemove() {
    const int selected = m_selectedList.GetCurSel();
    if (selected < 0) {
        return;
    }
    CString text;
    m_selectedList.GetText(selected, text);
    m_availableList.AddString(text);
    m_selectedList.DeleteString(static_cast<UINT>(selected));
}

void CDlgSetCategoriesPriority::OnMoveUp() {
    Move(-1);
}

void CDlgSetCategoriesPriority::OnMoveDown() {
    Move(1);
}

// The moved category stays selected at its new place.
void CDlgSetCategoriesPriority::Move(int offset) {
    const int selected = m_selectedList.GetCurSel();
    const int target = selected + offset;
    // The test of selected is needed on its own: with no selection, -1 + 1 gives target 0, which
    // looks valid. The other tests stop the first entry from moving up and the last from moving
    // down.
    if (selected < 0 || target < 0 || target >= m_selectedList.GetCount()) {
        return;
    }
    CString text;
    m_selectedList.GetText(selected, text);
    // The target counts as the final position, so it needs no correction after the deletion. With
    // A, B, C and B moving down, the target is 2: deleting leaves A, C, and inserting at 2 gives
    // A, C, B.
    m_selectedList.DeleteString(static_cast<UINT>(selected));
    m_selectedList.InsertString(target, text);
    m_selectedList.SetCurSel(target);
}

// The boxes are read before the base call ends the dialog, while their windows still exist.
void CDlgSetCategoriesPriority::OnOK() {
    Read(m_availableList, m_available);
    Read(m_selectedList, m_selected);
    CDialog::OnOK();
}

HBRUSH CDlgSetCategoriesPriority::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}
