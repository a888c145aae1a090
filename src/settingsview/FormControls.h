// The parts of a page window over a FormPresenter that PresenterControls leaves out: the text
// boxes' typing and leaving, hidden controls and the captions the presenter gives its buttons.
#pragma once

#include "settingsview/PresenterControls.h"

#include <vector>

namespace kv::settings {
class FormPresenter;

class FormControls {
public:
    void Set(std::unique_ptr<FormPresenter> presenter, std::vector<Binding> bindings);
    FormPresenter* Presenter() const;
    // Shows the presenter's state: values, enabling, hidden controls and button captions.
    void Show(CWnd& page);
    // A command of a bound control; true when it was taken. A refused text is told in a message
    // box and the box shows the stored value again.
    bool Command(CWnd& page, int id, UINT code);
    bool Showing() const { return m_controls.showing; }

private:
    PresenterControls m_controls;
    std::vector<Binding> m_bindings;
};
} // namespace kv::settings
