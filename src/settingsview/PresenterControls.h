// The controls of a page window bound to its presenter: showing the presenter's state in them,
// and handing clicks, typing and leaving a field back to it. Settings pages and the pages of the
// question-layout sheet share it.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

#include <memory>
#include <vector>

class CWnd;

namespace kv::settings {
class PagePresenter;

// Number: a text field whose typing and leaving go to the presenter's Type and Leave.
enum class Bound { Button, Text, Number, List, Other };
struct Binding {
    int id;
    int control;
    Bound kind;
};

class PresenterControls {
public:
    PresenterControls();
    ~PresenterControls();
    void Set(std::unique_ptr<PagePresenter> presenter, std::vector<Binding> bindings);
    PagePresenter* Presenter() const { return m_presenter.get(); }
    // Shows the presenter's state in the bound controls of page.
    void Show(CWnd& page);
    // A command from a bound button or number field of page; true when it was taken.
    bool Command(CWnd& page, int id, UINT code);

    bool showing = false; // Show is setting the controls: their notifications are ignored

private:
    std::unique_ptr<PagePresenter> m_presenter;
    std::vector<Binding> m_bindings;
};
} // namespace kv::settings
