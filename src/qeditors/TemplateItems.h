// Items the question templates share, in dialog units.
#pragma once

#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"
#include "qeditors/PanelIds.h"

namespace kv::qeditors {
// Child, visible, vertical scroll bar, tab stop, multi-line, automatic vertical scrolling,
// selection kept without the focus, Enter typed.
constexpr DWORD kRichEditStyle = 0x50211144;
// WS_CHILD makes the panel a page inside a parent window instead of a window of its own.
// WS_VISIBLE is not part of the style, so the template alone does not put the panel on screen.
// DS_SETFONT says that the template carries a point size and a typeface. Without it the font given
// in KV_DIALOG_TEMPLATE would not count, and as dialog units are measured by the font, every item
// would change size and place.
constexpr DWORD kPanelStyle = WS_CHILD | DS_SETFONT;
// In dialog units, where one horizontal unit is a quarter of the font's average character width,
// so the width in pixels follows the template's font. The rightmost item of the macros here is
// button 2053, which starts at 498 and is 12 wide, so it ends at 510. An item placed further right
// must still end before 687 or the panel's edge cuts it off.
constexpr short kPanelWidth = 687;
// One vertical unit is an eighth of the font's character height. The fixed feedback items end at
// 332, for example edit 2047 at 320 + 12. Edit 2051 takes its place and height from the macro's
// arguments, so its end must be worked out for each template: the true/false panel passes 321 and
// 12, which gives 333.
constexpr short kPanelHeight = 430;
} // namespace kv::qeditors

// Expands to the braces of one item, without a comma after them, so the user of the macro writes
// the comma. The fields run kind, id, text, x, y, width, height, style, extended style, class
// name. The kind Control implies no window class, so the class has to be named here. The style
// holds no border, and the edge comes from WS_EX_STATICEDGE. Names are fully qualified because
// templates expand the macro outside kv::qeditors.
#define KV_QE_RICH_EDIT(id, x, y, cx, cy)                                                                    \
    {                                                                                                        \
        kv::ui::DlgItemKind::Control, id, "", x, y, cx, cy, kv::qeditors::kRichEditStyle, WS_EX_STATICEDGE,  \
            "RichEdit20W"                                                                                    \
    }
// BS_OWNERDRAW leaves the painting to the program, so such a button shows no face of its own until
// a bitmap button class is attached to it. LoadSoundButtons does that for play and record buttons
// and also sets their size, so 12 by 10 only reserves the place for them. The item has no tab stop
// in its style. Like the rich edit macro, it ends without a comma, which lets the larger macros
// below use it as their last item.
#define KV_QE_BITMAP_BUTTON(id, text, x, y)                                                                  \
    { kv::ui::DlgItemKind::PushButton, id, text, x, y, 12, 10, BS_OWNERDRAW }

// Status, the "?" buttons, Non-assessable and the hidden "Update status" button.
#define KV_QE_COMMON_ITEMS(nonAssessableHelpId, updateX)                                                       \
    {kv::ui::DlgItemKind::LText, kv::qeditors::IDC_STATUS_LABEL, "Status:", 5, 1, 40, 8},                      \
        {kv::ui::DlgItemKind::EditText, kv::qeditors::IDC_STATUS, "", 5, 11, 62, 14, ES_READONLY | WS_BORDER}, \
        {kv::ui::DlgItemKind::PushButton, kv::qeditors::IDC_STATUS_HELP, "?", 71, 12, 10, 10, BS_OWNERDRAW},   \
        {kv::ui::DlgItemKind::AutoCheckBox,                                                                    \
         kv::qeditors::IDC_NON_ASSESSABLE,                                                                     \
         "Non-assessable",                                                                                     \
         86,                                                                                                   \
         12,                                                                                                   \
         66,                                                                                                   \
         10},                                                                                                  \
        {kv::ui::DlgItemKind::PushButton, nonAssessableHelpId, "?", 151, 12, 10, 10, BS_OWNERDRAW}, {          \
        kv::ui::DlgItemKind::DefPushButton, kv::qeditors::IDC_UPDATE_STATUS, "Update status", updateX, 11,     \
            52, 14, WS_DISABLED, 0, nullptr, WS_VISIBLE                                                        \
    }

// The feedback texts and the two sound blocks under them.
#define KV_QE_FEEDBACK_ITEMS(correctLabelWidth, correctAudioId, wrongPathX, wrongPathY, wrongPathHeight)     \
    {kv::ui::DlgItemKind::LText,                                                                             \
     kv::qeditors::IDC_CORRECT_FEEDBACK_LABEL,                                                               \
     "Correct answer feedback",                                                                              \
     5,                                                                                                      \
     289,                                                                                                    \
     correctLabelWidth,                                                                                      \
     8},                                                                                                     \
        {kv::ui::DlgItemKind::LText,                                                                         \
         kv::qeditors::IDC_WRONG_FEEDBACK_LABEL,                                                             \
         "Wrong answer feedback",                                                                            \
         264,                                                                                                \
         289,                                                                                                \
         79,                                                                                                 \
         8},                                                                                                 \
        KV_QE_RICH_EDIT(kv::qeditors::IDC_CORRECT_FEEDBACK, 5, 299, 157, 32),                                \
        KV_QE_RICH_EDIT(kv::qeditors::IDC_WRONG_FEEDBACK, 264, 299, 157, 32),                                \
        {kv::ui::DlgItemKind::AutoCheckBox, correctAudioId, "Audio", 165, 299, 31, 10},                      \
        KV_QE_BITMAP_BUTTON(2024, "P", 197, 299),                                                            \
        {kv::ui::DlgItemKind::AutoRadioButton, 1808, "Default", 175, 311, 39, 10, WS_GROUP},                 \
        {kv::ui::DlgItemKind::AutoRadioButton, 1935, "", 175, 322, 10, 10},                                  \
        {kv::ui::DlgItemKind::EditText, 2047, "", 185, 320, 40, 12, ES_AUTOHSCROLL | WS_BORDER | WS_GROUP},  \
        {kv::ui::DlgItemKind::PushButton, 2035, "...", 226, 321, 12, 10},                                    \
        KV_QE_BITMAP_BUTTON(2049, "", 239, 322),                                                             \
        {kv::ui::DlgItemKind::AutoCheckBox, 1678, "Audio", 424, 299, 31, 10},                                \
        KV_QE_BITMAP_BUTTON(2054, "P", 456, 299),                                                            \
        {kv::ui::DlgItemKind::AutoRadioButton, 1741, "Default", 434, 311, 39, 10, WS_GROUP},                 \
        {kv::ui::DlgItemKind::AutoRadioButton, 2050, "", 434, 322, 10, 10},                                  \
        {kv::ui::DlgItemKind::EditText,        2051, "", wrongPathX, wrongPathY, 40, wrongPathHeight,        \
         ES_AUTOHSCROLL | WS_BORDER | WS_GROUP},                                                             \
        {kv::ui::DlgItemKind::PushButton, 2052, "...", 485, 321, 12, 10},                                    \
        KV_QE_BITMAP_BUTTON(2053, "", 498, 322)
