/*
 * Builds the settings page for questions created automatically during a document import, with a
 * nested tabbed sheet placed inside a frame at its foot. The template holds empty texts, which are
 * filled in when the dialog starts. A table then ties control ids to the presenter's controls, so
 * state passes between the two through the base page. The presenter exists only when there is a
 * course; without one the page still gets its captions, spin ranges and sheet.
 */
#include "settingsview/ChildDlgParagraphQuest.h"

#include "document/KestrovaDoc.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/QuestionsPropertySheet.h"
#include "settingsview/SettingsIds.h"
#include "settingsview/presenters/ParagraphQuestPresenter.h"

using namespace kv::settings;
using PQ = ParagraphQuestPresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// UDS_AUTOBUDDY makes a spin control take the window just before it in z-order as its buddy, and
// UDS_SETBUDDYINT writes the position into that buddy. Each spin item must therefore come directly
// after its edit field in the table below.
constexpr DWORD kParagraphSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
const DlgItem kParagraphQuestItems[] = {
    {DlgItemKind::LText, IDC_PQ_INTRO, "", 10, 8, 420, 8},
    {DlgItemKind::AutoCheckBox, IDC_PQ_DRAG_DROP, "", 20, 24, 300, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_PQ_DRAG_DROP_TEXT, "", 32, 36, 390, 8},
    {DlgItemKind::AutoCheckBox, IDC_PQ_DROPDOWN, "", 20, 52, 300, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_PQ_DROPDOWN_TEXT, "", 32, 64, 390, 8},
    {DlgItemKind::LText, IDC_PQ_OPTIONS, "", 10, 84, 100, 8},
    {DlgItemKind::LText, IDC_PQ_HOW_OFTEN, "", 20, 98, 300, 8},
    {DlgItemKind::LText, IDC_PQ_EVERY, "", 32, 114, 24, 8},
    {DlgItemKind::EditText, IDC_PQ_INTERVAL, "", 58, 112, 30, 12, ES_NUMBER | WS_TABSTOP},
    {DlgItemKind::Control, IDC_PQ_INTERVAL_SPIN, "", 88, 112, 10, 12, kParagraphSpin, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_PQ_SCREENS, "", 104, 114, 60, 8},
    {DlgItemKind::EditText, IDC_PQ_WORD_COUNT, "", 58, 130, 30, 12, ES_NUMBER | WS_TABSTOP},
    {DlgItemKind::Control, IDC_PQ_WORD_COUNT_SPIN, "", 88, 130, 10, 12, kParagraphSpin, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_PQ_WORDS, "", 104, 132, 200, 8},
    {DlgItemKind::AutoCheckBox, IDC_PQ_RANDOM, "", 20, 150, 10, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_PQ_RANDOM_TEXT, "", 32, 150, 390, 16},
    {DlgItemKind::GroupBox, IDC_PQ_LAYOUT_FRAME, "", 10, 174, 422, 206},
};

// The edit fields, spin controls and the random check box have no entry here: the check box is
// drawn without text, and its question stands in the separate, taller IDC_PQ_RANDOM_TEXT beside
// it.
const PageCaption kParagraphQuestCaptions[] = {
    {IDC_PQ_INTRO, u"Kestrova can automatically create questions when you import an entire document."},
    {IDC_PQ_DRAG_DROP, u"Automatically create 'Complete the Paragraph' questions"},
    {IDC_PQ_DRAG_DROP_TEXT, u"The learner drags each missing word of a paragraph to its place."},
    {IDC_PQ_DROPDOWN, u"Automatically create 'Dropdown' questions"},
    {IDC_PQ_DROPDOWN_TEXT, u"The learner selects each missing word of a paragraph from a drop-down list."},
    {IDC_PQ_OPTIONS, u"Options:"},
    {IDC_PQ_HOW_OFTEN, u"On average how often are questions to be created:"},
    {IDC_PQ_EVERY, u"Every"},
    {IDC_PQ_SCREENS, u"screens"},
    {IDC_PQ_WORDS, u"words 'missing' per question"},
    {IDC_PQ_RANDOM_TEXT,
     u"Should the number of screens between questions be randomized  - while maintaining the total number of "
     u"questions?"},
    {IDC_PQ_LAYOUT_FRAME, u"Question panel layout"},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_PAGE_QUESTIONS, nullptr, WS_CHILD | WS_BORDER | DS_SETFONT, 120, 1, 442, 388,
                   "MS Sans Serif", 8, kParagraphQuestItems);

