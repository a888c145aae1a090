// A page presenter whose text boxes store on typing or on leaving the box, and whose controls may
// be hidden (the Management page and the tabs of its publishing-target sheet).
#pragma once

#include "settingsview/presenters/PagePresenter.h"

#include <vector>

namespace kv::settings {
class FormPresenter : public PagePresenter {
public:
    FormPresenter(CKestrovaDoc& doc, int controlCount);

    // A text box's text changed by typing.
    virtual void ChangeText(int /*control*/, const CString& /*text*/) {}
    // A text box lost the focus with text. False when the text is refused (nothing is stored;
    // Refusal() says why and the box shows the stored value again).
    virtual bool LeaveText(int /*control*/, const CString& /*text*/) { return true; }
    const CString& Refusal() const { return m_refusal; }

    bool Hidden(int control) const { return m_hidden.at(static_cast<size_t>(control)); }

protected:
    void Show(int control, bool shown) { m_hidden.at(static_cast<size_t>(control)) = !shown; }
    // Stores text in setting (a change marks the course modified) and shows it in the box.
    void StoreText(int control, CString& setting, const CString& text);
    CString m_refusal;

private:
    std::vector<bool> m_hidden;
};
} // namespace kv::settings
