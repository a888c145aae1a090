/*
 * Runs the Likert slider panel and keeps its CComponentLikert owner in step while the author
 * edits. Most handlers follow one path: read the control into a member, send the member to the
 * owner, then refresh the status or the view where needed. The word list is the exception: it is
 * stored in its member on losing focus and handed over by ExchangeData(TRUE). ExchangeData loads
 * or stores the whole set, and after a load RefreshView and UpdateControls together show the
 * members. Two choices, numbers or words and snap or exact, decide which controls ApplyEnableRules
 * leaves enabled.
 */
#include "qeditors/LikertWindow.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/window/Paint.h"
#include "qeditors/LikertIds.h"
#include "qeditors/NumberBoxes.h"
#include "qeditors/PanelDrawing.h"
#include "qeditors/TextPanelDrawing.h"
#include "qeditors/TextPanelRules.h"
#include "questions/quiz/ComponentLikert.h"

using namespace kv::qeditors;

// Many ranges hold a single id: the range form passes the control's id to the handler, so one
// method can serve several boxes. The label boxes are a true range of two neighbouring ids.
IMPLEMENT_DYNAMIC(CLikertWindow, CQuestionPanel)

BEGIN_MESSAGE_MAP(CLikertWindow, CQuestionPanel)
ON_WM_CREATE()
ON_WM_PAINT()
ON_BN_CLICKED(lk::IDC_NON_ASSESSABLE_HELP, &CLikertWindow::OnLikertNonAssessableHelp)
ON_CONTROL_RANGE(BN_CLICKED, lk::IDC_HORIZONTAL, lk::IDC_HORIZONTAL, &CLikertWindow::OnFlag)
ON_CONTROL_RANGE(BN_CLICKED, lk::IDC_SHOW_FILL, lk::IDC_SHOW_FILL, &CLikertWindow::OnFlag)
ON_CONTROL_RANGE(BN_CLICKED, lk::IDC_SHOW_VALUE, lk::IDC_SHOW_VALUE, &CLikertWindow::OnFlag)
ON_CONTROL_RANGE(BN_CLICKED, lk::IDC_EVALUATE, lk::IDC_EVALUATE, &CLikertWindow::OnFlag)
ON_CONTROL_RANGE(EN_CHANGE, lk::IDC_START, lk::IDC_START, &CLikertWindow::OnNumberChanged)
ON_CONTROL_RANGE(EN_CHANGE, lk::IDC_END, lk::IDC_END, &CLikertWindow::OnNumberChanged)
ON_CONTROL_RANGE(EN_CHANGE, lk::IDC_CORRECT_VALUE, lk::IDC_CORRECT_VALUE, &CLikertWindow::OnNumberChanged)
ON_CONTROL_RANGE(EN_CHANGE, lk::IDC_TOLERANCE, lk::IDC_TOLERANCE, &CLikertWindow::OnNumberChanged)
ON_CONTROL_RANGE(EN_CHANGE, lk::IDC_DECIMALS, lk::IDC_DECIMALS, &CLikertWindow::OnNumberChanged)
ON_CONTROL_RANGE(EN_KILLFOCUS, lk::IDC_START, lk::IDC_START, &CLikertWindow::OnNumberKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, lk::IDC_END, lk::IDC_END, &CLikertWindow::OnNumberKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, lk::IDC_CORRECT_VALUE, lk::IDC_CORRECT_VALUE,
                 &CLikertWindow::OnNumberKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, lk::IDC_TOLERANCE, lk::IDC_TOLERANCE, &CLikertWindow::OnNumberKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, lk::IDC_DECIMALS, lk::IDC_DECIMALS, &CLikertWindow::OnNumberKillFocus)
