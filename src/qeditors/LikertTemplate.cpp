// Template 355, the Likert slider panel, in dialog units. Each spin button follows its edit, and
// the two mode radios come before the snap radios so that each pair is a group of its own.
#include "qeditors/LikertIds.h"
#include "qeditors/ParagraphIds.h"
#include "qeditors/TextTemplateItems.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
namespace lk = kv::qeditors::lk;

// UDS_AUTOBUDDY attaches a spin button to the control created just before it, which is why each
// one must directly follow its edit. UDS_SETBUDDYINT makes the spin write its position into that
// edit, and the resulting EN_CHANGE is how an arrow click reaches the panel's number handlers.
constexpr DWORD kLikertSpinStyle = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
// There is no ES_NUMBER here, because start, end and correct value may be negative and the two
// label boxes share this style; the panel checks the numbers itself.
constexpr DWORD kLikertNumberStyle = ES_AUTOHSCROLL | WS_BORDER;

// The order of the entries sets tab order, spin buddies and radio groups, so it differs from the
// layout. The words radio sits low on the panel (y 205) but is listed straight after the numbers
// radio. Listed by position, after the snap pair, it would join that group, and choosing words
// would clear the snap choice. The WS_GROUP on the "Start" label closes the snap group. Each spin
// begins at its edit's right edge: the markers edit at x 396, 30 wide, puts its spin at 426.
const DlgItem kLikertItems[] = {
    {DlgItemKind::CText, kv::qeditors::IDC_TITLE, "Likert (slider) Question", 159, 9, 196, 13},
    KV_QE_COMMON_ITEMS(lk::IDC_NON_ASSESSABLE_HELP, 456),
    {DlgItemKind::LText, kv::qeditors::IDC_QUESTION_LABEL, "Question text (including student instruction)",
     86, 33, 160, 8},
    KV_QE_RICH_EDIT(lk::IDC_QUESTION, 86, 44, 374, 50),
    {DlgItemKind::AutoCheckBox, lk::IDC_HORIZONTAL, "Horizontal slider bar", 86, 100, 90, 10},
    {DlgItemKind::AutoCheckBox, lk::IDC_SHOW_FILL, "Show slider bar fill", 180, 100, 80, 10},
    {DlgItemKind::AutoCheckBox, lk::IDC_SHOW_VALUE, "Show the current value", 264, 100, 90, 10},
    {DlgItemKind::LText, lk::IDC_MARKERS_LABEL, "Markers", 364, 102, 30, 8},
    {DlgItemKind::EditText, lk::IDC_MARKERS, "", 396, 100, 30, 12, kLikertNumberStyle},
    {DlgItemKind::Control, lk::IDC_MARKERS_SPIN, "", 426, 100, 10, 12, kLikertSpinStyle, 0,
     "msctls_updown32"},
    {DlgItemKind::AutoRadioButton, lk::IDC_USE_NUMBERS, "Use numbers as values", 86, 116, 100, 10, WS_GROUP},
    {DlgItemKind::AutoRadioButton, lk::IDC_USE_WORDS,
     "Use words as values (separate values with a semi-colon)", 86, 205, 220, 10},
    {DlgItemKind::AutoRadioButton, lk::IDC_SNAP, "Show whole numbers (snap to position)", 100, 147, 150, 10,
     WS_GROUP},
    {DlgItemKind::AutoRadioButton, lk::IDC_EXACT, "Show exact value", 100, 159, 80, 10},
    {DlgItemKind::LText, lk::IDC_START_LABEL, "Start", 100, 131, 20, 8, WS_GROUP},
    {DlgItemKind::EditText, lk::IDC_START, "", 122, 129, 40, 12, kLikertNumberStyle},
    {DlgItemKind::LText, lk::IDC_END_LABEL, "End", 170, 131, 16, 8},
    {DlgItemKind::EditText, lk::IDC_END, "", 188, 129, 40, 12, kLikertNumberStyle},
    {DlgItemKind::LText, lk::IDC_LABELS_LABEL, "Labels (at either slider end)", 250, 117, 110, 8},
    {DlgItemKind::LText, lk::IDC_START_TEXT_LABEL, "Start", 250, 131, 20, 8},
    {DlgItemKind::EditText, lk::IDC_START_TEXT, "", 272, 129, 60, 12, kLikertNumberStyle},
    {DlgItemKind::LText, lk::IDC_END_TEXT_LABEL, "End", 340, 131, 16, 8},
    {DlgItemKind::EditText, lk::IDC_END_TEXT, "", 358, 129, 60, 12, kLikertNumberStyle},
    {DlgItemKind::LText, lk::IDC_DECIMALS_LABEL, "Round to this many decimal places", 112, 173, 120, 8},
    {DlgItemKind::EditText, lk::IDC_DECIMALS, "", 234, 171, 30, 12, kLikertNumberStyle},
    {DlgItemKind::Control, lk::IDC_DECIMALS_SPIN, "", 264, 171, 10, 12, kLikertSpinStyle, 0,
     "msctls_updown32"},
    {DlgItemKind::LText, lk::IDC_TOLERANCE_LABEL, "Range tolerance for correct answer", 112, 188, 120, 8},
    {DlgItemKind::EditText, lk::IDC_TOLERANCE, "", 234, 186, 40, 12, kLikertNumberStyle},
    {DlgItemKind::AutoCheckBox, lk::IDC_EVALUATE, "Evaluate answer", 290, 147, 70, 10},
    {DlgItemKind::LText, lk::IDC_CORRECT_VALUE_LABEL, "Correct value", 290, 162, 50, 8},
    {DlgItemKind::EditText, lk::IDC_CORRECT_VALUE, "", 342, 160, 40, 12, kLikertNumberStyle},
    {DlgItemKind::Control, lk::IDC_WORD_VALUES, "", 100, 218, 360, 14, kv::qeditors::para::kOneRowStyle,
     WS_EX_STATICEDGE, "RichEdit20W"},
    KV_QE_OWN_FEEDBACK_ITEMS(lk::IDC_CORRECT_FEEDBACK, lk::IDC_WRONG_FEEDBACK, lk::IDC_CORRECT_AUDIO),
};
} // namespace

// The id is written as a number and must equal IDD_LIKERT, which the panel's constructor passes on
// to create the dialog.
KV_DIALOG_TEMPLATE(355, nullptr, kv::qeditors::kPanelStyle, 0, 0, kv::qeditors::kPanelWidth,
                   kv::qeditors::kPanelHeight, "MS Sans Serif", 8, kLikertItems);
