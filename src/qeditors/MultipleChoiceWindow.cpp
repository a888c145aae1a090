/*
 * Runs the panel on which an author edits a question with five options, each with a correct mark,
 * a feedback text and a sound. Option and feedback texts are held in member strings: losing the
 * focus copies the boxes into them, and UpdateControls writes them back and enables what the
 * current flags allow. ExchangeData fills the members from the CComponentMultipleChoice owner, or
 * hands it the contents of the controls. Feedback per option and more than one correct answer
 * exclude each other, a rule that UpdateControls enforces. Validate judges the question box
 * together with the strings, so these have to be taken before it runs.
 */
#include "qeditors/MultipleChoiceWindow.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "qeditors/MultipleChoiceIds.h"
#include "qeditors/PanelDrawing.h"
#include "qeditors/TextPanelRules.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/QuestionText.h"

using namespace kv::qeditors;

// The entries are plain numbers that have to follow MultipleChoiceIds.h. The correct boxes need
// two ranges because 1212 to 1215 between them are option texts, and the audio boxes need two
// because 1808 is not one of them.
IMPLEMENT_DYNAMIC(CMultipleChoiceWindow, CQuestionPanel)

BEGIN_MESSAGE_MAP(CMultipleChoiceWindow, CQuestionPanel)
ON_EN_KILLFOCUS(1210, &CMultipleChoiceWindow::OnKillFocusOption)
ON_EN_KILLFOCUS(1212, &CMultipleChoiceWindow::OnKillFocusOption)
ON_EN_KILLFOCUS(1213, &CMultipleChoiceWindow::OnKillFocusOption)
ON_EN_KILLFOCUS(1214, &CMultipleChoiceWindow::OnKillFocusOption)
ON_EN_KILLFOCUS(1215, &CMultipleChoiceWindow::OnKillFocusOption)
ON_EN_KILLFOCUS(2030, &CMultipleChoiceWindow::OnKillFocusOptionFeedback)
ON_EN_KILLFOCUS(1326, &CMultipleChoiceWindow::OnKillFocusOptionFeedback)
ON_EN_KILLFOCUS(1666, &CMultipleChoiceWindow::OnKillFocusOptionFeedback)
ON_EN_KILLFOCUS(2032, &CMultipleChoiceWindow::OnKillFocusOptionFeedback)
ON_EN_KILLFOCUS(2033, &CMultipleChoiceWindow::OnKillFocusOptionFeedback)
ON_CONTROL_RANGE(BN_CLICKED, 1211, 1211, &CMultipleChoiceWindow::OnCorrectClicked)
ON_CONTROL_RANGE(BN_CLICKED, 1218, 1221, &CMultipleChoiceWindow::OnCorrectClicked)
ON_BN_CLICKED(mc::IDC_RADIO_BEHAVIOUR, &CMultipleChoiceWindow::OnRadioBehaviour)
ON_BN_CLICKED(mc::IDC_OPTION_FEEDBACK, &CMultipleChoiceWindow::OnOptionFeedbackEnable)
ON_CONTROL_RANGE(BN_CLICKED, 1804, 1807, &CMultipleChoiceWindow::OnOptionAudioEnable)
ON_CONTROL_RANGE(BN_CLICKED, 1809, 1809, &CMultipleChoiceWindow::OnOptionAudioEnable)
ON_CONTROL_RANGE(BN_CLICKED, 2055, 2074, &CMultipleChoiceWindow::OnOptionSoundButton)
END_MESSAGE_MAP()

CMultipleChoiceWindow::CMultipleChoiceWindow(CWnd* parent)
    : CQuestionPanel(IDD_MULTIPLE_CHOICE, parent, mc::IDC_CORRECT_AUDIO, IDC_NON_ASSESSABLE_HELP) {}

std::vector<CRichEditCtrlEx*> CMultipleChoiceWindow::RichEdits() {
    std::vector<CRichEditCtrlEx*> edits{&m_question, &m_correctFeedback, &m_wrongFeedback};
    for (auto& e : m_options) {
        edits.push_back(&e);
    }
    for (auto& e : m_optionFeedbackEdits) {
        edits.push_back(&e);
    }
    return edits;
}

// Returns the five option texts without their feedback boxes, so what the base class does to
// option edits does not reach the feedbacks.
std::vector<CRichEditCtrlEx*> CMultipleChoiceWindow::OptionEdits() {
    std::vector<CRichEditCtrlEx*> edits;
    for (auto& e : m_options) {
        edits.push_back(&e);
    }
    return edits;
}

