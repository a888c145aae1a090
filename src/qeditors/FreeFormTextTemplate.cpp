// Template 433, the free-form text panel, in dialog units.
#include "qeditors/FreeFormTextIds.h"
#include "qeditors/TextTemplateItems.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
namespace ff = kv::qeditors::ff;

// Places keyword box k, which must be 0 to 9 because it indexes kKeywordIds. The first five go in
// the left column and the rest in the right, 19 units apart: k = 7 gives x 346 and y 130 + 19 * 2
// = 168, three units above its label "Keyword 8:" at 171. On Windows the RichEdit20W class comes
// from Riched20.dll, which must be loaded before the dialog is created.
#define KV_QE_KEYWORD(k)                                                                                     \
    {                                                                                                        \
        DlgItemKind::Control, ff::kKeywordIds[k], "", static_cast<short>((k) < 5 ? 148 : 346),               \
            static_cast<short>(130 + 19 * ((k) % 5)), 114, 14, kv::qeditors::kRichEditStyle,                 \
            WS_EX_STATICEDGE, "RichEdit20W"                                                                  \
    }

// The order of the items is the order the controls are created in, and so the tab order. The
// keyword labels are placed by hand and must keep step with KV_QE_KEYWORD: columns at x 104 and
// 300, rows from y 133. The last boxes end at 130 + 76 + 14 = 220, just above the matching options
// at 230, so a sixth row would not fit. ES_NUMBER lets only digits be typed as the maximum.
const DlgItem kFreeFormTextItems[] = {
    {DlgItemKind::CText, kv::qeditors::IDC_TITLE, "Free Form Text Entry Question", 159, 9, 196, 13},
    KV_QE_COMMON_ITEMS(kv::qeditors::IDC_NON_ASSESSABLE_HELP, 456),
    {DlgItemKind::RText, ff::IDC_QUESTION_ID, "Free form question ID: AA", 360, 26, 100, 8},
    {DlgItemKind::LText, ff::IDC_INSTRUCTION_LABEL, "Instruction to student:", 86, 33, 69, 8},
    KV_QE_RICH_EDIT(ff::IDC_INSTRUCTION, 86, 44, 374, 36),
    {DlgItemKind::AutoCheckBox, ff::IDC_EVALUATE, "Evaluate", 86, 86, 45, 10},
    {DlgItemKind::EditText, ff::IDC_MAX_CHARACTERS, "", 140, 85, 30, 12,
     ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER},
    {DlgItemKind::LText, ff::IDC_MAX_CHARACTERS_LABEL, "Maximum characters", 174, 87, 70, 8},
    {DlgItemKind::AutoCheckBox, ff::IDC_STORE_RESPONSE, "Store response", 250, 86, 62, 10},
    {DlgItemKind::AutoCheckBox, ff::IDC_EMAIL_RESPONSE, "Email response", 318, 86, 62, 10},
    {DlgItemKind::AutoCheckBox, ff::IDC_REMEMBER, "Remember during session", 86, 100, 100, 10},
    {DlgItemKind::AutoCheckBox, ff::IDC_SHOW_PRINT, "Show 'Print' button", 190, 100, 80, 10},
    {DlgItemKind::LText, ff::IDC_HINT,
     "In an option, if there is more than one correct word, separate the words with semi-colons.", 86, 116,
     344, 8},
    {DlgItemKind::LText, 1950, "Keyword 1:", 104, 133, 40, 8},
    {DlgItemKind::LText, 1951, "Keyword 2:", 104, 152, 40, 8},
    {DlgItemKind::LText, 1952, "Keyword 3:", 104, 171, 40, 8},
    {DlgItemKind::LText, 1953, "Keyword 4:", 104, 190, 40, 8},
    {DlgItemKind::LText, 1954, "Keyword 5:", 104, 209, 40, 8},
    {DlgItemKind::LText, 1955, "Keyword 6:", 300, 133, 40, 8},
    {DlgItemKind::LText, 1956, "Keyword 7:", 300, 152, 40, 8},
    {DlgItemKind::LText, 1957, "Keyword 8:", 300, 171, 40, 8},
    {DlgItemKind::LText, 1958, "Keyword 9:", 300, 190, 40, 8},
    {DlgItemKind::LText, 1959, "Keyword 10:", 300, 209, 44, 8},
    KV_QE_KEYWORD(0),
    KV_QE_KEYWORD(1),
    KV_QE_KEYWORD(2),
    KV_QE_KEYWORD(3),
    KV_QE_KEYWORD(4),
    KV_QE_KEYWORD(5),
    KV_QE_KEYWORD(6),
    KV_QE_KEYWORD(7),
    KV_QE_KEYWORD(8),
    KV_QE_KEYWORD(9),
    {DlgItemKind::AutoCheckBox, ff::IDC_CASE_SENSITIVE, "Case sensitive", 86, 232, 66, 10},
    {DlgItemKind::ComboBox, ff::IDC_NUMBER_TO_MATCH, "", 160, 230, 30, 100, CBS_DROPDOWNLIST | WS_VSCROLL},
    {DlgItemKind::LText, ff::IDC_NUMBER_TO_MATCH_LABEL, "Number to match", 194, 232, 60, 8},
    {DlgItemKind::AutoCheckBox, ff::IDC_WHOLE_WORDS, "Match whole words only", 262, 232, 100, 10},
    KV_QE_OWN_FEEDBACK_ITEMS(ff::IDC_CORRECT_FEEDBACK, ff::IDC_WRONG_FEEDBACK, ff::IDC_CORRECT_AUDIO),
};
#undef KV_QE_KEYWORD
} // namespace

// Dialog units are measured from this font, so a different one would change the size of the panel
// and the spacing of every row.
KV_DIALOG_TEMPLATE(433, nullptr, kv::qeditors::kPanelStyle, 0, 0, kv::qeditors::kPanelWidth,
                   kv::qeditors::kPanelHeight, "MS Sans Serif", 8, kFreeFormTextItems);
