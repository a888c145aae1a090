// Controls, templates and texts of the three paragraph panels (complete the paragraph, dropdown,
// fill in the blanks) beyond those every question template has.
#pragma once

#include "qeditors/PanelIds.h"

namespace kv::qeditors {
// Template numbers of the three panels. A number passed to the CParagraphPanel constructor goes on
// to CQuestionPanel as the template to load.
constexpr UINT IDD_COMPLETE_PARAGRAPH = 422;
constexpr UINT IDD_FILL_BLANKS = 423;
constexpr UINT IDD_DROPDOWN = 536;
} // namespace kv::qeditors

namespace kv::qeditors::para {
// The template gives this line only the placeholder text "warning"; CParagraphPanel::OnInitDialog
// puts the real text in and hides it, and Validate shows it while the course has accessibility on.
constexpr int IDC_WARNING = 1928;
constexpr int IDC_INSTRUCTION_LABEL = 1949;
constexpr int IDC_INSTRUCTION = 1242;
// The instruction and the question end at 1243, directly below the first box at 1244. The panel's
// message map handles 1244 to 1253 as one range, so another control numbered inside it would be
// treated as a box.
constexpr int IDC_QUESTION = 1243;
constexpr int IDC_HINT = 1960;
// Control numbers need to be unique only within one dialog; the part-identification panel uses
// 1611 for another control.
constexpr int IDC_CASE_SENSITIVE = 1611;
// Word, answer-list boxes and their labels, 1 to 10.
constexpr int kSlotIds[10] = {1244, 1245, 1246, 1247, 1248, 1249, 1250, 1251, 1252, 1253};
// Runs parallel to kSlotIds: the label at index k belongs to the box at index k, so both arrays
// must keep the same order and length.
constexpr int kSlotLabelIds[10] = {1950, 1951, 1952, 1953, 1954, 1955, 1956, 1957, 1958, 1959};

// Inline, so that the source files including this header share a single definition.
inline constexpr const char16_t* kAccessibilityWarning =
    u"Warning!  Accessibility functionality cannot be used with this type of question.";
// One-row answer boxes: child, visible, tab stop, multi-line, horizontal scrolling, selection
// kept without the focus.
constexpr DWORD kOneRowStyle = 0x50010184;
} // namespace kv::qeditors::para

// Title, the shared frame, the warning line, the instruction and the question box.
#define KV_QE_PARAGRAPH_HEAD(title)                                                                          \
    {kv::ui::DlgItemKind::CText, kv::qeditors::IDC_TITLE, title, 159, 9, 196, 13},                           \
        KV_QE_COMMON_ITEMS(kv::qeditors::IDC_NON_ASSESSABLE_HELP, 456),                                      \
        {kv::ui::DlgItemKind::LText, kv::qeditors::para::IDC_WARNING, "warning", 86, 24, 419, 10},           \
        {kv::ui::DlgItemKind::LText,                                                                         \
         kv::qeditors::para::IDC_INSTRUCTION_LABEL,                                                          \
         "Instruction to student:",                                                                          \
         86,                                                                                                 \
         33,                                                                                                 \
         69,                                                                                                 \
         8},                                                                                                 \
        KV_QE_RICH_EDIT(kv::qeditors::para::IDC_INSTRUCTION, 86, 44, 374, 36),                               \
        {kv::ui::DlgItemKind::LText,                                                                         \
         kv::qeditors::IDC_QUESTION_LABEL,                                                                   \
         "Question text (Use **** - four asterisks - to denote blank word)",                                 \
         86,                                                                                                 \
         85,                                                                                                 \
         307,                                                                                                \
         8},                                                                                                 \
        KV_QE_RICH_EDIT(kv::qeditors::para::IDC_QUESTION, 86, 96, 374, 42)

// The ten boxes in two columns of five, 21 units apart.
#define KV_QE_PARAGRAPH_BOX(k, style)                                                                        \
    {                                                                                                        \
        kv::ui::DlgItemKind::Control, kv::qeditors::para::kSlotIds[k], "",                                   \
            static_cast<short>((k) < 5 ? 148 : 346), static_cast<short>(157 + 21 * ((k) % 5)), 114, 14,      \
            style, WS_EX_STATICEDGE, "RichEdit20W"                                                           \
    }
// Boxes 0 to 4 fill the left column and 5 to 9 the right one. Box 7, for example, has k % 5 = 2
// and so stands at x 346, y 157 + 42 = 199. At 14 units high and 21 apart, the rows leave 7 units
// between them, and the right column ends at 346 + 114 = 460, level with the question box above.
// The style is the caller's, so the kinds can use one-row or other boxes in the same places.
#define KV_QE_PARAGRAPH_BOXES(style)                                                                         \
    KV_QE_PARAGRAPH_BOX(0, style), KV_QE_PARAGRAPH_BOX(1, style), KV_QE_PARAGRAPH_BOX(2, style),             \
        KV_QE_PARAGRAPH_BOX(3, style), KV_QE_PARAGRAPH_BOX(4, style), KV_QE_PARAGRAPH_BOX(5, style),         \
        KV_QE_PARAGRAPH_BOX(6, style), KV_QE_PARAGRAPH_BOX(7, style), KV_QE_PARAGRAPH_BOX(8, style),         \
        KV_QE_PARAGRAPH_BOX(9, style)