void CMultipleChoiceWindow::DoDataExchange(CDataExchange* pDX) {
    CQuestionPanel::DoDataExchange(pDX);
    DDX_Control(pDX, mc::IDC_QUESTION, m_question);
    DDX_Control(pDX, IDC_CORRECT_FEEDBACK, m_correctFeedback);
    DDX_Control(pDX, IDC_WRONG_FEEDBACK, m_wrongFeedback);
    for (int i = 0; i < kOptions; ++i) {
        DDX_Control(pDX, mc::kOptionIds[i], m_options[i]);
        DDX_Control(pDX, mc::kOptionFeedbackIds[i], m_optionFeedbackEdits[i]);
        DDX_Check(pDX, mc::kCorrectIds[i], m_bCorrect[i]);
        DDX_Text(pDX, mc::kOptionSoundIds[i].path, m_optionSounds[i].path);
    }
    // The option texts, the per-option feedback flag and the sounds' on flags are not exchanged
    // here. UpdateData therefore leaves them alone, and the handlers and UpdateControls carry them
    // instead.
    DDX_Check(pDX, mc::IDC_RADIO_BEHAVIOUR, m_bRadioBehaviour);
}

BOOL CMultipleChoiceWindow::OnInitDialog() {
    InitTitle(u"Multiple Choice Question");
    // A shorter list than RichEdits gives: the option feedback boxes are left out of this
    // preparation.
    std::vector<CRichEditCtrlEx*> notifying{&m_question, &m_correctFeedback, &m_wrongFeedback};
    for (auto& e : m_options) {
        notifying.push_back(&e);
    }
    PrepareRichEdits(notifying);
    InitHelpButtons();
    InitNonAssessable();
    InitSoundBlocks();
    for (int i = 0; i < kOptions; ++i) {
        LoadSoundButtons(*this, m_optionPlay[i], mc::kOptionSoundIds[i].play, m_optionRecord[i],
                         mc::kOptionSoundIds[i].record);
        // A starting value for the path box, replaced when ExchangeData loads the owner's sound.
        m_optionSounds[i].path = kv::kBrowseRecord;
    }
    return FinishInit(true);
}

// Three conditions in turn: a question text, at least one option with text, and marks that
// CorrectOptionsComplete accepts. The question is read from its box, but the options count as last
// taken into m_strOptions, so typing shows up only after the box loses the focus.
void CMultipleChoiceWindow::Validate() {
    // Without the control the status is left as it was.
    if (!IsWindow(m_question.m_hWnd)) {
        return;
    }
    m_strQuestion = m_question.GetTextRange(0, m_question.GetTextLength());
    if (kv::IsEmptyQuestionText(m_strQuestion)) {
        return SetStatus(false);
    }
    bool anyText = false;
    for (const CString& option : m_strOptions) {
        anyText = anyText || !kv::IsEmptyQuestionText(option);
    }
    if (!anyText) {
        return SetStatus(false);
    }
    SetStatus(kv::qeditors::CorrectOptionsComplete(m_strOptions, m_bCorrect, kOptions));
}

void CMultipleChoiceWindow::UpdateControls() {
    if (!IsWindow(m_hWnd)) {
        return;
    }
    int marked = 0;
    for (int i = 0; i < kOptions; ++i) {
        // Overwrites the boxes from the strings, so text typed but not yet taken would be lost.
        // Callers depend on the focus handlers having run first.
        LoadText(m_options[i], m_strOptions[i]);
        LoadText(m_optionFeedbackEdits[i], m_strOptionFeedback[i]);
        marked += m_bCorrect[i] ? 1 : 0;
    }
    // Feedback per option is kept only with one correct answer or none. With A and C marked the
    // count is 2, the flag drops, and the common feedback boxes are enabled again below. This has
    // to be settled before any control is enabled by the flag.
    if (marked > 1) {
        m_bOptionFeedback = FALSE;
    }
    // The common feedback gives way to the options' own, so its two sounds are switched off as
    // well, before their controls are shown.
    if (m_bOptionFeedback) {
        m_correctSound.on = FALSE;
        m_wrongSound.on = FALSE;
    }
    CheckDlgButton(mc::IDC_OPTION_FEEDBACK, m_bOptionFeedback ? BST_CHECKED : BST_UNCHECKED);
    m_correctFeedback.EnableWindow(!m_bOptionFeedback);
    m_wrongFeedback.EnableWindow(!m_bOptionFeedback);
    ShowFeedbackSounds(m_bOptionFeedback != FALSE);
    for (int i = 0; i < kOptions; ++i) {
        ShowOptionSoundBlock(*this, mc::kOptionSoundIds[i], m_optionSounds[i], m_bOptionFeedback != FALSE);
        if (CWnd* label = GetDlgItem(mc::kFeedbackLabelIds[i])) {
            label->EnableWindow(m_bOptionFeedback);
        }
        m_optionFeedbackEdits[i].EnableWindow(m_bOptionFeedback);
    }
    Report();
}