ON_CONTROL_RANGE(EN_CHANGE, lk::IDC_START_TEXT, lk::IDC_END_TEXT, &CLikertWindow::OnLabelChanged)
ON_CONTROL_RANGE(EN_KILLFOCUS, lk::IDC_START_TEXT, lk::IDC_END_TEXT, &CLikertWindow::OnLabelChanged)
ON_EN_CHANGE(lk::IDC_MARKERS, &CLikertWindow::OnMarkersChanged)
ON_EN_KILLFOCUS(lk::IDC_MARKERS, &CLikertWindow::OnMarkersKillFocus)
ON_BN_CLICKED(lk::IDC_USE_NUMBERS, &CLikertWindow::OnUseNumbers)
ON_BN_CLICKED(lk::IDC_USE_WORDS, &CLikertWindow::OnUseWords)
ON_BN_CLICKED(lk::IDC_SNAP, &CLikertWindow::OnSnapToWhole)
ON_BN_CLICKED(lk::IDC_EXACT, &CLikertWindow::OnExactValue)
ON_EN_SETFOCUS(lk::IDC_WORD_VALUES, &CLikertWindow::OnSetFocusWordValues)
ON_EN_KILLFOCUS(lk::IDC_WORD_VALUES, &CLikertWindow::OnWordValuesKillFocus)
ON_NOTIFY_RANGE(UDN_DELTAPOS, lk::IDC_DECIMALS_SPIN, lk::IDC_DECIMALS_SPIN, &CLikertWindow::OnSpinDelta)
ON_NOTIFY_RANGE(UDN_DELTAPOS, lk::IDC_MARKERS_SPIN, lk::IDC_MARKERS_SPIN, &CLikertWindow::OnSpinDelta)
END_MESSAGE_MAP()

CLikertWindow::CLikertWindow(CWnd* parent)
    : CQuestionPanel(IDD_LIKERT, parent, lk::IDC_CORRECT_AUDIO, lk::IDC_NON_ASSESSABLE_HELP) {
    SetStatus(true);
}

// Gives nullptr when there is no owner or it is another kind of component, so every caller tests
// the result.
CComponentLikert* CLikertWindow::Owner() const {
    return dynamic_cast<CComponentLikert*>(m_pOwner);
}

// The word list box is not included; its content is plain text, taken and replaced through the
// selection.
std::vector<CRichEditCtrlEx*> CLikertWindow::RichEdits() {
    return {&m_question, &m_correctFeedback, &m_wrongFeedback};
}

// The word list text and the two radio pairs are not exchanged here. UpdateControls shows them and
// their own handlers read them back.
void CLikertWindow::DoDataExchange(CDataExchange* pDX) {
    CQuestionPanel::DoDataExchange(pDX);
    DDX_Control(pDX, lk::IDC_QUESTION, m_question);
    DDX_Control(pDX, lk::IDC_CORRECT_FEEDBACK, m_correctFeedback);
    DDX_Control(pDX, lk::IDC_WRONG_FEEDBACK, m_wrongFeedback);
    DDX_Control(pDX, lk::IDC_WORD_VALUES, m_wordValuesEdit);
    DDX_Control(pDX, lk::IDC_DECIMALS_SPIN, m_decimalsSpin);
    DDX_Control(pDX, lk::IDC_MARKERS_SPIN, m_markersSpin);
    DDX_Check(pDX, lk::IDC_HORIZONTAL, m_bHorizontal);
    DDX_Check(pDX, lk::IDC_SHOW_FILL, m_bShowFill);
    DDX_Check(pDX, lk::IDC_SHOW_VALUE, m_bShowValue);
    DDX_Check(pDX, lk::IDC_EVALUATE, m_bEvaluate);
    DDX_Text(pDX, lk::IDC_START, m_nStart);
    DDX_Text(pDX, lk::IDC_END, m_nEnd);
    DDX_Text(pDX, lk::IDC_CORRECT_VALUE, m_nCorrectValue);
    DDX_Text(pDX, lk::IDC_TOLERANCE, m_nTolerance);
    DDX_Text(pDX, lk::IDC_MARKERS, m_nMarkers);
    DDX_Text(pDX, lk::IDC_DECIMALS, m_nDecimals);
    DDX_Text(pDX, lk::IDC_START_TEXT, m_strStartLabel);
    DDX_Text(pDX, lk::IDC_END_TEXT, m_strEndLabel);
}

// Overwrites every exchanged box with its member, so a number or label must already be in its
// member or the typed text is lost.
void CLikertWindow::RefreshView() {
    if (IsWindow(m_hWnd)) {
        UpdateData(FALSE);
    }
}

int CLikertWindow::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return CDialog::OnCreate(lpCreateStruct);
}

void CLikertWindow::OnPaint() {
    // Creating the paint context validates the window's update region; without it WM_PAINT would
    // be sent again and again.
    CPaintDC dc(this);
}

void CLikertWindow::OnLikertNonAssessableHelp() {
    OnNonAssessableHelp();
}

