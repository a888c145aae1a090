/*
 * Connects the free-form text panel's controls to its CComponentFreeFormText owner. ExchangeData
 * moves everything in either direction, with the members of this class as the middle stage between
 * controls and owner. In between, the option handlers read the controls and send the values on at
 * once through TakeOptions, while keywords are only gathered into m_strKeywords when an edit loses
 * focus and reach the owner at the next ExchangeData(TRUE). Handlers that can run during set-up
 * check m_bInitialised or the window first.
 */
#include "qeditors/FreeFormTextWindow.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "qeditors/FreeFormTextIds.h"
#include "qeditors/NumberBoxes.h"
#include "qeditors/PanelDrawing.h"
#include "qeditors/TextPanelDrawing.h"
#include "questions/quiz/ComponentFreeFormText.h"

using namespace kv::qeditors;

// The keyword ranges cover ten ids, 1511 to 1520, to match kKeywords; adding a keyword means
// widening both. The 1001 to 1007 range sends the clicks of seven option boxes to one handler.
IMPLEMENT_DYNAMIC(CFreeFormTextWindow, CQuestionPanel)

BEGIN_MESSAGE_MAP(CFreeFormTextWindow, CQuestionPanel)
ON_CONTROL_RANGE(EN_SETFOCUS, 1511, 1520, &CFreeFormTextWindow::OnSetFocusKeyword)
ON_CONTROL_RANGE(EN_KILLFOCUS, 1511, 1520, &CFreeFormTextWindow::OnKillFocusKeyword)
ON_CONTROL_RANGE(BN_CLICKED, 1001, 1007, &CFreeFormTextWindow::OnOption)
ON_CBN_SELCHANGE(ff::IDC_NUMBER_TO_MATCH, &CFreeFormTextWindow::OnNumberToMatch)
ON_EN_CHANGE(ff::IDC_MAX_CHARACTERS, &CFreeFormTextWindow::OnMaxCharactersChange)
ON_EN_KILLFOCUS(ff::IDC_MAX_CHARACTERS, &CFreeFormTextWindow::OnMaxCharactersKillFocus)
END_MESSAGE_MAP()

CFreeFormTextWindow::CFreeFormTextWindow(CWnd* parent)
    : CQuestionPanel(IDD_FREE_FORM_TEXT, parent, ff::IDC_CORRECT_AUDIO, IDC_NON_ASSESSABLE_HELP) {
    SetStatus(true);
}

// The keyword edits are left out: they are read and written as plain text through their selection,
// not through TakeText and LoadText.
std::vector<CRichEditCtrlEx*> CFreeFormTextWindow::RichEdits() {
    return {&m_instruction, &m_correctFeedback, &m_wrongFeedback};
}

// The maximum is exchanged last, so a text there that is no number stops a read only after the
// check boxes and the list index have reached their members.
void CFreeFormTextWindow::DoDataExchange(CDataExchange* pDX) {
    CQuestionPanel::DoDataExchange(pDX);
    DDX_Control(pDX, ff::IDC_INSTRUCTION, m_instruction);
    DDX_Control(pDX, ff::IDC_CORRECT_FEEDBACK, m_correctFeedback);
    DDX_Control(pDX, ff::IDC_WRONG_FEEDBACK, m_wrongFeedback);
    for (int i = 0; i < kKeywords; ++i) {
        DDX_Control(pDX, ff::kKeywordIds[i], m_keywordEdits[i]);
    }
    DDX_Control(pDX, ff::IDC_NUMBER_TO_MATCH, m_numberToMatch);
    DDX_Check(pDX, ff::IDC_CASE_SENSITIVE, m_bCaseSensitive);
    DDX_Check(pDX, ff::IDC_EMAIL_RESPONSE, m_bEmailResponse);
    DDX_Check(pDX, ff::IDC_EVALUATE, m_bEvaluate);
    DDX_Check(pDX, ff::IDC_WHOLE_WORDS, m_bMatchWholeWords);
    DDX_CBIndex(pDX, ff::IDC_NUMBER_TO_MATCH, m_nNumberToMatch);
    DDX_Check(pDX, ff::IDC_REMEMBER, m_bRememberResponse);
    DDX_Check(pDX, ff::IDC_SHOW_PRINT, m_bShowPrintButton);
    DDX_Check(pDX, ff::IDC_STORE_RESPONSE, m_bStoreResponse);
    DDX_Text(pDX, ff::IDC_MAX_CHARACTERS, m_nMaxCharacters);
}

void CFreeFormTextWindow::ShowQuestionId() {
    CString text;
    text.Format(ff::kQuestionIdFormat, m_strQuestionId.GetString());
    SetDlgItemText(ff::IDC_QUESTION_ID, text);
}

