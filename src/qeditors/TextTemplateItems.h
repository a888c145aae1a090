// Template items of the free-form and Likert panels, whose feedback edits have ids of their own.
#pragma once

#include "qeditors/TemplateItems.h"

// The two feedback labels and edits at the places of the other templates, then the sound blocks.
#define KV_QE_OWN_FEEDBACK_ITEMS(correctId, wrongId, correctAudioId)                                         \
    {kv::ui::DlgItemKind::LText,                                                                             \
     kv::qeditors::IDC_CORRECT_FEEDBACK_LABEL,                                                               \
     "Correct answer feedback",                                                                              \
     5,                                                                                                      \
     289,                                                                                                    \
     79,                                                                                                     \
     8},                                                                                                     \
        {kv::ui::DlgItemKind::LText,                                                                         \
         kv::qeditors::IDC_WRONG_FEEDBACK_LABEL,                                                             \
         "Wrong answer feedback",                                                                            \
         264,                                                                                                \
         289,                                                                                                \
         79,                                                                                                 \
         8},                                                                                                 \
        KV_QE_RICH_EDIT(correctId, 5, 299, 157, 32), KV_QE_RICH_EDIT(wrongId, 264, 299, 157, 32),            \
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
        {kv::ui::DlgItemKind::EditText, 2051, "", 444, 320, 40, 12, ES_AUTOHSCROLL | WS_BORDER | WS_GROUP},  \
        {kv::ui::DlgItemKind::PushButton, 2052, "...", 485, 321, 12, 10},                                    \
        KV_QE_BITMAP_BUTTON(2053, "", 498, 322)
