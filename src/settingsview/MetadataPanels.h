// The General page's two metadata panels, one shown at a time 270 pixels down the page: the
// collapsed one-line panel and the learning-object metadata editor.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "settingsview/PresenterControls.h"

class CKestrovaDoc;

namespace kv::settings {
class MetadataPresenter;
}

class CChdMetadataClosed : public CDialog {
public:
    explicit CChdMetadataClosed(CWnd* page);

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnExpand();
    // Enter and Escape would otherwise end the dialog and hide this panel inside the page.
    void OnOK() override {}
    void OnCancel() override {}
    CBitmap m_picture;
    DECLARE_MESSAGE_MAP()
};

class CChdMetadataOpen : public CDialog {
public:
    explicit CChdMetadataOpen(CWnd* page);
    ~CChdMetadataOpen() override;
    // Call before the window is created. The panel does not own the course, which must outlive it.
    void SetCourse(CKestrovaDoc* course) { m_course = course; }
    // Null until the window has been initialised with a course.
    kv::settings::MetadataPresenter* Metadata() const;
    void LoadFromDocument();
    void SetDefaults();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnCollapse();
    // Blocks Enter and Escape, as in the closed panel.
    void OnOK() override {}
    void OnCancel() override {}
    void Show();
    CKestrovaDoc* m_course = nullptr;
    // Owns the presenter and the table that ties it to the controls.
    kv::settings::PresenterControls m_controls;
    CBitmap m_picture;
    CFont m_bold;
    DECLARE_MESSAGE_MAP()
};