// ---- handlers ----

void CMultipleChoiceWindow::OnKillFocusOption() {
    if (!m_bInitialised || !IsWindow(m_hWnd)) {
        return;
    }
    // Takes all five options whichever box lost the focus, since the handler is not told which one
    // it was.
    for (int i = 0; i < kOptions; ++i) {
        m_strOptions[i] = TakeText(m_options[i]);
    }
    Report();
}

void CMultipleChoiceWindow::OnKillFocusOptionFeedback() {
    // Before initialisation is done the boxes may not yet hold the stored texts, and taking them
    // would overwrite the strings.
    if (!m_bInitialised || !IsWindow(m_hWnd)) {
        return;
    }
    for (int i = 0; i < kOptions; ++i) {
        m_strOptionFeedback[i] = TakeText(m_optionFeedbackEdits[i]);
    }
    Report();
}

void CMultipleChoiceWindow::OnCorrectClicked(UINT) {
    // Reads the clicked mark into m_bCorrect before anything uses it.
    UpdateData(TRUE);
    if (m_bInitialised) {
        if (auto* owner = dynamic_cast<CComponentMultipleChoice*>(m_pOwner)) {
            owner->StoreChoices(m_strOptions, m_bCorrect);
        }
        // A second mark can end feedback per option, so the controls are set again and not just
        // the status.
        UpdateControls();
    }
    Report();
}

void CMultipleChoiceWindow::OnRadioBehaviour() {
    UpdateData(TRUE);
    if (m_bInitialised) {
        if (auto* owner = dynamic_cast<CComponentMultipleChoice*>(m_pOwner)) {
            // The owner learns of the new behaviour at once; the marks already set are not changed
            // here.
            owner->SetOneAnswer(m_bRadioBehaviour);
        }
    }
    Report();
}

void CMultipleChoiceWindow::OnOptionFeedbackEnable() {
    // Read straight from the box because DoDataExchange does not cover this flag. UpdateControls
    // may clear it again at once: with B and D both marked, the tick disappears.
    m_bOptionFeedback = IsDlgButtonChecked(mc::IDC_OPTION_FEEDBACK) == BST_CHECKED ? TRUE : FALSE;
    UpdateControls();
}

void CMultipleChoiceWindow::OnOptionAudioEnable(UINT id) {
    for (int i = 0; i < kOptions; ++i) {
        if (mc::kOptionSoundIds[i].audio == static_cast<int>(id)) {
            // The flag has to be taken before UpdateControls, which shows the sound block from it.
            m_optionSounds[i].on = IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED ? TRUE : FALSE;
        }
    }
    UpdateControls();
}

// The range also contains the path boxes' ids, which match none of the branches. Browsing and
// recording change the path through the reference, and the path box is refreshed only when they
// report success.
void CMultipleChoiceWindow::OnOptionSoundButton(UINT id) {
    for (int i = 0; i < kOptions; ++i) {
        const OptionSoundIds& ids = mc::kOptionSoundIds[i];
        OptionSound& sound = m_optionSounds[i];
        if (ids.play == static_cast<int>(id)) {
            m_player.Toggle(sound.path);
        } else if (ids.browse == static_cast<int>(id) && BrowseForSound(sound.path)) {
            UpdateData(FALSE);
        } else if (ids.record == static_cast<int>(id) &&
                   RecordSound(sound.path, m_strRecordingFolder, m_player.m_sink)) {
            UpdateData(FALSE);
        }
    }
}

// ---- the object's exchange ----

