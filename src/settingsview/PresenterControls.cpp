/*
 * Links a window's controls to a presenter through a table of bindings. Show copies the
 * presenter's state into the controls, while Command passes clicks and number edits the other way.
 * The showing flag stops the first direction from setting off the second.
 */
#include "settingsview/PresenterControls.h"

#include "platform/base/system/MessageBox.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/window/Messages.h"
#include "settingsview/presenters/PagePresenter.h"

namespace kv::settings {
PresenterControls::PresenterControls() = default;
PresenterControls::~PresenterControls() = default;

void PresenterControls::Set(std::unique_ptr<PagePresenter> presenter, std::vector<Binding> bindings) {
    m_presenter = std::move(presenter);
    m_bindings = std::move(bindings);
}

void PresenterControls::Show(CWnd& page) {
    if (!m_presenter || !page.m_hWnd) {
        return;
    }
    showing = true;
    // Ids without a control on this page are skipped, so one table can serve several templates.
    for (const Binding& b : m_bindings) {
        CWnd* control = page.GetDlgItem(b.id);
        if (!control) {
            continue;
        }
        const ControlView& view = m_presenter->View(b.control);
        control->EnableWindow(view.enabled ? TRUE : FALSE);
        switch (b.kind) {
        case Bound::Button:
            page.CheckDlgButton(b.id, view.checked ? BST_CHECKED : BST_UNCHECKED);
            break;
        case Bound::Text:
        case Bound::Number:
            // Rewriting equal text would move the caret and raise a needless EN_CHANGE.
            if (page.GetDlgItemText(b.id) != view.text) {
                page.SetDlgItemText(b.id, view.text);
            }
            break;
        case Bound::List:
            // A drop-down list that also takes typed text keeps a number it has no row for.
            if (view.selection >= 0 || view.text.IsEmpty()) {
                // Selection -1 with empty text clears the list; -1 with the text "17" goes to the
                // branch below, which writes "17".
                static_cast<CComboBox*>(control)->SetCurSel(view.selection);
            } else if (page.GetDlgItemText(b.id) != view.text) {
                page.SetDlgItemText(b.id, view.text);
            }
            break;
        case Bound::Other:
            break;
        }
    }
    showing = false;
}

bool PresenterControls::Command(CWnd& page, int id, UINT code) {
    if (!m_presenter || showing) {
        return false;
    }
    for (const Binding& b : m_bindings) {
        if (b.id != id) {
            continue;
        }
        if (code == BN_CLICKED && b.kind == Bound::Button) {
            // Automatic buttons change state before they notify, so this reads the new state.
            m_presenter->Click(b.control, page.IsDlgButtonChecked(id) != 0);
            Show(page);
            return true;
        }
        if (b.kind == Bound::Number && code == EN_CHANGE) {
            // No Show here, so half-typed numbers are left alone.
            m_presenter->Type(b.control, page.GetDlgItemText(id));
            return true;
        }
        if (b.kind == Bound::Number && code == EN_KILLFOCUS) {
            // When Leave refuses the value, the typed text stays in the field for correction.
            if (!m_presenter->Leave(b.control)) {
                AfxMessageBox(CString(u"Please enter an integer."), MB_OK | MB_ICONEXCLAMATION);
            } else {
                Show(page);
            }
            return true;
        }
    }
    return false;
}
} // namespace kv::settings
