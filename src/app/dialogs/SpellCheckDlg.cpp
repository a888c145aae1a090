/*
 * Asks the user about one unknown word and returns the decision as a SpellAnswer. The spell check
 * gets a prompt from the installed maker, and Ask runs a new modal dialog for the word. Each
 * button handler stores its answer in m_answer before closing the window. Ask reads that member
 * and ignores the result of DoModal, so the stored answer alone decides what happens.
 */
#include "app/dialogs/SpellCheckDlg.h"

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/widgets/WindowHelpers.h"

using namespace kv::app;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// The list has no sort style, so the suggestions stay in the order they are added and row 0 is the
// first suggestion. Ignore is the default button, which makes Enter ignore the word once.
const DlgItem kItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Not in dictionary:", 7, 7, 150, 8},
    {DlgItemKind::EditText, IDC_SPELL_WORD, "", 7, 17, 150, 13, ES_READONLY | ES_AUTOHSCROLL},
    {DlgItemKind::LText, IDC_STATIC, "Change to:", 7, 35, 150, 8},
    {DlgItemKind::EditText, IDC_SPELL_CHANGE_TO, "", 7, 45, 150, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Suggestions:", 7, 63, 150, 8},
    {DlgItemKind::ListBox, IDC_SPELL_SUGGESTIONS, "", 7, 73, 150, 62,
     LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDC_SPELL_IGNORE, "&Ignore", 165, 17, 60, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_SPELL_IGNORE_ALL, "I&gnore All", 165, 35, 60, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_SPELL_CHANGE, "&Change", 165, 53, 60, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 165, 121, 60, 14, WS_TABSTOP},
};

class DialogSpellPrompt : public kv::checks::SpellPrompt {
public:
    // The dialog is a local object, so its answer is copied out before it is destroyed.
    kv::checks::SpellAnswer Ask(const CString& word, const std::vector<CString>& suggestions) override {
        CDlgSpellCheck dialog(word, suggestions, AfxGetMainWnd());
        dialog.DoModal();
        return dialog.m_answer;
    }
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_SPELL_CHECK, "Spelling", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 232,
                   142, "MS Sans Serif", 8, kItems);

// A double click on a suggestion acts as Change. Its first click has already selected the row and
// copied it to the edit field, which is where OnChange reads the text.
BEGIN_MESSAGE_MAP(CDlgSpellCheck, CDialog)
ON_WM_CTLCOLOR()
ON_BN_CLICKED(IDC_SPELL_IGNORE, &CDlgSpellCheck::OnIgnore)
ON_BN_CLICKED(IDC_SPELL_IGNORE_ALL, &CDlgSpellCheck::OnIgnoreAll)
ON_BN_CLICKED(IDC_SPELL_CHANGE, &CDlgSpellCheck::OnChange)
ON_LBN_SELCHANGE(IDC_SPELL_SUGGESTIONS, &CDlgSpellCheck::OnSuggestionChosen)
ON_LBN_DBLCLK(IDC_SPELL_SUGGESTIONS, &CDlgSpellCheck::OnChange)
END_MESSAGE_MAP()

CDlgSpellCheck::CDlgSpellCheck(const CString& word, const std::vector<CString>& suggestions, CWnd* pParent)
    : CDialog(IDD_SPELL_CHECK, pParent), m_word(word), m_suggestions(suggestions) {
    // The answer until a handler replaces it, so a dialog that fails to open counts as Cancel.
    m_answer.kind = kv::checks::SpellAnswer::Cancel;
}

BOOL CDlgSpellCheck::OnInitDialog() {
    // The base call comes first because the controls are looked up below.
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_SPELL_WORD, m_word);
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_SPELL_SUGGESTIONS));
    for (const CString& s : m_suggestions) {
        if (list != nullptr) {
            list->AddString(s);
        }
    }
    // The best correction is offered; without one the word itself, to be edited.
    SetDlgItemText(IDC_SPELL_CHANGE_TO, m_suggestions.empty() ? m_word : m_suggestions.front());
    // Selecting a row from code sends no LBN_SELCHANGE, so OnSuggestionChosen does not run here
    // and the edit field is filled separately above.
    if (list != nullptr && !m_suggestions.empty()) {
        list->SetCurSel(0);
    }
    return TRUE;
}

// Copies the selected row into the edit field, replacing anything typed there. With no selection
// the index is negative and the field keeps its text.
void CDlgSpellCheck::OnSuggestionChosen() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_SPELL_SUGGESTIONS));
    const int chosen = list != nullptr ? list->GetCurSel() : -1;
    if (chosen >= 0) {
        CString text;
        list->GetText(chosen, text);
        SetDlgItemText(IDC_SPELL_CHANGE_TO, text);
    }
}

void CDlgSpellCheck::OnIgnore() {
    // The replacement text stays empty, as only Change carries one.
    m_answer = {kv::checks::SpellAnswer::Ignore, CString()};
    EndDialog(IDOK);
}

void CDlgSpellCheck::OnIgnoreAll() {
    m_answer = {kv::checks::SpellAnswer::IgnoreAll, CString()};
    EndDialog(IDOK);
}

void CDlgSpellCheck::OnChange() {
    // Takes the field as it stands, whether typed or chosen, even when it is empty or equal to the
    // original word. It must be read before EndDialog, while the control still exists.
    m_answer = {kv::checks::SpellAnswer::Change, GetDlgItemText(IDC_SPELL_CHANGE_TO)};
    EndDialog(IDOK);
}

// Escape and the close box arrive here as well as the Cancel button, so each of them stores Cancel
// for the caller.
void CDlgSpellCheck::OnCancel() {
    m_answer = {kv::checks::SpellAnswer::Cancel, CString()};
    CDialog::OnCancel();
}

HBRUSH CDlgSpellCheck::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}

void InstallSpellCheckWindow() {
    // The prompt object has no state of its own, so the maker can create a new one whenever it is
    // asked.
    kv::checks::SetSpellPromptMaker([] { return std::make_unique<DialogSpellPrompt>(); });
}