void CMultipleChoiceWindow::ExchangeData(BOOL toOwner) {
    auto* owner = dynamic_cast<CComponentMultipleChoice*>(m_pOwner);
    if (!owner || !IsWindow(m_hWnd)) {
        return;
    }
    if (toOwner) {
        // Fetches the marks, the sound paths and the radio flag; the texts are taken from their
        // boxes one by one below.
        UpdateData(TRUE);
        owner->SetQuestionText(TakeText(m_question));
        CString texts[kOptions];
        for (int i = 0; i < kOptions; ++i) {
            // Taken from the box and not from m_strOptions, so an option still being edited is
            // stored as it stands.
            texts[i] = TakeRtf(m_options[i]);
            owner->SetOptionFeedback(i, TakeText(m_optionFeedbackEdits[i]));
            // The owner's present path is read as an argument before SetOptionSound replaces it.
            owner->SetOptionSound(i, m_optionSounds[i].on,
                                  StoredSoundPath(m_optionSounds[i].path, owner->GetOptionSound(i)));
        }
        owner->StoreChoices(texts, m_bCorrect);
        owner->SetCorrectFeedback(TakeText(m_correctFeedback));
        owner->SetWrongFeedback(TakeText(m_wrongFeedback));
        TakeSharedValues(*owner);
        owner->SetFeedbackPerOption(m_bOptionFeedback);
        owner->SetOneAnswer(m_bRadioBehaviour);
        return;
    }
    LoadText(m_question, owner->GetQuestionText());
    for (int i = 0; i < kOptions; ++i) {
        // Only the strings are filled here; UpdateControls at the end puts them into the boxes.
        m_strOptions[i] = owner->GetStoredOption(i);
        m_bCorrect[i] = owner->GetStoredCorrect(i);
        m_strOptionFeedback[i] = owner->GetOptionFeedback(i);
        m_optionSounds[i] = {owner->GetOptionSoundOn(i), owner->GetOptionSound(i)};
    }
    LoadText(m_correctFeedback, owner->GetCorrectFeedback());
    LoadText(m_wrongFeedback, owner->GetWrongFeedback());
    PutSharedValues(*owner);
    m_bOptionFeedback = owner->GetFeedbackPerOption();
    m_bRadioBehaviour = owner->GetOneAnswer();
    // Has to follow the loading of the members, as it writes marks, paths and the radio flag to
    // the controls. UpdateControls comes last and may still drop feedback per option when several
    // answers are marked; that changes the panel's flag, not the owner's.
    UpdateData(FALSE);
    UpdateControls();
}

// ---- preview ----

void CMultipleChoiceWindow::RenderPreview(CDC* dc, const RECT& rect) {
    if (!dc || !IsWindow(m_hWnd)) {
        return;
    }
    PreviewPainter p(*this, *dc, rect);
    PreviewStatusBlock(p);
    p.MultiLineEdit(m_question);
    p.MultiLineEdit(m_correctFeedback);
    p.MultiLineEdit(m_wrongFeedback);
    for (int i = 0; i < kOptions; ++i) {
        p.OptionEdit(m_options[i]);
        p.CheckBox(mc::kCorrectIds[i]);
    }
    p.CheckBox(mc::IDC_RADIO_BEHAVIOUR, 350);
    PreviewHelpButtons(p);
    PreviewFeedbackSounds(p);
    p.CheckBox(mc::IDC_OPTION_FEEDBACK, 200);
    for (auto& edit : m_optionFeedbackEdits) {
        p.OptionEdit(edit);
    }
    // The sound controls of all five options are drawn, whether or not their sounds are on.
    for (const OptionSoundIds& ids : mc::kOptionSoundIds) {
        p.CheckBox(ids.audio, 200);
        p.BitmapButton(ids.play, IDB_PLAY);
        p.PlainEdit(ids.path);
        p.PushButton(ids.browse);
        p.BitmapButton(ids.record, IDB_RECORD);
    }
    // The first five numbers repeat kFeedbackLabelIds and 1942 to 1946 repeat kOptionLabelIds, so
    // a changed label id has to be changed here too.
    p.Labels({2075, 2076, 2079, 2078, 2077, IDC_STATUS_LABEL, IDC_QUESTION_LABEL, IDC_CORRECT_HEADING, 1942,
              1943, 1944, 1945, 1946, IDC_CORRECT_FEEDBACK_LABEL, IDC_WRONG_FEEDBACK_LABEL});
}
