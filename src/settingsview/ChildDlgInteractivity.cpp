/*
 * Builds the page that sets how questions respond to an attempt and binds its controls to an
 * InteractivityPresenter made for the course. OnInitDialog sets the spin range and the toggle
 * pictures before it looks for a course, so these are in place even without one. When the
 * presenter calls buttonsChanged, the page has the settings view refresh its buttons and then the
 * assessment. The two push buttons are handled by the page itself: one opens the feedback editor
 * on the course, the other shows a fixed help text.
 */
#include "settingsview/ChildDlgInteractivity.h"

#include "document/KestrovaDoc.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/DefaultFeedbackEdit.h"
#include "settingsview/SettingsIds.h"
#include "settingsview/SettingsViewServices.h"
#include "settingsview/presenters/InteractivityPresenter.h"

using namespace kv::settings;
using I = InteractivityPresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// UDS_AUTOBUDDY takes the control just before the spin as its buddy, so the attempts edit box has
// to stay directly above it in the table. UDS_SETBUDDYINT then writes the number into that box
// when an arrow is used.
constexpr DWORD kAttemptsSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
// The toggle styles rely on consecutive ids. Style r, counted from 0, has its radio button at y =
// 222 + 16r and pictures 2r and 2r + 1 at y = 220 + 16r. Aero is r = 3, so its button is at 270
// and pictures 6 and 7 are at 268. WS_GROUP on the first radio button joins the five into one
// group.
const DlgItem kInteractivityItems[] = {
    {DlgItemKind::LText, IDC_IA_RESPONSE_TEXT, "", 10, 8, 480, 8},
    {DlgItemKind::EditText, IDC_IA_ATTEMPTS, "", 20, 22, 30, 12, ES_NUMBER | WS_TABSTOP},
    {DlgItemKind::Control, IDC_IA_ATTEMPTS_SPIN, "", 50, 22, 10, 12, kAttemptsSpin, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_IA_ATTEMPTS_LABEL, "", 66, 24, 300, 8},
    {DlgItemKind::AutoCheckBox, IDC_IA_SHOW_ANSWER, "", 20, 40, 300, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_IA_FEEDBACK_TEXT, "", 10, 62, 480, 8},
    {DlgItemKind::AutoCheckBox, IDC_IA_FEEDBACK, "", 20, 76, 160, 10, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_IA_EDIT_FEEDBACK, "", 190, 74, 90, 14, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_IA_AUTO_FEEDBACK, "", 20, 94, 330, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_IA_NEXT_TEXT, "", 10, 116, 480, 8},
    {DlgItemKind::AutoCheckBox, IDC_IA_DISABLE_NEXT, "", 20, 130, 160, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_IA_EVALUATE_TEXT, "", 10, 152, 480, 8},
    {DlgItemKind::AutoCheckBox, IDC_IA_EVALUATE, "", 20, 166, 140, 10, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_IA_EVALUATE_HELP, "?", 165, 164, 14, 14, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_IA_AUTO_EVALUATE, "", 20, 184, 330, 10, WS_TABSTOP},
    {DlgItemKind::GroupBox, IDC_IA_TOGGLE_GROUP, "", 10, 206, 300, 100},
    {DlgItemKind::AutoRadioButton, IDC_IA_CHECKMARK, "", 20, 222, 80, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_IA_CHECKMARK + 1, "", 20, 238, 80, 10},
    {DlgItemKind::AutoRadioButton, IDC_IA_CHECKMARK + 2, "", 20, 254, 80, 10},
    {DlgItemKind::AutoRadioButton, IDC_IA_CHECKMARK + 3, "", 20, 270, 80, 10},
    {DlgItemKind::AutoRadioButton, IDC_IA_CHECKMARK + 4, "", 20, 286, 80, 10},
    {DlgItemKind::Control, IDC_IA_TOGGLE_PICTURE_FIRST, "", 110, 220, 12, 12, SS_BITMAP, 0, "STATIC"},
    {DlgItemKind::Control, IDC_IA_TOGGLE_PICTURE_FIRST + 1, "", 130, 220, 12, 12, SS_BITMAP, 0, "STATIC"},
    {DlgItemKind::Control, IDC_IA_TOGGLE_PICTURE_FIRST + 2, "", 110, 236, 12, 12, SS_BITMAP, 0, "STATIC"},
    {DlgItemKind::Control, IDC_IA_TOGGLE_PICTURE_FIRST + 3, "", 130, 236, 12, 12, SS_BITMAP, 0, "STATIC"},
    {DlgItemKind::Control, IDC_IA_TOGGLE_PICTURE_FIRST + 4, "", 110, 252, 12, 12, SS_BITMAP, 0, "STATIC"},
    {DlgItemKind::Control, IDC_IA_TOGGLE_PICTURE_FIRST + 5, "", 130, 252, 12, 12, SS_BITMAP, 0, "STATIC"},
    {DlgItemKind::Control, IDC_IA_TOGGLE_PICTURE_FIRST + 6, "", 110, 268, 12, 12, SS_BITMAP, 0, "STATIC"},
    {DlgItemKind::Control, IDC_IA_TOGGLE_PICTURE_FIRST + 7, "", 130, 268, 12, 12, SS_BITMAP, 0, "STATIC"},
    {DlgItemKind::Control, IDC_IA_TOGGLE_PICTURE_FIRST + 8, "", 110, 284, 12, 12, SS_BITMAP, 0, "STATIC"},
    {DlgItemKind::Control, IDC_IA_TOGGLE_PICTURE_FIRST + 9, "", 130, 284, 12, 12, SS_BITMAP, 0, "STATIC"},
};

