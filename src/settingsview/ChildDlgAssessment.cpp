/*
 * Builds the assessment settings page and connects it to an AssessmentPresenter for the open
 * course. A table lays out the controls, a second supplies their captions and a third pairs the
 * spin buttons with the number fields whose ranges they take. OnInitDialog sets captions and
 * ranges, then creates the presenter, installs its callbacks, binds the controls, applies defaults
 * and shows the state, in that order. After that, ordinary edits are left to the bindings in
 * CSettingsPage, and just two push buttons are handled here. Changes that concern other pages or
 * the import view leave through the presenter's callbacks.
 */
#include "settingsview/ChildDlgAssessment.h"

#include "document/DocumentViews.h"
#include "document/KestrovaDoc.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/DefaultFeedbackEdit.h"
#include "settingsview/SettingsIds.h"
#include "settingsview/SettingsViewServices.h"
#include "settingsview/presenters/AssessmentPresenter.h"
#include "settingsview/presenters/InteractivityPresenter.h"

using namespace kv::settings;
using AS = AssessmentPresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// UDS_SETBUDDYINT makes a spin write its position into its number field as text, UDS_ALIGNRIGHT
// places it against the field's right edge, and UDS_ARROWKEYS lets the up and down keys step the
// value. Inserting a control between a field and its spin in the table would make the spin drive
// the wrong window.
constexpr DWORD kAssessmentSpinStyle = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
// ES_NUMBER keeps letters and a minus sign from being typed but sets no upper limit. The spin's
// range bounds the arrows, not the digits a user types.
constexpr DWORD kNumberField = ES_NUMBER | WS_TABSTOP;
// Each spin follows its field in the table (UDS_AUTOBUDDY takes the control before it).
const DlgItem kAssessmentItems[] = {
    {DlgItemKind::LText, IDC_AS_INTRO, "", 10, 8, 404, 8},
    {DlgItemKind::AutoCheckBox, IDC_AS_ASSESSMENT, "", 20, 22, 300, 10, WS_TABSTOP},
    {DlgItemKind::EditText, IDC_AS_ATTEMPTS, "", 30, 38, 30, 12, kNumberField},
    {DlgItemKind::Control, IDC_AS_ATTEMPTS_SPIN, "", 60, 38, 10, 12, kAssessmentSpinStyle, 0,
     "msctls_updown32"},
    {DlgItemKind::LText, IDC_AS_ATTEMPTS_LABEL, "", 76, 40, 300, 8},
    {DlgItemKind::AutoCheckBox, IDC_AS_SHOW_ANSWER, "", 30, 56, 330, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_AS_FEEDBACK, "", 30, 72, 160, 10, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_AS_EDIT_FEEDBACK, "", 200, 70, 90, 14, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_AS_AUTO_FEEDBACK, "", 40, 88, 330, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_AS_TIME_LIMIT, "", 30, 106, 160, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_AS_SHOW_TIMER, "", 40, 120, 160, 10, WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_AS_EACH_QUESTION, "", 40, 136, 100, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_AS_ALL_QUESTIONS, "", 40, 152, 100, 10},
    {DlgItemKind::EditText, IDC_AS_EACH_SECONDS, "", 145, 134, 34, 12, kNumberField | WS_GROUP},
    {DlgItemKind::Control, IDC_AS_EACH_SPIN, "", 179, 134, 10, 12, kAssessmentSpinStyle, 0,
     "msctls_updown32"},
    {DlgItemKind::LText, IDC_AS_EACH_UNIT, "", 195, 136, 60, 8},
    {DlgItemKind::EditText, IDC_AS_ALL_SECONDS, "", 145, 150, 34, 12, kNumberField},
    {DlgItemKind::Control, IDC_AS_ALL_SPIN, "", 179, 150, 10, 12, kAssessmentSpinStyle, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_AS_ALL_UNIT, "", 195, 152, 60, 8},
    {DlgItemKind::AutoCheckBox, IDC_AS_POOL, "", 30, 170, 384, 10, WS_TABSTOP},
    {DlgItemKind::EditText, IDC_AS_POOL_COUNT, "", 40, 184, 34, 12, kNumberField},
    {DlgItemKind::Control, IDC_AS_POOL_SPIN, "", 74, 184, 10, 12, kAssessmentSpinStyle, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_AS_POOL_UNIT, "", 90, 186, 60, 8},
    {DlgItemKind::AutoCheckBox, IDC_AS_PASS_MARK, "", 20, 204, 160, 10, WS_TABSTOP},
    {DlgItemKind::EditText, IDC_AS_PASS_MARK_VALUE, "", 185, 202, 30, 12, kNumberField},
    {DlgItemKind::Control, IDC_AS_PASS_MARK_SPIN, "", 215, 202, 10, 12, kAssessmentSpinStyle, 0,
     "msctls_updown32"},
    {DlgItemKind::LText, IDC_AS_PASS_MARK_UNIT, "", 231, 204, 20, 8},
    {DlgItemKind::LText, IDC_AS_EVALUATE_TEXT, "", 30, 224, 384, 8},
    {DlgItemKind::AutoCheckBox, IDC_AS_EVALUATE, "", 30, 238, 140, 10, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_AS_EVALUATE_HELP, "?", 175, 236, 14, 14, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_AS_AUTO_EVALUATE, "", 40, 254, 330, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_AS_RANDOM_QUESTIONS, "", 30, 272, 330, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_AS_RANDOM_OPTIONS, "", 30, 286, 330, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_AS_DISABLE_TEXT, "", 30, 304, 384, 16},
    {DlgItemKind::AutoCheckBox, IDC_AS_DISABLE_NEXT, "", 40, 322, 110, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_AS_DISABLE_BACK, "", 155, 322, 110, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_AS_DISABLE_MENU, "", 270, 322, 110, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_AS_PRINTER_FRIENDLY, "", 20, 344, 394, 10, WS_TABSTOP},
};
} // namespace

