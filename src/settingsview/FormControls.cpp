/*
 * Keeps a page window and its FormPresenter in step in both directions. Show puts the presenter's
 * state into the controls; Command takes the window's notifications to the presenter and shows the
 * page again, except while text is being typed. Both need Set first and do nothing without a
 * presenter. The showing flag makes Command turn away notifications that arrive while Show is
 * changing controls.
 */
#include "settingsview/FormControls.h"

#include "platform/base/system/MessageBox.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/presenters/FormPresenter.h"

namespace kv::settings {
void FormControls::Set(std::unique_ptr<FormPresenter> presenter, std::vector<Binding> bindings) {
    // The copy has to come before the next line, whose move leaves the parameter's contents
    // unspecified.
    m_bindings = bindings;
    m_controls.Set(std::move(presenter), std::move(bindings));
}

FormPresenter* FormControls::Presenter() const {
    // The cast holds because m_controls is filled only by Set, which takes nothing but a
    // FormPresenter.
    return static_cast<FormPresenter*>(m_controls.Presenter());
}

void FormControls::Show(CWnd& page) {
    FormPresenter* presenter = Presenter();
    if (!presenter || !page.m_hWnd) {
        return;
    }
    m_controls.Show(page);
    m_controls.showing = true;
    for (const Binding& b : m_bindings) {
        CWnd* control = page.GetDlgItem(b.id);
        if (!control) {
            continue;
        }
        const bool shown = !presenter->Hidden(b.control);
        // The control's own style bit is tested because IsWindowVisible would also report false
        // while the page itself is hidden.
        if (((control->GetStyle() & WS_VISIBLE) != 0) != shown) {
            control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        }
        const CString& caption = presenter->View(b.control).text;
        if (b.kind == Bound::Button && !caption.IsEmpty()) {
            CString shownCaption;
            control->GetWindowText(shownCaption);
            if (shownCaption != caption) {
                control->SetWindowText(caption);
            }
        }
    }
    m_controls.showing = false;
}

bool FormControls::Command(CWnd& page, int id, UINT code) {
    FormPresenter* presenter = Presenter();
    if (!presenter || m_controls.showing) {
        return false;
    }
    if (code == BN_CLICKED && m_controls.Command(page, id, code)) {
        Show(page);
        return true;
    }
    if (code != EN_CHANGE && code != EN_KILLFOCUS) {
        return false;
    }
    for (const Binding& b : m_bindings) {
        if (b.id != id || b.kind != Bound::Text) {
            continue;
        }
        const CString text = page.GetDlgItemText(id);
        if (code == EN_CHANGE) {
            // No Show follows typing, so the box is not rewritten under the caret.
            presenter->ChangeText(b.control, text);
            return true;
        }
        if (!presenter->LeaveText(b.control, text)) {
            Show(page);
            AfxMessageBox(presenter->Refusal(), MB_OK | MB_ICONEXCLAMATION);
            return true;
        }
        Show(page);
        return true;
    }
    return false;
}
} // namespace kv::settings