BOOL CFreeFormTextWindow::OnInitDialog() {
    InitTitle(u"Free Form Text Entry Question");
    ShowQuestionId();
    PrepareRichEdits(RichEdits());
    InitHelpButtons();
    InitNonAssessable();
    InitSoundBlocks();
    if (IsWindow(m_numberToMatch.m_hWnd)) {
        m_numberToMatch.ResetContent();
        m_numberToMatch.AddString(u"all");
        // "all" takes index 0, so the entry for n sits at index n and the selected index can be
        // stored as the number itself: choosing "3" gives 3.
        for (int i = 1; i <= kKeywords; ++i) {
            m_numberToMatch.AddString(CString::Formatted(u"%d", i));
        }
        // -1 would leave the list with nothing selected, so a panel that was never loaded starts
        // on "all".
        if (m_nNumberToMatch == -1) {
            m_nNumberToMatch = 0;
        }
    }
    return FinishInit(true);
}

// Before initialisation only the member changes; OnInitDialog then shows it. Afterwards
// UpdateData(FALSE) also rewrites every exchanged control from its member, so the members must be
// current when this is called.
void CFreeFormTextWindow::SetQuestionID(const CString& id) {
    m_strQuestionId = id;
    if (m_bInitialised && IsWindow(m_hWnd)) {
        ShowQuestionId();
        UpdateData(FALSE);
    }
}

// Reads each edit by selecting its whole text, taking the selection and dropping it again. Without
// a window the fields keep their last values.
void CFreeFormTextWindow::PullKeywords() {
    if (!IsWindow(m_hWnd)) {
        return;
    }
    for (int i = 0; i < kKeywords; ++i) {
        m_keywordEdits[i].SetSel(0, -1);
        m_strKeywords[i] = m_keywordEdits[i].GetSelText();
        m_keywordEdits[i].SetSel(-1, -1);
    }
}

// Pulls first, so a keyword still being typed is included. The caller's array must have room for
// kKeywords strings.
void CFreeFormTextWindow::GetKeywords(CString* out) {
    PullKeywords();
    for (int i = 0; i < kKeywords; ++i) {
        out[i] = m_strKeywords[i];
    }
}

void CFreeFormTextWindow::SetKeywords(const CString* keywords) {
    for (int i = 0; i < kKeywords; ++i) {
        m_strKeywords[i] = keywords[i];
    }
}

void CFreeFormTextWindow::Validate() {
    SetStatus(true);
}

// Writes only the keywords; the options and the number to match come from UpdateData(FALSE), which
// ExchangeData calls just before.
void CFreeFormTextWindow::UpdateControls() {
    if (!IsWindow(m_hWnd)) {
        return;
    }
    for (int i = 0; i < kKeywords; ++i) {
        m_keywordEdits[i].SetSel(0, -1);
        // With the whole text selected this replaces the old keyword instead of inserting into it;
        // FALSE keeps the replacement out of the edit's undo.
        m_keywordEdits[i].ReplaceSel(m_strKeywords[i], FALSE);
        m_keywordEdits[i].SetSel(-1, -1);
    }
    ShowFeedbackSounds(false);
    Report();
}

void CFreeFormTextWindow::OnSetFocusKeyword(UINT) {
    m_pFocusWnd = nullptr;
}

void CFreeFormTextWindow::OnKillFocusKeyword(UINT) {
    if (m_bInitialised && IsWindow(m_hWnd)) {
        // Reads all ten edits, whichever one lost the focus.
        PullKeywords();
        Report();
    }
}

// Copies the members, not the controls, so callers must have refreshed the members beforehand.
// Does nothing while the owner is missing or of another type.
void CFreeFormTextWindow::TakeOptions() {
    auto* owner = dynamic_cast<CComponentFreeFormText*>(m_pOwner);
    if (!owner) {
        return;
    }
    owner->m_bEvaluate = m_bEvaluate;
    owner->m_bStoreResponse = m_bStoreResponse;
    owner->m_bEmailResponse = m_bEmailResponse;
    owner->m_bRememberDuringSession = m_bRememberResponse;
    owner->m_bShowPrintButton = m_bShowPrintButton;
    owner->m_bCaseSensitive = m_bCaseSensitive;
    owner->m_bMatchWholeWords = m_bMatchWholeWords;
    // An index of -1, no selection, is stored as 0, which means "all".
    owner->m_nNumberToMatch = m_nNumberToMatch < 0 ? 0 : m_nNumberToMatch;
    owner->m_nMaxCharacters = m_nMaxCharacters;
}

// The id is not needed, because UpdateData(TRUE) reads all the boxes again and TakeOptions sends
// them all.
void CFreeFormTextWindow::OnOption(UINT) {
    UpdateData(TRUE);
    TakeOptions();
    Report();
}

void CFreeFormTextWindow::OnNumberToMatch() {
    UpdateData(TRUE);
    TakeOptions();
    Report();
}

// While the author types, a number goes into the question at once and anything else is left
// alone, without a message and without putting the old number back under the caret.
void CFreeFormTextWindow::OnMaxCharactersChange() {
    // Filling the box from code raises EN_CHANGE as well, so changes made before the panel is
    // ready are ignored.
    if (!m_bInitialised) {
        return;
    }
    int typed = 0;
    // The final false refuses negative numbers, which keeps the cast to UINT below from wrapping
    // round.
    if (ReadNumberBox(*this, ff::IDC_MAX_CHARACTERS, typed, false)) {
        m_nMaxCharacters = static_cast<UINT>(typed);
        if (auto* owner = dynamic_cast<CComponentFreeFormText*>(m_pOwner)) {
            owner->m_nMaxCharacters = m_nMaxCharacters;
        }
    }
    ReportStatus();
}

