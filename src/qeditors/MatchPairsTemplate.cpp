// Template 426, the match-the-pairs panel, in dialog units. Each pair row reads: label, left
// text, left picture with "Add" and "Del", right label, right text, right picture with its buttons.
#include "qeditors/MatchPairsIds.h"
#include "qeditors/TemplateItems.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
namespace mp = kv::qeditors::pairs;

// Index i picks the pair in every id table, and rows lie 34 units apart: for pair 3 (i = 2) the
// text boxes start at 108 + 68 = 176. The picture tables hold ten slots, so the right picture and
// its buttons use 5 + i, the same split that SlotPath in the panel relies on. The expansion ends
// without a comma, so each use in the item list supplies its own.
#define KV_QE_PAIR_ROW(i, left, right)                                                                       \
    {DlgItemKind::LText, mp::kLeftLabelIds[i], left, 5, 112 + 34 * (i), 36, 8},                              \
        KV_QE_RICH_EDIT(mp::kLeftTextIds[i], 42, 108 + 34 * (i), 150, 24),                                   \
        {DlgItemKind::LText, mp::kPictureIds[i], "", 196, 106 + 34 * (i), 27, 28, WS_BORDER},                \
        {DlgItemKind::PushButton, mp::kAddIds[i], "Add", 226, 106 + 34 * (i), 22, 12},                       \
        {DlgItemKind::PushButton, mp::kDelIds[i], "Del", 226, 121 + 34 * (i), 22, 12},                       \
        {DlgItemKind::LText, mp::kRightLabelIds[i], right, 262, 112 + 34 * (i), 14, 8},                      \
        KV_QE_RICH_EDIT(mp::kRightTextIds[i], 278, 108 + 34 * (i), 150, 24),                                 \
        {DlgItemKind::LText, mp::kPictureIds[5 + (i)], "", 432, 106 + 34 * (i), 27, 28, WS_BORDER},          \
        {DlgItemKind::PushButton, mp::kAddIds[5 + (i)], "Add", 462, 106 + 34 * (i), 22, 12}, {               \
        DlgItemKind::PushButton, mp::kDelIds[5 + (i)], "Del", 462, 121 + 34 * (i), 22, 12                    \
    }

// The column heads stand at x 42, 196, 278 and 432, the same places KV_QE_PAIR_ROW gives its text
// boxes and pictures, so a moved column has to be changed in both. The heads end at 97 + 8 = 105,
// one unit above the first row's pictures. The feedback items take the same audio id that the
// panel's constructor hands to CQuestionPanel.
const DlgItem kMatchPairsItems[] = {
    {DlgItemKind::CText, kv::qeditors::IDC_TITLE, "Match Pairs Question", 160, 9, 196, 19},
    {DlgItemKind::LText, kv::qeditors::IDC_STATUS_LABEL, "Status:", 5, 1, 40, 8},
    {DlgItemKind::EditText, kv::qeditors::IDC_STATUS, "", 5, 11, 62, 14, ES_READONLY | WS_BORDER},
    {DlgItemKind::PushButton, kv::qeditors::IDC_STATUS_HELP, "?", 71, 12, 10, 10, BS_OWNERDRAW},
    {DlgItemKind::AutoCheckBox, kv::qeditors::IDC_NON_ASSESSABLE, "Non-assessable", 86, 12, 66, 10},
    {DlgItemKind::PushButton, kv::qeditors::IDC_NON_ASSESSABLE_HELP, "?", 151, 12, 10, 10, BS_OWNERDRAW},
    {DlgItemKind::DefPushButton, mp::IDC_UPDATE_STATUS, "Update status", 384, 11, 52, 14, WS_DISABLED, 0,
     nullptr, WS_VISIBLE},
    {DlgItemKind::LText, kv::qeditors::IDC_QUESTION_LABEL, "Question text (including student instruction)",
     86, 33, 160, 8},
    KV_QE_RICH_EDIT(mp::IDC_QUESTION, 86, 44, 374, 36),
    {DlgItemKind::AutoCheckBox, mp::IDC_ZOOM, "Zoom images on roll over", 86, 84, 110, 10},
    {DlgItemKind::LText, mp::kHeadIds[0], "Text", 42, 97, 30, 8},
    {DlgItemKind::LText, mp::kHeadIds[1], "Image", 196, 97, 30, 8},
    {DlgItemKind::LText, mp::kHeadIds[2], "Text", 278, 97, 30, 8},
    {DlgItemKind::LText, mp::kHeadIds[3], "Image", 432, 97, 30, 8},
    KV_QE_PAIR_ROW(0, "Match 1a:", "1b:"),
    KV_QE_PAIR_ROW(1, "Match 2a:", "2b:"),
    KV_QE_PAIR_ROW(2, "Match 3a:", "3b:"),
    KV_QE_PAIR_ROW(3, "Match 4a:", "4b:"),
    KV_QE_PAIR_ROW(4, "Match 5a:", "5b:"),
    KV_QE_FEEDBACK_ITEMS(82, mp::IDC_CORRECT_AUDIO, 450, 321, 12),
};
#undef KV_QE_PAIR_ROW
} // namespace

// The number has to stay equal to IDD_MATCH_PAIRS, which the panel's constructor passes on to find
// its template. Dialog units scale with the dialog font, so another face or size would resize the
// whole layout.
KV_DIALOG_TEMPLATE(426, nullptr, kv::qeditors::kPanelStyle, 0, 0, kv::qeditors::kPanelWidth,
                   kv::qeditors::kPanelHeight, "MS Sans Serif", 8, kMatchPairsItems);
