// The option panels of the navigation-button page: Next, Done, Glossary, Help and Outline. Each
// is a modeless child dialog that writes every change straight into the course.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"

#include <functional>
#include <utility>
#include <vector>

class CKestrovaDoc;
class CMetaMPage;

constexpr UINT IDD_BUTTON_NEXT = 488;
constexpr UINT IDD_BUTTON_OUTLINE = 489;
constexpr UINT IDD_BUTTON_GLOSSARY = 490;
constexpr UINT IDD_BUTTON_HELP = 491;
constexpr UINT IDD_BUTTON_DONE = 492;
constexpr int IDC_PANEL_FIRST_BOX = 1678;
constexpr int IDC_PANEL_SECOND_BOX = 1611;
constexpr int IDC_NEXT_SECONDS = 1879;
constexpr int IDC_NEXT_SECONDS_SPIN = 1880;
constexpr int IDC_NEXT_DELAY = 1750;
constexpr int IDC_HELP_SCREENS = 1616;
constexpr int IDC_OUTLINE_WIDTH = 1887;
constexpr int IDC_OUTLINE_HEIGHT = 1888;
constexpr int IDC_OUTLINE_WIDTH_SPIN = 1717;
constexpr int IDC_OUTLINE_HEIGHT_SPIN = 1718;

namespace kv {
// The popup screens the Help button may show, in course order: "caption : name" and the screen's
// identifier, every content screen offered (the caption empty where it has no thumbnail).
std::vector<std::pair<CString, int>> HelpScreenChoices(const CKestrovaDoc& doc,
                                                       const std::function<CString(CMetaMPage*)>& caption);
} // namespace kv

// The shared frame: the course, a white brush and the refresh the page calls.
class CButtonPanel : public CDialog {
public:
    using CDialog::Create;
    explicit CButtonPanel(UINT templateId);
    CKestrovaDoc* m_pDoc = nullptr;
    // Shows the course's settings and enables the controls.
    virtual void Refresh() = 0;
    BOOL Create(CWnd* parent) { return CDialog::Create(m_nTemplateId, parent); }

protected:
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnOK() override {}
    void OnCancel() override {}
    // Whether a box is checked; the box's check from a flag; enable a control.
    bool Checked(int id);
    void SetChecked(int id, BOOL on);
    void Enable(int id, bool on);
    bool m_bReady = false; // typing is written only once the panel shows the course
    DECLARE_MESSAGE_MAP()

private:
    UINT m_nTemplateId;
    CBrush m_brush;
};

class CDlgButtonNext : public CButtonPanel {
public:
    CDlgButtonNext();
    // Set by the page before it shows the panel.
    int m_nSeconds = 6;
    BOOL m_bInUse = TRUE;
    void Refresh() override;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnBox();
    afx_msg void OnSecondsChanged();
    afx_msg void OnDelay();
    DECLARE_MESSAGE_MAP()

private:
    CSpinButtonCtrl m_spin;
};

class CDlgButtonDone : public CButtonPanel {
public:
    CDlgButtonDone();
    void Refresh() override;

protected:
    afx_msg void OnBoxes();
    DECLARE_MESSAGE_MAP()
};

class CDlgButtonGlossary : public CButtonPanel {
public:
    CDlgButtonGlossary();
    void Refresh() override;

protected:
    afx_msg void OnBox();
    DECLARE_MESSAGE_MAP()
};

class CDlgButtonHelp : public CButtonPanel {
public:
    CDlgButtonHelp();
    // The caption of a screen in the thumbnail list (empty without one).
    std::function<CString(CMetaMPage*)> m_caption;
    void Refresh() override;

protected:
    afx_msg void OnBox();
    afx_msg void OnScreenChosen();
    DECLARE_MESSAGE_MAP()
};

class CDlgButtonOutline : public CButtonPanel {
public:
    CDlgButtonOutline();
    void Refresh() override;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnBoxes();
    afx_msg void OnSizeChanged();
    DECLARE_MESSAGE_MAP()

private:
    CSpinButtonCtrl m_widthSpin;
    CSpinButtonCtrl m_heightSpin;
};
