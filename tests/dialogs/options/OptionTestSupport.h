// Small helpers of the option dialog tests.
#pragma once

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WinStructs.h"

namespace kvtest {
inline void Click(CDialog& d, int id) {
    d.GetDlgItem(id)->SendMessage(BM_CLICK);
}
inline bool Enabled(CDialog& d, int id) {
    return d.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}
// Any nonzero state counts as checked, so the third state of a three-state box does too.
inline bool Checked(CDialog& d, int id) {
    return d.IsDlgButtonChecked(id) != 0;
}
// Gives the control the focus and takes it away again, as leaving it with the mouse does.
inline void Leave(CDialog& d, int id, int next) {
    // The control must hold the focus first, or moving on to the next one would not make it lose
    // anything.
    d.GetDlgItem(id)->SetFocus();
    d.GetDlgItem(next)->SetFocus();
}
inline CString Selected(CComboBox* box) {
    CString text;
    // With no selection the index is negative, so the text is not asked for and the result stays
    // empty.
    if (box->GetCurSel() >= 0) {
        box->GetLBText(box->GetCurSel(), text);
    }
    return text;
}
inline void Choose(CDialog& d, int id, int index) {
    auto* box = static_cast<CComboBox*>(d.GetDlgItem(id));
    box->SetCurSel(index);
    // SetCurSel in code sends no notification, so the dialog would not notice the new choice. The
    // message is sent by hand, with the control id in the low word and the code in the high word.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), CBN_SELCHANGE),
                  reinterpret_cast<LPARAM>(box->m_hWnd));
}
inline void ChooseListItem(CDialog& d, int id, int index) {
    auto* box = static_cast<CListBox*>(d.GetDlgItem(id));
    box->SetCurSel(index);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), LBN_SELCHANGE),
                  reinterpret_cast<LPARAM>(box->m_hWnd));
}
} // namespace kvtest