BOOL CLikertWindow::OnInitDialog() {
    InitTitle(u"Likert (slider) Question");
    if (IsWindow(m_decimalsSpin.m_hWnd)) {
        // These ranges limit the arrows only. A typed number goes through ReadNumberBox, which is
        // not given them.
        m_decimalsSpin.SetRange32(1, 10);
    }
    if (IsWindow(m_markersSpin.m_hWnd)) {
        m_markersSpin.SetRange32(2, 64);
    }
    // From here on the number and label handlers respond, including to changes that the rest of
    // the set-up makes.
    m_bInitialised = TRUE;
    PrepareRichEdits(RichEdits());
    InitHelpButtons();
    InitNonAssessable();
    InitSoundBlocks();
    return FinishInit(false);
}

// Completeness depends on the mode, the word list and the number of markers. Handlers that change
// one of these therefore end in ModeChanged, Report or ReportStatus, while those for the other
// values need not.
void CLikertWindow::Validate() {
    SetStatus(LikertComplete(m_bUseNumbers != FALSE, m_strWordValues, m_nMarkers));
}

// Enables the controls from m_bUseNumbers and m_bSnapToWhole, so it must run after either member
// changes. A control that is not there is passed over.
void CLikertWindow::ApplyEnableRules() {
    const auto enable = [this](int id, bool on) {
        if (CWnd* w = GetDlgItem(id)) {
            w->EnableWindow(on ? TRUE : FALSE);
        }
    };
    const bool numbers = m_bUseNumbers != FALSE;
    // Start, end and the snap pair apply to numbers only, and the word list is enabled exactly
    // when they are not.
    for (int id : {lk::IDC_START, lk::IDC_END, lk::IDC_SNAP, lk::IDC_EXACT}) {
        enable(id, numbers);
    }
    enable(lk::IDC_WORD_VALUES, !numbers);
    for (int id : {lk::IDC_DECIMALS, lk::IDC_DECIMALS_SPIN, lk::IDC_TOLERANCE}) {
        enable(id, m_bSnapToWhole == FALSE);
    }
}

