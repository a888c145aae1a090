// Template 424, the multiple-choice panel, in dialog units.
#include "qeditors/MultipleChoiceIds.h"
#include "qeditors/TemplateItems.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
namespace mc = kv::qeditors::mc;

// Row A's places; each later row is 32 units lower, the correct boxes of C and D and the label
// of D one unit higher still.
#define KV_MC_OPTION_ROW(i, letter, boxLift, labelLift, labelWidth, playX)                                   \
    {DlgItemKind::LText,                                                                                     \
     mc::kOptionLabelIds[i],                                                                                 \
     "Option " letter ":",                                                                                   \
     48,                                                                                                     \
     120 + 32 * (i) - (labelLift),                                                                           \
     labelWidth,                                                                                             \
     8},                                                                                                     \
        {DlgItemKind::AutoCheckBox, mc::kCorrectIds[i], "", 23, 117 + 32 * (i) - (boxLift), 16, 14},         \
        KV_QE_RICH_EDIT(mc::kOptionIds[i], 86, 117 + 32 * (i), 376, 14),                                     \
        {DlgItemKind::LText, mc::kFeedbackLabelIds[i], "Feedback:", 50, 135 + 32 * (i), 35, 8},              \
        KV_QE_RICH_EDIT(mc::kOptionFeedbackIds[i], 86, 132 + 32 * (i), 255, 14),                             \
        {DlgItemKind::AutoCheckBox, mc::kOptionSoundIds[i].audio, "Audio", 346, 134 + 32 * (i), 29, 10},     \
        KV_QE_BITMAP_BUTTON(mc::kOptionSoundIds[i].play, "P", playX, 134 + 32 * (i)),                        \
        {DlgItemKind::EditText,     mc::kOptionSoundIds[i].path, "", 396, 132 + 32 * (i), 40, 14,            \
         ES_AUTOHSCROLL | WS_BORDER},                                                                        \
        {DlgItemKind::PushButton, mc::kOptionSoundIds[i].browse, "...", 437, 134 + 32 * (i), 12, 10},        \
        KV_QE_BITMAP_BUTTON(mc::kOptionSoundIds[i].record, "", 450, 135 + 32 * (i))

// One index ties a row together: it picks the option, its correct box, its feedback and its sound
// controls from the tables in MultipleChoiceIds.h. For C (i = 2) the correct box lies at 117 + 64
// - 1 = 180 and the label at 120 + 64 = 184; for D the label lies at 120 + 96 - 1 = 215. An option
// box ends at 131 in row A and its feedback box starts at 132, so neither can grow taller without
// moving the rows. The audio id in the feedback items is the one the panel's constructor passes to
// CQuestionPanel.
const DlgItem kMultipleChoiceItems[] = {
    {DlgItemKind::CText, kv::qeditors::IDC_TITLE, "Multiple Choice Question", 169, 9, 196, 19},
    KV_QE_COMMON_ITEMS(kv::qeditors::IDC_NON_ASSESSABLE_HELP, 401),
    {DlgItemKind::LText, kv::qeditors::IDC_QUESTION_LABEL, "Question text (including student instruction)",
     86, 33, 136, 8},
    KV_QE_RICH_EDIT(mc::IDC_QUESTION, 86, 44, 376, 36),
    {DlgItemKind::AutoCheckBox, mc::IDC_RADIO_BEHAVIOUR,
     "For questions with only one correct answer, options behave like radio buttons", 86, 88, 268, 10},
    {DlgItemKind::AutoCheckBox, mc::IDC_OPTION_FEEDBACK, "Set specific feedback for each option", 97, 102,
     134, 10},
    {DlgItemKind::LText, kv::qeditors::IDC_CORRECT_HEADING, "Correct", 16, 103, 24, 8},
    KV_MC_OPTION_ROW(0, "A", 0, 0, 30, 379),
    KV_MC_OPTION_ROW(1, "B", 0, 0, 30, 378),
    KV_MC_OPTION_ROW(2, "C", 1, 0, 30, 378),
    KV_MC_OPTION_ROW(3, "D", 1, 1, 31, 378),
    KV_MC_OPTION_ROW(4, "E", 0, 0, 30, 378),
    KV_QE_FEEDBACK_ITEMS(138, mc::IDC_CORRECT_AUDIO, 444, 320, 14),
};
#undef KV_MC_OPTION_ROW
} // namespace

// The panel's constructor asks for its template by IDD_MULTIPLE_CHOICE, so this number has to
// match that constant or the dialog would not find these items. Style, width and height are the
// shared panel constants, so a change to those reaches the match-the-pairs panel too. The
// positions are in dialog units, which depend on the font named here.
KV_DIALOG_TEMPLATE(424, nullptr, kv::qeditors::kPanelStyle, 0, 0, kv::qeditors::kPanelWidth,
                   kv::qeditors::kPanelHeight, "MS Sans Serif", 8, kMultipleChoiceItems);