// WS_GROUP on the 'For each question' radio button opens a group and WS_GROUP on the seconds field
// after 'For all questions' ends it, so the two radio buttons clear each other and nothing else.
// Moving either row, or dropping a WS_GROUP, changes which buttons belong together.
KV_DIALOG_TEMPLATE(IDD_PAGE_ASSESSMENT, nullptr, WS_CHILD | WS_BORDER | DS_SETFONT, 120, 1, 424, 362,
                   "MS Sans Serif", 8, kAssessmentItems);

namespace {
// Texts are matched to controls by id. The number fields, their spins and the 'Evaluate' help
// button have no row, since they take no caption from here.
const PageCaption kAssessmentCaptions[] = {
    {IDC_AS_INTRO,
     u"If the last topic is designed as an assessment then Kestrova can offer various options:"},
    {IDC_AS_ASSESSMENT, u"Last topic, or the linear course, is the assessment"},
    {IDC_AS_ATTEMPTS_LABEL, u"Number of attempts allowable per question (zero for no limit)"},
    {IDC_AS_SHOW_ANSWER, u"Show correct answer after question attempt (if answered incorrectly)"},
    {IDC_AS_FEEDBACK, u"Provide feedback for each question"},
    {IDC_AS_EDIT_FEEDBACK, u"Edit default feedback..."},
    {IDC_AS_AUTO_FEEDBACK, u"Automatically progress after click on feedback's 'OK' button"},
    {IDC_AS_TIME_LIMIT, u"Set a time limit"},
    {IDC_AS_SHOW_TIMER, u"Show timer"},
    {IDC_AS_EACH_QUESTION, u"For each question"},
    {IDC_AS_ALL_QUESTIONS, u"For all questions"},
    {IDC_AS_EACH_UNIT, u"seconds"},
    {IDC_AS_ALL_UNIT, u"seconds"},
    {IDC_AS_POOL, u"Set the number of questions to present from the total pool of questions"},
    {IDC_AS_POOL_UNIT, u"questions"},
    {IDC_AS_PASS_MARK, u"Set a percentage pass mark"},
    {IDC_AS_PASS_MARK_UNIT, u"%"},
    {IDC_AS_EVALUATE_TEXT, u"Question attempts can be evaluated when the user clicks an 'Evaluate' button."},
    {IDC_AS_EVALUATE, u"Include 'Evaluate' button"},
    {IDC_AS_AUTO_EVALUATE, u"Automatically progress after click on 'Evaluate' button"},
    {IDC_AS_RANDOM_QUESTIONS, u"Present questions in random order"},
    {IDC_AS_RANDOM_OPTIONS, u"Present multiple choice question options in random order"},
    {IDC_AS_DISABLE_TEXT,
     u"Disable one or more navigation controls to prevent users from continuing without attempting any questions."},
    {IDC_AS_DISABLE_NEXT, u"Disable 'Next' button"},
    {IDC_AS_DISABLE_BACK, u"Disable 'Back' button"},
    {IDC_AS_DISABLE_MENU, u"Disable 'Menu' button"},
    {IDC_AS_PRINTER_FRIENDLY, u"Final performance screen 'print' button creates printer-friendly version."},
};

// Each number field's spin, which takes the field's range.
struct FieldSpin {
    // The dialog id of the spin control.
    int spin;
    // The presenter's number field whose limits the spin takes; this is a presenter value, not a
    // dialog id.
    AS::Control field;
};
// A new number field with a spin needs a row here as well as rows in the control table and the
// bindings; without it the spin keeps the control's default range.
const FieldSpin kFieldSpins[] = {
    {IDC_AS_ATTEMPTS_SPIN, AS::kAttempts},       {IDC_AS_EACH_SPIN, AS::kEachSeconds},
    {IDC_AS_ALL_SPIN, AS::kAllSeconds},          {IDC_AS_POOL_SPIN, AS::kPoolCount},
    {IDC_AS_PASS_MARK_SPIN, AS::kPassMarkValue},
};
using B = CSettingsPage;
} // namespace

