// "Remediation": the question screens that count towards one remediation, the pass mark that
// avoids it, and the screens the learner goes to after completing it and when reversing out of
// it. The dialog reads the course's screens and changes nothing in the course.
#pragma once

#include "platform/base/collections/List.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"

#include <functional>
#include <vector>

class CKestrovaDoc;
class CMetaMPage;

constexpr UINT IDD_REMEDIATION = 349;
constexpr int IDC_REMEDIATION_CANDIDATES = 1616;
constexpr int IDC_REMEDIATION_ADD = 1195;
constexpr int IDC_REMEDIATION_COUNTED = 1621;
constexpr int IDC_REMEDIATION_REMOVE = 1620;
constexpr int IDC_REMEDIATION_PASSMARK = 1325;
constexpr int IDC_REMEDIATION_PASSMARK_SPIN = 1622;
constexpr int IDC_REMEDIATION_REVERSE = 1623;
constexpr int IDC_REMEDIATION_AFTER = 1624;

class CDlgRemediation : public CDialog {
public:
    explicit CDlgRemediation(CWnd* pParent = nullptr);

    // Empties the questions that count and takes the given ids in order.
    void SetScreens(const CList<int, int>& screens);
    void SetScreens(const std::vector<int>& screens);

    // The course whose screens are offered, and the caption shown before a screen's name (the
    // screen's thumbnail caption; empty without one).
    CKestrovaDoc* m_pDoc = nullptr;
    std::function<CString(CMetaMPage*)> m_caption;

    // Preset by the caller and read back after OK.
    std::vector<int> m_questionScreens;
    int m_nScreenAfter = -1;   // -1: the next screen after the remediation
    int m_nScreenReverse = -1; // -1: the last screen viewed before it
    int m_nPassMark = 80;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    CString EntryText(CMetaMPage* screen) const;
    void FillTargets(CComboBox& box, const char16_t* first, int selected);

    CComboBox m_candidates;
    CListBox m_counted;
    CComboBox m_reverse;
    CComboBox m_after;
    CSpinButtonCtrl m_spin;
};