// Adds what RefreshView does not cover: the word list, the radio pairs, the enabled states and the
// feedback sounds. It shows members only and does not read the owner.
void CLikertWindow::UpdateControls() {
    if (!IsWindow(m_hWnd)) {
        return;
    }
    CheckDlgButton(lk::IDC_HORIZONTAL, m_bHorizontal ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(lk::IDC_SHOW_FILL, m_bShowFill ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(lk::IDC_SHOW_VALUE, m_bShowValue ? BST_CHECKED : BST_UNCHECKED);
    // Selecting everything first makes the replacement cover the old list; otherwise the words
    // would be inserted into it.
    m_wordValuesEdit.SetSel(0, -1);
    m_wordValuesEdit.ReplaceSel(m_strWordValues, FALSE);
    m_wordValuesEdit.SetSel(-1, -1);
    // CheckDlgButton changes just the button it names, so both radios of a pair are set, always to
    // opposite states.
    CheckDlgButton(lk::IDC_USE_NUMBERS, m_bUseNumbers ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(lk::IDC_USE_WORDS, m_bUseNumbers ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(lk::IDC_SNAP, m_bSnapToWhole ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(lk::IDC_EXACT, m_bSnapToWhole ? BST_UNCHECKED : BST_CHECKED);
    ApplyEnableRules();
    CheckDlgButton(lk::IDC_EVALUATE, m_bEvaluate ? BST_CHECKED : BST_UNCHECKED);
    ShowFeedbackSounds(false);
    Report();
}

void CLikertWindow::OnFlag(UINT id) {
    const BOOL on = IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED ? TRUE : FALSE;
    CComponentLikert* owner = Owner();
    switch (id) {
    case lk::IDC_HORIZONTAL:
        m_bHorizontal = on;
        break;
    case lk::IDC_SHOW_FILL:
        m_bShowFill = on;
        break;
    case lk::IDC_SHOW_VALUE:
        m_bShowValue = on;
        break;
    // The evaluate box has no case of its own, so another check box routed to this handler would
    // need one or it would change m_bEvaluate.
    default:
        m_bEvaluate = on;
        break;
    }
    // All four flags are sent whichever was clicked; the other three members are already current.
    if (owner) {
        owner->SetHorizontal(m_bHorizontal);
        owner->SetShowFill(m_bShowFill);
        owner->SetShowValue(m_bShowValue);
        owner->SetEvaluate(m_bEvaluate);
    }
}

// Maps a number box to the member behind it and tells whether a minus sign is allowed, so the
// change and focus handlers can share one path. Decimals are the only number to refuse negatives,
// and they are also the fallback for an id not listed.
int* CLikertWindow::NumberOf(int id, bool& allowNegative) {
    allowNegative = true;
    switch (id) {
    case lk::IDC_START:
        return &m_nStart;
    case lk::IDC_END:
        return &m_nEnd;
    case lk::IDC_CORRECT_VALUE:
        return &m_nCorrectValue;
    case lk::IDC_TOLERANCE:
        return &m_nTolerance;
    case lk::IDC_MARKERS:
        return &m_nMarkers;
    default:
        allowNegative = false;
        return &m_nDecimals;
    }
}

// Sends one member to the owner. Its cases must match those of NumberOf, including the fallback to
// decimals, or a box would fill one value and send another. Slider values go over as float, so a
// start of 5 is sent as 5.0, while markers and decimals stay whole.
void CLikertWindow::TakeNumber(int id) {
    CComponentLikert* owner = Owner();
    if (!owner) {
        return;
    }
    switch (id) {
    case lk::IDC_START:
        owner->SetStart(static_cast<float>(m_nStart));
        break;
    case lk::IDC_END:
        owner->SetEnd(static_cast<float>(m_nEnd));
        break;
    case lk::IDC_CORRECT_VALUE:
        owner->SetCorrectValue(static_cast<float>(m_nCorrectValue));
        break;
    case lk::IDC_TOLERANCE:
        owner->SetTolerance(static_cast<float>(m_nTolerance));
        break;
    case lk::IDC_MARKERS:
        owner->SetMarkers(m_nMarkers);
        break;
    default:
        owner->SetDecimals(m_nDecimals);
        break;
    }
}

void CLikertWindow::OnNumberChanged(UINT id) {
    if (!m_bInitialised) {
        return;
    }
    bool negative = true;
    int* value = NumberOf(static_cast<int>(id), negative);
    // The number is read straight into the member, and the owner hears of it only when the read
    // succeeds. Typing "12" sends 1 and then 12; a text that is no number sends nothing.
    if (ReadNumberBox(*this, static_cast<int>(id), *value, negative)) {
        TakeNumber(static_cast<int>(id));
    }
}

void CLikertWindow::OnNumberKillFocus(UINT id) {
    if (!m_bInitialised || !IsWindow(m_hWnd)) {
        return;
    }
    bool negative = true;
    int* value = NumberOf(static_cast<int>(id), negative);
    LeaveNumberBox(*this, static_cast<int>(id), *value, negative);
    // Taken after LeaveNumberBox, which may have put the previous number back, so the owner
    // receives what the box finally shows.
    TakeNumber(static_cast<int>(id));
}

// Serves both typing and loss of focus for the two label boxes. Any text is accepted, so there is
// nothing to check on leaving.
void CLikertWindow::OnLabelChanged(UINT id) {
    if (!m_bInitialised || !IsWindow(m_hWnd)) {
        return;
    }
    const CString text = GetDlgItemText(static_cast<int>(id));
    CComponentLikert* owner = Owner();
    (id == lk::IDC_START_TEXT ? m_strStartLabel : m_strEndLabel) = text;
    if (owner) {
        owner->SetStartLabel(m_strStartLabel);
        owner->SetEndLabel(m_strEndLabel);
    }
}

void CLikertWindow::OnMarkersChanged() {
    if (!m_bInitialised) {
        return;
    }
    if (ReadNumberBox(*this, lk::IDC_MARKERS, m_nMarkers, true)) {
        TakeNumber(lk::IDC_MARKERS);
    }
    // Only the status is refreshed while typing: the box keeps what the author has typed so far.
    ReportStatus();
}

void CLikertWindow::OnMarkersKillFocus() {
    if (!m_bInitialised || !IsWindow(m_hWnd)) {
        return;
    }
    LeaveNumberBox(*this, lk::IDC_MARKERS, m_nMarkers, true);
    TakeNumber(lk::IDC_MARKERS);
    Report();
}

// Shared end of both mode handlers, which set m_bUseNumbers first because each step here depends
// on it. The status is worked out again since words and numbers are judged differently, and the
// view is refreshed last from the members.
void CLikertWindow::ModeChanged() {
    Validate();
    if (m_pOwner) {
        // Validity goes through the base pointer and so reaches any owner; the mode below is sent
        // to a CComponentLikert only.
        m_pOwner->SetValid(m_bValid, TRUE);
    }
    ApplyEnableRules();
    if (CComponentLikert* owner = Owner()) {
        owner->SetUseNumbers(m_bUseNumbers);
    }
    RefreshView();
}

void CLikertWindow::OnUseNumbers() {
    // An automatic radio button is already checked when its click arrives. If it is not, the mode
    // stays as it was and the rest is merely refreshed.
    if (IsDlgButtonChecked(lk::IDC_USE_NUMBERS) == BST_CHECKED) {
        m_bUseNumbers = TRUE;
    }
    ModeChanged();
}

void CLikertWindow::OnUseWords() {
    if (IsDlgButtonChecked(lk::IDC_USE_WORDS) == BST_CHECKED) {
        m_bUseNumbers = FALSE;
    }
    ModeChanged();
}

// Unlike the mode handlers this does not validate, because snapping plays no part in whether the
// question is complete. OnExactValue is its mirror image.
void CLikertWindow::OnSnapToWhole() {
    if (IsDlgButtonChecked(lk::IDC_SNAP) == BST_CHECKED) {
        m_bSnapToWhole = TRUE;
    }
    ApplyEnableRules();
    if (CComponentLikert* owner = Owner()) {
        owner->SetSnapToWhole(m_bSnapToWhole);
    }
    RefreshView();
}

void CLikertWindow::OnExactValue() {
    if (IsDlgButtonChecked(lk::IDC_EXACT) == BST_CHECKED) {
        m_bSnapToWhole = FALSE;
    }
    ApplyEnableRules();
    if (CComponentLikert* owner = Owner()) {
        owner->SetSnapToWhole(m_bSnapToWhole);
    }
    RefreshView();
}

void CLikertWindow::OnSetFocusWordValues() {
    m_pFocusWnd = nullptr;
}

void CLikertWindow::OnWordValuesKillFocus() {
    if (!m_bInitialised || !IsWindow(m_hWnd)) {
        return;
    }
    // Selects the whole list to read it, then drops the selection. The owner is not given the
    // words here; ExchangeData(TRUE) passes them on.
    m_wordValuesEdit.SetSel(0, -1);
    m_strWordValues = m_wordValuesEdit.GetSelText();
    m_wordValuesEdit.SetSel(-1, -1);
    Report();
}

// A result of 0 lets the spin go ahead, while any other value would cancel the step. The spin then
// writes the new position into its edit, and that box's change handler stores it.
void CLikertWindow::OnSpinDelta(UINT, NMHDR*, LRESULT* pResult) {
    *pResult = 0;
}

// Storing sends the members and the rich texts to the owner and returns; loading fills every
// member before any of the exchanged boxes is written.
void CLikertWindow::ExchangeData(BOOL toOwner) {
    CComponentLikert* owner = Owner();
    if (!owner || !IsWindow(m_hWnd)) {
        return;
    }
    if (toOwner) {
        // The handlers keep the members current; the word list is taken from its box as it stands.
        owner->SetQuestionText(TakeText(m_question));
        owner->SetCorrectFeedback(TakeText(m_correctFeedback));
        owner->SetWrongFeedback(TakeText(m_wrongFeedback));
        owner->SetHorizontal(m_bHorizontal);
        owner->SetShowFill(m_bShowFill);
        owner->SetShowValue(m_bShowValue);
        owner->SetUseNumbers(m_bUseNumbers);
        owner->SetSnapToWhole(m_bSnapToWhole);
        owner->SetEvaluate(m_bEvaluate);
        owner->SetStart(static_cast<float>(m_nStart));
        owner->SetEnd(static_cast<float>(m_nEnd));
        owner->SetCorrectValue(static_cast<float>(m_nCorrectValue));
        owner->SetTolerance(static_cast<float>(m_nTolerance));
        owner->SetDecimals(m_nDecimals);
        owner->SetMarkers(m_nMarkers);
        owner->SetStartLabel(m_strStartLabel);
        owner->SetEndLabel(m_strEndLabel);
        // The box may still have the focus, in which case m_strWordValues would lag behind it.
        m_wordValuesEdit.SetSel(0, -1);
        owner->SetWordValues(m_wordValuesEdit.GetSelText());
        m_wordValuesEdit.SetSel(-1, -1);
        TakeSharedValues(*owner);
        return;
    }
    LoadText(m_question, owner->GetQuestionText());
    LoadText(m_correctFeedback, owner->GetCorrectFeedback());
    LoadText(m_wrongFeedback, owner->GetWrongFeedback());
    m_bHorizontal = owner->GetHorizontal();
    m_bShowFill = owner->GetShowFill();
    m_bShowValue = owner->GetShowValue();
    m_bUseNumbers = owner->GetUseNumbers();
    m_bSnapToWhole = owner->GetSnapToWhole();
    m_bEvaluate = owner->GetEvaluate();
    // The owner keeps these as fractional values but the boxes edit whole numbers, so they are
    // converted on loading.
    m_nStart = WholeNumber(owner->GetStart());
    m_nEnd = WholeNumber(owner->GetEnd());
    m_nCorrectValue = WholeNumber(owner->GetCorrectValue());
    m_nTolerance = WholeNumber(owner->GetTolerance());
    // A negative number of decimals is shown as 0, in line with the box refusing negatives: -1
    // loads as 0.
    m_nDecimals = owner->GetDecimals() < 0 ? 0 : owner->GetDecimals();
    m_nMarkers = owner->GetMarkers();
    m_strStartLabel = owner->GetStartLabel();
    m_strEndLabel = owner->GetEndLabel();
    m_strWordValues = owner->GetWordValues();
    PutSharedValues(*owner);
    // Must follow the last load above. Writing the boxes raises EN_CHANGE, and the handlers send
    // members back to the owner; OnLabelChanged, for one, sends both labels, so a label not yet
    // loaded would overwrite the owner's.
    RefreshView();
    UpdateControls();
}

// Draws the controls one by one into the given device context. A control added to the template
// must be added here as well to appear in the preview.
void CLikertWindow::RenderPreview(CDC* dc, const RECT& rect) {
    if (!dc || !IsWindow(m_hWnd)) {
        return;
    }
    PreviewPainter p(*this, *dc, rect);
    PreviewStatusBlock(p);
    for (CRichEditCtrlEx* edit : {&m_question, &m_correctFeedback, &m_wrongFeedback}) {
        p.MultiLineEdit(*edit);
    }
    for (int id : {lk::IDC_HORIZONTAL, lk::IDC_SHOW_FILL, lk::IDC_SHOW_VALUE}) {
        p.CheckBox(id, 350);
    }
    p.Radio(lk::IDC_USE_NUMBERS, 350);
    for (int id : {lk::IDC_START, lk::IDC_END, lk::IDC_START_TEXT, lk::IDC_END_TEXT}) {
        PreviewInsetEdit(*this, *dc, id);
    }
    p.Radio(lk::IDC_SNAP, 350);
    p.CheckBox(lk::IDC_EVALUATE, 350);
    p.Radio(lk::IDC_EXACT, 350);
    for (int id : {lk::IDC_CORRECT_VALUE, lk::IDC_DECIMALS, lk::IDC_TOLERANCE}) {
        PreviewInsetEdit(*this, *dc, id);
    }
    p.Radio(lk::IDC_USE_WORDS, 350);
    // The word list is a rich edit but is drawn like the single-row number boxes, since it is only
    // one row high.
    PreviewInsetEdit(*this, *dc, lk::IDC_WORD_VALUES);
    PreviewSpinButton(*this, *dc, lk::IDC_DECIMALS_SPIN);
    PreviewInsetEdit(*this, *dc, lk::IDC_MARKERS);
    PreviewSpinButton(*this, *dc, lk::IDC_MARKERS_SPIN);
    p.BitmapButton(IDC_STATUS_HELP, IDB_HELP_BUTTON);
    p.BitmapButton(lk::IDC_NON_ASSESSABLE_HELP, IDB_HELP_BUTTON);
    PreviewFeedbackSounds(p);
    p.Labels({IDC_STATUS_LABEL, IDC_QUESTION_LABEL, lk::IDC_MARKERS_LABEL, lk::IDC_LABELS_LABEL,
              lk::IDC_START_LABEL, lk::IDC_END_LABEL, lk::IDC_START_TEXT_LABEL, lk::IDC_END_TEXT_LABEL,
              lk::IDC_CORRECT_VALUE_LABEL, lk::IDC_DECIMALS_LABEL, lk::IDC_TOLERANCE_LABEL,
              IDC_CORRECT_FEEDBACK_LABEL, IDC_WRONG_FEEDBACK_LABEL});
}