// The toggle captions use the same offsets from IDC_IA_CHECKMARK as the template and the binding
// table, so adding or moving a style means changing all three.
const PageCaption kInteractivityCaptions[] = {
    {IDC_IA_RESPONSE_TEXT, u"What response should an attempt of a question be given?"},
    {IDC_IA_ATTEMPTS_LABEL, u"Number of attempts allowable per question (zero for no limit)"},
    {IDC_IA_SHOW_ANSWER, u"Show correct answer after allowable question attempts"},
    {IDC_IA_FEEDBACK_TEXT, u"Should each attempt of a question be given feedback?"},
    {IDC_IA_FEEDBACK, u"Provide feedback for each question"},
    {IDC_IA_EDIT_FEEDBACK, u"Edit default feedback..."},
    {IDC_IA_AUTO_FEEDBACK, u"Automatically progress after click on feedback's 'OK' button"},
    {IDC_IA_NEXT_TEXT,
     u"To prevent the user from continuing without attempting a question you can choose to disable the 'Next' "
     u"button."},
    {IDC_IA_DISABLE_NEXT, u"Disable 'Next' button"},
    {IDC_IA_EVALUATE_TEXT, u"Question attempts can be evaluated when the user clicks an 'Evaluate' button."},
    {IDC_IA_EVALUATE, u"Include 'Evaluate' button"},
    {IDC_IA_AUTO_EVALUATE, u"Automatically progress after click on 'Evaluate' button"},
    {IDC_IA_TOGGLE_GROUP, u"For multiple choices questions use this type of toggle button"},
    {IDC_IA_CHECKMARK, u"Checkmark"},
    {IDC_IA_CHECKMARK + 1, u"Letters"},
    {IDC_IA_CHECKMARK + 2, u"Tickmark"},
    {IDC_IA_CHECKMARK + 3, u"Aero"},
    {IDC_IA_CHECKMARK + 4, u"Numbers"},
};

using B = CSettingsPage;
} // namespace

KV_DIALOG_TEMPLATE(IDD_PAGE_INTERACTIVITY, nullptr, WS_CHILD | WS_BORDER | DS_SETFONT, 120, 1, 506, 414,
                   "MS Sans Serif", 8, kInteractivityItems);

BEGIN_MESSAGE_MAP(CChildDlgInteractivity, CSettingsPage)
ON_BN_CLICKED(IDC_IA_EDIT_FEEDBACK, &CChildDlgInteractivity::OnEditFeedback)
ON_BN_CLICKED(IDC_IA_EVALUATE_HELP, &CChildDlgInteractivity::OnEvaluateHelp)
END_MESSAGE_MAP()

