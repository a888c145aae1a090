// Template 425, the true/false panel, in dialog units.
#include "qeditors/TemplateItems.h"
#include "qeditors/TrueFalseIds.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
namespace tf = kv::qeditors::tf;

// The order of the items is the order in which Tab moves through them. Each radio button has its
// own WS_GROUP, so checking one does not clear the other by itself, and MarkCorrect sets both. The
// last line places edit 2051 at 450, 321 with a height of 12.
const DlgItem kTrueFalseItems[] = {
    {DlgItemKind::CText, kv::qeditors::IDC_TITLE, "True False Question", 160, 9, 196, 19},
    KV_QE_COMMON_ITEMS(tf::IDC_NON_ASSESSABLE_HELP, 384),
    {DlgItemKind::LText, tf::IDC_INSTRUCTION_LABEL, "Instruction to student", 86, 33, 71, 8},
    KV_QE_RICH_EDIT(tf::IDC_INSTRUCTION, 86, 44, 374, 36),
    {DlgItemKind::LText, kv::qeditors::IDC_QUESTION_LABEL, "Statement text", 86, 85, 64, 8},
    KV_QE_RICH_EDIT(tf::IDC_STATEMENT, 86, 96, 374, 41),
    {DlgItemKind::LText, kv::qeditors::IDC_CORRECT_HEADING, "Correct", 410, 145, 25, 8},
    {DlgItemKind::LText, 1942, "Option A:", 86, 157, 32, 8},
    KV_QE_RICH_EDIT(tf::kOptionIds[0], 122, 155, 276, 12),
    {DlgItemKind::AutoRadioButton, tf::kRadioIds[0], "", 418, 156, 11, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::LText, 1943, "Option B:", 86, 181, 31, 8},
    KV_QE_RICH_EDIT(tf::kOptionIds[1], 122, 179, 276, 12),
    {DlgItemKind::AutoRadioButton, tf::kRadioIds[1], "", 418, 180, 11, 10, WS_GROUP | WS_TABSTOP},
    KV_QE_FEEDBACK_ITEMS(82, tf::IDC_CORRECT_AUDIO, 450, 321, 12),
};
} // namespace

// The font given here, 8 point MS Sans Serif, fixes the size of a dialog unit, so changing it
// rescales the whole panel.
KV_DIALOG_TEMPLATE(425, nullptr, kv::qeditors::kPanelStyle, 0, 0, kv::qeditors::kPanelWidth,
                   kv::qeditors::kPanelHeight, "MS Sans Serif", 8, kTrueFalseItems);
