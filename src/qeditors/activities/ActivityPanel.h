// CActivityPanel: what the seven activity editor panels share. A panel is a child dialog of the
// canvas that its activity object makes with itself and keeps for its whole life, lying over the
// whole page. It shows the kind's title and description, "Valid" or "Incomplete" in its status
// box (red with silver text while incomplete), reports the flag to its object and draws the
// object's placeholder.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/dialogs/Dialog.h"
#include "questions/ComponentPanel.h"

#include <initializer_list>
#include <vector>

class CComponentActivity;

namespace kv::qeditors::act {
// 457 for a course page wider than high, else 581.
UINT ActivityPlaceholderBitmapFor(int pageWidth, int pageHeight);
// A sunken edge, the page's placeholder picture stretched 10 pixels inside it and, while the
// activity is invalid, a red cross inset 40 pixels from the sides and 20 from top and bottom.
void DrawActivityPlaceholder(CDC& dc, const RECT& rect, bool valid);
} // namespace kv::qeditors::act

class CActivityPanel : public CDialog, public kv::ComponentPanel {
    DECLARE_DYNAMIC(CActivityPanel)

public:
    // parent: the canvas window; title and description: the kind's panel title and string id.
    CActivityPanel(UINT templateId, CWnd* parent, const char16_t* title, UINT descriptionId);
    ~CActivityPanel() override;

    // The owner; nothing else (the window does not exist yet).
    void SetComponent(CComponentActivity* owner) { m_pOwner = owner; }
    CComponentActivity* GetOwner() const { return m_pOwner; }
    // The kind's rule: "Valid" and TRUE, or "Incomplete" and FALSE.
    virtual void Validate() = 0;

    // kv::ComponentPanel
    BOOL CreatePanel(CScrollViewEx* parent, UINT dialogResource) override;
    // The main window's shortcuts work from inside the panel.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CWnd* GetPanelWindow() override { return this; }
    bool HasPanelWindow() const override { return IsWindow(m_hWnd) != FALSE; }
    void MovePanel(const RECT& rect) override;
    void ShowPanel(BOOL show) override;
    void SetQuestionFont(const CString&, int) override {}
    void DrawPlaceholder(CDC* dc, const RECT& rect) override;
    void FormatParagraph(kv::ParagraphCommand) override {}
    // Every value goes into the owner (a list hands its rows on in a memo), unless one of the kind's
    // number boxes holds no number.
    bool CanGiveUpWindow() const override;

    BOOL IsValid() const { return m_bValid; }
    BOOL IsInitialised() const { return m_bInitialised; }
    const CString& GetStatusText() const { return m_strStatus; }

    // The shared values.
    CString m_strStatus = u"Incomplete";
    BOOL m_bValid = FALSE;
    BOOL m_bSound = FALSE;

protected:
    template <class Owner> Owner* OwnerAs() const { return dynamic_cast<Owner*>(m_pOwner); }

    void DoDataExchange(CDataExchange* pDX) override;
    // The common start-up around the kind's own steps: title, description, tool tips; then
    // InitKind, the initialised flag and Load.
    BOOL OnInitDialog() override;
    virtual void InitKind() = 0;
    // The kind's number boxes: the exchange stops at one that holds no number.
    virtual std::vector<int> NumberBoxIds() const { return {}; }
    // Refills the controls from the members, validates and reports without notification.
    virtual void Load() = 0;

    // Validate, the owner's SetValid, members into the controls.
    void Report(BOOL notify);
    // Enables the controls exactly when the option is on.
    void EnableFor(BOOL on, std::initializer_list<int> ids);
    BOOL Checked(int id) const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSelectComponent(WPARAM wParam, LPARAM lParam);
    void OnUpdateStatus();

    CComponentActivity* m_pOwner = nullptr;
    CWnd* m_pParent;
    BOOL m_bInitialised = FALSE;
    // The word search and the quiz leave the select message alone.
    bool m_bResendSelect = true;

    DECLARE_MESSAGE_MAP()

private:
    const char16_t* m_pszTitle;
    UINT m_nDescriptionId;
    COLORREF m_crIncomplete = RGB(255, 0, 0);
    CBrush m_brIncomplete;
    COLORREF m_crFace;
    CBrush m_brFace;
    CFont m_titleFont;
    // The client width the controls were last mirrored about (0: not mirrored).
    int m_nMirrorWidth = 0;
};