CChildDlgInteractivity::CChildDlgInteractivity(CWnd* view) : CSettingsPage(IDD_PAGE_INTERACTIVITY, view) {}

InteractivityPresenter* CChildDlgInteractivity::Interactivity() const {
    return static_cast<InteractivityPresenter*>(Presenter());
}

BOOL CChildDlgInteractivity::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    SetCaptions(kInteractivityCaptions);
    // The range starts at 0 because the caption gives zero the meaning of no limit. Without this
    // call the arrows would follow the control's default range. ES_NUMBER keeps typed input to
    // digits but does not bound its size.
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_IA_ATTEMPTS_SPIN))
        ->SetRange32(0, InteractivityPresenter::kMaxAttempts);
    // One index picks the picture control, the bitmap resource and the member bitmap, so both id
    // ranges must run without gaps and in the same order. A static control does not take ownership
    // of its bitmap, so the handles stay in m_toggles, which lives as long as the page.
    for (UINT i = 0; i < m_toggles.size(); ++i) {
        auto* picture = static_cast<CStatic*>(GetDlgItem(IDC_IA_TOGGLE_PICTURE_FIRST + static_cast<int>(i)));
        // If a resource does not load, its control gets null and shows no picture, while the loop
        // goes on with the rest.
        picture->SetBitmap(m_toggles[i].LoadBitmap(IDB_TOGGLE_STYLE_FIRST + i) ? m_toggles[i].GetSafeHandle()
                                                                               : nullptr);
    }
    CKestrovaDoc* course = Course();
    if (!course) {
        return TRUE;
    }
    auto presenter = std::make_unique<InteractivityPresenter>(*course);
    // The callback is set while the presenter is still held here, since it is moved into
    // SetPresenter below. The settings view is looked up at each call rather than stored.
    presenter->buttonsChanged = [this] {
        SettingsViewOf(this).RefreshButtons();
        SettingsViewOf(this).RefreshAssessment();
    };
    const B::Bound button = B::Bound::Button;
    // The attempts box is bound as a Number. The feedback button is Other: it has a presenter id,
    // but its click goes to OnEditFeedback. The help button has no entry, so the presenter knows
    // nothing of it.
    SetPresenter(std::move(presenter), {{IDC_IA_SHOW_ANSWER, I::kShowAnswer, button},
                                        {IDC_IA_ATTEMPTS, I::kAttempts, B::Bound::Number},
                                        {IDC_IA_FEEDBACK, I::kFeedback, button},
                                        {IDC_IA_EDIT_FEEDBACK, I::kEditFeedback, B::Bound::Other},
                                        {IDC_IA_AUTO_FEEDBACK, I::kAutoAfterFeedback, button},
                                        {IDC_IA_DISABLE_NEXT, I::kDisableNext, button},
                                        {IDC_IA_EVALUATE, I::kEvaluate, button},
                                        {IDC_IA_AUTO_EVALUATE, I::kAutoAfterEvaluate, button},
                                        {IDC_IA_CHECKMARK, I::kCheckmark, button},
                                        {IDC_IA_CHECKMARK + 1, I::kLetters, button},
                                        {IDC_IA_CHECKMARK + 2, I::kTickmark, button},
                                        {IDC_IA_CHECKMARK + 3, I::kAero, button},
                                        {IDC_IA_CHECKMARK + 4, I::kNumbers, button}});
    // The result of Interactivity() is not tested, so the presenter must be in place by now. The
    // defaults go in before ShowState so that the controls show them.
    Interactivity()->SetDefaults();
    ShowState();
    return TRUE;
}

// The editor gets the course itself, not the presenter; with no course the click has no effect.
void CChildDlgInteractivity::OnEditFeedback() {
    if (CKestrovaDoc* course = Course()) {
        EditDefaultFeedback(this, *course, false);
    }
}

// Needs neither course nor presenter, so it also works on a page without a course. The result is
// ignored because an OK box has a single answer.
void CChildDlgInteractivity::OnEvaluateHelp() {
    AfxMessageBox(CString(kEvaluateHelp), MB_OK | MB_ICONINFORMATION);
}