CChildDlgParagraphQuest::CChildDlgParagraphQuest(CWnd* view) : CSettingsPage(IDD_PAGE_QUESTIONS, view) {}

// Defined here because the header only forward-declares CQuestionsPropertySheet, and the
// unique_ptr needs the complete type to delete it.
CChildDlgParagraphQuest::~CChildDlgParagraphQuest() = default;

// The cast is unchecked and relies on OnInitDialog installing a ParagraphQuestPresenter. The
// result is null until then, and stays null without a course.
ParagraphQuestPresenter* CChildDlgParagraphQuest::Questions() const {
    return static_cast<ParagraphQuestPresenter*>(Presenter());
}

BOOL CChildDlgParagraphQuest::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    SetCaptions(kParagraphQuestCaptions);
    // The range bounds what the arrows can reach; ES_NUMBER on the edit field keeps out non-digits
    // but does not hold typed numbers to this range.
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_PQ_INTERVAL_SPIN))->SetRange32(0, PQ::kMaxInterval);
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_PQ_WORD_COUNT_SPIN))
        ->SetRange32(PQ::kMinWords, PQ::kMaxWords);
    CKestrovaDoc* course = Course();
    // Comes before the course check, so the sheet is also created with a null course.
    CreateLayoutSheet(course);
    if (!course) {
        return TRUE;
    }
    using B = CSettingsPage;
    const B::Bound other = B::Bound::Other;
    // Five labels share kOptionTexts, so one presenter state governs them together.
    SetPresenter(std::make_unique<ParagraphQuestPresenter>(*course),
                 {{IDC_PQ_DRAG_DROP, PQ::kDragDrop, B::Bound::Button},
                  {IDC_PQ_DROPDOWN, PQ::kDropdown, B::Bound::Button},
                  {IDC_PQ_HOW_OFTEN, PQ::kOptionTexts, other},
                  {IDC_PQ_EVERY, PQ::kOptionTexts, other},
                  {IDC_PQ_SCREENS, PQ::kOptionTexts, other},
                  {IDC_PQ_WORDS, PQ::kOptionTexts, other},
                  {IDC_PQ_RANDOM_TEXT, PQ::kOptionTexts, other},
                  {IDC_PQ_INTERVAL, PQ::kInterval, B::Bound::Number},
                  {IDC_PQ_INTERVAL_SPIN, PQ::kIntervalSpin, other},
                  {IDC_PQ_WORD_COUNT, PQ::kWordCount, B::Bound::Number},
                  {IDC_PQ_WORD_COUNT_SPIN, PQ::kWordCountSpin, other},
                  {IDC_PQ_RANDOM, PQ::kRandom, B::Bound::Button}});
    // The reset must come before ShowState, or the controls would show the state from before it.
    Questions()->SetDefaults();
    ShowState();
    return TRUE;
}

// A sheet that cannot be created is dropped again, so a non-null m_sheet means that its window was
// made. LoadFromDocument relies on this.
void CChildDlgParagraphQuest::CreateLayoutSheet(CKestrovaDoc* course) {
    m_sheet = std::make_unique<CQuestionsPropertySheet>(course, this);
    // The look has to be chosen before Create, which builds the tabs from it.
    m_sheet->SetLook(CMFCPropertySheet::PropSheetLook_OneNoteTabs, 100);
    if (!m_sheet->Create(this, WS_CHILD | WS_VISIBLE)) {
        m_sheet.reset();
        return;
    }
    // GetWindowRect gives screen coordinates, while a child window is moved in its parent's client
    // coordinates. The larger top margin leaves room for the group box caption: a frame of (10,
    // 200)-(500, 500) puts the sheet at (16, 214)-(494, 494).
    CRect frame;
    GetDlgItem(IDC_PQ_LAYOUT_FRAME)->GetWindowRect(&frame);
    ScreenToClient(&frame);
    frame.DeflateRect(6, 14, 6, 6);
    m_sheet->MoveWindow(&frame);
}

void CChildDlgParagraphQuest::LoadFromDocument() {
    CSettingsPage::LoadFromDocument();
    if (m_sheet) {
        m_sheet->LoadFromDocument();
    }
}