// Leaving the box checks it: a text that is no number gets the framework's integer message and
// the previous number back.
void CFreeFormTextWindow::OnMaxCharactersKillFocus() {
    if (!m_bInitialised || !IsWindow(m_hWnd)) {
        return;
    }
    // Starts from the last accepted number, since that is what goes back into the box when the
    // text is refused.
    auto typed = static_cast<int>(m_nMaxCharacters);
    LeaveNumberBox(*this, ff::IDC_MAX_CHARACTERS, typed, false);
    m_nMaxCharacters = static_cast<UINT>(typed);
    TakeOptions();
    Report();
}

// With toOwner set, controls are read into the members and on to the owner; otherwise the owner's
// values are loaded into the members and then shown. Both directions need a window and an owner of
// the right type.
void CFreeFormTextWindow::ExchangeData(BOOL toOwner) {
    auto* owner = dynamic_cast<CComponentFreeFormText*>(m_pOwner);
    if (!owner || !IsWindow(m_hWnd)) {
        return;
    }
    if (toOwner) {
        UpdateData(TRUE);
        owner->SetInstruction(TakeText(m_instruction));
        owner->StoreFeedbacks(TakeText(m_correctFeedback), TakeText(m_wrongFeedback));
        CString keywords[kKeywords];
        // Read from the edits again, because the focus may still be in one and its last text not
        // yet pulled.
        GetKeywords(keywords);
        for (int i = 0; i < kKeywords; ++i) {
            owner->SetKeyword(i, keywords[i]);
        }
        TakeOptions();
        TakeSharedValues(*owner);
        return;
    }
    LoadText(m_instruction, owner->GetInstruction());
    LoadText(m_correctFeedback, owner->GetStoredCorrectFeedback());
    LoadText(m_wrongFeedback, owner->GetStoredWrongFeedback());
    m_bEvaluate = owner->m_bEvaluate;
    m_bStoreResponse = owner->m_bStoreResponse;
    m_bEmailResponse = owner->m_bEmailResponse;
    m_bRememberResponse = owner->m_bRememberDuringSession;
    m_bShowPrintButton = owner->m_bShowPrintButton;
    m_bCaseSensitive = owner->m_bCaseSensitive;
    m_bMatchWholeWords = owner->m_bMatchWholeWords;
    m_nNumberToMatch = owner->m_nNumberToMatch;
    m_nMaxCharacters = owner->m_nMaxCharacters;
    CString keywords[kKeywords];
    for (int i = 0; i < kKeywords; ++i) {
        keywords[i] = owner->GetKeyword(i);
    }
    // Must come before UpdateControls, which writes the keyword edits from these fields.
    SetKeywords(keywords);
    PutSharedValues(*owner);
    SetQuestionID(owner->GetQuestionId());
    // SetQuestionID refreshes the controls only once the panel is initialised; this call covers
    // the case before that.
    UpdateData(FALSE);
    UpdateControls();
}

// Draws the panel's controls into the given device context, reading them from the live window, so
// without one nothing is drawn.
void CFreeFormTextWindow::RenderPreview(CDC* dc, const RECT& rect) {
    if (!dc || !IsWindow(m_hWnd)) {
        return;
    }
    PreviewPainter p(*this, *dc, rect);
    PreviewStatusBlock(p);
    for (CRichEditCtrlEx* edit : {&m_instruction, &m_correctFeedback, &m_wrongFeedback}) {
        p.MultiLineEdit(*edit);
    }
    for (CRichEditCtrlEx& edit : m_keywordEdits) {
        p.OptionEdit(edit);
    }
    PreviewInsetEdit(*this, *dc, ff::IDC_MAX_CHARACTERS);
    // Walks the ids from IDC_EVALUATE to IDC_WHOLE_WORDS, which relies on the option boxes having
    // consecutive ids.
    for (int id = ff::IDC_EVALUATE; id <= ff::IDC_WHOLE_WORDS; ++id) {
        p.CheckBox(id, 200);
    }
    PreviewDropList(*this, *dc, m_numberToMatch);
    PreviewHelpButtons(p);
    PreviewFeedbackSounds(p);
    p.Labels({ff::IDC_QUESTION_ID, IDC_STATUS_LABEL, ff::IDC_INSTRUCTION_LABEL, 1950, 1951, 1952, 1953, 1954,
              1955, 1956, 1957, 1958, 1959, ff::IDC_MAX_CHARACTERS_LABEL, ff::IDC_NUMBER_TO_MATCH_LABEL,
              IDC_CORRECT_FEEDBACK_LABEL, IDC_WRONG_FEEDBACK_LABEL});
}
