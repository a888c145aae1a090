/*
 * Reads whole numbers out of a panel's edit boxes by control id. LeaveNumberBox builds on
 * ReadNumberBox and turns its failure into a message and a restored box, so the caller's value is
 * both the result and the fallback.
 */
#include "qeditors/NumberBoxes.h"

#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/window/Wnd.h"
#include "qeditors/PanelIds.h"
#include "qeditors/TextPanelRules.h"

namespace kv::qeditors {
bool ReadNumberBox(CWnd& panel, int id, int& value, bool allowNegative) {
    if (!panel.GetDlgItem(id)) {
        return false;
    }
    int typed = 0;
    if (!ReadTypedInteger(panel.GetDlgItemText(id), typed) || (!allowNegative && typed < 0)) {
        return false;
    }
    // Assigned only after both tests pass: with negatives barred, a typed -3 leaves value alone,
    // and LeaveNumberBox can write it back.
    value = typed;
    return true;
}

bool LeaveNumberBox(CWnd& panel, int id, int& value, bool allowNegative) {
    // A missing box would fail the read as well; ruling it out first keeps the message for text
    // actually typed.
    if (!panel.GetDlgItem(id)) {
        return false;
    }
    if (ReadNumberBox(panel, id, value, allowNegative)) {
        return true;
    }
    AfxMessageBox(CString(allowNegative ? kv::ui::kParseInt : kv::ui::kParseUInt),
                  MB_OK | MB_ICONEXCLAMATION);
    panel.SetDlgItemText(id, CString::Formatted(u"%d", value));
    return false;
}

void ShowStatusText(CWnd& panel, const CString& status) {
    if (CWnd* box = panel.GetDlgItem(IDC_STATUS)) {
        box->SetWindowText(status);
        box->Invalidate(TRUE);
    }
}

bool HoldNumbers(const CWnd& panel, const std::vector<int>& ids) {
    for (int id : ids) {
        long long value = 0;
        if (panel.GetDlgItem(id) == nullptr || !kv::ui::ParseExchangeInt(panel.GetDlgItemText(id), value)) {
            return false;
        }
    }
    return true;
}
} // namespace kv::qeditors