// These two buttons open something rather than change a setting of the presenter. The other
// notifications go on to CSettingsPage.
BEGIN_MESSAGE_MAP(CChildDlgAssessment, CSettingsPage)
ON_BN_CLICKED(IDC_AS_EDIT_FEEDBACK, &CChildDlgAssessment::OnEditFeedback)
ON_BN_CLICKED(IDC_AS_EVALUATE_HELP, &CChildDlgAssessment::OnEvaluateHelp)
END_MESSAGE_MAP()

CChildDlgAssessment::CChildDlgAssessment(CWnd* view) : CSettingsPage(IDD_PAGE_ASSESSMENT, view) {}

// The cast is unchecked and relies on OnInitDialog installing no other presenter type. It gives
// null while the page has no presenter.
AssessmentPresenter* CChildDlgAssessment::Assessment() const {
    return static_cast<AssessmentPresenter*>(Presenter());
}

// Runs in two stages: captions and spin ranges need no course, while the presenter and its
// bindings do. Without a course the page still opens, but stays unbound.
BOOL CChildDlgAssessment::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    SetCaptions(kAssessmentCaptions);
    // Range is a static function, so the limits can be set before a presenter exists. Setting them
    // ahead of ShowState also means the spins have their final ranges by the time values are
    // shown.
    for (const FieldSpin& spin : kFieldSpins) {
        int low = 0;
        int high = 0;
        // Fills low and high in place; the zeros above are just starting values. For the row with
        // IDC_AS_POOL_SPIN, for example, the limits asked for are those of kPoolCount.
        AssessmentPresenter::Range(spin.field, low, high);
        static_cast<CSpinButtonCtrl*>(GetDlgItem(spin.spin))->SetRange32(low, high);
    }
    CKestrovaDoc* course = Course();
    if (!course) {
        return TRUE;
    }
    auto presenter = std::make_unique<AssessmentPresenter>(*course);
    // A change to the buttons touches two other pages: the navigation buttons and the
    // interactivity settings, so both are refreshed. The lambda captures the page, which must
    // therefore outlive the presenter.
    presenter->buttonsChanged = [this] {
        SettingsViewOf(this).RefreshButtons();
        SettingsViewOf(this).RefreshInteractivity();
    };
    presenter->managementChanged = [this] { SettingsViewOf(this).RefreshManagement(); };
    // Captures nothing, because the import view is reached through the application-wide document
    // views and not through the settings view.
    presenter->importChanged = [] { kv::GetDocumentViews().UpdateImportView(); };
    // Short names to keep the binding table readable. Note that text stands for Bound::Number, not
    // Bound::Text: the edit fields on this page hold numbers.
    const B::Bound button = B::Bound::Button;
    const B::Bound text = B::Bound::Number;
    const B::Bound other = B::Bound::Other;
    // Each row ties a dialog id to a presenter field and says how its value is carried. Both
    // 'seconds' labels share kSecondsUnit, so they cannot be given different states, whereas the
    // spins have fields of their own, separate from the number fields beside them. Spins, labels
    // and push buttons are bound as Other because they carry no value of their own to the
    // presenter.
    SetPresenter(std::move(presenter), {{IDC_AS_ASSESSMENT, AS::kAssessment, button},
                                        {IDC_AS_ATTEMPTS_LABEL, AS::kAttemptsLabel, other},
                                        {IDC_AS_ATTEMPTS, AS::kAttempts, text},
                                        {IDC_AS_ATTEMPTS_SPIN, AS::kAttemptsSpin, other},
                                        {IDC_AS_SHOW_ANSWER, AS::kShowAnswer, button},
                                        {IDC_AS_FEEDBACK, AS::kFeedback, button},
                                        {IDC_AS_EDIT_FEEDBACK, AS::kEditFeedback, other},
                                        {IDC_AS_AUTO_FEEDBACK, AS::kAutoAfterFeedback, button},
                                        {IDC_AS_TIME_LIMIT, AS::kTimeLimit, button},
                                        {IDC_AS_SHOW_TIMER, AS::kShowTimer, button},
                                        {IDC_AS_EACH_QUESTION, AS::kEachQuestion, button},
                                        {IDC_AS_EACH_SECONDS, AS::kEachSeconds, text},
                                        {IDC_AS_EACH_SPIN, AS::kEachSpin, other},
                                        {IDC_AS_EACH_UNIT, AS::kSecondsUnit, other},
                                        {IDC_AS_ALL_QUESTIONS, AS::kAllQuestions, button},
                                        {IDC_AS_ALL_SECONDS, AS::kAllSeconds, text},
                                        {IDC_AS_ALL_SPIN, AS::kAllSpin, other},
                                        {IDC_AS_ALL_UNIT, AS::kSecondsUnit, other},
                                        {IDC_AS_POOL, AS::kPool, button},
                                        {IDC_AS_POOL_COUNT, AS::kPoolCount, text},
                                        {IDC_AS_POOL_SPIN, AS::kPoolSpin, other},
                                        {IDC_AS_POOL_UNIT, AS::kQuestionsUnit, other},
                                        {IDC_AS_PASS_MARK, AS::kPassMark, button},
                                        {IDC_AS_PASS_MARK_VALUE, AS::kPassMarkValue, text},
                                        {IDC_AS_PASS_MARK_SPIN, AS::kPassMarkSpin, other},
                                        {IDC_AS_PASS_MARK_UNIT, AS::kPercentUnit, other},
                                        {IDC_AS_EVALUATE_TEXT, AS::kEvaluateText, other},
                                        {IDC_AS_EVALUATE, AS::kEvaluate, button},
                                        {IDC_AS_EVALUATE_HELP, AS::kEvaluateHelp, other},
                                        {IDC_AS_AUTO_EVALUATE, AS::kAutoAfterEvaluate, button},
                                        {IDC_AS_RANDOM_QUESTIONS, AS::kRandomQuestions, button},
                                        {IDC_AS_RANDOM_OPTIONS, AS::kRandomOptions, button},
                                        {IDC_AS_DISABLE_TEXT, AS::kDisableText, other},
                                        {IDC_AS_DISABLE_NEXT, AS::kDisableNext, button},
                                        {IDC_AS_DISABLE_BACK, AS::kDisableBack, button},
                                        {IDC_AS_DISABLE_MENU, AS::kDisableMenu, button},
                                        {IDC_AS_PRINTER_FRIENDLY, AS::kPrinterFriendly, button}});
    // Needs the presenter installed by the call above, and runs before ShowState so that the page
    // opens with the defaults already in place.
    Assessment()->SetDefaults();
    ShowState();
    return TRUE;
}

// Works on the course directly and not through the presenter, so it is the course that is tested
// here. Without one the click does nothing.
void CChildDlgAssessment::OnEditFeedback() {
    if (CKestrovaDoc* course = Course()) {
        EditDefaultFeedback(this, *course, true);
    }
}

// Needs neither a course nor a presenter. The text is a shared constant from the included headers,
// so changing it affects its other users too.
void CChildDlgAssessment::OnEvaluateHelp() {
    AfxMessageBox(CString(kEvaluateHelp), MB_OK | MB_ICONINFORMATION);
}
