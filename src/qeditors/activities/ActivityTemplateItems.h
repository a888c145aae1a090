// Items the activity templates share, in dialog units.
#pragma once

#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/itemviews/ListCtrl.h"
#include "platform/ui/window/WindowStyles.h"
#include "qeditors/activities/ActivityIds.h"

namespace kv::qeditors::act {
// Auto-buddy picks the control just before the spin in the window order, so a spin item must
// directly follow its edit in the template. The spin then attaches itself to the edit's right
// side, writes its position there as a number and answers the arrow keys.
constexpr DWORD kActivitySpinStyle = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
// Owner drawing leaves the painting of the rows to the list's parent or its own class. One row can
// be selected at a time, and it stays marked when the focus moves elsewhere, for instance to a
// button that acts on it.
constexpr DWORD kActivityListStyle =
    LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_BORDER | WS_TABSTOP;
} // namespace kv::qeditors::act

// Title, description, the options label's neighbours, status and the hidden "Update status".
#define KV_ACT_COMMON_ITEMS(shortName, description)                                                          \
    {kv::ui::DlgItemKind::CText, kv::qeditors::act::IDC_TITLE, shortName, 168, 9, 350, 19},                  \
        {kv::ui::DlgItemKind::LText, kv::qeditors::act::IDC_STATUS_LABEL, "Status:", 5, 1, 40, 8},           \
        {kv::ui::DlgItemKind::EditText, kv::qeditors::act::IDC_STATUS, "", 5, 11, 62, 14,                    \
         ES_READONLY | WS_BORDER},                                                                           \
        {kv::ui::DlgItemKind::LText, kv::qeditors::act::IDC_DESCRIPTION, description, 20, 34, 640, 42}, {    \
        kv::ui::DlgItemKind::PushButton, kv::qeditors::act::IDC_UPDATE_STATUS_BUTTON, "Update status", 620,  \
            11, 52, 14, WS_DISABLED, 0, nullptr, WS_VISIBLE                                                  \
    }

// The style argument is added to the common list style and stands in brackets, so a combination
// such as A | B or a conditional expression is taken as a whole. Pass 0 for no extra styles. The
// macro ends without a comma, so it is used like any other item in the list.
#define KV_ACT_LIST(id, x, y, cx, cy, style)                                                                 \
    {                                                                                                        \
        kv::ui::DlgItemKind::Control, id, "", x, y, cx, cy, kv::qeditors::act::kActivityListStyle | (style), \
            WS_EX_STATICEDGE, "SysListView32"                                                                \
    }

// The size is fixed at 10 by 14 units, and only the id and position vary. Put it straight after
// the edit it belongs to: with another control in between, the spin would attach to that one and
// change its text.
#define KV_ACT_SPIN(id, x, y)                                                                                \
    {                                                                                                        \
        kv::ui::DlgItemKind::Control, id, "", x, y, 10, 14, kv::qeditors::act::kActivitySpinStyle, 0,        \
            "msctls_updown32"                                                                                \
    }
