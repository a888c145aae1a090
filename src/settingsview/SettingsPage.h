// A category page of the Settings view: a child dialog right of the category tree that mirrors
// its presenter. Check boxes and radio buttons bound to the presenter's controls need no handler
// of their own: a click goes to the presenter and the page shows its state again.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/dialogs/Dialog.h"
#include "settingsview/PresenterControls.h"

#include <memory>
#include <vector>

class CKestrovaDoc;

namespace kv::settings {
class PagePresenter;

// The text of one control of a page, set when the page initialises.
struct PageCaption {
    int id;
    const char16_t* text;
};

// Sets the texts of the page's controls; a control the page does not have is passed over.
template <size_t N> void SetPageCaptions(CWnd& page, const PageCaption (&captions)[N]) {
    for (const PageCaption& c : captions) {
        if (CWnd* control = page.GetDlgItem(c.id)) {
            control->SetWindowText(CString(c.text));
        }
    }
}

class CSettingsPage : public CDialog {
    DECLARE_DYNAMIC(CSettingsPage)

public:
    // `view`: the Settings view, the page's parent; the course is its document's.
    CSettingsPage(UINT templateId, CWnd* view);
    ~CSettingsPage() override;

    BOOL CreatePage();
    virtual void LoadFromDocument();
    // The course of the view's document; null without one.
    CKestrovaDoc* Course() const;
    PagePresenter* Presenter() const { return m_controls.Presenter(); }

    // The ten pages with the shared key filter swallow Enter and Escape (a page never closes)
    // and pass F1 and Ctrl+1..4 on to the main window.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    template <size_t N> void SetCaptions(const PageCaption (&captions)[N]) {
        SetPageCaptions(*this, captions);
    }
    using Bound = kv::settings::Bound;
    using Binding = kv::settings::Binding;
    // The presenter, made by the page's OnInitDialog once the course is known.
    void SetPresenter(std::unique_ptr<PagePresenter> presenter, std::vector<Binding> bindings);
    // Shows the presenter's state in the bound controls.
    void ShowState();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    bool m_filterKeys = true;
    PresenterControls m_controls;
    bool& m_showing = m_controls.showing; // ShowState is setting the controls

    DECLARE_MESSAGE_MAP()
};

// A font of a face, size in points (on the screen's 96 pixels an inch) and weight.
void CreatePageFont(CFont& font, const char16_t* face, int points, int weight);

// The shared key filter: TRUE swallows the key, FALSE hands it to the main window at once, and
// -1 leaves the message to the dialog's default handling.
int FilterPageKey(const MSG& msg);
} // namespace kv::settings
