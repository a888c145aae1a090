// CDialog: a window made from a dialog template. Modal (DoModal) or modeless (Create), or a child
// dialog inside another window (a template with WS_CHILD).
#pragma once

#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/Wnd.h"

namespace kv::ui {
// How a window is made from a dialog template: modal, as a child (form views, pages), where.
struct DialogBuild {
    bool modal = false;
    bool child = false;
    bool noFocus = false;
    DWORD addStyle = 0;
    const RECT* rect = nullptr; // pixels; a zero size keeps the template's
    UINT id = 0;
    LPVOID createParams = nullptr;
};
// Makes obj's window and the controls of the template; sends WM_CREATE and WM_INITDIALOG.
BOOL BuildDialogWindow(CWnd* obj, const DlgTemplate& t, CWnd* pParentWnd, const DialogBuild& build);
} // namespace kv::ui

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    using CWnd::Create;
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Shows the dialog and returns when it ends: IDOK, IDCANCEL or the value given to EndDialog;
    // -1 when the dialog cannot be made. In tests a queued handler drives it (ModalDriver.h).
    virtual INT_PTR DoModal();
    // Modeless (or child) dialog.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(const kv::ui::DlgTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);
    // A template given directly instead of by id, for DoModal.
    BOOL InitModalIndirect(const kv::ui::DlgTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnSetFont(void* pFont) { (void)pFont; }
    // Called on each pass of the modal loop; FALSE ends the loop.
    virtual BOOL ContinueModal();
    void EndDialog(int nResult);
    BOOL IsModal() const { return m_bInModal; }
    int GetModalResult() const { return m_nModalResult; }

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    // Converts a rectangle from dialog units to pixels with the dialog's font.
    void MapDialogRect(LPRECT lpRect) const;
    // The dialog's base units (pixels per 4 horizontal and 8 vertical dialog units).
    CSize GetBaseUnits() const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    UINT m_nIDHelp = 0;
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    // Before the controls exist (the template's window has just been made).
    virtual void PreInitDialog() {}

public:
    void PreInitDialogHook() { PreInitDialog(); }

protected:
    int m_nModalResult = -1;
    BOOL m_bInModal = FALSE;
    BOOL m_bContinueModal = FALSE;
    const kv::ui::DlgTemplate* m_pIndirect = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateFromTemplate(const kv::ui::DlgTemplate& t, CWnd* pParentWnd, bool modal);
    void* m_loop = nullptr;
};

// The feature pack's dialog: a background colour of its own.
class CDialogEx : public CDialog {
    DECLARE_DYNAMIC(CDialogEx)

public:
    CDialogEx() = default;
    explicit CDialogEx(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CDialog(nIDTemplate, pParentWnd) {}
    void SetBackgroundColor(COLORREF color, BOOL bRepaint = TRUE);
    COLORREF GetBackgroundColor() const { return m_background; }

protected:
    BOOL OnInitDialog() override;
    COLORREF m_background = 0xFFFFFFFF;
};

// A dialog whose controls get their state from update handlers: on every pass of the modal
// loop each child window gets a CCmdUI with its control id, a running index and itself,
// dispatched to the dialog (a control without a handler keeps its state).
class CCmdUIDialog : public CDialog {
    DECLARE_DYNAMIC(CCmdUIDialog)

public:
    CCmdUIDialog() = default;
    explicit CCmdUIDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CDialog(nIDTemplate, pParentWnd) {}
    BOOL ContinueModal() override;
    // One update pass (what each loop pass runs).
    void UpdateControlStates();
};
