// "Spelling": the window of the spell check. It shows a word the dictionary does not know with
// the dictionary's corrections; the user ignores it once or everywhere, changes it to the text
// of "Change to" (a chosen suggestion fills it) or cancels the whole check.
#pragma once

#include "document/checks/SpellCheck.h"
#include "platform/ui/dialogs/Dialog.h"

#include <vector>

namespace kv::app {
constexpr UINT IDD_SPELL_CHECK = 9390;
constexpr int IDC_SPELL_WORD = 9391;
constexpr int IDC_SPELL_CHANGE_TO = 9392;
constexpr int IDC_SPELL_SUGGESTIONS = 9393;
constexpr int IDC_SPELL_IGNORE = 9394;
constexpr int IDC_SPELL_IGNORE_ALL = 9395;
constexpr int IDC_SPELL_CHANGE = 9396;
} // namespace kv::app

class CDlgSpellCheck : public CDialog {
public:
    CDlgSpellCheck(const CString& word, const std::vector<CString>& suggestions, CWnd* pParent = nullptr);

    // What the user chose, after DoModal.
    kv::checks::SpellAnswer m_answer;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    afx_msg void OnIgnore();
    afx_msg void OnIgnoreAll();
    afx_msg void OnChange();
    afx_msg void OnSuggestionChosen();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    CString m_word;
    std::vector<CString> m_suggestions;
};

// Installs the window as the spell check's prompt: one modal window per word, owned by the main
// window.
void InstallSpellCheckWindow();
