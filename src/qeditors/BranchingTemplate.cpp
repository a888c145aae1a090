// Template 591, the branching question panel, in dialog units.
#include "qeditors/BranchingIds.h"
#include "qeditors/TemplateItems.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
namespace br = kv::qeditors::branching;

// One row expands to four items: option label, option text, branch label and branch target. Rows
// are 32 units apart, so row 2 has its option text at 181 and its target at 197. The index also
// picks the control ids, which ties a row to the same index in the window's arrays. The last item
// has no trailing comma; the place of use supplies it.
#define KV_QE_BRANCH_ROW(i, caption, labelX, labelW, branchX)                                                \
    {DlgItemKind::LText, br::kOptionLabelIds[i], caption, labelX, 120 + 32 * (i), labelW, 8},                \
        KV_QE_RICH_EDIT(br::kOptionIds[i], 86, 117 + 32 * (i), 376, 14),                                     \
        {DlgItemKind::LText, br::kBranchLabelIds[i], "Branch:", branchX, 136 + 32 * (i), 26, 8}, {           \
        DlgItemKind::EditText, br::kBranchIds[i], "", 86, 133 + 32 * (i), 268, 14,                           \
            ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_STATICEDGE                                                    \
    }

// Windows tabs through controls in the order of this list, so each option is followed by its own
// target. The last row ends at 275, above the feedback label at 289.
const DlgItem kBranchingItems[] = {
    {DlgItemKind::LText, kv::qeditors::IDC_STATUS_LABEL, "Status:", 5, 1, 23, 8},
    {DlgItemKind::EditText, kv::qeditors::IDC_STATUS, "", 5, 11, 62, 14, ES_READONLY | WS_BORDER},
    {DlgItemKind::CText, kv::qeditors::IDC_TITLE, "Branching question", 147, 9, 251, 19},
    {DlgItemKind::LText, kv::qeditors::IDC_QUESTION_LABEL, "Question text (including student instruction)",
     86, 33, 136, 8},
    KV_QE_RICH_EDIT(br::IDC_QUESTION, 86, 44, 376, 36),
    KV_QE_BRANCH_ROW(0, "Option A:", 48, 30, 50),
    KV_QE_BRANCH_ROW(1, "Option B:", 48, 30, 50),
    KV_QE_BRANCH_ROW(2, "Option C:", 48, 30, 50),
    KV_QE_BRANCH_ROW(3, "Option D:", 47, 31, 50),
    KV_QE_BRANCH_ROW(4, "Option E:", 48, 30, 52),
    {DlgItemKind::LText, br::IDC_FEEDBACK_LABEL, "Feedback", 5, 289, 138, 8},
    KV_QE_RICH_EDIT(br::IDC_FEEDBACK, 5, 299, 157, 32),
};
#undef KV_QE_BRANCH_ROW
} // namespace

// The number must equal IDD_BRANCHING, by which the window class asks for its template.
KV_DIALOG_TEMPLATE(591, nullptr, kv::qeditors::kPanelStyle, 0, 0, kv::qeditors::kPanelWidth,
                   kv::qeditors::kPanelHeight, "MS Sans Serif", 8, kBranchingItems);
